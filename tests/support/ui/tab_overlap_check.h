// Windows whose tabs overlap their neighbours: with each tab selected in turn, a paint pass with
// the mouse on the pixels it shares with the tab before it and the tab after it leaves that tab
// as the hit.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "support/ui/fake_paint.h"
#include "ui/qe_tab_button.h"

namespace xv::test {

template <class Window>
void ExpectEachSelectedTabTakesItsOverlaps(Window& window) {
  for (int selected = 1; selected <= static_cast<int>(window.Tabs.size()); ++selected) {
    window.TabClick(selected);
    const Tqe_TabButton& tab = *window.Tabs[static_cast<std::size_t>(selected - 1)];
    const WidgetRect r = tab.ScreenRect();
    for (const std::int32_t x : {r.left + 2, r.left + tab.Width - 3}) {
      FakePaint paint;
      paint.x = x;
      paint.y = r.top + 5;
      window.PaintAndHitTest(paint);
      EXPECT_EQ(paint.hit, &tab) << "tab " << selected << " x " << x - r.left;
    }
  }
}

}  // namespace xv::test
