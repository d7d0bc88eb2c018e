#include "world/scene/qe_scene.h"

#include <array>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "ui/qe_menu_handler.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/scene_ctrl_lifetime.h"
#include "world/scene/world_parts.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/tilemap/work_objects.h"
#include "world/view/particle_system.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

std::unique_ptr<Tqe_SceneCtrl>& Instance() {
  static std::unique_ptr<Tqe_SceneCtrl> instance;
  return instance;
}

constexpr std::int32_t kWaitingCursor = 11;
constexpr std::int32_t kEventCursor = 4;
constexpr std::uint8_t kSceneReadyCode = 49;
// The tunes of the music kinds 1..4.
constexpr std::array<std::string_view, 5> kMusicOfKind = {"", "BAK001", "SCENE1", "sea", "SCENE2"};

constexpr std::int32_t kFallingMap = 9135;
constexpr std::int32_t kDesertMap = 9000;
constexpr std::uint8_t kMovedOffBlockedCell = 3;
// The maps whose NPCs come and go with the units of the double-hour.
constexpr std::array<std::uint16_t, 4> kClockStepNpcMaps = {3313, 3324, 3501, 9113};

bool GameMasterOnlyMap(std::uint16_t m) { return m == 1800 || m == 1801; }
bool HomeLotMap(std::uint16_t m) { return m / 1000 == 21 || m / 1000 == 22; }
bool ShipScene(std::uint16_t m) { return m == 9902 || m == 9903; }
constexpr std::uint16_t kRaceMap = 6457;
bool EventFlagMap(std::uint16_t m) { return m == 1300 || m == 2800 || m == 3300 || m == 8100; }

Tqe_Man* OwnMan() {
  Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// The characters' questions to the scene, answered by the one controller while it exists.
class SceneCtrlLink final : public SceneLink {
 public:
  std::uint8_t SceneKind() const override { return Scene() ? Scene()->SceneKind : 0; }
  std::uint16_t MapId() const override { return Scene() ? Scene()->MapId : 0; }
  std::uint16_t GameYear() const override { return Scene() ? Scene()->GameYear : 0; }
  std::uint8_t GameMonth() const override { return Scene() ? Scene()->GameMonth : 0; }
  std::uint8_t GameDay() const override { return Scene() ? Scene()->GameDay : 0; }
  std::uint8_t DoubleHour() const override { return Scene() ? Scene()->DoubleHour : 0; }
  std::uint8_t DoubleHourStep() const override { return Scene() ? Scene()->DoubleHourStep : 0; }
  std::int32_t MiniGameId() const override { return Scene() ? Scene()->MiniGameId : 0; }
  std::uint8_t RoomTable() const override { return Scene() ? Scene()->RoomTable : 0; }
  std::uint32_t LastTileMapId() const override { return Scene() ? Scene()->LastTileMapId : 0; }
  void SetLastTileMapId(std::uint32_t id) override {
    if (Scene()) Scene()->LastTileMapId = id;
  }
  void SetPendingPlayerName(std::string_view name) override {
    if (Scene()) Scene()->PendingPlayerName = Bytes(name);
  }
  Bytes SceneName(std::int32_t mapId) const override { return Tqe_SceneCtrl::SceneName(mapId); }
  void LeaveBattle() override {
    if (Scene()) Scene()->LeaveBattle();
  }
  void EnterPictureScene(std::uint16_t mapId) override {
    if (Scene()) Scene()->EnterPictureScene(mapId);
  }
  // The picture scene answers for its own cells; with none loaded every cell is blocked.
  bool IsBlockedCell(std::int32_t row, std::int32_t column) const override {
    const TLF_SceneHandle* scene = SceneMap();
    return !scene || scene->IsBlockedCell(row, column);
  }
  void UnblockPoint(std::int32_t& x, std::int32_t& y) override {
    const TLF_SceneHandle* scene = SceneMap();
    if (scene && scene->Loaded()) scene->FindFreePoint(x, y);
  }

 private:
  static Tqe_SceneCtrl* Scene() { return SceneCtrl(); }
};

SceneCtrlLink& TheLink() {
  static SceneCtrlLink link;
  return link;
}

}  // namespace

SceneHooks& SceneHookSet() {
  static SceneHooks hooks;
  return hooks;
}

void ResetSceneHooks() { SceneHookSet() = SceneHooks{}; }

Tqe_SceneCtrl::Tqe_SceneCtrl() {
  CreateWorldPart(WorldPart::WorkAreas, 0);
  CreateWorldPart(WorldPart::Particles, 0);
}

// What the constructor made is freed by Destroy, never from here: at program exit those
// objects may be gone before the controller.
Tqe_SceneCtrl::~Tqe_SceneCtrl() = default;

void Tqe_SceneCtrl::Destroy() {
  DestroyWorldPart(WorldPart::Particles);
  DestroyWorldPart(WorldPart::WorkAreas);
}

void Tqe_SceneCtrl::CreateWorld(std::uint32_t ownId) {
  for (WorldPart part : WorldCreationOrder()) {
    CreateWorldPart(part, ownId);
    // The map objects' picture cache gets its budget once the overlays are loaded.
    if (part == WorldPart::FlashPics && TileMap()) TileMap()->SetObjectPictureBudget(TVex_Draw::kObjectPictureBudget);
  }
  worldBuilt_ = true;
}

void Tqe_SceneCtrl::DestroyWorld() {
  for (WorldPart part : WorldTeardownOrder()) DestroyWorldPart(part);
  worldBuilt_ = false;
}

void Tqe_SceneCtrl::DoubleHourChanged() {
  if (Tqe_NPCManager* npcs = NpcManager()) npcs->OnDoubleHourChanged(DoubleHour);
}

void Tqe_SceneCtrl::ClockStepChanged() {
  for (std::uint16_t m : kClockStepNpcMaps)
    if (MapId == m) {
      if (Tqe_NPCManager* npcs = NpcManager()) npcs->OnEighthChanged();
      return;
    }
}


void Tqe_SceneCtrl::ChangeScene(std::uint16_t m) {
  Tqe_StageCtrl* stage = StageCtrl();
  // The game masters' maps close the session of anyone else; the window closes at the end of the
  // frame, so the map is still entered.
  if (GameMasterFlag == 0 && GameMasterOnlyMap(m) && stage) stage->CloseSession();
  Tqe_ManManager* men = ManManager();
  if (men && men->OwnMan) men->OwnMan->SetMapId(m);
  const SceneHooks& hooks = SceneHookSet();
  InHomeLot = HomeLotMap(m) ? 1 : 0;
  if (hooks.setHomeLot) hooks.setHomeLot(InHomeLot != 0);
  if (Tqe_Role* role = Role()) {
    if (!EventFlagMap(m)) role->EventMapFlag = 0;
    role->Race.InRace = m == kRaceMap ? 1 : 0;
    role->Race.Sprint = 0;
    if (m != kRaceMap) role->Race.running = 0;
  }
  if (m == kRaceMap && hooks.loadRacePictures) hooks.loadRacePictures();
  if (TParticleSystem* particles = Particles()) particles->Clear();
  if (stage) stage->CancelPendingWalk();
  SendChangeScene = 0;
  // Nothing of the old map shows through where the new one leaves the window uncovered.
  if (ScreenPicturesExist()) {
    Tqe_PlainPic& screen = ScreenPic();
    if (screen.Pixels() != nullptr && screen.Width() == kScreenPicWidth && screen.Height() >= kScreenPicHeight)
      FillRows800(screen.Pixels(), 0, kScreenPicHeight);
  }
  SceneKind = SceneKindOfMap(m);
  if (const auto& setMapName = SceneHookSet().setMapName) setMapName(SceneName(m));
  // Only a character that rides a route and sails a boat at once does not wait for the server.
  const Tqe_Role* role = Role();
  if (!role || role->CartId == 0 || role->ShipId == 0) SceChanging = 1;
  SceChangingTick = FrameClock;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kWaitingCursor);
  if (MapId == kDesertMap && m == kFallingMap) AddStageNote("咻~你哇的一声跌入洞内"_gbk, 0);
  MapId = m;
  if (SceneKind == kSceneTileMap) LastTileMapId = m;
  FindCoordOffsets();

  const std::int32_t kind = MusicKind();
  const Tqe_GameSet* settings = GameSet();
  if (settings && settings->OwnMusicOn)
    PlayMusic(settings->OwnMusicName);
  else if (kind != PlayedMusicKind && kind >= 1 && kind <= 4)
    PlayMusic(kMusicOfKind[static_cast<std::size_t>(kind)]);
  PlayedMusicKind = kind;

  if (TVex_Draw* tiles = TileMap()) tiles->FreeGroundTextures();
  if (SceneKind == kSceneTileMap) {
    // The ship's two scenes are picture scenes whatever their kind says; nothing more is loaded.
    if (ShipScene(m)) {
      EnterPictureScene(m);
      return;
    }
    EnterTileMap(m, true);
  } else if (SceneKind == kScenePicture) {
    EnterPictureMap(m);
  } else if (SceneKind == kSceneZoneMap) {
    EnterFloorScene(kSceneZoneMap, m);
  } else if (SceneKind == kSceneHouse) {
    EnterHouseInterior(m);
    return;
  }

  if (HomeLotMap(m)) InMultiFloorHome = 0;
  if (TVex_objArray* objects = SceneObjects()) objects->LoadSceneObjects(m);
  if (SceneKind != kSceneZoneMap) {
    if (Tqe_NPCManager* npcs = NpcManager()) {
      npcs->Clear();
      npcs->LoadFromScene();
    }
    if (Tqe_HunterManager* hunters = HunterManager()) {
      hunters->Clear();
      hunters->LoadFromScene();
    }
  }
  // Only the own child comes along, beside the own man.
  if (TOds_ChildManager* children = ChildManager()) children->PlaceOwnAfterMapEntry();
  // The disguise the command bar keeps shows again on the new map.
  const std::int32_t disguise = hooks.disguiseLook ? hooks.disguiseLook() : 0;
  if (Tqe_Man* own = OwnMan(); disguise != 0 && own && men && men->IndexOfId(own->Id) >= 0) {
    own->Disguised = 1;
    own->DisguiseLook = disguise;
  }
  if (BattleWeather == 0 && hooks.updateSceneWeather) hooks.updateSceneWeather(m);
}

void Tqe_SceneCtrl::EnterTileMap(std::uint16_t m, bool withShip) {
  TVex_Draw* tiles = TileMap();
  if (!tiles) return;
  tiles->LoadTileMap(std::to_string(m));
  const Tqe_Man* own = OwnMan();
  std::int32_t x = own ? own->GetX() : 0;
  std::int32_t y = own ? own->GetY() : 0;
  if (tiles->IsBlocked16(x / TVex_Draw::kSubCellPixels, y / TVex_Draw::kSubCellPixels)) {
    const std::int32_t oldX = x;
    const std::int32_t oldY = y;
    tiles->RelocateBlockedArrival(m, x, y);
    if (x != oldX || y != oldY) ReportMove(x, y);
  }
  Tqe_MapCtrl* view = MapView();
  if (view) view->SetMapSize(tiles->MapWidth * TVex_Draw::kCellPixels, tiles->MapHeight * TVex_Draw::kCellPixels);
  // A scene change aboard a ship brings the ship along; a crew member looks at the ship.
  const Tqe_Role* role = Role();
  const auto& aboard = SceneHookSet().arriveAboard;
  if (withShip && role && role->ShipId != 0 && aboard) aboard(own && role->ShipId != static_cast<std::uint32_t>(own->Id), x, y);
  if (view) view->CenterOn(x, y);
}

void Tqe_SceneCtrl::ReportMove(std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x > 0xFFFF || y > 0xFFFF)
    throw RangeError("moved position out of range: " + std::to_string(x) + ", " + std::to_string(y));
  Tqe_Man* own = OwnMan();
  if (!own) return;
  own->PlaceAt(x, y, own->Direction);
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  if (!sender) return;
  sender->SendCmd18(kMovedOffBlockedCell);
  sender->SendPlaceAt(x, y, own->Direction);
}

void Tqe_SceneCtrl::Tick() {
  if (TParticleSystem* particles = Particles()) particles->Update();
  // A scene-change request the server left unanswered is sent again.
  if (SendChangeScene && FrameClock - ChangeTime > kSceneWaitMs) RechangeScene();
  if (SceChanging && FrameClock - SceChangingTick > kSceneWaitMs) {
    // The go-ahead never came: the arrival is finished as if it had.
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->DispatchServerMessage(kSceneReadyCode, "");
  }
  if (SceChanging || SendChangeScene) return;
  const SceneHooks& hooks = SceneHookSet();
  if (FightRequested && !(hooks.battleRunning && hooks.battleRunning()) &&
      FrameClock - FightRequestTime > kSceneWaitMs)
    FightRequested = 0;
  TVex_EventPack* pack = EventPack();
  if (pack) pack->ExpireReply(FrameClock);
  if (!DebugFlag) CheckZoneOwner();
  UpdateClock();
  UpdateLight();
  if (RestActive && RestRecovering) RestRecover();
  if (TimedActionOn) TimedActionStep();
  if (hooks.drillRepeat) hooks.drillRepeat();
  if (!EffectRunning && EffCount >= 1) RunEffect();
  switch (SceneKind) {
    case kSceneTileMap:
    case kScenePicture:
    case kSceneZoneMap:
    case kSceneHouse:
      MapSceneStep();
      break;
    case kSceneBattle:
      if (hooks.battleUpdate && hooks.battleUpdate()) LeaveBattle();
      break;
    case kSceneMiniGame:
      if (hooks.miniGameTick) hooks.miniGameTick();
      MiniGameSideStep();
      break;
    case kSceneShipInterior:
    case kSceneZoneEditor:
    case kSceneHomeEditor:
    case kSceneLightBuilder:
      if (hooks.editorStep) hooks.editorStep(SceneKind);
      break;
    default:
      break;
  }
}

void Tqe_SceneCtrl::MapSceneStep() {
  const SceneHooks& hooks = SceneHookSet();
  // The characters move, then the camera follows the own man.
  if (Tqe_ManManager* men = ManManager()) men->FrameUpdate();
  if (TOds_ChildManager* children = ChildManager()) children->Tick();
  if (Tqe_NPCManager* npcs = NpcManager()) npcs->Tick();
  if (Tqe_HunterManager* hunters = HunterManager()) hunters->FrameUpdate();
  if (hooks.updateManagers) hooks.updateManagers();
  const Tqe_Man* own = OwnMan();
  Tqe_MapCtrl* view = MapView();
  if (view && own) {
    std::int32_t x = own->GetX(), y = own->GetY();
    if (!hooks.shipCamera || hooks.shipCamera(x, y)) view->Follow(x, y);
  }
  // A party follower's touches are his leader's.
  if (own && own->InGroup && !own->IsGroupLeader) return;
  if (hooks.clearHomeHighlight) hooks.clearHomeHighlight();
  TVex_EventPack* pack = EventPack();
  Tqe_MenuHandler* menus = MenuHandler();
  if (pack && own) {
    const std::int32_t mx = (menus ? menus->MouseX : 0) + (view ? view->OriginX : 0);
    const std::int32_t my = (menus ? menus->MouseY : 0) + (view ? view->OriginY : 0);
    std::vector<std::int32_t> underOwn;
    const std::int32_t probe = pack->ProbeObjects(own->GetX(), own->GetY(), mx, my, underOwn);
    const Tqe_Role* role = Role();
    Tqe_Cursor* cursor = GameCursor();
    if (cursor) {
      const bool overSomething = menus && menus->Hit != nullptr;
      if (probe == -1 || overSomething || (role && role->ArrivalBlock)) {
        if (cursor->Kind == kEventCursor) cursor->SetKind(0);
      } else if (cursor->Kind == 0) {
        cursor->SetKind(kEventCursor);
      }
    }
    // No touches while riding a scheduled cart or ferry, or while the cursor waits on a question.
    if (!EffectRunning && !(role && role->CartId != 0) && !(cursor && cursor->QuestionPending)) {
      for (const std::int32_t slot : underOwn)
        if (pack->Happen(slot, EventActor{slot, 0})) break;
    }
  }
  if (hooks.workSteps) hooks.workSteps();
  ToolCursorStep();
}

void Tqe_SceneCtrl::MiniGameSideStep() {
  const SceneHooks& hooks = SceneHookSet();
  if (hooks.miniGameSideSteps) hooks.miniGameSideSteps();
  // Automatic work goes on behind a game only while the cursor's activity is the work's.
  constexpr std::uint8_t kWorkActivity = 2;
  constexpr std::uint8_t kWorking = 5;
  const Tqe_Cursor* cursor = GameCursor();
  const Tqe_Role* role = Role();
  if (!cursor || cursor->ActivityMode != kWorkActivity || !role || role->WorkStep != kWorking) return;
  if (hooks.workSteps) hooks.workSteps();
  ToolCursorStep();
}

void Tqe_SceneCtrl::ToolCursorStep() {
  constexpr std::int32_t kToolCursor = 20, kToolCursorOverWork = 21, kNoMarker = -1;
  Tqe_Cursor* cursor = GameCursor();
  const TVex_Draw* tiles = TileMap();
  const Tqe_Role* role = Role();
  if (!cursor || !tiles || !role) return;
  if (tiles->WorkTargetKind == kNoMarker) {
    if (cursor->Kind == kToolCursorOverWork) cursor->SetKind(kToolCursor);
  } else if (cursor->Kind == kToolCursor &&
             ToolFitsWorkPlace(tiles->WorkTargetKind, static_cast<std::uint16_t>(role->Tool.ToolId))) {
    cursor->SetKind(kToolCursorOverWork);
  }
}

void Tqe_SceneCtrl::CheckZoneOwner() {
  if (StartRequested) return;
  const std::int32_t m = MapId;
  if (!((m >= 9601 && m <= 9613) || (m >= 9701 && m <= 9705) || (m >= 9711 && m <= 9713))) return;
  const std::int32_t slot = m % 100 - ((m >= 9606 && m <= 9613) ? 5 : 0);
  // Maps 9711..9713 name slots beyond the holder table: no holder is known, so no check.
  if (slot < 1 || slot > 8) return;
  const SceneHooks& hooks = SceneHookSet();
  // Until the holder table is connected no holder is known, and nobody is sent away for it.
  if (!hooks.zoneHolder) return;
  const std::uint16_t holder = hooks.zoneHolder(slot);
  const std::uint16_t own = hooks.ownOrganisation ? hooks.ownOrganisation() : 0;
  if (holder == 0 || holder != own) {
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->CloseSession();
  }
}

namespace {
Tqe_SceneCtrl::RandomSource& DefaultSceneRandom() {
  static Tqe_SceneCtrl::RandomSource source;
  return source;
}
}  // namespace

void Tqe_SceneCtrl::SetDefaultRandomSource(RandomSource source) { DefaultSceneRandom() = std::move(source); }

std::uint32_t Tqe_SceneCtrl::Random(std::uint32_t n) {
  if (n == 0) return 0;
  if (random_) return random_(n) % n;
  if (const auto& source = DefaultSceneRandom()) return source(n) % n;
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

Tqe_SceneCtrl* SceneCtrl() { return Instance().get(); }

Tqe_SceneCtrl& CreateSceneCtrl() {
  DestroySceneCtrl();
  Instance() = std::make_unique<Tqe_SceneCtrl>();
  SetSceneLink(&TheLink());
  InstallSceneViewLinks(true);
  InstallSceneEventLink(true);
  return *Instance();
}

void DestroySceneCtrl() {
  if (!Instance()) return;
  if (Instance()->WorldBuilt()) Instance()->DestroyWorld();
  // A game still running when the world goes has no scene to end in.
  FreeRunningMiniGame();
  Instance()->Destroy();
  SetSceneLink(nullptr);
  InstallSceneViewLinks(false);
  InstallSceneEventLink(false);
  Instance().reset();
}

}  // namespace xv
