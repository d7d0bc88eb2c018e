/*
 * Checks the message builder by calling its send methods and comparing the queued bytes with
 * records written out by hand. The Builder fixture supplies position, map, clock, friends and race
 * state through hooks that refer to its own members, and collects the notes and chat lines that
 * come back. A test sets those members, sends, and drains the queue with One() or Sent(), so
 * leftovers from one check would show up in the next. The walk destination, the walk counter and
 * the action serial persist inside the builder, which makes the order of calls within a test part
 * of what is expected. Refusals appear as a RangeError or as an empty queue, sometimes with a
 * note.
 */
#include "client/msg_sender.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/checkpoint_routes.h"
#include "client/qe_comm.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::FromHex;

class Builder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Protocol constants are shared beyond one builder, so they are put back to their defaults
    // before the sender is made.
    ClearConstants();
    ReloadProtocolConstants();
    MsgSenderHooks h;
    // The clock stands at 1000 while the builder is made, and the 30-minute marker is measured
    // from that moment.
    h.frameClock = [this] { return clock; };
    h.ownPosition = [this] { return position; };
    h.ownMapNumber = [this] { return map; };
    // The builder gets a pointer and updates the race in place, which is how the tests see the
    // checkpoint advance and the running flag fall.
    h.raceState = [this] { return &race; };
    h.cancelPendingWalk = [this] { ++cancels; };
    h.addNoteLine = [this](std::string_view text, int colour) {
      notes.emplace_back(text);
      // Checked inside the hook, so a note in another colour fails in whichever test causes it.
      EXPECT_EQ(colour, 0);
    };
    h.addChatLine = [this](std::string_view text, int kind, bool links, std::int32_t sender) {
      chat.emplace_back(text);
      EXPECT_EQ(kind, 12);
      EXPECT_TRUE(links);
      EXPECT_EQ(sender, -1);
    };
    h.linkBlock = [this] { return links; };
    h.friendList = [this] { return friends; };
    h.onlinePlayerId = [this](std::string_view name) -> std::optional<std::uint32_t> {
      // The first entry with the name wins; a name not in the list counts as off line, which the
      // friend chat and the flowers depend on.
      for (const auto& [n, id] : online)
        if (n == name) return id;
      return std::nullopt;
    };
    h.remainingPoints = [] { return 42; };
    h.random = [this](int n) {
      // The builder must ask for a number below 5; it then adds one, so randomValue 0 moves the
      // serial by 1 and 4 moves it by 5.
      EXPECT_EQ(n, 5);
      return randomValue;
    };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }

  // Every queued message in order of queuing within each queue: priority first.
  std::vector<Bytes> Sent() {
    return test::TakeSent(comm);
  }
  // For calls that must queue exactly one message. With an empty queue it returns empty bytes, so
  // the caller's comparison fails without reading past the end.
  Bytes One() {
    const auto all = Sent();
    EXPECT_EQ(all.size(), 1u);
    return all.empty() ? Bytes() : all[0];
  }

  // Outlives the sender, because members are destroyed in reverse order and the sender goes on
  // using it.
  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  std::uint32_t clock = 1000;
  MapPosition position;
  int map = 100;
  RaceState race;
  int cancels = 0;
  std::vector<std::string> notes, chat;
  // A single zero byte is the block for a chat text without links.
  Bytes links = Bytes(1, '\0');
  std::vector<FriendEntry> friends;
  std::vector<std::pair<std::string, std::uint32_t>> online;
  int randomValue = 0;
};

// Negative numbers are packed in two's complement, so -2 becomes FE FF FF FF. The range includes
// its edges: x = 10 is inside a limit of 10, 11 is not, and y = -1 falls below the lower edge.
TEST_F(Builder, PackingHelpers) {
  EXPECT_EQ(sender->WordToChars(0x1234), FromHex("34 12"));
  EXPECT_EQ(sender->IntToChars(-2), FromHex("FE FF FF FF"));
  EXPECT_EQ(sender->IntToChars(0x01020304), FromHex("04 03 02 01"));
  EXPECT_TRUE(Tqe_MsgSender::InRange(0, 0, 10, 10, 10, 0));
  EXPECT_FALSE(Tqe_MsgSender::InRange(0, 0, 10, 10, 11, 0));
  EXPECT_FALSE(Tqe_MsgSender::InRange(0, 0, 10, 10, 5, -1));
}

// The account is its letters followed by its digits filled with zeros to 8 places: "abc12" becomes
// "abc00000012", 11 bytes, hence 0B 00. An account of digits alone takes the prefix from
// SetLoginTexts, here "P" in lower case. Passwords and version lose their spaces and capitals
// before the lengths are counted, so "V 1" has length 2.
TEST_F(Builder, LoginRecord) {
  sender->SetLoginTexts("", "1.0.2.3");
  sender->SendLoginRecord("abc12", "Secret Word");
  EXPECT_EQ(One(), FromHex("01 00 0B 00") + "abc00000012" + FromHex("0A 00") + "secretword" +
                       FromHex("07 00") + "1.0.2.3");
  sender->SetLoginTexts("P", "V 1");
  sender->SendLoginRecord("123", "");
  EXPECT_EQ(One(), FromHex("01 00 09 00") + "p00000123" + FromHex("00 00 02 00") + "v1");
}

// Changing and setting passwords uses two-byte lengths and folds the text, so "Old Pw" is counted
// as 5. Deleting a role uses one-byte lengths, puts both in front of the texts and keeps the
// capitals.
TEST_F(Builder, PasswordMessages) {
  sender->SendChangePasswords("Old Pw", "NEW", "Two");
  EXPECT_EQ(One(), FromHex("14 05 00") + "oldpw" + FromHex("03 00") + "new" + FromHex("03 00") + "two");
  sender->SendSetPasswords("A B", "C");
  EXPECT_EQ(One(), FromHex("58 02 00") + "ab" + FromHex("01 00") + "c");
  sender->SendDeleteRole("PW", "SECOND");
  EXPECT_EQ(One(), FromHex("33 01 02") + "PW" + "SECOND");
  sender->SendDeleteRole(Bytes(255, 'p'), "");
  // 255 is the largest value a one-byte length can hold; the 3 stands for the code and the two
  // lengths.
  EXPECT_EQ(One().size(), 3u + 255u);
  EXPECT_THROW(sender->SendDeleteRole(Bytes(256, 'p'), ""), RangeError);
  // 65536 is the first length that no longer fits in two bytes. A refused call leaves nothing
  // half-built in the queue.
  EXPECT_THROW(sender->SendSetPasswords(Bytes(65536, 'p'), ""), RangeError);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Builder, ChatMessagesCarryTheLinkBlockAndTakeThePriorityQueue) {
  sender->SendChannelChat(1, "hi");
  // Must be looked at before One(), which takes the message out of the queue.
  EXPECT_EQ(comm.PriorityQueue().size(), 1u);
  EXPECT_EQ(One(), FromHex("02 01 00") + "hi");
  // The block is copied as the hook gives it, between the head and the text, whatever the channel.
  links = FromHex("01 00 34 12 07 00");
  sender->SendChannelChat(13, "hi");
  EXPECT_EQ(One(), FromHex("02 0D 01 00 34 12 07 00") + "hi");
  links = Bytes(1, '\0');
  sender->SendWhisperChat(0x01020304, "yo");
  EXPECT_EQ(One(), FromHex("03 04 03 02 01 00") + "yo");
  sender->SendCartChat({7, 8}, "go");
  EXPECT_EQ(One(), FromHex("04 00 02 07 00 00 00 08 00 00 00") + "go");
  // The number of receivers is a single byte, so 256 of them cannot be written.
  EXPECT_THROW(sender->SendCartChat(std::vector<std::uint32_t>(256, 1), "x"), RangeError);
  sender->SendAddressReport();  // not connected: no address
  EXPECT_EQ(One(), FromHex("02 FF"));
  EXPECT_THROW(sender->SendChannelChat(256, "x"), RangeError);
  EXPECT_THROW(sender->SendChannelChat(-1, "x"), RangeError);
  EXPECT_TRUE(Sent().empty());
}

// A friend needs both the mark and an id on line. Here "a" and "c" qualify, "b" is on line without
// the mark and "d" is marked but off line, so the count is 2 with ids 5 and 6.
TEST_F(Builder, FriendChatNamesTheMarkedFriendsOnLine) {
  const std::string mark(GbkString<"“">());
  friends = {{"a", mark}, {"b", "x"}, {"c", mark}, {"d", mark}};
  online = {{"a", 5}, {"b", 9}, {"c", 6}};
  sender->SendFriendChat("t");
  EXPECT_EQ(One(), FromHex("04 FF 02 05 00 00 00 06 00 00 00 00") + "t");
  // With no receiver left the message is dropped and not sent with a count of zero.
  online.clear();
  sender->SendFriendChat("t");
  EXPECT_TRUE(Sent().empty());
  friends.clear();
  // 300 receivers are more than the count byte can hold. The list is cut at 255 in its own order,
  // so the last id written is 1000 + 254 = 1254, and no exception is raised as in the cart chat.
  for (std::uint32_t i = 0; i < 300; ++i) {
    friends.push_back({"f" + std::to_string(i), mark});
    online.emplace_back("f" + std::to_string(i), 1000 + i);
  }
  sender->SendFriendChat("t");
  const Bytes m = One();
  // Head of 3, then 255 x 4 for the ids, 1 for the empty link block and 1 for the text. Asserted
  // because the substr calls below need that length.
  ASSERT_EQ(m.size(), 3u + 255u * 4 + 1 + 1);
  EXPECT_EQ(static_cast<std::uint8_t>(m[2]), 255);
  EXPECT_EQ(m.substr(3, 4), sender->IntToChars(1000));
  EXPECT_EQ(m.substr(3 + 254 * 4, 4), sender->IntToChars(1254));
}

// The distance runs from the position at the last walk that was sent to the present one. From
// (1000, 1000) to (1003, 1004) it is the root of 9 + 16, which is 5, and the skipped walk in
// between does not move the starting point.
TEST_F(Builder, WalkMessages) {
  position = {1000, 1000};
  sender->SendWalk(10, 20, 30, 40);
  EXPECT_EQ(One(), FromHex("06 0A 00 14 00 1E 00 28 00 00 00"));  // first walk: distance 0
  position = {1003, 1004};
  sender->SendWalk(1, 2, 30, 40);  // same destination: nothing at all
  EXPECT_TRUE(Sent().empty());
  sender->SendWalk(1, 2, 31, 40);
  EXPECT_EQ(One(), FromHex("06 01 00 02 00 1F 00 28 00 05 00"));
  // 46341 squared is 2147488281, above the signed 32-bit limit of 2147483647, so the fixed 20000 =
  // 0x4E20 is written in place of the distance.
  position = {1003 + 46341, 1004};
  sender->SendWalk(1, 2, 32, 40);
  EXPECT_EQ(One(), FromHex("06 01 00 02 00 20 00 28 00 20 4E"));  // overflow: 20000
  // One step back from the last sent position, so the distance written is 1.
  position = {1003 + 46340, 1004};
  sender->SendWalk(1, 2, 33, 40);
  EXPECT_EQ(One().substr(9), FromHex("01 00 02"));  // no overflow; the 4th walk message
  // The value left behind lies outside the 16-bit range of a walk, so no real destination can
  // equal it and the same target may be sent again.
  sender->ResetWalkTarget();
  EXPECT_EQ(sender->LastWalkDestinationX(), 0xFFFFFFFFu);
  position = {0, 0};
  sender->SendWalk(1, 2, 33, 40);
  // The distance starts over at 0 and does not show the jump from the former position.
  EXPECT_EQ(One().substr(9, 2), FromHex("00 00"));
}

// Coordinates take two bytes, so 65535 is the last one accepted and 65536 and -1 throw. The check
// has to come before the destination and the counter are stored, or a failed walk would block a
// later valid one.
TEST_F(Builder, WalkFieldsAreRangeChecked) {
  sender->SendWalk(65535, 0, 0, 65535);
  EXPECT_EQ(One(), FromHex("06 FF FF 00 00 00 00 FF FF 00 00"));
  EXPECT_THROW(sender->SendWalk(65536, 0, 1, 1), RangeError);
  EXPECT_THROW(sender->SendWalk(0, -1, 1, 1), RangeError);
  EXPECT_THROW(sender->SendWalk(0, 0, 1, 65536), RangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender->LastWalkDestinationX(), 0u);  // a refused walk changes nothing
  EXPECT_EQ(sender->WalkCounter(), 1);
}

// On the race map a walk goes out as 9B 2D in place of the usual 06. At the finish two messages
// follow it: the same move again with the own position as its start, 7448 and 3078 written as 18
// 1D and 06 0C, and then 9B 2B.
TEST_F(Builder, RaceMapFinishPoint) {
  map = kCheckpointRaceMap;
  race = RaceState{2, 28, 1};
  position = {7248 + 200, 2928 + 150};
  sender->SendWalk(1, 2, 3, 4);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("9B 2D 01 00 02 00 03 00 04 00"),
                                        FromHex("9B 2D 18 1D 06 0C 03 00 04 00"), FromHex("9B 2B")}));
  EXPECT_EQ(race.running, 0);
  EXPECT_EQ(race.checkpoint, 28);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "已到达终点"_gbk);
  EXPECT_EQ(sender->WalkCounter(), 1);  // the dropped walk message still counted
  sender->SendWalk(1, 2, 3, 5);  // flag now clear: only the move
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("9B 2D 01 00 02 00 03 00 05 00")}));
}

// A point along the route moves the checkpoint from 1 to 2 and sends 9B 2C where the finish sends
// 9B 2B. Away from the next point the walk sends just the move.
TEST_F(Builder, RaceMapCheckpointAdvances) {
  map = kCheckpointRaceMap;
  race = RaceState{1, 1, 0};
  position = {7392 + 182, 2352 - 60};
  sender->SendWalk(1, 2, 3, 4);
  const auto sent = Sent();
  // Asserted, since sent[2] is read on the next line.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2], FromHex("9B 2C 01 00"));
  EXPECT_EQ(race.checkpoint, 2);
  EXPECT_EQ(notes.at(0), "请前往下一点"_gbk);
  position = {0, 0};  // far from checkpoint 2
  sender->SendWalk(1, 2, 3, 5);
  EXPECT_EQ(Sent().size(), 1u);
  // A slot of kind 255 holds no point, so the walk must neither advance nor finish the race there.
  race = RaceState{2, 29, 1};  // an empty slot
  sender->SendWalk(1, 2, 3, 6);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(CheckpointAt(2, 29).kind, 255);
  EXPECT_THROW(CheckpointAt(5, 1), RangeError);
  EXPECT_THROW(CheckpointAt(1, 76), RangeError);
}

// Placing cancels the pending walk and stores the destination. A second call for (100, 200) is
// ignored even though its last argument differs, and it must not cancel again.
TEST_F(Builder, PlaceAtAndGroupMove) {
  sender->SendPlaceAt(100, 200, 3);
  EXPECT_EQ(One(), FromHex("07 01 64 00 C8 00 03"));
  EXPECT_EQ(cancels, 1);
  sender->SendPlaceAt(100, 200, 4);  // the last destination: nothing, the pending walk stays
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(cancels, 1);
  EXPECT_THROW(sender->SendPlaceAt(1, 1, 256), RangeError);
  // Each member takes 8 bytes: a four-byte id and two-byte x and y. Seven members are too many,
  // and 70000 does not fit a coordinate.
  sender->SendGroupMove(1, 2, 3, {{9, 4, 5}, {10, 6, 7}});
  EXPECT_EQ(One(), FromHex("07 02 01 00 02 00 03 09 00 00 00 04 00 05 00 0A 00 00 00 06 00 07 00"));
  EXPECT_THROW(sender->SendGroupMove(1, 2, 3, std::vector<GroupMember>(7)), RangeError);
  EXPECT_THROW(sender->SendGroupMove(1, 2, 3, {{9, 70000, 5}}), RangeError);
  EXPECT_TRUE(Sent().empty());
  // The group's walk points: the records alone, no count and no target.
  sender->SendGroupPositions({{9, 4, 5}, {10, 6, 7}});
  EXPECT_EQ(One(), FromHex("2E 09 00 00 00 04 00 05 00 0A 00 00 00 06 00 07 00"));
  EXPECT_THROW(sender->SendGroupPositions(std::vector<GroupMember>(7)), RangeError);
  EXPECT_TRUE(Sent().empty());
}

// The three messages share one serial: a step of 1 gives 1, and two steps of 5 give 6 and 0x0B. It
// stands right behind the code in 08 and 2F but at the end in 5D.
TEST_F(Builder, SceneChangesCarryTheActionSerial) {
  randomValue = 0;
  sender->SendSceneChange(1000, 5, 6, 7);
  EXPECT_EQ(One(), FromHex("08 01 00 00 00 E8 03 05 00 06 00 07"));
  randomValue = 4;
  sender->SendSceneChangeInRegion(1000, 5, 6, 7);
  EXPECT_EQ(One(), FromHex("5D E8 03 05 00 06 00 07 06 00 00 00"));
  sender->SendGroupSceneChange(1000, 7, {{9, 4, 5}});
  EXPECT_EQ(One(), FromHex("2F 0B 00 00 00 E8 03 07 09 00 00 00 04 00 05 00"));
  // The marker comes when more than 30 minutes passed since the builder was made.
  clock = 1000 + 1800000;
  sender->SendSceneChange(1, 1, 1, 1);
  EXPECT_EQ(One().size(), 12u);
  clock += 1;
  sender->SendSceneChange(1, 1, 1, 1);
  EXPECT_EQ(One().back(), '\x01');
  sender->SendSceneChange(1, 1, 1, 1);
  EXPECT_EQ(One().size(), 12u);
}

TEST_F(Builder, ActionSerial) {
  randomValue = 2;
  EXPECT_EQ(sender->NextActionSerial(), 3);
  EXPECT_EQ(sender->GetActionSerial(), 3);
  // In transfer mode the serial is 1 however often it is taken.
  comm.TransferMode = true;
  EXPECT_EQ(sender->NextActionSerial(), 1);
  EXPECT_EQ(sender->NextActionSerial(), 1);
  comm.TransferMode = false;
  // 0x7FFFFFFF plus the step of 3 gives 0x80000002, which reads as a negative number, so callers
  // may not expect the serial to keep growing.
  sender->SetActionSerial(0x7FFFFFFF);
  EXPECT_EQ(sender->NextActionSerial(), static_cast<std::int32_t>(0x80000002u));  // wraps
  sender->ResetForRelogin();
  EXPECT_EQ(sender->GetActionSerial(), 0);
  EXPECT_EQ(sender->LastWalkPosition().x, 0);
}

// The referrer value gets 5 added in 32 bits: 100 becomes 105 = 0x69, and 0xFFFFFFFE wraps round
// to 3. Table-game sub-code 4 takes no body, so its text is dropped, while 2 and 193 append
// theirs.
TEST_F(Builder, SmallCoreMessages) {
  struct Case {
    std::function<void()> send;
    const char* hex;
    // Kept apart from the hex so that readable bodies can be written as plain characters.
    const char* text;
  };
  const Case cases[] = {
      {[&] { sender->SendQuit(); }, "05", ""},
      {[&] { sender->SendNickname("nn"); }, "13", "nn"},
      {[&] { sender->SendEnterStep(1, ""); }, "19 01", ""},
      {[&] { sender->SendEnterStep(2, "rec"); }, "19 02", "rec"},
      {[&] { sender->SendValueEcho(0xDEADBEEF); }, "1A EF BE AD DE", ""},
      {[&] { sender->SendRoleName(2, "nick"); }, "20 02", "nick"},
      {[&] { sender->SendOptionSwitches("\x05\x01"); }, "24 05 01", ""},
      {[&] { sender->SendChannelSwitches("\x03\x00"); }, "2A 03", ""},
      {[&] { sender->SendTransferDone(); }, "72", ""},
      {[&] { sender->SendCmd36Sub5(1); }, "24 05 01", ""},
      {[&] { sender->SendCmd18(3); }, "12 03", ""},
      {[&] { sender->SendRequestByte(3); }, "76 03", ""},
      {[&] { sender->SendReferrer(12345, 100); }, "79 39 30 00 00 69 00 00 00", ""},
      {[&] { sender->SendReferrer(1, 0xFFFFFFFE); }, "79 01 00 00 00 03 00 00 00", ""},
      {[&] { sender->SendCoded(0x30, "body"); }, "30", "body"},
      {[&] { sender->SendTableGameCommand(2, "ab"); }, "98 02", "ab"},
      {[&] { sender->SendTableGameCommand(4, "ignored"); }, "98 04", ""},
      {[&] { sender->SendTableGameCommand(193, "z"); }, "98 C1", "z"},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(One(), FromHex(c.hex) + c.text) << c.hex;
  }
}

// The values lie on both sides of the gaps: 29 passes and 30 throws, 89 throws and 90 passes, and
// likewise at 163, 171, 175, 177 and 193. Sub-codes 7 and 13 are refused although they lie between
// accepted ones.
TEST_F(Builder, TableGameSubCodesOutsideItsListAreRefused) {
  for (int s : {0, 1, 7, 13, 30, 89, 164, 170, 176, 194, 255, 256, -1})
    EXPECT_THROW(sender->SendTableGameCommand(s, ""), RangeError) << s;
  for (int s : {2, 29, 90, 163, 171, 175, 177, 193}) sender->SendTableGameCommand(s, "");
  EXPECT_EQ(Sent().size(), 8u);
}

// The points line is built from the remainingPoints hook, 42, and goes to the chat window alone.
TEST_F(Builder, LocalOperationsSendNothing) {
  sender->ShowPointsLine();
  ASSERT_EQ(chat.size(), 1u);
  EXPECT_EQ(chat[0], GbkString<"系统讯息: 剩下点数:42    可玩期限：永久免费">());
  sender->EmptyNotice();
  sender->SendCardRecharge("1234", "secret", 1);
  EXPECT_TRUE(Sent().empty());
}

// With an addend of 11 the value 1 becomes 12 = 0x0C; the default adds 5. The reload is what
// brings the new setting into use.
TEST_F(Builder, ReferralAddendIsConfigurable) {
  SetConstant("protocol.referral_addend", "11");
  ReloadProtocolConstants();
  sender->SendReferrer(1, 1);
  EXPECT_EQ(One(), FromHex("79 01 00 00 00 0C 00 00 00"));
  // Puts the shared defaults back, so that code running without this fixture does not meet the
  // addend of 11.
  ClearConstants();
  ReloadProtocolConstants();
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// Ship commands are sent at 70 and dropped at 71, faction commands at 40 and 41, and both drop 0.
// These refusals are silent, unlike the RangeError of the table-game command.
TEST_F(Builder, ShipFactionAndCmd153CarryTheirBodiesWithinTheirBounds) {
  // The length is given because the body holds zero bytes, at which a plain literal would end.
  sender->SendCmd153(Bytes("*\x01\x00\x00\x00", 5));
  EXPECT_EQ(One(), Bytes("\x99*\x01\x00\x00\x00", 6));
  struct Case {
    bool ship;
    int sub;
    Bytes sent;  // empty: nothing queued
  };
  const Case cases[] = {
      {true, 27, Bytes("\x9C\x1B", 2)}, {true, 70, Bytes("\x9C\x46", 2)}, {true, 0, {}}, {true, 71, {}},
      {false, 15, Bytes("\xA1\x0F", 2)}, {false, 40, Bytes("\xA1\x28", 2)}, {false, 0, {}}, {false, 41, {}},
  };
  for (const Case& c : cases) {
    if (c.ship)
      sender->SendShipCommand(c.sub, {});
    else
      sender->SendFactionCommand(c.sub, {});
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.sent}) << c.ship << "/" << c.sub;
  }
  sender->SendFactionCommand(5, "ab");
  // The literal is split on purpose: a hex escape takes in as many hex digits as follow, so "a"
  // and "b" would become part of \x05.
  EXPECT_EQ(One(), "\xA1\x05" "ab");
  // The stall command: sub-codes 1..50.
  sender->SendStallCommand(25, {});
  EXPECT_EQ(One(), Bytes("\xA0\x19", 2));
  sender->SendStallCommand(50, "x");
  EXPECT_EQ(One(), "\xA0\x32" "x");
  sender->SendStallCommand(51, {});
  sender->SendStallCommand(0, {});
  EXPECT_TRUE(Sent().empty());
  // The child command has no bound: sub-code 0 and 255 are sent as well.
  sender->SendChildCommand(0, "k");
  EXPECT_EQ(One(), Bytes("\xA4\x00k", 3));
  sender->SendChildCommand(255, {});
  EXPECT_EQ(One(), Bytes("\xA4\xFF", 2));
}

// Every row of the work-area, scene-event, jail, organisation and small-code messages, byte for
// byte; the action serial is set so that the next one taken is 0x11.
TEST_F(Builder, SceneEventAndSmallCodeRows) {
  struct Case {
    std::function<void()> send;
    const char* hex;
    const char* text;
  };
  // The flowers row looks up "Li" here and writes the id low byte first, as 0D 0C 0B 0A.
  online = {{"Li", 0x0A0B0C0D}};
  // For the first fired event the bytes behind the sum add up to 100 + 17 + 5 for map, serial and
  // event, 251 + 3 x 255 for -5, and 2 + 1 + 2 + 3 for the count and lists: 1146 = 0x047A, written
  // 7A 04 00 00. The byte before the value is 00 for a negative number and 01 otherwise. The count
  // covers the first list; the second follows without one.
  const Case cases[] = {
      {[&] { sender->SendCmd36Flag(5); }, "24 05 01", ""},
      {[&] { sender->SendCmd36Clear(5); }, "24 05 02", ""},
      {[&] { sender->SendOpenPostOffice(); }, "3B", ""},
      {[&] { sender->SendCmd86Sub1(); }, "56 01", ""},
      {[&] { sender->SendBillboardRequest(9); }, "56 09", ""},
      {[&] { sender->SendCmd87Sub1(); }, "57 01 11 00 00 00", ""},
      {[&] { sender->SendCmd87Sub2(); }, "57 02 11 00 00 00", ""},
      {[&] { sender->SendCmd87Sub3(); }, "57 03 11 00 00 00", ""},
      {[&] { sender->SendCmd87Sub4(); }, "57 04 11 00 00 00", ""},
      {[&] { sender->SendCmd87Sub5(); }, "57 05 11 00 00 00", ""},
      {[&] { sender->SendCmd87Sub6(); }, "57 06 11 00 00 00", ""},
      {[&] { sender->SendWorkCommand(1, 2, 3, 0x0405, 0xFFFF, 6); }, "5A 11 00 00 00 01 02 03 05 04 FF FF 06", ""},
      {[&] { sender->SendWorkCommand(3, 0, 0, 0, 0, 0); }, "5A 11 00 00 00 03 00 00 00 00 00 00 00", ""},
      {[&] { sender->SendWorkCmd91(0x1234); }, "5B 34 12", ""},
      {[&] { sender->SendWorkStep(1, 255, 0, 0xFFFF, 9); }, "5C 11 00 00 00 01 FF 00 00 FF FF 09", ""},
      {[&] { sender->SendCmd147(0, 7, "x"); }, "93", ""},
      {[&] { sender->SendCmd147(16, 7, "x"); }, "93", ""},
      {[&] { sender->SendCmd147(255, 7, "x"); }, "93", ""},
      {[&] { sender->SendCmd147(1, 7, "x"); }, "93 01", ""},
      {[&] { sender->SendCmd147(7, 7, "x"); }, "93 07", ""},
      {[&] { sender->SendCmd147(2, 7, "ab"); }, "93 02", "ab"},
      {[&] { sender->SendCmd147(15, 7, "ab"); }, "93 0F", "ab"},
      {[&] { sender->SendCmd147(3, 0x0102, "x"); }, "93 03 02 01 11 00 00 00", ""},
      {[&] { sender->SendCmd147(6, 1305, "x"); }, "93 06 19 05", ""},
      {[&] { sender->SendCmd147(8, 2, "ab"); }, "93 08 02 00", "ab"},
      {[&] { sender->SendCmd147(11, 0, "ab", true); }, "93 0B 00", "ab"},
      {[&] { sender->SendCmd147(12, 0, "ab", false); }, "93 0C 01", "ab"},
      {[&] { sender->SendCmd148(1, 0x01020304, "x", 9); }, "94 01 04 03 02 01", ""},
      {[&] { sender->SendCmd148(23, 5, "x", 9); }, "94 17 05 00 00 00", ""},
      {[&] { sender->SendCmd148(2, 5, "x", 9); }, "94 02 05 00 00 00 09", ""},
      {[&] { sender->SendCmd148(15, 5, "x", 9); }, "94 0F 09", ""},
      {[&] { sender->SendCmd148(14, 5, "ab", 9); }, "94 0E", "ab"},
      {[&] { sender->SendCmd148(16, 5, "ab", 9); }, "94 10 09", "ab"},
      {[&] { sender->SendCmd148(4, 5, "ab", 9); }, "94 04", ""},
      {[&] { sender->SendCmd148(22, 5, "ab", 9); }, "94 16", ""},
      {[&] { sender->SendCmd153("\x02z"); }, "99 02", "z"},
      {[&] { sender->SendMailListRequest(3); }, "31 AA 03", ""},
      {[&] { sender->SendMailArchiveNotice(2); }, "31 AA 02 02", ""},
      {[&] { sender->SendOrgCommand2("ab"); }, "4F 02", "ab"},
      {[&] { sender->SendOrgCommand(4, 9, "nm"); }, "4F 04", "nm"},
      {[&] { sender->SendOrgCommand(5, 0x0102, "pw"); }, "4F 05 02 01 00 00", "pw"},
      {[&] { sender->SendOrgCommand(6, 0x0102, "pw"); }, "4F 06 02 01 00 00", ""},
      {[&] { sender->SendOrgCommand7(); }, "4F 07", ""},
      // Byte sums over everything after the sum field: map 100, serial 0x11, event 5.
      {[&] { sender->SendEventFired(5, -5, {1, 2}, {3}); },
       "6B 7A 04 00 00 64 00 11 00 00 00 05 00 00 FB FF FF FF 02 01 00 02 00 03 00", ""},
      {[&] { sender->SendEventFired(5, 7, {}, {}); }, "6B 82 00 00 00 64 00 11 00 00 00 05 00 01 07 00 00 00 00", ""},
      {[&] { sender->SendEventFired(5, 0, {}, {0xFFFF}); },
       "6B 79 02 00 00 64 00 11 00 00 00 05 00 01 00 00 00 00 00 FF FF", ""},
      {[&] { sender->SendEventEffect(5, 0x0102); }, "6F 7D 00 00 00 64 00 11 00 00 00 05 00 02 01", ""},
      {[&] { sender->SendDataChecksums(2, "ck"); }, "74 02", "ck"},
      {[&] { sender->SendMapWindowRequest(); }, "7A", ""},
      {[&] { sender->SendCmd127Value(2); }, "7F 02", ""},
      {[&] { sender->SendCmd127("\x02\x03"); }, "7F 02 03", ""},
      {[&] { sender->SendFlowers(0x0203, "Li"); }, "80 03 02 00 00 C8 0D 0C 0B 0A", ""},
      {[&] { sender->SendCmd130({0x0102}, 0); }, "82 02 01", ""},
      {[&] { sender->SendCmd130({1, 2}, 19); }, "82 01 00 02 00", ""},
      {[&] { sender->SendCmd131({0x0102}); }, "83 02 01", ""},
      {[&] { sender->SendRescuePrisoner(0x0102); }, "8B 01 02 01", ""},
      {[&] { sender->SendJailListChoice(1, 0x0A0B0C0D); }, "8B 02 01 00 0D 0C 0B 0A", ""},
      {[&] { sender->SendArrestEnemy(0x0102, true); }, "8B 03 02 01 00 00", ""},
      {[&] { sender->SendAppearanceChange(4, 5, 1); }, "91 04 05 11 00 00 00 01", ""},
      {[&] { sender->SendAppearanceChange(4, 5, 3); }, "91 04 05 11 00 00 00 03", ""},
      {[&] { sender->SendAppearanceChange(4, 5, 0); }, "91 04 05 11 00 00 00", ""},
      {[&] { sender->SendAppearanceChange(4, 5, 4); }, "91 04 05 11 00 00 00", ""},
      {[&] { sender->SendServiceMail("m"); }, "C7 03", "m"},
      {[&] { sender->SendServiceChatText("t"); }, "C7 04", "t"},
      {[&] { sender->SendRaw("\x31\x72"); }, "31 72", ""},
  };
  for (const Case& c : cases) {
    // Set again for each row, because some rows take a serial and others do not; the expected 0x11
    // then holds whatever the order of the rows.
    sender->SetActionSerial(0x10);
    c.send();
    EXPECT_EQ(One(), FromHex(c.hex) + c.text) << c.hex;
  }
}

// Rows that send nothing for values outside their lists, and the refusals told instead.
TEST_F(Builder, SceneEventRowsRefuseWhatTheirRowsDoNotList) {
  online = {};
  sender->SendCmd148(0, 1, "x", 1);
  sender->SendCmd148(24, 1, "x", 1);
  sender->SendOrgCommand(3, 1, "x");
  sender->SendOrgCommand(7, 1, "x");
  sender->SendCmd130({5}, 11);
  sender->SendCmd130({5}, 145);
  // 256 values are one more than the count byte can tell, so the event is dropped silently; 255
  // are still sent further down.
  sender->SendEventFired(1, 0, std::vector<std::int32_t>(256, 1), {});
  sender->SendFlowers(1, "nobody");
  sender->SendArrestEnemy(5, false);
  sender->SendArrestEnemy(0, true);
  // Set after the other arrest refusals, so that those are tested on an ordinary map and this one
  // fails because of the map alone.
  map = 3321;
  sender->SendArrestEnemy(5, true);
  EXPECT_TRUE(Sent().empty());
  // The order of the notes shows which call was refused for which reason; the calls above them are
  // refused without a word.
  EXPECT_EQ(notes, (std::vector<std::string>{GbkString<"无此玩家或玩家未上线，所以无法送花">(),
                                             GbkString<"你目前未加入任何门派，不可使用抓拿公敌指令">(),
                                             GbkString<"欲抓拿门派公敌请点选玩家">(), GbkString<"客栈内无法攻击">()}));
  sender->SendEventFired(1, 0, std::vector<std::int32_t>(255, 1), {});
  // Code, sum, map, serial, event, sign byte with value, and count, then two bytes for each of the
  // 255 values: 529 in total.
  EXPECT_EQ(One().size(), 1u + 4 + 2 + 4 + 2 + 5 + 1 + 255 * 2);
  // Numbers outside 16 bits throw, unlike an overlong list, which is dropped.
  EXPECT_THROW(sender->SendEventFired(0x10000, 0, {}, {}), RangeError);
  EXPECT_THROW(sender->SendEventFired(1, 0, {0x10000}, {}), RangeError);
  EXPECT_THROW(sender->SendEventEffect(1, -1), RangeError);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The serial is not reset between these rows, so it rises by 1 in the rows that carry it: 1 and 2
// for the two item uses, then 3, 4 and 5 in 1B, 70 and A0. Moving or adding such a row changes the
// bytes expected further down.
TEST_F(Builder, ItemMessagesLayTheirFieldsOutInOrder) {
  struct Case {
    std::function<void()> send;
    const char* hex;
  };
  // Three ids against a count of 2, so the action row must write the first two and leave out the
  // third. A count of 256 writes none, but the message still goes out.
  const std::vector<std::uint32_t> ids = {0x11, 0x22, 0x33};
  const Case cases[] = {
      // The target is written when the caller passes none; the serial (1) sits before it.
      {[&] { sender->SendUseItem(0x1234, 0x0506, 7, 1); }, "0B 34 12 06 05 07 01 01 00 00 00 00 00 00 00"},
      {[&] { sender->SendUseItem(0x1234, 1, 2, 3, 0xAABBCCDD); }, "0B 34 12 01 00 02 03 02 00 00 00 DD CC BB AA"},
      {[&] { sender->SendDropItem(0x1234, 5, 6, 0x0102, 0x0304); }, "0D 34 12 05 00 06 02 01 04 03"},
      {[&] { sender->SendDropItem(0, 0, 0, 0, 0); }, "0D 00 00 00 00 00 00 00 00 00"},
      {[&] { sender->SendDropItems("\x01\x02"); }, "0D 01 02"},
      {[&] { sender->SendPickUp(0x1234, 5, 0, 9, 10); }, "0F 34 12 05 00 00 09 00 0A 00"},
      {[&] { sender->SendCharacterAction(0x44, 3, ids, 2); }, "11 44 00 00 00 03 11 00 00 00 22 00 00 00"},
      {[&] { sender->SendCharacterAction(0x44, 3, ids, 256); }, "11 44 00 00 00 03"},
      {[&] { sender->SendEquip(6, 0x2AF9, 1, 2); }, "15 06 F9 2A 01 00 02"},
      {[&] { sender->SendUnequip(6); }, "16 06"},
      {[&] { sender->SendCmd27(7, 0x1234, 5, 6); }, "1B 07 00 03 00 00 00 34 12 05 00 06"},
      {[&] { sender->SendItemCmd95(0x1234, 5, 6); }, "5F 34 12 05 00 06"},
      {[&] { sender->SendReadBook(35041, 2, 3); }, "60 E1 88 02 00 03"},
      {[&] { sender->SendCmd112(1); }, "70 01 04 00 00 00"},
      {[&] { sender->SendHomeCmd39(4); }, "9E 27 04"},
      {[&] { sender->SendWorkAction(3, 4, 9, 0, 0, 0, 32); }, "A0 20 05 00 00 00 03 04 09 00 00 00 00 00 00"},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(One(), FromHex(c.hex)) << c.hex;
  }
}

// Uses its own builder on the fixture's queue, with this single hook set, so One() still finds the
// message.
TEST_F(Builder, SpecialItemUseSetsTheToolKindBeforeBuilding) {
  std::vector<std::uint16_t> kinds;
  MsgSenderHooks h;
  h.setToolKind = [&](std::uint16_t id) {
    kinds.push_back(id);
    // Runs inside the hook, so it proves that the tool kind is set while the item message is not
    // yet queued.
    EXPECT_TRUE(comm.NormalQueue().empty());
  };
  Tqe_MsgSender own(comm, std::move(h));
  own.SendItemCmd95(45001, 1, 2);
  EXPECT_EQ(kinds, std::vector<std::uint16_t>{45001});
  EXPECT_EQ(One(), FromHex("5F C9 AF 01 00 02"));
}

}  // namespace
}  // namespace xv
