// What the fighter layers (depth list, fighter bodies, labels, overlays) put on the frame, behind
// one small interface: the battle's own drawing routines by default, a recorder in tests, so a
// layer's decisions (what, where, in which colour) are checked without reading pixels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xv {

class TMyImage;

// The character table's pictures a fighter's body shows: the two aura pictures (150 and 200
// pixels square) and the timed pictures (one of 350 and two of 200 pixels square), each a strip
// of square frames one below the other; and the ranked players' three pictures as the scenes show
// them (first place 206 x 210, second 178 x 194, third 136 x 92 pixels, width by height), their
// frames side by side.
enum class ManPicture : std::uint8_t { Aura150, Aura200, Timed350, TimedB, TimedC, RankedFirst, RankedSecond, RankedThird };
// The frame's height (for the square strips also its width).
std::int32_t ManPictureSize(ManPicture picture);

class FighterCanvas {
 public:
  virtual ~FighterCanvas() = default;
  // A text of TGU::DrawText: kind 1 small glyphs, 4 outlined white, 5 outlined; line height 15.
  virtual void Label(std::int32_t kind, std::int32_t x, std::int32_t y, std::string_view text,
                     std::int32_t colour) = 0;
  virtual void Gauge(std::int32_t maximum, std::int32_t style, std::int32_t x, std::int32_t y,
                     std::int32_t value) = 0;
  // One w x h cell (row, column) of a picture whose cells start at (ox, oy), its top-left at
  // (x, y): mode as TMyImage::Draw (0 keyed copy, 1..9 tints), 11 additive, 100 + a the alpha a.
  // A missing picture draws nothing.
  virtual void Cell(TMyImage* picture, std::int32_t row, std::int32_t column, std::int32_t ox, std::int32_t oy,
                    std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y, std::int32_t mode) = 0;
  // A figure by code with its feet at (x, y): pose, direction, frame, colour effect.
  virtual void Figure(std::int32_t code, std::int32_t pose, std::int32_t direction, std::int32_t frame,
                      std::int32_t x, std::int32_t y, std::int32_t effect, bool small) = 0;
  // A character's dressed figure (body kind and its three looks).
  virtual void DressedFigure(std::int32_t profession, const std::array<std::uint16_t, 3>& looks, std::int32_t pose,
                             std::int32_t direction, std::int32_t frame, std::int32_t x, std::int32_t y,
                             std::int32_t effect) = 0;
  // Frame `frame` of a character-table picture, added with its top left at (x, y); a canvas that
  // does not show them leaves them out.
  virtual void ManCell(ManPicture, std::int32_t, std::int32_t, std::int32_t) {}
  // Numbers from the number pictures (colour code 1..14, a strip of 15 x 15 cells).
  virtual void NumberCell(std::int32_t colourCode, std::int32_t row, std::int32_t x, std::int32_t y) = 0;
};

// The installed canvas, else the frame's.
FighterCanvas& TheFighterCanvas();
// A canvas in place of the frame's (not owned); none restores it.
void SetFighterCanvas(FighterCanvas* canvas);

}  // namespace xv
