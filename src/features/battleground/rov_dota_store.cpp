/*
 * Runs the battleground's shop window, from the goods file to the buy and sell requests.
 * OpenDotaStore picks a file by map and kind, parses it and shows the single window, owned by
 * StoreInstance, as modal. A click on a cell leads to BuyItem or SellItem, which test the mode and
 * the own hero's record and then only queue a request; record and grids stay as they are. The item
 * grid is drawn from HeroItems, a copy made at construction that PutItem and TakeItem change.
 */
#include "features/battleground/rov_dota_store.h"

#include <algorithm>
#include <memory>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/request_queue.h"
#include "core/xv_log.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/panel_context.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "platform/game_path.h"
#include "resources/resource_root.h"
#include "screens/screen_drawing.h"
#include "ui/ods_grid.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_tab_button.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

// The owner of the one store window; empty means no store is open. Both closing functions move the
// pointer out first, so DotaStore() is already null while the window is taken down.
std::unique_ptr<TRov_DotaStore>& StoreInstance() {
  static std::unique_ptr<TRov_DotaStore> store;
  return store;
}

constexpr std::size_t kStoreSearchedCells = 6;
constexpr std::uint8_t kStoreFullStack = 200, kStoreShownStack = 199;
constexpr std::uint8_t kStoreCode = 0xD1, kStoreBuy = 0x03, kStoreSell = 0x0D;

bool StoreMapIn(std::int32_t map, std::int32_t first, std::int32_t last) { return map >= first && map <= last; }

void StoreNotice(std::string_view text) {
  if (const auto& notice = BattlegroundPortSet().notice) notice(text, 0);
}

// The own hero's record while the battleground screen exists; none otherwise.
BattlefieldPlayer* StoreOwnHero() {
  const Trov_Warkind_19_Form* panel = BattlegroundPanel();
  if (!panel || panel->OwnRecord == 0 || panel->OwnRecord > kBattlefieldPlayerCount) return nullptr;
  return &BattlefieldPlayerRecord(panel->OwnRecord);
}

// Low byte first, and a zero byte is kept as a character: 300 gives 2C 01, and 5 gives 05 00.
std::string StoreWord(std::uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

// No table comes back in two cases that OpenDotaStore treats differently: with missing set there
// is no file, without it the file is too short.
std::optional<StoreTable> ReadStoreTableFile(std::string_view path, bool& missing) {
  missing = false;
  // The table's name is appended to the resource root, so its leading separator goes.
  if (path.starts_with('\\')) path.remove_prefix(1);
  std::optional<platform::ReadOnlyFile> file = ResourceFiles().OpenForReading(path);
  if (!file) {
    missing = true;
    return std::nullopt;
  }
  std::string bytes(kStoreTableSize, '\0');
  // Cut to the bytes really read, or the zero fill would hide a short file from ParseStoreTable.
  bytes.resize(file->Read(bytes.data(), kStoreTableSize));
  return ParseStoreTable(bytes);
}

}  // namespace

// The first match wins, so the order of the tests counts. The kind matters only on maps of group
// C, where 3 has its own table.
std::string_view StoreTablePath(std::int32_t map, int kind) {
  if (StoreMapIn(map, 17011, 17090)) return "\\dat\\dthing2.tbl";
  if (MapGroupOf(map) == MapGroup::C) return kind == 3 ? "\\dat\\dthing4.tbl" : "\\dat\\dthing3.tbl";
  if (map == 17339) return "\\dat\\dthing5.tbl";
  if (map == 17341) return "\\dat\\dthing6.tbl";
  return "\\dat\\dthing.tbl";
}

std::optional<StoreTable> ParseStoreTable(std::string_view bytes) {
  if (bytes.size() < kStoreTableSize) return std::nullopt;
  StoreTable table;
  // Through unsigned, since a plain char of 0x80 or more may be negative and would spoil the
  // values joined below.
  const auto byte = [bytes](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  for (std::size_t i = 0; i < kStoreTableEntries; ++i) {
    const std::size_t at = i * kStoreEntrySize;
    StoreTableEntry& e = table[i];
    // Numbers are stored low byte first, and byte 2 of an entry is not read. The bytes 34 12 00 05
    // 64 00 00 00 give item 0x1234, quantity 5 and price 100.
    e.ItemId = static_cast<std::int16_t>(byte(at) | byte(at + 1) << 8);
    e.Quantity = byte(at + 3);
    e.Price = static_cast<std::int32_t>(static_cast<std::uint32_t>(byte(at + 4)) | static_cast<std::uint32_t>(byte(at + 5)) << 8 |
                                        static_cast<std::uint32_t>(byte(at + 6)) << 16 |
                                        static_cast<std::uint32_t>(byte(at + 7)) << 24);
  }
  return table;
}

std::size_t StoreGoodsCount(const StoreTable& table) {
  const auto nonZero = std::count_if(table.begin(), table.end(), [](const StoreTableEntry& e) { return e.ItemId != 0; });
  // The count is one byte: a table of more than 255 goods lists its first 255 places.
  return static_cast<std::size_t>(std::min<std::ptrdiff_t>(nonZero, 255));
}

std::vector<BattlefieldItem> StoreGoods(const StoreTable& table) {
  const std::size_t n = StoreGoodsCount(table);
  std::vector<BattlefieldItem> goods;
  for (std::size_t i = 0; i < n; ++i)
    if (table[i].ItemId != 0) goods.push_back({static_cast<std::uint16_t>(table[i].ItemId), table[i].Quantity});
  return goods;
}

std::string StoreBuyRequest(std::uint16_t itemId) {
  return std::string{static_cast<char>(kStoreCode), static_cast<char>(kStoreBuy)} + StoreWord(itemId);
}

// The slot counts from 1. Item 0x1234 in the third slot goes out as D1 0D 03 34 12.
std::string StoreSellRequest(std::uint8_t slot, std::uint16_t itemId) {
  return std::string{static_cast<char>(kStoreCode), static_cast<char>(kStoreSell), static_cast<char>(slot)} +
         StoreWord(itemId);
}

TRov_DotaStore::TRov_DotaStore(int kind, const std::optional<StoreTable>& table) : Kind(kind) {
  SetBounds(277, 24, 383, 460);
  Picture = MenuPicture("psn001");
  LoadBorderStyle2();
  Tqe_Button& close = NewChild<Tqe_Button>();
  close.SetBounds(320, 30, 16, 16);
  close.Picture = MenuPicture("cls002");
  close.OnClick = [this] { Close(); };
  GoodsGrid = &NewChild<TOds_Grid>();
  GoodsGrid->SetBounds(64, 88, 272, 50);
  GoodsGrid->SetPicture("market03");
  GoodsGrid->Setup(4, 5, 0, 1);
  GoodsGrid->AttachScrollBar({0, 0, 27, 168}, "scr001", {206, 28, 24, 20}, "scr003", {211, 144, 18, 20}, "scr002",
                             {211, 5, 18, 20}, 4, 120);
  if (TOds_ScrollBar* bar = GoodsGrid->Bar()) {
    bar->SetTrackPicture({});
    bar->SetBackPicture({});
    // The track's two limits are the rows that split a track picture; this bar has none, so
    // they are kept only as the values the store sets.
    bar->TrackTopPart = 27;
    bar->TrackBottomFrom = 168;
  }
  ItemGrid = &NewChild<TOds_Grid>();
  ItemGrid->SetBounds(64, 260, 123, 85);
  ItemGrid->SetPicture("Dota115");
  ItemGrid->Setup(2, 3, 0, 0);
  BuyTab = &NewChild<Tqe_TabButton>();
  BuyTab->SetBounds(195, 285, 56, 30);
  BuyTab->Picture = LetteredPicture("Buy004");
  BuyTab->SetSelected(true);
  BuyTab->OnClick = [this] { SelectBuyMode(); };
  SellTab = &NewChild<Tqe_TabButton>();
  SellTab->SetBounds(260, 285, 56, 30);
  SellTab->Picture = LetteredPicture("Buy005");
  SellTab->OnClick = [this] { SelectSellMode(); };
  // Page 0 of both grids must exist from here on: the lines below and FillItemGrid index it
  // without a test.
  if (GoodsGrid->Pages.empty()) GoodsGrid->Pages.resize(1);
  if (ItemGrid->Pages.empty()) ItemGrid->Pages.resize(1);
  GoodsGrid->Pages[0].clear();
  ItemGrid->Pages[0].clear();
  // With no table the window still opens, but with empty grids and no cell handlers, so nothing
  // can be bought or sold.
  if (!table) return;
  HasTable = true;
  Table = *table;
  Goods = StoreGoods(Table);
  // Page 1 holds as many cells as the table has goods; the goods fill the first of them.
  GoodsGrid->Pages[0].assign(StoreGoodsCount(Table), rGridCell{});
  for (const BattlefieldItem& g : Goods) GoodsGrid->PutItem(1, g.Id, g.Count, 0, 0);
  // An empty cell is no purchase.
  GoodsGrid->OnCellLeftUp = [this](std::uint16_t id, std::uint16_t, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    if (id != 0) BuyItem(id);
    return true;
  };
  // Each item slot keeps its own cell, gaps included, as the panel shows the six slots; a sale
  // is matched by item and count, never by the cell's place.
  HeroItems.assign(kStoreSearchedCells, {});
  // Without an own hero the six cells stay empty. A stack of 200 is listed as 199, other counts as
  // they are.
  if (const BattlefieldPlayer* hero = StoreOwnHero())
    for (std::size_t k = 0; k < kStoreSearchedCells; ++k) {
      const BattlefieldItem& item = hero->Items[k];
      if (item.Id != 0) HeroItems[k] = {item.Id, item.Count == kStoreFullStack ? kStoreShownStack : item.Count};
    }
  FillItemGrid();
  ItemGrid->OnCellLeftUp = [this](std::uint16_t id, std::uint16_t count, std::uint8_t, std::uint8_t, std::uint16_t, const Bytes&) {
    if (id != 0) SellItem(id, static_cast<std::uint8_t>(count));
    return true;
  };
}

// Builds the page anew from HeroItems, so it must be called after each change to that list. The
// page takes the list's length, which PutItem can make longer than six.
void TRov_DotaStore::FillItemGrid() {
  if (!ItemGrid) return;
  auto& page = ItemGrid->Pages[0];
  page.assign(HeroItems.size(), rGridCell{});
  for (std::size_t k = 0; k < HeroItems.size(); ++k) {
    rGridCell& cell = page[k];
    cell.ItemId = HeroItems[k].Id;
    cell.Value = HeroItems[k].Count;
    cell.Kind = HeroItems[k].Id != 0 ? kGridKindShown : std::uint8_t{0};
  }
}

void TRov_DotaStore::Paint() {
  DrawMenuPictureClipped(Picture, {0, 0, 363, 280}, Left, Top, true);
  DrawMenuPictureClipped(Picture, {0, 360, 363, 483}, Left, Top + 270, true);
  DrawMenuPictureClipped(Picture, {50, 72, 285, 130}, Left + 64, Top + 250, true);
  DrawMenuPictureClipped(Picture, {100, 34, 260, 110}, 374, 284, true);
  if (GoodsGrid) GoodsGrid->Paint();
  if (ItemGrid) ItemGrid->Paint();
  TextLook title = LineLook(0xFE04, 180, 0, 18);
  DrawLargeText(Left + 142, Top + 58, "商  店"_gbk, title);
}

void TRov_DotaStore::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (GetBoundsRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

void TRov_DotaStore::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    manager->SetFocusControl(this);
    manager->SetModal(true, this);
  }
}

// Mode 0 is buying and 1 selling. The cell handlers go by Mode and never look at the tabs, so the
// two must change together.
void TRov_DotaStore::SelectBuyMode() {
  Mode = 0;
  if (BuyTab) BuyTab->SetSelected(true);
  if (SellTab) SellTab->SetSelected(false);
}

void TRov_DotaStore::SelectSellMode() {
  Mode = 1;
  if (SellTab) SellTab->SetSelected(true);
  if (BuyTab) BuyTab->SetSelected(false);
}

void TRov_DotaStore::BuyItem(std::uint16_t itemId) {
  if (Mode == 1) {
    StoreNotice("次区只许「买」！"_gbk);
    return;
  }
  const BattlefieldPlayer* hero = StoreOwnHero();
  if (!hero) return;
  // An item not found in the table skips the price test. With a price of 300, gold of 299 is
  // refused and 300 passes.
  const auto entry = std::find_if(Table.begin(), Table.end(),
                                  [itemId](const StoreTableEntry& e) { return static_cast<std::uint16_t>(e.ItemId) == itemId; });
  // A negative price passes: the price is compared as signed against the unsigned gold.
  if (entry != Table.end() && entry->Price >= 0 &&
      static_cast<std::uint32_t>(entry->Price) > static_cast<std::uint32_t>(hero->Gold)) {
    StoreNotice("玩家身上无足够金额！"_gbk);
    return;
  }
  // With no empty slot the click ends without a notice. Otherwise only the request leaves; gold
  // and items in the record are not touched here.
  const bool freeSlot = std::any_of(hero->Items.begin(), hero->Items.end(), [](const BattlefieldItem& i) { return i.Id == 0; });
  if (freeSlot) QueueRequest(StoreBuyRequest(itemId));
}

void TRov_DotaStore::SellItem(std::uint16_t itemId, std::uint8_t quantity) {
  if (Mode == 0) {
    StoreNotice("次区只许「卖」！"_gbk);
    return;
  }
  const BattlefieldPlayer* hero = StoreOwnHero();
  if (!hero) return;
  // Searches the hero's record, not the window's HeroItems, and sends the first slot where item
  // and count both agree: index 2 goes out as slot 3. Without a match nothing is sent.
  for (std::size_t k = 0; k < hero->Items.size(); ++k)
    if (hero->Items[k].Id == itemId && hero->Items[k].Count == quantity) {
      QueueRequest(StoreSellRequest(static_cast<std::uint8_t>(k + 1), itemId));
      return;
    }
}

void TRov_DotaStore::Close() {
  std::unique_ptr<TRov_DotaStore> self = std::move(StoreInstance());
  // A window that is not the registered one must not free the one that is, so the pointer goes
  // back and nothing else happens.
  if (self.get() != this) {
    StoreInstance() = std::move(self);
    return;
  }
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    if (manager->ModalWindow == this) manager->SetModal(false, this);
    manager->RemoveWindow(this);
    // The close button's click is still running: the window goes after the frame.
    manager->QueueFree(std::move(self));
  }
  // No member may be used from here on, as the window may already belong to the menu handler.
  // CommandMode is reset after the click, so 0 stands whatever the click did to it.
  if (StoreMapIn(panel::OwnMap(), 17011, 17090) || !BattleState()) return;
  if (const auto& click = BattlePortSet().handleClick) click(0, 0, 1);
  if (Trov_Warkind_19_Form* panel = BattlegroundPanel()) panel->CommandMode = 0;
}

// Takes the first empty cell, or adds one at the end: with six full cells the item becomes the
// seventh. Only the window's copy changes and no request is sent.
void TRov_DotaStore::PutItem(std::uint16_t id, std::uint8_t count) {
  const auto free = std::find_if(HeroItems.begin(), HeroItems.end(), [](const BattlefieldItem& i) { return i.Id == 0; });
  if (free != HeroItems.end())
    *free = {id, count};
  else
    HeroItems.push_back({id, count});
  FillItemGrid();
}

// Item and count must both match, so taking 1 from a stack of 3 finds nothing and returns false.
// The cell is emptied in place and the others keep their positions.
bool TRov_DotaStore::TakeItem(std::uint16_t id, std::uint8_t count) {
  const std::size_t n = std::min(HeroItems.size(), kStoreSearchedCells);
  for (std::size_t i = 0; i < n; ++i)
    if (HeroItems[i].Id == id && HeroItems[i].Count == count) {
      HeroItems[i] = {};
      FillItemGrid();
      return true;
    }
  return false;
}

TRov_DotaStore* DotaStore() { return StoreInstance().get(); }

TRov_DotaStore* OpenDotaStore(int kind) {
  auto& store = StoreInstance();
  // A store that is already open is only shown again; its table stays, whatever the kind or the
  // map is now.
  if (!store) {
    const std::string_view path = StoreTablePath(panel::OwnMap(), kind);
    bool missing = false;
    const std::optional<StoreTable> table = ReadStoreTableFile(path, missing);
    // A file that is too short gives no window and a null result, while a missing one goes on to
    // an empty store.
    if (!missing && !table) {
      LogError(std::string(path) + ": shorter than 48000 bytes, no store");
      return nullptr;
    }
    store = std::make_unique<TRov_DotaStore>(kind, table);
    if (Tqe_MenuHandler* manager = MenuHandler()) manager->AddWindow(store.get());
  }
  store->ShowModal();
  return store.get();
}

void RegisterDotaStoreWindow() {
  RegisterWindowDoor(RegisteredWindow::DotaStore, [](std::int32_t, std::int32_t) { OpenDotaStore(0); });
}

// Destroys the window on return instead of after the frame, so it must not be called from one of
// the window's own click handlers. Unlike Close, it sends no click to the battle and leaves
// CommandMode alone.
void CloseDotaStore() {
  std::unique_ptr<TRov_DotaStore> store = std::move(StoreInstance());
  if (!store) return;
  if (Tqe_MenuHandler* manager = MenuHandler()) {
    if (manager->ModalWindow == store.get()) manager->SetModal(false, store.get());
    manager->RemoveWindow(store.get());
  }
}

}  // namespace xv
