// Message 151's lottery ranges and the windows they drive: the word-ball cards, the purchases'
// answers, the period details with the draw, the prize window's periods, purchases and pool,
// the draw animation and the lotto exchange.
#include "core/battle_presence.h"
#include "core/errors.h"
#include "features/lottery/lottery_test_support.h"
#include "features/lottery/rov_lotto2.h"
#include "features/lottery/tb_lottery_anim.h"
#include "features/lottery/tb_num_gift_form.h"
#include "features/lottery/word_ball_forms.h"
#include "fixture_writers/lottery_bodies.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_label.h"
#include "ui/tb_choose_form.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_list_box.h"

namespace xv {
namespace {

using test::Numbers;
namespace fx = fixture;

class LotteryMessagesTest : public test::LotteryTest {
 protected:
  void TearDown() override {
    SetBattleExistsHook({});
    LotteryPrizeSet() = 0;
    test::LotteryTest::TearDown();
  }
  // A body cut inside: what came before stays, the rest ends with RangeError.
  void DispatchCut(const Bytes& body) {
    try {
      Dispatch(body);
    } catch (const RangeError&) {
    }
  }
  std::vector<std::string> ChatTexts() {
    std::vector<std::string> out;
    for (const auto& line : services.ChatLines) out.push_back(Utf8(line.text));
    services.ChatLines.clear();
    return out;
  }
  static std::vector<std::string> Utf8Rows(const std::vector<Bytes>& rows) {
    std::vector<std::string> out;
    for (const Bytes& r : rows) out.push_back(Utf8(r));
    return out;
  }
};

TEST_F(LotteryMessagesTest, CardMessagesFillTheExchangeAndTradeWindows) {
  // The command menu's word-ball entry asks for the own balls in exchange mode.
  WordBallMode() = 1;
  const CommandAction* wordBalls = FindCommandAction(8018);
  ASSERT_NE(wordBalls, nullptr);
  (*wordBalls)(CommandForm());
  EXPECT_EQ(WordBallMode(), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a201"});
  Dispatch(fx::LotteryBody(11, fx::CardRecords({{3, 7}, {23, 9}, {1, 2}})));
  ASSERT_NE(ChangeGiftForm(), nullptr);
  EXPECT_EQ(ChangeGiftForm()->Held[2], 7);
  EXPECT_EQ(ChangeGiftForm()->Held[0], 2);
  Dispatch(fx::LotteryBody(12, Numbers({1, 3})));
  Dispatch(fx::LotteryBody(12, Numbers({1, 19})));
  EXPECT_EQ(ChangeGiftForm()->Held[2], 8);
  Dispatch(fx::LotteryBody(12, Numbers({1, 18})));
  EXPECT_NE(ChooseWordForm(), nullptr);
  Dispatch(fx::LotteryBody(12, Numbers({2})));
  Dispatch(fx::LotteryBody(14, Numbers({1})));
  Dispatch(fx::LotteryBody(14, Numbers({2})));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"储值成功，您得到一个「水」", "彩球卡储值失败", "兑奖成功", "兑奖失败"}));
  // The trade: a refusal names a partner only while he is on the map; an agreement opens the
  // window even for a partner off the map (his name stays empty). The own man (77) is on the map.
  Dispatch(fx::LotteryBody(16, fx::Le32(12345) + Numbers({2})));
  EXPECT_TRUE(TakeNotes().empty());
  Dispatch(fx::LotteryBody(16, fx::Le32(12345) + Numbers({1})));
  ASSERT_NE(ChangeWordForm(), nullptr);
  EXPECT_TRUE(ChangeWordForm()->PartnerName.empty());
  EXPECT_EQ(WordBallMode(), 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a201"});
  Dispatch(fx::LotteryBody(16, fx::Le32(test::kOwnId) + Numbers({1})));
  EXPECT_EQ(ChangeWordForm()->PartnerId, static_cast<std::int32_t>(test::kOwnId));
  EXPECT_EQ(Sent(), std::vector<std::string>{"a201"});
  Dispatch(fx::LotteryBody(11, fx::CardRecords({{5, 4}})));
  EXPECT_EQ(ChangeWordForm()->Held[4], 4);
  // A record of no kind is passed over; the records after it still count.
  Dispatch(fx::LotteryBody(17, fx::CardRecords({{2, 6}, {0, 0}, {4, 1}, {23, 5}})));
  EXPECT_EQ(ChangeWordForm()->Offers[1][1], 6);
  EXPECT_EQ(ChangeWordForm()->Offers[1][3], 1);
  Dispatch(fx::LotteryBody(20, fx::Le32(test::kOwnId)));
  EXPECT_TRUE(ChangeWordForm()->Confirmed[0]);
  Dispatch(fx::LotteryBody(18));
  EXPECT_TRUE(ChangeWordForm()->Traded[1]);
  Dispatch(fx::LotteryBody(22, fx::Le32(500)));
  EXPECT_EQ(ChangeWordForm()->Money[1], 500);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"对方已经确认了", "对方已经再度确认了"}));
  Dispatch(fx::LotteryBody(19, Numbers({3})));
  EXPECT_EQ(ChangeWordForm(), nullptr);
  // The mode stays on trading until the command menu's entry turns it back.
  EXPECT_EQ(WordBallMode(), 1);
  Dispatch(fx::LotteryBody(22, fx::Le32(1)));
  Dispatch(fx::LotteryBody(19, Numbers({2})));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"交易取消"});
}

TEST_F(LotteryMessagesTest, PurchaseAnswersKeepWhatCameBeforeACut) {
  struct Case {
    const char* name;
    Bytes body;
    std::vector<std::string> notes;
    std::uint32_t money;
    std::uint64_t tickets;
  };
  const std::vector<Case> cases = {
      {"31 whole", fx::OwnPickBought(2, 5000, {3, 7, 12, 25, 33, 49}), {"购买玩家选号成功", "您的玩家选号已有2组"}, 5000, 1},
      {"31 cut inside the group", fx::OwnPickBought(2, 5000, {3, 7, 12, 25, 33, 49}).substr(0, 10),
       {"购买玩家选号成功", "您的玩家选号已有2组"}, 5000, 0},
      {"31 cut before the money", Numbers({31, 2, 0}), {}, 1000000, 0},
      {"31 money cut inside", Numbers({31, 2, 0, 0x10, 0x27}), {"购买玩家选号成功", "您的玩家选号已有2组"}, 10000, 0},
      {"32 with no groups", fx::ComputerPicksBought(4, 7000, {}), {"购买电脑选号成功", "您的电脑选号已有4组"}, 7000, 0},
      {"32 with two groups", fx::ComputerPicksBought(4, 7000, {{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}),
       {"购买电脑选号成功", "您的电脑选号已有4组"}, 7000, 2},
      {"33 failed", fx::PackageBought(33, 2, 900), {"购买连碰包牌失败"}, 900, 0},
      {"35 bought", fx::PackageBought(35, 1, 800), {"购买组合包牌成功"}, 800, 0},
      {"39 one whole record", fx::ClaimResults({1}) + Bytes(7, '\0'), {"自选号码兑奖成功"}, 1000000, 0},
      {"39 a kind 6 between", fx::ClaimResults({1, 6, 1}), {"自选号码兑奖成功", "自选号码兑奖成功"}, 1000000, 0},
      {"40", fx::LotteryBody(40, Numbers({7, 0})), {"第7期的奖已经兑过了"}, 1000000, 0},
      {"40 with nothing", fx::LotteryBody(40), {}, 1000000, 0},
  };
  for (const Case& c : cases) {
    OwnRole().Money = 1000000;
    Form().ClearTickets();
    DispatchCut(c.body);
    EXPECT_EQ(TakeNotes(), c.notes) << c.name;
    EXPECT_EQ(OwnRole().Money, c.money) << c.name;
    EXPECT_EQ(Form().TicketCount(), c.tickets) << c.name;
  }
  EXPECT_EQ(Form().OwnPicksBought, 2);
  EXPECT_EQ(Form().ComputerPicksBought, 4);
}

TEST_F(LotteryMessagesTest, PeriodDetailsAndTheDraw) {
  const fx::LotteryDraw draw{3, 11, 18, 25, 36, 49, 7};
  const std::vector<std::string> lines = {"乐透讯息:第5期乐透彩开奖结果", "3,11,18,25,36,49,特别号:7"};
  Dispatch(fx::PeriodDetail(1, Numbers({5, 0})));
  EXPECT_EQ(Form().CurrentPeriod, 5);
  Dispatch(fx::PeriodDetail(2, Numbers({5, 0})));
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].kind, 12);
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{"乐透讯息:第5期乐透彩即将开奖"});
  // Another period: the lines, the flag and the windows as they were (option 82 off).
  Form().ShowSelectNumForm();
  Dispatch(fx::DrawResult(4, {1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第4期乐透彩开奖结果", "1,2,3,4,5,6,特别号:7"}));
  EXPECT_EQ(Form().SalesClosed, 0);
  // The current period drawn: sales close, the ticket window goes.
  Dispatch(fx::DrawResult(5, draw));
  EXPECT_EQ(ChatTexts(), lines);
  EXPECT_EQ(Form().SalesClosed, 1);
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(Form().Visible);
  Dispatch(fx::PeriodDetail(5, Numbers({0})));
  EXPECT_EQ(Form().SalesClosed, 0);
  Dispatch(fx::PeriodDetail(5, Numbers({9})));
  EXPECT_EQ(Form().SalesClosed, 0);
  // Option 82 on during a battle: the lines, no draw, no query.
  CreateGameSet().Options[82] = 1;
  SetBattleExistsHook([] { return true; });
  Sent();
  Dispatch(fx::DrawResult(5, draw));
  EXPECT_EQ(ChatTexts(), lines);
  EXPECT_EQ(LotteryAnim(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  // Without a battle the draw plays and the purchases are asked for; a cut draw shows nothing.
  SetBattleExistsHook({});
  Dispatch(fx::DrawResult(5, draw).substr(0, 8));
  EXPECT_EQ(LotteryAnim(), nullptr);
  Dispatch(fx::DrawResult(5, draw));
  ASSERT_NE(LotteryAnim(), nullptr);
  EXPECT_TRUE(LotteryAnim()->Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a21b0500"});
  EXPECT_EQ(ChatTexts(), std::vector<std::string>{});
}

TEST_F(LotteryMessagesTest, TheDrawRollsSevenBallsThenWritesItsLines) {
  TB_LotteryAnim* anim = TB_LotteryAnim::Open();
  anim->Start();
  anim->SetResult(5, {3, 11, 18, 25, 36, 49, 7});
  std::vector<std::array<std::uint8_t, 7>> seen;
  for (int frame = 0; frame < 4000 && anim->Visible && LotteryAnim() == anim; ++frame) {
    FrameClock += 20;
    MenuHandler()->ProcessQueues();
    MenuHandler()->PaintWindows();
    if (seen.empty() || seen.back() != anim->Shown) seen.push_back(anim->Shown);
  }
  // The balls landed one after the other, in the draw's order.
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_EQ(seen[1], (std::array<std::uint8_t, 7>{3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(seen[7], (std::array<std::uint8_t, 7>{3, 11, 18, 25, 36, 49, 7}));
  EXPECT_EQ(anim->Finished, 1);
  EXPECT_FALSE(anim->Visible);
  for (const auto& line : services.ChatLines) EXPECT_EQ(line.kind, 12);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第5期乐透彩开奖结果", "3,11,18,25,36,49,特别号:7"}));
  // The next period's draw finds the hidden window and plays it again from the first ball.
  CreateGameSet().Options[82] = 1;
  Dispatch(fx::DrawResult(6, {1, 2, 3, 4, 5, 6, 9}));
  ASSERT_EQ(LotteryAnim(), anim);
  EXPECT_TRUE(anim->Visible);
  EXPECT_EQ(anim->Shown, (std::array<std::uint8_t, 7>{}));
  for (int frame = 0; frame < 4000 && anim->Visible; ++frame) {
    FrameClock += 20;
    MenuHandler()->ProcessQueues();
    MenuHandler()->PaintWindows();
  }
  EXPECT_EQ(anim->Shown, (std::array<std::uint8_t, 7>{1, 2, 3, 4, 5, 6, 9}));
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第6期乐透彩开奖结果", "1,2,3,4,5,6,特别号:9"}));
}

// A draw that ended by its delay is only hidden; the next period's draw plays in the same window
// and lists only the purchases of its own period beside it.
TEST_F(LotteryMessagesTest, TheNextDrawListsOnlyItsOwnPeriodsPurchases) {
  CreateGameSet().Options[82] = 1;
  Dispatch(fx::DrawResult(5, {3, 11, 18, 25, 36, 49, 7}));
  Dispatch(fx::Purchases(5, 1, 1, fx::TicketRecord({1, 2, 3, 4, 5, 6})));
  TB_LotteryAnim* anim = LotteryAnim();
  ASSERT_NE(anim, nullptr);
  ASSERT_NE(DataForm(), nullptr);
  EXPECT_EQ(DataForm()->List->Count, 3);
  anim->WriteResultLines();
  anim->Hide();
  MenuHandler()->ProcessQueues();
  ASSERT_FALSE(anim->Visible);
  ChatTexts();
  Dispatch(fx::DrawResult(6, {1, 2, 3, 4, 5, 6, 9}));
  ASSERT_EQ(LotteryAnim(), anim);
  EXPECT_EQ(DataForm()->List->Count, 0);
  Dispatch(fx::Purchases(6, 2, 1, fx::TicketRecord({7, 8, 9, 10, 11, 12})));
  std::vector<std::string> rows;
  for (std::int64_t i = 0; i < DataForm()->List->Count; ++i)
    rows.push_back(Utf8(DataForm()->List->GetItem(static_cast<std::int32_t>(i)).Text()));
  EXPECT_EQ(rows, (std::vector<std::string>{"您所购买的电脑选号共有1组_", "07,08,09,10,11,12", ""}));
}

TEST_F(LotteryMessagesTest, AClickOrABattleEndsTheDrawAtOnce) {
  TB_LotteryAnim::Open()->Start();
  LotteryAnim()->SetResult(9, {3, 11, 18, 25, 36, 49, 7});
  // Purchases go beside the animation while it shows, read whole, without the wins block.
  Dispatch(fx::Purchases(9, 4, 1, fx::SmartPackageRecord(Numbers({5}), Bytes(1, '\1') + Bytes(47, '\2'))));
  ASSERT_NE(DataForm(), nullptr);
  EXPECT_EQ(Utf8(DataForm()->List->GetItem(2).Text()), "优先使用的号码数：1");
  EXPECT_EQ(Utf8(DataForm()->List->GetItem(3).Text()), "05");
  EXPECT_EQ(Utf8(DataForm()->List->GetItem(4).Text()), "其他可使用的号码数：48");
  LotteryAnim()->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(LotteryAnim(), nullptr);
  EXPECT_EQ(DataForm(), nullptr);
  EXPECT_EQ(ChatTexts(), (std::vector<std::string>{"乐透讯息:第9期乐透彩开奖结果", "3,11,18,25,36,49,特别号:7"}));
  TB_LotteryAnim::Open()->Start();
  SetBattleExistsHook([] { return true; });
  MenuHandler()->PaintWindows();
  EXPECT_EQ(ChatTexts().size(), 2u);
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(LotteryAnim()->Visible);
}

TEST_F(LotteryMessagesTest, ThePrizeWindowListsTheLastFourPeriodsAndAsksForTheDrawn) {
  Form().CurrentPeriod = 10;
  TB_Num_Gift_Form* prizes = TB_Num_Gift_Form::Open();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(prizes->Periods->ItemText(i), std::to_string(7 + i));
  EXPECT_EQ(prizes->Periods->ItemText(4), "");
  EXPECT_EQ(Sent(), std::vector<std::string>{"a21a07000900"});
  // Results of another count are ignored; three fit.
  fx::LotteryPeriodResult r;
  r.draw = {3, 11, 18, 25, 36, 49, 7};
  r.statistics = {0, 0, 0, 40, 30, 20, 1, 5};
  Dispatch(fx::PeriodResults(9, {r, r}));
  EXPECT_FALSE(prizes->Results[0].stored);
  Dispatch(fx::PeriodResults(9, {r, r, r}));
  EXPECT_TRUE(prizes->Results[2].stored);
  // Period 10 is not drawn: its purchases, but no draw result.
  prizes->Periods->SetText("10");
  prizes->QueryClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a21b0a00", "a21d0a00"}));
  Dispatch(fx::Purchases(10, 1, 1, fx::TicketRecord({1, 2, 3, 4, 5, 6}) + fx::WinsBlock({0, 0, 0, 1, 0, 0, 0, 0})));
  Dispatch(fx::Purchases(10, 6, 0, fx::WinnersBlock({{"Li", 1}})));
  EXPECT_EQ(Utf8Rows(prizes->Rows()), (std::vector<std::string>{"您所购买的玩家选号共有1组_", "01,02,03,04,05,06",
                                                                 "您所购买的玩家选号中奖情形：", "头奖 x0", "二奖 x0", "三奖 x0",
                                                                 "四奖 x0", "普奖 x1", ""}));
  prizes->ClaimClick();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"本期尚未开奖"});
  prizes->Periods->SetText("11");
  prizes->QueryClick();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请选择期数"});
  // Period 9: the draw and the winners.
  prizes->Periods->SetText("9");
  prizes->QueryClick();
  Dispatch(fx::Purchases(9, 6, 0, fx::WinnersBlock({{"Li", 2}})));
  EXPECT_EQ(Utf8Rows(prizes->Rows()),
            (std::vector<std::string>{"第9期的开奖号码：", "03,11,18,25,36,49,特别号:07", "", "第9期所有玩家中奖总组数：", "头奖：共1组_",
                                      "由Li获得2组_", "二奖：共5组_", "三奖：共20组_", "四奖：共30组_", "普奖：共40组_", ""}));
  TB_Num_Gift_Form::Close();
  MenuHandler()->ProcessQueues();
  Form().CurrentPeriod = 2;
  Sent();
  prizes = TB_Num_Gift_Form::Open();
  EXPECT_EQ(prizes->Periods->ItemText(0), "1");
  EXPECT_EQ(prizes->Periods->ItemText(1), "2");
  EXPECT_EQ(prizes->Periods->ItemText(2), "");
  EXPECT_EQ(Sent(), std::vector<std::string>{"a21a01000100"});
  // Period 1 on sale: nothing is drawn yet, and the query still goes out for periods 1 to 0.
  TB_Num_Gift_Form::Close();
  MenuHandler()->ProcessQueues();
  Form().CurrentPeriod = 1;
  TB_Num_Gift_Form::Open();
  EXPECT_EQ(Sent(), std::vector<std::string>{"a21a01000000"});
}

// A claim for a drawn period asks which purchases to claim; the answer opens the lotto exchange
// with the choice, and an answer without a choice only gets a notice.
TEST_F(LotteryMessagesTest, AClaimAsksWhichPurchasesAndOpensTheLottoExchange) {
  Form().CurrentPeriod = 10;
  Form().SalesClosed = 1;
  TB_Num_Gift_Form* prizes = TB_Num_Gift_Form::Open();
  prizes->Periods->SetText("10");
  prizes->ClaimClick();
  TB_ChooseForm* choose = TB_ChooseForm::Shared();
  ASSERT_NE(choose, nullptr);
  EXPECT_EQ(Utf8(choose->TitleLabel->Caption), "《请选择兑奖项目》");
  std::vector<std::string> entries;
  for (std::int32_t i = 0; i < 6; ++i) entries.push_back(Utf8(choose->Combo->ItemText(i)));
  EXPECT_EQ(entries, (std::vector<std::string>{"仅兑换自选号码", "仅兑换电脑选号", "仅兑换连碰包牌", "仅兑换聪明包牌",
                                               "仅兑换组合包牌", "全部兑换"}));
  EXPECT_EQ(choose->Combo->ItemText(6), "");
  choose->Combo->SetText("?");
  choose->Confirm();
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请选择选项"});
  EXPECT_EQ(Lotto2(), nullptr);
  // Cancelled: nothing.
  prizes->ClaimClick();
  TB_ChooseForm::Shared()->Combo->SetText(TB_ChooseForm::Shared()->Combo->ItemText(2));
  TB_ChooseForm::Shared()->Cancel();
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(Lotto2(), nullptr);
  EXPECT_EQ(prizes->ClaimChoice, 0);
  prizes->ClaimClick();
  TB_ChooseForm::Shared()->Combo->SetText(TB_ChooseForm::Shared()->Combo->ItemText(5));
  TB_ChooseForm::Shared()->Confirm();
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(prizes->ClaimChoice, 6);
  EXPECT_NE(Lotto2(), nullptr);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{});
}

TEST_F(LotteryMessagesTest, PurchaseRowsOfThePackages) {
  Bytes all;
  for (int n = 1; n <= 49; ++n) all += static_cast<char>(n);
  LotteryWins wins{};
  // A full package of 8 fills its row exactly: an empty last row follows.
  EXPECT_EQ(Utf8Rows(PurchaseRows(3, 1, fx::FullPackageRecord(all.substr(0, 8)), {false, nullptr})),
            (std::vector<std::string>{"您所购买的连碰包牌共有1组_", "第1组有8个数字：", "01,02,03,04,05,06,07,08,", "", ""}));
  // Kind 5: group one from bytes 2..49 only, group two from 50..97 only.
  const std::vector<Bytes> rows = PurchaseRows(5, 1, fx::CombinationRecord(2, all.substr(0, 48), all.substr(0, 42)), {false, &wins});
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(Utf8(rows[2]), "第一组数字数:48个:");
  EXPECT_EQ(Utf8(rows[3]), "第一组数字使用数:2");
  EXPECT_EQ(Utf8(rows[4]), "01,02,03,04,05,06,07,08,09,");
  EXPECT_EQ(Utf8(rows[9]), "42,43,44,45,46,47,48");
  EXPECT_EQ(Utf8(rows[10]), "第二组数字数:42个:");
  // No wins block after the record: nothing read, nothing added.
  EXPECT_EQ(wins, LotteryWins{});
  EXPECT_EQ(Utf8Rows(PurchaseRows(1, 0, {}, {false, &wins})), (std::vector<std::string>{"您所购买的玩家选号共有0组_", ""}));
  EXPECT_TRUE(PurchaseRows(7, 1, Bytes(6, '\1'), {false, &wins}).empty());
}

TEST_F(LotteryMessagesTest, ThePrizePoolSharesAndPrizeTexts) {
  TB_Num_Gift_Form* prizes = TB_Num_Gift_Form::Open();
  prizes->MyWins[6] = 2;
  prizes->MyWins[3] = 3;
  LotteryPrizeSet() = 1;
  Dispatch(fx::PrizePool(1, 0, {{{1000001, 4}, {500, 0}, {0, 0}, {0, 0}}}));
  const std::vector<std::string> rows = Utf8Rows(prizes->Rows());
  const std::vector<std::string> tail(rows.end() - 7, rows.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"头奖：", "易经洗髓丹,脱胎换骨丹X2 个", "500000元", "", "普奖：", "6000元", ""}));
  prizes->List->Clear();
  LotteryPrizeSet() = 7;
  Dispatch(fx::PrizePool(1, 0, {{{1000001, 4}, {500, 0}, {0, 0}, {0, 0}}}));
  EXPECT_EQ(Utf8(prizes->Rows()[8]), "晶化钻X2 个500000元");
  prizes->List->Clear();
  Dispatch(fx::PrizePool(1, 99, {{{1, 4}, {2, 0}, {3, 0}, {4, 0}}}));
  EXPECT_EQ(Utf8Rows(prizes->Rows()), (std::vector<std::string>{"总奖金：99", "上期累积奖金如下：", "头奖：共：1", "二奖：共：2",
                                                                 "三奖：共：3", "四奖：共：4"}));
}

TEST_F(LotteryMessagesTest, TheLottoExchangeTakesOneOptionATierAndSendsTheClaim) {
  NameItem(31081, 51, "灵芝");
  NameItem(58513, 52, "仙丹");
  Dispatch(fx::LottoCounts({5, 6, -1, 8}));
  EXPECT_EQ(Lotto2(), nullptr);
  EXPECT_EQ(LottoPrizeCounts()[1], 6);
  Dispatch(fx::LottoCounts({5, 6, 7, 8}));
  TRov_Lotto2* lotto = Lotto2();
  ASSERT_NE(lotto, nullptr);
  EXPECT_EQ(Utf8(lotto->Lists[0].texts[0]), "仙丹X2");
  EXPECT_EQ(Utf8(lotto->Lists[0].texts[1]), "灵芝X5");
  EXPECT_EQ(Utf8(lotto->Lists[3].texts[0]), "灵芝X8");
  const auto click = [&](int list, int row) {
    const TRov_Lotto2::OptionList& l = lotto->Lists[static_cast<std::size_t>(list)];
    lotto->MouseLeftDown(0, lotto->Left + l.left + 5, lotto->Top + l.top + 21 * row + 5);
  };
  click(0, 1);
  click(0, 0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"头奖:选项上限已满"});
  click(0, 1);
  click(0, 1);
  EXPECT_EQ(lotto->Lists[0].selected, (std::vector<bool>{false, true, false}));
  click(1, 0);
  click(2, 2);
  lotto->Confirm();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"尚未完成,各组选项"});
  click(3, 1);
  lotto->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{});  // no prize window to claim from
  TB_Num_Gift_Form* prizes = TB_Num_Gift_Form::Open();
  Sent();
  prizes->ClaimChoice = 4;
  for (const char* refused : {"65536", "3a0", ""}) {
    prizes->Periods->SetText(refused);
    lotto->Confirm();
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << refused;
    EXPECT_EQ(Lotto2(), lotto) << refused;
  }
  // Filled again with new counts: the texts change, the choice stays.
  Dispatch(fx::LottoCounts({9, 6, 7, 8}));
  EXPECT_EQ(Utf8(lotto->Lists[0].texts[1]), "灵芝X9");
  EXPECT_EQ(lotto->Lists[0].selected, (std::vector<bool>{false, true, false}));
  prizes->Periods->SetText("300");
  lotto->Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{"a21c2c010402010302"});
  EXPECT_EQ(Lotto2(), nullptr);
}

}  // namespace
}  // namespace xv
