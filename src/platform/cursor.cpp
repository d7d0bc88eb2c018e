/*
 * Keeps the current shape and step and hands them to a backend hook, ShowFrame. When the hook
 * fails, ShowCurrent switches to software mode; from then on it calls the hook no more, and
 * DrawOverlay paints the cursor from the same shape and step. The carried icon takes its own path,
 * straight from SetCarriedIcon to DrawOverlay, in both modes.
 */
#include "platform/cursor.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace xv::platform {
namespace {

// 'X' black, 'o' white, blank transparent; the hot spot is the tip at the top left.
constexpr std::array<std::string_view, 19> kArrowRows{
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ",
    "XooooX      ", "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ",
    "XoooooooooX ", "XooooooXXXXX", "XoooXooX    ", "XooXXooX    ", "XoX  XooX   ",
    "XX   XooX   ", "X     XooX  ", "      XooX  ", "       XX   "};

// Builds a shape of one frame and one step. The width comes from the first row and the pixels are
// packed row after row, so all rows must be equally long.
CursorShape MakeArrow() {
  CursorFrame frame;
  frame.width = static_cast<int>(kArrowRows[0].size());
  frame.height = static_cast<int>(kArrowRows.size());
  for (std::string_view row : kArrowRows) {
    for (char c : row) frame.argb.push_back(c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u);
  }
  CursorShape shape;
  shape.frames.push_back(std::move(frame));
  shape.sequence.push_back(0);
  shape.stepMs.push_back(1);
  return shape;
}

// Widens the 5-6-5 channels to 0..255, mixes them by alpha and cuts them back. White at alpha 128
// over black gives 128 per channel, stored as 16, 32 and 16, or 0x8410.
std::uint16_t Blend565(std::uint16_t under, std::uint32_t argb) {
  const std::uint32_t a = argb >> 24;
  const std::uint32_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
  const std::uint32_t ur = (under >> 11 & 0x1F) * 255 / 31, ug = (under >> 5 & 0x3F) * 255 / 63,
                      ub = (under & 0x1F) * 255 / 31;
  const std::uint32_t orr = (r * a + ur * (255 - a)) / 255, og = (g * a + ug * (255 - a)) / 255,
                      ob = (b * a + ub * (255 - a)) / 255;
  return static_cast<std::uint16_t>((orr >> 3) << 11 | (og >> 2) << 5 | ob >> 3);
}

// SDL shows the frames as colour cursors; a driver without cursors (the dummy one, some
// remote sessions) leaves the drawing to us.
class SdlCursorDevice : public CursorDevice {
 public:
  ~SdlCursorDevice() override { FreeCursors(); }
  bool Software() const override { return software_; }

 protected:
  bool ShowFrame(const CursorShape* shape, std::size_t step, bool newShape) override {
    if (software_) return true;
    if (shape == nullptr) {
      // Made at the first request and kept for later ones, until FreeCursors.
      if (arrow_ == nullptr) arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
      if (arrow_ == nullptr) return false;
      SDL_SetCursor(arrow_);
      return true;
    }
    // Cursors are built only for a new shape; the steps of its animation reuse them.
    if (newShape && !MakeCursors(*shape)) return false;
    const std::size_t frame = shape->sequence[step];
    if (frame >= cursors_.size()) return false;
    SDL_SetCursor(cursors_[frame]);
    return true;
  }

  void EnterSoftwareMode() override {
    software_ = true;
    // Without this the system's cursor would show beside the drawn one.
    SDL_ShowCursor(SDL_DISABLE);
    FreeCursors();
  }

 private:
  // All or nothing: if one frame fails, the cursors made so far are freed and the old set stays in
  // use. The shape needs at least one frame, as the first is put up before the old set goes.
  bool MakeCursors(const CursorShape& shape) {
    std::vector<SDL_Cursor*> made;
    for (const CursorFrame& f : shape.frames) {
      // SDL copies the pixels into the cursor; the surface only lends them.
      SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
          const_cast<std::uint32_t*>(f.argb.data()), f.width, f.height, 32, f.width * 4,
          SDL_PIXELFORMAT_ARGB8888);
      SDL_Cursor* cursor = surface ? SDL_CreateColorCursor(surface, f.hotX, f.hotY) : nullptr;
      if (surface) SDL_FreeSurface(surface);
      if (cursor == nullptr) {
        for (SDL_Cursor* c : made) SDL_FreeCursor(c);
        return false;
      }
      made.push_back(cursor);
    }
    // The old cursors go only after the new one is up, so SDL never holds a freed one.
    SDL_SetCursor(made.front());
    for (SDL_Cursor* c : cursors_) SDL_FreeCursor(c);
    cursors_ = std::move(made);
    return true;
  }

  void FreeCursors() {
    // SDL's default cursor goes up first so that the active one is not among those freed. With
    // nothing held, as in the destructor after software mode began, SDL is not called.
    if (!cursors_.empty() || arrow_ != nullptr) SDL_SetCursor(SDL_GetDefaultCursor());
    for (SDL_Cursor* c : cursors_) SDL_FreeCursor(c);
    cursors_.clear();
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    arrow_ = nullptr;
  }

  bool software_ = false;
  std::vector<SDL_Cursor*> cursors_;
  SDL_Cursor* arrow_ = nullptr;
};

}  // namespace

void CursorDevice::Show(std::shared_ptr<const CursorShape> shape, std::uint64_t nowMs) {
  // Shapes are compared by pointer, not by content: showing the same object again restarts its
  // animation without new cursors.
  const bool newShape = shape != shape_;
  shape_ = std::move(shape);
  shownAt_ = nowMs;
  step_ = 0;
  ShowCurrent(newShape);
}

void CursorDevice::Animate(std::uint64_t nowMs) {
  if (!shape_ || !shape_->Animated()) return;
  // The min keeps the unsigned difference from wrapping: shown at 1000, a `nowMs` of 1250 gives
  // 250 and one of 900 gives 0.
  const std::size_t step = shape_->StepAt(nowMs - std::min(nowMs, shownAt_));
  if (step == step_) return;
  step_ = step;
  ShowCurrent(false);
}

void CursorDevice::ShowCurrent(bool newShape) {
  // Step and shape are already stored by now, which is all that DrawOverlay needs.
  if (Software()) return;
  if (!ShowFrame(shape_.get(), step_, newShape)) EnterSoftwareMode();
}

void CursorDevice::SetCarriedIcon(std::span<const std::uint16_t> pixels, int width, int height,
                                  int x, int y) {
  if (width <= 0 || height <= 0 ||
      pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    // A refused picture also takes down the icon carried before.
    ClearCarriedIcon();
    return;
  }
  // A copy, so the caller's pixels need not outlive the call.
  icon_.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(width) * height);
  iconWidth_ = width;
  iconHeight_ = height;
  iconX_ = x;
  iconY_ = y;
}

void CursorDevice::ClearCarriedIcon() {
  icon_.clear();
  // The zero height ends DrawOverlay's icon loop at once, and the zero width makes CarryingIcon
  // false.
  iconWidth_ = iconHeight_ = 0;
}

void CursorDevice::DrawOverlay(BackSurface& back, int mouseX, int mouseY) {
  // The icon stays where SetCarriedIcon put it; the mouse position places only the software
  // cursor, which is drawn later and so lies on top.
  for (int j = 0; j < iconHeight_; ++j) {
    const int y = iconY_ + j;
    if (y < 0 || y >= back.height()) continue;
    for (int i = 0; i < iconWidth_; ++i) {
      const int x = iconX_ + i;
      const std::uint16_t p = icon_[static_cast<std::size_t>(j) * iconWidth_ + i];
      if (p != 0 && x >= 0 && x < back.width()) back.Row(y)[x] = p;
    }
  }
  if (!Software()) return;
  const CursorShape& shape = shape_ ? *shape_ : StandardArrowShape();
  DrawCursorFrame(back, shape.FrameOfStep(shape_ ? step_ : 0), mouseX, mouseY);
}

bool NullCursorDevice::ShowFrame(const CursorShape* shape, std::size_t step, bool) {
  // Addresses are stored, not copies, so an entry can be read only while its shape lives.
  shown_.push_back(shape ? &shape->FrameOfStep(step) : nullptr);
  return true;
}

const CursorShape& StandardArrowShape() {
  static const CursorShape arrow = MakeArrow();
  return arrow;
}

void DrawCursorFrame(BackSurface& back, const CursorFrame& frame, int x, int y) {
  // The hot spot lands on (x, y): with a hot spot of (4, 2) at (3, 10) the frame starts at (-1,
  // 8), and its first column is clipped.
  const int left = x - frame.hotX, top = y - frame.hotY;
  for (int j = 0; j < frame.height; ++j) {
    const int sy = top + j;
    if (sy < 0 || sy >= back.height()) continue;
    std::uint16_t* row = back.Row(sy);
    for (int i = 0; i < frame.width; ++i) {
      const int sx = left + i;
      if (sx < 0 || sx >= back.width()) continue;
      const std::uint32_t argb = frame.argb[static_cast<std::size_t>(j) * frame.width + i];
      if ((argb >> 24) != 0) row[sx] = Blend565(row[sx], argb);
    }
  }
}

std::unique_ptr<CursorDevice> MakeCursorDevice(Backend backend) {
  if (backend == Backend::Null) return std::make_unique<NullCursorDevice>();
  return std::make_unique<SdlCursorDevice>();
}

}  // namespace xv::platform
