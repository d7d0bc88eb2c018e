#include "world/world_services.h"

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/date_time.h"
#include "core/errors.h"
#include "core/xv_log.h"
#include "resources/screen_pictures.h"
#include "screens/screen_hooks.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/shared_windows.h"
#include "world/characters/qe_man_manager.h"
#include "world/command_menu_links.h"
#include "world/control_bar_links.h"
#include "world/martial/lf_kf_manager.h"
#include "world/mir_high_level_skill.h"
#include "world/npc_state_links.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/qe_npc.h"
#include "world/characters/world_population.h"
#include "world/events/vex_event_pack.h"
#include "world/characters/role/role_grid_items.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_effects.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/view/qe_map_ctrl.h"
#include "world/world_input.h"
#include "world/world_resume.h"

namespace xv {
namespace {

Tqe_Man* OwnMan() {
  Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// The hooks that act on the world raise GameError when it is not built: their message then
// ends as a bad one instead of acting on nothing.
Tqe_SceneCtrl& Scene() {
  if (!SceneCtrl()) throw GameError("no scene controller");
  return *SceneCtrl();
}

Tqe_Man& RequireOwnMan() {
  if (!OwnMan()) throw GameError("no own character on the map");
  return *OwnMan();
}

Tqe_Role& RequireRole() {
  if (!Role()) throw GameError("no own character record");
  return *Role();
}

void BuildWorldScene(Tqe_StageCtrl& ctrl) { CreateSceneCtrl().CreateWorld(ctrl.OwnId); }

void LeaveWorldScene(Tqe_StageCtrl&) {
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->DestroyWorld();
  DestroySceneCtrl();
}

void FillEnteringHooks(StageServices& s) {
  // A clock value the clock cannot hold keeps the previous clock; the map is entered all the same.
  s.setSceneClock = [](std::uint32_t value) {
    Tqe_SceneCtrl& scene = Scene();
    try {
      scene.SetClock(value);
    } catch (const RangeError& e) {
      LogError(std::string("Tqe_SceneCtrl.SetClock(") + std::to_string(value) + "): " + e.what());
    }
  };
  s.readOwnFigureBlock = [](std::string_view block) { RequireOwnMan().FillFromOwnEntry(block); };
  s.applyWorldEntryRecord = [](std::string_view record) {
    RequireRole().ApplyWorldEntryRecord(record);
  };
  s.changeScene = [](std::int32_t mapId) {
    if (mapId < 0 || mapId > std::numeric_limits<std::uint16_t>::max())
      throw RangeError("map id out of range: " + std::to_string(mapId));
    Scene().ChangeScene(static_cast<std::uint16_t>(mapId));
  };
  s.sceneLoading = [] { return SceneCtrl() && SceneCtrl()->SceChanging != 0; };
  s.clearSceneLoading = [] {
    if (SceneCtrl()) SceneCtrl()->SceChanging = 0;
  };
  s.regroupMapGroups = [] {
    if (GroupManager()) GroupManager()->Rebuild();
  };
  s.ownOutsideOwnGroup = [] { return GroupManager() && GroupManager()->OwnOutsideOwnGroup(); };
  s.settleOwnAfterMapEntry = [] {
    if (!Role()) return;
    Role()->SettleAfterMapEntry();
    Role()->CheckFactionEquipmentOnEntry();
  };
  s.ownDirection = [] { return OwnMan() ? OwnMan()->Direction : std::uint8_t{0}; };
}

constexpr std::size_t kMapChangeStepCount = static_cast<std::size_t>(OwnMapChangeStep::FreeGushItems) + 1;

std::array<MapChangeStepAction, kMapChangeStepCount>& MapChangeStepActions() {
  static std::array<MapChangeStepAction, kMapChangeStepCount> actions;
  return actions;
}

// The steps of the own map change: the world's own part, then what the layers above set for the
// step. The own child and the errand walkers follow the scene's map entry instead
// (`PlaceOwnAfterMapEntry`). The own speed effect's step stays empty: it is named, never drawn.
void OwnMapChangeStepOfWorld(OwnMapChangeStep step, const OwnMapChange& change) {
  switch (step) {
    case OwnMapChangeStep::SpecialLook:
      if (Tqe_Man* own = OwnMan()) {
        own->SpecialFigure = 1;
        own->SpecialFigureId = Tqe_Man::kSpecialFigureOfMap;
      }
      break;
    case OwnMapChangeStep::StartMap2496Timer:
    case OwnMapChangeStep::ClearMap2496Timer:
      if (Tqe_NPCManager* npcs = NpcManager())
        npcs->HidingTimer = step == OwnMapChangeStep::StartMap2496Timer ? FrameClock : 0;
      break;
    case OwnMapChangeStep::RememberHorse:
      if (Tqe_ManManager* men = ManManager(); men != nullptr && men->OwnMan != nullptr) men->CarryOwnHorse(*men->OwnMan);
      break;
    case OwnMapChangeStep::ClearOwnMapFlag:
      // The block on the dungeon switches' messages ends with a new dungeon or battleground.
      if (Tqe_Role* role = Role()) role->Helpers.DungeonMessageBlock = 0;
      break;
    default:
      break;
  }
  if (const MapChangeStepAction& action = MapChangeStepActions()[static_cast<std::size_t>(step)]) action(change);
}

void FillMapChangeHooks(StageServices& s) {
  s.sceneKind = [] { return SceneCtrl() ? static_cast<std::int32_t>(SceneCtrl()->SceneKind) : 0; };
  s.sceneMapId = [] { return SceneCtrl() ? static_cast<std::int32_t>(SceneCtrl()->MapId) : 0; };
  s.ownMapChangeStep = OwnMapChangeStepOfWorld;
  s.leaveBattle = [] { Scene().LeaveBattle(); };
  // Of the old map's objects only the character tables exist yet: the ammunition, the carts,
  // the gush items, the cash gifts, the lantern riddles and the item NPCs join here.
  s.clearOldMap = [] {
    // The groups go first: they name men that the table is about to free.
    if (GroupManager()) GroupManager()->Clear();
    if (ManManager()) ManManager()->SaveOwnManAndClear();
  };
  s.resetInteraction = [] { Scene().ResetInteraction(); };
  s.placeOwnOnNewMap = [](std::int32_t mapId, std::int32_t x, std::int32_t y, std::uint8_t direction) {
    Tqe_ManManager* men = ManManager();
    if (!men) throw GameError("no character manager");
    men->RestoreOwnMan(x, y);
    Tqe_Man& own = RequireOwnMan();
    own.PlaceAt(x, y, direction);
    men->SelectedIndex = -1;
    own.SetMapId(static_cast<std::uint16_t>(mapId));
  };
}

void FillFrameHooks(StageServices& s) {
  s.drawScene = [] {
    if (SceneCtrl()) SceneCtrl()->Draw();
  };
  s.afterDrawScene = [] {
    if (SceneCtrl()) SceneCtrl()->DrawAfter();
  };
  s.sceneTint = [] {
    return SceneCtrl() ? static_cast<std::uint16_t>(SceneCtrl()->LightTint) : std::uint16_t{0};
  };
  s.sceneTick = [] {
    if (SceneCtrl()) SceneCtrl()->Tick();
  };
}

void FillOwnCharacterHooks(StageServices& s) {
  s.ownMapId = [] { return OwnMan() ? static_cast<std::int32_t>(OwnMan()->MapId) : 0; };
  s.ownAboard = [] { return OwnMan() != nullptr && OwnMan()->Aboard != 0; };
  s.ownRaceState = []() -> RaceState* { return Role() != nullptr ? &Role()->Race : nullptr; };
  s.ownName = [] { return OwnMan() ? OwnMan()->GetName() : Bytes(); };
  s.ownPosition = [] {
    const Tqe_Man* man = OwnMan();
    return man ? std::pair<int, int>(man->GetX(), man->GetY()) : std::pair<int, int>(0, 0);
  };
  s.gameMasterFlag = [] { return GameMasterFlag != 0; };
  // The 0x99 requests' pending byte is the recall choice; the command menu keeps the sub-value.
  s.ownPendingTreatment = []() -> std::uint8_t* { return Role() != nullptr ? &Role()->Travel.RecallChoice : nullptr; };
  s.rememberedSubValue = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr ? menu->RememberedSubValue : std::uint8_t{0};
  };
  s.ownMoney = [] { return Role() != nullptr ? Role()->Money : 0u; };
  s.ownGamePoints = [] { return Role() != nullptr ? Role()->GamePoints : 0u; };
  s.qPetCarried = [] { return Role() != nullptr && Role()->Pets.CurrentSlot != 0; };
  s.setOwnToolKind = [](std::uint16_t itemId) {
    if (Tqe_Role* role = Role()) role->SetToolKind(itemId);
  };
  s.onlinePlayerId = [](std::string_view name) -> std::optional<std::uint32_t> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
    if (player == nullptr) return std::nullopt;
    return static_cast<std::uint32_t>(player->Id);
  };
  s.clearSelectedCharacter = [] {
    if (ManManager()) ManManager()->SelectedIndex = -1;
  };
}

// The picture scene draws into the screen picture and reads the own character's map and the
// control bar's 22 event-stage flags (stage n at n - 1), which every load clears.
void FillSceneMapHooks() {
  SceneMapHooks& h = SceneMapHookSet();
  h.ownMapId = [] { return OwnMan() ? static_cast<std::int32_t>(OwnMan()->MapId) : 0; };
  h.screen = [] { return ScreenPicturesExist() ? &ScreenPic() : nullptr; };
  h.clearEventStages = [] {
    if (Tqe_ControlForm* bar = ControlForm()) bar->EventMarks.fill(0);
  };
  h.eventStageSet = [](std::int32_t stage) {
    const Tqe_ControlForm* bar = ControlForm();
    if (bar == nullptr || stage < 1 || static_cast<std::size_t>(stage) > bar->EventMarks.size()) return false;
    return bar->EventMarks[static_cast<std::size_t>(stage - 1)] != 0;
  };
}

// The own man's action state is the low six bits of his motion state.
constexpr std::uint8_t kActionStateBits = 0x3F;

// What runs in the world when the connection breaks, read from each owner: the self-practice
// window (above the world, through its links), the own character's work, practice and owl flags
// and ship, the own man's action state, the cursor's work kind, timed mode and item, and the
// advanced-skill holder: its practice (mode, book or life skill, upper tier), the porter (its
// mode and three items), the hired servant, the furnace run (recipe key and steps left) and the
// owl's errand; the command menu's remembered item goes with a practice by advanced book.
RunningActivities WorldActivities() {
  RunningActivities now;
  if (const auto& window = ResumeWindowLinkSet().selfPracticeWindow)
    if (const std::optional<SelfPracticeWindowView> drill = window()) {
      now.drillWindow = true;
      now.drillAuto = drill->automatic;
      now.drillStopped = drill->stopped;
    }
  if (const Tqe_Role* role = Role()) {
    now.workKind = role->WorkStep;
    now.ownPracticeFlag = role->SelfPractice.Replenish != 0;
    now.ownShipIsOwn = role->ShipId != 0 && role->ShipId == role->OwnId;
    now.ownSecondFlag = role->Events.OwlOut != 0;
  }
  if (const Tqe_Man* own = OwnMan()) {
    now.actionState = static_cast<std::uint8_t>(own->MotionState & kActionStateBits);
    now.ownPlayerListed = PlayerManager() && PlayerManager()->IndexOfId(own->Id) >= 0;
  }
  if (const Tqe_Cursor* cursor = GameCursor()) {
    now.cursorCarries = cursor->Carrying;
    now.cursorKind = cursor->WorkKind;
    now.cursorTimed = cursor->TimedMode ? 1 : 0;
    now.cursorItem = cursor->ItemIndex;
  }
  if (const Tmir_HighLevelSkill* skill = HighLevelSkill()) {
    now.skillRunning = skill->PracticeTick != 0;
    now.skillMode = skill->PracticeMode;
    now.skillItem = skill->PracticeBook;
    now.skillByte = skill->PracticeLifeSkill;
    now.skillValue = skill->UpperTier;
    now.skillSubMode = skill->PorterMode;
    for (std::size_t i = 0; i < now.skillRecords.size(); ++i) {
      const Tmir_HighLevelSkill::PorterItem& item = skill->PorterItems[i];
      now.skillRecords[i] = {item.ItemId, item.Value, item.SubValue};
    }
    now.skillFlag = skill->ServantHired != 0;
    now.skillSecondByte = skill->OwlErrand;
    now.secondRunning = skill->SynthesisCount != 0;
    now.secondValue = skill->SynthesisKey;
    now.secondParameter = static_cast<std::uint32_t>(skill->SynthesisCount);
  }
  if (const Tqe_CommandForm* menu = CommandFormIfMade()) now.menuItemId = menu->RememberedItemId;
  return now;
}

void FillResumeHooks(StageServices& s) {
  s.resumeActivity = ResumeActivityInWorld;
  s.findActivityToResume = [] {
    Tqe_StageCtrl* stage = StageCtrl();
    if (!stage) return false;
    bool switchDrillAutoOn = false;
    const bool found = FindActivityToResume(WorldActivities(), stage->ResumeActivity, switchDrillAutoOn);
    if (const auto& switchOn = ResumeWindowLinkSet().switchSelfPracticeAutoOn; switchDrillAutoOn && switchOn) switchOn();
    return found;
  };
}

// The player table as the chat and reply handlers see it.
void FillPlayerHooks(StageServices& s) {
  s.findPlayer = [](std::uint32_t id) -> std::optional<KnownPlayer> {
    const Tqe_PlayerManager* players = PlayerManager();
    const Tqe_Player* p = players ? players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(id))) : nullptr;
    if (!p) return std::nullopt;
    const Tqe_ManManager* men = ManManager();
    return KnownPlayer{p->GetNoticeName(), p->Name, {}, men && men->IndexOfId(static_cast<std::int32_t>(id)) >= 0};
  };
  // A character that went off line: his man leaves the map, then his player entry goes.
  s.removeCharacter = [](std::uint32_t id) {
    if (Tqe_ManManager* men = ManManager()) men->RemoveMan(static_cast<std::int32_t>(id));
    if (Tqe_PlayerManager* players = PlayerManager()) players->RemovePlayer(static_cast<std::int32_t>(id));
  };
  s.setNickname = [](std::uint32_t id, std::string_view nickname) {
    const Tqe_PlayerManager* players = PlayerManager();
    if (Tqe_Player* p = players ? players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(id))) : nullptr)
      p->SetNickname(nickname);
  };
}

void FillCharacterHooks() {
  CharacterHooks& h = TheCharacterHooks();
  h.notifyFriendOnline = [](std::int32_t id, std::uint8_t state) {
    if (Tqe_NoteForm* notes = NoteForm()) notes->NotifyFriendOnline(id, state);
  };
  h.ownStateOntoMan = [](Tqe_Man& own) {
    Tqe_Role* role = Role();
    if (!role) return;
    role->RefreshOwnMan(true);
    for (int slot = 1; slot <= Tqe_Role::kEquipmentSlots; ++slot) {
      const RoleEquipmentSlot& e = role->Equipment[static_cast<std::size_t>(slot - 1)];
      if (e.ItemId != 0) own.SetLook(slot, e.ItemId, e.SubValue, e.Value);
    }
  };
  h.currentMercenary = [] {
    const Tqe_Role* role = Role();
    return role ? std::pair<std::int32_t, Bytes>{role->CurMercenaryId(), role->CurMercenaryName()}
                : std::pair<std::int32_t, Bytes>{};
  };
  // The race reads the own character's race state.
  h.raceHorseKind = [](std::int32_t manId) -> std::int32_t {
    const Tqe_Role* role = Role();
    if (role == nullptr || manId == 0) return -1;
    for (const RoleRaceState::Entry& e : role->Race.Entries)
      if (e.CharacterId == manId) return e.HorseKind;
    return -1;
  };
  h.ownRaceSprint = [] { return Role() != nullptr && Role()->Race.Sprint != 0; };
  h.ownRacing = [] { return Role() != nullptr && Role()->Race.InRace != 0; };
  h.ownRaceRunning = [] { return Role() != nullptr && Role()->Race.running != 0; };
  h.ownRaceSpeed = [] { return Role() != nullptr ? static_cast<std::int32_t>(Role()->Race.Speed) : 0; };
  h.ownFlightSeconds = [](std::uint8_t profession) -> std::int32_t {
    const Tqe_Role* role = Role();
    if (role == nullptr) return 0;
    return profession < 128 ? role->Jing : role->Shen;
  };
  h.spendOwnFlightPool = [](std::uint8_t profession) {
    if (Tqe_Role* role = Role()) role->SetAttribute(profession < 128 ? 22 : 26, 0);
  };
  h.drawRaceMarkers = [](std::int32_t vx, std::int32_t vy) {
    if (Tqe_Role* role = Role()) {
      role->DrawAspect(vx, vy);
      role->DrawEscortFigures(vx, vy);
    }
  };
  // The own man's drawing watches the pill timers on the wall clock.
  h.watchOwnPills = [] {
    Tqe_Role* role = Role();
    const Tqe_ManManager* men = ManManager();
    if (role == nullptr || men == nullptr || men->OwnMan == nullptr) return;
    for (const Bytes& notice : role->CheckPillTimers(men->OwnMan->MapId, NowDateTime())) AddStageNote(notice);
  };
  // The movement skills: a battle stops every show; the own show's travel request.
  h.battleRunning = [] {
    const auto& kind = RoleHookSet().runningBattleKind;
    return kind && kind().has_value();
  };
  h.ownTravelPending = [] { return Role() != nullptr && Role()->Travel.TravelPending != 0; };
  h.setOwnTravelPending = [](bool pending) {
    if (Tqe_Role* role = Role()) role->Travel.TravelPending = pending ? 1 : 0;
  };
  h.sendOwnTravel = [](std::uint8_t kind) {
    Tqe_Role* role = Role();
    Tqe_StageCtrl* stage = StageCtrl();
    if (role == nullptr || stage == nullptr || stage->MsgSender() == nullptr) return;
    if (kind == 0 || kind == 2)
      stage->MsgSender()->SendCmd153Value(30, role->Travel.Destination);
    else
      stage->MsgSender()->SendCmd153Value(33, 0);
    if (Tqe_Cursor* cursor = GameCursor(); cursor != nullptr && cursor->HotKeySlot != kNoHotKeySlot)
      role->ClearHotKeySlot(cursor->HotKeySlot);
  };
  // A man's aura is a running effect of the martial-arts catalogue, one per man.
  h.drawArtEffect = [](std::uint32_t effectId, std::int32_t ownerId, bool keyed, std::int32_t x, std::int32_t y) {
    TLF_KFManager* kf = KFManager();
    if (kf == nullptr) return;
    int kind = 0;
    const int n = kf->StartEffect(effectId, kind, ownerId, 0);
    if (n < 0) return;
    if (keyed)
      kf->DrawEffectKeyed(x, y, x, y, n, 1);
    else
      kf->DrawEffect(x, y, x, y, n);
  };
}

}  // namespace

std::optional<int> WorldSceneKind() {
  if (const Tqe_SceneCtrl* scene = SceneCtrl()) return scene->SceneKind;
  return std::nullopt;
}

namespace {

// A click on an NPC: its scene events fired with it as the source, a battle against it.
void FillNpcSelectHooks() {
  NpcHooks& hooks = TheNpcHooks();
  hooks.ownCartId = [] { return Role() ? Role()->CartId : std::uint16_t{0}; };
  hooks.dungeonMessagesBlocked = [] { return Role() != nullptr && Role()->Helpers.DungeonMessageBlock != 0; };
  hooks.talk = [](Tqe_NPC& npc) {
    if (TVex_EventPack* pack = EventPack()) pack->Happen(npc.Number, EventActor{npc.Number, 0});
  };
  hooks.startBattle = [](Tqe_NPC& npc) { StartNpcBattle(npc.Id); };
  // The client's debug flag puts the NPCs' ids beside their names, as it does for the men.
  hooks.debugView = [] { return DebugFlag != 0; };
}

}  // namespace

void StartNpcBattle(std::uint32_t npcId, int npcIndex) {
  Tqe_StageCtrl* stage = StageCtrl();
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (!stage || !scene || !stage->MsgSender()) return;
  std::int32_t number = scene->MapId;
  if (const auto& ground = SceneHookSet().setBattleGround) number = ground(npcId);
  stage->MsgSender()->SendStartBattle(0, 1, 1, 0, 9, 1, 3, static_cast<std::uint32_t>(number), npcId, npcIndex, 0);
}

ResumeWindowLinks& ResumeWindowLinkSet() {
  static ResumeWindowLinks links;
  return links;
}

void SetMapChangeStepAction(OwnMapChangeStep step, MapChangeStepAction action) {
  const auto index = static_cast<std::size_t>(step);
  if (index >= kMapChangeStepCount) throw RangeError("map change step " + std::to_string(index) + " unknown");
  MapChangeStepActions()[index] = std::move(action);
}

void ResetMapChangeStepActions() { MapChangeStepActions() = {}; }

void RegisterWorldServices() {
  FillCharacterHooks();
  FillNpcSelectHooks();
  RegisterStagePart(StagePart::WorldScene, {BuildWorldScene, LeaveWorldScene});
  StageServices& s = Services();
  FillEnteringHooks(s);
  FillMapChangeHooks(s);
  FillFrameHooks(s);
  FillOwnCharacterHooks(s);
  FillSceneMapHooks();
  FillResumeHooks(s);
  // The camera leads a walking own character.
  MapViewLinkSet().ownWalkDirection = [] { return ManManager() ? ManManager()->OwnWalkDirection() : -1; };
  FillPlayerHooks(s);
  // The group the own man leads follows his repeated scene-change request.
  SceneHookSet().loadRacePictures = [] {
    if (Tqe_Role* role = Role()) role->LoadAspectPictures();
  };
  SceneHookSet().partySceneChange = [](bool, std::uint16_t map, std::uint16_t x, std::uint16_t y,
                                       std::uint8_t direction) {
    const Tqe_ManManager* men = ManManager();
    const Tqe_GroupManager* groups = GroupManager();
    if (Tqe_Group* group = men && groups ? groups->GroupOfLeader(men->OwnId) : nullptr)
      group->PlaceGroup(map, x, direction, y);
  };
  ConnectControlBarToWorld();
  ConnectCommandMenuToWorld();
  ConnectNpcsToWorldState();
  RegisterWorldInput(s);
  // The screens ask whether a battle or a mini-game holds the scene.
  ScreensHooks().sceneMode = [] { return SceneCtrl() ? static_cast<std::int32_t>(SceneCtrl()->SceneKind) : 0; };
  // The item grids read the own character's lists; the arena rule reads the own man's map.
  SetGridItemSource(&RoleGridItems());
  MenuHandlerHooks().ownManMapId = [] { return OwnMan() != nullptr ? static_cast<std::int32_t>(OwnMan()->MapId) : 0; };
  MenuHandlerHooks().crossServerMode = [] { return StageCtrl() != nullptr && StageCtrl()->Commute().CrossServerMode; };
  // A man's chat line shows as his bubble; a social action starts on him.
  s.showChatBubble = [](std::uint32_t id, std::string_view text) {
    if (Tqe_Man* man = WorldManOfId(static_cast<std::int32_t>(id))) man->ShowChatBubble(text);
  };
  // A scene's effect plays the martial-art burst on the own man.
  SceneEffectPortSet().loadArtPictures = [] {
    if (Tqe_Man* own = OwnMan()) {
      own->ActivityShown = 1;
      own->LoadKongFuPictures();
    }
  };
  s.playEmote = [](std::uint32_t id, std::int32_t value, std::uint8_t action) {
    if (Tqe_Man* man = WorldManOfId(static_cast<std::int32_t>(id))) man->PlayEmote(action, value);
  };
}

}  // namespace xv
