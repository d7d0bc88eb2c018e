/*
 * Checks how the player's role takes in the record sent at world entry, and the item lists and
 * status marks it feeds. A WorldEntryWriter builds the bytes: an item count with its entries, the
 * equipment, a block of numbered fields and a tail. ApplyWorldEntryRecord reads them front to back
 * into OwnRole() and then refreshes Own(), the figure shown for the player, so role and figure are
 * checked separately. A record that ends early or holds a value too large throws RangeError and
 * keeps what was read before that point. Other tests drive the role directly through its item and
 * status methods.
 */
#include <cstring>

#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "support/world/world_entry_writer.h"
#include "test_server/play_mode.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/role_grid_items.h"
#include "world/characters/role/role_records.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kRecordSword = 11001;   // category 5: list 1
constexpr std::uint16_t kRecordHerb = 20001;    // category 20: list 3
constexpr std::uint16_t kToken = 50060;   // category 40: list 5
// Both letters get category 22 in SetUp, which falls in the range 18 to 33 and so goes to list 3.
constexpr std::uint16_t kLetterA = 58137;
constexpr std::uint16_t kLetterB = 58119;
constexpr std::uint16_t kOddItem = 30001;  // category 48: no list

// The category given to an id in SetUp decides its list, so changing one moves the item and upsets
// the counts expected below.
class RoleRecordTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItems({{kRecordSword, 5}, {kRecordHerb, 20}, {kToken, 40}, {kLetterA, 22}, {kLetterB, 22},
                 {kOddItem, 48}});
  }
};

TEST_F(RoleRecordTest, WorldEntryRecordFieldsLandWhereTheFormatPutsThem) {
  // Block positions count from 1, so position 1 is the block's first byte. Unequal neighbours such
  // as 111 and 99 make a swap of two fields visible.
  WorldEntryWriter w;
  w.Block16(1, 111).Block16(3, 99).Block32(5, 500).Block32(9, 432).Block16(13, 70).Block16(15, 60);
  w.Block32(17, 40).Block32(21, 45);
  // Eight single bytes at 25 to 32 get 30 to 37, so Agility, read as 35, is the sixth and
  // Castration, read as 37, the eighth.
  for (std::uint8_t i = 0; i < 8; ++i) w.Block8(25 + i, static_cast<std::uint8_t>(30 + i));
  // 0xFFFFFFF6 is -10 as a signed 32-bit number, the value Attack must show.
  w.Block16(33, 12).Block32(35, 0xFFFFFFF6u).Block32(43, 123456).Block32(63, 77);
  w.Block16(67, 8).Block8(71, 90).Block16(72, 999).Block8(74, 80).Block8(79, 3);
  w.Block32(88, 5000).Block32(92, 6000);
  // Status values are two bytes each, so value n lies at 96 + 2n: value 20 at 136.
  w.Block16(96, 1).Block16(136, 20);  // status values 0 and 20
  w.Block32(138, 0x01020304).Block8(146, 1).Block16(147, 15).Block32(149, 4242);
  // Standing (161) and leaning (172) travel with 2000 added, so 1990 arrives as -10 and 2010 as
  // 10.
  w.Block16(161, 1990).Block16(163, 321).Block16(165, 654).Block16(172, 2010);
  w.Block16(184, 1001).Block16(212, 1015);  // equipped arts 0 and 14
  // A basic skill takes six bytes, a two-byte level and a four-byte proficiency, so skill 14
  // starts at 214 + 14 * 6 = 298.
  w.Block16(214, 7).Block32(216, 700).Block16(298, 9).Block32(300, 900);  // basic skills 0, 14
  w.Block16(304, 33).Block8(316, 5).Block8(317, 2);
  // An art entry takes nine bytes: First, two of level, four of proficiency, two of id. Sixteen
  // entries fill 318 to 461, right up to the life skills.
  w.Block8(318, 1).Block16(319, 50).Block32(321, 5000).Block16(325, 1234);  // art entry 0
  // Life skills take five bytes each, so skill 10 starts at 462 + 10 * 5 = 512. The equal levels
  // set up the rank title tie checked at the end.
  w.Block8(462, 120).Block32(463, 1).Block8(512, 120);  // logging and cooking at level 120
  w.Block8(517, 3).Block8(518, 9).Block32(521, 10).Block32(545, 70);
  w.Block8(549, 238 % 256).Block8(551, 45).Block32(552, 46).Block32(556, 56);
  // The extension starts at 560 with art entry 16, so entry 49 lies 33 entries in, and its id 7
  // bytes into the entry.
  w.Block16(560 + 9 * 33 + 7, 4321);  // id of art entry 49, the extension's last
  // The 34 extension entries end at 865, and the status values go on from there: value 27 is at
  // 866 + 2 * 6 = 878.
  w.Block16(866, 21).Block16(878, 27);  // status values 21 and 27
  // Tail offsets count from 0, unlike block positions. The double takes 3 to 10, so the next field
  // starts at 11.
  w.Tail8(0, 1).Tail8(1, 1).Tail8(2, 7).TailDouble(3, 46000.5).Tail32(11, 1);
  w.Tail32(15, 31415).Tail16(19, 0).Tail8(21, 9);
  OwnRole().ApplyWorldEntryRecord(w.Body());

  const Tqe_Role& r = OwnRole();
  EXPECT_EQ(r.MaxJing, 111);
  EXPECT_EQ(r.Jing, 99);
  EXPECT_EQ(r.MaxQi, 500);
  EXPECT_EQ(r.Qi, 432);
  EXPECT_EQ(r.MaxShen, 70);
  EXPECT_EQ(r.Shen, 60);
  EXPECT_EQ(r.InnerForce, 40);
  EXPECT_EQ(r.MaxInnerForce, 45);
  EXPECT_EQ(r.Strength, 30);
  EXPECT_EQ(r.Agility, 35);
  EXPECT_EQ(r.Castration, 37);
  EXPECT_EQ(r.LearningPoints, 12);
  EXPECT_EQ(r.Attack, -10);
  EXPECT_EQ(r.Experience, 123456u);
  EXPECT_EQ(r.ArmourStrength, 77);
  EXPECT_EQ(r.Load, 8);
  EXPECT_EQ(r.Fullness, 90);
  EXPECT_EQ(r.Drink, 80);
  EXPECT_EQ(r.PkValue, 3);
  EXPECT_EQ(r.Money, 5000u);
  EXPECT_EQ(r.Fame, 6000u);
  EXPECT_EQ(r.Status[0], 1);
  EXPECT_EQ(r.Status[20], 20);
  EXPECT_EQ(r.Status[21], 21);
  EXPECT_EQ(r.Status[27], 27);
  EXPECT_EQ(r.EntryValues.BirthWord, 0x01020304u);
  EXPECT_EQ(r.Sex, 1);
  EXPECT_EQ(r.MasterLine, 4242);
  EXPECT_EQ(r.Morality, -10);
  EXPECT_EQ(r.MartialLeaning, 10);
  EXPECT_EQ(r.GetFactionId(), 15);
  EXPECT_EQ(r.GetOrgId(), 321);
  EXPECT_EQ(r.GetPartyId(), 654);
  EXPECT_EQ(r.EquippedArts[0], 1001);
  EXPECT_EQ(r.EquippedArts[14], 1015);
  EXPECT_EQ(r.BasicSkills[0].Level, 7);
  EXPECT_EQ(r.BasicSkills[0].Proficiency, 700);
  EXPECT_EQ(r.BasicSkills[14].Level, 9);
  EXPECT_EQ(r.BasicSkills[14].Proficiency, 900);
  EXPECT_EQ(r.ReadingLevel, 33);
  EXPECT_EQ(r.InnerForceShare, 5);
  EXPECT_EQ(r.ArtCount, 2);
  EXPECT_EQ(r.MartialArts[0].First, 1);
  EXPECT_EQ(r.MartialArts[0].Level, 50);
  EXPECT_EQ(r.MartialArts[0].Proficiency, 5000);
  EXPECT_EQ(r.MartialArts[0].Id, 1234);
  EXPECT_EQ(r.MartialArts[49].Id, 4321);
  EXPECT_EQ(r.LifeSkills[0].Level, 120);
  EXPECT_EQ(r.LifeSkills[0].Proficiency, 1);
  EXPECT_EQ(r.LifeSkills[10].Level, 120);
  EXPECT_EQ(r.Appearance, 3);
  EXPECT_EQ(r.Profession, 9);
  EXPECT_EQ(r.TotalBattles, 10u);
  EXPECT_EQ(r.NpcsKnockedDown, 70u);
  EXPECT_EQ(r.Value238, 238 % 256);
  EXPECT_EQ(r.Value245, 45);
  EXPECT_EQ(r.MentorRecommendations, 46);
  EXPECT_EQ(r.BlockEndValue, 56);
  EXPECT_EQ(r.EntryValues.OrgBattleScheduleFlag, 1);
  EXPECT_EQ(GameMasterFlag, 1);
  EXPECT_EQ(r.WorldEntryByte, 7);
  EXPECT_EQ(r.WorldEntryDate, 46000.5);
  EXPECT_EQ(r.EntryValues.AssistantSwitch, 1u);
  EXPECT_EQ(r.EntryValues.QrTopUpValue, 31415u);
  EXPECT_EQ(r.EntryValues.StageByte, 9);

  // The display refresh on the own man.
  EXPECT_EQ(Own().GetAppearance(), 3);
  EXPECT_EQ(Own().GetProfession(), 9);
  EXPECT_EQ(Own().Morality, -10);
  EXPECT_EQ(Own().PkValue, 3);
  // The figure's vitality is the current Qi of 432, not the maximum of 500.
  EXPECT_EQ(Own().Vitality, 432u);
  EXPECT_EQ(Own().RankTitle, 10);  // logging wins the tie with cooking
  EXPECT_EQ(Own().MarkFlags, 0x80);  // status 20 (status 0 shows no mark)
}

TEST_F(RoleRecordTest, ItemsGoToTheirListsAndWornPiecesLeaveThem) {
  WorldEntryWriter w;
  // The two swords differ in value and sub-value, so the test can tell which of them left the
  // list.
  w.items = {{kRecordSword, 10, 1}, {kRecordHerb, 3, 0}, {kRecordSword, 20, 2}, {kToken, 1, 0}, {kOddItem, 1, 0},
             {kRecordHerb, 4, 0}};
  w.equipment[0] = {kRecordSword, 10, 1};   // slot 1: the first sword is worn
  // With no matching entry to take out, the piece is still worn and the second sword stays in list
  // 1.
  w.equipment[5] = {kRecordSword, 99, 9};   // slot 6: a piece the lists do not hold
  OwnRole().ApplyWorldEntryRecord(w.Body());

  const Tqe_Role& r = OwnRole();
  ASSERT_EQ(r.ItemList(1).Length, 1);  // compacted after the worn sword left
  EXPECT_EQ(r.ItemList(1).Entries[0].ItemId, kRecordSword);
  EXPECT_EQ(r.ItemList(1).Entries[0].Value, 20);
  EXPECT_EQ(r.ItemList(1).Entries[0].Amount, 1);
  EXPECT_EQ(r.ItemList(3).Count, 2);
  EXPECT_EQ(r.ItemList(5).Count, 1);
  // Of six entries, one has no list and one is worn, which leaves one sword, two herbs and the
  // token.
  EXPECT_EQ(r.TotalItemCount, 4);  // the item of no list was skipped
  EXPECT_EQ(r.Equipment[0].ItemId, kRecordSword);
  EXPECT_EQ(r.Equipment[0].SubValue, 1);
  EXPECT_EQ(r.Equipment[5].Value, 99);
  EXPECT_EQ(Own().Look[0].ItemId, kRecordSword);
  EXPECT_EQ(Own().Look[0].Value, 10);
  EXPECT_EQ(Own().Look[0].Flag, 1);
  // Slot 6 shows at look index 2, so look indexes do not simply follow the slot numbers.
  EXPECT_EQ(Own().Look[2].ItemId, kRecordSword);
  EXPECT_EQ(Own().LookVariant, 1);  // the list-5 token 50060
}

TEST_F(RoleRecordTest, WarningLettersAreCountedOnTheNoteLine) {
  WorldEntryWriter w;
  // The letters are interleaved to show that they are counted by id over the whole list: three of
  // the first, one of the second.
  w.items = {{kLetterA, 1, 0}, {kLetterB, 1, 0}, {kLetterA, 1, 0}, {kLetterA, 1, 0}};
  OwnRole().ApplyWorldEntryRecord(w.Body());
  ASSERT_EQ(services.Notes.size(), 2u);
  const Bytes head(GbkString<"目前身上有">());
  const Bytes tail(GbkString<"封警告函，超过三封就被开除，慎思...">());
  EXPECT_EQ(services.Notes[0].first, head + "3" + tail);
  EXPECT_EQ(services.Notes[1].first, head + "1" + tail);
  EXPECT_EQ(services.Notes[0].second, 0);
}

// A cut record is applied up to the last field it holds whole, then refused; only a whole one
// refreshes the own man.
TEST_F(RoleRecordTest, CutRecordsApplyTheFieldsTheyHoldWhole) {
  WorldEntryWriter w;
  w.items = {{kRecordSword, 1, 0}, {kRecordHerb, 2, 0}};
  w.Block32(88, 777).Block16(161, 1990);
  const Bytes whole = w.Body();
  // Two count bytes, two items of five bytes and 45 bytes of equipment precede the block, so a
  // length of kBlockAt + p just includes block position p.
  constexpr std::size_t kBlockAt = 2 + 10 + 45;
  // Length 11 leaves the second item one byte short, and 56 does the same to the equipment. Money
  // fills block positions 88 to 91, so it is missing at kBlockAt + 90 and read at kBlockAt + 91.
  // kBlockAt + 558 cuts the last value of the main block, at 556 to 559.
  struct Case {
    std::size_t length;
    int items;
    std::uint32_t money;
  } cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {11, 1, 0}, {12, 2, 0}, {56, 2, 0}, {kBlockAt + 90, 2, 0},
               {kBlockAt + 91, 2, 777}, {kBlockAt + 558, 2, 777}, {whole.size() - 23, 2, 777}, {whole.size() - 1, 2, 777}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    // Lists and money start empty for each length, so what is found afterwards comes from this cut
    // alone.
    OwnRole().ClearItemLists();
    OwnRole().Money = 0;
    EXPECT_THROW(OwnRole().ApplyWorldEntryRecord(whole.substr(0, c.length)), RangeError);
    EXPECT_EQ(OwnRole().Money, c.money);
    EXPECT_EQ(OwnRole().TotalItemCount, c.items);
    // The longer cuts do include the standing at 161, so only the missing refresh keeps the
    // figure's copy at 0.
    EXPECT_EQ(Own().Morality, 0) << "no refresh for a cut record";
  }
  // A count that promises more items than the record holds: the whole entries are read, the
  // rest of the record with them, and nothing after.
  OwnRole().ClearItemLists();
  OwnRole().Money = 0;
  Bytes lying = whole;
  // Two 0xFF bytes promise 65535 items, or 327675 bytes. The reader uses up the equipment and the
  // block as items and does not get as far as Money.
  lying[0] = static_cast<char>(0xFF);
  lying[1] = static_cast<char>(0xFF);
  EXPECT_THROW(OwnRole().ApplyWorldEntryRecord(lying), RangeError);
  EXPECT_EQ(OwnRole().Money, 0u);

  OwnRole().ClearItemLists();
  // The same bytes uncut are accepted, so the refusals above came from the length or the count and
  // not from the contents.
  OwnRole().ApplyWorldEntryRecord(whole);
  EXPECT_EQ(OwnRole().Money, 777u);
  EXPECT_EQ(OwnRole().TotalItemCount, 2);
  EXPECT_EQ(Own().Morality, -10);
}

// A value its field cannot hold ends the applying at that field: the fields before it stay.
TEST_F(RoleRecordTest, ValuesOutOfTheirFieldsEndTheApplyingThere) {
  struct Case {
    const char* what;
    std::size_t position;
    std::uint32_t value;
    int width;
    std::size_t after;  // a field just after it, not applied
  };
  // 34768 - 2000 is 32768, one more than a signed 16-bit field holds. 0xFFFFFFFF reads as -1, and
  // 51 is one more than the 50 art entries.
  const Case cases[] = {
      {"standing above 34767", 161, 34768, 2, 163},
      {"leaning above 34767", 172, 40000, 2, 174},
      {"negative final value", 556, 0xFFFFFFFFu, 4, 560 + 7},
      {"more martial arts than entries", 317, 51, 1, 318 + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OwnRole().Money = 0;
    OwnRole().SetOrgId(0);
    OwnRole().MartialArts = {};
    OwnRole().Partner1 = 0;
    WorldEntryWriter w;
    // Money at 88 lies before each bad field and the 9 goes just behind it, so the two together
    // show where the reading stopped.
    w.Block32(88, 1).Block16(c.after, 9);
    if (c.width == 1) w.Block8(c.position, static_cast<std::uint8_t>(c.value));
    if (c.width == 2) w.Block16(c.position, static_cast<std::uint16_t>(c.value));
    if (c.width == 4) w.Block32(c.position, c.value);
    EXPECT_THROW(OwnRole().ApplyWorldEntryRecord(w.Body()), RangeError);
    EXPECT_EQ(OwnRole().Money, 1u) << "applied before the field";
    // Each position in the after column feeds one of these terms: 163 the org id, 174 Partner1,
    // 567 the id of art 16 and 325 the id of art 0. A 9 in the sum means that reading went on.
    EXPECT_EQ(OwnRole().GetOrgId() + OwnRole().Partner1 + OwnRole().MartialArts[0].Id + OwnRole().MartialArts[16].Id, 0)
        << "nothing after it";
  }
  WorldEntryWriter edge;
  // The largest values still accepted: 34767 - 2000 = 32767, and 50 arts, which fill the entries
  // exactly.
  edge.Block16(161, 34767).Block8(317, 50);
  OwnRole().ApplyWorldEntryRecord(edge.Body());
  EXPECT_EQ(OwnRole().Morality, 32767);
}

TEST_F(RoleRecordTest, WorldEntryAsksTheAssistantAndTheTopUpOnlyWhenDue) {
  int assistant = 0, bonuses = 0, pictures = 0;
  RoleHookSet().updateAssistant = [&] { ++assistant; };
  RoleHookSet().recalcSkillBonuses = [&] { ++bonuses; };
  RoleHookSet().renewPaymentPictures = [&] { ++pictures; };
  WorldEntryWriter w;
  OwnRole().ApplyWorldEntryRecord(w.Body());
  EXPECT_EQ(assistant, 1);
  EXPECT_EQ(bonuses, 1);
  EXPECT_EQ(pictures, 0);
  // Only the channel word differs from the first record, so the renewal counted below is due to
  // it.
  w.Tail16(19, 0x0004);
  OwnRole().ApplyWorldEntryRecord(w.Body());
  EXPECT_EQ(OwnRole().EntryValues.TopUpChannels, 4);
  EXPECT_EQ(pictures, 1);
}

TEST_F(RoleRecordTest, TheTestServersWorldEntryIsReadWhole) {
  // Message 30 of the local server: 4 clock bytes, then n, items and equipment, the 50-byte
  // figure block, then the attribute block and the tail.
  test_server::PlayCharacter c;
  c.id = kOwnId;
  c.name = "Hero";
  c.nickname = "Nick";
  c.face = 4;
  c.attributes = {11, 12, 13, 14, 15, 16, 17};
  const Bytes body = test_server::WorldEntryBody(c);
  // WordAt counts from 1, so 5 is the word right after the four clock bytes, while figureAt below
  // is an offset from 0.
  const std::size_t n = WordAt(body, 5);
  const std::size_t figureAt = 4 + 2 + 5 * n + 45;
  ASSERT_GE(body.size(), figureAt + 50);
  Own().FillFromOwnEntry(body.substr(figureAt, 50));
  // The role's record has neither the clock nor the figure block. Leaving the figure in would
  // shift each block field by 50 bytes.
  OwnRole().ApplyWorldEntryRecord(body.substr(4, figureAt - 4) + body.substr(figureAt + 50));
  EXPECT_EQ(Own().GetName(), "Hero");
  EXPECT_EQ(Own().GetX(), 1200);
  EXPECT_EQ(Own().GetY(), 900);
  EXPECT_EQ(Own().MapId, test_server::play::kStartMap);
  EXPECT_GE(DWordOf(body), 0);  // a game clock the scene can hold
  EXPECT_EQ(OwnRole().Money, 1000u);
  EXPECT_EQ(OwnRole().MaxQi, 200);
  EXPECT_EQ(OwnRole().Strength, 11);
  // The attributes run from 11 to 17, so Strength and Constitution pin the first and the last of
  // them.
  EXPECT_EQ(OwnRole().Constitution, 17);
  EXPECT_EQ(OwnRole().Morality, 0);
  EXPECT_EQ(OwnRole().Appearance, 4);
  EXPECT_EQ(OwnRole().EntryValues.AssistantSwitch, 1u);
  EXPECT_EQ(OwnRole().EntryValues.OrgBattleScheduleFlag, 1) << "the keeper's siege view is open";
}

TEST_F(RoleRecordTest, SettlingAfterAMapEntry) {
  struct Case {
    std::uint8_t mode;
    float before;
    float after;
  };
  // Mode 0 brings 900 down to 750 but leaves 500 alone, mode 1 clears the distance and mode 2
  // keeps it. WorkStep is reset in all of them.
  const Case cases[] = {{0, 900.0f, 750.0f}, {0, 500.0f, 500.0f}, {1, 900.0f, 0.0f}, {2, 900.0f, 900.0f}};
  for (const Case& c : cases) {
    OwnRole().WalkResetMode = c.mode;
    OwnRole().WalkedDistance = c.before;
    OwnRole().WorkStep = 5;
    OwnRole().SettleAfterMapEntry();
    EXPECT_EQ(OwnRole().WalkedDistance, c.after) << int(c.mode) << " " << c.before;
    EXPECT_EQ(OwnRole().WorkStep, 0);
  }
}

TEST_F(RoleRecordTest, StatusFlagsOnTheOwnMan) {
  Tqe_Role& r = OwnRole();
  // The marks are set beforehand, so that a mark the update clears can be told from one it leaves
  // alone.
  Own().MarkOverride1 = 1;
  Own().ExtraMarks[0] = 1;
  Own().ExtraMarks[1] = 1;
  r.Status[11] = 1;
  r.Status[15] = 1;
  r.Status[22] = 1;
  r.UpdateStatusFlags();
  EXPECT_EQ(Own().MarkFlags, 0x80);
  EXPECT_EQ(Own().MarkOverride1, 1);  // status 15 is on: left alone
  EXPECT_EQ(Own().ExtraMarks[0], 0);  // status 21 off
  EXPECT_EQ(Own().ExtraMarks[1], 1);  // status 22 on

  // The figure still has 0x80 from the first update. The 0 expected below shows that MarkFlags is
  // built anew and not added to.
  r.Status = {};
  r.Status[15] = r.Status[17] = r.Status[19] = 1;
  r.Status[2] = r.Status[10] = 1;
  // The bits already set must survive: 0x05 with 0xC0 added gives 0xC5.
  Own().StatusKind = 0x05;
  r.UpdateStatusFlags();
  EXPECT_EQ(Own().MarkFlags, 0);
  EXPECT_EQ(Own().StatusKind, 0xC5);
}

// Status 10 coming on makes the shown inventory window hide and let go of what it carries.
TEST_F(RoleRecordTest, StatusTenHidesTheInventoryWindow) {
  Tqe_Role& r = OwnRole();
  int hidden = 0;
  RoleHookSet().hideInventoryForStatus = [&] { ++hidden; };
  r.Status = {};
  // The neighbouring status 9 must not trigger the hook, which pins the index to 10.
  r.Status[9] = 1;
  r.UpdateStatusFlags();
  EXPECT_EQ(hidden, 0);
  r.Status[10] = 1;
  r.UpdateStatusFlags();
  EXPECT_EQ(hidden, 1);
}

TEST_F(RoleRecordTest, ItemListRules) {
  Tqe_Role& r = OwnRole();
  // Values 1 to 5 land at indexes 0 to 4, so removing value 3 opens a hole at index 2.
  for (std::uint16_t v = 1; v <= 5; ++v) ASSERT_TRUE(r.AddItem({kRecordSword, v, 0}, ItemState::Ready));
  ASSERT_TRUE(r.RemoveItem({kRecordSword, 3, 0}, ItemState::Ready));
  // Value 4 is in the list as Ready. The state is part of the match, so asking with another state
  // removes nothing.
  EXPECT_FALSE(r.RemoveItem({kRecordSword, 4, 0}, static_cast<ItemState>(17)));  // another state
  ASSERT_TRUE(r.AddItem({kRecordSword, 9, 0}, ItemState::Ready));
  EXPECT_EQ(r.ItemList(1).Entries[2].Value, 9);  // the hole is reused
  EXPECT_EQ(r.ItemList(1).Length, 5);
  EXPECT_FALSE(r.AddItem({kOddItem, 1, 0}, ItemState::Ready));

  // The list goes from 1, 2, 9, 4, 5 to 1, 9, 5: compacting closes the holes and keeps the order.
  r.RemoveItem({kRecordSword, 2, 0}, ItemState::Ready);
  r.RemoveItem({kRecordSword, 4, 0}, ItemState::Ready);
  r.CompactItemLists();
  ASSERT_EQ(r.ItemList(1).Length, 3);
  EXPECT_EQ(r.ItemList(1).Entries[0].Value, 1);
  EXPECT_EQ(r.ItemList(1).Entries[1].Value, 9);
  EXPECT_EQ(r.ItemList(1).Entries[2].Value, 5);

  while (r.TotalItemCount < Tqe_Role::kTotalItemRoom) ASSERT_TRUE(r.AddItem({kRecordHerb, 1, 0}, ItemState::Ready));
  // The token would go to list 5, which is still empty, so it is the common total that refuses it
  // and not a full list.
  EXPECT_FALSE(r.AddItem({kToken, 1, 0}, ItemState::Ready));  // all lists together hold 515 at most
}

TEST_F(RoleRecordTest, CategoriesChooseTheItemListsAndTheGridsSeeListsOneToFour) {
  struct Case {
    std::uint8_t category;
    int list;
  };
  // The rows sit on both sides of each change of list, such as 9 and 10 or 17 and 18, and cover
  // the single categories 34, 45 and 50 that break a range.
  const Case cases[] = {{0, 1},  {9, 1},  {10, 2}, {17, 2}, {18, 3}, {33, 3}, {34, 4}, {35, 3}, {39, 3}, {40, 5},
                        {43, 5}, {44, 3}, {45, 4}, {46, 3}, {47, 3}, {48, 0}, {49, 0}, {50, 5}, {51, 0}, {255, 0}};
  for (const Case c : cases) {
    EXPECT_EQ(ItemListOfCategory(c.category), c.list) << int(c.category);
    EXPECT_EQ(IsItemListKind4(c.category), c.list == 4) << int(c.category);
    // The grids have four pages: the fifth list is on none of them.
    EXPECT_EQ(RoleGridItems().ListOfCategory(c.category), c.list == 5 ? 0 : c.list) << int(c.category);
  }
  Tqe_Role& r = OwnRole();
  ASSERT_TRUE(r.AddItem({kRecordSword, 7, 2}, static_cast<ItemState>(0x80)));  // the shop mark bit
  ASSERT_TRUE(r.AddItem({kRecordHerb, 3, 0}, ItemState::Ready));
  const std::vector<GridSourceEntry> swords = RoleGridItems().OwnItems(1);
  ASSERT_EQ(swords.size(), 1u);
  EXPECT_EQ(swords[0].ItemId, kRecordSword);
  EXPECT_EQ(swords[0].Value, 7);
  EXPECT_EQ(swords[0].Sub, 2);
  EXPECT_EQ(swords[0].State, 0x80);
  EXPECT_EQ(RoleGridItems().OwnItems(3).size(), 1u);
  EXPECT_TRUE(RoleGridItems().OwnItems(5).empty());
  EXPECT_TRUE(RoleGridItems().ChildItems(1).empty());
}

}  // namespace
}  // namespace xv::test
