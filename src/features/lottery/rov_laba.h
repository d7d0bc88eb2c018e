// The slot machine TRov_Laba: a ring of 22 prize cells whose light runs to the cell the server
// drew, with the double-or-nothing bet on the prize; and its prize choice TRov_Laba_Select2, where
// the player picks the prizes the ring carries (one of group A, three of B, five of C).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "features/lottery/lottery_common.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// The picture of a slot-machine cell's item ("Lab" + a number; a few items share one).
std::string LabaCellPicture(std::uint16_t itemId);

class TRov_Laba : public Tqe_Form {
 public:
  static constexpr std::uint8_t kCells = 22;
  static constexpr std::uint8_t kMaxMultiplier = 128;
  enum : std::uint8_t { kIdle = 0, kSpinning = 1, kStopped = 2, kBetting = 3 };

  TRov_Laba();
  // Focus and modal state (kept while it already has them).
  void ShowModal();
  // The server drew the item of this cell (97) / decided the bet (98).
  void StartSpin(std::uint8_t cell, std::uint32_t now);
  void StartBet(std::uint8_t result, std::uint32_t now);
  // The spin button: "1@" only while idle with no target and no open gamble question.
  void PressSpin();
  // The animation of the running light and of the bet, once a frame.
  void Step(std::uint32_t now);
  // "1B", out of the window manager and freed after the frame.
  static void Close();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The cell (1..22) whose square holds the screen point, 0 for none.
  static std::uint8_t CellAt(std::int32_t x, std::int32_t y);
  // The prize text after a stop: the item's name and " X " with the multiplier.
  Bytes PrizeText() const;

  std::uint8_t State = kIdle;
  lottery::SpinLight Light;
  std::uint8_t Choice = 0;
  std::uint8_t Marker = 1;
  std::uint8_t BetResult = 0;
  std::uint8_t Multiplier = 1;
  std::uint32_t MarkerStep = 0;
  // Cleared while the gamble question of the small confirmation dialog is open.
  bool SpinAllowed = true;
  std::array<std::int32_t, kCells> CellPictures{};
  Tqe_Button* SpinButton = nullptr;
};

// The slot machine, none while closed; made (and added to the window manager) when missing.
TRov_Laba* SlotMachineBoard();
TRov_Laba& EnsureSlotMachineBoard();

class TRov_Laba_Select2 : public Tqe_Form {
 public:
  static constexpr int kGroups = 3;
  static constexpr std::int32_t kRowsShown = 14;

  using Group = lottery::ChoiceList;

  TRov_Laba_Select2();
  // Refills the three lists from the prize tables (selections stay) and shows the window modally.
  void ShowPrizeLists();
  // OK: all nine picks sent as "1?" and laid out on the slot machine's cells; then closed.
  void Confirm();
  static void Close();
  // Toggles entry `k` (0-based) of a group, refusing a pick past the group's number.
  void Toggle(int group, std::size_t k);
  void ScrollUp(int group);
  void ScrollDown(int group);
  void ThumbDragged(int group);
  void PlaceThumb(int group);
  // The row (0-based, on screen) of a group under a screen point, -1 for none.
  std::int32_t RowAt(int group, std::int32_t x, std::int32_t y) const;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::array<Group, kGroups> Groups;
};

TRov_Laba_Select2* SlotPrizeChoiceWindow();
// The registry's kind of RegisteredWindow::SlotPrizeChoice.
void RegisterSlotPrizeChoiceWindow();

}  // namespace xv
