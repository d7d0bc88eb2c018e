// Message 50's cross-server battle rows: the game tables and seats, the players' lobby values,
// the stored records, the lobby chat, the home-server tables and the hand-over.
#include "messages/cross_server_messages.h"

#include "client/qe_gameset.h"
#include "family_test_support.h"
#include "fixture_writers/cross_server_bodies.h"
#include "messages/activity_message.h"
#include "world/characters/qe_man_manager.h"
#include "core/single_instance.h"
#include "support/core/kf_file_writer.h"
#include "world/martial/lf_kf_manager.h"
#include "world/mir_high_level_skill.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;

// Sends cross-server battle rows through the activity router and checks the game store, the men on
// the map, the own man's current table and the calls made to the lobby and table windows. The
// acting ports write a text line to one log, which makes their order comparable, while the asking
// ports answer from fields a test can set. Games are numbered from 1, with 0 meaning none, and
// seats are numbered from 1 in messages but kept from index 0, so seat 3 is Seats[2]. Most rows
// need a game to exist first, which HostGame arranges.
constexpr std::int32_t kTableHost = 500, kTableGuest = 501, kAwayPlayer = 502;

// Host and guest are both known players and men on the map, the away player is only known. Several
// rows treat the two cases differently, so the tests depend on that split.
class CrossServerMessagesTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ActivityRouter().Clear();
    RegisterActivitySubCodes();
    CrossServerPorts& p = CrossServerPortSet();
    p.hideLobby = [this] { log.push_back("hide lobby"); };
    p.showLobby = [this] { log.push_back("show lobby"); };
    p.refillLobby = [this] { log.push_back("refill lobby"); };
    p.tableOpen = [this] { return tableOpen; };
    // Opening and closing also change tableOpen, so later questions about the table get an answer
    // that fits the calls made.
    p.openTable = [this] {
      tableOpen = true;
      log.push_back("open table");
    };
    p.closeTable = [this] {
      tableOpen = false;
      log.push_back("close table");
    };
    p.fillTableSeat = [this](int seat, std::int32_t id) { log.push_back("fill " + std::to_string(seat) + " " + std::to_string(id)); };
    // Returns the same name for any seat. The leaving notices therefore name 乙 even in the case
    // where the own man leaves.
    p.clearTableSeat = [this](int seat) {
      log.push_back("clear " + std::to_string(seat));
      return Gbk("乙");
    };
    // Answers yes for one seat number at most. The default 0 matches no seat, because seats start
    // at 1.
    p.tableSeatShownClosed = [this](int seat) { return shownClosed == seat; };
    p.showStoredRecords = [this](int view, int limit) { log.push_back("stored " + std::to_string(view) + " " + std::to_string(limit)); };
    p.showRecords = [this](std::uint16_t count, std::string_view records) {
      log.push_back("records " + std::to_string(count) + " " + std::to_string(records.size()));
    };
    for (const auto& [id, name] : {std::pair{kTableHost, "甲"}, std::pair{kTableGuest, "乙"}}) {
      AddPlayer(id, name);
      ManManager()->AddMan(id);
    }
    AddPlayer(kAwayPlayer, "丙");  // known, but not on the map
  }
  void TearDown() override {
    // The ports hold lambdas that capture this fixture, so they are reset before it goes.
    ResetCrossServerPorts();
    ActivityRouter().Clear();
    FamilyTest::TearDown();
  }
  void Send(const Bytes& body) { RecvActivityMessage(body); }
  // Works only for a man on the map, since the position is looked up by id and used at once.
  Tqe_Man& Man(std::int32_t id) { return *ManManager()->ManAt(ManManager()->IndexOfId(id)); }
  CrossServerTables& Tables() { return Ctrl().CrossServer; }
  // The host's game (created by 54) sitting at index 1, the own man at it when `ownSeat` is set.
  void HostGame(std::int32_t creator = kTableHost) {
    // The game has to be created before its table record is sent, because a record for a game the
    // store does not hold opens nothing.
    Send(fixture::GameCreatedBody(creator, 1, "擂台"));
    fixture::GameTableSpec spec{.creator = creator, .server = "北方", .name = "擂台"};
    spec.seats[0] = {creator, 1, 0, 0};
    spec.seats[1] = {static_cast<std::int32_t>(kOwnId), 1, 0, 0};
    spec.players = 2;
    Send(fixture::GameTableBody(spec));
    // Drops the lines written while the game was set up, so a test sees only the effects of what
    // it sends next.
    log.clear();
  }

  std::vector<std::string> log;
  bool tableOpen = false;
  int shownClosed = 0;
};

TEST_F(CrossServerMessagesTest, ACreatedGameTakesTheFirstFreeRecordAndTheCreatorsServer) {
  // Message 54 carries no server, so the name has to come from the creator's man.
  Man(kTableHost).HomeServer = Gbk("北方大区(一)");
  // Takes the first record, which is why the created game is expected as number 2.
  Send(fixture::GameListBody({{.creator = 900, .server = "南方", .name = "甲"}}));
  Send(fixture::GameCreatedBody(kTableHost, 1, "十七个字节的名字啊啊啊"));
  const CrossServerGame& game = *Tables().Game(2);
  EXPECT_EQ(game.CreatorId, kTableHost);
  EXPECT_EQ(game.Name, Gbk("十七个字节的名字"));  // cut to 16 bytes
  EXPECT_EQ(game.CreatorServer, Gbk("北方大区(一)"));
  EXPECT_EQ(game.Players, 1);
  EXPECT_EQ(game.MostPlayers, 16);
  // The creator is seated at once: he takes seat 1 in camp 1 and is the one player counted.
  EXPECT_EQ(game.Seats[0].PlayerId, kTableHost);
  EXPECT_EQ(game.Seats[0].Camp, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"refill lobby"}));
  // A creator who is not on the map creates nothing; a refusal is a notice.
  Send(fixture::GameCreatedBody(kAwayPlayer, 1, "x"));
  // 0 means that no record was taken. The away player is known by name, but there is no man to
  // read a server from.
  EXPECT_EQ(Tables().FindGame(kAwayPlayer), 0);
  Send(fixture::GameCreatedBody(kTableGuest, 2, ""));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"创立游戏失败..."}));
}

TEST_F(CrossServerMessagesTest, AListDeliveredTwiceAddsEveryGameTwiceAndKeepsWholeEntriesOnly) {
  const Bytes list = fixture::GameListBody({{.creator = 900, .server = "南方", .name = "甲", .players = 3},
                                            {.creator = 901, .server = "西方", .name = "乙", .players = 16}});
  Send(list);
  Send(list);
  // Entries are not matched by creator. After two deliveries the records hold 900, 901, 900, 901.
  EXPECT_EQ(Tables().Game(3)->CreatorId, 900);
  EXPECT_EQ(Tables().Game(4)->CreatorId, 901);
  EXPECT_EQ(Tables().Game(4)->Players, 16);
  EXPECT_EQ(Tables().Game(4)->CreatorServer, Gbk("西方"));
  // A body cut inside its second entry stores the first only.
  Send(list.substr(0, list.size() - 10));
  EXPECT_EQ(Tables().Game(5)->CreatorId, 900);
  EXPECT_EQ(Tables().Game(6)->CreatorId, 0);
  // With every record in use a new game is dropped.
  for (CrossServerGame& game : Tables().Games)
    if (game.CreatorId == 0) game.CreatorId = 7;
  // The loop has just marked each free record as used, so the creation finds no room and is
  // dropped without an error.
  Send(fixture::GameCreatedBody(kTableHost, 1, "满"));
  EXPECT_EQ(Tables().FindGame(kTableHost), 0);
}

TEST_F(CrossServerMessagesTest, TheOwnGameOpensTheTableAndSeatMessagesChangeOnlyIt) {
  // Seat messages while the own man sits at no table change nothing.
  Send(fixture::SeatBody(48, kTableGuest, 3));
  EXPECT_TRUE(log.empty());
  // A game the store does not hold opens nothing.
  Send(fixture::GameTableBody({.creator = 4242}));
  // The current game stays 0, so the own man is still at no table when HostGame is called.
  EXPECT_EQ(Own().CurrentCrossServerGame, 0);
  HostGame();
  ASSERT_EQ(Own().CurrentCrossServerGame, 1);
  // Sent again now that the log is clean, to catch the order: the lobby is hidden before the table
  // opens.
  Send(fixture::GameTableBody({.creator = kTableHost, .server = "北方", .name = "擂台"}));
  EXPECT_EQ(log, (std::vector<std::string>{"hide lobby", "open table"}));
  log.clear();
  const CrossServerGame& game = *Tables().Game(1);
  // The rows that follow build up one game: 48 seats the guest, 60 confirms him, 50 moves him to
  // camp 2, 51 closes seat 5 and 53 stores the setting. The later 61 takes the confirmation back.
  Send(fixture::SeatBody(48, kTableGuest, 3));
  Send(fixture::SeatBody(60, kTableGuest, 3));
  Send(BodyWriter().U8(50).I32(kTableGuest).U8(3).U8(2).Body());
  Send(BodyWriter().U8(51).U8(5).U8(2).Body());
  Send(BodyWriter().U8(53).U8(12).Body());
  EXPECT_EQ(game.Seats[2].PlayerId, kTableGuest);
  EXPECT_EQ(game.Seats[2].Confirmed, 1);
  EXPECT_EQ(game.Seats[2].Camp, 2);
  EXPECT_EQ(game.Seats[4].Closed, 1);
  EXPECT_EQ(game.Setting, 12);
  Send(fixture::SeatBody(61, kTableGuest, 3));
  EXPECT_EQ(game.Seats[2].Confirmed, 0);
  // Seat numbers outside 1..16 are ignored.
  for (const std::uint8_t seat : {0, 17, 255}) Send(fixture::SeatBody(48, kTableGuest, seat));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"乙加入了此桌"}));
  // Of these rows only 48 with a valid seat leaves a line in the log and a notice. The effects of
  // the others are read from the stored game.
  EXPECT_EQ(log, (std::vector<std::string>{"fill 3 501"}));
}

// One way for a seat to be emptied. shownClosed is the seat that the window already shows as
// closed, and sent lists the packets expected in hex.
struct LeaveCase {
  const char* name;
  std::uint8_t subCode;
  std::int32_t creator;
  std::int32_t leaver;
  int shownClosed;
  std::vector<std::string> log;
  std::vector<std::string> sent;
  std::string notice;
};

// An expulsion is answered with a packet only when the own man created the game and the window
// does not show the seat as closed yet. The packet 31240203 is message 0x31 = 50, sub code 0x24 =
// 36, the value 2 and seat 3. In the other cases nothing goes out.
TEST_F(CrossServerMessagesTest, LeavingAndExpulsionEmptyTheSeatAndTheHostClosesAnOpenExpelledSeat) {
  const std::int32_t own = static_cast<std::int32_t>(kOwnId);
  const std::vector<LeaveCase> cases = {
      {"another leaves", 49, kTableHost, kTableGuest, 0, {"clear 3"}, {}, "乙已离开此桌"},
      {"the own man leaves", 49, kTableHost, own, 0, {"clear 3", "close table", "show lobby"}, {}, "乙已离开此桌"},
      {"expelled by the own host", 52, own, kTableGuest, 0, {"clear 3"}, {"31240203"}, "乙已被逐出此桌"},
      {"seat shown closed", 52, own, kTableGuest, 3, {"clear 3"}, {}, "乙已被逐出此桌"},
      {"not the owner", 52, kTableHost, kTableGuest, 0, {"clear 3"}, {}, "乙已被逐出此桌"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tables().Clear();
    Own().CurrentCrossServerGame = 0;
    if (c.creator == own) {
      fixture::GameTableSpec spec{.creator = own};
      // The own man's game is written straight into the store, and the current number is set
      // beside it because no message does so here.
      Tables().Games[0] = CrossServerGame::Read(fixture::GameTableRecord(spec));
      Own().CurrentCrossServerGame = 1;
    } else {
      HostGame(c.creator);
    }
    // The seat gets camp 2 and a confirmation, so that the checks below can see both return to the
    // empty state, camp 1 and unconfirmed.
    Tables().Game(1)->Seats[2] = {c.leaver, 2, 1, 0};
    tableOpen = true;
    shownClosed = c.shownClosed;
    log.clear();
    services.Notes.clear();
    // Packets queued while the game was set up would otherwise be counted in Sent().
    Ctrl().Commute().ClearSendQueues();
    Send(fixture::SeatBody(c.subCode, c.leaver, 3));
    EXPECT_EQ(Tables().Game(1)->Seats[2].PlayerId, 0);
    EXPECT_EQ(Tables().Game(1)->Seats[2].Camp, 1);
    EXPECT_EQ(Tables().Game(1)->Seats[2].Confirmed, 0);
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notes(), std::vector<std::string>{c.notice});
    // The number falls back to 0 only when the own man is the one who left. The game itself
    // remains in the store in all cases.
    EXPECT_EQ(Own().CurrentCrossServerGame, c.leaver == own ? 0 : 1);
  }
}

TEST_F(CrossServerMessagesTest, AClosedGameTellsItsPlayersWhoClosedItAndOthersJustGo) {
  Man(kTableHost).HomeServer = Gbk("北方");
  // An unrelated game that the own man does not sit at. It is closed first to show that it leaves
  // no line and no window call.
  Send(fixture::GameListBody({{.creator = 900, .server = "南方", .name = "甲"}}));
  HostGame();
  Send(BodyWriter().U8(55).I32(900).Body());
  EXPECT_EQ(Tables().FindGame(900), 0);
  EXPECT_TRUE(log.empty());
  Send(BodyWriter().U8(55).I32(kTableHost).Body());
  // The name and server of the closing player are read from his man on the map, which is why the
  // server was set at the top.
  EXPECT_EQ(Notes(), (std::vector<std::string>{"北方-甲关闭了此桌或战役已开始"}));
  EXPECT_EQ(log, (std::vector<std::string>{"close table", "show lobby"}));
  EXPECT_EQ(Own().CurrentCrossServerGame, 0);
  EXPECT_EQ(Tables().FindGame(kTableHost), 0);
  // The creator gone from the map: the plain notice.
  services.Notes.clear();
  HostGame(kTableGuest);
  // The guest must be on the map while HostGame creates his game, and gone before it is closed.
  ManManager()->RemoveMan(kTableGuest);
  Send(BodyWriter().U8(55).I32(kTableGuest).Body());
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此战役已关闭"}));
  // 65 for an unknown id changes nothing; for a held one the counts follow.
  Send(fixture::GameListBody({{.creator = 901}}));
  log.clear();
  Send(BodyWriter().U8(65).I32(4242).U8(5).U8(6).Body());
  EXPECT_TRUE(log.empty());
  Send(BodyWriter().U8(65).I32(901).U8(5).U8(6).Body());
  // Looked up by creator, since the record number depends on which records the closings above have
  // freed.
  EXPECT_EQ(Tables().Game(Tables().FindGame(901))->Players, 5);
  EXPECT_EQ(Tables().Game(Tables().FindGame(901))->MostPlayers, 6);
}

TEST_F(CrossServerMessagesTest, LobbyValuesKeepTheHomeServerNumberOnlyFrom1To200) {
  Man(kTableHost).HomeServerNo = 7;
  for (const std::uint16_t number : {0, 201}) {
    // 0 and 201 lie just outside the accepted range. The number 7 stays, while the other values of
    // the same entry are stored. The second entry belongs to a player who is not on the map.
    Send(fixture::LobbyValuesBody({{kTableHost, 3, 4, 5, number, "北方"}, {kAwayPlayer, 1, 1, 1, 9, "南方"}}));
    EXPECT_EQ(Man(kTableHost).HomeServerNo, 7);
  }
  EXPECT_EQ(Man(kTableHost).Wins, 3);
  EXPECT_EQ(Man(kTableHost).Losses, 4);
  EXPECT_EQ(Man(kTableHost).Rank, 5);
  EXPECT_EQ(Man(kTableHost).HomeServer, Gbk("北方"));
  Send(fixture::LobbyValuesBody({{kTableHost, 3, 4, 5, 200, "北方"}}));
  EXPECT_EQ(Man(kTableHost).HomeServerNo, 200);
  // 58's placing is an unsigned word widened.
  Send(fixture::LobbyScoresBody({{.player = kTableGuest, .wins = 8, .losses = 9, .rank = 40000}}));
  EXPECT_EQ(Man(kTableGuest).Wins, 8);
  // Read as a signed 16-bit number, 40000 would come out as -25536.
  EXPECT_EQ(Man(kTableGuest).Rank, 40000);
}

TEST_F(CrossServerMessagesTest, StoredRecordsChooseTheRankingBoardBelow200AndTheSearchFrom200) {
  for (const int count : {199, 200}) {
    std::vector<fixture::BattleRecordSpec> records(static_cast<std::size_t>(count), {.server = "北方", .player = "甲"});
    // A zero key in the last record does not lower the count: 200 records still choose the second
    // view. The check at count - 2 therefore looks at the last record that has a key.
    records.back().key = 0;
    log.clear();
    Send(fixture::BattleRecordsBody(59, records));
    EXPECT_EQ(log, (std::vector<std::string>{count == 200 ? "stored 1 1000" : "stored 0 100"}));
    EXPECT_EQ(Tables().Records[0].PlayerName, Gbk("甲"));
    EXPECT_EQ(Tables().Records[static_cast<std::size_t>(count - 2)].Key, 1);
  }
  // A new store starts from an empty table and keeps whole records only.
  const Bytes body = fixture::BattleRecordsBody(59, {{.key = 5}, {.key = 6}});
  // One byte short, so the second record is incomplete and only key 5 is stored.
  Send(body.substr(0, body.size() - 1));
  EXPECT_EQ(Tables().Records[0].Key, 5);
  EXPECT_EQ(Tables().Records[1].Key, 0);
  // Index 198 held key 1 after the run with 200 records. Reading 0 here shows that the old table
  // was emptied and not just overwritten at the front.
  EXPECT_EQ(Tables().Records[198].Key, 0);
  // 68 shows the whole records of its body.
  log.clear();
  // Reuses the cut body with its first byte changed from 59 to 68. The count passed on is 1, as
  // the second record is not whole.
  Send(body.substr(0, body.size() - 1).replace(0, 1, 1, 68));
  EXPECT_EQ(log, (std::vector<std::string>{"records 1 117"}));
}

// debug sets the game master service for the case, which adds ids and names to the line.
struct ChatCase {
  const char* name;
  std::int32_t sender;
  std::uint8_t channel;
  bool debug;
  std::string line;  // empty: no line
  int kind;
};

TEST_F(CrossServerMessagesTest, LobbyChatLinesNameTheSenderAndHisHomeServer) {
  Man(kTableHost).HomeServer = Gbk("北方大区");
  // Ignored ids are kept as text. 501 is the guest, who is on the map and would otherwise get a
  // line.
  CreateGameSet().IgnoreIds = {"501"};
  // Channels 1, 2 and 3 give the prefixes 全, 桌 and 队 with the kinds 1, 7 and 5, and channel 5
  // gives nothing. The home server is shortened to three characters, so 北方大区 appears as 北方大. Id
  // 400 gets a line without being on the map, while 401 does not.
  const std::vector<ChatCase> cases = {
      {"own id", static_cast<std::int32_t>(kOwnId), 1, false, "", 0},
      {"game master 400", 400, 1, false, "<全>GM:: 你好", 1},
      {"game master with debug", 400, 2, true, "<桌>GM:400 GM400: 你好", 7},
      {"player", kTableHost, 3, false, "<队>北方大 : 你好", 5},
      {"player with debug", kTableHost, 1, true, "<全>北方大 500 甲: 你好", 1},
      {"unknown 401", 401, 1, false, "", 0},
      {"known but off the map", kAwayPlayer, 1, false, "", 0},
      {"ignored", kTableGuest, 1, false, "", 0},
      {"channel 5", kTableHost, 5, false, "", 0},
  };
  for (const ChatCase& c : cases) {
    SCOPED_TRACE(c.name);
    services.ChatLines.clear();
    services.GameMaster = c.debug;
    Send(BodyWriter().U8(62).I32(c.sender).U8(c.channel).Raw(Gbk("你好")).Body());
    if (c.line.empty()) {
      EXPECT_TRUE(services.ChatLines.empty());
      continue;
    }
    ASSERT_EQ(services.ChatLines.size(), 1u);
    EXPECT_EQ(platform::GbkToUtf8(services.ChatLines[0].text), c.line);
    EXPECT_EQ(services.ChatLines[0].kind, c.kind);
    EXPECT_EQ(services.ChatLines[0].senderId, c.sender);
  }
  // A whisper remembers its sender.
  Send(BodyWriter().U8(62).I32(kTableHost).U8(4).Raw("hi").Body());
  // Exactly one talker after all these sends, so the lines on channels 1 to 3 above remembered
  // nobody.
  ASSERT_EQ(services.Talkers.size(), 1u);
  EXPECT_EQ(services.Talkers[0].first, static_cast<std::uint32_t>(kTableHost));
  // The game set was created in this test and would keep its ignore list for later ones.
  DestroyGameSet();
}

TEST_F(CrossServerMessagesTest, HomeServerTablesKeepOnlyKnownServersAndArtIds) {
  // Names take 8 bytes each and are numbered from 101 in the order they arrive. The second has
  // seven characters, 14 bytes, of which 8 bytes or four characters are kept.
  Send(BodyWriter().U8(63).U16(7).U16(0).FixedName(Gbk("青龙帮"), 8).FixedName(Gbk("九个字节的名字"), 8).Body());
  EXPECT_EQ(Tables().SectName(7, 101), Gbk("青龙帮"));
  EXPECT_EQ(Tables().SectName(7, 102), Gbk("九个字节"));
  EXPECT_FALSE(Tables().SectName(7, 103));
  Send(BodyWriter().U8(63).U16(201).U16(0).FixedName("x", 8).Body());
  EXPECT_FALSE(Tables().SectName(201, 101));
  Bytes arts;
  // The ids sit on both sides of both limits: 10001 and 12400 are kept, 10000 and 12401 are
  // skipped without stopping the records after them.
  for (const std::uint16_t id : {10000, 10001, 12400, 12401}) arts += fixture::HomeServerArtRecord(id, 3, "掌");
  // The five trailing bytes do not make a record and are ignored without an error.
  Send(BodyWriter().U8(64).U16(7).U16(0).Raw(arts).Raw("short").Body());
  EXPECT_EQ(Tables().Art(7, 10000), nullptr);
  EXPECT_NE(Tables().Art(7, 10001), nullptr);
  EXPECT_NE(Tables().Art(7, 12400), nullptr);
  EXPECT_EQ(Tables().Art(7, 12401), nullptr);
  // Server 0 is refused like 201 above, even though the art records are the same as before.
  Send(BodyWriter().U8(64).U16(0).U16(0).Raw(arts).Body());
  EXPECT_EQ(Tables().Art(0, 10001), nullptr);
  // A successful login starts the tables anew.
  Tables().Clear();
  EXPECT_EQ(Tables().Art(7, 10001), nullptr);
}

TEST_F(CrossServerMessagesTest, OtherServersPlayersAreNamedFromTheirHomeServersTables) {
  Send(BodyWriter().U8(63).U16(7).U16(0).FixedName(Gbk("青龙帮"), 8).Body());
  Send(BodyWriter().U8(64).U16(7).U16(0).Raw(fixture::HomeServerArtRecord(10001, 3, "掌")).Body());
  Tqe_Man& man = Man(kTableHost);
  man.HomeServerNo = 7;
  Tqe_Player& player = *man.Player();
  player.FactionId = 101;
  player.FactionName = Gbk("本服帮");
  EXPECT_EQ(man.SectNameOnTitleLine(player), Gbk("本服帮"));
  Ctrl().Commute().CrossServerMode = true;
  // Once cross-server mode is on, the name comes from the table of home server 7 by the faction
  // id, and the name stored on the player is no longer used.
  EXPECT_EQ(man.SectNameOnTitleLine(player), Gbk("青龙帮"));
  man.HomeServerNo = 8;
  // With no table for server 8 the name is empty. It does not fall back to the own server's name,
  // which would belong to another sect.
  EXPECT_EQ(man.SectNameOnTitleLine(player), "");
  // Built with a single name, 1201, so a name for 10001 can only come from the home-server tables.
  const TLF_KFManager arts(ParseKFNames(KFNameFileBytes({{1201, "Blade"}})), {}, *ParseKFAttributes(KFAttrFileBytes({})));
  EXPECT_EQ(arts.SkillName(10001, 7), Gbk("掌"));
  // 1000102 is 10001 with two more digits, 1000102 / 100 = 10001, and it gets the name of that
  // art.
  EXPECT_EQ(arts.SkillName(1000102, 7), Gbk("掌"));
  EXPECT_EQ(arts.SkillName(10001, 8), "");
  EXPECT_EQ(arts.SkillName(10001), "");  // the own server's arts
  // An art listed in the own name file keeps that name even when a home server is given.
  EXPECT_EQ(arts.SkillName(1201, 7), "Blade");
}

TEST_F(CrossServerMessagesTest, CrossServerModeAndTheHandOver) {
  // The skill object has to exist before its buff can be set, and the test destroys it again once
  // it has checked the buff.
  GlobalInstance<Tmir_HighLevelSkill>::Create();
  // Marked as running so that the check after message 66 can show that the change of mode ended
  // it.
  HighLevelSkill()->Buff(3)->Running = 1;
  Send(Bytes(1, 66));
  EXPECT_TRUE(Ctrl().Commute().CrossServerMode);
  EXPECT_FALSE(Ctrl().Commute().TransferMode);
  EXPECT_FALSE(HighLevelSkill()->BuffBusy(3));
  GlobalInstance<Tmir_HighLevelSkill>::Destroy();
  // A host with a port or a path is refused; a plain one, cut to 15 bytes, is taken.
  Ctrl().Commute().TransferPending = true;
  for (const char* host : {"10.0.0.9:7000", "a/b"}) {
    Send(BodyWriter().U8(67).U32(99).Raw(host).Body());
    EXPECT_FALSE(Ctrl().HandOverInProgress) << host;
  }
  Send(BodyWriter().U8(67).U32(99).Raw("arena01.example.net").Body());
  // The 19 characters are cut to the first 15, which end after "example".
  EXPECT_EQ(Ctrl().ServerHost, "arena01.example");
  EXPECT_TRUE(Ctrl().HandOverInProgress);
  // Taking the host starts the hand-over and ends the pending transfer. Message 69 then ends the
  // hand-over in turn.
  EXPECT_FALSE(Ctrl().Commute().TransferPending);
  Send(Bytes(1, 69));
  EXPECT_FALSE(Ctrl().HandOverInProgress);
  Send(BodyWriter().U8(71).U8(1).Body());
  Send(BodyWriter().U8(71).U8(3).Body());
  // Checked after both values, so 3 must not take back what 1 has set.
  EXPECT_TRUE(Ctrl().NoDrop);
}

}  // namespace
}  // namespace xv::test
