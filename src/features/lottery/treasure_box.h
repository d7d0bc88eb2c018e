// Two windows that show a draw the server made: TRov_ShowBmp, the opening of a treasure box (or a
// two-frame picture) after a box item was used, acknowledged when it is over; and the on-line slot
// machine TMQ_Online_Laba, whose light runs round 22 prize cells to the one the server chose,
// with one replay.
#pragma once

#include <cstdint>
#include <functional>

#include "core/byte_string.h"
#include "features/lottery/lottery_common.h"
#include "ui/qe_form.h"

namespace xv {

struct RolePrizeSlot;

// A prize as the slot and box windows name it: the item's name, " X " and the count.
Bytes PrizeLine(const RolePrizeSlot& slot);

class TRov_ShowBmp : public Tqe_Form {
 public:
  static constexpr std::uint32_t kSwitchMs = 1000, kShowMs = 2400;

  TRov_ShowBmp();
  // Kind 0..3 (others show nothing and say nothing); focus and modal state.
  void Start(std::uint8_t kind);
  // Once a frame: closes at the first frame after 2.4 s.
  void Step(std::uint32_t now);
  // The kind's acknowledgement, modal state off, freed after the frame.
  static void Close();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::uint32_t StartTime = 0;
  std::uint8_t Kind = 0;
};

TRov_ShowBmp* TreasureBoxPicture();
// The inventory's box items: made when there is none (a running one only takes the new kind).
void ShowTreasureBox(int kind);

class TMQ_Online_Laba : public Tqe_Form {
 public:
  static constexpr std::uint8_t kCells = 22;
  enum : std::uint8_t { kWaiting = 0, kRunning = 1, kStopped = 2 };

  TMQ_Online_Laba();
  void Show();
  // The server's draw matched cell `cell` (113).
  void StartRun(std::uint8_t cell, std::uint32_t now);
  // The play button: 0x80 to start, 0x81 for the one replay.
  void Play();
  void Step(std::uint32_t now);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // 0x82, modal state off, freed after the frame.
  static void Close();
  // The item tooltip of a cell (kept while it already shows that cell).
  void ShowCellInfo(int cell);
  // The cell (1..22) whose 36 x 36 square holds the screen point, 0 for none.
  std::uint8_t CellAt(std::int32_t x, std::int32_t y) const;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::uint8_t State = kWaiting;
  lottery::SpinLight Light;
  std::uint8_t Runs = 0;
  int LastHovered = -1;
  std::function<void(int cell)> OnHoverCell;
};

TMQ_Online_Laba* OnlineSlotMachine();
TMQ_Online_Laba& EnsureOnlineSlotMachine();

}  // namespace xv
