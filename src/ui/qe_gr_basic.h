// The widget base every window and control descends from: a node of the widget tree with its
// rectangle, colours, flags, cursor kind, caption and hint, and the virtual operations through
// which the window manager paints it, finds it under the mouse and gives it input.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "core/qe_zorder_list.h"
#include "platform/input.h"
#include "ui/hit_object.h"
#include "ui/widget_stream.h"

namespace xv {

using platform::ShiftState;

struct WidgetPoint {
  std::int32_t x = 0, y = 0;
  bool operator==(const WidgetPoint&) const = default;
};

// Right and bottom are outside.
struct WidgetRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const WidgetRect&) const = default;
  bool Contains(std::int32_t x, std::int32_t y) const {
    return x >= left && x < right && y >= top && y < bottom;
  }
};

// What the per-frame paint pass offers each widget: the mouse position and the slot of the
// object under the mouse, which every later claim overwrites.
class PaintHandler {
 public:
  virtual std::int32_t PaintMouseX() const = 0;
  virtual std::int32_t PaintMouseY() const = 0;
  virtual void ClaimHit(HitObject* object) = 0;

 protected:
  ~PaintHandler() = default;
};

class Tqe_GrBasic : public HitObject {
 public:
  Tqe_GrBasic() = default;
  // Frees the children from the last down to the first, then leaves the parent.
  ~Tqe_GrBasic() override;

  // Makes a widget of class T the last child of this one, which owns it from then on.
  template <class T, class... Args>
  T& NewChild(Args&&... args) {
    auto child = std::make_unique<T>(std::forward<Args>(args)...);
    T& made = *child;
    Adopt(std::move(child));
    return made;
  }
  // Takes ownership of `child` and adds it as the last child (AddChild).
  Tqe_GrBasic& Adopt(std::unique_ptr<Tqe_GrBasic> child);
  // Detaches and frees an owned child; nothing for a widget that is not an owned child.
  void FreeChild(Tqe_GrBasic* child);

  // Virtual operations, in the order of the widget's operation table.
  virtual std::int32_t GetCursor() { return CursorKind; }
  // Sets Visible (hiding also clears Focused), then the same on every child.
  virtual void SetVisible(bool value);
  virtual void SetCursor(std::int32_t kind) { CursorKind = kind; }
  virtual void Paint() = 0;
  // Paints the widget and its subtree and claims the hit slot where the mouse is over it.
  virtual void PaintAndHitTest(PaintHandler& handler) = 0;
  virtual void DrawHint() {}
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void DblClick() {}
  virtual void MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseLeftUp(ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseRightDown(ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseRightUp(ShiftState, std::int32_t, std::int32_t) {}
  virtual void MouseDrag(ShiftState, std::int32_t, std::int32_t) {}
  virtual void SpareAction() {}
  virtual void KeyDown(std::uint16_t&, ShiftState) {}
  virtual void KeyUp(std::uint16_t&, ShiftState) {}
  // The widget record; a stream that ends early raises StreamReadError, the fields read so far
  // stay set.
  virtual void LoadFromStream(WidgetStream& stream);
  virtual void SaveToStream(WidgetStream& stream) const;
  // Appends the child (not taking ownership), makes this its parent, returns its index.
  virtual std::int32_t AddChild(Tqe_GrBasic* child);
  virtual void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height);
  virtual void SpareHook() {}
  // True for none, for this widget, and for anything inside its subtree.
  virtual bool Contains(const HitObject* object) const;

  // Takes the child out of Children; an owned child stays owned and is freed with this widget.
  void DetachChild(Tqe_GrBasic* child);
  WidgetRect GetBoundsRect() const { return {Left, Top, Left + Width, Top + Height}; }
  // Where the widget lies on the screen: its own rectangle for a top-level widget, else
  // placed at its parent's client origin.
  WidgetRect ScreenRect() const;
  void SetLeft(std::int32_t v) { Left = v < 0 ? 0 : v; }
  void SetTop(std::int32_t v) { Top = v < 0 ? 0 : v; }
  void SetWidth(std::int32_t v) { Width = v < 0 ? 0 : v; }
  void SetHeight(std::int32_t v) { Height = v < 0 ? 0 : v; }
  void SetBackColor(std::uint16_t c) { BackColor = c; }
  void SetFontColor(std::uint16_t c) { FontColor = c; }
  void SetEnabled(bool v) { Enabled = v; }
  void SetShowHint(bool v) { ShowHint = v; }
  void SetHint(std::string_view text) { Hint = Bytes(text); }
  void SetCaption(std::string_view text) { Caption = Bytes(text); }
  // Clearing also clears the direct children's flag (one level only).
  void SetFocused(bool value);

  Tqe_GrBasic* Parent = nullptr;
  Tqe_ZOrderList<Tqe_GrBasic> Children;
  std::int32_t ChildCount = 0;
  std::int32_t Picture = 0;
  std::uint8_t Transparent = 0;
  std::int32_t BorderWidth = 0;
  std::int32_t Id = 0;
  std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::uint16_t BackColor = 0;
  std::uint16_t FontColor = 0;
  bool Enabled = false;
  bool ShowHint = false;
  bool Visible = false;
  bool Focused = false;
  std::int32_t CursorKind = 0;
  std::array<std::uint8_t, 4> UserBytes{};
  Bytes Hint;
  Bytes Caption;
  std::int32_t TextX = 0, TextY = 0;
  std::uint16_t InputColor = 0;
  std::function<void()> OnMouseEnter;
  std::function<void()> OnMouseLeave;

 protected:
  // Steps 1 to 4 of every paint pass: nothing when hidden; else Paint, then claim the hit slot
  // when the mouse is inside the screen rectangle. False when hidden.
  bool PaintAndClaim(PaintHandler& handler);

 private:
  std::vector<std::unique_ptr<Tqe_GrBasic>> owned_;
};

}  // namespace xv
