/*
 * Generates the figure set in code and writes it under a resource root, with the pixel and palette
 * helpers feeding WriteFigureFiles, which repeats one picture for the whole set.
 */
#include "bench/support/figure_files.h"

#include <fstream>
#include <vector>

#include "support/resources/mrg_writer.h"

namespace xv::bench {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string FigureIndices() {
  // A figure-like frame: an ellipse of varied indices on a transparent ground.
  std::string indices(static_cast<std::size_t>(kFrameWidth) * kFrameHeight, '\0');
  for (int y = 0; y < kFrameHeight; ++y)
    for (int x = 0; x < kFrameWidth; ++x) {
      const double u = (x - kFrameWidth / 2.0) / (kFrameWidth / 2.0);
      const double v = (y - kFrameHeight / 2.0) / (kFrameHeight / 2.0);
      // The index stays within 1 to 200, so no pixel inside the ellipse becomes the transparent 0;
      // at the centre (32, 48) it is 1 + 368 % 200 = 169.
      if (u * u + v * v <= 1.0) indices[static_cast<std::size_t>(y * kFrameWidth + x)] = static_cast<char>(1 + (x * 7 + y * 3) % 200);
    }
  return indices;
}

test::TestPalette FigurePalette() {
  test::TestPalette palette{};
  for (std::size_t i = 1; i < palette.size(); ++i) palette[i] = static_cast<std::uint16_t>(i * 257);
  return palette;
}

void WriteFigureFiles(const std::filesystem::path& root) {
  for (const char* pal : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"})
    WriteFile(root / pal, test::PaletteFile({{"BENCH", {}}}));
  WriteFile(root / "dat" / "item3.dat", "");
  // The offsets are minus half the frame's width and height. The 64 copies below give 8 frames to
  // each of 8 directions.
  test::TestFrame frame{-32, -48, kFrameWidth, kFrameHeight, FigureIndices(), false};
  WriteFile(root / "role" / "npc11.mrg",
            test::BuildMrgArchive({{"role\\30000w.cp", test::SpriteSetEntry(FigurePalette(), std::vector<test::TestFrame>(64, frame))}}));
}

}  // namespace xv::bench
