// The animated pet figure of the pet windows (the pet window, the pet trade, the pet store and
// the keeper's list): the pet walks on the spot facing direction 5, a frame of eight every step
// interval, at the window's base point moved by an offset of its figure.
#pragma once

#include <cstdint>

namespace xv {

enum class PetPreviewPlace : std::uint8_t { PetWindow, TradeWindow, StoreWindow, KeeperList };

struct PetFigurePreview {
  static constexpr std::uint8_t kDirection = 5;
  static constexpr std::uint16_t kStoreInterval = 150;

  std::uint8_t Direction = kDirection;
  std::uint32_t StepTime = 0;
  std::uint16_t Interval = kStoreInterval;
  std::int32_t Figure = 0;
  std::uint8_t Frame = 0;

  void Reset(std::uint32_t now);
  // 400 ms for a sick pet, else by mood kind: 2 100 ms, 3 50 ms, 4 300 ms, others 150 ms.
  static std::uint16_t IntervalOf(std::uint8_t sickness, std::uint8_t moodKind);
  // A frame further when more than the interval has passed since the last step.
  void Step(std::uint32_t now);
  // The figure's offset from the place's base point (0, 0 for another figure).
  static void OffsetOf(PetPreviewPlace place, std::int32_t figure, std::int32_t& dx, std::int32_t& dy);
  // Nothing for a figure of 0 or less; else stepped and drawn for the window at (left, top).
  void Draw(PetPreviewPlace place, std::int32_t left, std::int32_t top, std::uint32_t now);
};

}  // namespace xv
