// The formation and cooperation messages (226, 229, 236, 238), the ground items and field
// objects (228, 232, 240..243) and the structures (250, 251), with the formation routines.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_entry.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/formations.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "fixture_writers/body_writer.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

using fixture::BodyWriter;

// The ownCharacterId port returns this id, which makes slot 0 the player's fighter. Many messages
// treat him differently, for example by writing notes that the mate's records do not cause.
constexpr std::int32_t kFieldOwnId = 800;
constexpr std::int32_t kFieldMateId = 801;

// Builds an n by n field of dots. The views point into the static strings, which the next call
// replaces, so a result must be used up before FieldRows is called again.
std::vector<std::string_view> FieldRows(int n) {
  static std::vector<std::string> keep;
  keep.assign(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '.'));
  return {keep.begin(), keep.end()};
}

// Sets up a running battle directly, without an entry message, and hands raw message bodies to
// HandleBattleMessage. Tests then read the state through F(), or the notes, coded messages and
// object pictures that the ports collect in the members below.
class FieldMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattleCtrl();
    ResetNpcTables();
    RecordedBattleCommands().clear();
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return kFieldOwnId; };
    p.addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
    // Keeps code and body as one text such as "236:0000000001", so a single comparison covers the
    // code, every byte and the body's length.
    p.sendCoded = [this](std::uint8_t code, std::string_view body) { sent.push_back(std::to_string(code) + ":" + Hex(body)); };
    p.setObjectState = [this](int index, std::uint8_t state) { objectStates.push_back({index, state}); };
    // A field of 12 by 12 with three fighters on side 1. Slots 0 and 1 share camp 1, while 802 in
    // slot 2 is of camp 2, so side and camp can be told apart.
    SetBattleState(test::BattleStateBuilder(FieldRows(12))
                       .Kind(3)
                       .Fighter(1, 0, kFieldOwnId, 1, 5, 5)
                       .Fighter(1, 1, kFieldMateId, 1, 6, 6)
                       .Fighter(1, 2, 802, 2, 7, 7)
                       .Build());
  }
  void TearDown() override {
    // The returned state is discarded, which ends the battle. The ports go next because their
    // lambdas point to this fixture.
    TakeBattleState();
    ResetBattlePorts();
    ResetNpcTables();
    ResetBattleCtrl();
  }
  // Needs a battle state to exist: it dereferences the pointer unchecked, so it is usable only
  // between SetUp and TearDown.
  static TGU_Fight& F() { return *BattleState(); }
  static std::string Hex(std::string_view body) {
    std::string out;
    static const char* digits = "0123456789abcdef";
    for (char c : body) {
      // The cast comes before the shift because char may be signed. As a signed value the byte
      // 0xE8 is -24, and shifting it by 4 gives -2, an index before the digits.
      out += digits[static_cast<std::uint8_t>(c) >> 4];
      out += digits[static_cast<std::uint8_t>(c) & 15];
    }
    return out;
  }

  std::vector<std::string> notes;
  std::vector<std::string> sent;
  std::vector<std::pair<int, std::uint8_t>> objectStates;
};

// --- 226 ---

TEST_F(FieldMessages, AGroupFormationIsTakenOnceEstablishedAtPositionNineAndCancelled) {
  HandleBattleMessage(226, BodyWriter().I32(kFieldMateId).U8(2).U8(9).U8(4).Body());
  // A reference into the state, so the later checks see what the following messages do to the same
  // fighter.
  const Human& mate = F().Side1[1];
  // The body's small number selects the art: 1 gives 412701 and 2 gives 412801. The next two bytes
  // are stored as sent, and the last element turns 1 because the position is 9.
  EXPECT_EQ(mate.GroupFormation, 412801);
  EXPECT_EQ(mate.GroupFormationState, (std::array<std::uint8_t, 3>{9, 4, 1}));
  EXPECT_EQ(F().Cell(6, 6).CampOccupancy[2], 1);
  EXPECT_TRUE(notes.empty()) << "the note is the player's own";
  // Another formation while it holds one: nothing changes.
  HandleBattleMessage(226, BodyWriter().I32(kFieldMateId).U8(3).U8(1).U8(0).Body());
  EXPECT_EQ(mate.GroupFormation, 412801);
  // The refused message leaves the art alone but still takes the established mark from 1 back to
  // 0.
  EXPECT_EQ(mate.GroupFormationState[2], 0);
  HandleBattleMessage(226, BodyWriter().I32(kFieldMateId).U8(0).U8(0).U8(0).Body());
  // Number 0 is the cancel. It must also take back the mark on the fighter's cell, or the cell
  // would stay occupied by a formation that is gone.
  EXPECT_EQ(mate.GroupFormation, 0);
  EXPECT_EQ(F().Cell(6, 6).CampOccupancy[2], 0);
  // The player's own, in a body of two records.
  HandleBattleMessage(226, BodyWriter().I32(kFieldOwnId).U8(1).U8(9).U8(0).I32(802).U8(1).U8(9).U8(0).Body());
  EXPECT_EQ(F().Side1[0].GroupFormation, 412701);
  // A single note for two records: the first is the player's own and established at position 9,
  // the second finds nobody.
  EXPECT_EQ(notes, std::vector<std::string>{std::string("阵型成立"_gbk)});
  EXPECT_EQ(F().Side1[2].GroupFormation, 0) << "a fighter of another camp is never found";
}

TEST_F(FieldMessages, ShortRecordsAndTheOwnCancelWithoutAFormation) {
  // A trailing record whose id is cut reads id 0 and changes nothing.
  HandleBattleMessage(226, BodyWriter().I32(kFieldMateId).U8(1).U8(0).U8(0).U16(7).Body());
  // Records are applied as they are read, so the complete first record stands although the one
  // after it is cut short.
  EXPECT_EQ(F().Side1[1].GroupFormation, 412701);
  // One that names a fighter but lacks its position byte ends the message at that byte.
  HandleBattleMessage(226, BodyWriter().I32(kFieldOwnId).U8(2).Body());
  // The formation is stored before the position byte is read. A cut at that point therefore leaves
  // 412801 in place with position 0; nothing is rolled back.
  EXPECT_EQ(F().Side1[0].GroupFormation, 412801);
  EXPECT_EQ(F().Side1[0].GroupFormationState[0], 0);
  // The own cancel without a formation: the note, then the rest is dropped.
  F().Side1[0].GroupFormation = 0;
  // The mate still holds 412701 from the first message, so his unchanged formation shows that the
  // second record was dropped.
  HandleBattleMessage(226, BodyWriter().I32(kFieldOwnId).U8(0).U8(0).U8(0).I32(kFieldMateId).U8(0).U8(0).U8(0).Body());
  EXPECT_EQ(notes, std::vector<std::string>{std::string("取消布阵"_gbk)});
  EXPECT_EQ(F().Side1[1].GroupFormation, 412701) << "the mate's cancel was not reached";
}

// --- 236, 238, 229 ---

TEST_F(FieldMessages, AFieldFormationPlacedWhereItFitsOrWithdrawnForLackOfSpace) {
  F().Side1[0].MovePoints = 3;
  F().Side1[1].MovePoints = 3;
  F().Side1[0].Facing = 6;
  HandleBattleMessage(236, BodyWriter().I32(kFieldMateId).I32(101901).Body());
  EXPECT_TRUE(notes.empty()) << "another fighter's formation: marks only";
  EXPECT_EQ(F().Side1Changed, 1);
  HandleBattleMessage(236, BodyWriter().I32(kFieldOwnId).I32(101901).Body());
  // Stops the test here if there is no note, since notes[0] is read below. It also shows that the
  // mate's message added none.
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(F().Cell(4, 4).EffectArt, 101901) << "a cell of the pattern";
  // Either answer is accepted, but note and state have to agree: success keeps 101901 on the
  // fighter, lack of space leaves 0.
  if (notes[0] == std::string("布阵成功"_gbk)) {
    EXPECT_EQ(F().Side1[0].FormationArt, 101901);
  } else {
    EXPECT_EQ(notes[0], std::string("空间不足,布阵失败"_gbk));
    EXPECT_EQ(F().Side1[0].FormationArt, 0);
  }
  // Art 0 withdraws the formation, whichever answer came before.
  HandleBattleMessage(236, BodyWriter().I32(kFieldOwnId).I32(0).Body());
  EXPECT_EQ(F().Side1[0].FormationArt, 0);
}

TEST_F(FieldMessages, GearValuesWith3800ReadBackAs2307AndAMismatchWithdrawsTheFormation) {
  // Differs on purpose from the 111301 that the message brings, which is what causes the
  // withdrawal.
  F().Side1[0].FormationArt = 101901;
  // Each record is an id, four skill values and one formation code. The code becomes an art by
  // code * 100 + 1, so 1113 gives 111301. The skills go to slots chosen by the handler: the first
  // to slot 2, the fourth to slot 11.
  HandleBattleMessage(238, BodyWriter().I32(kFieldOwnId).U16(1001).U16(1002).U16(1003).U16(3800).U16(1113).Body());
  const Human& self = F().Side1[0];
  EXPECT_EQ(self.FormationSkills[2], 1001);
  EXPECT_EQ(self.FormationSkills[11], 2307);
  EXPECT_EQ(self.FormationSkillArt, 111301);
  EXPECT_EQ(self.FormationArt, 0);
  // The withdrawal also issues command 236 once, besides clearing the fighter's own field.
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{236, 0, 0}}));
}

TEST_F(FieldMessages, TheOwnCharacterKeepsItsGearValuesAndTheCountGivesThemBack) {
  std::vector<BattleFormationValues> kept;
  // The lambda refers to a local of this test; TearDown resets the ports, so none of them is left
  // holding it.
  BattlePortSet().keepOwnFormationValues = [&kept](const BattleFormationValues& v) { kept.push_back(v); };
  HandleBattleMessage(238, BodyWriter()
                               .I32(kFieldMateId).U16(5).U16(6).U16(7).U16(8).U16(9)
                               .I32(kFieldOwnId).U16(1001).U16(1002).U16(1003).U16(3800).U16(1113)
                               .Body());
  ASSERT_EQ(kept.size(), 1u) << "only the own fighter's record";
  // The kept values are the raw ones: 3800 has not become 2307 and 1113 has not become 111301. The
  // conversion is made anew each time they are put on a fighter.
  EXPECT_EQ(kept[0].skills, (std::array<std::int16_t, 4>{1001, 1002, 1003, 3800}));
  EXPECT_EQ(kept[0].formation, 1113);
  // The mate's values are not kept, but they still reach his fighter: 9 * 100 + 1 = 901.
  EXPECT_EQ(F().Side1[1].FormationSkillArt, 901);
  // The count puts the own character's values back on the player's fighter.
  Human& self = F().Side1[0];
  // The fighter is wiped and 77 put in a slot the message does not fill. Finding 0 there after the
  // count shows that the whole array is replaced, not just the slots with values.
  self.FormationSkills = {};
  self.FormationSkills[0] = 77;
  self.FormationSkillArt = 0;
  BattlePortSet().ownFormationValues = [&kept] { return kept.back(); };
  CountFormationMembers(F());
  EXPECT_EQ(self.FormationSkills[0], 0);
  EXPECT_EQ(self.FormationSkills[3], 1002);
  EXPECT_EQ(self.FormationSkills[11], 2307);
  EXPECT_EQ(self.FormationSkillArt, 111301);
}

TEST_F(FieldMessages, ACooperationArtKeepsItsCodeNameAndBytes) {
  BattlePortSet().artName = [](std::int32_t art) { return "art" + std::to_string(art); };
  HandleBattleMessage(229, BodyWriter().I32(kFieldMateId).U16(1234).U8(7).U8(8).Body());
  const Human& mate = F().Side1[1];
  // 1234 * 100 + 1 = 123401. The name is asked for with this full art id, not with the code from
  // the body, as "art123401" shows.
  EXPECT_EQ(mate.ComboArtId, 123401);
  EXPECT_EQ(mate.ComboArtName.View(), "art123401");
  EXPECT_EQ(mate.ComboA, 7);
  EXPECT_EQ(mate.ComboB, 8);
}

// --- the formation routines ---

TEST_F(FieldMessages, APatternTurnsWithTheCentresFacing) {
  // The centre stands on (5, 5), so the cells below are read as offsets from there.
  Human& c = F().Side1[0];
  c.FormationArt = 111301;  // rows "x.x.x", ".x.x.", "x...x" below the centre
  c.Facing = 6;
  EXPECT_EQ(InFormationPattern(F(), 7, 3, 0), 1) << "two rows down, two columns left: distance 4";
  EXPECT_EQ(InFormationPattern(F(), 3, 7, 0), 0);
  c.Facing = 0;
  EXPECT_EQ(InFormationPattern(F(), 7, 3, 0), 0);
  // (3, 7) is two rows up and two columns right. With facing 0 the columns take the part of the
  // rows, so it reads as two rows down and two columns left, which is the first x of "x...x".
  EXPECT_EQ(InFormationPattern(F(), 3, 7, 0), 1) << "rows and columns swapped";
  c.FormationArt = 230601;
  c.Facing = 6;
  // (3, 5) is two rows above the centre. Unlike 111301, this pattern reaches upwards with facing
  // 6.
  EXPECT_EQ(InFormationPattern(F(), 3, 5, 0), 1);
  EXPECT_EQ(InFormationPattern(F(), 2, 5, 0), 0) << "three rows away never";
}

TEST_F(FieldMessages, AFormationOfSevenIsCompleteWithSevenAndBrokenByAnEighth) {
  TGU_Fight& f = F();
  // Puts a fighter on a cell and paints that cell to match him: same camp, same art, and family
  // 11, which is 1101 / 100. The count compares the two, so changing one half alone would drop him
  // from it.
  auto place = [&f](int slot, int row, int col) {
    Human& h = f.Side1[static_cast<std::size_t>(slot)];
    h.InUse = 1;
    h.Id = 900 + slot;
    h.Camp = 1;
    h.CellY = static_cast<std::uint8_t>(row);
    h.CellX = static_cast<std::uint8_t>(col);
    h.FormationSkillArt = 111301;
    h.FormationSkills[11] = 1101;  // no weapon: slot 11, family 11
    FightCell& cell = f.Cell(row, col);
    cell.EffectOn = 1;
    cell.EffectCamp = 1;
    cell.EffectArt = 111301;
    cell.EffectMembers = 7;
    cell.EffectFamily = 11;
    cell.EffectClassA = 2;
    cell.EffectClassB = 11;
  };
  f.Side1[0].Id = kFieldOwnId;
  f.Side1[0].FormationArt = 111301;
  // Seven fighters on row 1, columns 0 to 6, one to a cell.
  for (int slot = 0; slot < 7; ++slot) place(slot, 1, slot);
  // The count goes by Side1Count, so it must grow along with the slots that are filled.
  f.Side1Count = 7;
  CountFormationMembers(f);
  EXPECT_EQ(f.Side1[3].InFormation, 1);
  EXPECT_EQ(f.Side1[3].FormationCount, 7);
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{232, 1, 0}}));
  place(7, 2, 0);
  f.Side1Count = 8;
  CountFormationMembers(f);
  // The number has to equal EffectMembers exactly: with 7 asked for, 8 breaks the formation just
  // as 6 would. The change is reported by a 232 command with 0.
  EXPECT_EQ(f.Side1[0].InFormation, 0) << "eight counted";
  EXPECT_EQ(RecordedBattleCommands().back(), (BattleCommandCall{232, 0, 0}));
  // Two on one cell are never counted: seven again, but two of them share a cell.
  place(7, 1, 6);
  // Slots 6 and 7 now both stand on (1, 6) and neither counts, so 8 - 2 = 6.
  CountFormationMembers(f);
  EXPECT_EQ(f.Side1[0].FormationCount, 6);
}

// A member's skill slot and weapon test go by the weapon his man holds on the map (the battle's
// own record of it is never filled); a fighter whose man is not on the map is not counted.
TEST_F(FieldMessages, FormationMembersAreCountedByTheWeaponTheirManHolds) {
  test::ItemCategoryScope items{{{16100, 2}}};  // a blade: weapon code 12, skill slot 2
  TGU_Fight& f = F();
  const std::map<std::int32_t, std::uint16_t> men = {{kFieldMateId, 16100}, {902, 16100}};
  // The return type is spelled out because the two returns differ in type. An empty result means
  // that the man is not on the map, which is not the same as holding no weapon.
  BattlePortSet().manWeaponItem = [&men](std::int32_t id) -> std::optional<std::uint16_t> {
    const auto it = men.find(id);
    if (it == men.end()) return std::nullopt;
    return it->second;
  };
  struct Member {
    int slot;
    std::int32_t id;
    bool counted;
  };
  // Slot 2 was 802 of camp 2 and is overwritten below, so camp is no reason to leave him out. 903
  // has no entry in the men table and is the one who must not count.
  const std::vector<Member> members = {{1, kFieldMateId, true}, {2, 902, true}, {3, 903, false}};
  for (const Member& m : members) {
    Human& h = f.Side1[static_cast<std::size_t>(m.slot)];
    h.InUse = 1;
    h.Fallen = 0;
    h.Id = m.id;
    h.Camp = 1;
    h.CellY = 9;
    h.CellX = static_cast<std::uint8_t>(m.slot);
    h.FormationSkillArt = 111301;
    // Only the blade's slot is filled, in contrast to slot 11 in the test before, so the count
    // succeeds only if the slot follows the weapon in hand.
    h.FormationSkills[2] = 1101;  // the blade's slot, family 11
    FightCell& cell = f.Cell(9, m.slot);
    cell.EffectOn = 1;
    cell.EffectCamp = 1;
    cell.EffectArt = 111301;
    cell.EffectMembers = 7;
    cell.EffectFamily = 11;
    cell.EffectClassA = 2;  // a blade (12) serves
    cell.EffectClassB = 11;
  }
  // Covers slots 0 to 3, so the third member is examined and refused for want of a man rather than
  // passed over. The player in slot 0 stands on an unpainted cell and adds nothing.
  f.Side1Count = 4;
  CountFormationMembers(f);
  EXPECT_EQ(f.Side1[1].FormationCount, 2) << "the two whose men hold the blade; the third has no man on the map";
}

TEST_F(FieldMessages, ChoosingTheGroupFormationHeldSendsTheValueZeroAndEnds) {
  TGU_Fight& f = F();
  TableStructure& list = f.Button(kCommandFormation);
  list.Count = 1;
  // The list counts from 1. Its entry 4127 stands for the art 4127 * 100 + 1 = 412701, the very
  // formation the fighter holds in the first half.
  list.Art(1).ArtId = 4127;
  f.Side1[0].GroupFormation = 412701;
  PlaceFormation(f);
  // Five bytes: a 32-bit 0 and a closing 1. Choosing what is already held only withdraws it; no
  // second message takes it up again.
  EXPECT_EQ(sent, std::vector<std::string>{"236:0000000001"});
  sent.clear();
  f.Side1[0].GroupFormation = 412801;
  f.Side1[0].FormationArt = 101901;
  // Now another group formation and a field formation are both held, so three messages must follow
  // in order: lift the field formation, withdraw the old group formation, take the new one. The
  // field form has four bytes, the group form a fifth.
  PlaceFormation(f);
  // The field formation is lifted first (236 reports the art, now 0).
  EXPECT_EQ(sent, (std::vector<std::string>{"236:00000000", "236:0000000001",
                                            "236:" + Hex(BodyWriter().I32(412701).U8(1).Body())}));
  EXPECT_EQ(f.Side1[0].FormationArt, 0);
}

// --- 228, 232 ---

TEST_F(FieldMessages, GroundItemsLieOnCheckedCellsAndArePickedUpWithANote) {
  BattlePortSet().itemName = [](std::uint16_t item) { return "item" + std::to_string(item); };
  HandleBattleMessage(228, BodyWriter().U8(3).U8(4).U16(555).U8(40).U8(4).U16(556).Body());
  EXPECT_EQ(F().Cell(3, 4).ObjectKind, 555);
  // The item at (3, 4) was already laid when row 40 stopped the message, yet GroundDirty stays 0.
  EXPECT_EQ(F().GroundDirty, 0) << "a row beyond the grid ended the message";
  HandleBattleMessage(232, BodyWriter().I32(kFieldOwnId).U8(3).U8(4).Body());
  EXPECT_EQ(F().Cell(3, 4).ObjectKind, 0);
  EXPECT_EQ(notes, std::vector<std::string>{std::string("捡到"_gbk) + "item555"});
  // Contest kinds: another's idol, named.
  F().BattleKind = 11;
  // In this kind of battle a pick-up by someone else is noted too, with his short name in front,
  // so the mate needs one.
  F().Side1[1].ShortName.Assign("Mate");
  F().Cell(2, 2).ObjectKind = 40421;
  HandleBattleMessage(232, BodyWriter().I32(kFieldMateId).U8(2).U8(2).Body());
  EXPECT_EQ(notes.back(), std::string("Mate ") + std::string("捡到"_gbk) + std::string(" 守护神"_gbk));
}

// --- 240..243 ---

class HallObjects : public FieldMessages {
 protected:
  void SetUp() override {
    // Must run first: it resets the ports set below and builds the state that F() dereferences.
    FieldMessages::SetUp();
    BattlePortSet().hallObjects = [] {
      // The second value of each record, 11 to 13, becomes the low part of the object's id; the
      // upper part is its slot times kIdSlotStep.
      std::vector<HallObjectRecord> hall(3);
      hall[0] = {44005, 11, 4, 4, 0, 0, 1, 1};
      hall[1] = {45023, 12, 6, 6, 0, 0, 2, 2};
      hall[2] = {44006, 13, 8, 8, 0, 0, 1, 1};
      return hall;
    };
    BattlePortSet().restoreHallLayer = [this](int floor) { floors.push_back(floor); };
    TGU_Fight& f = F();
    f.Side2[0] = {};
    f.Side2[0].InUse = 1;
    f.Side2[0].Kind = 44004;
    f.Side2Count = 1;
    // Both 44005 and 44006 are guarded, but side 2 holds a single guard, so the two compete for
    // him.
    f.GuardObject = 2;
  }
  std::vector<int> floors;
};

TEST_F(HallObjects, TheSetUpIgnoresOtherBattlesAndSharesOneGuard) {
  // The record names slot 1 with low part 12, the second hall object, and gives it 10 hit points.
  const std::string body = BodyWriter().U8(2).I32(kFieldObjectIdBase + 1 * kIdSlotStep + 12).U8(10).Body();
  HandleBattleMessage(240, body);
  EXPECT_EQ(F().FieldObjects[0].InUse, 0) << "not a hall siege";
  F().BattleArg = 9605;
  HandleBattleMessage(240, body);
  // A single entry, though the message came twice: the first one, before BattleArg was 9605,
  // restored no layer.
  EXPECT_EQ(floors, std::vector<int>{10});
  EXPECT_EQ(F().FieldObjectCount, 3);
  const FieldObject& wall = F().FieldObjects[1];
  EXPECT_EQ(wall.Hp, 10);
  EXPECT_EQ(wall.Tag, 2);
  EXPECT_EQ(objectStates, (std::vector<std::pair<int, std::uint8_t>>{{1, 4}})) << "the damage picture of 1..12";
  EXPECT_EQ(wall.State, 0);
  // Both guarded objects were renumbered with GuardObject; the one guard took the last.
  EXPECT_EQ(F().FieldObjects[0].Id, kFieldObjectIdBase + 2 * kIdSlotStep + 11);
  // Its own slot is 2 and GuardObject is 2, so renumbering leaves this id as it was. The first
  // object moves from slot part 0 to 2, and from then on its id no longer tells its index in the
  // array.
  EXPECT_EQ(F().FieldObjects[2].Id, kFieldObjectIdBase + 2 * kIdSlotStep + 13);
  EXPECT_EQ(F().Side2[0].OwnerId, F().FieldObjects[2].Id);
  EXPECT_EQ(F().GuardKind, 44004);
  // A hit-point record for the renumbered object's old id is skipped.
  HandleBattleMessage(240, BodyWriter().U8(2).I32(kFieldObjectIdBase + 0 * kIdSlotStep + 11).U8(0).Body());
  // The record carried 0 hit points, which would have destroyed the object had the old id still
  // matched.
  EXPECT_EQ(F().FieldObjects[0].State, 0);
}

TEST_F(HallObjects, StrikesShakeTrapsLowerTheSacredCountAndOpenTheArea) {
  F().BattleArg = 9605;
  F().GuardObject = 0;
  // Without hit-point records the message still sets up the three hall objects.
  HandleBattleMessage(240, BodyWriter().U8(2).Body());
  FieldObject& trap = F().FieldObjects[0];
  trap.Kind = 46001;
  trap.AnchorRow = trap.AnchorCol = 4;
  trap.Rows = trap.Cols = 1;
  // 99 is a marker for closed ground. Opening a cell writes 1, so both outcomes can be told apart.
  F().Terrain[4][4].StepCost = 99;
  HandleBattleMessage(242, BodyWriter().I32(trap.Id).U8(0).Body());
  EXPECT_EQ(trap.Hp, 0);
  EXPECT_EQ(trap.State, 0) << "a shaking trap is not destroyed";
  EXPECT_EQ(trap.Flags[0], 2);
  EXPECT_EQ(F().Terrain[4][4].StepCost, 99);
  FieldObject& sacred = F().FieldObjects[1];
  // The footprint is the field set-up's, not the message's.
  sacred.AnchorRow = sacred.AnchorCol = 6;
  // The anchor is the far corner: a 2 by 2 object at (6, 6) covers rows 5 and 6 and columns 5 and
  // 6, hence the check on (5, 5).
  sacred.Rows = sacred.Cols = 2;
  F().SacredCount = 0;
  F().Terrain[6][6].StepCost = F().Terrain[5][5].StepCost = 99;
  HandleBattleMessage(242, BodyWriter().I32(sacred.Id).U8(0).Body());
  EXPECT_EQ(sacred.State, 2);
  EXPECT_EQ(F().SacredCount, 0) << "never below 0";
  EXPECT_EQ(F().Terrain[6][6].StepCost, 1);
  EXPECT_EQ(F().Terrain[5][5].StepCost, 1);
  // Index 1 and state 2: the picture is told of the destruction along with the State field.
  EXPECT_EQ(objectStates.back(), (std::pair<int, std::uint8_t>{1, 2}));
  // 243 takes the flags of an object in use (ids not compared), the struck cell as sent, also
  // one off this field; a body without its last byte ends the message unchanged.
  HandleBattleMessage(243, BodyWriter().I32(kFieldObjectIdBase + 2 * kIdSlotStep).U8(3).U8(9).U8(8).Body());
  EXPECT_EQ(F().FieldObjects[2].Flags, (std::array<std::uint8_t, 3>{3, 9, 8}));
  HandleBattleMessage(243, BodyWriter().I32(kFieldObjectIdBase + 2 * kIdSlotStep).U8(4).U8(90).U8(8).Body());
  EXPECT_EQ(F().FieldObjects[2].Flags, (std::array<std::uint8_t, 3>{4, 90, 8}));
  // All three bytes are needed before any is stored. This differs from 226, which keeps what it
  // read before the cut.
  HandleBattleMessage(243, BodyWriter().I32(kFieldObjectIdBase + 2 * kIdSlotStep).U8(5).U8(1).Body());
  EXPECT_EQ(F().FieldObjects[2].Flags, (std::array<std::uint8_t, 3>{4, 90, 8}));
  // A slot beyond 1500 ends the message.
  HandleBattleMessage(242, BodyWriter().I32(kFieldObjectIdBase + 1501 * kIdSlotStep).U8(0).Body());
  // The number is stored as sent, even though only three objects exist here.
  HandleBattleMessage(241, BodyWriter().U16(7).Body());
  EXPECT_EQ(F().GuardObject, 7);
}

// --- 250, 251 ---

TEST_F(FieldMessages, StructuresSwitchedOnAndDestroyedOpenOnlyTheirFootprintsOutsideTypes100To199) {
  TGU_Fight& f = F();
  // The full hit points against which structure states are judged. The entry is shared by all
  // tests, so TearDown resets the tables.
  NpcTable[3].fighterValue37 = 40;
  // Two 2 by 2 structures on row 4, at columns 3 and 7. They differ in type, 107 against 201,
  // which decides whether the ground opens when they fall.
  for (int slot : {0, 1}) {
    BattleStructure& s = f.Structures[static_cast<std::size_t>(slot)];
    s.Id = kFieldObjectIdBase + slot * kIdSlotStep + 50024;
    s.NpcIndex = 3;
    s.CellY = 4;
    s.CellX = static_cast<std::int32_t>(3 + 4 * slot);
    s.Width = 2;
    s.Height = 2;
    s.Type = slot == 0 ? 107 : 201;
  }
  for (int r = 0; r < 12; ++r)
    for (int c = 0; c < 12; ++c) f.Terrain[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].StepCost = 99;
  HandleBattleMessage(250, BodyWriter().I32(f.Structures[0].Id).U8(2).U8(0).I32(f.Structures[1].Id).U8(2).U8(30).Body());
  EXPECT_EQ(f.Structures[0].State, 2) << "switched on destroyed";
  EXPECT_EQ(f.Structures[0].InUse, 1);
  EXPECT_EQ(f.Terrain[4][3].StepCost, 99) << "only 251 opens";
  // 30 of 40 is above half, so this one comes up whole.
  EXPECT_EQ(f.Structures[1].State, 0);
  HandleBattleMessage(251, BodyWriter().I32(f.Structures[1].Id).U8(20).Body());
  EXPECT_EQ(f.Structures[1].State, 1) << "half of 40 or less";
  HandleBattleMessage(251, BodyWriter().I32(f.Structures[0].Id).U8(0).I32(f.Structures[1].Id).U8(0).Body());
  EXPECT_EQ(f.CampCleared, 1);
  EXPECT_EQ(f.Terrain[4][3].StepCost, 99) << "type 107 keeps its footprint";
  EXPECT_EQ(f.Structures[1].State, 2);
  // The footprint runs back from (4, 7) over rows 3 and 4 and columns 6 and 7. (3, 6) is its far
  // corner and opens; (2, 6) lies one row outside and stays at 99.
  EXPECT_EQ(f.Terrain[4][7].StepCost, 1);
  EXPECT_EQ(f.Terrain[3][6].StepCost, 1);
  EXPECT_EQ(f.Terrain[2][6].StepCost, 99);
}

}  // namespace
}  // namespace xv
