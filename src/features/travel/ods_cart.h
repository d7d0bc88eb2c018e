// TOds_Cart: one public cart or ferry on the current map. The server tells the stage and when the
// vehicle departs or arrives; the vehicle works out where it is from the route tables, the
// pieces' points and the game clock, follows its piece point by point each frame and halts at a
// stop or at the edge of its map.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/travel/cart_network.h"
#include "ui/hit_object.h"

namespace xv {

inline constexpr int kCartSeats = 20;

// Where a frame's movement and placements read the present: the frame tick, the game minute, the
// current map and whether a vehicle is the own character's.
struct CartClock {
  std::uint32_t now = 0;
  std::int32_t gameMinute = 0;
  std::uint16_t mapId = 0;
  bool tileMap = true;  // scene kind 0: vehicles are drawn and arrivals told
};

// A hit object: the window manager finds the vehicle under the mouse from its drawing.
class TOds_Cart : public HitObject {
 public:
  explicit TOds_Cart(std::uint32_t now = 0);

  void ApplyRouteKind();
  void SetStage(int stage, const CartClock& clock);
  void PlaceAtStop(int stop, int stationIndex);
  void PlaceInSection(const CartClock& clock);
  void PlaceByTimetable(int stage, const CartClock& clock);
  void PlaceOnPath(const std::vector<CartPoint>& points, int index, int from, int to, std::uint32_t now);
  // One frame of movement and animation; true when the vehicle reached the end of its piece.
  bool Step(std::uint32_t now);
  bool AdvanceOnPiece(std::uint32_t now);
  void HeadFor(CartPoint point, std::uint32_t now);
  int OccupiedSeats() const;
  // The countdown steps once a second while the vehicle stands at a stop (only while drawn).
  void StepCountdown(std::uint32_t now);
  bool IsFerry() const { return Route == 5 || Route == 6; }
  // The figure at its place in the view (moving or standing) and the countdown's step.
  void Draw(std::int32_t viewX, std::int32_t viewY, std::uint32_t now);
  // The hovered vehicle's label: route and run, the next stop, the passengers and, while it
  // waits at a stop, the seconds before it leaves (empty lines are not drawn).
  std::array<Bytes, 4> InfoLabelLines() const;
  void DrawInfoLabel(std::int32_t viewX, std::int32_t viewY) const;

  std::uint32_t CountdownTick = 0;
  std::int32_t Countdown = 0;
  std::int32_t Id = 0;
  std::uint8_t RunNo = 0;
  std::uint8_t Route = 0;
  std::int32_t FigureCode = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t TargetX = 0, TargetY = 0;
  std::int32_t Speed = 0;
  std::uint32_t LegStartTick = 0;
  std::uint32_t AnimTick = 0;
  std::int32_t LegStartX = 0, LegStartY = 0;
  std::uint8_t Moving = 0;
  std::uint8_t Direction = 3;
  std::uint8_t Frame = 0;
  std::uint8_t FrameCount = 8;
  std::uint16_t FrameInterval = 30;
  std::uint8_t FromPoint = 0, ToPoint = 0;
  std::uint8_t PointNo = 0;
  std::uint8_t StationId = 0;
  std::uint8_t SectionNo = 0;
  std::uint8_t AtStop = 1;
  std::uint8_t NotTerminus = 1;
  std::array<std::int32_t, kCartSeats + 1> Seats{};  // seats 1..20
};

// The piece's point (index) from which `remaining` map pixels are left to its end; the middle
// point when the piece is shorter; -1 for an empty piece. `acc` sums the lengths walked.
int PointByRemainingDistance(const std::vector<CartPoint>& points, double remaining, float& acc);

}  // namespace xv
