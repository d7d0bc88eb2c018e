// The families' rows of the message builder: the ship command ending the scene effect, the bounds
// of the bounded families, the fixed mount, work, repair and gold-stove rows and the jump.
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

std::string HexOfMessage(const Bytes& m) { return HexDump(m, m.size()); }

class FamilyRows : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    MsgSenderHooks h;
    h.finishSceneEffect = [this] { ++effectsEnded; };
    sender = std::make_unique<Tqe_MsgSender>(comm, std::move(h));
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const Bytes& m : test::TakeSent(comm)) out.push_back(HexOfMessage(m));
    return out;
  }

  Tqe_Commute comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  int effectsEnded = 0;
};

TEST_F(FamilyRows, BoundedFamiliesSendWithinTheirBoundsAndTheShipCommandEndsTheEffect) {
  struct Case {
    std::function<void()> send;
    const char* hex;  // empty: nothing sent
    int effectsEnded;
  } cases[] = {{[&] { sender->SendShipCommand(70, {}); }, "9C 46", 1},
               {[&] { sender->SendShipCommand(71, {}); }, "", 0},
               {[&] { sender->SendStallCommand(50, {}); }, "A0 32", 0},
               {[&] { sender->SendStallCommand(51, {}); }, "", 0},
               {[&] { sender->SendCmd163(20, "x"); }, "A3 14 78", 0},
               {[&] { sender->SendCmd163(21, "x"); }, "", 0},
               {[&] { sender->SendCmd163(0, {}); }, "", 0},
               {[&] { sender->SendCmd165(0, "x"); }, "A5 00 78", 0},
               {[&] { sender->SendCmd159("3ab"); }, "9F 33 61 62", 0}};
  for (const Case& c : cases) {
    effectsEnded = 0;
    c.send();
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, *c.hex == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.hex}) << c.hex;
    EXPECT_EQ(effectsEnded, c.effectsEnded) << c.hex;
  }
}

TEST_F(FamilyRows, FixedRowsByteForByte) {
  struct Case {
    std::function<void()> send;
    const char* hex;
  } cases[] = {{[&] { sender->SendMountCmd1("ab"); }, "9F 01 61 62"},
               {[&] { sender->SendMountState(2); }, "9F 02 02"},
               {[&] { sender->SendCallHorse(); }, "9F 03"},
               {[&] { sender->SendStableHorse(); }, "9F 04"},
               {[&] { sender->SendMountCmd5(); }, "9F 05"},
               {[&] { sender->SendHorseChoice(3); }, "9F 06 03"},
               {[&] { sender->SendWorkCmd1("z"); }, "A0 01 7A"},
               {[&] { sender->SendRadarCmd(0x0102, 2); }, "A0 02 02 01 02"},
               {[&] { sender->SendWorkCmd3(0x0102, "z"); }, "A0 03 02 01 7A"},
               {[&] { sender->SendWorkCmd6(9); }, "A0 06 09"},
               {[&] { sender->SendWorkCmd7("z"); }, "A0 07 7A"},
               {[&] { sender->SendWorkCmd8("z"); }, "A0 08 7A"},
               {[&] { sender->SendWorkCmd11("z"); }, "A0 0B 7A"},
               {[&] { sender->SendRepairCmd12("z"); }, "A0 0C 7A"},
               {[&] { sender->SendRepairCmd17("\x01"); }, "A0 11 01"},
               {[&] { sender->SendGoldStoveItem(0x0A0B); }, "A0 1D 0B 0A"},
               {[&] { sender->SendGoldStoveCmd30(); }, "A0 1E"},
               {[&] { sender->SendWorkCmd31(); }, "A0 1F"}};
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.hex}) << c.hex;
  }
}

TEST_F(FamilyRows, AJumpIsSentOnceWithinItsRange) {
  struct Case {
    int targetX, targetY;
    std::uint8_t range;
    bool blocked, sent;
  } cases[] = {{110, 110, 3, false, false},   // the own cell
               {160, 100, 0, false, false},   // no range
               {160, 100, 3, true, false},    // a blocked cell
               {164, 100, 3, false, false},   // 4 cells away
               {148, 100, 3, false, true}};   // 3 cells away
  for (const Case& c : cases) {
    std::uint8_t range = c.range;
    EXPECT_EQ(sender->SendJumpMove(100, 100, c.targetX, c.targetY, range, c.blocked), c.sent) << c.targetX << "," << c.targetY;
    EXPECT_EQ(Sent().size(), c.sent ? 1u : 0u);
    EXPECT_EQ(range, c.sent ? 0 : c.range);
  }
  std::uint8_t range = 5;
  sender->SendJumpMove(100, 100, 160, 120, range, false);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9F 07 64 00 64 00 A0 00 78 00"});
  EXPECT_FALSE(sender->SendJumpMove(100, 100, 160, 120, range, false));
}

}  // namespace
}  // namespace xv
