// The two native windows beside the game window (the assistant and the batch top-up): a
// retained model of their controls, which the program changes and the player drives, and a view
// that shows the model. The null view shows nothing (tests drive the model's player entry points
// directly); the SDL view draws the model in a second window with a painter that the layers
// above install, and turns that window's clicks and typed digits into the same entry points.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.h"
#include "platform/code_page.h"

namespace xv::platform {

enum class SideControlKind : std::uint8_t { Label, Button, CheckBox, NumberField, List, Tree, Memo, Group };

// The height of one line of a list, a tree or a memo, and the width of the scroll bar a tree or
// memo shows along its right edge while it holds more lines than it shows.
inline constexpr int kSideLineHeight = 16;
inline constexpr int kSideScrollBarWidth = 12;

struct SideRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

struct SideControl {
  std::string name;
  SideControlKind kind = SideControlKind::Label;
  int page = -1;  // the page it lies on; -1 on every page
  SideRect bounds;
  std::string caption;  // the shown text (GBK); a field's text
  std::uint16_t colour = 0;  // RGB565 text colour
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  int selection = -1;  // lists and trees: the selected line, -1 none
  std::vector<std::string> lines;
  std::vector<std::uint8_t> levels;  // trees: 0 a top-level line, 1 a child, one per line
  int topLine = 0;  // trees and memos: the first line shown
  bool digitsOnly = false;
  bool readOnly = false;  // a memo that only the program writes
  // A field's text or a box's state changed (by the program too), or the player chose a line.
  std::function<void()> onChange;
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;
  // A key pressed or released while the field has the keyboard (Windows key code, shift state).
  std::function<void(std::uint16_t key, std::uint8_t shift)> onKeyDown;
  std::function<void()> onKeyUp;
};

class SideWindow {
 public:
  SideWindow(std::string caption, SideRect placement);
  SideWindow(const SideWindow&) = delete;
  SideWindow& operator=(const SideWindow&) = delete;

  // Controls keep their place in memory for the window's life.
  SideControl& Add(SideControl control);
  SideControl& Add(std::string name, SideControlKind kind, int page, SideRect bounds, std::string_view caption = {});
  SideControl* Find(std::string_view name);
  const SideControl* Find(std::string_view name) const;
  // The named control; a name the window lacks is a programming error (std::logic_error).
  SideControl& At(std::string_view name);
  const SideControl& At(std::string_view name) const;
  const std::deque<SideControl>& Controls() const { return controls_; }

  // --- the program ---
  // Fire onChange when the value changes, as the player's own change would.
  void SetText(std::string_view name, std::string_view text);
  void SetChecked(std::string_view name, bool checked);
  // A choice made by the program: onChange is not fired (no handler loops back into itself).
  void SetSelection(std::string_view name, int line);
  void SetLines(std::string_view name, std::vector<std::string> lines);
  // A tree or memo shows its lines from `delta` lines further down (up when negative), never
  // past its first line nor further than its last line at the bottom.
  void ScrollLines(std::string_view name, int delta);
  void AddLine(std::string_view name, std::string_view line);
  void SetCaption(std::string_view name, std::string_view caption, std::uint16_t colour);
  void SetEnabled(std::string_view name, bool enabled);
  void SetVisible(std::string_view name, bool visible);
  // A field's text as a decimal number: 0 when empty, not a number or beyond 32 bits.
  std::int32_t Number(std::string_view name) const;
  bool IsEmpty(std::string_view name) const { return At(name).caption.empty(); }
  bool IsChecked(std::string_view name) const { return At(name).checked; }
  int Selection(std::string_view name) const { return At(name).selection; }

  const std::string& Caption() const { return caption_; }
  void SetWindowCaption(std::string caption) { caption_ = std::move(caption); }
  // The code page of every text the window holds (its caption, captions and lines): a native
  // window shows the system's, which the program's own texts are converted to.
  CodePage TextCodePage() const { return textCodePage_; }
  void SetTextCodePage(CodePage page) { textCodePage_ = page; }
  SideRect Placement() const { return placement_; }
  void Place(SideRect placement) { placement_ = placement; }
  bool Shown() const { return shown_; }
  void Show();
  void Hide() { shown_ = false; }
  bool Topmost() const { return topmost_; }
  void SetTopmost(bool topmost) { topmost_ = topmost; }
  int ActivePage() const { return activePage_; }
  void SetActivePage(int page) { activePage_ = page; }
  // Bumped by every change a view must redraw.
  std::uint64_t Revision() const { return revision_; }
  void Repaint() { ++revision_; }

  // --- the player (the views, and tests in place of the null view) ---
  // Ignored on a control that is disabled or hidden. A check box flips (onChange), then onClick.
  void Click(std::string_view name);
  void DoubleClick(std::string_view name);
  // A typed character into a field: digits-only fields take 0..9 and backspace (8) alone. A memo
  // that is not read-only takes every character, a line feed starting a new line (a carriage
  // return is dropped) and backspace taking the last character back (or an empty last line).
  void Type(std::string_view name, char c);
  void TypeText(std::string_view name, std::string_view text);
  // A key down or up in a field (onKeyDown, onKeyUp); a read-only field takes no characters.
  void KeyDown(std::string_view name, std::uint16_t key, std::uint8_t shift);
  void KeyUp(std::string_view name);
  // The player chooses a line of a list or a tree (onChange).
  void Select(std::string_view name, int line);
  // The close box: onClose, then hidden.
  void Close();
  std::function<void()> onClose;
  std::function<void()> onShow;

  // The control at a point of the window (visible, on the active page), for the views.
  SideControl* ControlAt(int x, int y);

 private:
  bool Usable(const SideControl& c) const;
  void TypeIntoMemo(SideControl& c, char ch);

  std::string caption_;
  CodePage textCodePage_ = CodePage::Gbk;
  SideRect placement_;
  std::deque<SideControl> controls_;
  bool shown_ = false;
  bool topmost_ = false;
  int activePage_ = 0;
  std::uint64_t revision_ = 0;
};

class SideWindowView {
 public:
  virtual ~SideWindowView() = default;
  // Brings what the player sees in line with the model; once per frame.
  virtual void Present(SideWindow& window) = 0;
};

class NullSideWindowView : public SideWindowView {
 public:
  void Present(SideWindow& window) override;
  int Presents() const { return presents_; }
  bool LastShown() const { return lastShown_; }

 private:
  int presents_ = 0;
  bool lastShown_ = false;
};

// The lines a tree or memo shows at once; and its scroll bar's thumb (top, height in pixels,
// relative to the control), none while every line is shown.
int SideVisibleLines(const SideControl& c);
struct SideThumb {
  int top = 0, height = 0;
};
std::optional<SideThumb> SideScrollThumb(const SideControl& c);

// Draws a window's model into an RGB565 picture of its size (pitch in pixels).
using SidePainter = std::function<void(const SideWindow& window, std::uint16_t* pixels, int width, int height,
                                       int pitch)>;
void SetSidePainter(SidePainter painter);
const SidePainter& SideWindowPainter();

// The window's place moved, as little as it takes, to lie on the screen (its top-left corner
// first when it is larger): the panels' places assume a screen wider than many are.
SideRect FitOnScreen(SideRect place, SideRect screen);

std::unique_ptr<SideWindowView> MakeSideWindowView(Backend backend);

}  // namespace xv::platform
