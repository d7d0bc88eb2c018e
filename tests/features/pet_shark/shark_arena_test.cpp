// The fish-fight arena: the match list and its updates in the five rows, opening a match by the
// three questions and joining one, the room's seats, readiness, start, kick and leave, and the
// closes by the server and by the race, which send no leave request.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/minigames/orb_forms.h"
#include "features/pet_shark/orb_shark_menu.h"
#include "features/pet_shark/orb_shark_race_menu.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "messages/family_test_support.h"
#include "messages/pet_shark_record.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

// The ids show up low byte first in the expected requests: 30003 is 0x7533, so the kick of that
// player ends in 33750000.
constexpr std::int32_t kHostId = 30001, kGuestId = 30002, kThirdId = 30003, kFourthId = 30004;

// Each test opens the arena window, plays the server by handing message bodies to the arena port,
// and compares the grid, the notes and the hex of the requests sent.
class SharkArenaTest : public FamilyTest {
 protected:
  // The base is set up first, then the dialogs and the UI system, and last the windows and the
  // arena. The four players are added so that their ids resolve to names; an id outside these
  // four, such as 99999, has no name to show.
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    RegisterOrbSelectForm();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterSharkWindows();
    RegisterSharkArena();
    AddPlayer(kHostId, "甲");
    AddPlayer(kGuestId, "乙");
    AddPlayer(kThirdId, "丙");
    AddPlayer(kFourthId, "丁");
    // Emptied last, so that a test's first comparison holds just the requests of its own steps.
    Ctrl().Commute().ClearSendQueues();
  }
  // Undoes the setup from the top down: the windows go while the UI system still stands, and the
  // base is torn down last.
  void TearDown() override {
    ClearRegisteredWindows();
    ResetSharkMessagePorts();
    DestroyUiSystem();
    FamilyTest::TearDown();
  }
  // Can be called again after a close. The leaving test keeps its first reference across later
  // calls, so the window must be reused here, not replaced.
  TOrb_SharkRaceMenu& Menu() {
    EnsureWindow(RegisteredWindow::SharkRace);
    OpenWindow(RegisteredWindow::SharkRace);
    return *SharkRaceMenu();
  }
  // Hands the body straight to the arena port, past the message router. The body stays empty for
  // sub-codes sent here without content, 24 and 30.
  void Arena(std::uint8_t subCode, std::string_view body = {}) { SharkMessagePortSet().arenaMessage(subCode, body); }
  // Converts one grid row from GBK to UTF-8 so it can be compared with the literals. The row index
  // is the room number, and the columns are room numeral, host, stake and players/limit.
  static std::vector<std::string> Row(const TOrb_SharkRaceMenu& menu, int r) {
    std::vector<std::string> out;
    for (const Bytes& text : menu.Grid[static_cast<std::size_t>(r)]) out.push_back(platform::GbkToUtf8(text));
    return out;
  }
  // The own id decides whether a room is seen as its host or as a guest. Stakes of currency 1 are
  // measured against the money, those of currency 2 against the chips.
  void Own(std::int32_t id, std::uint32_t money, std::int32_t chips) {
    Role()->OwnId = static_cast<std::uint32_t>(id);
    Role()->Money = money;
    Role()->TradeableMoney = chips;
  }
  // A room of four: the host in seat 0, ready flags as given.
  Bytes RoomOfFour(std::uint8_t limit, std::vector<std::uint8_t> ready) {
    // One seat is built for each ready flag, so the number of flags is also the player count. It
    // may not exceed four, the length of the id and name tables. The limit is separate: three
    // flags with limit 4 make a room with one free seat.
    std::vector<fixture::SharkSeatFields> seats;
    const std::int32_t ids[] = {kHostId, kGuestId, kThirdId, kFourthId};
    // These names differ on purpose from the ones given to the players in SetUp, which lets a test
    // tell which of the two a seat shows.
    static const Bytes kNames[] = {fixture::Gbk("鲨0"), fixture::Gbk("鲨1"), fixture::Gbk("鲨2"), fixture::Gbk("鲨3")};
    for (std::size_t i = 0; i < ready.size(); ++i)
      seats.push_back({static_cast<std::uint32_t>(ids[i]), kNames[i], 3, 1, ready[i]});
    // The block always describes room 3, hosted by kHostId, with currency 2 and stake 100; the
    // requests and closes in the tests below rely on these values.
    return fixture::SharkRoomBlock({.room = 3, .host = kHostId, .players = static_cast<std::uint8_t>(ready.size()),
                                    .limit = limit, .currency = 2, .stake = 100},
                                   seats);
  }
  // As a member it is built before SetUp and destroyed after TearDown, so it outlasts the UI
  // system and its windows.
  ToolkitScope toolkit;
};

// Follows the match list through a full list and then through single updates, checking the table
// of records and the painted rows side by side.
TEST_F(SharkArenaTest, TheListFillsTheRowsOfItsRoomsAndUpdatesReplaceOrRemove) {
  TOrb_SharkRaceMenu& menu = Menu();
  EXPECT_TRUE(menu.Visible);
  // Rooms 2 and 4, a record of room 9 and one of a gone host: only the two reach the table.
  Arena(23, fixture::SharkMatchList({{.room = 2, .host = kHostId, .players = 1, .limit = 3, .currency = 1, .stake = 5000},
                                     {.room = 9, .host = kGuestId, .players = 1, .limit = 2},
                                     {.room = 5, .host = 0, .players = 1, .limit = 2},
                                     {.room = 4, .host = 99999, .players = 2, .limit = 5, .currency = 2, .stake = 60}}));
  // Four records go in and two stay: room 9 lies outside 1..5, and host 0 marks room 5 as having
  // no match.
  ASSERT_EQ(menu.Matches.size(), 2u);
  EXPECT_EQ(Row(menu, 2), (std::vector<std::string>{"二", "甲", "岱川币5000", "1/3"}));
  // Host 99999 is not a known player, so the name column falls back to 无, yet the match itself is
  // kept with its stake and its 2/5.
  EXPECT_EQ(Row(menu, 4), (std::vector<std::string>{"四", "无", "娱乐币60", "2/5"}));
  // Rooms without a match keep their row. Selecting one sets ReadyFlag to 1 and leaves JoinSlot at
  // -1, as there is no match to join.
  for (const int r : {1, 3, 5}) {
    EXPECT_EQ(Row(menu, r)[1], "无");
    EXPECT_EQ(Row(menu, r)[3], "/");
    menu.SelectedRow = r;
    menu.SelectRow();
    EXPECT_EQ(menu.ReadyFlag, 1) << r;
    EXPECT_EQ(menu.JoinSlot, -1) << r;
  }
  // A single update appends, replaces, and with host 0 removes.
  Arena(25, fixture::SharkMatch({.room = 1, .host = kGuestId, .players = 0, .limit = 2, .currency = 1, .stake = 7}));
  // With 0 players the last column is a bare slash, not 0/2, although the limit is known.
  EXPECT_EQ(Row(menu, 1), (std::vector<std::string>{"一", "乙", "岱川币7", "/"}));
  EXPECT_EQ(menu.StakeShifted[1], 1);
  // Room 2 is already listed, so its record is replaced, not added a second time: 1/3 becomes 2/3.
  Arena(25, fixture::SharkMatch({.room = 2, .host = kHostId, .players = 2, .limit = 3, .currency = 1, .stake = 5000}));
  EXPECT_EQ(Row(menu, 2)[3], "2/3");
  Arena(25, fixture::SharkMatch({.room = 2, .host = 0}));
  EXPECT_EQ(Row(menu, 2), (std::vector<std::string>{"二", "无", "无", "/"}));
  // Rooms 2 and 4 came with the list, room 1 was added and room 2 removed, which leaves rooms 1
  // and 4.
  EXPECT_EQ(menu.Matches.size(), 2u);
  EXPECT_EQ(menu.IndexOfRoom(2), -1);
  // Rooms outside 1..5 and cut records touch nothing.
  Arena(25, fixture::SharkMatch({.room = 6, .host = kHostId}));
  // Thirteen bytes are less than a whole record. Room 3 would otherwise be valid, so the cut alone
  // keeps it out.
  Arena(25, fixture::SharkMatch({.room = 3, .host = kHostId}).substr(0, 13));
  EXPECT_EQ(menu.Matches.size(), 2u);
}

// The questions come as a chain: limit, currency, stake. An answer that does not fit repeats its
// question, and the request goes out after the last one.
TEST_F(SharkArenaTest, OpeningAMatchAsksLimitCurrencyAndStakeAgainUntilTheyFit) {
  Own(kHostId, 1000, 300);
  TOrb_SharkRaceMenu& menu = Menu();
  // No list has arrived, so room 3 is free and confirming its row opens a match instead of joining
  // one.
  menu.SelectedRow = 3;
  menu.SelectRow();
  menu.ConfirmRow();
  // Confirming drops the selection, which is why the second half has to set SelectedRow anew.
  EXPECT_EQ(menu.SelectedRow, 0);
  Tqe_TextInputForm& prompt = *TextInputForm();
  EXPECT_EQ(platform::GbkToUtf8(prompt.Prompt()), "请输入人数上限(2~5人)");
  // 6 is above the upper limit of 5, so the same prompt is up again; 4 then leads on to the choice
  // of currency.
  prompt.Answer(true, "6");
  EXPECT_EQ(platform::GbkToUtf8(prompt.Prompt()), "请输入人数上限(2~5人)");
  prompt.Answer(true, "4");
  TOrb_SelectForm& choice = *OrbSelectForm();
  ASSERT_EQ(choice.Shown, 1);
  // Choice 2 is the chips, the currency whose balance of 300 is measured below; choice 1 is money.
  choice.Selected = 2;
  choice.Choose();
  EXPECT_EQ(platform::GbkToUtf8(prompt.Prompt()), "  请输入此局筹码       0~6000两");
  // More chips than held, then a fitting stake.
  prompt.Answer(true, "301");
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你没这么多娱乐币喔!"});
  prompt.Answer(true, "300");
  // After the code 9f15 come room 3 in two bytes, limit 4, currency 2 and the stake in four bytes,
  // low byte first: 300 is 0x12c, sent as 2c010000.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f15030004022c010000"});
  // Money: above the purse is refused; a cancelled question ends the opening.
  menu.SelectedRow = 5;
  menu.SelectRow();
  menu.ConfirmRow();
  prompt.Answer(true, "2");
  choice.Selected = 1;
  choice.Choose();
  // One above the purse of 1000. The cancel that follows leaves nothing behind to send.
  prompt.Answer(true, "1001");
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"金钱不足！"});
  prompt.Cancel();
  EXPECT_TRUE(TakeSent().empty());
}

// Each row fails a single condition and the last passes them all. With 100 money and 50 chips,
// stakes of 101 and 51 are one too high, while 50 equals the chips and is enough.
TEST_F(SharkArenaTest, JoiningNeedsARoomNotRunningNotFullAndTheStake) {
  Own(kGuestId, 100, 50);
  TOrb_SharkRaceMenu& menu = Menu();
  Arena(23, fixture::SharkMatchList({{.room = 1, .status = 1, .host = kHostId, .players = 1, .limit = 3, .currency = 1},
                                     {.room = 2, .host = kHostId, .players = 3, .limit = 3, .currency = 1},
                                     {.room = 3, .host = kHostId, .players = 1, .limit = 3, .currency = 1, .stake = 101},
                                     {.room = 4, .host = kHostId, .players = 1, .limit = 3, .currency = 2, .stake = 51},
                                     {.room = 5, .host = kHostId, .players = 1, .limit = 3, .currency = 2, .stake = 50}}));
  struct Case {
    int row;
    const char* note;
    const char* sent;
  };
  // Row 1 has status 1, a running match, and row 2 is full at 3 of 3. The request for row 5 is
  // 9f19 with the room number in two bytes.
  for (const Case c : {Case{1, "比赛尚在进行中，无法加入...", ""}, Case{2, "", ""},
                       Case{3, "岱川币筹码不足，无法加入游戏", ""}, Case{4, "娱乐币筹码不足，无法加入游戏", ""},
                       Case{5, "", "9f190500"}}) {
    SCOPED_TRACE(c.row);
    menu.SelectedRow = c.row;
    menu.SelectRow();
    menu.ConfirmRow();
    EXPECT_EQ(TakeNotes(), c.note[0] ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    EXPECT_EQ(TakeSent(), c.sent[0] ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
  }
}

// The own id is the host's, so the room button means start here; for a guest the same button
// changes the ready mark.
TEST_F(SharkArenaTest, TheRoomShowsItsSeatsAndTheHostStartsOnlyWhenAllSeatsUpToTheLimitAreReady) {
  Own(kHostId, 0, 0);
  TOrb_SharkRaceMenu& menu = Menu();
  Arena(29, RoomOfFour(4, {1, 1, 1}));
  ASSERT_TRUE(menu.MatchMenuShown());
  // The room takes the place of the arena menu: while it is shown the menu is hidden, and leaving
  // the room brings it back.
  EXPECT_FALSE(menu.Visible);
  TOrb_SmallMenu& room = *menu.MatchMenu;
  // The seat shows 甲, the name of the known player, not the 鲨0 carried in the room block. The
  // host's name gets the suffix.
  EXPECT_EQ(platform::GbkToUtf8(room.Texts[0][0]), "甲(桌长)");
  EXPECT_EQ(platform::GbkToUtf8(room.Texts[1][2]), "3胜1负");
  // The fourth seat is free, and its row begins with its numeral. RowCount counts the three
  // occupied seats.
  EXPECT_EQ(platform::GbkToUtf8(room.Texts[3][0]), "四");
  EXPECT_EQ(room.RowCount, 3);
  // Currency and stake of the room are stored in the scene, where the race later reads them for
  // its prize line.
  EXPECT_EQ(SceneCtrl()->SharkBetKind, 2);
  EXPECT_EQ(SceneCtrl()->SharkBetAmount, 100);
  // Three ready of a limit of four: no start.
  room.RoomButton();
  EXPECT_TRUE(TakeSent().empty());
  Arena(29, RoomOfFour(4, {1, 1, 1, 1}));
  room.RoomButton();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f180300"});
  // The host kicks seat 2's player after the question.
  room.AskKick(2);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f1b030033750000"});
  // The host closes the room and is back in the menu.
  room.LeaveRoom();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f160300"});
  EXPECT_TRUE(menu.Visible);
}

// The own player sits in seat 1 and is not the host. The second value given to RoomOfFour is
// therefore the own ready flag.
TEST_F(SharkArenaTest, AGuestMarksReadyAndLeavesButNothingIsSentAfterTheServerClosed) {
  Own(kGuestId, 0, 0);
  TOrb_SharkRaceMenu& menu = Menu();
  Arena(29, RoomOfFour(2, {1, 0}));
  TOrb_SmallMenu& room = *menu.MatchMenu;
  EXPECT_EQ(room.Host, 0);
  EXPECT_EQ(room.NotReady, 1);
  // The press asks for 01 while the own seat is not ready. After a room block that shows it ready,
  // the next press asks for 02.
  room.RoomButton();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f17030001"});
  Arena(29, RoomOfFour(2, {1, 1}));
  room.RoomButton();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f17030002"});
  // Another room's close leaves this one; its own close shuts it without a request.
  Arena(35, fixture::BodyWriter().U16(2).Body());
  EXPECT_TRUE(menu.MatchMenuShown());
  Arena(35, fixture::BodyWriter().U16(3).Body());
  EXPECT_FALSE(menu.MatchMenuShown());
  EXPECT_TRUE(menu.Visible);
  EXPECT_TRUE(TakeSent().empty());
  // A short block and 30 without a shown room touch nothing.
  Arena(29, RoomOfFour(2, {1, 1}).substr(0, 143));
  Arena(30);
  EXPECT_FALSE(menu.MatchMenuShown());
  Arena(29, RoomOfFour(2, {1, 1}));
  room.LeaveRoom();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f1a"});
}

// Of the three ways out, the player's own close sends 9f14. The other two must stay silent,
// because the server has already ended the stay or moved on to the race.
TEST_F(SharkArenaTest, ThePlayerLeavesTheArenaButTheServerAndTheRaceCloseItQuietly) {
  Own(kGuestId, 0, 0);
  TOrb_SharkRaceMenu& menu = Menu();
  menu.CloseMenu();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9f14"});
  EXPECT_FALSE(SharkArenaShown());
  Menu();
  Arena(24);
  EXPECT_FALSE(menu.Visible);
  EXPECT_TRUE(TakeSent().empty());
  // The race starts while the player sits in a room: neither leave request goes out.
  Menu();
  Arena(29, RoomOfFour(2, {1, 1}));
  // The arena counts as shown while a room is open, even though the menu itself is hidden then.
  EXPECT_TRUE(SharkArenaShown());
  SharkMessagePortSet().closeArenaForRace();
  EXPECT_FALSE(SharkArenaShown());
  EXPECT_TRUE(TakeSent().empty());
  // Sub-code 34 names the room opened: 4 gives the note for the fourth table, and 0 gives none, so
  // a single note remains.
  Arena(34, fixture::BodyWriter().U16(4).Body());
  Arena(34, fixture::BodyWriter().U16(0).Body());
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"你成功开启第四桌"});
}

}  // namespace
}  // namespace xv::test
