/*
 * Lays out captions and draws them onto the game's back surface in 16-bit colour. The layout
 * setters store a value, refresh the metrics and rerun the alignment, which leaves text offsets in
 * TextX and TextY; painting adds these to the widget's place. Tqe_Label uses widths measured by
 * the glyph renderer, the fixed kind a cell width per byte. Blinking advances during painting, so
 * an unpainted label stays in its phase.
 */
#include "ui/qe_label.h"

#include <algorithm>

#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "ui/game_clock.h"
#include "ui/qe_form.h"

namespace xv {
namespace {

struct LabelCell {
  std::int32_t width, height;
};

// Half-width advance and line height of the three glyph sizes.
bool CellOfKind(std::uint8_t kind, LabelCell& cell) {
  // On false the cell is left untouched, so callers keep the metrics of the last known kind.
  switch (kind) {
    case 0: cell = {8, 15}; return true;
    case 1: cell = {10, 19}; return true;
    case 2: cell = {12, 24}; return true;
    default: return false;
  }
}

// Draws `text` in the glyphs of `kind` (another kind draws nothing).
void DrawKind(std::uint8_t kind, std::int32_t x, std::int32_t y, std::uint8_t style, std::uint16_t font,
              std::uint16_t back, std::int32_t width, std::int32_t lineHeight, std::string_view text,
              std::uint8_t transparent) {
  if (kind > 2 || !ChineseExists()) return;
  static constexpr GlyphSize kSizes[] = {GlyphSize::Small, GlyphSize::Medium, GlyphSize::Large};
  Chinese().DrawStringOnSurface(kSizes[kind], x, y, style, font, back, width, lineHeight, text, GameBackSurface(),
                                transparent);
}

// Phase change at the first paint more than 250 ms after the last; the colour to draw.
template <class Label>
std::uint16_t BlinkStep(Label& label) {
  // A long gap still gives one change: 900 ms after the last, the phase flips once and the next
  // 250 ms count from this frame.
  if (label.Blinking == 1 && FrameClock - label.BlinkTime > kLabelBlinkMs) {
    label.BlinkTime = FrameClock;
    label.BlinkPhase = static_cast<std::uint8_t>(1 - label.BlinkPhase);
  }
  return label.Blinking == 1 && label.BlinkPhase == 1 ? label.BlinkColor : label.FontColor;
}

}  // namespace

void FillBox(const SurfaceView& target, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, std::uint16_t colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, target.width);
  bottom = std::min(bottom, target.height);
  if (target.pixels == nullptr) return;
  for (std::int32_t y = top; y < bottom; ++y) {
    // The pitch is added to a byte pointer, so it counts bytes, not pixels.
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) +
                                                 static_cast<std::ptrdiff_t>(y) * target.pitch);
    // A box wholly outside gives an empty range: on an 800-pixel surface, left 810 and right 830
    // become 810 and 800, and taking the larger end makes the fill stop where it starts.
    std::fill(row + std::max(left, 0), row + std::max(right, left), colour);
  }
}

// The fields are 5, 6 and 5 bits wide, so green drops its lowest bit to fit red, and blue doubles
// to fit green. Pure red 0xF800 becomes 0x001F. Grey 0x0841 maps onto itself, so it takes the
// second formula and gives 0x1022.
std::uint16_t BlinkColorOf(std::uint16_t f) {
  const std::uint32_t r = f >> 11;
  const std::uint32_t g5 = (f & 0x07E0u) >> 6;
  const std::uint32_t b2 = (f & 0x1Fu) * 2;
  const auto candidate = static_cast<std::uint16_t>(g5 * 2048 + b2 * 32 + r);
  if (candidate != f) return candidate;
  return static_cast<std::uint16_t>(std::min(g5 * 2, 31u) * 2048 + (b2 / 2) * 32 + std::min(r * 2, 31u));
}

WidgetPoint ParentOrigin(const Tqe_GrBasic& widget) {
  const WidgetRect r = widget.ScreenRect();
  return {r.left - widget.Left, r.top - widget.Top};
}

// ---- Tqe_Label ----

Tqe_Label::Tqe_Label() {
  BackColor = 0xFFFF;
  Transparent = 1;
}

// An unknown size kind keeps both old measures; without the glyph renderer just the height is
// renewed. Outline is passed as the style, as in Paint, so the width fits what is drawn. Writing
// Outline or Caption directly leaves the measures stale until a setter measures again.
void Tqe_Label::Measure() {
  LabelCell cell{};
  if (!CellOfKind(FontSizeKind, cell)) return;
  const auto style = static_cast<std::uint8_t>(Outline);
  if (ChineseExists()) {
    Tqe_Chinese& chinese = Chinese();
    MeasuredWidth = FontSizeKind == 0   ? chinese.TextWidth(Caption, style)
                    : FontSizeKind == 1 ? chinese.TextWidthMedium(Caption, style)
                                        : chinese.TextWidthLarge(Caption, style);
  }
  MeasuredHeight = cell.height;
}

// Goes through SetAutoSize to measure and align at the new place. A fixed-size label returns early
// there and keeps its offsets; an auto-sized one with Alignment 1 has x replaced by the centring.
void Tqe_Label::SetPos(std::int32_t x, std::int32_t y) {
  Left = x;
  Top = y;
  SetAutoSize(AutoSize);
}

void Tqe_Label::SetTop(std::int32_t v) {
  Tqe_GrBasic::SetTop(v);
  SetAlignment(Alignment);
}

void Tqe_Label::SetLeft(std::int32_t v) {
  Tqe_GrBasic::SetLeft(v);
  SetAlignment(Alignment);
}

void Tqe_Label::SetAutoSize(std::uint8_t flag) {
  AutoSize = flag;
  if (flag == 0) return;
  Measure();
  // Width already equals MeasuredWidth when the alignment runs, so a right-aligned label keeps its
  // Left here.
  Width = MeasuredWidth;
  Height = MeasuredHeight;
  SetAlignment(Alignment);
}

// For Alignment 2 the old Width holds the right edge: Left 100 and Width 80 with a new measure of
// 50 give Left 130, still ending at 180. Resizing first would leave Left at 100 and end the label
// at 150.
void Tqe_Label::SetCaption(std::string_view text) {
  if (text == Caption) return;
  Caption = Bytes(text);
  Measure();
  SetAlignment(Alignment);  // with the old Width, before the resize
  if (AutoSize == 1) {
    Width = MeasuredWidth;
    Height = MeasuredHeight;
  }
}

void Tqe_Label::SetFontSize(std::uint8_t kind) {
  if (kind == FontSizeKind) return;
  FontSizeKind = kind;
  Measure();
  if (AutoSize == 1) {
    Width = MeasuredWidth;
    Height = MeasuredHeight;
  }
  SetAlignment(Alignment);
}

void Tqe_Label::SetFontColor(std::uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  UpdateBlinkColor();
}

void Tqe_Label::SetBackColor(std::uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  UpdateBlinkColor();
}

void Tqe_Label::SetAlignment(std::uint8_t a) {
  Alignment = a;
  WidgetRect client{0, 0, 800, 600};
  // No parent, or one that is not a Tqe_Form, leaves the 800-pixel default.
  if (const auto* form = dynamic_cast<const Tqe_Form*>(Parent)) client = form->GetClientRect();
  const std::int32_t clientWidth = client.right - client.left;
  TextY = MeasuredHeight < Height ? (Height - MeasuredHeight) / 2 : 0;
  switch (a) {
    case 0:
      TextX = 0;
      break;
    case 1:
      TextX = (Width - MeasuredWidth) / 2;
      // The box centres in the window and the text in the box: client width 800, Width 100 and a
      // measure of 60 give Left 350 and TextX 20.
      Left = (clientWidth - Width) / 2;
      break;
    case 2:
      // The label's right edge stays: an auto-sized label moves to end there, a fixed one
      // pushes its text to its right edge.
      if (AutoSize == 1) {
        // Needs the Width from before the text changed; a second call before Width is renewed
        // would shift Left again.
        Left = Left + Width - MeasuredWidth;
        TextX = 0;
      } else {
        TextX = Width - MeasuredWidth;
      }
      break;
    default:
      break;
  }
}

void Tqe_Label::Paint() {
  const WidgetPoint origin = ParentOrigin(*this);
  const std::uint16_t colour = BlinkStep(*this);
  DrawKind(FontSizeKind, origin.x + Left + TextX, origin.y + Top + TextY, static_cast<std::uint8_t>(Outline),
           colour, BackColor, MeasuredWidth, MeasuredHeight, Caption, Transparent);
}

void Tqe_Label::PaintAndHitTest(PaintHandler& handler) { PaintAndClaim(handler); }

// ---- Tqe_FixedLabel ----

Tqe_FixedLabel::Tqe_FixedLabel() {
  BackColor = 0xFFFF;
  Transparent = 1;
}

// Moves the text, never the box. Five bytes at 8 pixels take 40, so in a Width of 100 centred text
// starts at 30 and right-aligned text at 60; text wider than the box gets a negative start.
void Tqe_FixedLabel::SetAlignment(std::uint8_t a) {
  Alignment = a;
  TextY = CharHeight < Height ? (Height - CharHeight) / 2 : 0;
  const auto text = static_cast<std::int32_t>(Caption.size()) * CharWidth;
  if (a == 0) TextX = 0;
  if (a == 1) TextX = (Width - text) / 2;
  if (a == 2) TextX = Width - text;
}

void Tqe_FixedLabel::SetTop(std::int32_t v) {
  Tqe_GrBasic::SetTop(v);
  Realign();
}

void Tqe_FixedLabel::SetLeft(std::int32_t v) {
  Tqe_GrBasic::SetLeft(v);
  Realign();
}

void Tqe_FixedLabel::SetCaption(std::string_view text) {
  if (text == Caption) return;
  Caption = Bytes(text);
  Realign();
}

// An equal kind is not skipped, so with AutoAlign at 1 this call also realigns after Width or
// Height was written directly.
void Tqe_FixedLabel::SetFontSize(std::uint8_t kind) {
  FontSizeKind = kind;
  LabelCell cell{};
  if (CellOfKind(kind, cell)) {
    CharWidth = cell.width;
    CharHeight = cell.height;
  }
  Realign();
}

void Tqe_FixedLabel::SetFontColor(std::uint16_t c) {
  if (c == FontColor) return;
  FontColor = c;
  UpdateBlinkColor();
}

void Tqe_FixedLabel::SetBackColor(std::uint16_t c) {
  if (c == BackColor) return;
  BackColor = c;
  UpdateBlinkColor();
}

void Tqe_FixedLabel::Paint() {
  const WidgetPoint origin = ParentOrigin(*this);
  const std::uint16_t colour = BlinkStep(*this);
  DrawKind(FontSizeKind, origin.x + Left + TextX, origin.y + Top + TextY, 0, colour, BackColor, Width, CharHeight,
           Caption, Transparent);
}

void Tqe_FixedLabel::PaintAndHitTest(PaintHandler&) {
  // Paint does not test Visible itself, so a hidden label must stop here.
  if (Visible) Paint();
}

// ---- TOds_Label ----

void TOds_Label::PaintAndHitTest(PaintHandler& handler) { PaintAndClaim(handler); }

// The text sits 2 pixels inside the box: ten hint bytes give a box 84 wide and 19 high.
void TOds_Label::DrawHint() {
  const WidgetPoint origin = ParentOrigin(*this);
  const auto length = static_cast<std::int32_t>(Hint.size());
  const std::int32_t left = origin.x + Left;
  const std::int32_t top = origin.y + Top + 20;
  const std::int32_t right = left + length * 8 + 4;
  const std::int32_t bottom = origin.y + Top + 39;
  FillBox(GameBackSurface(), left, top, right, bottom, 0xFFE0);
  DrawKind(0, left + 2, top + 2, 0, 0x0841, 0, length * 8 + 4, 19, Hint, 1);
}

void RegisterLabelWidgetKind() {
  // The second callback is the type test; classes derived from Tqe_Label pass it too,
  // Tqe_FixedLabel does not.
  RegisterWidgetKind(
      kStreamKindLabel, [](Tqe_Form& parent) -> Tqe_GrBasic& { return parent.NewChild<Tqe_Label>(); },
      [](const Tqe_GrBasic& widget) { return dynamic_cast<const Tqe_Label*>(&widget) != nullptr; });
}

}  // namespace xv
