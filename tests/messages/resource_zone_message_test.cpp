// Message 189: the router's ignored and unknown sub-codes, and the confession asked at the
// matchmaker with its answer and its unasked refusal.
#include "messages/resource_zone_message.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

constexpr std::int32_t kSuitor = 5001;  // 89 13 00 00

class ResourceZoneMessageTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResourceZoneRouter().Clear();
    RegisterResourceZoneHandlers();
    Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(kSuitor));
    man.SetName(fixture::Gbk("阿牛"));
  }
  void TearDown() override {
    ResourceZoneRouter().Clear();
    FamilyTest::TearDown();
  }
  void Zone(const Bytes& body) { HandleResourceZoneMessage(Ctrl(), body); }
};

TEST_F(ResourceZoneMessageTest, AConfessionIsAskedAfterEnoughOnlineTimeAndAnswered) {
  struct Case {
    std::int32_t onlineTime;
    bool accept;
    std::vector<std::string> sent, notes;
    bool asked;
  };
  const Case cases[] = {
      {1200, true, {"31b3020189130000"}, {}, true},
      {5000, false, {"31b3020289130000"}, {}, true},
      {1199, false, {"31b3020289130000"}, {"上线时数不足"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.onlineTime);
    Ctrl().HunterValue = c.onlineTime;
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
    ports.Questions.clear();
    Zone(BodyWriter().U8(73).I32(kSuitor).Body());
    ASSERT_EQ(ports.Questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(platform::GbkToUtf8(ports.Questions[0].text), "是否接受阿牛告白");
      EXPECT_EQ(ports.Questions[0].tag, kSuitor);
      EXPECT_TRUE(Sent().empty()) << "nothing before the answer";
      ports.Answer(c.accept);
    }
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(Notes(), c.notes);
  }
}

TEST_F(ResourceZoneMessageTest, NoManOnTheMapIgnoredAndBadBodiesRefused) {
  Ctrl().HunterValue = 1200;
  Zone(BodyWriter().U8(73).I32(kSuitor + 1).Body());
  Zone(BodyWriter().U8(18).I32(kSuitor).Body());
  Zone(BodyWriter().U8(75).Body());
  Zone(BodyWriter().U8(200).Body());
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(Sent().empty());
  EXPECT_THROW(Zone(""), RangeError);
  EXPECT_THROW(Zone(BodyWriter().U8(73).U16(0x1389).U8(0).Body()), RangeError) << "a cut id";
  EXPECT_THROW(Zone(BodyWriter().U8(73).I32(-2).Body()), RangeError);
  EXPECT_TRUE(ports.Questions.empty());
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv::test
