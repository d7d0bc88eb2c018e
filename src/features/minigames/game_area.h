// What the single-player games share: sprites clipped to the 640 x 480 game area, the frame
// bars over its edges, the count-down number board, and their pictures loaded from the games'
// archives.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"

namespace xv {

// The game area on the screen.
inline constexpr PixelRect kGameAreaRect{74, 4, 714, 484};

// For drawing the part `source` of a sheet at screen (x, y) without leaving the game area: the
// part that stays inside, with (x, y) moved to where it lands. An empty result ((0, 0, 0, 0),
// x and y unchanged) draws nothing.
PixelRect ClipToGameArea(std::int32_t& x, std::int32_t& y, const PixelRect& source);

// An 8-bit sprite sheet of an archive, black transparent (key mask 1, key colour 0). A missing
// archive or entry, or one that does not decode, is logged once and leaves the sheet empty.
bool LoadGameSprite(std::string_view archivePath, std::string_view entryName, Tqe_Mem8bit& sheet);
// A JPEG entry decoded into `picture` at width x height (sized here). The same failures leave
// the picture black.
// `buffer` holds the decoded rows (kept by games that decode often).
bool LoadGameJpeg(std::string_view archivePath, std::string_view entryName, std::int32_t width, std::int32_t height,
                  Tqe_PlainPic& picture, std::vector<std::uint8_t>& buffer);

inline constexpr std::string_view kOdsGameArchive = "pic\\OdsGame.mrg";

// The frame bars drawn over the game area's edges as the last step of a game's drawing.
class FrameBars {
 public:
  FrameBars();
  void Draw(Tqe_PlainPic& target) const;

 private:
  Tqe_Mem8bit leftRight_;
  Tqe_Mem8bit upDown_;
};

// The number board: a 60 x 60 plate with a number of up to two digits.
class TOds_Number {
 public:
  // Loads "Number", "Number01" and "NumBoard" of the games' sheet archive; placed at (90, 60).
  TOds_Number();
  // A negative number shows as 0, 0 as the bare plate, 1..9 as one large digit, 10 and more as
  // two small digits (the first two decimal digits).
  void Draw(std::int32_t number, Tqe_PlainPic& target) const;

  std::int32_t X = 90;
  std::int32_t Y = 60;
  Tqe_Mem8bit DigitsPic;
  Tqe_Mem8bit LargeDigitsPic;
  Tqe_Mem8bit BoardPic;
};

}  // namespace xv
