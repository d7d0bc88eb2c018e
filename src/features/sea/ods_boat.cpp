/*
 * Holds the fixed data of each ship kind and runs the ships of the sea maps: steering, stepping,
 * animation, drawing and, for computer-controlled ships, patrols and gunnery. The boat manager is
 * passed in to reach other ships, fort facilities and drawing. On each Tick a moving ship advances
 * by Vx and Vy, which the code here only ever sets to zero, and is then checked against the map.
 * Orders leave as ship commands with 16-bit coordinates. An NPC ship moves on every client, but
 * its move orders and shots come from the one whose own character is its target.
 */
#include "features/sea/ods_boat.h"

#include <cmath>
#include <cstdlib>

#include "core/gbk_text.h"
#include "core/net_common.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "features/sea/sea_zone_fort.h"
#include "windows/ods_units.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kGateMap = 9857;
constexpr std::int32_t kGateClosedFigure = 41195, kGateDamagedFigure = 41197;

// Row kind - 1: size group, figure, frame time, damaged figure, wreck figure, then the light's
// offset and size. Kind 7 shares the figure of kind 2 and kind 8 that of kind 1, so a figure
// number does not identify a kind.
constexpr std::array<BoatKindInfo, 8> kBoatKinds{{
    {0, 20601, 400, 20609, kWreckFigure, 110, 55, 214, 114},
    {0, 20602, 400, 20609, kWreckFigure, 110, 55, 214, 114},
    {1, 20603, 500, 20608, kWreckFigure, 110, 120, 220, 224},
    {1, 20604, 500, 20608, kWreckFigure, 110, 120, 220, 224},
    {2, 20605, 600, 20607, kWreckFigureLarge, 135, 130, 270, 224},
    {2, 20606, 600, 20607, kWreckFigureLarge, 135, 130, 270, 224},
    {0, 20602, 400, 0, 0, 110, 55, 214, 114},
    {0, 20601, 500, 20609, kWreckFigure, 110, 55, 214, 114},
}};

// Row kind - 1: figure, frame time, maximum, guns, damaged and wreck figure. TOds_NpcBoat::Create
// copies only the first two, so a new ship keeps Guns at 1 whatever the row says. More than 3 guns
// would not fit the target arrays.
constexpr std::array<NpcKindInfo, 6> kNpcKinds{{
    {20601, 400, 500, 1, 20609, kWreckFigure},
    {20602, 400, 1000, 1, 20609, kWreckFigure},
    {20603, 500, 1500, 2, 20608, kWreckFigure},
    {20604, 500, 2000, 2, 20608, kWreckFigure},
    {20605, 600, 2500, 3, 20607, kWreckFigureLarge},
    {20606, 600, 3000, 3, 20607, kWreckFigureLarge},
}};

// Pixel offsets from the ship's position to its bow, by size group and direction. Direction 0
// points up the screen and the numbers run counterclockwise: 2 is left, 4 down, 6 right.
constexpr std::array<std::array<std::pair<int, int>, 8>, 3> kBowOffsets{{
    {{{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}}},
    {{{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}}},
    {{{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}}},
}};

// Row zone - 1, with entries counted from 1. No row names its own zone, so each patrol order leads
// to a different one.
constexpr std::array<std::array<std::uint8_t, 5>, 12> kPatrolNext{{
    {6, 8, 10, 11, 12}, {8, 9, 10, 11, 12}, {7, 9, 10, 11, 12}, {5, 7, 9, 10, 11},
    {4, 6, 8, 11, 12},  {1, 5, 7, 9, 10},   {3, 4, 6, 8, 12},   {1, 2, 5, 7, 9},
    {2, 3, 4, 6, 8},    {1, 2, 3, 4, 6},    {1, 2, 3, 4, 5},    {1, 2, 3, 5, 7},
}};

// By direction, then elevation - 15. The 31 values bound 30 intervals, one for each elevation
// 15..44. Some rows dip, as 136, 132 in direction 1; such an interval is empty and GunElevation
// passes over it to the first one that holds the distance.
constexpr std::array<std::array<std::uint16_t, 31>, 8> kNpcRanges{{
    {70, 74, 81, 82, 89, 91, 98, 100, 108, 109, 117, 123, 126, 133, 134, 190, 194, 202, 206, 210, 278, 283, 288, 289, 290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204, 210, 209, 214, 215, 279, 281, 278, 281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403, 405, 406, 407, 408, 500, 502, 503, 504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283, 277, 274, 270, 276, 353, 348, 341, 348, 342, 406, 398, 392, 384, 389, 459},
    {70, 73, 69, 79, 76, 83, 82, 90, 100, 97, 94, 104, 101, 111, 109, 156, 167, 163, 173, 170, 232, 227, 239, 235, 247, 295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262, 258, 254, 261, 257, 339, 334, 329, 323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430, 427, 429, 426, 427, 527, 519, 521, 521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217, 219, 221, 223, 224, 293, 291, 294, 296, 298, 358, 354, 359, 361, 355, 465},
}};

// One character is drawn for each aim: eight of the ten keep the table's elevation, '2' lowers it
// by 10 and '3' raises it by 10, so some shots are fired off the true range.
constexpr std::string_view kGunModes = "1131112111";

std::array<std::uint16_t, 91> MakeHeadingTable() {
  std::array<std::uint16_t, 91> table{};
  for (int i = 1; i <= 89; ++i)
    table[static_cast<std::size_t>(i)] =
        static_cast<std::uint16_t>(std::lround(100.0 * std::tan(static_cast<double>(i) * 3.14159265358979323846 / 180.0)));
  // The rounded tangent of 75 degrees would be 373. With 372, a ratio of 3.73 in HeadingTo gives
  // 76 degrees instead of 75.
  table[75] = 372;
  // The tangent has no finite value at 90 degrees, so the entry takes the largest number 16 bits
  // hold.
  table[90] = 65535;
  return table;
}

// One 100 ms movement step of the exact position; the surplus of the elapsed time counts toward
// the next step. False when less than a step's time has passed.
bool StepPosition(std::int32_t& x, std::int32_t& y, std::int32_t vx, std::int32_t vy, std::uint32_t& clock,
                  std::uint32_t now) {
  // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps past
  // zero.
  const std::uint32_t elapsed = now - clock;
  if (elapsed < kBoatStepMs) return false;
  // The result is rounded to whole pixels at each step and the fraction is lost. A velocity of 100
  // moves 1000 to 1012.59, stored as 1013; a velocity of 3 adds 0.38 and never moves the ship.
  x = static_cast<std::int32_t>(std::nearbyint(x + vx * kBoatStepFactor));
  y = static_cast<std::int32_t>(std::nearbyint(y + vy * kBoatStepFactor));
  // This equals the old clock plus 100. With the clock at 1000 and now at 1250 it becomes 1100, so
  // the next call steps again at once; a late ship catches up one step per call.
  clock = now - (elapsed - kBoatStepMs);
  return true;
}

bool InMap(std::int32_t x, std::int32_t y) { return x >= 0 && y >= 0 && x < kSeaMapWidth && y < kSeaMapHeight; }

// Left and top belong to the rectangle, right and bottom do not, so neighbouring rectangles share
// no point.
bool Inside(const PixelRect& r, std::int32_t x, std::int32_t y) {
  return r.left <= x && x < r.right && r.top <= y && y < r.bottom;
}

// Coordinates are sent as 16-bit words. The senders that test with this drop the message for a
// point outside 0..65535, which the cast would otherwise turn into a different place.
bool FitsWord(std::int32_t v) { return v >= 0 && v <= 0xFFFF; }

// Advances the figure and the light over it, each on its own clock. A late call moves one frame
// only, because the clock is set to now. A sinking ship keeps its last frame, and a frame time of
// 0 holds the figure still.
void Animate(std::uint8_t state, std::uint16_t frameTime, std::uint8_t frameCount, std::uint8_t& frame,
             std::uint32_t& frameClock, std::uint8_t lightFrames, std::uint8_t& lightFrame, std::uint32_t& lightClock,
             std::uint32_t now) {
  if (state == kBoatSinking) return;
  if (frameTime != 0 && now - frameClock > frameTime) {
    frameClock = now;
    // A frame count of 0 has to be caught here, since the remainder would divide by zero.
    frame = frameCount == 0 ? 0 : static_cast<std::uint8_t>((frame + 1) % frameCount);
  }
  if (now - lightClock > 150) {
    lightClock = now;
    // The light runs from 0 to lightFrames inclusive: with the default of 1 it alternates between
    // 0 and 1.
    lightFrame = static_cast<std::uint8_t>(lightFrame + 1 > lightFrames ? 0 : lightFrame + 1);
  }
}

}  // namespace

const BoatKindInfo* BoatKindOf(int kind) {
  return kind >= 1 && kind <= 8 ? &kBoatKinds[static_cast<std::size_t>(kind - 1)] : nullptr;
}

std::pair<int, int> BowOffset(std::uint8_t group, std::uint8_t direction) {
  // A group above 2 uses the large ship's row and the direction wraps at 8, so no argument reads
  // outside the table.
  return kBowOffsets[std::min<std::size_t>(group, 2)][direction & 7];
}

const NpcKindInfo* NpcKindOf(int kind) {
  return kind >= 1 && kind <= 6 ? &kNpcKinds[static_cast<std::size_t>(kind - 1)] : nullptr;
}

const std::array<std::uint16_t, 91>& HeadingTable() {
  static const std::array<std::uint16_t, 91> table = MakeHeadingTable();
  return table;
}

// Finds the angle off the vertical, 0..90, as the first degree whose tangent is not below |dx| /
// |dy|, then uses the direction to place it in the full circle: 90 is right, 180 down, 270 left.
// From (100, 100) to (200, 0) the ratio is 1.0, entry 45 matches, and direction 7 gives 45; the
// mirrored course to (0, 0) has direction 1 and gives 315.
std::uint16_t HeadingTo(std::uint8_t direction, std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty) {
  // The differences are taken in 64 bits so that far apart coordinates cannot overflow.
  const std::int64_t ax = std::llabs(static_cast<std::int64_t>(x) - tx);
  const std::int64_t dy = static_cast<std::int64_t>(y) - ty;
  // A level course has no ratio to look up and would divide by zero. Two equal points also end
  // here and give 90.
  if (dy == 0) return x > tx ? 270 : 90;
  const float r = static_cast<float>(ax) / static_cast<float>(std::llabs(dy));
  int i = 0;
  if (r != 0.0f) {
    for (int k = 1; k <= 90; ++k) {
      if (r <= static_cast<float>(HeadingTable()[static_cast<std::size_t>(k)]) / 100.0f) {
        i = k;
        break;
      }
    }
  }
  // The odd directions lie within one quadrant. The even ones straddle an axis, so the target's
  // side decides between two formulas. Straight up gives 360 in case 0, not 0.
  switch (direction) {
    case 0: return static_cast<std::uint16_t>(tx > x ? i : 360 - i);
    case 1: return static_cast<std::uint16_t>(360 - i);
    case 2: return static_cast<std::uint16_t>(ty > y ? i + 180 : 360 - i);
    case 3: return static_cast<std::uint16_t>(i + 180);
    case 4: return static_cast<std::uint16_t>(tx > x ? 180 - i : i + 180);
    case 5: return static_cast<std::uint16_t>(180 - i);
    case 6: return static_cast<std::uint16_t>(ty > y ? 180 - i : i);
    default: return static_cast<std::uint16_t>(i);
  }
}

const std::array<std::uint8_t, 5>& PatrolNextZones(int zone) {
  // A zone outside 1..12 is read as the nearest valid one.
  return kPatrolNext[static_cast<std::size_t>(std::clamp(zone, 1, 12) - 1)];
}

// Each edge is limited on one side only, so a rectangle lying wholly beyond the map comes out with
// its edges crossed. PickDestination checks the width before it draws a point.
PixelRect ClampToSeaMap(PixelRect rect) {
  if (rect.left < 0) rect.left = 0;
  if (rect.top < 0) rect.top = 0;
  if (rect.right > kSeaMapWidth - 1) rect.right = 12750;
  if (rect.bottom > kSeaMapHeight - 1) rect.bottom = 9550;
  return rect;
}

const std::array<std::uint16_t, 31>& NpcRangeRow(std::uint8_t direction) { return kNpcRanges[direction & 7]; }

// --- player ships ---

std::unique_ptr<TOds_Boat> TOds_Boat::Create(int kind) {
  // Fills in only what the kind determines. Id, position, velocity, durability and name keep their
  // defaults.
  const BoatKindInfo* info = BoatKindOf(kind);
  if (info == nullptr) return nullptr;
  auto boat = std::make_unique<TOds_Boat>();
  boat->Kind = static_cast<std::uint8_t>(kind);
  boat->Figure = info->figure;
  boat->FrameTime = info->frameMs;
  boat->LightX = info->lightX;
  boat->LightY = info->lightY;
  boat->LightWidth = info->lightW;
  boat->LightHeight = info->lightH;
  return boat;
}

void TOds_Boat::SetState(std::uint8_t state) {
  // Repeating the current state must not restart the animation, hence the early return. SteerTo
  // writes State directly and so keeps the frame.
  if (state == State) return;
  State = state;
  Frame = 0;
}

std::pair<std::int32_t, std::int32_t> TOds_Boat::BowPoint() const {
  // A kind without a row falls back to the small ship's offsets.
  const auto [dx, dy] = BowOffset(BoatKindOf(Kind) ? BoatKindOf(Kind)->group : 0, Direction);
  return {X + dx, Y + dy};
}

// Turns the ship at once on this client, then reports the course if the own character is its
// captain and the course has really changed. Neither the velocity nor DestX and DestY are set
// here.
void TOds_Boat::SteerTo(TOds_BoatManager& manager, std::int32_t tx, std::int32_t ty) {
  if (Hidden) return;
  PrevDestX = DestX;
  PrevDestY = DestY;
  State = kBoatMoving;
  Direction = static_cast<std::uint8_t>(DirectionOf(X, Y, tx, ty));
  // PrevDestX and PrevDestY were just copied from the current destination, so this drops an order
  // to the place the ship is already bound for.
  if (Id != sea::OwnId() || (tx == PrevDestX && ty == PrevDestY)) return;
  const std::uint16_t heading = HeadingTo(Direction, X, Y, tx, ty);
  // Heading keeps the last accepted course, so small turns add up: after 45 a course of 47 is not
  // sent, but 48 is. An ignored turn has still changed State and Direction above.
  if (std::abs(static_cast<int>(heading) - static_cast<int>(Heading)) < 3) return;
  Heading = heading;
  if (FitsWord(tx) && FitsWord(ty)) {
    TNetCommon_Write out;
    out.WriteWord(heading);
    out.WriteWord(static_cast<std::uint16_t>(tx));
    out.WriteWord(static_cast<std::uint16_t>(ty));
    out.WriteByte(Direction);
    sea::SendShip(kShipSteer, out.GetBuffer());
  }
  (void)manager;
  if (TOds_CtrlBoat* window = CtrlBoat()) window->MarkUnderWay();
}

void TOds_Boat::Clicked(TOds_BoatManager& manager) {
  if (Kind == 8 || !manager.AtSea || manager.OwnShip() != this) return;
  if (const auto& fortWar = TheSeaLinks().fortWarOn; sea::MapId() == kGateMap && fortWar && fortWar()) return;
  TOds_CtrlBoat* window = CtrlBoat();
  // A ship's id is its captain's character id, so the captain passes without this test. Others are
  // turned back while they hold one of the three posts; with no control window there is nothing to
  // test and they pass.
  if (sea::OwnId() != manager.OwnShipId && window &&
      (window->OwnAtMast || window->OwnAtBattery || window->OwnAtRepair)) {
    sea::Note("你不是待命人员，无法到甲板上"_gbk);
    return;
  }
  manager.GoOnDeck();
}

void TOds_Boat::Tick(TOds_BoatManager& manager, std::uint32_t now) {
  const bool own = manager.OwnShip() == this;
  // Tried again on each tick until a report has gone out. ReportAttackTarget returns at once for
  // other kinds than 8, so the flag stays 0 for them.
  if (own && !TargetReported) {
    const auto& position = TheSeaLinks().ownPosition;
    if (const auto p = position ? position() : std::nullopt) ReportAttackTarget(manager, p->first, p->second);
  }
  if (own && Camp < 2 && sea::MapId() == kGateMap) UpdateZoneFacilities(manager);
  // The report and the gates come before this return and therefore go on while the own ship sinks.
  if (State == kBoatSinking) return;
  if (State == kBoatMoving) {
    // Tested before the step, so a ship that lands on its goal stays in the moving state until the
    // next tick, and that tick skips its animation.
    if (ExactX == DestX && ExactY == DestY) {
      State = kBoatIdle;
      return;
    }
    // ExactX and ExactY are the position that is stepped; X and Y follow as copies that the rest
    // of the code reads.
    if (StepPosition(ExactX, ExactY, Vx, Vy, StepClock, now)) {
      X = ExactX;
      Y = ExactY;
    }
    // Carries the own character along with the ship, on the captain's client only.
    if (Id == sea::OwnId() && own)
      if (const auto& place = TheSeaLinks().placeOwn) place(X, Y);
    // The exact position has to be reset too, or the next step would start again from the negative
    // value.
    if (X < 0 || Y < 0) {
      X = std::max(X, 0);
      Y = std::max(Y, 0);
      ExactX = X;
      ExactY = Y;
      State = kBoatIdle;
    }
    const auto [bx, by] = BowPoint();
    // The ship halts when IsSeaCell answers true for its bow or its own point. Only the velocity
    // is cleared: the state stays moving, so the ship lies still with its moving figure. A bow off
    // the map is not looked up.
    if (InMap(bx, by) && (bx < 0 || by < 0 || sea::IsSeaCell(bx, by) || sea::IsSeaCell(X, Y))) {
      Vx = 0;
      Vy = 0;
    }
  }
  Animate(State, FrameTime, FrameCount, Frame, FrameClock, LightFrames, LightFrame, LightClock, now);
}

// Searches around (x, y) in a fixed order and stops at the first match, so at most one report is
// sent: for camp 2 the mark's region and then the gates, after that player ships, and NPC ships
// last.
void TOds_Boat::ReportAttackTarget(TOds_BoatManager& manager, std::int32_t x, std::int32_t y) {
  if (Kind != 8) return;
  auto report = [&](std::int32_t px, std::int32_t py) {
    TNetCommon_Write out;
    out.WriteWord(static_cast<std::uint16_t>(px));
    out.WriteWord(static_cast<std::uint16_t>(py));
    if (const auto& send = TheSeaLinks().sendHome69) send(out.GetBuffer());
    // Set even when no send link is installed, which ends the retries in Tick.
    TargetReported = 1;
  };
  if (Camp == 2) {
    if (const Tmir_SeaZoneMark* mark = manager.Mark(); mark != nullptr && mark->Region.Contains(x, y)) {
      report(x, y);
      return;
    }
    for (int i = 0; i < manager.FacilityCount; ++i) {
      const Tmir_SeaZoneEqu* fort = manager.FacilityAt(i);
      // A gate with no hit points left is no longer a target.
      if (fort && fort->Kind == kKindGate && fort->HitPoints != 0 && fort->GateRegion.Contains(x, y)) {
        report(x, y);
        return;
      }
    }
  }
  // In the headquarters' fort war only the other camp's ships are targets.
  const auto& fortWar = TheSeaLinks().fortWarOn;
  const bool otherCampOnly = sea::MapId() == kGateMap && fortWar && fortWar();
  // The area reaches 60 pixels to each side, 40 up and 50 down. Around (1000, 1000) it takes x
  // 940..1059 and y 960..1049.
  const PixelRect area{x - 60, y - 40, x + 60, y + 50};
  for (int i = 0; i < manager.PlayerHighWater(); ++i) {
    const TOds_Boat* ship = manager.BoatAt(i);
    if (ship && ship != this && (!otherCampOnly || ship->Camp != Camp) && Inside(area, ship->X, ship->Y)) {
      report(X, Y);
      return;
    }
  }
  for (int i = 0; i < manager.NpcHighWater; ++i) {
    const TOds_NpcBoat* npc = manager.NpcAt(i);
    if (npc && Inside(area, npc->X, npc->Y)) {
      report(npc->X, npc->Y);
      return;
    }
  }
}

void TOds_Boat::UpdateZoneFacilities(TOds_BoatManager& manager) const {
  static const FortRegion kBeforeGate1({{5250, 5340}, {5460, 5460}, {5460, 5710}, {5160, 5550}});
  static const FortRegion kBeforeGate2({{4720, 5730}, {4940, 5850}, {4940, 6110}, {4630, 5940}});
  bool at1 = false, at2 = false;
  // A ship of any camp opens a gate. The scan ends early once both gates have a ship in front.
  for (int i = 0; i < manager.PlayerHighWater() && !(at1 && at2); ++i) {
    if (const TOds_Boat* ship = manager.BoatAt(i)) {
      at1 = at1 || kBeforeGate1.Contains(ship->X, ship->Y);
      at2 = at2 || kBeforeGate2.Contains(ship->X, ship->Y);
    }
  }
  if (manager.Mark() == nullptr) return;
  for (int i = 0; i < manager.FacilityCount; ++i) {
    Tmir_SeaZoneEqu* gate = manager.FacilityAt(i);
    // The two gates are told apart from other facilities, and from each other, by their X
    // coordinate alone.
    if (gate == nullptr || (gate->X != kGate1X && gate->X != kGate2X)) continue;
    const bool open = gate->X == kGate1X ? at1 : at2;
    // Each closed figure (whole, damaged) has its open twin right after it.
    for (const std::int32_t closed : {kGateClosedFigure, kGateDamagedFigure}) {
      // A ship in front turns 41195 into 41196 and 41197 into 41198, and its leaving turns them
      // back. The pairs do not overlap, so a figure changed in the first round is not changed
      // again in the second; figures outside the pairs are left alone.
      if (open && gate->Figure == closed) gate->Figure = closed + 1;
      else if (!open && gate->Figure == closed + 1) gate->Figure = closed;
    }
  }
}

void TOds_Boat::Draw(TOds_BoatManager& manager, std::int32_t vx, std::int32_t vy) {
  if (Hidden || (TheSeaLinks().sceneKind && TheSeaLinks().sceneKind() != 0)) return;
  // Action 2 serves both idle and sinking, 1 is moving, and 0 is left for other states.
  const std::uint8_t action = State == kBoatIdle || State == kBoatSinking ? 2 : State == kBoatMoving ? 1 : 0;
  const std::uint8_t effect = Kind == 8 || (Kind == 7 && State != kBoatSinking) ? 10 : 0;
  manager.DrawFigure(Figure, X - vx, Y - vy, Direction, Frame, action, effect, static_cast<const HitObject*>(this));
  // The kind's row is used without a null test, so Kind must be 1..8, as Create sets it.
  if (State != kBoatSinking && manager.NightLights())
    manager.DrawLights(BoatKindOf(Kind)->group, LightFrame, X - vx - LightX, Y - vy - LightY);
}

void TOds_Boat::DrawName(std::int32_t vx, std::int32_t vy) const {
  const auto n = static_cast<std::int32_t>(Name.size());
  // Centres the name in a 128 pixel box around the ship, counting 8 pixels per byte. Ten bytes
  // take 80 pixels and start 40 left of the ship; a name over 16 bytes gives a negative margin and
  // still stays centred.
  TOds_BoatManager::DrawText(Name, X - vx - 64 + (128 - 8 * n) / 2, Y - vy - 20, Camp >= 2 ? 0xFC00 : 0xFFFF);
}

// --- NPC ships ---

std::unique_ptr<TOds_NpcBoat> TOds_NpcBoat::Create(int kind) {
  const NpcKindInfo* info = NpcKindOf(kind);
  if (info == nullptr) return nullptr;
  auto npc = std::make_unique<TOds_NpcBoat>();
  // Never null here, since the NPC kinds 1..6 all have a row among the player kinds 1..8.
  const BoatKindInfo* look = BoatKindOf(kind);
  npc->Kind = static_cast<std::uint8_t>(kind);
  npc->Figure = info->figure;
  npc->FrameTime = info->frameMs;
  npc->LightX = look->lightX;
  npc->LightY = look->lightY;
  npc->LightWidth = look->lightW;
  npc->LightHeight = look->lightH;
  npc->MarkerPicture = TOds_BoatManager::PictureNumber("seaf78");
  return npc;
}

void TOds_NpcBoat::SetState(std::uint8_t state) {
  if (state == State) return;
  State = state;
  Frame = 0;
}

std::pair<std::int32_t, std::int32_t> TOds_NpcBoat::BowPoint() const {
  const auto [dx, dy] = BowOffset(BoatKindOf(Kind) ? BoatKindOf(Kind)->group : 0, Direction);
  return {X + dx, Y + dy};
}

// A TargetId of 0 means no prey, so an own id of 0 cannot claim the ship.
bool TOds_NpcBoat::BrainHere() const { return TargetId != 0 && TargetId == sea::OwnId(); }

// Cuts the home rectangle into a grid of four by four and keeps the twelve cells on its rim. For x
// from 1000 to 3000 a cell is 500 wide and zone 6 covers 2500..3000. HomeRect must be set first,
// and the zones do not follow a later change of it.
void TOds_NpcBoat::BuildPatrolZones() {
  const PixelRect& h = HomeRect;
  const std::int32_t w = (h.right - h.left) / 4, ht = (h.bottom - h.top) / 4;
  auto cell = [&](int column, int row) {
    return ClampToSeaMap({h.left + column * w, h.top + row * ht, h.left + (column + 1) * w, h.top + (row + 1) * ht});
  };
  // Zones 1..4 the top row, 5 and 6 the second row's ends, 7 and 8 the third's, 9..12 the bottom.
  const std::array<std::pair<int, int>, kNpcZones> cells{
      {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {3, 1}, {0, 2}, {3, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}}};
  for (std::size_t i = 0; i < cells.size(); ++i) Zones[i] = cell(cells[i].first, cells[i].second);
}

bool TOds_NpcBoat::PickDestination(TOds_BoatManager& manager) {
  if (Chase) {
    const TOds_Boat* target = manager.BoatAt(manager.IndexOfBoat(TargetId));
    if (target == nullptr) return false;
    // Close to the prey, the goal moves 100 pixels past it on the far side, so the ship sails by
    // instead of stopping on top of it. From (500, 500) with the prey at (560, 450) it becomes
    // (660, 350).
    if (std::abs(target->X - X) <= 100 && std::abs(target->Y - Y) <= 100) {
      DestX = X <= target->X ? target->X + 100 : target->X - 100;
      DestY = target->Y < Y ? target->Y - 100 : target->Y + 100;
    } else {
      DestX = target->X;
      DestY = target->Y;
    }
    return true;
  }
  const auto& next = PatrolNextZones(CurrentZone);
  const std::uint8_t zone = next[static_cast<std::size_t>(sea::Random(5))];
  const PixelRect& z = Zones[static_cast<std::size_t>(zone - 1)];
  auto inside = [](std::int32_t low, std::int32_t high) {
    // Fewer than 2 pixels leave no whole number strictly between the edges, and the loop below
    // would never end. Crossed edges from ClampToSeaMap are caught here as well.
    if (high - low < 2) return 0;
    std::int32_t v = 0;
    // The draw can hit the high edge itself, and is then repeated.
    do v = low + sea::Random(high - low) + 1;
    while (!(low < v && v < high));
    return v;
  };
  DestX = inside(z.left, z.right);
  DestY = inside(z.top, z.bottom);
  CurrentZone = zone;
  LastOrderTick = sea::Now();
  return true;
}

void TOds_NpcBoat::MoveTo(std::int32_t tx, std::int32_t ty) {
  DestX = tx;
  DestY = ty;
  StartX = X;
  StartY = Y;
  State = kBoatMoving;
  Direction = static_cast<std::uint8_t>(DirectionOf(X, Y, tx, ty));
  Heading = HeadingTo(Direction, X, Y, tx, ty);
  // The ship has already taken its new course on this client; a point that does not fit a word or
  // a negative id only suppresses the message.
  if (!FitsWord(tx) || !FitsWord(ty) || Id < 0) return;
  TNetCommon_Write out;
  out.WriteDWord(static_cast<std::uint32_t>(Id));
  out.WriteWord(Heading);
  out.WriteWord(static_cast<std::uint16_t>(tx));
  out.WriteWord(static_cast<std::uint16_t>(ty));
  out.WriteByte(Direction);
  sea::SendShip(kShipNpcMove, out.GetBuffer());
}

// Starts a new salvo when more than 8 seconds have passed. Group 0 aims at the ship with the
// TargetId, groups 1 and 2 at the first two others in the engagement area, in slot order. All guns
// of a group get the same point, and (0, 0) means no target.
void TOds_NpcBoat::RefreshTargets(TOds_BoatManager& manager, std::uint32_t now) {
  if (now - LastRefreshTick <= 8000) return;
  const TOds_Boat* chased = manager.BoatAt(manager.IndexOfBoat(TargetId));
  for (int gun = 0; gun < Guns && gun < 3; ++gun) {
    TargetX[0][static_cast<std::size_t>(gun)] = chased ? chased->X : 0;
    TargetY[0][static_cast<std::size_t>(gun)] = chased ? chased->Y : 0;
  }
  std::size_t group = 1;
  for (int i = 0; i < manager.PlayerHighWater() && group < 3; ++i) {
    const TOds_Boat* ship = manager.BoatAt(i);
    // The chased ship already fills group 0 and must not take a second group.
    if (!ship || ship == chased || !Inside(EngagementArea, ship->X, ship->Y)) continue;
    for (int gun = 0; gun < Guns && gun < 3; ++gun) {
      TargetX[group][static_cast<std::size_t>(gun)] = ship->X;
      TargetY[group][static_cast<std::size_t>(gun)] = ship->Y;
    }
    ++group;
  }
  // Makes the guns ready again, which FireGuns leaves spent after the last one.
  NextGun = 1;
  AllFired = 0;
  LastRefreshTick = now;
}

// Fires one gun per call, at up to three targets, with more than a second between guns. Three guns
// thus need three calls, after which the ship is silent until RefreshTargets reloads.
void TOds_NpcBoat::FireGuns(std::uint32_t now) {
  if (AllFired || now - LastFireTick <= 1000) return;
  const auto gun = static_cast<std::size_t>(std::clamp<int>(NextGun, 1, 3) - 1);
  for (std::size_t group = 0; group < 3; ++group) {
    std::int32_t& tx = TargetX[group][gun];
    std::int32_t& ty = TargetY[group][gun];
    if (tx == 0 && ty == 0) continue;
    const int elevation = GunElevation(tx, ty);
    // An unreachable point is skipped without being cleared.
    if (elevation == -1) continue;
    if (FitsWord(tx) && FitsWord(ty) && Id >= 0) {
      TNetCommon_Write out;
      out.WriteDWord(static_cast<std::uint32_t>(Id));
      out.WriteWord(static_cast<std::uint16_t>(tx));
      out.WriteWord(static_cast<std::uint16_t>(ty));
      out.WriteByte(static_cast<std::uint8_t>(elevation));
      out.WriteByte(3);
      sea::SendShip(kShipNpcShot, out.GetBuffer());
    }
    // Clearing the point keeps this gun from firing at it twice, and happens even if the message
    // was not sent.
    tx = 0;
    ty = 0;
  }
  ++NextGun;
  if (NextGun > Guns) AllFired = 1;
  LastFireTick = now;
}

int TOds_NpcBoat::GunElevation(std::int32_t tx, std::int32_t ty) const {
  const char mode = kGunModes[static_cast<std::size_t>(sea::Random(10))];
  const auto d = static_cast<std::int32_t>(std::lround(std::hypot(static_cast<double>(tx - X), static_cast<double>(ty - Y))));
  const auto& row = NpcRangeRow(static_cast<std::uint8_t>(DirectionOf(X, Y, tx, ty)));
  for (int e = 15; e <= 44; ++e) {
    // In direction 0 a distance of 90 lies between 89 and 91 and gives elevation 19. Mode '3'
    // makes it 29; mode '2' would make it 9, which the clamp raises to 15. Below 70 or from 396 on
    // nothing matches and the result is -1.
    if (row[static_cast<std::size_t>(e - 15)] <= d && d < row[static_cast<std::size_t>(e - 14)]) {
      const int chosen = mode == '2' ? e - 10 : mode == '3' ? e + 10 : e;
      return std::clamp(chosen, 15, 85);
    }
  }
  return -1;
}

bool TOds_NpcBoat::InHomeRect(std::int32_t x, std::int32_t y) const { return Inside(HomeRect, x, y); }

// Every client moves and animates the ship; orders and gunfire follow only where BrainHere holds.
// The flag is read once, so the whole tick acts on one answer.
void TOds_NpcBoat::Tick(TOds_BoatManager& manager, std::uint32_t now) {
  const bool brain = BrainHere();
  if (State == kBoatMoving) {
    if (StepPosition(X, Y, Vx, Vy, StepClock, now) && (X < 0 || Y < 0)) {
      X = std::max(X, 0);
      Y = std::max(Y, 0);
      State = kBoatIdle;
    }
    const auto [bx, by] = BowPoint();
    if (InMap(bx, by)) {
      if (bx < 0 || by < 0) {
        Vx = Vy = 0;
      } else if (sea::IsSeaCell(bx, by) || sea::IsSeaCell(X, Y)) {
        Vx = Vy = 0;
        // Remembered so that the orders below send the ship home instead of to a new zone.
        Blocked = 1;
      }
    }
  }
  // Only a ship in the moving state gets orders here, at most one in 4 seconds; one that has gone
  // idle is left alone.
  if (State == kBoatMoving && brain && now - LastOrderTick > 4000) {
    const SerShipRecord* record = manager.SerShip(manager.FindSerShip(Id));
    // Once home is the destination the order is not repeated. A blocked ship without a record gets
    // no order at all.
    if (Blocked && record && DestX != record->HomeX && DestY != record->HomeY) {
      MoveTo(record->HomeX, record->HomeY);
      // An unblocked ship is left on its course while it is inside its home rectangle and making
      // way. It gets a new goal when it has stopped or strayed outside.
      LastOrderTick = now;
    } else if (!Blocked && !(InHomeRect(X, Y) && (Vx != 0 || Vy != 0))) {
      if (PickDestination(manager)) {
        MoveTo(DestX, DestY);
        LastOrderTick = now;
      } else {
        // Reached when the chased ship can no longer be found.
        State = kBoatIdle;
      }
    }
  }
  if (State == kBoatSinking) return;
  Animate(State, FrameTime, FrameCount, Frame, FrameClock, LightFrames, LightFrame, LightClock, now);
  if (brain) {
    RefreshTargets(manager, now);
    FireGuns(now);
  }
}

void TOds_NpcBoat::Draw(TOds_BoatManager& manager, std::int32_t vx, std::int32_t vy) {
  // The ship is only flagged here, since the manager owns it. The flag is set while drawing, so a
  // wreck that is not drawn is not flagged.
  if (State == kBoatSinking && sea::Now() - SinkingTick > 4000) {
    Remove = 1;
    return;
  }
  if (TheSeaLinks().sceneKind && TheSeaLinks().sceneKind() != 0) return;
  const std::uint8_t action = State == kBoatIdle || State == kBoatSinking ? 2 : State == kBoatMoving ? 1 : 0;
  manager.DrawFigure(Figure, X - vx, Y - vy, Direction, Frame, action, 0, static_cast<const HitObject*>(this));
  if (State != kBoatSinking && manager.NightLights())
    manager.DrawLights(BoatKindOf(Kind)->group, LightFrame, X - vx - LightX, Y - vy - LightY);
}

void TOds_NpcBoat::DrawName(std::int32_t vx, std::int32_t vy) const {
  TOds_BoatManager::DrawMarker(MarkerPicture, X - vx - 14, Y - vy - 120);
  const auto n = static_cast<std::int32_t>(Name.size());
  TOds_BoatManager::DrawText(Name, X - vx - 64 + (128 - 8 * n) / 2, Y - vy - 20, 0xFFFF);
}

}  // namespace xv
