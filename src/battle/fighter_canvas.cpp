/*
 * Turns the fighter layers' drawing requests into calls on the battle control, the picture class,
 * the main role and the screen picture. Callers fetch the canvas through TheFighterCanvas, which
 * hands out an installed replacement or else a function-local default that holds no state of its
 * own. The default's picture and figure methods check that what they draw from and onto exists and
 * otherwise draw nothing, so a layer can call them before everything is loaded.
 */
#include "battle/fighter_canvas.h"

#include "battle/gu.h"
#include "battle/my_image.h"
#include "resources/qe_mainrole.h"
#include "resources/screen_pictures.h"
#include "world/characters/man_pictures.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

// Ranked frames are not square and lie side by side, so cutting one needs this width as well as
// the height from ManPictureSize. The default serves RankedThird; the square strips never ask
// here.
std::int32_t RankedFrameWidth(ManPicture picture) {
  switch (picture) {
    case ManPicture::RankedFirst: return 206;
    case ManPicture::RankedSecond: return 178;
    default: return 136;
  }
}

class FrameFighterCanvas final : public FighterCanvas {
 public:
  void Label(std::int32_t kind, std::int32_t x, std::int32_t y, std::string_view text, std::int32_t colour) override {
    if (!text.empty()) BattleCtrl().DrawText(kind, x, y, text, 15, colour);
  }
  void Gauge(std::int32_t maximum, std::int32_t style, std::int32_t x, std::int32_t y, std::int32_t value) override {
    BattleCtrl().DrawGauge(maximum, style, x, y, value);
  }
  void Cell(TMyImage* picture, std::int32_t row, std::int32_t column, std::int32_t ox, std::int32_t oy, std::int32_t w,
            std::int32_t h, std::int32_t x, std::int32_t y, std::int32_t mode) override {
    if (!picture || !TMyImage::Target()) return;
    // Order matters only in that 11 and the values from 100 up are taken out before the rest is
    // narrowed to a byte. A giant monster at fade level 250 arrives as mode 350 and is drawn with
    // alpha 250.
    if (mode == 11)
      picture->DrawAdditive(row, column, ox, oy, w, h, x, y);
    else if (mode >= 100)
      picture->DrawAlpha(row, column, ox, oy, w, h, x, y, mode - 100);
    else
      picture->Draw(row, column, ox, oy, w, h, x, y, 1, static_cast<std::uint8_t>(mode));
  }
  void Figure(std::int32_t code, std::int32_t pose, std::int32_t direction, std::int32_t frame, std::int32_t x,
              std::int32_t y, std::int32_t effect, bool small) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    const FigureDraw d{x, y, nullptr, code, pose, direction, frame, effect};
    if (small)
      MainRole().DrawFigureSmall(d, ScreenPic(), 1, true, 0, 0);
    else
      MainRole().DrawFigure(d, ScreenPic(), 1, true, 0, 0);
  }
  void DressedFigure(std::int32_t profession, const std::array<std::uint16_t, 3>& looks, std::int32_t pose,
                     std::int32_t direction, std::int32_t frame, std::int32_t x, std::int32_t y,
                     std::int32_t effect) override {
    if (!MainRoleExists() || !ScreenPicturesExist()) return;
    AppearanceItems items = looks;
    MainRole().DrawDressedFigure({x, y, nullptr, profession, pose, direction, frame, effect}, items, ScreenPic(), false,
                                 1, true, 0, 0);
  }
  void ManCell(ManPicture which, std::int32_t frame, std::int32_t x, std::int32_t y) override {
    const Tqe_ManManager* men = ManManager();
    // A negative frame would put the source rectangle before the start of the strip.
    if (!men || frame < 0 || !ScreenPicturesExist()) return;
    const Tqe_Mem8bit* picture = nullptr;
    switch (which) {
      case ManPicture::Aura150: picture = &men->KongFuPic076; break;
      case ManPicture::Aura200: picture = &men->KongFuPic217; break;
      case ManPicture::Timed350: picture = &men->KongFuPic238; break;
      case ManPicture::TimedB: picture = &men->KongFuPic217b; break;
      case ManPicture::TimedC: picture = &men->KongFuPic218; break;
      case ManPicture::RankedFirst:
      case ManPicture::RankedSecond:
      case ManPicture::RankedThird: {
        // The picture each ranked place shows on scenes, as the men above the map draw it.
        const auto place = static_cast<std::size_t>(which) - static_cast<std::size_t>(ManPicture::RankedFirst);
        // The number counts from one: 1 picks TenthPics[0], and 0 means no picture for this place.
        const std::uint8_t number = ManPictureEntries().rankedOnScenes[place];
        if (number < 1 || number > men->TenthPics.size()) return;
        const Tqe_Mem8bit& ranked = men->TenthPics[number - 1u];
        if (!ranked.Allocated()) return;
        const std::int32_t w = RankedFrameWidth(which), h = ManPictureSize(which);
        // Frames advance along x: frame 2 of RankedSecond spans x 356 to 534 and y 0 to 194.
        ScreenPic().DrawAdditiveClipped(x, y, ranked, PixelRect{w * frame, 0, w * frame + w, h}, 1);
        return;
      }
    }
    if (!picture || !picture->Allocated()) return;
    const std::int32_t size = ManPictureSize(which);
    // Frames advance along y: frame 2 of a 200-pixel strip starts at y 400 and its bottom edge is
    // given as 599.
    ScreenPic().DrawAdditiveClipped(x, y, *picture, PixelRect{0, size * frame, size, size * frame + size - 1}, 1);
  }
  // The number pictures are not made yet: the glyph of the cell stands in for it.
  void NumberCell(std::int32_t colourCode, std::int32_t row, std::int32_t x, std::int32_t y) override {
    // The row is an index into this string, so digit d sits at row d + 2: row 9 shows 7.
    static constexpr std::string_view kCells = "+-0123456789";
    if (row < 0 || row >= static_cast<std::int32_t>(kCells.size())) return;
    (void)colourCode;
    BattleCtrl().DrawText(1, x, y, kCells.substr(static_cast<std::size_t>(row), 1), 15, 0xFFFF);
  }
};

// Returns the pointer by reference so that SetFighterCanvas can assign through it; it starts null,
// which selects the default canvas.
FighterCanvas*& InstalledFighterCanvas() {
  static FighterCanvas* canvas = nullptr;
  return canvas;
}

}  // namespace

std::int32_t ManPictureSize(ManPicture picture) {
  switch (picture) {
    case ManPicture::Aura150: return 150;
    case ManPicture::Timed350: return 350;
    case ManPicture::RankedFirst: return 210;
    case ManPicture::RankedSecond: return 194;
    case ManPicture::RankedThird: return 92;
    // Covers Aura200, TimedB and TimedC.
    default: return 200;
  }
}

FighterCanvas& TheFighterCanvas() {
  static FrameFighterCanvas frame;
  // Looked up on every call, so a newly set canvas is used from the next call on, while a
  // reference taken earlier still points to the previous one.
  FighterCanvas* installed = InstalledFighterCanvas();
  return installed ? *installed : frame;
}

// The canvas must outlive its installation: install null or another canvas before destroying it.
void SetFighterCanvas(FighterCanvas* canvas) { InstalledFighterCanvas() = canvas; }

}  // namespace xv
