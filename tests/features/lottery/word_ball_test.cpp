// The word-ball lottery's player side: the prize rules and the balls an exchange takes, the
// exchange window's allocation and questions, the king-card chooser and the trading window's
// offers, confirm and trade.
#include "features/lottery/lottery_test_support.h"
#include "resources/qe_plain_pic.h"
#include "screens/qe_new_role_form.h"
#include "support/ui/fake_paint.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "features/lottery/word_ball_forms.h"
#include "features/lottery/word_ball_rules.h"
#include "fixture_writers/lottery_bodies.h"
#include "screens/qe_ok_cancel_form.h"
#include "support/ui/fake_paint.h"
#include "ui/qe_button.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_list_box.h"
#include "windows/ods_text_input_form.h"

namespace xv {
namespace {

namespace fx = fixture;

WordCounts Counts(std::initializer_list<std::pair<int, int>> kinds) {
  WordCounts a{};
  for (const auto& [kind, n] : kinds) a[static_cast<std::size_t>(kind)] = static_cast<std::uint16_t>(n);
  return a;
}

TEST(WordBallRules, PrizesCheckAndTakeTheirBalls) {
  WordCounts allVerses{};
  for (int k = 0; k < kVerseKinds; ++k) allVerses[static_cast<std::size_t>(k)] = 1;
  WordCounts allPlusSix = allVerses;
  allPlusSix[2] = 4;
  allPlusSix[9] = 4;
  WordCounts allPlusFive = allVerses;
  allPlusFive[2] = 6;
  const struct {
    const char* name;
    int tag;
    WordCounts allocated;
    std::vector<WordTake> takes;
  } cases[] = {
      {"6: three of kind 3 and three more", 6, Counts({{3, 3}, {0, 3}}), {{3, 3}, {0, 3}}},
      {"6: four of kind 3 need three others", 6, Counts({{3, 4}, {0, 2}}), {}},
      {"6: four of kind 3, the rest in order", 6, Counts({{3, 4}, {0, 1}, {1, 2}}), {{3, 4}, {0, 1}, {1, 1}}},
      {"6: six of kind 3", 6, Counts({{3, 7}}), {{3, 6}}},
      {"7: a run wrapping to the first line", 7, Counts({{11, 1}, {12, 1}, {13, 1}, {0, 1}, {1, 1}, {5, 1}}),
       {{11, 1}, {12, 1}, {13, 1}, {0, 1}, {1, 1}}},
      {"8: a broken run", 8, Counts({{1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}}), {}},
      {"0: fourteen and six more", 0, allPlusSix, {}},
      {"0: fourteen and five more", 0, allPlusFive, {}},
      {"9: the first four kinds held", 9, Counts({{13, 1}, {2, 2}, {7, 1}, {9, 1}, {11, 1}}), {{2, 1}, {7, 1}, {9, 1}, {11, 1}}},
      {"10: four balls of one kind", 10, Counts({{2, 5}}), {{2, 4}}},
      {"14: one spear", 14, Counts({{17, 1}}), {{17, 1}}},
      {"tool 102: prize 2's balls", 102, Counts({{5, 1}, {6, 1}, {12, 1}, {13, 1}}), {{5, 1}, {6, 1}, {12, 1}, {13, 1}}},
  };
  for (const auto& c : cases) {
    const std::vector<WordTake> takes = WordPrizeBalls(c.tag, c.allocated);
    if (c.tag == 0 && c.allocated == allPlusSix) {
      ASSERT_EQ(takes.size(), 16U) << c.name;  // the singles, then 3 and 3 extras
      EXPECT_EQ(takes[14], (WordTake{2, 3})) << c.name;
      EXPECT_EQ(takes[15], (WordTake{9, 3})) << c.name;
      continue;
    }
    EXPECT_EQ(takes, c.takes) << c.name;
  }
  EXPECT_EQ(WordExchangeBody(8, {{11, 1}}), Bytes("\x18\x0c\x01\x00", 4));
  EXPECT_EQ(WordExchangeCode(105), 15);
  EXPECT_EQ(WordExchangeCode(3), 0);
}

class WordBallTest : public test::LotteryTest {
 protected:
  void SetUp() override {
    test::LotteryTest::SetUp();
    RegisterTextInputDialog();
  }
  void TearDown() override {
    if (TOds_TextInputForm* dialog = TextInputDialog()) dialog->CloseDialog();
    test::LotteryTest::TearDown();
  }
};

TEST_F(WordBallTest, ExchangeSendsTheBallsSetAside) {
  TB_ChangeGiftForm& gift = *TB_ChangeGiftForm::Open();
  gift.SetHeldCounts(fx::CardRecords({{4, 4}, {1, 3}, {18, 2}}));
  for (int i = 0; i < 4; ++i) gift.MoveUp(3);
  gift.MoveUp(0);
  gift.MoveUp(0);
  EXPECT_EQ(gift.Held[3], 0);
  gift.ClickPrize(6);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"兑换球数不足"});
  gift.MoveDown(3);
  gift.MoveUp(0);
  EXPECT_EQ(gift.Held[3], 1);
  gift.ClickPrize(6);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a20206040300010300"});
  EXPECT_EQ(gift.Allocated[3], 0);
  // The count list resets the allocation; reset puts every ball back.
  gift.MoveUp(3);
  gift.ResetAllocation();
  EXPECT_EQ(gift.Held[3], 1);
  gift.SetHeldCounts(fx::CardRecords({{4, 9}}));
  EXPECT_EQ(gift.Allocated, WordCounts{});
  // The golden tool kit asks for the tool first; not while the text dialog is open.
  gift.MoveUp(3);
  gift.SetHeldCounts(fx::CardRecords({{6, 1}, {7, 1}, {13, 1}, {14, 1}}));
  for (int k : {5, 6, 12, 13}) gift.MoveUp(k);
  gift.ClickPrize(3);
  TOds_TextInputForm* dialog = TextInputDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->LookUpList.size(), 6U);
  gift.ClickPrize(3);
  EXPECT_EQ(TextInputDialog(), dialog);
  dialog->Editor->SetText(Bytes(GoldenToolName(2)));
  dialog->Confirm();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a2020c0601000701000d01000e0100"});
}

// The exchange window's buttons: each row's arrows shown on the row's page only, the page arrows
// kept within the four pages, the reset, a prize name pressed on the window, and the close that
// only hides.
TEST_F(WordBallTest, ExchangeWindowButtonsMoveBallsTurnPagesAndAskForAPrize) {
  TB_ChangeGiftForm& gift = *TB_ChangeGiftForm::Open();
  gift.SetHeldCounts(fx::CardRecords({{2, 3}, {10, 2}, {22, 1}}));
  gift.ShowWindow();
  const auto press = [](Tqe_GrBasic* button) { button->MouseLeftDown(0, 0, 0); };
  const auto shownKinds = [&] {
    std::vector<int> kinds;
    for (int k = 0; k < static_cast<int>(kWordKinds); ++k) {
      EXPECT_EQ(gift.UpButtons[static_cast<std::size_t>(k)]->Visible, gift.DownButtons[static_cast<std::size_t>(k)]->Visible) << k;
      if (gift.UpButtons[static_cast<std::size_t>(k)]->Visible) kinds.push_back(k);
    }
    return kinds;
  };
  EXPECT_EQ(shownKinds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(gift.UpButtons[1]->Left, 296);
  EXPECT_EQ(gift.UpButtons[1]->Top, 83 + 37);
  EXPECT_EQ(gift.DownButtons[8]->Top, 96 + 37);
  press(gift.UpButtons[1]);
  press(gift.UpButtons[1]);
  press(gift.DownButtons[1]);
  EXPECT_EQ(gift.Allocated[1], 1);
  EXPECT_EQ(gift.Held[1], 2);
  press(gift.PreviousButton);  // on the first page: nothing
  EXPECT_EQ(gift.Page, 0);
  for (int i = 0; i < 4; ++i) {
    press(gift.NextButton);
    gift.NextButton->State = 0;  // the next press at once, not 250 ms later
  }
  EXPECT_EQ(gift.Page, 3);
  EXPECT_EQ(shownKinds(), std::vector<int>{21});
  press(gift.UpButtons[21]);
  EXPECT_EQ(gift.Allocated[21], 1);
  press(gift.ResetButton);
  EXPECT_EQ(gift.Allocated, WordCounts{});
  EXPECT_EQ(gift.Held[1], 3);
  // A prize name: its rule, then the question with the prize's name.
  const auto pressPrize = [&](int prize) { gift.MouseLeftDown(0, gift.Left + 310, gift.Top + 55 + 20 * prize); };
  pressPrize(18);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"兑换球数不足"});
  press(gift.UpButtons[21]);
  pressPrize(18);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"a20217160100"});
  // The close button hides the window; its counts and page stay, and showing it again shows
  // the same page's rows only.
  press(gift.CloseButton);
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(gift.Visible);
  EXPECT_EQ(ChangeGiftForm(), &gift);
  gift.ShowWindow();
  EXPECT_EQ(gift.Page, 3);
  EXPECT_EQ(gift.Held[1], 3);
  EXPECT_EQ(shownKinds(), std::vector<int>{21});
}

// The arrows are three-frame strips: the window shows the normal frame only, and the pressed one
// for a moment after a press.
TEST(WordBallExchangeWindow, ArrowsShowOneFrameOfTheirStrips) {
  constexpr std::uint16_t kSeed = 0x5000;
  test::ToolkitScope toolkit({{"lottery2", test::SeededMenuPicture(33, 11, kSeed)}});
  TB_ChangeGiftForm gift;
  gift.Visible = true;
  gift.ShowPage(0);
  Tqe_PlainPic& canvas = toolkit.canvas();
  // Pixels of the block at (x, y) of the screen that equal strip pixels of frame `frame`.
  const auto fromFrame = [&](std::int32_t x, std::int32_t y, int frame) {
    int same = 0;
    for (std::int32_t dy = 0; dy < 11; ++dy)
      for (std::int32_t dx = 0; dx < 11; ++dx)
        same += canvas.Pixel(x + dx, y + dy) == kSeed + 11 * frame + dx + 64 * dy ? 1 : 0;
    return same;
  };
  const std::int32_t x = gift.Left + 296, y = gift.Top + 83;
  test::FakePaint paint;
  std::fill_n(canvas.Pixels(), 800 * 600, std::uint16_t{0});
  gift.PaintAndHitTest(paint);
  EXPECT_EQ(fromFrame(x, y, 0), 121);
  EXPECT_EQ(fromFrame(x + 11, y, 1), 0);
  EXPECT_EQ(fromFrame(x + 22, y, 2), 0);
  gift.UpButtons[0]->MouseLeftDown(0, 0, 0);
  gift.PaintAndHitTest(paint);
  EXPECT_EQ(fromFrame(x, y, 1), 121);
}

TEST_F(WordBallTest, KingCardLowersRowSeventeen) {
  TB_ChangeGiftForm& gift = *TB_ChangeGiftForm::Open();
  gift.SetHeldCounts(fx::CardRecords({{18, 2}}));
  TB_ChooseWordForm* chooser = TB_ChooseWordForm::Open();
  EXPECT_EQ(TB_ChooseWordForm::kOffered, 21);
  chooser->Choose("?");
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请选择所要的字"});
  EXPECT_EQ(chooser->Words->IndexOf(WordText(21)), -1);  // the last kind is not offered
  chooser->Words->SetText(chooser->Words->ItemText(4));
  chooser->Choose(chooser->Words->GetText());
  EXPECT_EQ(Sent(), std::vector<std::string>{"a20305"});
  EXPECT_EQ(gift.Held[17], 1);
  EXPECT_EQ(ChooseWordForm(), nullptr);
}

TEST_F(WordBallTest, TradeOffersConfirmAndTrade) {
  WordBallMode() = 1;
  TB_ChangeWordForm& trade = *TB_ChangeWordForm::Open();
  for (const TB_ListBox* list : trade.Lists) {
    EXPECT_TRUE(list->ShowHint);
    EXPECT_EQ(Utf8(list->Hint), "请点选项目输入数量");
  }
  trade.SetHeldCounts(fx::CardRecords({{3, 3}, {5, 1}}));
  trade.OfferWords(2, 4);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"数字已超过上限"});
  trade.OfferWords(2, 3);
  trade.OfferWords(4, 1);
  trade.OfferWords(2, 0);
  trade.OfferWords(4, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a206030300", "a206030300050100", "a206050100", "a206"}));
  trade.OfferWords(2, 2);
  trade.SetHeldCounts(fx::CardRecords({{3, 5}}));  // a count list keeps the offer
  EXPECT_EQ(trade.Offers[0][2], 2);
  EXPECT_EQ(trade.Lists[0]->GetItem(2).Text(), Bytes(WordText(2)) + "x 2");
  trade.SetPartnerOffer(6, 9);
  EXPECT_EQ(trade.Lists[1]->GetItem(6).Text(), Bytes(WordText(6)) + "x 9");
  trade.ClearOffer(1);
  EXPECT_EQ(trade.Lists[1]->GetItem(6).Text(), Bytes(WordText(6)) + "x 0");
  OwnRole().Money = 1000;
  trade.OfferMoney(1001);
  trade.OfferMoney(700);
  trade.Trade();  // not before confirming
  trade.MouseLeftDown({}, trade.Left + 60, trade.Top + 340);  // the confirm picture
  trade.Confirm();
  trade.MouseLeftDown({}, trade.Left + 150, trade.Top + 340);  // the trade picture
  EXPECT_EQ(Sent(), (std::vector<std::string>{"a206030200", "a20bbc020000", "a207", "a208"}));
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"数字已超过上限"});
  trade.PressClose();
  EXPECT_EQ(Sent(), std::vector<std::string>{"a209"});
  EXPECT_EQ(ChangeWordForm(), nullptr);
}

// The trading window and the word chooser take the presses over them (the confirm and trade
// pictures, the chooser's face), and the own list takes those over its rows.
TEST_F(WordBallTest, TradingWindowAndChooserTakeThePressesOverThem) {
  TB_ChangeWordForm& trade = *TB_ChangeWordForm::Open();
  trade.ShowWindow();
  HitObject* const tradeWindow = &trade;
  const struct {
    const char* name;
    std::int32_t x, y;
    HitObject* target;
  } cases[] = {
      {"confirm picture", trade.Left + 60, trade.Top + 340, tradeWindow},
      {"trade picture", trade.Left + 150, trade.Top + 340, tradeWindow},
      {"own list", trade.Left + 39 + 20, trade.Top + 37 + 20, trade.Lists[0]},
      {"outside", trade.Left - 5, trade.Top + 340, nullptr},
  };
  for (const auto& c : cases) {
    test::FakePaint probe;
    probe.x = c.x;
    probe.y = c.y;
    trade.PaintAndHitTest(probe);
    EXPECT_EQ(probe.hit, c.target) << c.name;
  }
  trade.SetVisible(false);
  test::FakePaint hidden;
  hidden.x = trade.Left + 60;
  hidden.y = trade.Top + 340;
  trade.PaintAndHitTest(hidden);
  EXPECT_EQ(hidden.hit, nullptr);

  TB_ChooseWordForm& chooser = *TB_ChooseWordForm::Open();
  test::FakePaint title;
  title.x = chooser.Left + 120;
  title.y = chooser.Top + 30;
  chooser.PaintAndHitTest(title);
  EXPECT_EQ(title.hit, &chooser);
}

}  // namespace
}  // namespace xv
