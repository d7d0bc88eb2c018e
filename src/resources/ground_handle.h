// The ground of picture scenes: one large JPEG from the scene background archives, drawn as
// 64 x 64 tiles around the camera, each decoded the first time it comes into view (the tiles
// that come into view together in one pass over the picture) and kept in a small tile cache that
// scrolls with the camera.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/qe_cache_array.h"
#include "resources/ijl_jpg_to_bmp.h"
#include "resources/qe_mrg_file.h"
#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr std::int32_t kGroundTileSide = 64;
inline constexpr std::int32_t kGroundCacheColumns = 16;
inline constexpr std::int32_t kGroundCacheRows = 11;
inline constexpr std::int32_t kGroundDrawnColumns = 14;
inline constexpr std::int32_t kGroundDrawnRows = 10;
inline constexpr std::int32_t kSceneBackgroundArchives = 14;

// "Pic\SceneBG.mrg" for 1, "Pic\SceneBG<n>.mrg" for 2..14.
std::string SceneBackgroundArchivePath(std::int32_t number);

class TGroundHandle {
 public:
  TGroundHandle();
  TGroundHandle(const TGroundHandle&) = delete;
  TGroundHandle& operator=(const TGroundHandle&) = delete;

  // Opens the named picture from the newest archive that has it (SceneBG14 first, SceneBG last)
  // and sizes the map by it; false, changing nothing, when no archive has the name.
  bool FindScenePicture(std::string_view name);
  void SetMapSize(std::int32_t width, std::int32_t height);
  void SetCamera(std::int32_t x, std::int32_t y);
  // The 14 x 10 tiles from the camera's tile on, into `target` (ScreenPic when null), opaque.
  // Parts of tiles outside the picture are black.
  void DrawGround(std::int32_t cameraX, std::int32_t cameraY, Tqe_PlainPic* target = nullptr);

  std::int32_t TileColumns() const { return tileColumns_; }
  std::int32_t TileRows() const { return tileRows_; }
  std::int32_t ExtentColumns() const { return extentColumns_; }
  std::int32_t ExtentRows() const { return extentRows_; }
  std::int32_t DrawnColumns() const { return drawnColumns_; }
  std::int32_t DrawnRows() const { return drawnRows_; }
  std::int32_t CameraColumn() const { return cameraColumn_; }
  std::int32_t CameraRow() const { return cameraRow_; }
  std::int32_t MapWidth() const { return mapWidth_; }
  std::int32_t MapHeight() const { return mapHeight_; }
  // Tiles decoded since the handle was made.
  std::int64_t TilesDecoded() const { return tilesDecoded_; }
  // Passes over the JPEG since the handle was made (each decodes a band of tiles).
  std::int64_t DecodePasses() const { return decodePasses_; }

 private:
  bool InMap(std::int32_t column, std::int32_t row) const;
  // Decodes the missing in-map tiles of the drawn grid cells [firstColumn, lastColumn] x
  // [firstRow, lastRow] (1-based, as the cache's cells) in one pass over the picture.
  void DecodeBand(std::int32_t firstColumn, std::int32_t lastColumn, std::int32_t firstRow, std::int32_t lastRow);
  void DecodeMissingTiles();

  std::int32_t originColumn_ = 0;
  std::int32_t originRow_ = 0;
  std::int32_t cameraColumn_ = 0;
  std::int32_t cameraRow_ = 0;
  std::int32_t cameraX_ = 0;
  std::int32_t cameraY_ = 0;
  std::int32_t drawnColumns_ = 0;
  std::int32_t drawnRows_ = 0;
  std::int32_t extentColumns_ = 0;
  std::int32_t extentRows_ = 0;
  std::int32_t mapWidth_ = 0;
  std::int32_t mapHeight_ = 0;
  std::int32_t tileColumns_ = 0;
  std::int32_t tileRows_ = 0;
  std::int64_t tilesDecoded_ = 0;
  std::int64_t decodePasses_ = 0;
  std::vector<Tqe_PlainPic> tiles_;
  // Indexed (grid column, grid row); cell (i, j) holds the map tile (origin + i - 1, origin + j - 1).
  Tqe_CacheArray<Tqe_PlainPic> cache_;
  // The decoder reads from the archive it opened, so the archives outlive it.
  std::array<std::unique_ptr<Tqe_MrgFile>, kSceneBackgroundArchives + 1> archives_;  // [0] unused
  TIJL_JpgToBmp decoder_;
  std::vector<std::uint8_t> work_;
};

}  // namespace xv
