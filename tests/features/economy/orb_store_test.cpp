// The item mall: pages from the catalogue, the cart's limits and order, the purchase request with
// and without the voucher, and the bulletin file's layout.
#include "features/economy/orb_store.h"

#include <array>
#include <memory>
#include <optional>

#include "core/common_operator.h"
#include "core/errors.h"
#include "features/minigames/orb_forms.h"
#include "core/net_common.h"
#include "support/core/role_sync_body_writer.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/orb_widgets.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

// On the wire an id goes low byte first, so 10006 (0x2716) shows as 16 27 in the expected bodies
// and 10007 as 17 27.
constexpr std::uint16_t kTeaItem = 10006, kJadeItem = 10007;

// Each test sets up the role and catalogue first and opens the mall after that, then drives the
// window's own methods and reads its fields, the notices and the send queue.
class MallTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateNetCommon();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The second argument is the item's row in ItemTable; tests reach weight and kind through that
    // row, not through the id.
    NameItem(kTeaItem, 41, "茶叶");
    NameItem(kJadeItem, 42, "玉佩");
    NameItem(kMallVoucher, 43, "优待卷");
    ItemTable[43].kind = 20;
    RegisterMallWindow();
    // The link reads the member at each call, so a test can change the points while the mall is
    // open. It captures this fixture, so TearDown has to reset the links before the fixture goes.
    MallLinkSet().gamePoints = [this] { return points; };
  }
  void TearDown() override {
    ClearRegisteredWindows();
    FreeOrbShowHint();
    ResetMallLinks();
    ClearRoleSyncLists();
    FamilyTest::TearDown();
  }
  static TOrb_Series Series(std::string_view name, std::vector<MallEntry> entries) { return {Bytes(name), std::move(entries)}; }
  // Goes through the role's parser instead of filling the brackets directly, so the pages rest on
  // a catalogue read from a message body.
  void Catalogue(const std::vector<TOrb_Bracket>& brackets) { Role()->SyncInfo.ParseMallCatalogue(MallCatalogueBody(brackets)); }
  TOrb_store& Open() {
    OpenMallWindow();
    return *OrbStore();
  }
  // Row `row` of the first series of bracket 1, `quantity` units.
  void Buy(TOrb_store& store, int row, int quantity) {
    store.AskBuyQuantity(row);
    // Stands in for the quantity dialog's OK. It acts on the row AskBuyQuantity has just noted, so
    // the two calls belong together in this order.
    store.OnBuyQuantity(true, quantity);
  }

  std::uint32_t points = 100000;
  ToolkitScope toolkit;
};

TEST_F(MallTest, WithoutACatalogueOnlyTheBulletinPageIsShown) {
  TOrb_store& store = Open();
  EXPECT_EQ(store.CurrentPage, 0);
  EXPECT_FALSE(store.CatalogueReady);
  for (int tab = 1; tab < TOrb_store::kTabs; ++tab) {
    store.SelectTab(tab);
    EXPECT_EQ(store.CurrentPage, 0);
  }
  store.AskBuyQuantity(0);
  EXPECT_EQ(store.PendingEntry, -1);
  // This is the whole queue: the tab presses and the refused buy have not added messages of their
  // own.
  EXPECT_EQ(Sent(), std::vector<std::string>{"3177"});
}

// The portrait is the face of the appearance byte, or a merchant face by the map figure.
TEST_F(MallTest, ThePortraitFollowsTheFaceOrTheMerchantFigure) {
  // In the expected portraits the first number is 0 for sex 1 and 1 for sex 2; the second is 1 for
  // the own face and 4 for a merchant's. Sex 0 has no portrait.
  struct Case {
    std::uint8_t sex, appearance, figure;
    std::optional<SheetPortrait> portrait;
  };
  const Case cases[] = {
      {1, 5, 1, SheetPortrait{0, 1, 5}},   {2, 131, 1, SheetPortrait{1, 1, 4}},  {1, 5, 11, SheetPortrait{0, 4, 2}},
      {1, 5, 139, SheetPortrait{0, 4, 4}}, {1, 5, 15, SheetPortrait{0, 4, 13}}, {2, 140, 142, SheetPortrait{1, 4, 13}},
      {0, 5, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    Role()->Sex = c.sex;
    Role()->Appearance = c.appearance;
    Own().SetAppearance(c.figure);
    EXPECT_EQ(Open().Portrait, c.portrait) << int(c.sex) << " " << int(c.appearance) << " " << int(c.figure);
    // The window is dropped and registered again so that the next case opens one made from the new
    // role values.
    ClearRegisteredWindows();
    RegisterMallWindow();
  }
}

TEST_F(MallTest, TheCartTakesFiftyUnitsAndChecksLoadPointsAndLimits) {
  Catalogue({{"B", {Series("S", {{kTeaItem, 10}, {kJadeItem, 1000}})}}});
  ItemTable[41].weight = 3;
  Role()->AddItem({kTeaItem, 0, 0}, ItemState::Ready);
  // A wrong value on purpose: one tea of weight 3 must bring it to 3 on opening.
  Role()->Load = 0;
  TOrb_store& store = Open();
  // Opening writes the current load into the load field.
  EXPECT_EQ(Role()->Load, 3);
  // With an empty bag and weightless tea the load can't interfere with the unit and points checks
  // below.
  Role()->ClearItemLists();
  ItemTable[41].weight = 0;
  store.SelectTab(1);
  ASSERT_EQ(store.CurrentPage, 1);
  Buy(store, 0, 0);
  Buy(store, 0, -1);
  EXPECT_EQ(store.CartCount, 0);
  Buy(store, 0, 49);
  // 49 + 2 passes 50, so the whole quantity is refused, not trimmed to the one unit that would
  // fit.
  Buy(store, 0, 2);
  EXPECT_EQ(store.CartCount, 49);
  Buy(store, 0, 1);
  EXPECT_EQ(store.CartCount, 50);
  EXPECT_EQ(store.TotalPrice, 500);
  store.ClearCart();
  // Two jades cost 2000, more than these 1500 points.
  points = 1500;
  Buy(store, 1, 2);
  EXPECT_EQ(store.CartCount, 0);
  // The purchase limit is asked after the points.
  const_cast<MallEntry&>(MallBrackets()[0].series[0].entries[0]).purchaseLimit = 1;
  Buy(store, 0, 1);
  Buy(store, 0, 1);
  EXPECT_EQ(store.CartCount, 1);
  // One notice for each refusal, in order: 49 + 2 units, 2000 points, the second limited tea. The
  // quantities 0 and -1 are dropped without a notice.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"超出商城可购买上限！", "游戏点数不足", "已达限购物品上限了！"}));
}

TEST_F(MallTest, ThePurchaseListsItemsInTheOrderOfTheirFirstUnit) {
  Catalogue({{"B", {Series("S", {{kTeaItem, 10}, {kJadeItem, 20}})}}});
  TOrb_store& store = Open();
  store.SelectTab(1);
  Buy(store, 0, 1);
  Buy(store, 1, 1);
  Buy(store, 0, 1);
  // The cart holds tea, jade, tea; equal ids merge into tea 2, jade 1. The leading "3" is the
  // character 0x33, not a count, and each quantity takes two bytes. The explicit length keeps the
  // zero bytes.
  EXPECT_EQ(store.PurchaseBody(), Bytes("3\x16\x27\x02\x00\x17\x27\x01\x00", 9));
  // Removing the first unit keeps the others in order.
  store.RemoveCartItem(1);
  EXPECT_EQ(store.CartCount, 2);
  EXPECT_EQ(store.Cart[0].ItemId, kJadeItem);
  EXPECT_EQ(store.Cart[1].ItemId, kTeaItem);
  EXPECT_EQ(store.TotalPrice, 30);
  Ctrl().Commute().ClearSendQueues();
  // Without a voucher the request goes at once and the mall closes.
  store.Checkout();
  // Jade now comes first, because its unit is the earliest left in the cart.
  EXPECT_EQ(Sent(), std::vector<std::string>{"9f331727010016270100"});
  EXPECT_FALSE(store.Visible);
}

TEST_F(MallTest, TheVoucherQuestionSendsTheSameBodyEitherWay) {
  Catalogue({{"B", {Series("S", {{kTeaItem, 10}})}}});
  Role()->AddItem({kMallVoucher, 0, 0}, ItemState::Ready);
  // "No" runs first, as it leaves the voucher in the bag for the "yes" pass.
  for (const bool yes : {false, true}) {
    TOrb_store& store = Open();
    store.SelectTab(1);
    Buy(store, 0, 1);
    Ctrl().Commute().ClearSendQueues();
    store.Checkout();
    EXPECT_TRUE(Sent().empty());
    // The question carries the finished request body as its tag while it waits for the answer.
    EXPECT_EQ(OKCancelForm()->TextTag(), Bytes("3\x16\x27\x01\x00", 5));
    OKCancelForm()->Answer(yes);
    const std::vector<std::string> sent = Sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "9f3316270100");
    // Yes uses the voucher first (the item use request), no does not.
    EXPECT_EQ(sent.size(), yes ? 2u : 1u);
  }
}

TEST_F(MallTest, PagesFollowTheCatalogue) {
  std::vector<TOrb_Series> series;
  for (int s = 0; s < 6; ++s) series.push_back(Series("S" + std::to_string(s), {}));
  // Prices run from 1 to 23, so a price text tells which entry a cell shows.
  for (int e = 0; e < 23; ++e) series[0].entries.push_back({kTeaItem, static_cast<std::uint16_t>(e + 1)});
  Catalogue({{"B", series}});
  TOrb_store& store = Open();
  ASSERT_EQ(store.Pages.size(), 2u);
  EXPECT_EQ(store.Pages[1].lastSeriesPage, 1);
  // The page's series count from 1, so this is S0. Its 23 entries at ten a page fill pages 0 to 2.
  EXPECT_EQ(store.Pages[1].series[1].lastItemPage, 2);
  store.SelectTab(4);  // past the last page: nothing changes
  EXPECT_EQ(store.CurrentPage, 0);
  store.SelectTab(1);
  store.StepItemPage(1);
  store.StepItemPage(1);
  // The third step has no page to go to and stays on page 2, which holds the prices 21 to 23.
  store.StepItemPage(1);
  EXPECT_EQ(store.ItemPage, 2);
  EXPECT_EQ(store.PriceTexts[2], "23");
  EXPECT_TRUE(store.PriceTexts[3].empty());
  store.StepSeriesPage(1);
  // Four series fit a page, so the second page starts at number 5, which is S4; S5 is on the next
  // button and the third has none.
  EXPECT_EQ(store.SeriesNumber, 5);
  EXPECT_EQ(store.SeriesButtons[1]->Text, "S5");
  EXPECT_EQ(store.SeriesButtons[2]->Enabled, 0);
}

TEST(MallBulletin, EntriesLinesAndMarkers) {
  const std::string body80(80, 'x');
  // The first line stands before the marker and the orphan body has no entry to join, so neither
  // leaves a trace.
  const std::string text = "ignored\tbefore\tmarker\r\n\xB9\xAB\xB8\xE6\xCF\xEE\xC4\xBF\r\n\t\torphan body\r\n"
                           "1\tFirst\t" + body80 + "\r\n\t\tmore\r\n\r\n2\t" + std::string(70, 't') + "\tb\tc\td\r\n";
  const std::vector<TOrb_Bulletin> entries = ParseBulletinText(text);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].title, "First");
  ASSERT_EQ(entries[0].lines.size(), 4u);
  // A body is cut every 38 bytes: 80 gives 38 + 38 + 4. The continuation "more" starts its own
  // line and does not fill up the short one.
  EXPECT_EQ(entries[0].lines[0].size(), 38u);
  EXPECT_EQ(entries[0].lines[1].size(), 38u);
  EXPECT_EQ(entries[0].lines[2].size(), 4u);
  EXPECT_EQ(entries[0].lines[3], "more");
  // The title of 70 bytes is cut to 60, and the fields after the body, c and d, are dropped.
  EXPECT_EQ(entries[1].title.size(), 60u);
  EXPECT_EQ(entries[1].lines, std::vector<Bytes>{"b"});
  // A later marker begins the list anew.
  EXPECT_EQ(ParseBulletinText(text + "\xB9\xAB\xB8\xE6\xCF\xEE\xC4\xBF\n3\tThird\t\n").size(), 1u);
}

// Message 172's featured items: the third id cut after its first byte keeps that byte, an id
// with no byte left ends the message with the ids before it set.
TEST_F(MallTest, FeaturedItemsCutShortKeepTheirLowBytes) {
  // The nines show which ids the handler has left untouched.
  MallFeaturedItems() = {9, 9, 9};
  HandleMallFeaturedItems(Ctrl(), Bytes("\x41\x9C\x42\x9C\x05", 5));
  EXPECT_EQ(MallFeaturedItems(), (std::array<std::uint16_t, 3>{40001, 40002, 5}));
  MallFeaturedItems() = {9, 9, 9};
  EXPECT_THROW(HandleMallFeaturedItems(Ctrl(), Bytes("\x41\x9C", 2)), RangeError);
  EXPECT_EQ(MallFeaturedItems(), (std::array<std::uint16_t, 3>{40001, 9, 9}));
  // The array outlives the test and TearDown does not reset it, so it is emptied here.
  MallFeaturedItems() = {};
}

}  // namespace
}  // namespace xv::test
