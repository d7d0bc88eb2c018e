// The tile map's pictures for tests, benchmarks and the sample data: 480 x 384 ground textures
// as JPEG entries, palette pictures (overlays, transition masks, objects) from a function of the
// pixel, and the object catalogue's two files. Header-only, so the tools can use it too.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::test {

inline constexpr int kGroundTextureWidth = 480;
inline constexpr int kGroundTextureHeight = 384;

// A ground texture entry: the colour of each pixel from `pixel` (red, green, blue).
inline Bytes GroundTextureEntry(const JpegPixelFn& pixel, int quality = 95) {
  return MakeJpeg(kGroundTextureWidth, kGroundTextureHeight, JpegKind::Colour, pixel, quality);
}

// A texture of one colour (JPEG keeps a flat colour exact enough for pixel checks).
inline Bytes FlatGroundTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return GroundTextureEntry([=](int, int) { return std::array<std::uint8_t, 4>{r, g, b, 0}; });
}

// A palette picture entry whose pixel (x, y) takes palette index `index(x, y)`; index 0 is the
// key colour when palette[0] is 0.
inline Bytes PaletteOverlayEntry(int width, int height, const std::vector<std::uint16_t>& palette,
                                 const std::function<std::uint8_t(int x, int y)>& index) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = index(x, y);
  PalettePicture picture;
  picture.width = width;
  picture.height = height;
  picture.palette = palette;
  picture.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(picture);
}

// The object catalogue: "pic\Comt2.Pos" (id, offset of the record) and "Pic\S02.pak" (records).
class CatalogueBuilder {
 public:
  struct Kind {
    std::int32_t id = 0;
    std::string fileName;  // "Tree.bmp": the part before the first '.' names the picture
    std::uint16_t width = 48;
    std::uint16_t height = 48;
    std::uint16_t anchorX = 0;
    std::uint16_t anchorY = 0;
    std::uint8_t frameCount = 0;
    std::uint8_t frameDelay = 0;
  };

  // A record stored under `indexId` in the index (the record's own id field is kind.id).
  CatalogueBuilder& Add(const Kind& kind, std::optional<std::int32_t> indexId = std::nullopt) {
    AppendInt32(index_, indexId.value_or(kind.id));
    AppendInt32(index_, static_cast<std::int32_t>(records_.size()));
    Bytes name(100, '\0');
    name[0] = static_cast<char>(kind.fileName.size());
    for (std::size_t i = 0; i < kind.fileName.size() && i < 99; ++i) name[i + 1] = kind.fileName[i];
    records_ += name;
    AppendInt32(records_, kind.id);
    for (std::uint16_t v : {kind.width, kind.height, kind.anchorX, kind.anchorY}) {
      records_ += static_cast<char>(v & 0xFF);
      records_ += static_cast<char>(v >> 8);
    }
    Bytes animation(7, '\0');
    animation[2] = static_cast<char>(kind.frameCount);
    animation[4] = static_cast<char>(kind.frameDelay);
    records_ += animation;
    records_ += Bytes(5, '\0');
    const std::size_t cellsDown = kind.height / 48u, cellsAcross = kind.width / 48u;
    records_ += Bytes(cellsDown * 3 * cellsAcross * 3 + cellsDown * cellsAcross, '\0');
    return *this;
  }
  // An index record pointing anywhere (past the end, for instance).
  CatalogueBuilder& AddRawIndex(std::int32_t id, std::int32_t offset) {
    AppendInt32(index_, id);
    AppendInt32(index_, offset);
    return *this;
  }

  const Bytes& Index() const { return index_; }
  const Bytes& Records() const { return records_; }

 private:
  Bytes index_;
  Bytes records_;
};

}  // namespace xv::test
