// TRov_FaceOffForm2: the rented stall's carpet and the stall keeper's style, picked with arrows
// and sliders beside a preview of the carpet and the character turning; OK sends the pair as a
// stall request, cancel sends nothing. Made once and kept.
#pragma once

#include <array>
#include <cstdint>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

class TRov_FaceOffForm2 : public Tqe_Form {
 public:
  static constexpr std::uint8_t kCarpets = 10, kStyles = 16;

  // The values' arrows, slider and bounds: one row of the chooser.
  struct Row {
    std::uint8_t value = 1;
    std::uint8_t count = 1;
    Tqe_Button* prev = nullptr;
    Tqe_Button* next = nullptr;
    Tqe_ScrollButton* thumb = nullptr;
  };

  TRov_FaceOffForm2();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Shown, focused and modal with both values; the arrows and thumbs follow them.
  void ShowChooser(std::uint8_t carpet, std::uint8_t style);
  // A press of a row's arrow: at the end the arrow is disabled and the value stays.
  static void Next(Row& row);
  static void Prev(Row& row);
  // The thumb dragged: the value from its place; the arrows follow.
  static void FromSlider(Row& row);
  // The thumb snapped to the value.
  static void PlaceThumb(Row& row);
  // 0xA0 0x2D carpet style, then hidden.
  void Confirm();
  void Cancel();
  // The figure code of a style: 11..18 for styles 1..8, 138..145 for 9..16.
  static std::int32_t FigureOfStyle(std::uint8_t style);

  Row Carpet{1, kCarpets};
  Row Style{1, kStyles};
  std::uint32_t StepTick = 0;
  std::uint8_t Step = 0;
  std::uint8_t Facing = 2;
  std::array<std::int32_t, kCarpets> CarpetPictures{};
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void StepAnimation();
};

// The one chooser, made and given to the window manager on first use, shown from carpet 1 and
// style 1.
void ShowStallCarpetChooser();
TRov_FaceOffForm2* StallCarpetChooser();
void DestroyStallCarpetChooser();

}  // namespace xv
