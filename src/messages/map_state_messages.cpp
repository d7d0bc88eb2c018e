// The map's population and state replies: a fallen character, the answer to a scene event's
// check, a man's motion state, the map window's markers, the hunters and a man's marks.
#include <string>
#include <utility>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/errors.h"
#include "core/qe_util.h"
#include "messages/own_state_messages.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::uint8_t kFollowWalkCode = 28;
constexpr std::uint8_t kCharacterFellCode = 29;
constexpr std::uint8_t kEventCheckAnswerCode = 129;
constexpr std::uint8_t kManStateCode = 130;
constexpr std::uint8_t kMapMarkersCode = 149;
constexpr std::uint8_t kHunterStatesCode = 161;
constexpr std::uint8_t kHuntersChaseOwnCode = 162;
constexpr std::uint8_t kManMarksCode = 167;

constexpr std::size_t kFellHeaderBytes = 14;  // id, remains kind, three values, item count
constexpr std::size_t kFellItemBytes = 5;
constexpr std::size_t kFigureBlockBytes = 50;
constexpr std::size_t kHunterEntryBytes = 7;
constexpr std::uint8_t kChaseKind = 1;
constexpr std::uint8_t kAutoWorkStarted = 1;
constexpr std::uint8_t kLastBusyState = 6;
constexpr int kAutoWorkWithTool = 2;
constexpr std::uint8_t kAutoWorkRepeating = 2;

void RequireMapBytes(std::string_view rest, std::size_t size, std::uint8_t code) {
  if (rest.size() < size)
    throw RangeError("message " + std::to_string(code) + ": " + std::to_string(rest.size()) + " bytes where " +
                     std::to_string(size) + " are read");
}

}  // namespace

FollowRoutes& FollowRouteSet() {
  static FollowRoutes routes;
  return routes;
}

void HandleFollowWalk(Tqe_StageCtrl&, std::string_view body) {
  RequireMapBytes(body, 4, kFollowWalkCode);
  std::int32_t x = WordAt(body, 1);
  const std::int32_t y = WordAt(body, 3);
  if ((x + y) % 2 != 0) ++x;  // walk targets lie on even sums
  // Only a member of a walking group who does not lead it follows its leader.
  const Tqe_Man* own = ManManager() ? ManManager()->OwnMan : nullptr;
  const Tqe_SceneCtrl* scene = SceneCtrl();
  if (!own || !own->InGroup || own->IsGroupLeader || !scene) return;
  const FollowRoutes& routes = FollowRouteSet();
  switch (scene->SceneKind) {
    case 0:
      if (routes.tileMap) routes.tileMap(x, y);
      return;
    case 1:
      if (routes.scene) routes.scene(x, y);
      return;
    case 6:
    case 8:
      if (routes.gridMap) routes.gridMap(x, y);
      return;
    default:
      return;
  }
}

void HandleCharacterFell(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireMapBytes(body, kFellHeaderBytes, kCharacterFellCode);
  const std::int32_t id = DWordOf(body);
  const std::uint16_t kind = WordAt(body, 5);
  const std::uint16_t a = WordAt(body, 7), b = WordAt(body, 9), c = WordAt(body, 11);
  const std::size_t n = WordAt(body, 13);
  const std::size_t figureAt = kFellHeaderBytes + kFellItemBytes * n;
  RequireMapBytes(body, figureAt + kFigureBlockBytes, kCharacterFellCode);
  if (kind != 0)
    if (Tqe_BodyManager* bodies = Bodies()) bodies->AddBody(id, kind, c, b, a);
  if (id != static_cast<std::int32_t>(ctrl.OwnId)) {
    if (Tqe_ManManager* men = ManManager()) men->RemoveMan(id);
    return;
  }
  // The own character: the item count and entries, then the state record, its name block cut.
  Tqe_Role* role = Role();
  if (!role) throw GameError("no own character record");
  const std::string items(body.substr(kFellHeaderBytes - 2, 2 + kFellItemBytes * n));
  const std::string record = items + std::string(body.substr(figureAt + kFigureBlockBytes));
  role->ClearItemLists();
  role->ApplyFullRecord(record);
  if (Tqe_Man* own = ManManager() ? ManManager()->OwnMan : nullptr) own->Halt();
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->PrevHit = nullptr;
}

void HandleEventCheckAnswer(Tqe_StageCtrl&, std::string_view body) {
  RequireMapBytes(body, 1, kEventCheckAnswerCode);
  const std::uint8_t answer = ByteAt0(body, 0);
  if (answer < 1 || answer > 3) return;
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->ApplyEventBattleOutcome(answer == 1);
}

void HandleManState(Tqe_StageCtrl& ctrl, std::string_view body) {
  RequireMapBytes(body, 6, kManStateCode);
  const std::int32_t id = DWordOf(body);
  const std::uint8_t state = ByteAt0(body, 4);
  Tqe_Man* man = WorldManOfId(id);
  std::uint8_t previous = 0;
  if (man) {
    previous = man->MotionState;
    man->MotionState = state;
    man->MotionSubState = ByteAt0(body, 5);
  }
  if (!man || id != static_cast<std::int32_t>(ctrl.OwnId)) return;
  // The own man's gathering: a busy state marks the cursor's repeat, standing again repeats it.
  Tqe_Cursor* cursor = GameCursor();
  if (state >= 3 && state <= 6 && cursor != nullptr && cursor->WorkStep == kAutoWorkStarted)
    cursor->WorkStep = kAutoWorkRepeating;
  if (state != 0) return;
  Tqe_Role* role = Role();
  if (role == nullptr || role->AutoWorkMode == 0) {
    if (cursor != nullptr && cursor->WorkStep == kAutoWorkRepeating) cursor->BeginWork(true);
    return;
  }
  // The own automatic work goes on with the tool in hand; when it cannot, it ends.
  if (previous == kLastBusyState || role->StartAutoWork(kAutoWorkWithTool)) return;
  role->ContinueAutoWork(false);
  if (cursor != nullptr) cursor->SetKind(0);
  if (TVex_Draw* map = TileMap()) map->WorkTargetTest = false;
  role->WorkStep = 0;
}

std::function<void(const std::vector<MapMark>& marks)>& MapMarksHook() {
  static std::function<void(const std::vector<MapMark>& marks)> hook;
  return hook;
}

// The whole records, at most ten; a cut record at the end and records past ten are left.
std::vector<MapMark> ReadMapMarks(std::string_view body) {
  constexpr std::size_t kMarkBytes = 6;
  std::vector<MapMark> marks;
  for (std::size_t at = 0; at + kMarkBytes <= body.size() && marks.size() < kMostMapMarks; at += kMarkBytes)
    {
    const int p = static_cast<int>(at);
    marks.push_back({WordAt(body, p + 1), WordAt(body, p + 3), WordAt(body, p + 5)});
  }
  return marks;
}

void HandleMapMarkers(Tqe_StageCtrl&, std::string_view body) {
  if (const auto& hook = MapMarksHook()) hook(ReadMapMarks(body));
}

void HandleHunterStates(Tqe_StageCtrl&, std::string_view body) {
  for (; !body.empty(); body.remove_prefix(kHunterEntryBytes)) {
    RequireMapBytes(body, kHunterEntryBytes, kHunterStatesCode);
    if (Tqe_HunterManager* hunters = HunterManager())
      hunters->SetHunterState(WordAt(body, 1), ByteAt0(body, 2), DWordOf(body.substr(3)));
  }
}

void HandleHuntersChaseOwn(Tqe_StageCtrl& ctrl, std::string_view body) {
  for (; !body.empty(); body.remove_prefix(2)) {
    RequireMapBytes(body, 2, kHuntersChaseOwnCode);
    if (Tqe_HunterManager* hunters = HunterManager())
      hunters->SetHunterState(WordAt(body, 1), kChaseKind, static_cast<std::int32_t>(ctrl.OwnId));
  }
}

// The mark byte lives in the man's player entry (as message 50 sets it); the title number is the
// life-skill title that the settings' skill-title switch (技能称号) shows under his name.
void HandleManMarks(Tqe_StageCtrl&, std::string_view body) {
  RequireMapBytes(body, 6, kManMarksCode);
  Tqe_Man* man = WorldManOfId(DWordOf(body));
  if (!man) return;
  const std::uint8_t which = ByteAt0(body, 4), value = ByteAt0(body, 5);
  if (which == 1) {
    if (Tqe_Player* player = man->Player()) player->MarkByte = value;
  } else if (which == 2) {
    man->RankTitle = value;
  }
}

void RegisterMapStateHandlers() {
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> handlers[] = {
      {kFollowWalkCode, HandleFollowWalk},         {kCharacterFellCode, HandleCharacterFell},
      {kEventCheckAnswerCode, HandleEventCheckAnswer},
      {kManStateCode, HandleManState},             {kMapMarkersCode, HandleMapMarkers},
      {kHunterStatesCode, HandleHunterStates},     {kHuntersChaseOwnCode, HandleHuntersChaseOwn},
      {kManMarksCode, HandleManMarks},
  };
  for (const auto& [code, handler] : handlers) RegisterServerMessageHandler(code, handler);
  // The character table plans the own man's route; routes already set (a test's) stay.
  FollowRoutes& routes = FollowRouteSet();
  if (!routes.tileMap)
    routes.tileMap = [](std::int32_t x, std::int32_t y) {
      if (Tqe_ManManager* men = ManManager()) men->RouteToOnTileMap(x, y);
    };
  if (!routes.scene)
    routes.scene = [](std::int32_t x, std::int32_t y) {
      if (Tqe_ManManager* men = ManManager()) men->RouteToOnScene(x, y);
    };
  if (!routes.gridMap)
    routes.gridMap = [](std::int32_t x, std::int32_t y) {
      if (Tqe_ManManager* men = ManManager()) men->RouteToOnGridMap(x, y);
    };
}

}  // namespace xv
