/*
 * Turns the recipe file into rows the player can trade on and sends the chosen exchanges to the
 * server. OpenItemExchange parses the records and hands them to a single window, which keeps them
 * in Recipes. FilterRecipes picks the indices that match Category and AutoFilter into Filtered,
 * and FillRows places cells and buttons for the three rows starting at FirstVisible. A row's
 * button leads through AskQuantity to QuantityEntered, where CanExchange decides whether requests
 * are queued. Paint compares FirstVisible with the scroll bar and refills the rows when they
 * differ, so code that changes Filtered or FirstVisible has to call FillRows as well.
 */
#include "features/prizes/item_exchange.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/xv_log.h"
#include "core/qe_util.h"
#include "features/lottery/lottery_common.h"
#include "resources/qe_dx_sur_item_db.h"
#include "resources/resource_root.h"
#include "screens/qe_text_input_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_scroll_bar.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// The most items the character may hold after a trade: exactly 300 still passes, 301 is refused.
constexpr int kExchangeHeldLimit = 300;
constexpr int kNotLess = 0;
constexpr std::uint16_t kMoneyIcon = 33090;
// Category i of a recipe, 1..7, has its caption at index i - 1.
constexpr std::string_view kCategories[7] = {"丹药"_gbk, "道具"_gbk, "原料"_gbk, "秘笈"_gbk,
                                             "活动"_gbk, "其他"_gbk, "装备"_gbk};
// Indexed directly by condition type, so slot 0 is a filler. Types 1..4 end in %d, which
// ExchangeConditionText replaces by hand; type 5 carries no number.
constexpr std::string_view kConditionHints[6] = {"", "上线时数%d"_gbk, "实战经验%d"_gbk, "名声%d"_gbk,
                                                 "江湖历练%d"_gbk, "完成某特定任务"_gbk};

std::unique_ptr<TItem_Exchange>& ExchangeCell() {
  static std::unique_ptr<TItem_Exchange> window;
  return window;
}

std::uint32_t ExchangeDWord(std::string_view b, std::size_t at) { return static_cast<std::uint32_t>(DWordOf(b.substr(at, 4))); }
std::uint16_t ExchangeWord(std::string_view b, std::size_t at) { return WordOf(b.substr(at, 2)); }

// Tests one condition slot. Type 0 and unknown types count as met, so unused slots never block a
// recipe.
bool ConditionMet(const Tqe_Role& role, const ExchangeCondition& c) {
  switch (c.type) {
    case 1: {
      const Tqe_StageCtrl* stage = StageCtrl();
      // The stage value is compared with 48 times the recipe's number, so a condition of 10 needs
      // 480. The product is formed in 64 bits because a large 32-bit value times 48 would wrap.
      // Without a stage controller the condition fails.
      return stage != nullptr && static_cast<std::int64_t>(stage->HunterValue) >= static_cast<std::int64_t>(c.value) * 48;
    }
    case 2: return role.Experience >= c.value;
    case 3: return role.Fame >= c.value;
    // Widening both sides keeps a condition value above 2147483647 positive in the comparison.
    case 4: return static_cast<std::int64_t>(role.Seasoning) >= static_cast<std::int64_t>(c.value);
    // Value 0 asks for no item. Item ids have 16 bits, so a larger value fails here; the cast
    // alone would turn 65537 into item 1.
    case 5: return c.value == 0 || (c.value <= 0xFFFF && role.List5ItemSub(static_cast<std::uint16_t>(c.value)) != 0);
    default: return true;
  }
}

}  // namespace

// The record count is the word at offset 2, after two bytes that are not read, and the records
// start at offset 4. Two records need 4 + 2 * 47 = 98 bytes; a shorter input gives nothing, while
// extra bytes at the end are ignored. A count of 0 is valid and gives an empty list.
std::optional<std::vector<ExchangeRecipe>> ParseExchangeRecipes(std::string_view b) {
  if (b.size() < 4) return std::nullopt;
  const std::size_t n = ExchangeWord(b, 2);
  if (b.size() < 4 + n * kExchangeRecordSize) return std::nullopt;
  std::vector<ExchangeRecipe> out(n);
  for (std::size_t i = 0; i < n; ++i) {
    const std::string_view r = b.substr(4 + i * kExchangeRecordSize, kExchangeRecordSize);
    ExchangeRecipe& e = out[i];
    e.id = ExchangeWord(r, 0);
    e.category = static_cast<std::uint8_t>(r[2]);
    // Five conditions of 5 bytes each, a type byte and a 4-byte value, fill offsets 3..27, right
    // up to the product id at 28.
    for (std::size_t k = 0; k < 5; ++k) e.conditions[k] = {static_cast<std::uint8_t>(r[3 + 5 * k]), ExchangeDWord(r, 4 + 5 * k)};
    e.productId = ExchangeWord(r, 28);
    e.productCount = static_cast<std::uint8_t>(r[30]);
    // Four materials of 3 bytes each, an id word and a count byte, fill offsets 31..42; the price
    // then takes the last four bytes, 43..46.
    for (std::size_t k = 0; k < 4; ++k) e.materials[k] = {ExchangeWord(r, 31 + 3 * k), static_cast<std::uint8_t>(r[33 + 3 * k])};
    e.price = ExchangeDWord(r, 43);
  }
  return out;
}

// Answers for a single unit: all five conditions, the materials and the money. Bag space and load
// are not looked at here; CanExchange tests those once a quantity is known. The automatic filter
// and the row buttons both rely on this result.
bool IsExchangeable(const Tqe_Role& role, const ExchangeRecipe& recipe) {
  for (const ExchangeCondition& c : recipe.conditions)
    if (!ConditionMet(role, c)) return false;
  for (const ExchangeMaterial& m : recipe.materials)
    if (m.itemId != 0 && !role.CompareItemCount(m.itemId, kNotLess, m.count)) return false;
  return role.Money >= recipe.price;
}

// Checks materials, money, load and bag space for the whole quantity, but not the recipe's
// conditions. Shortages are tested first, so a character lacking both money and space gets 1. Sums
// are kept in 64 bits because units multiply every amount.
int CanExchange(const Tqe_Role& role, const ExchangeRecipe& recipe, std::int32_t units) {
  std::int64_t count = 0, weight = 0;
  for (const ExchangeMaterial& m : recipe.materials) {
    if (m.itemId == 0) continue;
    const std::int64_t need = static_cast<std::int64_t>(m.count) * units;
    // The limit test must come before the cast to int, which could otherwise hand a wrong amount
    // to the count test.
    if (need > INT32_MAX || !role.CountItemOp(m.itemId, kNotLess, true, static_cast<int>(need))) return 1;
    count += need;
    weight += need * ItemRecord(m.itemId).weight;
  }
  // A price of 50000000 for 99 units is 4950000000, more than 32 bits can hold.
  if (static_cast<std::int64_t>(role.Money) < static_cast<std::int64_t>(recipe.price) * units) return 1;
  const std::int64_t got = static_cast<std::int64_t>(recipe.productCount) * units;
  // The materials leave before the product arrives, so their weight is credited. With load 95,
  // materials of 10, a product of 12 and a maximum of 100, the result is 97 and the trade fits.
  if (role.CurrentLoad() - weight + got * ItemRecord(recipe.productId).weight > role.MaxLoad()) return 2;
  // The same credit applies to the item count: 298 held, 3 given and 5 received make 300, which is
  // still allowed.
  if (role.HeldItemCount(false) - count + got > kExchangeHeldLimit) return 2;
  return 0;
}

Bytes ExchangeConditionText(const ExchangeRecipe& recipe) {
  Bytes out;
  for (const ExchangeCondition& c : recipe.conditions) {
    // Skipping other types also keeps the index into kConditionHints within its six entries.
    if (c.type < 1 || c.type > 5) continue;
    if (!out.empty()) out += "_";
    std::string_view hint = kConditionHints[c.type];
    if (c.type == 5) {
      out += Bytes(hint);
    } else {
      // The hint is cut at %d and the number appended, so type 3 with value 50 gives "名声50". Text
      // placed after %d in a hint would be lost.
      const std::size_t at = hint.find("%d");
      out += Bytes(hint.substr(0, at)) + std::to_string(c.value);
    }
  }
  return out;
}

TItem_Exchange* ItemExchangeWindow() { return ExchangeCell().get(); }

// Reads the recipes only when a window has to be made; an existing one is just opened again. When
// the reader returns no bytes the window still appears with an empty list, whereas a truncated
// file is logged and no window is made.
void OpenItemExchange() {
  auto& cell = ExchangeCell();
  if (!cell) {
    std::vector<ExchangeRecipe> recipes;
    // The read limit is the largest file a 16-bit record count can describe: 4 + 65535 * 47 =
    // 3080149 bytes.
    if (const auto bytes = ResourceFiles().ReadWholeFile(kExchangeFile, 4 + 0xFFFF * kExchangeRecordSize)) {
      auto parsed = ParseExchangeRecipes(*bytes);
      if (!parsed) {
        LogError("Exchange.dat: the file ends before its records");
        return;
      }
      recipes = std::move(*parsed);
    }
    cell = std::make_unique<TItem_Exchange>(std::move(recipes));
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(cell.get());
  }
  cell->Open();
}

// Builds all controls once, and later calls only move, show or hide them. FilterRecipes has to
// stay last, since it uses the scroll bar and, through FillRows, the buttons and all the cells.
TItem_Exchange::TItem_Exchange(std::vector<ExchangeRecipe> recipes) : Recipes(std::move(recipes)) {
  SetBounds(86, 60, 500, 399);
  SetBorderWidth(8);
  Picture = MenuPicture("cser_3");
  Enabled = true;
  Visible = true;
  CloseButton = &lottery::AddButton(*this, MenuPicture("cls002"), 534, 0, 16, 16);
  CloseButton->OnClick = [] { Close(); };
  ScrollBar = &TOds_ScrollBar::Create(*this);
  ScrollBar->SetBounds(534, 60, 25, 325);
  for (std::int32_t row = 0; row < 3; ++row) {
    Tqe_Button& b = lottery::AddButton(*this, MenuPicture("yes001"), 400, 120 + 100 * row, 48, 20);
    // Each button keeps its row number, not a recipe, so one button serves whichever recipe is
    // scrolled into its row.
    b.OnClick = [this, row] { AskQuantity(row); };
    ExchangeButtons[static_cast<std::size_t>(row)] = &b;
  }
  const auto cell = [this] {
    PrizeItemCell& c = NewChild<PrizeItemCell>();
    c.SetBounds(0, 0, 36, 36);
    c.Visible = false;
    return &c;
  };
  for (PrizeItemCell*& c : ProductCells) c = cell();
  for (PrizeItemCell*& c : MaterialCells) c = cell();
  FilterRecipes();
}

// Takes focus and makes the window modal, then hides the row controls. In a new window
// FirstVisible is -1, which matches no real top row, so the first Paint fills the rows.
void TItem_Exchange::Open() {
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
  HideRows();
}

void TItem_Exchange::Close() { lottery::FreeWindowCell(ExchangeCell()); }

// Rebuilds Filtered as indices into Recipes in file order. With AutoFilter on, a missing role
// leaves the list empty. FirstVisible is not touched here, so a caller that switches to another
// list resets it first, as the category press does.
void TItem_Exchange::FilterRecipes() {
  Filtered.clear();
  const Tqe_Role* role = Role();
  for (std::size_t i = 0; i < Recipes.size(); ++i) {
    if (Recipes[i].category != Category) continue;
    if (AutoFilter != 0 && (role == nullptr || !IsExchangeable(*role, Recipes[i]))) continue;
    Filtered.push_back(i);
  }
  // The bar gets the last index, not the size: 7 matches give 6 and none gives -1.
  ScrollBar->SetCount(static_cast<std::int32_t>(Filtered.size()) - 1);
  FillRows();
}

// Maps a window row to its recipe, or null past the end of the list. With 5 matches and
// FirstVisible 3, rows 0 and 1 show entries 3 and 4, and row 2 has none. The -1 of a new window
// counts as 0. The pointer refers into Recipes, which is not changed after construction.
const ExchangeRecipe* TItem_Exchange::RowRecipe(std::int32_t row) const {
  const std::int64_t k = static_cast<std::int64_t>(std::max(FirstVisible, 0)) + row;
  if (row < 0 || k >= static_cast<std::int64_t>(Filtered.size())) return nullptr;
  return &Recipes[Filtered[static_cast<std::size_t>(k)]];
}

// Counts the used slots. Painting puts the price column right after that many materials, so a
// recipe's materials are expected in its leading slots; a gap would let the price overlap a
// material.
std::int32_t TItem_Exchange::ShownMaterials(std::int32_t row) const {
  const ExchangeRecipe* r = RowRecipe(row);
  if (r == nullptr) return 0;
  return static_cast<std::int32_t>(std::count_if(r->materials.begin(), r->materials.end(), [](const ExchangeMaterial& m) { return m.itemId != 0; }));
}

// The product stands after the materials and the price: two materials give 55 * 4 = 220.
std::int32_t TItem_Exchange::ProductPictureX(std::int32_t row) const { return 55 * (ShownMaterials(row) + 2); }

void TItem_Exchange::HideRows() {
  for (Tqe_Button* b : ExchangeButtons) b->Visible = false;
  for (PrizeItemCell* c : ProductCells) c->Visible = false;
  for (PrizeItemCell* c : MaterialCells) c->Visible = false;
}

// Starts by hiding everything, so rows without a recipe stay blank. Button visibility is worked
// out here and not on each Paint, which is why QuantityEntered checks amounts again.
void TItem_Exchange::FillRows() {
  HideRows();
  const Tqe_Role* role = Role();
  for (std::int32_t row = 0; row < 3; ++row) {
    const ExchangeRecipe* r = RowRecipe(row);
    if (r == nullptr) continue;
    const auto place = [](PrizeItemCell& c, std::uint16_t item, std::int32_t x, std::int32_t y) {
      c.Item = item;
      c.SetBounds(x, y, 36, 36);
      c.Visible = true;
    };
    // The slot number is kept in both the cell index and the x position: row 2, slot 1 uses cell 9
    // at x 82, y 307.
    for (std::size_t k = 0; k < 4; ++k)
      if (const ExchangeMaterial& m = r->materials[k]; m.itemId != 0)
        place(*MaterialCells[static_cast<std::size_t>(4 * row) + k], m.itemId, 22 + 60 * static_cast<std::int32_t>(k), 107 + 100 * row);
    place(*ProductCells[static_cast<std::size_t>(row)], r->productId, ProductPictureX(row), 107 + 100 * row);
    // Without a role the items are still shown, but the button stays hidden.
    if (role != nullptr) ExchangeButtons[static_cast<std::size_t>(row)]->Visible = IsExchangeable(*role, *r);
  }
}

// The row travels as the tag of the question and comes back with the answer.
void TItem_Exchange::AskQuantity(std::int32_t row) {
  Tqe_TextInputForm* input = TextInputForm();
  if (input == nullptr) return;
  // Both bounds are set: the shared editor keeps a lower bound an earlier question left.
  input->AskNumberWithTag(
      "  请输入欲兑换数量         1..99"_gbk, row,
      [](bool ok, std::int32_t value, std::int32_t tag) {
        // The window is looked up again instead of being captured, because it may have been closed
        // while the question was open.
        if (ok && ItemExchangeWindow() != nullptr) ItemExchangeWindow()->QuantityEntered(tag, value);
      },
      99, 1);
}

// Resolves the row again and repeats the 1..99 test, then lets CanExchange choose both the action
// and the note.
void TItem_Exchange::QuantityEntered(std::int32_t row, std::int32_t quantity) {
  const ExchangeRecipe* recipe = RowRecipe(row);
  const Tqe_Role* role = Role();
  if (recipe == nullptr || role == nullptr || quantity < 1 || quantity > 99) return;
  const int result = CanExchange(*role, *recipe, quantity);
  if (result == 0) {
    // The recipe id goes low byte first: id 0x0123 is sent as 0x23, 0x01. The message has no
    // quantity field, so 5 units queue five equal messages.
    const Bytes request{static_cast<char>(0x96), 0x0F, static_cast<char>(recipe->id & 0xFF), static_cast<char>(recipe->id >> 8)};
    if (Tqe_StageCtrl* stage = StageCtrl())
      for (std::int32_t i = 0; i < quantity; ++i) stage->Commute().QueueMessage(request);
  }
  // Indexed by the result of CanExchange, so the order must follow its codes 0, 1 and 2.
  static constexpr std::string_view kResults[3] = {"兑换成功"_gbk, "条件不符，无法兑换"_gbk, "空间或负重不足，无法兑换"_gbk};
  AddStageNote(kResults[result], 0);
}

void TItem_Exchange::MouseLeftDown(ShiftState, std::int32_t x, std::int32_t y) {
  // The tabs are 52 wide at a step of 65: tab 1 covers Left + 65 to Left + 116, and the 13 pixels
  // after it belong to no tab.
  for (std::int32_t i = 1; i <= 7; ++i)
    if (x >= Left + 65 * i && x < Left + 65 * i + 52 && y >= Top + 45 && y < Top + 75) {
      Category = static_cast<std::uint8_t>(i);
      // The bar and FirstVisible go to the top together, so that FilterRecipes below already fills
      // the rows from the first entry of the new category.
      ScrollBar->ScrollToTop();
      FirstVisible = 0;
    }
  if (x >= Left + 20 && x < Left + 95 && y >= Top + 12 && y < Top + 27) AutoFilter = AutoFilter != 0 ? 0 : 1;
  // Runs on a press anywhere, so even one outside the tabs and the filter caption refreshes the
  // rows for the character's present state.
  FilterRecipes();
}

void TItem_Exchange::Paint() {
  // The scroll bar is polled here, so this is where scrolling reaches the rows. It must precede
  // the drawing, which uses RowRecipe.
  if (ScrollBar->TopRow != FirstVisible) {
    FirstVisible = ScrollBar->TopRow;
    FillRows();
  }
  const std::int32_t w = Width, h = Height;
  // The frame is composed of four clipped pieces of one picture. The x values 214 and 221 are
  // screen positions that fit a Left of 86 (86 + 128 = 214), while the other pieces follow Left.
  DrawMenuPictureClipped(Picture, {0, 0, w - 62, h}, 214, Top, true);
  DrawMenuPictureClipped(Picture, {0, 0, w - 69, h - 50}, Left, Top + 55, true);
  DrawMenuPictureClipped(Picture, {7, 7, w - 62, h - 50}, 221, Top + 62, true);
  DrawMenuPictureClipped(Picture, {0, 0, w - 69, h - 57}, Left, Top, true);
  DrawSmallText(Left + 20, Top + 12, "自动筛选"_gbk, AutoFilter != 0 ? LineLook(0x0540, 200, 0xFFE0) : LineLook(0xFFFF, 200));
  DrawLargeText(Left + 232, Top + 12, "兑换介面"_gbk, LineLook(0xFC00, 200));
  for (std::int32_t i = 1; i <= 7; ++i)
    DrawLargeText(Left + 65 * i, Top + 45, kCategories[i - 1], LineLook(0xFFE0, 60, i == Category ? 0xF800 : 0));
  const Tqe_Role* role = Role();
  for (std::int32_t row = 0; row < 3; ++row) {
    const ExchangeRecipe* r = RowRecipe(row);
    if (r == nullptr || role == nullptr) continue;
    const std::int32_t y0 = Top + 100 * row;
    DrawSmallText(Left + 30, y0 + 85, "需求条件"_gbk, LineLook(0xFFFF, 100));
    for (std::int32_t k = 0; k < 4; ++k) {
      const ExchangeMaterial& m = r->materials[static_cast<std::size_t>(k)];
      if (m.itemId == 0) continue;
      DrawSmallText(Left + 70 + 60 * k, y0 + 120, "+", LineLook(0xFFFF, 20));
      // The held amount is read on each Paint, so these figures follow the bag even while the rows
      // are not refilled.
      const int held = role->CountItem(m.itemId);
      DrawSmallText(Left + 30 + 60 * k, y0 + 150, std::to_string(held) + "/" + std::to_string(m.count),
                    LineLook(held < m.count ? 0xF800 : 0x001F, 60, 0xFFE0));
    }
    // The price takes the column after the last material: with two materials the icon is at Left +
    // 150, the equals sign at Left + 190 and the product's count at Left + 230.
    const std::int32_t k = ShownMaterials(row);
    if (DXSurItemDBExists()) DXSurItemDB().DrawItemIcon(Left + 30 + 60 * k, y0 + 115, true, kMoneyIcon);
    DrawSmallText(Left + 70 + 60 * k, y0 + 120, "=", LineLook(0xFFFF, 20));
    DrawSmallText(Left + 30 + 60 * k, y0 + 150, std::to_string(r->price), LineLook(role->Money < r->price ? 0xF800 : 0x001F, 80, 0xFFE0));
    DrawSmallText(Left + 50 + 60 * (k + 1), y0 + 150, "X" + std::to_string(r->productCount), LineLook(0x001F, 60, 0xFFE0));
  }
  if (Filtered.empty()) DrawLargeText(Left + 232, Top + 100, "无兑换品项"_gbk, LineLook(0xFFFF, 200));
}

// Draws the window, then the hints over it, and leaves the child controls to the base class at the
// end. The hint areas repeat the offsets used in Paint, so both have to be changed together.
void TItem_Exchange::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const auto in = [mx, my](std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) { return mx >= l && mx < r && my >= t && my < b; };
  if (in(Left + 20, Top + 12, Left + 95, Top + 27)) DrawSmallText(Left + 95, Top + 12, "自动筛选可兑换物品"_gbk, LineLook(0xFFFF, 200));
  for (std::int32_t row = 0; row < 3; ++row) {
    const ExchangeRecipe* r = RowRecipe(row);
    if (r == nullptr) continue;
    const std::int32_t y0 = Top + 100 * row;
    for (std::int32_t k = 0; k < 4; ++k)
      if (r->materials[static_cast<std::size_t>(k)].itemId != 0 && in(Left + 30 + 60 * k, y0 + 150, Left + 66 + 60 * k, y0 + 165))
        DrawSmallText(Left + 30 + 60 * k, y0 + 170, "拥有数量/需求数量"_gbk, LineLook(0xFFFF, 200));
    if (in(Left + 30, y0 + 85, Left + 95, y0 + 105)) DrawSmallText(Left + 105, y0 + 85, ExchangeConditionText(*r), LineLook(0xFFFF, 300));
  }
  if (ScreenRect().Contains(mx, my)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
