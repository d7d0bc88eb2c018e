// Battle kind 19 reads the battleground screen and moves its camera through the battle's
// ports; the screen and the mode's tables lie above the battle. The own map change onto the
// battlegrounds shows the screen, and onto the full-screen ones clears the own windows away.
#include <algorithm>
#include <array>

#include "app/game_wiring.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/stage_services.h"
#include "core/npc_table.h"
#include "features/economy/mir_important_mes.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_messages.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_dota_store.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "messages/activity_message.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_sound.h"
#include "screens/control_bar_widgets.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_note_form2.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_info_form.h"
#include "windows/qe_info_form2.h"
#include "windows/qe_item_form.h"
#include "windows/qe_item_info_form.h"
#include "windows/qe_sys_form.h"
#include "world/characters/qe_npc.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/world_services.h"

namespace xv::app {
namespace {

// The control bar hidden and the screen, made when missing, shown in its place.
void ShowPanelForBar() {
  if (Tqe_ControlForm* bar = ControlForm()) bar->SetVisible(false);
  CreateBattlegroundPanel().SetVisible(true);
}

Trov_Warkind_19_Form* OpenBattlegroundPanel() {
  Trov_Warkind_19_Form* panel = BattlegroundPanel();
  return panel && panel->Visible ? panel : nullptr;
}

// The shown player's record, none while the screen follows nobody.
const BattlefieldPlayer* ShownBattlefieldPlayer(const Trov_Warkind_19_Form& panel) {
  if (panel.ShownRecord == 0 || panel.ShownRecord > kBattlefieldPlayerCount) return nullptr;
  return &BattlefieldPlayerRecord(panel.ShownRecord);
}

BattlegroundView ViewOfPanel(Trov_Warkind_19_Form& panel) {
  BattlegroundView view;
  view.commandMode = panel.CommandMode;
  view.miniMapPending = panel.MiniMapItemSlot != 0;
  view.chosenSkill = panel.ChosenSkill;
  const BattlefieldPlayer* shown = ShownBattlefieldPlayer(panel);
  const bool hero = shown && shown->Hero >= 1 && shown->Hero <= kHeroCount;
  if (shown) {
    view.lockedHeroId = shown->PlayerId;
    view.lockedHero = shown->Hero;
  }
  if (hero) view.heroReach = HeroEntry(shown->Hero).AttackReach;
  if (panel.ChosenSkill >= 1 && panel.ChosenSkill <= kBattlegroundSkillSlots) {
    const BattlegroundSkillSlot& slot = panel.Slot(panel.ChosenSkill);
    view.skillId = slot.SkillId;
    view.skillAiming = slot.AimingMode;
    view.skillReach = slot.Reach;
    if (hero && panel.ChosenSkill <= kHeroSkills && slot.Level >= 1 && slot.Level <= kHeroSkillLevels) {
      const std::uint32_t area = HeroSkillLevel(shown->Hero, panel.ChosenSkill, slot.Level).SecondReach;
      view.skillArea = static_cast<std::uint8_t>(std::min<std::uint32_t>(area, 255));
    }
  }
  return view;
}

// The stamp of the last structure-attack notice, kept for the control bar.
std::uint32_t& StructureNoticeStamp() {
  static std::uint32_t stamp = 0;
  return stamp;
}

// Message 252 and what it reaches outside the battle: notices, the player and NPC tables, sounds,
// the scene's elements; the chat replies' look-up of a battleground fighter.
void ConnectBattlefieldMessages() {
  RegisterBattlefieldHandler();
  BattlegroundPorts& ports = BattlegroundPortSet();
  ports.notice = [](std::string_view text, int colour) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, static_cast<std::uint8_t>(colour));
  };
  ports.onlinePlayerName = [](std::int32_t id) -> std::optional<std::string> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* player = players ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
    if (!player) return std::nullopt;
    return std::string(player->GetName());
  };
  ports.deactivateMapNpc = [](std::uint16_t npcId) {
    Tqe_NPCManager* npcs = NpcManager();
    if (!npcs) return;
    if (Tqe_NPC* npc = npcs->NpcAt(npcs->NthOfId(npcId, 1))) npc->SetActive(0);
  };
  ports.npcRecord = [](std::int32_t kind) -> std::optional<BattlegroundNpcRecord> {
    if (kind < 0 || kind > 0xFFFF) return std::nullopt;
    const int slot = NpcSlotIndex[static_cast<std::size_t>(kind)];
    if (slot <= 0 || slot >= kNpcTableRoom) return std::nullopt;
    const NpcRecord& npc = NpcTable[static_cast<std::size_t>(slot)];
    return BattlegroundNpcRecord{npc.figure, npc.portrait, std::string(npc.name.View()), npc.battleHitPoints,
                                 npc.battleHitPoints, npc.battleDigits};
  };
  ports.ownRoleId = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role ? static_cast<std::int32_t>(role->OwnId) : 0;
  };
  ports.setHeroChosen = [](bool chosen) {
    if (Tqe_Role* role = Role()) role->Battleground.HeroChosen = chosen ? 1 : 0;
  };
  ports.playSound = [](std::string_view name) { PlaySoundOnce(name, 1); };
  // The mode's pictures are the battle's event pictures; a second call loads only what is missing.
  ports.loadBattlegroundPictures = [] { BattleCtrl().LoadEventPictures(); };
  ports.itemTipVisible = [] { return ItemInfoVisible(); };
  ports.showItemTip = [](std::uint16_t id, std::uint8_t count, int x, int y) { ShowItemInfo(id, count, 0, x, y, -1); };
  ports.hideItemTip = [] {
    if (Tqe_ItemInfoForm* tip = ItemInfoForm()) tip->SetVisible(false);
  };
  ports.setSecondWeather = [](std::uint32_t nowMs) {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->SecondWeather = 1;
      scene->SecondWeatherMs = nowMs;
    }
  };
  ports.pictureByName = [](std::string_view name) { return CachePicDBExists() ? CachePicDB().PictureByName(name) : -1; };
  ports.structureNoticeMs = [] { return StructureNoticeStamp(); };
  ports.setStructureNoticeMs = [](std::uint32_t ms) { StructureNoticeStamp() = ms; };
  ports.setElementPicture = [](int group, int element, std::string_view name) {
    TLF_SceneHandle* scene = SceneMap();
    if (!scene || group < 2 || group > 5 || element < 0 || element >= TLF_SceneHandle::kLayerSlots) return;
    TElmHandle& e = scene->Element(group, element);
    e.Name = std::string(name);
    e.LoadPicture(name);
  };
  ports.setElementState = [](int group, int element, std::uint8_t state) {
    TLF_SceneHandle* scene = SceneMap();
    if (!scene || group < 2 || group > 5 || element < 0 || element >= TLF_SceneHandle::kLayerSlots) return;
    scene->Element(group, element).State = state;
  };
  // The mode's hero table is the roster: a listed sender speaks under his hero's class name.
  Services().heroClassName = [](std::uint32_t id) -> std::optional<Bytes> {
    const int record = FindBattlefieldPlayer(static_cast<std::int32_t>(id));
    if (record == 0) return std::nullopt;
    const std::uint8_t hero = BattlefieldPlayerRecord(record).Hero;
    if (hero > 51) return std::nullopt;
    return Bytes(HeroNames(hero));
  };
  // A sender listed among the screen's party markers, with a fighter in the running battle.
  // The own side is that of the battle's first fighter record.
  Services().ownFighterSide = []() -> std::uint8_t {
    const TGU_Fight* battle = BattleState();
    return battle != nullptr ? battle->Side1[0].Camp : 0;
  };
  Services().battlegroundFighter = [](std::uint32_t id) -> std::optional<BattlegroundFighter> {
    const Trov_Warkind_19_Form* panel = BattlegroundPanel();
    TGU_Fight* battle = BattleState();
    if (!panel || !battle) return std::nullopt;
    const bool listed = std::any_of(panel->PartyMarkers.begin(), panel->PartyMarkers.end(),
                                    [id](const PartyMarker& m) { return m.Id != 0 && static_cast<std::uint32_t>(m.Id) == id; });
    if (!listed) return std::nullopt;
    for (const Human& h : battle->Side1)
      if (h.InUse != 0 && static_cast<std::uint32_t>(h.Id) == id) return BattlegroundFighter{Bytes(h.ShortName.View()), h.Camp};
    return std::nullopt;
  };
}

}  // namespace

void ConnectBattlegroundToBattle() {
  ConnectBattlefieldMessages();
  RegisterDotaStoreWindow();
  BattlePorts& ports = BattlePortSet();
  // The store goes before a battle on the maps 17011..17090 (the battle asks only there).
  ports.closeWindow = [earlier = ports.closeWindow](BattleWindowStep step) {
    if (step == BattleWindowStep::BattlegroundStore) {
      if (TRov_DotaStore* store = DotaStore()) store->Close();
      return;
    }
    if (earlier) earlier(step);
  };
  ports.showBattlegroundScreen = ShowPanelForBar;
  // A fighter's equipment set is its roster record: the record's effect entries of kind 1 are the
  // items it wears (the stealth cloaks, the figure changes, the glows).
  ports.equipmentSetItems = [](int set) {
    std::array<std::uint16_t, 12> worn{};
    if (set < 1 || set > kBattlefieldPlayerCount) return worn;
    const auto& effects = BattlefieldPlayerRecord(set).Effects;
    for (std::size_t i = 0; i < worn.size() && i < effects.size(); ++i)
      if (effects[i].Kind == 1) worn[i] = effects[i].EffectId;
    return worn;
  };
  // A field item is picked up only into one of the six places of the player's own roster record.
  ports.battlegroundPlaceFree = [] {
    const Tqe_Role* role = Role();
    const int record = role != nullptr ? FindBattlefieldPlayer(static_cast<std::int32_t>(role->OwnId)) : 0;
    if (record == 0) return false;
    const auto& items = BattlefieldPlayerRecord(record).Items;
    return std::any_of(items.begin(), items.end(), [](const BattlefieldItem& item) { return item.Id == 0; });
  };
  ports.battlegroundView = []() -> std::optional<BattlegroundView> {
    Trov_Warkind_19_Form* panel = OpenBattlegroundPanel();
    if (!panel) return std::nullopt;
    return ViewOfPanel(*panel);
  };
  ports.lockBattlegroundHero = [](std::int32_t id) {
    Trov_Warkind_19_Form* panel = OpenBattlegroundPanel();
    const int record = FindBattlefieldPlayer(id);
    if (!panel || record == 0 || record == panel->ShownRecord) return false;
    panel->ShownRecord = static_cast<std::uint8_t>(record);
    panel->RefreshStatusIcons(record);
    return true;
  };
  ports.lockOwnBattlegroundHero = [] {
    if (Trov_Warkind_19_Form* panel = OpenBattlegroundPanel()) panel->ShowOwnRecord();
  };
  ports.setBattlegroundCommandMode = [](std::uint8_t mode) {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->CommandMode = mode;
  };
  ports.setBattlegroundSkillMode = [](std::uint8_t mode) {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->SkillMode = mode;
  };
  ports.clearBattlegroundMiniMap = [] {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->MiniMapItemSlot = 0;
  };
  ports.clearPendingBattlegroundSlot = ports.clearBattlegroundMiniMap;
  ports.battlegroundSkill = [] {
    BattlegroundSkill skill;
    Trov_Warkind_19_Form* panel = BattlegroundPanel();
    if (!panel) return skill;
    // The chosen slot's cooldown runs from its last use. A skill never used is ready whatever its
    // cooldown, and only the aimed skills (kind 2) can be chosen, so the slot's kind is the state
    // once it was used. The skill kinds that refuse the own cell and the slot mode are not kept
    // by the screen: both stay 0, which refuses nothing.
    if (panel->ChosenSkill >= 1 && panel->ChosenSkill <= kBattlegroundSkillSlots) {
      const BattlegroundSkillSlot& slot = panel->Slot(panel->ChosenSkill);
      skill.state = slot.LastUse != 0 ? slot.Kind : std::uint8_t{0};
      skill.cooldownSeconds = slot.Cooldown;
      skill.stampMs = slot.LastUse;
    }
    // The mini-map's item request names the waiting item place and the item the shown hero holds
    // there.
    if (panel->MiniMapItemSlot == 0 || panel->MiniMapItemSlot > kBattlefieldItemPlaces) return skill;
    skill.pendingSlot = panel->MiniMapItemSlot;
    if (const BattlefieldPlayer* shown = ShownBattlefieldPlayer(*panel))
      skill.slotValue = shown->Items[static_cast<std::size_t>(panel->MiniMapItemSlot - 1)].Id;
    return skill;
  };
  // The letter keys of battle kind 19, and the key a skill's use presses (D after 4132).
  ports.battlegroundKey = [](std::uint16_t key) {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->HotKey(key);
  };
  BattlegroundPortSet().panelHotKey = [](char key) {
    if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->HotKey(static_cast<std::uint16_t>(key));
  };
  ports.battlegroundHold = [] {
    const Trov_Warkind_19_Form* panel = BattlegroundPanel();
    return panel && panel->Hold != 0;
  };
}

namespace {

// The battlegrounds that take the whole screen leave no room for the own windows, and nothing
// the character was busy with goes on there.
void HideOwnWindowsAndStopActivities() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    Tqe_InfoForm* sheet = InfoForm();
    if (sheet != nullptr) sheet->Page = 0;
    const std::array<Tqe_GrBasic*, 5> windows = {sheet, InfoForm2(), CommandFormIfMade(), SysForm(), InventoryForm()};
    for (Tqe_GrBasic* window : windows) handler->SetWindowVisible(window, false);
  }
  InterruptActivities();
}

// The battleground screen's chat line sits where the bar's channel button was, so the channel
// list opens beside it; the important announcements would run over the screen and wait.
constexpr std::int32_t kChannelPopLeftOnBattleground = 510, kChannelPopLeft = 160;

void PlaceSharedPopupsForBattleground(bool on) {
  if (Tqe_ChannelPop* channels = ChannelPopWindow()) channels->Left = on ? kChannelPopLeftOnBattleground : kChannelPopLeft;
  Tqe_MenuHandler* handler = MenuHandler();
  Tmir_ImportantMes* ticker = ImportantMes();
  if (handler == nullptr || ticker == nullptr) return;
  if (on) {
    handler->QueueHide(ticker);
  } else {
    handler->QueueShow(ticker);
  }
}

}  // namespace

void ConnectBattlegroundToWorld() {
  // On a battleground map the screen stands in for the control bar; any other map ends the
  // mode's roster, frees the screen and shows the bar again.
  SetMapChangeStepAction(OwnMapChangeStep::EnterBattleground,
                         [](const OwnMapChange&) {
                           ShowPanelForBar();
                           PlaceSharedPopupsForBattleground(true);
                           SetNoteForm2OnBattleground(true);
                         });
  SetMapChangeStepAction(OwnMapChangeStep::HideWindowsForBattleground,
                         [](const OwnMapChange&) { HideOwnWindowsAndStopActivities(); });
  SetMapChangeStepAction(OwnMapChangeStep::LeaveBattleground, [](const OwnMapChange&) {
    ClearBattlefieldPlayers();
    FreeBattlegroundPanel();
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetVisible(true);
    PlaceSharedPopupsForBattleground(false);
    SetNoteForm2OnBattleground(false);
  });
}

}  // namespace xv::app
