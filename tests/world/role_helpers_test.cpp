// The own character's shared lookups: the practice-skill table by slot and kind, the
// unique-technique points, the 64-bit combat experience and the load base; the art choice
// offered for a set weapon put on.
#include <array>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "support/client/sent_records.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

class RoleHelpersTest : public WorldTest {
 protected:
  void TearDown() override {
    RoleHookSet().openChoiceList = nullptr;
    WorldTest::TearDown();
  }
};

TEST_F(RoleHelpersTest, PracticeSkillsAreFoundBySlotAndKindAndSlotZeroSkipsEmptyValues) {
  auto& table = OwnRole().Sheet.AdvancedSkills;
  table[0] = {2, 8, 0, 0};    // slot 2, kind 8, value 0
  table[1] = {3, 8, 300, 0};  // slot 3, kind 8, value 300
  table[4] = {1, 9, 0, 0};    // kind 9 holds only a 0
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

TEST_F(RoleHelpersTest, ASetWeaponWhoseArtIsStillOpenOffersItsChoice) {
  std::vector<std::string> opened;
  RoleHookSet().openChoiceList = [&](std::uint8_t kind, std::string_view data) {
    opened.push_back(std::to_string(kind) + ":" + std::string(data));
  };
  // A special-item record: value, item id, kind bytes at 9 and 11, the chosen art at 23.
  const auto record = [](std::uint16_t value, std::uint16_t item, std::uint8_t kindA, std::uint8_t kindB, std::uint16_t art) {
    std::array<std::uint8_t, 25> r{};
    r[0] = value & 0xFF, r[1] = value >> 8, r[6] = item & 0xFF, r[7] = item >> 8;
    r[9] = kindA, r[11] = kindB, r[23] = art & 0xFF, r[24] = art >> 8;
    return r;
  };
  struct Case {
    const char* what;
    std::array<std::uint8_t, 25> entry;
    std::vector<std::string> opened;
  } cases[] = {
      {"its art still open", record(300, 11180, 0, 11, 0), {"23:300"}},
      {"the first kind byte counts too", record(300, 11180, 11, 0, 0), {"23:300"}},
      {"its art already chosen", record(300, 11180, 11, 0, 4017), {}},
      {"not a weapon of chosen art", record(300, 11180, 3, 4, 0), {}},
      {"another value: no entry of the weapon", record(301, 11180, 11, 11, 0), {}},
  };
  OwnRole().Equipment[4] = {11180, 300, 0, 0};
  for (const Case& c : cases) {
    opened.clear();
    StageCtrl()->AncientWeapons = {};
    StageCtrl()->AncientWeapons[7] = c.entry;
    OwnRole().OfferWeaponArtChoice();
    EXPECT_EQ(opened, c.opened) << c.what;
  }
}

}  // namespace
}  // namespace xv::test
