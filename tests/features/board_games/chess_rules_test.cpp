/*
 * Checks the board's move rules and its scan for check without a table or a server. BoardWith
 * builds a sparse position through the board's piece records and point marks, which have to agree
 * because moves are judged by the points while positions are read from the records. The
 * table-driven test then plays one move on a new board for each case, and the others look at a
 * capture, the order of the check scan and the view from the second seat. Points run row by row
 * from the top left of the own view, nine to a row, so point p lies in row (p-1)/9 and column
 * (p-1)%9, both from 0.
 */
#include "features/board_games/chess_board.h"

#include <gtest/gtest.h>

#include <tuple>
#include <optional>
#include <utility>
#include <vector>

namespace xv {
namespace {

// A board holding only the listed pieces (id, own-view point); the rest are off the board. The
// generals stand on 86 and 5 and an own soldier on 59 keeps them apart unless a case moves them.
ChessBoard BoardWith(const std::vector<std::pair<std::uint8_t, std::uint8_t>>& placed, bool keepApart = true) {
  ChessBoard board;
  for (Rmir_ChessPoint& p : board.Points) p.Side = p.HasGeneral = 0;
  // Marks each piece as captured, which is how the lines below tell an unlisted general or soldier
  // from one that a case has placed.
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id) board.TakePiece(id);
  // Writes the record and the point together. Ids 1 to 16 are side 1 and 17 to 32 side 2, with 1
  // and 17 the generals. The point a piece had before is not cleared, so an id should be put just
  // once.
  const auto put = [&](std::uint8_t id, std::uint8_t point) {
    board.Pieces[id].Captured = 0;
    board.SetPiecePoint(id, point);
    board.Points[point].Side = id <= 16 ? 1 : 2;
    board.Points[point].HasGeneral = id == 1 || id == 17 ? 1 : 0;
  };
  for (const auto& [id, point] : placed) put(id, point);
  // The defaults come after the listed pieces so that a listed general keeps its own place. No
  // test is made whether 86, 5 or 59 is taken: a case that lists another piece there gets two
  // records on one point.
  if (board.Pieces[1].Captured != 0) put(1, 86);
  if (board.Pieces[17].Captured != 0) put(17, 5);
  if (keepApart && board.Pieces[16].Captured != 0) put(16, 59);
  return board;
}

// The cases fill these fields by position, so their order matters. The moving piece must also be
// in `placed` on `from`, since nothing else puts it there.
struct MoveCase {
  const char* name;
  std::vector<std::pair<std::uint8_t, std::uint8_t>> placed;
  bool keepApart;
  std::uint8_t piece, from, to;
  bool legal;
};

// Several targets are chosen for their arithmetic. A horse on 46 (row 5, column 0) going one up
// and two left gives 46-9-2=35, which is row 3, column 7: a valid number on the wrong side of the
// board. The soldier's step from 37 to 36 wraps in the same way. The general stepping to 85 while
// chariot 22 looks down that column is legal, so moving into an attack is not refused; only the
// generals facing each other is.
TEST(ChessRulesTest, MovesByKindAsTheOwnSideSeesThem) {
  const MoveCase cases[] = {
      {"chariot leaving the generals' column", {{6, 50}}, false, 6, 50, 49, false},
      {"chariot along its column", {{6, 50}}, false, 6, 50, 41, true},
      {"general beside an attacked point", {{22, 4}, {17, 14}}, false, 1, 86, 85, true},
      {"general into an open column of the other", {{17, 4}}, true, 1, 86, 85, false},
      {"general into that column over a piece", {{17, 4}, {12, 40}}, true, 1, 86, 85, true},
      {"general out of the palace", {{1, 67}}, true, 1, 67, 66, false},
      {"advisor corner to centre", {{2, 85}}, true, 2, 85, 77, true},
      {"advisor along the palace edge", {{2, 85}}, true, 2, 85, 76, false},
      {"elephant with its eye free", {{4, 84}}, true, 4, 84, 64, true},
      {"elephant with its eye held", {{4, 84}, {12, 74}}, true, 4, 84, 64, false},
      {"elephant across the river", {{4, 48}}, true, 4, 48, 30, false},
      {"cannon to an empty point over a piece", {{10, 65}, {12, 47}}, true, 10, 65, 29, false},
      {"cannon taking without a screen", {{10, 65}, {28, 47}}, true, 10, 65, 47, false},
      {"cannon taking over one screen", {{10, 65}, {12, 56}, {28, 47}}, true, 10, 65, 47, true},
      {"cannon taking over two screens", {{10, 65}, {12, 56}, {13, 47}, {28, 38}}, true, 10, 65, 38, false},
      {"horse towards its held leg", {{8, 49}, {12, 40}}, true, 8, 49, 30, false},
      {"horse towards its held leg, other side", {{8, 49}, {12, 40}}, true, 8, 49, 32, false},
      {"horse away from its held leg", {{8, 49}, {12, 40}}, true, 8, 49, 68, true},
      {"horse sideways past the held leg", {{8, 49}, {12, 40}}, true, 8, 49, 42, true},
      {"horse off the left edge", {{8, 46}}, true, 8, 46, 35, false},
      {"horse off the right edge", {{8, 54}}, true, 8, 54, 65, false},
      {"soldier forward on its own half", {{12, 55}}, true, 12, 55, 46, true},
      {"soldier sideways on its own half", {{12, 55}}, true, 12, 55, 56, false},
      {"soldier sideways across the river", {{12, 31}}, true, 12, 31, 32, true},
      {"soldier back across the river", {{12, 31}}, true, 12, 31, 40, false},
      {"soldier off the left edge", {{12, 37}}, true, 12, 37, 36, false},
      {"onto an own piece", {{6, 50}, {12, 41}}, true, 6, 50, 41, false},
  };
  for (const MoveCase& c : cases) {
    ChessBoard board = BoardWith(c.placed, c.keepApart);
    // A copy taken before the move, so that a refused one can be compared point by point. This
    // catches a rule that tries the move on the points and fails to put them back.
    const ChessBoard before = board;
    EXPECT_EQ(board.MovePiece(c.piece, c.from, c.to), c.legal) << c.name;
    if (!c.legal) {
      for (std::uint8_t p = 1; p <= kChessPointCount; ++p)
        EXPECT_EQ(std::pair(board.Points[p].Side, board.Points[p].HasGeneral),
                  std::pair(before.Points[p].Side, before.Points[p].HasGeneral))
            << c.name << " point " << int(p);
      // A refused capture must not leave a piece number behind, or the caller would report a
      // capture that did not happen.
      EXPECT_EQ(board.CapturedPiece, 0) << c.name;
    }
  }
}

TEST(ChessRulesTest, TakingTheGeneralLeavesItsFlagAndSkipsTheFacingTest) {
  // The chariot takes the general straight up its column: the generals' column is open after it.
  ChessBoard board = BoardWith({{6, 50}}, false);
  board.Points[5].Side = 2;
  board.Points[14].Side = 0;
  ASSERT_TRUE(board.MoveChariot(50, 5, false)) << "5 holds the general: no facing test";
  EXPECT_EQ(board.CapturedPiece, 17);
  EXPECT_EQ(std::tuple(int(board.Pieces[17].Captured), int(board.Pieces[17].Point), board.Pieces[17].X), std::tuple(1, 0, -100));
  // The point now belongs to the chariot's side while HasGeneral is still 1, so the flag has to be
  // read together with Side to tell whose general is meant.
  EXPECT_EQ(std::pair(int(board.Points[5].Side), int(board.Points[5].HasGeneral)), std::pair(1, 1));
  EXPECT_EQ(board.Pieces[6].Point, 50) << "the mover's record is the caller's";
  // 0 is no point of the board and stands for "no such general", even with the flag still set on
  // 5.
  EXPECT_EQ(board.SecondSideGeneralPoint(), 0);
}

TEST(ChessRulesTest, TheCheckScanNamesTheFirstAttackerByPointOrder) {
  // A horse on 12 (leg 13 free) and a chariot on 23 both reach the general on 5.
  ChessBoard board = BoardWith({{8, 12}, {6, 23}, {2, 85}});
  // The result holds the piece, its point and the general's point. Point 12 comes before 23 in the
  // scan, so the horse is named although the chariot gives check too.
  EXPECT_EQ(board.FindCheck(1), (ChessCheck{8, 12, 5}));
  // Marking the point is enough to block: no piece record stands on 13, so the scan takes
  // obstacles from the points alone. The same goes for 14 below, which closes the chariot's
  // column.
  board.Points[13].Side = 2;  // the horse's leg held
  EXPECT_EQ(board.FindCheck(1), (ChessCheck{6, 23, 5}));
  board.Points[14].Side = 2;
  EXPECT_EQ(board.FindCheck(1), std::nullopt);
  // Advisors and generals are never tested, and a side without an opposing general finds nothing.
  EXPECT_EQ(BoardWith({{2, 14}}).FindCheck(1), std::nullopt);
  EXPECT_EQ(BoardWith({{6, 23}}).FindCheck(2), std::nullopt);
}

// FirstSeat has to be set before PlacePieces, which uses it to choose the side that goes to the
// bottom. Turning the view maps p to 91-p, so 86 becomes 5.
TEST(ChessRulesTest, TheSecondSeatSeesItsPiecesAtTheBottom) {
  ChessBoard board;
  board.FirstSeat = 0;
  board.PlacePieces();
  EXPECT_EQ(std::pair(int(board.Pieces[17].Point), int(board.Pieces[1].Point)), std::pair(86, 5));
  EXPECT_EQ(std::pair(int(board.Points[86].Side), int(board.Points[86].HasGeneral)), std::pair(2, 1));
  EXPECT_EQ(board.SecondSideGeneralPoint(), 86);
  EXPECT_EQ(FlipPoint(86), 5);
  EXPECT_EQ(std::pair(board.Pieces[17].X, board.Pieces[17].Y), std::pair(460, 434));
  EXPECT_EQ(board.Points[1].HitRect, (ChessRect{276, 14, 305, 45}));
  // Pieces of one kind and side share a picture: seven kinds for two sides make 14, the last being
  // the second side's soldier.
  EXPECT_EQ(std::pair(ChessPictureNumber(1), ChessPictureNumber(32)), std::pair(1, 14));
}

}  // namespace
}  // namespace xv
