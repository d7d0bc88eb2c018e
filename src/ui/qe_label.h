// Text widgets: Tqe_Label (sized by its measured text, can centre itself in its window),
// Tqe_FixedLabel (a fixed box, text aligned by byte cells) and TOds_Label (takes the mouse and
// shows its hint as a yellow box); all three can blink between two colours.
#pragma once

#include <cstdint>
#include <string_view>

#include "resources/surface_view.h"
#include "ui/qe_gr_basic.h"

namespace xv {

inline constexpr std::uint32_t kLabelBlinkMs = 250;

// The second colour of a blinking label: red takes the top five green bits, green takes blue
// doubled, blue takes red; a colour that rotates onto itself gets the brightened variant.
std::uint16_t BlinkColorOf(std::uint16_t fontColor);

// The parent window's client origin, or (0, 0) for a widget without one.
WidgetPoint ParentOrigin(const Tqe_GrBasic& widget);
// Fills the rectangle (right and bottom outside), clipped to the surface.
void FillBox(const SurfaceView& target, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, std::uint16_t colour);

// Widgets of the game set their colours and captions through these setters; the base class's
// setters of the same names skip the re-measuring and re-aligning, so callers that hold a
// label through a Tqe_GrBasic reference must not use them.
class Tqe_Label : public Tqe_GrBasic {
 public:
  Tqe_Label();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void SetPos(std::int32_t x, std::int32_t y);
  void SetTop(std::int32_t v);
  void SetLeft(std::int32_t v);
  void SetAutoSize(std::uint8_t flag);
  void SetCaption(std::string_view text);
  void SetFontSize(std::uint8_t kind);
  void SetFontColor(std::uint16_t c);
  void SetBackColor(std::uint16_t c);
  // The re-alignment: 0 left, 1 centred in the parent's client width (the label moves),
  // 2 right (the text's right edge stays where the label's right edge was).
  void SetAlignment(std::uint8_t a);
  void UpdateBlinkColor() { BlinkColor = BlinkColorOf(FontColor); }

  std::uint8_t AutoSize = 1;
  std::uint8_t BlinkPhase = 0;
  std::uint32_t BlinkTime = 0;
  std::int32_t Outline = 0;
  std::uint8_t Alignment = 0;
  std::uint8_t FontSizeKind = 0;
  std::int32_t MeasuredWidth = 0;
  std::int32_t MeasuredHeight = 0;
  std::uint8_t Blinking = 0;
  std::uint16_t BlinkColor = 0;

 private:
  void Measure();
};

class Tqe_FixedLabel : public Tqe_GrBasic {
 public:
  Tqe_FixedLabel();

  void Paint() override;
  // Paints only: a fixed label never takes the mouse.
  void PaintAndHitTest(PaintHandler& handler) override;

  // Aligns the text inside the label's own width, every caption byte one cell.
  void SetAlignment(std::uint8_t a);
  void SetTop(std::int32_t v);
  void SetLeft(std::int32_t v);
  void SetCaption(std::string_view text);
  void SetFontSize(std::uint8_t kind);
  void SetFontColor(std::uint16_t c);
  void SetBackColor(std::uint16_t c);
  void UpdateBlinkColor() { BlinkColor = BlinkColorOf(FontColor); }

  std::uint8_t AutoAlign = 1;
  std::uint8_t BlinkPhase = 0;
  std::uint32_t BlinkTime = 0;
  std::uint8_t Alignment = 0;
  std::uint8_t FontSizeKind = 0;
  std::int32_t CharWidth = 8;
  std::int32_t CharHeight = 15;
  std::uint8_t Blinking = 0;
  std::uint16_t BlinkColor = 0;

 private:
  void Realign() {
    if (AutoAlign == 1) SetAlignment(Alignment);
  }
};

class TOds_Label : public Tqe_FixedLabel {
 public:
  // Paints and takes the mouse over its whole box.
  void PaintAndHitTest(PaintHandler& handler) override;
  // A yellow box 20 pixels under the label's top, as wide as the hint's bytes at 8 pixels.
  void DrawHint() override;
};

// Lets windows read from a widget stream create their label children (child kind 1).
void RegisterLabelWidgetKind();

}  // namespace xv
