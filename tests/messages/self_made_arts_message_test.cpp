// Message 182: the self-made art catalogue's pages and single records, and the effect speed entries
// (sub-code 19) into the catalogue's effect speed table.
#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/family_common.h"
#include "messages/self_made_arts_message.h"
#include "client/qe_stage.h"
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

// One 24-byte record: art id, group, second byte, four attributes, further byte, name.
void AddArtRecord(BodyWriter& w, std::uint16_t id, std::uint8_t group, std::string_view gbkName) {
  w.U16(id).U8(group).U8(2).U8(81).U8(10).U8(90).U8(5).U8(7).FixedName(gbkName, 14);
}

TEST_F(SelfMadeArtsTest, CataloguePagesReplaceTheirRangeAndCutWhatLiesBeyond) {
  BodyWriter first;
  first.U8(3);
  AddArtRecord(first, 10001, 1, "ab");
  AddArtRecord(first, 10002, 2, "cd");
  first.U8(99);  // a short tail is not a record
  HandleSelfMadeArts(Ctrl(), first.Body());
  ASSERT_EQ(catalogue->SelfMadeArts.size(), 2u);
  EXPECT_EQ(Ctrl().SelfMadeArtCount, 2);
  EXPECT_EQ(catalogue->SelfMadeArts[1].ArtId(), 10002);
  EXPECT_EQ(catalogue->SelfMadeArts[1].Name(), "cd");
  EXPECT_EQ(catalogue->SelfMadeArts[1].MoveStrength(0), 81);

  // Page 22 starts at record 5400; the records between keep what they held (nothing here).
  BodyWriter page22;
  page22.U8(22);
  AddArtRecord(page22, 20001, 3, "ef");
  HandleSelfMadeArts(Ctrl(), page22.Body());
  ASSERT_EQ(Ctrl().SelfMadeArtCount, 5401);
  EXPECT_EQ(catalogue->SelfMadeArts[5400].ArtId(), 20001);
  EXPECT_EQ(catalogue->SelfMadeArts[0].ArtId(), 10001);
  EXPECT_EQ(catalogue->SelfMadeArts[2700].ArtId(), 0);

  // An empty page 21 cuts the catalogue at its start; a new first page starts it again.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(21).Body());
  EXPECT_EQ(Ctrl().SelfMadeArtCount, 2700);
  EXPECT_EQ(catalogue->SelfMadeArts.size(), 2700u);
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(3).Body());
  EXPECT_EQ(Ctrl().SelfMadeArtCount, 0);
  EXPECT_TRUE(catalogue->SelfMadeArts.empty());
}

TEST_F(SelfMadeArtsTest, OneRecordOverwritesItsArtOrIsAppended) {
  BodyWriter first;
  first.U8(3);
  AddArtRecord(first, 10001, 1, "ab");
  HandleSelfMadeArts(Ctrl(), first.Body());
  struct Case {
    std::uint16_t id;
    std::string_view name;  // the rest of the body
    std::size_t count;      // records afterwards
    std::size_t index;      // where the record lands
    std::string_view stored;
  };
  const Case cases[] = {
      {10001, "new name", 1, 0, "new name"},
      {10005, "fifteen bytes!!", 2, 1, "fifteen bytes!"},  // the name is cut to 14
      {10006, "", 3, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    HandleSelfMadeArts(Ctrl(), BodyWriter().U8(16).U16(c.id).U8(4).U8(5).U8(6).U8(7).U8(8).U8(9).U8(11).Raw(c.name).Body());
    ASSERT_EQ(catalogue->SelfMadeArts.size(), c.count);
    EXPECT_EQ(Ctrl().SelfMadeArtCount, static_cast<std::int32_t>(c.count));
    const SelfMadeArtRecord& r = catalogue->SelfMadeArts[c.index];
    EXPECT_EQ(r.ArtId(), c.id);
    EXPECT_EQ(r.Group(), 4);
    EXPECT_EQ(r.MoveStrength(3), 9);
    EXPECT_EQ(r.SoundIndex(), 11);
    EXPECT_EQ(r.Name(), c.stored);
  }
  // A body short of the fixed fields is dropped.
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(16).U16(10009).U8(4).Body());
  EXPECT_EQ(catalogue->SelfMadeArts.size(), 3u);
}

}  // namespace
}  // namespace xv::test
