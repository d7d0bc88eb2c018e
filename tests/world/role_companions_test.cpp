// The own character's mercenaries and pets: the current one's values and their mirrors, removal
// of a slot, and the pet level and figure rules.
#include <string_view>

#include "core/gbk_text.h"
#include "world/characters/ny_pet.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Exercises the own character's five pet slots and four mercenary slots through the role's
// methods. The slots are filled with values derived from the slot number, so a value that comes
// from the wrong slot is seen at once. A current slot number picks the record the current-one
// getters and setters work on, and 0 means that there is none. Setters reach a second copy as
// well, the map pet or the player entry, so the tests read both sides after a change.
class RoleCompanionsTest : public WorldTest {
 protected:
  // Slots count from 1 while the array counts from 0. Slot 0 would turn into a huge index through
  // the cast, so callers must pass 1 to 5.
  RolePetRecord& Pet(int slot) { return OwnRole().Pets.Records[static_cast<std::size_t>(slot - 1)]; }
  void FillPets() {
    for (int s = 1; s <= 5; ++s) {
      RolePetRecord& p = Pet(s);
      p.Kind = 52000 + s;
      // The letter is one ahead of the slot: slot 1 gets "b" and slot 3 gets "d", the name
      // expected in slot 2 after a removal.
      p.Name = Bytes(1, static_cast<char>('a' + s));
      p.Money = 100 * s;
      p.GrowthPoints = static_cast<std::uint8_t>(s);
      p.SkillExps[5] = 1000 + s;
      p.InUse = 1;
    }
  }
};

TEST_F(RoleCompanionsTest, PetLevelsFollowTheirBands) {
  struct Case {
    std::int32_t exp;
    int level;
  };
  // The pairs sit on band edges: 14 still gives level 9 and 15 gives 10, 1049 gives 99 and 1050
  // gives 100. Above that the level stays at 100, and a negative experience counts as 0.
  for (const Case c : {Case{0, 0}, {4, 4}, {5, 5}, {14, 9}, {15, 10}, {1049, 99}, {1050, 100}, {5000, 100}, {-3, 0}})
    EXPECT_EQ(Tqe_Role::PetSkillLevel(c.exp), c.level) << c.exp;
  // The first skill has its own, much slower scale: 149 is still level 1 here, and 600 only
  // reaches level 3.
  for (const Case c : {Case{0, 0}, {149, 1}, {150, 2}, {600, 3}})
    EXPECT_EQ(Tqe_Role::PetFirstSkillLevel(c.exp), c.level) << c.exp;
}

TEST_F(RoleCompanionsTest, RemovePetMovesWholeRecords) {
  FillPets();
  OwnRole().RemovePet(2);
  // The pet of slot 3 moves down with its own money and skills, so no pet ends up with another's.
  EXPECT_EQ(Pet(2).Kind, 52003);
  EXPECT_EQ(Pet(2).Name, Bytes("d"));
  EXPECT_EQ(Pet(2).Money, 300);
  EXPECT_EQ(Pet(2).SkillExps[5], 1003);
  EXPECT_EQ(Pet(4).Kind, 52005);
  EXPECT_EQ(Pet(5).InUse, 0);
  EXPECT_EQ(Pet(1).Kind, 52001);

  // Slot 0 names the current slot; another slot number changes nothing.
  OwnRole().Pets.CurrentSlot = 1;
  // After the first removal the slots hold 52001, 52003, 52004, 52005 and a free one, so removing
  // the current slot 1 brings 52003 down to it.
  OwnRole().RemovePet(0);
  EXPECT_EQ(Pet(1).Kind, 52003);
  OwnRole().RemovePet(6);
  OwnRole().RemovePet(-1);
  EXPECT_EQ(Pet(1).Kind, 52003);
}

TEST_F(RoleCompanionsTest, NoCurrentPetAnswersZeroAndSetsNothing) {
  FillPets();
  // The map pet exists here although no slot is current, which lets the test see that the setters
  // leave this copy alone too.
  Own().GivePet(52001, "x");
  OwnRole().Pets.CurrentSlot = 0;
  OwnRole().SetCurPetMoney(9);
  OwnRole().SetCurPetSkillExp3(9);
  OwnRole().SetCurPetName("zz");
  OwnRole().SetCurPetKind(52009);
  EXPECT_EQ(OwnRole().CurPetMoney(), 0);
  EXPECT_EQ(OwnRole().CurPetKind(), 0);
  EXPECT_TRUE(OwnRole().CurPetName().empty());
  EXPECT_EQ(OwnRole().CurPetSkillExp3(), 0);
  EXPECT_EQ(OwnRole().CurPetWorkPower(), 0);
  EXPECT_EQ(OwnRole().CurPetSkillItem(), 0);
  EXPECT_EQ(Own().Pet->Money, 0);
  EXPECT_EQ(Own().Pet->Kind, 52001);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(Pet(s).Money, 100 * s);
}

TEST_F(RoleCompanionsTest, CurrentPetSettersMirrorIntoTheMapPet) {
  FillPets();
  OwnRole().Pets.CurrentSlot = 2;
  // Without a map pet the kind setter gives the own man one first.
  ASSERT_EQ(Own().Pet, nullptr);
  OwnRole().SetCurPetKind(52012);
  ASSERT_NE(Own().Pet, nullptr);
  EXPECT_EQ(Own().Pet->Kind, 52012);
  EXPECT_EQ(OwnRole().CurPetSkillItem(), 50051);

  OwnRole().SetCurPetMood(40);
  OwnRole().SetCurPetSkillExp7(77);
  OwnRole().SetCurPetSkillExp1(11);
  EXPECT_EQ(Pet(2).Mood, 40);
  EXPECT_EQ(Own().Pet->Mood, 40);
  // The same experience sits at index 5 in the slot's record but at index 6 in the map pet, so the
  // two arrays cannot be copied index for index.
  EXPECT_EQ(Pet(2).SkillExps[5], 77);
  EXPECT_EQ(Own().Pet->SkillExps[6], 77);
  EXPECT_EQ(OwnRole().CurPetSkillExp1(), 11);

  // The slot keeps ten bytes without splitting a character; the map pet the whole name.
  const std::string_view name = "一二三四五六"_gbk;
  OwnRole().SetCurPetName(name);
  // Each of the six characters takes two bytes in GBK, 12 in all, so ten bytes hold exactly five
  // of them.
  EXPECT_EQ(Pet(2).Name, Bytes("一二三四五"_gbk));
  EXPECT_EQ(Own().Pet->Name, Bytes(name));
  const std::string_view odd = "a一二三四五"_gbk;
  OwnRole().SetCurPetName(odd);
  // The single-byte letter shifts the pairs: five characters would need 11 bytes, and a cut at ten
  // would halve the last one, so the slot keeps 9 bytes.
  EXPECT_EQ(Pet(2).Name, Bytes("a一二三四"_gbk));
}

TEST_F(RoleCompanionsTest, MoodKindSicknessAndWorkPower) {
  FillPets();
  struct Case {
    int mood;
    int kind;
  };
  // Moods below 25 give kind 3, 25 to 49 give 4, 50 to 75 give 0, and from 76 on it is 2, even for
  // 101.
  for (const Case c : {Case{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 2}}) {
    OwnRole().SetPetMoodKindFromMood(3, c.mood);
    EXPECT_EQ(Pet(3).MoodKind, c.kind) << c.mood;
  }
  OwnRole().SetPetMoodKindFromMood(0, 10);  // slot 0: nothing
  // Kind 2 is left from mood 101, the last case of the loop; mood 10 would have made it 3.
  EXPECT_EQ(Pet(3).MoodKind, 2);

  OwnRole().SetPetSickness(4, 1);
  OwnRole().SetPetSickness(4, 2);
  // A sickness already set is not replaced by another one; it has to be cleared with 0 first.
  EXPECT_EQ(Pet(4).Sickness, 1);
  OwnRole().SetPetSickness(4, 0);
  EXPECT_EQ(Pet(4).Sickness, 0);

  OwnRole().Pets.CurrentSlot = 4;
  Pet(4).Strength = 20;
  Pet(4).Stamina = 17;
  EXPECT_EQ(OwnRole().CurPetWorkPower(), 6);
  RoleHookSet().petBankHolds = [](std::uint16_t item) { return item == 58205; };
  // The bank item adds 20 to the 6 that strength and stamina give.
  EXPECT_EQ(OwnRole().CurPetWorkPower(), 26);
  RoleHookSet().petBankHolds = nullptr;
  // The same 20 can also come from the map pet's earlier work while this window exists. The bank
  // hook is cleared before, so that only one source is at work.
  RoleHookSet().petLifeSkillWindowExists = [] { return true; };
  Own().GivePet(52004, {});
  Own().Pet->WorkDoneBefore = 0x100;  // only the low byte counts
  EXPECT_EQ(OwnRole().CurPetWorkPower(), 6);
  Own().Pet->WorkDoneBefore = 0x101;
  EXPECT_EQ(OwnRole().CurPetWorkPower(), 26);
}

TEST_F(RoleCompanionsTest, MercenariesMirrorIntoThePlayerEntryAndMoveDown) {
  RoleMercenaryState& m = OwnRole().Mercenaries;
  for (int s = 1; s <= 4; ++s) {
    m.Slots[static_cast<std::size_t>(s - 1)] = {.Name = Bytes(1, static_cast<char>('0' + s)), .Id = 43000 + s,
                                                .ValueA = s, .Exp = 10 * s, .InUse = 1};
  }
  EXPECT_TRUE(OwnRole().AllMercenarySlotsUsed());
  OwnRole().SetCurMercenaryQi(5);  // none current: nothing
  EXPECT_EQ(OwnRole().CurMercenaryId(), 0);
  EXPECT_EQ(m.Slots[0].Qi, 0);

  m.CurrentSlot = 3;
  OwnRole().SetCurMercenaryLevel(12);
  OwnRole().SetCurMercenaryMode(2);
  EXPECT_EQ(OwnRole().CurMercenaryId(), 43003);
  EXPECT_EQ(OwnRole().CurMercenaryLevel(), 12);
  const Tqe_Player* own = PlayerManager()->PlayerAt(PlayerManager()->IndexOfId(static_cast<std::int32_t>(kOwnId)));
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Mercenary.Level, 12);
  EXPECT_EQ(own->Mercenary.Mode, 2);

  // Slot 3 moves to slot 2 with the level 12 set above, slot 4 moves to slot 3, and the last slot
  // becomes free. Slots counts from 0, so Slots[1] is slot 2.
  OwnRole().RemoveMercenary(2);
  EXPECT_EQ(m.Slots[1].Id, 43003);
  EXPECT_EQ(m.Slots[1].ValueA, 3);
  EXPECT_EQ(m.Slots[1].Level, 12);
  EXPECT_EQ(m.Slots[2].Id, 43004);
  EXPECT_EQ(m.Slots[3].InUse, 0);
  EXPECT_FALSE(OwnRole().AllMercenarySlotsUsed());
  OwnRole().RemoveMercenary(5);
  EXPECT_EQ(m.Slots[0].Id, 43001);
}

TEST_F(RoleCompanionsTest, KindTablesAsData) {
  EXPECT_EQ(Tqe_Role::PetSpriteOfKind(52001), 20504);
  // The sprite is no fixed offset from the kind: 18 kinds further on the sprite is only 14 higher,
  // so a table is needed.
  EXPECT_EQ(Tqe_Role::PetSpriteOfKind(52019), 20518);
  EXPECT_EQ(Tqe_Role::PetSpriteOfKind(52020), -1);
  Bytes text("x");
  // An unknown id leaves the text as it was, so a caller must not take the old content for a name.
  Tqe_Role::ProfessionSkillName(50099, text);
  EXPECT_EQ(text, Bytes("x"));
  Tqe_Role::ProfessionSkillName(50061, text);
  EXPECT_EQ(text, Bytes("厨师"_gbk));
  // A current pet of kind 52008 carries 20 more, any other kind 10.
  const std::uint16_t base = OwnRole().MaxLoad();
  OwnRole().Pets.CurrentSlot = 1;
  OwnRole().Pets.Records[0].Kind = 52008;
  EXPECT_EQ(OwnRole().MaxLoad(), base + 20);
  OwnRole().Pets.Records[0].Kind = 52001;
  EXPECT_EQ(OwnRole().MaxLoad(), base + 10);
}

}  // namespace
}  // namespace xv::test
