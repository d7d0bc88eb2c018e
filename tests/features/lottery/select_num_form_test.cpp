// The ticket window: its refusals, the slots' editing rules, the requests it sends, the tickets
// it lists directly and through the worker, and the worker's stops.
#include <functional>
#include <thread>

#include "features/lottery/lottery_test_support.h"
#include "ui/qe_button.h"
#include "ui/tb_combo_box.h"
#include "ui/tb_image.h"

namespace xv {
namespace {

using test::Numbers;

// Drives the ticket window by filling slots with Put, calling the click handlers and reading back
// notes, sent records and the ticket list. Slot indexes choose the group: Put(0) fills the main
// board, Put(50) group two of a combination and Put(100) the preferred numbers of a smart package.
// Small packages are listed within ComposeClick, while large ones run on a worker thread that a
// test has to wait for or stop before it relies on the final count.
class SelectNumFormTest : public test::LotteryTest {
 protected:
  // Spins until the worker has ended, then calls SyncComposer on the test's own thread. Totals and
  // buttons are read only after that.
  void WaitForWorker() {
    while (Form().ComposerRunning()) std::this_thread::yield();
    Form().SyncComposer();
  }
  // Joins count and price as the window shows them, so two tickets at 2000 read "2/4000".
  std::string Totals() { return std::string(Form().CountText()) + "/" + std::string(Form().AmountText()); }
  // Gives two lowercase digits per byte, the high half first. The unsigned char keeps bytes from
  // 0x80 up from becoming negative indexes into kDigits.
  static std::string Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
      out += kDigits[c >> 4];
      out += kDigits[c & 15];
    }
    return out;
  }
};

TEST_F(SelectNumFormTest, EveryRefusalNotesAndSendsNothing) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<void()> act;
    const char* note;
  };
  TB_SelectNumForm& f = Form();
  // The short sums sit one below the price: 1999 against 2000 for one ticket, 5999 against 6000
  // for three. In the last combination case k is 1, so one number and group two's three make only
  // four of six.
  const std::vector<Case> cases = {
      {"own pick, a position empty", [&] { Put(0, {1, 2, 3, 4, 5}); }, [&] { f.BuyClick(); }, "请选择六个数字"},
      {"own pick generated, a position empty", [&] { Put(0, {1, 2}); }, [&] { f.ComposeClick(); }, "请选择六个数字"},
      {"own pick, money short", [&] { Put(0, {1, 2, 3, 4, 5, 6}); OwnRole().Money = 1999; }, [&] { f.BuyClick(); }, "钱不够"},
      {"full package of five", [&] { f.FullPackageClick(); Put(0, {1, 2, 3, 4, 5}); }, [&] { f.BuyClick(); }, "数字要六个以上"},
      {"full package of five generated", [&] { f.FullPackageClick(); Put(0, {1, 2, 3, 4, 5}); }, [&] { f.ComposeClick(); },
       "数字要六个以上"},
      {"smart package, 37 excluded",
       [&] {
         f.SmartPackageClick();
         Put(100, {40});
         // 37 exclusions are refused here, while the smart package test lists tickets with 36.
         for (int n = 1; n <= 37; ++n) Put(n - 1, {n});
       },
       [&] { f.BuyClick(); }, "可用的数字不足六个"},
      {"smart package, none preferred", [&] { f.SmartPackageClick(); Put(0, {1}); }, [&] { f.ComposeClick(); },
       "至少要选一个优先使用的号码"},
      {"combination, k not an entry", [&] { f.CombinationPackageClick(); Put(0, {1}); Put(50, {2, 3, 4, 5, 6}); f.KCombo->SetText("6"); },
       [&] { f.ComposeClick(); }, "请选择选项"},
      {"combination, group two empty", [&] { f.CombinationPackageClick(); Put(0, {1, 2}); }, [&] { f.BuyClick(); },
       "第一、二组号码至少各一个"},
      {"combination, too few for six", [&] { f.CombinationPackageClick(); Put(0, {1}); Put(50, {2, 3, 4}); }, [&] { f.BuyClick(); },
       "可用的数字不足六个"},
      {"sales closed, buy", [&] { Put(0, {1, 2, 3, 4, 5, 6}); f.SalesClosed = 1; }, [&] { f.BuyClick(); }, "目前尚不能购买"},
      {"sales closed, computer pick", [&] { f.SalesClosed = 1; }, [&] { f.ComputerPickClick(); }, "目前尚不能购买"},
      {"computer picks past 16 bits", [] {}, [&] { f.ComputerPickCountEntered(true, 65536); }, "每一期上限为1000组"},
      {"computer picks, money short", [&] { OwnRole().Money = 5999; }, [&] { f.ComputerPickCountEntered(true, 3); }, "钱不够"},
  };
  for (const Case& c : cases) {
    // The cases share one window, so mode, sales flag, k and money are put back before arrange
    // changes them.
    f.OwnPickClick();
    f.SalesClosed = 0;
    f.KCombo->SetText("1");
    OwnRole().Money = 1000000;
    c.arrange();
    // Notes and records left by arrange are dropped, so the checks below see act alone.
    TakeNotes();
    Sent();
    // Read after arrange, which may switch tabs itself. A refused computer pick must leave this
    // mode in place.
    const LotteryMode mode = f.Mode;
    c.act();
    EXPECT_EQ(TakeNotes(), std::vector<std::string>{c.note}) << c.name;
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << c.name;
    EXPECT_EQ(f.Mode, mode) << c.name;
  }
}

TEST_F(SelectNumFormTest, OwnPickRefusesAChosenNumberAndBuysWithExactlyTheTicketPrice) {
  TB_SelectNumForm& f = Form();
  // The second 7 is aimed at slot 1 and refused. The own pick keeps six fixed places, with 0 for
  // an empty one.
  Put(0, {7, 7});
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"这个数字你已经选了"});
  EXPECT_EQ(f.ListA, Numbers({7, 0, 0, 0, 0, 0}));
  Put(1, {12, 3, 44, 25, 1});
  OwnRole().Money = 2000;
  f.BuyClick();
  // The numbers go out in slot order, unsorted: 7, 12, 3, 44, 25, 1 become 07 0c 03 2c 19 01.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a215070c032c1901"});
  // Generated, the pick is listed in its plain form.
  f.ComposeClick();
  ASSERT_EQ(f.TicketCount(), 1u);
  EXPECT_EQ(f.TicketText(0), "7, 12, 3, 44, 25, 1");
  f.AddTicket({1, 2, 3, 4, 5, 10});
  EXPECT_EQ(f.TicketText(1), "01 ,02 ,03 ,04 ,05 ,10");
  EXPECT_EQ(Totals(), "2/4000");
}

TEST_F(SelectNumFormTest, FullPackagesCountAndCostInSixtyFourBits) {
  TB_SelectNumForm& f = Form();
  f.FullPackageClick();
  // Exactly six numbers make one ticket, listed ascending although they were put in descending.
  Put(0, {6, 5, 4, 3, 2, 1});
  f.ComposeClick();
  ASSERT_EQ(f.TicketCount(), 1u);
  EXPECT_EQ(f.TicketText(0), "01 ,02 ,03 ,04 ,05 ,06");
  // Seven numbers give C(7,6) = 7 tickets. A count of 7 and not 8 shows that the new package
  // replaces the earlier one.
  Put(6, {9});
  f.ComposeClick();
  EXPECT_EQ(f.TicketCount(), 7u);
  EXPECT_EQ(Totals(), "7/14000");
  Put(7, {10, 11, 12});
  // Ten numbers give C(10,6) = 210 tickets, or 420000, so this is one short.
  OwnRole().Money = 419999;
  f.BuyClick();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"钱不够"});
  OwnRole().Money = 420000;
  f.BuyClick();
  // The body is 49 bytes: ten numbers in slot order and 39 zero bytes, which are 78 hex digits.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a217" + Hex(Numbers({6, 5, 4, 3, 2, 1, 9, 10, 11, 12})) + std::string(78, '0')});
  // All 49: a price past what 32-bit money holds is refused, never wrapped.
  f.SelectAllClick();
  EXPECT_EQ(f.ListA.size(), 49u);
  EXPECT_TRUE(f.BoardOne[48]->Visible);
  // C(49,6) is 13983816 tickets, or 27967632000. Cut to 32 bits that would be 2197828224, which
  // this largest possible purse could pay.
  OwnRole().Money = 0xFFFFFFFF;
  f.BuyClick();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"钱不够"});
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(SelectNumFormTest, SmartPackageKeepsPreferredAndExcludedApart) {
  TB_SelectNumForm& f = Form();
  f.SmartPackageClick();
  // On this tab the main board holds the excluded numbers, kept in ListB. The slot after the last
  // number is shown as the next free one.
  Put(0, {8, 9, 10});
  EXPECT_TRUE(f.BoardOne[3]->Visible);
  // Preferring an excluded number takes it off the excluded board, whose slots close the gap.
  Put(100, {9});
  EXPECT_EQ(f.ListA, Numbers({9}));
  EXPECT_EQ(f.ListB, Numbers({8, 10}));
  EXPECT_FALSE(f.BoardOne[3]->Visible);
  // A slot's picture starts at 25 times its number, so the 10 has moved to slot 1 and slot 2 is
  // back at the empty picture at 0.
  EXPECT_EQ(f.BoardOne[1]->SourceRect.left, 25 * 10);
  EXPECT_EQ(f.BoardOne[2]->SourceRect.left, 0);
  f.ClearClick();
  Put(100, {1, 2, 3, 4, 5});
  EXPECT_TRUE(f.Preferred[4]->Visible);
  f.ComposeClick();
  // Five preferred numbers leave one place, filled in turn by each of the other 44.
  EXPECT_EQ(f.TicketCount(), 44u);
  f.BuyClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 14), "a2180102030405");
  // Two leading bytes and a body of 53, doubled because Sent gives two hex digits per byte.
  EXPECT_EQ(sent[0].size(), 2 * (2 + 53u));
  EXPECT_EQ(sent[0].substr(14, 4), "0607");  // the usable numbers, ascending
  // Preferred numbers lead each ticket sorted, whatever order they were put in.
  f.ClearClick();
  Put(100, {45, 40});
  // 49 less 36 excluded and 2 preferred leaves 11 numbers for four places: C(11,4) = 330, still
  // listed without the worker.
  for (int n = 1; n <= 36; ++n) Put(n - 1, {n});
  f.ComposeClick();
  EXPECT_FALSE(f.ComposerRunning());
  ASSERT_EQ(f.TicketCount(), 330u);
  EXPECT_EQ(Totals(), "330/660000");
  EXPECT_EQ(f.TicketText(0), "40 ,45 ,37 ,38 ,39 ,41");
  EXPECT_EQ(f.TicketText(329), "40 ,45 ,46 ,47 ,48 ,49");
}

TEST_F(SelectNumFormTest, CombinationLowersKAndSendsBothGroups) {
  TB_SelectNumForm& f = Form();
  f.CombinationPackageClick();
  Put(0, {9, 2});
  Put(50, {11, 12, 13, 14, 15});
  // Group one has only two numbers, so generating lowers k from 5 to 2.
  f.KCombo->SetText("5");
  f.ComposeClick();
  EXPECT_EQ(f.KCombo->GetText(), "2");
  EXPECT_EQ(f.TicketCount(), 5u);  // both of group one, four of the five
  f.KCombo->SetText("1");
  f.ClearTickets();
  f.ComposeClick();
  ASSERT_EQ(f.TicketCount(), 2u);
  // Group one is walked in the order it was put in, so the 9 comes before the 2.
  EXPECT_EQ(f.TicketText(0), "09 ,11 ,12 ,13 ,14 ,15");
  EXPECT_EQ(f.TicketText(1), "02 ,11 ,12 ,13 ,14 ,15");
  f.BuyClick();
  // The body is k, group one padded to 48 bytes, a byte of 5, then group two padded to 48.
  const Bytes head = Numbers({1, 9, 2}) + Bytes(46, '\0') + Numbers({5});
  const Bytes tail = Numbers({11, 12, 13, 14, 15}) + Bytes(43, '\0');
  EXPECT_EQ(Sent(), std::vector<std::string>{"a219" + Hex(head) + Hex(tail)});
  // A number in group one leaves group two; group one stops growing at 21 numbers.
  Put(2, {11});
  EXPECT_EQ(f.ListB, Numbers({12, 13, 14, 15}));
  // Group one holds 9, 2 and 11 here. Each number goes to the slot just past the end, and the 18
  // values from 20 to 37 bring it to 21.
  for (int n = 20; n < 38; ++n) f.SetSlotNumber(static_cast<std::int32_t>(f.ListA.size()), static_cast<std::uint8_t>(n));
  EXPECT_EQ(f.ListA.size(), 21u);
  EXPECT_TRUE(f.BoardOne[20]->Visible);
  // At 21 numbers no further free slot is offered.
  EXPECT_FALSE(f.BoardOne[21]->Visible);
}

TEST_F(SelectNumFormTest, ClearingASlotMovesTheLaterNumbersForward) {
  TB_SelectNumForm& f = Form();
  f.FullPackageClick();
  Put(0, {4, 8, 15, 16});
  // Number 0 clears a slot. Slot 3, which held the 16, becomes the free one and slot 4 is hidden.
  f.SetSlotNumber(1, 0);
  EXPECT_EQ(f.ListA, Numbers({4, 15, 16}));
  EXPECT_EQ(f.BoardOne[1]->SourceRect.left, 25 * 15);
  EXPECT_EQ(f.BoardOne[2]->SourceRect.left, 25 * 16);
  EXPECT_EQ(f.BoardOne[3]->SourceRect.left, 0);
  EXPECT_TRUE(f.BoardOne[3]->Visible);
  EXPECT_FALSE(f.BoardOne[4]->Visible);
  // Past the end nothing happens.
  f.SetSlotNumber(10, 0);
  EXPECT_EQ(f.ListA, Numbers({4, 15, 16}));
}

TEST_F(SelectNumFormTest, TheWorkerListsLargePackagesAndSwapsTheButtonsBack) {
  TB_SelectNumForm& f = Form();
  f.FullPackageClick();
  // C(13,6) = 1716 tickets, enough to go to the worker.
  for (int n = 1; n <= 13; ++n) Put(n - 1, {n});
  f.ComposeClick();
  // Checked before the wait, since the two buttons are swapped back by its end.
  EXPECT_FALSE(f.GenerateButton->Visible);
  EXPECT_TRUE(f.StopButton->Visible);
  WaitForWorker();
  EXPECT_EQ(f.TicketCount(), 1716u);
  EXPECT_EQ(Totals(), "1716/3432000");
  EXPECT_TRUE(f.GenerateButton->Visible);
  EXPECT_FALSE(f.StopButton->Visible);
  EXPECT_EQ(f.TicketText(0), "01 ,02 ,03 ,04 ,05 ,06");
  EXPECT_EQ(f.TicketText(1715), "08 ,09 ,10 ,11 ,12 ,13");
}

TEST_F(SelectNumFormTest, StopsTabSwitchesAndSecondPackagesJoinTheRunningWorker) {
  TB_SelectNumForm& f = Form();
  // All 49 numbers make nearly 14 million tickets, so the run should still be going when the next
  // step interrupts it. The ASSERT leaves only this lambda.
  const auto startAll = [&] {
    f.FullPackageClick();
    f.SelectAllClick();
    f.ComposeClick();
    ASSERT_TRUE(f.StopButton->Visible);
  };
  // The stop button: what was listed stays and is counted, the generate button is back.
  startAll();
  while (f.TicketCount() == 0) std::this_thread::yield();
  f.StopClick();
  EXPECT_FALSE(f.ComposerRunning());
  const std::uint64_t listed = f.TicketCount();
  EXPECT_GT(listed, 0u);
  // 13983816 is the full C(49,6); a lower count shows the run was cut short.
  EXPECT_LT(listed, 13983816u);
  EXPECT_EQ(Totals(), std::to_string(listed) + "/" + std::to_string(listed * 2000));
  EXPECT_TRUE(f.GenerateButton->Visible);
  EXPECT_FALSE(f.StopButton->Visible);
  // A tab switch stops the worker before it empties the list.
  startAll();
  f.SmartPackageClick();
  EXPECT_FALSE(f.ComposerRunning());
  EXPECT_EQ(f.TicketCount(), 0u);
  // A second large package frees the first worker before it starts.
  startAll();
  // Shortens the list directly to 13 numbers. Exactly 1716 tickets afterwards means none of the
  // first run's remain.
  f.ListA = f.ListA.substr(0, 13);
  f.ComposeClick();
  WaitForWorker();
  EXPECT_EQ(f.TicketCount(), 1716u);
  // A ticket bought meanwhile ends a run before it is appended.
  startAll();
  f.AddTicket({1, 2, 3, 4, 5, 6});
  EXPECT_FALSE(f.ComposerRunning());
  // The added ticket must be last; a worker still appending could put others behind it.
  EXPECT_EQ(f.TicketText(f.TicketCount() - 1), "01 ,02 ,03 ,04 ,05 ,06");
  EXPECT_TRUE(f.GenerateButton->Visible);
  EXPECT_FALSE(f.StopButton->Visible);
}

TEST_F(SelectNumFormTest, ComputerPicksAskForACountAndSendIt) {
  TB_SelectNumForm& f = Form();
  // Gives the tab switch a ticket to remove.
  f.AddTicket({1, 2, 3, 4, 5, 6});
  f.ComputerPickClick();
  EXPECT_EQ(f.Mode, LotteryMode::ComputerPick);
  EXPECT_EQ(f.TicketCount(), 0u);
  EXPECT_FALSE(f.BuyButton->Visible);
  // A cancelled dialog is ignored whatever its count, and a confirmed 0 sends nothing either.
  f.ComputerPickCountEntered(false, 5);
  f.ComputerPickCountEntered(true, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  f.ComputerPickCountEntered(true, 3);
  // The count follows a216 as 16 bits, low byte first: 3 is 0300.
  EXPECT_EQ(Sent(), std::vector<std::string>{"a2160300"});
}

TEST_F(SelectNumFormTest, TheListShowsOnlyItsRowsOfTheWholeCount) {
  TB_SelectNumForm& f = Form();
  // Tickets 2 to 6 repeat a number, and AddTicket lists them all the same.
  for (int i = 1; i <= 40; ++i) f.AddTicket({static_cast<std::uint8_t>(i), 2, 3, 4, 5, 6});
  f.ShowSelectNumForm();
  f.List->SetTopIndex(30);
  MenuHandler()->PaintWindows();
  EXPECT_EQ(f.List->Count, 40);
  EXPECT_EQ(f.List->TopIndex, 30u);
  // A click on the list's first shown row toggles ticket 30 only.
  f.List->OnItemClick(30);
  EXPECT_TRUE(f.TicketSelected(30));
  // The handler gets the index in the whole list, so marking by screen row would have hit ticket
  // 0.
  EXPECT_FALSE(f.TicketSelected(0));
}

}  // namespace
}  // namespace xv
