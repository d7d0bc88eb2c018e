// Message 183: the Q-pet rows (buying, choosing, abandoning, growth, care, other characters'
// pets, the full state, the remarks, the kept slots) and the mercenary rows (hiring, the list
// into the slots, dismissal, the followers of the map), each with its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/text_tables_life.h"
#include "messages/companion_message.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/ny_pet.h"
#include "world/characters/qe_car.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Bodies go straight to the handler, without a router, and results are read from the own role, the
// men on the map and the recorded services.
class CompanionMessageTest : public WorldTest {
 protected:
  void Hex(const char* hex) { HandleCompanionMessage(*StageCtrl(), FromHex(hex)); }
  void Run(const std::string& body) { HandleCompanionMessage(*StageCtrl(), body); }
  // Reading empties the list, so each check sees only the notices since the last one. Boxes are
  // not emptied and add up over a test.
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  // Slots count from 1 and records from 0. Kind, Name and InUse are set together so that the slot
  // counts as taken.
  void KeepPet(int slot, std::int32_t kind, std::string_view name) {
    RolePetRecord& r = OwnRole().Pets.Records[static_cast<std::size_t>(slot - 1)];
    r.Kind = kind;
    r.Name = Bytes(name);
    r.InUse = 1;
  }
};

TEST_F(CompanionMessageTest, BuyingWithEveryPetSlotTakenKeepsTheCurrentSlot) {
  for (int slot = 1; slot <= 5; ++slot) KeepPet(slot, 52001, "p");
  OwnRole().Pets.CurrentSlot = 2;
  // The last four bytes are the money, low byte first: e8 03 00 00 is 1000. It replaces the
  // balance even though no slot was free for the pet.
  Hex("0a 00 01 e8 03 00 00");
  EXPECT_EQ(OwnRole().Money, 1000u);
  EXPECT_EQ(OwnRole().Pets.CurrentSlot, 2);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("购买Q宝成功!"_gbk)});
  Hex("11 00");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes()}) << "a failed feeding is an empty line";
}

TEST_F(CompanionMessageTest, ChoosingAPetPutsItBesideTheOwnManAndOthersPetsFollowTheirMen) {
  KeepPet(1, 52003, "Qbao");
  Hex("0e 01");
  ASSERT_NE(Own().Pet, nullptr);
  EXPECT_EQ(Own().Pet->Kind, 52003);
  EXPECT_EQ(Own().Pet->Name, "Qbao");
  Hex("0e 07");
  EXPECT_EQ(OwnRole().Pets.CurrentSlot, 1) << "a slot above 5 changes nothing";
  Hex("17 99 99 00 00 05 cc 4e 41");  // a character not on the map
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(500));
  // The length 7 is given because the literal contains zero bytes and would otherwise end at the
  // first. f4 01 is character 500 and 25 cb is kind 52005; the rest of the body is the name.
  Run(std::string("\x17\xf4\x01\x00\x00\x25\xcb", 7) + "Ann");
  ASSERT_NE(other.Pet, nullptr);
  EXPECT_EQ(other.Pet->Kind, 52005);
  // Kind 0 takes the pet away from the man.
  Run(std::string("\x17\xf4\x01\x00\x00\x00\x00", 7));
  EXPECT_EQ(other.Pet, nullptr);
}

TEST_F(CompanionMessageTest, GrowthPairsApplyBeforeTheFailureBoxAndRemarksStayInTheTable) {
  KeepPet(1, 52001, "Q");
  OwnRole().Pets.CurrentSlot = 1;
  // After the result 2 come pairs of field and value: 1 sets learning to 7 and 4 sets speed to 9.
  // The pair with field 9 does not stop the message.
  Hex("10 02 01 07 04 09 09 01");
  EXPECT_EQ(OwnRole().CurPetLearning(), 7);
  EXPECT_EQ(OwnRole().CurPetSpeed(), 9);
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("Q宝成长失败!"_gbk)});
  // The two bytes pick row 0, text 8 of the remark table, and the current pet's name is put in
  // front.
  Hex("20 00 08");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("Q") + Bytes(PetWorkTexts.At(0, 8))});
  Hex("20 0a 00");
  EXPECT_TRUE(Notes().empty()) << "a situation above 9 shows nothing";
}

TEST_F(CompanionMessageTest, KeptSlotsStopAtTheEndOfTheBody) {
  // 21 cb is kind 52001, and the 02 is the length of the name AB. Explicit lengths keep the zero
  // bytes in the string.
  const std::string record = std::string("\x00\x21\xcb\x02", 4) + "AB" + std::string(14, '\x05') +
                             std::string(4, '\0') + std::string(28, '\0');
  KeepPet(3, 52009, "old");
  // The count says 3 but only two records follow; the missing one is no error, and slot 3 keeps
  // its pet.
  Run(std::string("\x16\x03", 2) + record + record);
  EXPECT_EQ(OwnRole().Pets.Records[0].Kind, 52001);
  EXPECT_EQ(OwnRole().Pets.Records[1].Name, "AB");
  EXPECT_EQ(OwnRole().Pets.Records[2].Name, "old") << "the third record was not in the body";
  // A sixth record ends the message: the boarded-pets window does not open.
  int shown = 0;
  // The port is put back at the end, because the replacement refers to the local counter.
  const auto kept = CompanionPortSet().showBoardedPets;
  CompanionPortSet().showBoardedPets = [&shown] { ++shown; };
  std::string six = "\x0c\x06";
  for (int k = 0; k < 6; ++k) six += record;
  // Five records fit the five slots. The sixth throws after they are stored but before the window
  // is opened.
  EXPECT_THROW(Run(six), RangeError);
  EXPECT_EQ(OwnRole().Pets.Records[4].Name, "AB") << "the slots before it stay filled";
  EXPECT_EQ(shown, 0);
  Run(std::string("\x0c\x02", 2) + record);
  EXPECT_EQ(shown, 1) << "a record the body lacks is skipped";
  CompanionPortSet().showBoardedPets = kept;
}

// A result other than success or failure shows the same kind of output with an empty text.
TEST_F(CompanionMessageTest, OtherResultsShowAnEmptyNoticeOrBox) {
  KeepPet(1, 52001, "Q");
  OwnRole().Pets.CurrentSlot = 1;
  Hex("0b 03");
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes()});
  // These two results answer with a box, where 0b above answers with a notice.
  Hex("0d 00");
  Hex("0f 05");
  EXPECT_EQ(services.Boxes, (std::vector<Bytes>{Bytes(), Bytes()}));
  EXPECT_EQ(OwnRole().Pets.CurrentSlot, 1);
}

// Sub-code 50 opens the little-ghost window before it reads the field, also for a field code
// that sets nothing.
TEST_F(CompanionMessageTest, TheGhostWindowOpensForAnyFieldCode) {
  std::vector<std::pair<int, std::int32_t>> calls;
  const auto kept = CompanionPortSet().setGhostField;
  CompanionPortSet().setGhostField = [&calls](int field, std::int32_t value) { calls.emplace_back(field, value); };
  Hex("32 09");
  Hex("32 03 00");
  // Each message first reports field 0 with value 0, which is the opening. Code 9 adds nothing;
  // code 3 adds its own call.
  EXPECT_EQ(calls, (std::vector<std::pair<int, std::int32_t>>{{0, 0}, {0, 0}, {3, 0}}));
  CompanionPortSet().setGhostField = kept;
}

TEST_F(CompanionMessageTest, MercenaryDismissalMovesTheCurrentSlotAndTheFollowersJoinTheirMen) {
  for (RoleMercenaryRecord& slot : OwnRole().Mercenaries.Slots) slot.InUse = 1;
  OwnRole().Mercenaries.Slots[2].Name = "third";
  OwnRole().Mercenaries.CurrentSlot = 3;
  // A dismissal closes the gap: the third mercenary moves down to slot 2, and CurrentSlot goes
  // from 3 to 2 so that it still points at him.
  Hex("05 01 01");
  EXPECT_EQ(OwnRole().Mercenaries.CurrentSlot, 2);
  EXPECT_EQ(OwnRole().Mercenaries.Slots[1].Name, "third");
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("解雇佣兵成功"_gbk)});
  // The name is a fixed field of ten bytes; the zero padding must not end up in the follower's
  // name.
  const std::string name("Niu\0\0\0\0\0\0\0", 10);
  Run(std::string("\x09\x4d\x00\x00\x00\xf9\xa7", 7) + name);
  ASSERT_NE(Own().Follower2, nullptr);
  EXPECT_EQ(Own().Follower2->Type, 43001);
  EXPECT_EQ(Own().Follower2->Name, "Niu");
  // Kind 0 removes the follower even though the body still carries a name.
  Run(std::string("\x09\x4d\x00\x00\x00\x00\x00", 7) + name);
  EXPECT_EQ(Own().Follower2, nullptr);
  // Any kind but 0 brings a follower, not only the ten hireable ones.
  Run(std::string("\x09\x4d\x00\x00\x00\x34\xa8", 7) + name);
  ASSERT_NE(Own().Follower2, nullptr);
  EXPECT_EQ(Own().Follower2->Type, 43060);
}

TEST_F(CompanionMessageTest, MercenaryListsRefuseUnknownKindsAndKeepTheSlotsBefore) {
  // The first record has kind 1, giving id 43001, the name AB and 1e, which is 30, as MaxQi. The
  // second has kind 0b, which is 11 and unknown, so it throws after slot 1 is already filled.
  EXPECT_THROW(Hex("03 02 01 02 41 42 05 0a 00 00 00 14 00 00 00 1e 00 00 00 01 0b 00"), RangeError);
  EXPECT_EQ(OwnRole().Mercenaries.Slots[0].Id, 43001);
  EXPECT_EQ(OwnRole().Mercenaries.Slots[0].Name, "AB");
  EXPECT_EQ(OwnRole().Mercenaries.Slots[0].MaxQi, 30);
  Hex("07");
  EXPECT_TRUE(Notes().empty()) << "an empty closing list does nothing";
}

}  // namespace
}  // namespace xv::test
