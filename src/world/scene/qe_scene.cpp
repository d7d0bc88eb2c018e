#include "world/scene/qe_scene.h"

#include <array>
#include <memory>
#include <random>
#include <string_view>

#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "resources/qe_sound.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

std::unique_ptr<Tqe_SceneCtrl>& Instance() {
  static std::unique_ptr<Tqe_SceneCtrl> instance;
  return instance;
}

constexpr std::int32_t kWaitingCursor = 11;
constexpr std::uint8_t kSceneReadyCode = 49;
// The tunes of the music kinds 1..4.
constexpr std::array<std::string_view, 5> kMusicOfKind = {"", "BAK001", "SCENE1", "sea", "SCENE2"};

bool GameMasterOnlyMap(std::uint16_t m) { return m == 1800 || m == 1801; }
bool HomeLotMap(std::uint16_t m) { return m / 1000 == 21 || m / 1000 == 22; }

}  // namespace

Tqe_SceneCtrl::Tqe_SceneCtrl() = default;

// The world is freed by DestroyWorld, never from here: at program exit the world's tables may
// be gone before the controller.
Tqe_SceneCtrl::~Tqe_SceneCtrl() = default;

void Tqe_SceneCtrl::CreateWorld(std::uint32_t ownId) {
  CreatePlayerManager();
  Tqe_ManManager& men = CreateManManager();
  men.OwnId = static_cast<std::int32_t>(ownId);
  men.OwnMan = men.ManAt(men.AddMan(men.OwnId));
  CreateRole().SetOwnId(ownId);
  worldBuilt_ = true;
}

void Tqe_SceneCtrl::DestroyWorld() {
  DestroyRole();
  DestroyManManager();
  DestroyPlayerManager();
  worldBuilt_ = false;
}

void Tqe_SceneCtrl::ChangeScene(std::uint16_t m) {
  Tqe_ManManager* men = ManManager();
  if (men && men->OwnMan) men->OwnMan->SetMapId(m);
  Tqe_StageCtrl* stage = StageCtrl();
  if (GameMasterFlag == 0 && GameMasterOnlyMap(m) && stage) stage->CloseSession();
  InHomeLot = HomeLotMap(m) ? 1 : 0;
  if (stage) stage->CancelPendingWalk();
  SendChangeScene = 0;
  SceneKind = SceneKindOfMap(m);
  // Only a character that rides a route and sails a boat at once does not wait for the server.
  const Tqe_Role* role = Role();
  if (!role || role->CartId == 0 || role->ShipId == 0) SceChanging = 1;
  SceChangingTick = FrameClock;
  if (Tqe_Cursor* cursor = GameCursor()) cursor->SetKind(kWaitingCursor);
  if (MapId == 9000 && m == 9135) AddStageNote("咻~你哇的一声跌入洞内"_gbk, 0);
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

  if (SceneKind == kSceneHouse)
    InMultiFloorHome = 1;
  else if (HomeLotMap(m))
    InMultiFloorHome = 0;
}

void Tqe_SceneCtrl::Tick() {
  if (SceChanging && FrameClock - SceChangingTick > kSceneWaitMs) {
    // The go-ahead never came: the arrival is finished as if it had.
    if (Tqe_StageCtrl* stage = StageCtrl()) stage->DispatchServerMessage(kSceneReadyCode, "");
  }
  if (SceChanging || SendChangeScene) return;
  UpdateClock();
  UpdateLight();
}

// The map view, weather and overlays that draw here are not built yet: the scene leaves the
// work picture as the stage cleared it and gives only the light.
void Tqe_SceneCtrl::Draw() { DrawLight(); }
void Tqe_SceneCtrl::DrawAfter() {}

std::uint32_t Tqe_SceneCtrl::Random(std::uint32_t n) {
  if (n == 0) return 0;
  if (random_) return random_(n) % n;
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_int_distribution<std::uint32_t>(0, n - 1)(engine);
}

Tqe_SceneCtrl* SceneCtrl() { return Instance().get(); }

Tqe_SceneCtrl& CreateSceneCtrl() {
  DestroySceneCtrl();
  Instance() = std::make_unique<Tqe_SceneCtrl>();
  return *Instance();
}

void DestroySceneCtrl() {
  if (Instance() && Instance()->WorldBuilt()) Instance()->DestroyWorld();
  Instance().reset();
}

}  // namespace xv
