// The own character's shared lookups: the practice-skill table by slot and kind, the
// unique-technique points, the 64-bit combat experience and the load base.
#include "client/qe_comm.h"
#include "support/client/sent_records.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class RoleHelpersTest : public WorldTest {};

TEST_F(RoleHelpersTest, PracticeSkillsAreFoundBySlotAndKindAndSlotZeroSkipsEmptyValues) {
  auto& table = OwnRole().Helpers.PracticeSkills;
  table[0] = {2, 8, 0, 0, 0, 0, 0, 0};      // slot 2, kind 8, value 0
  table[1] = {3, 8, 0x2C, 0x01, 0, 0, 0, 0};  // slot 3, kind 8, value 300
  table[4] = {1, 9, 0, 0, 0, 0, 0, 0};      // kind 9 holds only a 0
  struct Case {
    int slot, kind;
    std::uint16_t level;
    std::uint8_t index;
  } cases[] = {
      {0, 8, 300, 0},  // slot 0: the first non-zero value, but the first entry's index
      {2, 8, 0, 0},    {3, 8, 300, 1}, {4, 8, 0, Tqe_Role::kNoPracticeSkill},
      {0, 9, 0, 4},    {0, 7, 0, Tqe_Role::kNoPracticeSkill},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OwnRole().PracticeSkillLevel(c.slot, c.kind), c.level) << c.slot << "/" << c.kind;
    EXPECT_EQ(OwnRole().IndexOfPracticeSkill(c.slot, c.kind), c.index) << c.slot << "/" << c.kind;
  }
}

TEST_F(RoleHelpersTest, TheCombatExperienceCarriesTheStagesHighCountAndThePointsAddUp) {
  StageCtrl()->CombatExpHigh = 3;
  OwnRole().Experience = 5;
  EXPECT_EQ(OwnRole().CombatExp64(), 6000000005);
  StageCtrl()->CombatExpHigh = 0;
  OwnRole().Experience = 0xFFFFFFFF;
  EXPECT_EQ(OwnRole().CombatExp64(), 4294967295);

  OwnRole().Techniques.Values = {50, 50, 50, 50, 50};
  EXPECT_EQ(OwnRole().UniqueArtPointsUsed(), 250) << "above the byte's range";
  OwnRole().SetLoadBase(120);
  EXPECT_EQ(OwnRole().LoadBase, 120);
}

TEST_F(RoleHelpersTest, ACursorItemUsedOnAManNamesHimAfterItsTwoBytes) {
  StageCtrl()->EnterStage(kStageLogin);
  TakeSent(StageCtrl()->Commute());
  Tqe_Man& man = *ManManager()->ManAt(ManManager()->AddMan(0x01020304));
  man.UseCursorItemOn(7, 9);
  EXPECT_EQ(TakeSent(StageCtrl()->Commute()), std::vector<Bytes>{Bytes("\x98\x96\x07\x00\x09\x04\x03\x02\x01", 9)});
}

}  // namespace
}  // namespace xv::test
