// The own bag as the pet bank and the pet trade's item chooser show it: four tabs (the first four
// item lists), 5 x 4 item cells at (66, 210) and a scroll bar of rows; each tab keeps its first
// shown row while the window lives. A cell released after a press on it reports its list slot.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "windows/ny_pet_item_image.h"

namespace xv {

class Tqe_CloseButton;
class Tqe_Form;
class Tqe_ScrollBar;
class Tqe_TabButton;

// The window the bag is shown in: 549 x 435 at (100, 30) on "ivt001", its close button (whose
// click the caller sets) and the confirm and cancel buttons at the foot.
Tqe_CloseButton& BuildBagWindowFrame(Tqe_Form& form, std::function<void()> confirm, std::function<void()> cancel);

struct PetBagTabs {
  static constexpr int kTabs = 4, kColumns = 5, kRows = 4;

  // The tabs, cells and bar as children of `form`; `released` gets the slot of the selected tab's
  // list under a released cell.
  void Build(Tqe_Form& form, std::function<void(int tab, int slot)> released);
  // The rows each tab may scroll to from its list's length; the bar follows the selected tab.
  void UpdateScroll();
  void SelectTab(int tab);
  void Scrolled();
  // The list slot a cell at (column, row) shows now.
  int SlotOf(std::int32_t column, std::int32_t row) const;

  int Selected = 1;
  std::array<std::int32_t, kTabs> TopRows{};
  std::array<std::int32_t, kTabs> RowRanges{};
  std::array<Tqe_TabButton*, kTabs> Tabs{};
  std::array<Tny_PetItemImage*, kColumns * kRows> Cells{};
  Tqe_ScrollBar* Bar = nullptr;

 private:
  // What the cells draw: the bag entries copied at paint time (entries set aside are blank).
  mutable std::array<PetItemRecord, kColumns * kRows> shown_{};
};

}  // namespace xv
