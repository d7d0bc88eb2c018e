// The arts each command lists, from the equipped slots and the weapon in hand, and the small
// predicates that open the unique-art, kill-count and item commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/gu_fight.h"
#include "battle/skill_tables.h"
#include "client/qe_stage.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"
#include "fixture_writers/item_records.h"
#include "support/battle/battle_kit.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Weapons of the fixture: item id -> category.
constexpr std::uint16_t kSword = 2001, kBlade = 2002, kStaff = 2004, kWhip = 2005, kDart = 2003;

// A test sets the role with Equip or Learn, calls RebuildSkillTables, and reads the buttons
// directly or through List. The rebuild is handed only the state, so the role reaches it as the
// global one made by CreateRole.
class SkillTables : public ::testing::Test {
 protected:
  // Fighter 0 of side 1 carries the role's own id, 500, so the two stand for the same character.
  void SetUp() override {
    role = &CreateRole();
    role->OwnId = 500;
    state = test::BattleStateBuilder({"...", "...", "..."}).Fighter(1, 0, 500, 1, 1, 1).Build();
  }
  // Constants are cleared because some tests set them; left in place, the nine-force id or the
  // contest mask would reach the next test.
  void TearDown() override {
    DestroyRole();
    ClearConstants();
  }
  // Slots are replaced but learned arts are kept, so a second call leaves the earlier arts known
  // and no longer equipped. Levels come from the art id and are never 0: art 2107 gets 2107 % 97 +
  // 1 = 71.
  void Equip(std::uint16_t weapon, std::vector<std::pair<int, std::uint16_t>> slots) {
    role->Equipment[5].ItemId = weapon;
    role->EquippedArts = {};
    for (auto [slot, art] : slots) {
      role->EquippedArts[static_cast<std::size_t>(slot)] = art;
      Learn(art, static_cast<std::uint16_t>(art % 97 + 1));
    }
  }
  // Takes the first record that holds the art or is free, so learning an art again overwrites its
  // level and leaves ArtCount alone; with neither kind of record left, nothing is written.
  void Learn(std::uint16_t art, std::uint16_t level) {
    for (RoleMartialArt& a : role->MartialArts)
      if (a.Id == art || a.Id == 0) {
        if (a.Id == 0) ++role->ArtCount;
        a = {0, level, 0, art};
        return;
      }
  }
  // Entries are numbered from 1 and reading stops at Count, so anything stored behind the last
  // counted entry does not show up here.
  std::vector<std::int32_t> List(int command) {
    std::vector<std::int32_t> out;
    TableStructure& b = state->Button(command);
    for (int i = 1; i <= b.Count; ++i) out.push_back(b.Art(i).ArtId);
    return out;
  }

  // The weapon class is the category plus 10, so kBlade gives 12. 15903 has category 0 and is
  // fitted like bare hands; 15902 has category 2 and is fitted like a blade.
  test::ItemCategoryScope items{{{kSword, 1}, {kBlade, 2}, {kWhip, 5}, {kStaff, 4}, {kDart, 3}, {15903, 0}, {15902, 2}}};
  Tqe_Role* role = nullptr;
  std::unique_ptr<TGU_Fight> state;
};

TEST_F(SkillTables, WeaponClassComesFromTheCategoryAndItems101To105CountAsNone) {
  struct Case {
    std::uint16_t item;
    int expected;
  };
  for (const Case& c : {Case{kSword, 11}, Case{kBlade, 12}, Case{kDart, 13}, Case{kStaff, 14}, Case{kWhip, 15},
                        Case{0, 0}, Case{103, 0}, Case{9999, 0}}) {
    EXPECT_EQ(WeaponClass(c.item), c.expected) << c.item;
  }
}

// Slot 0..4 and 11 are the attack slots, each for its weapon class; 12 and 13 feed nothing.
TEST_F(SkillTables, EachSlotFeedsItsCommandAndTheAttackSlotsFollowTheWeapon) {
  const std::vector<std::pair<int, std::uint16_t>> slots = {
      {0, 1001}, {1, 1002}, {2, 1003}, {3, 1004}, {4, 1005}, {5, 2101}, {6, 2102}, {7, 2103},
      {8, 2104}, {9, 2105}, {10, 2106}, {11, 1011}, {12, 3001}, {13, 3002}, {14, 2107}};
  struct Case {
    std::uint16_t weapon;
    std::vector<std::int32_t> attack, sealing;
  };
  // Class 11 opens slot 0, 14 slot 1, 12 slot 2, 15 slot 3, 13 slot 4 and class 0 slot 11. Slot 6
  // reaches command 19 with class 0 alone.
  const std::vector<Case> cases = {
      {kSword, {1001}, {}}, {kStaff, {1002}, {}},        {kBlade, {1003}, {}},
      {kWhip, {1004}, {}},  {kDart, {1005}, {}},         {0, {1011}, {2102}},
      {15903, {1002, 1011}, {2102}},  // the weapon's own slot (1), and bare-handed by its class
      {15902, {1001, 1003}, {}},      // own slot 0, and slot 2 by class 12
  };
  for (const Case& c : cases) {
    Equip(c.weapon, slots);
    RebuildSkillTables(*state);
    EXPECT_EQ(List(3), c.attack) << c.weapon;
    EXPECT_EQ(List(19), c.sealing) << c.weapon;
    EXPECT_EQ(List(18), std::vector<std::int32_t>{2103});
    EXPECT_EQ(List(5), std::vector<std::int32_t>{2104});
    EXPECT_EQ(List(6), std::vector<std::int32_t>{2105});
    EXPECT_EQ(List(16), std::vector<std::int32_t>{2106});
    EXPECT_EQ(List(4), std::vector<std::int32_t>{2107});
    EXPECT_EQ(state->Button(17).Count, 7) << "the inner art and its six actions";
    EXPECT_EQ(state->Button(17).Art(1).ArtId, 2101);
    EXPECT_EQ(state->Button(21).Count, 10);
    EXPECT_TRUE(List(27).empty());
  }
  EXPECT_EQ(state->Button(4).Art(1).Level, 2107 % 97 + 1);
  // Eight rebuilds have run by now, so the value is a flag and not a tally.
  EXPECT_EQ(state->CommandsChanged, 1);
}

TEST_F(SkillTables, UniqueArtsMoveToCommand27WithTheirWeapon) {
  struct Case {
    std::uint16_t weapon;
    int slot;
    std::uint16_t art;
    std::vector<std::int32_t> attack, unique;
  };
  // In these rows an art is listed under command 3, under 27 or nowhere, never under both. The
  // slot must fit the weapon first; 5522 passes bare-handed by slot 11 but lacks its weapon, so it
  // stays an ordinary attack art.
  const std::vector<Case> cases = {
      {15903, 1, 5522, {}, {5522}},       // its weapon
      {kStaff, 1, 5522, {}, {5522}},      // its class
      {kBlade, 1, 5522, {}, {}},          // neither: slot 1 does not fit class 12
      {0, 11, 5522, {5522}, {}},          // bare-handed slot 11 keeps it under command 3
      {kBlade, 2, 5503, {}, {5503}},
      {0, 11, 5506, {5506}, {}},          // never unique
      {kWhip, 3, 5509, {}, {5509}},
      {0, 11, 5500, {}, {5500}},
  };
  for (const Case& c : cases) {
    Equip(c.weapon, {{c.slot, c.art}});
    RebuildSkillTables(*state);
    EXPECT_EQ(List(3), c.attack) << c.art << " with " << c.weapon;
    EXPECT_EQ(List(27), c.unique) << c.art << " with " << c.weapon;
  }
}

TEST_F(SkillTables, AnArtInTwoSlotsOfOneCommandIsListedOnce) {
  // Weapon 15902 opens slot 0 as its own and slot 2 by class 12, so 1200 comes up twice in one
  // rebuild.
  Equip(15902, {{0, 1200}, {2, 1200}, {11, 1200}});
  RebuildSkillTables(*state);
  EXPECT_EQ(List(3), std::vector<std::int32_t>{1200});
}

TEST_F(SkillTables, SectContestsForbidArtsByTheirContestType) {
  int contestType = 19;
  test::RecordingBattlePorts ports;
  // The lambda reads the local by reference, so assigning contestType later changes the answer
  // without installing the port again.
  BattlePortSet().ownContestType = [&] { return contestType; };
  // Under type 19 the arts 1901 and 1950 (id div 100 = 19) pass, while 2001 and 1100 are refused.
  Equip(kSword, {{0, 1901}, {5, 2001}, {7, 1950}, {8, 1100}});
  state->BattleKind = 10;
  RebuildSkillTables(*state);
  EXPECT_EQ(List(3), std::vector<std::int32_t>{1901});
  EXPECT_EQ(List(18), std::vector<std::int32_t>{1950});
  EXPECT_TRUE(List(5).empty());
  EXPECT_EQ(state->Button(17).Count, 7) << "the count is set even when the art itself is refused";
  EXPECT_EQ(state->Button(17).Art(1).ArtId, 0);

  // Type 12: bit (id div 100 - 8) of its configured table.
  contestType = 12;
  // The mask is 8 + 4096 = 4104. Art 1901 gives bit 19 - 8 = 11, which is clear, so it stays
  // listed.
  SetConstant("martial.contest_mask.12", std::to_string((1u << (11 - 8)) | (1u << (20 - 8))));
  RebuildSkillTables(*state);
  EXPECT_EQ(List(5), std::vector<std::int32_t>{}) << "1100: bit 3";
  EXPECT_EQ(List(17).front(), 0) << "2001: bit 12";
  EXPECT_EQ(List(3), std::vector<std::int32_t>{1901});
  EXPECT_TRUE(ArtForbiddenInContest(*state, 1199, 12));
  EXPECT_FALSE(ArtForbiddenInContest(*state, 700, 12)) << "below bit 0";
  EXPECT_FALSE(ArtForbiddenInContest(*state, 1100, 15)) << "type 15's table is empty";
  state->BattleKind = 0;
  EXPECT_FALSE(ArtForbiddenInContest(*state, 1100, 12)) << "only in sect contests";
}

TEST_F(SkillTables, TheConfiguredCharacterGetsNineInnerForceEntries) {
  Equip(0, {{5, 2001}});
  RebuildSkillTables(*state);
  EXPECT_EQ(state->Button(17).Count, 7);
  SetConstant("battle.nine_force_character_id", "500");
  RebuildSkillTables(*state);
  EXPECT_EQ(state->Button(17).Count, 9);
  // The fighter in the state still has id 500, so the comparison goes by the role's OwnId.
  role->OwnId = 501;
  RebuildSkillTables(*state);
  EXPECT_EQ(state->Button(17).Count, 7);
}

TEST_F(SkillTables, TroopBattlesAddTheTroopNameAfterEveryList) {
  Equip(0, {{11, 1011}});
  struct Case {
    std::uint8_t kind, role;
    std::string_view name;
  };
  for (const Case& c : {Case{11, 0, NpcMartials[3].name}, Case{13, 0, EminentFights[3].name}, Case{11, 6, ""},
                        Case{12, 0, ""}}) {
    // The name lies in entry Count + 1, for example 11 behind the ten entries of command 21.
    // Emptying the entries keeps a name from an earlier case from being taken for this one's,
    // above all where none is expected.
    for (auto& b : state->CommandButtons) b.Arts = {};
    state->BattleKind = c.kind;
    state->SelfRole = c.role;
    state->Side1[0].TroopType = 3;
    RebuildSkillTables(*state);
    EXPECT_EQ(state->Button(3).Count, 1);
    EXPECT_EQ(state->Button(3).Art(2).Name.View(), c.name) << int{c.kind};
    EXPECT_EQ(state->Button(3).Art(2).Level, c.name.empty() ? 0 : 100);
    EXPECT_EQ(state->Button(21).Art(11).Name.View(), c.name);
    EXPECT_EQ(state->Button(9).Art(1).Name.View(), c.name);
  }
}

TEST_F(SkillTables, SpecialArtAndKillCountMap) {
  test::RecordingBattlePorts ports;
  EXPECT_FALSE(HasSpecialArt(*state));
  // Learning is enough: the art sits in no slot.
  Learn(5529, 10);
  EXPECT_TRUE(HasSpecialArt(*state));
  state->Side1[0].Kind5Role = 2;
  EXPECT_FALSE(HasSpecialArt(*state));
  // std::map walks its keys in ascending order, so 1000 comes first and mapId is left at 1752 for
  // the check after the loop.
  for (auto [map, on] : std::map<std::int32_t, bool>{{1750, true}, {1751, true}, {1752, false}, {1000, false}}) {
    ports.mapId = map;
    EXPECT_EQ(OnKillCountMap(), on) << map;
  }
  EXPECT_FALSE(BuffCommandsOpen());
}

TEST_F(SkillTables, BattleItemsComeFromTheWeaponsItemCommandRecords) {
  Tqe_StageCtrl& ctrl = CreateStageCtrl({});
  // The target record must be at least as long as the bytes, as std::copy does not check.
  const auto put = [](auto& record, std::uint16_t serial, std::uint8_t k1, std::uint8_t k2, bool ancient) {
    const Bytes b = fixture::WeaponRecord({.serial = serial, .kind1 = k1, .kind2 = k2}, ancient);
    std::copy(b.begin(), b.end(), record.begin());
  };
  put(ctrl.AttributeWeapons[1], 77, 2, 4, false);
  put(ctrl.AttributeWeapons[2], 78, 1, 1, false);  // not an own record
  put(ctrl.AncientWeapons[19], 90, 3, 0, true);
  put(ctrl.AncientWeapons[20], 91, 1, 0, true);    // not an own record
  struct Case {
    std::uint16_t weapon, value;
    std::vector<int> slots;
  };
  // The weapon id decides which records are searched, and the equipment's second field picks one
  // by its serial. kSword and 15901 carry serials that exist and still open nothing.
  const std::vector<Case> cases = {{15904, 77, {2, 4}}, {15904, 78, {}},      {15119, 90, {3}},
                                   {18124, 91, {}},     {kSword, 77, {}},     {15901, 90, {}}};
  for (const Case& c : cases) {
    role->Equipment[5] = {c.weapon, c.value, 0, 0};
    std::vector<int> open;
    // Slot 0 is probed too: serial 90 has kind2 = 0, and that must not open it.
    for (int slot = 0; slot <= 5; ++slot)
      if (HasBattleItem(*state, slot)) open.push_back(slot);
    EXPECT_EQ(open, c.slots) << c.weapon << "/" << c.value;
  }
  role->Equipment[5] = {15904, 77, 0, 0};
  state->EffectActive[31] = 1;
  EXPECT_FALSE(HasBattleItem(*state, 2)) << "its effect still runs";
  EXPECT_TRUE(HasBattleItem(*state, 4));
  state->BattleKind = 5;
  state->Side1[0].Kind5Role = 1;
  EXPECT_FALSE(HasBattleItem(*state, 4));
  DestroyStageCtrl();
}

}  // namespace
}  // namespace xv
