/*
 * Runs the item mall, a window that shows catalogue goods by bracket and series, collects chosen
 * units in a local cart and sends the cart as one purchase message. LoadMallBulletin turns the
 * catalogue and the bulletin file into page counts, and OpenMall shows the window and resets it to
 * the bulletin page with an empty cart. From there each choice narrows the next: SelectTab sets
 * the page, SelectSeries the series, and FillItemPage writes the cells. Page 0 is the bulletin
 * page and pages from 1 on are brackets, so bracket and series numbers are 1-based while item
 * rows, item pages and cart slots count from 0. Buying passes through AskBuyQuantity and
 * OnBuyQuantity into the cart, then through Checkout and, if a voucher is held, OnVoucherAnswer.
 */
#include "features/economy/orb_store.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/common_operator.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "features/minigames/orb_forms.h"
#include "resources/resource_root.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/orb_widgets.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "resources/qe_cache_pic_db.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kBulletinMarker = "公告项目"_gbk;
constexpr std::string_view kBulletinPath = "dat\\OrbBulletin.dat";
constexpr std::size_t kBulletinFileLimit = 1 << 20;
// These limits count bytes, not characters; a Chinese character in GBK takes two.
constexpr std::size_t kTitleBytes = 60, kBodyPiece = 38, kHintLineBytes = 128;
constexpr std::string_view kOverCart = "超出商城可购买上限！"_gbk;
constexpr std::string_view kOverLoad = "超出负重"_gbk;
constexpr std::string_view kMallTooFewPoints = "游戏点数不足"_gbk;
constexpr std::string_view kLimitReached = "已达限购物品上限了！"_gbk;
constexpr std::string_view kVoucherQuestion = "是否使用商城「八折」优待卷？"_gbk;
constexpr std::string_view kQuantityPrompt = "请输入要购买[%s]的数量，数量不能大于%d个"_gbk;
// The character '3' (byte 0x33), not the number 3; PurchaseBody puts it in front of the purchase
// rows.
constexpr std::uint8_t kPurchaseRow = '3';
// FillItemPage, EntryAt's callers and the page counts in LoadMallBulletin must share these
// divisors, or the arrows would stop at the wrong page. The constructor and Paint lay out the item
// grid with a literal 5 rows per column.
constexpr int kSeriesPerPage = 4, kItemsPerPage = 10, kBulletinsPerPage = 7, kCartColumns = 5;
constexpr std::uint16_t kMallWhite = 0xFFFF, kMallYellow = 0xFFE0, kPageInk = 0xA815;

struct Badge {
  std::string_view name;
  std::uint16_t colour;
};
// The order is the rank: Paint shows entry n - 1 for item 62960 + n, so item 62961 gives the first
// badge and 62968 the last.
constexpr Badge kBadges[] = {{"黄金"_gbk, 0xFE04}, {"白金"_gbk, 0xC618}, {"翡翠"_gbk, 0x07E0},     {"蓝宝"_gbk, 0x07FF},
                             {"红宝"_gbk, 0xF800}, {"紫钻一星"_gbk, 0xF81F}, {"紫钻二星"_gbk, 0xF81F}, {"紫钻三星"_gbk, 0xF81F}};
// The order must match the values array in Paint, which pairs the two by index.
constexpr std::string_view kAttributeNames[] = {"臂力"_gbk, "胆识"_gbk, "悟性"_gbk, "福缘"_gbk, "定力"_gbk, "机敏"_gbk, "根骨"_gbk};

void MallNote(std::string_view text) { AddStageNote(text, 0); }

// Without a linked source the balance reads as 0, so OnBuyQuantity then refuses anything that has
// a price.
std::uint32_t GamePoints() {
  const auto& points = MallLinkSet().gamePoints;
  return points ? points() : 0;
}

std::uint8_t StandardSub(std::uint16_t id) { return ItemRecord(id).fullValue; }

void MallText(std::int32_t x, std::int32_t y, std::string_view text, std::uint16_t colour, std::int32_t width = 300) {
  DrawSmallText(x, y, text, LineLook(colour, width));
}

// Returns the new child by reference so that the constructor can set handlers on it in the same
// statement. An empty picture name leaves the widget's own Picture untouched.
template <class W>
W& Placed(Tqe_Form& form, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view picture = {}) {
  W& widget = form.NewChild<W>();
  widget.SetBounds(x, y, w, h);
  if (!picture.empty()) widget.Picture = MenuPicture(picture);
  return widget;
}

}  // namespace

// Each line holds up to three tab-separated fields: a non-empty first field starts a new entry
// titled by the second, and the third is body text. A line whose first field is empty adds its
// body to the entry before it, which is how an entry spans several lines.
std::vector<TOrb_Bulletin> ParseBulletinText(std::string_view text) {
  std::vector<TOrb_Bulletin> out;
  bool inSection = false;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.find(kBulletinMarker) != std::string_view::npos) {
      // Every marker line drops what was gathered so far, so only the entries after the last
      // marker are returned; without a marker the result is empty.
      inSection = true;
      out.clear();
      continue;
    }
    if (!inSection) continue;
    std::string_view fields[3];
    // A line with fewer than three fields leaves the rest empty: the last field found runs to the
    // line's end, and the loop stops there.
    for (int f = 0; f < 3; ++f) {
      const std::size_t tab = line.find('\t');
      fields[f] = line.substr(0, tab);
      if (tab == std::string_view::npos) {
        line = {};
        break;
      }
      line.remove_prefix(tab + 1);
    }
    if (!fields[0].empty()) out.push_back({Bytes(fields[1].substr(0, kTitleBytes)), {}});
    // A body before the first entry has nothing to belong to.
    if (out.empty()) continue;
    // An 80-byte body becomes three lines of 38, 38 and 4 bytes; an empty body adds none.
    for (std::size_t piece = 0; piece < fields[2].size(); piece += kBodyPiece)
      out.back().lines.emplace_back(fields[2].substr(piece, kBodyPiece));
  }
  return out;
}

MallLinks& MallLinkSet() {
  static MallLinks links;
  return links;
}

void ResetMallLinks() { MallLinkSet() = {}; }

std::array<std::uint16_t, 3>& MallFeaturedItems() {
  static std::array<std::uint16_t, 3> items{};
  return items;
}

// Gives null while no mall window exists, so callers test the result.
TOrb_store* OrbStore() { return dynamic_cast<TOrb_store*>(WindowInstance(RegisteredWindow::ItemMall)); }

// The second function is the registry's way to open the window. It does not load the bulletin
// itself; ResetMallView does that when no pages exist yet.
void RegisterMallWindow() {
  RegisterWindowKind(RegisteredWindow::ItemMall,
                     {[] { return std::make_unique<TOrb_store>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<TOrb_store&>(window).OpenMall(); }});
}

void OpenMallWindow() {
  if (auto* store = dynamic_cast<TOrb_store*>(EnsureWindow(RegisteredWindow::ItemMall))) {
    // Loading comes before opening because OpenMall selects a tab at once, and SelectTab needs the
    // pages and CatalogueReady of the current catalogue.
    store->LoadMallBulletin();
    store->OpenMall();
  }
}

// Only stores the three ids; the window copies them into its cells the next time ResetMallView
// runs.
void HandleMallFeaturedItems(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  for (std::uint16_t& id : MallFeaturedItems()) id = in.Word();
}

TOrb_store::TOrb_store() {
  SetBounds(0, 0, 800, 600);
  Picture = MenuPicture("OrbF001");
  CloseButton = &Placed<Tqe_Button>(*this, 771, 12, 16, 16, "cls002");
  CloseButton->CursorKind = 9;
  CloseButton->OnClick = [this] { CloseMall(); };
  Placed<Tqe_Button>(*this, 22, 377, 102, 28, "OrbB001").OnClick = [this] { Checkout(); };
  Placed<Tqe_Button>(*this, 155, 377, 102, 28, "OrbB002").OnClick = [this] { ClearCart(); };
  // Tab i carries its page number as Id and takes picture OrbB00 followed by i + 3, so tab 0, the
  // bulletin page, uses OrbB003.
  for (int i = 0; i < kTabs; ++i) {
    auto& tab = Placed<TOrb_TabButton>(*this, 309 + 93 * i, 78, 74, 23, "OrbB00" + std::to_string(i + 3));
    tab.Id = i;
    tab.OnPressId = [this](Tqe_GrBasic*, std::int32_t id) { SelectTab(id); };
    Tabs[static_cast<std::size_t>(i)] = &tab;
  }
  SeriesLeft = &Placed<TOrb_AddButton>(*this, 313, 118, 20, 18, "OrbB010L");
  SeriesRight = &Placed<TOrb_AddButton>(*this, 733, 118, 20, 18, "OrbB010R");
  // Both arrows share one handler, which tells left from right by these ids.
  SeriesLeft->Id = 1;
  SeriesRight->Id = 2;
  for (TOrb_AddButton* arrow : {SeriesLeft, SeriesRight})
    arrow->OnPressId = [this](Tqe_GrBasic*, std::int32_t id) { StepSeriesPage(id == 1 ? -1 : 1); };
  for (int k = 0; k < kSeriesButtons; ++k) {
    auto& button = Placed<TOrb_StrBtn>(*this, 332 + 100 * k, 118, 100, 20);
    // Numbered from 1, as SelectSeries expects.
    button.ButtonId = static_cast<std::uint8_t>(k + 1);
    button.OnPress = [this](Tqe_GrBasic*, std::int32_t id) { SelectSeries(id); };
    SeriesButtons[static_cast<std::size_t>(k)] = &button;
  }
  // Rows run down the left column first: j = 7 lies in the second column (x offset 170), third row
  // (y offset 148).
  for (int j = 0; j < kItemRows; ++j) {
    const int x = 170 * (j / 5), y = 74 * (j % 5);
    ItemCells[static_cast<std::size_t>(j)] = &Placed<TOrb_ItemImage>(*this, 329 + x, 180 + y, 40, 40);
    auto& buy = Placed<TOrb_AddButton>(*this, 379 + x, 200 + y, 86, 18, "OrbB008");
    buy.Id = j;
    buy.OnPressId = [this](Tqe_GrBasic*, std::int32_t id) { AskBuyQuantity(id); };
    BuyButtons[static_cast<std::size_t>(j)] = &buy;
  }
  auto& itemLeft = Placed<TOrb_AddButton>(*this, 444, 539, 20, 18, "OrbB010L");
  auto& itemRight = Placed<TOrb_AddButton>(*this, 494, 539, 20, 18, "OrbB010R");
  itemLeft.OnPressId = [this](Tqe_GrBasic*, std::int32_t) { StepItemPage(-1); };
  itemRight.OnPressId = [this](Tqe_GrBasic*, std::int32_t) { StepItemPage(1); };
  for (int m = 0; m < kBulletinBars; ++m) {
    auto& bar = NewChild<TOrb_ShowBar>(MenuPicture("OrbF004"));
    bar.SetBounds(314, 159 + 48 * m, 331, 43);
    bar.ButtonId = static_cast<std::uint8_t>(m);
    bar.OnPress = [this](Tqe_GrBasic*, std::int32_t id) { ShowBulletinEntry(id); };
    BulletinBars[static_cast<std::size_t>(m)] = &bar;
  }
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < kCartColumns; ++k) {
      auto& cell = Placed<TOrb_ItemImage>(*this, 28 + 40 * k, 417 + 40 * r, 42, 42);
      // Cart cells are numbered from 1, row by row, so row 2, column 3 is 14; RemoveCartItem
      // relies on this.
      cell.Id = kCartColumns * r + k + 1;
      cell.OnLeftPress = [this](Tqe_GrBasic*, std::int32_t id) { RemoveCartItem(id); };
      CartCells[static_cast<std::size_t>(kCartColumns * r + k)] = &cell;
    }
  // RefreshCart and ClearCart read the scroll bar's position, so it must exist before either runs.
  // Its position is the number of the cart row shown at the top.
  CartScroll = std::make_unique<TOrb_Scroll>(*this);
  CartScroll->SetParts({{232, 417, 20, 18}, "OrbB009U", {232, 556, 20, 18}, "OrbB009D", {228, 437, 24, 119}, "Scr003", 440, 532});
  CartScroll->OnChange = [this](TOrb_Scroll*) { RefreshCart(); };
  for (int m = 0; m < 3; ++m) {
    auto& cell = Placed<TOrb_ItemImage>(*this, 712, 215 + 50 * m, 40, 40);
    cell.Enabled = false;
    FeaturedCells[static_cast<std::size_t>(m)] = &cell;
  }
  // With no role yet the portrait is left unset and Paint skips it.
  if (const Tqe_Role* role = Role()) {
    const Tqe_ManManager* men = ManManager();
    Portrait = SheetPortraitOf(role->Sex, role->Appearance, men != nullptr && men->OwnMan != nullptr ? men->OwnMan->GetAppearance() : 0);
  }
  Visible = false;
}

TOrb_store::~TOrb_store() = default;

// Returns null for the bulletin page, for a page or series outside the catalogue and for an index
// past the series, so callers can pass a computed index unchecked. The pointer refers into
// MallBrackets and is valid only as long as that list is unchanged.
const MallEntry* TOrb_store::EntryAt(int index) const {
  const auto& brackets = MallBrackets();
  if (CurrentPage < 1 || CurrentPage > static_cast<int>(brackets.size())) return nullptr;
  const auto& series = brackets[static_cast<std::size_t>(CurrentPage - 1)].series;
  if (SeriesNumber < 1 || SeriesNumber > static_cast<int>(series.size())) return nullptr;
  const auto& entries = series[static_cast<std::size_t>(SeriesNumber - 1)].entries;
  if (index < 0 || index >= static_cast<int>(entries.size())) return nullptr;
  return &entries[static_cast<std::size_t>(index)];
}

int TOrb_store::LastItemPage() const {
  if (CurrentPage < 0 || CurrentPage >= static_cast<int>(Pages.size())) return 0;
  const Page& page = Pages[static_cast<std::size_t>(CurrentPage)];
  // The bulletin page keeps its page count under series 1, whatever SeriesNumber holds.
  const auto index = static_cast<std::size_t>(CurrentPage == 0 ? 1 : SeriesNumber);
  return index < page.series.size() ? page.series[index].lastItemPage : 0;
}

// Rebuilds the page counts from the catalogue. Pages[0] is the bulletin page and Pages[b + 1] is
// bracket b; within a page, series[0] is unused so that SeriesNumber can index directly.
void TOrb_store::LoadMallBulletin() {
  // While this is false SelectTab sends every choice to page 0; the empty-catalogue path returns
  // with it still false.
  CatalogueReady = false;
  const auto& brackets = MallBrackets();
  Pages.clear();
  if (brackets.empty()) {
    // Only the bulletin page and one empty bracket page can be chosen.
    Pages.resize(2);
    Pages[0].series.resize(2);
    Pages[1].seriesCount = 1;
    Pages[1].series = {{}, {0, 1}};
    Bulletins.assign(1, {});
    return;
  }
  Pages.resize(brackets.size() + 1);
  for (std::size_t b = 0; b < brackets.size(); ++b) {
    Page& page = Pages[b + 1];
    const auto count = static_cast<std::int32_t>(brackets[b].series.size());
    page.seriesCount = count;
    // Holds the last page's 0-based number, not a count: 4 series give 0 and 5 give 1. The item
    // pages below work the same way, 10 items giving 0 and 11 giving 1.
    page.lastSeriesPage = count > 0 ? (count - 1) / kSeriesPerPage : 0;
    page.series.resize(static_cast<std::size_t>(count) + 1);
    for (std::size_t s = 0; s < brackets[b].series.size(); ++s) {
      const auto items = static_cast<std::int32_t>(brackets[b].series[s].entries.size());
      page.series[s + 1] = {items > 0 ? (items - 1) / kItemsPerPage : 0, items};
    }
  }
  // If the file cannot be read, the bulletins already held stay in place.
  if (auto text = ResourceFiles().ReadWholeFile(kBulletinPath, kBulletinFileLimit)) Bulletins = ParseBulletinText(*text);
  // At least two elements, so that series[1] exists on the next line even with no bulletins.
  Pages[0].series.resize(std::max<std::size_t>(Bulletins.size() + 1, 2));
  Pages[0].series[1].lastItemPage = Bulletins.empty() ? 0 : (static_cast<std::int32_t>(Bulletins.size()) - 1) / kBulletinsPerPage;
  CatalogueReady = true;
}

// Makes the window modal and focused; CloseMall must run afterwards to give the modal state back.
void TOrb_store::OpenMall() {
  if (Tqe_StageCtrl* ctrl = StageCtrl()) ctrl->Commute().QueueMessage("1w");
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(true, this);
    handler->SetFocusControl(this);
  }
  ResetMallView();
}

// Only hides the window. The object and PendingBody stay, which lets the voucher question be
// answered after the mall has closed.
void TOrb_store::CloseMall() {
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
}

void TOrb_store::ResetMallView() {
  if (Pages.empty()) LoadMallBulletin();
  // SelectTab returns at once when asked for the current page, so a window last left on page 0
  // would keep its old view; setting 1 first forces the full refresh.
  CurrentPage = 1;
  SelectTab(0);
  CartScroll->SetMax(0);
  TotalPrice = TotalWeight = 0;
  for (std::size_t i = 0; i < FeaturedCells.size(); ++i) {
    const std::uint16_t id = MallFeaturedItems()[i];
    // An id of 0 leaves that cell as it was.
    if (id != 0) FeaturedCells[i]->SetItem(id, StandardSub(id), 0, 0, TOrb_ItemImage::kNoPrice);
  }
  // The load field other windows read (the treasure box's carrying test) follows the bag.
  if (Tqe_Role* role = Role()) role->Load = static_cast<std::uint16_t>(role->CurrentLoad());
  // Empties the cart at every opening, so goods left from an earlier visit are not carried over.
  ClearCart();
}

// Switches page and starts it at its first series and first item page. Item cells and buy buttons
// show on bracket pages, bulletin bars on page 0.
void TOrb_store::SelectTab(int tab) {
  if (tab == CurrentPage) return;
  if (!CatalogueReady) tab = 0;
  if (tab < 0 || tab >= static_cast<int>(Pages.size())) return;
  for (int i = 0; i < kTabs; ++i) Tabs[static_cast<std::size_t>(i)]->SetSelected(i == tab);
  CurrentPage = tab;
  SeriesNumber = 1;
  ItemPage = 0;
  const bool bracket = tab != 0;
  for (int j = 0; j < kItemRows; ++j) {
    ItemCells[static_cast<std::size_t>(j)]->Visible = bracket;
    BuyButtons[static_cast<std::size_t>(j)]->Visible = bracket;
  }
  for (TOrb_ShowBar* bar : BulletinBars) bar->Visible = !bracket;
  // The order matters: RefreshSeriesButtons reads SeriesPageNo and releases all buttons, so
  // SelectSeries has to come last to press the first one and fill the rows.
  SeriesPageNo = 0;
  RefreshSeriesButtons();
  SelectSeries(1);
}

void TOrb_store::RefreshSeriesButtons() {
  const Page* page = CurrentPage >= 0 && CurrentPage < static_cast<int>(Pages.size()) ? &Pages[static_cast<std::size_t>(CurrentPage)] : nullptr;
  SeriesLeft->Visible = SeriesPageNo != 0;
  SeriesRight->Visible = page != nullptr && SeriesPageNo < page->lastSeriesPage;
  const auto& brackets = MallBrackets();
  for (int k = 0; k < kSeriesButtons; ++k) {
    TOrb_StrBtn& button = *SeriesButtons[static_cast<std::size_t>(k)];
    // The 1-based series number behind button k: on series page 1, button 0 stands for series 5.
    const int number = kSeriesPerPage * SeriesPageNo + k + 1;
    const bool held = CurrentPage >= 1 && CurrentPage <= static_cast<int>(brackets.size()) &&
                      number <= static_cast<int>(brackets[static_cast<std::size_t>(CurrentPage - 1)].series.size());
    button.SetText(held ? std::string_view(brackets[static_cast<std::size_t>(CurrentPage - 1)].series[static_cast<std::size_t>(number - 1)].name)
                        : std::string_view(),
                   false, false);
    button.Enabled = held ? 1 : 0;
    button.Pressed = 0;
  }
}

void TOrb_store::SelectSeries(int button) {
  if (button < 1 || button > kSeriesButtons) return;
  for (int k = 0; k < kSeriesButtons; ++k) SeriesButtons[static_cast<std::size_t>(k)]->Pressed = k == button - 1 ? 1 : 0;
  ItemPage = 0;
  // Button 2 on series page 1 selects series 6.
  SeriesNumber = button + kSeriesPerPage * SeriesPageNo;
  FillItemPage();
}

// Even when the step is clamped at either end, the first series of the shown page is selected
// again and its items start at page 0.
void TOrb_store::StepSeriesPage(int direction) {
  const int last = CurrentPage >= 0 && CurrentPage < static_cast<int>(Pages.size())
                       ? Pages[static_cast<std::size_t>(CurrentPage)].lastSeriesPage
                       : 0;
  SeriesPageNo = std::clamp(SeriesPageNo + direction, 0, std::max(last, 0));
  RefreshSeriesButtons();
  SelectSeries(1);
}

// Writes the current page into the widgets: bulletin titles on page 0, otherwise items and their
// prices. Entries past the end, or with item id 0, blank their cell and price text.
void TOrb_store::FillItemPage() {
  if (CurrentPage == 0) {
    for (int m = 0; m < kBulletinBars; ++m) {
      // Bar 2 on item page 1 shows bulletin 9, counted from 0.
      const std::size_t e = static_cast<std::size_t>(kBulletinsPerPage * ItemPage + m);
      BulletinBars[static_cast<std::size_t>(m)]->SetText(e < Bulletins.size() ? std::string_view(Bulletins[e].title) : std::string_view());
    }
    return;
  }
  if (CurrentPage >= static_cast<int>(Pages.size()) || SeriesNumber > Pages[static_cast<std::size_t>(CurrentPage)].seriesCount) return;
  for (int j = 0; j < kItemRows; ++j) {
    const MallEntry* e = EntryAt(kItemsPerPage * ItemPage + j);
    TOrb_ItemImage& cell = *ItemCells[static_cast<std::size_t>(j)];
    if (e != nullptr && e->itemId != 0) {
      cell.SetItem(e->itemId, StandardSub(e->itemId), 0, 0, TOrb_ItemImage::kNoPrice);
      PriceTexts[static_cast<std::size_t>(j)] = std::to_string(e->price);
    } else {
      cell.SetItem(0, 0, 0, 0, TOrb_ItemImage::kNoPrice);
      PriceTexts[static_cast<std::size_t>(j)].clear();
    }
  }
}

void TOrb_store::StepItemPage(int direction) {
  const int page = std::clamp(ItemPage + direction, 0, LastItemPage());
  // At either end nothing changed, so the cells are not filled again.
  if (page == ItemPage) return;
  ItemPage = page;
  FillItemPage();
}

void TOrb_store::AskBuyQuantity(int row) {
  const int e = kItemsPerPage * ItemPage + row;
  const MallEntry* entry = EntryAt(e);
  if (entry == nullptr || entry->itemId == 0) return;
  // Keeps the entry's index within the series, row 3 on item page 1 being 13; OnBuyQuantity looks
  // it up again through EntryAt.
  PendingEntry = e;
  char text[256];
  // The copy supplies the terminating zero that snprintf needs and a string_view does not promise.
  const std::string format(kQuantityPrompt);
  const Bytes name = ItemRecord(entry->itemId).name.Text();
  std::snprintf(text, sizeof text, format.c_str(), name.c_str(), kCartUnits);
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskNumber(text, 0, [this](bool ok, std::int32_t q) { OnBuyQuantity(ok, q); });
}

// Adds the whole quantity or nothing: cart space, load, points and purchase limit are checked in
// that order, and the first that fails shows its notice and leaves the cart unchanged.
void TOrb_store::OnBuyQuantity(bool ok, std::int32_t quantity) {
  const MallEntry* entry = EntryAt(PendingEntry);
  // A cancelled, empty or negative quantity buys nothing.
  if (!ok || quantity <= 0 || entry == nullptr) return;
  const Tqe_Role* role = Role();
  const std::int64_t weight = ItemRecord(entry->itemId).weight;
  // Widened to 64 bits so that a huge typed number cannot overflow. Passing this test also bounds
  // the quantity for the loop below and keeps CartCount within kCartUnits, the size of the array
  // PurchaseBody indexes.
  if (CartCount + static_cast<std::int64_t>(quantity) > kCartUnits) return MallNote(kOverCart);
  const std::int64_t load = role != nullptr ? role->CurrentLoad() : 0, maxLoad = role != nullptr ? role->MaxLoad() : 0;
  // Goods already in the cart count towards the load. Without a role both limits are 0, so
  // anything with weight is refused.
  if (maxLoad < quantity * weight + TotalWeight + load) return MallNote(kOverLoad);
  if (static_cast<std::int64_t>(GamePoints()) < quantity * static_cast<std::int64_t>(entry->price) + TotalPrice)
    return MallNote(kMallTooFewPoints);
  // Any nonzero limit allows a single unit in the cart: none held and a quantity of 2 gives 2,
  // which is refused.
  if (entry->purchaseLimit != 0 && CartCountOf(entry->itemId) + quantity > 1) return MallNote(kLimitReached);
  // Each unit takes its own slot, so buying 3 of an item fills three slots; PurchaseBody groups
  // them again.
  for (int i = 0; i < quantity; ++i) {
    Cart[static_cast<std::size_t>(CartCount++)] = {entry->itemId, 0, StandardSub(entry->itemId), entry->price};
    TotalWeight += weight;
    TotalPrice += entry->price;
  }
  // The last row that can be scrolled to the top: 11 units give 10 / 5 = 2. The quantity is
  // positive here, so CartCount is at least 1.
  CartScroll->MaxPosition = (CartCount - 1) / kCartColumns;
  RefreshCart();
}

int TOrb_store::CartCountOf(std::uint16_t itemId) const {
  return static_cast<int>(std::count_if(Cart.begin(), Cart.begin() + CartCount, [itemId](const MallCartSlot& s) { return s.ItemId == itemId; }));
}

void TOrb_store::RefreshCart() {
  for (int c = 0; c < kCartCells; ++c) {
    // With the scroll position at 2 the first cell shows slot 10.
    const int slot = kCartColumns * CartScroll->Position + c;
    TOrb_ItemImage& cell = *CartCells[static_cast<std::size_t>(c)];
    if (slot < CartCount) {
      const MallCartSlot& s = Cart[static_cast<std::size_t>(slot)];
      cell.SetItem(s.ItemId, s.SubValue, 0, s.Price, TOrb_ItemImage::kWithPrice);
    } else {
      cell.SetItem(0, 0, 0, 0, TOrb_ItemImage::kWithPrice);
    }
  }
}

void TOrb_store::RemoveCartItem(int cell) {
  // The 1-based number of the unit: cell 3 at scroll position 2 is unit 13, held in slot 12. A
  // press on an empty cell gives a number above CartCount and is ignored.
  const int i = kCartColumns * CartScroll->Position + cell;
  if (i < 1 || i > CartCount) return;
  // Copied out first, because the shift below overwrites this slot while the totals still need its
  // price and item.
  const MallCartSlot removed = Cart[static_cast<std::size_t>(i - 1)];
  TotalPrice -= removed.Price;
  TotalWeight -= ItemRecord(removed.ItemId).weight;
  // Closes the gap by moving the later units down one slot, since the code reads the first
  // CartCount slots as the cart; the freed last slot is then cleared.
  std::move(Cart.begin() + i, Cart.begin() + CartCount, Cart.begin() + i - 1);
  Cart[static_cast<std::size_t>(--CartCount)] = {};
  RefreshCart();
}

void TOrb_store::ClearCart() {
  CartScroll->MaxPosition = 0;
  CartScroll->Position = 0;
  CartCount = 0;
  TotalPrice = TotalWeight = 0;
  Cart.fill({});
  RefreshCart();
}

// Builds one row per distinct item, in order of first appearance: the id and the unit count, each
// as two bytes, low byte first. Two units of item 300 give 2C 01 02 00. Prices are not part of the
// message.
Bytes TOrb_store::PurchaseBody() const {
  Bytes body;
  std::array<bool, kCartUnits> counted{};
  for (int i = 0; i < CartCount; ++i) {
    if (counted[static_cast<std::size_t>(i)] || Cart[static_cast<std::size_t>(i)].ItemId == 0) continue;
    const std::uint16_t id = Cart[static_cast<std::size_t>(i)].ItemId;
    int units = 0;
    for (int k = i; k < CartCount; ++k)
      if (Cart[static_cast<std::size_t>(k)].ItemId == id) {
        counted[static_cast<std::size_t>(k)] = true;
        ++units;
      }
    for (const int v : {static_cast<int>(id), units}) {
      body += static_cast<char>(v & 0xFF);
      body += static_cast<char>((v >> 8) & 0xFF);
    }
  }
  // An empty cart yields an empty body without the leading byte, which Checkout takes as nothing
  // to send.
  return body.empty() ? body : Bytes(1, static_cast<char>(kPurchaseRow)) + body;
}

// Sends the order directly, or asks about the voucher first when the bag holds one; in that case
// OnVoucherAnswer sends it. The window closes either way, also with an empty cart.
void TOrb_store::Checkout() {
  const Bytes body = PurchaseBody();
  if (!body.empty()) {
    PendingBody = body;
    Tqe_OKCancelForm* question = OKCancelForm();
    if (Role() != nullptr && Role()->CountItem(kMallVoucher) >= 1 && question != nullptr) {
      // The answer arrives later, so the callback looks the window up again instead of holding a
      // pointer to it, and does nothing if it no longer exists.
      question->AskWithText(kVoucherQuestion, body, [](bool yes, const Bytes& tag) {
        if (TOrb_store* store = OrbStore()) store->OnVoucherAnswer(yes, tag);
      });
    } else if (Tqe_StageCtrl* ctrl = StageCtrl(); ctrl != nullptr && ctrl->MsgSender() != nullptr) {
      ctrl->MsgSender()->SendCmd159(body);
      PendingBody.clear();
    }
  }
  CloseMall();
}

// Both answers place the order; no only means buying without the voucher. On yes the voucher is
// used before the order goes out, and if it is no longer in the bag only that use is skipped.
void TOrb_store::OnVoucherAnswer(bool yes, const Bytes& body) {
  Tqe_StageCtrl* ctrl = StageCtrl();
  Tqe_MsgSender* sender = ctrl != nullptr ? ctrl->MsgSender() : nullptr;
  if (yes) {
    if (const int index = IndexOfBagItem(kMallVoucher); index >= 0 && Role() != nullptr) Role()->UseItem(3, index, 0);
    if (sender != nullptr) sender->SendCmd159(body);
  } else if (sender != nullptr) {
    sender->SendCmd159(PendingBody);
  }
  PendingBody.clear();
}

void TOrb_store::ShowBulletinEntry(int bar) {
  for (int m = 0; m < kBulletinBars; ++m) BulletinBars[static_cast<std::size_t>(m)]->Pressed = m == bar ? 1 : 0;
  const std::size_t e = static_cast<std::size_t>(bar + kBulletinsPerPage * ItemPage);
  // Tested after the cast above, which turns a negative bar number into a huge index. An unused
  // bar is marked pressed but opens nothing.
  if (bar < 0 || e >= Bulletins.size()) return;
  std::vector<Bytes> lines;
  // Lines made by ParseBulletinText are at most 38 bytes and pass this cap whole.
  for (const Bytes& line : Bulletins[e].lines) lines.push_back(line.substr(0, kHintLineBytes));
  if (!lines.empty()) TOrb_ShowHint::ShowLines(lines, static_cast<int>(lines.size()) - 1);
}

void TOrb_store::Paint() {
  const WidgetRect r = ScreenRect();
  DrawMenuPicture(Picture, r.left, r.top, false);
  if (Portrait && CachePicDBExists())
    DrawMenuPicture(CachePicDB().BorderPicture(Portrait->set, Portrait->style, Portrait->index), 34, 32, true);
  DrawMenuPicture(MenuPicture("OrbF003"), 664, 158, true);
  if (CurrentPage == 0) DrawMenuPicture(MenuPicture("OrbF002"), 305, 147, true);
  DrawMenuPicture(MenuPicture("OrbSman"), 605, 365, true);
  if (CurrentPage != 0)
    for (int j = 0; j < kItemRows; ++j) {
      const Bytes& price = PriceTexts[static_cast<std::size_t>(j)];
      // Centres the price in the 88-pixel width, taking 8 pixels per digit: a four-digit price
      // starts (88 - 32) / 2 = 28 pixels in.
      const int x = 382 + 170 * (j / 5) + (88 - 8 * static_cast<int>(price.size())) / 2;
      MallText(x, 176 + 74 * (j % 5), price, kMallYellow, 88);
    }
  const Tqe_Role* role = Role();
  if (role != nullptr) {
    MallText(25, 121, GbkString<"姓名:">() + role->GetName(), kMallWhite);
    MallText(25, 141, GbkString<"游戏点数:">() + std::to_string(GamePoints()), kMallWhite);
    const std::uint8_t values[] = {role->Strength, role->Courage, role->Insight, role->Fortune, role->Composure, role->Agility,
                                   role->Constitution};
    for (int i = 0; i < 7; ++i)
      MallText(25, 161 + 20 * i, Bytes(kAttributeNames[i]) + ":" + std::to_string(values[i]), kMallWhite);
    MallText(25, 301, GbkString<"(负重+购物重量)/负重Max:">(), kMallWhite);
    // The same sum that OnBuyQuantity tests against the maximum, so the player sees how much room
    // is left.
    MallText(25, 321, std::to_string(role->CurrentLoad() + TotalWeight) + "/" + std::to_string(role->MaxLoad()), kMallWhite);
    // Searches from the highest rank down and stops at the first item held, so only the best badge
    // is drawn.
    for (int n = 8; n >= 1; --n)
      if (role->List5ItemSub(static_cast<std::uint16_t>(62960 + n)) != 0) {
        const Badge& badge = kBadges[n - 1];
        MallText(150, 141, GbkString<"【">() + Bytes(badge.name) + GbkString<"】">(), badge.colour);
        break;
      }
  }
  char total[40];
  // Pads on the left to 28 characters, so the total is aligned to the right.
  std::snprintf(total, sizeof total, "%28s", std::to_string(TotalPrice).c_str());
  MallText(25, 353, total, kMallWhite, 224);
  // Pages count from 0 inside and are shown from 1.
  MallText(324, 540, std::to_string(ItemPage + 1) + "/" + std::to_string(LastItemPage() + 1), kPageInk);
}

// Later drawing covers earlier drawing, so the window's picture and texts come first, then the
// scroll track, and the base form's pass last. A hidden window neither draws nor claims the mouse.
void TOrb_store::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Paint();
  CartScroll->DrawTrack();
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
