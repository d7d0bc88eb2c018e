// The game-room lobby: table pages and their descriptions, paging, seats and the start button,
// picking and opening tables, leaving the room, the figures' blink; the 184 sub-codes that reach
// it and the end of a board game when the other player leaves.
#include "features/game_room/ods_casino.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/errors.h"
#include "features/game_room/game_room_messages.h"
#include "features/game_room/ods_casino_menu.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

// A table entry of sub-code 32 as the server writes it.
std::string Entry(int kind, int table, int state, int moveTime, int currency, int stake, std::string_view message,
                  const std::vector<std::int32_t>& seats) {
  fixture::BodyWriter w;
  w.U8(table).U8(state).U8(moveTime);
  // Kinds 5 and 6 carry the stake as one byte and kinds 1, 2 and 4 as 32 bits, while kind 3 writes
  // neither currency nor stake. So the kind 3 entry of table 4 with state 2, move time 30 and no
  // message is 4, 2, 30, 0 and then the seats.
  if (kind == 5 || kind == 6) w.U8(currency).U8(stake);
  if (kind == 1 || kind == 2 || kind == 4) w.U8(currency).U32(static_cast<std::uint32_t>(stake));
  w.U8(static_cast<int>(message.size())).Raw(message);
  for (std::int32_t id : seats) w.U32(static_cast<std::uint32_t>(id));
  return w.Body();
}

struct SentCommand {
  int sub;
  std::string body;
  bool operator==(const SentCommand&) const = default;
};

class CasinoTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CasinoPorts& p = CasinoPortSet();
    p = {};
    p.send = [this](int sub, std::string_view body) { sent.push_back({sub, std::string(body)}); };
    p.note = [this](std::string_view text) { notes.push_back(platform::GbkToUtf8(text)); };
    // The answer is kept instead of being given, so a test can look at the lobby while the
    // question is open and then choose yes or no.
    p.askYesNo = [this](std::string_view q, std::function<void(bool)> answer) {
      questions.push_back(platform::GbkToUtf8(q));
      pendingAnswer = std::move(answer);
    };
    p.openMenu = [this](int step) { menuSteps.push_back(step); };
    p.startGame = [this](std::uint8_t table, const std::vector<std::int32_t>& players, std::uint8_t moveTime,
                         std::uint8_t currency, std::int32_t game) {
      started.push_back({table, moveTime, currency, game});
      startedPlayers = players;
    };
    AddPlayer(static_cast<std::int32_t>(kOwnId), "我");
    AddPlayer(500, "棋友");
    AddPlayer(501, "路人");
    PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(500))->Appearance = 13;
  }
  void TearDown() override {
    // Windows go first, while the ports they may call are still set. The ports hold lambdas that
    // capture this fixture, so they are emptied before it ends.
    ClearRegisteredWindows();
    CasinoPortSet() = {};
    FamilyTest::TearDown();
  }
  TOds_Casino& Lobby(int kind) { return CreateCasino(kind); }

  std::vector<SentCommand> sent;
  std::vector<std::string> notes, questions;
  std::function<void(bool)> pendingAnswer;
  std::vector<int> menuSteps;
  std::vector<std::tuple<int, int, int, int>> started;
  std::vector<std::int32_t> startedPlayers;
  ToolkitScope toolkit;
};

// The width counts GBK bytes, two for a Chinese character: "底  50 - 台 10" is 14 bytes and gets 8
// spaces for a width of 22. The text must not be longer than the width, because the unsigned
// subtraction would wrap.
std::string Padded(std::string_view gbk, std::size_t width) {
  std::string s(gbk);
  s.append(width - s.size(), ' ');
  return s;
}

TEST_F(CasinoTest, PageEntriesGiveDescriptionsAndDropTablesOutsideTheLobby) {
  TOds_Casino& gomoku = Lobby(4);
  // A table above the lobby's 16 and table 0 are read whole and dropped; the entry after them
  // still lands.
  gomoku.FillTablePage(Entry(4, 40, 2, 9, 1, 99, "zz", {1, 2}) + Entry(4, 0, 2, 9, 1, 99, "", {3, 4}) +
                       Entry(4, 3, 2, 30, 1, 1500, "hi", {500, 0}));
  EXPECT_EQ(gomoku.Record(3).Description, Padded("1500", 22) + "hi");
  EXPECT_EQ(gomoku.Record(3).OwnerName, fixture::Gbk("棋友"));
  EXPECT_EQ(gomoku.Record(3).Currency, 1);
  EXPECT_EQ(gomoku.Slot(3).SeatIds[0], 500);
  EXPECT_EQ(gomoku.Slot(3).SeatLooks[0], 3);  // appearance 13 drawn as look 3
  for (int t = 4; t <= 16; ++t) EXPECT_EQ(gomoku.Record(t).State, 0) << t;
  // A cut entry ends the message.
  EXPECT_THROW(gomoku.FillTablePage(Entry(4, 5, 2, 30, 1, 10, "abc", {500, 0}).substr(0, 10)), RangeError);

  ClearRegisteredWindows();
  TOds_Casino& chessMahjong = Lobby(5);
  chessMahjong.FillTablePage(Entry(5, 12, 2, 8, 2, 3, "go", {500, 0, 0, 0}));
  // Stake 3 is not printed as it came: kind 5's byte selects the pair 50 and 10, whereas kind 4's
  // 1500 is shown as sent.
  EXPECT_EQ(chessMahjong.Record(12).Description, Padded(fixture::Gbk("底  50 - 台 10"), 22) + "go");
  EXPECT_EQ(chessMahjong.CurrencyInUse, 2);
}

TEST_F(CasinoTest, PagingStaysWithinTheKindsPages) {
  TOds_Casino& go = Lobby(1);
  EXPECT_EQ(go.TableCount, 16);
  go.NextPage();
  go.NextPage();
  go.PreviousPage();
  go.PreviousPage();
  // Four calls send two commands: go has two pages, so the second step forward and the second step
  // back do nothing. The body holds the kind and the new page.
  EXPECT_EQ(sent, (std::vector<SentCommand>{{22, {1, 2}}, {22, {1, 1}}}));
  ClearRegisteredWindows();
  TOds_Casino& mahjong = Lobby(3);
  for (int i = 0; i < 6; ++i) mahjong.NextPage();
  EXPECT_EQ(mahjong.Page, 5);
}

TEST_F(CasinoTest, OwnersStartButtonFollowsTheGuestsSeat) {
  TOds_Casino& go = Lobby(1);
  // The braces make a one-byte string with the value 1, the game kind that comes before the entry.
  // The sole seat id is the own player's, which makes this player the table's owner.
  go.TableOpened(std::string{1} + Entry(1, 2, 2, 12, 1, 500, "m", {static_cast<std::int32_t>(kOwnId)}));
  EXPECT_EQ(go.SelectedTable, 2);
  EXPECT_EQ(go.GameTable, 2);
  go.PlayerSeated(1, 2, 500);
  EXPECT_TRUE(go.StartEnabled);
  // Index 0 names the guest; the owner's name does not come before it.
  EXPECT_EQ(go.SelectedSeatNames[0], fixture::Gbk("棋友"));
  go.PlayerLeftSeat(1, 2, 500);
  EXPECT_FALSE(go.StartEnabled);
  EXPECT_TRUE(go.SelectedSeatNames[0].empty());
  go.PlayerSeated(1, 2, 500);
  go.StartGame();
  EXPECT_EQ(sent.back(), (SentCommand{27, {1, 2}}));
  EXPECT_FALSE(go.StartEnabled);
  // A seat left at the same table number of another game kind still ends the start button's
  // blinking, and leaves the lobby's records alone.
  go.PlayerLeftSeat(1, 2, 500);
  go.PlayerSeated(1, 2, 500);
  ASSERT_TRUE(go.StartEnabled);
  go.PlayerLeftSeat(3, 2, 500);
  EXPECT_FALSE(go.StartEnabled);
  EXPECT_EQ(go.SelectedSeatNames[0], fixture::Gbk("棋友"));
}

TEST_F(CasinoTest, APlayerIsSeatedOnce) {
  TOds_Casino& mahjong = Lobby(3);
  mahjong.FillTablePage(Entry(3, 4, 2, 30, 0, 0, "", {501, 0, 500, 0}));
  // Player 500 already has seat index 2. Without a look through the whole row, the empty index 1
  // would get the same player a second time.
  mahjong.PlayerSeated(3, 4, 500);
  EXPECT_EQ(mahjong.Record(4).SeatIds, (std::array<std::int32_t, 4>{501, 0, 500, 0}));
  mahjong.PlayerSeated(3, 4, 600);
  EXPECT_EQ(mahjong.Record(4).SeatIds, (std::array<std::int32_t, 4>{501, 600, 500, 0}));
  // Another kind changes nothing.
  mahjong.PlayerSeated(1, 4, 700);
  EXPECT_EQ(mahjong.Record(4).SeatIds[3], 0);
}

TEST_F(CasinoTest, PickingAnEmptyTableAsksOrOpensTheMenu) {
  TOds_Casino& go = Lobby(1);
  go.PickTable(7);
  // With no settings chosen yet, the pick leads to menu step 2 and asks nothing; once
  // SettingsChosen is set, the same pick asks the question.
  EXPECT_EQ(menuSteps, std::vector<int>{2});
  go.SettingsChosen = true;
  go.PickTable(7);
  ASSERT_EQ(questions, std::vector<std::string>{"确定要开第7桌？"});
  // Saying no sends nothing but keeps the table selected. The assertion above has to stop the test
  // when no question came, because calling an empty std::function throws.
  pendingAnswer(false);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(go.SelectedTable, 7);
  // A click on the bottom row's third box picks table 7.
  go.SelectedTable = 0;
  // Boxes are 117 apart, starting at 44, and the click lands 5 inside the third one. With four
  // boxes in a row the bottom row starts at table 5, so its third is 7.
  go.MouseLeftDown({}, go.Left + 44 + 117 * 2 + 5, go.Top + 189 + 5);
  EXPECT_EQ(go.SelectedTable, 7);
}

TEST_F(CasinoTest, ClosingLeavesTheOwnTableOrTheRoom) {
  TOds_Casino& go = Lobby(1);
  go.NextPage();
  go.TableOpened(std::string{1} + Entry(1, 9, 2, 12, 1, 500, "", {static_cast<std::int32_t>(kOwnId)}));
  sent.clear();
  go.CloseWindow();
  EXPECT_EQ(sent, (std::vector<SentCommand>{{28, {1, 9}}}));
  EXPECT_EQ(Casino(), nullptr);

  sent.clear();
  Lobby(4).CloseWindow();
  // Page 0 in the paging command stands for leaving the room.
  EXPECT_EQ(sent, (std::vector<SentCommand>{{22, {4, 0}}}));
}

TEST_F(CasinoTest, JoiningAPublicTableWaitsForItsStart) {
  TOds_Casino& go = Lobby(1);
  go.FillTablePage(Entry(1, 5, 2, 10, 1, 100, "", {500, 0}));
  go.PickTable(5);
  EXPECT_TRUE(go.JoinEnabled);
  go.JoinSelectedTable();
  EXPECT_EQ(sent.back(), (SentCommand{26, {1, 5}}));
  // The request itself sets the game table and ends browsing, before PlayerSeated brings the
  // confirmation.
  EXPECT_EQ(go.GameTable, 5);
  EXPECT_FALSE(go.Browsing);
  go.PlayerSeated(1, 5, static_cast<std::int32_t>(kOwnId));
  go.StartTableGame(1, 5);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], std::make_tuple(5, 10, 1, 36));
  EXPECT_EQ(startedPlayers, (std::vector<std::int32_t>{500, static_cast<std::int32_t>(kOwnId)}));
  EXPECT_EQ(Casino(), nullptr);
}

TEST_F(CasinoTest, SeatedFiguresBlinkBriefly) {
  TOds_Casino& go = Lobby(1);
  go.FillTablePage(Entry(1, 1, 2, 10, 1, 100, "", {500, 0}));
  CasinoSeatBlink& blink = go.Slot(1).SeatBlinks[0];
  // The third value is the wait: 1000 + 3000 = 4000 has to be passed, not just reached, so frame 1
  // starts at 4001. It then lasts through 4081, which is 80 later, and ends at 4082.
  blink = {1000, 0, 3000};
  go.Animate(4000);
  EXPECT_EQ(blink.Frame, 0);
  go.Animate(4001);
  EXPECT_EQ(blink.Frame, 1);
  EXPECT_GE(blink.Interval, 3000);
  EXPECT_LE(blink.Interval, 7999);
  go.Animate(4081);
  EXPECT_EQ(blink.Frame, 1);
  go.Animate(4082);
  EXPECT_EQ(blink.Frame, 0);
  EXPECT_EQ(CasinoLookOf(13), 3);
  EXPECT_EQ(CasinoLookOf(140), 130);
}

TEST_F(CasinoTest, RoomMessagesReachTheLobby) {
  const auto send = [this](int sub, const std::string& body) {
    SubCodeRouter router;
    RegisterGameRoomSubCodes(router);
    router.Route(Ctrl(), static_cast<std::uint8_t>(sub), body);
  };
  // The entries of sub-code 32 carry no kind, so the lobby takes it from this pending value, which
  // is back at 0 once used.
  CommandForm().SetPendingValue(PendingFeature::GameRoom, 1);
  send(32, Entry(1, 1, 2, 10, 1, 100, "", {500, 0}));
  ASSERT_NE(Casino(), nullptr);
  EXPECT_EQ(Casino()->GameKind, 1);
  EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::GameRoom).value_or(-1), 0);
  send(36, {2});
  EXPECT_EQ(Casino()->JoinedSeat, 2);
  // The own id and the repeated 500 are left out, so four ids give two names.
  send(41, fixture::BodyWriter().U8(1).U32(500).U32(kOwnId).U32(501).U32(500).Body());
  EXPECT_EQ(Casino()->LobbyPlayers, (std::vector<Bytes>{fixture::Gbk("棋友"), fixture::Gbk("路人")}));
  send(42, fixture::BodyWriter().U8(1).U32(500).U8(0).Body());
  EXPECT_EQ(Casino()->LobbyPlayers, std::vector<Bytes>{fixture::Gbk("路人")});
  // Seat 0 means the join failed, which gives the second of the notes checked below.
  send(0 + 36, {0});
  EXPECT_THROW(send(33, fixture::BodyWriter().U8(0).U8(0).U32(0xFFFFFFFFu).U8(1).Body()), RangeError);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"加入成功", "加入失败"}));
}

TEST_F(CasinoTest, TheOtherPlayerLeavingEndsTheBoardGame) {
  Tqe_SceneCtrl& scene = *SceneCtrl();
  const auto leave = [this](std::int32_t id) {
    SubCodeRouter router;
    RegisterGameRoomSubCodes(router);
    // No lobby is open in this test, so the handler has to work from the scene and its room
    // players. The own player and 501, who is not among them, must cause no note.
    router.Route(Ctrl(), 38, fixture::BodyWriter().U8(1).U8(3).U32(static_cast<std::uint32_t>(id)).Body());
  };
  scene.SceneKind = kSceneMiniGame;
  scene.MiniGameId = 36;
  scene.RoomPlayers = {static_cast<std::int32_t>(kOwnId), 500};
  leave(static_cast<std::int32_t>(kOwnId));
  leave(501);
  EXPECT_TRUE(Notes().empty());
  leave(500);
  EXPECT_EQ(Notes(), std::vector<std::string>{"对方已离开此局"});
}

}  // namespace
}  // namespace xv::test
