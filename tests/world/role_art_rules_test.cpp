// Martial-art tests and scaling, the school rules of equipped arts, practice entries, the
// material store, pet counts and comparisons, and the answers to ring offers and summons.
#include <memory>
#include <string_view>
#include <vector>

#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "ui/qe_cursor.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Drives the own role directly and reads the effects back from its fields, the notes, the cursor
// and the message queue. SetUp leaves that queue empty, so what Sent() returns was caused by the
// test body.
class RoleArtRulesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    // The cursor is global, so it is removed here to keep it out of the next test. The ring offer
    // test counts on starting without one.
    SetGameCursor(nullptr);
    WorldTest::TearDown();
  }
  Tqe_Role& R() { return OwnRole(); }
  void Learn(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> arts) {
    for (const auto& [id, level] : arts) R().SetMartialArt(id, level, 77);
  }
  std::vector<std::uint16_t> ArtIds() const {
    std::vector<std::uint16_t> ids;
    for (int i = 0; i < OwnRoleConst().ArtCount; ++i) ids.push_back(OwnRoleConst().MartialArts[static_cast<std::size_t>(i)].Id);
    return ids;
  }
  const Tqe_Role& OwnRoleConst() const { return *Role(); }
  // Copies before clearing, because queue refers to the live queue. Each call therefore returns
  // just the messages since the previous one.
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
};

TEST_F(RoleArtRulesTest, SkillLevelTestsByMode) {
  Learn({{1201, 50}, {10001, 30}, {10002, 10}});
  struct Case {
    std::uint16_t art;
    int level, mode;
    bool result;
  };
  // Against the held level 50, mode 1 accepts 51 but not 50, and mode 2 accepts 50 but not 51.
  // Mode 4 is no known mode and answers false. The unlearned 9999 passes mode 1 yet fails mode 2
  // even for level 0: a missing art is not an art at level 0.
  for (const Case c : {Case{1201, 51, 1, true}, {1201, 50, 1, false}, {9999, 1, 1, true}, {1201, 50, 2, true},
                       {1201, 51, 2, false}, {9999, 0, 2, false}, {1201, 50, 3, true}, {1201, 10, 4, false}})
    EXPECT_EQ(R().TestSkillLevel(c.art, c.level, c.mode), c.result) << c.art << " " << c.level << " " << c.mode;
  // The bound is inclusive: 10002 at level 10 counts here and drops out at 11. All three arts
  // reach 10, yet the answer is 2, so one of the two higher arts is left out of the count.
  EXPECT_EQ(R().CountArtsFromLevel(10), 2);
  EXPECT_EQ(R().CountArtsFromLevel(11), 1);
  EXPECT_TRUE(R().HasSelfMadeArt());
  R().SetArtLevel(1201, 3, 9);
  EXPECT_TRUE(R().TestSkillLevel(1201, 3, 2));
}

TEST_F(RoleArtRulesTest, ScalingForgetsLostAndZeroedArtsAndKeepsTheRestInOrder) {
  Learn({{1201, 3}, {1050, 80}, {1202, 1}, {5510, 40}, {1203, 9}});
  R().EquippedArts[2] = 1202;
  R().EquippedArts[3] = 1203;
  R().BasicSkills[0] = {7, 100};
  // Halving truncates: 3 becomes 1, 9 becomes 4, and 1202 falls from 1 to 0 and is forgotten. 1050
  // and 5510 are lost although half their levels would be 40 and 20. A forgotten art also leaves
  // its equipped slot.
  R().ScaleArtLevels(1, 2);
  EXPECT_EQ(ArtIds(), (std::vector<std::uint16_t>{1201, 1203}));
  EXPECT_EQ(R().MartialArts[0].Level, 1);
  EXPECT_EQ(R().MartialArts[0].Proficiency, 0);
  EXPECT_EQ(R().MartialArts[1].Level, 4);
  EXPECT_EQ(R().MartialArts[2].Id, 0);
  EXPECT_EQ(R().EquippedArts[2], 0);
  EXPECT_EQ(R().EquippedArts[3], 1203);
  EXPECT_EQ(R().BasicSkills[0].Level, 3);
  EXPECT_EQ(R().BasicSkills[0].Proficiency, 0);

  // A full table whose first art is lost keeps every other art.
  R().MartialArts = {};
  R().ArtCount = 0;
  R().SetMartialArt(1050, 10, 0);
  // With 1050 this makes 50 arts. Losing the first moves the last one, 2000 + 48 = 2048, from
  // index 49 to 48.
  for (std::uint16_t i = 0; i < 49; ++i) R().SetMartialArt(static_cast<std::uint16_t>(2000 + i), 10, 0);
  R().ScaleArtLevels(1, 1);
  EXPECT_EQ(R().ArtCount, 49);
  EXPECT_EQ(R().MartialArts[48].Id, 2048);
  R().ScaleArtLevels(1, 0);  // no denominator: nothing
  EXPECT_EQ(R().ArtCount, 49);
}

TEST_F(RoleArtRulesTest, SchoolRulesOfEquippedArts) {
  R().SetFactionId(19);
  R().EquippedArts = {};
  R().EquippedArts[0] = 1901;
  R().EquippedArts[4] = 1201;
  R().CheckArtsForFaction();
  EXPECT_EQ(R().EquippedArts[0], 1901);
  EXPECT_EQ(R().EquippedArts[4], 0);
  std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The length is given because the pattern contains zero bytes; built from the bare literal, the
  // view would end at the first of them.
  EXPECT_NE(sent[0].find(std::string_view("\x61\x04\x00\x00", 4)), Bytes::npos);

  // Factions 12, 15, 26, 32: a shared art ends the check; an art of no school stays.
  R().SetFactionId(12);
  R().EquippedArts = {};
  R().EquippedArts[0] = 9001;
  R().EquippedArts[1] = 3831;
  R().EquippedArts[2] = 1001;
  R().CheckArtsForFaction();
  EXPECT_EQ(R().EquippedArts[0], 9001);
  EXPECT_EQ(R().EquippedArts[1], 0);
  // 1001 does not fit faction 12, as the table below shows. It survives because the check ended at
  // 3831 in slot 1 and never came to slot 2.
  EXPECT_EQ(R().EquippedArts[2], 1001);

  struct Case {
    std::uint16_t faction, art;
    bool fits;
  };
  // Art 0 stands for an empty slot and fits. The same art 1001 fits factions 10 and 40 but neither
  // 12 nor 23.
  for (const Case c : {Case{10, 1001, true}, {10, 1101, false}, {19, 0, true}, {12, 9001, true}, {12, 3868, false},
                       {12, 1001, false}, {23, 3800, true}, {23, 1001, false}, {40, 1001, true}}) {
    R().SetFactionId(c.faction);
    EXPECT_EQ(R().ArtFitsFaction(c.art), c.fits) << c.faction << " " << c.art;
  }
  // A running battle of kind 10 lifts the rule: 1101, refused for faction 10 in the table, now
  // fits.
  RoleHookSet().runningBattleKind = [] { return std::optional<int>(10); };
  R().SetFactionId(10);
  EXPECT_TRUE(R().ArtFitsFaction(1101));
}

TEST_F(RoleArtRulesTest, PracticeEntriesAndMaterials) {
  auto& table = R().Sheet.AdvancedSkills;
  table[0] = {1, 5, 0, 0};
  table[1] = {2, 6, 0, 0};
  table[3] = {3, 7, 0, 0};
  // Index 2 was left empty on purpose: the count goes on past the gap.
  EXPECT_EQ(R().PracticeSkillCount(), 3);
  R().DeletePracticeSkill(9, 9);  // missing: no notice, the gap still closes
  EXPECT_TRUE(services.Notes.empty());
  EXPECT_EQ(table[2].Grade, 3);
  R().DeletePracticeSkill(1, 5);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("删除成功"_gbk)});
  EXPECT_EQ(table[0].Grade, 2);
  EXPECT_EQ(table[1].Grade, 3);
  EXPECT_EQ(table[2].Kind, 0);

  EXPECT_TRUE(R().MaterialsEmpty());
  R().AddMaterial(7, 10);
  // 10 + 65530 = 65540 is capped at 65535; in 16 bits it would wrap to 4.
  R().AddMaterial(7, 65530);
  EXPECT_EQ(R().MaterialAmount(7), 65535);
  R().AddMaterial(8, 3);
  R().RemoveMaterial(8, 3);
  // Using up the last piece removes the entry, so the answer is -1, no such material, and not 0.
  EXPECT_EQ(R().MaterialAmount(8), -1);
  R().RemoveMaterial(7, 5);
  EXPECT_EQ(R().MaterialAmount(7), 65530);
  // Material 7 still holds index 0, so 100 lands on 1 and 163 on 64. That fills the 65 places, and
  // the ids from 164 on are dropped.
  for (std::int16_t id = 100; id < 170; ++id) R().AddMaterial(id, 1);
  EXPECT_EQ(R().IndexOfMaterial(163), 64);
  EXPECT_EQ(R().IndexOfMaterial(164), -1);
  R().ClearMaterials();
  EXPECT_TRUE(R().MaterialsEmpty());

  for (const auto& [points, level] : {std::pair{0, 0}, {3, 3}, {10, 7}, {15, 10}, {1050, 100}, {9000, 100}})
    EXPECT_EQ(Tqe_Role::LevelOfPoints(points), level) << points;
}

TEST_F(RoleArtRulesTest, PetCountsAndComparisons) {
  EXPECT_FALSE(R().CompareCurPetValue(1, 1, 0));  // no current pet
  for (int s = 0; s < 3; ++s) {
    R().Pets.Records[static_cast<std::size_t>(s)].InUse = 1;
    R().Pets.Records[static_cast<std::size_t>(s)].Kind = s == 2 ? 52002 : 52001;
  }
  EXPECT_TRUE(R().IsCarryingPet());
  EXPECT_FALSE(R().PetSlotsFull());
  EXPECT_EQ(R().CarriedPetCount(), 3);
  EXPECT_EQ(R().CountCarriedPetsOfKind(52001), 2);
  // The slot counts from 1, so 3 selects Records[2], the record changed below.
  R().Pets.CurrentSlot = 3;
  EXPECT_EQ(R().CurPetKindCopy(), 52002);
  RolePetRecord& pet = R().Pets.Records[2];
  pet.Sickness = 1;
  pet.Growth = 5000;
  struct Case {
    int type, op;
    std::int32_t number;
    bool result;
  };
  // Equal numbers are judged differently by type: op 2 holds for type 9 with 1 but fails for type
  // 2 with 5000. Op 5 and type 12 answer false.
  for (const Case c : {Case{9, 1, 0, false}, {9, 2, 1, true}, {9, 4, 0, true}, {2, 1, 5000, true}, {2, 2, 5000, false},
                       {2, 3, 5000, true}, {2, 4, 5000, false}, {2, 5, 0, false}, {12, 1, 0, false}})
    EXPECT_EQ(R().CompareCurPetValue(c.type, c.op, c.number), c.result) << c.type << " " << c.op;
}

TEST_F(RoleArtRulesTest, RingOfferAndSummonAnswers) {
  R().OnRingOfferAnswer(true, 0x01020304);  // no cursor: nothing
  SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
  R().OnRingOfferAnswer(true, 0x01020304);  // no ring noted: nothing
  EXPECT_TRUE(Sent().empty());
  GameCursor()->OfferedRing = 23046;
  R().OnRingOfferAnswer(false, 0x01020304);
  R().OnSummonAnswer(true, 9);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // Numbers travel low byte first: 0x01020304 as 04 03 02 01, and ring 23046, which is 0x5A06, as
  // 06 5A. A refusal is sent too, not just an acceptance.
  EXPECT_NE(sent[0].find(std::string_view("\x9B\x34\x04\x03\x02\x01\x02\x06\x5A", 9)), Bytes::npos);
  EXPECT_NE(sent[1].find(std::string_view("\x9B\x36\x09\x00\x00\x00\x01", 7)), Bytes::npos);
}

}  // namespace
}  // namespace xv::test
