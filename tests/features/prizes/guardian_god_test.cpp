// The guardian god windows: the god records of 169/186, the effect texts, the actions' refusals
// and requests, and the point allocation with its confirmation.
#include "features/prizes/guardian_god_form.h"

#include <gtest/gtest.h>

#include "screens/qe_ok_cancel_form.h"
#include "tests/features/prizes/prize_test_support.h"

namespace xv::test {
namespace {

class GuardianGodTest : public PrizeTest {
 protected:
  void SetUp() override {
    PrizeTest::SetUp();
    NameItem(37185, 5, "鲜花");
    Ctrl().Hosting[1].kind = 3;
    Ctrl().Hosting[1].devotion = 79;
    Ctrl().Hosting[1].points = {0, 0, 7, 68, 0, 0};
    Ctrl().Hosting[1].freePoints = 5;
    OpenGuardianGod(2);
  }
  void TearDown() override {
    TRov_God_Angel_Point::Close();
    TRov_God_Angel::Close();
    OwnGuardianKinds() = {};
    PrizeTest::TearDown();
  }
  TRov_God_Angel& God() { return *GodAngelWindow(); }
};

TEST(GuardianGodText, EffectsOfThePoints) {
  EXPECT_EQ(GodEffectText(1, 3), "21");
  EXPECT_EQ(GodEffectText(2, 3), "33");
  EXPECT_EQ(GodEffectText(3, 7), "2.8%");
  EXPECT_EQ(GodEffectText(4, 0), "0%");
  EXPECT_EQ(GodEffectText(5, 7), "2.1%");
}

TEST_F(GuardianGodTest, TheRecordsOfTheServer) {
  Bytes body;
  for (int r = 0; r < 2; ++r) {
    body += Bytes{static_cast<char>(r + 1), 9, 1, 2, 3, 4, 5, 6, 50, 90, 4, 8};
    const double boarded = r == 0 ? 46372.5 : 0.0;
    body += Bytes(reinterpret_cast<const char*>(&boarded), 8);
    body += Bytes{static_cast<char>(r), 0, 0, 0};
  }
  ReadGuardianRecords(Ctrl(), body);
  EXPECT_EQ(Ctrl().Hosting[0].kind, 1);
  EXPECT_EQ(Ctrl().Hosting[0].points[5], 6);
  EXPECT_EQ(Ctrl().Hosting[0].freePoints, 4);
  EXPECT_EQ(Ctrl().Hosting[0].devotion, 90);
  EXPECT_EQ(Ctrl().Hosting[0].endTime, 46372.5);
  EXPECT_EQ(Ctrl().Hosting[1].possession, 1);
  EXPECT_TRUE(GuardianSpiritHeld());
  EXPECT_THROW(ReadGuardianRecords(Ctrl(), body.substr(0, 47)), RangeError);
}

TEST_F(GuardianGodTest, PossessionFlowersAndFollowing) {
  God().Possess();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"虔诚度不足，神力附体失败。"});
  Ctrl().Hosting[1].devotion = 80;
  God().Possess();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319102"});
  EXPECT_EQ(GodAngelWindow(), nullptr);
  // Nine flowers refuse before the item is looked for.
  OpenGuardianGod(2);
  Ctrl().Hosting[1].flowers = 9;
  God().OfferFlowers();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已超过供奉次数"});
  Ctrl().Hosting[1].flowers = 8;
  God().OfferFlowers();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无物品可供花"});
  // Another god follows already.
  OwnGuardianKinds().following = 1;
  God().Follow();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已有守护神跟随中"});
  OwnGuardianKinds().following = 0;
  God().Follow();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"318f02"});
}

TEST_F(GuardianGodTest, ThePointAllocation) {
  God().OpenPointAllocation();
  TRov_God_Angel_Point& points = *GodPointWindow();
  EXPECT_EQ(GodAngelWindow(), nullptr);
  EXPECT_EQ(points.FreePoints, 5);
  // Attribute 4 at 68 takes one more point, then no more.
  points.AddPoint(4);
  points.AddPoint(4);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"已达投点上限.."});
  EXPECT_EQ(points.Pending[3], 1);
  points.RemovePoint(4);
  EXPECT_EQ(points.FreePoints, 5);
  // Nothing allotted: closed without a request.
  points.Confirm();
  EXPECT_EQ(GodPointWindow(), nullptr);
  EXPECT_TRUE(TakeSent().empty());
  // Two points to attribute 3 of god 2, confirmed.
  OpenGuardianGod(2);
  God().OpenPointAllocation();
  GodPointWindow()->AddPoint(3);
  GodPointWindow()->AddPoint(3);
  GodPointWindow()->Confirm();
  EXPECT_FALSE(GodPointWindow()->Visible);
  ASSERT_NE(OKCancelForm(), nullptr);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"319302000002000000"});
  EXPECT_EQ(GodPointWindow(), nullptr);
}

}  // namespace
}  // namespace xv::test
