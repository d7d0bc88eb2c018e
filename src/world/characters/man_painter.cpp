/*
 * Draws men, effects, icons and texts for the character code. Figures go through MainRole into
 * ScreenPic; most other pictures go there too, or to the game's back surface while Overlay is set.
 * The two helpers cut a picture to its target before the pixel routines run, since those get a
 * finished rectangle. The methods draw nothing when the shared object they need does not exist.
 * Callers reach the painter through TheManPainter, which prefers one installed with SetManPainter.
 */
#include "world/characters/man_painter.h"

#include <algorithm>

#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/pixel_routines.h"
#include "resources/qe_chinese.h"
#include "resources/screen_pictures.h"
#include "resources/surface_view.h"

namespace xv {
namespace {

// Adds the clipped rectangle onto a surface view with saturation.
void AddOntoView(const SurfaceView& view, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y,
                 PixelRect s, const PixelRect& clip) {
  if (view.pixels == nullptr || picture.Width() <= 0 || picture.Height() <= 0) return;
  // The source is cut to the picture first, because the width and height drawn below are taken
  // from it.
  s.left = std::max(s.left, 0);
  s.top = std::max(s.top, 0);
  s.right = std::min(s.right, picture.Width());
  s.bottom = std::min(s.bottom, picture.Height());
  // The drawn area is the overlap of the clip, the surface and the picture placed at (x, y).
  const std::int32_t left = std::max({clip.left, 0, x}), top = std::max({clip.top, 0, y});
  const std::int32_t right = std::min({clip.right, view.width, x + (s.right - s.left)});
  const std::int32_t bottom = std::min({clip.bottom, view.height, y + (s.bottom - s.top)});
  if (left >= right || top >= bottom) return;
  // What was cut off at the left and top is skipped in the source as well: with x = -10 and a
  // source from column 0, drawing starts at surface column 0 with source column 10.
  const PixelRect r{s.left + (left - x), s.top + (top - y), s.left + (right - x), s.top + (bottom - y)};
  // The source pitch is given in bytes, at two bytes a pixel with no gap between rows.
  BlendAddKeyed(picture.Pixels(), picture.Width() * 2, view.pixels, view.pitch, r, left, top, picture.KeyColour());
}

// Copies the clipped rectangle onto a surface view, leaving the key colour out.
void CopyOntoView(const SurfaceView& view, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, PixelRect s) {
  if (view.pixels == nullptr || picture.Pixels() == nullptr || picture.Width() <= 0 || picture.Height() <= 0) return;
  s.left = std::max(s.left, 0);
  s.top = std::max(s.top, 0);
  s.right = std::min(s.right, picture.Width());
  s.bottom = std::min(s.bottom, picture.Height());
  const std::int32_t left = std::max(0, x), top = std::max(0, y);
  const std::int32_t right = std::min(view.width, x + (s.right - s.left));
  const std::int32_t bottom = std::min(view.height, y + (s.bottom - s.top));
  // A picture wholly outside the surface leaves an empty or reversed rectangle, which must not
  // reach the copy.
  if (left >= right || top >= bottom) return;
  const PixelRect r{s.left + (left - x), s.top + (top - y), s.left + (right - x), s.top + (bottom - y)};
  CopyKeyed(picture.Pixels(), picture.Width() * 2, view.pixels, view.pitch, r, left, top, picture.KeyColour());
}

class ScreenManPainter final : public ManPainter {
 public:
  void DressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t profession, std::int32_t pictureSet,
                     std::int32_t direction, std::int32_t frame, std::int32_t mark,
                     const AppearanceItems& looks) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    // The draw gets a copy, so the caller's looks stay as they are whatever it does with them.
    AppearanceItems items = looks;
    // A status mark is the figure's colour effect: the mark codes (1..10, 21..28) are the numbers
    // of the effect tables, 10 the half-transparent checker of a hidden man.
    MainRole().DrawDressedFigure({x, y, owner, profession, pictureSet, direction, frame, mark}, items, ScreenPic(),
                                 false, 1, true, 0, 0);
  }
  // Differs from DressedFigure by the choice of the small form; `effect` travels in the same field
  // as the mark there.
  void SizedDressedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t figure, std::int32_t pictureSet,
                          std::int32_t direction, std::int32_t frame, std::int32_t effect, const AppearanceItems& looks,
                          bool small) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    AppearanceItems items = looks;
    const FigureDraw d{x, y, owner, figure, pictureSet, direction, frame, effect};
    if (small)
      MainRole().DrawDressedFigureSmall(d, items, ScreenPic(), false, 1, true, 0, 0);
    else
      MainRole().DrawDressedFigure(d, items, ScreenPic(), false, 1, true, 0, 0);
  }
  // The last field of the draw data is 0, so a figure drawn by code carries no colour effect,
  // unlike the dressed ones.
  void Figure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part, std::int32_t direction,
              std::int32_t frame, bool small) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    const FigureDraw d{x, y, owner, code, part, direction, frame, 0};
    if (small)
      MainRole().DrawFigureSmall(d, ScreenPic(), 1, true, 0, 0);
    else
      MainRole().DrawFigure(d, ScreenPic(), 1, true, 0, 0);
  }
  void SizedFigure(void* owner, std::int32_t x, std::int32_t y, std::int32_t code, std::int32_t part,
                   std::int32_t direction, std::int32_t frame, FigureSize size) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    const FigureDraw d{x, y, owner, code, part, direction, frame, 0};
    switch (size) {
      case FigureSize::Full: MainRole().DrawFigure(d, ScreenPic(), 1, true, 0, 0); break;
      case FigureSize::Small: MainRole().DrawFigureSmall(d, ScreenPic(), 1, true, 0, 0); break;
      case FigureSize::SmallDithered: MainRole().DrawFigureSmallDithered(d, ScreenPic(), 1, true); break;
    }
  }
  // Without Overlay and without the screen pictures nothing is drawn; this does not fall back to
  // the back surface as Target does.
  void Additive(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source,
                const PixelRect& clip) override {
    if (Overlay) {
      AddOntoView(GameBackSurface(), picture, x, y, source, clip);
    } else if (ScreenPicturesExist()) {
      AddOntoView(ViewOf(ScreenPic()), picture, x, y, source, clip);
    }
  }
  void Keyed(const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& source) override {
    CopyOntoView(Target(), picture, x, y, source);
  }
  void CacheStretched(std::int32_t number, const PixelRect& source, const PixelRect& target) override {
    // A negative number stands for no picture and is passed over, so callers may hand on an unset
    // number.
    if (number >= 0 && CachePicDBExists()) CachePicDB().DrawPictureStretched(number, Target(), source, target, true);
  }
  void CachePicture(std::int32_t number, std::int32_t x, std::int32_t y) override {
    if (number >= 0 && CachePicDBExists()) CachePicDB().DrawPicture(number, Target(), x, y, true);
  }
  // Goes to the back surface whatever Overlay says; text that has to be covered by figures drawn
  // later belongs in PictureText.
  void Text(std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour, std::int32_t back,
            std::int32_t width, std::int32_t lineHeight, std::string_view text) override {
    if (text.empty() || !ChineseExists()) return;
    Chinese().DrawString(x, y, style, colour, back, width, lineHeight, text, GameBackSurface(), 1);
  }
  void PictureText(std::int32_t x, std::int32_t y, std::int32_t colour, std::int32_t width, std::int32_t lineHeight,
                   std::string_view text) override {
    // With no work picture to write into, the text goes to the back surface by way of Text, with
    // the same style 0 and back colour 0.
    if (Overlay || !ScreenPicturesExist()) return Text(x, y, 0, colour, 0, width, lineHeight, text);
    if (!text.empty() && ChineseExists()) Chinese().DrawStringToPic(x, y, 0, colour, 0, width, lineHeight, text, ScreenPic(), 1);
  }

  // Levels outside 1 to 4 draw nothing. The frame is reduced to 0 or 1, so a running counter
  // alternates between two masks: frame 5 uses mask 1. The result goes into ScreenPic2, not
  // ScreenPic.
  void Glow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    if (level < 1 || level > 4 || !ScreenPicturesExist()) return;
    MergeLightMaskDoubled(ScreenPic2(), level, frame % 2, x, y);
  }
  // Same limits and alternation as Glow, with the mask merged in its plain form instead of the
  // doubled one.
  void MaxGlow(std::int32_t level, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    if (level < 1 || level > 4 || !ScreenPicturesExist()) return;
    MergeLightMask(ScreenPic2(), level, frame % 2, x, y);
  }
  void Fill(const PixelRect& rect, std::int32_t colour) override {
    const SurfaceView view = Target();
    if (view.pixels == nullptr) return;
    // Right and bottom are exclusive: {0, 0, 2, 2} fills four pixels. An empty rectangle, or one
    // outside the surface, leaves the loops without a step.
    const std::int32_t left = std::max(rect.left, 0), top = std::max(rect.top, 0);
    const std::int32_t right = std::min(rect.right, view.width), bottom = std::min(rect.bottom, view.height);
    for (std::int32_t y = top; y < bottom; ++y) {
      // The pitch counts bytes, so the row's address is formed on a byte pointer before it is used
      // as 16-bit pixels.
      std::uint16_t* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(view.pixels) + y * view.pitch);
      for (std::int32_t x = left; x < right; ++x) row[x] = static_cast<std::uint16_t>(colour);
    }
  }

 private:
  // Asked for anew on each draw, so a change of Overlay takes effect with the next call.
  SurfaceView Target() { return Overlay || !ScreenPicturesExist() ? GameBackSurface() : ViewOf(ScreenPic()); }
};

// Returns a reference to the pointer itself, which lets SetManPainter replace it and TheManPainter
// read it.
ManPainter*& InstalledManPainter() {
  static ManPainter* painter = nullptr;
  return painter;
}

}  // namespace

// Callers get a reference to whichever painter is current at the call; one kept across
// SetManPainter still names the former painter.
ManPainter& TheManPainter() {
  static ScreenManPainter screen;
  ManPainter* installed = InstalledManPainter();
  return installed ? *installed : screen;
}

// The pointer is stored without taking ownership, so the painter must live as long as it is
// installed. Null brings back the screen painter.
void SetManPainter(ManPainter* painter) { InstalledManPainter() = painter; }

}  // namespace xv
