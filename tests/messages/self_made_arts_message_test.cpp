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
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/lf_kf_manager.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Sends hand-built bodies of message 182 through the handler and checks what they leave in the
// catalogue, the stage controller and the own role. The leading sub-code picks the path: 19 fills
// the speed table, 3, 21 and 22 load catalogue pages, 16 stores one record and 18 answers a
// request for a new set. Setup installs an empty catalogue and a freshly registered router, so
// each test starts without records. Ports are replaced by lambdas that record the calls, and
// notices and sent bytes pile up until a test clears or skips them.
class SelfMadeArtsTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    SelfMadeArtsRouter().Clear();
    RegisterSelfMadeArtsHandlers();
    auto kf = std::make_unique<TLF_KFManager>(std::vector<KFNameRecord>{}, std::vector<KFLearnRecord>{},
                                              std::vector<KFAttrRecord>{});
    // The raw pointer has to be taken before the move, which hands ownership to the manager slot
    // and leaves kf empty. It is meant for use only until TearDown replaces the manager.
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

// An entry is eight bytes: fighter id, status word and speed word. The value 150 of fighter 5001
// falls in the band 100..299 and so becomes speed step 2.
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

// Ids 0 to 259 are offered in order and the table stops at 255 entries, so id 254 is the last one
// kept and the five after it are dropped without an exception. An empty body does throw, since
// there is not even a sub-code to read.
TEST_F(SelfMadeArtsTest, TheTableHoldsAtMost255EntriesAndOtherSubCodesAreIgnored) {
  BodyWriter full;
  full.U8(19);
  for (int i = 0; i < 260; ++i) full.U32(static_cast<std::uint32_t>(i)).U16(3004).U16(1);
  HandleSelfMadeArts(Ctrl(), full.Body());
  EXPECT_EQ(catalogue->EffectSpeeds.size(), 255u);
  EXPECT_EQ(catalogue->EffectSpeeds.back().Id, 254u);
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(12).U32(1).U16(3004).U16(1).Body());
  EXPECT_EQ(catalogue->EffectSpeeds.size(), 255u);
  EXPECT_THROW(HandleSelfMadeArts(Ctrl(), ""), RangeError);
}

// One 24-byte record: art id, group, second byte, four attributes, further byte, name.
void AddArtRecord(BodyWriter& w, std::uint16_t id, std::uint8_t group, std::string_view gbkName) {
  // The name follows nine bytes of fixed fields (2 + 1 + 1 + 4 + 1). The value 81 is the first of
  // the four attributes, which the page test reads back as MoveStrength(0).
  w.U16(id).U8(group).U8(2).U8(81).U8(10).U8(90).U8(5).U8(7).FixedName(gbkName, 14);
}

// Sub-code 3 writes from record 0, 21 from 2700 and 22 from 5400. A page sets the count to its
// start plus its whole records, so it can lengthen the catalogue as well as cut it.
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
  // 5400 records before the page plus its single one give 5401. The gap is filled with blank
  // records, which is why record 2700 has art id 0 while record 0 keeps its art from the first
  // page.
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

// The art id decides: a known id is overwritten in place, an unknown one goes to the end. The rows
// share one catalogue and build on each other, so their order matters for count and index.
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
      // Seven double-byte characters after one letter: the last would be split, so it goes.
      {10007, "a\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5", 4, 3,
       "a\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5\xC8\xD5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // After the id come the group 4, one further byte, the four attributes 6 to 9 and the sound
    // index 11; the name is whatever remains, with no length of its own. In the last row that is 1
    // + 7 * 2 = 15 bytes; a cut at 14 would halve the seventh character, so 13 bytes are stored.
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
  EXPECT_EQ(catalogue->SelfMadeArts.size(), 4u);
}

// The own character's standing that reaches set 1 and set 2 but not set 3 (comprehension 52).
SelfMadeArtStanding StandingForTwoSets() {
  // The fields are filled by position, so a change of their order in the struct would silently
  // change the meaning. The fifth is the comprehension: the test below raises it from 52 to 55 to
  // reach set 3.
  return SelfMadeArtStanding{20'000'000, 100, 10000, 10000, 52, 65200};
}

// The body carries the number of sets already made, and the standing is checked against the set
// after it. With three made, the limit is reported whatever the standing. A blank standing yields
// one notice only, about combat experience.
TEST_F(SelfMadeArtsTest, ANewSetOpensTheBuilderForTheNextReachableSetOrTellsTheShortfall) {
  struct Case {
    std::uint8_t made;  // sets already made
    SelfMadeArtStanding own;
    bool opens;
    std::string_view notice;  // UTF-8; empty when the builder opens
  };
  SelfMadeArtStanding setOneOnly = StandingForTwoSets();
  setOneOnly.fame = 4000;  // set 2 misses its fame
  const Case cases[] = {
      {0, setOneOnly, true, ""},
      {1, setOneOnly, false, "名声不足"},
      {1, StandingForTwoSets(), true, ""},
      {2, StandingForTwoSets(), false, "悟性不足"},
      {2, SelfMadeArtStanding{20'000'000, 100, 10000, 10000, 55, 65200}, true, ""},
      {0, SelfMadeArtStanding{}, false, "实战经验不足"},
      {3, StandingForTwoSets(), false, "自创武功套数已满，每个人最多3套"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.made) << " made, notice " << c.notice);
    services.Notes.clear();
    // Dropping the form keeps a set number stored by an earlier row from satisfying the check of
    // this one.
    DestroyCommandForm();
    std::vector<std::pair<int, std::int32_t>> opened;
    Ports().openSelfMadeArtBuilder = [&opened](std::uint8_t mode, std::int32_t argument) {
      opened.emplace_back(mode, argument);
    };
    CommandMenuPortSet().ownStanding = [&c] { return c.own; };
    HandleSelfMadeArts(Ctrl(), BodyWriter().U8(18).U8(c.made).Body());
    if (c.opens) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0], (std::pair<int, std::int32_t>{1, -1}));
      EXPECT_EQ(CommandForm().SelfMadeSetNumber, c.made + 1);
      EXPECT_TRUE(Notes().empty());
    } else {
      EXPECT_TRUE(opened.empty());
      EXPECT_EQ(Notes(), std::vector<std::string>{std::string(c.notice)});
    }
  }
  // Without the number of sets nothing happens.
  services.Notes.clear();
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(18).Body());
  EXPECT_TRUE(Notes().empty());
  // The standing port refers to a row of the local table, so it must not outlive this test.
  CommandMenuPortSet() = {};
}

// Two decisions are made independently when page 3 arrives. Activity type 1 resumes if no practice
// window is open. The book boy is hired for flag 0x10 with type 1, or for 0x02 or 0x04 with type
// 6, provided there is money: 1000 is enough, 999 brings the notice instead.
TEST_F(SelfMadeArtsTest, TheFirstPageTakesTheSelfPracticeUpAgainAndHiresTheBookBoy) {
  struct Case {
    std::uint8_t type;   // the remembered activity
    std::uint8_t flags;  // its flags
    bool windowOpen;
    std::uint32_t money;
    bool resumes;
    std::vector<std::string> sent;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {1, 0x00, false, 5000, true, {}, {}},
      {1, 0x10, false, 1000, true, {"9e3701"}, {}},
      {1, 0x10, true, 999, false, {}, {"金钱不足 无法雇用书僮"}},
      {6, 0x02, false, 1000, false, {"9e3701"}, {}},
      {6, 0x04, false, 1000, false, {"9e3701"}, {}},
      {6, 0x09, false, 1000, false, {}, {}},
      {0, 0x00, false, 1000, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " flags " << int(c.flags) << " money " << c.money);
    services.Notes.clear();
    // Sent() keeps the requests of earlier rows, so the comparison below starts at this offset.
    const std::size_t sentBefore = Sent().size();
    OwnRole().SelfPractice = {};
    OwnRole().Money = c.money;
    Ctrl().ResumeActivity.Type = c.type;
    Ctrl().ResumeActivity.Flags = c.flags;
    // This remembered value is what the resume port must receive and what the own role must hold
    // afterwards; rows that do not resume leave the role's value at the 0 set above.
    Ctrl().Practice.Replenish = 1;
    std::vector<int> resumed;
    Ports().selfPracticeWindowExists = [&c] { return c.windowOpen; };
    Ports().resumeSelfPractice = [&resumed](std::uint8_t replenish) { resumed.push_back(replenish); };
    BodyWriter page;
    page.U8(3);
    AddArtRecord(page, 10001, 1, "ab");
    HandleSelfMadeArts(Ctrl(), page.Body());
    EXPECT_EQ(catalogue->SelfMadeArts.size(), 1u);
    EXPECT_EQ(resumed, c.resumes ? std::vector<int>{1} : std::vector<int>{});
    EXPECT_EQ(OwnRole().SelfPractice.Replenish, c.resumes ? 1 : 0);
    const std::vector<std::string> all = Sent();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(sentBefore), all.end()), c.sent);
    EXPECT_EQ(OwnRole().SelfPractice.BookBoy, c.sent.empty() ? 0 : 1);
    EXPECT_EQ(Notes(), c.notes);
  }
  // Later pages resume nothing.
  std::vector<int> resumed;
  Ports().resumeSelfPractice = [&resumed](std::uint8_t replenish) { resumed.push_back(replenish); };
  Ports().selfPracticeWindowExists = [] { return false; };
  // Type 1 with no window open would resume on page 3, so the page number alone makes the
  // difference here.
  Ctrl().ResumeActivity.Type = 1;
  HandleSelfMadeArts(Ctrl(), BodyWriter().U8(21).Body());
  EXPECT_TRUE(resumed.empty());
}

}  // namespace
}  // namespace xv::test
