#include "platform/pixel_widen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace xv::platform {
namespace {

// Every RGB565 value, widened by SDL's converting blit, by the one-pixel routine and by the row
// routine (started at odd places and with lengths that leave a tail), gives the same pixels.
TEST(PixelWidenTest, EveryValueWidensAsSdlsBlitDoes) {
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  std::vector<std::uint16_t> all(65536);
  for (std::uint32_t v = 0; v < all.size(); ++v) {
    all[v] = static_cast<std::uint16_t>(v);
    static_cast<std::uint16_t*>(from->pixels)[(v / 256) * (from->pitch / 2) + v % 256] = all[v];
  }
  ASSERT_EQ(SDL_BlitSurface(from, nullptr, to, nullptr), 0);
  for (std::uint32_t v = 0; v < all.size(); ++v) {
    const std::uint32_t sdl = static_cast<const std::uint32_t*>(to->pixels)[(v / 256) * (to->pitch / 4) + v % 256];
    ASSERT_EQ(WidenRgb565(static_cast<std::uint16_t>(v)), sdl | 0xFF000000u) << std::hex << v;
  }
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);

  for (const auto& [start, count] : {std::pair<std::size_t, std::size_t>{0, 65536}, {3, 65533}, {1, 7}, {5, 9}, {0, 0}}) {
    std::vector<std::uint32_t> row(count + 1, 0x12345678u);
    WidenRgb565Row(all.data() + start, row.data(), count);
    for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(row[i], WidenRgb565(all[start + i])) << start << "+" << i;
    EXPECT_EQ(row[count], 0x12345678u) << "written past the row";
  }
}

}  // namespace
}  // namespace xv::platform
