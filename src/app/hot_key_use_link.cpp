// The hot-key bar's item use joined to the game: the cells' use chain on the control bar, the
// inventory's shared item checks, the portable stall item, the ghost window of the ghost item,
// and the advanced skills' two flags that stop the loss of the needs on the recovery tick.
#include "app/game_wiring.h"
#include "battle/gu.h"
#include "client/qe_stage.h"
#include "client/qe_gameset.h"
#include "messages/companion_message.h"
#include "messages/rule_checks.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use.h"
#include "world/view/qe_map_ctrl.h"
#include "features/commands/commands.h"
#include "features/economy/orb_normal_form.h"
#include "features/economy/tb_devil_form.h"
#include "features/rooms/vex_com_choose.h"
#include "world/mir_high_level_skill.h"
#include "features/stalls/stall_windows.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_direct.h"
#include "windows/item_use_services.h"
#include "world/characters/role/qe_role.h"

namespace xv::app {

namespace {
constexpr std::int32_t kPointerFireworkKind = 2, kPointerFireworkStyle = 2;
// The firework show runs its last steps from here: the map effects are refreshed.
constexpr std::int16_t kMapFlashCount = 70;
}  // namespace

void ConnectHotKeyItemUse() {
  ConnectHotKeyUse();
  RegisterDirectItemUseRows();
  HotKeyUsePortSet().openPortableStall = [] { UseStallItem(StallKind::Portable); };
  HotKeyUsePortSet().ghostNeedsName = [] {
    const TB_DevilForm* ghost = DevilForm();
    return ghost == nullptr || ghost->Unnamed;
  };
  HotKeyUsePortSet().openGhostWindow = [] { OpenDevilForm(); };
  HotKeyUsePortSet().ghostNameEntered = [](bool ok, const Bytes& text) {
    if (TB_DevilForm* ghost = DevilForm()) ghost->NameAnswered(ok, text);
  };
  HotKeyUsePortSet().showGhostStageItems = [] {
    TB_DevilForm& ghost = OpenDevilForm();
    ghost.ShowModal();
    ghost.ListStageItems();
  };
  // Message 183's ghost rows make the window when none exists.
  CompanionPortSet().setGhostField = [](int field, std::int32_t value) {
    TB_DevilForm& ghost = OpenDevilForm();
    switch (field) {
      case 1: ghost.SetGrowth(value); break;
      case 2: ghost.SetHP(value); break;
      case 3: ghost.SetHunger(static_cast<std::uint8_t>(value)); break;
      case 4: ghost.SetSkill(static_cast<std::uint8_t>(value)); break;
      case 5: ghost.SetExperience(value); break;
      case 6: ghost.SetMaxHP(value); break;
      default: break;
    }
  };
  CompanionPortSet().setGhostName = [](std::string_view name) { OpenDevilForm().SetName(name); };
  HotKeyUsePortSet().openCraftKinds = OpenKindsForTool;
  HotKeyUsePortSet().openCraftRecipes = OpenRecipesForTool;
  HotKeyUsePortSet().openFishQuestion = [](int layout) { OpenInnerCore(layout == 4); };
  // The pursuit item's name prompt, from the bag and from the hot keys alike.
  HotKeyUsePortSet().huntNameEntered = [](bool ok, const Bytes& name) { commands::OnPursuitNameAnswer(ok, name); };
  FestiveItemPortSet().pursuitName = [](bool ok, const Bytes& name) { commands::OnPursuitNameAnswer(ok, name); };
  HotKeyUsePortSet().renameByItem = [](bool ok, const Bytes& name, std::int32_t itemId) {
    commands::RenameByItem(ok, name, itemId);
  };
  FestiveItemPortSet().findPlayerName = [](bool ok, const Bytes& name) { commands::SeekPersonByName(ok, name); };
  // The item-cursor tools put the item on the own character's cursor.
  HotKeyUsePortSet().beginItemCursor = [](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    if (Tqe_Role* role = Role()) role->BeginItemCursor(id, value, sub);
  };
  // The battle's viewer mode: a spectator (6) uses no items. The safe-area rule of the battle
  // maps 9606..9613 refuses the charms.
  HotKeyUsePortSet().battleSecondKind = [] {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr ? static_cast<int>(fight->SelfRole) : 0;
  };
  HotKeyUsePortSet().mapSkillLevelMet = [] { return IsMapSkillLevelMet(); };
  // A battle item used on the kill-tally maps leaves every saved hot-key page; the shown page is
  // the role's own and keeps it.
  HotKeyUsePortSet().clearItemFromSavedPages = [](std::uint16_t itemId) {
    Tqe_GameSet* settings = GameSet();
    if (settings == nullptr || itemId == 0) return;
    for (HotKeyPage& page : settings->HotKeyPages)
      for (HotKeyRecord& record : page)
        if (record.ItemId == itemId) record = {};
  };
  // Item use from the inventory and the hot keys: working is refused in a party; a firework item
  // starts one at the pointer and sets the map's firework show going.
  ItemUsePortSet().partyWorkBlocked = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->GetPartyId() != 0;
  };
  ItemUsePortSet().fireworkAtPointer = [] {
    Tqe_MapCtrl* view = MapView();
    const Tqe_MenuHandler* menu = MenuHandler();
    if (view != nullptr && menu != nullptr) view->AddFirework(menu->MouseX, menu->MouseY, kPointerFireworkKind, kPointerFireworkStyle);
  };
  ItemUsePortSet().flashMapView = [] {
    if (Tqe_MapCtrl* view = MapView()) {
      view->ShowCount = kMapFlashCount;
      view->ShowOn = 1;
    }
  };
  RoleHookSet().needsLossStopped = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (skills == nullptr) return std::pair<bool, bool>(false, false);
    return std::pair<bool, bool>(skills->BreadFlag == 1, skills->WaterFlag == 1);
  };
}

}  // namespace xv::app
