/*
 * Moves a child along straight segments, jumps and fixed routes, and runs its whirl, its farming
 * cycle and its orders to the server. A movement call stores a start, a goal and the start time,
 * and the update then computes the position from the elapsed time. Reaching the goal passes
 * control to the route logic, which starts the next leg, changes to a town path or ends the trip.
 * Ground and deck walking share the segment fields, so only one of them can be under way.
 * FrameClock drives all the timing.
 */
#include "world/characters/ods_child_man.h"

#include <algorithm>
#include <cmath>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/ground_projection.h"
#include "core/npc_table.h"
#include "core/qe_util.h"
#include "ui/game_clock.h"
#include "world/characters/follower_walk.h"
#include "world/characters/man_utils.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// Held as a bare pointer and not owned, so the tables must outlive their use here. Null is allowed
// and gives empty city paths.
const ChildRouteSource* gChildRouteTables = nullptr;

constexpr std::uint8_t kChildRouteCommand = 28;
constexpr std::uint8_t kChildRouteReport = 29;
// A leg from point k ends at k + 1, so start 18 needs point 19.
constexpr int kChildLastRouteStart = 18;
constexpr std::uint16_t kRegionOfMap9804 = 9804;
constexpr std::int32_t kMap9804Code = 7000;
// Over 24 steps the fade changes at steps 6, 12, 18 and at the wrap to 0: four changes of 10 make
// the full 40.
constexpr std::uint8_t kChildWhirlSteps = 24;
constexpr std::uint8_t kChildFadeEvery = 6;
constexpr std::uint8_t kChildFadeStep = 10;
constexpr std::uint8_t kChildFadeFull = 40;
constexpr std::uint32_t kChildSpinMs = 50;

// Low byte first. Going through unsigned bytes avoids sign extension, which would spoil the upper
// half. The caller must ensure that at + 1 lies inside the text.
std::uint16_t ChildWordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The city path that a town's end map code leads into, -1 for another code.
int CityPathOfEndMap(std::uint16_t endMap) {
  switch (endMap) {
    case 10701: return 0;
    case 1300: return 1;
    case 2800: return 2;
    case 3300: return 3;
    case 8100: return 4;
    default: return -1;
  }
}

std::span<const TChildCityPoint> CityPathOf(int list) {
  if (gChildRouteTables == nullptr || list < 0) return {};
  return gChildRouteTables->CityPath(list);
}

}  // namespace

// Without a stage or a sender the order is dropped and the caller is not told.
void SendChildOrder(int sub, std::string_view body) {
  if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
    stage->MsgSender()->SendChildCommand(sub, body);
}

const ChildRouteSource* ChildRouteTables() { return gChildRouteTables; }
void SetChildRouteTables(const ChildRouteSource* tables) { gChildRouteTables = tables; }

Bytes TChildRouteRecord::Pack() const {
  Bytes out;
  out.reserve(kSize);
  out.push_back(static_cast<char>(Number));
  out += PackWord(static_cast<std::uint16_t>(StartMap));
  out += PackWord(EndMap);
  for (const auto& p : Points) out += PackWord(p[0]) + PackWord(p[1]);
  out.push_back(static_cast<char>(Extra));
  out.push_back(static_cast<char>(Direction));
  return out;
}

// Reads at fixed offsets up to byte 38 without checking the length, so the caller must pass at
// least 39 bytes.
TChildRecord TChildRecord::Read(std::string_view b) {
  TChildRecord r;
  r.Id = static_cast<std::int32_t>(ChildWordAt(b, 0) | static_cast<std::uint32_t>(ChildWordAt(b, 2)) << 16);
  r.Figure = static_cast<std::uint8_t>(b[4]);
  r.Face = static_cast<std::uint8_t>(b[5]);
  for (std::size_t i = 0; i < 3; ++i) r.Looks[i] = ChildWordAt(b, 6 + 2 * i);
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(b[12]), TOds_ChildMan::kNameRoom);
  r.Name = Bytes(b.substr(13, length));
  r.Activity = static_cast<std::uint8_t>(b[29]);
  r.Seed = ChildWordAt(b, 30);
  r.Plot = static_cast<std::uint8_t>(b[32]);
  r.X = ChildWordAt(b, 33);
  r.Y = ChildWordAt(b, 35);
  r.NpcId = ChildWordAt(b, 37);
  return r;
}

// Starting from the current clock gives the first frame its full time; from 0 the first update
// would usually move on at once.
TOds_ChildMan::TOds_ChildMan() : AnimFrameTime(FrameClock) {}

void TOds_ChildMan::SetName(std::string_view text) { Name = Bytes(text.substr(0, std::min(text.size(), kNameRoom))); }

bool TOds_ChildMan::OwnChild() const {
  const Tqe_ManManager* men = ManManager();
  // Compares ids instead of asking the table for its own child, so it also works before that link
  // is set.
  return men != nullptr && men->OwnMan != nullptr && ChildIdOfMan(men->OwnMan->Id) == Id;
}

void TOds_ChildMan::SetMotion(std::uint8_t state, std::uint8_t frame, std::uint16_t interval, std::uint8_t frameCount) {
  // Staying in the same state leaves the animation running, so legs walked one after another
  // without a stop do not jump back to frame 0.
  if (state == MotionState) return;
  MotionState = state;
  AnimFrame = frame;
  AnimInterval = interval;
  AnimFrameCount = frameCount;
}

void TOds_ChildMan::PlaceAt(std::int32_t x, std::int32_t y, std::uint8_t direction) {
  // Goal and segment start are set to the same point, so no earlier walk goes on from here.
  DestX = X = x;
  DestY = Y = y;
  SegmentStartX = X;
  SegmentStartY = Y;
  SegmentStartTime = FrameClock;
  SetMotion(kStanding, 0, 100, 8);
  Direction = direction;
}

void TOds_ChildMan::FillFromRecord(const TChildRecord& record) {
  Name = record.Name;
  Figure = record.Figure;
  Face = record.Face;
  Activity = record.Activity;
  // Only the item id is known from the record; value and byte of the look stay as they were. The
  // record's Id, Seed and Plot are not copied here either.
  for (std::size_t i = 0; i < 3; ++i) Looks[i].ItemId = static_cast<std::int16_t>(record.Looks[i]);
  Direction = 4;
  const auto spot = FindFreeSpotAround(record.X, record.Y, TOds_ChildManager::kFollowRadius, 4);
  X = spot ? spot->x : record.X;
  Y = spot ? spot->y : record.Y;
  DestX = SegmentStartX = X;
  DestY = SegmentStartY = Y;
  MapId = TheSceneLink().MapId();
  // An NPC id turns the child into that NPC's figure, or figure 0 when the table does not know it.
  // Id 0 leaves an earlier transformation in place.
  if (record.NpcId != 0) {
    Transformed = 1;
    const std::uint16_t slot = FindNpc(record.NpcId);
    TransformFigure = slot != 0 ? NpcTable[slot].figure : 0;
  }
}

void TOds_ChildMan::StartSegment(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
  DestX = toX;
  DestY = toY;
  SegmentStartX = fromX;
  SegmentStartY = fromY;
  // WalkStep works out every position from this moment and the start point, so slow or uneven
  // updates do not add up errors.
  SegmentStartTime = FrameClock;
  SetMotion(kWalking, 0, 100, 8);
  Direction = DirectionOfVector(fromX, fromY, toX, toY);
}

void TOds_ChildMan::WalkTo(std::int32_t x, std::int32_t y) { StartSegment(X, Y, x, y); }

// The goal is in deck coordinates here, and UpdateOnDeck must move the child; Update would apply
// the same segment to X and Y.
void TOds_ChildMan::WalkOnDeckTo(std::int32_t x, std::int32_t y) { StartSegment(SeaX, SeaY, x, y); }

void TOds_ChildMan::JumpTo(std::int32_t x, std::int32_t y, std::int32_t destX, std::int32_t destY) {
  if (destX == X && destY == Y) return;
  if (destX == x && destY == y) {
    // No arc to fly: the child lands where it jumps to.
    PlaceAt(destX, destY, Direction);
    return;
  }
  // The arc begins at the given point, not where the child was last drawn.
  X = x;
  Y = y;
  DestX = destX;
  DestY = destY;
  SegmentStartX = X;
  SegmentStartY = Y;
  SegmentStartTime = FrameClock;
  Direction = DirectionOfVector(X, Y, destX, destY);
  // Set directly instead of through SetMotion, so frame, interval and frame count carry over from
  // the previous state.
  MotionState = kJumping;
  const JumpArc arc = JumpArcBetween(x, y, destX, destY);
  JumpVelX = arc.velX;
  JumpVelY = arc.velY;
  JumpVelZ = arc.velZ;
  // The time until the arc is back at height 0, counting upward speed as negative: a velocity of
  // -2.4 gives about 1000 ms. PictureSet uses it to end the moving pictures.
  JumpDuration = static_cast<std::int32_t>(-2.0f * JumpVelZ * 5.0f / 0.024f);
  JumpStartX = arc.startX;
  JumpStartY = arc.startY;
  JumpStartZ = 0;
}

void TOds_ChildMan::AnimationStep(bool onDeck) {
  if (AnimInterval == 0) return;
  // With the usual interval of 100 a standing child changes frame after more than 150 ms. Walking
  // uses WalkFrameInterval, and jumping uses 50 on land.
  std::int32_t interval = AnimInterval + 50;
  if (MotionState == kWalking) interval = WalkFrameInterval;
  if (MotionState == kJumping) interval = onDeck ? AnimInterval : 50;
  const std::uint32_t now = FrameClock;
  // The unsigned difference stays right when the clock wraps. At most one frame passes per call,
  // even after a long pause.
  if (now - AnimFrameTime > static_cast<std::uint32_t>(std::max(interval, 0))) {
    AnimFrameTime = now;
    AnimFrame = static_cast<std::uint8_t>(AnimFrame + 1);
    if (AnimFrame >= AnimFrameCount) AnimFrame = 0;
  }
}

// Covers Speed pixels in 2000 ms along the line. For a goal 300 right and 400 down, Speed 200 and
// 1000 ms, x moves 60 and y 80, which is 100 pixels of path. Start and goal must differ, as the
// distance is a divisor; both callers check this first.
void TOds_ChildMan::WalkStep(std::int32_t& x, std::int32_t& y) const {
  const std::int64_t dx = DestX - SegmentStartX, dy = DestY - SegmentStartY;
  const std::int64_t t = static_cast<std::uint32_t>(FrameClock - SegmentStartTime);
  const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  const double scale = static_cast<double>(d) * 2000.0;
  x = static_cast<std::int32_t>(static_cast<float>(static_cast<double>(dx * Speed * t) / scale + SegmentStartX));
  y = static_cast<std::int32_t>(static_cast<float>(static_cast<double>(dy * Speed * t) / scale + SegmentStartY));
  // Keeps x + y even while under way. The clamp comes after it, so the exact goal is reached even
  // when its sum is odd; otherwise arrival would never be noticed.
  if (((x + y) & 1) != 0) ++x;
  x = dx >= 0 ? std::min(x, DestX) : std::max(x, DestX);
  y = dy >= 0 ? std::min(y, DestY) : std::max(y, DestY);
}

void TOds_ChildMan::JumpStep() {
  const JumpArcPoint p3 = JumpArcAt(JumpStartX, JumpStartY, JumpStartZ, JumpVelX, JumpVelY, JumpVelZ,
                                    static_cast<float>(FrameClock - SegmentStartTime));
  const float px = p3.x, py = p3.y, z = p3.z;
  // Height is negative in flight, so a value above 0 means the arc has passed the ground. The
  // child is then put exactly on its goal instead of the computed point.
  if (z > 0) {
    X = DestX;
    Y = DestY;
    MotionState = kStanding;
    return;
  }
  const GroundPoint p = ProjectPoint3D(px, py, z);
  X = static_cast<std::int32_t>(p.X);
  Y = static_cast<std::int32_t>(p.Y);
  if (((X + Y) & 1) != 0) ++X;
}

void TOds_ChildMan::Update() {
  AnimationStep(false);
  // The own child on a route stops at this interval, reports and skips this update's movement. It
  // moves again only once a new walk or jump is started.
  if (RouteWalker() && OwnChild() && FrameClock - RouteReportTime > kRouteReportMs) {
    MotionState = kStanding;
    SendChildOrder(kChildRouteReport, {});
    RouteReportTime = FrameClock;
    return;
  }
  switch (MotionState) {
    case kStanding:
      if (WhirlRunning()) UpdateWhirl();
      break;
    case kWalking: {
      // A segment without length counts as arrival, which keeps WalkStep from dividing by zero and
      // lets the route go on.
      if (DestX == SegmentStartX && DestY == SegmentStartY) {
        MotionState = kStanding;
        if (RouteWalker()) NextRouteStep();
        break;
      }
      WalkStep(X, Y);
      if (X == DestX && Y == DestY) {
        // Must come before NextRouteStep, which may start the next leg; set afterwards it would
        // cancel that leg.
        MotionState = kStanding;
        if (RouteWalker()) NextRouteStep();
      }
      break;
    }
    case kJumping:
      JumpStep();
      break;
    default:
      break;
  }
}

// On deck only animation and walking are handled; routes, jumps and the whirl belong to Update.
void TOds_ChildMan::UpdateOnDeck() {
  AnimationStep(true);
  if (MotionState != kWalking) return;
  if (DestX == SegmentStartX && DestY == SegmentStartY) {
    MotionState = kStanding;
    return;
  }
  WalkStep(SeaX, SeaY);
  if (SeaX == DestX && SeaY == DestY) MotionState = kStanding;
}

void TOds_ChildMan::UpdateWhirl() {
  if (FadeLevel == kFadeDone) return;
  const std::uint32_t now = FrameClock;
  if (now - WhirlTime > WhirlInterval) {
    WhirlStep = static_cast<std::uint8_t>(WhirlStep + 1);
    const bool atEnd = WhirlStep >= kChildWhirlSteps;
    if (atEnd) WhirlStep = 0;
    // Step 0 after the wrap counts too, so the last fade change falls together with the end of the
    // whirl.
    const bool fadeStep = WhirlStep % kChildFadeEvery == 0;
    const auto raise = [&] {
      if (!fadeStep) return;
      FadeLevel = static_cast<std::uint8_t>(FadeLevel + kChildFadeStep);
      if (FadeLevel >= kChildFadeFull) FadeLevel = kFadeDone;
    };
    switch (WhirlKind) {
      case 1:
        // Setting off: the running flag is cleared and the route begins at its first point. The
        // raise after it then brings a fade that began at 0 to kFadeDone.
        if (atEnd) {
          WhirlFlags = static_cast<std::uint8_t>(WhirlFlags & ~kWhirlRunning);
          RestartRoute();
        }
        raise();
        break;
      case 2:
        if (atEnd) WhirlFlags = static_cast<std::uint8_t>(WhirlFlags & ~kWhirlRunning);
        // Arriving lowers the fade by 10 at a time and stops at 0, since the unsigned value would
        // otherwise wrap.
        if (fadeStep) FadeLevel = FadeLevel >= kChildFadeStep ? static_cast<std::uint8_t>(FadeLevel - kChildFadeStep) : 0;
        break;
      case 3:
        // Vanishing hides the child and marks it as leaving. The return skips the last fade change
        // and the turn.
        if (atEnd) {
          Visible = 0;
          Leaving = true;
          WhirlTime = now;
          return;
        }
        raise();
        break;
      default:
        break;
    }
    WhirlTime = now;
  }
  if (now - SpinTime > kChildSpinMs) {
    // Turns through directions 0 to 7 and back to 0, on its own timer apart from the whirl steps.
    Direction = static_cast<std::uint8_t>(Direction >= 7 ? 0 : Direction + 1);
    SpinTime = now;
  }
}

void TOds_ChildMan::WalkRoutePoint(int from) {
  const auto& a = Route.Points[static_cast<std::size_t>(from)];
  const auto& b = Route.Points[static_cast<std::size_t>(from + 1)];
  // The child is set on the start point of the leg, wherever it stood. Points from and from + 1
  // must both exist.
  X = a[0];
  Y = a[1];
  StartSegment(X, Y, b[0], b[1]);
}

void TOds_ChildMan::RestartRoute() {
  TOds_ChildManager* table = ChildManager();
  // A region code of 0 means not yet known, so it is fetched here first. Region 9804 is then
  // stored as map 7000.
  if (table != nullptr && table->RegionCode == 0) table->SetRegionCode();
  const std::int32_t region = table != nullptr ? table->RegionCode : 0;
  MapId = static_cast<std::uint16_t>(region == kRegionOfMap9804 ? kMap9804Code : region);
  WalkRoutePoint(0);
  RouteStep = 0;
  CityPath = -1;
}

void TOds_ChildMan::HeadForRoute(std::uint16_t mapId) {
  MapId = mapId;
  StartSegment(X, Y, Route.Points[0][0], Route.Points[0][1]);
  // The walk to the first point counts as step -1, so arriving there raises it to 0 and starts the
  // first real leg.
  RouteStep = -1;
}

void TOds_ChildMan::WalkRouteFrom(int k) {
  if (k < 0 || k > kChildLastRouteStart) return;
  MapId = TheSceneLink().MapId();
  WalkRoutePoint(k);
  RouteStep = static_cast<std::int8_t>(k);
}

// Puts the child on city point RouteStep, taking over that point's map, and walks to the next one.
// With no next point it just stands.
void TOds_ChildMan::WalkCityPath() {
  const std::span<const TChildCityPoint> path = CityPathOf(CityPath);
  const int s = RouteStep;
  if (s < 0 || s + 1 >= static_cast<int>(path.size())) {
    MotionState = kStanding;
    return;
  }
  const TChildCityPoint& p = path[static_cast<std::size_t>(s)];
  const TChildCityPoint& q = path[static_cast<std::size_t>(s + 1)];
  MapId = static_cast<std::uint16_t>(p.MapId);
  X = p.X;
  Y = p.Y;
  StartSegment(X, Y, q.X, q.Y);
}

void TOds_ChildMan::WalkToCityPoint() {
  const std::span<const TChildCityPoint> path = CityPathOf(CityPath);
  const int s = RouteStep;
  if (s < 0 || s >= static_cast<int>(path.size())) return;
  const TChildCityPoint& p = path[static_cast<std::size_t>(s)];
  // Unlike WalkCityPath, this walks on from the present position, which suits a point on the same
  // map.
  StartSegment(X, Y, p.X, p.Y);
}

void TOds_ChildMan::NextRouteStep() {
  RouteStep = static_cast<std::int8_t>(RouteStep + 1);
  if (CityPath != -1) {
    const std::span<const TChildCityPoint> path = CityPathOf(CityPath);
    const int s = RouteStep;
    if (s >= 0 && s < static_cast<int>(path.size()) - 1) {
      // On the same map the child walks to point s; if it is already there, the segment has no
      // length and the next update moves on. A change of map places it on the new map's point
      // instead.
      if (path[static_cast<std::size_t>(s)].MapId == MapId)
        WalkToCityPoint();
      else
        WalkCityPath();
      return;
    }
    // The child has gone into the town.
    MotionState = kStanding;
    Visible = 0;
    return;
  }
  // Arriving at the end of leg 18 makes the step 19, which falls through to EndRoute.
  if (RouteStep >= 0 && RouteStep <= kChildLastRouteStart) {
    WalkRoutePoint(RouteStep);
    return;
  }
  EndRoute();
}

void TOds_ChildMan::EndRoute() {
  TOds_ChildManager* table = ChildManager();
  if (OwnChild() && table != nullptr) {
    // Indexes 0 and 1 are raised to 1 and 2 before use, so a trip goes through up to three codes,
    // the first being the one already walked.
    if (table->TripIndex < 2) {
      ++table->TripIndex;
      const auto code = static_cast<std::uint16_t>(table->TripCodes[table->TripIndex]);
      SendChildOrder(kChildRouteCommand, PackWord(code));
      // Saved before Route is replaced. When the new route begins on the same map, the child walks
      // over to its first point; otherwise it is placed there.
      const std::int16_t oldStart = Route.StartMap;
      Route = gChildRouteTables != nullptr ? gChildRouteTables->GetRoute(code) : TChildRouteRecord{};
      if (Route.StartMap == oldStart)
        HeadForRoute(static_cast<std::uint16_t>(Route.StartMap));
      else
        RestartRoute();
      return;
    }
    const int path = CityPathOfEndMap(Route.EndMap);
    if (path < 0) {
      // A trip's last leg toward a map without a town walk: the child stands at the route's end.
      MotionState = kStanding;
      RouteStep = kChildLastRouteStart + 2;
      return;
    }
    CityPath = static_cast<std::int8_t>(path);
    SendChildOrder(kChildRouteCommand, PackWord(Route.EndMap));
    // WalkCityPath reads both CityPath and RouteStep, so both must be set before the call.
    RouteStep = 0;
    WalkCityPath();
    return;
  }
  // Another player's child follows no trip codes: it leaves when its route ends at a town and
  // otherwise stands at the end.
  if (CityPathOfEndMap(Route.EndMap) >= 0) {
    Activity = 0;
    Leaving = true;
    return;
  }
  MotionState = kStanding;
  RouteStep = kChildLastRouteStart + 2;
}

// FarmPlot and FarmSeed must be set before the call, as the hooks receive them here.
void TOds_ChildMan::StartFarming() {
  Farming = 1;
  FarmTime = FrameClock;
  FarmStep = 0;
  const ChildHooks& hooks = TheChildHooks();
  if (hooks.sowPlot) hooks.sowPlot(Id, FarmPlot, FarmSeed);
  if (hooks.setPlotStage) hooks.setPlotStage(FarmPlot, 1);
}

// Moves one step once kFarmStepMs has passed. Step 1 starts the growth, steps 2 to 5 set the plot
// stage for other players' children, step 6 clears it to 0, and the next tick sows again as step
// 0. Seven intervals make one cycle.
void TOds_ChildMan::FarmingTick() {
  if (Farming == 0 || FrameClock - FarmTime <= kFarmStepMs) return;
  const ChildHooks& hooks = TheChildHooks();
  FarmStep = static_cast<std::uint8_t>(FarmStep + 1);
  if (FarmStep > 6) {
    FarmStep = 0;
    if (hooks.sowPlot) hooks.sowPlot(Id, FarmPlot, FarmSeed);
    if (hooks.setPlotStage) hooks.setPlotStage(FarmPlot, 1);
  }
  if (FarmStep == 1 && hooks.startPlotGrowth) hooks.startPlotGrowth(Id, FarmPlot);
  if (hooks.setPlotStage) {
    // A step above 6 has been reset already, so only step 6 gets here.
    if (FarmStep >= 6)
      hooks.setPlotStage(FarmPlot, 0);
    else if (!OwnChild() && FarmStep >= 2)
      hooks.setPlotStage(FarmPlot, FarmStep);
  }
  FarmTime = FrameClock;
}

void TOds_ChildMan::OpenKidsMenu() {
  const ChildHooks& hooks = TheChildHooks();
  if (hooks.modal && hooks.modal()) return;
  if (!OwnChild()) return;
  if (hooks.kidsMenuOpen && hooks.kidsMenuOpen()) return;
  if (hooks.openKidsMenu) hooks.openKidsMenu();
  // Activity 7 does not keep the menu closed; the note is added after it opens.
  if (Activity == 7) AddStageNote("请先停止小孩做技能状态"_gbk);
}

}  // namespace xv
