/*
 * Calls the Tqe_MsgSender methods for battles, martial arts and related requests, and compares the
 * queued messages byte for byte. The BattleRows fixture stands in for the rest of the client: its
 * hooks read plain members that a test sets beforehand, and record side effects as text in events.
 * Messages land in comm and are collected through Sent. Next to the bytes, the tests watch the
 * action serial, which must move only when a message that carries it is really queued.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/battle_presence.h"
#include "core/errors.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using test::FromHex;

// The builder's battle and martial-art rows, serial steps of 1 from 0x10.
class BattleRows : public ::testing::Test {
 protected:
  // The hooks capture this and read the members when called, so a test can change ownId, practice
  // or sceneMode after the sender is built. With random fixed at 0 the serial steps are
  // predictable.
  void SetUp() override {
    MsgSenderHooks h;
    h.random = [](int) { return 0; };
    h.ownCharacterId = [this] { return ownId; };
    h.selfPractice = [this] { return practice; };
    h.closeSelfPractice = [this] { events.push_back("practice closed"); };
    h.markQuitting = [this] { events.push_back("quitting"); };
    h.studyWindowExists = [this] { return studyWindow; };
    // Art 3004 has a fixed slot 9, which overrides the slot passed by the caller; other arts
    // return nothing and keep the caller's slot.
    h.specialArtSlot = [](int art) -> std::optional<int> {
      if (art == 3004) return 9;
      return std::nullopt;
    };
    h.sceneMode = [this] { return sceneMode; };
    // Returned by reference because the sender writes the settled scene and seconds back into it.
    h.debugScene = [this]() -> std::pair<int, int>& { return debug; };
    h.setDebugSceneFlag = [this] { events.push_back("debug scene flag"); };
    h.clearBattleSceneValue = [this](int sub) { events.push_back("battle value " + std::to_string(sub) + " cleared"); };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
    sender->SetActionSerial(0x10);
  }
  // The battle hook is global, so it is cleared even if a test ends early; otherwise later tests
  // would believe a battle is on.
  void TearDown() override { SetBattleExistsHook({}); }

  std::vector<Bytes> Sent() {
    return test::TakeSent(comm);
  }

  // Declared before sender, so it is destroyed after the object that was built on it.
  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  // Lies outside the trial ids 71 to 400, so battle starts are sent unless a test picks another
  // id.
  std::uint32_t ownId = 5000;
  // Empty means no practice window, and the practice message then ends in 0000. Otherwise the
  // first number chooses the normal (0) or offline (1) path and the second is the value to send.
  std::optional<std::pair<std::uint8_t, std::uint16_t>> practice;
  bool studyWindow = true;
  int sceneMode = 0;
  std::pair<int, int> debug{0, 0};
  std::vector<std::string> events;
};

TEST_F(BattleRows, EveryRowByteExact) {
  struct Case {
    const char* name;
    std::function<void(Tqe_MsgSender&)> send;
    std::vector<const char*> hex;  // the messages queued, in order; none when silent
    std::int32_t serialAfter;
  };
  // The first byte is the command number and wider numbers are little-endian: 48 is 30, and 11002
  // is 0x2AFA, sent as FA2A0000. Where a serial is carried it is the one after the step, 0x11.
  // Texts have a one-byte length in front, so an empty text is a single 00, while a trailing raw
  // body has none.
  const Case cases[] = {
      {"48 NPC battle", [](Tqe_MsgSender& s) { s.SendStartBattle(0, 1, 1, 0, 9, 1, 3, 11002, 700123, 0, 0); },
       {"30 00000000 01 01 00 09 01 03 FA2A0000 DBAE0A00 0000 0000 11000000"}, 0x11},
      {"48 with an item", [](Tqe_MsgSender& s) { s.SendStartBattle(77, 2, 3, 4, 5, 6, 7, 8, 9, 0, 58001); },
       {"30 4D000000 02 03 04 05 06 07 08000000 09000000 0000 91E2 11000000"}, 0x11},
      {"48 extra value 1 drops the opponent", [](Tqe_MsgSender& s) { s.SendStartBattle(77, 0, 0, 0, 0, 0, 3, 0, 0, 1, 0); },
       {"30 00000000 00 00 00 00 00 03 00000000 00000000 0100 0000 11000000"}, 0x11},
      {"49/1 duel accepted", [](Tqe_MsgSender& s) { s.SendDuelAnswer(1, 0x01020304); }, {"31 01 04030201"}, 0x10},
      {"49/2 duel declined", [](Tqe_MsgSender& s) { s.SendDuelAnswer(2, 9); }, {"31 02 09000000"}, 0x10},
      {"99 practice", [](Tqe_MsgSender& s) { s.SendDrillArt(1001, 3); }, {"63 E903 03 11000000 0000"}, 0x11},
      {"83 force level", [](Tqe_MsgSender& s) { s.SendForceLevel(80); }, {"53 50"}, 0x10},
      {"94 study", [](Tqe_MsgSender& s) { s.SendStudyArt(1001, 2, 0x0304); }, {"5E E903 0200 0403 11000000"}, 0x11},
      {"97 art choice", [](Tqe_MsgSender& s) { s.SendChooseMartialArt(2, 1001); }, {"61 02 E903"}, 0x10},
      {"97 special art keeps its slot", [](Tqe_MsgSender& s) { s.SendChooseMartialArt(2, 3004); }, {"61 09 BC0B"}, 0x10},
      {"98 force on a target", [](Tqe_MsgSender& s) { s.SendUseForce(10, 0x0A0B0C0D); }, {"62 0A 11000000 0D0C0B0A"}, 0x11},
      {"98 force without target", [](Tqe_MsgSender& s) { s.SendUseForce(1, 0); }, {"62 01 11000000"}, 0x11},
      {"103 leaving the school", [](Tqe_MsgSender& s) { s.SendLeaveSchool(99, "AB", "XYZ"); },
       {"67 11000000 02 4142 03 58595A"}, 0x11},
      {"106 forgetting life skills", [](Tqe_MsgSender& s) { s.SendForgetLifeSkills(4, "P", "", "\x01\x02"); },
       {"6A 04 01 50 00 0102"}, 0x10},
      {"110 mini-game result", [](Tqe_MsgSender& s) { s.SendMiniGameResult(2, 3); }, {"6E 11000000 02 03"}, 0x11},
      {"150/0", [](Tqe_MsgSender& s) { s.SendCmd150Value(0, 0xFFFFFFFF); }, {"96 00"}, 0x10},
      {"150/1", [](Tqe_MsgSender& s) { s.SendCmd150Value(1, 5); }, {"96 01"}, 0x10},
      {"150/2", [](Tqe_MsgSender& s) { s.SendCmd150Value(2, 0x01020304); }, {"96 02 04030201"}, 0x10},
      {"150/3 keeps the low 16 bits", [](Tqe_MsgSender& s) { s.SendCmd150Value(3, 0x01020304); }, {"96 03 0403"}, 0x10},
      {"150 with a body", [](Tqe_MsgSender& s) { s.SendCmd150(13, "\x07\x08"); }, {"96 0D 0708"}, 0x10},
      {"150 without a body", [](Tqe_MsgSender& s) { s.SendCmd150(10, ""); }, {"96 0A"}, 0x10},
  };
  for (const Case& c : cases) {
    // Without this reset the expected 0x11 would depend on how many rows before it took a serial.
    sender->SetActionSerial(0x10);
    c.send(*sender);
    std::vector<Bytes> expected;
    for (const char* hex : c.hex) expected.push_back(FromHex(hex));
    EXPECT_EQ(Sent(), expected) << c.name;
    EXPECT_EQ(sender->GetActionSerial(), c.serialAfter) << c.name;
  }
}

TEST_F(BattleRows, StartBattleIsSilentForTrialIdsOutsideDuels) {
  struct Case {
    std::uint32_t own;
    int kind;
    bool sent;
  };
  // The ids 71 and 400 are the silent ends, with 70 and 401 just outside. Kind 6, the duel, is
  // sent even for trial id 100.
  const Case cases[] = {{100, 3, false}, {100, 6, true}, {71, 3, false}, {400, 12, false},
                        {70, 3, true},   {401, 3, true}, {0, 3, true}};
  for (const Case& c : cases) {
    ownId = c.own;
    sender->SetActionSerial(0x10);
    sender->SendStartBattle(1, 0, 0, 0, 0, 0, c.kind, 0, 0, 0, 0);
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u) << c.own << " kind " << c.kind;
    EXPECT_EQ(sender->GetActionSerial(), c.sent ? 0x11 : 0x10) << "no serial taken when silent";
  }
}

TEST_F(BattleRows, OutOfRangeFieldsQueueNothingAndTakeNoSerial) {
  // 256 does not fit a one-byte field, 65536 does not fit the two-byte item, and a text of 256
  // characters does not fit its length byte. The unchanged serial shows that a refused message
  // leaves no gap in the numbering.
  EXPECT_THROW(sender->SendStartBattle(0, 256, 0, 0, 0, 0, 3, 0, 0, 0, 0), RangeError);
  EXPECT_THROW(sender->SendStartBattle(0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 65536), RangeError);
  EXPECT_THROW(sender->SendLeaveSchool(0, std::string(256, 'a'), ""), RangeError);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender->GetActionSerial(), 0x10);
}

TEST_F(BattleRows, PracticeWithAValueClosesItsWindow) {
  // The 0 selects the normal path, and 0x0102 ends the message as 02 01.
  practice = std::pair<std::uint8_t, std::uint16_t>{0, 0x0102};
  sender->SendDrillArt(1001, 3);
  EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex("63 E903 03 11000000 0201")});
  EXPECT_EQ(events, std::vector<std::string>{"practice closed"});
}

TEST_F(BattleRows, OfflinePracticeQueuesTwoMessagesThenCloses) {
  practice = std::pair<std::uint8_t, std::uint16_t>{1, 7};
  sender->SendDrillArt(1001, 3);
  // The offline path sends art 1001 as E903 in a message without a serial, then the lone byte 05,
  // and marks the client as quitting instead of closing the practice window.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("31 83 E903"), FromHex("05")}));
  EXPECT_EQ(events, std::vector<std::string>{"quitting"});
  EXPECT_EQ(sender->GetActionSerial(), 0x10);
}

TEST_F(BattleRows, SilentRows) {
  studyWindow = false;
  sender->SendStudyArt(1, 2, 3);
  SetBattleExistsHook([] { return true; });
  sender->SendMiniGameResult(2, 1);
  // Cleared before the next call so that scene mode 2 alone has to keep the mini-game result
  // silent.
  SetBattleExistsHook({});
  sceneMode = 2;
  sender->SendMiniGameResult(2, 1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(sender->GetActionSerial(), 0x10);
}

TEST_F(BattleRows, DebugSceneRequestSettlesItsSceneAndSeconds) {
  struct Case {
    std::pair<int, int> before;
    const char* hex;
    std::pair<int, int> after;
  };
  // Scenes 9601 and 9613 are kept and sent as 1 and 3; 0 and 9600 fall back to 9602, sent as 2.
  // Seconds of 0 or below become 300, which is 0x012C and goes out as 2C01.
  const Case cases[] = {{{0, 0}, "95 02 2C01", {9602, 300}},
                        {{9613, 45}, "95 03 2D00", {9613, 45}},
                        {{9600, -1}, "95 02 2C01", {9602, 300}},
                        {{9601, 1}, "95 01 0100", {9601, 1}},
                        {{9614, 70000}, "95 02 7011", {9602, 70000}}};
  for (const Case& c : cases) {
    debug = c.before;
    events.clear();
    // Seconds travel in 16 bits, so 70000 raises RangeError and queues nothing, and the
    // comparisons below do not apply to it.
    if (c.before.second > 0xFFFF) {
      EXPECT_THROW(sender->SendDebugSceneRequest(), RangeError);
      EXPECT_TRUE(Sent().empty());
      continue;
    }
    sender->SendDebugSceneRequest();
    EXPECT_EQ(Sent(), std::vector<Bytes>{FromHex(c.hex)});
    EXPECT_EQ(debug, c.after);
    EXPECT_EQ(events, std::vector<std::string>{"debug scene flag"});
  }
}

TEST_F(BattleRows, Message150ClearsTheBattleSceneValueFirst) {
  sender->SendCmd150Value(2, 1);
  // The hook gets the sub-command 2, not the value 1 that is sent with it.
  EXPECT_EQ(events, std::vector<std::string>{"battle value 2 cleared"});
}

TEST_F(BattleRows, BattleItemRowOf151PutsTheTargetCellAfterTheItem) {
  // The explicit length 5 is needed because the body contains a zero byte, at which a plain C
  // string would end after three. Cell 27, 32 follows it as 1B 20. Sub-command 44 drops its body
  // and 47 sends nothing, so three calls leave two messages.
  sender->SendCmd151(45, Bytes("\x33\xE3\x07\x00\x02", 5), 27, 32);
  sender->SendCmd151(44, "ignored", 1, 2);
  sender->SendCmd151(47, "", 1, 2);
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("97 2D 33 E3 07 00 02 1B 20"), FromHex("97 2C")}));
}

}  // namespace
}  // namespace xv
