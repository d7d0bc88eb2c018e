/*
 * Works on a copy of the character's item lists: ShowGifts fills Entries and Count, and the grid
 * cells look up their entry at every paint through the current tab and its ScrollTop. Moving a
 * gift changes the entry's Availability and the slot's own copy of the item, while the role's
 * lists are read but not written. Releasing the mouse leads to PutGift or ReturnGift, and OK packs
 * the slots into one wedding command. GiftSlot owns the single window, which OpenWedGift makes and
 * Close gives up, so fetch it through WedGiftWindow rather than keep a pointer.
 */
#include "features/weddings/ods_wed_gift.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/event_windows/window_lifetime.h"
#include "messages/family_common.h"
#include "resources/game_surfaces.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_dx_sur_item_db.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_button.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_bar.h"
#include "ui/qe_tab_button.h"
#include "windows/ods_units.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kFirstChoiceGift = 0x03, kChangedChoiceGift = 0x08;
constexpr std::uint16_t kInvitationCardGift = 40386;
constexpr int kCardsGivenGift = 50;
constexpr std::size_t kGiftBytesGift = 5;
constexpr std::uint32_t kTooltipRestMsGift = 400;

// Owner of the one gift window; null means none is open, which is what WedGiftWindow reports.
std::unique_ptr<TOds_WedGift>& GiftSlot() {
  static std::unique_ptr<TOds_WedGift> window;
  return window;
}

// The order matters: the test at index k stands for list k + 1, the number that tabs, role lists
// and Entries share.
bool (*const kListTestsGift[kWedGiftLists])(std::uint8_t) = {IsKindOfList1, IsKindOfList2, IsKindOfList3, IsKindOfList4};

// The first matching test decides. The result is 1 to 4, or 0 for a kind no list takes, so callers
// must rule out 0 before they subtract 1 to index an array.
int GiftListOfItem(std::uint16_t id) {
  const std::uint8_t kind = ItemRecord(id).kind;
  for (int k = 0; k < kWedGiftLists; ++k)
    if (kListTestsGift[k](kind)) return k + 1;
  return 0;
}

void GiftDrawIcon(std::int32_t x, std::int32_t y, std::uint16_t id) {
  if (id != 0 && DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(x, y, true, id);
}

}  // namespace

// The list counts only for the invitation card, id 40386, which is refused from list 3; the other
// refusals hold whatever the list. The id ranges include both ends: 18112 and 18115 are refused.
bool WeddingGiftAllowed(std::uint16_t id, int list) {
  const std::uint8_t handling = ItemRecord(id).handlingClass;
  if (handling == 4 || handling == 5 || handling == 8 || handling == 9 || handling == 12) return false;
  if (Tqe_Role::IsPrizeTableItem(id)) return false;
  if (id == 13017 || id == 18070 || id == 18071 || (id >= 18112 && id <= 18115) || (id >= 24060 && id <= 24070) ||
      (id >= 58404 && id <= 58406))
    return false;
  return !(list == 3 && id == kInvitationCardGift);
}

// --- the grid cells and gift slots ---

void WedGiftHover::Enter() {
  On = true;
  Since = FrameClock;
}

// Clears the popup even when Due has not fired since the last Enter.
void WedGiftHover::Leave() {
  On = false;
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetPopup(nullptr);
}

// Polled from Paint. The rest must exceed 400 ms: entered at 1000, it is still false at 1400 and
// true at 1401. Clearing On makes it fire once per Enter.
bool WedGiftHover::Due() {
  if (!On || FrameClock - Since <= kTooltipRestMsGift) return false;
  On = false;
  return true;
}

void TOds_WedImage::Paint() {
  auto* window = dynamic_cast<TOds_WedGift*>(Parent);
  const WedGiftEntry* entry = window != nullptr ? window->CellEntry(Column, Row) : nullptr;
  // An entry that is not null implies a window that is not null, so the window is used only after
  // the entry test. An item lying in a gift slot has Availability 2 and therefore vanishes from
  // the grid here.
  Inactive = entry == nullptr || !TOds_WedGift::IsOffered(*entry, window->CurrentTab());
  Picture = Inactive ? 0 : entry->ItemId;
  if (Inactive) return;
  const WidgetPoint o = ParentOrigin(*this);
  GiftDrawIcon(o.x + Left, o.y + Top, entry->ItemId);
  if (Hover.Due()) ShowItemInfo(entry->ItemId, entry->Value, entry->SubValue, o.x + Left, o.y + Top, -1);
}

void TOds_WedImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  // A press ends the wait for the tooltip; it takes another Enter to start it again.
  Hover.On = false;
  Tqe_Image::MouseLeftDown(shift, x, y);
}

void TOds_WedImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  // The base handler goes first, because CellReleased reads the DropSlot that the OnDrop callback
  // sets.
  Tqe_Image::MouseLeftUp(shift, x, y);
  if (auto* window = dynamic_cast<TOds_WedGift*>(Parent)) window->CellReleased(*this);
}

void TOds_WedGiftImage::Paint() {
  // ItemId 0 is what marks a gift slot as empty, here and in the window's own tests.
  Inactive = ItemId == 0;
  Picture = ItemId;
  if (Inactive) return;
  const WidgetPoint o = ParentOrigin(*this);
  GiftDrawIcon(o.x + Left, o.y + Top, ItemId);
  if (Hover.Due()) ShowItemInfo(ItemId, Value, SubValue, o.x + Left, o.y + Top, -1);
}

void TOds_WedGiftImage::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  Hover.On = false;
  Tqe_Image::MouseLeftDown(shift, x, y);
}

void TOds_WedGiftImage::MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) {
  Tqe_Image::MouseLeftUp(shift, x, y);
  if (auto* window = dynamic_cast<TOds_WedGift*>(Parent)) window->SlotReleased(*this);
}

// --- the window ---

TOds_WedGift::TOds_WedGift() {
  SetBounds(210, 25, 567, 448);
  Picture = LetteredPicture("mag001");
  // Id holds the current tab's number, 1 to 4, and CurrentTab returns it.
  Id = 1;
  for (int i = 0; i < kWedGiftLists; ++i) {
    Tqe_TabButton& tab = NewChild<Tqe_TabButton>();
    // The tabs start at 68, 118, 168 and 218 and are 56 wide, so neighbours overlap by 6 pixels
    // and the paint order shows.
    tab.SetBounds(18 + 50 * (i + 1), 160, 56, 20);
    tab.Picture = LetteredPicture("tab00" + std::to_string(i + 1));
    tab.Id = i + 1;
    tab.OnClick = [this, i] { TabClick(i + 1); };
    tab.SetSelected(i == 0);
    Tabs[static_cast<std::size_t>(i)] = &tab;
  }
  for (int i = 0; i < kWedGiftColumns; ++i)
    for (int j = 0; j < kWedGiftRows; ++j) {
      TOds_WedImage& cell = NewChild<TOds_WedImage>();
      cell.SetBounds(70 + 40 * i, 184 + 40 * j, 36, 36);
      cell.Column = i;
      cell.Row = j;
      // Records which slot the item was dropped on; CellReleased uses the value and sets it back
      // to -1.
      cell.OnDrop = [this](Tqe_Image&, Tqe_GrBasic* target) {
        for (int s = 0; s < kWedGiftSlots; ++s)
          if (target == GiftSlots[static_cast<std::size_t>(s)]) DropSlot = static_cast<std::int8_t>(s);
      };
      Cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = &cell;
    }
  constexpr std::int32_t kSlotLeft[] = {94, 162, 230};
  for (int s = 0; s < kWedGiftSlots; ++s) {
    TOds_WedGiftImage& slot = NewChild<TOds_WedGiftImage>();
    slot.SetBounds(kSlotLeft[s], 103, 36, 36);
    slot.Id = s + 1;
    GiftSlots[static_cast<std::size_t>(s)] = &slot;
  }
  ScrollBar = &CreateGameScrollBar(*this, 271, 180);
  ScrollBar->OnChange = [this] { ScrollChanged(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(112, 363, 48, 20);
  OkButton->Picture = MenuPicture("yes001");
  OkButton->OnClick = [this] { ConfirmClick(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(208, 363, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->OnClick = [this] { CancelClick(); };
}

// The steps depend on each other: LoadLists needs the presets to reserve room for them, placing
// them needs the loaded lists, and the scroll range needs the final Count.
void TOds_WedGift::ShowGifts(int mode, std::string_view data) {
  Mode = static_cast<std::uint8_t>(mode);
  PresetId = {};
  PresetValue = {};
  PresetSub = {};
  // A gift is read only when all its 5 bytes are there: 12 bytes give two gifts, and the third
  // stays 0.
  if (mode == 2)
    for (std::size_t m = 0; m < kWedGiftSlots && data.size() >= kGiftBytesGift * (m + 1); ++m) {
      const std::string_view gift = data.substr(kGiftBytesGift * m, kGiftBytesGift);
      PresetId[m] = WordOf(gift.substr(0, 2));
      PresetValue[m] = WordOf(gift.substr(2, 2));
      PresetSub[m] = static_cast<std::uint8_t>(gift[4]);
    }
  LoadLists();
  for (int m = 0; m < kWedGiftSlots; ++m) {
    const auto k = static_cast<std::size_t>(m);
    if (PresetId[k] == 0) continue;
    const int list = GiftListOfItem(PresetId[k]);
    if (list == 0) continue;
    auto& entries = Entries[static_cast<std::size_t>(list - 1)];
    const int count = std::min<int>(Count[static_cast<std::size_t>(list - 1)], kWedGiftEntries);
    for (int e = 0; e < count; ++e) {
      WedGiftEntry& entry = entries[static_cast<std::size_t>(e)];
      // The preset goes into the first empty entry, either a gap in the list or the room LoadLists
      // added at its end. With 12 items held and no gaps, two presets of that list take entries 12
      // and 13. If the list is full, the preset gets no entry and its slot stays empty.
      if (entry.ItemId != 0) continue;
      entry = {PresetId[k], PresetValue[k], PresetSub[k], 0, 1};
      PutGift(m, list, e);
      break;
    }
  }
  UpdateScrollRange();
  SetVisible(true);
  if (Tqe_MenuHandler* manager = MenuHandler()) manager->SetFocusControl(this);
}

// Rebuilds Entries and Count from the role, dropping earlier marks of gifts in slots. Without a
// role just the presets are counted.
void TOds_WedGift::LoadLists() {
  Entries = {};
  Count = {};
  std::array<int, kWedGiftLists> presets{};
  for (std::size_t m = 0; m < kWedGiftSlots; ++m)
    if (PresetId[m] != 0)
      if (const int list = GiftListOfItem(PresetId[m]); list != 0) ++presets[static_cast<std::size_t>(list - 1)];
  const Tqe_Role* role = Role();
  for (int k = 0; k < kWedGiftLists; ++k) {
    const auto kk = static_cast<std::size_t>(k);
    const int held = role != nullptr ? role->ItemList(k + 1).Length : 0;
    // Count is capped at 310, the size of an Entries row, and CellEntry relies on that cap for its
    // index.
    Count[kk] = static_cast<std::int16_t>(std::min(held + presets[kk], kWedGiftEntries));
    for (int i = 0; i < std::min(held, kWedGiftEntries); ++i) {
      const RoleItemEntry& item = role->ItemList(k + 1).Entries[static_cast<std::size_t>(i)];
      // An empty item keeps its position, so an entry's index matches the index in the role's
      // list.
      if (item.ItemId == 0) continue;
      // Items in a state other than 0 or 128 are loaded with Availability 3: they use up a cell
      // but are neither drawn nor accepted as gifts.
      const bool free = item.State == 0 || item.State == 128;
      Entries[kk][static_cast<std::size_t>(i)] = {item.ItemId, item.Value, item.SubValue, item.State,
                                                  static_cast<std::uint8_t>(free ? 1 : 3)};
    }
  }
}

bool TOds_WedGift::IsOffered(const WedGiftEntry& e, int list) {
  return e.ItemId != 0 && e.Availability == 1 && (e.State & 0x7F) < 16 &&
         !(list == 3 && e.ItemId >= 47037 && e.ItemId <= 47072);
}

// Returns a pointer into Entries, or null past the end of the list; index is written only on
// success.
WedGiftEntry* TOds_WedGift::CellEntry(int column, int row, int* index) {
  const int tab = CurrentTab();
  if (tab < 1 || tab > kWedGiftLists) return nullptr;
  // ScrollTop counts rows, not entries: with ScrollTop 2, the cell at row 1, column 3 shows entry
  // (2 + 1) * 5 + 3 = 18.
  const int e = (ScrollTop[static_cast<std::size_t>(tab - 1)] + row) * kWedGiftColumns + column;
  if (e < 0 || e >= Count[static_cast<std::size_t>(tab - 1)]) return nullptr;
  if (index != nullptr) *index = e;
  return &Entries[static_cast<std::size_t>(tab - 1)][static_cast<std::size_t>(e)];
}

// Does nothing for a slot that is already filled, so a gift must be given back before another can
// take its place. A refused item leaves both the slot's ItemId and the entry's Availability as
// they were.
void TOds_WedGift::PutGift(int slot, int list, int entry) {
  if (slot < 0 || slot >= kWedGiftSlots || list < 1 || list > kWedGiftLists || entry < 0 || entry >= kWedGiftEntries)
    return;
  TOds_WedGiftImage& gift = *GiftSlots[static_cast<std::size_t>(slot)];
  if (gift.ItemId != 0) return;
  gift.List = list;
  WedGiftEntry& e = Entries[static_cast<std::size_t>(list - 1)][static_cast<std::size_t>(entry)];
  if (!WeddingGiftAllowed(e.ItemId, list)) {
    Notice("此物品不能当奖品"_gbk);
    return;
  }
  gift.ItemId = e.ItemId;
  gift.Value = e.Value;
  gift.SubValue = e.SubValue;
  gift.Filled = true;
  e.Availability = 2;
}

// Finds the entry by its contents, as the slot does not keep the index. Among identical items the
// first one marked 2 is released, which makes no difference because they are interchangeable.
void TOds_WedGift::ReturnGift(int list, std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
  if (list < 1 || list > kWedGiftLists) return;
  auto& entries = Entries[static_cast<std::size_t>(list - 1)];
  for (WedGiftEntry& e : entries)
    if (e.ItemId == id && e.Value == value && e.SubValue == sub && e.Availability == 2) {
      e.Availability = 1;
      return;
    }
}

// Handles both a drop and a plain click. DropSlot must be -1 again on every way out, or the next
// click would go to the old slot.
void TOds_WedGift::CellReleased(TOds_WedImage& cell) {
  int index = -1;
  const WedGiftEntry* entry = CellEntry(cell.Column, cell.Row, &index);
  if (entry == nullptr || !IsOffered(*entry, CurrentTab())) {
    DropSlot = -1;
    return;
  }
  if (DropSlot >= 0) {
    PutGift(DropSlot, CurrentTab(), index);
    DropSlot = -1;
    return;
  }
  // Without a drop target the item goes into the first empty slot; when all three are filled
  // nothing happens.
  for (int s = 0; s < kWedGiftSlots; ++s)
    if (GiftSlots[static_cast<std::size_t>(s)]->ItemId == 0) {
      PutGift(s, CurrentTab(), index);
      return;
    }
}

void TOds_WedGift::SlotReleased(TOds_WedGiftImage& slot) {
  if (slot.ItemId == 0) return;
  // The entry is released before the slot is cleared, since the search needs the slot's values.
  ReturnGift(slot.List, slot.ItemId, slot.Value, slot.SubValue);
  slot.ItemId = slot.Value = 0;
  slot.SubValue = 0;
  slot.Filled = false;
}

// The last row may scroll up to the top. 12 entries make (12 + 4) / 5 = 3 rows and a maximum of 2;
// an empty list gives 0 rather than -1. The 4 and 5 must follow kWedGiftColumns.
int TOds_WedGift::ScrollMaxOf(int tab) const {
  return std::max((Count[static_cast<std::size_t>(tab - 1)] + 4) / 5 - 1, 0);
}

// Every tab keeps its own ScrollTop, so returning to a tab brings back its row.
void TOds_WedGift::UpdateScrollRange() {
  const int tab = std::clamp(CurrentTab(), 1, kWedGiftLists);
  ScrollBar->SetParams(0, ScrollMaxOf(tab), ScrollTop[static_cast<std::size_t>(tab - 1)]);
}

void TOds_WedGift::TabClick(int tab) {
  if (tab < 1 || tab > kWedGiftLists) return;
  // Id has to change before UpdateScrollRange, which takes the list from it.
  Id = tab;
  for (int i = 0; i < kWedGiftLists; ++i) Tabs[static_cast<std::size_t>(i)]->SetSelected(i + 1 == tab);
  UpdateScrollRange();
}

void TOds_WedGift::ScrollChanged() {
  const int tab = std::clamp(CurrentTab(), 1, kWedGiftLists);
  ScrollTop[static_cast<std::size_t>(tab - 1)] = std::clamp(ScrollBar->ScrollPos, 0, ScrollMaxOf(tab));
}

// The body is 16 bytes: the sub-code, then id, value and sub-value of each slot in the 5-byte
// layout ShowGifts reads. With empty set, the 15 gift bytes are zero whatever the slots hold.
void TOds_WedGift::SendGifts(std::uint8_t subCode, bool empty) {
  Bytes body(1, static_cast<char>(subCode));
  for (const TOds_WedGiftImage* slot : GiftSlots) {
    body += PackWord(empty ? 0 : slot->ItemId) + PackWord(empty ? 0 : slot->Value);
    body += static_cast<char>(empty ? 0 : slot->SubValue);
  }
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr && stage->MsgSender() != nullptr) stage->MsgSender()->SendWeddingCommand(body);
}

void TOds_WedGift::AskNoGift() {
  if (Tqe_OKCancelForm* dialog = OKCancelForm())
    dialog->AskWithTag("确定结婚当天不送任何礼品给来宾？"_gbk, 0, [](bool ok, std::int32_t) {
      // The window is looked up again when the answer comes, as it may have been closed while the
      // question stood.
      if (TOds_WedGift* w = WedGiftWindow()) w->NoGiftAnswer(ok);
    });
}

void TOds_WedGift::ConfirmClick() {
  const bool none = std::all_of(GiftSlots.begin(), GiftSlots.end(), [](const TOds_WedGiftImage* s) { return s->ItemId == 0; });
  if (none) {
    AskNoGift();
    return;
  }
  if (Mode == 1) {
    SendGifts(kFirstChoiceGift, false);
  } else {
    // Compares the ids as a set with repeats, so slot order does not count: presets 5, 7, 0
    // against slots 7, 0, 5 cancel out and nothing is sent. An empty slot cancels one preset of 0.
    std::vector<Bytes> before;
    for (std::uint16_t id : PresetId) before.push_back(std::to_string(id));
    for (const TOds_WedGiftImage* slot : GiftSlots)
      if (auto at = std::find(before.begin(), before.end(), std::to_string(slot->ItemId)); at != before.end()) before.erase(at);
    if (!before.empty()) SendGifts(kChangedChoiceGift, false);
  }
  Close();
}

// Only a first choice with all slots empty needs the question; otherwise the window closes and
// sends nothing.
void TOds_WedGift::CancelClick() {
  const bool none = std::all_of(GiftSlots.begin(), GiftSlots.end(), [](const TOds_WedGiftImage* s) { return s->ItemId == 0; });
  if (Mode == 1 && none) {
    AskNoGift();
    return;
  }
  Close();
}

// A no brings the window back to the front for another choice; a yes sends three empty gifts.
void TOds_WedGift::NoGiftAnswer(bool yes) {
  if (!yes) {
    ShowFocusedAndModal(*this);
    return;
  }
  SendGifts(kFirstChoiceGift, true);
  Close();
}

void TOds_WedGift::Close() {
  if (Mode == 1)
    Notice(Bytes("收到"_gbk) + std::to_string(kCardsGivenGift) + Bytes("封喜帖，可以利用「寄喜帖」指令发给亲朋好友"_gbk));
  // Ownership leaves GiftSlot here, so no member may be used after this call, nor by callers after
  // Close.
  FreeClosedWindow(std::move(GiftSlot()));
}

void TOds_WedGift::Paint() {
  if (Picture > 0 && CachePicDBExists()) CachePicDB().DrawPicture(Picture, GameBackSurface(), Left, Top, true);
}

void TOds_WedGift::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  // The window claims the mouse before its children run, so a child's claim comes after it.
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  // The current tab over its neighbours, then the cells, the gift slots, the bar and the buttons.
  const int current = CurrentTab();
  for (Tqe_TabButton* tab : Tabs)
    if (tab->Id != current) tab->PaintAndHitTest(handler);
  if (current >= 1 && current <= kWedGiftLists) Tabs[static_cast<std::size_t>(current - 1)]->PaintAndHitTest(handler);
  for (const auto& column : Cells)
    for (TOds_WedImage* cell : column) cell->PaintAndHitTest(handler);
  for (TOds_WedGiftImage* slot : GiftSlots) slot->PaintAndHitTest(handler);
  ScrollBar->PaintAndHitTest(handler);
  OkButton->PaintAndHitTest(handler);
  CancelButton->PaintAndHitTest(handler);
}

TOds_WedGift* WedGiftWindow() { return GiftSlot().get(); }

// If the window is already open it is returned unchanged, and mode and data are ignored.
TOds_WedGift& OpenWedGift(int mode, std::string_view data) {
  if (GiftSlot() == nullptr) {
    GiftSlot() = std::make_unique<TOds_WedGift>();
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(GiftSlot().get());
    GiftSlot()->ShowGifts(mode, data);
  }
  return *GiftSlot();
}

}  // namespace xv
