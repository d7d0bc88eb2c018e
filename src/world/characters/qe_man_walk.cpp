// How a man moves between server messages: his speed, the operations that start, stop and place
// him, and the per-frame step that interpolates his walk from the segment's start time.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/ground_projection.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/follower_walk.h"
#include "world/characters/qe_group.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::int32_t kRebaseReach = 10000;
constexpr double kSpeedTimeBase = 2000.0;
constexpr float kWalkFarCredit = 1000.0f;
constexpr std::uint16_t kWalkMotionInterval = 100;
constexpr std::uint8_t kWalkMotionFrames = 8;
constexpr std::uint32_t kWalkBubbleMs = 2000;
constexpr std::int32_t kWalkOnFootLevel = 20;
constexpr std::int32_t kWalkTileCell = 16;
constexpr std::int32_t kWalkSceneCell = 20;
constexpr std::uint8_t kWalkSceneTile = 0;
constexpr std::uint8_t kWalkScenePicture = 1;
constexpr std::uint8_t kWalkSceneZone = 6;
constexpr std::uint8_t kWalkSceneHome = 8;
constexpr std::uint8_t kWalkTimedEffectDone = 1;
constexpr std::uint8_t kWalkFlightOver = 11;
constexpr std::int32_t kWalkFlightSpeedLow = 100;

bool WalkIsFar(std::int32_t dx, std::int32_t dy) {
  return dx < -Tqe_Man::kWalkPlaceAtOnce || dx >= Tqe_Man::kWalkPlaceAtOnce || dy < -Tqe_Man::kWalkPlaceAtOnce ||
         dy >= Tqe_Man::kWalkPlaceAtOnce;
}

// One coordinate of the interpolated point: not past the destination, and kept only when it
// comes closer to the destination than the present value.
void WalkSettle(std::int32_t next, std::int32_t dest, std::int32_t delta, std::int32_t& current) {
  if (delta > 0) next = std::min(next, dest);
  if (delta < 0) next = std::max(next, dest);
  if (std::llabs(static_cast<long long>(dest) - next) < std::llabs(static_cast<long long>(dest) - current)) current = next;
}

// Where a walk of speed `speed` (pixels per 2000 ms) from the start toward the destination is
// `elapsed` ms into its segment, halves rounded to even and an odd sum moved one pixel right,
// settled into (x, y). The segment is neither empty nor far.
void WalkInterpolate(std::int32_t startX, std::int32_t startY, std::int32_t destX, std::int32_t destY, std::int32_t speed,
                 std::uint32_t elapsed, std::int32_t& x, std::int32_t& y) {
  const std::int32_t dx = destX - startX;
  const std::int32_t dy = destY - startY;
  const float dist = std::sqrt(static_cast<float>(dx * dx + dy * dy));
  const auto along = [&](std::int32_t d, std::int32_t start) {
    const std::int64_t travelled = static_cast<std::int64_t>(d * speed) * static_cast<std::int64_t>(elapsed);
    const float part = static_cast<float>(travelled) / (dist * 2000.0f);
    return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(part) + start));
  };
  std::int32_t nx = along(dx, startX);
  const std::int32_t ny = along(dy, startY);
  if (((nx + ny) & 1) != 0) nx += 1;
  WalkSettle(nx, destX, dx, x);
  WalkSettle(ny, destY, dy, y);
}

float WalkedLength(std::int32_t dx, std::int32_t dy) {
  return std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) + static_cast<float>(dy) * static_cast<float>(dy));
}

void WalkAddOwnDistance(const Tqe_Man& man, float distance) {
  if (!man.IsOwn) return;
  if (const auto& add = TheCharacterHooks().addOwnWalkedDistance) add(distance);
}

bool WalkCellBlocked(std::uint8_t kind, std::int32_t x, std::int32_t y) {
  if (kind == kWalkSceneTile) {
    const TVex_Draw* tiles = TileMap();
    return tiles && tiles->IsBlocked16(x / kWalkTileCell, y / kWalkTileCell);
  }
  return TheSceneLink().IsBlockedCell(y / kWalkSceneCell, x / kWalkSceneCell);
}

// A failure inside a follower's, the pet's or the horse's frame stays with it.
template <typename F>
void WalkGuarded(F&& step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

Tqe_MsgSender* WalkSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage ? stage->MsgSender() : nullptr;
}

}  // namespace

std::int32_t Tqe_Man::WalkSpeed() {
  std::int32_t speed = Speed;
  if (InGroup) {
    if (const Tqe_GroupManager* groups = GroupManager()) {
      try {
        speed = groups->GroupWalkSpeed(*this);
      } catch (const std::exception&) {
        speed = Speed;
      }
    }
  }
  if (HasChild && speed != ReportedSpeed) {
    if (TOds_ChildManager* children = ChildManager()) children->SetChildSpeed(Id, speed);
    ReportedSpeed = speed;
  }
  return speed;
}

void Tqe_Man::RebaseWalk() {
  if (MotionState != kMotionWalking) return;
  const std::int32_t dx = x_ - SegmentStartX;
  const std::int32_t dy = y_ - SegmentStartY;
  const std::uint32_t now = FrameClock;
  if (dx < -kRebaseReach || dx > kRebaseReach || dy < -kRebaseReach || dy > kRebaseReach) {
    SegmentStartTime = now;
  } else {
    // The time the distance already walked takes at the present speed.
    const double walked = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const auto d = static_cast<std::uint32_t>(std::lround(walked * kSpeedTimeBase / Speed));
    if (d < now - SegmentStartTime) {
      SegmentStartTime += d;
    } else {
      SegmentStartTime = now;
    }
  }
  SegmentStartX = x_;
  SegmentStartY = y_;
}

void Tqe_Man::StartWalk(std::int32_t destX, std::int32_t destY, bool planned) {
  DestX = destX;
  DestY = destY;
  RestartSegment();
  SetMotion(kMotionWalking, 0, kWalkMotionInterval, kWalkMotionFrames);
  Direction = DirectionTo(x_, y_, destX, destY);
  if (HasChild) {
    if (TOds_ChildManager* children = ChildManager()) {
      if (IsOwn)
        children->FollowOwnMan(destX, destY, Direction);
      else if (const auto childId = ChildIdOfMan(Id))
        children->FollowMan(*childId, destX, destY, Direction);
    }
  }
  for (Tqe_Car* follower : {Follower1.get(), Follower2.get(), Follower3.get(), Follower4.get()})
    if (follower) follower->FollowTo(destX, destY);
  if (Pet && !(planned && Pet->Away())) Pet->FollowTo(destX, destY);
  if (Horse && !Riding) Horse->Follow(destX, destY);
}

void Tqe_Man::WalkTo(std::int32_t x, std::int32_t y, std::int32_t destX, std::int32_t destY) {
  // Halfway between where the man is drawn and where the server says he is: no visible jump.
  x_ = (x + x_) / 2;
  y_ = (y + y_) / 2;
  StartWalk(destX, destY, false);
}

void Tqe_Man::SetSpeedLevel(std::int32_t level) {
  constexpr std::int32_t kSlowest = 20;
  Speed = std::max(14 * level - 20, kSlowest);
  WalkFrameInterval = std::min<std::uint32_t>(26000 / static_cast<std::uint32_t>(Speed), 100);
  if (TOds_ChildManager* children = ChildManager()) children->SetChildSpeed(Id, Speed);
}

void Tqe_Man::WalkFromHere(std::int32_t toX, std::int32_t toY) { StartWalk(toX, toY, true); }

void Tqe_Man::WalkFromSea(std::int32_t toX, std::int32_t toY) {
  DestX = toX;
  DestY = toY;
  SegmentStartX = SeaX;
  SegmentStartY = SeaY;
  SegmentStartTime = FrameClock;
  SetMotion(kMotionWalking, 0, kWalkMotionInterval, kWalkMotionFrames);
  Direction = DirectionTo(SeaX, SeaY, toX, toY);
  if (HasChild)
    if (TOds_ChildManager* children = ChildManager()) children->FollowOwnInScene(toX, toY, Direction);
}

void Tqe_Man::Halt() {
  DestX = x_;
  DestY = y_;
  RestartSegment();
  SetMotion(kMotionStanding, 0, kWalkMotionInterval, kWalkMotionFrames);
  if (IsOwn) {
    std::int32_t x = x_, y = y_;
    const std::uint8_t kind = TheSceneLink().SceneKind();
    if (kind == kWalkSceneTile) {
      if (Tqe_MapCtrl* view = MapView()) view->NudgeOffBlocked16(x, y);
    } else if (kind == kWalkScenePicture) {
      TheSceneLink().UnblockPoint(x, y);
    } else if (kind == kWalkSceneZone || kind == kWalkSceneHome) {
      if (Tqe_MapCtrl* view = MapView()) view->NudgeOffBlockedCell(x, y);
    }
    x_ = x;
    y_ = y;
    if (Tqe_ManManager* men = ManManager()) men->RouteLeg = -1;
    const CharacterHooks& hooks = TheCharacterHooks();
    if (!(hooks.seaViewActive && hooks.seaViewActive()))
      if (Tqe_StageCtrl* stage = StageCtrl()) stage->SendSetPosition(x_, y_, Direction);
    if (IsGroupLeader)
      if (const Tqe_GroupManager* groups = GroupManager())
        if (Tqe_Group* group = groups->OwnGroupOf()) group->ReportHalt(x_, y_, Direction);
  }
  if (Follower1) Follower1->Halt();
  if (Follower2) Follower2->Halt();
  if (Pet) Pet->Halt();
  if (Horse && !Riding) Horse->ResetToIdle();
}

void Tqe_Man::PlaceFacing(std::int32_t x, std::int32_t y) {
  DestX = x;
  DestY = y;
  Direction = DirectionTo(x_, y_, x, y);
  x_ = x;
  y_ = y;
  SegmentStartX = x;
  SegmentStartY = y;
  SegmentStartTime = FrameClock;
  SetMotion(kMotionStanding, 0, kWalkMotionInterval, kWalkMotionFrames);
}

void Tqe_Man::PlaceAtSea(std::int32_t x, std::int32_t y) {
  DestX = x;
  DestY = y;
  Direction = DirectionTo(SeaX, SeaY, x, y);
  SeaX = x;
  SeaY = y;
  RestartSegment();
  SetMotion(kMotionStanding, 0, kWalkMotionInterval, kWalkMotionFrames);
}

void Tqe_Man::JumpTo(std::int32_t fromX, std::int32_t fromY, std::int32_t toX, std::int32_t toY) {
  if (toX == x_ && toY == y_) return;
  if (toX == fromX && toY == fromY) {
    // No arc to fly: a zero-length jump would divide by its length. The man lands at once.
    PlaceAt(toX, toY, Direction);
    return;
  }
  x_ = fromX;
  y_ = fromY;
  DestX = toX;
  DestY = toY;
  RestartSegment();
  Direction = DirectionTo(x_, y_, toX, toY);
  MotionState = kMotionJumping;
  const JumpArc arc = JumpArcBetween(fromX, fromY, toX, toY);
  JumpVelZ = arc.velZ;
  JumpVelX = arc.velX;
  JumpVelY = arc.velY;
  JumpDuration = static_cast<std::int32_t>(std::nearbyint(JumpVelZ * -2.0f * 5.0f / 0.024f));
  JumpStartX = arc.startX;
  JumpStartY = arc.startY;
  JumpStartZ = 0;
  if (HasChild)
    if (TOds_ChildManager* children = ChildManager()) children->JumpWithMan(Id, toX, toY);
}

void Tqe_Man::Mount() {
  if (!Horse) return;
  RestartSegment();
  Riding = 1;
  Horse->SetRidden();
}

void Tqe_Man::Dismount() {
  Riding = 0;
  RestartSegment();
  RebaseWalk();
  SetSpeedLevel(kWalkOnFootLevel);
  if (Horse) Horse->ResetToIdle();
}

void Tqe_Man::StepAnimation(bool seaView) {
  if (AnimInterval == 0) return;
  std::uint32_t interval = AnimInterval;
  if (MotionState == kMotionStanding || (!seaView && MotionState == kMotionSkill)) interval = AnimInterval + 50u;
  if (MotionState == kMotionWalking) interval = WalkFrameInterval;
  if (!seaView && MotionState == kMotionJumping) interval = 50;
  if (FrameClock - AnimFrameTime > interval) {
    AnimFrameTime = FrameClock;
    if (++AnimFrame >= AnimFrameCount) AnimFrame = 0;
  }
}

bool Tqe_Man::StepWalk(std::int32_t& x, std::int32_t& y, std::int32_t speed, std::uint32_t elapsed) {
  const std::int32_t dx = DestX - SegmentStartX, dy = DestY - SegmentStartY;
  if (dx == 0 && dy == 0) {
    MotionState = kMotionStanding;
    return true;
  }
  if (WalkIsFar(dx, dy)) {
    x = DestX;
    y = DestY;
    MotionState = kMotionStanding;
    WalkAddOwnDistance(*this, kWalkFarCredit);
    return true;
  }
  WalkInterpolate(SegmentStartX, SegmentStartY, DestX, DestY, speed, elapsed, x, y);
  return false;
}

void Tqe_Man::FrameUpdate() {
  StepAnimation(false);
  UpdateMoveSkill();
  const std::int32_t speed = WalkSpeed();
  const std::uint32_t t = FrameClock - SegmentStartTime;
  switch (MotionState) {
    case kMotionWalking: {
      const std::int32_t x0 = x_, y0 = y_;
      if (StepWalk(x_, y_, speed, t)) return;
      if (IsOwn) {
        const auto& racing = TheCharacterHooks().ownRacing;
        if (racing && racing())
          if (Tqe_MapCtrl* view = MapView()) view->CenterOn(x_, y_);
      } else if (DebugFlag == 0) {
        const std::uint8_t kind = TheSceneLink().SceneKind();
        if ((kind == kWalkSceneTile || kind == kWalkScenePicture) && WalkCellBlocked(kind, x_, y_)) {
          if (WalkCellBlocked(kind, DestX, DestY)) {
            x_ = x0;
            y_ = y0;
          } else {
            x_ = DestX;
            y_ = DestY;
          }
          Halt();
        }
      }
      if (x_ == DestX && y_ == DestY) MotionState = kMotionStanding;
      WalkAddOwnDistance(*this, WalkedLength(x_ - x0, y_ - y0));
      break;
    }
    case kMotionJumping: {
      const JumpArcPoint p3 =
          JumpArcAt(JumpStartX, JumpStartY, JumpStartZ, JumpVelX, JumpVelY, JumpVelZ, static_cast<float>(t));
      const float jx = p3.x, jy = p3.y, jz = p3.z;
      if (jz > 0) {
        x_ = DestX;
        y_ = DestY;
        MotionState = kMotionStanding;
      } else {
        const GroundPoint p = ProjectPoint3D(jx, jy, jz);
        x_ = static_cast<std::int32_t>(std::nearbyint(p.X));
        y_ = static_cast<std::int32_t>(std::nearbyint(p.Y));
        if (((x_ + y_) & 1) != 0) x_ += 1;
      }
      break;
    }
    case kMotionFlying:
      if (Flying) FlightStep(t);
      break;
    default:
      break;
  }
  if (BubbleShown && FrameClock - BubbleTime > kWalkBubbleMs) {
    BubbleShown = 0;
    BubbleText.clear();
  }
  for (Tqe_Car* follower : {Follower1.get(), Follower2.get(), Follower3.get(), Follower4.get()})
    if (follower) WalkGuarded([follower] { follower->FrameUpdate(); });
  if (Pet) WalkGuarded([this] { Pet->FrameUpdate(); });
  if (Horse) WalkGuarded([this] { Horse->FrameUpdate(); });
  if (TimedEffectKind != 0 && FrameClock - TimedEffectTime > TimedEffectPeriod && IsOwn) {
    const auto& holds = TheCharacterHooks().ownHoldsTimedEffectItem;
    if (holds && holds()) {
      TimedEffectTime = FrameClock;
    } else {
      TimedEffectKind = 0;
      if (Tqe_MsgSender* sender = WalkSender()) sender->SendCmd112(kWalkTimedEffectDone);
    }
  }
}

void Tqe_Man::FrameUpdateSea() {
  StepAnimation(true);
  const std::int32_t speed = WalkSpeed();
  const std::uint32_t t = FrameClock - SegmentStartTime;
  if (MotionState == kMotionWalking) {
    const std::int32_t x0 = SeaX, y0 = SeaY;
    if (StepWalk(SeaX, SeaY, speed, t)) return;
    if (SeaX == DestX && SeaY == DestY) MotionState = kMotionStanding;
    WalkAddOwnDistance(*this, WalkedLength(SeaX - x0, SeaY - y0));
  } else if (MotionState == kMotionFlying && Flying) {
    FlightStep(t);
  }
  if (BubbleShown && FrameClock - BubbleTime > kWalkBubbleMs) {
    BubbleShown = 0;
    BubbleText.clear();
  }
}

void Tqe_Man::UseCursorItemOn(std::uint8_t a, std::uint8_t b) {
  const auto id = static_cast<std::uint32_t>(Id);
  Bytes body{static_cast<char>(a), '\0', static_cast<char>(b)};
  for (int shift = 0; shift < 32; shift += 8) body += static_cast<char>((id >> shift) & 0xFF);
  if (Tqe_MsgSender* sender = WalkSender()) sender->SendTableGameSub150(body);
}

void Tqe_Man::NextFlightPoint(std::uint8_t sceneKind) {
  std::int32_t& x = BoatId != 0 ? SeaX : x_;
  std::int32_t& y = BoatId != 0 ? SeaY : y_;
  SegmentStartX = x;
  SegmentStartY = y;
  FlightPoint = static_cast<std::uint8_t>((FlightPoint + 1) % FlightPoints.size());
  FlightHeight += 2;
  const bool low = sceneKind == kWalkSceneTile || sceneKind == kWalkSceneHome;
  const std::int32_t cap = low ? 70 : 90;
  if (FlightHeight > cap) FlightHeight = cap;
}

void Tqe_Man::AimAtFlightPoint() {
  const auto [px, py] = FlightPoints[FlightPoint];
  DestX = px;
  DestY = py - FlightHeight;
  Direction = static_cast<std::uint8_t>(FlightPoint < 4 ? FlightPoint + 4 : FlightPoint - 4);
  SegmentStartTime = FrameClock;
}

void Tqe_Man::FlightStep(std::uint32_t elapsed) {
  std::int32_t& x = BoatId != 0 ? SeaX : x_;
  std::int32_t& y = BoatId != 0 ? SeaY : y_;
  const std::uint8_t kind = TheSceneLink().SceneKind();
  const bool low = kind == kWalkSceneTile || kind == kWalkSceneHome;
  const std::int32_t dx = DestX - SegmentStartX, dy = DestY - SegmentStartY;
  if (dx == 0 && dy == 0) {
    // The flight begins: up toward the first point, the speed dropping once the cap is passed.
    const std::int32_t before = FlightHeight;
    NextFlightPoint(kind);
    if (before + 2 > (low ? 70 : 90)) FlightSpeedPercent = kWalkFlightSpeedLow;
    AimAtFlightPoint();
    return;
  }
  if (WalkIsFar(dx, dy)) {
    x = DestX;
    y = DestY;
    return;
  }
  WalkInterpolate(SegmentStartX, SegmentStartY, DestX, DestY, FlightSpeedPercent, elapsed, x, y);
  if (x != DestX || y != DestY) return;
  if (Landing) {
    EffectBits &= ~kFlightPictureBit;
    SetMotion(kMotionStanding, 0, kWalkMotionInterval, kWalkMotionFrames);
    if (FlightSpeedPercent == kWalkFlightSpeedLow && IsOwn) {
      if (Tqe_MsgSender* sender = WalkSender()) sender->SendCmd163(kWalkFlightOver, {});
    } else {
      if (Tqe_ManManager* men = ManManager()) men->StopFlight(*this);
      if (IsOwn)
        if (const auto& landed = TheCharacterHooks().ownFlightLanded) landed();
    }
    if (IsOwn)
      if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
    return;
  }
  NextFlightPoint(kind);
  // The speed falls in three steps as the flight climbs.
  const std::int32_t step = low ? 20 : 30;
  if (FlightHeight == step) FlightSpeedPercent = 205;
  if (FlightHeight == 2 * step) FlightSpeedPercent = 160;
  if (FlightHeight == (low ? 70 : 90)) FlightSpeedPercent = kWalkFlightSpeedLow;
  AimAtFlightPoint();
}

}  // namespace xv
