// The shipyard, the dock and the departure windows joined to the running game: their links
// filled from the own character, the command menu, the window manager and the prompts; the dock
// scene's tick, drawing, mouse and arrow keys in scene kind 5; the shipyard menu in the window
// registry for the NPC rows that open it.
#include "features/sea/dock_wiring.h"

#include <array>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_ship.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_sea_supply.h"
#include "features/sea/ods_shipyard_windows.h"
#include "features/sea/sea_links.h"
#include "features/sea/ship_files.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_main_sel_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

// Key codes as the hot-key layer hands them to DockArrowKey.
constexpr std::uint16_t kArrowLeft = 37, kArrowUp = 38, kArrowRight = 39, kArrowDown = 40;
constexpr std::int32_t kServiceMarker = 156;

// Null before the character manager or the own man exists; the links below test for that on each
// call.
Tqe_Man* DockOwnMan() {
  const Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// The lambdas capture nothing and look up the role and the own man when called, so they can be set
// before a character is loaded and stay right when it changes.
void FillRoleLinks(DockLinks& l) {
  l.ownName = [] { return Role() ? Role()->GetName() : Bytes(); };
  l.holdsAtLeast = [](std::uint16_t item, int count) { return Role() && Role()->CompareItemCount(item, 0, count); };
  l.removeItem = [](std::uint16_t item, std::uint8_t sub, std::uint8_t state) {
    // The key's value is fixed at 0, so an entry of the same item with another value doesn't
    // match.
    return Role() && Role()->RemoveItem(ItemKey{item, 0, sub}, static_cast<ItemState>(state));
  };
  l.lifeSkill = [](int skill) -> std::uint8_t {
    // Skills count from 1 and the array from 0: skill 10 reads entry 9. Anything outside 1 to 11
    // answers level 0.
    if (!Role() || skill < 1 || skill > 11) return 0;
    return Role()->LifeSkills[static_cast<std::size_t>(skill - 1)].Level;
  };
  l.itemName = [](std::uint16_t item) { return ItemName(item); };
  l.ownPet = [] { return DockOwnMan() && DockOwnMan()->Pet != nullptr; };
  l.ownHorse = [] { return DockOwnMan() && DockOwnMan()->Horse != nullptr; };
  // The mercenary that follows the own man rides as its second follower.
  l.ownMercenary = [] { return DockOwnMan() && DockOwnMan()->Follower2 != nullptr; };
  l.ownEscortGoods = [] { return Role() && Role()->HasEscortGoods(); };
  l.ownInParty = [] { return DockOwnMan() && DockOwnMan()->InGroup != 0; };
  l.ownProfession = [] { return DockOwnMan() ? std::uint16_t{DockOwnMan()->GetProfession()} : std::uint16_t{0}; };
  l.pickedMan = []() -> std::optional<PickedMan> {
    const Tqe_MenuHandler* m = MenuHandler();
    // The hit object may be of another kind or null; the cast gives null for both.
    auto* man = m ? dynamic_cast<Tqe_Man*>(m->Hit) : nullptr;
    // A man who is not in the player table counts as no pick.
    if (!man || !PlayerManager() || PlayerManager()->IndexOfId(man->Id) < 0) return std::nullopt;
    PickedMan picked;
    picked.Id = man->Id;
    picked.InParty = man->InGroup != 0;
    picked.PetOut = man->Pet != nullptr;
    picked.Horse = man->Horse != nullptr;
    picked.Profession = man->GetProfession();
    return picked;
  };
  l.visibleManIds = [] {
    std::vector<std::int32_t> ids;
    if (const Tqe_ManManager* men = ManManager()) {
      std::array<std::int32_t, 256> all{};
      // The count is 8 bits wide, at most 255, so it stays within the 256 entries; only the first
      // n are copied.
      const std::uint8_t n = men->CollectVisibleManIds(all);
      ids.assign(all.begin(), all.begin() + n);
    }
    return ids;
  };
}

// These too look up their window or manager at call time and do nothing, or give a default, while
// it is missing.
void FillWindowLinks(DockLinks& l) {
  // Read and written under the same feature tag, which keeps the shipyard's value apart from those
  // of other features.
  l.pendingValue = [] { return CommandForm().PendingValueOf(PendingFeature::Shipyard); };
  l.setPendingValue = [](std::int32_t value) { CommandForm().SetPendingValue(PendingFeature::Shipyard, value); };
  l.setSceneKind = [](std::uint8_t kind) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->SceneKind = kind;
  };
  l.debugFlag = [] { return DebugFlag != 0; };
  l.simplified = [] { return IsSimplifiedMode(false); };
  l.registerWindow = [](Tqe_GrBasic& window, bool add) {
    Tqe_MenuHandler* m = MenuHandler();
    if (!m) return;
    if (add)
      m->AddWindow(&window);
    else
      m->RemoveWindow(&window);
  };
  l.setModal = [](Tqe_GrBasic* window, bool modal) {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(modal, window);
  };
  l.focus = [](Tqe_GrBasic& widget) {
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(&widget);
  };
  // Ownership moves to the window manager, which lets a window be closed from within its own
  // handler.
  l.queueFree = [](std::unique_ptr<Tqe_GrBasic> window) {
    if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(window));
  };
  l.askText = [](std::string_view prompt, std::function<void(bool, const Bytes&)> answer) {
    // Without the input form the answer callback is dropped and never called, so callers can't
    // count on a reply.
    if (Tqe_TextInputForm* input = TextInputForm()) input->AskText(prompt, std::move(answer));
  };
  l.askNumber = [](std::string_view prompt, std::function<void(bool, std::int32_t)> answer) {
    if (Tqe_TextInputForm* input = TextInputForm()) input->AskNumber(prompt, 0, std::move(answer));
  };
  l.setPromptLimit = [](int bytes) {
    // The limit applies to the prompt's plain editor and is skipped while the form has none.
    if (Tqe_TextInputForm* input = TextInputForm(); input && input->PlainEditor) input->PlainEditor->SetMaxLength(bytes);
  };
  l.lookupPromptExists = [] { return TextInputDialog() != nullptr; };
  // Without a stage there is no name check and every name is allowed.
  l.nameAllowed = [](std::string_view text) { return !StageCtrl() || StageCtrl()->IsNameAllowed(text); };
  l.clearServiceMarker = [] {
    // Removes every entry equal to the marker; a list without it stays unchanged.
    if (TOds_Form* list = OdsForm()) std::erase(list->Values1, kServiceMarker);
  };
  l.gameClock = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene ? GameClockParts{scene->GameMonth, scene->GameDay, scene->DoubleHour, scene->DoubleHourStep}
                 : GameClockParts{};
  };
  l.sceneOffsets = [] {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    return scene ? std::pair{scene->CoordOffsetX, scene->CoordOffsetY} : std::pair<std::int32_t, std::int32_t>{0, 0};
  };
}

void FillMenuPorts() {
  ShipyardMenuPorts& p = ShipyardMenus();
  p.sendShip = [](int sub, std::string_view body) { sea::SendShip(sub, body); };
  p.note = [](std::string_view text) { sea::Note(text); };
  p.money = [] { return Role() ? Role()->Money : 0u; };
  // Skill 10 is fishing, the tenth name in the life-skill table.
  p.fishingLevel = [] { return dock::LifeSkill(10); };
  // The first match decides the message: with both a pet and a horse out, only the pet is named.
  // An empty text means no refusal. The links are read at each call, so replacing one later takes
  // effect here.
  p.boardingRefusal = [] {
    const DockLinks& l = TheDockLinks();
    if (l.ownPet && l.ownPet()) return GbkString<"宠物不能带上船">();
    if (l.ownMercenary && l.ownMercenary()) return GbkString<"佣兵不能带上船">();
    if (l.ownEscortGoods && l.ownEscortGoods()) return GbkString<"运镖不能上船">();
    if (l.ownHorse && l.ownHorse()) return GbkString<"带马不能上船">();
    return Bytes();
  };
  p.openNewShipWindow = [] { CreateNewBoatWindow().FillAndShow(); };
  p.openOwnShipSupply = [] {
    // The old supply window is closed before the ship check, so it goes away even when the answer
    // is false.
    CloseSeaSupplyWindow();
    if (CtrlBoat() == nullptr) return false;
    CreateSeaSupplyWindow(4).FillAndShow({});
    return true;
  };
  p.shipItemNames = [] {
    std::vector<std::pair<std::uint8_t, Bytes>> names;
    // The ship item file is loaded on every call, so callers that need the names often should keep
    // the result.
    for (const ShipItemRecord& item : LoadShipItemFile()) names.emplace_back(item.ItemId, item.Name);
    return names;
  };
  // Copied now, unlike the links read in boardingRefusal: FillWindowLinks must have run before,
  // and a later change of the link doesn't reach the menu.
  p.nameAllowed = TheDockLinks().nameAllowed;
}

void FillSceneAndInput() {
  SceneHooks& hooks = SceneHookSet();
  // The capture copies the hook already installed before this one replaces it, so earlier steps
  // still run, and run first. Each call of this function adds another layer: a second call would
  // tick the dock twice per step.
  hooks.editorStep = [previous = hooks.editorStep](std::uint8_t kind) {
    if (previous) previous(kind);
    if (TOds_BuildShip* dock = BuildShip(); dock && kind == kSceneShipInterior) dock->Tick();
  };
  // Chained in the same way, so the dock is drawn after whatever the earlier hook draws.
  hooks.editorDraw = [previous = hooks.editorDraw](std::uint8_t kind) {
    if (previous) previous(kind);
    if (TOds_BuildShip* dock = BuildShip(); dock && kind == kSceneShipInterior) dock->Draw();
  };
  // Replaces the hook outright, with no earlier one to call.
  hooks.shipBuildingExists = [] { return BuildShip() != nullptr; };
  RegisterDockSceneInput();
  CommandMenuPorts& menu = CommandMenuPortSet();
  menu.shipWindowVisible = [] { return CtrlBoat() != nullptr && CtrlBoat()->Visible; };
  menu.shipChannel = [] {
    const TOds_CtrlBoat* boat = CtrlBoat();
    // Channel 0 stands for a missing ship window or a window without its channel button.
    return boat != nullptr && boat->ChannelButton != nullptr ? static_cast<std::uint8_t>(boat->ChannelButton->ChannelIndex)
                                                             : std::uint8_t{0};
  };
  menu.shipSelectChannel = [](std::uint8_t channel) {
    if (TOds_CtrlBoat* boat = CtrlBoat()) boat->SelectChannel(channel);
  };
  menu.shipSetChannel = [](std::uint8_t channel) {
    if (TOds_CtrlBoat* boat = CtrlBoat()) boat->SetChannel(channel);
  };
  menu.stockWindowExists = [] { return BuildStock() != nullptr; };
  menu.stockSelectChannel = [](std::uint8_t channel) {
    if (TOds_BuildStock* bar = BuildStock()) bar->ChooseChannel(channel);
  };
}

}  // namespace

// The order matters: the window links must be filled before the menu ports, which copy one of
// them. The scene hooks are chained on each call, so this is meant to run once.
void ConnectShipyard() {
  DockLinks& links = TheDockLinks();
  FillRoleLinks(links);
  FillWindowLinks(links);
  FillMenuPorts();
  FillSceneAndInput();
  SeaLinks& sea = TheSeaLinks();
  // Set only when empty, so a lookup installed earlier is kept.
  if (!sea.playerIdOf)
    sea.playerIdOf = [](std::string_view name) -> std::optional<std::int32_t> {
      const Tqe_PlayerManager* players = PlayerManager();
      // A missing player manager gives -1 as well, so the test below also guards the use of the
      // pointer after it.
      const int at = players ? players->IndexOfName(name) : -1;
      if (at < 0) return std::nullopt;
      return players->PlayerAt(at)->Id;
    };
  RegisterShipyardMenuKind();
}

// Does nothing while the stock bar is closed. Left and right scroll the store, up and down step
// through its items; other keys are ignored.
void DockArrowKey(std::uint16_t key) {
  TOds_BuildStock* bar = BuildStock();
  if (!bar) return;
  if (key == kArrowLeft) bar->ScrollStoreLeft();
  if (key == kArrowRight) bar->ScrollStoreRight();
  if (key == kArrowUp) bar->PreviousStoreItem();
  if (key == kArrowDown) bar->NextStoreItem();
}

}  // namespace xv
