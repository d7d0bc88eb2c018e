/*
 * Draws the text lists of several windows and turns mouse presses into a chosen row, with shared
 * helpers for row rectangles, page ranges and row looks. In the paged lists ItemIndex is a row of
 * the page; painting adds the page's first item to get the real index and, in the recipe and part
 * lists, hands that index to the owner through the Pager callbacks. Painting therefore does more
 * than draw. Rows start 10 pixels below the box, and drawing and hit tests must keep to the same
 * offsets.
 */
#include "ui/vex_list_boxes.h"

#include <algorithm>

#include "core/gbk_text.h"
#include "resources/game_surfaces.h"
#include "resources/qe_chinese.h"
#include "resources/qe_dx_sur_item_db.h"
#include "ui/item_info_port.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kTextTop = 10;
constexpr std::int32_t kPartRowsPerPage = 10;
constexpr std::string_view kStoreHeader = "物品名称        全部数量       剩余数量"_gbk;

// Counts bytes, not characters, so a character stored in two bytes takes two cells.
std::int32_t TextWidth(const Bytes& text, std::int32_t charWidth) {
  return static_cast<std::int32_t>(text.size()) * charWidth;
}

// Row r's hit rectangle for `text`: from the row's text origin to the text's end (plus `widen`,
// which may be negative) and down to the next row.
WidgetRect RowRectOf(const WidgetRect& box, std::int32_t r, std::int32_t dx, const Bytes& text, std::int32_t charWidth,
                     std::int32_t rowHeight, std::int32_t widen) {
  // With the box top at 100 and rows of 15 pixels, row 2 reaches from 100 + 30 + 10 = 140 to 155.
  const std::int32_t x = box.left + dx, y = box.top + r * rowHeight + kTextTop;
  return {x, y, x + TextWidth(text, charWidth) + widen, box.top + (r + 1) * rowHeight + kTextTop};
}

// The items shown on a page: [first, end).
std::pair<std::int32_t, std::int32_t> PageSpan(std::size_t count, std::int32_t page, std::int32_t perPage) {
  // With 23 items and 10 per page, page 2 gives [20, 23). A page past the end gives a first above
  // the end, such as [50, 23), and the callers' loops then run zero times. A negative page counts
  // as page 0.
  const std::int32_t first = std::max(0, page) * perPage;
  return {first, std::min(static_cast<std::int32_t>(count), first + perPage)};
}

void ClaimIfInside(PaintHandler& handler, HitObject* box, const WidgetRect& r) {
  if (r.Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(box);
}

// The part lists' and menus' hit area lies 10 pixels below the box.
WidgetRect LoweredBox(const WidgetRect& box) { return {box.left, box.top + kTextTop, box.right, box.bottom + kTextTop}; }

// Paged rows with the hover or a plain look, the selected row (a row of the page) drawn last;
// `selectedText` may blank the selected item's text.
void PaintPartRows(const Tqe_ListBox& list, PaintHandler& handler, std::int32_t page, RowLook plain,
                   const std::function<Bytes(std::int32_t item)>& selectedText) {
  const WidgetRect box = list.ScreenRect();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const auto [first, end] = PageSpan(list.Items.size(), page, kPartRowsPerPage);
  for (std::int32_t i = first; i < end; ++i) {
    const std::int32_t r = i - first;
    if (r == list.ItemIndex) continue;
    const Bytes& text = list.Items[static_cast<std::size_t>(i)];
    // The rectangle covers only the text, so the mouse in the blank space right of a short row
    // gives no hover look.
    const bool over = RowRectOf(box, r, 0, text, list.CharWidth, list.CharHeight, 0).Contains(mx, my);
    DrawListRow(box.left, box.top + r * list.CharHeight + kTextTop, text, over ? RowLook::Hover : plain, list.Width,
                list.CharHeight);
  }
  const std::int32_t chosen = first + list.ItemIndex;
  if (list.ItemIndex != -1 && chosen < static_cast<std::int32_t>(list.Items.size()) && chosen >= 0 && selectedText)
    DrawListRow(box.left, box.top + list.ItemIndex * list.CharHeight + kTextTop, selectedText(chosen), RowLook::Selected,
                list.Width, list.CharHeight);
}

// The part lists' click: the first row hit (widened by 20) becomes the chosen row.
void PartListClick(Tqe_ListBox& list, std::int32_t x, std::int32_t y, const ListBoxPager& pager) {
  const WidgetRect box = list.ScreenRect();
  for (std::size_t r = 0; r < list.Items.size(); ++r) {
    if (!RowRectOf(box, static_cast<std::int32_t>(r), 0, list.Items[r], list.CharWidth, list.CharHeight, 20).Contains(x, y))
      continue;
    list.ItemIndex = static_cast<std::int32_t>(r);
    // Setting the flag back to 0 lets PickChosenPart hand over the newly chosen part in the next
    // paint. A press that hits no row leaves both the flag and the earlier choice alone.
    if (pager.setPickFlag) pager.setPickFlag(0);
    break;
  }
  // Runs after a miss as well, then with the unchanged ItemIndex, which may be -1.
  if (list.OnSelect) list.OnSelect(list.ItemIndex);
}

void PickChosenPart(const Tqe_ListBox& list, const ListBoxPager& pager, std::int32_t page) {
  const std::int32_t chosen = page * kPartRowsPerPage + list.ItemIndex;
  // The test for -1 has to stand on its own: on page 1 with no row chosen the sum is 10 - 1 = 9, a
  // valid index that belongs to the page before.
  if (list.ItemIndex == -1 || chosen < 0 || chosen >= static_cast<std::int32_t>(list.Items.size())) return;
  // This runs from the paint pass, so the part is handed over again in each paint until the
  // owner's flag reaches 2.
  if (pager.pickFlag && pager.pickFlag() < 2 && pager.pickListPart) pager.pickListPart(chosen);
}

void PaintStoreList(const Tqe_ListBox& list, PaintHandler& handler, std::int32_t page) {
  const WidgetRect box = list.ScreenRect();
  // The header sits above the box: with 15-pixel rows it is drawn at top - 15, which is 25 pixels
  // above the first row. It appears even when the list is empty.
  if (ChineseExists())
    Chinese().DrawString(box.left, box.top + list.CharHeight - 30, 0, 0xFFE0, 0, list.Width, list.CharHeight,
                         kStoreHeader, GameBackSurface(), 1);
  PaintPartRows(list, handler, page, RowLook::White, nullptr);
}

// A pager without a page callback means a list of one page, page 0.
std::int32_t PageOf(const ListBoxPager& pager) { return pager.page ? pager.page() : 0; }

}  // namespace

void DrawListRow(std::int32_t x, std::int32_t y, std::string_view text, RowLook look, std::int32_t width,
                 std::int32_t rowHeight) {
  if (!ChineseExists()) return;
  // The starting values are the Normal look, so its case changes nothing. Selected is the one look
  // that turns transparency off.
  std::uint16_t font = 0xF800, back = 0;
  std::uint8_t transparent = 1;
  switch (look) {
    case RowLook::Normal: break;
    case RowLook::White: font = 0xFFFF; break;
    case RowLook::Hover: font = 0x07E0, back = 0xF800; break;
    case RowLook::HoverWhiteBack: font = 0x07E0, back = 0xFFFF; break;
    case RowLook::Selected: font = 0xFFE0, back = 0x001F, transparent = 0; break;
  }
  Chinese().DrawString(x, y, 0, font, back, width, rowHeight, text, GameBackSurface(), transparent);
}

// --- the recipe list ---

WidgetRect TVex_ListBox3::RowHit(std::int32_t r, std::size_t item, std::int32_t dx, std::int32_t widen) const {
  // The row r sets the position and the item sets the width. They are separate because they differ
  // after the first page, where row 0 shows a later item.
  return RowRectOf(ScreenRect(), r, dx, Items[item], CharWidth, CharHeight, widen);
}

void TVex_ListBox3::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
  Tqe_ListBox::SetBounds(left, top, width, height);
  // Forgetting the hovered item makes the next paint open the item info again if the mouse is over
  // a row.
  HoverRow = -1;
}

void TVex_ListBox3::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect box = ScreenRect();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t page = Page();
  const auto [first, end] = PageSpan(Items.size(), page, kRowsPerPage);
  // Turns the row of the page into an index into Items; -1 stays -1 and so never matches a painted
  // item.
  const std::int32_t selected = ItemIndex != -1 ? page * kRowsPerPage + ItemIndex : -1;
  bool anyOver = false;
  for (std::int32_t i = first; i < end; ++i) {
    const std::int32_t r = i - first;
    const bool over = RowHit(r, static_cast<std::size_t>(i), 10, 0).Contains(mx, my);
    if (over) {
      anyOver = true;
      // HoverRow holds the item's index, not its row, so the info is requested once when the mouse
      // enters an item and not again in each frame. Turning the page under a still mouse also
      // counts as a change.
      if (HoverRow != i) {
        HoverRow = static_cast<std::int16_t>(i);
        ShowItemInfo(Pager.productOf ? Pager.productOf(i) : 0, 0, Pager.subValueOf ? Pager.subValueOf(i) : 0, 25, 25, -1);
      }
    }
    // Skipped only after the hover test, so the selected row still opens its item info. It is
    // drawn below in its own look.
    if (i == selected) continue;
    DrawListRow(box.left + 10, box.top + r * CharHeight + kTextTop, Items[static_cast<std::size_t>(i)],
                over ? RowLook::Hover : RowLook::Normal, Width, CharHeight);
  }
  if (!anyOver) {
    // Only the tooltip this list opened goes: another window's tooltip is left to its window.
    if (HoverRow != -1)
      if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetPopup(nullptr);
    // Cleared after the test above, which needs the old value to know whether this list had opened
    // a tooltip.
    HoverRow = -1;
  }
  if (selected >= 0 && selected < static_cast<std::int32_t>(Items.size())) {
    // The comparison keeps choose from running in each frame: it is called only while the owner's
    // index differs from this one, for instance after a press or a page change.
    if (Pager.chosenIndex && Pager.choose && Pager.chosenIndex() != selected) Pager.choose(selected);
    DrawListRow(box.left + 10, box.top + ItemIndex * CharHeight + kTextTop, Items[static_cast<std::size_t>(selected)],
                RowLook::Selected, Width, CharHeight);
    if (Pager.productOf && DXSurItemDBExists()) DXSurItemDB().DrawItemPicture(box.left + 140, box.top, Pager.productOf(selected));
  }
  // The claimed area is shifted right by the same 10 pixels as the row text.
  ClaimIfInside(handler, this, {box.left + 10, box.top, box.left + Width + 10, box.top + Height});
}

void TVex_ListBox3::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  bool hit = false;
  for (std::size_t r = 0; r < Items.size(); ++r) {
    if (!RowHit(static_cast<std::int32_t>(r), r, 10, 16).Contains(x, y)) continue;
    ItemIndex = static_cast<std::int32_t>(r);
    hit = true;
    break;
  }
  // A press that meets no row rectangle falls back to the item the last paint found under the
  // mouse, turned back into a row of the page.
  if (!hit && HoverRow != -1) ItemIndex = HoverRow - Page() * kRowsPerPage;
  if (OnSelect) OnSelect(ItemIndex);
}

void TVex_ListBox4::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect box = ScreenRect();
  // This list has no pages, hover or selection: all items are drawn in one look, one below the
  // other.
  for (std::size_t i = 0; i < Items.size(); ++i)
    DrawListRow(box.left + 10, box.top + static_cast<std::int32_t>(i) * CharHeight + kTextTop, Items[i], RowLook::White,
                Width + 16, CharHeight);
  ClaimIfInside(handler, this, {box.left + 10, box.top, box.left + Width + 10, box.top + Height});
}

// --- the hall editor's lists ---

void TVex_ListBox5::PaintAndHitTest(PaintHandler& handler) {
  // The page is read once, so the rows drawn and the part picked belong to the same page even if a
  // callback changes it meanwhile.
  const std::int32_t page = Page();
  PaintPartRows(*this, handler, page, RowLook::Normal, [this](std::int32_t i) { return Items[static_cast<std::size_t>(i)]; });
  PickChosenPart(*this, Pager, page);
  ClaimIfInside(handler, this, LoweredBox(ScreenRect()));
}

void TVex_ListBox5::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { PartListClick(*this, x, y, Pager); }

// Neither this nor the helpers it calls claims a hit, so painting the store list does not make it
// the mouse's target, though its rows do show the hover look.
void TVex_ListBox6::PaintAndHitTest(PaintHandler& handler) { PaintStoreList(*this, handler, Page()); }

void TVex_ListBox7::PaintAndHitTest(PaintHandler& handler) {
  const WidgetRect box = ScreenRect();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const auto r = static_cast<std::int32_t>(i);
    // There is no paging here, so ItemIndex is directly an index into Items.
    if (r == ItemIndex) continue;
    const bool over = RowRectOf(box, r, 0, Items[i], CharWidth, CharHeight, 0).Contains(mx, my);
    DrawListRow(box.left, box.top + r * CharHeight + kTextTop, Items[i], over ? RowLook::HoverWhiteBack : RowLook::Normal,
                Width, CharHeight);
  }
  if (ItemIndex >= 0 && ItemIndex < static_cast<std::int32_t>(Items.size()))
    DrawListRow(box.left, box.top + ItemIndex * CharHeight + kTextTop, Items[static_cast<std::size_t>(ItemIndex)],
                RowLook::Selected, Width, CharHeight);
  ClaimIfInside(handler, this, LoweredBox(box));
}

void TVex_ListBox7::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const WidgetRect box = ScreenRect();
  for (std::size_t r = 0; r < Items.size(); ++r) {
    if (!RowRectOf(box, static_cast<std::int32_t>(r), 0, Items[r], CharWidth, CharHeight, 20).Contains(x, y)) continue;
    ItemIndex = static_cast<std::int32_t>(r);
    // The meaning of a row is its position: the first opens the bank item window and the second
    // asks for the containers. Reordering the items means changing these tests too. Further rows
    // are only selected.
    if (r == 0 && openBankItemWindow) openBankItemWindow();
    if (r == 1 && askContainers) askContainers();
    break;
  }
  if (OnSelect) OnSelect(ItemIndex);
  // The menu closes after a miss too. The call stays last so that nothing here uses the list once
  // it has closed.
  if (closeMenu) closeMenu();
}

// --- the home editor's lists ---

void TROV_ListBox3::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect box = ScreenRect();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  // This works like the recipe list but without item info or item picture, so no hovered item has
  // to be remembered between paints.
  const std::int32_t page = PageOf(Pager);
  const auto [first, end] = PageSpan(Items.size(), page, TVex_ListBox3::kRowsPerPage);
  for (std::int32_t i = first; i < end; ++i) {
    const std::int32_t r = i - first;
    if (r == ItemIndex) continue;
    const Bytes& text = Items[static_cast<std::size_t>(i)];
    const bool over = RowRectOf(box, r, 10, text, CharWidth, CharHeight, 0).Contains(mx, my);
    DrawListRow(box.left + 10, box.top + r * CharHeight + kTextTop, text, over ? RowLook::Hover : RowLook::Normal, Width,
                CharHeight);
  }
  // With ItemIndex -1 on a later page this gives the last item of the page before, which passes
  // the range test; the separate test for -1 below rules it out.
  const std::int32_t selected = page * TVex_ListBox3::kRowsPerPage + ItemIndex;
  if (ItemIndex != -1 && selected >= 0 && selected < static_cast<std::int32_t>(Items.size())) {
    if (Pager.chosenIndex && Pager.choose && Pager.chosenIndex() != selected) Pager.choose(selected);
    DrawListRow(box.left + 10, box.top + ItemIndex * CharHeight + kTextTop, Items[static_cast<std::size_t>(selected)],
                RowLook::Selected, Width, CharHeight);
  }
  ClaimIfInside(handler, this, {box.left + 10, box.top, box.left + Width + 10, box.top + Height});
}

void TROV_ListBox3::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  const WidgetRect box = ScreenRect();
  for (std::size_t r = 0; r < Items.size(); ++r) {
    // The click area ends 7 pixels before the text does, while the hover test uses the full width:
    // 8 bytes in 8-pixel cells light up over 64 pixels but take a press on 57.
    if (!RowRectOf(box, static_cast<std::int32_t>(r), 10, Items[r], CharWidth, CharHeight, -7).Contains(x, y)) continue;
    ItemIndex = static_cast<std::int32_t>(r);
    break;
  }
  if (OnSelect) OnSelect(ItemIndex);
}

void TROV_ListBox5::PaintAndHitTest(PaintHandler& handler) {
  const std::int32_t page = PageOf(Pager);
  // Only the first 22 parts have a name to show when chosen.
  PaintPartRows(*this, handler, page, RowLook::Normal,
                [this](std::int32_t i) { return i < 22 ? Items[static_cast<std::size_t>(i)] : Bytes(); });
  // The blanking above changes only what is drawn. A chosen item with index 22 or more is still
  // handed to pickListPart.
  PickChosenPart(*this, Pager, page);
  ClaimIfInside(handler, this, LoweredBox(ScreenRect()));
}

void TROV_ListBox5::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) { PartListClick(*this, x, y, Pager); }

// Shares header, row look and paging with the hall editor's store list; only the source of the
// page differs.
void TROV_ListBox6::PaintAndHitTest(PaintHandler& handler) { PaintStoreList(*this, handler, PageOf(Pager)); }

}  // namespace xv
