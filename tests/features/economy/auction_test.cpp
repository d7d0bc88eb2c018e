// The auction: channel offers, bids and counters against the state, the results of the own
// requests against the bag and money with and without an open auction, the bid and starting
// price rules, and the forced close's mark.
#include "features/economy/auction.h"

#include <algorithm>
#include <memory>

#include "fixture_writers/auction_bodies.h"
#include "messages/family_common.h"
#include "messages/rank_union.h"
#include "fixture_writers/body_writer.h"
#include "platform/clock.h"
#include "support/ui/tooltip_wait.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "resources/qe_chinese.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/tab_overlap_check.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kLotTea = 10006, kLotPouch = 40943;

class AuctionTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    NameItem(kLotTea, 42, "茶叶");
    ItemTable[42].kind = 20;
    NameItem(kLotPouch, 43, "腰包");
    ItemTable[43].kind = 20;
    Role()->Money = 1000;
    AddPlayer(5002, "买家");
    RegisterAuctionHandlers();
    AuctionLinkSet().pouchReturned = [this] { ++pouchLooks; };
  }
  void TearDown() override {
    DiscardAuction();
    AuctionLinkSet() = {};
    Ctrl().Families.AuctionClosing = false;
    FamilyTest::TearDown();
  }
  void Dispatch(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }
  // `n` teas set aside for an auction.
  void SetAside(int n) {
    for (int i = 0; i < n; ++i) Role()->AddItem({kLotTea, 0, 1}, ItemState::ForAuction);
  }
  int Count(ItemState state) const {
    int n = 0;
    const RoleItemList& list = Role()->ItemList(Role()->ListOfItem(kLotTea));
    for (const RoleItemEntry& e : list.Entries)
      if (e.ItemId == kLotTea && StateCodeOf(e.State) == StateByte(state)) ++n;
    return n;
  }

  int pouchLooks = 0;
  // The tab pictures loaded, so that the tabs take the hit where they are drawn.
  ToolkitScope toolkit{ListControlPictures()};
};

TEST_F(AuctionTest, OffersFillTheirChannelAndStopAtBadFields) {
  Dispatch(55, fixture::AuctionOfferBody(1, {kLotTea, 0, 1, 3}, 5002, 7, 500));
  EXPECT_EQ(Auction(), nullptr);  // without an open auction nothing is kept
  OpenAuction();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"34"}));
  const std::vector<fixture::AuctionBatch> six(6, {kLotTea, 0, 1, 1});
  EXPECT_THROW(Dispatch(55, fixture::AuctionOfferBody(2, {kLotTea, 0, 1, 3}, 5002, 7, 500, six)), RangeError);
  const TChanelInfo& info = Auction()->Channels[1];
  EXPECT_EQ(platform::GbkToUtf8(info.Batch.Name), "茶叶");
  EXPECT_EQ(platform::GbkToUtf8(info.Bidder), "买家");
  EXPECT_EQ(info.Price, 500);
  EXPECT_EQ(info.Counter, 7);
  EXPECT_EQ(info.Queue[4].ItemId, kLotTea);
  // A channel outside 1..4, a negative bidder or price change nothing.
  for (const Bytes& bad : {fixture::AuctionOfferBody(5, {kLotTea, 0, 1, 1}, 0, 0, 9), fixture::AuctionOfferBody(2, {kLotTea, 0, 1, 1}, -1, 0, 9),
                           fixture::AuctionOfferBody(2, {kLotTea, 0, 1, 1}, 0, 0, -9)}) {
    EXPECT_THROW(Dispatch(55, bad), RangeError);
    EXPECT_EQ(Auction()->Channels[1].Price, 500);
  }
  // A new bid, and a counter that a forced close's mark ignores.
  Dispatch(58, fixture::AuctionBidBody(9999, 2, 800));
  EXPECT_EQ(Auction()->Channels[1].Price, 800);
  EXPECT_EQ(Auction()->Channels[1].Counter, 0);
  EXPECT_EQ(Auction()->Channels[1].Bidder, "");
  // A bid's price is taken as it comes, with the bidder's name; a channel outside 1..4 is ignored.
  Auction()->Channels[1].Counter = 9;
  Dispatch(58, fixture::AuctionBidBody(5002, 2, -800));
  EXPECT_EQ(Auction()->Channels[1].Price, -800);
  EXPECT_EQ(Auction()->Channels[1].Counter, 0);
  EXPECT_EQ(platform::GbkToUtf8(Auction()->Channels[1].Bidder), "买家");
  EXPECT_THROW(Dispatch(58, fixture::AuctionBidBody(5002, 0, 900)), RangeError);
  EXPECT_EQ(Auction()->Channels[1].Price, -800);
  Dispatch(60, fixture::AuctionCounterBody(2, 40));
  EXPECT_EQ(Auction()->Channels[1].Counter, 40);
  Ctrl().Families.AuctionClosing = true;
  Dispatch(60, fixture::AuctionCounterBody(2, 41));
  EXPECT_EQ(Auction()->Channels[1].Counter, 40);
}

TEST_F(AuctionTest, BidsMustBeatTheCounterByMoreThanAHundred) {
  OpenAuction();
  Dispatch(55, fixture::AuctionOfferBody(3, {kLotTea, 0, 1, 1}, 0, 0, 5000));
  Ctrl().Commute().ClearSendQueues();
  for (const auto& [amount, sent] : {std::pair{100, false}, std::pair{101, true}, std::pair{-5, false}}) {
    services.Notes.clear();
    Ctrl().Commute().ClearSendQueues();
    Auction()->Bid(2);
    TextInputForm()->Answer(true, std::to_string(amount));
    EXPECT_EQ(Sent(), sent ? std::vector<std::string>{"360365000000"} : std::vector<std::string>{}) << amount;
    EXPECT_EQ(Notes(), sent ? std::vector<std::string>{} : std::vector<std::string>{"您的喊价太低了"}) << amount;
  }
  // A channel without a batch asks nothing: an answer then bids nowhere.
  Ctrl().Commute().ClearSendQueues();
  Auction()->Bid(0);
  TextInputForm()->Answer(true, "500");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(AuctionTest, StartingPricesAndTheBatchGoingBack) {
  OpenAuction();
  SetAside(3);
  TLF_SellsHandle& state = *Auction();
  const auto fill = [&state](int n) {
    for (int i = 0; i < n; ++i) state.Pending[0][static_cast<std::size_t>(i)] = {kLotTea, 0, 1, 0, 0, {}};
    state.PendingCount = n;
  };
  fill(3);
  state.OnStartPrice(true, kStartPriceLimit);
  EXPECT_EQ(Notes().back(), "数目不能太大或零");
  EXPECT_EQ(Count(ItemState::Ready), 3);
  SetAside(2);
  fill(2);
  state.OnStartPrice(false, 0);
  EXPECT_EQ(Count(ItemState::Ready), 5);
  Ctrl().Commute().ClearSendQueues();
  state.Channel = 1;
  fill(2);
  state.OnStartPrice(true, kStartPriceLimit - 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3502162700000102ff1ab700"}));
  EXPECT_EQ(state.PendingCount, 0);
  Ctrl().Commute().ClearSendQueues();
  state.OnStartPrice(true, 10);
  EXPECT_TRUE(Sent().empty());
  // Closing with a batch pending gives it back.
  Role()->ClearItemLists();
  SetAside(1);
  fill(1);
  TLF_SellsMainForm::CloseAuction();
  EXPECT_EQ(Count(ItemState::Ready), 1);
  EXPECT_EQ(Auction(), nullptr);
  EXPECT_EQ(AuctionWindow(), nullptr);
}

TEST_F(AuctionTest, ResultsApplyWithOrWithoutAnOpenAuction) {
  const struct {
    std::uint8_t kind;
    std::vector<std::string> notes;
    int ready, setAside;
    std::uint32_t money;
  } cases[] = {
      {1, {"您的茶叶已经列入第2拍卖频道"}, 0, 3, 1000},
      {2, {"该频道的拍卖物品已满"}, 3, 0, 1000},
      {3, {"您的钱不够喔"}, 3, 0, 1000},
      {4, {"您的茶叶已经拍卖成功"}, 0, 0, 77},
      {5, {"拍卖失败"}, 3, 0, 1000},
      {6, {"拍卖失败您的物品将存放于镖局"}, 0, 0, 1000},
      {7, {"拍卖失败"}, 0, 0, 1000},
      {8, {"您的茶叶将在第2频道拍卖"}, 0, 3, 1000},
      {9, {"您已经成功买到茶叶"}, 3, 3, 77},
      {10, {"您已经成功买到茶叶您的物品将存放于镖局"}, 0, 3, 77},
      {11, {"您已经成功买到"}, 0, 3, 77},
      {12, {}, 0, 3, 1000},
  };
  for (bool open : {false, true}) {
    for (const auto& c : cases) {
      Role()->ClearItemLists();
      Role()->Money = 1000;
      services.Notes.clear();
      if (open) OpenAuction();
      SetAside(3);
      Dispatch(56, fixture::AuctionResultBody(c.kind, 2, {kLotTea, 0, 1, 3}, 77));
      EXPECT_EQ(Notes(), c.notes) << int{c.kind} << " open " << open;
      EXPECT_EQ(Count(ItemState::Ready), c.ready) << int{c.kind};
      EXPECT_EQ(Count(ItemState::ForAuction), c.setAside) << int{c.kind};
      EXPECT_EQ(Role()->Money, c.money) << int{c.kind};
    }
  }
  // A negative money value ends the kinds that take the money where they take it; the others
  // never read it. An empty body stops at once.
  Role()->ClearItemLists();
  SetAside(3);
  services.Notes.clear();
  Dispatch(56, fixture::AuctionResultBody(2, 2, {kLotTea, 0, 1, 3}, -1));
  EXPECT_EQ(Notes(), std::vector<std::string>{"该频道的拍卖物品已满"});
  EXPECT_EQ(Count(ItemState::Ready), 3);
  SetAside(3);
  services.Notes.clear();
  Role()->Money = 1000;
  EXPECT_THROW(Dispatch(56, fixture::AuctionResultBody(4, 2, {kLotTea, 0, 1, 3}, -1)), RangeError);
  EXPECT_EQ(Notes(), std::vector<std::string>{"您的茶叶已经拍卖成功"});
  EXPECT_EQ(Role()->Money, 1000u);
  EXPECT_EQ(Count(ItemState::ForAuction), 3);
  Dispatch(56, {});
  // The pouch's look comes back only for the pouch.
  Dispatch(56, fixture::AuctionResultBody(5, 1, {kLotPouch, 0, 1, 1}, 0));
  EXPECT_EQ(pouchLooks, 1);
}

// The command menu opens the auction through the registry's row while none is open; the row's
// instance lives as long as the auction, so a closed auction opens again.
TEST_F(AuctionTest, AClosedAuctionOpensAgainFromTheRegistry) {
  RegisterAuctionWindow();
  const auto openFromMenu = [] {
    if (WindowInstance(RegisteredWindow::Auction) != nullptr) return;
    ASSERT_NE(EnsureWindow(RegisteredWindow::Auction), nullptr);
    OpenWindow(RegisteredWindow::Auction);
  };
  openFromMenu();
  ASSERT_NE(Auction(), nullptr);
  EXPECT_NE(WindowInstance(RegisteredWindow::Auction), nullptr);
  TLF_SellsMainForm::CloseAuction();
  EXPECT_EQ(Auction(), nullptr);
  EXPECT_EQ(WindowInstance(RegisteredWindow::Auction), nullptr);
  openFromMenu();
  ASSERT_NE(Auction(), nullptr);
  ASSERT_NE(AuctionWindow(), nullptr);
  // A close by force ends it the same way.
  EXPECT_TRUE(CloseAuctionByForce());
  EXPECT_EQ(WindowInstance(RegisteredWindow::Auction), nullptr);
  openFromMenu();
  EXPECT_NE(Auction(), nullptr);
  ClearRegisteredWindows();
}

TEST_F(AuctionTest, AForcedCloseIsMarkedUntilTheNextResult) {
  EXPECT_FALSE(CloseAuctionByForce());
  OpenAuction();
  SetAside(1);
  Auction()->Pending[0][0] = {kLotTea, 0, 1, 0, 0, {}};
  Ctrl().Commute().ClearSendQueues();
  EXPECT_TRUE(CloseAuctionByForce());
  EXPECT_TRUE(Ctrl().Families.AuctionClosing);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"2402"}));
  EXPECT_EQ(Count(ItemState::Ready), 1);
  Dispatch(56, fixture::AuctionResultBody(7, 1, {kLotTea, 0, 1, 1}, 0));
  EXPECT_FALSE(Ctrl().Families.AuctionClosing);
}

// The position pop-up: 181/32's lines under one header per channel, their moves when a batch
// comes up (55 with count 0) or is next (56/8), and the 3000 ms pause of the query label.
TEST_F(AuctionTest, PositionListsHeadersAndMoves) {
  OpenAuction();
  TLF_SellsMainForm& window = *AuctionWindow();
  Activity181Router().Clear();
  RegisterAuctionHandlers();
  const auto positions = [](std::initializer_list<std::array<int, 3>> records) {
    fixture::BodyWriter w;
    w.U8(32);
    for (const auto& r : records) w.U8(static_cast<std::uint8_t>(r[0])).U16(static_cast<std::uint16_t>(r[1])).U8(static_cast<std::uint8_t>(r[2]));
    return w.Body();
  };
  // Channel 5 adds nothing, an unknown item a line without a name; channel 1 gets its header first.
  Activity181Router().RouteBody(Ctrl(), positions({{1, kLotTea, 3}, {5, kLotTea, 1}, {1, 777, 2}, {1, kLotPouch, 0}}));
  ASSERT_EQ(window.JoinedList.size(), 4u);
  EXPECT_EQ(window.JoinedList[2], std::string(22, ' ') + "  2");
  EXPECT_EQ(platform::GbkToUtf8(window.JoinedList[0]), "第一频道" + std::string(13, ' ') + "顺位");
  EXPECT_EQ(window.JoinedList[1], SellPositionLine(ItemName(kLotTea), 3));
  EXPECT_EQ(window.JoinedList[1].size(), 25u);
  EXPECT_EQ(window.StartLines[0], 0);
  EXPECT_EQ(window.StartLines[1], -1);
  EXPECT_TRUE(AuctionPositionsShown());
  EXPECT_EQ(window.PositionPop->ItemCount, 4);

  // A batch of count 0 in channel 1: position 0 goes, 1 becomes 0, 7 becomes 6, and a name queued
  // once at index 2 takes that index.
  window.ChannelLists[0] = {SellPositionLine("a", 0), SellPositionLine("b", 1), SellPositionLine("c", 7),
                            SellPositionLine(ItemName(kLotTea), 3), SellPositionLine("d", 0)};
  window.BuildPositionList();
  Auction()->Channels[0].Queue[2] = {kLotTea, 0, 1, 1, 0, ItemName(kLotTea)};
  Dispatch(55, fixture::AuctionOfferBody(1, {kLotPouch, 0, 1, 0}, 0, 0, 0, {{kLotPouch, 0, 1, 1}, {kLotPouch, 0, 1, 1}, {kLotTea, 0, 1, 1}}));
  EXPECT_EQ(window.ChannelLists[0],
            (std::vector<Bytes>{SellPositionLine("b", 0), SellPositionLine("c", 6), SellPositionLine(ItemName(kLotTea), 2)}));
  EXPECT_EQ(window.PositionPop->ItemCount, 4);
  // Queued twice, the rule of p - 1 holds.
  window.ChannelLists[0] = {SellPositionLine(ItemName(kLotTea), 3)};
  Auction()->Channels[0].Queue[3] = Auction()->Channels[0].Queue[2];
  window.FillChannelList(1, std::nullopt);
  EXPECT_EQ(window.ChannelLists[0], (std::vector<Bytes>{SellPositionLine(ItemName(kLotTea), 2)}));
  // 56/8 names the batch that is next: a line at 0 stays, the first other line of the name is 1.
  window.ChannelLists[0] = {SellPositionLine(ItemName(kLotTea), 0), SellPositionLine(ItemName(kLotPouch), 4),
                            SellPositionLine(ItemName(kLotPouch), 5)};
  Dispatch(56, fixture::AuctionResultBody(8, 1, {kLotTea, 0, 1, 1}, 0));
  Dispatch(56, fixture::AuctionResultBody(8, 1, {kLotPouch, 0, 1, 1}, 0));
  EXPECT_EQ(window.ChannelLists[0], (std::vector<Bytes>{SellPositionLine(ItemName(kLotTea), 0), SellPositionLine(ItemName(kLotPouch), 1),
                                                        SellPositionLine(ItemName(kLotPouch), 5)}));

  // A cut record keeps the lines before it and shows no pop-up.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetPopList(nullptr);
  Bytes cut = positions({{2, kLotTea, 1}, {2, kLotTea, 2}});
  cut.pop_back();
  Activity181Router().RouteBody(Ctrl(), cut);
  EXPECT_EQ(window.ChannelLists[1].size(), 1u);
  EXPECT_FALSE(AuctionPositionsShown());
  Activity181Router().Clear();
}

// The pause counts in frame ticks.
TEST_F(AuctionTest, ThePositionQueryWaitsMoreThanThreeSeconds) {
  OpenAuction();
  TLF_SellsMainForm& window = *AuctionWindow();
  Ctrl().Commute().ClearSendQueues();
  const auto click = [&](std::uint32_t at) {
    FrameClock = at;
    window.MouseLeftDown({}, 150, 465);
  };
  click(100000);
  click(102000);
  click(103000);
  click(103001);
  window.MouseLeftDown({}, 300, 465);  // beside the label
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9413", "9413"}));
  FrameClock = 0;
}

// A channel's batch name is drawn in the outlined, wider glyph cells; the other texts plainly.
TEST_F(AuctionTest, TheBatchNameIsDrawnInTheWideOutlinedGlyphs) {
  OpenAuction();
  // The test glyphs are the half-width ones.
  Auction()->Channels[0].Batch = {kLotTea, 0, 1, 3, 0, "Tea"};
  Tqe_PlainPic& canvas = toolkit.canvas();
  // The name's line: (113, 162), 182 wide and 20 high.
  const auto nameLine = [&canvas] {
    std::vector<std::uint16_t> pixels;
    for (std::int32_t y = 162; y < 182; ++y)
      for (std::int32_t x = 113; x < 113 + 182; ++x) pixels.push_back(canvas.Pixel(x, y));
    return pixels;
  };
  const auto clear = [&canvas] { std::fill_n(canvas.Pixels(), 800 * 600, std::uint16_t{0}); };
  clear();
  TextLook wide = LineLook(0xFFFF, 182, 0, 20);
  wide.style = kStyleOutline;
  DrawSmallText(113, 162, "Tea", wide);
  const std::vector<std::uint16_t> expected = nameLine();
  ASSERT_NE(std::count(expected.begin(), expected.end(), std::uint16_t{0}), static_cast<std::ptrdiff_t>(expected.size()));
  clear();
  AuctionWindow()->DrawChannels();
  EXPECT_EQ(nameLine(), expected);
}

// A channel's cell is carried like the other item cells; dropped anywhere it changes nothing.
TEST_F(AuctionTest, AChannelCellIsCarriedAndItsDropChangesNothing) {
  OpenAuction();
  SetAside(1);
  Auction()->Channels[1].Batch = {kLotTea, 0, 1, 3, 0, ItemName(kLotTea)};
  TLF_SellsItemImage& cell = *Auction()->ChannelCells[1];
  cell.Paint();
  ASSERT_FALSE(cell.Inactive);
  cell.MouseLeftDown({}, cell.Left + 5, cell.Top + 5);
  EXPECT_TRUE(cell.Dragging);
  EXPECT_EQ(MenuHandler()->DragWidget, &cell);
  cell.MouseLeftUp({}, 400, 300);
  EXPECT_FALSE(cell.Dragging);
  EXPECT_EQ(MenuHandler()->DragWidget, nullptr);
  EXPECT_EQ(Count(ItemState::ForAuction), 1);
  EXPECT_EQ(Auction()->Channels[1].Batch.ItemId, kLotTea);
  // An empty channel's cell is inactive and is not carried.
  TLF_SellsItemImage& empty = *Auction()->ChannelCells[2];
  empty.Paint();
  empty.MouseLeftDown({}, empty.Left + 5, empty.Top + 5);
  EXPECT_FALSE(empty.Dragging);
}

TEST_F(AuctionTest, TheSelectedTabIsDrawnOverItsNeighboursAndTakesTheirOverlap) {
  OpenAuction();
  AuctionWindow()->SellClick(2);
  TLF_SellsSelectObjForm& select = *AuctionSelectWindow();
  ExpectEachSelectedTabTakesItsOverlaps(select);
}

// The batch selection window: like entries only, counted right clicks within the batch's room,
// hot-key entries left out, and a pending cell dragged out gives its item back.
TEST_F(AuctionTest, TheSelectionWindowPutsABatchTogether) {
  OpenAuction();
  AuctionWindow()->SellClick(2);
  TLF_SellsSelectObjForm& select = *AuctionSelectWindow();
  EXPECT_EQ(Auction()->Channel, 2);
  const int tab = Tqe_Role::ListOfItem(kLotTea);
  select.TabClick(tab);
  for (int i = 0; i < 30; ++i) Role()->AddItem({kLotTea, 0, 1}, ItemState::Ready);
  Role()->AddItem({kLotTea, 0, 1}, ItemState::OnHotKeys);
  Role()->AddItem({kLotPouch, 0, 1}, ItemState::Ready);
  EXPECT_EQ(select.CollectMatching(tab), 0);  // nothing chosen yet
  for (int i = 0; i < 20; ++i) select.AddToLot(tab, i);
  EXPECT_EQ(Auction()->PendingCount, 20);
  EXPECT_EQ(Count(ItemState::ForAuction), 20);
  // A different item: refused.
  services.Notes.clear();
  const int pouchList = Tqe_Role::ListOfItem(kLotPouch);
  const RoleItemList& pouches = Role()->ItemList(pouchList);
  for (int i = 0; i < RoleItemList::kRoom; ++i)
    if (pouches.Entries[static_cast<std::size_t>(i)].ItemId == kLotPouch) select.AddToLot(pouchList, i);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"同一批之拍卖物品必须完全相同"}));
  EXPECT_EQ(Auction()->PendingCount, 20);
  // A right click on the stack: ten free teas left, room for four more.
  select.AskCount(tab, 25);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入要拍卖茶叶的数量(1..4)");
  EXPECT_EQ(select.Candidates.size(), 10u);  // the hot-key entry is not a candidate
  TextInputForm()->Answer(true, "10");
  EXPECT_EQ(Auction()->PendingCount, 24);
  EXPECT_EQ(Count(ItemState::ForAuction), 24);
  EXPECT_EQ(Count(ItemState::OnHotKeys), 1);
  // Full: a drop of a bag cell adds nothing.
  select.CellDropped(*select.BagCells[0]);
  EXPECT_EQ(Auction()->PendingCount, 24);
  // A pending cell dragged out gives its tea back.
  select.CellDropped(*select.PendingCells[0]);
  EXPECT_EQ(Auction()->PendingCount, 23);
  EXPECT_EQ(Count(ItemState::ForAuction), 23);
  EXPECT_EQ(Auction()->Pending[0][0].ItemId, 0);
  // The OK button asks the starting price and offers the batch in channel 3.
  Ctrl().Commute().ClearSendQueues();
  select.OkClick();
  EXPECT_FALSE(select.Visible);
  TextInputForm()->Answer(true, "500");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 4), "3503");
}

// A cell rested on for more than 400 ms of frame ticks shows its item's tooltip once at the
// cell; leaving it stops the wait.
TEST_F(AuctionTest, ABatchCellShowsItsTooltipAfterFourHundredFrameMilliseconds) {
  OpenAuction();
  AuctionWindow()->SellClick(1);
  TLF_SellsSelectObjForm& select = *AuctionSelectWindow();
  const int tab = Tqe_Role::ListOfItem(kLotTea);
  select.TabClick(tab);
  Role()->AddItem({kLotTea, 0, 1}, ItemState::Ready);
  select.AddToLot(tab, 0);
  TLF_SellsItemImage& cell = *select.PendingCells[0];
  const TooltipWait seen = WaitForTooltip(cell, 30000);
  EXPECT_TRUE(seen.atTheLimit.empty());
  EXPECT_EQ(seen.after, std::vector<std::uint16_t>{kLotTea});
  std::vector<std::uint16_t> shown;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t) {
    shown.push_back(id);
  });
  cell.MouseLeave();
  FrameClock = 40000;
  cell.MouseEnter();
  cell.MouseLeave();  // leaving ends the wait
  FrameClock = 41000;
  cell.Paint();
  EXPECT_TRUE(shown.empty());
  SetItemInfoHook({});
  FrameClock = 0;
}

}  // namespace
}  // namespace xv::test
