// The raw requests of codes 193 and 120, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/secret_text.h"
#include "core/auto_synthesis_key.h"
#include "core/qe_util.h"
#include "support/client/sent_records.h"

namespace xv {
namespace {

using test::FromHex;

// Needs just the random hook; the rows below touch no other game state.
class RawRequests : public ::testing::Test {
 protected:
  void SetUp() override {
    MsgSenderHooks h;
    h.random = [](int) { return 2; };  // each serial step is 3
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
    // The first serial taken is therefore 0x13, which the synthesis test expects in its bytes.
    sender->SetActionSerial(0x10);
  }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
};

TEST_F(RawRequests, FixedRowsAndTopUpsAreByteExact) {
  struct Case {
    const char* name;
    std::function<void(Tqe_MsgSender&)> send;
    // One entry for each message the row must queue, in order; an empty list means that the calls
    // are refused.
    std::vector<const char*> hex;
  };
  const std::vector<Case> cases = {
      {"day login claim", [](Tqe_MsgSender& s) { s.SendDayLoginClaim(); }, {"C1 04 02"}},
      {"recharge refresh", [](Tqe_MsgSender& s) { s.SendRechargeRefresh(); }, {"C1 05"}},
      {"card with an empty password", [](Tqe_MsgSender& s) { s.SendCardTopUp("AB", "", 1); },
       {"78 0200 4142 0000 01"}},
      {"month card", [](Tqe_MsgSender& s) { s.SendMonthCardTopUp("A", "BC", 0); }, {"C1 08 0100 41 0200 4243 00"}},
      {"event game result keeps the low half of each value",
       [](Tqe_MsgSender& s) { s.SendEventGameResult({0x1234, 0x10005, 7}, true), s.SendEventGameResult({}, false); },
       {"31 7C 3412 0500 0700 01", "31 7C 0000 0000 0000 00"}},
      {"duel rows refuse id 0", [](Tqe_MsgSender& s) { s.SendDuelInvite(0), s.SendDuelReply(0, 2); }, {}},
  };
  // The queue is emptied after each row, so a stray message is blamed on the row that sent it.
  for (const Case& c : cases) {
    c.send(*sender);
    std::vector<Bytes> expected;
    for (const char* hex : c.hex) expected.push_back(FromHex(hex));
    EXPECT_EQ(test::TakeSent(comm), expected) << c.name;
  }
}

// The sum is 1 code byte, 2 + 10 for the card, 2 + 20 for the password and 1 final byte, 36 in
// all. The second length therefore starts at offset 1 + 2 + 10 = 13.
TEST_F(RawRequests, ACardOfTenAndAPasswordOfTwentyMakeThirtySixBytes) {
  sender->SendCardTopUp("0123456789", "abcdefghijklmnopqrst", 0);
  const std::vector<Bytes> sent = test::TakeSent(comm);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 36u);
  EXPECT_EQ(sent[0].substr(0, 3), FromHex("78 0A00"));
  EXPECT_EQ(sent[0].substr(13, 2), FromHex("1400"));
  EXPECT_EQ(sent[0].back(), '\0');
}

TEST_F(RawRequests, SynthesisTakesOneSerialOnlyForKindThree) {
  sender->SendAutoSynthesis(3, 0x0102);
  // Taken from the same function the program uses, so the test does not repeat the number.
  const Bytes constant = PackDWord(AutoSynthesisFixedValue());
  std::vector<Bytes> sent = test::TakeSent(comm);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], FromHex("C1 03 03") + constant + FromHex("0201 13000000"));
  EXPECT_EQ(sender->GetActionSerial(), 0x13);

  sender->SendAutoSynthesis(1, 7);
  sent = test::TakeSent(comm);
  ASSERT_EQ(sent.size(), 1u);
  // Other kinds keep the four serial bytes but fill them with zeros: 3 head bytes, 4 constant and
  // 2 value bytes put them at offset 9.
  EXPECT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[0].substr(9), FromHex("00000000"));
  EXPECT_EQ(sender->GetActionSerial(), 0x13);
}

// The choice goes by the code and, for 193, by the leading byte: 0x08 is withheld, while 0x05 and
// an empty body are not. The same digits under code 11 are logged.
TEST(CardSecrets, CardBodiesNeverReachALog) {
  const std::string card = "1234567890";
  struct Case {
    std::uint8_t code;
    std::string body;
    bool withheld;
  };
  const std::vector<Case> cases = {
      {120, "\x0a\x00" + card, true},  {146, "\x00\x01\x00\x00\x00" + card, true},
      {193, "\x08" + card, true},      {193, "\x05", false},
      {193, "", false},                {11, card, false},
  };
  for (const Case& c : cases) {
    const std::string logged = LoggableBody(c.code, c.body, 64);
    // The code is printed as an int, since a uint8_t would come out as a character.
    EXPECT_EQ(logged == "(withheld)", c.withheld) << int(c.code);
  }
}

}  // namespace
}  // namespace xv
