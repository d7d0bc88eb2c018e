// The poke board TRov_HappyPoke: a 10 x 10 board of covered cells that the server holds; the
// player pays game points to open one cell at a time (asked first) and wins what lies under it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

class TRov_HappyPoke : public Tqe_Form {
 public:
  static constexpr int kSide = 10;

  TRov_HappyPoke();
  void ShowModal();
  // The board's 100 cell bytes row by row (missing bytes count as covered), its number and key.
  void SetBoard(std::string_view cells, std::uint16_t number, std::uint32_t key);
  // Cell (row, column), both 1..10; 1 = opened. Outside the board: 0 / nothing.
  std::uint8_t Cell(int row, int column) const;
  void OpenCell(int row, int column);
  // A press on the board: for a covered cell while a poke is allowed the board hides and asks.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The question's answer: the board shown again; OK sends the poke and waits for its result.
  void AnswerPoke(bool yes);
  // "1G", out of the window manager and freed after the frame; the open question's answer is
  // dropped.
  static void Close();
  // The cell under a screen point: {row, column}, {0, 0} for none.
  static std::array<int, 2> CellAt(std::int32_t x, std::int32_t y);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::array<std::array<std::uint8_t, kSide>, kSide> Cells{};  // [row - 1][column - 1]
  int ChosenRow = 0, ChosenColumn = 0;
  std::uint8_t BlanksLeft = 40, ConsolationLeft = 55, FirstPrizesLeft = 5;
  std::uint16_t Number = 0;
  std::uint32_t Key = 0;
  bool PokeAllowed = true;
};

TRov_HappyPoke* PokeBoard();
TRov_HappyPoke& EnsurePokeBoard();

}  // namespace xv
