// The picture-scene branch of the scene change, and its companions: the map scene rebuilt after a
// battle, the scene-change request sent again, and the interaction reset before a map change.
#include <exception>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"
#include "world/events/vex_event_pack.h"
#include "world/events/vex_obj_array.h"
#include "world/scene/qe_scene.h"
#include "world/scenemap/lf_scene_handle.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

// Brings the own man and the view onto a scene of the right kind. The entries share one path: load
// or set up the scene, take the man's point, move it off a blocked cell, then give the view the
// scene's size and centre it there. LeaveBattle chooses among them by scene kind once the battle
// is closed, and RechangeScene sends again the change held in ChangeMap, ChangeX, ChangeY and
// ChangeDir. Floors and houses are built through the hooks of SceneHookSet, and a hook that is not
// set is skipped.
constexpr std::int32_t kSceneChangeWaitingCursor = 11;
constexpr std::int32_t kOpenedDoorCursor = 20;
constexpr std::int32_t kTalkCursor = 23;
constexpr std::int32_t kRetryInRegion = 2;

Tqe_Man* SceneChangeOwnMan() {
  Tqe_ManManager* men = ManManager();
  return men ? men->OwnMan : nullptr;
}

// Whole-number division, so this covers maps 21000 to 22999.
bool HomeLot(std::uint16_t m) { return m / 1000 == 21 || m / 1000 == 22; }

}  // namespace

void Tqe_SceneCtrl::EnterPictureMap(std::uint16_t m) {
  TLF_SceneHandle* scene = SceneMap();
  if (!scene) return;
  scene->LoadScene(std::to_string(m));
  if (HomeLot(m)) {
    const auto& states = SceneHookSet().homeObjectStates;
    const std::vector<std::int32_t> list = states ? states() : std::vector<std::int32_t>{};
    // The second argument is the index of the last state: four states pass 3. An empty list is
    // left out, as it would pass -1.
    if (!list.empty()) scene->SetObjectStates(list, static_cast<std::int32_t>(list.size()) - 1);
  }
  const Tqe_Man* own = SceneChangeOwnMan();
  std::int32_t x = own ? own->GetX() : 0;
  std::int32_t y = own ? own->GetY() : 0;
  const std::int32_t oldX = x;
  const std::int32_t oldY = y;
  // A scene that no archive held has no cells to stand on: the arrival is not moved for it.
  if (scene->Loaded()) scene->FindFreePoint(x, y);
  // Reported only when the free point differs from where he stands; an arrival on a free cell
  // sends nothing.
  if (x != oldX || y != oldY) ReportMove(x, y);
  if (Tqe_MapCtrl* view = MapView()) {
    view->SetMapSize(scene->PixelWidth(), scene->PixelHeight());
    view->CenterOn(x, y);
  }
}

// The ship's scenes, entered by number: the own man heads for a free cell near where he was going,
// and the view takes the scene's size around that point.
void Tqe_SceneCtrl::EnterPictureScene(std::uint16_t number) {
  TLF_SceneHandle* scene = SceneMap();
  if (!scene) return;
  scene->LoadScene(std::to_string(number));
  Tqe_Man* own = SceneChangeOwnMan();
  // Starts from his destination, not his position as in EnterPictureMap, and corrects it with
  // MoveTo instead of ReportMove.
  std::int32_t x = own ? own->DestX : 0;
  std::int32_t y = own ? own->DestY : 0;
  if (own && scene->Loaded()) {
    const std::int32_t oldX = x, oldY = y;
    scene->FindFreePoint(x, y);
    if (x != oldX || y != oldY) own->MoveTo(x, y);
  }
  if (Tqe_MapCtrl* view = MapView()) {
    view->SetMapSize(scene->PixelWidth(), scene->PixelHeight());
    view->CenterOn(x, y);
  }
}

// The result picks the column in HouseObjectSet and goes to the finishHouseInterior hook.
// Categories outside 1 to 20 give 0.
std::uint8_t HouseStateOfCategory(std::uint8_t c) {
  switch (c) {
    case 1: case 2: case 7: case 8: return 1;
    case 3: case 4: case 5: case 6: case 9: case 10: case 11: return 4;
    case 12: case 13: case 17: case 18: return 5;
    case 14: case 15: case 16: case 19: case 20: return 7;
    default: return 0;
  }
}

// The category picks the row, then an even map takes the last column and an odd one the column of
// its house state. Category 3 has state 4, so map 23101 gives 23004 and map 23102 gives 23002. A
// category outside the rows gives 0.
std::int32_t HouseObjectSet(std::uint8_t c, std::uint16_t m) {
  struct Row {
    std::uint8_t lowest, highest;
    std::int32_t state1, state4, state5, state7, even;
  };
  // The zeros stand where a row's categories never have that state: 1 to 11 give only states 1 and
  // 4, 12 to 20 only 5 and 7.
  static constexpr Row kRows[] = {
      {1, 6, 23001, 23004, 0, 0, 23002},
      {7, 11, 23037, 23006, 0, 0, 23038},
      {12, 16, 0, 0, 24001, 24003, 24002},
      {17, 20, 0, 0, 24025, 24007, 24026},
  };
  for (const Row& row : kRows) {
    if (c < row.lowest || c > row.highest) continue;
    if (m % 2 == 0) return row.even;
    switch (HouseStateOfCategory(c)) {
      case 1: return row.state1;
      case 4: return row.state4;
      case 5: return row.state5;
      case 7: return row.state7;
      default: return 0;
    }
  }
  return 0;
}

// Interleaves the two map ranges so that they do not collide: 23105 gives 10 and 24105 gives 11.
std::int32_t HouseFloorIndex(std::uint16_t m) { return (m % 100) * 2 + (m / 1000 == 24 ? 1 : 0); }

void Tqe_SceneCtrl::EnterFloorScene(std::uint8_t kind, std::uint16_t m) {
  // Set up first, because the placing asks the hooks about the new floor's blocked cells and size.
  if (const auto& setup = SceneHookSet().setupFloorScene) setup(kind, m);
  PlaceOnFloorScene(kind);
}

void Tqe_SceneCtrl::PlaceOnFloorScene(std::uint8_t kind) {
  const SceneHooks& hooks = SceneHookSet();
  const Tqe_Man* own = SceneChangeOwnMan();
  std::int32_t x = own ? own->GetX() : 0;
  std::int32_t y = own ? own->GetY() : 0;
  Tqe_MapCtrl* view = MapView();
  // The view does the nudging, so without one the man stays where he is even on a blocked cell.
  if (view && hooks.floorSceneBlocked && hooks.floorSceneBlocked(kind, x, y)) {
    const std::int32_t oldX = x;
    const std::int32_t oldY = y;
    view->NudgeOffBlockedCell(x, y);
    if (x != oldX || y != oldY) ReportMove(x, y);
  }
  if (view) {
    const auto [width, height] = hooks.floorSceneSize ? hooks.floorSceneSize(kind) : std::pair<std::int32_t, std::int32_t>{0, 0};
    view->SetMapSize(width, height);
    view->CenterOn(x, y);
  }
}

// Does the steps of EnterFloorScene itself, because finishHouseInterior has to run between the
// set-up and the placing.
void Tqe_SceneCtrl::EnterHouseInterior(std::uint16_t m) {
  const SceneHooks& hooks = SceneHookSet();
  InMultiFloorHome = 1;
  const std::uint8_t category = hooks.selectHouseOfScene ? hooks.selectHouseOfScene() : 0;
  if (hooks.placeFloorFurniture) hooks.placeFloorFurniture(HouseFloorIndex(m));
  const std::uint8_t state = HouseStateOfCategory(category);
  if (TVex_objArray* objects = SceneObjects()) {
    // A house whose objects cannot be loaded is still entered.
    try {
      objects->LoadSceneObjects(HouseObjectSet(category, m));
    } catch (const std::exception& e) {
      LogError(std::string("house objects of map ") + std::to_string(m) + ": " + e.what());
    }
  }
  if (hooks.setupFloorScene) hooks.setupFloorScene(kSceneHouse, m);
  if (hooks.finishHouseInterior) hooks.finishHouseInterior(state);
  PlaceOnFloorScene(kSceneHouse);
}

void Tqe_SceneCtrl::CloseBattle() {
  if (const auto& close = SceneHookSet().closeBattle) close();
}

void Tqe_SceneCtrl::LeaveBattle() {
  CloseBattle();
  Tqe_Man* own = SceneChangeOwnMan();
  if (own) own->SetMotion(0, 0, 100, 8);
  if (Tqe_ManManager* men = ManManager()) men->SelectedIndex = -1;
  // The own man's map decides; the scene's MapId serves only when there is no own man.
  const std::uint16_t m = own ? own->MapId : MapId;
  SceneKind = SceneKindAfterBattle(m);
  if (SceneKind == kSceneTileMap)
    EnterTileMap(m, false);
  else if (SceneKind == kScenePicture)
    EnterPictureMap(m);
  else if (SceneKind == kSceneZoneMap || SceneKind == kSceneHouse)
    EnterFloorScene(SceneKind, m);
  if (const auto& remount = SceneHookSet().remountHorse) remount();
  SceChanging = 0;
  // Only the waiting cursor is reset; any other kind stays as it is.
  if (Tqe_Cursor* cursor = GameCursor(); cursor && cursor->Kind == kSceneChangeWaitingCursor) cursor->SetKind(0);
}

void Tqe_SceneCtrl::RechangeScene() {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  Tqe_Man* own = SceneChangeOwnMan();
  // Decides both which request is sent and what the party hook is told.
  const bool near = SameRegion(ChangeMap, own ? own->MapId : MapId);
  LogInfo(std::string("Tqe_SceneCtrl.RechangeScene(") + (near ? "ChangeScene" : "Sd_ChangeScene") +
          ")! map=" + std::to_string(ChangeMap) + ", account=" + (stage ? stage->Account : std::string()));
  // Without a sender only the log line is written; ChangeTime stays and the man is not halted.
  if (!sender) return;
  sender->SendCmd36Sub5(kRetryInRegion);
  ChangeTime = FrameClock;
  if (own) own->Halt();
  if (near)
    sender->SendSceneChangeInRegion(ChangeMap, ChangeX, ChangeY, ChangeDir);
  else
    sender->SendSceneChange(ChangeMap, ChangeX, ChangeY, ChangeDir);
  // The party the own man leads follows his request.
  const auto& party = SceneHookSet().partySceneChange;
  if (party && own && own->GroupId != 0 && own->IsGroupLeader) party(near, ChangeMap, ChangeX, ChangeY, ChangeDir);
}

void Tqe_SceneCtrl::ResetInteraction() {
  if (Tqe_Cursor* cursor = GameCursor()) {
    // For these two cursors the armed action is fired with zeros before it is cancelled; for other
    // kinds it is only cancelled.
    if (cursor->Kind == kOpenedDoorCursor || cursor->Kind == kTalkCursor)
      cursor->FireArmedAction(0, platform::ShiftState{}, 0, 0);
    cursor->CancelAction();
  }
  ClearEffects();
  // An event request in flight belongs to the old map; its reply would hold the new one.
  if (TVex_EventPack* pack = EventPack()) pack->ForgetRequest();
  if (Tqe_MenuHandler* menus = MenuHandler()) menus->ReleaseFocus();
}

}  // namespace xv
