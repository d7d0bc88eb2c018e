// Chinese chess as this client keeps it: the 90 points and 32 pieces seen from the own side
// (own pieces at the bottom), the start position, the move rules refused before anything is
// sent, the capture, and the scan for an own piece attacking the opposing general.
//
// The client enforces only one rule for the generals' safety: they may not face each other on
// an open column. Moves that leave the own general attacked are sent; the server judges them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace xv {

inline constexpr std::uint8_t kChessPointCount = 90;
inline constexpr std::uint8_t kChessPieceCount = 32;

struct ChessRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  bool Holds(std::int32_t x, std::int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  bool operator==(const ChessRect&) const = default;
};

struct Rmir_ChessPoint {
  std::uint8_t Id = 0;
  std::int32_t X = 0, Y = 0;
  ChessRect HitRect;  // a dragged piece released inside lands here
  std::uint8_t Side = 0;  // 0 empty, 1 a piece 1..16, 2 a piece 17..32
  std::uint8_t HasGeneral = 0;
};

struct Rmir_ChessPiece {
  std::uint8_t Id = 0;
  std::uint8_t Captured = 0, Dragging = 0, Marked = 0;
  std::uint8_t Point = 0;  // 0 once captured
  std::int32_t X = 0, Y = 0;
  ChessRect HitRect;  // the picture's 43 x 47; empty once captured
};

enum class ChessKind : std::uint8_t { General, Advisor, Elephant, Chariot, Horse, Cannon, Soldier };

// Pieces k and k + 16 are of one kind.
ChessKind ChessKindOf(std::uint8_t piece);
// The piece's picture number in the board archive ("chess" and three digits): 1..7 for the first
// seat's pieces, 8..14 for the second's.
std::int32_t ChessPictureNumber(std::uint8_t piece);
// The point a piece starts on, seen from the first seat.
std::uint8_t ChessStartPoint(std::uint8_t piece);
// The board turned by half a turn: the other seat's number of a point.
inline std::uint8_t FlipPoint(std::uint8_t p) { return static_cast<std::uint8_t>(91 - p); }
// The screen pixel of a point's piece picture (its top left).
std::int32_t ChessPointX(std::uint8_t p);
std::int32_t ChessPointY(std::uint8_t p);

struct ChessCheck {
  std::uint8_t attacker = 0, attackerPoint = 0, generalPoint = 0;
  bool operator==(const ChessCheck&) const = default;
};

class ChessBoard {
 public:
  ChessBoard();

  // The start position for FirstSeat; also clears every piece's flags.
  void PlacePieces();

  // A move of an own piece from `from` to `to` (own view, 1..90). When legal the board changes,
  // a piece on the target is taken (CapturedPiece) and true comes back; else nothing changes.
  // The moving piece's own record is left to the caller. With testOnly only the kind's rule and
  // the own-piece rule are tested.
  bool MoveGeneral(std::uint8_t from, std::uint8_t to);
  bool MoveAdvisor(std::uint8_t from, std::uint8_t to);
  bool MoveElephant(std::uint8_t from, std::uint8_t to);
  bool MoveChariot(std::uint8_t from, std::uint8_t to, bool testOnly);
  bool MoveHorse(std::uint8_t from, std::uint8_t to, bool testOnly);
  bool MoveCannon(std::uint8_t from, std::uint8_t to, bool testOnly);
  bool MoveSoldier(std::uint8_t from, std::uint8_t to, bool testOnly);
  // The operation of the piece's kind (testOnly is ignored by general, advisor and elephant).
  bool MovePiece(std::uint8_t piece, std::uint8_t from, std::uint8_t to, bool testOnly = false);

  // The own general at the bottom and the opposing one at the top of one palace column, nothing
  // between them.
  bool GeneralsFacing() const;
  // The highest point holding a general of that side; 0 for none.
  std::uint8_t FirstSideGeneralPoint() const;
  std::uint8_t SecondSideGeneralPoint() const;
  // The first own chariot, horse, cannon or soldier by point order that attacks the opposing
  // general; none when none does (or that general is gone).
  std::optional<ChessCheck> FindCheck(std::uint8_t ownSide) const;
  // The first piece by id standing on the point; 0 for none.
  std::uint8_t PieceAt(std::uint8_t point) const;
  // The one board write of a move, the own validated ones and the opponent's alike: the side
  // moves to the target, and the general flag with it when `carryGeneral`.
  void WriteMove(std::uint8_t from, std::uint8_t to, bool carryGeneral);
  // Takes a piece off the board (its point's side is left to the move that took it).
  void TakePiece(std::uint8_t piece);
  // A piece's record put on a point: its point, pixel and hit rectangle.
  void SetPiecePoint(std::uint8_t piece, std::uint8_t point);

  std::uint8_t OwnSide() const { return FirstSeat != 0 ? 1 : 2; }

  std::array<Rmir_ChessPoint, kChessPointCount + 1> Points{};  // 1..90
  std::array<Rmir_ChessPiece, kChessPieceCount + 1> Pieces{};  // 1..32
  std::uint8_t FirstSeat = 1;
  std::uint8_t SelectedPiece = 0;
  std::uint8_t CapturedPiece = 0;

 private:
  // Whether the kind's rule lets a piece go from `from` to `to` on the board as it stands.
  bool KindAllows(ChessKind kind, std::uint8_t from, std::uint8_t to) const;
  // The own-piece rule and the kind's rule; unless testOnly, then the board change, the facing
  // test (not for the general, nor when a general is taken) and the capture.
  bool Validate(ChessKind kind, std::uint8_t from, std::uint8_t to, bool testOnly);
  // Pieces strictly between two points of one row or column.
  int PiecesBetween(std::uint8_t a, std::uint8_t b) const;
  // The opposing general's point in the target's palace column, 0 for none.
  std::uint8_t OpposingGeneralInColumn(int column, std::uint8_t moverSide) const;
};

}  // namespace xv
