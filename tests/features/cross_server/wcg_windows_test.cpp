// The cross-server battle windows: the lobby's rows, scrolling, join and create; the table
// window's clicks, map size, status and start checks; the record window's views and search.
#include "features/cross_server/wcg_windows.h"

#include <gtest/gtest.h>

#include <tuple>

#include "fixture_writers/cross_server_bodies.h"
#include "messages/activity_message.h"
#include "messages/battle_entry_cleanup.h"
#include "messages/cross_server_messages.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/create_ui_system.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "ui/window_registry.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_npc.h"

namespace xv::test {
namespace {

using fixture::Gbk;

// Signed, because std::pair{kOwn, ...} stands in one braced list with the int32 ids below, and the
// list's type can only be deduced when its pairs all have the same type.
constexpr std::int32_t kOwn = static_cast<std::int32_t>(kOwnId);
// In the sent hex these ids appear low byte first: 601 is 0x259, so the guest shows up as
// 59020000.
constexpr std::int32_t kHostId = 600, kGuestId = 601;

// Feeds message bodies to the real handlers, works the windows through their public methods and
// clicks, then compares the notices and the hex of the sent requests. TakeNotes and TakeSent are
// expected to hold just what came since the previous take, so an unexpected request from an
// earlier step fails the next comparison.
class CrossServerWindowsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // The router is emptied before the sub-codes are registered; the other way round the new
    // handlers would be wiped and RecvActivityMessage would reach none of them.
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
    RegisterCrossServerWindows();
    // These three stand on the map, so rows and seats can show their names. Creators from 1000 up
    // and player 4242 are deliberately left out to exercise the other case.
    for (const auto& [id, name] : {std::pair{kHostId, "甲"}, std::pair{kGuestId, "乙"}, std::pair{kOwn, "我"}}) {
      AddPlayer(id, name);
      ManManager()->AddMan(id);
    }
  }
  void TearDown() override {
    // The windows go first and the menu queues run after them, so that work queued by closing is
    // done while the fixture's state still exists. The ports, hook and router outlive a test and
    // are reset for the next one.
    ClearRegisteredWindows();
    MenuHandler()->ProcessQueues();
    ResetCrossServerPorts();
    ResetBattleCleanupPorts();
    TheNpcHooks().specialAction = nullptr;
    ActivityRouter().Clear();
    FamilyTest::TearDown();
  }
  // `n` games from creators `first`.. (not on the map).
  void ListGames(int n, std::int32_t first = 1000) {
    // A second call adds to the games already listed: 14 and then 6 from 1014 give 20 rows. Pass a
    // fresh `first`, since games are told apart by their creator.
    std::vector<fixture::GameTableSpec> games;
    for (int i = 0; i < n; ++i) games.push_back({.creator = first + i, .server = "北方", .name = "擂台"});
    RecvActivityMessage(fixture::GameListBody(games));
  }
  CrossServerTables& Tables() { return Ctrl().CrossServer; }
  TRov_WCGForm& Lobby() {
    // Games received before this call are in Rows once the window is open; the scrolling test
    // calls FillGames itself for later changes.
    EnsureWindow(RegisteredWindow::CrossServerBattle);
    OpenWindow(RegisteredWindow::CrossServerBattle);
    return *CrossServerLobby();
  }
  // The own character at a table created by `creator`, with these seats after seat 1.
  TRov_WCGSelParty& Table(std::int32_t creator, std::vector<fixture::GameSeatSpec> seats, std::uint8_t setting = 0) {
    // The created message comes first and the table body then fills the seats. The returned
    // reference is good only until the table closes.
    RecvActivityMessage(fixture::GameCreatedBody(creator, 1, "擂台"));
    fixture::GameTableSpec spec{.setting = setting, .creator = creator, .name = "擂台"};
    // The seat fields are player id, camp, confirmed and closed. Seat numbers start at 1 but the
    // array at 0, so the first entry of `seats` becomes seat 2. The creator starts in camp 1,
    // unconfirmed.
    spec.seats[0] = {creator, 1, 0, 0};
    for (std::size_t i = 0; i < seats.size(); ++i) spec.seats[i + 1] = seats[i];
    RecvActivityMessage(fixture::GameTableBody(spec));
    return *CrossServerTable();
  }
};

TEST_F(CrossServerWindowsTest, AnEmptyLobbyAsksForANewGame) {
  TRov_WCGForm& lobby = Lobby();
  EXPECT_TRUE(lobby.Visible);
  EXPECT_TRUE(lobby.Rows.empty());
  // Nothing is selected here either, yet the notice is the one for an empty list: that check comes
  // before the one for a missing selection.
  lobby.JoinSelected();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请创立新游戏..."}));
}

TEST_F(CrossServerWindowsTest, LobbyRowsNameTheCreatorAndCutTheServerColumn) {
  // Only a creator on the map has a home server to read; row 3 takes both its name and its server
  // from this character, not from a list record.
  ManManager()->ManAt(ManManager()->IndexOfId(kHostId))->HomeServer = Gbk("东方");
  RecvActivityMessage(fixture::GameListBody({{.creator = 1000, .server = "北方大区(测试)", .name = "一"},
                                             {.creator = 1001, .server = "abcdefghijk", .name = "二"},
                                             {.creator = 1002, .server = "ab四个汉字", .name = "三"}}));
  RecvActivityMessage(fixture::GameCreatedBody(kHostId, 1, "四"));
  TRov_WCGForm& lobby = Lobby();
  ASSERT_EQ(lobby.Rows.size(), 4u);
  EXPECT_EQ(lobby.Rows[0].player, Gbk("北方大区(测试)"));  // the creator is not on the map
  EXPECT_EQ(lobby.Rows[0].server, Gbk("北方大区"));
  // Eleven single-byte letters are cut to nine. In the next row "ab" and three characters make 2 +
  // 6 = 8 bytes, and a fourth would reach 10, so it is left out whole.
  EXPECT_EQ(lobby.Rows[1].server, "abcdefghi");
  EXPECT_EQ(lobby.Rows[2].server, Gbk("ab四个汉"));  // 9 bytes at most, never inside a character
  EXPECT_EQ(lobby.Rows[3].player, Gbk("甲"));
  EXPECT_EQ(lobby.Rows[3].server, Gbk("东方"));
  EXPECT_EQ(lobby.Rows[3].creatorId, kHostId);
}

TEST_F(CrossServerWindowsTest, TheLobbyScrollsOnlyPastFourteenRowsAndARefillNeverShowsPastTheEnd) {
  ListGames(14);
  TRov_WCGForm& lobby = Lobby();
  lobby.ScrollDown();
  EXPECT_EQ(lobby.FirstRow, 0);
  EXPECT_EQ(lobby.Thumb->Top, TRov_WCGForm::kThumbTop);
  ListGames(6, 1014);
  lobby.FillGames();
  // Ten steps against a limit of 20 - 14 = 6 show that FirstRow stops at the last full page.
  for (int i = 0; i < 10; ++i) lobby.ScrollDown();
  EXPECT_EQ(lobby.FirstRow, 6);
  EXPECT_EQ(lobby.Thumb->Top, TRov_WCGForm::kThumbBottom);
  lobby.ScrollUp();
  // FirstRow is now 5 of 6 steps. The thumb's travel is 303, and 303 * 5 / 6 is 252 in whole
  // numbers, so its top lies at 294.
  EXPECT_EQ(lobby.Thumb->Top, 42 + 303 * 5 / 6);
  // The reverse way: 202 of 303 is two thirds of the travel, and two thirds of 6 steps is row 4.
  lobby.Thumb->SetTop(42 + 202);
  lobby.ThumbMoved();
  EXPECT_EQ(lobby.FirstRow, 4);
  // The table shrinks to 10 games: the list moves back and shows them all.
  for (int i = 10; i < 20; ++i) RecvActivityMessage(fixture::BodyWriter().U8(55).I32(1000 + i).Body());
  lobby.FillGames();
  EXPECT_EQ(lobby.Rows.size(), 10u);
  EXPECT_EQ(lobby.FirstRow, 0);
  EXPECT_EQ(lobby.ShownRows, 10);
}

TEST_F(CrossServerWindowsTest, JoiningNeedsASelectedGameWithAFreeSeat) {
  RecvActivityMessage(fixture::GameListBody({{.creator = 1000, .players = 16}, {.creator = 1001, .players = 15}}));
  TRov_WCGForm& lobby = Lobby();
  lobby.JoinSelected();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请选择欲加入的战役"}));
  // A click on the first row's text selects it.
  lobby.MouseLeftDown({}, lobby.Left + 100, lobby.Top + 85);
  EXPECT_EQ(lobby.Selected, 0);
  lobby.JoinSelected();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"此战役上限人数已满"}));
  // Rows are 21 high, so this point lies in the second row, the game with 15 players and one seat
  // left.
  lobby.MouseLeftDown({}, lobby.Left + 100, lobby.Top + 80 + 21 + 5);
  lobby.JoinSelected();
  // The request names the game by its creator: 1001 is 0x3E9, sent as e9030000. The selection is
  // cleared along with it, so another join needs a new click.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"3121e9030000"}));
  EXPECT_EQ(lobby.Selected, -1);
}

TEST_F(CrossServerWindowsTest, AGameNameOfSixteenBytesIsAskedAndSentSeventeenAreDropped) {
  TRov_WCGForm& lobby = Lobby();
  // Seventeen bytes are refused as a whole, not shortened. This call, the cancelled one and the
  // empty one must send nothing, which the single request at the end confirms.
  lobby.GameNameEntered(true, "abcdefghijklmnopq");
  EXPECT_TRUE(lobby.Visible);
  lobby.GameNameEntered(false, "abc");
  lobby.GameNameEntered(true, "");
  EXPECT_TRUE(lobby.Visible);
  lobby.GameNameEntered(true, "abcdefghijklmnop");
  EXPECT_FALSE(lobby.Visible);
  ASSERT_NE(OKCancelForm(), nullptr);
  EXPECT_TRUE(OKCancelForm()->Visible);
  // The lobby hides while the question is open; the yes sends the name and brings the lobby back.
  OKCancelForm()->Answer(true);
  EXPECT_TRUE(lobby.Visible);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"3127" + std::string("6162636465666768696a6b6c6d6e6f70")}));
}

TEST_F(CrossServerWindowsTest, TheHostPlacesHisTwoButtonsAndAGuestSeesTheLeaveButtonOnly) {
  TRov_WCGSelParty& guest = Table(kHostId, {{kOwn, 1, 0, 0}});
  EXPECT_FALSE(guest.Host);
  EXPECT_EQ(guest.LeaveButton->Left, guest.StartButton->Left);
  guest.LeaveTable();
  // The last byte is the own seat, 2. Leaving is only a request: the window closes when the seat
  // message with sub-code 49 comes back, after which `guest` must not be used.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"312202"}));
  RecvActivityMessage(fixture::SeatBody(49, kOwn, 2));
  EXPECT_EQ(CrossServerTable(), nullptr);
  MenuHandler()->ProcessQueues();
  TRov_WCGSelParty& host = Table(kOwn, {});
  EXPECT_TRUE(host.Host);
  EXPECT_EQ(host.StartButton->Left, 240);
  EXPECT_EQ(host.LeaveButton->Left, 365);
  host.LeaveTable();
  // A host's leave is a different request and carries no seat.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"3128"}));
}

TEST_F(CrossServerWindowsTest, StartingNeedsBothCampsAndEveryoneConfirmed) {
  struct Case {
    const char* name;
    std::vector<fixture::GameSeatSpec> seats;
    std::string notice;  // empty: the start request
  };
  const std::vector<Case> cases = {
      {"camp one only", {{kHostId, 1, 1, 0}}, "《阵营二》尚未有玩家加入.."},
      {"camp two only", {}, "《阵营一》尚未有玩家加入.."},
      {"one unconfirmed", {{kHostId, 2, 0, 0}}, "尚有人未确认,无法开启战役"},
      {"ready", {{kHostId, 2, 1, 0}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRov_WCGSelParty& table = Table(kOwn, c.seats);
    // Table leaves seat 1 unconfirmed, so the host is confirmed directly in the tables.
    // StartBattle reads the seats from there, so the window needs no refresh. Without this line
    // the "ready" case would be refused.
    Tables().Game(table.GameIndex)->Seats[0].Confirmed = 1;
    // With no other seats the host is moved to camp 2, leaving camp 1 empty.
    if (c.seats.empty()) Tables().Game(table.GameIndex)->Seats[0].Camp = 2;
    table.StartBattle();
    EXPECT_EQ(TakeNotes(), c.notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.notice});
    EXPECT_EQ(TakeSent(), c.notice.empty() ? std::vector<std::string>{"3129"} : std::vector<std::string>{});
    // Each case needs a table of its own: the window is closed, the queues run and the stored
    // games are dropped before the next one is created.
    table.CloseTable();
    MenuHandler()->ProcessQueues();
    Tables().Clear();
  }
}

TEST_F(CrossServerWindowsTest, TheMapSizeCyclesAndTheStatusWordFlipsKeepingTheOtherPart) {
  struct Case {
    std::uint8_t setting;
    std::string cycled, flipped;
  };
  // The setting holds the map size 0 to 2, plus 10 for the other status. Cycling stays within its
  // group: 2 goes to 0, 12 to 10 (0a). Flipping adds or takes 10: 2 becomes 12 (0c), 11 becomes 1.
  for (const Case& c : std::vector<Case>{{0, "312601", "31260a"}, {2, "312600", "31260c"}, {1, "312602", "31260b"},
                                         {12, "31260a", "312602"}, {11, "31260c", "312601"}}) {
    SCOPED_TRACE(static_cast<int>(c.setting));
    TRov_WCGSelParty& table = Table(kOwn, {}, c.setting);
    table.CycleMapSize();
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{c.cycled}));
    table.MouseLeftDown({}, table.Left + 150, table.Top + 415);  // the status word
    // The flip still starts from the original setting: after 0 was cycled to 1, the request says
    // 0a, not 0b. Sending changes nothing locally until the server answers.
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{c.flipped}));
    table.CloseTable();
    MenuHandler()->ProcessQueues();
    Tables().Clear();
  }
}

TEST_F(CrossServerWindowsTest, SeatClicksChangeTheOwnCampConfirmAndLetTheHostCloseOrEmptySeats) {
  TRov_WCGSelParty& table = Table(kOwn, {{kGuestId, 2, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 1}});
  // Seat rows are 40 apart from Top + 55, and the extra 10 lands inside the box: seat 3 is clicked
  // at Top + 145.
  const auto campBox = [&](int seat) { table.MouseLeftDown({}, table.Left + 220, table.Top + 55 + 40 * (seat - 1) + 10); };
  campBox(1);  // his own seat: the camp changes
  campBox(2);  // a guest: expelled
  campBox(3);  // empty and open: closed
  campBox(4);  // closed: opened
  // In order: camp 2 for seat 1; expel player 601 from seat 2; 24 with 02 closes seat 3; 24 with
  // 01 opens seat 4. The split literals join into one string each.
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"31230201", "312559020000" "02", "3124020" "3", "31240104"}));
  // The right column's camp box of seat 9.
  table.MouseLeftDown({}, table.Left + 460, table.Top + 65);
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"31240209"}));
  // The own confirmation box: confirm, then withdraw once confirmed.
  table.MouseLeftDown({}, table.Left + 35, table.Top + 55 + 10);
  // Set by hand in place of the server's answer; the same click then sends 2d, the withdrawal,
  // instead of 2c.
  Tables().Game(table.GameIndex)->Seats[0].Confirmed = 1;
  table.MouseLeftDown({}, table.Left + 35, table.Top + 55 + 10);
  table.MouseLeftDown({}, table.Left + 35, table.Top + 95 + 10);  // another's box
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"312c01", "312d01"}));
  // An expelled seat the window shows open is closed at once by the host's client.
  RecvActivityMessage(fixture::SeatBody(52, kGuestId, 2));
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"31240202"}));
  EXPECT_TRUE(table.Seats[1].name.empty());
}

TEST_F(CrossServerWindowsTest, AGuestCannotCloseSeatsAndPlayersOffTheMapKeepAnEmptySeat) {
  // Names come from the characters on the map, so seat 3 is taken by 4242 and still has an empty
  // name.
  TRov_WCGSelParty& table = Table(kHostId, {{kOwn, 1, 0, 0}, {4242, 2, 1, 0}});
  EXPECT_EQ(table.Seats[0].name, Gbk("甲"));
  EXPECT_TRUE(table.Seats[2].name.empty());
  table.MouseLeftDown({}, table.Left + 220, table.Top + 55 + 10);  // the host's seat 1
  // Seat 3, the one that looks empty. For a guest these clicks and calls do nothing at all, not
  // even a notice.
  table.MouseLeftDown({}, table.Left + 220, table.Top + 55 + 80 + 10);
  table.MouseLeftDown({}, table.Left + 150, table.Top + 415);
  table.CycleMapSize();
  table.StartBattle();
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(CrossServerWindowsTest, ABattleStartOnTheTransferConnectionClosesTheTableAndTheLobby) {
  Lobby();
  Table(kHostId, {{kOwn, 1, 0, 0}});
  ASSERT_NE(CrossServerTable(), nullptr);
  EXPECT_FALSE(CrossServerLobby()->Visible);
  EXPECT_FALSE(CleanupPorts().transferMode());
  // The home-server tables' flag alone is not the transfer connection.
  Ctrl().Commute().CrossServerMode = true;
  // The port reads the flags at each call, so changing them here takes effect without registering
  // again.
  EXPECT_FALSE(CleanupPorts().transferMode());
  Ctrl().Commute().CrossServerMode = false;
  Ctrl().Commute().TransferMode = true;
  EXPECT_TRUE(CleanupPorts().transferMode());
  CleanupPorts().closeCrossServerWindows();
  EXPECT_EQ(CrossServerTable(), nullptr);
  // The lobby was already hidden by the table; it must be gone, not merely invisible.
  EXPECT_EQ(CrossServerLobby(), nullptr);
}

TEST_F(CrossServerWindowsTest, ServerNamesOfTheSearchAreTheFirstFieldCutToFiveBytes) {
  // The name ends at the "*". A line without one still yields an entry, an empty name, so entries
  // keep step with the lines; the final line break adds none.
  EXPECT_EQ(ServerNamesOf("ab*1.2.3.4\r\nabcdefg*x\nnoseparator\n"), (std::vector<Bytes>{"ab", "abcde", ""}));
  // Five bytes would split the third two-byte character, so only four are kept.
  EXPECT_EQ(ServerNamesOf(Gbk("北方大区*x")), (std::vector<Bytes>{Gbk("北方")}));
}

TEST_F(CrossServerWindowsTest, TheRankingBoardNumbersItsRowsAndTheSearchViewKeepsEightRows) {
  // The number of records picks the view: 199 give the ranking board, 200 the search view.
  std::vector<fixture::BattleRecordSpec> records(199, {.server = "北方", .rank = 9, .player = "甲", .wins = 3});
  records[0].key = 0;
  RecvActivityMessage(fixture::BattleRecordsBody(59, records));
  TRov_WCGHistoryForm& history = *CrossServerHistory();
  EXPECT_EQ(history.View, TRov_WCGHistoryForm::kRankingBoard);
  ASSERT_EQ(history.Rows.size(), 100u);
  // The board numbers rows by position, ignoring the record's rank of 9, and stops at 100 rows.
  // The search view shows the record's own rank and leaves the server out of the text.
  EXPECT_EQ(history.Rows[0].rank, 1);
  EXPECT_EQ(history.Rows[99].rank, 100);
  EXPECT_EQ(history.Rows[0].text, Gbk("北方  甲"));
  EXPECT_EQ(history.ShownRows, 14);
  records.resize(200, records[1]);
  RecvActivityMessage(fixture::BattleRecordsBody(59, records));
  EXPECT_EQ(history.View, TRov_WCGHistoryForm::kSearch);
  EXPECT_EQ(history.PageRows, 8);
  EXPECT_EQ(history.Rows[0].rank, 9);
  EXPECT_EQ(history.Rows[0].text, Gbk("甲"));
  RecvActivityMessage(fixture::BattleRecordsBody(59, {{.player = "乙"}}));
  EXPECT_EQ(history.View, TRov_WCGHistoryForm::kRankingBoard);
  // The board came back in the same window and keeps the search view's page of 8 rows, unlike the
  // first board with its 14.
  EXPECT_EQ(history.PageRows, 8);
  EXPECT_EQ(history.ThumbBottom, 204);
  // 68 shows the records of its body only.
  RecvActivityMessage(fixture::BattleRecordsBody(68, {{.server = "南方", .player = "丙", .wins = 4}}));
  EXPECT_EQ(history.View, TRov_WCGHistoryForm::kRecordList);
  ASSERT_EQ(history.Rows.size(), 1u);
  EXPECT_EQ(history.Rows[0].wins, 4);
}

TEST_F(CrossServerWindowsTest, TheSearchComparesNamesByteForByteWithinTheChosenServer) {
  // Two hundred equal records are needed just to reach the search view; a hit is then the first of
  // them, index 0.
  RecvActivityMessage(fixture::BattleRecordsBody(
      59, std::vector<fixture::BattleRecordSpec>(200, {.server = "North", .rank = 0, .player = "Li", .wins = 2})));
  TRov_WCGHistoryForm& history = *CrossServerHistory();
  history.ServerNames = {"South", "North"};
  // The server is checked before the name, so the missing name is reported only once a server is
  // chosen.
  history.Search();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请选择伺服器"}));
  history.SelectedServer = 1;
  history.Search();
  EXPECT_EQ(TakeNotes(), (std::vector<std::string>{"请输入正确名称"}));
  // A wrong letter case, then the right name under the wrong server, then the match. A search
  // clears both inputs, found or not, so each round sets them again.
  for (const auto& [server, name, found] : {std::tuple{1, "li", false}, std::tuple{0, "Li", false}, std::tuple{1, "Li", true}}) {
    history.SelectedServer = server;
    history.NameEditor->SetText(name);
    history.Search();
    EXPECT_EQ(history.SearchResult, found ? 0 : TRov_WCGHistoryForm::kNotFound) << name << server;
    EXPECT_EQ(history.SelectedServer, -1);
    EXPECT_TRUE(history.NameEditor->Text.empty());
  }
  EXPECT_EQ(history.Rows[0].rank, 0);  // shown as "并未排上名次"
  // A search view after a board scrolled far down moves back to show its server rows.
  history.FirstRow = 50;
  history.ShowStored(TRov_WCGHistoryForm::kSearch, 1000);
  // Worked out from the list as it is after the call, so it holds for any number of names: two
  // names with a page of 8 give row 0 and two shown rows.
  EXPECT_EQ(history.FirstRow, std::max(0, static_cast<std::int32_t>(history.ServerNames.size()) - history.PageRows));
  EXPECT_EQ(history.ShownRows, std::min<std::int32_t>(static_cast<std::int32_t>(history.ServerNames.size()), history.PageRows));
  // A click on the second server row selects it.
  history.FirstRow = 0;
  history.ShowStored(TRov_WCGHistoryForm::kSearch, 1000);
  // The names and ShownRows are set after ShowStored, so the click below meets exactly two rows
  // whatever that call left behind.
  history.ServerNames = {"South", "North"};
  history.ShownRows = 2;
  history.MouseLeftDown({}, history.Left + 250, history.Top + 80 + 21 + 4);
  EXPECT_EQ(history.SelectedServer, 1);
}

}  // namespace
}  // namespace xv::test
