// The circling flight of a couple: the ring of eight points, a man's start, the second man
// paired onto the first one's ring, the landing and the end.

#include <algorithm>

#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "world/characters/man_pictures.h"
#include "world/characters/man_utils.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

// The ring's radius, which is also how far StartFlight shifts the ring's centre so that the man's
// own spot lies on the circle.
constexpr std::int32_t kFlightRadius = 30;
constexpr std::int32_t kOtherMenSeconds = 10000;
// Divides the amount the hook gives for the own man into whole seconds: 1000 gives 20, and
// anything under 50 gives 0.
constexpr std::int32_t kPoolPerSecond = 50;
constexpr std::int32_t kPairCursor = 54;
constexpr std::string_view kPairCursorFile = "cursor\\Cur25_02.ani";
constexpr std::int32_t kFlightSpeedStart = 255, kLandingSpeed = 101;

// The picture bit is the one mark of being in the air. StartFlight and PairFlight set it and
// StopFlight clears it, so a man who is already landing still counts as in flight.
bool InFlight(const Tqe_Man& man) { return (man.EffectBits & Tqe_Man::kFlightPictureBit) != 0; }

// The result is the undivided amount, which both callers divide by kPoolPerSecond. Without a hook
// it is 0, which leaves the own man no flight time.
std::int32_t OwnFlightSeconds(const Tqe_Man& man) {
  const auto& seconds = TheCharacterHooks().ownFlightSeconds;
  return seconds ? seconds(man.GetProfession()) : 0;
}

// The point the flight moves: the sea-view position on a ship, else the map position.
void PutAt(Tqe_Man& man, bool sea, std::int32_t x, std::int32_t y) {
  if (sea) {
    man.SeaX = x;
    man.SeaY = y;
  } else {
    man.SetX(x);
    man.SetY(y);
  }
}

// Takes a man off on his ring: set down on the point before `point`, heading for `point`, circling
// (cx, cy), with the flight picture's first frame and pace.
struct TakeOff {
  // Index of the point he heads for. It must lie between 1 and 7, because the point before it is
  // read as his starting place.
  std::uint8_t point;
  std::int32_t cx, cy;
  std::int32_t picFrame;
  std::uint32_t picInterval;
  std::uint8_t direction;
};

// FlightPoints must be filled before this call, by SetFlightRing or by copying another man's ring.
// The flight bit, the remaining seconds and the Flying mark are left to the caller.
void TakeOffOnRing(Tqe_Man& man, bool sea, const TakeOff& t) {
  // With point 7 he is put on element 6 and heads for element 7.
  const auto [px, py] = man.FlightPoints[static_cast<std::size_t>(t.point - 1)];
  PutAt(man, sea, px, py);
  man.DestX = man.FlightPoints[t.point].first;
  man.DestY = man.FlightPoints[t.point].second;
  man.SegmentStartX = man.CentreX = t.cx;
  man.SegmentStartY = man.CentreY = t.cy;
  man.SetMotion(kMotionFlying, 0, 100, 8);
  man.FlightPicFrame = t.picFrame;
  man.FlightStart = FrameClock;
  man.FlightPicInterval = t.picInterval;
  man.FlightPoint = t.point;
  man.Direction = t.direction;
  man.FlightHeight = 0;
  man.FlightSpeedPercent = kFlightSpeedStart;
}

}  // namespace

// Only fills the man's table of points and moves nobody. TakeOffOnRing reads the table afterwards.
void Tqe_ManManager::SetFlightRing(Tqe_Man& man, std::int32_t x, std::int32_t y) {
  const auto ring = RingPoints8(static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(y), kFlightRadius);
  for (std::size_t k = 0; k < ring.size(); ++k)
    man.FlightPoints[k] = {static_cast<std::uint16_t>(ring[k].x), static_cast<std::uint16_t>(ring[k].y)};
}

// Sends up one man alone. Flying stays 0 until PairFlight joins a second man to him, and
// LandFlight later reads that mark to decide whether the own pool is spent.
void Tqe_ManManager::StartFlight(Tqe_Man& man) {
  const ManPictureNames& names = ManPictureEntries();
  // A width of 0 means the picture is not loaded yet, so each archive is read for the first flight
  // and not again while the picture stays loaded.
  if (HeartPic2.Width() == 0) LoadManArchivePicture(names.heartArchive, names.heartAbove, HeartPic2);
  if (HeartPic1.Width() == 0) LoadManArchivePicture(names.heartArchive, names.heartBelow, HeartPic1);
  man.EffectBits |= Tqe_Man::kFlightPictureBit;
  const bool sea = man.BoatId != 0;
  const std::int32_t cx = sea ? man.SeaX : man.GetX(), cy = sea ? man.SeaY : man.GetY();
  // The centre lies one radius to the left: a man at x 500 gets a ring round x 470, whose
  // rightmost reach is his own place.
  SetFlightRing(man, cx - kFlightRadius, cy);
  TakeOffOnRing(man, sea, {.point = 7, .cx = cx, .cy = cy, .picFrame = 0, .picInterval = 100, .direction = 2});
  man.FlightPicShown = 1;
  // The other men get a figure so large that, in PairFlight's minimum, the own man's time normally
  // decides.
  man.FlightSeconds = man.IsOwn ? OwnFlightSeconds(man) / kPoolPerSecond : kOtherMenSeconds;
  man.Landing = 0;
  man.Flying = 0;
  man.FlightPicTime = FrameClock;
  man.SegmentStartTime = FrameClock;
}

// Joins two men on one ring, whichever order the ids come in. Nothing happens if either man is
// absent or if both are already in flight.
void Tqe_ManManager::PairFlight(std::int32_t a, std::int32_t b) {
  Tqe_Man* first = WorldManOfId(a);
  Tqe_Man* second = WorldManOfId(b);
  // Puts the man in flight first. If neither is flying the swap still takes place, so b is the one
  // who takes off alone below and a is paired onto him.
  if (first == nullptr || !InFlight(*first)) std::swap(first, second);
  if (first == nullptr || second == nullptr || (InFlight(*first) && InFlight(*second))) return;
  if (!InFlight(*first)) StartFlight(*first);
  Tqe_Man& A = *first;
  Tqe_Man& B = *second;
  B.FlightPoints = A.FlightPoints;
  // The first man's boat decides for both, since the copied points are in his coordinates, sea
  // view or map.
  const bool sea = A.BoatId != 0;
  // Element 2 is the point before point 3, so the second man's starting place also serves as his
  // centre and segment start.
  const auto [px, py] = B.FlightPoints[2];
  TakeOffOnRing(B, sea, {.point = 3, .cx = px, .cy = py, .picFrame = 3, .picInterval = 60, .direction = 7});
  B.FlightPicShown = 0;
  if (B.IsOwn) {
    B.FlightSeconds = OwnFlightSeconds(B) / kPoolPerSecond;
    if (Tqe_Cursor* cursor = GameCursor()) {
      cursor->LoadCursorFile(kPairCursor, kPairCursorFile);
      cursor->SetKind(kPairCursor);
      cursor->SetTargetMode(true);
    }
  } else {
    B.FlightSeconds = A.IsOwn ? A.FlightSeconds : kOtherMenSeconds;
  }
  // Both must run out together: 20 seconds against 10000 gives 20 to each.
  const std::int32_t shorter = std::min(A.FlightSeconds, B.FlightSeconds);
  A.FlightSeconds = B.FlightSeconds = shorter;
  B.Landing = 0;
  B.EffectBits |= Tqe_Man::kFlightPictureBit;
  B.FlightPicTime = B.SegmentStartTime = FrameClock;
  // Restarts the first man's picture on the same clock value the second man just got, so that the
  // two run in step.
  A.FlightStart = FrameClock;
  A.FlightPicFrame = 0;
  A.FlightPicTime = FrameClock;
  A.Flying = 1;
  B.Flying = 1;
}

// Turns each man still in flight towards the ground and marks him as landing. The flight bit stays
// set, as ending the flight is StopFlight's work.
void Tqe_ManManager::LandFlight(std::int32_t a, std::int32_t b) {
  int landing = 0;
  for (const std::int32_t id : {a, b}) {
    Tqe_Man* man = WorldManOfId(id);
    if (man == nullptr || !InFlight(*man)) continue;
    const bool sea = man->BoatId != 0;
    const std::int32_t x = sea ? man->SeaX : man->GetX(), y = sea ? man->SeaY : man->GetY();
    man->SegmentStartX = x;
    man->SegmentStartY = y;
    man->DestX = x;
    // The ground point lies below him by his height: at y 400 and height 60 he makes for y 460.
    man->DestY = y + man->FlightHeight;
    man->FlightSpeedPercent = kLandingSpeed;
    man->Landing = 1;
    ++landing;
  }
  // What follows is for a pair of which at most one man was still flying, and only if the own man
  // belongs to it.
  if (landing == 2) return;
  Tqe_Man* own = OwnMan;
  if (own == nullptr || (own->Id != a && own->Id != b)) return;
  // A man who took off but was never paired has Flying 0 and spends nothing.
  if (own->Flying != 0)
    if (const auto& spend = TheCharacterHooks().spendOwnFlightPool) spend(own->GetProfession());
  if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
}

// Resets the flight's state and stands the man up. His coordinates, destination and FlightPoints
// are not assigned here, so the next take-off has to fill the ring again.
void Tqe_ManManager::StopFlight(Tqe_Man& man) {
  man.EffectBits &= ~Tqe_Man::kFlightPictureBit;
  man.CentreX = man.CentreY = 0;
  man.FlightPicFrame = 0;
  man.FlightStart = 0;
  man.FlightPicInterval = 0;
  man.FlightPoint = 0;
  man.FlightHeight = 0;
  man.FlightSpeedPercent = 0;
  man.FlightSeconds = 0;
  man.Landing = 0;
  man.Flying = 0;
  man.FlightPicTime = 0;
  man.FlightPicShown = 0;
  man.SetMotion(kMotionStanding, 0, 100, 8);
}

}  // namespace xv
