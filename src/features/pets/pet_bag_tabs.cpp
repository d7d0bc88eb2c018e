/*
 * Builds a bag window's frame and a tabbed, scrolling grid of cells over the role's item lists.
 * The cells ask through callbacks for the selected tab's first row and for the record at a list
 * index. TopRows is the shared state: the bar's changes write it, the cells and SlotOf read it.
 * Build comes before UpdateScroll, SelectTab and Scrolled, which use the pointers it sets.
 */
#include "features/pets/pet_bag_tabs.h"

#include <algorithm>
#include <string>

#include "screens/qe_close_button.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_form.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {

Tqe_CloseButton& BuildBagWindowFrame(Tqe_Form& form, std::function<void()> confirm, std::function<void()> cancel) {
  form.SetBounds(100, 30, 549, 435);
  form.Picture = MenuPicture("ivt001");
  form.SetVisible(true);
  Tqe_CloseButton& close = form.NewChild<Tqe_CloseButton>();
  close.SetBounds(484, 38, 16, 20);
  close.Picture = MenuPicture("cls002");
  close.SetVisible(true);
  AddPictureButton(form, 333, 342, 56, 30, MenuPicture("saf001")).OnClick = std::move(confirm);
  AddPictureButton(form, 405, 342, 56, 30, MenuPicture("saf002")).OnClick = std::move(cancel);
  return close;
}

// The handlers given to the children capture this, so the object must stay at one address after
// Build for as long as they can be called.
void PetBagTabs::Build(Tqe_Form& form, std::function<void(int tab, int slot)> released) {
  for (int t = 1; t <= kTabs; ++t) {
    Tqe_TabButton& tab = form.NewChild<Tqe_TabButton>();
    tab.SetBounds(16 + 50 * t, 187, 56, 20);
    tab.Picture = LetteredPicture("tab00" + std::to_string(t));
    tab.Id = t;
    tab.OnClick = [this, t] { SelectTab(t); };
    tab.SetVisible(true);
    Tabs[static_cast<std::size_t>(t - 1)] = &tab;
  }
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      Tny_PetItemImage& cell = form.NewChild<Tny_PetItemImage>(3, c, r);
      cell.SetBounds(66 + 40 * c, 210 + 40 * r, 36, 36);
      cell.Side = 0;
      cell.firstRow = [this] { return TopRows[static_cast<std::size_t>(Selected - 1)]; };
      const auto at = static_cast<std::size_t>(r * kColumns + c);
      cell.recordAt = [this, at](std::int32_t, std::int32_t index) -> const PetItemRecord* {
        const Tqe_Role* role = Role();
        if (role == nullptr || index < 0 || index >= RoleItemList::kRoom || !IsBagEntryShown(Selected, index))
          return nullptr;
        const RoleItemEntry& e = role->ItemList(Selected).Entries[static_cast<std::size_t>(index)];
        // Each cell has its own element, so the returned pointer keeps its values until the same
        // cell asks again.
        shown_[at] = {e.ItemId, e.Value, e.SubValue, e.ShopValue};
        return &shown_[at];
      };
      cell.OnDrop = [this, released, c, r](Tqe_Image&, Tqe_GrBasic*) {
        if (released) released(Selected, SlotOf(c, r));
      };
      Cells[at] = &cell;
    }
  Bar = &CreateGameScrollBar(form, 269, 205);
  Bar->OnChange = [this] { Scrolled(); };
  Bar->SetVisible(true);
  Tabs[0]->SetSelected(true);
  UpdateScroll();
}

void PetBagTabs::UpdateScroll() {
  const Tqe_Role* role = Role();
  for (int t = 1; t <= kTabs; ++t) {
    const std::int32_t count = role != nullptr ? role->ItemList(t).Length : 0;
    // The 4 is kColumns - 1 and rounds a part row up; the last row may scroll to the top. 23
    // entries give 27 / 5 - 1 = 4, and an empty list gives -1, raised to 0.
    RowRanges[static_cast<std::size_t>(t - 1)] = std::max((count + 4) / kColumns - 1, 0);
  }
  const auto i = static_cast<std::size_t>(Selected - 1);
  Bar->SetMax(RowRanges[i]);
  Bar->SetPosition(TopRows[i]);
}

void PetBagTabs::SelectTab(int tab) {
  if (tab < 1 || tab > kTabs) return;
  Selected = tab;
  for (int t = 1; t <= kTabs; ++t) Tabs[static_cast<std::size_t>(t - 1)]->SetSelected(t == tab);
  UpdateScroll();
  const auto i = static_cast<std::size_t>(tab - 1);
  Bar->SetParams(0, RowRanges[i], TopRows[i]);
}

void PetBagTabs::Scrolled() { TopRows[static_cast<std::size_t>(Selected - 1)] = Bar->ScrollPos; }

int PetBagTabs::SlotOf(std::int32_t column, std::int32_t row) const {
  // With first row 2, column 3 of row 1 gives (2 + 1) * 5 + 3 = 18. The list's length isn't
  // checked here, so the slot may lie past its end.
  return (TopRows[static_cast<std::size_t>(Selected - 1)] + row) * kColumns + column;
}

}  // namespace xv
