// Message 185's movement show (sub-code 33) and the character-service requests of 0x99 that the
// shows and recall points send.
#include "messages/service_message.h"

#include "client/msg_sender.h"
#include "client/stage_services.h"
#include "core/errors.h"
#include "family_test_support.h"
#include "world/characters/qe_man_manager.h"

namespace xv::test {
namespace {

// Feeds movement-show bodies to the handler of message 185 and reads the result from the man's
// state, then calls the sender directly and compares the bytes of its 0x99 requests. The two tests
// share only the handler registration and the fixture's clock and send queue.
class ServiceMessageTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterServiceMessageHandler();
  }
};

TEST_F(ServiceMessageTest, MovementShowStartsOncePerMan) {
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(500));
  const auto body = [](std::uint32_t id, std::uint8_t kind) { return fixture::BodyWriter().U8(33).U32(id).U8(kind).Body(); };
  HandleServiceMessage185(Ctrl(), body(500, 0));
  EXPECT_TRUE(man.MoveSkill.Active);
  EXPECT_EQ(man.MoveSkill.Kind, 3);
  const std::uint32_t started = man.MoveSkill.StartTick;
  // Moving the clock makes a restart visible: a second start would store a later StartTick.
  FrameClock += 100;
  HandleServiceMessage185(Ctrl(), body(500, 2));  // already showing: left alone
  EXPECT_EQ(man.MoveSkill.StartTick, started);
  EXPECT_EQ(man.MoveSkill.Kind, 3);
  HandleServiceMessage185(Ctrl(), body(501, 1));  // nobody: nothing
  HandleServiceMessage185(Ctrl(), body(500, 2) + "x");  // not five bytes: nothing
  EXPECT_THROW(HandleServiceMessage185(Ctrl(), body(0x80000000u, 1)), RangeError);
}

TEST_F(ServiceMessageTest, CharacterServiceRequestsWithAndWithoutThePendingByte) {
  std::uint8_t pending = 0;
  Services().ownPendingTreatment = [&pending] { return &pending; };
  Services().rememberedSubValue = [] { return std::uint8_t{9}; };
  Tqe_MsgSender& sender = *Ctrl().MsgSender();
  for (const auto& [sub, value] : std::vector<std::pair<int, int>>{{30, 7}, {31, 5}, {33, 5}, {34, 3}, {43, 1}})
    sender.SendCmd153Value(sub, value);
  // The second byte is the sub-code in hex, so 30 appears as 1e. Sub-code 30 adds the remembered 9
  // after its value, and 43 goes out without a value.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"991e0709", "991f00", "992100", "992203", "992b"}));
  Ctrl().Commute().ClearSendQueues();
  pending = 4;
  // With 4 pending, 30 sends nothing. 34 sends 0 and then the 4 without using it up; the first 33
  // sends the 4 and clears it, so the second sends 0.
  for (int sub : {30, 34, 33, 33}) sender.SendCmd153Value(sub, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"99220004", "992104", "992100"}));
  EXPECT_EQ(pending, 0);
  // The port holds a pointer to the local variable and has to go before the test ends.
  Services().ownPendingTreatment = nullptr;
  Services().rememberedSubValue = nullptr;
}

}  // namespace
}  // namespace xv::test
