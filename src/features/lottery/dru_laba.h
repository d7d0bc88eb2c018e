// The treasure boxes: TDRU_Laba shows a box's 18 prizes on a ring and opens boxes with keys (one
// at a time or automatically), its light running to the prize the server names; TDRU_KeyKing
// lists the server's ranking of box openers ("宝盒风云榜").
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/byte_string.h"
#include "features/lottery/lottery_common.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_ScrollButton;

inline constexpr std::uint16_t kTreasureBoxItem = 37197, kGoldenKeyItem = 37198, kSilverKeyItem = 37199;
inline constexpr std::uint16_t kGoldenKeyBoxItem = 37333, kSpecialBoxItem = 37509;

class TDRU_Laba : public Tqe_Form {
 public:
  static constexpr std::uint8_t kSlots = 18;
  static constexpr int kButtons = 6;
  enum class Mode : std::uint8_t { Ordinary, GoldenKey, Special };
  enum : std::uint8_t { kIdle = 0, kRunning = 1, kStopped = 2 };

  TDRU_Laba();
  // The mode the box item in use gives (Tqe_Role::BoxKey).
  static Mode CurrentMode();
  void ShowModal();
  // The counts of the keys held, taken again.
  void TakeKeyCounts();
  // A result matched slot `slot` (116).
  void StartRun(std::uint8_t slot, std::uint32_t now);
  void Step(std::uint32_t now);
  // Buttons 1..6 (those of the mode; see the hit areas).
  void PressButton(int button);
  // The button (1..6) of the current mode under a screen point, 0 for none.
  static int ButtonAt(std::int32_t x, std::int32_t y);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The tooltip of a slot's item (kept while it already shows that slot).
  void ShowSlotItem(int slot);
  static void Close();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::uint8_t SpinState = kIdle;
  lottery::SpinLight Light;
  std::array<bool, kButtons> Flags{};
  std::int32_t SilverKeys = 0, GoldenKeys = 0, GoldenKeyItems = 0;
  std::uint8_t ResultCount = 0;
  int LastHovered = -1;
  int RememberedRow = -1;
  Bytes Congratulation;
  std::function<void(int slot)> OnHoverSlot;
};

TDRU_Laba* TreasureBoxWindow();
TDRU_Laba& EnsureTreasureBoxWindow();

class TDRU_KeyKing : public Tqe_Form {
 public:
  static constexpr std::int32_t kShownRows = 14, kThumbTop = 42, kThumbBottom = 345, kRowStep = 21;

  TDRU_KeyKing();
  void ShowRanking();
  void ScrollUp();
  void ScrollDown();
  void ThumbDragged();
  void PlaceThumb();
  static void Close();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t RowCount = 20, FirstRow = 0;
  std::int32_t OwnCount = 0;
  Tqe_ScrollButton* Thumb = nullptr;
};

TDRU_KeyKing* BoxRankingWindow();
// Made when missing; `created` tells whether it was.
TDRU_KeyKing& EnsureBoxRankingWindow(bool& created);

}  // namespace xv
