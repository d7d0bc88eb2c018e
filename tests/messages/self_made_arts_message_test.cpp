// Message 182's effect speed entries (sub-code 19) into the catalogue's effect speed table.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "messages/self_made_arts_message.h"
#include "world/martial/lf_kf_manager.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

class SelfMadeArtsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    SelfMadeArtsRouter().Clear();
    RegisterSelfMadeArtsHandlers();
    auto kf = std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                              std::vector<KFAttrRecord>{});
    catalogue = kf.get();
    SetKFManager(std::move(kf));
  }
  void TearDown() override {
    SetKFManager(nullptr);
    SelfMadeArtsRouter().Clear();
    FamilyTest::TearDown();
  }
  TLF_KFManager* catalogue = nullptr;
};

TEST_F(SelfMadeArtsTest, SpeedEntriesAreAppendedAndSetTheSpeedOfTheirFighter) {
  // Two whole entries and a short tail, which is not read.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(19).U32(5001).U16(3004).U16(150).U32(5002).U16(7).U16(1).U8(9).Body());
  ASSERT_EQ(catalogue->EffectSpeeds.size(), 2u);
  EXPECT_EQ(catalogue->EffectSpeeds[1].Id, 5002u);
  EXPECT_EQ(catalogue->EffectSpeeds[1].Status, 7);
  catalogue->DrawingFighterId = 5001;
  catalogue->SetEffectSpeed(5001);
  EXPECT_EQ(catalogue->EffectSpeed, 2);  // 100..299
  // A second message adds to the table.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(19).U32(5003).U16(3004).U16(10).Body());
  EXPECT_EQ(catalogue->EffectSpeeds.size(), 3u);
}

TEST_F(SelfMadeArtsTest, TheTableHoldsAtMost255EntriesAndOtherSubCodesAreIgnored) {
  BodyWriter full;
  full.U8(19);
  for (int i = 0; i < 260; ++i) full.U32(static_cast<std::uint32_t>(i)).U16(3004).U16(1);
  HandleSelfMadeArts(Ctrl(), full.Body());
  EXPECT_EQ(catalogue->EffectSpeeds.size(), 255u);
  EXPECT_EQ(catalogue->EffectSpeeds.back().Id, 254u);
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(18).U32(1).U16(3004).U16(1).Body());
  EXPECT_EQ(catalogue->EffectSpeeds.size(), 255u);
  EXPECT_THROW(HandleSelfMadeArts(Ctrl(), ""), RangeError);
}

}  // namespace
}  // namespace xv::test
