// The handlers of the own character's state updates and of the map's population and state: a
// body in, the own character, the men and the notices out; a body cut short ends its message
// with the entries before the cut applied.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_wiring.h"
#include "messages/own_state_messages.h"
#include "support/common/temp_dir.h"
#include "support/world/world_entry_writer.h"
#include "world/characters/world_population.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;
using fixture::BodyWriter;

constexpr std::uint16_t kSword = 11001;    // category 5: list 1
constexpr std::uint16_t kHerb = 20001;     // category 20: list 3
constexpr std::uint16_t kLetter = 58137;   // the sect's warning letter
constexpr std::uint16_t kMasterLetter = 58119;
constexpr std::uint16_t kSectItem = 53820;

// The attribute block with its extension (879 bytes) as the records of messages 29 and 159
// carry it; positions are 1-based as the record format counts them.
Bytes StateRecord(const std::function<void(WorldEntryWriter&)>& fill, bool withExtension = true) {
  WorldEntryWriter w;
  fill(w);
  const Bytes body = w.Body();
  // The short form keeps 559 bytes, so anything written at position 560 or later is lost from it.
  return body.substr(2 + 45, withExtension ? WorldEntryWriter::kBlockWithExtension : 559);
}

// Runs the handlers directly on a small world with a login stage. Items must be defined before a
// test adds them, because the category decides which list they go to.
class OwnStateMessagesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ConnectPromptAnswerPorts();
    DefineItems({{kSword, 5}, {kHerb, 20}, {kLetter, 22}, {kMasterLetter, 22}, {kSectItem, 22}, {53818, 22}});
    StageCtrl()->EnterStage(kStageLogin);  // the message builder comes with the login stage
    // Sent reads the queue without emptying it, so whatever was queued during setup has to go
    // here.
    StageCtrl()->Commute().ClearSendQueues();
  }
  Tqe_StageCtrl& Ctrl() { return *StageCtrl(); }
  // Gives null for an id that is not on the map, which the tests use to see that a man has left.
  Tqe_Man* Man(std::int32_t id) { return ManManager()->ManAt(ManManager()->IndexOfId(id)); }
  std::vector<Bytes> Notes() const { return services.NoteTexts(); }
  // Counts entries over the item lists, so two separate entries of one id count as 2. Worn
  // equipment is not included.
  int CountOf(std::uint16_t id) {
    int n = 0;
    for (int list = 1; list <= Tqe_Role::kItemLists; ++list)
      for (const RoleItemEntry& e : OwnRole().ItemList(list).Entries) n += e.ItemId == id ? 1 : 0;
    return n;
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    return {queue.begin(), queue.end()};
  }
};

TEST_F(OwnStateMessagesTest, BodiesCutShortEndTheirMessageAfterTheWholeEntries) {
  using Handler = void (*)(Tqe_StageCtrl&, std::string_view);
  struct Case {
    const char* name;
    Handler handler;
    Bytes body;
  };
  // One whole attribute entry. The case for 123 appends its first four bytes again, which makes a
  // second entry that breaks off.
  const Bytes attr = BodyWriter().U8(60).Flagged(500).Body();
  const Case cases[] = {
      {"110 without its art id", HandleArtSlot, FromHex("01 05")},
      {"114 a cut entry", HandleSlotValues, BodyWriter().U8('U').U8(2).Flagged(7).Body() + FromHex("55 03 01")},
      {"118 a cut entry", HandleSkillValues, BodyWriter().U8(100).U8(0).U8(1).Flagged(7).Body() + FromHex("64")},
      {"119 a cut group", HandleItemsGranted, FromHex("21 4E 00 00 00 01 21 4E")},
      {"122 without its kind", HandleSkillsDeleted, Bytes()},
      {"122 a cut life-skill entry", HandleSkillsDeleted, FromHex("03 01 00")},
      {"123 a cut entry", HandleAttributes, attr + attr.substr(0, 4)},
      {"124 empty", HandleSectLeave, Bytes()},
      {"147 without its wear level", HandleEquipmentWear, FromHex("F9 2A 00 00 03")},
      {"153 empty", HandleItemUseStates, Bytes()},
      {"153 speed without its level", HandleItemUseStates, FromHex("05 4D 00 00 00")},
      {"159 a figure block only", HandleRoleRecord, Bytes(50, '\0')},
      {"28 without its y", HandleFollowWalk, FromHex("65 00 32")},
      {"29 without its item count", HandleCharacterFell, FromHex("4D 00 00 00 00 00 00 00 00 00 00 00")},
      {"29 items without the name block", HandleCharacterFell, Bytes(12, '\0') + FromHex("01 00") + Bytes(5, '\0')},
      {"129 empty", HandleEventCheckAnswer, Bytes()},
      {"130 without its sub-state", HandleManState, FromHex("4D 00 00 00 03")},
      {"161 a cut entry", HandleHunterStates, FromHex("01 00 01 4D 00 00")},
      {"162 a cut key", HandleHuntersChaseOwn, FromHex("01 00 02")},
      {"167 without its value", HandleManMarks, FromHex("4D 00 00 00 01")},
  };
  // The cases share one character and run in order, so the values checked after the loop are what
  // the whole entries left behind.
  for (const Case& c : cases) EXPECT_THROW(c.handler(Ctrl(), c.body), RangeError) << c.name;
  // The whole entries before each cut were applied.
  EXPECT_EQ(OwnRole().EquippedArts[2], 7);
  EXPECT_EQ(OwnRole().BasicSkills[0].Level, 7);
  EXPECT_EQ(OwnRole().Money, 500u);
  // 21 4E is 20001 in little-endian order, the herb, and the last byte of its group is the count
  // of 1. The second group stops after its id.
  EXPECT_EQ(CountOf(kHerb), 1);
}

TEST_F(OwnStateMessagesTest, AttributeAndSlotEntriesReachTheOwnCharacter) {
  Tqe_Role& r = OwnRole();
  // Attribute 60 is the money and 22 is Jing. Number 200 matches no field checked here and passes
  // without an error. The money needs the full unsigned range.
  HandleAttributes(Ctrl(), BodyWriter().U8(60).Flagged(4000000000).U8(22).Flagged(120).U8(200).Flagged(5).Body());
  EXPECT_EQ(r.Money, 4000000000u);
  EXPECT_EQ(r.Jing, 120);
  // A value outside its attribute's width ends the message.
  EXPECT_THROW(HandleAttributes(Ctrl(), BodyWriter().U8(22).Flagged(70000).U8(60).Flagged(1).Body()), RangeError);
  EXPECT_EQ(r.Money, 4000000000u);

  // ('>', 9, 31): fainted, shown on the own man; ('U', 14, art); then an index past the slots.
  HandleSlotValues(Ctrl(), BodyWriter().U8('>').U8(9).Flagged(31).U8('U').U8(14).Flagged(3101).U8('X').U8(99).Flagged(1).Body());
  EXPECT_EQ(r.Status[9], 31);
  // Storing status 9 is not enough: the own man on the map has to show it as well, as bit 0x02 of
  // his marks.
  EXPECT_EQ(Own().MarkFlags & 0x02, 0x02);
  EXPECT_EQ(r.EquippedArts[14], 3101);
  // Index 28 is refused, while the role record test below fills index 27. The next line refuses
  // 40000, which is above the signed 16-bit limit of 32767.
  EXPECT_THROW(HandleSlotValues(Ctrl(), BodyWriter().U8('>').U8(28).Flagged(1).Body()), RangeError);
  EXPECT_THROW(HandleSlotValues(Ctrl(), BodyWriter().U8('>').U8(1).Flagged(40000).Body()), RangeError);
}

TEST_F(OwnStateMessagesTest, SkillEntriesByGroupAndKind) {
  Tqe_Role& r = OwnRole();
  // An entry is a group, an index, a kind and a value. Group 100 is the basic skills, 181 the
  // martial arts and 190 the life skills; kind 1 is the level and kind 2 the proficiency, which
  // may be negative. Group 7 is unknown and passes without effect.
  HandleSkillValues(Ctrl(), BodyWriter().U8(100).U8(3).U8(1).Flagged(55).U8(100).U8(3).U8(2).Flagged(-9).Body() +
                                BodyWriter().U8(181).U8(49).U8(4).Flagged(3001).U8(190).U8(10).U8(1).Flagged(80).Body() +
                                BodyWriter().U8(181).U8(0).U8(5).Flagged(0).U8(190).U8(0).U8(3).Flagged(0).Body() +
                                BodyWriter().U8(100).U8(0).U8(3).Flagged(0).U8(7).U8(0).U8(1).Flagged(1).Body());
  EXPECT_EQ(r.BasicSkills[3].Level, 55);
  EXPECT_EQ(r.BasicSkills[3].Proficiency, -9);
  EXPECT_EQ(r.MartialArts[49].Id, 3001);
  EXPECT_EQ(r.LifeSkills[10].Level, 80);
  // Nothing clears the queue during the test, so these three messages are the whole output of the
  // long body, and their order counts.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{FromHex("96 CA"), FromHex("31 0C 06"), FromHex("2D 03")}));
  EXPECT_THROW(HandleSkillValues(Ctrl(), BodyWriter().U8(100).U8(15).U8(1).Flagged(1).Body()), RangeError);
  EXPECT_THROW(HandleSkillValues(Ctrl(), BodyWriter().U8(190).U8(0).U8(1).Flagged(256).Body()), RangeError);
}

TEST_F(OwnStateMessagesTest, ArtSlotItemsGrantedAndSkillsDeleted) {
  Tqe_Role& r = OwnRole();
  r.EquippedArts[4] = 2001;
  // D1 07 is 2001, which slot 4 already holds. The server repeating the present art means the
  // change was refused, hence the failure notice.
  HandleArtSlot(Ctrl(), FromHex("04 D1 07"));  // the art the slot holds already
  // D2 07 is 2002 and slot 5 held something else, so it is stored without a notice.
  HandleArtSlot(Ctrl(), FromHex("05 D2 07"));
  EXPECT_EQ(Notes(), std::vector<Bytes>{GbkString<"武功切换失败, 请稍候再试">()});
  EXPECT_EQ(r.EquippedArts[5], 2002);
  EXPECT_THROW(HandleArtSlot(Ctrl(), FromHex("0F 01 00")), RangeError);

  // Each answer rebuilds the martial-arts window and the battle's usable arts, a refused one too.
  std::vector<std::string> calls;
  RoleHookSet().refreshMartialArtsWindow = [&calls] { calls.push_back("window"); };
  RoleHookSet().rebuildSkillTables = [&calls] { calls.push_back("battle"); };
  // Slot 5 already holds 2002, so this counts as a refusal and still has to rebuild both. The next
  // call empties slot 6 and does the same.
  HandleArtSlot(Ctrl(), FromHex("05 D2 07"));
  HandleArtSlot(Ctrl(), FromHex("06 00 00"));
  EXPECT_EQ(calls, (std::vector<std::string>{"window", "battle", "window", "battle"}));
  // Slot 15 is out of range and must be refused before either rebuild, so the count stays at 4.
  EXPECT_THROW(HandleArtSlot(Ctrl(), FromHex("0F 01 00")), RangeError);
  EXPECT_EQ(calls.size(), 4u);

  // Count 0 of the master's letter: nothing added, the warning shown all the same.
  services.Notes.clear();
  // A group is an id, two further values and a count in the last byte. The herb's 2 is therefore
  // the amount added, not its 3 or 1.
  HandleItemsGranted(Ctrl(), BodyWriter().U16(kMasterLetter).U16(0).U8(0).U8(0).U16(kHerb).U16(3).U8(1).U8(2).Body());
  EXPECT_EQ(CountOf(kMasterLetter), 0);
  EXPECT_EQ(CountOf(kHerb), 2);
  EXPECT_EQ(Notes(), std::vector<Bytes>{GbkString<"你的师父寄警告函给你  ">()});

  // Kind 2: an art held in two entries and two equipped slots leaves all of them; the list closes up.
  r.MartialArts[0] = {1, 10, 5, 2001};
  r.MartialArts[1] = {1, 20, 5, 2002};
  r.MartialArts[2] = {1, 30, 5, 2001};
  r.MartialArts[3] = {1, 40, 5, 2003};
  r.ArtCount = 4;
  r.EquippedArts[7] = 2001;
  services.Notes.clear();
  HandleSkillsDeleted(Ctrl(), FromHex("02 D1 07"));
  // Two of four entries go, and 2002 and 2003 move up in their old order. The freed places must be
  // emptied too, or the old ids would remain behind the count.
  EXPECT_EQ(r.ArtCount, 2);
  EXPECT_EQ(r.MartialArts[0].Id, 2002);
  EXPECT_EQ(r.MartialArts[1].Id, 2003);
  EXPECT_EQ(r.MartialArts[2].Id, 0);
  EXPECT_EQ(r.EquippedArts[4], 0);
  EXPECT_EQ(r.EquippedArts[7], 0);
  EXPECT_EQ(Notes(), std::vector<Bytes>{GbkString<"删除成功">()});
  // Kind 3: the life skill takes the new level and loses its proficiency.
  r.LifeSkills[4] = {50, 999};
  // The index is a 16-bit 4 and the new level is 0A, which is 10.
  HandleSkillsDeleted(Ctrl(), FromHex("03 04 00 0A"));
  EXPECT_EQ(r.LifeSkills[4].Level, 10);
  EXPECT_EQ(r.LifeSkills[4].Proficiency, 0);
  // 0B is index 11, one past the life skill at index 10 that another test writes.
  EXPECT_THROW(HandleSkillsDeleted(Ctrl(), FromHex("03 0B 00 01")), RangeError);
}

TEST_F(OwnStateMessagesTest, LeavingTheSectBySubCode) {
  constexpr std::uint16_t kArt = 3001;
  Tqe_Role& r = OwnRole();
  const auto hold = [&r](std::uint16_t id, int n) {
    for (int i = 0; i < n; ++i) r.AddItem({id, 0, 0}, ItemState::Ready);
  };
  struct Case {
    std::uint8_t sub;
    int lettersLeft, sectItemsLeft, level;
    std::uint16_t faction;
    std::vector<Bytes> notes;
  };
  const Bytes left = GbkString<"你已经脱离门派">();
  // Sub-codes 1 and 5 take four of five letters and one of two sect items and clear the faction; 1
  // also halves the skills. Code 2 changes nothing. Code 3 lowers the skills from 100 to 80
  // without a notice. Code 4 takes one sect item and halves the skills but leaves the faction id
  // at 12.
  const Case cases[] = {
      {1, 1, 1, 50, 0, {left}},
      {2, 5, 2, 100, 12, {GbkString<"无法背叛门派">()}},
      {3, 5, 2, 80, 12, {}},
      {4, 5, 1, 50, 12, {left}},
      {5, 1, 1, 100, 0, {left}},
  };
  for (const Case& c : cases) {
    // Everything a sub-code can change is set again for each case, since a case would otherwise
    // start from the losses of the one before.
    r.ClearItemLists();
    hold(kLetter, 5);
    hold(kSectItem, 2);
    for (RoleSkill& s : r.BasicSkills) s = {100, 70};
    r.MartialArts[0] = {};
    r.MartialArts[0].Id = kArt;
    r.MartialArts[0].Level = 1;
    r.ArtCount = 1;
    r.SetFactionId(12);
    FactionManager()->OwnSectFlag = 1;
    services.Notes.clear();
    HandleSectLeave(Ctrl(), Bytes(1, static_cast<char>(c.sub)));
    EXPECT_EQ(CountOf(kLetter), c.lettersLeft) << int(c.sub);
    EXPECT_EQ(CountOf(kSectItem), c.sectItemsLeft) << int(c.sub);
    EXPECT_EQ(r.BasicSkills[6].Level, c.level) << int(c.sub);
    // The martial arts stay as they were, a level-1 art too.
    EXPECT_EQ(r.MartialArts[0].Id, kArt) << int(c.sub);
    EXPECT_EQ(r.MartialArts[0].Level, 1) << int(c.sub);
    EXPECT_EQ(r.GetFactionId(), c.faction) << int(c.sub);
    // The flag is cleared by the other four codes, including 3 and 4, which leave the faction id
    // in place. The flag and the id therefore have to be checked apart.
    EXPECT_EQ(FactionManager()->OwnSectFlag, c.sub == 2 ? 1 : 0) << int(c.sub);
    EXPECT_EQ(Notes(), c.notes) << int(c.sub);
  }
}

TEST_F(OwnStateMessagesTest, EventItemsLeaveTheOwnCharacterWholly) {
  DefineItems({{kSword, 5}, {58184, 22}, {58194, 22}, {33727, 22}, {58195, 22}});
  Tqe_Role& r = OwnRole();
  r.ClearItemLists();
  // Several pieces are held of some ids, so removing a single one of each would not pass. 58195
  // directly follows the event item 58194 and must stay.
  const std::pair<std::uint16_t, int> held[] = {{kSword, 1}, {58184, 2}, {58194, 1}, {33727, 3}, {58195, 1}};
  for (const auto& [id, n] : held)
    for (int i = 0; i < n; ++i) r.AddItem({id, 0, 0}, ItemState::Ready);
  Ctrl().DropEventItems();
  const std::pair<std::uint16_t, int> left[] = {{kSword, 1}, {58184, 0}, {58194, 0}, {33727, 0}, {58195, 1}};
  for (const auto& [id, n] : left) EXPECT_EQ(CountOf(id), n) << id;
}

TEST_F(OwnStateMessagesTest, EquipmentWearAndItemUseStates) {
  Tqe_Role& r = OwnRole();
  r.Equipment[5] = {kSword, 3, 9, 0};
  Own().SetLook(6, kSword, 9, 3);
  // The body names the piece by id, second value and present wear, then gives the new wear: 9
  // becomes 4.
  HandleEquipmentWear(Ctrl(), BodyWriter().U16(kSword).U16(3).U8(9).U8(4).Body());
  EXPECT_EQ(r.Equipment[5].SubValue, 4);
  ASSERT_EQ(services.Notes.size(), 1u);
  EXPECT_EQ(services.Notes[0].second, 1);
  // The piece is now found by wear 4, the value just stored. The new wear of 0 takes it off
  // altogether.
  HandleEquipmentWear(Ctrl(), BodyWriter().U16(kSword).U16(3).U8(4).U8(0).Body());
  EXPECT_EQ(r.Equipment[5].ItemId, 0);
  EXPECT_EQ(Own().Look[2].ItemId, 0) << "the worn-out weapon leaves the own man's look";

  // Speed: 21 for the own character says light body, 20 its end, 19 nothing; the speed changes.
  struct SpeedCase {
    std::uint8_t level;
    std::int32_t speed;
    std::vector<Bytes> notes;
  };
  // The speeds follow 14 * level - 20: 21 gives 274, 20 gives 260, 19 gives 246, and the 30 used
  // below gives 400.
  const SpeedCase speeds[] = {{21, 274, {GbkString<"你感到身轻如燕...">()}},
                              {20, 260, {GbkString<"轻功效果已结束">()}},
                              {19, 246, {}}};
  for (const SpeedCase& c : speeds) {
    services.Notes.clear();
    HandleItemUseStates(Ctrl(), BodyWriter().U8(5).U32(kOwnId).U8(c.level).Body());
    EXPECT_EQ(Notes(), c.notes) << int(c.level);
    EXPECT_EQ(Own().Speed, c.speed) << int(c.level);
  }
  services.Notes.clear();
  // Kind 6 sets the speed as kind 5 does but stays silent, even at a level above 20.
  HandleItemUseStates(Ctrl(), BodyWriter().U8(6).U32(kOwnId).U8(30).Body());  // no notices
  EXPECT_TRUE(Notes().empty());
  EXPECT_EQ(Own().Speed, 400);

  HandleItemUseStates(Ctrl(), FromHex("01"));
  EXPECT_EQ(Own().MarkFlags & 0x40, 0x40) << "the guardian smoke shows on the own man";
  HandleItemUseStates(Ctrl(), FromHex("02"));
  EXPECT_EQ(Own().MarkFlags & 0x40, 0);
  EXPECT_EQ(Notes(), (std::vector<Bytes>{GbkString<"使用守护者之烟">(), GbkString<"守护者之烟失效了">()}));
  HandleItemUseStates(Ctrl(), FromHex("03"));
  EXPECT_TRUE(Ctrl().InContest);
}

TEST_F(OwnStateMessagesTest, TheRoleRecordFillsTheOwnManAndTheOwnCharacter) {
  const Bytes record = StateRecord([](WorldEntryWriter& w) {
    // The standing is stored 2000 higher than its value, so 1990 becomes -10 and the later 2005
    // becomes 5.
    w.Block16(1, 900).Block16(3, 850).Block32(88, 123456).Block16(161, 1990).Block8(517, 4);
    w.Block32(138, 0x01020304);               // the birth record
    // The position works out as 560 + 306 + 12 = 878, so the two bytes are the last of the
    // 879-byte block. The extension's statuses start at 21, which makes the seventh word status
    // 27.
    w.Block16(560 + 34 * 9 + 2 * 6, 17);  // status 27, from the extension
  });
  HandleRoleRecord(Ctrl(), FigureBlock(kOwnId, "Hero", "Nick", 1000, 640, 480) + record);
  Tqe_Role& r = OwnRole();
  EXPECT_EQ(r.MaxJing, 900);
  EXPECT_EQ(r.Jing, 850);
  EXPECT_EQ(r.Money, 123456u);
  EXPECT_EQ(r.Morality, -10);
  EXPECT_EQ(r.Status[27], 17);
  // The number 0x01020304 is written lowest byte first, so the first byte of the record is 04.
  EXPECT_EQ(r.BirthRecord[0], 0x04);
  EXPECT_EQ(r.EntryValues.BirthWord, 0u) << "only the world entry hands the birth word on";
  EXPECT_EQ(Own().GetName(), "Hero");
  EXPECT_EQ(Own().GetX(), 640);
  // The own man keeps a copy of the standing for display. It changes when the refresh runs, not
  // when the character's field is set.
  EXPECT_EQ(Own().Morality, -10) << "the display refresh ran";

  // A standing above the field's room ends the record there: the fields before it are applied,
  // the own man is not refreshed.
  const Bytes bad = StateRecord([](WorldEntryWriter& w) { w.Block32(88, 1).Block16(161, 40000).Block8(517, 6); });
  EXPECT_THROW(HandleRoleRecord(Ctrl(), FigureBlock(kOwnId, "Other", "", 1000, 1, 1) + bad), RangeError);
  EXPECT_EQ(r.Money, 1u);
  EXPECT_EQ(r.Appearance, 4);
  EXPECT_EQ(r.Morality, -10);
  // The figure block is read ahead of the attributes, so the new name is already in place when the
  // record fails.
  EXPECT_EQ(Own().GetName(), "Other");
  r.Money = 123456;

  // Without the extension: every attribute, no status beyond 20 and no display refresh.
  const Bytes base = StateRecord([](WorldEntryWriter& w) { w.Block32(88, 77).Block16(161, 2005); }, false);
  HandleRoleRecord(Ctrl(), FigureBlock(kOwnId, "Hero", "", 1000, 640, 480) + base);
  EXPECT_EQ(r.Money, 77u);
  EXPECT_EQ(r.Morality, 5);
  EXPECT_EQ(r.Status[27], 17);
  EXPECT_EQ(Own().Morality, -10);
}

TEST_F(OwnStateMessagesTest, AFallenCharacterLeavesOrTheOwnItemsAreReadAgain) {
  ManManager()->AddMan(20001);
  const Bytes figure(50, '\0');
  // The last number before the figure block is the item count, 0 here, so the figure block follows
  // directly.
  const Bytes other = BodyWriter().U32(20001).U16(0).U16(1).U16(2).U16(3).U16(0).Body() + figure;
  HandleCharacterFell(Ctrl(), other);  // remains kind 0: none, the man still goes
  EXPECT_EQ(Man(20001), nullptr);

  Tqe_Role& r = OwnRole();
  r.AddItem({kHerb, 1, 1}, ItemState::Ready);
  r.Equipment[0] = {kSword, 1, 1, 0};
  // The count of 2 announces two five-byte item records, followed by the figure block and the
  // attribute block. A wrong count would shift everything behind it.
  const Bytes own = BodyWriter().U32(kOwnId).U16(4).U16(1).U16(2).U16(3).U16(2).Body() +
                    BodyWriter().U16(kSword).U16(7).U8(1).U16(kSword).U16(8).U8(1).Body() + figure +
                    StateRecord([](WorldEntryWriter& w) { w.Block32(88, 999); });
  // A target away from his position makes the stop visible; had he been standing still, the check
  // would prove nothing.
  Own().DestX = Own().GetX() + 200;  // on the way somewhere
  HandleCharacterFell(Ctrl(), own);
  EXPECT_EQ(Own().DestX, Own().GetX()) << "the own man stops where he fell";
  EXPECT_EQ(CountOf(kHerb), 0) << "the lists were emptied first";
  EXPECT_EQ(CountOf(kSword), 2);
  // Equipment is emptied as well as the lists, so the two swords counted above are the ones from
  // the message.
  EXPECT_EQ(r.Equipment[0].ItemId, 0);
  EXPECT_EQ(r.Money, 999u);
  ASSERT_NE(ManManager()->OwnMan, nullptr);
}

TEST_F(OwnStateMessagesTest, AFollowOrderWalksAGroupMemberButNotItsLeader) {
  std::vector<std::pair<std::int32_t, std::int32_t>> tile, scene, grid;
  // The three routes note their targets in separate lists, so a walk sent down the wrong route
  // shows up.
  FollowRouteSet().tileMap = [&tile](std::int32_t x, std::int32_t y) { tile.emplace_back(x, y); };
  FollowRouteSet().scene = [&scene](std::int32_t x, std::int32_t y) { scene.emplace_back(x, y); };
  FollowRouteSet().gridMap = [&grid](std::int32_t x, std::int32_t y) { grid.emplace_back(x, y); };
  // The sum 101 + 50 = 151 is odd, so the walk goes to 102. The order for 100 and 50 further down
  // has an even sum and keeps its x.
  const Bytes order = BodyWriter().U16(101).U16(50).Body();
  HandleFollowWalk(Ctrl(), order);  // no group: ignored
  Tqe_GroupManager& groups = *GroupManager();
  groups.AddGroup(20001, "");
  // The own man must be a member under another leader before an order has any effect.
  groups.AddMemberTo(20001, kOwnId);
  HandleFollowWalk(Ctrl(), order);
  Scene().SceneKind = 1;
  HandleFollowWalk(Ctrl(), BodyWriter().U16(100).U16(50).Body());
  Scene().SceneKind = 8;
  HandleFollowWalk(Ctrl(), order);
  Scene().SceneKind = 3;
  HandleFollowWalk(Ctrl(), order);  // other kinds: nothing
  using Points = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(tile, (Points{{102, 50}})) << "an odd sum moves x one on";
  EXPECT_EQ(scene, (Points{{100, 50}}));
  EXPECT_EQ(grid, (Points{{102, 50}}));
  // The leader of his own group does not follow.
  Scene().SceneKind = 0;
  groups.Clear();
  groups.AddGroup(kOwnId, "");
  groups.AddMemberTo(kOwnId, 20001);
  HandleFollowWalk(Ctrl(), order);
  // The one entry is from the first walk. Scene kind 0 would take the tile route again if the
  // leader were not left out.
  EXPECT_EQ(tile.size(), 1u);
  // The routes refer to this test's local lists and must be dropped before those go out of scope.
  FollowRouteSet() = {};
}

TEST_F(OwnStateMessagesTest, ManStatesMarksAndHunters) {
  ManManager()->AddMan(20001);
  // 21 4E 00 00 is the id 20001, lowest byte first, followed by the state and the sub-state.
  HandleManState(Ctrl(), FromHex("21 4E 00 00 03 02"));
  EXPECT_EQ(Man(20001)->MotionState, 3);
  EXPECT_EQ(Man(20001)->MotionSubState, 2);
  HandleManState(Ctrl(), FromHex("99 99 00 00 03 02"));  // not on the map: nothing
  HandleManMarks(Ctrl(), FromHex("21 4E 00 00 01 07"));
  HandleManMarks(Ctrl(), FromHex("21 4E 00 00 02 05"));
  // Kind 3 carries a 9 that must not reach either field, as the 7 and the 5 checked below show.
  HandleManMarks(Ctrl(), FromHex("21 4E 00 00 03 09"));
  ASSERT_NE(Man(20001)->Player(), nullptr);
  EXPECT_EQ(Man(20001)->Player()->MarkByte, 7) << "the mark byte is the man's player entry's";
  EXPECT_EQ(Man(20001)->RankTitle, 5) << "the title number is his life-skill title";
  // No value is checked for this call and the ones after it; they pass as long as the handlers
  // read these bodies without throwing.
  HandleHunterStates(Ctrl(), FromHex("01 00 01 4D 00 00 00"));
  HandleHuntersChaseOwn(Ctrl(), FromHex("01 00 02 00"));
  HandleEventCheckAnswer(Ctrl(), FromHex("01"));
  HandleEventCheckAnswer(Ctrl(), FromHex("07"));
  HandleMapMarkers(Ctrl(), Bytes(66, '\x01'));
}

TEST_F(OwnStateMessagesTest, TheOwnManStandingAgainEndsAnAutomaticWorkThatCannotGoOn) {
  Tqe_Role& r = OwnRole();
  // Puts the man at work, then reports him standing with state 0. The earlier motion state has to
  // be set before the message, because what follows depends on the state he is leaving.
  const auto stand = [&](std::uint8_t before) {
    r.AutoWorkMode = 2;
    r.AutoWorkKind = 3;
    r.WorkStep = 5;
    Own().MotionState = before;
    HandleManState(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).U8(0).U8(0).Body());
  };
  // From a work of state 6 nothing follows; otherwise the work goes on with the held tool, and
  // without one (none here) it ends.
  stand(6);
  EXPECT_EQ(r.AutoWorkKind, 3);
  EXPECT_EQ(r.WorkStep, 5);
  stand(3);
  EXPECT_EQ(r.AutoWorkKind, 0);
  EXPECT_EQ(r.WorkStep, 0);
  EXPECT_EQ(Own().MotionState, 0);
  // Without an automatic work mode the work is left as it was.
  r.AutoWorkMode = 0;
  r.AutoWorkKind = 3;
  r.WorkStep = 5;
  Own().MotionState = 3;
  HandleManState(Ctrl(), BodyWriter().I32(static_cast<std::int32_t>(kOwnId)).U8(0).U8(0).Body());
  EXPECT_EQ(r.AutoWorkKind, 3);
  EXPECT_EQ(r.WorkStep, 5);
}

}  // namespace
}  // namespace xv::test
