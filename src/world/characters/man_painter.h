// What the drawing of men and NPCs puts on the screen, behind one small interface: the screen's
// painter draws figures and effects into the scene picture (or, in the overlay passes, onto the
// back surface) and texts onto the back surface; tests put a recording painter in its place.
#pragma once

#include <cstdint>
#include <string_view>

#include "resources/pixel_routines.h"
#include "resources/qe_mainrole.h"

namespace xv {

class Tqe_MemSur;

class ManPainter {
 public:
  virtual ~ManPainter() = default;
  // A dressed figure (a player's body and looks) with its feet at screen (x, y), coloured by its
  // status mark (the colour effect of that number; 0 plain).
  virtual void DressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t profession,
                             std::int32_t pictureSet, std::int32_t direction, std::int32_t frame, std::int32_t mark,
                             const AppearanceItems& looks) = 0;
  // A figure by code (NPCs) with its feet at (x, y), full or three-quarter size.
  virtual void Figure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part,
                      std::int32_t direction, std::int32_t frame, bool small) = 0;
  // A figure by code as `Figure`, in one of the three figure drawings: full size, three-quarter
  // size, or three-quarter size always dithered (4 px higher, a small ground shadow).
  enum class FigureSize { Full, Small, SmallDithered };
  virtual void SizedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part,
                           std::int32_t direction, std::int32_t frame, FigureSize size) {
    Figure(owner, x, y, code, part, direction, frame, size != FigureSize::Full);
  }
  // The rectangle `source` of a palette picture added with saturation (key colour left out),
  // its top-left at (x, y), clipped to `clip`.
  virtual void Additive(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source,
                        const PixelRect& clip) = 0;
  // The rectangle `source` of a picture, colour-keyed, its top-left at (x, y).
  virtual void Keyed(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source) = 0;
  // The rectangle `source` of a picture-cache picture scaled into `target`.
  virtual void CacheStretched(std::int32_t number, const PixelRect& source, const PixelRect& target) = 0;
  // A picture-cache picture with its top-left at (x, y).
  virtual void CachePicture(std::int32_t number, std::int32_t x, std::int32_t y) = 0;
  // Small glyphs with the top-left at (x, y); style 1 outlines in `back`.
  virtual void Text(std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour, std::int32_t back,
                    std::int32_t width, std::int32_t lineHeight, std::string_view text) = 0;
  // Small glyphs written into the scene's work picture, under what is drawn after them; outside
  // the scene picture as Text.
  virtual void PictureText(std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t width,
                           std::int32_t lineHeight, std::string_view text) {
    Text(x, y, 0, colour, 0, width, lineHeight, text);
  }
  // A rectangle filled with one colour.
  virtual void Fill(const PixelRect& rect, std::int32_t colour) = 0;
  // Night-glow mask `level` (1..4), its first frame for an even `frame`, centred on the screen
  // point and merged into the scene's light picture (the larger of twice the mask and the light).
  virtual void Glow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) = 0;
  // The same mask merged plainly (the larger of the mask and the light): the sky lanterns.
  virtual void MaxGlow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) = 0;
  // A dressed figure at full or three-quarter size with a colour effect (the children).
  virtual void SizedDressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t figure,
                                  std::int32_t pictureSet, std::int32_t direction, std::int32_t frame,
                                  std::int32_t effect, const AppearanceItems& looks, bool small) {
    (void)effect;
    (void)small;
    DressedFigure(owner, x, y, figure, pictureSet, direction, frame, 0, looks);
  }
  // Set by the map view while it draws the overlay passes (drawn after the scene is presented).
  bool Overlay = false;
};

// The installed painter, else the screen's.
ManPainter& TheManPainter();
// A painter in place of the screen's (not owned); none restores the screen's.
void SetManPainter(ManPainter* painter);

}  // namespace xv
