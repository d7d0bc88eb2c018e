/*
 * Places a cart or ferry on the current map and moves it from there. SetStage puts it at a stop
 * or, through PlaceByTimetable and PlaceOnPath, on a point of its piece; PlaceInSection puts it at
 * a section's entry. Step then interpolates from LegStart to Target by elapsed time, and
 * AdvanceOnPiece and HeadFor supply the next leg. A fresh placement leaves LegStart and Target on
 * one point, and that empty leg makes the next moving Step fetch the following point. Route and
 * Speed must be set before the timetable is used.
 */
#include "features/travel/ods_cart.h"

#include <cmath>
#include <string>

#include "core/gbk_text.h"
#include "features/travel/cart_lines.h"
#include "features/travel/cart_route_tables.h"
#include "features/travel/cart_window_parts.h"
#include "windows/ods_units.h"
#include "world/characters/man_painter.h"

namespace xv {

using namespace xv::literals;

TOds_Cart::TOds_Cart(std::uint32_t now) : AnimTick(now) {}

void TOds_Cart::ApplyRouteKind() {
  if (Route == 1 || Route == 2) {
    FigureCode = 42104;
    Speed = 700;
  } else if (Route == 3 || Route == 4) {
    FigureCode = 42106;
    Speed = 850;
  } else if (Route == 5 || Route == 6) {
    FigureCode = 20605;
    Speed = 600;
  }
}

// Odd stages are halts, even ones the way between them: stage 5 gives stop 5 / 2 + 1 = 3, stage 6
// goes to the timetable. A stage without a station changes nothing.
void TOds_Cart::SetStage(int stage, const CartClock& clock) {
  const int station = StationOfStage(stage, Route);
  if (station == 0) return;  // no place for this stage
  if (stage % 2 == 1) {
    const int s = StationIndexById(station);
    if (s == -1) return;
    // Has to run first, since it writes the X and Y copied below.
    PlaceAtStop(stage / 2 + 1, s);
    TargetX = LegStartX = X;
    TargetY = LegStartY = Y;
    Moving = 0;
    StationId = static_cast<std::uint8_t>(station);
    AtStop = 1;
    LegStartTick = clock.now;
  } else {
    StationId = static_cast<std::uint8_t>(station);
    AtStop = 0;
    PlaceByTimetable(stage, clock);
  }
}

void TOds_Cart::PlaceAtStop(int stop, int stationIndex) {
  const std::span<const CartPlaceEntry> stops = CartStopEntries(Route);
  if (stop < 1 || stop > static_cast<int>(stops.size())) return;
  CartPoint place;
  if (Route == 3 || Route == 4) {
    place = BuiltInStandingPlace(Route, stop);
  } else if (const TCartStation* station = CartStationAt(stationIndex)) {
    place = Route == 1 || Route == 5 ? station->Stand15 : station->Stand26;
  }
  X = place.x;
  Y = place.y;
  const CartPlaceEntry& e = stops[static_cast<std::size_t>(stop - 1)];
  FromPoint = e.from;
  ToPoint = e.to;
  Direction = e.facing;
}

void TOds_Cart::PlaceInSection(const CartClock& clock) {
  const TCartRoute* route = Route >= 1 && Route <= TheCartNetwork().Routes.size() ? &TheCartNetwork().Routes[Route - 1u] : nullptr;
  if (route == nullptr) return;
  // The current section is looked at again: with SectionNo 1 on the map of section 2, j = 1 is
  // passed over, j = 2 matches and SectionNo becomes 2.
  const int first = SectionNo == 0 ? 1 : SectionNo;
  const std::span<const CartPlaceEntry> entries = CartSectionEntries(Route);
  for (int j = first; j <= route->SectionCount && j <= kCartSections; ++j) {
    const TCartSection& s = route->Sections[static_cast<std::size_t>(j - 1)];
    if (s.MapId != clock.mapId) continue;
    X = TargetX = LegStartX = s.Entry.x;
    Y = TargetY = LegStartY = s.Entry.y;
    Moving = 1;
    if (j <= static_cast<int>(entries.size())) {
      const CartPlaceEntry& e = entries[static_cast<std::size_t>(j - 1)];
      FromPoint = e.from;
      ToPoint = e.to;
      Direction = e.facing;
    }
    ++SectionNo;
    LegStartTick = clock.now;
    return;
  }
}

// Looks for the piece with this stage on this map; when there is none, the position stays as it
// was.
void TOds_Cart::PlaceByTimetable(int stage, const CartClock& clock) {
  std::int32_t base = 0;
  if (Route == 1 || Route == 2) base = RunNo * 120;
  else if (Route == 3 || Route == 4) base = RunNo * 120 + 30;
  else if (Route == 5 || Route == 6) base = RunNo * 60 + 60;
  else return;
  const std::span<const CartPieceInfo> infos = CartPieceInfos(Route);
  for (int p = 1; p <= static_cast<int>(infos.size()); ++p) {
    const CartPieceInfo& info = infos[static_cast<std::size_t>(p - 1)];
    if (info.map != clock.mapId || StageOfPiece(Route, p) != stage) continue;
    const TCartRoute* route = Route <= TheCartNetwork().Routes.size() ? &TheCartNetwork().Routes[Route - 1u] : nullptr;
    std::int32_t t = 0;
    // The sign of time picks the table and the number is one-based: 3 reads
    // Sections[2].EnterMinute, -2 reads Stops[1].ArriveMinute.
    if (route != nullptr)
      t = info.time > 0 ? route->Sections[static_cast<std::size_t>(info.time - 1)].EnterMinute
                        : route->Stops[static_cast<std::size_t>(-info.time - 1)].ArriveMinute;
    // Turns the game minutes left into pixels. Route 1, run 3 has base 360; with t = 10 at minute
    // 368 two minutes remain, so 700 * 5 * 2 / 2.3 gives about 3043. Once the minute has passed
    // the result is negative and picks the piece's last point.
    const double remaining = static_cast<double>(Speed) * 5.0 * (t + base - clock.gameMinute) / 2.3;
    const CartPoint ends = CartPieceEnds(Route, p);
    const std::vector<CartPoint>& points = PathOfPiece(Route, ends.x, ends.y);
    float acc = 0;
    const int b = PointByRemainingDistance(points, remaining, acc);
    if (b >= 0) PlaceOnPath(points, b, ends.x, ends.y, clock.now);
    return;
  }
}

// Walks back from the end; acc is added to, so the caller starts it at zero. For points at x = 0,
// 100, 200, 300 on one row and 150 remaining, acc reaches 200 at i = 2 and index 2 is returned.
// With 400 remaining the loop runs out and the middle, 3 / 2 = 1, stands.
int PointByRemainingDistance(const std::vector<CartPoint>& points, double remaining, float& acc) {
  if (points.empty()) return -1;
  const int h = static_cast<int>(points.size()) - 1;
  int result = h / 2;
  for (int i = h; i >= 1; --i) {
    const double dx = points[static_cast<std::size_t>(i)].x - points[static_cast<std::size_t>(i - 1)].x;
    const double dy = points[static_cast<std::size_t>(i)].y - points[static_cast<std::size_t>(i - 1)].y;
    acc += static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (std::trunc(acc) >= remaining) {
      result = i;
      break;
    }
  }
  return result;
}

// The index is not checked here. PointNo is one-based: index 4 stores 5, then AdvanceOnPiece
// raises it to 6 and heads for points[5].
void TOds_Cart::PlaceOnPath(const std::vector<CartPoint>& points, int index, int from, int to, std::uint32_t now) {
  const CartPoint p = points[static_cast<std::size_t>(index)];
  X = TargetX = LegStartX = p.x;
  Y = TargetY = LegStartY = p.y;
  Moving = 1;
  FromPoint = static_cast<std::uint8_t>(from);
  ToPoint = static_cast<std::uint8_t>(to);
  PointNo = static_cast<std::uint8_t>(index + 1);
  LegStartTick = now;
}

// False means either that From and To name no piece of this route or that its points have run out;
// Step ends the movement in both cases.
bool TOds_Cart::AdvanceOnPiece(std::uint32_t now) {
  const std::vector<CartPoint>& points = PathOfPiece(Route, FromPoint, ToPoint);
  if (CartPieceOfKey(Route, CartPieceKey(FromPoint, ToPoint)) == 0) return false;
  ++PointNo;
  const int j = PointNo - 1;
  if (j < static_cast<int>(points.size())) {
    HeadFor(points[static_cast<std::size_t>(j)], now);
    return true;
  }
  return false;
}

// Starts the new leg exactly on the old target, so rounding does not build up from leg to leg.
// Direction 4 stands for a leg of no length.
void TOds_Cart::HeadFor(CartPoint point, std::uint32_t now) {
  X = TargetX;
  Y = TargetY;
  TargetX = point.x;
  TargetY = point.y;
  LegStartX = X;
  LegStartY = Y;
  Direction = static_cast<std::uint8_t>(X == TargetX && Y == TargetY ? 4 : DirectionOf(LegStartX, LegStartY, TargetX, TargetY));
  LegStartTick = now;
}

// The position is computed afresh from LegStart each time, so it does not depend on the frame
// rate. The unsigned tick difference stays right when the tick wraps.
bool TOds_Cart::Step(std::uint32_t now) {
  bool ended = false;
  const std::uint32_t elapsed = now - LegStartTick;
  if (Moving == 1) {
    std::int64_t dx = TargetX - LegStartX, dy = TargetY - LegStartY;
    if (dx == 0 && dy == 0) {
      if (!AdvanceOnPiece(now)) {
        Moving = 0;
        return true;
      }
      dx = TargetX - LegStartX;
      dy = TargetY - LegStartY;
    }
    const float d = std::sqrt(static_cast<float>(dx * dx + dy * dy));
    if (d > 0) {
      // Speed / 2 is pixels per second: 700 over 1000 ms covers 350, split between the axes by dx
      // / d and dy / d.
      const double fx = LegStartX + static_cast<double>(dx * Speed * static_cast<std::int64_t>(elapsed)) / (d * 2000.0);
      const double fy = LegStartY + static_cast<double>(dy * Speed * static_cast<std::int64_t>(elapsed)) / (d * 2000.0);
      X = static_cast<std::int32_t>(fx);
      Y = static_cast<std::int32_t>(fy);
      // Keeps X + Y even on the way. It comes before the snap below, or a target with an odd sum
      // would never be matched.
      if ((X + Y) % 2 != 0) ++X;
    }
    // Each axis snaps once it reaches or passes its target, in either direction: going from 100 to
    // 40, an X of 38 becomes 40. The arrival test needs this exact match.
    if ((TargetX >= LegStartX && TargetX <= X) || (TargetX <= LegStartX && TargetX >= X)) X = TargetX;
    if ((TargetY >= LegStartY && TargetY <= Y) || (TargetY <= LegStartY && TargetY >= Y)) Y = TargetY;
    if (X == TargetX && Y == TargetY && !AdvanceOnPiece(now)) {
      Moving = 0;
      ended = true;
    }
  }
  if (FrameInterval > 0 && now - AnimTick > FrameInterval) {
    AnimTick = now;
    if (++Frame >= FrameCount) Frame = 0;
  }
  return ended;
}

// CountdownTick is set to now, not moved on by 1000, so a long gap between draws takes off one
// second only.
void TOds_Cart::StepCountdown(std::uint32_t now) {
  if (Moving == 0 && AtStop != 0 && now - CountdownTick > 1000 && Countdown > 0) {
    --Countdown;
    CountdownTick = now;
  }
}

void TOds_Cart::Draw(std::int32_t viewX, std::int32_t viewY, std::uint32_t now) {
  TheManPainter().Figure(static_cast<HitObject*>(this), X - viewX, Y - viewY, FigureCode, Moving == 1 ? 1 : 2, Direction,
                         Frame, false);
  StepCountdown(now);
}

std::array<Bytes, 4> TOds_Cart::InfoLabelLines() const {
  std::array<Bytes, 4> lines;
  lines[0] = Bytes(CartLineName(Route)) + "  " + Bytes("第"_gbk) + " " + std::to_string(RunNo) + " " + Bytes("班"_gbk);
  // A halt and the way after it give the same next stop: stage 3 makes 4 / 2 + 1 = 3, stage 4
  // makes 5 / 2 + 1 = 3.
  const int stage = StageOfStation(StationId, Route, SectionNo);
  const std::string_view next = LineStopName(Route, (stage + 1) / 2 + 1);
  if (!next.empty()) lines[1] = Bytes("下一站："_gbk) + Bytes(next);
  lines[2] = Bytes(IsFerry() ? "船内人数： "_gbk : "车内人数： "_gbk) + std::to_string(OccupiedSeats()) + " " + Bytes("人"_gbk);
  if (AtStop != 0 && Countdown >= 0 && NotTerminus != 0)
    lines[3] = Bytes("约 "_gbk) + std::to_string(Countdown) + " " + Bytes("秒过后出发"_gbk);
  return lines;
}

void TOds_Cart::DrawInfoLabel(std::int32_t viewX, std::int32_t viewY) const {
  const std::int32_t ox = X - viewX - 50, oy = Y - viewY - 120;
  const std::array<Bytes, 4> lines = InfoLabelLines();
  // Rows are placed by index, so an empty line leaves a gap and the others keep their height.
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty())
      CartText(ox, oy + 20 * static_cast<std::int32_t>(i), lines[i], i == 3 ? 0xFFFF : 0xFFE0, i == 0 ? 200 : 160);
}

int TOds_Cart::OccupiedSeats() const {
  int n = 0;
  for (int s = 1; s <= kCartSeats; ++s) n += Seats[static_cast<std::size_t>(s)] != 0;
  return n;
}

}  // namespace xv
