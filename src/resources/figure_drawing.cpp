// Figures drawn by code: NPCs, monsters, mounts, shadows and static pictures.
#include <algorithm>

#include "resources/figure_rules.h"
#include "resources/qe_mainrole.h"
#include "resources/qe_plain_pic.h"

namespace xv {
namespace {

constexpr std::int32_t kGroundShadow = 65005;
constexpr std::int32_t kFirstDirectionalShadow = 65006;
constexpr std::int32_t kUnderlay = 41378;
constexpr std::int32_t kFirstMountFigure = 66002;
constexpr std::int32_t kFigureDrop = 52;
constexpr std::int32_t kSmallFigureDrop = 4;
// DrawNpcFrameSmall takes this off y itself, so a figure that DrawFigureSmall lifts by 4 ends up
// 43 above its anchor.
constexpr std::int32_t kSmallFrameDrop = 39;

// Any direction outside 0..7 becomes 4, which keeps the lookups in the eight-entry shift tables
// below within bounds.
std::int32_t NormalDirection(std::int32_t direction) { return direction >= 0 && direction <= 7 ? direction : 4; }

bool In(std::int32_t code, std::int32_t first, std::int32_t last) { return code >= first && code <= last; }

// Codes with "w-s" and "s-s" shadow sets of their own.
bool HasOwnShadowSets(std::int32_t code) {
  return In(code, 20500, 20506) || In(code, 20509, 20514) || In(code, 20516, 20518) ||
         In(code, 20581, 20592);
}

bool ShadowSwitchedOff(std::int32_t code) {
  return In(code, 10680, 10698) || In(code, 10723, 10784) || code == 10788 || code == 10790 ||
         code == 10791;
}

// Where 20484's directional shadows lie, by direction (full size, then small).
struct Shift {
  std::int32_t x;
  std::int32_t y;
};
constexpr Shift kDirectionalShadow[8] = {{-4, 0}, {-14, 24}, {-19, 17}, {-14, 14},
                                         {-4, 5}, {-2, 30},  {-8, 17},  {-8, 8}};
constexpr Shift kSmallDirectionalShadow[8] = {{-4, 3}, {-14, 2}, {-19, 1}, {-14, 1},
                                              {-4, 0}, {-2, 4},  {-8, 4},  {-8, 0}};

// Frame position fixes of single codes.
void FrameShift(std::int32_t code, bool small, std::int32_t& px, std::int32_t& py) {
  // The moves of 42103 and 42105 are the same in both sizes, 10660 and 10677 move half as far when
  // small, and the moves after the return are for full size only.
  if (code == 42103) py += 32;
  if (code == 42105) py += 13;
  if (code == 10660) py += small ? 10 : 20;
  if (code == 10677) {
    px -= small ? 5 : 10;
    py += small ? 10 : 20;
  }
  if (small) return;
  if (code == 20484) py -= 20;
  if (In(code, 65006, 65009)) py -= 15;
}

}  // namespace

// Draws one frame keyed on colour 0, from a kept expansion if there is one and otherwise through
// the shared buffer. Reduced frames always go through the buffer.
void Tmainrole::DrawSetFrame(const FrameInfo* info, std::span<const std::uint8_t> pixels,
                             FigurePalette palette, std::int32_t px, std::int32_t py,
                             std::int32_t effect, std::int32_t dither, bool small,
                             Tqe_PlainPic& picture, void* hoverTarget) {
  if (info == nullptr || pixels.empty()) return;
  // A full-size frame in its palette's own colours is the same picture every time it is drawn:
  // kept within the sprite cache's budget while the sets stay loaded.
  if (!small) {
    if (Tfenmem8bit* kept = kept_.Find(palette, pixels, info->width, info->height, effect, dither,
                                       FigureSetsGeneration(), sprite_.Budget())) {
      kept->DrawTo(px, py, picture, 1, hoverTarget);
      return;
    }
  }
  // The position goes into the expansion as well as the draw, because it anchors the checker
  // pattern. The buffer holds one frame only, so the draw must follow before anything else is
  // expanded.
  if (small) {
    buffer_.ExpandSmall(px, py, effect, palette, pixels, info->width, info->height, dither);
  } else {
    buffer_.Expand(px, py, effect, palette, pixels, info->width, info->height, dither);
  }
  buffer_.DrawTo(px, py, picture, 1, hoverTarget);
}

// Lays a full-size frame straight onto a screen surface: the screen under it is copied into a
// bitmap, the frame is put over that copy, and the part inside the clip goes back to the screen.
// Expanding at 0, 0 ties the checker of a dithering effect to the frame's corner, not to the
// screen.
void Tmainrole::PreviewSetFrame(const FrameInfo* info, std::span<const std::uint8_t> pixels,
                                FigurePalette palette, std::int32_t px, std::int32_t py,
                                std::int32_t effect, const SurfaceView& screen, const PixelRect& clip) {
  if (info == nullptr || pixels.empty() || screen.pixels == nullptr) return;
  buffer_.Expand(0, 0, effect, palette, pixels, info->width, info->height, 0);
  const std::int32_t w = buffer_.Width();
  const std::int32_t h = buffer_.Height();
  if (w == 0 || h == 0) return;
  // The bitmap starts as the screen under the frame, so that laying it back changes only the
  // frame's own pixels.
  Tqe_PlainPic bitmap;
  bitmap.SetSize(w, h);
  for (std::int32_t r = 0; r < h; ++r)
    for (std::int32_t c = 0; c < w; ++c) {
      const std::int32_t sx = px + c;
      const std::int32_t sy = py + r;
      // Frames may hang over the screen's edge; skipping those pixels keeps the read inside the
      // surface.
      if (sx < 0 || sy < 0 || sx >= screen.width || sy >= screen.height) continue;
      bitmap.Pixel(c, r) = *reinterpret_cast<const std::uint16_t*>(
          reinterpret_cast<const std::uint8_t*>(screen.pixels) + static_cast<std::ptrdiff_t>(sy) * screen.pitch +
          2 * static_cast<std::ptrdiff_t>(sx));
    }
  buffer_.CopyToBitmap(ViewOf(bitmap), true);
  PixelRect part{0, 0, w, h};
  // A clip whose left and right are equal means no clipping. Otherwise the overlap is turned into
  // bitmap coordinates: with px 100, w 50 and a clip from 120 to 140, the part runs from 20 to 40
  // and is drawn at 120.
  if (clip.right != clip.left) {
    part.left = std::max(clip.left, px) - px;
    part.top = std::max(clip.top, py) - py;
    part.right = std::min(clip.right, px + w) - px;
    part.bottom = std::min(clip.bottom, py + h) - py;
    if (part.right <= part.left || part.bottom <= part.top) return;
  }
  DrawSurfaceRect(screen, px + part.left, py + part.top, bitmap, part, false);
}

// Tries the wanted part first, then parts 1 and 2 of the same code and direction. The caller's
// frame is reduced to 0..7 for those two, so frame 17 of a part 3 that is not found becomes frame
// 1 of part 1. A negative result means none of them was found.
std::int32_t Tmainrole::FigureSlotWithFallback(std::int32_t code, std::int32_t part,
                                               std::int32_t direction, std::int32_t& frame) {
  std::int32_t slot = FindSpriteSlot(code, part, direction);
  if (slot >= 0) return slot;
  frame %= 8;
  slot = FindSpriteSlot(code, 1, direction);
  if (slot >= 0) return slot;
  return FindSpriteSlot(code, 2, direction);
}

// The info and palette pointers are set only when this returns true, and they point into the set
// found in the sprite slot.
bool Tmainrole::FigureFrame(std::int32_t code, std::int32_t part, std::int32_t direction, std::int32_t frame,
                            const FrameInfo*& info, std::span<const std::uint8_t>& pixels,
                            const SetPalette*& palette) {
  const std::int32_t slot = FigureSlotWithFallback(code, part, direction, frame);
  // The frame is tested after the lookup, because the fallback may just have brought it below 8.
  if (slot < 0 || frame >= kMaxFigureFrames) return false;
  const SpriteSlot& set = sprite_.At(slot);
  pixels = set.Frame(frame);
  if (pixels.empty()) return false;
  info = &set.info[static_cast<std::size_t>(frame)];
  palette = &set.palette;
  return true;
}

// Applies no FigureAdjust rules, so the caller must have settled code, part and position. The
// counter may be a running one or a frame already chosen: CycleFrame leaves a number below the
// cycle length as it is.
void Tmainrole::DrawNpcFrame(const FigureDraw& d, Tqe_PlainPic& picture) {
  const FrameInfo* info = nullptr;
  std::span<const std::uint8_t> pixels;
  const SetPalette* palette = nullptr;
  if (!FigureFrame(d.code, d.part, NormalDirection(d.direction), CycleFrame(d.frameCounter, d.code, d.part), info,
                   pixels, palette))
    return;
  std::int32_t px = d.x + info->dx;
  std::int32_t py = d.y + info->dy;
  FrameShift(d.code, false, px, py);
  DrawSetFrame(info, pixels, *palette, px, py, d.effect, d.dither, false, picture, d.hoverTarget);
}

// Unlike DrawNpcFrame, this runs FigureAdjust itself, on local copies, and so can be called with a
// plain figure code.
void Tmainrole::DrawNpcFrameSmall(const FigureDraw& d, Tqe_PlainPic& picture) {
  std::int32_t frame = CycleFrame(d.frameCounter, d.code, d.part);
  std::int32_t direction = NormalDirection(d.direction);
  std::int32_t x = d.x;
  std::int32_t y = d.y - kSmallFrameDrop;
  std::int32_t code = d.code;
  std::int32_t part = d.part;
  FigureAdjust(x, y, code, false, frame, direction, part);
  const FrameInfo* info = nullptr;
  std::span<const std::uint8_t> pixels;
  const SetPalette* palette = nullptr;
  if (!FigureFrame(code, part, direction, frame, info, pixels, palette)) return;
  // The frame's offset shrinks with the frame. Multiplying before dividing keeps precision: an
  // offset of 10 gives 30 / 4 = 7.
  std::int32_t px = x + 3 * info->dx / 4;
  std::int32_t py = y + 3 * info->dy / 4;
  FrameShift(code, true, px, py);
  DrawSetFrame(info, pixels, *palette, px, py, d.effect, d.dither, true, picture, d.hoverTarget);
}

// Draws the shadow or mount first and the figure last, so that the figure covers them. Code, part,
// direction and frame are settled in steps that depend on each other, so their order matters.
void Tmainrole::DrawFigure(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                           bool shadowSwitch, std::uint8_t mountMode, std::uint8_t drop) {
  // y0 stays the anchor that shadows are placed from, while y is the height at which the figure
  // itself is drawn.
  std::int32_t y0 = d.y;
  // Must come before CycleFrame, because it can change the part and the part decides the cycle
  // length.
  FigurePreAdjust(d.code, false, d.x, y0, d.part, d.direction);
  std::int32_t frame = CycleFrame(d.frameCounter, d.code, d.part);
  if (ShadowSwitchedOff(d.code)) shadowSwitch = false;
  if (d.part < 1 || d.part > 3) return;
  d.direction = NormalDirection(d.direction);
  std::int32_t y = y0 - kFigureDrop;
  // Part 2 shows each frame for two counts: 0..7 becomes 0..3.
  if (d.part == 2 && d.code != 44093) frame /= 2;
  // This may replace code, part, direction and frame, so everything below has to use the new
  // values. A true result means the figure gets no shadow.
  const bool shadowless = FigureAdjust(d.x, y, d.code, true, frame, d.direction, d.part);

  const auto draw = [&](std::int32_t code, std::int32_t x, std::int32_t atY, std::int32_t part,
                        std::int32_t direction, std::int32_t frameNumber, std::int32_t dither) {
    DrawNpcFrame({x, atY, d.hoverTarget, code, part, direction, frameNumber, d.effect, dither}, picture);
  };
  // The first matching branch wins. Some branches draw a shadow, some only set the figure's
  // height, so the switch also moves figures: a code that reaches the last branch stands at y0 -
  // 68 with shadows on, but at y0 - 52 plus any FigureAdjust move with them off.
  if (shadowSwitch && !shadowless) {
    const std::int32_t code = d.code;
    if (mountMode >= 1 && mountMode <= 3) {
      // Modes 1 to 3 pick codes 66002 to 66004, drawn at y + 70 to y + 72.
      draw(kFirstMountFigure + mountMode - 1, d.x, y + 69 + mountMode, 4, 0, 0, 0);
    } else if (HasGroundShadow(code)) {
      const GroundShadowPlace place = GroundShadowOf(code, d.part, d.direction, false);
      // Only this shadow is moved by drop; the figure keeps its height.
      draw(kGroundShadow, d.x - 4 + place.sx, y0 + place.dy + drop, 4, 0, 0, 1);
      if (code == 10123) y = y0 - 38;
    } else if (code == 20484) {
      const Shift s = kDirectionalShadow[d.direction];
      // Four shadow sets serve eight directions: 1 and 5 both use 65007 but have their own shifts.
      // In direction 1 the shadow is placed at y0 - 68 + 24, and FrameShift then takes off another
      // 15.
      draw(kFirstDirectionalShadow + d.direction % 4, d.x + s.x, y0 - 68 + s.y, 4, 0, 0, 1);
    } else if (HasOwnShadowSets(code) || code == 42104 || code == 42106) {
      // The shadow follows the figure's direction and frame; part 6 goes with part 2, and part 5
      // with parts 1 and 3.
      draw(code, d.x, y, d.part == 2 ? 6 : 5, d.direction, frame, 1);
    } else if (In(code, 20601, 20609)) {
      draw(code, d.x, y, 5, d.direction, frame, 1);
    } else if (code == 41094 || code == 41095) {
      draw(code, d.x, y, 4, d.direction, frame, d.dither);
    } else if (In(code, 41192, 41194)) {
      static constexpr std::int32_t kRaised[] = {40, 14, 8};
      // Replaces the height that FigureAdjust gave: 41192 had y0 - 52 + 31 and now stands at y0 -
      // 40.
      y = y0 - kRaised[code - 41192];
    } else if (code == 42021) {
      y = y0 - 288;
    } else if (In(code, kFirstMountFigure, kFirstMountFigure + 2)) {
      draw(code, d.x, y, 4, 0, 0, 1);
    } else {
      y = y0 - 68;
    }
    // The underlay takes the height set by the branches above and goes under the figure, so it
    // must stay between the two. With shadows off it is not drawn.
    if (In(code, 41379, 41390)) draw(kUnderlay, d.x, y, d.part, d.direction, frame, 0);
  }
  if (figureSwitch == 1) draw(d.code, d.x, y, d.part, d.direction, frame, d.dither);
}

// Takes the steps of DrawFigure with heights and shadow rules of its own, so a change to a code's
// rule in one of them does not reach the other.
void Tmainrole::DrawFigureSmall(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                                bool shadowSwitch, std::uint8_t mountMode, std::uint8_t drop) {
  std::int32_t y0 = d.y;
  FigurePreAdjust(d.code, true, d.x, y0, d.part, d.direction);
  std::int32_t frame = CycleFrame(d.frameCounter, d.code, d.part);
  if (ShadowSwitchedOff(d.code)) shadowSwitch = false;
  d.direction = NormalDirection(d.direction);
  if (d.part < 1 || d.part > 3) return;
  std::int32_t y = y0 - kSmallFigureDrop;
  if (d.part == 2 && d.code != 44093) frame /= 2;
  // Passing false scales most rule offsets to three quarters, to suit the reduced frames.
  const bool shadowless = FigureAdjust(d.x, y, d.code, false, frame, d.direction, d.part);

  const auto small = [&](std::int32_t code, std::int32_t x, std::int32_t atY, std::int32_t part,
                         std::int32_t direction, std::int32_t frameNumber, std::int32_t dither) {
    DrawNpcFrameSmall({x, atY, d.hoverTarget, code, part, direction, frameNumber, d.effect, dither}, picture);
  };
  if (shadowSwitch && !shadowless) {
    const std::int32_t code = d.code;
    if (mountMode >= 1 && mountMode <= 3) {
      // The mounts keep their full size under a reduced figure.
      DrawNpcFrame({d.x, y + 19 + mountMode, d.hoverTarget, kFirstMountFigure + mountMode - 1, 4, 0, 0, d.effect, 0},
                   picture);
    } else if (HasGroundShadow(code)) {
      const GroundShadowPlace place = GroundShadowOf(code, d.part, d.direction, true);
      small(kGroundShadow, d.x - 4 + place.sx, y0 + place.dy + drop, 4, 0, 0, 1);
      // The figure's height is set from y0 again, which drops any move FigureAdjust made to y.
      y = y0 - (code == 10123 ? 9 : 12);
    } else if (code == 20484) {
      const Shift s = kSmallDirectionalShadow[d.direction];
      small(kFirstDirectionalShadow + d.direction % 4, d.x + s.x, y0 - 4 + s.y, 4, 0, 0, 1);
      y = y0 - 12;
    } else if (HasOwnShadowSets(code)) {
      small(code, d.x, y + 1, d.part == 2 ? 6 : 5, d.direction, frame, 1);
    } else if (code == 42104 || code == 42106) {
      // The height is set before the shadow is drawn, so that the shadow lies one pixel below the
      // figure's final place.
      y = y0 - 12;
      small(code, d.x, y + 1, d.part == 2 ? 6 : 5, d.direction, frame, 1);
    } else if (In(code, 20601, 20609)) {
      small(code, d.x, y, 5, d.direction, frame, 1);
    } else if (code == 41094 || code == 41095) {
      // Drawn at full size and without dither, even though the figure above it is reduced.
      DrawNpcFrame({d.x, y, d.hoverTarget, code, 4, d.direction, frame, d.effect, 0}, picture);
    } else {
      // Codes with heights of their own at full size, such as 41192 to 41194 and 42021, also end
      // here and stand at y0 - 20.
      y = y0 - 20;
    }
    if (In(code, 41379, 41390)) small(kUnderlay, d.x, y, d.part, d.direction, frame, 0);
  }
  if (figureSwitch == 1) small(d.code, d.x, y, d.part, d.direction, frame, d.dither);
}

// A simpler reduced draw in which shadow and figure are both dithered. It makes no FigurePreAdjust
// move and wraps the counter at 8 whatever the code's own cycle.
void Tmainrole::DrawFigureSmallDithered(FigureDraw d, Tqe_PlainPic& picture, std::uint8_t figureSwitch,
                                        bool shadowSwitch) {
  std::int32_t frame = d.frameCounter % 8;
  d.direction = NormalDirection(d.direction);
  if (d.part < 1 || d.part > 3) return;
  std::int32_t y1 = d.y - 4;
  if (d.part == 2 && d.code != 44093) frame /= 2;
  const bool shadowless = FigureAdjust(d.x, y1, d.code, false, frame, d.direction, d.part);
  if (shadowSwitch && !shadowless) {
    // With shadows on, the height from FigureAdjust is replaced: 20 above the anchor, or 12 for
    // codes 10000 to 19999, which alone get the ground shadow.
    y1 = d.y - 20;
    if (In(d.code, 10000, 19999)) {
      DrawNpcFrameSmall({d.x - 4, d.y - 20, d.hoverTarget, kGroundShadow, 4, 0, 0, d.effect, 1}, picture);
      y1 = d.y - 12;
    }
  }
  if (figureSwitch != 0)
    DrawNpcFrameSmall({d.x, y1, d.hoverTarget, d.code, d.part, d.direction, frame, d.effect, 1}, picture);
}

void Tmainrole::DrawFigurePreview(FigureDraw d, const SurfaceView& screen, const PixelRect& clip) {
  // The underlay goes onto the screen first so that the figure covers it. Its code 41378 lies
  // outside this range, so the call nests only once.
  if (In(d.code, 41379, 41390)) {
    FigureDraw underlay = d;
    underlay.code = kUnderlay;
    DrawFigurePreview(underlay, screen, clip);
  }
  // Only part and direction are overridden here; the anchor moves of FigurePreAdjust are not made
  // in a preview.
  FigurePartOverride(d.code, d.part, d.direction);
  std::int32_t frame = CycleFrame(d.frameCounter, d.code, d.part);
  d.direction = NormalDirection(d.direction);
  if (d.part == 2 && d.code != 44093) frame /= 2;
  std::int32_t y = d.y - kFigureDrop;
  FigureAdjust(d.x, y, d.code, false, frame, d.direction, d.part);
  const FrameInfo* info = nullptr;
  std::span<const std::uint8_t> pixels;
  const SetPalette* palette = nullptr;
  if (!FigureFrame(d.code, d.part, d.direction, frame, info, pixels, palette)) return;
  const std::int32_t px = d.x + info->dx;
  std::int32_t py = y + info->dy;
  // The preview has its own list of position fixes and does not go through FrameShift, so a new
  // fix there has to be added here too if previews need it.
  if (d.code == 42103) py += 32;
  if (d.code == 42105 || d.code == 10571 || d.code == 10573) py += 13;
  if (d.code == 10572) py += 21;
  PreviewSetFrame(info, pixels, *palette, px, py, d.effect, screen, clip);
}

// Does nothing while there is no main role, so it can be called before one is set up.
void DrawNpcFrame(const FigureDraw& d, Tqe_PlainPic& picture) {
  if (MainRoleExists()) MainRole().DrawNpcFrame(d, picture);
}

void DrawNpcFrameSmall(const FigureDraw& d, Tqe_PlainPic& picture) {
  if (MainRoleExists()) MainRole().DrawNpcFrameSmall(d, picture);
}

}  // namespace xv
