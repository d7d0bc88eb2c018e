// The table-game rows of the message builder with their own sub-codes: the lantern text padding,
// mahjong's constant byte and refused sub-codes, the board orders, and the masked catch count.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/byte_string.h"
#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "support/client/sent_records.h"

namespace xv {
namespace {

// The size is passed as the limit so that the dump shows the message to its end.
std::string TableGameHex(const Bytes& m) { return HexDump(m, m.size()); }

class TableGameRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The protocol constants live outside the fixture, and the catch test changes them; without
    // this reset its values would carry over into whichever test runs next.
    ClearConstants();
    ReloadProtocolConstants();
    // Built with no hooks at all, so these rows must work without asking for game state.
    sender = std::make_unique<Tqe_MsgSender>(comm, MsgSenderHooks{});
  }
  std::string SentHex() {
    std::string out;
    for (const Bytes& m : test::TakeSent(comm)) out += (out.empty() ? "" : " | ") + TableGameHex(m);
    return out;
  }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
};

// Lantern text is filled with spaces to 8 bytes, and 9 are refused. Mahjong puts 03 before its
// value; sub-code 41 drops the text, 44 appends it, and 42 and 54 send nothing. The last row
// passes its length explicitly because the body holds a zero byte.
TEST_F(TableGameRows, EachOperationWritesItsSubCodeAndBody) {
  struct Case {
    std::function<void()> send;
    const char* hex;  // empty: nothing sent
  } cases[] = {
      {[&] { sender->SendSkyLantern(0x01020304, 2, "abc"); }, "98 01 04 03 02 01 02 00 61 62 63 20 20 20 20 20"},
      {[&] { sender->SendSkyLantern(7, 2, "abcdefgh"); }, "98 01 07 00 00 00 02 00 61 62 63 64 65 66 67 68"},
      {[&] { sender->SendSkyLantern(7, 2, "abcdefghi"); }, ""},
      {[&] { sender->SendPasswordConfirm152("AB", "C"); }, "98 0D 02 41 42 01 43"},
      {[&] { sender->SendMahjongCommand(41, 5, "ignored"); }, "98 29 03 05"},
      {[&] { sender->SendMahjongCommand(44, 5, "\x01\x02"); }, "98 2C 03 05 01 02"},
      {[&] { sender->SendMahjongCommand(42, 5); }, ""},
      {[&] { sender->SendMahjongCommand(54, 5); }, ""},
      {[&] { sender->SendChessCmd60(3, 9, 10, 11, 1); }, "98 3C 03 09 0A 0B 01"},
      {[&] { sender->SendChessCmd61(3); }, "98 3D 03"},
      {[&] { sender->SendChessCmd62(3, 2); }, "98 3E 03 02"},
      {[&] { sender->SendChessCmd63(3, 1); }, "98 3F 03 01"},
      {[&] { sender->SendChessCmd65(3, 1); }, "98 41 03 01"},
      {[&] { sender->SendChessMove(3, 9, 10, 11); }, "98 42 03 09 0A 0B"},
      {[&] { sender->SendGoMove(4, 1, 2, 15, 3); }, "98 50 04 01 02 0F 03"},
      {[&] { sender->SendGoCmd81(4, 2); }, "98 51 04 02"},
      {[&] { sender->SendGoCmd82(4, 2); }, "98 52 04 02 04 00"},
      {[&] { sender->SendGoAnswer(4, 2); }, "98 53 04 02"},
      {[&] { sender->SendGoBangMove(4, 1, 1, 18, 0); }, "98 6E 04 01 01 12 00"},
      {[&] { sender->SendGoBangCmd111(4, 1); }, "98 6F 04 01 03 00"},
      {[&] { sender->SendGoBangAnswer(4, 1); }, "98 70 04 01"},
      {[&] { sender->SendGoBangFive(4, 1, 1, 18, 0, 3); }, "98 71 04 01 01 12 00 03"},
      {[&] { sender->SendTableGameSub170(); }, "98 AA"},
      {[&] { sender->SendTableGameSub176(std::string_view("\x01\x00\x02", 3)); }, "98 B0 01 00 02"},
  };
  for (const Case& c : cases) {
    c.send();
    // An empty queue gives an empty string, so refused rows need no separate branch.
    EXPECT_EQ(SentHex(), c.hex);
  }
}

// The record carries k first and then the masked count in two bytes: 05, and 305 = 0x0131 as 31
// 01.
TEST_F(TableGameRows, TheCatchCountIsMaskedByTheCountersKey) {
  SetConstant("protocol.catch_add", "10");
  SetConstant("protocol.catch_byte_mask", "0");
  SetConstant("protocol.catch_mod", "100");
  SetConstant("protocol.catch_word_mask", "0");
  // Runs after the four values are set, so that the sender works with the complete group.
  ReloadProtocolConstants();
  // k = (20 + 75 + 10) mod 100 = 5; masked = 300 + 5.
  sender->SendCatchScore(300, 20, 75);
  EXPECT_EQ(SentHex(), "98 A3 05 31 01");
  // A count that no longer fits in 16 bits is not sent.
  sender->SendCatchScore(0xFFFF, 20, 75);
  EXPECT_EQ(SentHex(), "");
}

}  // namespace
}  // namespace xv
