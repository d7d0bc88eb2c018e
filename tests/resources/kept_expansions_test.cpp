#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "resources/kept_expansions.h"

namespace xv {
namespace {

std::array<std::uint16_t, 256> KeptTestPalette(std::uint16_t base) {
  std::array<std::uint16_t, 256> palette{};
  for (std::size_t i = 1; i < palette.size(); ++i) palette[i] = static_cast<std::uint16_t>(base + i);
  return palette;
}

std::vector<std::uint16_t> PixelsOf(const Tfenmem8bit& kept) {
  const Tqe_MemSur& frame = kept.Frame();
  return {frame.Pixels(), frame.Pixels() + frame.Width() * frame.Height()};
}

// A kept frame is the plain expansion, made once; a palette rewritten in place, or a figure set
// loaded or freed (a new generation), makes it again from what the bytes hold now.
TEST(KeptExpansions, KeptUntilThePaletteOrTheSetsChange) {
  std::array<std::uint16_t, 256> palette = KeptTestPalette(100);
  std::vector<std::uint8_t> frame = {0, 1, 2, 3, 4, 5};
  KeptExpansions kept;
  constexpr std::int64_t kBudget = 1 << 20;
  Tfenmem8bit* first = kept.Find(palette, frame, 3, 2, 0, 0, 7, kBudget);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(PixelsOf(*first), (std::vector<std::uint16_t>{0, 101, 102, 103, 104, 105}));
  EXPECT_EQ(kept.Find(palette, frame, 3, 2, 0, 0, 7, kBudget), first);
  EXPECT_EQ(kept.Bytes(), 12);

  palette[2] = 0x7777;
  Tfenmem8bit* recoloured = kept.Find(palette, frame, 3, 2, 0, 0, 7, kBudget);
  ASSERT_NE(recoloured, nullptr);
  EXPECT_EQ(PixelsOf(*recoloured), (std::vector<std::uint16_t>{0, 101, 0x7777, 103, 104, 105}));

  frame[0] = 5;  // another set loaded where the old one lay
  Tfenmem8bit* reloaded = kept.Find(palette, frame, 3, 2, 0, 0, 8, kBudget);
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(PixelsOf(*reloaded)[0], 105);
  EXPECT_EQ(kept.Count(), 1u);
}

// What the caller expands itself: effects, dithers, refused frames and frames past the budget; a
// frame that does not fit beside the kept ones lets them go first.
TEST(KeptExpansions, NotKeptWhereThePlainExpansionDoesNotApply) {
  const std::array<std::uint16_t, 256> palette = KeptTestPalette(1);
  const std::vector<std::uint8_t> frame(16, 1);
  KeptExpansions kept;
  struct Case {
    const char* what;
    std::uint16_t width, height;
    std::int32_t effect, dither;
    std::int64_t budget;
  };
  const Case refused[] = {{"an effect table", 4, 4, 5, 0, 1000},   {"a checker effect", 4, 4, 15, 0, 1000},
                          {"a dither", 4, 4, 0, 1, 1000},         {"an unknown dither", 4, 4, 0, 2, 1000},
                          {"shorter than its size", 5, 4, 0, 0, 1000}, {"past the budget alone", 4, 4, 0, 0, 31}};
  for (const Case& c : refused)
    EXPECT_EQ(kept.Find(palette, frame, c.width, c.height, c.effect, c.dither, 1, c.budget), nullptr) << c.what;
  EXPECT_EQ(kept.Count(), 0u);
  ASSERT_NE(kept.Find(palette, std::span(frame).first(8), 4, 2, 0, 0, 1, 40), nullptr);
  ASSERT_NE(kept.Find(palette, std::span(frame).last(8), 4, 2, 0, 0, 1, 40), nullptr);
  EXPECT_EQ(kept.Bytes(), 32);
  ASSERT_NE(kept.Find(palette, frame, 4, 4, 0, 0, 1, 40), nullptr);
  EXPECT_EQ(kept.Count(), 1u);
  EXPECT_EQ(kept.Bytes(), 32);
}

}  // namespace
}  // namespace xv
