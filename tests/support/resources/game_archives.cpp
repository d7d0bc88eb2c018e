#include "support/resources/game_archives.h"

#include "support/resources/jpeg_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"

namespace xv::test {
namespace {

constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 480;
constexpr int kPreviewWidth = 96;
constexpr int kPreviewHeight = 144;
constexpr int kPreviewShades = 16;

std::uint16_t To565(std::uint32_t rgb) {
  return static_cast<std::uint16_t>(((rgb >> 19) & 0x1F) << 11 | ((rgb >> 10) & 0x3F) << 5 | ((rgb >> 3) & 0x1F));
}

// A palette picture whose pixel (x, y) has the index of the function.
template <class IndexFn>
Bytes Sheet(int width, int height, const std::vector<std::uint16_t>& palette, IndexFn index) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) indices[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(index(x, y));
  PalettePicture picture;
  picture.width = width;
  picture.height = height;
  picture.palette = palette;
  picture.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(picture);
}

std::vector<std::uint16_t> SheetPalette() {
  std::vector<std::uint16_t> palette(32);
  for (int i = 0; i < 32; ++i) palette[static_cast<std::size_t>(i)] = SheetColour(i);
  return palette;
}

}  // namespace

std::vector<std::string> JigsawPictureNames() {
  std::vector<std::string> names;
  for (char group = '1'; group <= '3'; ++group)
    for (char n = '1'; n <= '5'; ++n) names.push_back(std::string{group, 'Y', n});
  return names;
}

std::uint32_t JigsawPictureRgb(int picture, int x, int y) {
  // Columns of 32 and rows of 30 pixels have their own red and green, so that every piece of
  // every grid differs from its neighbours; the blue tells the pictures apart.
  const std::uint32_t red = static_cast<std::uint32_t>(40 + (x / 32) * 21);
  const std::uint32_t green = static_cast<std::uint32_t>(30 + (y / 30) * 14);
  const std::uint32_t blue = static_cast<std::uint32_t>(30 + picture * 15);
  return red << 16 | green << 8 | blue;
}

Bytes JigsawPictureArchive(const std::vector<std::string>& names) {
  const std::vector<std::string> all = JigsawPictureNames();
  std::vector<MrgEntrySpec> entries;
  for (const std::string& name : names) {
    int picture = 0;
    while (picture < static_cast<int>(all.size()) && all[static_cast<std::size_t>(picture)] != name) ++picture;
    entries.push_back({name, MakeJpeg(kPictureWidth, kPictureHeight, JpegKind::Colour, [picture](int x, int y) {
                         const std::uint32_t rgb = JigsawPictureRgb(picture, x, y);
                         return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(rgb >> 16),
                                                            static_cast<std::uint8_t>(rgb >> 8),
                                                            static_cast<std::uint8_t>(rgb), 0};
                       })});
  }
  return BuildMrgArchive(entries);
}

Bytes JigsawPreviewArchive() {
  std::vector<MrgEntrySpec> entries;
  const std::vector<std::string> names = JigsawPictureNames();
  for (std::size_t p = 0; p < names.size(); ++p) {
    std::vector<std::uint16_t> palette(kPreviewShades * kPreviewShades);
    for (int r = 0; r < kPreviewShades; ++r)
      for (int g = 0; g < kPreviewShades; ++g)
        palette[static_cast<std::size_t>(r * kPreviewShades + g)] =
            To565(JigsawPictureRgb(static_cast<int>(p), r * 20, g * 30));
    palette[0] = 0;  // black stays the transparent key
    std::string name = names[p];
    name[1] = 'S';
    entries.push_back({name, Sheet(kPreviewWidth, kPreviewHeight, palette, [](int x, int y) {
                         const int index = (x * 10 / 3 / 20) * kPreviewShades + (y * 10 / 3 / 30);
                         return index == 0 ? 1 : index;
                       })});
  }
  return BuildMrgArchive(entries);
}

std::uint16_t SheetColour(int index) {
  if (index == 0) return 0;
  return static_cast<std::uint16_t>((index * 7 % 32) << 11 | (index * 13 % 64) << 5 | (31 - index % 32));
}

Bytes GameSheetArchive() {
  const std::vector<std::uint16_t> palette = SheetPalette();
  std::vector<MrgEntrySpec> entries;
  // Each digit fills its cell but for a one-pixel transparent border.
  const auto digitCell = [](int width, int height, int first) {
    return [width, height, first](int x, int y) {
      const int cx = x % width;
      if (cx == 0 || cx == width - 1 || y == 0 || y == height - 1) return 0;
      return DigitIndex(x / width + first);
    };
  };
  entries.push_back({"Number", Sheet(240, 48, palette, digitCell(24, 48, 0))});
  entries.push_back({"Number01", Sheet(432, 48, palette, digitCell(48, 48, 1))});
  entries.push_back({"NumBoard", Sheet(60, 60, palette, [](int, int) { return kNumberBoardIndex; })});
  entries.push_back({"LRframe", Sheet(22, 480, palette, [](int x, int) { return x < 11 ? 21 : 22; })});
  entries.push_back({"UDframe", Sheet(618, 22, palette, [](int, int y) { return y < 11 ? 23 : 24; })});
  return BuildMrgArchive(entries);
}

}  // namespace xv::test
