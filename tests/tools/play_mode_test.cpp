// The test server's play mode: fed with the messages the client's own message builder makes and
// read back through the client's own record parsing; then once over a socket as a program.
#include "support/common/test_paths.h"
#include "test_server/play_mode.h"
#include "test_server/play_scenes.h"
#include "test_server/scene_town.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "platform/frame_lockstep.h"
#include "support/common/temp_dir.h"
#include "tools/child_process.h"

namespace xv {
namespace {

using namespace xv::literals;
using test_server::ClientMessage;
using test_server::PlayServer;

constexpr char kSecret[] = "hush7up";

// The 1-based body bytes of a login reply after the marker: name, values, id, server kind.
struct LoginReply {
  std::uint8_t result = 0;
  std::string marker;
  Bytes name;
  Bytes attributes;
  std::uint32_t id = 0;
  int serverKind = -1;
};

std::uint32_t U32At(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = v << 8 | static_cast<std::uint8_t>(b.at(at + static_cast<std::size_t>(i)));
  return v;
}

LoginReply ReadLoginReply(std::string_view body) {
  LoginReply r;
  r.result = static_cast<std::uint8_t>(body.at(0));
  const std::size_t m = static_cast<std::uint8_t>(body.at(5));
  r.marker = std::string(body.substr(6, m));
  std::size_t at = 6 + m;
  const std::size_t n = static_cast<std::uint8_t>(body.at(at));
  r.name = Bytes(body.substr(at + 1, n));
  at += 1 + n;
  r.attributes = Bytes(body.substr(at, 7));
  r.id = U32At(body, at + 7);
  if (body.size() > at + 11) r.serverKind = static_cast<std::uint8_t>(body[at + 11]);
  return r;
}

class PlayMode : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    sender.SetLoginTexts("", "1.0.0.1");
  }

  // Hands the message the builder queued last to the server; the answer as the client parses it.
  std::vector<ReceivedRecord> Exchange(int connection = 1) {
    auto& queue = comm.NormalQueue().empty() ? comm.PriorityQueue() : comm.NormalQueue();
    EXPECT_FALSE(queue.empty());
    if (queue.empty()) return {};
    const Bytes message = queue.back();
    comm.ClearSendQueues();
    const ClientMessage m{static_cast<std::uint8_t>(message[0]), message.substr(1)};
    RecordReceiver receiver;
    receiver.SetFirstPacketMode(false);
    for (const Bytes& record :
         server.Handle(connection, m, [this](const std::string& line) { log.push_back(line); }))
      receiver.ReceiveBytes(test_server::Packet(record));
    return {receiver.Records().begin(), receiver.Records().end()};
  }

  std::string Log() const {
    std::string all;
    for (const auto& line : log) all += line + "\n";
    return all;
  }

  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  PlayServer server{test_server::PlayOptions{"Sample", {}}};
  std::vector<std::string> log;
};

TEST_F(PlayMode, TheSampleAccountEntersTheWorldAtOnce) {
  sender.SendLoginRecord("sample", kSecret);
  auto replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  ASSERT_EQ(replies[0].code, 1);
  const LoginReply login = ReadLoginReply(replies[0].body);
  EXPECT_EQ(login.result, 1);
  EXPECT_EQ(login.marker, "play");  // any marker but the new-account ones: the ordinary entry
  EXPECT_EQ(login.name, "示例侠客"_gbk);
  EXPECT_NE(login.id, 0u);

  sender.SendEnterStep(1, "");
  replies = Exchange();
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].code, 30);
  EXPECT_EQ(replies[1].code, 49);
  EXPECT_TRUE(replies[1].body.empty());
  // A system line (kind 3) that the message window shows.
  EXPECT_EQ(replies[2].code, 20);
  EXPECT_EQ(replies[2].body, "\x03" + Bytes("欢迎来到本地测试服务器"_gbk));
  // Game clock, item count, equipment, the 50-byte figure block at 5n + 48 of the rest, the
  // attribute block with its extension, the tail.
  const Bytes& entry = replies[0].body;
  ASSERT_EQ(entry.size(), 4u + 2 + 45 + 50 + 879 + 22);
  EXPECT_EQ(entry.substr(4, 2), Bytes(2, '\0'));
  const std::string_view figure = std::string_view(entry).substr(4 + 47, 50);
  EXPECT_EQ(U32At(figure, 0), login.id);
  EXPECT_EQ(figure.substr(5, static_cast<std::uint8_t>(figure[4])), "示例侠客"_gbk);
  // Two learnt arts, for the martial-arts window to offer.
  EXPECT_EQ(entry[4 + 2 + 45 + 50 + 316], 2);
  EXPECT_NE(Log().find("login sample"), std::string::npos);
  EXPECT_EQ(Log().find(kSecret), std::string::npos);
}

TEST_F(PlayMode, ANewAccountSetsPasswordsCreatesACharacterAndEnters) {
  sender.SendLoginRecord("newbie", kSecret);
  auto replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  const LoginReply login = ReadLoginReply(replies[0].body);
  EXPECT_EQ(login.marker, test_server::play::kNewAccountMarker);
  EXPECT_EQ(login.attributes.size(), 7u);
  EXPECT_EQ(login.serverKind, 2);

  sender.SendSetPasswords("second1", "second2");
  replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 22);
  EXPECT_EQ(replies[0].body, "\x01");

  sender.SendRequestByte(3);  // new starting values
  replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 90);
  ASSERT_EQ(replies[0].body.size(), 8u);
  EXPECT_EQ(replies[0].body[0], 3);
  const Bytes values = replies[0].body.substr(1);

  sender.SendRoleName(1, "示例侠客"_gbk);  // the sample character's name is taken
  replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 37);
  EXPECT_EQ(replies[0].body, "\x01");

  sender.SendRoleName(1, "新人"_gbk);
  replies = Exchange();
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].body, Bytes(1, '\0'));

  // The new-character record: start map, name, nickname, values, face, body, birthday.
  Bytes record = Bytes("\x0A\x0D", 2) + static_cast<char>(4) + Bytes("新人"_gbk) +
                 static_cast<char>(2) + "xx" + values + Bytes("\x02\x03\x05\x09", 4);
  sender.SendEnterStep(1, record);
  replies = Exchange();
  ASSERT_EQ(replies.size(), 3u);
  EXPECT_EQ(replies[0].code, 30);
  // The start town chosen (3338) is not in the sample world: the character starts on the sample
  // map, the map field of the own figure block, after the clock, the item count (no items) and
  // the equipment.
  constexpr std::size_t kOwnMapAt = 4 + 2 + 45 + 38;
  EXPECT_EQ(replies[0].body.substr(kOwnMapAt, 2), Bytes("\xE8\x03", 2));
  EXPECT_NE(Log().find("start town 3338, on map 1000"), std::string::npos) << Log();
  ASSERT_NE(server.CharacterOf("NEWBIE"), nullptr);
  EXPECT_EQ(server.CharacterOf("newbie")->name, "新人"_gbk);
  EXPECT_EQ(server.CharacterOf("newbie")->face, 2);
  EXPECT_EQ(Bytes(server.CharacterOf("newbie")->attributes.begin(),
                  server.CharacterOf("newbie")->attributes.end()),
            values);

  // The next login of that account goes straight to the world.
  sender.SendLoginRecord("newbie", kSecret);
  replies = Exchange(2);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(ReadLoginReply(replies[0].body).name, "新人"_gbk);
  EXPECT_EQ(Log().find(kSecret), std::string::npos);
  EXPECT_EQ(Log().find("second1"), std::string::npos);
}

// The log is UTF-8 throughout: an account and a chat line typed in Chinese reach it as such,
// not as the GBK bytes the client sends.
TEST_F(PlayMode, AccountsAndChatLinesAreLoggedAsUtf8) {
  sender.SendLoginRecord("侠客"_gbk, kSecret);
  ASSERT_EQ(Exchange().size(), 1u);
  sender.SendChannelChat(1, "你好 hello"_gbk);
  Exchange();
  EXPECT_NE(Log().find("login 侠客 "), std::string::npos) << Log();
  EXPECT_NE(Log().find("chat channel 1 你好 hello"), std::string::npos) << Log();
}

TEST_F(PlayMode, AnEnterRequestAfterTheNameQuestionCreatesThatCharacter) {
  sender.SendLoginRecord("another", kSecret);
  Exchange();
  sender.SendRoleName(1, "阿甲"_gbk);
  Exchange();
  sender.SendEnterStep(1, "阿甲"_gbk);  // slot and name only: no new-character record
  const auto replies = Exchange();
  ASSERT_EQ(replies.size(), 3u);
  ASSERT_NE(server.CharacterOf("another"), nullptr);
  EXPECT_EQ(server.CharacterOf("another")->name, "阿甲"_gbk);
}

TEST_F(PlayMode, WhatTheClientSendsAfterAMapEntryIsLoggedAndNotAnswered) {
  sender.SendCmd36Sub5(1);
  EXPECT_TRUE(Exchange(3).empty());
  sender.SendTransferDone();
  EXPECT_TRUE(Exchange(3).empty());
  sender.SendCmd18(3);
  EXPECT_TRUE(Exchange(3).empty());
  sender.SendPlaceAt(1200, 900, 5);
  EXPECT_TRUE(Exchange(3).empty());
  sender.SendOptionSwitches(Bytes("\x07\x01\x06\x02"));
  EXPECT_TRUE(Exchange(3).empty());
  EXPECT_EQ(log, (std::vector<std::string>{"SCENE LOADED 3 value 1", "PLAY 3 map entry done",
                                           "PLAY 3 group command 3", "PLAY 3 placed at 1200,900 kind 5",
                                           "PLAY 3 option switches 7=1 6=2"}));
}

TEST_F(PlayMode, ArtChoicesAreGrantedAsAsked) {
  sender.SendChooseMartialArt(0, 1206);
  const auto replies = Exchange(4);
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies[0].code, 110);
  EXPECT_EQ(replies[0].body, Bytes("\x00\xB6\x04", 3));
  EXPECT_NE(Log().find("PLAY 4 message 97 00B604 art choice granted"), std::string::npos) << Log();
  for (const Bytes& refused : {Bytes("\x61\x0F\x01\x00", 4), Bytes("\x61\x02", 2)}) {
    comm.QueueMessage(refused);  // no such slot; cut short
    EXPECT_TRUE(Exchange(4).empty());
  }
}

// The game date (51) comes with the first keep-alive after each whole unit of 75 s in the world:
// the clock runs on from the world entry's, and the online time counts the account's time in the
// world over its sessions.
TEST_F(PlayMode, TheOnlineTimeRunsOnWithTheKeepAlivesAndOverTheSessions) {
  const auto date = [](std::uint32_t clock, std::uint32_t online) {
    return fixture::BodyWriter().U32(clock).U32(online).Body();
  };
  const auto keepAlive = [this](std::uint64_t frames) {
    server.FramesDone(frames);
    comm.QueueMessage(Bytes(1, '\xAA'));
    return Exchange();
  };
  constexpr std::uint64_t kUnitFrames = 75 * 50;
  server.FramesDone(0);
  for (const std::uint32_t before : {0u, 2u}) {
    sender.SendLoginRecord("sample", kSecret);
    Exchange();
    sender.SendEnterStep(1, "");
    Exchange();
    EXPECT_TRUE(keepAlive(kUnitFrames - 1).empty()) << "no whole unit yet";
    const auto first = keepAlive(kUnitFrames + 10);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].body, date(test_server::kNoonGameClock + 1, before + 1));
    EXPECT_TRUE(keepAlive(kUnitFrames + 20).empty()) << "that unit was sent";
    const auto second = keepAlive(2 * kUnitFrames + 5);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].body, date(test_server::kNoonGameClock + 2, before + 2));
    server.Closed(1);
    server.FramesDone(0);  // the next client run carries the time on
  }
  EXPECT_NE(Log().find("game date: clock " + std::to_string(test_server::kNoonGameClock + 2) + ", online 4 units"),
            std::string::npos)
      << Log();
}

// A keep-alive every 30 s: the log shows the first and then a count of every ten.
TEST_F(PlayMode, KeepAlivesAreCountedInTheLog) {
  for (int i = 0; i < 25; ++i) {
    comm.QueueMessage(Bytes(1, '\xAA'));
    EXPECT_TRUE(Exchange(6).empty());
  }
  EXPECT_EQ(log, (std::vector<std::string>{"KEEPALIVE 6", "KEEPALIVE 6 (10 so far)", "KEEPALIVE 6 (20 so far)"}));
}

// The woodcutter's talk and the choice the server decides are answered at every asking.
TEST_F(PlayMode, TheWoodcutterAnswersEveryTime) {
  MsgSenderHooks hooks;
  hooks.ownMapNumber = [] { return static_cast<int>(sample::kSampleMapId); };
  Tqe_MsgSender onMap{comm, hooks};
  const struct {
    std::int32_t event;
    std::vector<std::int32_t> effects;
  } asked[] = {{sample::kSampleNpcEvent, {}},
               {sample::kSampleFollowUpEvent, {sample::kSampleFollowUpEffect, sample::kSampleFollowUpAnswerEffect}}};
  for (const auto& a : asked)
    for (int time = 1; time <= 2; ++time) {
      onMap.SendEventFired(a.event, 0, {}, a.effects);
      const auto replies = Exchange(5);
      ASSERT_EQ(replies.size(), 1u) << "event " << a.event << ", time " << time << "\n" << Log();
      EXPECT_EQ(U32At(replies[0].body, 0), static_cast<std::uint32_t>(a.event));
    }
}

TEST_F(PlayMode, MessagesOutOfTurnOrCutShortGetNoAnswer) {
  struct Case {
    const char* what;
    Bytes message;
    std::size_t replies;
  };
  const Case cases[] = {
      {"enter before a login", Bytes("\x19\x01", 2), 0},
      {"name question before a login",
       Bytes("\x20\x01"
             "ab",
             4),
       0},
      {"passwords before a login",
       Bytes("\x58\x01\x00"
             "a\x01\x00"
             "b",
             7),
       0},
      {"login cut short",
       Bytes("\x01\x00\x09\x00"
             "abc",
             7),
       1},
      {"login without an account", Bytes("\x01\x00\x00\x00\x00\x00\x00\x00", 8), 1},
      {"an unknown message", Bytes("\xC8\x01\x02", 3), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    comm.QueueMessage(c.message);
    const auto replies = Exchange(7);
    ASSERT_EQ(replies.size(), c.replies);
    if (c.replies == 1) {
      EXPECT_EQ(replies[0].body.substr(0, 2), Bytes("\x00\x01", 2));  // refused
    }
  }
  sender.SendLoginRecord("late", kSecret);  // the session still works
  EXPECT_EQ(Exchange(7).size(), 1u);
}

std::uint16_t FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t size = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(fd);
  return ntohs(a.sin_port);
}

TEST(PlayServerProgram, ServesALoginOverTheNetworkAndLogsWithoutSecrets) {
  ClearConstants();
  ReloadProtocolConstants();
  test::TempDir logs;
  const std::uint16_t port = FreePort();
  test::ChildProcess server(
      {test::TestServerProgramPath(), "--port", std::to_string(port), "--play", "sample"}, logs.path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.Stdout().find("LISTEN") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(server.Stdout().find("LISTEN " + std::to_string(port)), std::string::npos)
      << server.Stderr();

  Tqe_Commute comm;
  Tqe_MsgSender sender(comm);
  sender.SetLoginTexts("", "1.0.0.1");
  comm.SetOnConnect([&] {
    comm.ClearSendQueues();
    comm.Connected = true;
    sender.SendLoginRecord("Sample", kSecret);
  });
  comm.Connect("127.0.0.1", port);
  std::vector<int> codes;
  bool entered = false;
  while (codes.size() < 4 && std::chrono::steady_clock::now() < deadline) {
    comm.PollEvents(5);
    while (comm.HasReceivedRecords()) {
      const ReceivedRecord r = comm.TakeReceivedRecord();
      codes.push_back(r.code);
      if (r.code == 1 && !entered) {
        entered = true;
        comm.QueueMessage(Bytes(1, '\xAA'));  // a keep-alive
        sender.SendEnterStep(1, "");
      }
    }
    comm.FlushSendQueues();
    comm.FlushOutputBuffers();
  }
  EXPECT_EQ(codes, (std::vector<int>{1, 30, 49, 20}));
  comm.Disconnect();
  const std::string output = server.Stdout();
  EXPECT_NE(output.find("PLAY 1 login sample password (7 bytes)"), std::string::npos) << output;
  EXPECT_NE(output.find("KEEPALIVE 1"), std::string::npos) << output;
  EXPECT_EQ(output.find(kSecret), std::string::npos);
  EXPECT_EQ(output.find(test_server::ToHex(kSecret)), std::string::npos);
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The battle reports the server checks: masked fields decoded with the own id, wrong lengths
// refused, codes it does not check left alone.
TEST(PlayModeBattleReports, DecodesTheCheckedCodesByteForByte) {
  constexpr std::uint32_t kOwn = 10001;
  const BattleFieldMasks m = BattleScrambleMasks(kOwn, 0);
  const auto d = [](std::uint32_t v) { return fixture::Le32(v); };
  const auto b = [](std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); };
  struct Case {
    std::uint8_t code;
    std::string body;
    std::string line;
  };
  const Case cases[] = {
      {229, b(1 ^ m.result) + d(9), "battle report 229 solo outcome result 1"},
      {229, b(1), "battle report 229 malformed (1 bytes)"},
      {227, d(kOwn) + b(3) + b(4) + b(6), "battle report 227 position of 10001 at 3,4 facing 6"},
      {211, b(3) + b(4) + d(77), "battle report 211 move to 3,4 tick 77"},
      {211, b(3) + b(4) + d(77) + b(2), "battle report 211 move to 3,4 tick 77 walk mode 2"},
      {223, d(kOwn ^ m.id) + b(1 ^ m.count) + d(100000123 ^ m.id) + d(5), "battle report 223 hits by 10001 on 100000123"},
      {216, d(kOwn ^ m.id) + b(2 ^ m.count) + d(5), "battle report 216 malformed (9 bytes)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(test_server::battle_scene::DecodeReport(c.code, c.body, kOwn).value_or("none"), c.line) << int(c.code);
  EXPECT_FALSE(test_server::battle_scene::DecodeReport(213, "", kOwn).has_value());
}

// An attack declaration comes back as the action's start with the click cell in the clear; an
// art's hit list as the hit points of every fighter on it.
TEST(PlayModeBattleReports, AttacksAndArtHitsAreAnswered) {
  constexpr std::uint32_t kOwn = 10001;
  const BattleFieldMasks m = BattleScrambleMasks(kOwn, 0);
  const auto d = [](std::uint32_t v) { return fixture::Le32(v); };
  const auto b = [](std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); };
  const std::string declared = d(kOwn) + b(3) + b(1) + d(102701) + b(0) + b(2) + b(1) + b(5 ^ m.clickY) + b(4 ^ m.clickX) +
                               b(3) + std::string(5, '\0') + d(9) + b(1) + b(0);
  EXPECT_EQ(test_server::battle_scene::DecodeReport(215, declared, kOwn).value_or("none"),
            "battle report 215 attack by 10001 kind 3 art 102701 from 2,1 at 5,4");
  const auto started = test_server::battle_scene::AnswerReport(215, declared, kOwn);
  ASSERT_TRUE(started.has_value());
  EXPECT_EQ(started->first, 215);
  EXPECT_EQ(started->second, d(kOwn) + b(3) + b(1) + d(102701) + b(0) + b(2) + b(1) + b(5) + b(4) + b(3));

  const auto hit = test_server::battle_scene::AnswerReport(216, d(kOwn ^ m.id) + b(1 ^ m.count) + d(100000123 ^ m.id) + d(5), kOwn);
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->second, b(0) + d(100000123) + d(test_server::battle_scene::kNpcHitHp));
  EXPECT_FALSE(test_server::battle_scene::AnswerReport(216, d(kOwn ^ m.id) + b(m.count) + d(5), kOwn).has_value())
      << "no fighter hit: nothing to answer";
  EXPECT_FALSE(test_server::battle_scene::AnswerReport(223, d(kOwn ^ m.id) + b(m.count) + d(5), kOwn).has_value());
  EXPECT_FALSE(test_server::battle_scene::AnswerReport(215, declared.substr(1), kOwn).has_value());
}

// The play mode without --scenes: every scene a player meets by himself, and for each scene
// left out the reason it needs a script.
TEST(PlayModeScenes, EveryLeftOutSceneSaysWhy) {
  const std::vector<std::string> played = test_server::PlayModeScenes();
  EXPECT_EQ(played, (std::vector<std::string>{"players", "notices", "items", "fight", "jigsaw", "town", "shop", "bank",
                                              "post", "mail", "slot", "go", "gobang", "chess", "mahjong",
                                              "mahjong-table", "card-table", "strongbox", "rebirth",
                                              "choice", "cart", "auction", "lottery", "card-album", "gm"}));
  const std::map<std::string, std::string> leftOut = {
      {"notices-mailed", "tells of a letter sent that the player never wrote; the town's post office tells it when he sends one"},
      {"options-topup", "its world entry turns every top-up way on and its band-4 case takes the login server's number from -lsname; the option, channel and password dialogs it drives are the system menu's in every run"},
      {"picture", "the map change into the picture scene comes on the server's clock, not the player's portal"},
      {"back", "the map change back comes on the server's clock"},
      {"group", "the own character is made a group follower who walks the leader's orders and cannot talk to NPCs"},
      {"bounty", "opens the service list at a fixed time over whatever the player does"},
      {"masters", "opens the service list at a fixed time over whatever the player does"},
      {"mentors", "opens the service list at a fixed time over whatever the player does"},
      {"party", "invites at a fixed time and then leaves and dissolves the party at once"},
      {"duel", "a challenge at a fixed time whose answer leads nowhere"},
      {"estates", "a probe the client answers unseen: nothing for a player"},
      {"housing", "the map changes into the village and into the house come on the server's clock; the town's land broker plays it on his talk"},
      {"battle", "its battle is decided by the server: the NPC falls 160 ms in"},
      {"battle-commands", "its battle ends on the server's clock: the map change back comes 60 s in"},
      {"battle-arts", "its battle ends on the server's clock, and any hit fells the NPC 300 ms later"},
      {"battle-field", "a field battle for the tests of the sample field, against NPCs the map does not show"},
      {"battleground", "a whole battleground round on the server's clock, from the map change to the own fall"},
      {"battleground-play", "takes the own character into a battleground round at a fixed time and onto its store spot later"},
      {"battleground-full", "takes the own character onto a full-screen battleground at a fixed time"},
      {"npc_services", "answers the woodcutter's talk with service effects in place of his question"},
      {"champion", "brings a party and opens the champion contest's sign-up board at fixed times; the town's arena clerk plays it on his talk"},
      {"rented-stall", "gives the rented stall's item and tells its money at world entry: the stall's rent, which would bring both, is no service of the town"},
      {"confession", "answers the woodcutter's talk with the confession board, later with the migration list, in place of his question"},
      {"tournament", "answers the woodcutter's talk with the NPC tournament window in place of his question"},
      {"logistics", "answers the woodcutter's talk with the logistics centre's lists in place of his question"},
      {"own-notices", "pays, gives and takes items and starts another player's travel show at fixed times"},
      {"sail", "puts the own character's ship to sea at a fixed time, whatever he is doing; the town's shipwright plays it on his second talk"},
      {"marks", "brings a stranger beside the own character at a fixed time and marks him, whatever the player does"},
      {"found", "answers a person search the player never asked for, at a fixed time"},
      {"mall", "opens the full-screen mall at a fixed time over whatever the player does"},
      {"inlay", "a strengthening result without a strengthening asked for"},
      {"fort", "puts the own ship to sea among forts that fire at it at fixed times"},
      {"seagate", "takes the own character into the sea zone, puts his ship to sea as an attacker and lets its water gate fall at fixed times"},
      {"hot-keys", "lowers 精 at a fixed time and gives the sample character only the hot-key items"},
      {"assistant", "lowers the hit points at a fixed time and gives the sample character only the assistant's medicine"},
      {"dock", "makes the own character a captain in the dock at a fixed time, whatever he is doing; the town's shipwright plays it on his talk"},
      {"depart", "puts the own character's ship to sea at a fixed time, whatever he is doing"},
      {"orgs", "founds an organisation for the own character at a fixed time"},
      {"ground", "refuses the first pick-up whatever is asked for, and changes the own items"},
      {"companions", "moves the own character north-west at a fixed time and gives him a horse, a pet and a mercenary"},
      {"stable", "the companions scene, and the stable's list at a fixed time whatever the player does"},
      {"child", "a pregnancy, a birth and a name prompt at fixed times whatever the player does; the town's midwife plays it on her talk"},
      {"child-windows", "makes the own character a pregnant woman leading a party with her husband, with a child, at fixed times"},
      {"sect", "makes the own character a sect founder at a fixed time and gives him the sample items"},
      {"furnace", "gives the own character only the furnace items and makes him an alchemist at a fixed time"},
      {"self-made-arts", "sends the self-made arts' catalogue, a demonstration and refusals at fixed times and gives the own character only a practice book"},
      {"furnishing-notices", "tax notices at fixed times about plots the player may not own"},
      {"furnishing", "takes the own character into his house at a fixed time and gives him only a furniture item; the town's land broker plays it on his second talk"},
      {"cabinet", "takes the own character into his house at a fixed time and lays its floor with a cabinet"},
      {"game_room", "a scripted second player takes the seat of every table opened, the test's own table"},
      {"hall", "takes the own character into an organisation hall at a fixed time, whatever he is doing"},
      {"hall-records", "takes the own character into a siege hall at a fixed time, whatever he is doing"},
      {"campfires", "places, changes and puts out campfires at fixed times, whoever lit them"},
      {"siege", "starts a siege battle at a fixed time, wherever the own character stands"},
      {"hallsiege", "takes the own character into a hall and starts its siege at fixed times, whatever he is doing"},
      {"formation", "starts a battle at a fixed time, wherever the own character stands, with a formation art set"},
      {"home-stalls", "takes the own character into the first character's house and opens his stall at fixed times"},
      {"auction-window", "answers the auction's requests only and gives the own character only teas"},
      {"cabinet", "takes the own character into his house at a fixed time, lays out its floor and gives him only teas"},
      {"porter", "gives the own character only teas and takes every load carried to the bank from the bag"},
      {"repair", "a repairer asks to repair the own items at a fixed time, whatever the player does"},
      {"placed-objects", "places a wish tree, castles, work areas and a campfire around the start point at fixed times"},
      {"wish-lanterns", "takes the own character to the lantern gate and hangs the lanterns and their wishes at fixed times"},
      {"hall-talk", "opens the hall keeper's talk and the siege booking at fixed times over whatever the player does"},
      {"story-talk", "opens a story scene at a fixed time and answers its end with a road encounter"},
      {"event-battle", "starts a field game battle at a fixed time, wherever the own character stands"},
      {"pets", "gives the own character a pet and only its foods and scroll, and sends the pet on an errand at a fixed time"},
      {"petbank", "gives the own character a pet carrying a medicine and only two pet foods, and settles its moves by echo; the town's pet keeper plays it on his second talk"},
      {"study", "answers the woodcutter's talk with his study window, raises the learning points and gives only the sample manual"},
      {"sect-manual", "gives the own character only a sect manual of another sect"},
      {"economy-windows", "answers the woodcutter's talk with the treasure box and gives only its sample items"},
      {"economy-zodiac", "answers the woodcutter's talk with the zodiac guess in place of his question"},
      {"economy-repair", "gives the own character only a repair box, worn blades and the card, and draws the zodiac at a fixed time"},
      {"ferry", "moors a ferry below the own character, gives only its ticket and lands the passenger by echo; the town's carter plays it on his third talk"},
      {"wedding", "opens the booking list at a fixed time and marries the own character to the groom it brings"},
      {"mentor", "opens a master's invitation at a fixed time and makes the own character a master of the apprentice it brings"},
      {"duel-invite", "opens the step art's list at a fixed time and brings a rival onto the map"},
      {"scorebattle", "starts a score battle at a fixed time, wherever the own character stands, and keeps its state on the bar"},
      {"offline_study", "gives the own character only the offline study item and one art at a fixed time"},
      // The mover games' scenes.
      {"mover-games", "answers the woodcutter's first talk with the event's bird game and later talks with the paper cutting"},
      {"mover-dodge", "answers every woodcutter's talk with the dodging game"},
      {"mover-jump", "answers every woodcutter's talk with the jumping game"},
      {"mover-eagle", "answers every woodcutter's talk with the eagle flight"},
      {"mover-paper", "answers every woodcutter's talk with the paper cutting"},
      // The puzzle and duel games' scene.
      {"duel-games", "answers the woodcutter's first talk with the event's drinking contest and later talks with the "
                     "falling-ball duel, spot the difference, the acupoint lights, the healing game and the needle tattoo"},
      {"duel-spot", "answers every woodcutter's talk with spot the difference"},
      {"duel-puzzles", "answers the woodcutter's talks with the acupoint lights, the healing game and the needle tattoo"},
      {"cross-server", "turns the connection to cross-server mode and takes the own character to the battle map at fixed times"},
      {"events", "puts a quiz question at a fixed time and answers the woodcutter's talks with the clan battle and role-play NPCs"},
      {"holy-beast", "takes the own character into an organisation hall at a fixed time, whatever he is doing"},
      // The dice tables.
      {"dice", "makes the own character the leader of a scripted party at fixed times and answers the woodcutter's talk with the dice table"},
      // The pet shark.
      {"shark", "gives the own character a pet shark at a fixed time and answers the woodcutter's talk with the shark window"},
      {"shark-arena", "gives the own character a pet shark at a fixed time and answers the woodcutter's talk with the fish-fight arena"},
      {"slot-machine", "raises the online time at a fixed time and answers the woodcutter's talk with the slot machine's prize choice"},
      {"poke-board", "opens the poke board at a fixed time"},
      {"treasure-box", "replaces the own bag with the box items and keys at a fixed time"},
      {"day-login", "sends the daily gift state at a fixed time; the window opens from command 8030's cell, which the command-menu test reaches"},
      {"pet-keeper", "answers the woodcutter's talk with the keeper's boarded-pet list in place of his question"},
      {"little-ghost", "gives the own character only the ghost item, its food and a disguise item, and basic poison at a fixed time"},
      {"seazone", "opens the sea-zone layout editor at a fixed time, whatever the player does (the town's sea guide opens it from his menu)"},
      {"weather", "announces rain at a fixed time and puts the light-body item on the own character; the music and film windows open from the command menu's cells, which the command-menu test reaches"},
      // The town's game keeper starts these games in turn.
      {"odd_even", "answers the woodcutter's talk with odd or even in place of his question"},
      {"clay_dolls", "answers the woodcutter's talk with the clay dolls in place of his question"},
      {"inner_force", "answers the woodcutter's talk with inner force in place of his question"},
      {"sword_run", "answers the woodcutter's talk with the running sword game in place of his question"},
      {"river", "answers the woodcutter's talk with the river crossing in place of his question"},
      // The thrown items and the clock games.
      {"thrown-items", "answers every woodcutter's talk with a throw of twenty items"},
      {"clock-games", "answers the woodcutter's talks with the catching game 60 and the blade duel in turn"},
      {"clock-toad", "answers every woodcutter's talk with the fire toad"},
      {"clock-catch", "answers the woodcutter's talks with the catching game's variants 47, 48 and 52 in turn"},
      // The town's pill master plays it at his talk.
      {"point-items", "gives the own character the point item and eleven arts at a fixed time"},
      {"battleground-whisper", "takes the own character into a battleground round at a fixed time, where a stranger speaks"},
      // The town's lantern granny plays it at her talk.
      {"festive", "answers the woodcutter's talks with the mercenary merchant and then the jail's rescue in place of his question"},
  };
  std::vector<std::string> names = {"battle-commands", "battle-arts", "battle-field"};
  for (const test_server::ServerScene& scene : test_server::PlayScenes(10001)) names.push_back(scene.name);
  for (const std::string& name : names) {
    const bool inPlay = std::find(played.begin(), played.end(), name) != played.end();
    EXPECT_NE(inPlay, leftOut.count(name) == 1) << name << ": played, or left out with a reason";
  }
}

// Login, world entry and the scene-loaded acknowledgement of the sample account.
void EnterTheWorld(PlayServer& server, Tqe_MsgSender& sender, Tqe_Commute& comm) {
  const auto hand = [&] {
    auto& queue = comm.NormalQueue().empty() ? comm.PriorityQueue() : comm.NormalQueue();
    ASSERT_FALSE(queue.empty());
    const Bytes message = queue.back();
    comm.ClearSendQueues();
    server.Handle(1, ClientMessage{static_cast<std::uint8_t>(message[0]), message.substr(1)}, [](const std::string&) {});
  };
  sender.SendLoginRecord("sample", kSecret);
  hand();
  sender.SendEnterStep(1, "");
  hand();
  sender.SendCmd36Sub5(1);
  hand();
}

// The sample account in the world of a server that plays the fight scene, on the client's clock.
class PlayModeFight : public ::testing::Test {
 protected:
  explicit PlayModeFight(std::vector<std::string> scenes = {"fight"})
      : server{test_server::PlayOptions{"sample", std::move(scenes)}} {
    ClearConstants();
    ReloadProtocolConstants();
    sender.SetLoginTexts("", "1.0.0.1");
    server.FramesDone(0);
    EnterTheWorld(server, sender, comm);
  }
  // A record's code and body, in the short or the long form.
  static std::size_t Head(const Bytes& record) { return static_cast<std::uint8_t>(record[0]) == 0xFB ? 5 : 4; }
  // The codes due after `ms` more of the client's time.
  std::vector<int> Wait(std::uint64_t ms) {
    frames += ms / 20;
    server.FramesDone(frames);
    std::vector<int> codes;
    for (const auto& [connection, record] : server.DueRecords(server.Now(), [](const std::string&) {}))
      codes.push_back(static_cast<std::uint8_t>(record[Head(record) - 1]));
    return codes;
  }

  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  PlayServer server;
  std::uint64_t frames = 0;
};

// The fight scene's battle waits for the player: minutes of battle without a hit neither lower
// nor fell the NPC, nor end the battle. Each declared attack that hits the NPC takes 40 of his
// 80, however many reports it sends; the second fells him; the outcome report brings the way back
// and the NPC onto the map again; a second battle starts him anew.
TEST_F(PlayModeFight, TheBattleIsDecidedByThePlayersHitsAlone) {
  constexpr std::uint32_t kOwn = 10001;
  const BattleFieldMasks m = BattleScrambleMasks(kOwn, 0);
  const auto d = [](std::uint32_t v) { return fixture::Le32(v); };
  const auto b = [](std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); };
  const auto head = &PlayModeFight::Head;
  const auto wait = [this](std::uint64_t ms) { return Wait(ms); };
  const auto send = [&](std::uint8_t code, const Bytes& body) {
    std::vector<std::pair<int, Bytes>> answers;
    for (const Bytes& record : server.Handle(1, ClientMessage{code, body}, [](const std::string&) {}))
      answers.emplace_back(static_cast<std::uint8_t>(record[head(record) - 1]), record.substr(head(record)));
    return answers;
  };
  EXPECT_EQ(wait(200), std::vector<int>{185}) << "the fightable NPC is placed";
  const Bytes request =
      fixture::BodyWriter().U32(0).U8(1).U8(1).U8(0).U8(9).U8(1).U8(3).U32(10002).U32(10101).U16(0).U16(0).U32(1).Body();
  const Bytes hit = d(kOwn ^ m.id) + b(1 ^ m.count) + d(test_server::battle_scene::kNpcFighterId ^ m.id) + d(5);
  for (int battle = 1; battle <= 2; ++battle) {
    EXPECT_TRUE(send(48, request).empty());
    EXPECT_EQ(wait(200), (std::vector<int>{209, 220, 213, 223})) << battle;
    EXPECT_EQ(wait(10 * 60 * 1000), std::vector<int>{}) << battle << ": ten minutes without a hit decide nothing";
    const std::string hitPoints40 = b(0) + d(test_server::battle_scene::kNpcFighterId) + d(40);
    const std::string hitPoints0 = b(0) + d(test_server::battle_scene::kNpcFighterId) + d(0);
    const Bytes declared = d(kOwn) + b(3) + b(1) + d(102701) + b(0) + b(2) + b(1) + b(5 ^ m.clickY) + b(4 ^ m.clickX) +
                           b(3) + std::string(5, '\0') + d(9) + b(1) + b(0);
    EXPECT_EQ(send(216, hit), (std::vector<std::pair<int, Bytes>>{})) << "a hit report without an attack declared";
    ASSERT_EQ(send(215, declared).size(), 1u);
    EXPECT_EQ(send(223, hit), (std::vector<std::pair<int, Bytes>>{{216, hitPoints40}})) << battle;
    EXPECT_EQ(send(216, hit), (std::vector<std::pair<int, Bytes>>{})) << "the same attack's second report";
    ASSERT_EQ(send(215, declared).size(), 1u);
    EXPECT_EQ(send(223, d(kOwn ^ m.id) + b(1 ^ m.count) + d(kOwn ^ m.id) + d(5)), (std::vector<std::pair<int, Bytes>>{}))
        << "a hit on another fighter leaves the NPC";
    EXPECT_EQ(wait(60 * 1000), std::vector<int>{});
    EXPECT_EQ(send(216, hit), (std::vector<std::pair<int, Bytes>>{{216, hitPoints0}})) << battle;
    ASSERT_EQ(send(215, declared).size(), 1u);
    EXPECT_EQ(send(216, hit), (std::vector<std::pair<int, Bytes>>{})) << "a fallen NPC takes no more hits";
    EXPECT_EQ(wait(5 * 60 * 1000), std::vector<int>{}) << "the fall alone ends nothing: the client reports it";
    EXPECT_TRUE(send(229, b(22 ^ m.result) + d(9)).empty());
    EXPECT_EQ(wait(1000), (std::vector<int>{230, 8, 49, 185})) << battle << ": back, and the NPC placed again";
  }
}

// The mail scene's mailbox as the player leaves it: a letter read is read in every later fetch,
// deleted letters are gone, and once none is unread a new world entry tells of no new mail.
class PlayModeMail : public PlayModeFight {
 protected:
  PlayModeMail() : PlayModeFight({"mail"}) {}
  // The codes of the records the request brings, and the unread letters of a mailbox among them
  // (-1 without one).
  std::pair<std::vector<int>, int> Ask(std::uint8_t code, const Bytes& body) {
    EXPECT_TRUE(server.Handle(1, ClientMessage{code, body}, [](const std::string&) {}).empty());
    std::pair<std::vector<int>, int> out{{}, -1};
    for (const auto& [connection, record] : server.DueRecords(server.Now(), [](const std::string&) {})) {
      const auto kind = static_cast<std::uint8_t>(record[Head(record) - 1]);
      out.first.push_back(kind);
      if (kind != 62) continue;
      const Bytes list = record.substr(Head(record));
      out.second = 0;
      for (std::size_t at = 0; at < list.size(); at += 32 + static_cast<std::uint8_t>(list[at]))
        out.second += list[at + 1 + static_cast<std::uint8_t>(list[at])] == 0;
    }
    return out;
  }
};

TEST_F(PlayModeMail, ReadLettersStayReadAndNewMailIsToldOnlyWhileSomeIsUnread) {
  const std::pair<std::vector<int>, int> list3{{62}, 2}, text{{70}, -1};
  EXPECT_EQ(Wait(300), std::vector<int>{63});
  EXPECT_EQ(Ask(0x38, ""), list3);
  EXPECT_EQ(Ask(0x3A, Bytes(1, '\1')), text);
  EXPECT_EQ(Ask(0x3A, Bytes(1, '\1')), text) << "a letter read again";
  EXPECT_EQ(Ask(0x38, ""), (std::pair<std::vector<int>, int>{{62}, 1}));
  EXPECT_EQ(Ask(0x3A, Bytes(1, '\3')), (std::pair<std::vector<int>, int>{{}, -1})) << "no such letter";
  server.Closed(1);
  EnterTheWorld(server, sender, comm);
  EXPECT_EQ(Wait(300), std::vector<int>{63}) << "one letter is still unread";
  EXPECT_EQ(Ask(0x3A, Bytes(1, '\2')), text);
  EXPECT_EQ(Ask(0x42, Bytes("\2\0\2", 3)), (std::pair<std::vector<int>, int>{{}, -1}));
  EXPECT_EQ(Ask(0x38, ""), (std::pair<std::vector<int>, int>{{62}, 0})) << "the second letter kept, read";
  server.Closed(1);
  EnterTheWorld(server, sender, comm);
  EXPECT_EQ(Wait(300), std::vector<int>{}) << "no unread mail, no notice";
}

// The play mode's own town: each town NPC's talk is granted its service under the NPC's own event
// (the woodcutter's answer re-stamped), the woodcutter keeps his question, an event of no one
// goes unanswered; the game room's table is the game of the lobby last asked for.
class PlayModeTown : public PlayModeFight {
 protected:
  PlayModeTown() : PlayModeFight(test_server::PlayModeScenes()) {}
  // The granted event and effects of the answer to a fired event of the sample map; empty when
  // it is not answered by a grant.
  std::vector<std::uint32_t> Talk(std::uint16_t event) {
    std::vector<std::uint32_t> granted;
    for (const Bytes& record : TalkRecords(event)) {
      const Bytes body = record.substr(Head(record));
      if (static_cast<std::uint8_t>(record[Head(record) - 1]) != test_server::play::kSceneEffects || body.size() < 4) continue;
      granted.push_back(U32At(body, 0));
      for (std::size_t at = 4; at + 2 <= body.size(); at += 2)
        granted.push_back(static_cast<std::uint8_t>(body[at]) | static_cast<std::uint8_t>(body[at + 1]) << 8);
    }
    return granted;
  }
  // Every record the talk is answered with at once.
  std::vector<Bytes> TalkRecords(std::uint16_t event) {
    const Bytes rest = fixture::BodyWriter().U16(1000).U16(0).U16(1).U16(event).U8(1).U16(0).U16(0).U8(0).Body();
    std::uint32_t sum = 0;
    for (const char c : rest) sum += static_cast<std::uint8_t>(c);
    return server.Handle(1, ClientMessage{0x6B, fixture::Le32(sum) + rest}, [](const std::string&) {});
  }
  // The clock of the game dates (51) among `records`.
  static std::vector<std::uint32_t> GameDateClocks(const std::vector<Bytes>& records) {
    std::vector<std::uint32_t> clocks;
    for (const Bytes& record : records)
      if (static_cast<std::uint8_t>(record[Head(record) - 1]) == test_server::play::kGameDate)
        clocks.push_back(U32At(record.substr(Head(record)), 0));
    return clocks;
  }
};

// The hunter's talk sets the session's clock to the middle of double-hour 9 of day 100 at once,
// and the keep-alives' later game dates carry it on from there.
TEST_F(PlayModeTown, TheHuntersDuskCarriesOnInTheLaterGameDates) {
  constexpr std::uint32_t kDusk = 96 * 100 + 8 * 9 + 4;
  const auto keepAlive = [this] { return server.Handle(1, ClientMessage{0xAA, {}}, [](const std::string&) {}); };
  Wait(80 * 1000);
  EXPECT_EQ(GameDateClocks(keepAlive()), std::vector<std::uint32_t>{test_server::kNoonGameClock + 1});
  const std::vector<Bytes> answer = TalkRecords(37);
  EXPECT_EQ(GameDateClocks(answer), std::vector<std::uint32_t>{kDusk});
  const std::vector<int> due = Wait(1000);
  EXPECT_NE(std::find(due.begin(), due.end(), test_server::play::kOwnMapChange), due.end()) << "the way to the lake";
  Wait(80 * 1000);
  EXPECT_EQ(GameDateClocks(keepAlive()), std::vector<std::uint32_t>{kDusk + 1});
}

// In the town the groom's horse dealer takes up the sample's trade invite at once and offers his
// goods; he confirms after the sample and says yes after him, which completes the trade. An invite
// of anyone else is no one's, and after a cancel he takes up the next invite afresh.
TEST_F(PlayModeTown, TheHorseDealerTradesAfterTheSample) {
  const auto trade = [this](const Bytes& body) {
    server.Handle(1, ClientMessage{0x1C, body}, [](const std::string&) {});
    return Wait(1000);
  };
  const Bytes invite = fixture::BodyWriter().U8(1).U8(1).U32(test_server::town_scene::kDealerId).Body();
  const auto status = [](std::uint8_t value) { return fixture::BodyWriter().U8(1).U8(2).U8(value).Body(); };
  Wait(10 * 60 * 1000);  // the scenes' own steps
  EXPECT_TRUE(trade(fixture::BodyWriter().U8(1).U8(1).U32(test_server::players_scene::kFirstId).Body()).empty());
  EXPECT_EQ(trade(invite), (std::vector<int>{31, 32})) << "the trade, and his goods";
  EXPECT_EQ(trade(status(0)), (std::vector<int>{35})) << "the sample's cancel: no new trade";
  EXPECT_EQ(trade(invite), (std::vector<int>{31, 32})) << "taken up afresh";
  EXPECT_EQ(trade(status(1)), (std::vector<int>{35, 35})) << "his confirmation and the final question";
  EXPECT_EQ(trade(status(3)), (std::vector<int>{34})) << "both yes: done";
  EXPECT_TRUE(trade(status(1)).empty()) << "no trade open";
}

TEST_F(PlayModeTown, EachNpcIsGrantedItsServiceUnderItsOwnEvent) {
  const struct {
    std::uint16_t event;
    std::vector<std::uint32_t> granted;
    const char* who;
  } talks[] = {{5, {5, 8}, "the shopkeeper: the shop"},
               {6, {6, 10}, "the banker: the deposit"},
               {6, {6, 11}, "the banker again: the withdrawal"},
               {7, {7, 14}, "the postmaster: the escort jobs"},
               {8, {8, 13}, "the gaming-house hand: the slot machine"},
               {12, {12, 22}, "the carter: the timetable board"},
               {12, {12, 21}, "the carter again: the ticket office"},
               {12, {12}, "the carter a third time: no effect, the ferry scene's ferry and its ticket"},
               {13, {13, 9}, "the lottery seller: the ticket window"},
               {22, {22, 31}, "the shark master: the shark window"},
               {22, {22, 66}, "the shark master again: the fish-fight arena"},
               {23, {23, 30}, "the dice banker: the dice table"},
               {24, {24, 48}, "the slot keeper: the slot machine's prize choice"},
               {30, {30}, "the master's envoy: no effect, the mentor scene's invitation"},
               {31, {31}, "the matchmaker: no effect, the wedding scene's booking list"},
               {32, {32}, "the sect elder: no effect, the sect scene's founder"},
               {33, {33}, "the pet keeper: no effect, the pets scene's pet"},
               {33, {33}, "the pet keeper again: no effect, the pet bank scene's pet and two foods"},
               {37, {}, "the hunter: the dusk; no effect, with the way to the lake"},
               {35, {35}, "the market warden: no effect, the stall keeper"},
               {36, {36}, "the shipwright: no effect, the dock scene's hull"},
               {36, {}, "the shipwright again: no effect, with the way to the start point and the sailing scene's ship"},
               {38, {}, "the land broker: no effect, with the housing scene's village"},
               {38, {}, "the land broker again: no effect, with the furnishing scene's house"},
               {39, {39}, "the groom: no effect, the horse dealer"},
               {39, {}, "the groom again: no effect, with the stable scene's way and horses"},
               {40, {40}, "the steward: no effect, the organisations scene"},
               {40, {40, 120}, "the steward again: the top-ten chooser"},
               {41, {41}, "the lantern granny: no effect, the festive scene's flower, lantern and Lin"},
               {41, {41, 400}, "the lantern granny again: the mercenary merchant's hire list"},
               {42, {42}, "the sky watcher: no effect, the weather scene's rain"},
               {44, {44}, "the beast tamer: no effect, the little-ghost scene's gourd, food and disguise"},
               {46, {46}, "the jewel merchant: no effect, the treasure box"},
               {46, {46, 430}, "the jewel merchant again: the zodiac guess"},
               {46, {46, 510}, "the jewel merchant a third time: the bounty"},
               {46, {46}, "the jewel merchant a fourth time: no effect, the repair box, blades, card and zodiac draw"},
               {47, {47}, "the arena clerk: no effect, the champion scene's sign-up board"},
               {47, {47, 560}, "the arena clerk again: the number lottery"},
               {47, {47, 561}, "the arena clerk a third time: the game board"},
               {47, {47}, "the arena clerk a fourth time: no effect, the art records"},
               {47, {47}, "the arena clerk a fifth time: no effect, the ring offer and the summons"},
               {47, {47}, "the arena clerk a sixth time: no effect, the third transformation"},
               {48, {48, 500}, "the sea guide: the sea headquarters' menu"},
               {43, {43, 440}, "the peddler: the confession board"},
               {1, {1, 1}, "the woodcutter: his question, not a service"},
               {49, {49}, "the midwife: no effect, the child scene's pregnancy"},
               {50, {}, "no one's event"}};
  // Talks a moment apart: a talk asked again at once is the touch of a player still on the NPC.
  constexpr int kApartMs = 2000;
  for (const auto& talk : talks) {
    Wait(kApartMs);
    EXPECT_EQ(Talk(talk.event), talk.granted) << talk.who;
  }
}

// A talk that leads the player away is answered with the map change, not before it; a touch that
// asks again at once, while the player still stands on the NPC, is granted nothing more, and the
// NPC's next talk is still his next turn.
TEST_F(PlayModeTown, ATalkIsAnsweredWithItsWayAndOnceATouch) {
  EXPECT_EQ(Talk(38), std::vector<std::uint32_t>{}) << "the land broker: nothing at once";
  const std::vector<int> due = Wait(1000);
  const auto answered = std::find(due.begin(), due.end(), test_server::play::kSceneEffects);
  EXPECT_NE(answered, due.end());
  EXPECT_NE(std::find(answered, due.end(), test_server::play::kOwnMapChange), due.end()) << "the answer, then the way";
  Wait(2000);
  EXPECT_EQ(Talk(40), std::vector<std::uint32_t>{40}) << "the steward: no effect, the organisations scene";
  EXPECT_EQ(Talk(40), std::vector<std::uint32_t>{40}) << "asked again at once: nothing more";
  Wait(2000);
  EXPECT_EQ(Talk(40), (std::vector<std::uint32_t>{40, 120})) << "his next talk: the top-ten chooser";
}

// The talks whose scenes bring no answer of their own (a round, a quiz, a gift, a way) are granted
// no effect, at once or with their way: the client waits for a talk's answer before any NPC fires
// again.
TEST_F(PlayModeTown, EveryTalkEndsTheWaitForItsAnswer) {
  const struct {
    std::uint16_t event;
    const char* who;
  } talks[] = {{16, "the herald"},       {17, "the envoy"},           {18, "the crier's quiz"},
               {21, "the thrower"},      {25, "the box keeper"},      {25, "the box keeper again"},
               {26, "the gift officer"}, {27, "the pill master"},     {28, "the hall guide"},
               {29, "the art master"}};
  for (const auto& talk : talks) {
    Wait(2000);
    const std::vector<std::uint32_t> atOnce = Talk(talk.event);
    if (atOnce.empty()) {
      const std::vector<int> due = Wait(1000);
      const auto answered = std::find(due.begin(), due.end(), test_server::play::kSceneEffects);
      EXPECT_NE(answered, due.end()) << talk.who << ": no answer";
      EXPECT_NE(std::find(answered, due.end(), test_server::play::kOwnMapChange), due.end())
          << talk.who << ": the answer, then the way";
    } else {
      EXPECT_EQ(atOnce, std::vector<std::uint32_t>{talk.event}) << talk.who << ": no effect";
    }
  }
}

// The keep-alives bring the game date after each whole unit of 75 s, until a scene gives its own
// online time, which its services test.
TEST_F(PlayModeTown, TheKeepAlivesLeaveTheGameDateOfAScene) {
  const auto keepAlive = [this] { return server.Handle(1, ClientMessage{0xAA, {}}, [](const std::string&) {}); };
  Wait(80 * 1000);
  EXPECT_EQ(keepAlive().size(), 1u) << "a whole unit in the world: the game date";
  EXPECT_EQ(Talk(32), std::vector<std::uint32_t>{32}) << "the sect elder";
  const std::vector<int> due = Wait(1000);
  EXPECT_NE(std::find(due.begin(), due.end(), 51), due.end()) << "the sect scene's own game date";
  Wait(80 * 1000);
  EXPECT_TRUE(keepAlive().empty()) << "the sect scene's online time stands";
}

TEST_F(PlayModeTown, TheTableOpenedIsTheGameOfTheLobbyLastAskedFor) {
  constexpr std::uint8_t kTableGame = 0x98, kMiniGame = 184, kOpened = 35;
  const auto openedKind = [&](std::uint8_t kind) {
    server.Handle(1, ClientMessage{kTableGame, fixture::BodyWriter().U8(22).U8(kind).U8(1).Body()}, [](const std::string&) {});
    Wait(100);
    // Table 1, public, its message's room, ten minutes a move, the message "hi".
    const Bytes settings = fixture::BodyWriter().U8(25).U8(kind).U8(1).Body() + Bytes(6, ' ') + "\x0Ahi";
    server.Handle(1, ClientMessage{kTableGame, settings}, [](const std::string&) {});
    frames += 5;
    server.FramesDone(frames);
    for (const auto& [connection, record] : server.DueRecords(server.Now(), [](const std::string&) {})) {
      const Bytes body = record.substr(Head(record));
      if (static_cast<std::uint8_t>(record[Head(record) - 1]) == kMiniGame && body.size() > 2 && body[0] == kOpened)
        return static_cast<int>(static_cast<std::uint8_t>(body[2]));
    }
    return -1;
  };
  EXPECT_EQ(openedKind(4), 4) << "five-in-a-row";
  EXPECT_EQ(openedKind(1), 1) << "Go";
}

// A player who takes the portal to the yard and comes back finds the fightable NPC on the tile
// map again: the map change cleared the map's objects, so the way back places him anew (185/41);
// the way into the yard does not.
TEST_F(PlayModeFight, TheWayBackThroughThePortalPlacesTheNpcAgain) {
  const auto wait = [this](std::uint64_t ms) { return Wait(ms); };
  const auto changeTo = [&](std::uint16_t map, std::uint16_t x, std::uint16_t y) {
    const Bytes body = fixture::BodyWriter().U16(0).U16(1).U16(map).U16(x).U16(y).U8(4).Body();
    EXPECT_TRUE(server.Handle(1, ClientMessage{test_server::play::kSceneChangeRequest, body}, [](const std::string&) {}).empty());
  };
  EXPECT_EQ(wait(200), std::vector<int>{185});
  changeTo(1305, 410, 310);
  EXPECT_EQ(wait(1000), (std::vector<int>{8, 49})) << "into the yard";
  changeTo(1000, 1272, 984);
  EXPECT_EQ(wait(1000), (std::vector<int>{8, 49, 185})) << "back on the tile map, the NPC placed again";
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The play mode's clock in lockstep: the client's frames times 20 ms, carried on across a new
// client run whose frame count starts again.
TEST(PlayModeLockstep, TheClockFollowsTheFramesDone) {
  PlayServer server(test_server::PlayOptions{"sample", {}});
  const struct {
    std::uint64_t framesDone;
    std::int64_t nowMs;
  } steps[] = {{0, 0}, {1, 20}, {5, 100}, {5, 100}, {600, 12000}, {0, 12000}, {3, 12060}};
  for (const auto& step : steps) {
    server.FramesDone(step.framesDone);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::milliseconds>(server.Now().time_since_epoch()).count(),
              step.nowMs)
        << step.framesDone;
  }
}

// The server program in lockstep with a stand-in client that publishes its frames itself: what
// a frame sent is answered before that frame is acknowledged, and a timed step goes out before
// the acknowledgement of the first frame at or after its time and not earlier. Each record is
// read once the frame's acknowledgement came, without waiting: the server has sent it by then.
TEST(PlayServerProgram, InLockstepAnswersAndStepsComeBeforeTheirFramesAcknowledgement) {
  ClearConstants();
  ReloadProtocolConstants();
  test::TempDir logs;
  const std::string frames = (logs.path() / "frames").string(), acks = (logs.path() / "acks").string();
  ASSERT_EQ(::mkfifo(frames.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(acks.c_str(), 0600), 0);
  const std::uint16_t port = FreePort();
  test::ChildProcess server({test::TestServerProgramPath(), "--port", std::to_string(port), "--play", "sample", "--scenes",
                             "picture", "--lockstep", frames + ":" + acks},
                            logs.path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server.Stdout().find("LISTEN") == std::string::npos && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_NE(server.Stdout().find("LISTEN " + std::to_string(port)), std::string::npos) << server.Stderr();
  platform::FrameChannel lockstep;
  ASSERT_EQ(lockstep.Open(frames, acks), "");

  Tqe_Commute comm;
  Tqe_MsgSender sender(comm);
  sender.SetLoginTexts("", "1.0.0.1");
  comm.SetOnConnect([&] { comm.Connected = true; });
  comm.Connect("127.0.0.1", port);
  while (!comm.Connected && std::chrono::steady_clock::now() < deadline) comm.PollEvents(5);
  ASSERT_TRUE(comm.Connected);

  // Frame by frame: the client's sends, its published frame count, the acknowledgement, then
  // the codes it can read at once.
  std::map<std::uint64_t, std::vector<int>> readAfter;
  const auto frame = [&](std::uint64_t done, const std::function<void()>& sends) {
    if (sends) sends();
    comm.FlushSendQueues();
    comm.FlushOutputBuffers();
    ASSERT_TRUE(lockstep.Send(done));
    ASSERT_TRUE(lockstep.WaitFor(done, 10000)) << "frame " << done << " not acknowledged";
    comm.PollEvents(0);
    while (comm.HasReceivedRecords()) readAfter[done].push_back(comm.TakeReceivedRecord().code);
  };
  frame(0, [&] { sender.SendLoginRecord("sample", kSecret); });
  frame(1, [&] { sender.SendEnterStep(1, ""); });
  // The scene starts at the client's time of 2 frames (40 ms): the map change is due at 140 ms
  // (frame 7), the go-ahead at 190 ms (frame 10, the first at or after it).
  frame(2, [&] { sender.SendCmd36Sub5(1); });
  for (std::uint64_t done = 3; done <= 12; ++done) frame(done, nullptr);
  static_assert(test_server::map_change_scenes::kIntoPictureMs == 100 && test_server::map_change_scenes::kReadyAfterMs == 50);
  EXPECT_EQ(readAfter, (std::map<std::uint64_t, std::vector<int>>{{0, {1}}, {1, {30, 49, 20}}, {7, {8}}, {10, {49}}}))
      << server.Stdout();
  comm.Disconnect();
}

// The auction scene answers the auction's requests: the opening with a channel's offer, a bid
// with the highest bid, a rival's outbid and the sale to the bidder after all.
TEST(PlayModeAuction, TheSceneOffersTakesTheBidOutbidsAndSells) {
  ClearConstants();
  ReloadProtocolConstants();
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  PlayServer server{test_server::PlayOptions{"sample", {"auction"}}};
  sender.SetLoginTexts("", "1.0.0.1");
  server.FramesDone(0);
  EnterTheWorld(server, sender, comm);
  std::uint64_t frames = 0;
  const auto wait = [&](std::uint64_t ms) {
    frames += ms / 20;
    server.FramesDone(frames);
    std::vector<int> codes;
    for (const auto& [connection, record] : server.DueRecords(server.Now(), [](const std::string&) {}))
      codes.push_back(static_cast<std::uint8_t>(record[(static_cast<std::uint8_t>(record[0]) == 0xFB ? 5 : 4) - 1]));
    return codes;
  };
  wait(1000);
  const auto send = [&](std::uint8_t code, const Bytes& body) {
    server.Handle(1, ClientMessage{code, body}, [](const std::string&) {});
  };
  send(0x34, {});
  EXPECT_EQ(wait(20), std::vector<int>{55});
  send(0x36, Bytes("\x01", 1) + fixture::Le32(300));
  EXPECT_EQ(wait(20), std::vector<int>{58});
  EXPECT_EQ(wait(300), std::vector<int>{58});
  EXPECT_EQ(wait(300), std::vector<int>{56});
}

}  // namespace
}  // namespace xv
