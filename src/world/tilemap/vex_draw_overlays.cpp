// The coast and mountain overlays of the tile map: keyed pieces of one large picture per overlay,
// chosen by the cell's code. Pieces reach left and down from their cell, so cells around the
// view are visited too, and a piece of a lower row covers those above it.
#include <optional>

#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::int32_t kOverlayCell = TVex_Draw::kCellPixels;
constexpr std::int32_t kCoastLowerHalf = 1488;

// A piece: its rectangle in the picture and where its top-left lies from the cell's corner.
struct Piece {
  PixelRect source;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
};

struct PieceRow {
  std::int32_t top;
  std::int32_t height;
  std::int32_t width;
  std::int32_t dx;
};

std::optional<PieceRow> CoastRow(std::int32_t group) {
  switch (group) {
    case 1: return PieceRow{0, 144, 144, 0};
    case 2: return PieceRow{144, 144, 144, -48};
    case 3: return PieceRow{288, 144, 144, 0};
    case 4: return PieceRow{432, 96, 144, 0};
    case 5: return PieceRow{528, 144, 144, 0};
    case 7: return PieceRow{672, 144, 144, 0};
    case 8: return PieceRow{816, 96, 144, -48};
    case 10: return PieceRow{912, 144, 144, -48};
    case 11: return PieceRow{1056, 144, 144, -48};
    case 12: return PieceRow{1200, 96, 96, 0};
    case 13: return PieceRow{1296, 96, 96, 0};
    case 14: return PieceRow{1392, 96, 96, 0};
    default: return std::nullopt;
  }
}

std::optional<Piece> CoastPiece(std::int32_t code) {
  if (code == 0 || code == 46 || code == 92) return std::nullopt;
  const std::int32_t group = (code - 1) / 3;
  const std::int32_t variant = (code - 1) % 3;
  const bool lower = group >= 16;
  const auto row = CoastRow(lower ? group - 15 : group);
  if (!row) return std::nullopt;
  const std::int32_t top = row->top + (lower ? kCoastLowerHalf : 0);
  const std::int32_t left = variant * row->width;
  return Piece{{left, top, left + row->width, top + row->height}, row->dx, 0};
}

// The mountain piece, tall or short by the mountain code two rows below.
std::optional<Piece> MountainPiece(std::int32_t code, std::int32_t below) {
  if (code == 0 || code == 46 || code == 92) return std::nullopt;
  const std::int32_t group = (code - 1) / 3;
  const std::int32_t variant = (code - 1) % 3;
  const bool empty = below == 0;
  const std::int32_t b = empty ? -1 : (below - 1) / 3;
  std::int32_t top = 0, bottom = 0, width = 144, dx = -48, dy = 0;
  switch (group) {
    case 1: top = 0, bottom = empty || b == 5 ? 240 : 144; break;
    case 2: top = 240, bottom = empty || b == 10 ? 480 : 288, dx = -96; break;
    case 3: top = 480, bottom = empty ? 672 : 576, width = 96, dy = 48; break;
    case 4: top = 672, bottom = b == 5 ? 864 : 796; break;
    case 5:
      top = 864, bottom = empty || b == 1 || b == 5 ? 1056 : b == 13 ? 988 : 960, dx = 0;
      break;
    case 6: top = 864, bottom = 912, width = 96, dy = 48; break;
    case 7: top = 1056, bottom = b == 5 ? 1248 : 1152, width = 96, dy = 48; break;
    case 8: top = 1248, bottom = b == 10 ? 1440 : 1382, dx = -96; break;
    case 9: top = 1344, bottom = 1392, width = 96; break;
    case 10: top = 1440, bottom = empty || b == 2 || b == 10 ? 1632 : b == 14 ? 1564 : 1536, dx = -144; break;
    case 11: top = 1632, bottom = b == 10 ? 1824 : 1738, width = 96, dy = 48; break;
    case 12: top = 1824, bottom = 1920, width = 96; break;
    case 13: top = 1920, bottom = 2016, width = 96; break;
    case 14: top = 2016, bottom = 2108, width = 96; break;
    default: return std::nullopt;
  }
  const std::int32_t left = variant * width;
  return Piece{{left, top, left + width, bottom}, dx, dy};
}

std::optional<Piece> MazeRoadPiece(std::int32_t code) {
  if (code == 0 || code == 46 || code == 92) return std::nullopt;
  const std::int32_t group = (code - 1) / 3;
  const std::int32_t variant = (code - 1) % 3;
  std::int32_t top = 0, height = kOverlayCell;
  if (group >= 1 && group <= 4) {
    top = (group - 1) * kOverlayCell;
  } else if (group >= 12 && group <= 15) {
    top = (group + 1) * kOverlayCell;
  } else {
    switch (group) {
      case 5: top = 192, height = 96; break;
      case 7: top = 288, height = 96; break;
      case 8: top = 384; break;
      case 10: top = 432, height = 96; break;
      case 11: top = 528, height = 96; break;
      default: return std::nullopt;
    }
  }
  const std::int32_t left = variant * kOverlayCell;
  return Piece{{left, top, left + kOverlayCell, top + height}, 0, 0};
}

}  // namespace

// Visits the cells of the rows and columns given, skipping those outside the map (its last
// column and row plus one are visited), and draws each cell's piece.
template <typename PieceOf>
static void DrawPieces(TVex_Draw& map, Tqe_PlainPic& surface, const Tqe_MemSur* picture, std::int32_t firstRow,
                       std::int32_t lastRow, std::int32_t firstCol, std::int32_t lastCol, PieceOf pieceOf) {
  if (picture == nullptr || picture->Width() == 0) return;
  for (std::int32_t y = firstRow; y <= lastRow; ++y) {
    for (std::int32_t x = firstCol; x <= lastCol; ++x) {
      if (x < 0 || y < 0 || x > map.MapWidth || y > map.MapHeight) continue;
      const std::optional<Piece> piece = pieceOf(x, y);
      if (!piece) continue;
      const std::int32_t sx = (x - map.FirstCol) * kOverlayCell - map.OffsetX;
      const std::int32_t sy = (y - map.FirstRow) * kOverlayCell - map.OffsetY;
      surface.DrawClipped(sx + piece->dx, sy + piece->dy, *picture, piece->source, 1);
    }
  }
}

void TVex_Draw::DrawCoast() {
  DrawPieces(*this, DrawSurface(), CoastPicture.get(), FirstRow - 2, FirstRow + VisibleRows + 3, FirstCol - 2,
             FirstCol + VisibleCols + 3, [this](std::int32_t x, std::int32_t y) { return CoastPiece(Cell(x, y)[4]); });
}

void TVex_Draw::DrawMountains() {
  if (MazeRoad) {
    DrawPieces(*this, DrawSurface(), MountainPicture.get(), FirstRow - 2, FirstRow + VisibleRows + 3, FirstCol - 2,
               FirstCol + VisibleCols + 3,
               [this](std::int32_t x, std::int32_t y) { return MazeRoadPiece(Cell(x, y)[3]); });
    return;
  }
  DrawPieces(*this, DrawSurface(), MountainPicture.get(), FirstRow - 4, FirstRow + VisibleRows + 1, FirstCol,
             FirstCol + VisibleCols + 1, [this](std::int32_t x, std::int32_t y) {
               // A cell two rows below outside the grid counts as empty.
               const std::int32_t below = y + 2 < kMaxHeight ? Cell(x, y + 2)[3] : 0;
               return MountainPiece(Cell(x, y)[3], below);
             });
}

}  // namespace xv
