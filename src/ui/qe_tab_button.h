// Tqe_TabButton: a picture-strip button that stays pressed while selected and, when pressed,
// stores its Id in its parent window's Id, so the window knows which tab was chosen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "ui/qe_button.h"

namespace xv {

class Tqe_TabButton : public Tqe_Button {
 public:
  // The strip frame follows State alone: a selected tab keeps its pressed frame.
  void Paint() override;
  // Hit on opaque pixels of the frame on show.
  void PaintAndHitTest(PaintHandler& handler) override;
  // Pressing the selected tab only stores the Id: the button's press fires nothing in State 1.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void SetSelected(bool flag);

  bool Selected = false;
};

// A row of overlapping tabs paints the others from the last down to the first and the selected
// one (id 1..4) last, so that it lies over its neighbours and takes the clicks where they meet.
inline void AppendTabsSelectedLast(std::vector<Tqe_GrBasic*>& order, const std::array<Tqe_TabButton*, 4>& tabs, int selected) {
  for (int t = static_cast<int>(tabs.size()); t >= 1; --t)
    if (t != selected) order.push_back(tabs[static_cast<std::size_t>(t - 1)]);
  if (selected >= 1 && selected <= static_cast<int>(tabs.size())) order.push_back(tabs[static_cast<std::size_t>(selected - 1)]);
}

}  // namespace xv
