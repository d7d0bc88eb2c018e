// The home's game table Tmir_Game_BoardForm: thirty mini-games in a list of twelve shown rows; a
// press on a game's text starts it in the scene and closes the board. It is the window
// registry's GameBoard, opened by message 188's game-table answer, the operator's press on the
// game table and the scene's game-table service.
#pragma once

#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/home_stalls.h"
#include "ui/qe_form.h"

namespace xv {

class Tmir_Game_BoardForm : public Tqe_Form {
 public:
  static constexpr int kGames = 30;
  static constexpr std::int32_t kShown = 12, kThumbStart = 78, kThumbEnd = 300;

  Tmir_Game_BoardForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The thirty games appended to the list (a second call lists them twice), shown modal.
  void ShowGameList();
  void Close();
  // The shown row (0..11) whose text lies under a screen point, -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  std::vector<Bytes> Names;
  std::int32_t FirstRow = 0, ShownRows = 0, TotalRows = 0;
  StallRowPager Pager;
};

// The game a list row (1-based) starts: games 10 and 17 are not on the board.
std::int32_t GameOfBoardRow(std::int32_t row);
Tmir_Game_BoardForm* GameBoardForm();
// The board made when missing, its games listed, the played-from-home flag set.
void OpenGameBoard();
// The registry row GameBoard and the furniture's game table.
void RegisterGameBoard();

}  // namespace xv
