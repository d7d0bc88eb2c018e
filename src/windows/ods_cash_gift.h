// TOds_LetCashGift and TOds_CashGift: a throw of cash gifts. Each gift shows up 600 pixels above
// a place of the throw, moves down to its own place (red packets) or flies there in an arc
// (paper gifts), and on landing becomes an item lying on the ground. One throw runs at a time;
// the map view ticks and draws it every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace xv {

// The screen offset of a point of a flight: ground steps u and v and a height, each rounded to
// the nearest integer (halves to the even neighbour).
std::int32_t IsoOffsetX(double u, double v, double height);
std::int32_t IsoOffsetY(double u, double v, double height);

class TOds_CashGift {
 public:
  static constexpr std::uint8_t kMoving = 0, kResting = 1, kFlying = 2;

  TOds_CashGift(std::uint8_t kind, const std::function<int(int)>& random);
  void SetFlightTarget(std::uint16_t x, std::uint16_t y);
  void Update(std::uint32_t now);
  void Draw(std::int32_t viewX, std::int32_t viewY) const;

  std::int32_t X = 0, Y = 0, GoalX = 0, GoalY = 0, LandingX = 0, LandingY = 0;
  std::int32_t Picture = -1;
  std::int32_t Speed = 0;
  std::uint32_t MoveTick = 0, AnimationTick = 0, FlightTick = 0;
  std::int32_t OriginX = 0, OriginY = 0;
  std::uint8_t Frame = 0, FrameCount = 5;
  std::uint16_t FrameInterval = 60;
  std::uint8_t State = kMoving;
  std::int32_t SourceLeft = 0, SourceTop = 0, SourceRight = 0, SourceBottom = 0;
  std::uint8_t Kind = 1;
  std::uint16_t ItemId = 0;
  std::int32_t LandedPicture = -1;
  double StepU = 0, StepV = 0, VerticalSpeed = 0.05;
};

class TOds_LetCashGift {
 public:
  static constexpr std::size_t kMostRecords = 60, kRecordBytes = 6;

  // Mode 1 red packets (kinds 1, 2, 3 in turn), 2 paper gifts (4, 5, 6), 3 the "ThreeF" gift
  // (7); another mode counts as 1. Records beyond the 60th are dropped.
  void Throw(std::uint8_t mode, std::string_view records, std::uint32_t now);
  // Every gift moved; a gift at rest becomes a ground item and is freed. True once no gift is
  // left (the thrower is then done).
  bool Tick(std::uint32_t now);
  void Draw(std::int32_t viewX, std::int32_t viewY) const;
  void FreeAll() { Gifts.clear(); }
  void FreeGift(std::size_t index) {
    if (index < Gifts.size()) Gifts[index].reset();
  }

  std::int32_t GiftCount = 0;
  bool Done = false;
  std::vector<std::unique_ptr<TOds_CashGift>> Gifts;
};

// The running throw, none between throws.
TOds_LetCashGift* CashGiftThrow();
// A new throw started (none while one runs).
void StartCashGift(std::uint8_t mode, std::string_view records);
// The map view's frame: the throw ticked, drawn, and freed once done.
void TickAndDrawCashGift(std::int32_t viewX, std::int32_t viewY);
void FreeCashGift();
// The draws of the throws (kinds' speeds, directions, orders): 0 .. bound-1; tests set a fixed one.
std::function<int(int bound)>& CashGiftRandom();

}  // namespace xv
