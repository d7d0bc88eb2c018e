/*
 * Keeps one position in two records that must agree: Points holds side and general flag for the
 * rules, Pieces holds each piece's point, pixel and hit rectangle. A move runs from MovePiece
 * through Validate and KindAllows to WriteMove, then the facing test and the capture. Afterwards
 * the caller has to put the moved piece's own record on the target with SetPiecePoint; until then
 * PieceAt still finds it on the old point. The rules work in the own view, moving up the board
 * towards row 0, and PlacePieces turns the start position to suit FirstSeat.
 */
#include "features/board_games/chess_board.h"

#include <cstdlib>

namespace xv {
namespace {

// The spacing is uneven, 47 to 50 pixels, so positions come from a table and not from a
// multiplication.
constexpr std::array<std::int32_t, 9> kColumnX{269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr std::array<std::int32_t, 10> kRowY{6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
constexpr std::int32_t kPieceWidth = 43, kPieceHeight = 47;

// The first seat's start points by piece id 1..32.
constexpr std::array<std::uint8_t, kChessPieceCount + 1> kStartPoints{
    0,  86, 85, 87, 84, 88, 82, 90, 83, 89, 65, 71, 55, 57, 59, 61, 63,
    5,  4,  6,  3,  7,  1,  9,  2,  8,  20, 26, 28, 30, 32, 34, 36};

// The elephant's two-point diagonals and the eye each one passes.
struct ElephantLine {
  std::uint8_t a, b, eye;
};
// Each diagonal is listed once and matched in both directions. All points lie in rows 5 to 9,
// which keeps the elephant on the own half. The eye is the midpoint: (84 + 64) / 2 = 74.
constexpr std::array<ElephantLine, 8> kElephantLines{{{84, 64, 74},
                                                      {84, 68, 76},
                                                      {88, 68, 78},
                                                      {88, 72, 80},
                                                      {64, 48, 56},
                                                      {72, 52, 62},
                                                      {48, 68, 58},
                                                      {52, 68, 60}}};

constexpr std::uint8_t kPalaceCentre = 77;
// With the centre 77 these are the only points an advisor can use: rows 7 and 9, columns 3 and 5.
constexpr std::array<std::uint8_t, 4> kPalaceCorners{67, 69, 85, 87};

// Points count from 1, row by row from the top left: 77 gives 76 / 9 = row 8 and 76 % 9 = column
// 4. Point 0 would give column -1, so it must be sorted out before these helpers are called.
int RowOf(std::uint8_t p) { return (p - 1) / 9; }
int ColumnOf(std::uint8_t p) { return (p - 1) % 9; }
std::uint8_t PointAt(int row, int column) { return static_cast<std::uint8_t>(row * 9 + column + 1); }
bool OnBoard(std::uint8_t p) { return p >= 1 && p <= kChessPointCount; }
bool PalaceColumn(int column) { return column >= 3 && column <= 5; }
bool InOwnPalace(std::uint8_t p) { return RowOf(p) >= 7 && PalaceColumn(ColumnOf(p)); }
bool IsCorner(std::uint8_t p) {
  for (const std::uint8_t c : kPalaceCorners)
    if (c == p) return true;
  return false;
}
bool InLine(std::uint8_t a, std::uint8_t b) { return RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b); }

}  // namespace

ChessKind ChessKindOf(std::uint8_t piece) {
  // Folds the second side onto the first: piece 27 gives 26 % 16 + 1 = 11, a cannon like piece 11.
  // The id must be 1..32; 0 would fall through to the advisor.
  const int k = (piece - 1) % 16 + 1;
  if (k == 1) return ChessKind::General;
  if (k <= 3) return ChessKind::Advisor;
  if (k <= 5) return ChessKind::Elephant;
  if (k <= 7) return ChessKind::Chariot;
  if (k <= 9) return ChessKind::Horse;
  if (k <= 11) return ChessKind::Cannon;
  return ChessKind::Soldier;
}

std::int32_t ChessPictureNumber(std::uint8_t piece) {
  // Depends on the order of the ChessKind enumerators. Piece 27, a cannon, has the value 5 and so
  // gets 5 + 1 + 7 = 13.
  return static_cast<std::int32_t>(ChessKindOf(piece)) + 1 + (piece > 16 ? 7 : 0);
}

std::uint8_t ChessStartPoint(std::uint8_t piece) {
  return piece >= 1 && piece <= kChessPieceCount ? kStartPoints[piece] : 0;
}

std::int32_t ChessPointX(std::uint8_t p) { return kColumnX[static_cast<std::size_t>(ColumnOf(p))]; }
std::int32_t ChessPointY(std::uint8_t p) { return kRowY[static_cast<std::size_t>(RowOf(p))]; }

ChessBoard::ChessBoard() {
  for (std::uint8_t p = 1; p <= kChessPointCount; ++p) {
    Rmir_ChessPoint& point = Points[p];
    point.Id = p;
    point.X = ChessPointX(p);
    point.Y = ChessPointY(p);
    // The 43 x 47 picture area less 7 pixels at each side and 8 at top and bottom, so neighbouring
    // drop areas don't touch. Point 1 at (269, 6) gets 276..305 by 14..45.
    point.HitRect = {point.X + 7, point.Y + 8, point.X + 36, point.Y + 39};
  }
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id) Pieces[id].Id = id;
  // Has to come after the loop over the points, because SetPiecePoint copies their pixels.
  PlacePieces();
}

void ChessBoard::PlacePieces() {
  // The whole board is emptied before any piece is placed, or points left from an earlier game
  // would keep their side. SelectedPiece and CapturedPiece are not touched.
  for (Rmir_ChessPoint& point : Points) point.Side = point.HasGeneral = 0;
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id) {
    Rmir_ChessPiece& piece = Pieces[id];
    piece.Captured = piece.Dragging = piece.Marked = 0;
    // For the second seat the board is turned: piece 1 goes from 86 to 91 - 86 = 5, and piece 17
    // from 5 to 86. A change of FirstSeat shows only after this has run again.
    const std::uint8_t start = FirstSeat != 0 ? kStartPoints[id] : FlipPoint(kStartPoints[id]);
    SetPiecePoint(id, start);
    Points[start].Side = id <= 16 ? 1 : 2;
    if (id == 1 || id == 17) Points[start].HasGeneral = 1;
  }
}

void ChessBoard::SetPiecePoint(std::uint8_t piece, std::uint8_t point) {
  Rmir_ChessPiece& p = Pieces[piece];
  p.Point = point;
  p.X = Points[point].X;
  p.Y = Points[point].Y;
  p.HitRect = {p.X, p.Y, p.X + kPieceWidth, p.Y + kPieceHeight};
}

void ChessBoard::TakePiece(std::uint8_t piece) {
  Rmir_ChessPiece& p = Pieces[piece];
  p.Captured = 1;
  // An empty rectangle holds no pixel, so a captured piece can't be hit any more.
  p.HitRect = {};
  p.Dragging = p.Marked = 0;
  p.Point = 0;
  p.X = p.Y = -100;
}

void ChessBoard::WriteMove(std::uint8_t from, std::uint8_t to, bool carryGeneral) {
  Points[to].Side = Points[from].Side;
  Points[from].Side = 0;
  // Without carryGeneral a flag already on the target stays there; Validate reads it to learn that
  // a general was taken.
  if (!carryGeneral) return;
  Points[to].HasGeneral = Points[from].HasGeneral;
  Points[from].HasGeneral = 0;
}

std::uint8_t ChessBoard::PieceAt(std::uint8_t point) const {
  // Captured pieces have point 0, so without this test a query for 0 would return one of them.
  if (point == 0) return 0;
  for (std::uint8_t id = 1; id <= kChessPieceCount; ++id)
    if (Pieces[id].Point == point) return id;
  return 0;
}

// The two points must share a row or column, otherwise the walk can miss `b` and leave the board.
// In the start position 86 and 5 have the soldiers on 59 and 32 between them, which gives 2.
int ChessBoard::PiecesBetween(std::uint8_t a, std::uint8_t b) const {
  const int rowStep = RowOf(b) > RowOf(a) ? 1 : RowOf(b) < RowOf(a) ? -1 : 0;
  const int columnStep = ColumnOf(b) > ColumnOf(a) ? 1 : ColumnOf(b) < ColumnOf(a) ? -1 : 0;
  int count = 0;
  for (int r = RowOf(a) + rowStep, c = ColumnOf(a) + columnStep; r != RowOf(b) || c != ColumnOf(b);
       r += rowStep, c += columnStep)
    if (Points[PointAt(r, c)].Side != 0) ++count;
  return count;
}

std::uint8_t ChessBoard::OpposingGeneralInColumn(int column, std::uint8_t moverSide) const {
  // Only the top three rows are searched, the palace of the other side in the own view.
  for (int row = 0; row <= 2; ++row) {
    const Rmir_ChessPoint& p = Points[PointAt(row, column)];
    if (p.HasGeneral != 0 && p.Side != 0 && p.Side != moverSide) return p.Id;
  }
  return 0;
}

std::uint8_t ChessBoard::FirstSideGeneralPoint() const {
  // Counting down stops at 0, which is still a valid unsigned value, so the loop ends without
  // wrapping.
  for (std::uint8_t p = kChessPointCount; p >= 1; --p)
    if (Points[p].HasGeneral != 0 && Points[p].Side == 1) return p;
  return 0;
}

std::uint8_t ChessBoard::SecondSideGeneralPoint() const {
  for (std::uint8_t p = kChessPointCount; p >= 1; --p)
    if (Points[p].HasGeneral != 0 && Points[p].Side == 2) return p;
  return 0;
}

bool ChessBoard::GeneralsFacing() const {
  const std::uint8_t own = OwnSide() == 1 ? FirstSideGeneralPoint() : SecondSideGeneralPoint();
  const std::uint8_t other = OwnSide() == 1 ? SecondSideGeneralPoint() : FirstSideGeneralPoint();
  // A missing general has point 0, which has no row or column, so this must come before the column
  // comparison.
  if (own == 0 || other == 0 || !InOwnPalace(own)) return false;
  if (ColumnOf(other) != ColumnOf(own) || RowOf(other) > 2) return false;
  return PiecesBetween(own, other) == 0;
}

bool ChessBoard::KindAllows(ChessKind kind, std::uint8_t from, std::uint8_t to) const {
  // A negative `dr` is a step up the board, towards the opponent.
  const int dr = RowOf(to) - RowOf(from), dc = ColumnOf(to) - ColumnOf(from);
  switch (kind) {
    case ChessKind::General: {
      if (!InOwnPalace(to) || std::abs(dr) + std::abs(dc) != 1) return false;
      // The general still stands on its start, where it counts as a piece between.
      const std::uint8_t other = OpposingGeneralInColumn(ColumnOf(to), Points[from].Side);
      return other == 0 || PiecesBetween(to, other) > 0;
    }
    case ChessKind::Advisor:
      return (IsCorner(from) && to == kPalaceCentre) || (from == kPalaceCentre && IsCorner(to));
    case ChessKind::Elephant:
      for (const ElephantLine& line : kElephantLines)
        if ((line.a == from && line.b == to) || (line.b == from && line.a == to)) return Points[line.eye].Side == 0;
      return false;
    case ChessKind::Chariot: return InLine(from, to) && PiecesBetween(from, to) == 0;
    case ChessKind::Horse: {
      // The leg is the point next to the horse along the longer direction, and 0 means the step is
      // no horse move. From 83 to 66, dr is -2 and dc is 1, so the leg is row 8, column 1, point
      // 74.
      std::uint8_t leg = 0;
      if (std::abs(dr) == 2 && std::abs(dc) == 1) leg = PointAt(RowOf(from) + dr / 2, ColumnOf(from));
      if (std::abs(dr) == 1 && std::abs(dc) == 2) leg = PointAt(RowOf(from), ColumnOf(from) + dc / 2);
      return leg != 0 && Points[leg].Side == 0;
    }
    case ChessKind::Cannon: {
      if (!InLine(from, to)) return false;
      // With no screen the cannon may only move to an empty point, with exactly one it may only
      // capture. At the start 65 to 20 is refused, while 65 to 2 is allowed over the piece on 20.
      const int screens = PiecesBetween(from, to);
      if (screens == 0) return Points[to].Side == 0;
      return screens == 1 && Points[to].Side != 0;
    }
    case ChessKind::Soldier:
      if (RowOf(to) >= 7) return false;
      if (dr == -1 && dc == 0) return true;
      // Sideways steps need row 4 or above, past the river: 41 to 42 is allowed, 50 to 51 is not.
      // No branch lets a soldier step back.
      return RowOf(from) <= 4 && dr == 0 && std::abs(dc) == 1;
  }
  return false;
}

bool ChessBoard::Validate(ChessKind kind, std::uint8_t from, std::uint8_t to, bool testOnly) {
  if (!OnBoard(from) || !OnBoard(to)) return false;
  // Also refuses a move onto its own point, which WriteMove would otherwise turn into an empty
  // one.
  if (Points[to].Side == Points[from].Side) return false;
  if (!KindAllows(kind, from, to)) return false;
  // A yes given here leaves out the facing test, so the same move can still be refused when it is
  // made.
  if (testOnly) return true;
  const bool general = kind == ChessKind::General;
  const std::uint8_t fromSide = Points[from].Side, toSide = Points[to].Side;
  // Written before the test because GeneralsFacing reads the board as it stands after the move.
  // Restoring the two sides is enough to undo it, since no general flag was moved in that case.
  WriteMove(from, to, general);
  if (!general && Points[to].HasGeneral == 0 && GeneralsFacing()) {
    Points[from].Side = fromSide;
    Points[to].Side = toSide;
    return false;
  }
  // The moving piece still has its old point, so it is never the one found here.
  if (const std::uint8_t taken = PieceAt(to); taken != 0) {
    // Set only when something is taken; a move without capture leaves the earlier value in place.
    CapturedPiece = taken;
    TakePiece(taken);
  }
  return true;
}

bool ChessBoard::MoveGeneral(std::uint8_t from, std::uint8_t to) { return Validate(ChessKind::General, from, to, false); }
bool ChessBoard::MoveAdvisor(std::uint8_t from, std::uint8_t to) { return Validate(ChessKind::Advisor, from, to, false); }
bool ChessBoard::MoveElephant(std::uint8_t from, std::uint8_t to) {
  return Validate(ChessKind::Elephant, from, to, false);
}
bool ChessBoard::MoveChariot(std::uint8_t from, std::uint8_t to, bool testOnly) {
  return Validate(ChessKind::Chariot, from, to, testOnly);
}
bool ChessBoard::MoveHorse(std::uint8_t from, std::uint8_t to, bool testOnly) {
  return Validate(ChessKind::Horse, from, to, testOnly);
}
bool ChessBoard::MoveCannon(std::uint8_t from, std::uint8_t to, bool testOnly) {
  return Validate(ChessKind::Cannon, from, to, testOnly);
}
bool ChessBoard::MoveSoldier(std::uint8_t from, std::uint8_t to, bool testOnly) {
  return Validate(ChessKind::Soldier, from, to, testOnly);
}

bool ChessBoard::MovePiece(std::uint8_t piece, std::uint8_t from, std::uint8_t to, bool testOnly) {
  if (piece < 1 || piece > kChessPieceCount) return false;
  const ChessKind kind = ChessKindOf(piece);
  const bool tested = kind == ChessKind::Chariot || kind == ChessKind::Horse || kind == ChessKind::Cannon ||
                      kind == ChessKind::Soldier;
  // General, advisor and elephant drop testOnly, so a legal call for them changes the board even
  // when a test was asked for.
  return Validate(kind, from, to, testOnly && tested);
}

std::optional<ChessCheck> ChessBoard::FindCheck(std::uint8_t ownSide) const {
  const std::uint8_t target = ownSide == 1 ? SecondSideGeneralPoint() : FirstSideGeneralPoint();
  if (target == 0) return std::nullopt;
  for (std::uint8_t p = 1; p <= kChessPointCount; ++p) {
    if (Points[p].Side != ownSide) continue;
    // Pieces are found through their own records, so a moved piece must have had its SetPiecePoint
    // call, or its new point yields 0 and is skipped.
    const std::uint8_t id = PieceAt(p);
    if (id == 0) continue;
    const ChessKind kind = ChessKindOf(id);
    // These three can't leave their own half, so they never attack the opposing general; generals
    // facing each other are left to GeneralsFacing.
    if (kind == ChessKind::General || kind == ChessKind::Advisor || kind == ChessKind::Elephant) continue;
    if (Points[target].Side != Points[p].Side && KindAllows(kind, p, target)) return ChessCheck{id, p, target};
  }
  return std::nullopt;
}

}  // namespace xv
