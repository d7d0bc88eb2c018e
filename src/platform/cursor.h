// The mouse cursor on the screen: the shape the game chose (static or animated) shown by SDL
// where the video driver can, otherwise drawn by us onto the back surface; and the item icon
// carried at the mouse, which is always drawn by us.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/backend.h"
#include "platform/cursor_file.h"
#include "platform/display.h"

namespace xv::platform {

class CursorDevice {
 public:
  virtual ~CursorDevice() = default;

  // The shape from now on (its animation restarts); null is the standard arrow.
  void Show(std::shared_ptr<const CursorShape> shape, std::uint64_t nowMs);
  // Moves an animated shape on to the step of `nowMs`; once a frame.
  void Animate(std::uint64_t nowMs);
  // True while the cursor is drawn by DrawOverlay instead of by the system.
  virtual bool Software() const = 0;

  // A 5-6-5 picture (black transparent) shown with its top-left at (x, y) of the back surface
  // until cleared. Pixels beyond width x height are ignored; a short span shows nothing.
  void SetCarriedIcon(std::span<const std::uint16_t> pixels, int width, int height, int x, int y);
  void ClearCarriedIcon();
  bool CarryingIcon() const { return iconWidth_ > 0; }

  // Draws what the system does not: the carried icon and, in software mode, the cursor with
  // its hot spot at (mouseX, mouseY). Called right before the display flips.
  void DrawOverlay(BackSurface& back, int mouseX, int mouseY);

  const CursorShape* Shape() const { return shape_.get(); }
  std::size_t Step() const { return step_; }

 protected:
  // The system is to show step `step` of `shape` (null: the arrow); `newShape` when the shape
  // differs from the one of the previous call. False when it cannot, which turns software
  // mode on for good.
  virtual bool ShowFrame(const CursorShape* shape, std::size_t step, bool newShape) = 0;
  virtual void EnterSoftwareMode() = 0;

 private:
  void ShowCurrent(bool newShape);

  std::shared_ptr<const CursorShape> shape_;
  std::uint64_t shownAt_ = 0;
  std::size_t step_ = 0;
  std::vector<std::uint16_t> icon_;
  int iconWidth_ = 0, iconHeight_ = 0, iconX_ = 0, iconY_ = 0;
};

// No screen: remembers what it was asked to show, for tests. Software mode on request.
class NullCursorDevice : public CursorDevice {
 public:
  explicit NullCursorDevice(bool software = false) : software_(software) {}

  bool Software() const override { return software_; }
  // Frames the system was asked to show, in order (null entries are the arrow).
  const std::vector<const CursorFrame*>& Shown() const { return shown_; }

 protected:
  bool ShowFrame(const CursorShape* shape, std::size_t step, bool newShape) override;
  void EnterSoftwareMode() override { software_ = true; }

 private:
  bool software_;
  std::vector<const CursorFrame*> shown_;
};

// The standard arrow drawn in software mode.
const CursorShape& StandardArrowShape();

// Alpha-blends one ARGB frame onto the back surface with its hot spot at (x, y), clipped.
void DrawCursorFrame(BackSurface& back, const CursorFrame& frame, int x, int y);

// The device of a backend; SDL's needs SDL's video started (the Platform does that).
std::unique_ptr<CursorDevice> MakeCursorDevice(Backend backend);

}  // namespace xv::platform
