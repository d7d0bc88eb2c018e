// Message 189's advanced life-skill sub-codes: the skill table and its practice, the radar, the
// workers, the repair exchange and the furnace, through recording ports.
#include "messages/life_skill_zone.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "messages/resource_zone_message.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::BodyWriter;

// Each recording port appends one line to log in call order, so a test can check which port ran
// and which ran last. Ports that answer questions read servant and autoCount, which a test may
// change at any time before it sends a sub-code.
class LifeSkillZoneTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    ResourceZoneRouter().Clear();
    RegisterResourceZoneHandlers();
    ResetLifeSkillZonePorts();
    Role()->OwnId = kOwnId;
    LifeSkillZonePorts& p = LifeSkillZonePortSet();
    p.stopWorkLoop = [this] { log.push_back("stop work"); };
    p.createRadar = [this] { log.push_back("radar"); };
    p.stopFurnace = [this] { log.push_back("stop furnace"); };
    p.nextSynthesis = [this] { log.push_back("next"); };
    p.servantMode = [this] { return servant; };
    p.furnaceGrade = [] { return std::uint8_t{2}; };
    // The explicit reference return type matters: without it the lambda would return a copy, and a
    // count lowered by the handler would never show in the member the tests read.
    p.autoCount = [this]() -> std::int32_t& { return autoCount; };
    p.repairAsker = [] { return false; };
    p.repairWindowExists = [] { return true; };
    p.closeRepairWindow = [this] { log.push_back("close repair"); };
    p.workAreaExists = [](std::uint16_t area) { return area == 7; };
    p.setAreaWorker = [this](std::uint16_t, int slot, std::uint32_t id) {
      log.push_back("worker " + std::to_string(slot) + " " + std::to_string(id));
    };
  }
  // The ports hold lambdas that capture this fixture, so they are reset before it is destroyed;
  // otherwise a later call would run on a dead object.
  void TearDown() override {
    ResetLifeSkillZonePorts();
    ResourceZoneRouter().Clear();
    FamilyTest::TearDown();
  }
  // Puts the sub-code in front of the body as its first byte and calls the handler directly, so a
  // RangeError reaches the test.
  void Zone(std::uint8_t sub, const Bytes& body) { HandleResourceZoneMessage(Ctrl(), Bytes(1, static_cast<char>(sub)) + body); }

  std::vector<std::string> log;
  bool servant = false;
  std::int32_t autoCount = 3;
};

TEST_F(LifeSkillZoneTest, SkillRecordsPackingAndPractice) {
  BodyWriter three;
  // Each record: grade, kind, level, experience.
  for (std::uint8_t k = 1; k <= 3; ++k) three.U8(1).U8(k).U16(10 * k).U32(100u * k);
  Zone(4, three.Body());
  auto& skills = Role()->Sheet.AdvancedSkills;
  EXPECT_EQ(skills[2].Level, 30);
  // Deletion and practice name an entry in its own order: grade, then kind.
  Zone(7, BodyWriter().U8(1).U8(2).Body());
  EXPECT_EQ(Notes().back(), "删除成功");
  // Deleting kind 2 closes the gap: kind 3 moves from index 2 to index 1, and the freed last place
  // reads kind 0. The practice below must therefore land in skills[1].
  EXPECT_EQ(skills[1].Kind, 3);
  EXPECT_EQ(skills[2].Kind, 0);
  // A kind and grade no entry has: no text, still packed.
  services.Notes.clear();
  Zone(7, BodyWriter().U8(9).U8(1).Body());
  EXPECT_TRUE(Notes().empty());
  // Practice needs 40 energy to go on: 39 stops the work loop and leaves the text checked after
  // the loop, 40 calls no port.
  struct Case {
    std::uint16_t energy;
    bool stops;
  } cases[] = {{39, true}, {40, false}};
  for (const Case& c : cases) {
    log.clear();
    Zone(8, BodyWriter().U8(1).U8(3).U8(5).U32(77).U16(c.energy).Body());
    EXPECT_EQ(Role()->Jing, c.energy);
    EXPECT_EQ(!log.empty(), c.stops) << c.energy;
  }
  EXPECT_EQ(skills[1].Proficiency, 77);
  EXPECT_EQ(skills[1].Level, 5);
  EXPECT_EQ(skills[0].Proficiency, 100) << "the entry of grade 1, kind 1 is not the one practised";
  EXPECT_EQ(Notes().back(), "精不足 无法修炼");
  BodyWriter seventeen;
  for (int k = 0; k < 17; ++k) seventeen.U8(1).U8(1).U16(1).U32(1);
  EXPECT_THROW(Zone(4, seventeen.Body()), RangeError);
}

// The character's practice-skill lookups (crafting lists, event conditions, the practice
// commands) read the entries the server sent, and see a deletion at once.
TEST_F(LifeSkillZoneTest, TheSentSkillRecordsAnswerThePracticeLookups) {
  // grade 2 of kind 8 at level 0, grade 3 of kind 8 at 300, grade 1 of kind 6 at 100
  Zone(4, BodyWriter().U8(2).U8(8).U16(0).U32(0).U8(3).U8(8).U16(300).U32(5).U8(1).U8(6).U16(100).U32(0).Body());
  const Tqe_Role& role = *Role();
  struct Case {
    int grade, kind;
    std::uint16_t level;
  } cases[] = {{0, 8, 300}, {2, 8, 0}, {3, 8, 300}, {1, 6, 100}, {0, 6, 100}, {0, 7, 0}};
  // Grade 0 asks for the kind in whatever grade is held: kind 8 gives 300 although the grade 2
  // entry at level 0 comes first. Kind 7 is not held and gives 0.
  for (const Case& c : cases) EXPECT_EQ(role.PracticeSkillLevel(c.grade, c.kind), c.level) << c.grade << "/" << c.kind;
  EXPECT_EQ(role.IndexOfPracticeSkill(3, 8), 1);
  EXPECT_EQ(role.PracticeSkillCount(), 3);
  // With grade 3 gone, kind 8 is left with its grade 2 entry at level 0, and grade 1 of kind 6
  // moves from index 2 to 1.
  Zone(7, BodyWriter().U8(3).U8(8).Body());
  EXPECT_EQ(role.PracticeSkillLevel(0, 8), 0);
  EXPECT_EQ(role.IndexOfPracticeSkill(1, 6), 1);
}

TEST_F(LifeSkillZoneTest, RadarWorkersAndTheLifeSkillTable) {
  Zone(1, BodyWriter().U8(3).Body());
  EXPECT_EQ(Notes().back(), "你目前的资源区已经有3个了 不能在探勘了");
  EXPECT_TRUE(log.empty());
  // Five worker ids: the area keeps four.
  Zone(9, BodyWriter().U16(7).U32(11).U32(12).U32(13).U32(14).U32(15).Body());
  EXPECT_EQ(log, (std::vector<std::string>{"worker 1 11", "worker 2 12", "worker 3 13", "worker 4 14"}));
  // Kind 5 lands in entry 1. The third record ends after its kind byte, which leaves entry 2 at
  // level 0 and throws nothing.
  Zone(37, BodyWriter().U8(4).U32(900).U8(5).U32(10).U8(6).Body());
  EXPECT_EQ(Role()->Sheet.ThirdTierSkills[1].Proficiency, 10);
  EXPECT_EQ(Role()->Sheet.ThirdTierSkills[2].Level, 0);
  Zone(34, BodyWriter().U8(2).U16(300).U32(3600).Body());
  EXPECT_EQ(Role()->LifeSkillWork.ServantKind, 2);
}

TEST_F(LifeSkillZoneTest, TheFurnaceStopsBelowTheServantsMoney) {
  struct Case {
    std::uint32_t money;
    const char* last;
  } cases[] = {{369, "stop furnace"}, {370, "next"}};
  servant = true;
  Role()->LifeSkillWork.ServantKind = 2;
  for (const Case& c : cases) {
    log.clear();
    Role()->Money = c.money;
    // Item 0 means that the synthesis failed; the furnace still goes on to the next round as long
    // as the money suffices.
    Zone(36, BodyWriter().U16(0).U16(0).U8(0).U8(0).Body());
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), c.last) << c.money;
  }
  EXPECT_EQ(Notes().back(), "合成失败");
  servant = false;
  // Without a servant the automatic count decides: the last round takes it from 1 to 0, and the
  // furnace stops.
  autoCount = 1;
  log.clear();
  Zone(36, BodyWriter().U16(0).U16(0).U8(0).U8(0).Body());
  EXPECT_EQ(autoCount, 0);
  EXPECT_EQ(log.back(), "stop furnace");
}

TEST_F(LifeSkillZoneTest, AFinishedSynthesisGivesItsItemsAlsoWithTheFurnaceClosed) {
  LifeSkillZonePortSet().furnaceOpen = [] { return false; };
  NameItem(1234, 50, "丹药");
  // The last byte is the number of items gained, here 2. The round also takes autoCount from 3 to
  // 2.
  Zone(36, BodyWriter().U16(1234).U16(1).U8(0).U8(2).Body());
  EXPECT_EQ(Role()->CountItem(1234), 2);
  EXPECT_EQ(Notes().back(), "得到丹药");
  EXPECT_EQ(autoCount, 2);
}

TEST_F(LifeSkillZoneTest, TheRepairAnswerClosesTheWindow) {
  services.Notes.clear();
  Zone(17, BodyWriter().U32(kOwnId).U8(3).Body());
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(log, std::vector<std::string>{"close repair"});
  Zone(12, BodyWriter().U16(1).U16(2).U8(3).U8(2).Body());
  EXPECT_EQ(Notes().back(), "对方已取消要修复");
  // 0x80000000 has its top bit set, so it would be negative as a signed 32-bit value; it is
  // refused with RangeError.
  EXPECT_THROW(Zone(11, BodyWriter().U32(5).U32(0x80000000u).Body()), RangeError);
}

}  // namespace
}  // namespace xv::test
