// TOds_BookWedding: the wedding booking window. Eight game days by the four thirds of a day, each
// cell a booker's name and the three lottery gifts of his wedding; the player picks an empty cell
// late enough in the day, confirms the deposit, and the window's OK books it (0x8A 0x02 with the
// cell's game time). Mode 2 only shows the bookings.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

inline constexpr int kWeddingDays = 8, kWeddingThirds = 4;
inline constexpr std::size_t kWeddingRecordBytes = 36;

// The 36-byte wedding record: the wedding's game time, the booker's name (a length byte and up
// to 16 bytes) and three gifts (item id, value, sub-value).
struct WeddingGift {
  std::uint16_t ItemId = 0, Value = 0;
  std::uint8_t SubValue = 0;
};
struct WeddingRecord {
  std::int32_t Time = 0;
  Bytes Name;
  std::array<WeddingGift, 3> Gifts{};
};
// The record at the front of `bytes` (at least 36 of them).
WeddingRecord ReadWeddingRecord(std::string_view bytes);

// A name's two display lines: whole characters up to 7 or 8 bytes each; what does not fit in two
// lines is not shown.
std::array<Bytes, 2> SplitWeddingName(std::string_view name);

class TOds_BookWedding : public Tqe_Form {
 public:
  struct Cell {
    Bytes Name;
    std::array<Bytes, 3> GiftNames;
    Bytes GiftText;
    Bytes Line1, Line2;
  };
  struct CellPlace {
    std::int8_t Column = -1, Row = -1;
    bool Holds() const { return Column >= 0 && Column < kWeddingDays && Row >= 0 && Row < kWeddingThirds; }
  };

  TOds_BookWedding();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The body after the sub-code: the base date, then slot bytes (1..32) each with a wedding
  // record. Another slot skips its record; a record cut short ends the list.
  void ShowBookings(int mode, std::string_view body);
  void SetBaseDate(std::int32_t date);
  bool FindOwnBooking();
  void SplitName(int column, int row, std::string_view name);
  void BookAnswer(bool yes);
  void CancelAnswer(bool yes);
  void ConfirmClick();
  void Close();

  // The game time a cell stands for.
  std::int32_t CellTime(int column, int row) const { return BaseDate + 96 * column + 24 * row; }
  Cell& At(int column, int row) { return Cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]; }
  const Cell& At(int column, int row) const {
    return Cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
  }
  // The cell under a screen point; none outside the grid.
  CellPlace CellAt(std::int32_t x, std::int32_t y) const;

  std::array<Bytes, kWeddingDays> MonthLabel, DayLabel;
  CellPlace Selected, Chosen, FoundBooking;
  std::int32_t BaseDate = 0;
  std::uint8_t AlreadyBooked = 0;
  std::uint8_t Mode = 1;
  std::array<std::array<Cell, kWeddingThirds>, kWeddingDays> Cells{};
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* CloseButton = nullptr;

 private:
  void ClickEmptyCell(int column, int row);
  void ClickOccupiedCell(int column, int row);
  void DrawHoverHints(std::int32_t mouseX, std::int32_t mouseY);
};

// Whether an empty cell may still be booked, or the own booking cancelled, at double hour h of
// today (column 0 is today).
bool WeddingCellBookable(int column, int row, int doubleHour);
bool WeddingCellCancellable(int column, int row, int doubleHour);

// The hover hint of a cell's gifts, "抽奖礼品：" and the joined names, or nothing while the
// joined text is blank (only spaces); a cell the server sent without gifts reads "__".
Bytes WeddingGiftHint(std::string_view giftText);

// The booking window, none while closed; made and registered when missing.
TOds_BookWedding* BookWeddingWindow();
TOds_BookWedding& OpenBookWedding();

}  // namespace xv
