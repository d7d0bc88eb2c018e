/*
 * Draws native side windows from their lists of controls into a 16-bit pixel buffer, and joins the
 * assistant panel and the batch top-up window to the rest of the game. PaintSideWindow is
 * installed as the platform's side painter, and it hands the work to PaintSideWindowWith, which
 * draws through a small clipping canvas. Creation installs the painter, makes both forms and gives
 * the panel a pointer to the top-up; freeing undoes this in an order that leaves no dangling
 * pointer. ConnectAssistant only fills hooks that look the forms up when called, so it holds no
 * window itself.
 */
#include "app/assistant_link.h"

#include <algorithm>
#include <memory>

#include "assistant/assistant_ports.h"
#include "assistant/batch_top_up.h"
#include "assistant/plug_in.h"
#include "client/stage_services.h"
#include "core/code_convert.h"
#include "features/rooms/vex_com_pos.h"
#include "features/rooms/work_messages.h"
#include "messages/family_ports.h"
#include "platform/code_page.h"
#include "platform/side_window.h"
#include "resources/qe_chinese.h"
#include "resources/surface_view.h"
#include "ui/qe_form.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

using platform::SideControl;
using platform::SideControlKind;

constexpr std::uint16_t kSideFace = 0xEF7D, kSideFrame = 0x8410, kSideField = 0xFFFF, kSideButton = 0xC618;
constexpr std::uint16_t kSideGreyText = 0x8410, kSideRowBack = 0xF800, kSideRowText = 0xFFE0;
// The glyph renderer leaves colour 0 out, so black text is drawn in the nearest black it shows.
constexpr std::uint16_t kSideBlackInk = 0x0841;
constexpr int kSideRow = 16, kSideIndent = 12, kSideBoxSize = 11;

// Lives for one paint call only: drawText is a reference to the caller's function, so a canvas
// must not be kept. The pitch counts pixels, not bytes, as it is added to a 16-bit pointer.
struct SideCanvas {
  std::uint16_t* pixels;
  int width, height, pitch;
  platform::CodePage codePage;
  const SideTextDrawer& drawText;

  // Clips to the buffer, so controls may reach over its edges: x = -3 with w = 10 fills columns 0
  // to 6.
  void Fill(int x, int y, int w, int h, std::uint16_t colour) const {
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
    // The inner max keeps the end from falling before the start. With width 800 and x = 820, x0 is
    // 820 and x1 is 800, and the range becomes empty instead of running backwards.
    for (int row = y0; row < y1; ++row) std::fill(pixels + row * pitch + x0, pixels + row * pitch + std::max(x0, x1), colour);
  }
  void Frame(int x, int y, int w, int h, std::uint16_t colour) const {
    Fill(x, y, w, 1, colour);
    Fill(x, y + h - 1, w, 1, colour);
    Fill(x, y, 1, h, colour);
    Fill(x + w - 1, y, 1, h, colour);
  }
  void Text(int x, int y, int w, std::string_view text, std::uint16_t colour) const {
    // Callers subtract their margins without checking, so a button 8 pixels wide arrives here with
    // w = 0 and draws no caption.
    if (text.empty() || w <= 0) return;
    if (codePage == platform::CodePage::Gbk) {
      drawText(x, y, w, text, colour);
      return;
    }
    // The glyph renderer reads the game's own GB texts and finds each pair's traditional glyph
    // itself; a traditional character handed to it in GBK has no pair in its table and shows as
    // "?". A BIG5 text so goes back to the GB text the game holds.
    drawText(x, y, w, SystemBig5ToGb(text), colour);
  }
};

// The bar of a tree or memo that holds more lines than it shows: a track with the thumb.
void PaintScrollBar(const SideCanvas& canvas, const SideControl& c) {
  // No thumb means no bar. The row painter asks the same function whether to narrow its text, so
  // the two agree.
  const std::optional<platform::SideThumb> thumb = platform::SideScrollThumb(c);
  if (!thumb) return;
  const platform::SideRect& r = c.bounds;
  const int x = r.x + r.w - platform::kSideScrollBarWidth;
  canvas.Fill(x, r.y, platform::kSideScrollBarWidth, r.h, kSideFace);
  canvas.Frame(x, r.y, platform::kSideScrollBarWidth, r.h, kSideFrame);
  // The thumb's top is counted from the control's upper edge, and it is drawn one pixel in on both
  // sides to leave the track's frame visible.
  canvas.Fill(x + 1, r.y + thumb->top, platform::kSideScrollBarWidth - 2, thumb->height, kSideButton);
  canvas.Frame(x + 1, r.y + thumb->top, platform::kSideScrollBarWidth - 2, thumb->height, kSideFrame);
}

}  // namespace

void PaintSideWindow(const platform::SideWindow& window, std::uint16_t* pixels, int width, int height, int pitch) {
  // The pitch arrives in pixels; doubled, it is the row length in bytes.
  const SurfaceView view{pixels, width, height, pitch * 2};
  PaintSideWindowWith(window, pixels, width, height, pitch,
                      [&view](int x, int y, int w, std::string_view gbk, std::uint16_t colour) {
                        // Colour 0 is replaced only on this path; a drawer given to
                        // PaintSideWindowWith receives 0 unchanged.
                        Chinese().DrawString(x, y, 0, colour == 0 ? kSideBlackInk : colour, 0, w, kSideRow, gbk, view, 1);
                      });
}

void PaintSideWindowWith(const platform::SideWindow& window, std::uint16_t* pixels, int width, int height,
                         int pitch, const SideTextDrawer& drawText) {
  const SideCanvas canvas{pixels, width, height, pitch, window.TextCodePage(), drawText};
  // The whole window is repainted on each call, and controls follow in list order, so a later one
  // covers an earlier one where they overlap.
  canvas.Fill(0, 0, width, height, kSideFace);
  for (const SideControl& c : window.Controls()) {
    // A negative page puts a control on every page; otherwise it shows only while its page is the
    // active one.
    if (!c.visible || (c.page >= 0 && c.page != window.ActivePage())) continue;
    const platform::SideRect& r = c.bounds;
    const std::uint16_t text = c.enabled ? c.colour : kSideGreyText;
    switch (c.kind) {
      case SideControlKind::Group:
        // The frame starts half a row down, so the caption sits across its top line: with r.y =
        // 100 and r.h = 60 it runs from 108 to 159, the caption's row from 100 to 115.
        canvas.Frame(r.x, r.y + kSideRow / 2, r.w, r.h - kSideRow / 2, kSideFrame);
        canvas.Text(r.x + 8, r.y, r.w - 16, c.caption, text);
        break;
      case SideControlKind::Label: canvas.Text(r.x, r.y, r.w, c.caption, text); break;
      case SideControlKind::Button:
        canvas.Fill(r.x, r.y, r.w, r.h, kSideButton);
        canvas.Frame(r.x, r.y, r.w, r.h, kSideFrame);
        canvas.Text(r.x + 4, r.y + 2, r.w - 8, c.caption, text);
        break;
      case SideControlKind::CheckBox:
        canvas.Fill(r.x, r.y + 2, kSideBoxSize, kSideBoxSize, kSideField);
        canvas.Frame(r.x, r.y + 2, kSideBoxSize, kSideBoxSize, kSideFrame);
        // Centres the mark in the box: 11 - 6 leaves 5 pixels, with 3 free on each side.
        if (c.checked) canvas.Fill(r.x + 3, r.y + 5, kSideBoxSize - 6, kSideBoxSize - 6, 0);
        canvas.Text(r.x + kSideBoxSize + 4, r.y, r.w - kSideBoxSize - 4, c.caption, text);
        break;
      case SideControlKind::NumberField:
        canvas.Fill(r.x, r.y, r.w, r.h, kSideField);
        canvas.Frame(r.x, r.y, r.w, r.h, kSideFrame);
        canvas.Text(r.x + 2, r.y, r.w - 4, c.caption, text);
        break;
      case SideControlKind::List:
        canvas.Fill(r.x, r.y, r.w, r.h, kSideField);
        canvas.Frame(r.x, r.y, r.w, r.h, kSideFrame);
        // Only the chosen line is shown; a selection outside the lines, such as -1, leaves the
        // field empty.
        if (c.selection >= 0 && c.selection < static_cast<int>(c.lines.size()))
          canvas.Text(r.x + 2, r.y, r.w - 4, c.lines[static_cast<std::size_t>(c.selection)], text);
        break;
      case SideControlKind::Tree:
      case SideControlKind::Memo: {
        canvas.Fill(r.x, r.y, r.w, r.h, kSideField);
        canvas.Frame(r.x, r.y, r.w, r.h, kSideFrame);
        const bool bar = platform::SideScrollThumb(c).has_value();
        const int textWidth = r.w - 4 - (bar ? platform::kSideScrollBarWidth : 0);
        const int first = std::max(0, c.topLine);
        // Only whole rows are drawn. At height 100 there is room for 6; with 20 lines and first =
        // 17 just 3 remain. A first line past the end makes this negative, and the loop does not
        // run.
        const int rows = std::min(static_cast<int>(c.lines.size()) - first, r.h / kSideRow);
        for (int k = 0; k < rows; ++k) {
          const int i = first + k;
          // The levels may be fewer than the lines; a line without one is not indented. Each
          // nonzero level gets the same single indent.
          const int indent = i < static_cast<int>(c.levels.size()) && c.levels[static_cast<std::size_t>(i)] ? kSideIndent : 0;
          const bool chosen = c.kind == SideControlKind::Tree && i == c.selection;
          // Two pixels wider than the text and starting one pixel in, so the side frame lines
          // survive: at r.w = 200 without a bar it covers columns 1 to 198.
          if (chosen) canvas.Fill(r.x + 1, r.y + k * kSideRow, textWidth + 2, kSideRow, kSideRowBack);
          canvas.Text(r.x + 2 + indent, r.y + k * kSideRow, textWidth - indent, c.lines[static_cast<std::size_t>(i)],
                      chosen ? kSideRowText : text);
        }
        PaintScrollBar(canvas, c);
        break;
      }
    }
  }
}

namespace {

// The command menu opens the assistant through its registry row; the row's window on the game
// surface stays empty and hidden, the panel itself being a native window beside it.
class AssistantRowWindow final : public Tqe_Form {
 public:
  AssistantRowWindow() { SetVisible(false); }
};

}  // namespace

// The painter is installed before either view is made. The panel keeps a plain pointer to the
// top-up form, which FreeAssistantWindows has to clear.
void CreateAssistantWindows(platform::Backend backend) {
  platform::SetSidePainter(PaintSideWindow);
  TForm3& panel = CreateAssistantForm();
  panel.SetView(platform::MakeSideWindowView(backend));
  TForm4& topUp = CreateTopUpForm();
  topUp.SetView(platform::MakeSideWindowView(backend));
  panel.SetTopUpWindow(&topUp);
}

void FreeAssistantWindows() {
  // Must come before the top-up form is destroyed, or the panel would be left pointing at a dead
  // window.
  if (TForm3* panel = AssistantForm()) panel->SetTopUpWindow(nullptr);
  DestroyTopUpForm();
  DestroyAssistantForm();
  platform::SetSidePainter(nullptr);
}

void AssistantFrameStep() {
  if (TForm3* panel = AssistantForm()) panel->RefreshPanel();
  if (TForm4* topUp = TopUpForm()) topUp->Present();
}

void ToggleAssistantPanel() {
  if (TForm3* panel = AssistantForm()) panel->ToggleAssistant(true);
}

// The hooks capture nothing and ask for the form at each call, so they stay valid before the
// windows are made and after they are freed: actions then do nothing and questions answer false.
void ConnectAssistant() {
  AssistantHotKeyHook() = [](std::uint16_t key, std::uint8_t shift) {
    TForm3* panel = AssistantForm();
    return panel != nullptr && panel->MatchHotKey(key, shift);
  };
  Services().assistantTick = [] {
    if (TForm3* panel = AssistantForm()) panel->AssistantTick();
  };
  RoleHookSet().updateAssistant = [] {
    if (TForm3* panel = AssistantForm()) panel->ToggleAssistant(false);
  };
  FamilyPorts& families = Ports();
  families.assistantSynthesisRunning = [] {
    const TForm3* panel = AssistantForm();
    return panel != nullptr && panel->SynthesisAnswered();
  };
  families.stopAssistantSynthesis = [] {
    if (TForm3* panel = AssistantForm()) panel->StopSynthesis();
  };
  families.countAssistantSuccess = [] {
    if (TForm3* panel = AssistantForm()) panel->CountSynthesisSuccess();
  };
  WorkMessageLinkSet().synthesisFailed = [] {
    if (TForm3* panel = AssistantForm()) panel->CountSynthesisFailure();
  };
  Services().batchTopUpWaiting = [] {
    const TForm4* topUp = TopUpForm();
    return topUp != nullptr && topUp->IsWaitingForResult();
  };
  Services().batchTopUpShown = [] {
    TForm4* topUp = TopUpForm();
    return topUp != nullptr && topUp->Window().Shown();
  };
  Services().batchTopUpResult = [](std::string_view card, int result) {
    if (TForm4* topUp = TopUpForm()) topUp->TakeAnswer(card, result);
  };
  AssistantPortSet().recipeOf = [](std::uint16_t item) -> std::optional<AssistantRecipe> {
    const TVex_ComPos& table = RecipeTable();
    const std::uint16_t number = table.RecordNumberOf(item);
    // Record number 0 means the item has no recipe, so it must not be used to read the table.
    if (number == 0) return std::nullopt;
    return AssistantRecipe{number, table.RecordAt(number).Rank};
  };
  // The factory supplies the hidden row window, while the second function ignores its arguments
  // and toggles the native panel.
  RegisterWindowKind(RegisteredWindow::Assistant,
                     {[] { return std::make_unique<AssistantRowWindow>(); },
                      [](Tqe_GrBasic&, std::int32_t, std::int32_t) { ToggleAssistantPanel(); }});
}

}  // namespace xv::app
