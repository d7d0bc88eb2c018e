#include "battle/battle_wiring.h"
#include "battle/battle_traps.h"
#include "battle/fighter_state_rows.h"
#include "battle/hall_siege_messages.h"
#include "battle/contest_field_messages.h"
#include "battle/event_battle_modes.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/attribute_weapon_effects.h"
#include "battle/battle_actions.h"
#include "battle/battle_commands.h"
#include "battle/battle_entry.h"
#include "battle/battle_frame.h"
#include "battle/battle_messages.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/battle_request.h"
#include "battle/battle_step.h"
#include "battle/battle_zones.h"
#include "battle/distance_fields.h"
#include "battle/event_fighter_updates.h"
#include "battle/event_state_messages.h"
#include "battle/fighter_canvas.h"
#include "battle/fighter_tactics.h"
#include "battle/formations.h"
#include "battle/range_marking.h"
#include "battle/siege_structures.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "battle/skill_tables.h"
#include "battle/special_cells.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/date_time.h"
#include "core/battle_presence.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "core/npc_table.h"
#include "core/text_tables_martial.h"
#include "messages/activity_message.h"
#include "platform/clock.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/companion_message.h"
#include "messages/event_message.h"
#include "messages/event_ports.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/character_states.h"
#include "battle/fighter_states.h"
#include "messages/mini_game_ports.h"
#include "messages/resource_zone_message.h"
#include "messages/rule_checks.h"
#include "resources/game_surfaces.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_sound.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/scene_effects.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/martial/lf_kf_manager.h"
#include "world/martial/skill_move_timing.h"
#include "world/martial/status_show.h"

namespace xv {

namespace {
// The settings' option byte that repeats the last battle command.
constexpr int kRepeatCommandOption = 69;
}  // namespace

namespace {
// The item whose wearer may flee from any cell.
constexpr std::uint16_t kFleeItem = 26029;
// The mount state message's value that gets off the mount.
constexpr int kDismountState = 2;

// The player record of a character on the map (the own one included), none when unknown.
const Tqe_Player* BattlePlayerOf(std::int32_t id) {
  const Tqe_Man* man = WorldManOfId(id);
  return man != nullptr ? man->Player() : nullptr;
}

// What the battle reads of the own character and of the characters on the map: its role's
// items, points and status words, and the players' sect, faction and organisation.
void ConnectOwnCharacterToBattle() {
  BattlePorts& ports = BattlePortSet();
  ports.setSpecialBattle = [](bool on) {
    if (Tqe_Role* role = Role()) role->ArtRules.SpecialBattleFlag = on ? 1 : 0;
  };
  ports.specialBattleOn = [] { return IsSpecialBattleOn(); };
  // The catalogue's kind is the attack's shape; an art of no known motion class keeps shape 0.
  ports.startArtEffect = [](std::int32_t art, std::int32_t ownerTag) {
    TLF_KFManager* catalogue = KFManager();
    int kind = 0;
    if (catalogue != nullptr) catalogue->StartEffect(art, kind, ownerTag, 0);
    return kind;
  };
  ports.ownItemCount = [](std::uint16_t item) {
    const Tqe_Role* role = Role();
    return role ? role->CountItem(item) : 0;
  };
  ports.ownLearnPoints = []() -> std::uint16_t {
    const Tqe_Role* role = Role();
    return role ? role->LearningPoints : 0;
  };
  ports.ownCombatExp = []() -> std::int64_t {
    const Tqe_Role* role = Role();
    return role ? role->Experience : 0;
  };
  ports.ownRoleStatus = [](int status) -> std::int16_t {
    const Tqe_Role* role = Role();
    if (!role || status < 0 || status >= static_cast<int>(role->Status.size())) return 0;
    return role->Status[static_cast<std::size_t>(status)];
  };
  ports.mirrorOwnStatus = [](int counter, std::int16_t value) {
    Tqe_Role* role = Role();
    if (role && counter >= 0 && counter < static_cast<int>(role->Status.size()))
      role->Status[static_cast<std::size_t>(counter)] = value;
  };
  ports.ownFleeItemWorn = [] {
    const Tqe_Role* role = Role();
    if (!role) return false;
    for (const auto& slot : role->Equipment)
      if (slot.ItemId == kFleeItem) return true;
    return false;
  };
  ports.ownCanCarry = [](std::uint16_t item) {
    const Tqe_Role* role = Role();
    return role && role->CurrentLoad() + ItemRecord(item).weight <= role->MaxLoad();
  };
  // A mercenary is carried while its slot is in use; an order goes to the last one carried.
  ports.ownMercenaryCount = [] {
    const Tqe_Role* role = Role();
    if (!role) return 0;
    return static_cast<int>(std::count_if(role->Mercenaries.Slots.begin(), role->Mercenaries.Slots.end(),
                                          [](const RoleMercenaryRecord& r) { return r.InUse != 0; }));
  };
  ports.setMercenaryOrder = [](int order) {
    Tqe_Role* role = Role();
    if (!role) return;
    auto& slots = role->Mercenaries.Slots;
    const auto last = std::find_if(slots.rbegin(), slots.rend(), [](const RoleMercenaryRecord& r) { return r.InUse != 0; });
    if (last != slots.rend()) last->Mode = static_cast<std::uint8_t>(order);
  };
  // A gun's item value counts its shots left in bits 2..7, which is what the ammunition word's
  // low byte holds: the gun in the weapon slot (equipment slot 6) is the firearm fired.
  ports.ownGunAmmo = []() -> std::uint16_t {
    constexpr std::uint16_t kFirstGun = 14901, kLastGun = 14908;
    const Tqe_Role* role = Role();
    if (role == nullptr) return 0;
    const RoleEquipmentSlot& weapon = role->Equipment[5];
    return weapon.ItemId >= kFirstGun && weapon.ItemId <= kLastGun ? weapon.Value : 0;
  };
  // Conditions 13 and 14: the item-poison value is status 13, the poison value status 14 (the
  // value the rest's end stores and the recovery drains by).
  ports.ownPoisonValue = [](int which) -> std::int32_t {
    const Tqe_Role* role = Role();
    if (role == nullptr || (which != 1 && which != 2)) return 0;
    return role->Status[which == 1 ? 13 : 14];
  };
  // The lightness level is the own level of the equipped lightness art (equipped slot 7), the
  // level the flight off a cell tests.
  ports.ownLightnessLevel = []() -> std::uint16_t {
    constexpr std::size_t kLightnessSlot = 7;
    const Tqe_Role* role = Role();
    return role != nullptr ? static_cast<std::uint16_t>(role->SkillLevel(role->EquippedArts[kLightnessSlot])) : 0;
  };
  // The sect contest's art rules go by the own faction: its own tables for factions 12, 15, 26
  // and 32, its own arts only for faction 19.
  ports.ownContestType = [] {
    const Tqe_Role* role = Role();
    return role != nullptr ? static_cast<int>(role->GetFactionId()) : 0;
  };
  ports.ownSect = []() -> std::uint8_t {
    const Tqe_Man* own = OwnMan();
    const Tqe_Player* player = own ? own->Player() : nullptr;
    return player ? static_cast<std::uint8_t>(player->FactionId) : 0;
  };
  ports.characterSect = [](std::int32_t id) -> std::uint8_t {
    const Tqe_Player* player = BattlePlayerOf(id);
    return player ? static_cast<std::uint8_t>(player->FactionId) : 0;
  };
  ports.characterFactionName = [](std::int32_t id) {
    const Tqe_Player* player = BattlePlayerOf(id);
    return player ? std::string(player->FactionName) : std::string();
  };
  ports.characterOrgName = [](std::int32_t id) {
    const Tqe_Player* player = BattlePlayerOf(id);
    return player ? std::string(player->OrgName) : std::string();
  };
  // The three pills' timers in their order (items 28202..28204); a running one is left as it is.
  ports.startOwnPill = [](int pill, std::uint32_t seconds) {
    Tqe_Role* role = Role();
    if (!role || pill < 0 || pill > 2) return false;
    RolePillTimer* const timers[3] = {&role->Pills.AntiEvil, &role->Pills.Practice, &role->Pills.InnerPractice};
    RolePillTimer& timer = *timers[pill];
    if (timer.Running != 0) return false;
    timer = {NowDateTime(), seconds, 1};
    return true;
  };
  // The practice pills go on being eaten automatically, as their use outside a battle arms them.
  ports.armOwnAutoPill = [](int pill) {
    Tqe_Role* role = Role();
    if (!role || (pill != 1 && pill != 2)) return false;
    (pill == 1 ? role->Pills.AutoPractice : role->Pills.AutoInnerPractice) = 1;
    return true;
  };
  // Word 17 outlives the battle's statuses.
  ports.clearOwnBattleStatus = [] {
    Tqe_Role* role = Role();
    if (!role) return;
    for (std::size_t word = 0; word < role->Status.size(); ++word)
      if (word != 17) role->Status[word] = 0;
  };
  // Entering a battle ends the own man's movement show and his ride, and in a sect contest takes
  // the other sects' arts off his slots.
  ports.endOwnArtEffect = [] {
    if (Tqe_Man* own = OwnMan(); own != nullptr && own->MoveSkill.Active) own->StartKongFuEffect(false, 0);
  };
  ports.dismountForBattle = [] {
    const Tqe_Man* own = OwnMan();
    Tqe_StageCtrl* stage = StageCtrl();
    if (own != nullptr && own->Riding != 0 && stage != nullptr && stage->MsgSender() != nullptr)
      stage->MsgSender()->SendMountState(kDismountState);
  };
  ports.clearOtherSectArts = [] {
    if (Tqe_Role* role = Role()) role->CheckArtsForFaction();
  };
  ports.messageBox = [](std::string_view text) {
    if (const auto& show = Services().showMessage) show(text);
  };
}
}  // namespace

// The activity messages see the running battle's side-1 fighters as the battle holds them; a
// slot that now holds another fighter starts without the values they kept for the one before.
// The sleep display they set is the battle's own.
void ConnectActivityView() {
  Ports().battle = []() -> BattleActivityView* {
    TGU_Fight* f = BattleState();
    if (f == nullptr) return nullptr;
    BattleActivityView& view = f->ActivityView;
    view.Side1.resize(f->Side1.size());
    for (std::size_t i = 0; i < f->Side1.size(); ++i) {
      const Human& h = f->Side1[i];
      BattleFighterView& v = view.Side1[i];
      if (v.CharacterId != h.Id) v = {};
      v.InUse = h.InUse != 0;
      v.CharacterId = h.Id;
      v.Number = h.Id;
      v.Name = Bytes(h.ShortName.View());
    }
    view.FighterLimit = f->FighterCount;
    view.Side1Count = f->Side1Count;
    view.Sleep = f->SleepFlag;
    return &view;
  };
  Ports().battleChanged = [](const BattleActivityView& view) {
    if (TGU_Fight* f = BattleState(); f != nullptr && &f->ActivityView == &view) f->SleepFlag = view.Sleep;
  };
}

void ConnectBattleLayer() {
  SetBattleExistsHook([] { return BattleState() != nullptr; });
  ConnectActivityView();
  SceneMapHookSet().battleState = [](std::int32_t& kind, std::int32_t& id) {
    if (!BattleState()) return false;
    kind = BattleCtrl().BattleKind;
    id = BattleCtrl().BattleId;
    return true;
  };
  RoleHookSet().runningBattleKind = []() -> std::optional<int> {
    if (!BattleState()) return std::nullopt;
    return BattleCtrl().BattleKind;
  };
  // The equipment rules refuse some items while an attribute-weapon or clay-figure effect lasts.
  RoleHookSet().attributeWeaponEffectRunning = [] {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr && OwnAttributeEffectRunning(*fight);
  };
  RoleHookSet().clayFigureValue = [] {
    const TGU_Fight* fight = BattleState();
    return fight != nullptr ? fight->PuppetItem : 0;
  };
  SceneHookSet().closeBattle = [] { BattleCtrl().LeaveBattle(); };
  // The day light reads the battle's kind and its number (the zone battles' map).
  SceneHookSet().runningBattle = []() -> std::optional<std::pair<std::uint8_t, std::int32_t>> {
    const TGU_Fight* fight = BattleState();
    if (fight == nullptr) return std::nullopt;
    return std::pair{fight->BattleKind, fight->BattleArg};
  };
  CharacterStatePortSet().setFighterHidden = SetFighterHidden;
  CharacterStatePortSet().setFighterStatus = SetFighterStatus;
  CharacterStatePortSet().revealHiddenFighters = RevealHiddenFighters;
  RegisterAttributeEffectSubCodes(ActivityRouter());
  // The own fighter's attribute effects open and close its four attribute commands.
  AttributeEffectCommandRebuild() = [](TGU_Fight& fight) { fight.SetCommandAvailability(); };
  RegisterBattleTrapSubCodes(CompanionRouter());
  RegisterFighterStateRows(ResourceZoneRouter(), ActivityRouter());
  RegisterEventFighterSubCodes(EventRouter());
  RegisterHallSiegeEventSubCodes(EventRouter());
  RegisterContestFieldSubCodes(EventRouter());
  RegisterEventStateSubCodes(EventRouter());
  RegisterEventBattleModes(EventRouter());
  MartialBattleLinks().battleRunning = [] { return BattleState() != nullptr; };
  MartialBattleLinks().weaponFitsSkill = [](std::uint16_t skillItem) { return PuppetFitsWeapon(skillItem); };
  MartialBattleLinks().battleKind = [] { return static_cast<int>(BattleCtrl().BattleKind); };
  MartialBattleLinks().battleEventId = []() -> std::int32_t { return BattleCtrl().BattleId; };
  MartialBattleLinks().ownFighterCellY = []() -> int {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].CellY : 0;
  };
  MartialBattleLinks().ownFighterArt = []() -> std::int32_t {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].ArtId : 0;
  };
  MartialBattleLinks().ownFighterArtLevel = []() -> int {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].ArtLevel : 0;
  };
  MartialBattleLinks().ownFighterInnerForce = []() -> std::int32_t {
    const TGU_Fight* fight = BattleState();
    return fight ? fight->Side1[0].Mp : 0;
  };

  BattlePorts& ports = BattlePortSet();
  ports.stopArtEffects = [] {
    TROV_PureShow::FreeShow();
    if (TLF_KFManager* kf = KFManager()) kf->ClearEffects();
  };
  ports.rangeHalved = [] { return StageCtrl() != nullptr && StageCtrl()->RangeHalved != 0; };
  ports.setSavedRange = [](std::uint8_t range) {
    if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->SavedRange = range;
  };
  // The mini-game message's gain text rises over a fighter of the battle scene.
  MiniGamePortSet().showBattleGain = [](std::int32_t fighterId, std::string_view amount, std::uint32_t startTick) {
    BattleCtrl().ShowGainNotice(fighterId, amount, startTick);
  };
  // The own timed effects' hook reaches the player fighter's move range.
  EventPortSet().playerMoveRange = []() -> std::optional<std::uint8_t> {
    TGU_Fight* fight = BattleState();
    if (!fight) return std::nullopt;
    const FoundFighter player = FindFighterById(*fight, OwnMan() ? OwnMan()->Id : 0, fight->FighterCount);
    return player ? std::optional<std::uint8_t>(player.fighter->MovePoints) : std::nullopt;
  };
  EventPortSet().setPlayerMoveRange = [](std::uint8_t range) {
    TGU_Fight* fight = BattleState();
    if (!fight) return;
    const FoundFighter player = FindFighterById(*fight, OwnMan() ? OwnMan()->Id : 0, fight->FighterCount);
    if (player) player.fighter->MovePoints = range;
  };
  EventPortSet().setContestScores = [](std::int32_t a, std::int32_t b, std::int32_t c) {
    if (BattleState() != nullptr) BattleCtrl().ContestScores = {a, b, c};
  };
  // An effect that changes the commands rebuilds the running battle's command menu.
  EventPortSet().setCommandAvailability = [] {
    if (TGU_Fight* fight = BattleState()) fight->SetCommandAvailability();
  };
  ports.playMusic = [](std::string_view name) { PlayMusic(name); };
  ports.currentMusic = [] { return CurrentMusicName(); };
  ports.ownMapId = []() -> std::int32_t {
    const Tqe_Man* own = OwnMan();
    return own ? own->MapId : 0;
  };
  ports.setControlBarText = [](std::string_view text) {
    if (Tqe_ControlForm* bar = ControlForm(); bar && bar->ChatInput) bar->ChatInput->SetText(text);
  };
  ports.controlBarText = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar && bar->ChatInput ? std::string(bar->ChatInput->Text) : std::string();
  };
  // The battle talk takes the control bar's place while it runs.
  ports.hideControlBar = [] {
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetVisible(false);
  };
  ports.showControlBar = [] {
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetVisible(true);
  };
  // The battle's notes go the way of the stage's notes (the note form, and whatever else keeps them).
  ports.addNoteLine = [](std::string_view text) {
    if (const auto& add = Services().addNoteLine) add(text, 0);
    else if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, 0);
  };
  ports.cursorKind = []() -> std::int32_t {
    const Tqe_Cursor* cursor = GameCursor();
    return cursor ? cursor->Kind : 0;
  };
  ports.setCursorKind = [](std::int32_t kind) {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kind);
  };
  ports.ownManFreeOrLeading = [] {
    const Tqe_Man* own = OwnMan();
    return own && (own->GroupId == 0 || own->IsGroupLeader != 0);
  };
  ports.haltOwnMan = [] {
    if (Tqe_Man* own = OwnMan()) own->Halt();
  };

  CleanupPorts().addChatLine = [](std::string_view text, std::uint8_t channel, std::uint8_t flag, std::int32_t sender) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->AddChatLine(text, channel, flag, sender);
  };

  CleanupPorts().putOnHotKeys = [](int list, int index) {
    if (Tqe_Role* role = Role()) role->PutOnHotKeys(list, index);
  };
  CleanupPorts().hotKeyPage = []() -> std::uint16_t {
    const Tqe_GameSet* settings = GameSet();
    return settings ? settings->CurrentHotKeyPage : 1;
  };
  CleanupPorts().setHotKeyPage = [](std::uint16_t page) {
    if (Tqe_GameSet* settings = GameSet()) settings->CurrentHotKeyPage = page;
  };
  CleanupPorts().saveShortcutPage = [] {
    if (Tqe_Role* role = Role()) role->SaveHotKeyPage();
  };
  CleanupPorts().loadShortcutPage = [] {
    if (Tqe_Role* role = Role()) role->LoadHotKeyPage();
  };
  ports.ownCharacterId = []() -> std::int32_t {
    const Tqe_Man* own = OwnMan();
    return own ? own->Id : 0;
  };
  ports.ownWeaponItem = []() -> std::uint16_t {
    const Tqe_Role* role = Role();
    return role ? role->Equipment[5].ItemId : 0;
  };
  // The confirmed action mode of the own mercenary (183/9) retunes its fighter in a running battle.
  CompanionPortSet().setOwnUnitTactic = [](std::uint8_t mode) { BattleCtrl().SetOwnUnitTactic(mode); };
  ports.frameClockMs = [] { return FrameClock; };
  ports.sendCoded = [](std::uint8_t code, std::string_view body) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendCoded(code, body);
  };
  ports.nextActionSerial = []() -> std::int32_t {
    Tqe_StageCtrl* stage = StageCtrl();
    return stage && stage->MsgSender() ? stage->MsgSender()->NextActionSerial() : 0;
  };
  ports.clearWaitResult = [] {
    if (TVex_EventPack* pack = EventPack()) pack->ClearWaitResult();
  };
  // A battle effect of the scene events waits for free memory as the battle requests do.
  EventPackPortSet().memoryNotEnough = [] { return BattleCtrl().MemoryNotEnough(0); };
  // The frame's battle upkeep is the battle step; a paused state is the ended battle (the own
  // fighter has left it), which the scene then leaves for the map.
  ports.battleStep = [] {
    TGU_Fight* f = BattleState();
    return f != nullptr && BattleStep(*f) != 0;
  };
  ports.saveButtonLayout = [] {
    if (TGU_Fight* f = BattleState()) f->SaveButtonLayout();
  };
  ports.selfReady = [] {
    const TGU_Fight* f = BattleState();
    return f != nullptr && f->SelfReady();
  };
  ports.connectionUp = [] {
    Tqe_StageCtrl* stage = StageCtrl();
    return stage != nullptr && stage->Commute().Connected;
  };
  ports.repeatLastCommand = [] {
    const Tqe_GameSet* settings = GameSet();
    return settings != nullptr && settings->Options[kRepeatCommandOption] != 0;
  };
  ports.ownHeldItemCount = [] {
    const Tqe_Role* role = Role();
    return role ? role->HeldItemCount(false) : 0;
  };
  ports.ownKillRecords = [] {
    std::vector<std::pair<std::uint16_t, std::string>> records;
    if (const Tqe_Role* role = Role())
      for (const RoleKillEntry& entry : role->KillList) records.emplace_back(entry.Kills, entry.Name);
    return records;
  };
  ports.ownBootyMoney = []() -> std::int64_t {
    const Tqe_Role* role = Role();
    return role ? role->SpoilsMoney : 0;
  };
  // The cost of an inner art is the 16-bit value at offset 64 of its attribute record.
  ports.artCost = [](std::int32_t art) -> std::int32_t {
    const TLF_KFManager* kf = KFManager();
    if (!kf) return 0;
    const int index = kf->SkillIndex(art);
    if (index < 0 || static_cast<std::size_t>(index) >= kf->Attributes().size()) return 0;
    return kf->Attributes()[static_cast<std::size_t>(index)].BattleValue();
  };
  // The light-body art is the eighth of the fifteen equipped arts.
  ports.ownLightSkillArt = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role ? role->EquippedArts[7] : 0;
  };
  ports.ownStatus2Value = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role ? role->Status2Value : 0;
  };
  ports.checkOwnTimedItems = [] {
    Tqe_Role* role = Role();
    if (!role) return;
    const auto& mapOf = BattlePortSet().ownMapId;
    const std::int32_t map = mapOf ? mapOf() : 0;
    for (const Bytes& notice : role->CheckPillTimers(map, NowDateTime()))
      if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(notice, 0);
  };
  ports.ownRoleMp = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role ? role->InnerForce : 0;
  };

  ports.addColouredNoteLine = [](std::string_view text, std::uint8_t colour) {
    if (const auto& add = Services().addNoteLine) add(text, colour);
    else if (Tqe_NoteForm* notes = NoteForm()) notes->AddNoteLine(text, colour);
  };
  ports.characterById = [](std::int32_t id) {
    BattleCharacter c;
    const Tqe_ManManager* men = ManManager();
    if (!men) return c;
    const int index = men->IndexOfId(id);
    c.found = index >= 0;
    c.index = index;
    if (const Tqe_Man* man = men->ManAt(index < 0 ? 0 : index)) {
      c.name = man->GetName();
      c.profession = man->GetProfession();
      c.appearance = man->GetAppearance();
      // The own man's maximum is the own character's; another's comes from its player entry.
      const Tqe_Role* role = Role();
      c.maxHp = index <= 0 && role ? role->MaxQi : static_cast<std::int32_t>(man->GetMaxQi());
      if (man->Horse) {
        c.hasHorse = true;
        c.horseName = man->Horse->Name;
      }
      // The man's seven further status marks are the fighter's status entries 21..27.
      if (c.found) c.battleFlags = man->ExtraMarks;
    }
    return c;
  };
  ports.ownRoleHp = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role ? role->Qi : 0;
  };
  ports.setOwnHp = [](std::int32_t hp) {
    if (Tqe_Role* role = Role()) role->Qi = hp;
  };
  // The scene's troop tables: the ten picks of the role battles of kind 11 and the eighty role
  // entries of kind 13 (whose second byte is the grade); only the type's low byte counts.
  ports.troopEntry = [](std::uint8_t kind, std::int32_t id) -> std::optional<BattleTroopEntry> {
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (!scene || id == 0) return std::nullopt;
    if (kind == 11) {
      for (std::size_t i = 1; i < scene->HeroRolePicks.size(); ++i)
        if (scene->HeroRolePicks[i].CharacterId == id)
          return BattleTroopEntry{static_cast<std::uint8_t>(scene->HeroRolePicks[i].HeroRole & 0xFF), 0};
    } else if (kind == 13) {
      for (std::size_t i = 1; i < scene->HeroRoleFighters.size(); ++i) {
        const auto& e = scene->HeroRoleFighters[i];
        if (e.CharacterId == id) return BattleTroopEntry{static_cast<std::uint8_t>(e.HeroRole & 0xFF), e.Value2};
      }
    }
    return std::nullopt;
  };
  // The click that ended the battle is not taken again by the map that comes back.
  ports.clearSceneBattleByte = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->FightRequested = 0;
    if (Tqe_MenuHandler* windows = MenuHandler()) windows->ClickGuardTick = FrameClock;
  };
  // A battle's end frees both troop tables for the next role battle.
  ports.clearSceneBattleTables = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) {
      scene->HeroRolePicks = {};
      scene->HeroRoleFighters = {};
    }
  };
  ports.sceneObjectName = [](std::uint16_t index) {
    const TVex_objArray* objects = SceneObjects();
    if (!objects || index >= kMaxSceneObjects) return std::string();
    return std::string(objects->At(index).Name);
  };
  ports.sendContestCommand = [](std::uint8_t subCode) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendContestCommand(subCode, {});
  };
  ports.ownMoney = []() -> std::uint32_t {
    const Tqe_Role* role = Role();
    return role ? role->Money : 0;
  };
  // The field set-up's steps that the grid routines and the message reception carry out.
  ports.placeCampObstacles = [] {
    if (TGU_Fight* f = BattleState()) PlaceCampObstacles(*f);
  };
  ports.setUpBattleObjects = [] {
    if (TGU_Fight* f = BattleState()) SetUpBattleObjects(*f);
  };
  ports.setUpBattle = [] {
    if (TGU_Fight* f = BattleState()) f->SetUpBattle();
  };
  ports.blockFixedObstacles = [] {
    if (TGU_Fight* f = BattleState()) BlockFixedObstacles(*f);
  };
  ports.isDeployCell = [](int y, int x) {
    const TGU_Fight* f = BattleState();
    return f != nullptr && IsDeployCell(*f, y, x);
  };
  ports.initFighterTactics = [](int slot) {
    if (TGU_Fight* f = BattleState()) InitFighterTactics(*f, slot);
  };
  ports.sendBattleCommand = [](std::uint8_t code, std::int32_t mode, std::int32_t value) {
    SendBattleCommand(code, static_cast<std::uint8_t>(mode), value);
  };
  ports.cancelCursorAction = [] {
    if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
  };
  // The art lists of the commands and the predicates that open commands.
  // A weapon change in battle: the own fighter takes the new weapon in hand, then its arts.
  RoleHookSet().rebuildSkillTables = [] {
    TGU_Fight* f = BattleState();
    if (f == nullptr) return;
    if (const auto& weapon = BattlePortSet().ownWeaponItem) f->Side1[0].WeaponItem = weapon();
    RebuildSkillTables(*f);
  };
  ports.hasSpecialArt = [] {
    const TGU_Fight* f = BattleState();
    return f != nullptr && HasSpecialArt(*f);
  };
  ports.hasBattleItem = [](int slot) {
    const TGU_Fight* f = BattleState();
    return f != nullptr && HasBattleItem(*f, slot);
  };
  // The command bar shows the weapon's four special moves (commands 30..33) by the same test.
  ports.specialCommandAvailable = [](int command) {
    const TGU_Fight* f = BattleState();
    return f != nullptr && HasBattleItem(*f, command - 29);
  };
  ports.usableListArt = [](int slot) -> std::int32_t {
    if (slot < 0 || slot >= Tqe_Role::kMartialArts) return 0;
    const ListArt a = UsableListArt(slot);
    return a.art == 0 ? 0 : (a.usable ? a.art : -1);
  };
  ports.weaponCode = [] {
    const Tqe_Role* role = Role();
    return static_cast<int>(WeaponCode(role ? role->Equipment[5].ItemId : 0));
  };
  ports.refreshArtsWindow = [] {
    if (const auto& refresh = RoleHookSet().refreshMartialArtsWindow) refresh();
  };
  ports.chooseMartialArt = [](int slot, std::int32_t art) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendChooseMartialArt(slot, art);
  };
  SceneHookSet().battleUpdate = [] { return BattleCtrl().BattleUpdate(); };
  // The combined attacks' light goes over the battle's layers.
  SceneHookSet().drawBattleFrame = [] {
    BattleCtrl().DrawBattleFrame();
    DrawCooperateLight();
  };
  // A fight asked for on the map carries the battle field of the own position.
  SceneHookSet().setBattleGround = [](std::uint32_t npcId) {
    std::int32_t opponent = static_cast<std::int32_t>(npcId);
    SetBattleGround(opponent, 1, 1, 2, 1, 3);
    return BattleCtrl().Request.FieldNumber;
  };
  SceneEffectPortSet().startScriptedBattle = StartScriptedBattleOfEffect;
  // The fighters' looks and the event and status pictures.
  // Equipment slot 6, the weapon, shows as the man's third look.
  ports.manWeaponItem = [](std::int32_t id) -> std::optional<std::uint16_t> {
    const Tqe_Man* man = WorldManOfId(id);
    if (!man) return std::nullopt;
    return static_cast<std::uint16_t>(man->Look[2].ItemId);
  };
  ports.fighterLook = [](std::int32_t id) -> std::optional<BattleLook> {
    const Tqe_Man* man = WorldManOfId(id);
    if (!man) return std::nullopt;
    return BattleLook{man->DrawnProfession(), man->DrawnLooks()};
  };
  ports.transformedPlayer = []() -> std::pair<std::int32_t, std::uint8_t> {
    const Tqe_PlayerManager* players = PlayerManager();
    if (!players) return {0, 0};
    return {players->DisguisedHolder, players->DisguisedProfession};
  };
  ports.playerTag = [](std::int32_t id) -> std::optional<std::string> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* player = players ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
    if (!player) return std::nullopt;
    return std::string(player->Tag.begin(), player->Tag.end());
  };
  ports.queueMessage = [](std::string_view bytes) {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->Commute().QueueMessage(std::string(bytes));
  };
  ports.loadEventPictures = [] { BattleCtrl().LoadEventPictures(); };
  // The first event picture slot ("twelve31") stands for the set.
  ports.eventPicturesLoaded = [] { return BattleCtrl().EventPictures[7] != nullptr; };
  ports.loadThirteenPictures = [] { BattleCtrl().LoadStatusPictures(); };
  // The status pictures live in slots 125..131 of the event pictures; leaving frees them.
  ports.freeThirteenPictures = [] {
    for (std::size_t slot = 125; slot <= 131; ++slot) BattleCtrl().EventPictures[slot].reset();
  };
  // The option dialog's "damage shown" switch (option byte 88) and its pictures-or-text switch
  // for the damage figures (option byte 90). The number pictures are not made, so the picture
  // layout draws its cells with the glyphs. Before any settings exist the figures show as text.
  ports.floatingNumbersOn = [] {
    const Tqe_GameSet* settings = GameSet();
    return settings == nullptr || settings->Options[kOptionDamageShown] != 0;
  };
  ports.pictureNumbersOn = [] {
    const Tqe_GameSet* settings = GameSet();
    return settings != nullptr && settings->Options[kOptionDamagePictures] != 0;
  };
  // The panels' and figures' drawing reach the menu picture cache, the figure owner and the
  // tables the program loaded at start-up.
  ports.drawMenuPicture = [](std::string_view name, std::int32_t x, std::int32_t y) {
    if (const std::int32_t number = MenuPicture(name); number >= 0) DrawMenuPicture(number, x, y, true);
  };
  ports.drawFigure = [](std::int32_t figure, std::int32_t x, std::int32_t y) {
    TheFighterCanvas().Figure(figure, 1, 0, 0, x, y, 0, false);
  };
  // The dress's robe mark (-2) goes back into the looks as the map keeps it; the shadow pass is
  // colour effect 4, as the fighters' own jumps draw it.
  ports.drawDressedFigure = [](const BattleFigureDraw& d) {
    const std::array<std::uint16_t, 3> looks{static_cast<std::uint16_t>(d.dress[0]),
                                             static_cast<std::uint16_t>(d.dress[1]),
                                             static_cast<std::uint16_t>(d.dress[2])};
    TheFighterCanvas().DressedFigure(d.picture, looks, d.style, d.facing, d.frame, d.x, d.y, d.shadow ? 4 : d.effect);
  };
  // The item in use over its marked cells, and the talk box's figure preview in the portrait's box.
  ports.drawItemIcon = [](std::uint16_t item, std::int32_t x, std::int32_t y) {
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x, y, true, item);
  };
  ports.drawFigurePreview = [](std::int32_t figure, const std::array<std::int32_t, 3>* dress, std::int32_t x,
                               std::int32_t y) {
    if (!MainRoleExists()) return;
    FigureDraw d;
    d.x = x;
    d.y = y;
    d.code = figure;
    d.part = 5;
    d.direction = 2;
    const PixelRect clip{0, 470, 120, 590};
    if (!dress) {
      MainRole().DrawFigurePreview(d, GameBackSurface(), clip);
      return;
    }
    AppearanceItems items{static_cast<std::uint16_t>((*dress)[0]), static_cast<std::uint16_t>((*dress)[1]),
                          static_cast<std::uint16_t>((*dress)[2])};
    MainRole().DrawDressedPreview(d, items, GameBackSurface(), clip, false);
  };
  ports.eventText = [](std::int32_t id) {
    Bytes text;
    if (const TVex_EventPack* pack = EventPack()) pack->EventText(id, text);
    return std::string(text);
  };
  ports.talker = [](std::uint16_t speaker) -> std::optional<BattleTalker> {
    const std::uint16_t slot = FindNpc(speaker);
    if (slot == 0) return std::nullopt;
    const NpcRecord& npc = NpcTable[slot];
    return BattleTalker{npc.id, std::string(npc.name.View()), npc.portrait, npc.figure};
  };
  ports.artName = [](std::int32_t art) {
    const TLF_KFManager* kf = KFManager();
    return kf ? std::string(kf->SkillName(art)) : std::string();
  };
  // The player's commands: the mouse on the field, the panel's choices and the end of a command.
  ports.handleClick = [](int x, int y, int button) {
    if (TGU_Fight* f = BattleState()) HandleClick(*f, x, y, button);
  };
  ports.handleMouseUp = [](int, int, int) {
    if (TGU_Fight* f = BattleState()) MouseUp(*f);
  };
  ports.handleMouseMove = [](int x, int y) {
    if (TGU_Fight* f = BattleState()) MouseMove(*f, x, y);
  };
  ports.confirmTarget = [](int, int) {
    if (TGU_Fight* f = BattleState()) ConfirmTarget(*f);
  };
  ports.doAction = [] {
    if (TGU_Fight* f = BattleState()) DoAction(*f, true);
  };
  ports.chooseListEntry = [] {
    if (TGU_Fight* f = BattleState()) ChooseListEntry(*f);
  };
  ports.endAction = [](bool count) {
    if (TGU_Fight* f = BattleState()) f->EndAction(count);
  };
  ports.sendCmd151 = [](int subCode, std::string_view body, std::uint8_t a, std::uint8_t b) {
    if (Tqe_StageCtrl* stage = StageCtrl(); stage && stage->MsgSender()) stage->MsgSender()->SendCmd151(subCode, body, a, b);
  };
  // Formations, the bound unit's automatic fighting and the own values they read.
  ports.useFormationArt = [] {
    if (TGU_Fight* f = BattleState()) {
      const std::int32_t art = f->Side1[0].ArtId;
      UseFormationArt(*f, art >= 100000 ? art / 100 : art);
    }
  };
  ports.placeFormation = [] {
    if (TGU_Fight* f = BattleState()) PlaceFormation(*f);
  };
  ports.liftPlayerFormation = [] {
    if (TGU_Fight* f = BattleState()) LiftPlayerFormation(*f);
  };
  ports.cancelAutoForBoundUnit = [] {
    if (TGU_Fight* f = BattleState()) f->CancelAutoForBoundUnit();
  };
  ports.ownVigourSpirit = [] {
    BattleVigour v;
    if (const Tqe_Role* role = Role()) v = {role->Jing, role->MaxJing, role->Shen, role->MaxShen};
    return v;
  };
  ports.ownFormationValues = [] {
    BattleFormationValues v;
    if (const Tqe_Role* role = Role()) {
      v.skills = {role->FormationWeaponValues[0], role->FormationWeaponValues[1], role->FormationWeaponValues[2],
                  role->FormationBareHandValue};
      v.formation = role->FormationArtId;
    }
    return v;
  };
  ports.keepOwnFormationValues = [](const BattleFormationValues& v) {
    if (Tqe_Role* role = Role()) {
      role->FormationWeaponValues = {v.skills[0], v.skills[1], v.skills[2]};
      role->FormationBareHandValue = v.skills[3];
      role->FormationArtId = v.formation;
    }
  };
  ports.ownSkillLevel = [](std::int32_t art) {
    const TLF_KFManager* kf = KFManager();
    return kf != nullptr ? kf->OwnSkillLevel(art) : 0;
  };
  ConnectOwnCharacterToBattle();
  // The running battle's own routines that its keys, mouse and frame reach.
  ports.checkOutcome = [] {
    if (TGU_Fight* f = BattleState()) f->CheckOutcome();
  };
  ports.markCommandRange = [](int mode) {
    if (TGU_Fight* f = BattleState()) MarkCommandRange(*f, static_cast<std::uint8_t>(mode), 0);
  };
  ports.centerViewOnSelf = [](std::int32_t x, std::int32_t y) {
    if (TGU_Fight* f = BattleState()) f->CenterViewOnSelf(x, y);
  };
  ports.cancelAction = [] {
    if (TGU_Fight* f = BattleState()) CancelAction(*f);
  };
  // A hall record's gauge is not drawn in the safe zone, which is a matter of its row alone.
  ports.isSafeZone = [](int, int row) {
    const TGU_Fight* f = BattleState();
    return f != nullptr && InSafeZone(*f, row);
  };
  // A challenge the own character sent waits in the question window, whose one button is Cancel;
  // an arena battle that starts presses it.
  ports.challengeWaiting = [] {
    const Tqe_StageCtrl* stage = StageCtrl();
    return stage != nullptr && stage->Families.DuelWaiting;
  };
  ports.answerWaitingChallenge = [] {
    if (const auto& cancel = Ports().cancelTimedQuestion) cancel();
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->Families.DuelWaiting = false;
  };
  ports.cursorInCommandMode = [] { return CommandCursorActive(); };
  ports.updateStructureCursor = [] {
    if (TGU_Fight* f = BattleState()) UpdateStructureCursor(*f);
  };
  // The scene's side of a battle: its effect queue's head ended, and the weather a battle sets
  // (the scene keeps no indoor flag, so the weather is drawn as outside).
  ports.finishSceneEffect = [] {
    if (const auto& finish = Services().finishSceneEffect) finish();
  };
  // The firearm in the player's hand has its shot timer; it is loaded while the timer runs.
  ports.ownFirearm = [](bool& loaded) {
    const TGU_Fight* f = BattleState();
    if (f == nullptr || f->GunStates1[0] == nullptr) return false;
    loaded = !f->GunStates1[0]->Idle;
    return true;
  };
  // The shoes that slow the player run out in kind 13: the move value of his troop type returns.
  ports.restoreOwnMovePoints = [] {
    TGU_Fight* f = BattleState();
    const auto& troop = BattlePortSet().troopEntry;
    if (f == nullptr || !troop) return;
    Human& self = f->Side1[0];
    const std::optional<BattleTroopEntry> entry = troop(13, self.Kind);
    if (entry && EminentFights.Contains(entry->type)) self.MovePoints = EminentFights[entry->type].speed;
  };
  // A sealed item used from a hot key leaves the key the cursor carries: released through the
  // own lists while the item is still held, else the key's record emptied.
  ports.clearCursorHotKey = [](std::uint16_t item) {
    const Tqe_Cursor* cursor = GameCursor();
    Tqe_Role* role = Role();
    if (cursor == nullptr || role == nullptr || cursor->HotKeySlot == kNoHotKeySlot) return;
    if (role->CountItem(item) > 0) role->ClearHotKeySlot(cursor->HotKeySlot);
    else role->ClearHotKeySlotRecord(cursor->HotKeySlot);
  };
  // A thrown charm is gone at once: one of the player's charms of the used value (sub-value 200).
  ports.removeOwnBattleItem = [](std::uint16_t item) {
    Tqe_Role* role = Role();
    const TGU_Fight* f = BattleState();
    if (role != nullptr && f != nullptr) role->RemoveItem(ItemKey{item, f->Side1[0].UseItemValue, 200}, ItemState::Ready);
  };
  ports.clearEffectSlots = [] { BattleCtrl().EffectSlots = {}; };
  ports.leaveBattleToMap = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->LeaveBattle();
  };
  // A ship battle takes the own man out of the cart's or boat's inside view.
  ports.leaveVehicleView = [] {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->ToggleVehicleView();
  };
  ports.listedItems = [] {
    std::array<std::uint16_t, 90> ids{};
    for (std::size_t row = 0; row < kListedItemRows.size(); ++row)
      std::copy(kListedItemRows[row].begin(), kListedItemRows[row].end(), ids.begin() + static_cast<std::ptrdiff_t>(row * 30));
    return ids;
  };
  ports.setBattleWeather = [](std::uint8_t kind) { CreateWeatherManager().SetWeather(kind, 2); };
  // No message sets the pending battle-music byte, so only the weather of the own man's map
  // is settled after a battle.
  ports.settleSceneMusicAndWeather = [] {
    const Tqe_ManManager* men = ManManager();
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (men && men->OwnMan)
      UpdateSceneWeather(static_cast<std::uint16_t>(men->OwnMan->MapId));
    else if (scene)
      UpdateSceneWeather(scene->MapId);
  };
  WeatherPortSet().hastenedBattle = [] {
    if (BattleState() == nullptr) return false;
    const TGU& gu = BattleCtrl();
    return gu.BattleKind == 3 && gu.Request.FieldNumber >= 5633 && gu.Request.FieldNumber <= 5640;
  };
  ports.clearWeatherKind = [] {
    if (Tqe_SceneCtrl* scene = SceneCtrl(); scene && scene->BattleWeather != 0) scene->BattleWeather = 0;
  };
  // The client's debug switch is the game-master byte of the own character's record (the attack's
  // art and shape on the notice line, the debug block of the big battles); the display switch a
  // game master toggles by key gives the battle's debug view for a debug viewer and the received
  // messages' debug log.
  ports.debugSwitch = [] { return GameMasterFlag != 0; };
  ports.battleDebugLogOption = [] { return DebugFlag != 0; };
  ports.debugViewOption = [] {
    const Tqe_Man* own = OwnMan();
    return DebugFlag != 0 && own != nullptr && IsDebugViewer(own->Id);
  };
  ports.shortRoleName = [](std::string_view text) { return std::string(ShortRoleName(text)); };
  ControlFormServices().debugView = []() -> std::optional<std::pair<std::int32_t, Bytes>> {
    const Tqe_Man* own = OwnMan();
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (DebugFlag == 0 || own == nullptr || scene == nullptr || !IsDebugViewer(own->Id)) return std::nullopt;
    const TLF_SceneHandle* handle = SceneMap();
    return std::pair<std::int32_t, Bytes>(scene->MapId, handle != nullptr ? Bytes(handle->CurrentName()) : Bytes());
  };
  ResetBattleFrameLayers();
  RegisterBattleInput();

  RegisterBattleHandlers();
  RegisterServiceChatHandler();
}

}  // namespace xv
