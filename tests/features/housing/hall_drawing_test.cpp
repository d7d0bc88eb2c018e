// The hall's component picture cache: its ring of fifty slots, its archives searched in their
// order (the third first) and its per-picture corrections.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "features/housing/hall_draw.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"

namespace xv::test {
namespace {

// Writes small archives into a temporary directory and has the picture cache load from them, then
// checks the correction table by itself. Block makes a picture two rows high and filled with
// palette entry 1; its width is the mark by which a test tells which archive a picture came from.
Bytes Block(int width) {
  PalettePicture p;
  p.width = width;
  p.height = 2;
  p.palette = {0, 0xF800};
  p.packedRows = PackPaletteRows(std::vector<std::uint8_t>(static_cast<std::size_t>(width * 2), 1), width, 2);
  return PalettePictureEntry(p);
}

TEST(HallDrawingTest, TheArchivesInTheirOrderAndTheRingOfFiftySlots) {
  ResourceScope resources;
  std::filesystem::create_directories(resources.dir().path() / "pic");
  const auto write = [&](const char* name, int width) {
    std::ofstream(resources.dir().path() / "pic" / name, std::ios::binary)
        << BuildMrgArchive({{TKVex_CachePic::PictureName(901), Block(width)}});
  };
  // Both archives hold picture 901, 10 wide in one and 30 in the other, so the width read back
  // names the archive that was used.
  write("KComMrg.Mrg", 10);
  write("KComMrg3.Mrg", 30);
  TKVex_CachePic cache;
  const int slot = cache.SlotOf(901);
  ASSERT_TRUE(cache.Loaded(slot));
  EXPECT_EQ(cache.Picture(slot).Width(), 30) << "the third archive is searched first";
  // Picture 901 has slot 0 and these 49 take the others. They are in neither archive but still use
  // up their slots.
  for (int p = 1; p < TKVex_CachePic::kSlots; ++p) cache.SlotOf(static_cast<std::uint16_t>(2000 + p));
  EXPECT_EQ(cache.SlotOf(3000), 0) << "the 51st picture takes slot 0 again";
}

TEST(HallDrawingTest, PerPictureCorrections) {
  const std::pair<int, PieceCorrection> cases[] = {{33, {2, 0}},     {301, {-24, 1}},  {324, {0, -16}}, {906, {24, 0}},
                                                   {928, {-20, 137}}, {956, {-45, -70}}, {957, {0, 0}},   {1, {0, 0}}};
  for (const auto& [picture, c] : cases) {
    const PieceCorrection got = HallCacheTraits::Correction(static_cast<std::uint16_t>(picture));
    EXPECT_EQ(got.dx, c.dx) << picture;
    EXPECT_EQ(got.dy, c.dy) << picture;
  }
}

}  // namespace
}  // namespace xv::test
