/*
 * Draws the ground picture of a scene from a grid of cached tiles, decoding only the tiles that
 * come into view. FindScenePicture opens a picture and resets the grid to its size; each
 * DrawGround then moves the camera, decodes what is missing and copies the tiles. A cell's flag
 * links these steps: 0 means still to be decoded, anything else ready to draw. Grid cells count
 * from 1, so cell (i, j) shows map tile (cameraColumn_ + i - 1, cameraRow_ + j - 1).
 */
#include "resources/ground_handle.h"

#include <algorithm>

#include "resources/screen_pictures.h"

namespace xv {

// The first archive carries no number: 1 gives "Pic\SceneBG.mrg", 2 gives "Pic\SceneBG2.mrg".
std::string SceneBackgroundArchivePath(std::int32_t number) {
  return number == 1 ? "Pic\\SceneBG.mrg" : "Pic\\SceneBG" + std::to_string(number) + ".mrg";
}

// The cache is given pointers into tiles_, so that vector must not be resized afterwards.
TGroundHandle::TGroundHandle() : tiles_(static_cast<std::size_t>(kGroundCacheColumns * kGroundCacheRows)) {
  cache_.SetSize(kGroundCacheColumns, kGroundCacheRows);
  for (std::int32_t i = 0; i < kGroundCacheColumns; ++i)
    for (std::int32_t j = 0; j < kGroundCacheRows; ++j) {
      Tqe_PlainPic& tile = tiles_[static_cast<std::size_t>(i * kGroundCacheRows + j)];
      tile.SetSize(kGroundTileSide, kGroundTileSide);
      cache_.SetObject(i, j, &tile);
    }
  cache_.ClearFlags(0, 0);
  for (std::int32_t n = 1; n <= kSceneBackgroundArchives; ++n)
    archives_[static_cast<std::size_t>(n)] = OpenUsableArchive(SceneBackgroundArchivePath(n), "scene background archive");
}

bool TGroundHandle::FindScenePicture(std::string_view name) {
  // Goes from the highest number down, so a picture in a later archive hides one of the same name
  // in an earlier one. Archives that did not open are null and skipped.
  for (std::int32_t n = kSceneBackgroundArchives; n >= 1; --n) {
    Tqe_MrgFile* archive = archives_[static_cast<std::size_t>(n)].get();
    if (archive == nullptr) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    decoder_.IjlOpenEntry(entry, *archive);
    // A picture that is found but cannot be decoded still returns true, with a map of size 0.
    SetMapSize(decoder_.Open() ? decoder_.Width() : 0, decoder_.Open() ? decoder_.Height() : 0);
    return true;
  }
  return false;
}

void TGroundHandle::SetMapSize(std::int32_t width, std::int32_t height) {
  mapWidth_ = width;
  mapHeight_ = height;
  // Rounds up, so a picture one pixel wider than a tile gets two columns.
  tileColumns_ = (width + kGroundTileSide - 1) / kGroundTileSide;
  tileRows_ = (height + kGroundTileSide - 1) / kGroundTileSide;
  extentColumns_ = std::min(tileColumns_, kGroundDrawnColumns);
  extentRows_ = std::min(tileRows_, kGroundDrawnRows);
  drawnColumns_ = kGroundDrawnColumns;
  drawnRows_ = kGroundDrawnRows;
  // The cached tiles show the picture before this one, so their flags have to go even if the
  // camera does not move.
  cache_.ClearFlags(cache_.OriginRow(), cache_.OriginCol());
}

void TGroundHandle::SetCamera(std::int32_t x, std::int32_t y) {
  cameraX_ = x;
  cameraY_ = y;
  cameraColumn_ = x / kGroundTileSide;
  cameraRow_ = y / kGroundTileSide;
  // Movement within a tile changes only the drawing offset, so the grid is left as it is.
  if (cameraColumn_ != originColumn_ || cameraRow_ != originRow_) {
    cache_.Scroll(cameraColumn_, cameraRow_);
    originColumn_ = cameraColumn_;
    originRow_ = cameraRow_;
  }
}

// Columns and rows 0..9 count as inside even when the map is smaller, so that area is painted
// black instead of left undrawn. In a map 4 columns wide, column 7 is inside and column 12 is not.
bool TGroundHandle::InMap(std::int32_t c, std::int32_t r) const {
  return c >= 0 && (c <= 9 || c < tileColumns_) && r >= 0 && (r <= 9 || r < tileRows_);
}

void TGroundHandle::DecodeBand(std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow,
                               std::int32_t lastRow) {
  const std::int32_t columns = lastColumn - firstColumn + 1;
  const std::int32_t rows = lastRow - firstRow + 1;
  // The stride is that of this band, not of the whole grid; work_ has room for the full grid and
  // so for every smaller band.
  const std::size_t stride = TIJL_JpgToBmp::RowStride(columns * kGroundTileSide);
  // Made at the first decode: a world whose maps are all tile maps never needs it.
  if (work_.empty())
    work_.resize(TIJL_JpgToBmp::RowStride(kGroundDrawnColumns * kGroundTileSide) * kGroundDrawnRows * kGroundTileSide);
  const std::span<std::uint8_t> band(work_.data(), stride * static_cast<std::size_t>(rows * kGroundTileSide));
  // The parts of the band the picture does not cover stay black: the decoder leaves them alone.
  std::fill(band.begin(), band.end(), std::uint8_t{0});
  const std::int32_t left = (cameraColumn_ + firstColumn - 1) * kGroundTileSide;
  const std::int32_t top = (cameraRow_ + firstRow - 1) * kGroundTileSide;
  // A band wholly outside the picture skips the decoder, but its cells are still filled with black
  // and flagged below, so they are not tried again on the next frame.
  if (decoder_.Open() && left < decoder_.Width() && top < decoder_.Height()) {
    decoder_.IjlDecodeRect(band, left, top, left + columns * kGroundTileSide, top + rows * kGroundTileSide);
    ++decodePasses_;
  }
  for (std::int32_t j = firstRow; j <= lastRow; ++j)
    for (std::int32_t i = firstColumn; i <= lastColumn; ++i) {
      Tqe_CacheArray<Tqe_PlainPic>::Cell cell = cache_.GetCell(i, j);
      // A band spans from the first to the last missing column, so it can contain tiles that are
      // decoded already; those are kept.
      if (cell.Flag != 0 || !InMap(cameraColumn_ + i - 1, cameraRow_ + j - 1)) continue;
      // The band holds 3 bytes a pixel, so the second tile of a row starts 3 * kGroundTileSide
      // bytes in.
      const std::size_t offset = static_cast<std::size_t>((j - firstRow) * kGroundTileSide) * stride +
                                 static_cast<std::size_t>(3 * (i - firstColumn) * kGroundTileSide);
      TIJL_JpgToBmp::BitmapToRgb565(band.subspan(offset), kGroundTileSide, kGroundTileSide, stride,
                                    {cell.Object->Pixels(), kGroundTileSide * kGroundTileSide});
      cache_.SetFlag(i, j, 1);
      ++tilesDecoded_;
    }
}

void TGroundHandle::DecodeMissingTiles() {
  // A JPEG is read from its start up to the rows wanted, so the tiles that came into view are
  // decoded in as few passes as possible: one per run of grid rows missing the same columns
  // (a scrolled-in column is one pass, a scrolled-in row another, a fresh view a single one).
  std::int32_t bandFirst = 0, bandLast = -1, bandTop = 0;
  // Runs one row past the grid: that row has no missing tiles, differs from whatever band is open
  // and so gets the last one decoded.
  for (std::int32_t j = 1; j <= kGroundDrawnRows + 1; ++j) {
    std::int32_t first = 0, last = -1;
    for (std::int32_t i = 1; j <= kGroundDrawnRows && i <= kGroundDrawnColumns; ++i)
      if (cache_.GetCell(i, j).Flag == 0 && InMap(cameraColumn_ + i - 1, cameraRow_ + j - 1)) {
        if (last < first) first = i;
        last = i;
      }
    // If rows 1 and 2 miss only column 3 and row 3 misses columns 1..3, row 3 closes the band of
    // column 3 over rows 1..2 and opens a new one. bandLast -1 marks that no band is open.
    if (bandLast >= bandFirst && (first != bandFirst || last != bandLast)) {
      DecodeBand(bandFirst, bandLast, bandTop, j - 1);
      bandLast = -1;
    }
    if (last >= first && bandLast < bandFirst) {
      bandFirst = first;
      bandLast = last;
      bandTop = j;
    }
  }
}

void TGroundHandle::DrawGround(std::int32_t cameraX, std::int32_t cameraY, Tqe_PlainPic* target) {
  Tqe_PlainPic& picture = target != nullptr ? *target : ScreenPic();
  // The camera comes first, as both the decoding and the drawing positions depend on its tile.
  SetCamera(cameraX, cameraY);
  DecodeMissingTiles();
  for (std::int32_t i = 1; i <= kGroundDrawnColumns; ++i)
    for (std::int32_t j = 1; j <= kGroundDrawnRows; ++j) {
      const Tqe_CacheArray<Tqe_PlainPic>::Cell cell = cache_.GetCell(i, j);
      // Cells outside the map stay unflagged and leave the target untouched. With the camera 10
      // pixels into a tile, cell 1 is drawn at -10 and the target has to clip it.
      if (cell.Flag != 0)
        picture.DrawTo((cameraColumn_ + i - 1) * kGroundTileSide - cameraX,
                       (cameraRow_ + j - 1) * kGroundTileSide - cameraY, *cell.Object, 0);
    }
}

}  // namespace xv
