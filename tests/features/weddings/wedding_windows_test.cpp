// The wedding windows: the booking grid (labels, the time rules, the own booking, the sent cell),
// the gift window (refusals, scrolling, what OK sends), the proposal (its rules, its single
// answer and the time-out) and the invitations (the friend pop-up and the results' scrolling,
// both by mouse).
#include <memory>

#include "features/weddings/ods_ask_marry.h"
#include "features/weddings/ods_book_wedding.h"
#include "features/weddings/ods_invitations.h"
#include "features/weddings/ods_wed_gift.h"
#include "features/weddings/wedding_mouse.h"
#include "features/weddings/wedding_windows.h"
#include "client/qe_gameset.h"
#include "fixture_writers/wedding_bodies.h"
#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "support/ui/fake_paint.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/qe_tab_button.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using namespace xv::literals;

// The pictures the mouse tests press: buttons are strips of two frames, every pixel opaque.
std::vector<MrgEntrySpec> WeddingPictures() {
  // The same seed is used for each size, so the pictures are fixed from run to run and the mouse
  // tests cannot depend on random pixels.
  const auto picture = [](const char* name, int w, int h) {
    return MrgEntrySpec{name, MenuPictureEntry(w, h, SeededPixels(w, h, 1))};
  };
  return {picture("ivt005", 34, 20), picture("npg001", 30, 15), picture("npg002", 30, 15),
          picture("scr007", 24, 12), picture("scr008", 24, 12), picture("scr005", 10, 10),
          picture("tab001", 112, 20), picture("tab002", 112, 20), picture("tab001s", 112, 20),
          picture("tab002s", 112, 20)};
}

class WeddingWindowsTest : public FamilyTest {
 protected:
  // The base fixture comes first, then the shared dialogs and the UI system, and only then the
  // wedding windows that are opened on top of them. The booking test answers the shared OK/Cancel
  // form, so without these steps there would be nothing to answer.
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ConnectWeddingWindows();
    // The booking list recognises the player's own record by name, so the own player must be
    // called exactly 我 in GBK. If no own player exists yet, one is added under the own id.
    if (Tqe_Player* own = Own().Player()) own->Name = fixture::Gbk("我");
    else AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
  }
  // The queues run after the windows are closed, so pending closes are finished while the menu
  // handler and the base fixture still stand. FamilyTest goes down last because it was set up
  // first.
  void TearDown() override {
    CloseWeddingWindows();
    MenuHandler()->ProcessQueues();
    DestroyGameSet();
    // The friend pop-up test switches this setting to 1. Putting it back to 0 keeps that choice
    // from reaching the next test.
    SetChineseType(0);
    FamilyTest::TearDown();
  }
  // Answers the question that is open on the shared OK/Cancel form, so it belongs directly after
  // the click that raised it.
  static void Answer(bool ok) { OKCancelForm()->Answer(ok); }
  // Puts one invitation card into item list 3. OpenSendInvitation looks for it there and without
  // it opens no window, leaving only the note 身上没有喜帖.
  void HoldInvitationCard() {
    auto& list3 = OwnRole().ItemList(3);
    list3.Length = 1;
    list3.Entries[0] = {TOds_SendInvitation::kInvitationCard, 0, 0, 1, 0, 0};
  }
  // As a member it is built before SetUp runs and destroyed after TearDown, so the pictures exist
  // for as long as a window can use them.
  ToolkitScope toolkit{WeddingPictures()};
  // A click on a booking cell.
  static void ClickCell(TOds_BookWedding& w, int c, int r) {
    // Cells are 72 wide and 42 high and start at (104, 124) inside the window; the extra 5 moves
    // the press off the cell's edge. Cell (2, 1) is pressed at Left + 253, Top + 171.
    w.MouseLeftDown({}, w.Left + 104 + 72 * c + 5, w.Top + 124 + 42 * r + 5);
  }
};

TEST_F(WeddingWindowsTest, BookingLabelsCrossTheYearAndNamesSplitOnCharacters) {
  TOds_BookWedding& w = OpenBookWedding();
  // A day is 96 units, a month 30 days (2880) and a year 12 months (34560). Eleven months and 27
  // days past a year's start is therefore the 28th of month 12, and the label after 12/30 must be
  // the first of month 1.
  w.SetBaseDate(34560 + 11 * 2880 + 27 * 96);  // month 12, day 28
  std::string labels;
  // Only the day label is padded to two characters, which is why the expected text has "1/ 1" with
  // the space after the slash.
  for (int i = 0; i < 8; ++i) labels += w.MonthLabel[static_cast<std::size_t>(i)] + "/" + w.DayLabel[static_cast<std::size_t>(i)] + " ";
  EXPECT_EQ(labels, "12/28 12/29 12/30 1/ 1 1/ 2 1/ 3 1/ 4 1/ 5 ");
  struct Case {
    Bytes name;
    std::size_t first, second;
  };
  // Up to 8 bytes stay on one line. A longer name breaks after 7 bytes, or after 8 where byte 7 is
  // the first half of a double-byte character: five characters give 8 + 2, but with a leading "a"
  // the seventh byte ends a character and the split is 7 + 4. The second line takes 7 bytes at
  // most here, so 16 letters lose their last two.
  const Case cases[] = {{fixture::Gbk("一二三四五"), 8, 2}, {"abcdefghijkl", 7, 5}, {"abcdefghijklmnop", 7, 7}, {"abcdefgh", 8, 0},
                        {"a" + fixture::Gbk("一二三四五"), 7, 4}};
  for (const Case& c : cases) {
    const auto lines = SplitWeddingName(c.name);
    EXPECT_EQ(lines[0].size(), c.first) << c.name;
    EXPECT_EQ(lines[1].size(), c.second) << c.name;
  }
}

TEST_F(WeddingWindowsTest, TheGiftHintShowsEveryJoinedTextThatIsNotBlank) {
  struct Case {
    Bytes giftText, hint;
  };
  // Only an empty text or one made of spaces gives no hint. Underscores count as text, so "__"
  // still gets the prefix.
  const Case cases[] = {{"", ""},
                        {"   ", ""},
                        {"__", fixture::Gbk("抽奖礼品：") + "__"},
                        {fixture::Gbk("玉镯__"), fixture::Gbk("抽奖礼品：玉镯__")}};
  for (const Case& c : cases) EXPECT_EQ(WeddingGiftHint(c.giftText), c.hint) << c.giftText;
}

TEST_F(WeddingWindowsTest, BookableAndCancellableCellsByTheDoubleHour) {
  // At double hour 3: today's first three thirds are past, the fourth may still be booked.
  EXPECT_FALSE(WeddingCellBookable(0, 0, 3));
  // The arguments are day column, row and current double hour, with three double hours to a row.
  // Row 2 starts at 6, three away from 3, and is refused; row 3 starts at 9, six away, and is
  // accepted.
  EXPECT_FALSE(WeddingCellBookable(0, 2, 3));
  EXPECT_TRUE(WeddingCellBookable(0, 3, 3));
  // The distance runs on across midnight. Tomorrow's first row starts at 12 counted from today:
  // from 9 it is three away and refused, from 8 it is four away and accepted.
  EXPECT_FALSE(WeddingCellBookable(1, 0, 9));
  EXPECT_TRUE(WeddingCellBookable(1, 0, 8));
  EXPECT_TRUE(WeddingCellBookable(1, 1, 11));
  // Cancelling needs a shorter lead than booking. Row 1 starts at 3 and can still be cancelled at
  // 1, two away, while tomorrow's first row at 12 can no longer be cancelled at 11, one away.
  EXPECT_FALSE(WeddingCellCancellable(0, 0, 0));
  EXPECT_TRUE(WeddingCellCancellable(0, 1, 1));
  EXPECT_FALSE(WeddingCellCancellable(1, 0, 11));

  // The window takes the current double hour from the scene, so it is set before the first click.
  // With 3, today's row 2 is refused as in the direct calls above.
  SceneCtrl()->DoubleHour = 3;
  // The first byte of the written body is cut off because ShowBookings is handed only what follows
  // it.
  const Bytes body = fixture::BookingListBody(1, 960, {}).substr(1);
  TOds_BookWedding& w = OpenBookWedding();
  w.ShowBookings(1, body);
  ClickCell(w, 0, 2);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"预约时间已过"}));
  // Two days ahead is far enough, so the click raises a question. Answering yes writes the own
  // name into the cell without sending anything; sending waits for ConfirmClick.
  ClickCell(w, 2, 1);
  Answer(true);
  EXPECT_EQ(w.At(2, 1).Name, fixture::Gbk("我"));
  // Booked and cancelled again in the same window: nothing is sent.
  ClickCell(w, 2, 1);
  Answer(true);
  EXPECT_TRUE(w.At(2, 1).Name.empty());
  // Confirm compares the result with the state at opening, not the clicks made, so a booking that
  // was taken back sends nothing, yet the window still closes.
  w.ConfirmClick();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(BookWeddingWindow(), nullptr);

  TOds_BookWedding& again = OpenBookWedding();
  again.ShowBookings(1, body);
  ClickCell(again, 3, 0);
  Answer(true);
  // Three days of 96 units add 288 and row 0 adds nothing. The sum goes out in four bytes, low
  // byte first, after the two leading bytes 8a 02.
  again.ConfirmClick();
  // 960 + 3 days: 1248 = 0x4E0.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a02e0040000"}));
}

TEST_F(WeddingWindowsTest, AnOwnBookingInTheListRefusesAnother) {
  // Slot 6 (column 1, row 1) holds the own name; slot 40 and a cut record are dropped.
  const Bytes body = fixture::BookingListBody(
                         1, 960,
                         {{6, fixture::WeddingRecord(0, fixture::Gbk("我"))}, {40, fixture::WeddingRecord(0, "stray")},
                          {7, fixture::WeddingRecord(0, "other")}})
                         .substr(1) +
                     "\x09short";
  TOds_BookWedding& w = OpenBookWedding();
  w.ShowBookings(1, body);
  // Finding the own name in the list sets the mark both in the window and on the command form, so
  // the two must stay in step.
  EXPECT_EQ(w.AlreadyBooked, 1);
  EXPECT_EQ(CommandForm().AlreadyBooked, 1);
  // Slots count from 1 down the columns, four rows each: slot 7 is (7 - 1) = 6 = 1 * 4 + 2, hence
  // column 1, row 2.
  EXPECT_EQ(w.At(1, 2).Name, "other");
  int named = 0;
  // Looking at all 32 cells proves that neither the slot beyond the grid nor the cut record left a
  // name anywhere; only the own booking and "other" remain.
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < 4; ++r) named += w.At(c, r).Name.empty() ? 0 : 1;
  EXPECT_EQ(named, 2);
  ClickCell(w, 1, 1);  // the own cell: nothing while already booked
  ClickCell(w, 5, 2);
  // Comparing the whole list also shows that the click on the own cell gave no note of its own.
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"这八天内不能重复预约"}));
  w.ConfirmClick();
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(WeddingWindowsTest, GiftsAreRefusedPlacedReturnedAndSent) {
  NameItem(40386, 30, "喜帖");
  NameItem(12020, 31, "宝刀");
  NameItem(100, 32, "玉佩");
  NameItem(101, 33, "铜镜");
  // The handling class alone makes item 101 unfit as a gift; item 100 keeps its default class and
  // is the one id the loop expects to pass.
  ItemTable[33].handlingClass = 8;
  for (std::uint16_t id : {40386, 12020, 100, 101}) EXPECT_EQ(WeddingGiftAllowed(id, 3), id == 100) << id;
  // The second argument matters for the invitation card: 40386 is refused with 3 but allowed with
  // 1.
  EXPECT_TRUE(WeddingGiftAllowed(40386, 1));

  auto& list = OwnRole().ItemList(1);
  // The scroll range follows the list's length, not the number of filled entries: length 6 gives
  // one step although only three entries are set.
  list.Length = 6;
  list.Entries[0] = {100, 1, 2, 1, 0, 0};
  list.Entries[1] = {101, 0, 0, 1, 0, 0};
  list.Entries[2] = {100, 1, 2, 1, 18, 0};  // bound: never offered
  TOds_WedGift& w = OpenWedGift(1, {});
  EXPECT_EQ(w.ScrollMaxOf(1), 1);
  EXPECT_EQ(w.ScrollMaxOf(2), 0);
  EXPECT_FALSE(TOds_WedGift::IsOffered(w.Entries[0][2], 1));
  // A refused gift leaves a note and takes no slot, so the click below still finds the first one
  // empty.
  w.PutGift(0, 1, 1);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此物品不能当奖品"}));
  w.CellReleased(*w.Cells[0][0]);  // a click places it in the first empty slot
  EXPECT_EQ(w.GiftSlots[0]->ItemId, 100);
  // Availability 2 marks an entry whose item lies in a gift slot. Releasing the slot brings it
  // back to 1, and only then can the same entry be placed again.
  EXPECT_EQ(w.Entries[0][0].Availability, 2);
  w.SlotReleased(*w.GiftSlots[0]);
  EXPECT_EQ(w.Entries[0][0].Availability, 1);
  w.CellReleased(*w.Cells[0][0]);
  // Three slots of five bytes follow 8a 03. The filled one is 64 00 for item 100, 01 00 for the
  // second value and 02 for the third; empty slots go out as zeros, so the length never changes
  // with the number of gifts.
  w.ConfirmClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a03640001000200000000000000000000"}));
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"收到50封喜帖，可以利用「寄喜帖」指令发给亲朋好友"}));
}

TEST_F(WeddingWindowsTest, TheCurrentGiftTabLiesOverItsNeighbours) {
  TOds_WedGift& w = OpenWedGift(1, {});
  // Tabs 1 and 2 overlap from x 118 to 123.
  FakePaint paint;
  // The point lies inside the overlap, where both tabs could be hit. The hit must go to the tab
  // that was clicked last, so the current tab has to win over its neighbour in both directions.
  paint.x = w.Left + 120;
  paint.y = w.Top + 165;
  for (const int tab : {1, 2}) {
    w.TabClick(tab);
    // The same paint object serves both rounds; without the reset the first tab's hit could be
    // mistaken for a result of the second round.
    paint.hit = nullptr;
    w.PaintAndHitTest(paint);
    EXPECT_EQ(paint.hit, static_cast<HitObject*>(w.Tabs[static_cast<std::size_t>(tab - 1)])) << tab;
  }
}

TEST_F(WeddingWindowsTest, NoGiftQuestionAndUnchangedPresets) {
  TOds_WedGift& first = OpenWedGift(1, {});
  // Cancelling in mode 1 still needs an answer for the server: after the question is confirmed,
  // three empty gift records are sent under the same 8a 03 as a real choice.
  first.CancelClick();
  Answer(true);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a03000000000000000000000000000000"}));
  EXPECT_EQ(WedGiftWindow(), nullptr);
  // The queues finish the closed window before the next one of the same kind is opened.
  MenuHandler()->ProcessQueues();

  // Mode 2 with the same gift back in another slot sends nothing; a new one sends 0x08.
  NameItem(100, 32, "玉佩");
  NameItem(102, 34, "香囊");
  auto& list = OwnRole().ItemList(1);
  list.Length = 1;
  list.Entries[0] = {102, 0, 0, 1, 0, 0};
  const Bytes presets = fixture::GiftsBody({{{100, 1, 2}, {}, {}}}).substr(1);
  TOds_WedGift& second = OpenWedGift(2, presets);
  // The preset gift shows up although the player's list holds only item 102, so it comes from the
  // body and not from the inventory.
  ASSERT_EQ(second.GiftSlots[0]->ItemId, 100);
  // Confirming with the slots as they were preset sends nothing.
  second.ConfirmClick();
  EXPECT_TRUE(TakeSent().empty());
  MenuHandler()->ProcessQueues();
  TOds_WedGift& third = OpenWedGift(2, presets);
  // Slot 0 is taken by the preset, so the clicked item goes to slot 1. The message then carries
  // both gifts: 64 00 01 00 02 for the preset and 66 00 00 00 00 for item 102.
  third.CellReleased(*third.Cells[0][0]);
  EXPECT_EQ(third.GiftSlots[1]->ItemId, 102);
  third.ConfirmClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a08640001000266000000000000000000"}));
}

TEST_F(WeddingWindowsTest, ProposalRulesAndOneAnswer) {
  // A spouse id other than 0 makes accepting impossible: the window gives the note, sends nothing
  // and closes.
  OwnRole().Spouse = 3;
  OpenAskMarry(500, "q").AcceptClick();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"你已婚"}));
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_EQ(AskMarryWindow(), nullptr);
  MenuHandler()->ProcessQueues();
  OwnRole().Spouse = 0;

  FrameClock = 1000;
  TOds_AskMarry& w = OpenAskMarry(500, "q");
  w.AcceptClick();
  // The id 500 is sent in four bytes, low byte first (f4 01 00 00), followed by 01 for accepted; a
  // refusal ends in 02.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a07f401000001"}));
  // The queues must not run before this click, since w is still used after its window has
  // answered.
  w.RefuseClick();  // the window already answered
  EXPECT_TRUE(TakeSent().empty());
  MenuHandler()->ProcessQueues();

  TOds_AskMarry& late = OpenAskMarry(500, "q");
  FrameClock = 1000 + TOds_AskMarry::kAnswerTimeMs + 1;
  PaintHandler* none = nullptr;
  (void)none;
  // Two clicks on one window give a single refusal.
  late.RefuseClick();
  late.RefuseClick();
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a07f401000002"}));
}

TEST_F(WeddingWindowsTest, InvitationsToFriendsResultsAndCards) {
  const std::vector<Bytes> five = {"a", "b", "c", "d", "e"};
  // Each name is preceded by its length. The number taken is compared with the cards after a name
  // is added, so two cards let a third name through. The literals are split because "\x01a" would
  // be read as one hex escape.
  EXPECT_EQ(FriendInvitationNames(five, 2), Bytes("\x01" "a" "\x01" "b" "\x01" "c"));  // taken 3 > 2 cards
  std::vector<Bytes> hundred(100, "f");
  hundred[0] = "   ";                  // blank: skipped
  hundred[1] = Bytes(17, 'x');          // longer than 16 bytes: skipped
  // Each kept name takes two bytes, its length and "f". Of 98 usable names 51 come out even though
  // there are 60 cards, so the list has a limit of its own.
  EXPECT_EQ(FriendInvitationNames(hundred, 60).size(), 51u * 2);
  EXPECT_TRUE(FriendInvitationNames({" ", ""}, 3).empty());

  OpenSendInvitation();
  EXPECT_EQ(SendInvitationWindow(), nullptr);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"身上没有喜帖"}));
  auto& list3 = OwnRole().ItemList(3);
  list3.Length = 1;
  list3.Entries[0] = {TOds_SendInvitation::kInvitationCard, 0, 0, 1, 0, 0};
  OpenSendInvitation();
  ASSERT_NE(SendInvitationWindow(), nullptr);
  // An empty name gives a note and keeps the window open, which is why the name box can be filled
  // and sent right after.
  SendInvitationWindow()->SendClick();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"姓名不能空白"}));
  SendInvitationWindow()->NameBox->SetText("Bob");
  SendInvitationWindow()->SendClick();
  // The name is sent with its length in front: 03, then the three letters.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"8a0403426f62"}));
  EXPECT_EQ(SendInvitationWindow(), nullptr);

  std::vector<Bytes> thirteen(13, "n");
  TOds_RcvInvit& results = OpenInvitationResults();
  results.ShowSuccesses(thirteen);
  EXPECT_EQ(results.TotalRows, 13);
  EXPECT_EQ(results.DrawnRows, 12);
  // Thirteen results over twelve drawn rows leave one step; the second call must change nothing.
  results.ScrollDown();
  results.ScrollDown();
  EXPECT_EQ(results.TopRow, 1);  // rows 2..13 shown
  // Failures are appended to the successes already shown rather than replacing them.
  results.AddFailures({"m"});
  EXPECT_EQ(results.Results.back(), Bytes("失败"_gbk));

  // A record with time 0 opens no card and gives only the note that the wedding is over.
  OpenInvitationCard(fixture::WeddingRecord(0, ""));
  EXPECT_EQ(InvitationCardWindow(), nullptr);
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"婚礼已经结束"}));
  MenuHandler()->ProcessQueues();
  OpenInvitationCard(fixture::WeddingRecord(30, fixture::Gbk("新人")));
  ASSERT_NE(InvitationCardWindow(), nullptr);
  // With 96 units to a day, a row covers 24 of them. Time 30 falls in the second row, units 24 to
  // 47, whose double hours run from 卯 to 巳.
  EXPECT_EQ(platform::GbkToUtf8(InvitationCardWindow()->FirstHourName + InvitationCardWindow()->LastHourName), "卯巳");
  EXPECT_EQ(InvitationCardWindow()->NameOffset, 48);
}

TEST_F(WeddingWindowsTest, TheFriendPopUpPutsTheClickedFriendInTheNameBox) {
  // The send window at (300, 170): its friend button at (489, 284); the pop-up opens at
  // (350, 304), eight rows of 20 from y 326, its down button at (472, 484).
  const Bytes big5Name = "\xA4\xA4";  // one character in BIG5
  std::vector<Bytes> friends = {"ann", big5Name};
  // The loop starts at 2 because "ann" and the BIG5 name take indexes 0 and 1, so the ten friends
  // end with "f9" at index 9.
  for (int i = 2; i < 10; ++i) friends.push_back("f" + std::to_string(i));
  struct Case {
    const char* what;
    int chineseType, downClicks, row;
    Bytes expected;
  };
  // Ten friends over eight rows leave two steps. Five clicks down therefore stop at top row 2, and
  // row 7 shows friend 2 + 7 = 9. Client type 0 turns the BIG5 name into GBK, type 1 passes its
  // bytes on unchanged.
  const Case cases[] = {
      {"the first row", 0, 0, 0, "ann"},
      {"a BIG5 name in the simplified client", 0, 0, 1, fixture::Gbk("中")},
      {"a BIG5 name in the traditional client", 1, 0, 1, big5Name},
      {"after one step down the top row is the second friend", 1, 1, 0, big5Name},
      {"the last row after scrolling to the end", 0, 5, 7, "f9"},
      {"a row below the list's end picks nothing", 0, 0, 8, ""},
  };
  HoldInvitationCard();
  for (const Case& c : cases) {
    SetChineseType(c.chineseType);
    // The names must be in place before the window opens, because the pop-up is expected to hold
    // all ten of them while it is still hidden.
    CreateGameSet().FriendNames = friends;
    OpenSendInvitation();
    MenuHandler()->ProcessQueues();
    TOds_SendInvitation* w = SendInvitationWindow();
    ASSERT_NE(w, nullptr) << c.what;
    TOds_InvitPop& pop = *w->FriendPop;
    EXPECT_FALSE(pop.Visible) << c.what;
    EXPECT_EQ(pop.ItemCount, 10) << c.what;
    WeddingMouseClick(489 + 8, 284 + 10);
    ASSERT_TRUE(pop.Visible) << c.what;
    EXPECT_EQ(pop.Left, 350);
    EXPECT_EQ(pop.Top, 304);
    for (int i = 0; i < c.downClicks; ++i) WeddingMouseClick(350 + 140 - 18 + 7, 304 + 199 - 19 + 7);
    EXPECT_TRUE(pop.Visible) << c.what << ": the scroll parts keep the list open";
    // Rows start at y 326, so row 8 is pressed at 494. That is below the last row's end at 486 but
    // still inside the pop-up, which closes without touching the name box.
    WeddingMouseClick(350 + 20, 304 + 22 + 20 * c.row + 8);
    EXPECT_EQ(w->NameBox->Text, c.expected) << c.what;
    EXPECT_FALSE(pop.Visible) << c.what;
    w->Close();
    MenuHandler()->ProcessQueues();
    // No pop-up may stay registered after the window is gone, or the next case would start with a
    // pointer to a closed list.
    EXPECT_EQ(MenuHandler()->PopList, nullptr) << c.what;
  }
}

TEST_F(WeddingWindowsTest, TheResultsScrollByButtonsAndThumb) {
  // The result window's client area starts at (298, 93): the up button at (528, 153), the down
  // button at (528, 411), the thumb's travel from y 171 to 393 on screen.
  constexpr int kUpX = 298 + 230 + 6, kUpY = 93 + 60 + 6, kDownY = 93 + 318 + 6;
  constexpr int kThumbX = 298 + 231 + 5, kThumbY = 93 + 78 + 5;
  // The travel is 393 - 171 = 222 pixels, and it stands for the whole range of top rows.
  constexpr int kTravel = TOds_RcvInvit::kThumbEnd - TOds_RcvInvit::kThumbStart;
  struct Case {
    const char* what;
    int names, downClicks, drag, upClicks;
    std::int32_t topRow, thumbTop;
  };
  // Thirty names over twelve rows give 18 steps. A drag of 111 pixels means top row 111 * 18 / 222
  // = 9; one step up gives 8 and moves the thumb to 78 + 222 * 8 / 18 = 176, rounded down. Ten
  // names have no range, so the step returns a dragged thumb to 78.
  const Case cases[] = {
      {"13 names, one step down: rows 2..13, the thumb at the end", 13, 1, 0, 0, 1, 78 + kTravel},
      {"13 names, two steps down stop at the last page", 13, 2, 0, 0, 1, 78 + kTravel},
      {"30 names, the thumb dragged halfway", 30, 0, kTravel / 2, 0, 111 * 18 / kTravel, 78 + kTravel / 2},
      {"30 names, dragged halfway then a step up", 30, 0, kTravel / 2, 1, 8, 78 + kTravel * 8 / 18},
      {"30 names, the thumb dragged past the end", 30, 0, kTravel + 40, 0, 18, 78 + kTravel},
      {"10 names do not scroll; a step puts the thumb back", 10, 1, kTravel / 2, 0, 0, 78},
  };
  for (const Case& c : cases) {
    TOds_RcvInvit& results = OpenInvitationResults();
    results.ShowSuccesses(std::vector<Bytes>(static_cast<std::size_t>(c.names), "n"));
    MenuHandler()->ProcessQueues();
    ASSERT_EQ(results.Thumb->Top, TOds_RcvInvit::kThumbStart) << c.what;
    // The drag comes before the clicks: the step-up case starts from the dragged row, and the
    // ten-name case needs a moved thumb for the step to put back.
    if (c.drag != 0) WeddingMouseDrag(kThumbX, kThumbY, kThumbX, kThumbY + c.drag);
    // Both buttons share the same x, so the up button's constant serves here too.
    for (int i = 0; i < c.downClicks; ++i) WeddingMouseClick(kUpX, kDownY);
    for (int i = 0; i < c.upClicks; ++i) WeddingMouseClick(kUpX, kUpY);
    EXPECT_EQ(results.TopRow, c.topRow) << c.what;
    EXPECT_EQ(results.Thumb->Top, c.thumbTop) << c.what;
    results.Close();
    MenuHandler()->ProcessQueues();
  }
}

}  // namespace
}  // namespace xv::test
