/*
 * Shows two modal windows that work alike: opening fills in the texts and makes the window modal,
 * painting does nothing while Shown is 0, and closing clears Shown and releases the modal state
 * without freeing the window. The hint window is owned here and made on first use, while the
 * choice window comes from a maker registered with the shared windows. In the choice window
 * painting also tracks the mouse: it sets Selected, which a later click passes to the caller's
 * answer.
 */
#include "features/minigames/orb_forms.h"

#include <algorithm>
#include <memory>

#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"

namespace xv {
namespace {

constexpr std::uint16_t kHintInk = 0xFFE0, kEntryInk = 2113, kTitleInk = 31, kChosenInk = 2016, kChosenBack = 0xF800;
constexpr std::int32_t kScreenWidth = 800, kScreenHeight = 600;

// Sole owner of the hint window. The menu handler is given the raw pointer, so the window has to
// be taken off its list before it is freed.
std::unique_ptr<TOrb_ShowHint>& HintInstance() {
  static std::unique_ptr<TOrb_ShowHint> hint;
  return hint;
}

void OrbFormText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width,
                 std::uint16_t back = 0) {
  DrawSmallText(x, y, text, LineLook(colour, width, back));
}

void MakeOrbModal(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(true, window);
    handler->SetFocusControl(window);
  }
}

}  // namespace

// --- the hint window ---

TOrb_ShowHint::TOrb_ShowHint() {
  SetBounds(242, 112, 316, 288);
  Picture = MenuPicture("add014");
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(290, 12, 16, 16);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [this] { CloseHint(); };
  Lines.assign(kLines, {});
}

TOrb_ShowHint* OrbShowHint() { return HintInstance().get(); }

// The pointer is moved out first, so OrbShowHint already returns null while the window is taken
// down. The object lives until the function ends, after the handler's calls, and a later ShowLines
// makes a new one.
void FreeOrbShowHint() {
  std::unique_ptr<TOrb_ShowHint> hint = std::move(HintInstance());
  if (hint && MenuHandler() != nullptr) {
    MenuHandler()->SetModal(false, hint.get());
    MenuHandler()->RemoveWindow(hint.get());
  }
}

void TOrb_ShowHint::ShowLines(const std::vector<Bytes>& lines, int highIndex) {
  if (!HintInstance()) {
    HintInstance() = std::make_unique<TOrb_ShowHint>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(HintInstance().get());
  }
  TOrb_ShowHint& hint = *HintInstance();
  MakeOrbModal(&hint);
  // The window holds ten lines; more are left out.
  const int last = std::min({highIndex, kLines - 1, static_cast<int>(lines.size()) - 1});
  // Refilling all ten clears what a longer earlier hint left behind. With highIndex 12 and eleven
  // lines given, last is 9.
  hint.Lines.assign(kLines, {});
  for (int i = 0; i <= last; ++i) hint.Lines[static_cast<std::size_t>(i)] = lines[static_cast<std::size_t>(i)].substr(0, kLineBytes);
  hint.FirstLine = 0;
  // LastLine is an unsigned byte, in which a last of -1 would become 255.
  hint.LastLine = static_cast<std::uint8_t>(std::max(last, 0));
  const Tqe_MenuHandler* handler = MenuHandler();
  const std::int32_t mx = handler != nullptr ? handler->MouseX : 0, my = handler != nullptr ? handler->MouseY : 0;
  // Centred on the mouse, then pushed back onto the screen: with the width of 316, a mouse at x
  // 100 gives -58 and so 0, and one at x 700 gives 542 and so 484.
  hint.Left = std::clamp(mx - hint.Width / 2, 0, kScreenWidth - hint.Width);
  hint.Top = std::clamp(my - hint.Height / 2, 0, kScreenHeight - hint.Height);
  hint.Visible = true;
  hint.Shown = last >= 0 ? 1 : 0;
}

// The window stays listed with its lines and Visible unchanged; clearing Shown is what stops the
// painting.
void TOrb_ShowHint::CloseHint() {
  Shown = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
}

void TOrb_ShowHint::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  // The tenth line starts 30 + 25 * 9 = 255 below the top, within the window's height of 288.
  for (int i = FirstLine; i <= LastLine && i < kLines; ++i)
    OrbFormText(Left + 20, Top + 30 + 25 * i, Lines[static_cast<std::size_t>(i)], kHintInk, 360);
}

void TOrb_ShowHint::PaintAndHitTest(PaintHandler& handler) {
  if (Shown == 0) return;
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the choice window ---

TOrb_SelectForm::TOrb_SelectForm() {
  SetBounds(300, 200, 194, 195);
  Picture = MenuPicture("add001");
}

void TOrb_SelectForm::Open(const std::vector<Bytes>& texts, int highIndex, OrbChoiceAnswer answer) {
  Shown = 1;
  Visible = true;
  MakeOrbModal(this);
  // 0 stands for no choice yet, as entry 0 is the title.
  Selected = 0;
  OnResult = std::move(answer);
  Items.clear();
  std::int32_t y = 40;
  for (int i = 0; i <= highIndex && i < static_cast<int>(texts.size()); ++i) {
    TOrb_StrList item;
    item.Text = texts[static_cast<std::size_t>(i)];
    // Counts 8 pixels a byte. In the window's 194, 24 bytes take 192 and are centred at X 1; 25
    // bytes would take 200, so that entry gets X 12, width 170 and a double height of 40.
    const auto textWidth = 8 * static_cast<std::int32_t>(item.Text.size());
    item.Y = y;
    if (textWidth > Width) {
      item.X = 12;
      item.Width = Width - 24;
      item.Height = 40;
    } else {
      item.X = (Width - textWidth) / 2;
      item.Width = textWidth;
      item.Height = 20;
    }
    item.Colour = i == 0 ? kTitleInk : kEntryInk;
    y += item.Height;
    Items.push_back(std::move(item));
  }
}

void TOrb_SelectForm::Choose() {
  // Closed before the answer runs, so that a modal window opened by the answer does not lose its
  // modal state to this release.
  Shown = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, nullptr);
  if (OnResult) OnResult(1, Selected);
}

void TOrb_SelectForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, false);
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const TOrb_StrList& item = Items[i];
    const bool chosen = i != 0 && i == Selected;
    OrbFormText(Left + item.X, Top + item.Y, item.Text, chosen ? kChosenInk : static_cast<std::uint16_t>(item.Colour), item.Width,
                chosen ? kChosenBack : 0);
  }
}

void TOrb_SelectForm::PaintAndHitTest(PaintHandler& handler) {
  if (Shown == 0) return;
  // Painted before the hit test below, so a newly hovered entry is highlighted from the next paint
  // on.
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  // Starts at 1 so that the title cannot be picked. Moving off the entries leaves Selected at the
  // last one hovered.
  for (std::size_t i = 1; i < Items.size(); ++i) {
    const TOrb_StrList& item = Items[i];
    const std::int32_t x = mx - Left, y = my - Top;
    if (x >= item.X && x < item.X + item.Width && y >= item.Y && y < item.Y + item.Height) Selected = static_cast<std::uint8_t>(i);
  }
  Tqe_Form::PaintAndHitTest(handler);
}

void TOrb_SelectForm::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  // Still 0 if no entry has been hovered since Open, and the click is then ignored.
  if (Selected != 0) Choose();
}

void RegisterOrbSelectForm() {
  RegisterSharedWindow(SharedWindow::OrbSelectForm, [] { return std::make_unique<TOrb_SelectForm>(); });
}

// The cast gives null for a missing window and also for one of another type.
TOrb_SelectForm* OrbSelectForm() { return dynamic_cast<TOrb_SelectForm*>(SharedWindowOf(SharedWindow::OrbSelectForm)); }

}  // namespace xv
