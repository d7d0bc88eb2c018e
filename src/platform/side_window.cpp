/*
 * Holds the state of a panel's controls and lets two sides change it. The program's setters write
 * to a named control directly, while the player's entry points first ask Usable and drop input to
 * a control that is hidden, disabled or on another page. Changes to a control bump revision_,
 * which tells a view when to redraw, and onChange runs after the new value is stored, so a handler
 * can read it back.
 */
#include "platform/side_window.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

namespace xv::platform {
namespace {

SidePainter& SidePainterSlot() {
  static SidePainter painter;
  return painter;
}

constexpr char kSideBackspace = 8;

}  // namespace

SideWindow::SideWindow(std::string caption, SideRect placement)
    : caption_(std::move(caption)), placement_(placement) {}

SideControl& SideWindow::Add(SideControl control) {
  ++revision_;
  return controls_.emplace_back(std::move(control));
}

SideControl& SideWindow::Add(std::string name, SideControlKind kind, int page, SideRect bounds, std::string_view caption) {
  SideControl c;
  c.name = std::move(name);
  c.kind = kind;
  c.page = page;
  c.bounds = bounds;
  c.caption = std::string(caption);
  return Add(std::move(c));
}

// With duplicate names the first added wins, so the others cannot be reached by name.
SideControl* SideWindow::Find(std::string_view name) {
  for (SideControl& c : controls_)
    if (c.name == name) return &c;
  return nullptr;
}

const SideControl* SideWindow::Find(std::string_view name) const {
  for (const SideControl& c : controls_)
    if (c.name == name) return &c;
  return nullptr;
}

SideControl& SideWindow::At(std::string_view name) {
  if (SideControl* c = Find(name)) return *c;
  throw std::logic_error("side window has no control " + std::string(name));
}

const SideControl& SideWindow::At(std::string_view name) const {
  if (const SideControl* c = Find(name)) return *c;
  throw std::logic_error("side window has no control " + std::string(name));
}

void SideWindow::SetText(std::string_view name, std::string_view text) {
  SideControl& c = At(name);
  // An unchanged text stops here, so a handler that sets the same text again does not loop.
  if (c.caption == text) return;
  c.caption = std::string(text);
  ++revision_;
  if (c.onChange) c.onChange();
}

void SideWindow::SetChecked(std::string_view name, bool checked) {
  SideControl& c = At(name);
  if (c.checked == checked) return;
  c.checked = checked;
  ++revision_;
  if (c.onChange) c.onChange();
}

void SideWindow::SetSelection(std::string_view name, int line) {
  SideControl& c = At(name);
  c.selection = line >= 0 && line < static_cast<int>(c.lines.size()) ? line : -1;
  ++revision_;
}

void SideWindow::SetLines(std::string_view name, std::vector<std::string> lines) {
  SideControl& c = At(name);
  c.lines = std::move(lines);
  if (c.selection >= static_cast<int>(c.lines.size())) c.selection = -1;
  // A shorter list pulls the view back: with 20 lines and 5 visible, topLine 30 becomes 15.
  c.topLine = std::clamp(c.topLine, 0, std::max(0, static_cast<int>(c.lines.size()) - SideVisibleLines(c)));
  ++revision_;
}

void SideWindow::ScrollLines(std::string_view name, int delta) {
  SideControl& c = At(name);
  const int lines = static_cast<int>(c.lines.size());
  const int top = std::clamp(c.topLine + delta, 0, std::max(0, lines - SideVisibleLines(c)));
  if (top == c.topLine) return;
  c.topLine = top;
  ++revision_;
}

// At least 1 even for a very low control, so a page turn still moves; 100 pixels give 6 lines.
int SideVisibleLines(const SideControl& c) { return std::max(1, c.bounds.h / kSideLineHeight); }

std::optional<SideThumb> SideScrollThumb(const SideControl& c) {
  const int lines = static_cast<int>(c.lines.size());
  const int shown = SideVisibleLines(c);
  // Past this test lines - shown is at least 1, which the division for top relies on.
  if (lines <= shown || c.bounds.h <= 0) return std::nullopt;
  const int height = std::max(kSideScrollBarWidth, c.bounds.h * shown / lines);
  const int room = std::max(0, c.bounds.h - height);
  // With 160 pixels, 40 lines and topLine 15, 10 lines show: the thumb is 40 high, room is 120 and
  // top is 120 * 15 / 30 = 60.
  const int top = room * std::clamp(c.topLine, 0, lines - shown) / (lines - shown);
  return SideThumb{top, height};
}

void SideWindow::AddLine(std::string_view name, std::string_view line) {
  At(name).lines.emplace_back(line);
  ++revision_;
}

void SideWindow::SetCaption(std::string_view name, std::string_view caption, std::uint16_t colour) {
  SideControl& c = At(name);
  c.caption = std::string(caption);
  c.colour = colour;
  ++revision_;
}

void SideWindow::SetEnabled(std::string_view name, bool enabled) {
  At(name).enabled = enabled;
  ++revision_;
}

void SideWindow::SetVisible(std::string_view name, bool visible) {
  At(name).visible = visible;
  ++revision_;
}

std::int32_t SideWindow::Number(std::string_view name) const {
  const std::string& text = At(name).caption;
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be used up, so "12a" gives 0, not 12.
  return ec == std::errc() && ptr == end ? value : 0;
}

void SideWindow::Show() {
  shown_ = true;
  ++revision_;
  if (onShow) onShow();
}

bool SideWindow::Usable(const SideControl& c) const {
  return shown_ && c.enabled && c.visible && (c.page < 0 || c.page == activePage_);
}

void SideWindow::Click(std::string_view name) {
  SideControl& c = At(name);
  if (!Usable(c)) return;
  // onChange fires inside SetChecked, so onClick comes second and sees the new state.
  if (c.kind == SideControlKind::CheckBox) SetChecked(name, !c.checked);
  if (c.onClick) c.onClick();
}

void SideWindow::DoubleClick(std::string_view name) {
  SideControl& c = At(name);
  if (!Usable(c)) return;
  if (c.onDoubleClick) c.onDoubleClick();
}

void SideWindow::Type(std::string_view name, char ch) {
  SideControl& c = At(name);
  if (Usable(c) && c.kind == SideControlKind::Memo && !c.readOnly) {
    TypeIntoMemo(c, ch);
    return;
  }
  if (!Usable(c) || c.kind != SideControlKind::NumberField || c.readOnly) return;
  const bool digit = ch >= '0' && ch <= '9';
  if (c.digitsOnly && !digit && ch != kSideBackspace) return;
  std::string text = c.caption;
  if (ch == kSideBackspace) {
    if (!text.empty()) text.pop_back();
  } else {
    text.push_back(ch);
  }
  // Backspace in an empty field leaves the text equal, so SetText fires nothing.
  SetText(name, text);
}

void SideWindow::TypeIntoMemo(SideControl& c, char ch) {
  if (ch == '\r') return;  // a pasted CR LF is one line break
  if (ch == '\n') {
    c.lines.emplace_back();
  } else if (ch == kSideBackspace) {
    // From "ab" and an empty line, the first backspace removes the empty line and the next takes
    // the b.
    if (!c.lines.empty() && !c.lines.back().empty()) c.lines.back().pop_back();
    else if (!c.lines.empty()) c.lines.pop_back();
  } else {
    if (c.lines.empty()) c.lines.emplace_back();
    c.lines.back().push_back(ch);
  }
  ++revision_;
  if (c.onChange) c.onChange();
}

void SideWindow::TypeText(std::string_view name, std::string_view text) {
  // Characters go through Type one by one, so 12x typed into a digits-only field fires onChange
  // twice.
  for (char ch : text) Type(name, ch);
}

void SideWindow::KeyDown(std::string_view name, std::uint16_t key, std::uint8_t shift) {
  SideControl& c = At(name);
  if (Usable(c) && c.onKeyDown) c.onKeyDown(key, shift);
}

void SideWindow::KeyUp(std::string_view name) {
  SideControl& c = At(name);
  if (Usable(c) && c.onKeyUp) c.onKeyUp();
}

void SideWindow::Select(std::string_view name, int line) {
  SideControl& c = At(name);
  // Unlike in SetSelection, a line out of range is ignored and the old choice kept; choosing the
  // same line again still fires onChange.
  if (!Usable(c) || line < 0 || line >= static_cast<int>(c.lines.size())) return;
  c.selection = line;
  ++revision_;
  if (c.onChange) c.onChange();
}

void SideWindow::Close() {
  // The handler still finds Shown() true, and a Show() it makes is undone by the next line.
  if (onClose) onClose();
  shown_ = false;
  ++revision_;
}

// Disabled controls are found too, and Usable then makes Click or Select drop the press; groups
// and labels let it through to what lies beneath.
SideControl* SideWindow::ControlAt(int x, int y) {
  // The last added lies on top: groups are added before what they frame.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
    if (it->visible && (it->page < 0 || it->page == activePage_) && it->bounds.Contains(x, y) &&
        it->kind != SideControlKind::Group && it->kind != SideControlKind::Label)
      return &*it;
  return nullptr;
}

void NullSideWindowView::Present(SideWindow& window) {
  ++presents_;
  lastShown_ = window.Shown();
}

SideRect FitOnScreen(SideRect place, SideRect screen) {
  // The outer max comes last so that the left edge wins: on a screen from 0 to 1024, x 900 with w
  // 300 gives 724, and w 1200 gives 0.
  place.x = std::max(std::min(place.x, screen.x + screen.w - place.w), screen.x);
  place.y = std::max(std::min(place.y, screen.y + screen.h - place.h), screen.y);
  return place;
}

void SetSidePainter(SidePainter painter) { SidePainterSlot() = std::move(painter); }
// Gives an empty function until SetSidePainter is called, so callers must test it first.
const SidePainter& SideWindowPainter() { return SidePainterSlot(); }

}  // namespace xv::platform
