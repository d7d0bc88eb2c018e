// What the two look choosers (the own character's and the child's) share: their arrow buttons
// and slider thumbs, the value a thumb's place stands for and back, and the figure's motion
// cycle of the preview.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_button.h"

namespace xv {

Tqe_Button& AddChooserButton(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t width,
                             std::int32_t height, std::string_view picture, std::function<void()> click);
// A horizontal thumb ("new009", 24 x 20) moving between min and max.
Tqe_ScrollButton& AddChooserThumb(Tqe_Form& form, std::int32_t left, std::int32_t top, std::int32_t min,
                                  std::int32_t max, std::function<void()> moved, std::function<void()> released);
// first + (x - min) * (last - first) div (max - min).
std::int32_t ValueOfChooserThumb(const Tqe_ScrollButton& thumb, std::int32_t first, std::int32_t last);
// min + (max - min) * (value - first) div (last - first).
void PlaceChooserThumb(Tqe_ScrollButton& thumb, std::int32_t value, std::int32_t first, std::int32_t last);

// The preview's motions: 2 standing, 3 returning, 4..6 the actions; a step every 100 ms. The
// slow figures stand 12 steps, act 15 and return 12; the others change after 6.
struct ChooserMotion {
  static constexpr std::uint8_t kStanding = 2, kReturning = 3, kFirstAction = 4, kLastAction = 6;
  void Step(bool slowFigure, std::uint32_t now);

  std::uint32_t Tick = 0;
  std::uint8_t Frame = 0;
  std::uint8_t Motion = kStanding;
  std::minstd_rand Draws;
};

}  // namespace xv
