/*
 * Moves the monsters of a map between resting, wandering, chasing and fighting, and reports to the
 * server what concerns the own man. The table makes them from the scene's placements and calls
 * each one's FrameUpdate; a monster near the own man announces an attack, and SetState, called
 * from outside by key, turns that into a chase, a fight or a rest. Movement is a segment: the
 * position is computed from its start, target and start time, so whoever changes one must set the
 * others to match. Paths come from a shared finder, refilled for each search with a window of
 * cells around both ends.
 */
#include "world/characters/qe_hunter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <string>
#include <tuple>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/qe_find_path.h"
#include "core/text_tables_chat.h"
#include "core/xv_log.h"
#include "ui/game_clock.h"
#include "world/characters/follower_walk.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_path_finders.h"
#include "world/tilemap/vex_draw.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

constexpr std::uint8_t kTileMap = 0, kPictureScene = 1, kZoneKind = 6, kHomeKind = 8;
constexpr std::uint16_t kSeaMonster = 50012;
constexpr std::uint8_t kAlways = 255;

std::uint8_t Kind() { return TheSceneLink().SceneKind(); }

// The population's one random source (the NPCs').
std::int32_t Random(std::int32_t n) { return NpcRandom(n); }

// An unset hook answers false.
bool Hook(const std::function<bool()>& hook) { return hook && hook(); }

Tqe_Man* OwnManNow() {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->OwnMan : nullptr;
}

// The own man stands on the short-pause maps, or the game shortens the pauses.
bool ShortPauses() {
  const Tqe_Man* own = OwnManNow();
  return (own != nullptr && own->MapId >= 10611 && own->MapId <= 10643) || Hook(TheHunterHooks().shortPauses);
}

Tqe_MsgSender* HunterSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

bool LongSegment(std::int32_t dx, std::int32_t dy) { return SegmentTooLong(dx, dy); }

// The monsters' pair of the world's path finders; none while no world is built.
Tqe_FindPath* Finder(bool tileMap) {
  return PathFinder(tileMap ? WorldPathFinder::NpcPathTile : WorldPathFinder::NpcPathScene);
}

// One axis of the window: far cells brought to `reach` apart, the window centred over both.
void WindowAxis(std::int32_t a, std::int32_t& b, std::int32_t size, std::int32_t reach, std::int32_t& start) {
  if (b - a >= reach + 1) b = a + reach;
  if (a - b >= reach + 1) b = a - reach;
  start = std::min(a, b) - (size - std::abs(a - b)) / 2;
}

}  // namespace

HunterHooks& TheHunterHooks() {
  static HunterHooks hooks;
  return hooks;
}

void ResetHunterHooks() { TheHunterHooks() = {}; }

// The far end is shortened in this function's own copies only. A caller whose goal may lie beyond
// the window has to clamp it himself, as TraceToward does.
HunterWindow HunterWindowOver(bool tileMap, std::int32_t ax, std::int32_t ay, std::int32_t bx, std::int32_t by) {
  HunterWindow w{tileMap ? 16 : 20, tileMap ? 51 : 41, tileMap ? 39 : 31, 0, 0};
  WindowAxis(ax, bx, w.cols, tileMap ? 48 : 38, w.left);
  WindowAxis(ay, by, w.rows, tileMap ? 36 : 28, w.top);
  return w;
}

// ---- the monster ----

Tqe_Hunter::Tqe_Hunter(Tqe_HunterManager& table, std::uint16_t key, std::uint16_t sceneObject, std::uint16_t npcId)
    : Key(key), NpcId(npcId), SceneObject(sceneObject), table_(&table) {
  // The random part keeps monsters loaded together from setting off in the same frame.
  RestPeriod = 900 + static_cast<std::uint32_t>(Random(300));
  // A new monster gets 3000 of its catch wait as already passed: made at 50000, it may catch from
  // 57000 on instead of 60000. Early in the clock nothing is taken off, as the unsigned difference
  // could wrap.
  CatchTime = FrameClock <= 10000 ? FrameClock : FrameClock - 3000;
  LoadMonsterRecord();
}

void Tqe_Hunter::LoadMonsterRecord() {
  const std::uint16_t slot = NpcSlotIndex[NpcId];
  // An id without a table slot keeps the default record and figures.
  if (slot >= kNpcTableRoom) return;
  Record = NpcTable[slot];
  FigureA = Record.portrait;
  Figure = Record.figure;
  EventFigure = Record.figure;
}

// The man is looked up by id on every call, so one who has left the map gives null here instead of
// a dangling pointer.
Tqe_Man* Tqe_Hunter::Prey() const {
  if (PreyId == 0) return nullptr;
  const Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->ManAt(men->IndexOfId(PreyId)) : nullptr;
}

// Both ends of the span count. A span may run over midnight: from 10 to 2 the monster is active at
// 11 and at 1, but not at 5.
void Tqe_Hunter::UpdateActive() {
  const std::uint8_t first = HoursA[3], last = HoursB[3];
  const std::uint8_t h = TheSceneLink().DoubleHour();
  if (first == kAlways) Active = 1;
  else if (first == last) Active = h == first;
  else if (first < last) Active = h >= first && h <= last;
  else Active = h >= first || h <= last;
}

void Tqe_Hunter::TickAnimation() {
  const std::uint32_t elapsed = FrameClock - FrameTime;
  if (FrameInterval == 0 || elapsed <= FrameInterval) return;
  // The remainder is carried over, so the pace does not drift: with interval 120 and 130 elapsed,
  // the next frame counts from 10 ago. One call still moves on a single frame.
  FrameTime = FrameClock - elapsed % FrameInterval;
  Frame = Frame >= 7 ? 0 : static_cast<std::uint8_t>(Frame + 1);
}

// Computes the point from the segment's start and the time since SegmentTime, not from the last
// position. False means the segment is too long, and x and y are then left alone.
bool Tqe_Hunter::StepSegment(std::int32_t speed, std::int32_t& x, std::int32_t& y) const {
  if (SegmentTooLong(TargetX - StartX, TargetY - StartY)) return false;
  std::tie(x, y) = StepAlongSegment(StartX, StartY, TargetX, TargetY, speed, FrameClock - SegmentTime);
  return true;
}

bool Tqe_Hunter::WaterMonster() const { return NpcId == kSeaMonster || (NpcId >= 50016 && NpcId <= 50020); }

bool Tqe_Hunter::Blocked(std::int32_t x, std::int32_t y) const {
  // Scene cells are 20 pixels and given row first. On other kinds the sea test takes pixels and
  // the walking test takes 16-pixel cells, column first; without a tile map everything counts as
  // blocked.
  if (Kind() == kPictureScene) return TheSceneLink().IsBlockedCell(y / 20, x / 20);
  const TVex_Draw* tiles = TileMap();
  if (tiles == nullptr) return true;
  return WaterMonster() ? tiles->IsSeaCell(x, y) : tiles->IsBlocked16(x / 16, y / 16);
}

bool Tqe_Hunter::AtHome() const {
  const std::int32_t r = Kind() == kTileMap ? 110 : 150;
  return std::abs(X - HomeX) <= r && std::abs(Y - HomeY) <= r;
}

// Moves the position only. The old start and target stay, so ResetSegment has to follow before the
// monster walks again, or the next step would jump back to the old segment.
void Tqe_Hunter::PutHome() {
  X = HomeX;
  Y = HomeY;
}

// Start and target on the present point make an empty segment, which Wander and Chase take as
// arrived. StateTime restarts too, so any timeout of a state set next to this call counts from
// now.
void Tqe_Hunter::ResetSegment() {
  TargetX = StartX = X;
  TargetY = StartY = Y;
  SegmentTime = StateTime = FrameClock;
}

void Tqe_Hunter::PickRoamTarget() {
  const std::uint8_t kind = Kind();
  if (kind == kZoneKind || kind == kHomeKind) return;
  const std::int32_t r = kind == kTileMap ? 110 : 150;
  std::int32_t x = std::max(0, HomeX + Random(2 * r) - r);
  const std::int32_t y = std::max(0, HomeY + Random(2 * r) - r);
  // An odd sum of the coordinates is made even by moving x one pixel.
  if (((x + y) & 1) != 0) ++x;
  // The free-spot search changes its arguments in place and they are 16-bit, so larger values are
  // capped before the cast instead of wrapping.
  auto fx = static_cast<std::uint16_t>(std::min(x, 0xFFFF)), fy = static_cast<std::uint16_t>(std::min(y, 0xFFFF));
  if (Tqe_MapCtrl* view = MapView()) view->FindFreeSpot(fx, fy, 50);
  // This asks where the monster stands now, not where it is going. Inside its home square it heads
  // straight for the point; from outside it gets a traced line back.
  if (AtHome()) {
    TargetX = fx;
    TargetY = fy;
    return;
  }
  TraceToward(fx, fy);
}

void Tqe_Hunter::TraceToward(std::int32_t x, std::int32_t y) {
  const bool tileMap = Kind() == kTileMap;
  const std::int32_t cell = tileMap ? 16 : 20;
  const HunterWindow w = HunterWindowOver(tileMap, X / cell, Y / cell, x / cell, y / cell);
  Tqe_FindPath* found = Finder(tileMap);
  if (found == nullptr) {
    // The target on the own point makes an empty segment, and Wander then goes back to resting.
    TargetX = X;
    TargetY = Y;
    return;
  }
  Tqe_FindPath& finder = *found;
  for (std::int32_t r = 0; r < w.rows; ++r)
    for (std::int32_t c = 0; c < w.cols; ++c)
      finder.SetCell(c, r, Blocked((c + w.left) * cell, (r + w.top) * cell) ? Tqe_FindPath::kBlocked : 0);
  // Cells are turned into window columns and rows. The goal is clamped because a monster far from
  // home can have it outside the window.
  finder.TraceLine(X / cell - w.left, Y / cell - w.top, std::clamp(x / cell - w.left, 0, w.cols - 1),
                   std::clamp(y / cell - w.top, 0, w.rows - 1));
  if (finder.Count() < 2) {
    TargetX = X;
    TargetY = Y;
    return;
  }
  const TGridPoint last = finder.Points().back();
  // Back from window to map, at the middle of the cell: column 5 with left 10 and cell 16 gives 15
  // * 16 + 8 = 248.
  TargetX = (last.Col + w.left) * cell + cell / 2;
  TargetY = (last.Row + w.top) * cell + cell / 2;
}

void Tqe_Hunter::Repath() {
  const Tqe_Man* prey = Prey();
  if (prey == nullptr) return;
  // The prey's place is kept so that Chase can tell how far he has gone since this path was made.
  PreyX = prey->GetX();
  PreyY = prey->GetY();
  // When no step is found the old target stays. If that is an empty segment, Chase asks again in
  // the next frame.
  if (const auto step = table_->ChaseStep(*this, PreyX, PreyY)) {
    TargetX = step->first;
    TargetY = step->second;
  }
  Direction = Tqe_Man::DirectionTo(X, Y, TargetX, TargetY);
}

// Not a pure test: passing the distance checks stamps CheckTime, whatever the object then answers.
bool Tqe_Hunter::CanCatch() {
  const std::uint32_t now = FrameClock;
  if (now - CatchTime < (ShortPauses() ? 300u : 10000u)) return false;
  const HunterHooks& hooks = TheHunterHooks();
  if (Hook(hooks.ownShipAnchored)) return false;
  const Tqe_Man* own = OwnManNow();
  if (own == nullptr) return false;
  if ((own->Look[1].ItemId == 27068 && TheSceneLink().DoubleHour() < 3) || Hook(hooks.ownOnCart)) return false;
  if (std::abs(own->GetX() - X) > 600 || std::abs(own->GetY() - Y) > 450) return false;
  const std::uint8_t kind = Kind();
  if (kind != kTileMap && kind != kPictureScene) return false;
  const std::int32_t square = kind == kTileMap ? 450 : 600;
  // The prey must be near the monster and also inside the square around its home, the same square
  // OutsideLeash uses to end a chase.
  if (std::abs(own->GetX() - HomeX) > square || std::abs(own->GetY() - HomeY) > square) return false;
  // This stands after the position tests so that the object is asked at most once in 2000, and a
  // man out of reach does not use up the turn.
  if (now - CheckTime <= 2000) return false;
  CheckTime = now;
  return hooks.objectReady && hooks.objectReady(SceneObject);
}

bool Tqe_Hunter::OutsideLeash() const {
  const Tqe_Man* own = OwnManNow();
  if (own == nullptr) return true;
  const std::int32_t square = Kind() == kTileMap ? 450 : 600;
  return std::abs(own->GetX() - HomeX) > square || std::abs(own->GetY() - HomeY) > square;
}

void Tqe_Hunter::TryCatch() {
  if (CanCatch()) SendAttack();
}

// Only announces the attack; the chase itself begins with SetState kind 1. Without an answer
// FrameUpdate puts the monster back to rest after kAnswerWaitMs.
void Tqe_Hunter::SendAttack() {
  StateTime = FrameClock;
  State = Announced;
  const Tqe_Man* own = OwnManNow();
  if (Tqe_MsgSender* sender = HunterSender())
    sender->SendCmd130({Key}, own != nullptr ? own->GetProfession() : 0);
}

// PreyId is kept here and cleared by a later SetState or Reset. As StateTime restarts, FrameUpdate
// sends this message again after each kAnswerWaitMs spent in the state.
void Tqe_Hunter::GiveUp() {
  StateTime = FrameClock;
  State = GaveUp;
  if (Tqe_MsgSender* sender = HunterSender()) sender->SendCmd131({Key});
}

// ResetSegment restarts StateTime, from which the wait for an answer to the fight is counted. The
// own man's other chasers are released before the scene object is fired.
void Tqe_Hunter::StartFight() {
  ResetSegment();
  State = FightStarted;
  table_->CurrentFightKey = Key;
  table_->ReleaseOthers(Key);
  if (const auto& fire = TheHunterHooks().fireObject) fire(SceneObject);
}

// An object that is not ready, or an unset hook, ends the chase instead of starting a fight.
void Tqe_Hunter::Touch() {
  const auto& ready = TheHunterHooks().objectReady;
  if (ready && ready(SceneObject)) return StartFight();
  ResetSegment();
  GiveUp();
}

void Tqe_Hunter::AttackClick() {
  const HunterHooks& hooks = TheHunterHooks();
  const std::int32_t action = hooks.cursorActionKind ? hooks.cursorActionKind() : 0;
  // An unset hook counts as action 0, so the click does nothing. A monster already in or entering
  // a fight is left alone, and the cursor keeps its action.
  if ((action != 2 && action != 10) || State == FightStarted || State == Fighting || State == Hidden) return;
  if (hooks.cancelCursorAction) hooks.cancelCursorAction();
  StartFight();
}

void Tqe_Hunter::ReleasePrey() {
  const Tqe_Man* own = OwnManNow();
  // Letting go of the own man restarts the catch wait, so the same monster does not seize him
  // again at once. Other men's release leaves it as it was.
  if (PreyId != 0 && own != nullptr && PreyId == own->Id) CatchTime = FrameClock;
  PreyId = 0;
}

void Tqe_Hunter::Wander(std::uint32_t now) {
  const auto stop = [&] {
    State = Resting;
    StateTime = now;
    StartX = X;
    StartY = Y;
  };
  if (TargetX == StartX && TargetY == StartY) {
    X = TargetX;
    Y = TargetY;
    State = Resting;
    StateTime = now;
    return;
  }
  std::int32_t x = X, y = Y;
  // The new point is tested before it is taken, so the monster stops on its last free point
  // instead of entering a blocked cell.
  if (!StepSegment(RoamSpeed, x, y) || Blocked(x, y)) return stop();
  X = x;
  Y = y;
  if (X == TargetX && Y == TargetY) {
    State = Resting;
    StateTime = now;
    StartX = TargetX;
    StartY = TargetY;
  }
  // Has to come last: a catch sets State to Announced, which the change to Resting above would
  // otherwise overwrite.
  TryCatch();
}

void Tqe_Hunter::Chase(std::uint32_t now) {
  const Tqe_Man* prey = Prey();
  if (prey == nullptr) {
    // The chased man left the map: the chase ends.
    PreyId = 0;
    ResetSegment();
    State = Resting;
    FrameInterval = 120;
    return;
  }
  const Tqe_Man* own = OwnManNow();
  const bool ownPrey = prey == own;
  const std::int32_t dx = prey->GetX() - X, dy = prey->GetY() - Y;
  // A distance too long for the segment arithmetic is set to 5000, which simply lands in the
  // branch beyond 800.
  const double d = LongSegment(dx, dy) ? 5000.0 : std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  if (d < 60) {
    // Touching and giving up are decided only for the own man. A monster chasing another man just
    // waits here for its next state.
    if (ownPrey) Touch();
    return;
  }
  if (d > 800) {
    if (ownPrey) GiveUp();
    return;
  }
  if (TargetX == StartX && TargetY == StartY) {
    X = StartX = TargetX;
    Y = StartY = TargetY;
    SegmentTime = now;
    Repath();
  } else if (LongSegment(TargetX - StartX, TargetY - StartY)) {
    // An overlong segment cannot be stepped, so a new one starts from the present position.
    TargetX = StartX = X;
    TargetY = StartY = Y;
    SegmentTime = now;
    Repath();
  }
  std::int32_t x = X, y = Y;
  if (StepSegment(ChaseSpeed, x, y)) {
    X = x;
    Y = y;
  }
  const std::int64_t mx = prey->GetX() - PreyX, my = prey->GetY() - PreyY;
  if (X == TargetX && Y == TargetY) {
    StartX = TargetX;
    StartY = TargetY;
    SegmentTime = now;
    // SegmentTime is restarted before the new path; with the old time the next step would begin
    // well along the new segment.
    Repath();
  } else if (mx * mx + my * my > 30000) {
    StartX = X;
    StartY = Y;
    SegmentTime = now;
    Repath();
  }
  if (ownPrey && OutsideLeash()) GiveUp();
}

void Tqe_Hunter::FrameUpdate() {
  if (!Active) return;
  const std::uint32_t now = FrameClock;
  // The test for more than 600 keeps the unsigned difference from wrapping. A period of 1000
  // becomes 400.
  const std::uint32_t rest = ShortPauses() && RestPeriod > 600 ? RestPeriod - 600 : RestPeriod;
  TickAnimation();
  switch (State) {
    case Resting:
      if (now - StateTime > rest) {
        State = Wandering;
        PickRoamTarget();
        StartX = X;
        StartY = Y;
        SegmentTime = StateTime = now;
        Direction = Tqe_Man::DirectionTo(X, Y, TargetX, TargetY);
        // Comes after the state and times are set, because a catch replaces both State and
        // StateTime.
        TryCatch();
      }
      break;
    case GaveUp:
    case FightStarted:
      if (now - StateTime > kAnswerWaitMs) GiveUp();
      break;
    case Wandering: Wander(now); break;
    case Announced:
      if (now - StateTime > kAnswerWaitMs) {
        ResetSegment();
        State = Resting;
      }
      break;
    case Chasing: Chase(now); break;
    default: break;
  }
}

// Kind 0 hides the monster, 1 starts a chase, 2 a fight, 3 rests it where it stands and 4 rests it
// at home. Of these only kind 4 works out Active anew. Other kinds change nothing.
void Tqe_Hunter::SetState(std::uint8_t kind, std::int32_t manId) {
  switch (kind) {
    case 0:
      ResetSegment();
      State = Hidden;
      FrameInterval = 120;
      Active = 0;
      PreyId = 0;
      break;
    case 1: {
      const Tqe_ManManager* men = ManManager();
      // A man who is not on this map cannot be chased, so the former state stays whole.
      if (men == nullptr || men->IndexOfId(manId) < 0) return;
      ResetSegment();
      State = Chasing;
      FrameInterval = 90;
      PreyId = manId;
      // Repath needs PreyId set and must follow ResetSegment, which would wipe out the target it
      // finds.
      Repath();
      if (men->OwnMan != nullptr && men->OwnMan->Id == manId) CatchTime = FrameClock;
      break;
    }
    case 2:
      ResetSegment();
      State = Fighting;
      FrameInterval = 120;
      break;
    case 3:
      ResetSegment();
      State = Resting;
      ReleasePrey();
      FrameInterval = 120;
      break;
    case 4:
      // Home comes first, since ResetSegment copies the position into the new segment.
      PutHome();
      UpdateActive();
      ReleasePrey();
      ResetSegment();
      State = Resting;
      FrameInterval = 120;
      break;
    default: break;
  }
}

// A fighting monster only has its catch wait restarted. A hidden one returns home, while the
// others rest where they stand.
void Tqe_Hunter::Reset() {
  CatchTime = FrameClock;
  if (State == Fighting) return;
  if (State == Hidden) PutHome();
  UpdateActive();
  PreyId = 0;
  ResetSegment();
  State = Resting;
  FrameInterval = 120;
}

void Tqe_Hunter::Draw(std::int32_t viewX, std::int32_t viewY) {
  if (!Active || State == Hidden) return;
  const std::int32_t action = State == Wandering || State == Chasing ? 1 : 2;
  const std::int32_t x = X - viewX, y = Y - viewY;
  ManPainter& painter = TheManPainter();
  const std::uint8_t kind = Kind();
  if (kind == kTileMap) {
    painter.Figure(static_cast<HitObject*>(this), x, y, Figure, action, Direction, Frame, NpcId != kSeaMonster);
  } else if (kind == kPictureScene) {
    // Ids 55001 to 55004 keep their own figure during the event.
    const bool disguised = Hook(TheHunterHooks().eventMode) && (NpcId < 55001 || NpcId > 55004);
    painter.Figure(static_cast<HitObject*>(this), x, y, disguised ? EventFigure : Figure, action, Direction, Frame, false);
  }
}

void Tqe_Hunter::DrawName(std::int32_t viewX, std::int32_t viewY) {
  if (NpcId == kSeaMonster) return;
  ManPainter& painter = TheManPainter();
  const std::int32_t x = X - viewX - 40, y = Y - viewY;
  if (Record.sect >= 10 && Record.sect <= 37) painter.Text(x, y - 100, 0, 0x07E0, 0, 200, 15, SectName(Record.sect));
  const std::int16_t morality = Record.nameColourValue;
  // The limits themselves belong to the middle colour: 350 and -350 both give 0xFFE0.
  const std::int32_t colour = morality > 350 ? 0xFFFF : morality < -350 ? 0x07FF : 0xFFE0;
  painter.Text(x, y - 82, 0, colour, 0, 200, 15, Name);
}

void Tqe_Hunter::DrawFightMark(std::int32_t viewX, std::int32_t viewY) {
  if (State != Fighting) return;
  if (FrameClock - MarkTime > 240) {
    MarkTime = FrameClock;
    MarkFrame = MarkFrame >= 5 ? 0 : MarkFrame + 1;
  }
  const auto& picture = TheHunterHooks().fightMarkPicture;
  if (!picture) return;
  const std::int32_t x = X - viewX, y = Y - viewY;
  // The picture is a strip of six frames, each 80 by 60: frame 2 is cut from 160 to 240. It is
  // drawn at 40 by 30 on tile maps and at 60 by 45 elsewhere.
  const PixelRect source{80 * MarkFrame, 0, 80 * MarkFrame + 80, 60};
  const PixelRect target = Kind() == kTileMap ? PixelRect{x - 16, y - 120, x + 24, y - 90}
                                               : PixelRect{x - 24, y - 150, x + 36, y - 105};
  TheManPainter().CacheStretched(picture(), source, target);
}

// ---- the table ----

void Tqe_HunterManager::LoadFromScene() {
  const HunterHooks& hooks = TheHunterHooks();
  const std::int32_t count = std::min(hooks.placementCount ? hooks.placementCount() : 0, kSceneRecords);
  const std::uint8_t kind = Kind();
  const std::int32_t cell = kind == kTileMap ? 48 : kind == kPictureScene ? 20 : 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::optional<MonsterPlacement> record = hooks.placement ? hooks.placement(i) : std::nullopt;
    if (!record) continue;
    // The key is the record's number, not the slot. If record 1 is missing, records 0 and 2 take
    // slots 0 and 1 with keys 0 and 2, so look monsters up by key.
    Tqe_Hunter* hunter = HunterAt(AddHunter(static_cast<std::uint16_t>(i), record->SceneObject, record->NpcId));
    if (hunter == nullptr) break;
    hunter->Name = record->Name;
    hunter->X = hunter->StartX = hunter->HomeX = record->CellX * cell;
    hunter->Y = hunter->StartY = hunter->HomeY = record->CellY * cell;
    hunter->TargetX = hunter->X;
    hunter->TargetY = hunter->Y;
    if (record->Direction <= 7) hunter->Direction = record->Direction;
    hunter->HoursA = record->HoursA;
    hunter->HoursB = record->HoursB;
    // Needs the hours just copied in.
    hunter->UpdateActive();
  }
  if (Hook(hooks.eventMode)) DisguiseForEvent();
}

void Tqe_HunterManager::DisguiseForEvent() {
  for (const auto& hunter : hunters_)
    if (hunter && TakesEventDisguise(hunter->NpcId, hunter->EventFigure)) hunter->EventFigure = NewEventDisguise();
}

// Monsters are only appended, so a slot number holds until Clear. Each keeps a pointer to this
// table, which therefore has to stay where it is while they live.
int Tqe_HunterManager::AddHunter(std::uint16_t key, std::uint16_t sceneObject, std::uint16_t npcId) {
  if (HighWater() >= kSlots) return -1;
  hunters_.push_back(std::make_unique<Tqe_Hunter>(*this, key, sceneObject, npcId));
  ++live_;
  return HighWater() - 1;
}

int Tqe_HunterManager::IndexOfKey(std::uint16_t key) const {
  for (int i = 0; i < HighWater(); ++i)
    if (hunters_[static_cast<std::size_t>(i)] && hunters_[static_cast<std::size_t>(i)]->Key == key) return i;
  return -1;
}

Tqe_Hunter* Tqe_HunterManager::HunterAt(int slot) const {
  return slot >= 0 && slot < HighWater() ? hunters_[static_cast<std::size_t>(slot)].get() : nullptr;
}

void Tqe_HunterManager::Clear() {
  hunters_.clear();
  live_ = 0;
}

void Tqe_HunterManager::SetHunterState(std::uint16_t key, std::uint8_t kind, std::int32_t manId) {
  if (Tqe_Hunter* hunter = HunterAt(IndexOfKey(key))) hunter->SetState(kind, manId);
}

void Tqe_HunterManager::ResetAll() {
  for (const auto& hunter : hunters_)
    if (hunter) hunter->Reset();
}

void Tqe_HunterManager::FrameUpdate() {
  const std::uint8_t kind = Kind();
  if (kind == kZoneKind || kind == kHomeKind) return;
  // A monster's frame can start a fight and so run ReleaseOthers over this same list. That changes
  // states only; adding or clearing monsters from inside the loop would invalidate it.
  for (const auto& hunter : hunters_) {
    if (!hunter) continue;
    try {
      hunter->FrameUpdate();
    } catch (const std::exception& e) {
      // One monster's fault stops only its own frame.
      LogError("monster " + std::to_string(hunter->Key) + ": " + e.what());
    }
  }
}

void Tqe_HunterManager::CollectVisible(std::int32_t viewX, std::int32_t viewY) {
  const std::uint8_t kind = Kind();
  if (kind != kTileMap && kind != kPictureScene) return;
  Tqe_MapCtrl* view = MapView();
  if (view == nullptr) return;
  const bool tile = kind == kTileMap;
  // The margins let a figure standing just outside still show: with viewX 1000 on a tile map, x
  // from 955 to 1845 is taken. The lower margin is the larger one because name and mark are drawn
  // above the monster's point.
  const std::int32_t left = viewX - (tile ? 45 : 60), right = viewX + (tile ? 845 : 860);
  const std::int32_t bottom = viewY + (tile ? 630 : 660);
  for (const auto& hunter : hunters_)
    if (hunter && hunter->Active && hunter->X >= left && hunter->X <= right && hunter->Y >= viewY && hunter->Y <= bottom)
      view->AddDrawItem(hunter.get(), DrawKind::Hunter, 0, hunter->X, hunter->Y);
}

// Called when a fight starts: every other monster chasing the own man is put home and reports that
// it gave up. Those after other men go on.
void Tqe_HunterManager::ReleaseOthers(std::uint16_t key) {
  const Tqe_Man* own = OwnManNow();
  for (const auto& hunter : hunters_)
    if (hunter && hunter->Key != key && hunter->State == Tqe_Hunter::Chasing && own != nullptr && hunter->PreyId == own->Id) {
      hunter->PutHome();
      hunter->GiveUp();
    }
}

// Gives the next point to walk to, not the whole path. No value means the prey is too far off in
// cells, no finder exists or no way was found; the caller then keeps its old target.
std::optional<std::pair<std::int32_t, std::int32_t>> Tqe_HunterManager::ChaseStep(const Tqe_Hunter& hunter,
                                                                                  std::int32_t preyX, std::int32_t preyY) {
  const bool tileMap = Kind() == kTileMap;
  const std::int32_t cell = tileMap ? 16 : 20;
  const std::int32_t ax = hunter.X / cell, ay = hunter.Y / cell, bx = preyX / cell, by = preyY / cell;
  // These limits keep both ends inside the window without shortening. On a tile map a prey 780
  // pixels to the side of a monster at 0 is 48 cells away and gets no path, though Chase holds on
  // up to 800.
  if (std::abs(ax - bx) >= (tileMap ? 48 : 39) || std::abs(ay - by) >= (tileMap ? 36 : 29)) return std::nullopt;
  // Within one cell there is nothing to search, so the prey's exact point is the target.
  if (ax == bx && ay == by) return std::pair{preyX, preyY};
  const HunterWindow w = HunterWindowOver(tileMap, ax, ay, bx, by);
  Tqe_FindPath* found = Finder(tileMap);
  if (found == nullptr) return std::nullopt;
  Tqe_FindPath& finder = *found;
  for (std::int32_t r = 0; r < w.rows; ++r)
    for (std::int32_t c = 0; c < w.cols; ++c) {
      const std::int32_t x = (c + w.left) * cell, y = (r + w.top) * cell;
      bool blocked = true;
      if (!tileMap) {
        blocked = TheSceneLink().IsBlockedCell(r + w.top, c + w.left);
      } else if (const TVex_Draw* tiles = TileMap()) {
        // The same id test as in WaterMonster; the two have to change together, or roaming and
        // chasing would obey different ground.
        blocked = hunter.NpcId == kSeaMonster || (hunter.NpcId >= 50016 && hunter.NpcId <= 50020) ? tiles->IsSeaCell(x, y)
                                                                                                  : tiles->IsBlocked16(c + w.left, r + w.top);
      }
      finder.SetCell(c, r, blocked ? Tqe_FindPath::kBlocked : 0);
    }
  if (!finder.Find(ax - w.left, ay - w.top, bx - w.left, by - w.top)) return std::nullopt;
  finder.MakeCorners();
  if (finder.Count() < 2) return std::pair{preyX, preyY};
  // The second point of the path reduced to its corners. Column 7 with left 80 and cell 16 gives x
  // = 87 * 16 + 8 = 1400, the middle of that cell.
  const TGridPoint step = finder.Points()[1];
  return std::pair{(step.Col + w.left) * cell + cell / 2, (step.Row + w.top) * cell + cell / 2};
}

}  // namespace xv
