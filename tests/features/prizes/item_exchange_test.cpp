// The exchange window: the recipe file, the filter, the affordability and space checks, and the
// requests of an exchange.
#include "features/prizes/item_exchange.h"

#include <gtest/gtest.h>

#include <tuple>

#include "screens/qe_text_input_form.h"
#include "ui/qe_editor.h"

#include "fixture_writers/prize_files.h"
#include "tests/features/prizes/prize_test_support.h"

namespace xv::test {
namespace {

using fixture::ExchangeRow;

constexpr std::uint16_t kHerb = 1001, kOre = 1002, kPill = 1003, kQuest = 1004;

class ItemExchangeTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    NameItem(kHerb, 1, "草药");
    NameItem(kOre, 2, "矿石");
    NameItem(kPill, 3, "丹药");
    NameItem(kQuest, 4, "信物");
    OwnRole().Money = 1000;
  }
  void TearDown() override {
    TItem_Exchange::Close();
    PrizeTest::TearDown();
  }
  TItem_Exchange* Open(const std::vector<ExchangeRow>& rows) {
    scope.resources().dir().Write("dat/Exchange.dat", fixture::ExchangeFileBytes(rows));
    OpenItemExchange();
    return ItemExchangeWindow();
  }
  static ExchangeRow Recipe(std::uint16_t id, std::uint32_t price, std::uint8_t productCount = 1) {
    ExchangeRow r;
    r.id = id;
    r.product = kPill;
    r.productCount = productCount;
    r.materials[0] = {kHerb, 1};
    r.price = price;
    return r;
  }
};

TEST_F(ItemExchangeTest, TheFileAndItsCategories) {
  ExchangeRow slots = Recipe(7, 10);
  slots.materials = {{{kHerb, 1}, {0, 0}, {kOre, 2}, {0, 0}}};
  ExchangeRow other = Recipe(8, 10);
  other.category = 3;
  TItem_Exchange* w = Open({slots, other});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->Recipes.size(), 2u);
  EXPECT_EQ(w->Recipes[0].materials[2].count, 2);
  EXPECT_EQ(w->Filtered, (std::vector<std::size_t>{0}));
  EXPECT_EQ(w->ShownMaterials(0), 2);
  EXPECT_EQ(w->ProductPictureX(0), 220);
  // The row's cells: materials at their slots' columns, the product after them, each an item cell.
  w->FillRows();
  const auto shown = [](const PrizeItemCell* c) {
    return c->Visible ? std::tuple(int(c->Item), c->Left, c->Top) : std::tuple(0, 0, 0);
  };
  EXPECT_EQ(shown(w->MaterialCells[0]), std::tuple(int(kHerb), 22, 107));
  EXPECT_EQ(shown(w->MaterialCells[1]), std::tuple(0, 0, 0));
  EXPECT_EQ(shown(w->MaterialCells[2]), std::tuple(int(kOre), 142, 107));
  EXPECT_EQ(shown(w->MaterialCells[3]), std::tuple(0, 0, 0));
  EXPECT_EQ(shown(w->ProductCells[0]), std::tuple(int(kPill), 220, 107));
  EXPECT_EQ(shown(w->ProductCells[1]), std::tuple(0, 0, 0));
  w->HideRows();
  EXPECT_FALSE(w->MaterialCells[0]->Visible || w->ProductCells[0]->Visible);
  // The third tab lists the other recipe.
  w->MouseLeftDown({}, 86 + 65 * 3 + 5, 60 + 50);
  EXPECT_EQ(w->Filtered, (std::vector<std::size_t>{1}));
  // A file shorter than its count is a read error: no window.
  TItem_Exchange::Close();
  MenuHandler()->ProcessQueues();
  scope.resources().dir().Write("dat/Exchange.dat", fixture::ExchangeFileBytes({slots}, 2));
  OpenItemExchange();
  EXPECT_EQ(ItemExchangeWindow(), nullptr);
  // A missing file gives an empty window.
  std::filesystem::remove(scope.resources().dir().path() / "dat/Exchange.dat");
  OpenItemExchange();
  ASSERT_NE(ItemExchangeWindow(), nullptr);
  EXPECT_TRUE(ItemExchangeWindow()->Recipes.empty());
}

TEST_F(ItemExchangeTest, ConditionsFilterAndButtons) {
  ExchangeRow quest = Recipe(1, 10);
  quest.conditions[0] = {5, 0};  // type 5 with value 0 is met
  ExchangeRow dear = Recipe(2, 5000);
  ExchangeRow fame = Recipe(3, 10);
  fame.conditions[1] = {3, 50};
  Hold(kHerb, 1);
  TItem_Exchange* w = Open({quest, dear, fame});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(IsExchangeable(OwnRole(), w->Recipes[0]));
  EXPECT_FALSE(IsExchangeable(OwnRole(), w->Recipes[1]));  // money only
  EXPECT_FALSE(IsExchangeable(OwnRole(), w->Recipes[2]));
  EXPECT_EQ(w->Filtered.size(), 3u);
  // Opening hides the rows' buttons; the next paint fills them.
  EXPECT_FALSE(w->ExchangeButtons[0]->Visible);
  w->FillRows();
  EXPECT_TRUE(w->ExchangeButtons[0]->Visible);
  EXPECT_FALSE(w->ExchangeButtons[1]->Visible);
  // The filter switch hides what cannot be afforded.
  w->MouseLeftDown({}, 86 + 30, 60 + 15);
  EXPECT_EQ(w->Filtered, (std::vector<std::size_t>{0}));
  EXPECT_EQ(Utf8(ExchangeConditionText(w->Recipes[2])), "名声50");
  OwnRole().Fame = 50;
  EXPECT_TRUE(IsExchangeable(OwnRole(), w->Recipes[2]));
}

TEST_F(ItemExchangeTest, UnitsSpaceAndTheRequests) {
  Hold(kHerb, 5);
  TItem_Exchange* w = Open({Recipe(0x1234, 10, 2)});
  ASSERT_NE(w, nullptr);
  // Five units of a recipe giving two: ten new items, five requests.
  w->QuantityEntered(0, 5);
  EXPECT_EQ(TakeSent(), std::vector<std::string>(5, "960f3412"));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"兑换成功"});
  // The quantity is asked within 1..99, whatever bound an earlier question left.
  TextInputForm()->PlainEditor->MinValue = 50;
  w->AskQuantity(0);
  EXPECT_EQ(std::tuple(TextInputForm()->PlainEditor->MinValue, TextInputForm()->PlainEditor->MaxValue), std::tuple(1, 99));
  TextInputForm()->Answer(true, "2");
  EXPECT_EQ(TakeSent(), std::vector<std::string>(2, "960f3412"));
  TakeNotes();
  // Six units lack a material.
  w->QuantityEntered(0, 6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"条件不符，无法兑换"});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ItemExchangeTest, HoursOnLineAndTheCarryingLoad) {
  // Two hours on line are 96 units of the on-line counter (48 an hour).
  ExchangeRow online = Recipe(1, 10);
  online.conditions[2] = {1, 2};
  Hold(kHerb, 2);
  TItem_Exchange* w = Open({online});
  ASSERT_NE(w, nullptr);
  Ctrl().HunterValue = 95;
  EXPECT_FALSE(IsExchangeable(OwnRole(), w->Recipes[0]));
  Ctrl().HunterValue = 96;
  EXPECT_TRUE(IsExchangeable(OwnRole(), w->Recipes[0]));
  EXPECT_EQ(Utf8(ExchangeConditionText(w->Recipes[0])), "上线时数2");
  // The load after the exchange: what is held, less the materials used, plus the products, at
  // most the carrying capacity (200 at strength 40).
  ItemTable[1].weight = 25;  // the herb
  ItemTable[3].weight = 50;  // the pill
  ExchangeRow four = Recipe(2, 0, 4), five = Recipe(3, 0, 5);
  four.materials[0] = five.materials[0] = {kHerb, 2};
  const auto recipes = *ParseExchangeRecipes(fixture::ExchangeFileBytes({four, five}));
  EXPECT_EQ(CanExchange(OwnRole(), recipes[0], 1), 0);  // 50 - 50 + 4 x 50 = 200
  EXPECT_EQ(CanExchange(OwnRole(), recipes[1], 1), 2);  // 250
  w->Recipes = recipes;
  w->Category = 1;
  w->FilterRecipes();
  w->QuantityEntered(1, 1);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"空间或负重不足，无法兑换"});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(ItemExchangeTest, ThreeHundredHeldItems) {
  ExchangeRow three = Recipe(1, 0, 3);
  three.materials[0] = {kHerb, 3};
  ExchangeRow four = Recipe(2, 0, 4);
  four.materials[0] = {kHerb, 3};
  Hold(kHerb, 3);
  Hold(kOre, 297);
  EXPECT_EQ(CanExchange(OwnRole(), *ParseExchangeRecipes(fixture::ExchangeFileBytes({three}))->data(), 1), 0);
  EXPECT_EQ(CanExchange(OwnRole(), *ParseExchangeRecipes(fixture::ExchangeFileBytes({four}))->data(), 1), 2);
}

}  // namespace
}  // namespace xv::test
