#include "resources/ground_handle.h"

#include <algorithm>

#include "resources/screen_pictures.h"

namespace xv {

std::string SceneBackgroundArchivePath(std::int32_t number) {
  return number == 1 ? "Pic\\SceneBG.mrg" : "Pic\\SceneBG" + std::to_string(number) + ".mrg";
}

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
  work_.assign(TIJL_JpgToBmp::RowStride(kGroundTileSide) * kGroundTileSide, 0);
}

bool TGroundHandle::FindScenePicture(std::string_view name) {
  for (std::int32_t n = kSceneBackgroundArchives; n >= 1; --n) {
    Tqe_MrgFile* archive = archives_[static_cast<std::size_t>(n)].get();
    if (archive == nullptr) continue;
    const std::int32_t entry = archive->MrgIndexOf(name);
    if (entry < 0) continue;
    decoder_.IjlOpenEntry(entry, *archive);
    SetMapSize(decoder_.Open() ? decoder_.Width() : 0, decoder_.Open() ? decoder_.Height() : 0);
    return true;
  }
  return false;
}

void TGroundHandle::SetMapSize(std::int32_t width, std::int32_t height) {
  mapWidth_ = width;
  mapHeight_ = height;
  tileColumns_ = (width + kGroundTileSide - 1) / kGroundTileSide;
  tileRows_ = (height + kGroundTileSide - 1) / kGroundTileSide;
  extentColumns_ = std::min(tileColumns_, kGroundDrawnColumns);
  extentRows_ = std::min(tileRows_, kGroundDrawnRows);
  drawnColumns_ = kGroundDrawnColumns;
  drawnRows_ = kGroundDrawnRows;
  cache_.ClearFlags(cache_.OriginRow(), cache_.OriginCol());
}

void TGroundHandle::SetCamera(std::int32_t x, std::int32_t y) {
  cameraX_ = x;
  cameraY_ = y;
  cameraColumn_ = x / kGroundTileSide;
  cameraRow_ = y / kGroundTileSide;
  if (cameraColumn_ != originColumn_ || cameraRow_ != originRow_) {
    cache_.Scroll(cameraColumn_, cameraRow_);
    originColumn_ = cameraColumn_;
    originRow_ = cameraRow_;
  }
}

bool TGroundHandle::InMap(std::int32_t c, std::int32_t r) const {
  return c >= 0 && (c <= 9 || c < tileColumns_) && r >= 0 && (r <= 9 || r < tileRows_);
}

void TGroundHandle::DecodeTile(std::int32_t c, std::int32_t r, Tqe_PlainPic& tile) {
  // The parts of the tile the picture does not cover stay black: the decoder leaves them alone.
  std::fill(work_.begin(), work_.end(), 0);
  const std::int32_t left = c * kGroundTileSide;
  const std::int32_t top = r * kGroundTileSide;
  if (decoder_.Open() && left < decoder_.Width() && top < decoder_.Height())
    decoder_.IjlDecodeRect(work_, left, top, left + kGroundTileSide, top + kGroundTileSide);
  tile.FromRgb24(work_);
  ++tilesDecoded_;
}

void TGroundHandle::DrawGround(std::int32_t cameraX, std::int32_t cameraY, Tqe_PlainPic* target) {
  Tqe_PlainPic& picture = target != nullptr ? *target : ScreenPic();
  SetCamera(cameraX, cameraY);
  for (std::int32_t i = 1; i <= kGroundDrawnColumns; ++i)
    for (std::int32_t j = 1; j <= kGroundDrawnRows; ++j) {
      const std::int32_t c = cameraColumn_ + i - 1;
      const std::int32_t r = cameraRow_ + j - 1;
      Tqe_CacheArray<Tqe_PlainPic>::Cell cell = cache_.GetCell(i, j);
      if (cell.Flag == 0 && InMap(c, r)) {
        DecodeTile(c, r, *cell.Object);
        cache_.SetFlag(i, j, 1);
        cell.Flag = 1;
      }
      if (cell.Flag != 0) picture.DrawTo(c * kGroundTileSide - cameraX, r * kGroundTileSide - cameraY, *cell.Object, 0);
    }
}

}  // namespace xv
