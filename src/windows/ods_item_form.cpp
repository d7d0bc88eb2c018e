/*
 * Lets the player hand over items from his own lists, with a layout number choosing the tabs,
 * cells, rules and message. FillTabs copies the role's lists into Entries; grid cells look their
 * entry up there at each paint, while drop cells hold a copy of the item and the entry's mark goes
 * from free to placed. Items leave through the OK button or through a right click and an asked
 * quantity, whose item waits in the Chosen fields for the answer. CreateItemForm has to come
 * first, then ShowWithData, and at most one window is registered at a time.
 */
#include "windows/ods_item_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "messages/family_common.h"
#include "resources/script_setting.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "windows/server_list.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kSendGateMs = 1000, kGridTooltipMs = 400;
// Stands in SelectedRow while no drop cell is chosen. Drop cell rows run from 0 to 5, so 255 can't
// be mistaken for one.
constexpr std::uint8_t kNoSelection = 255;
// DonateCount and StoreMedicineCount send the count as a single byte, so 255 is the largest answer
// they take.
constexpr int kCountLimit = 256;
constexpr std::size_t kPoisonSkill = 8;
constexpr std::uint16_t kGridCyan = 0x07FF, kGridYellow = 0xFFE0, kGridWhite = 0xFFFF, kGridOrange = 0xFE04;
constexpr std::uint8_t kDonateSubCode = 2, kDonateCountSubCode = 14, kPoisonSubCode = 2;
constexpr std::uint8_t kMedicineListSubCode = 151, kMedicineStoreSubCode = 152, kSectDepositSubCode = 17;

// left and top place the window itself; the later positions are those of its children, counted
// from the window's corner.
struct Geometry {
  std::int32_t left, top, width, height;
  const char* picture;
  std::int32_t tabTop;
  std::int32_t gridLeft, gridTop;
  std::int32_t barLeft, barTop;
  std::int32_t closeLeft, closeTop;
  std::int32_t okLeft, okTop, cancelLeft, cancelTop;
};
constexpr Geometry kDepositGeometry{130, 40, 549, 435, "ivt001", 187, 66, 210, 269, 205, 484, 40, 333, 342, 405, 342};
constexpr Geometry kPoisonGeometry{230, 30, 362, 482, "psn001", 112, 69, 134, 269, 130, 320, 35, 102, 384, 199, 384};
constexpr Geometry kSectGeometry{256, 40, 373, 435, "ivt001", 187, 66, 210, 269, 205, 307, 40, 333, 342, 405, 342};

const Geometry& GeometryOf(std::uint8_t layout) {
  if (layout == kPoisonLayout) return kPoisonGeometry;
  if (layout == kSectDepositLayout) return kSectGeometry;
  return kDepositGeometry;
}

// Elements of units past count are zero and belong to no item. Without the check on count, id
// 44157 would match the wood run at offset 6 and be worth 0 units instead of 10 of charcoal.
struct MaterialRun {
  std::uint16_t first;
  int material;
  std::array<int, 14> units;
  std::size_t count;
};
// Wood, stone, steel and charcoal units per item id, in ascending ids.
constexpr MaterialRun kMaterials[] = {
    {44151, 0, {60, 30, 15, 8, 4, 1}, 6},
    {44001, 1, {60, 30, 16, 8, 4, 2, 1}, 7},
    {44008, 2, {60, 30, 16, 8, 4, 2, 1, 200, 100, 50, 25, 13, 7, 4}, 14},
    {44157, 3, {10, 40, 80, 150, 300}, 5},
    {44168, 3, {300}, 1},
};
constexpr std::string_view kMaterialNames[] = {"木材"_gbk, "石头"_gbk, "钢铁"_gbk, "炭火"_gbk};

// Sole owner of the window. A pointer got from ItemForm is dead once the window is freed, so look
// it up again rather than keep it.
std::unique_ptr<TOds_ItemForm>& ItemFormInstance() {
  static std::unique_ptr<TOds_ItemForm> instance;
  return instance;
}

Tqe_MsgSender* GridSender() { return ListSender(); }
Bytes Byte(std::uint8_t b) { return Bytes(1, static_cast<char>(b)); }
// Kind 9 is refused only with withNine set: PlaceEntry sets it, the quantity prompts in
// AskQuantity do not.
bool RefusedKind(std::uint8_t kind, bool withNine) {
  return kind == 4 || kind == 5 || kind == 8 || kind == 12 || (withNine && kind == 9);
}
std::uint8_t KindOf(std::uint16_t id) { return ItemRecord(id).handlingClass; }

void MakeModal(TOds_ItemForm* form) {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && form != nullptr) handler->SetModal(true, form);
}

void GridText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t ink) {
  DrawSmallText(x, y, text, LineLook(ink, 300, 0, 16));
}

}  // namespace

// --- the cells ---

TOds_ItemImage::TOds_ItemImage(TOds_ItemForm& form, std::int32_t column, std::int32_t row)
    : Column(column), Row(row), form_(form) {
  // form_ is a plain reference; it stays valid because the form owns its cells as children.
  OnDrop = [this](Tqe_Image&, Tqe_GrBasic* target) { form_.CellDropped(target); };
}

// The cell stores no item. It finds its entry anew at each paint, so scrolling, a tab change or a
// new mark shows without any refresh call. It starts out inactive and becomes active only for a
// free, visible entry, which is what keeps clicks on empty, placed or sent entries from reaching
// the form.
void TOds_ItemImage::Paint() {
  SetInactive(true);
  Picture = 0;
  const int tab = form_.CurrentTab();
  const ItemGridEntry* e = form_.Entry(tab, form_.EntryOf(Column, Row));
  if (e == nullptr || e->id == 0 || e->mark != kEntryFree || !form_.EntryVisible(tab, *e)) return;
  SetInactive(false);
  Picture = e->id;
  Tqe_Image::Paint();
  // Clearing Hover makes the item info open once per visit of the mouse; it takes a leave and a
  // new enter to start the 400 ms wait again.
  if (Hover && GameTickMs() - HoverTick > kGridTooltipMs) {
    Hover = false;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(e->id, e->value, e->sub, r.left, r.top, -1);
  }
}

void TOds_ItemImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  if (Hover) return;
  Hover = true;
  HoverTick = GameTickMs();
}

void TOds_ItemImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hover = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void TOds_ItemImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftUp(shift, x, y);
  if (!Inactive) form_.GridCellReleased(*this);
}

// A press also ends the tooltip wait, so the info does not open over the quantity prompt.
void TOds_ItemImage::MouseRightDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseRightDown(shift, x, y);
  Hover = false;
  if (!Inactive) form_.AskQuantity(*this);
}

// The order is row, column here but column, row for TOds_ItemImage. Both are plain integers, so a
// swap compiles without complaint.
TOds_PutOnImage::TOds_PutOnImage(TOds_ItemForm& form, std::int32_t row, std::int32_t column)
    : Row(row), Column(column), form_(form) {}

// Unlike a grid cell this one draws its own copy of the item, so it stays the same when the grid
// is scrolled or its tab changed. ItemId 0 means empty.
void TOds_PutOnImage::Paint() {
  SetInactive(ItemId == 0);
  Picture = ItemId;
  if (ItemId == 0) return;
  Tqe_Image::Paint();
  if (Hover && GameTickMs() - HoverTick > kGridTooltipMs) {
    Hover = false;
    const WidgetRect r = ScreenRect();
    ShowItemInfo(ItemId, Value, Sub, r.left, r.top, -1);
  }
}

void TOds_PutOnImage::MouseEnter() {
  Tqe_Image::MouseEnter();
  if (Hover) return;
  Hover = true;
  HoverTick = GameTickMs();
}

void TOds_PutOnImage::MouseLeave() {
  Tqe_Image::MouseLeave();
  Hover = false;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopup(nullptr);
}

void TOds_PutOnImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftUp(shift, x, y);
  form_.DropCellReleased(*this);
}

// --- the window ---

TOds_ItemForm::TOds_ItemForm(std::uint8_t layout) : Layout(layout) {
  const bool simplified = IsSimplifiedMode(false);
  const Geometry& g = GeometryOf(layout);
  SetBounds(g.left, g.top, g.width, g.height);
  Picture = MenuPicture(g.picture);
  if (layout == kPoisonLayout) DecorationPicture = MenuPicture(simplified ? "psn002s" : "psn002");
  const bool allTabs = layout == kPoisonLayout || layout == kSectDepositLayout;
  constexpr const char* kPoisonTabs[] = {"psn004", "psn005", "psn003", "psn006"};
  // Layouts without the full row of tabs make only the last one. Code that walks Tabs therefore
  // checks each pointer for null.
  for (int n = allTabs ? 1 : kTabs; n <= kTabs; ++n) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    tab.SetBounds(16 + 50 * n, g.tabTop, 56, 20);
    const std::string base = layout == kPoisonLayout ? kPoisonTabs[n - 1] : "tab00" + std::to_string(n);
    tab.Picture = MenuPicture(base + (simplified ? "s" : ""));
    tab.Id = n;
    tab.OnClick = [this, n] { TabClicked(n); };
    Tabs[static_cast<std::size_t>(n - 1)] = &tab;
  }
  // The form's Id doubles as the number of the current tab, counted from 1; arrays per tab are
  // indexed with that number less 1.
  Id = allTabs ? 1 : kTabs;
  for (int r = 0; r < kVisibleRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      TOds_ItemImage& cell = NewChild<TOds_ItemImage>(*this, c, r);
      cell.SetBounds(g.gridLeft + 40 * c, g.gridTop + 40 * r, 36, 36);
      GridCells[static_cast<std::size_t>(r * kColumns + c)] = &cell;
    }
  // The order in DropCells matters for the poison layout: slot 0 takes items of tabs 1 and 3, slot
  // 1 those of tabs 2 and 4. The sect deposit gets no drop cells at all.
  if (layout == kPoisonLayout) {
    for (int slot = 0; slot < 2; ++slot) {
      TOds_PutOnImage& cell = NewChild<TOds_PutOnImage>(*this, 0, slot);
      cell.SetBounds(slot == 0 ? 113 : 208, 326, 36, 36);
      DropCells.push_back(&cell);
    }
  } else if (layout != kSectDepositLayout) {
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 4; ++col) {
        TOds_PutOnImage& cell = NewChild<TOds_PutOnImage>(*this, row, col);
        cell.SetBounds(318 + 40 * col, 79 + 40 * row, 36, 36);
        DropCells.push_back(&cell);
      }
  }
  ScrollBar = &CreateGameScrollBar(*this, g.barLeft, g.barTop);
  ScrollBar->OnChange = [this] { ScrollChanged(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(g.okLeft, g.okTop, 56, 30);
  OkButton->Picture = MenuPicture("saf001");
  OkButton->OnClick = [this] { ConfirmClicked(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(g.cancelLeft, g.cancelTop, 56, 30);
  CancelButton->Picture = MenuPicture("saf002");
  CancelButton->OnClick = [this] { CancelClicked(); };
  // The sect deposit works through the quantity prompt alone, and ConfirmClicked has no branch for
  // it.
  if (layout == kSectDepositLayout) {
    OkButton->SetVisible(false);
    CancelButton->SetVisible(false);
  }
  CloseButton = &NewChild<Tqe_Button>();
  CloseButton->SetBounds(g.closeLeft, g.closeTop, 16, 20);
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->OnClick = [this] { CloseWindow(); };
  // These ids are the ones kMaterials covers, so an accepted gift has units to tally. The list is
  // only searched, so an id held twice changes nothing.
  if (layout == kHallDonationLayout) {
    for (std::uint16_t id = 44151; id <= 44161; ++id) DonationIds.push_back(id);
    for (std::uint16_t id = 44001; id <= 44021; ++id) DonationIds.push_back(id);
    for (std::uint16_t id = 44157; id <= 44161; ++id) DonationIds.push_back(id);
    DonationIds.push_back(44168);
  }
  // Starting the send gate here means that OK does nothing during the first second after the
  // window is made.
  LastSendTick = GameTickMs();
  SetVisible(false);
}

// Reads one total per four bytes and stops at the first incomplete one: 10 bytes set two totals
// and leave the others as they were.
void TOds_ItemForm::SetHallTotals(std::string_view data) {
  for (std::size_t i = 0; i < HallTotals.size() && data.size() >= 4 * (i + 1); ++i)
    HallTotals[i] = static_cast<std::uint32_t>(DWordOf(data.substr(4 * i)));
}

// The order counts: the lists are compacted before FillTabs copies them, and the scroll ranges
// need the Counts that FillTabs leaves. Entries is a snapshot, so later changes to the role's
// lists do not appear until it is filled again.
void TOds_ItemForm::ShowWithData(std::string_view data) {
  if (Layout != kPoisonLayout)
    if (Tqe_Role* role = Role()) role->CompactItemLists();
  SetHallTotals(data);
  FillTabs();
  UpdateScrollRanges();
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->QueueShow(this);
    handler->SetFocusControl(this);
    handler->SetModal(false, this);
  }
}

// A window that is no longer the current instance is left alone. Ownership moves out first, so
// ItemForm returns null from here on, and the object goes to the handler's free queue because this
// call usually comes from the click handler of one of its own buttons, which still has to return.
void TOds_ItemForm::CloseWindow() {
  if (ItemFormInstance().get() != this) return;
  DonationIds.clear();
  std::unique_ptr<TOds_ItemForm> self = std::move(ItemFormInstance());
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    handler->RemoveWindow(this);
    handler->QueueFree(std::move(self));
  }
}

// Id has to change before the scroll calls, since UpdateScrollRanges and ScrollChanged both work
// on the current tab; otherwise the old tab's position would be used. Each tab gets back the
// position it was left at.
void TOds_ItemForm::TabClicked(int tab) {
  if (Layout != kPoisonLayout && Layout != kSectDepositLayout) return;
  if (tab < 1 || tab > kTabs) return;
  Id = tab;
  for (int t = 1; t <= kTabs; ++t)
    if (Tqe_TabButton* b = Tabs[static_cast<std::size_t>(t - 1)]) b->SetSelected(t == tab);
  UpdateScrollRanges();
  const auto i = static_cast<std::size_t>(tab - 1);
  ScrollBar->SetParams(0, LastScrollRows[i], ScrollPositions[i]);
}

void TOds_ItemForm::ScrollChanged() { ScrollPositions[static_cast<std::size_t>(CurrentTab() - 1)] = ScrollBar->ScrollPos; }

void TOds_ItemForm::UpdateScrollRanges() {
  // The last position puts the last row of entries at the top of the grid. With five columns, 12
  // entries make (12 + 4) / 5 = 3 rows and a last position of 2; an empty tab gives -1, raised to
  // 0.
  for (std::size_t t = 0; t < kTabs; ++t) LastScrollRows[t] = std::max((Counts[t] + 4) / kColumns - 1, 0);
  const auto tab = static_cast<std::size_t>(CurrentTab() - 1);
  ScrollBar->SetMax(LastScrollRows[tab]);
  ScrollBar->SetPosition(ScrollPositions[tab]);
}

// Gives the tab an item belongs to, or -1. Pass 1 sorts into tabs 1 and 3 by id and subKind; the
// other pass sorts into 4 and 2 and also asks for the poison skill. With a requirement of 30,
// level 29 gets -1 and level 30 gets the tab. The id bounds are exclusive, and without a role the
// level counts as 0.
int TOds_ItemForm::PoisonTabOf(int pass, std::uint16_t id) {
  if (ItemIndexOf(id) == 0) return -1;
  const ItemData& record = ItemRecord(id);
  if (pass == 1) {
    if (id > 11000 && id < 20000 && record.subKind == 1) return 1;
    if (id > 31000 && id < 35000 && record.subKind == 2) return 3;
    return -1;
  }
  const Tqe_Role* role = Role();
  const std::uint16_t level = role != nullptr ? role->BasicSkills[kPoisonSkill].Level : 0;
  if (record.secondRequirementMin > level) return -1;
  if (id > 43000 && id < 44000) return 4;
  if (id > 46000 && id < 47000) return 2;
  return -1;
}

bool TOds_ItemForm::IsMedicineItem(std::uint16_t id) {
  return (id >= 40805 && id <= 40813) || (id >= 44213 && id <= 44217) || (id >= 55004 && id <= 55027) ||
         (id >= 55601 && id <= 55605) || (id >= 55701 && id <= 55717);
}

// Rebuilds all tabs from the role's lists, which drops every placed and sent mark. Without a role
// the tabs stay empty.
void TOds_ItemForm::FillTabs() {
  Entries = {};
  Counts = {};
  const Tqe_Role* role = Role();
  if (role == nullptr) return;
  const auto add = [this](int tab, const RoleItemEntry& e) {
    std::int16_t& count = Counts[static_cast<std::size_t>(tab - 1)];
    // Entries beyond kTabRoom are left out, which keeps the index below within the tab's array.
    if (count >= kTabRoom) return;
    // Only State 0 and 128 make an entry free. Others are copied as locked, so they take up an
    // index but are neither drawn nor counted as copies.
    const std::uint8_t mark = e.State == 0 || e.State == 128 ? kEntryFree : kEntryLocked;
    Entries[static_cast<std::size_t>(tab - 1)][static_cast<std::size_t>(count++)] = {e.ItemId, e.Value, e.SubValue, e.State, mark};
  };
  // Length is held to 0..kRoom, so a negative or too large value can't stretch the span past the
  // list's entries.
  const auto used = [role](int list) {
    const RoleItemList& l = role->ItemList(list);
    return std::span<const RoleItemEntry>(l.Entries.data(), static_cast<std::size_t>(std::clamp(l.Length, 0, RoleItemList::kRoom)));
  };
  switch (Layout) {
    case kHallDonationLayout:
      for (const RoleItemEntry& e : used(4)) add(4, e);
      // This layout copies the slots without looking at their id, and then the number behind the
      // scroll range is taken from the list's Count instead of from the entries added.
      Counts[3] = static_cast<std::int16_t>(std::min<int>(role->ItemList(4).Count, kTabRoom));
      break;
    case kPoisonLayout:
      for (int list : {1, 2})
        for (const RoleItemEntry& e : used(list))
          if (e.ItemId != 0 && PoisonTabOf(1, e.ItemId) == 1) add(1, e);
      for (const RoleItemEntry& e : used(3)) {
        if (e.ItemId == 0) continue;
        if (PoisonTabOf(2, e.ItemId) == 2) add(2, e);
        if (PoisonTabOf(1, e.ItemId) == 3) add(3, e);
        if (PoisonTabOf(2, e.ItemId) == 4) add(4, e);
      }
      break;
    case kMedicineDepositLayout:
      for (int list : {3, 4})
        for (const RoleItemEntry& e : used(list))
          if (e.ItemId != 0 && IsMedicineItem(e.ItemId)) add(4, e);
      break;
    default:
      for (int list = 1; list <= kTabs; ++list)
        for (const RoleItemEntry& e : used(list)) add(list, e);
      break;
  }
}

// The top bit of state is ignored: 128 masks to 0 and is shown, 144 masks to 16 and is hidden.
bool TOds_ItemForm::EntryVisible(int tab, const ItemGridEntry& entry) const {
  if (entry.id == 0 || (entry.state & 0x7F) >= 16) return false;
  return !(tab == 3 && entry.id >= 47037 && entry.id <= 47072);
}

// Turns a grid place into an index of the current tab. Scrolled to row 3 with five columns, column
// 2 of row 1 gives (3 + 1) * 5 + 2 = 22. The result can lie past the end of the tab, which Entry
// answers with null.
int TOds_ItemForm::EntryOf(std::int32_t column, std::int32_t row) const {
  return (ScrollPositions[static_cast<std::size_t>(CurrentTab() - 1)] + row) * kColumns + column;
}

ItemGridEntry* TOds_ItemForm::Entry(int tab, int index) {
  if (tab < 1 || tab > kTabs || index < 0 || index >= kTabRoom) return nullptr;
  return &Entries[static_cast<std::size_t>(tab - 1)][static_cast<std::size_t>(index)];
}

bool TOds_ItemForm::InDonationList(std::uint16_t id) const {
  return std::find(DonationIds.begin(), DonationIds.end(), id) != DonationIds.end();
}

// Finds material and units by the offset in a run: 44010 lies 2 past 44008, so it is steel worth
// 16 units. An id outside the runs has no value, and TallyMaterial then leaves the totals alone.
std::optional<std::pair<int, int>> TOds_ItemForm::MaterialOf(std::uint16_t id) {
  for (const MaterialRun& run : kMaterials)
    if (id >= run.first && id < run.first + run.count) return std::pair{run.material, run.units[id - run.first]};
  return std::nullopt;
}

void TOds_ItemForm::TallyMaterial(std::uint16_t id, int sign) {
  if (const auto material = MaterialOf(id)) Donated[static_cast<std::size_t>(material->first)] += std::int64_t{material->second} * sign;
}

// Copies the entry into the drop cell and marks it placed, so the grid stops showing it. The mark
// is not tested here; callers rely on inactive grid cells not passing their release on. The cell's
// earlier content is overwritten, so it must have been given back before.
void TOds_ItemForm::PlaceEntry(TOds_PutOnImage& cell, int index, int tab) {
  ItemGridEntry* e = Entry(tab, index);
  if (e == nullptr || e->id == 0) return;
  if (Layout != kPoisonLayout && tab != 4) return;
  const bool refused = RefusedKind(KindOf(e->id), true) || (Layout == kHallDonationLayout && !InDonationList(e->id));
  if (refused) return Notice("此物品不能捐"_gbk);
  cell.ItemId = e->id;
  cell.Value = e->value;
  cell.Sub = e->sub;
  cell.OriginTab = static_cast<std::uint8_t>(tab);
  // OriginTab and this mark belong together: SetEntryMarkUntallied needs the tab to find the entry
  // and the mark to recognise it.
  e->mark = kEntryPlaced;
  if (Layout == kHallDonationLayout) TallyMaterial(e->id, +1);
}

// Tabs 1 and 2 form one pair, 3 and 4 the other. An item of tab 3 is let in only while slot 1 is
// empty (OriginTab 0) or holds one from tab 4.
bool TOds_ItemForm::PoisonPairFree(int tab) const {
  if (DropCells.size() < 2) return false;
  const std::uint8_t other = DropCells[tab == 1 || tab == 3 ? 1 : 0]->OriginTab;
  const std::uint8_t paired = tab == 1 ? 2 : tab == 2 ? 1 : tab == 3 ? 4 : 3;
  return other == 0 || other == paired;
}

// Without a chosen cell the item goes to the first empty drop cell, and nothing happens when all
// are full. After a drop it goes to the cell CellDropped remembered, and the choice is cleared so
// that the next plain click searches again.
void TOds_ItemForm::GridCellReleased(const TOds_ItemImage& cell) {
  const int index = EntryOf(cell.Column, cell.Row), tab = CurrentTab();
  if (Layout == kSectDepositLayout) return Notice("按右键可输入数量"_gbk);
  if (Layout == kPoisonLayout) {
    if ((tab == 1 || tab == 3) && DropCells[0]->ItemId == 0 && PoisonPairFree(tab))
      PlaceEntry(*DropCells[0], index, tab);
    else if ((tab == 2 || tab == 4) && DropCells[1]->ItemId == 0 && PoisonPairFree(tab))
      PlaceEntry(*DropCells[1], index, tab);
    SelectedRow = kNoSelection;
    return;
  }
  if (SelectedRow == kNoSelection) {
    for (TOds_PutOnImage* d : DropCells)
      if (d->ItemId == 0) return PlaceEntry(*d, index, tab);
    return;
  }
  for (TOds_PutOnImage* d : DropCells)
    if (d->Row == SelectedRow && d->Column == SelectedColumn) PlaceEntry(*d, index, tab);
  SelectedRow = kNoSelection;
}

// First half of a drag: it empties the target cell, gives its old item back to the grid and
// remembers the cell. The new item is placed by GridCellReleased, so this has to run before it. In
// the poison layout the slot follows from the tab, and a drop on the wrong slot or against the
// pairing changes nothing.
void TOds_ItemForm::CellDropped(Tqe_GrBasic* target) {
  auto* cell = dynamic_cast<TOds_PutOnImage*>(target);
  if (cell == nullptr || Layout == kSectDepositLayout) return;
  if (Layout == kPoisonLayout) {
    const int tab = CurrentTab();
    const bool slot0 = cell == DropCells[0];
    if (slot0 != (tab == 1 || tab == 3) || !PoisonPairFree(tab)) return;
    if (cell->ItemId != 0) SetEntryMarkUntallied(cell->ItemId, cell->Value, kEntryFree, cell->OriginTab, cell->Sub);
    cell->Clear();
    SelectedRow = 0;
    return;
  }
  if (cell->ItemId != 0) SetEntryMark(cell->ItemId, cell->Value, kEntryFree, cell->OriginTab, cell->Sub);
  cell->Clear();
  SelectedRow = static_cast<std::uint8_t>(cell->Row);
  SelectedColumn = static_cast<std::uint8_t>(cell->Column);
}

void TOds_ItemForm::DropCellReleased(TOds_PutOnImage& cell) {
  if (cell.ItemId == 0) return;
  if (Layout == kPoisonLayout)
    SetEntryMarkUntallied(cell.ItemId, cell.Value, kEntryFree, cell.OriginTab, cell.Sub);
  else
    SetEntryMark(cell.ItemId, cell.Value, kEntryFree, cell.OriginTab, cell.Sub);
  cell.Clear();
}

// Identical copies are interchangeable, so the first placed entry with the same id, value and sub
// is changed and the rest are left. Entries already sent never match and can't become free again
// this way.
void TOds_ItemForm::SetEntryMarkUntallied(std::uint16_t id, std::uint16_t value, std::uint8_t mark, int tab, std::uint8_t sub) {
  if (tab < 1 || tab > kTabs) return;
  for (ItemGridEntry& e : Entries[static_cast<std::size_t>(tab - 1)])
    if (e.id == id && e.value == value && e.sub == sub && e.mark == kEntryPlaced) {
      e.mark = mark;
      return;
    }
}

// Freeing an entry takes its units off the donation tally. Marks set on sending go through the
// untallied version, so what was sent stays counted.
void TOds_ItemForm::SetEntryMark(std::uint16_t id, std::uint16_t value, std::uint8_t mark, int tab, std::uint8_t sub) {
  SetEntryMarkUntallied(id, value, mark, tab, sub);
  if (Layout == kHallDonationLayout && mark == kEntryFree) TallyMaterial(id, -1);
}

bool TOds_ItemForm::PickEntry(int tab, int index) {
  const ItemGridEntry* e = Entry(tab, index);
  if (e == nullptr) return false;
  ChosenId = e->id;
  ChosenValue = e->value;
  ChosenSub = e->sub;
  return ChosenId != 0;
}

void TOds_ItemForm::ClearDropCells() {
  for (TOds_PutOnImage* d : DropCells) d->Clear();
}

void TOds_ItemForm::ConfirmClicked() {
  const std::uint32_t now = GameTickMs();
  // Unsigned subtraction keeps the gate right when the tick counter wraps round to 0.
  if (now - LastSendTick < kSendGateMs) return;
  Tqe_MsgSender* sender = GridSender();
  if (Layout == kHallDonationLayout) {
    Bytes body;
    for (TOds_PutOnImage* d : DropCells) {
      if (d->ItemId == 0) continue;
      // The drop cells still hold the items while the body is built and the entries are marked;
      // clearing them earlier would lose the keys needed for both.
      body += PackWord(d->ItemId) + PackWord(d->Value) + Byte(d->Sub);
      SetEntryMarkUntallied(d->ItemId, d->Value, kEntrySent, d->OriginTab, d->Sub);
    }
    if (body.empty()) return;
    if (sender != nullptr) sender->SendCmd147(kDonateSubCode, 0, body);
    LastSendTick = now;
    return ClearDropCells();
  }
  if (Layout == kPoisonLayout) {
    // Both slots must be filled. The window closes after sending, so the entries need no sent mark
    // here.
    if (DropCells.size() < 2 || DropCells[0]->ItemId == 0 || DropCells[1]->ItemId == 0) return;
    Bytes body;
    for (TOds_PutOnImage* d : DropCells) body += PackWord(d->ItemId) + PackWord(d->Value) + Byte(d->Sub);
    if (sender != nullptr) sender->SendTableGameCommand(kPoisonSubCode, body);
    return CloseWindow();
  }
  if (Layout != kMedicineDepositLayout) return;
  // The cells are summed per id, whatever their value and sub: three cells with one id and a
  // fourth with another make two pairs, with counts 3 and 1.
  std::vector<std::pair<std::uint16_t, std::uint16_t>> counted;
  for (TOds_PutOnImage* d : DropCells) {
    if (d->ItemId == 0) continue;
    const auto found = std::find_if(counted.begin(), counted.end(), [d](const auto& c) { return c.first == d->ItemId; });
    if (found == counted.end())
      counted.emplace_back(d->ItemId, 1);
    else
      ++found->second;
    SetEntryMarkUntallied(d->ItemId, d->Value, kEntrySent, d->OriginTab, d->Sub);
  }
  if (counted.empty()) return;
  Bytes body;
  for (const auto& [id, count] : counted) body += PackWord(id) + PackWord(count);
  if (sender != nullptr) {
    // With ChestReceived still 0 the list command goes out ahead of the store command.
    if (Role() == nullptr || Role()->ChestReceived == 0) sender->SendTableGameCommand(kMedicineListSubCode, {});
    sender->SendTableGameCommand(kMedicineStoreSubCode, body);
  }
  LastSendTick = now;
  ClearDropCells();
}

void TOds_ItemForm::CancelClicked() {
  for (TOds_PutOnImage* d : DropCells) DropCellReleased(*d);
}

// Keeps the clicked item in the Chosen fields, checks it by the layout's rules and opens the
// prompt; the work is done later by the answer method. An empty entry, and a layout without a case
// here, asks nothing.
void TOds_ItemForm::AskQuantity(const TOds_ItemImage& cell) {
  if (!PickEntry(CurrentTab(), EntryOf(cell.Column, cell.Row))) return;
  Tqe_TextInputForm* prompt = TextInputForm();
  const Bytes name = ItemName(ChosenId);
  const auto ask = [prompt](const Bytes& question, void (TOds_ItemForm::*answer)(bool, std::int32_t)) {
    if (prompt == nullptr) return;
    // The answer comes later, when this window may be gone, so the callback captures only the
    // method and looks the form up again instead of holding this.
    prompt->AskNumber(question, 0, [answer](bool ok, std::int32_t n) {
      if (TOds_ItemForm* form = ItemForm()) (form->*answer)(ok, n);
    });
  };
  switch (Layout) {
    case kHallDonationLayout:
      if (!InDonationList(ChosenId) || RefusedKind(KindOf(ChosenId), false)) return Notice("此物品不能捐"_gbk);
      return ask(Bytes("请输入要捐「"_gbk) + name + Bytes("」的数量"_gbk), &TOds_ItemForm::DonateCount);
    case kMedicineDepositLayout:
      if (RefusedKind(KindOf(ChosenId), false)) return Notice("此物品不能捐"_gbk);
      return ask(Bytes("请输入要存放「"_gbk) + name + Bytes("」的数量"_gbk) + "(1.." + std::to_string(CountMedicineCopies()) + ")",
                 &TOds_ItemForm::StoreMedicineCount);
    case kSectDepositLayout: {
      Tqe_GameSet* settings = GameSet();
      if (settings != nullptr && settings->IsListedItem(false, ChosenId)) return Notice("此物品不可储存"_gbk);
      if (RefuseActivatedItem(ChosenId, ChosenValue, ChosenSub)) return;
      const int copies = CountFreeCopies(CurrentTab());
      // Donated[0] is borrowed to carry the number of free copies to DepositSectCount. The sect
      // layout neither draws nor tallies the donations.
      Donated[0] = copies;
      return ask(Bytes("请输入要存放「"_gbk) + name + Bytes("」的数量"_gbk) + "(1.." + std::to_string(copies) + ")",
                 &TOds_ItemForm::DepositSectCount);
    }
    default:
      return;
  }
}

// Copies count only when id, value and sub all equal the chosen item and they are still free, so
// placed and sent ones are not offered twice.
int TOds_ItemForm::CountFreeCopies(int tab) const {
  if (tab < 1 || tab > kTabs) return 0;
  int n = 0;
  for (const ItemGridEntry& e : Entries[static_cast<std::size_t>(tab - 1)])
    if (e.id == ChosenId && e.id != 0 && e.value == ChosenValue && e.sub == ChosenSub && e.mark == kEntryFree) ++n;
  return n;
}

void TOds_ItemForm::MarkCopiesSent(int n) {
  for (ItemGridEntry& e : Entries[static_cast<std::size_t>(CurrentTab() - 1)]) {
    if (n <= 0) return;
    if (e.id == ChosenId && e.id != 0 && e.value == ChosenValue && e.sub == ChosenSub && e.mark == kEntryFree) {
      e.mark = kEntrySent;
      --n;
    }
  }
}

// n is an upper limit: asked for 10 with 4 free copies, it marks and sends 4. These entries never
// went through PlaceEntry, so their units are tallied here.
void TOds_ItemForm::DonateCount(bool ok, std::int32_t n) {
  if (!ok || n < 1) return;
  if (n >= kCountLimit) return Notice("数量过多"_gbk);
  int marked = 0;
  for (ItemGridEntry& e : Entries[3]) {
    if (marked == n) break;
    if (e.id == ChosenId && e.id != 0 && e.value == ChosenValue && e.sub == ChosenSub && e.mark == kEntryFree) {
      e.mark = kEntrySent;
      TallyMaterial(e.id, +1);
      ++marked;
    }
  }
  if (Tqe_MsgSender* sender = GridSender())
    sender->SendCmd147(kDonateCountSubCode, 0, PackWord(ChosenId) + PackWord(ChosenValue) + Byte(ChosenSub) + Byte(static_cast<std::uint8_t>(marked)));
}

void TOds_ItemForm::StoreMedicineCount(bool ok, std::int32_t n) {
  if (ok && n >= kCountLimit) return Notice("数量过多"_gbk);
  if (ok && n >= 1) {
    int marked = 0;
    for (ItemGridEntry& e : Entries[3]) {
      if (marked == n) break;
      if (e.id == ChosenId && e.id != 0 && e.value == ChosenValue && e.sub == ChosenSub && e.mark == kEntryFree) {
        e.mark = kEntrySent;
        ++marked;
      }
    }
    if (Tqe_MsgSender* sender = GridSender()) {
      if (Role() == nullptr || Role()->ChestReceived == 0) sender->SendTableGameCommand(kMedicineListSubCode, {});
      sender->SendTableGameCommand(kMedicineStoreSubCode, PackWord(ChosenId) + Byte(static_cast<std::uint8_t>(marked)));
    }
  }
  MakeModal(this);
}

void TOds_ItemForm::DepositSectCount(bool ok, std::int32_t n) {
  if (ok && n >= 1) {
    // The answer is cut to the copies counted when the prompt was opened: 9 with 5 copies sends 5,
    // and with none nothing is sent.
    n = std::min<std::int32_t>(n, static_cast<std::int32_t>(Donated[0]));
    if (n > 0) {
      MarkCopiesSent(n);
      if (Tqe_MsgSender* sender = GridSender())
        sender->SendFactionCommand(kSectDepositSubCode,
                                   PackWord(ChosenId) + PackWord(ChosenValue) + Byte(ChosenSub) + PackWord(static_cast<std::uint16_t>(n)));
    }
  }
  // Runs after a cancelled prompt as well, so the window takes the modal state back either way.
  MakeModal(this);
}

void TOds_ItemForm::Paint() {
  if (Layout == kSectDepositLayout) {
    // Two strips of the deposit picture are joined, 0..306 and 484..549. The part between them
    // holds the drop cells, which this layout lacks; 306 + 65 = 371 pixels fit the window's width
    // of 373.
    DrawMenuPictureClipped(Picture, {0, 0, 306, Height}, Left, Top, true);
    DrawMenuPictureClipped(Picture, {484, 0, 549, Height}, Left + 306, Top, true);
    DrawLargeText(Left + 132, Top + 40, "门派物品"_gbk, LineLook(kGridCyan, 144, 0, 24));
    GridText(Left + 65, Top + 379, "按右键可输入数量"_gbk, kGridOrange);
    return;
  }
  DrawMenuPicture(Picture, Left, Top, true);
  if (Layout == kPoisonLayout) return DrawMenuPicture(DecorationPicture, Left + 90, Top + 43, true);
  if (Layout != kHallDonationLayout) return;
  GridText(Left + 100, Top + 45, "目前组织总坛物资总量"_gbk, kGridCyan);
  DrawLargeText(Left + 348, Top + 45, "组织情报"_gbk, LineLook(kGridCyan, 144, 0, 24));
  GridText(Left + 66, Top + 70, " 种类       数量       捐量"_gbk, kGridCyan);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto y = static_cast<std::int32_t>(90 + 20 * i);
    GridText(Left + 66, Top + y, kMaterialNames[i], kGridYellow);
    const std::string total = std::to_string(HallTotals[i]), donated = std::to_string(Donated[i]);
    // Right-aligned at 206 with 8 pixels a digit: a total of 1500 starts at 206 - 32 = 174.
    GridText(Left + 206 - 8 * static_cast<std::int32_t>(total.size()), Top + y, total, kGridWhite);
    GridText(Left + 290 - 8 * static_cast<std::int32_t>(donated.size()), Top + y, donated, kGridWhite);
  }
}

// The background is painted before the children, or it would cover them. GridCells must be painted
// for their active state to be brought up to date.
void TOds_ItemForm::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The current tab lies on top of the others.
  for (Tqe_TabButton* tab : Tabs)
    if (tab != nullptr && tab->Id != CurrentTab()) tab->PaintAndHitTest(handler);
  if (Tqe_TabButton* current = Tabs[static_cast<std::size_t>(CurrentTab() - 1)]) current->PaintAndHitTest(handler);
  for (TOds_ItemImage* cell : GridCells) cell->PaintAndHitTest(handler);
  for (TOds_PutOnImage* cell : DropCells) cell->PaintAndHitTest(handler);
  ScrollBar->PaintAndHitTest(handler);
  if (Layout != kSectDepositLayout) {
    OkButton->PaintAndHitTest(handler);
    CancelButton->PaintAndHitTest(handler);
  }
  CloseButton->PaintAndHitTest(handler);
}

TOds_ItemForm* ItemForm() { return ItemFormInstance().get(); }

// Any window still there is destroyed first, with its placed items and marks. The new one stays
// hidden until ShowWithData.
TOds_ItemForm& CreateItemForm(std::uint8_t layout) {
  DestroyItemForm();
  ItemFormInstance() = std::make_unique<TOds_ItemForm>(layout);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(ItemFormInstance().get());
  return *ItemFormInstance();
}

// Frees the window at once, where CloseWindow hands it to the free queue, so it must not be called
// from one of the window's own handlers. The handler has to let go of the pointer before the
// reset.
void DestroyItemForm() {
  if (!ItemFormInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, ItemFormInstance().get());
    handler->RemoveWindow(ItemFormInstance().get());
  }
  ItemFormInstance().reset();
}

}  // namespace xv
