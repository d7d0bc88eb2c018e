// Secure trade: the server's trade messages against the own bag and money, the trade window's
// tradability checks and amount entries, and the handover rules they share with other windows.
#include "features/economy/player_trade.h"

#include <memory>
#include <tuple>

#include "client/qe_gameset.h"
#include "features/economy/player_trade_form.h"
#include "features/economy/tb_devil_form.h"
#include "fixture_writers/economy_bodies.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "messages/family_test_support.h"
#include "messages/horse_shark_message.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/fake_paint.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/handover_rules.h"

namespace xv::test {
namespace {

constexpr std::uint32_t kPartner = 5002, kStranger = 5003;
// Bag items: a sword (list 1), tea and jade (list 3), a restricted list-1 item.
constexpr std::uint16_t kSword = 10001, kTea = 10006, kJade = 10007, kBound = 10009;

// The tab pictures (two 56-pixel states side by side), opaque all over.
std::vector<MrgEntrySpec> TradeTabPictures() {
  std::vector<MrgEntrySpec> pictures;
  for (const char* name : {"tab001", "tab002", "tab003", "tab004", "tab001s", "tab002s", "tab003s", "tab004s"})
    pictures.push_back(MrgEntrySpec{name, MenuPictureEntry(112, 20, SeededPixels(112, 20, 1))});
  return pictures;
}

class TradeTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    for (auto [id, index, kind, name] : {std::tuple{kSword, 41, 1, "铁剑"}, std::tuple{kTea, 42, 20, "茶叶"},
                                         std::tuple{kJade, 43, 20, "玉佩"}, std::tuple{kBound, 44, 1, "令牌"}}) {
      NameItem(id, static_cast<std::uint16_t>(index), name);
      ItemTable[static_cast<std::size_t>(index)].kind = static_cast<std::uint8_t>(kind);
      ItemTable[static_cast<std::size_t>(index)].handlingClass = 1;
    }
    ItemTable[44].handlingClass = 9;
    Role()->OwnId = kOwnId;
    Role()->Money = 1000;
    AddPlayer(static_cast<std::int32_t>(kPartner), "对手");
    RegisterTradeHandlers(EstateRouter(), HorseSharkRouter());
  }
  void TearDown() override {
    DiscardTrade();
    DestroyGameSet();
    FreeDevilForm();
    ResetTradeLinks();
    EstateRouter().Clear();
    HorseSharkRouter().Clear();
    FamilyTest::TearDown();
  }

  void Dispatch(std::uint8_t code, const Bytes& body) {
    if (code == 188)
      EstateRouter().RouteBody(Ctrl(), body);
    else
      DispatchToHandler(Ctrl(), code, body);
  }
  void Start(std::uint32_t requester = kPartner, std::uint32_t target = kOwnId) {
    Dispatch(31, fixture::TradeStartBody(requester, target));
  }
  void Item(std::uint32_t owner, std::uint8_t action, std::uint16_t id, std::uint8_t sub = 1) {
    Dispatch(32, fixture::TradeItemBody(owner, action, id, 0, sub));
  }
  void Give(std::uint16_t id, int count = 1) {
    for (int i = 0; i < count; ++i) Role()->AddItem({id, 0, 1}, ItemState::Ready);
  }
  int Count(std::uint16_t id) const { return Role()->CountItem(id); }
  TLF_PlayerTradeItemForm& Window() { return *PlayerTradeWindow(); }
  // A press on bag cell (column, 0) of `tab`.
  void PressBag(int tab, int column) {
    Window().SelectTab(tab);
    TLF_PlayerTradeItemImage& cell = *Window().BagCells[static_cast<std::size_t>(column)];
    Window().OnCellPressed(cell);
  }
  void ClearSent() { Ctrl().Commute().ClearSendQueues(); }

  ToolkitScope toolkit{TradeTabPictures()};
};

TEST_F(TradeTest, AStartOpensTheWindowAndNamesThePartner) {
  Start();
  ASSERT_NE(PlayerTrade(), nullptr);
  ASSERT_NE(PlayerTradeWindow(), nullptr);
  EXPECT_TRUE(Window().Visible);
  EXPECT_EQ(platform::GbkToUtf8(PlayerTrade()->PartnerName), "对手");
  // A game master as the partner is named by "GM" and the id; the own side asked.
  Start(kOwnId, 355);
  EXPECT_EQ(PlayerTrade()->PartnerName, "GM355");
  EXPECT_TRUE(Notes().empty());
}

TEST_F(TradeTest, ACancelGivesBackTheOfferedItemsAndOnlyTheMoneyTaken) {
  Give(kTea);
  Give(kJade);
  Start();
  Item(kOwnId, 1, kTea);
  Item(kOwnId, 1, kJade);
  EXPECT_EQ(Count(kTea) + Count(kJade), 0);
  EXPECT_EQ(PlayerTrade()->OwnItemCount, 2);
  Dispatch(33, fixture::TradeMoneyBody(kOwnId, 500));
  EXPECT_EQ(Role()->Money, 500u);
  // An amount above the own money takes nothing.
  Dispatch(33, fixture::TradeMoneyBody(kOwnId, 900));
  EXPECT_EQ(Role()->Money, 500u);
  Dispatch(35, fixture::TradeStateBody(0, kPartner));
  EXPECT_EQ(PlayerTrade(), nullptr);
  EXPECT_EQ(PlayerTradeWindow(), nullptr);
  EXPECT_EQ(Count(kTea), 1);
  EXPECT_EQ(Count(kJade), 1);
  EXPECT_EQ(Role()->Money, 1000u);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"交易取消", "交易取消"}));
  // Without a trade the cancel only tells.
  Dispatch(35, fixture::TradeStateBody(0, kPartner));
  EXPECT_EQ(Notes().size(), 3u);
  EXPECT_EQ(Role()->Money, 1000u);
}

TEST_F(TradeTest, CompletionTakesThePartnersOfferAndKeepsTheOwnGiven) {
  Give(kSword);
  Start();
  Item(kOwnId, 1, kSword);
  Dispatch(33, fixture::TradeMoneyBody(kOwnId, 200));
  Item(kPartner, 1, kTea);
  Item(kPartner, 1, kJade);
  Item(kPartner, 2, kJade);
  Dispatch(33, fixture::TradeMoneyBody(kPartner, 1000));
  Dispatch(34, {});
  EXPECT_EQ(PlayerTrade(), nullptr);
  EXPECT_EQ(PlayerTradeWindow(), nullptr);
  EXPECT_EQ(Role()->Money, 1800u);
  EXPECT_EQ(Count(kTea), 1);
  EXPECT_EQ(Count(kJade), 0);
  EXPECT_EQ(Count(kSword), 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"交易完成"});
}

TEST_F(TradeTest, OffersHoldTwelveItemsAndOnlyTheTradersOwnThem) {
  Give(kTea, 13);
  Start();
  for (int i = 0; i < 13; ++i) Item(kOwnId, 1, kTea);
  EXPECT_EQ(PlayerTrade()->OwnItemCount, 12);
  EXPECT_EQ(Count(kTea), 1);
  // Taken back: the first matching slot is freed and the item returns.
  Item(kOwnId, 2, kTea);
  EXPECT_EQ(PlayerTrade()->OwnItemCount, 11);
  EXPECT_EQ(PlayerTrade()->OwnOffer[0].ItemId, 0);
  EXPECT_EQ(Count(kTea), 2);
  // A third player's item and money, leading bytes other than 1, 1 and a short item string change nothing.
  Item(kStranger, 1, kJade);
  Dispatch(33, fixture::TradeMoneyBody(kStranger, 70));
  Dispatch(32, fixture::TradeItemBody(kPartner, 1, kJade, 0, 1, 2));
  Dispatch(32, fixture::BodyWriter().U8(1).U8(1).U32(kPartner).U8(1).U16(2).U16(kJade).U8(1).U8(1).Body());
  EXPECT_EQ(PlayerTrade()->PartnerOffer[0].ItemId, 0);
  EXPECT_EQ(PlayerTrade()->PartnerMoneyOffer, 0u);
  // A cut body ends its message without a change.
  EXPECT_THROW(Dispatch(33, fixture::BodyWriter().U32(kPartner).Body()), RangeError);
}

TEST_F(TradeTest, ASecondStartEndsTheOpenTradeWithItsGoodsBack) {
  Give(kTea);
  Start();
  Item(kOwnId, 1, kTea);
  Dispatch(33, fixture::TradeMoneyBody(kOwnId, 300));
  Start();
  EXPECT_EQ(Count(kTea), 1);
  EXPECT_EQ(Role()->Money, 1000u);
  EXPECT_EQ(PlayerTrade()->OwnItemCount, 0);
}

TEST_F(TradeTest, TheSwitchAndTheBlockingWindowsDropTradeMessages) {
  CreateGameSet().SetDefaults();
  GameSet()->Options[kTradeSwitchOption] = 0;
  Start();
  EXPECT_EQ(PlayerTrade(), nullptr);
  Start(kOwnId, kPartner);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"对手要求进行安全交易", "对方没空进行安全交易"}));
  // An unknown requester gives no name and no notice.
  Start(kStranger, kOwnId);
  EXPECT_EQ(Notes().size(), 2u);
  GameSet()->Options[kTradeSwitchOption] = 1;
  bool inlay = true, practice = false;
  TradeLinkSet().inlayOpen = [&] { return inlay; };
  TradeLinkSet().practiceOpen = [&] { return practice; };
  Start();
  EXPECT_EQ(PlayerTrade(), nullptr);
  inlay = false;
  Start();
  ASSERT_NE(PlayerTrade(), nullptr);
  // The inlay window does not block the running trade; the practice window drops its messages.
  inlay = true;
  practice = true;
  Give(kTea);
  Item(kOwnId, 1, kTea);
  Dispatch(35, fixture::TradeStateBody(0, kPartner));
  EXPECT_EQ(PlayerTrade()->OwnItemCount, 0);
  EXPECT_EQ(Count(kTea), 1);
}

TEST_F(TradeTest, StatesConfirmAndTheFinalQuestion) {
  Start();
  Dispatch(35, fixture::TradeStateBody(1, kPartner));
  EXPECT_EQ(PlayerTrade()->PartnerConfirmed, 1);
  Dispatch(35, fixture::TradeStateBody(3, kPartner));
  EXPECT_EQ(PlayerTrade()->PartnerConfirmed, 0);
  Dispatch(35, fixture::TradeStateBody(5));
  EXPECT_EQ(platform::GbkToUtf8(PlayerTrade()->StatusText), "对方已经再度确认了");
  Dispatch(35, fixture::TradeStateBody(4));
  Tqe_OKCancelForm& question = *OKCancelForm();
  EXPECT_EQ(question.QuestionTag(), kTradeQuestionTag);
  ClearSent();
  // A cancel while the question is open answers it "no".
  Dispatch(35, fixture::TradeStateBody(0, kPartner));
  EXPECT_EQ(Sent(), std::vector<std::string>{"1c010204"});
  EXPECT_EQ(Notes(), (std::vector<std::string>{"对方已经确认交易", "对方已经取消确认交易", "交易取消", "交易取消"}));
  // Yes sends 3 and keeps the trade; no sends 4 and ends it.
  Start();
  ClearSent();
  TLF_PlayerTradeHandle::OnFinalAnswer(true);
  EXPECT_NE(PlayerTrade(), nullptr);
  TLF_PlayerTradeHandle::OnFinalAnswer(false);
  EXPECT_EQ(PlayerTrade(), nullptr);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1c010203", "1c010204"}));
}

TEST_F(TradeTest, PointsAndChipsReachTheWindowOnly) {
  CreateGameSet().SetDefaults();
  GameSet()->Options[67] = 1;
  Dispatch(188, fixture::TradePointsBody(kOwnId, 7));
  Start();
  // The points stay away while the option is off or a blocking window exists.
  GameSet()->Options[67] = 0;
  Dispatch(188, fixture::TradePointsBody(kOwnId, 5));
  GameSet()->Options[67] = 1;
  for (auto* link : {&TradeLinkSet().studyOpen, &TradeLinkSet().practiceWindowExists, &TradeLinkSet().shopOpen,
                     &TradeLinkSet().craftingOpen}) {
    *link = [] { return true; };
    Dispatch(188, fixture::TradePointsBody(kOwnId, 6));
    *link = nullptr;
  }
  EXPECT_EQ(Window().OwnPoints, 0);
  Dispatch(188, fixture::TradePointsBody(kPartner, 8));
  EXPECT_EQ(Window().OwnPoints, 0);
  Dispatch(188, fixture::TradePointsBody(kOwnId, 7));
  HandleHorseAndSharkMessage(Ctrl(), fixture::TradeChipsBody(kPartner, 90));
  EXPECT_EQ(Window().OwnPoints, 7);
  EXPECT_EQ(Window().PartnerPoints, 8);
  EXPECT_EQ(Window().PartnerChips, 90);
}

// Message 172's chips follow the trade option and the blocking windows as the points do; a chips
// value the body ends inside takes its missing high bytes as 0.
TEST_F(TradeTest, ChipsFollowTheTradeOptionAndACutValueKeepsItsLowBytes) {
  CreateGameSet().SetDefaults();
  GameSet()->Options[67] = 1;
  Start();
  GameSet()->Options[67] = 0;
  HandleHorseAndSharkMessage(Ctrl(), fixture::TradeChipsBody(kPartner, 90));
  EXPECT_EQ(Window().PartnerChips, 0);
  GameSet()->Options[67] = 1;
  TradeLinkSet().shopOpen = [] { return true; };
  HandleHorseAndSharkMessage(Ctrl(), fixture::TradeChipsBody(kOwnId, 60));
  TradeLinkSet().shopOpen = nullptr;
  EXPECT_EQ(Window().OwnChips, 0);
  const Bytes chips = fixture::TradeChipsBody(kOwnId, 300);
  HandleHorseAndSharkMessage(Ctrl(), chips.substr(0, chips.size() - 2));
  EXPECT_EQ(Window().OwnChips, 300);
}

// The discard goes out at the confirm, right behind the confirm's status, whatever becomes of the
// trade; a held ghost item or a named ghost keeps the ghost.
TEST_F(TradeTest, ConfirmWithoutTheGhostItemSendsTheDiscardAtOnce) {
  OpenDevilForm().Unnamed = false;
  Start();
  ClearSent();
  Window().OnConfirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1c010201", "9729"}));
  EXPECT_EQ(Notes().back(), "小鬼离开了");
  ClearSent();
  Dispatch(34, {});
  EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the completion sends nothing more";
  OpenDevilForm().Unnamed = true;
  Start();
  ClearSent();
  Window().OnConfirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"1c010201"}) << "a named ghost stays";
}

// --- the window ---

TEST_F(TradeTest, TheTabChecksRefuseOrOfferBagItems) {
  Give(kSword);
  Give(kBound);
  Give(kTea);
  const std::uint16_t firstTabItem = 15903;
  NameItem(firstTabItem, 45, "特装");
  ItemTable[45].kind = 1;
  ItemTable[45].handlingClass = 9;
  Give(firstTabItem);
  Start();
  ClearSent();
  PressBag(1, 0);  // the sword: allowed
  PressBag(1, 1);  // class 9: refused
  PressBag(1, 2);  // 15903 passes whatever its class
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品不可交易"});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1c0103010400112700000101", "1c01030104001f3e00000101"}));
  // Item 58276 (the storage bag) on tab 3: refused while the bag holds items, else offered unchecked.
  NameItem(58276, 46, "百纳袋");
  ItemTable[46].kind = 20;
  ItemTable[46].handlingClass = 4;
  Give(58276);
  Role()->BagFlag = 1;
  ClearSent();
  PressBag(3, 1);
  EXPECT_EQ(Notes().back(), "请先取出百纳袋所有物品");
  Role()->BagFlag = 0;
  PressBag(3, 1);
  EXPECT_EQ(Sent().size(), 1u);
  // A game master's presses send nothing.
  Role()->OwnId = 355;
  ClearSent();
  PressBag(3, 0);
  EXPECT_TRUE(Sent().empty());
}

// A press on a shown bag cell carries the item on the cursor while the button is held and
// offers it at once; an empty cell does neither.
TEST_F(TradeTest, APressedBagCellCarriesItsItemOnTheCursorAndOffersIt) {
  Give(kSword);
  Start();
  ClearSent();
  Window().SelectTab(1);
  TLF_PlayerTradeItemImage& empty = *Window().BagCells[1];
  empty.Paint();
  empty.MouseLeftDown({}, 0, 0);
  EXPECT_FALSE(GameCursor()->Carrying);
  EXPECT_TRUE(Sent().empty());
  TLF_PlayerTradeItemImage& cell = *Window().BagCells[0];
  cell.Paint();
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_TRUE(GameCursor()->Carrying);
  EXPECT_TRUE(GameCursor()->DrawCarried);
  EXPECT_EQ(Sent(), std::vector<std::string>{"1c0103010400112700000101"});
  cell.MouseLeftUp({}, 0, 0);
  EXPECT_FALSE(GameCursor()->Carrying);
}

TEST_F(TradeTest, TheCurrentTabLiesOverItsNeighbours) {
  Start();
  // Tabs 1 and 2 overlap from x 104 to 109.
  FakePaint paint;
  paint.x = Window().Left + 106;
  paint.y = Window().Top + 115;
  for (const int tab : {1, 2}) {
    Window().SelectTab(tab);
    paint.hit = nullptr;
    Window().PaintAndHitTest(paint);
    EXPECT_EQ(paint.hit, static_cast<HitObject*>(Window().Tabs[static_cast<std::size_t>(tab - 1)])) << tab;
  }
}

TEST_F(TradeTest, TheOwnOfferCellsTakeBackAndSwitchedOnItemsStay) {
  NameItem(11178, 47, "宝刀");
  ItemTable[47].kind = 1;
  ItemTable[47].handlingClass = 1;
  Role()->AddItem({11178, 0, 0}, ItemState::Ready);
  Give(kTea);
  Start();
  ClearSent();
  PressBag(1, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"该物品已启用，无法执行此动作"});
  Item(kOwnId, 1, kTea);
  Window().RequestRemoveItem(0, 0);
  Window().RequestRemoveItem(1, 0);  // empty
  EXPECT_EQ(Sent(), std::vector<std::string>{"1c0103020400162700000101"});
}

TEST_F(TradeTest, TheMoneyEntryGivesBackTheEarlierOffer) {
  Start();
  Dispatch(33, fixture::TradeMoneyBody(kOwnId, 300));
  EXPECT_EQ(Role()->Money, 700u);
  ClearSent();
  Window().AskMoney();
  EXPECT_EQ(Role()->Money, 1000u);
  EXPECT_EQ(PlayerTrade()->OwnMoneyOffer, 0u);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "     请输入金额     " + std::string(6, ' ') + "0~1000两");
  TextInputForm()->Answer(true, "1400");
  EXPECT_TRUE(Sent().empty());
  Window().AskMoney();
  TextInputForm()->Answer(true, "250");
  Window().AskMoney();
  TextInputForm()->Answer(false, "");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1c0104fa000000", "1c010400000000"}));
  // Points and chips: more than held is refused; the rows go out as the window's own.
  std::uint32_t points = 10, chips = 5;
  TradeLinkSet().ownPoints = [&] { return points; };
  TradeLinkSet().ownChips = [&] { return chips; };
  ClearSent();
  for (const auto& [chipsEntry, typed] : {std::pair{false, "11"}, std::pair{false, "10"}, std::pair{true, "6"}, std::pair{true, "5"}}) {
    if (chipsEntry)
      Window().AskCoins();
    else
      Window().AskPoints();
    TextInputForm()->Answer(true, typed);
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1c01060a000000", "1c010505000000"}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你没这么多点数喔!", "你没这么多娱乐币喔!"}));
}

TEST(TradeWindowText, RangeTextsAreCentredAndNamesSanitised) {
  const std::string title = "T";
  // "0~1300两" is 8 bytes: six blanks; twenty bytes or more: none.
  EXPECT_EQ(TLF_PlayerTradeItemForm::AmountPrompt(title, 1300, "\xC1\xBD"), "T      0~1300\xC1\xBD");
  EXPECT_EQ(TLF_PlayerTradeItemForm::AmountPrompt(title, 123456789012345678ull, "\xC1\xBD"), "T0~123456789012345678\xC1\xBD");
  EXPECT_EQ(TLF_PlayerTradeItemForm::SanitizeName("a\xA1\x40" "b"), "a\xA1\xB7" "b");
  EXPECT_EQ(TLF_PlayerTradeItemForm::SanitizeName("ab\xB0"), "");
}

TEST_F(TradeTest, ScrollLimitsFollowTheBagLists) {
  for (int i = 0; i < 21; ++i) Give(kSword);
  Start();
  EXPECT_EQ(Window().LastTopRow[0], 4);
  EXPECT_EQ(Window().LastTopRow[1], 0);
}

// --- the handover rules ---

TEST_F(TradeTest, SwitchedOnItemsAreRefused) {
  struct Case {
    std::uint16_t id, value;
    std::uint8_t sub;
    bool refused;
  };
  for (const Case& c : {Case{11178, 3, 232, false}, Case{11178, 7, 232, false}, Case{11178, 0, 0, true},
                        Case{24086, 1, 0, true}, Case{26098, 1000, 9, false}, Case{26099, 1001, 0, true},
                        Case{kTea, 0, 0, false}}) {
    EXPECT_EQ(RefuseActivatedItem(c.id, c.value, c.sub), c.refused) << c.id << " " << c.value << " " << int{c.sub};
  }
  EXPECT_EQ(Notes().size(), 3u);
}

TEST_F(TradeTest, HandoverClassesByMode) {
  for (const auto& [handlingClass, mode, allowed] :
       {std::tuple{4, 0, false}, std::tuple{4, 1, false}, std::tuple{4, 2, true}, std::tuple{9, 0, false},
        std::tuple{9, 1, true}, std::tuple{12, 1, false}, std::tuple{3, 0, true}, std::tuple{5, -1, true}}) {
    ItemTable[42].handlingClass = static_cast<std::uint8_t>(handlingClass);
    EXPECT_EQ(ItemKindAllowed(kTea, mode), allowed) << handlingClass << " in mode " << mode;
  }
}

TEST_F(TradeTest, SetAsideEntriesAreReleasedOneAtATimeAndHiddenFromTheGrids) {
  Give(kTea, 3);
  Give(kJade);
  RoleItemList& list = Role()->ItemList(3);
  for (int i = 0; i < 4; ++i) list.Entries[static_cast<std::size_t>(i)].State = StateByte(ItemState::ForAuction);
  FindBagItemSlot(kTea, 0, 1);
  FindBagItemSlot(kJade, 0, 2);  // another sub-value: stays
  EXPECT_EQ(list.Entries[0].State, 0);
  EXPECT_EQ(list.Entries[1].State, 21);
  EXPECT_EQ(list.Entries[2].State, 21);
  EXPECT_EQ(list.Entries[3].State, 21);
  // An item of the fifth list's categories is looked for in no list.
  ItemTable[42].kind = 40;
  RoleItemList& fifth = Role()->ItemList(5);
  fifth.Entries[0] = {kTea, 0, 1, 1, StateByte(ItemState::ForAuction)};
  fifth.Length = 1;
  FindBagItemSlot(kTea, 0, 1);
  EXPECT_EQ(fifth.Entries[0].State, 21);
  EXPECT_EQ(list.Entries[1].State, 21);
  ItemTable[42].kind = 20;
  for (const auto& [state, shown] : {std::tuple{20, false}, std::tuple{21, false}, std::tuple{133, true}, std::tuple{147, false}}) {
    list.Entries[1].State = static_cast<std::uint8_t>(state);
    EXPECT_EQ(IsBagEntryShown(3, 1), shown) << state;
  }
  list.Entries[0].ItemId = 47037;
  EXPECT_FALSE(IsBagEntryShown(3, 0));
  list.Entries[0].ItemId = 47073;
  EXPECT_TRUE(IsBagEntryShown(3, 0));
  EXPECT_FALSE(IsBagEntryShown(5, 0));
  EXPECT_FALSE(IsBagEntryShown(3, 515));
}

}  // namespace
}  // namespace xv::test
