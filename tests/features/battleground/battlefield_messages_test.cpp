// Message 252 against a small battle state: the roster, the records, fighters made from them,
// moves, hits and falls, structures' pictures, ground items and field effects; and the hero files.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "features/battleground/battlefield_data.h"
#include "features/battleground/battlefield_messages.h"
#include "features/battleground/battleground_ports.h"
#include "features/battleground/rov_warkind_19_form.h"
#include "fixture_writers/battlefield_bodies.h"
#include "features/battleground/rov_dota_store.h"
#include "support/battle/battle_kit.h"
#include "world/scene/weather_manager.h"

namespace xv {
namespace {

using fixture::BattlefieldBody;

// Player ids stay far below 100000000, where the unit ids of these tests begin, so one id field in
// a message can name either.
constexpr std::int32_t kOwn = 500, kOther = 600;

// Each test starts from emptied process-wide state: hero data, ports, battle control, panel and
// current battle. The hooks write to the lists below; the tests send message bodies with Send and
// then look at records, fighters, panel and lists. StartTwo puts two players on the field. A test
// that needs a larger grid calls Field before it, because Field replaces the battle and the
// fighters with it.
class BattlefieldMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetBattlefieldData();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    FreeBattlegroundPanel();
    BattlePortSet().ownCharacterId = [] { return kOwn; };
    // The hook reads the member on each call, so a test moves time just by changing `now`.
    BattlePortSet().frameClockMs = [this] { return now; };
    ports.mapId = 17001;
    BattlegroundPortSet().notice = [this](std::string_view text, int colour) {
      notices.push_back(std::string(text) + "/" + std::to_string(colour));
    };
    BattlegroundPortSet().structureNoticeMs = [this] { return noticeStamp; };
    BattlegroundPortSet().setStructureNoticeMs = [this](std::uint32_t ms) { noticeStamp = ms; };
    // Picture and state changes go into one list, so their order and total number can be checked
    // together.
    BattlegroundPortSet().setElementPicture = [this](int g, int e, std::string_view name) {
      pictures.push_back(std::to_string(g) + "," + std::to_string(e) + "=" + std::string(name));
    };
    BattlegroundPortSet().setElementState = [this](int g, int e, std::uint8_t s) {
      pictures.push_back(std::to_string(g) + "," + std::to_string(e) + " state " + std::to_string(s));
    };
    // The hero data was reset above, so names, skill numbers and notes have to be loaded again for
    // each test.
    LoadBattlefieldBytes(&heroes, &notes);
    std::vector<std::string_view> rows(20, "....................");
    SetBattleState(test::BattleStateBuilder(rows).Kind(kBattlegroundKind).Build());
    test::LayOutTestCells(*BattleState());
    BattleState()->FighterCount = 250;
  }
  // The hooks hold this, so the ports must be reset before the fixture goes away. The battle,
  // store, weather and panel are dropped as well, so that the next test does not meet them.
  void TearDown() override {
    SetBattleState(nullptr);
    CloseDotaStore();
    FreeWeatherManager();
    FreeBattlegroundPanel();
    ResetBattlegroundPorts();
    ResetBattleCtrl();
    ResetBattlefieldData();
  }
  // A field of `side` rows and columns in place of the small one.
  void Field(int side) {
    // The row strings live in the member `grid` because `rows` only holds views of them; they must
    // stay unchanged until the battle is built.
    grid.assign(static_cast<std::size_t>(side), std::string(static_cast<std::size_t>(side), '.'));
    std::vector<std::string_view> rows(grid.begin(), grid.end());
    SetBattleState(test::BattleStateBuilder(rows).Kind(kBattlegroundKind).Build());
    test::LayOutTestCells(*BattleState());
    BattleState()->FighterCount = 250;
  }
  void Send(const BattlefieldBody& body) { HandleBattlefieldMessage(ctrl, body.Body()); }
  // Two players on records 1 and 8 with fighters made (mode 7: no new battle).
  void StartTwo(std::int32_t otherHp = 50) {
    // Roster kind 3 carries two counted lists of id and hero. The first list fills records from 1
    // on and the second from 8 on, which is why the two players land on records 1 and 8.
    Send(BattlefieldBody(3).U8(3).U8(1).I32(kOwn).U8(4).U8(1).I32(kOther).U8(9));
    fixture::BlockA own;
    own.hero = 4;
    own.skillLevels = {1, 2, 3, 4, 5};
    fixture::BlockA other;
    other.hero = 9;
    other.team = 2;
    // After each block come hit points, maximum hit points, row and column. The own player becomes
    // Side1[0] and the other one Side1[1], and the tests below index them that way.
    Send(BattlefieldBody(4).U8(7).Player(kOwn, own, 80, 100, 3, 4).Player(kOther, other, otherHp, 60, 10, 11));
  }

  test::RecordingBattlePorts ports;
  Tqe_StageCtrl ctrl;
  // The clock starts far above 10000 while the stamp is 0, so the first structure notice of a test
  // falls outside the 10 s pause between notices.
  std::uint32_t now = 100000, noticeStamp = 0;
  std::vector<std::string> notices, pictures, grid;
  const std::string heroes = fixture::HeroFileBytes(), notes = fixture::HeroNoteFileBytes();
};

TEST_F(BattlefieldMessagesTest, HeroFilesAreReadToTheirSizesAndNotesByNumber) {
  EXPECT_EQ(HeroName(4), "H4");
  EXPECT_EQ(HeroAttackReach(9), 2);
  // In the test data the last two digits of hero 4's skill numbers are skill and level: 4423 is
  // skill 2 at level 3, and 4411 is skill 1 at level 1. Many checks below depend on this.
  EXPECT_EQ(HeroSkillLevel(4, 2, 3).SkillId, 4423);
  EXPECT_EQ(HeroSkillLevel(4, 2, 3).SecondReach, 3u);
  // The sum fits 20 notes for a hero and 5 for a skill: hero 2 skips 20, skill 3 skips 10 more,
  // and level 4 is the fourth after that, so the note is 34. By the same count, hero 51 ends at
  // 1020.
  EXPECT_EQ(HeroNote(2, 3, 4), "N" + std::to_string(20 + 10 + 4));
  EXPECT_EQ(HeroNoteNumber(1020), "N1020");
  // Notes are numbered from 1, so 0 is refused like a number past the end.
  EXPECT_THROW(HeroNoteNumber(0), RangeError);
  EXPECT_THROW(HeroEntry(52), RangeError);
  // A longer file is read to its size; a short one keeps what came and ends the message.
  const std::string longer = heroes + "extra";
  EXPECT_NO_THROW(LoadBattlefieldBytes(&longer, nullptr));
  // Without this reset the names from the first load would still be there, and the checks after
  // the short file would prove nothing.
  ResetBattlefieldData();
  const std::string shorter = fixture::HeroFileBytes(2);
  // The bytes hold two whole heroes. Those two stay loaded although the call throws, and the notes
  // passed in the same call are never reached.
  EXPECT_THROW(LoadBattlefieldBytes(&shorter, &notes), GameError);
  EXPECT_EQ(HeroName(2), "H2");
  EXPECT_EQ(HeroName(3), "");
  EXPECT_EQ(HeroNoteNumber(1), "") << "no note is read after a short hero file";
  LoadBattlefieldBytes(nullptr, &notes);
  EXPECT_EQ(HeroNoteNumber(1), "") << "without the hero file neither is read";
}

TEST_F(BattlefieldMessagesTest, BlockASkillLevelsAndTheRosterKinds) {
  fixture::BlockA a;
  a.skillLevels = {1, 2, 3, 4, 5};
  BattlefieldPlayer p;
  ApplyBlockA(p, fixture::BlockABytes(a));
  EXPECT_EQ(p.SkillLevels, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
  // Kind 3 with both counts 0 changes nothing; with 7 and 7 fills all fourteen.
  Send(BattlefieldBody(3).U8(3).U8(0).U8(0));
  // Free records are searched from 1 upwards, and 0 is the answer when none is left, so 0 never
  // names a record.
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 1);
  BattlefieldBody full(3);
  full.U8(3).U8(7);
  // The ids are chosen equal to the record numbers they should reach: 1 to 7 from the first list,
  // 8 to 14 from the second.
  for (int i = 1; i <= 7; ++i) full.I32(i).U8(1);
  full.U8(7);
  for (int i = 8; i <= 14; ++i) full.I32(i).U8(2);
  Send(full);
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 0);
  EXPECT_EQ(BattlefieldPlayerRecord(14).PlayerId, 14);
  // Kind 1 with every record taken drops the entry.
  Send(BattlefieldBody(3).U8(1).I32(99).U8(3));
  EXPECT_EQ(FindBattlefieldPlayer(99), 0);
  // Subcommand 47 empties the roster, so record 1 is free again.
  Send(BattlefieldBody(47));
  EXPECT_EQ(FirstFreeBattlefieldPlayer(), 1);
}

TEST_F(BattlefieldMessagesTest, FightersAreMadeFromTheRecordsOwnAlwaysSlotZero) {
  StartTwo(0);
  TGU_Fight& f = *BattleState();
  EXPECT_EQ(f.Side1[0].Id, kOwn);
  EXPECT_EQ(f.Side1[0].Battleground.Record, 1);
  EXPECT_EQ(f.Side1[0].ShortName.View(), HeroNames(4));
  EXPECT_EQ(f.Side1[0].CellY, 3);
  const int other = 1;
  EXPECT_EQ(f.Side1[other].Id, kOther);
  // The fighter keeps the number of its record. This link lets a message that names a player
  // change both the record and the fighter.
  EXPECT_EQ(f.Side1[other].Battleground.Record, 8);
  EXPECT_EQ(f.Side1[other].Fallen, 1) << "no hit points: fallen at once";
  // The hero's figure is what the field draws for another player.
  EXPECT_EQ(f.Side1[other].NpcPicture, HeroFigures(9));
}

TEST_F(BattlefieldMessagesTest, MovesHitsAndTheOwnFall) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  // One body holds a list of moves that is read until it ends. The own entry is read like the
  // others, but its fighter stays on row 3.
  Send(BattlefieldBody(22).Move(kOther, 10, 11, 12, 11).Move(kOwn, 3, 4, 5, 5));
  EXPECT_EQ(f.Side1[1].CellY, 12);
  EXPECT_EQ(f.Side1[0].CellY, 3) << "the own hero is not moved by the server";
  // Equal hit points set neither flag; a loss sets the hit flag and the record's hit points.
  Send(BattlefieldBody(8).I32(kOther).I32(50));
  // StartTwo gave this player 50 hit points, so the first message repeats the known value and
  // counts as neither loss nor gain.
  EXPECT_EQ(f.Side1[1].HurtMark, 0);
  Send(BattlefieldBody(8).I32(kOther).I32(20));
  EXPECT_EQ(f.Side1[1].HurtMark, 1);
  EXPECT_EQ(BattlefieldPlayerRecord(8).HitPoints, 20);
  // Reaching 0 through a hit point message is enough to fall; no separate message is needed for
  // it.
  Send(BattlefieldBody(8).I32(kOther).I32(0));
  EXPECT_EQ(f.Side1[1].Fallen, 1);
  Send(BattlefieldBody(45).I32(kOwn));
  EXPECT_EQ(f.Side1[0].ResultText.Text.View(), "未命中"_gbk);
  // Subcommand 48 has no fields because it is about the own hero: it sets the fighter's watch mark
  // and changes the player's role in the battle.
  Send(BattlefieldBody(48));
  EXPECT_EQ(f.Side1[0].Battleground.Watch, 1);
  EXPECT_EQ(f.SelfRole, 6);
  // A row past the grid ends the message.
  EXPECT_THROW(Send(BattlefieldBody(22).Move(kOther, 12, 11, 251, 1)), RangeError);
}

// A unit's class byte gives its shape by its tens and its body by its units.
TEST_F(BattlefieldMessagesTest, AnAddedUnitTakesItsShapeFromTheClassByte) {
  BattlegroundPortSet().npcRecord = [](std::int32_t) {
    // The record stands in for the unit's table entry. The class byte 51 splits into 5 for Size
    // and 1 for SizeSub, and the two cell extents checked below follow from that shape.
    BattlegroundNpcRecord r;
    r.hp = r.maxHp = 900;
    r.classByte = 51;
    return std::optional<BattlegroundNpcRecord>(r);
  };
  // A unit id packs the index in the unit table and a kind: 100000000 + index * 100000 + kind.
  // Here it is 100360328, so the unit goes to Side2[3].
  const std::int32_t unit = 100000000 + 3 * 100000 + 60328;
  // The fields are the id, the camp, the cell in two bytes, three more bytes, the id of a fighter
  // the unit is bound to (0 for none) and the hit point block.
  Send(BattlefieldBody(35).I32(unit).U8(2).U8(5).U8(5).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(900, 900)));
  const Human& u = BattleState()->Side2[3];
  EXPECT_EQ(u.Size, 5);
  EXPECT_EQ(u.SizeSub, 1);
  EXPECT_EQ(u.SizeY, 1);
  EXPECT_EQ(u.SizeX, 2);
}

// A moved fighter or unit walks a path laid from its old cell: the new cell first, the old cell
// where the walk begins.
TEST_F(BattlefieldMessagesTest, AMoveLaysTheWalkPathFromTheOldCell) {
  StartTwo();
  const std::int32_t unit = 100000000 + 3 * 100000 + 60328;
  Send(BattlefieldBody(35).I32(unit).U8(2).U8(5).U8(5).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(900, 900)));
  TGU_Fight& f = *BattleState();
  struct Case {
    std::int32_t id;
    const Human* walker;
    int oldRow, oldCol, newRow, newCol;
  };
  // One case walks three rows down and the other three columns across, so a mix-up of rows and
  // columns would show. The own hero is no case, as the server does not move it.
  for (const Case& c : {Case{kOther, &f.Side1[1], 10, 11, 13, 11}, Case{unit, &f.Side2[3], 5, 5, 5, 8}}) {
    SCOPED_TRACE(c.id);
    Send(BattlefieldBody(22).Move(c.id, c.oldRow, c.oldCol, c.newRow, c.newCol));
    // The path is stored backwards: entry 0 is the target, and WalkIndex points at the entry where
    // the walk begins. The count is asserted first, because with fewer than two entries there
    // would be no walk to check.
    const WalkPathRecord& path = c.walker->WalkPath;
    ASSERT_GE(path.Count, 2);
    EXPECT_EQ(path.Entries[0].Row, c.newRow);
    EXPECT_EQ(path.Entries[0].Col, c.newCol);
    EXPECT_EQ(path.Entries[path.WalkIndex].Row, c.oldRow);
    EXPECT_EQ(path.Entries[path.WalkIndex].Col, c.oldCol);
  }
}

TEST_F(BattlefieldMessagesTest, StructuresLoseHitPointsChangePicturesAndFall) {
  CreateBattlegroundPanel();
  const std::int32_t tower = 100000000 + 3 * 100000 + 60328;
  Send(BattlefieldBody(35).I32(tower).U8(2).U8(5).U8(5).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(900, 900)));
  TGU_Fight& f = *BattleState();
  ASSERT_EQ(f.Side2[3].Id, tower);
  // The control remembers the index of this structure's unit, here 3, and goes back to -1 when the
  // structure falls.
  EXPECT_EQ(BattleCtrl().SceneEffectIndex[1], 3);
  // Two losses within 10 s: one notice. A third of the hit points is the middle stage.
  Send(BattlefieldBody(8).I32(tower).I32(600));
  // Only 5 of the 10 seconds have passed, so the second loss changes the picture but adds no
  // notice.
  now += 5000;
  Send(BattlefieldBody(8).I32(tower).I32(300));
  EXPECT_EQ(notices, std::vector<std::string>{std::string("「总督府」遭受攻击！"_gbk) + "/1"});
  // 600 of 900 is two thirds and gives the first picture. 300 of 900 is exactly one third and
  // already gives the next one, so the border belongs to the lower stage.
  EXPECT_EQ(pictures, (std::vector<std::string>{"3,0=1700101", "3,0=1700102"}));
  pictures.clear();
  // Subcommand 30 takes the unit off the field. Its entry goes out of use, the remembered index is
  // dropped, and the picture of the fallen structure is set.
  Send(BattlefieldBody(30).I32(tower));
  EXPECT_EQ(f.Side2[3].InUse, 0);
  EXPECT_EQ(BattleCtrl().SceneEffectIndex[1], -1);
  EXPECT_EQ(pictures, std::vector<std::string>{"3,0=1700103"});
  // A foreign id in the unit's entry changes nothing.
  Send(BattlefieldBody(30).I32(tower + 1));
}

TEST_F(BattlefieldMessagesTest, GateStagesByThirdsAndAFallKeepsThePictures) {
  TGU_Fight& f = *BattleState();
  // The entry is filled by hand with just the kind and the maximum, which is enough for this
  // function to pick a stage: 100 of 300 is exactly one third.
  f.Side2[2].Kind = 60329;
  f.Side2[2].MaxHp = 300;
  Trov_Warkind_19_Form::UpdateStructurePictures(2, 100, 0);
  ASSERT_EQ(pictures.size(), 10u);
  // A gate is made of ten elements spread over groups 2 and 3. Their pictures are numbered in a
  // row, so ten elements starting at 1700216 end at 1700225.
  EXPECT_EQ(pictures[0], "2,2=1700216");
  EXPECT_EQ(pictures[9], "3,9=1700225");
  pictures.clear();
  // With no hit points left, the ten elements get a state instead of a new picture.
  Trov_Warkind_19_Form::UpdateStructurePictures(2, 0, 0);
  EXPECT_EQ(pictures.size(), 10u);
  EXPECT_EQ(pictures[0], "2,2 state 5");
  pictures.clear();
  // The table holds indexes 0 to 249, so 250 is the first one refused, and it must be refused
  // before it is used to look up a fighter.
  Trov_Warkind_19_Form::UpdateStructurePictures(250, 0, 1);
  EXPECT_TRUE(pictures.empty()) << "fighters outside the table are refused";
}

TEST_F(BattlefieldMessagesTest, GroundItemsAndFieldEffects) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  // The fields are item, row, column and a count. The item number is stored in the cell itself,
  // and the pick-up below sets it back to 0.
  Send(BattlefieldBody(27).U16(41000).U16(7).U16(8).U8(2));
  EXPECT_EQ(f.Cell(7, 8).ObjectKind, 41000);
  Send(BattlefieldBody(28).I32(kOther).U16(41000).U16(7).U16(8));
  EXPECT_EQ(f.Cell(7, 8).ObjectKind, 0);
  EXPECT_TRUE(notices.empty()) << "another player's pick-up shows no notice";
  Send(BattlefieldBody(31).U16(4).U16(5).U16(4158).U8(1));
  // The first cell number of subcommand 31 ends up in CellX, while in subcommand 34 the first
  // number is CellY. The two orders must not be swapped when either handler is changed.
  Send(BattlefieldBody(31).U16(6).U16(7).U16(4254).U8(2));
  EXPECT_EQ(BattleCtrl().EffectSlots[4].Kind, 60269);
  EXPECT_EQ(BattleCtrl().EffectSlots[4].CellX, 6);
  Send(BattlefieldBody(39));
  EXPECT_EQ(BattleCtrl().EffectSlots[4].Kind, 0);
}

// 34 puts a fighter or unit on its cell at once; the own fighter's seen marks go and the view
// follows it.
TEST_F(BattlefieldMessagesTest, PlacingOnACellAtOnce) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  f.Side1[0].Battleground.Watch = 1;
  f.Cell(2, 2).Visible = 1;
  // Both flags are cleared first, so the 1s below can only come from the placing.
  f.Side1Changed = f.CommandsChanged = 0;
  Send(BattlefieldBody(34).I32(kOwn).U16(6).U16(7));
  EXPECT_EQ(f.Side1[0].CellY, 6);
  EXPECT_EQ(f.Side1[0].CellX, 7);
  EXPECT_EQ(f.Side1[0].Battleground.Watch, 0);
  EXPECT_EQ(f.Cell(2, 2).Visible, 0) << "the own fighter's placing clears every seen mark";
  EXPECT_EQ(f.Side1Changed, 1);
  EXPECT_EQ(f.CommandsChanged, 1);
  const std::int32_t unit = 100000000 + 5 * 100000 + 40000;
  Send(BattlefieldBody(35).I32(unit).U8(2).U8(5).U8(5).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(40, 50)));
  // The entry keeps its id but is out of use, so matching the id alone must not be enough to move
  // it.
  f.Side2[5].InUse = 0;
  f.Cell(3, 3).Visible = 1;
  Send(BattlefieldBody(34).I32(unit).U16(9).U16(10));
  EXPECT_EQ(f.Side2[5].InUse, 0) << "an entry out of use holds no unit to place";
  f.Side2[5].InUse = 1;
  Send(BattlefieldBody(34).I32(unit).U16(9).U16(10));
  EXPECT_EQ(f.Side2[5].CellY, 9);
  EXPECT_EQ(f.Side2[5].CellX, 10);
  EXPECT_EQ(f.Cell(3, 3).Visible, 1) << "a unit's placing keeps the seen marks";
  // Rows run from 0 to 250, and 251 throws instead of being cut to the last row.
  EXPECT_THROW(Send(BattlefieldBody(34).I32(kOther).U16(251).U16(0)), RangeError);
}

// 23 only checks, 25 is read past, 32 empties the skill's effect slot, 49 starts the cooldown of
// a passive skill slot.
TEST_F(BattlefieldMessagesTest, ItemChecksEffectClearingAndSlotCooldowns) {
  ports.mapId = 17128;
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  StartTwo();
  // Items are counted from 1 in the message and from 0 in the record, so message slot 1 is
  // Items[0].
  BattlefieldPlayerRecord(1).Items[0] = {32201, 1};
  // The port is asked anew for each message, so the test switches the check on halfway by changing
  // this variable.
  bool checking = false;
  BattlegroundPortSet().itemCheckOn = [&checking] { return checking; };
  Send(BattlefieldBody(23).I32(kOwn).U8(1).U16(32202));
  EXPECT_TRUE(notices.empty()) << "the item check is off";
  checking = true;
  Send(BattlefieldBody(23).I32(kOwn).U8(1).U16(32201));
  EXPECT_TRUE(notices.empty());
  Send(BattlefieldBody(23).I32(kOwn).U8(1).U16(32202));
  EXPECT_EQ(notices, std::vector<std::string>{std::string("物品号码不对"_gbk) + "/1"});
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Id, 32201) << "nothing else changes";
  // A record has six item slots, so slot 7 is out of range even for a message that only checks.
  EXPECT_THROW(Send(BattlefieldBody(23).I32(kOwn).U8(7).U16(1)), RangeError);
  EXPECT_NO_THROW(Send(BattlefieldBody(25).I32(1).U16(2).I32(3)));
  // The fields are not used, but they are still read: with the last four bytes missing the message
  // throws.
  EXPECT_THROW(Send(BattlefieldBody(25).I32(1).U16(2)), RangeError);

  Send(BattlefieldBody(31).U16(4).U16(5).U16(4086).U8(1));
  Send(BattlefieldBody(31).U16(6).U16(7).U16(4102).U8(2));
  // The slot is found by the skill number and not by the cell, which is 0,0 here and matches
  // neither effect. A skill number with no slot, as 4999 below, changes nothing.
  Send(BattlefieldBody(32).U16(0).U16(0).U16(4086));
  EXPECT_EQ(BattleCtrl().EffectSlots[0].Kind, 0);
  EXPECT_EQ(BattleCtrl().EffectSlots[0].CellX, 0);
  EXPECT_EQ(BattleCtrl().EffectSlots[1].Kind, 60269) << "another skill's slot stays";
  Send(BattlefieldBody(32).U16(0).U16(0).U16(4999));
  EXPECT_EQ(BattleCtrl().EffectSlots[1].Kind, 60269);

  // The slot's kind decides: 2 starts no cooldown and 1 does. A LastUse of 0 stands for never
  // used.
  panel.Slot(1).Kind = 2;
  Send(BattlefieldBody(49).U8(1));
  EXPECT_EQ(panel.Slot(1).LastUse, 0u) << "an aimed skill's slot starts nothing";
  panel.Slot(1).Kind = 1;
  Send(BattlefieldBody(49).U8(5));
  EXPECT_EQ(panel.Slot(1).LastUse, 0u);
  Send(BattlefieldBody(49).U8(1));
  EXPECT_EQ(panel.Slot(1).LastUse, now);
}

TEST_F(BattlefieldMessagesTest, PanelSkillsIconsAndCooldowns) {
  ports.mapId = 17128;
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // The panel exists before the start message, so it takes over the own record and the hero's
  // skills from it. Tests that create the panel afterwards have to set the record themselves.
  StartTwo();
  EXPECT_EQ(panel.OwnRecord, 1);
  EXPECT_EQ(panel.Slot(2).SkillId, 4421);
  // The icon number is the skill number less 4146: skill 2 at level 1 is 4421, which gives
  // Dota3_275.
  EXPECT_EQ(panel.Slot(2).IconName, "Dota3_" + std::to_string(4421 - 4146));
  EXPECT_EQ(panel.CommandMode, 0);
  EXPECT_TRUE(panel.HasPowerForSkill(1) == false);
  // A skill used: its cooldown runs; never used is ready regardless of cooldown.
  EXPECT_EQ(panel.Slot(1).LastUse, 0u);
  BattlePortSet().specialBattleOn = [] { return true; };
  BattleCtrl().StartReceived = 1;
  EXPECT_TRUE(panel.IsSkillReady(1));
  // The message names the skill and not the slot; 4411 is found in slot 1. The clock does not move
  // afterwards, so the cooldown is still running at the check below.
  Send(BattlefieldBody(24).I32(kOwn).U16(4411).U16(1).U16(1).U16(2).U16(2));
  EXPECT_EQ(panel.Slot(1).LastUse, now);
  EXPECT_EQ(panel.CommandMode, 0) << "off the first maps the command stays";
  EXPECT_FALSE(panel.IsSkillReady(1));
  // On map 17004 no icon names are chosen.
  ports.mapId = 17004;
  // The map is looked at when the skills are loaded, so changing the map number needs this call to
  // have an effect on the icons.
  panel.LoadHeroSkills();
  EXPECT_EQ(panel.Slot(1).Icon, -1);
  EXPECT_EQ(panel.Slot(1).IconName, "");
}

TEST_F(BattlefieldMessagesTest, ShortBodiesAndUnknownSubcommandsEndQuietly) {
  // The length is given for the zero byte, because the literal alone would make an empty string.
  // The last body is subcommand 5 with one byte where a four-byte id is expected, so it must
  // throw, while unknown subcommands are passed over.
  for (const std::string& body : {std::string("\x00", 1), std::string("\x01"), std::string("\x37"), std::string("\x05\x01")})
    if (body[0] == 5)
      EXPECT_THROW(HandleBattlefieldMessage(ctrl, body), RangeError);
    else
      EXPECT_NO_THROW(HandleBattlefieldMessage(ctrl, body));
}

TEST_F(BattlefieldMessagesTest, ModeOneStartsBattleKind19ThroughTheBattleEntry) {
  // It starts as true, so the false at the end proves that the start of the battle called the
  // port.
  bool chosen = true;
  BattlegroundPortSet().setHeroChosen = [&chosen](bool on) { chosen = on; };
  SetBattleState(nullptr);
  Send(BattlefieldBody(3).U8(1).I32(kOwn).U8(4));
  fixture::BlockA own;
  own.hero = 4;
  Send(BattlefieldBody(4).U8(1).Player(kOwn, own, 80, 100, 3, 4));
  ASSERT_NE(BattleState(), nullptr);
  EXPECT_EQ(BattleCtrl().BattleKind, kBattlegroundKind);
  EXPECT_EQ(BattleState()->BattleKind, kBattlegroundKind);
  EXPECT_EQ(BattleState()->Side1[0].Id, kOwn);
  EXPECT_FALSE(chosen);
  // A cut list starts no battle.
  SetBattleState(nullptr);
  // The entry breaks off after its first byte. The list has to be read before the battle is made,
  // or a half-filled battle would be left behind.
  EXPECT_THROW(Send(BattlefieldBody(4).U8(1).I32(kOwn).U8(1)), RangeError);
  EXPECT_EQ(BattleState(), nullptr);
}

// A start of a mode that begins no battle, with none running, still hands the records their
// blocks and the screen the own record; only the fighters wait for a battle.
TEST_F(BattlefieldMessagesTest, RecordsTakeTheStartBlocksWithoutABattle) {
  SetBattleState(nullptr);
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // A value other than 0 is set first, so that the 0 at the end shows the start message putting
  // the command back.
  panel.CommandMode = 2;
  // Roster kind 1 adds entries to the first free records in the order sent. The own player comes
  // second and gets record 2, which shows that the own record is looked up by id and not taken as
  // 1.
  Send(BattlefieldBody(3).U8(1).I32(kOther).U8(9).I32(kOwn).U8(4));
  fixture::BlockA own;
  own.level = 7;
  own.hero = 4;
  own.team = 2;
  Send(BattlefieldBody(4).U8(0).Player(kOwn, own, 80, 100, 3, 4));
  EXPECT_EQ(BattleState(), nullptr);
  const BattlefieldPlayer& record = BattlefieldPlayerRecord(2);
  EXPECT_EQ(record.Level, 7);
  EXPECT_EQ(record.Team, 2);
  EXPECT_EQ(record.HitPoints, 80);
  EXPECT_EQ(record.MaxHitPoints, 100);
  EXPECT_EQ(record.CellRow, 3);
  EXPECT_EQ(record.CellColumn, 4);
  EXPECT_EQ(panel.OwnRecord, 2);
  EXPECT_EQ(panel.ShownRecord, 2);
  EXPECT_EQ(panel.Slot(1).SkillId, 4411) << "the own hero's skills";
  EXPECT_EQ(panel.CommandMode, 0);
}

TEST_F(BattlefieldMessagesTest, JoinsMakeFightersAndTheOwnJoinCommandsTheHero) {
  Send(BattlefieldBody(3).U8(1).I32(kOwn).U8(4).I32(kOther).U8(9));
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  fixture::BlockA own;
  own.hero = 4;
  // Level 0 is shown as level 1, so slot 1 holds 4411. Skill 2 has level 3, so slot 2 holds 4423.
  own.skillLevels = {0, 3, 0, 0, 0};
  fixture::BlockA other;
  other.hero = 9;
  const std::string items = fixture::BlockIBytes({{{32201, 2}, {}, {}, {}, {}, {}}});
  // A join is one player entry followed by a block of six item slots.
  Send(BattlefieldBody(36).Player(kOwn, own, 50, 50, 1, 1).Raw(items));
  EXPECT_EQ(panel.CommandMode, 0);
  EXPECT_EQ(panel.Slot(1).SkillId, 4411) << "an unlearned skill shown at level 1";
  EXPECT_EQ(panel.Slot(2).SkillId, 4423);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Id, 32201);
  // The command is set to 2 by hand, so the next two joins can show that neither of them puts it
  // back to 0.
  panel.CommandMode = 2;
  Send(BattlefieldBody(36).Player(kOther, other, 50, 50, 2, 2).Raw(items));
  EXPECT_EQ(panel.CommandMode, 2) << "another player's join leaves the command";
  EXPECT_EQ(BattleState()->Side1[1].Id, kOther);
  // 37 joins without the panel's steps.
  Send(BattlefieldBody(37).Player(kOwn, own, 50, 50, 1, 1).Raw(items));
  EXPECT_EQ(panel.CommandMode, 2);
}

TEST_F(BattlefieldMessagesTest, CellsReachTheGridsLastIndex) {
  // Rows and columns then run from 0 to 250, so the last index the handler accepts is also a real
  // cell. The field must come before StartTwo, since a new battle has no fighters.
  Field(251);
  StartTwo();
  Send(BattlefieldBody(22).Move(kOther, 10, 11, 250, 250));
  EXPECT_EQ(BattleState()->Side1[1].CellY, 250);
  EXPECT_THROW(Send(BattlefieldBody(27).U16(1).U16(251).U16(0).U8(1)), RangeError);
}

TEST_F(BattlefieldMessagesTest, HeroChoiceNoticeOnlyForPlayersOnLine) {
  std::vector<std::uint16_t> hidden;
  bool chosen = false;
  // An empty optional means that the player is not on line. The own id gets it here, so the first
  // message below must do nothing at all.
  BattlegroundPortSet().onlinePlayerName = [](std::int32_t id) -> std::optional<std::string> {
    if (id == kOther) return std::string("bob");
    return std::nullopt;
  };
  BattlegroundPortSet().deactivateMapNpc = [&hidden](std::uint16_t npc) { hidden.push_back(npc); };
  BattlegroundPortSet().setHeroChosen = [&chosen](bool on) { chosen = on; };
  ports.mapId = 17004;
  Send(BattlefieldBody(2).I32(kOwn).U8(3).U8(12));
  EXPECT_TRUE(notices.empty());
  EXPECT_FALSE(chosen) << "the own character off line sets no flag";
  Send(BattlefieldBody(2).I32(kOther).U8(0).U8(12));
  EXPECT_EQ(notices, std::vector<std::string>{"bob" + GbkString<" 选择了 ">() + " " + std::string(HeroNames(0)) + "/0"});
  // Both messages carry the byte 12, but the list has one entry, so the player who is off line
  // hides no figure on the map either.
  EXPECT_EQ(hidden, std::vector<std::uint16_t>{20262});
  // Hero numbers end at 51, so 52 is refused.
  EXPECT_THROW(Send(BattlefieldBody(2).I32(kOther).U8(52).U8(1)), RangeError);
}

TEST_F(BattlefieldMessagesTest, RecordValuesFollowTheServer) {
  StartTwo();
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // The panel was created after the start message and has missed it, so the own and shown records
  // are set by hand.
  panel.OwnRecord = panel.ShownRecord = 1;
  TGU_Fight& f = *BattleState();
  // 9 reaches the record only through a fighter.
  f.Side1[1].InUse = 0;
  // The other player's entry is passed over, as its fighter is out of use, but the list goes on to
  // the own player's 33.
  Send(BattlefieldBody(9).I32(kOther).I32(70).I32(kOwn).I32(33));
  EXPECT_EQ(BattlefieldPlayerRecord(8).Power, 0);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Power, 33);
  EXPECT_EQ(f.Side1[0].Mp, 33);
  // 21 slot 5 changes the record only; slot 2 of the own player reaches the panel.
  Send(BattlefieldBody(21).I32(kOwn).U8(5).U8(9).U8(2).I32(kOwn).U8(2).U8(4).U8(1));
  // Skill slots are counted from 1 in the message, so slot 5 is SkillLevels[4]. The own player's
  // slot 2 rises to level 4, which is skill 4424 in the panel.
  EXPECT_EQ(BattlefieldPlayerRecord(1).SkillLevels[4], 9);
  EXPECT_EQ(panel.Slot(2).SkillId, 4424);
  EXPECT_THROW(Send(BattlefieldBody(21).I32(kOwn).U8(6).U8(1).U8(0)), RangeError);
  // 41 with an equal level, or for another player, starts no animation.
  const std::int32_t before = BattleCtrl().AnimCounters[71];
  // Each entry holds an id, a level and the unspent points. Only a changed level of the own player
  // raises the counter, as the next message shows.
  Send(BattlefieldBody(41).I32(kOwn).U8(1).U8(0).I32(kOther).U8(9).U8(0));
  EXPECT_EQ(BattleCtrl().AnimCounters[71], before);
  Send(BattlefieldBody(41).I32(kOwn).U8(2).U8(3));
  EXPECT_EQ(BattleCtrl().AnimCounters[71], before + 1);
  EXPECT_EQ(BattlefieldPlayerRecord(1).UnspentPoints, 3);
  // 12 takes a signed bonus; 50..54 leave the fields as they are; 19 and 20 go through fighters.
  Send(BattlefieldBody(12).I32(kOther).I16(-4).U16(0));
  Send(BattlefieldBody(53).I32(kOther).U16(5).U16(0));
  EXPECT_EQ(BattlefieldPlayerRecord(8).AttackBonus, -4);
  Send(BattlefieldBody(19).I32(kOther).U8(6).I32(77).U8(1));
  EXPECT_EQ(BattlefieldPlayerRecord(8).SightRange, 6);
  EXPECT_EQ(f.Side1[1].Battleground.SightRadius, 6);
}

// The per-record lists: each block or value lands in its record (an unknown id is skipped and
// the list goes on), and blocks A and B and the step word reach the record's fighter too.
TEST_F(BattlefieldMessagesTest, RecordListsReachTheRecordsAndTheirFighters) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  fixture::BlockA a;
  a.level = 9;
  a.hero = 9;
  a.team = 3;
  // Id 999 has no record, but its block must still be read to its full length, or the next id
  // would be taken from the middle of it.
  Send(BattlefieldBody(5).I32(999).Raw(fixture::BlockABytes({})).I32(kOther).Raw(fixture::BlockABytes(a)));
  EXPECT_EQ(BattlefieldPlayerRecord(8).Level, 9);
  EXPECT_EQ(f.Side1[1].Camp, 3) << "the fighter takes the record's camp";
  // The block holds hit points, maximum hit points, power and maximum power. Record and fighter
  // are both updated, so the two cannot drift apart.
  Send(BattlefieldBody(7).I32(kOwn).Raw(fixture::BlockBBytes(40, 90, 7, 8)));
  EXPECT_EQ(BattlefieldPlayerRecord(1).Power, 7);
  EXPECT_EQ(BattlefieldPlayerRecord(1).MaxPower, 8u);
  EXPECT_EQ(f.Side1[0].Hp, 40);
  EXPECT_EQ(f.Side1[0].MaxHp, 90);
  Send(BattlefieldBody(11).I32(kOwn).Raw(fixture::BlockIBytes({{{5001, 2}}})));
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Id, 5001);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Count, 2);
  // The three subcommands share one layout and differ only in the field they write, so a table of
  // field pointers covers them.
  const struct {
    std::uint8_t sub;
    std::int32_t BattlefieldPlayer::*field;
  } longs[] = {{10, &BattlefieldPlayer::Gold}, {17, &BattlefieldPlayer::Experience},
               {18, &BattlefieldPlayer::ExperienceNeeded}};
  for (const auto& c : longs) {
    // The value depends on the subcommand, 1010 for 10 and 1017 for 17, so a value written to the
    // wrong field would not match.
    Send(BattlefieldBody(c.sub).I32(kOther).I32(1000 + c.sub));
    EXPECT_EQ(BattlefieldPlayerRecord(8).*c.field, 1000 + c.sub) << int{c.sub};
  }
  const struct {
    std::uint8_t sub;
    std::int16_t BattlefieldPlayer::*field;
  } bonuses[] = {{13, &BattlefieldPlayer::Attribute2Bonus},
                 {14, &BattlefieldPlayer::Attribute3Bonus},
                 {15, &BattlefieldPlayer::Attribute4Bonus},
                 {16, &BattlefieldPlayer::Attribute5Bonus}};
  for (const auto& c : bonuses) {
    // The bonus is negative to prove that it is read as signed. The word after it is filled with
    // ones, which must not leak into the bonus.
    Send(BattlefieldBody(c.sub).I32(kOwn).I16(static_cast<std::int16_t>(-c.sub)).U16(0xFFFF));
    EXPECT_EQ(BattlefieldPlayerRecord(1).*c.field, -c.sub) << int{c.sub};
  }
  // Values that differ from a fresh start are put in, so the checks below can tell a restart from
  // no change.
  f.Side1[1].Battleground.StepCount = 9;
  f.Side1[1].Battleground.FollowCounter = 4;
  // The word 300 is kept as it is in the record, while the fighter gets a step value derived from
  // it that lies from 1.0 up to 1.1.
  Send(BattlefieldBody(20).I32(kOther).U16(300));
  EXPECT_EQ(BattlefieldPlayerRecord(8).StepWord, 300);
  EXPECT_EQ(f.Side1[1].Battleground.StepCount, 1) << "the step clock restarts";
  EXPECT_EQ(f.Side1[1].Battleground.FollowCounter, 0);
  EXPECT_GE(f.Side1[1].Battleground.StepValue, 1.0);
  EXPECT_LT(f.Side1[1].Battleground.StepValue, 1.1);
}

// The store's roster: only with the screen on the store maps, entry k into record k; the own
// entry makes the screen show its record and hero.
TEST_F(BattlefieldMessagesTest, StoreRosterFillsRecordsInOrderOnTheStoreMaps) {
  // The same body is sent three times, so the only differences are the panel and the map. An entry
  // is an id, a hero, gold and the item block.
  const auto body = [] {
    return BattlefieldBody(46)
        .I32(kOther).U8(9).I32(5).Raw(fixture::BlockIBytes({{{5002, 1}}}))
        .I32(kOwn).U8(4).I32(6).Raw(fixture::BlockIBytes());
  };
  ports.mapId = 17011;
  Send(body());
  EXPECT_EQ(FindBattlefieldPlayer(kOwn), 0) << "no screen: nothing";
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  ports.mapId = 17001;
  Send(body());
  EXPECT_EQ(FindBattlefieldPlayer(kOwn), 0) << "off the store maps: nothing";
  ports.mapId = 17011;
  // Both conditions hold now. The own player is the second entry and so gets record 2, and the
  // panel follows to that record.
  Send(body());
  EXPECT_EQ(FindBattlefieldPlayer(kOther), 1);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Gold, 5);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Id, 5002);
  EXPECT_EQ(FindBattlefieldPlayer(kOwn), 2);
  EXPECT_EQ(BattlefieldPlayerRecord(2).Hero, 4);
  EXPECT_EQ(panel.OwnRecord, 2);
  EXPECT_EQ(panel.ShownRecord, 2);
  EXPECT_EQ(panel.Slot(1).SkillId, 4411) << "the own hero's skills at level 1";
}

TEST_F(BattlefieldMessagesTest, StoreSpotsOpenTheStoreAndItsGridFollowsTheItems) {
  // The rows 73 and 74 used below do not exist in the small field of twenty rows.
  Field(90);
  StartTwo();
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  panel.CommandMode = 1;
  std::vector<std::string> clicks;
  // The clicks are written down as text, so both their arguments and their number can be checked.
  BattlePortSet().handleClick = [&clicks](int x, int y, int b) {
    clicks.push_back(std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(b));
  };
  // The server does not walk the own hero, but the new cell in the message is still looked at, and
  // this one opens the store. Opening also sets the command to 2 and sends one click at 0,0.
  Send(BattlefieldBody(22).Move(kOwn, 3, 4, 73, 44));
  ASSERT_NE(DotaStore(), nullptr);
  EXPECT_EQ(DotaStore()->Kind, 0);
  EXPECT_EQ(panel.CommandMode, 2);
  EXPECT_EQ(clicks, std::vector<std::string>{"0,0,1"});
  // Hiding the store does not free it. The next store cell must find the same store and show it,
  // without a second click.
  DotaStore()->SetVisible(false);
  Send(BattlefieldBody(22).Move(kOwn, 73, 44, 74, 45));
  EXPECT_TRUE(DotaStore()->Visible) << "a store already open is only shown again";
  EXPECT_EQ(clicks.size(), 1u);
  // Items: a full stack of 200 is the store's 199; another player's empty slot leaves the store.
  Send(BattlefieldBody(26).I32(kOwn).U8(1).U16(32210).U8(200));
  // The store holds one item with a count of 199, although the message said 200.
  ASSERT_EQ(DotaStore()->HeroItems.size(), 1u);
  EXPECT_EQ(DotaStore()->HeroItems[0].Count, 199);
  Send(BattlefieldBody(26).I32(kOther).U8(2).U16(32211).U8(1));
  // Item number 0 empties the slot of the named player, whatever the count says. The store shows
  // the own hero's items, so its entry has to stay.
  Send(BattlefieldBody(26).I32(kOther).U8(2).U16(0).U8(1));
  EXPECT_EQ(BattlefieldPlayerRecord(8).Items[1].Id, 0);
  EXPECT_EQ(DotaStore()->HeroItems[0].Id, 32210);
  Send(BattlefieldBody(26).I32(kOwn).U8(1).U16(0).U8(0));
  EXPECT_EQ(DotaStore()->HeroItems[0].Id, 0);
  EXPECT_EQ(BattlefieldPlayerRecord(1).Items[0].Count, 0);
}

TEST_F(BattlefieldMessagesTest, FieldMarksMarkersAndTheReturnToTheField) {
  StartTwo();
  TGU_Fight& f = *BattleState();
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // 43: marks above 74 name nothing; a foreign id in the entry is skipped.
  const std::int32_t unit = 100000000 + 2 * 100000 + 40000;
  // The id alone is enough here: entry 2 takes it, and subcommand 43 compares against it later.
  Send(BattlefieldBody(35).I32(unit));
  // Each of the twelve bytes can name a mark: 0x01 is mark 1, 0x4A is mark 74, and 0x4B is 75 and
  // so names nothing. The length is given because the text contains zero bytes.
  Send(BattlefieldBody(43).I32(unit).Raw(std::string("\x01\x4A\x4B\x00\x00\x00\x00\x00\x00\x00\x00\x00", 12)));
  EXPECT_EQ(f.Side2[2].StateFlags[1], 1);
  EXPECT_EQ(f.Side2[2].StateFlags[74], 1);
  Send(BattlefieldBody(43).I32(unit + 1).Raw(std::string(12, '\x05')));
  EXPECT_EQ(f.Side2[2].StateFlags[5], 0) << "a foreign id in the unit's entry marks nothing";
  EXPECT_EQ(f.Side2[2].StateFlags[1], 1);
  // 44: seven markers taken by others leave the eighth id out.
  for (int m = 1; m <= kPartyMarkers; ++m) Send(BattlefieldBody(44).I32(1000 + m).U16(30).U16(50).U8(1));
  // The column 50 is 7 past the offset 43, and 7 * 60 / 40 is 10 in whole numbers, so the marker
  // stands at 729.
  EXPECT_EQ(panel.Marker(1).ScreenX, (50 - 43) * 60 / 40 + 719);
  EXPECT_EQ(panel.Marker(1).Map, 17001);
  // A new id does not push out an older marker, and 0 is the answer for an id without one.
  Send(BattlefieldBody(44).I32(2000).U16(30).U16(50).U8(1));
  EXPECT_EQ(panel.MarkerFor(2000), 0);
  // 42 on a map without a battle number remakes the own fighter in the running battle.
  ports.mapId = 17173;
  // A target is set first to show that the return makes the units forget whom they were after.
  f.Side2[2].TargetIndex = 5;
  Send(BattlefieldBody(42).U16(6).U16(7).U8(1));
  // The battle must be the same object, because only the own fighter is made again and the rest of
  // the field stays.
  EXPECT_EQ(BattleState(), &f);
  EXPECT_EQ(f.Side1[0].CellY, 6);
  EXPECT_EQ(f.Side2[2].TargetIndex, -1);
  EXPECT_EQ(f.DrivesNpcs, 1);
}

// A player leaving the field: the fighter goes out of use and is emptied, its party marker is
// cleared; the own player leaving on the store maps also clears the screen's status counters.
// The units' orders (29) and the own fighter's special-battle step (40) come alongside.
TEST_F(BattlefieldMessagesTest, PlayersLeaveTheFieldAndTheUnitsForgetTheirOrders) {
  ports.mapId = 17011;
  StartTwo();
  TGU_Fight& f = *BattleState();
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // The marker comes from its own message and not from the start, so the player needs one before
  // it can be cleared.
  Send(BattlefieldBody(44).I32(kOther).U16(30).U16(50).U8(11));
  const int marker = panel.MarkerFor(kOther);
  ASSERT_NE(marker, 0);
  // The fighter is emptied but its Fallen flag is 1, so code that looks only at that flag does not
  // take it for a living one. The record is left alone, as the player still belongs to the roster.
  Send(BattlefieldBody(30).I32(kOther));
  EXPECT_EQ(f.Side1[1].InUse, 0);
  EXPECT_EQ(f.Side1[1].Id, 0);
  EXPECT_EQ(f.Side1[1].Hp, 0);
  EXPECT_EQ(f.Side1[1].Battleground.Record, 0);
  EXPECT_EQ(f.Side1[1].Fallen, 1);
  EXPECT_EQ(panel.Marker(marker).Id, 0);
  EXPECT_EQ(panel.Marker(marker).Map, 0);
  EXPECT_EQ(FindBattlefieldPlayer(kOther), 8) << "the record stays";

  // A unit in use with a target and a mode is set up by hand. A TargetIndex of -1 stands for no
  // target, because 0 is a valid index.
  f.Side2[3].InUse = 1;
  f.Side2[3].TargetIndex = 4;
  f.Side2[3].AiMode = 2;
  Send(BattlefieldBody(29).U8(0));
  EXPECT_EQ(f.DrivesNpcs, 0);
  EXPECT_EQ(f.Side2[3].TargetIndex, -1);
  EXPECT_EQ(f.Side2[3].AiMode, 0);

  // The port is asked each time subcommand 40 comes. The step count goes back to 1 with either
  // answer, and only the special battle mark follows it.
  bool special = false;
  BattlePortSet().specialBattleOn = [&special] { return special; };
  f.Side1[0].Battleground.StepCount = 5;
  Send(BattlefieldBody(40));
  EXPECT_EQ(f.Side1[0].Battleground.SpecialBattle, 0) << "the own role's special battle is off";
  EXPECT_EQ(f.Side1[0].Battleground.StepCount, 1);
  special = true;
  Send(BattlefieldBody(40));
  EXPECT_EQ(f.Side1[0].Battleground.SpecialBattle, 1);

  // The counters are filled first, because the own player's leaving has to bring them back to 0 on
  // this map.
  panel.StatusIcons[0] = 5;
  panel.ItemEffectIcons[1] = 6;
  Send(BattlefieldBody(30).I32(kOwn));
  EXPECT_EQ(f.Side1[0].InUse, 0);
  EXPECT_EQ(panel.StatusIcons[0], 0) << "the own player left on a store map";
  EXPECT_EQ(panel.ItemEffectIcons[1], 0);
}

TEST_F(BattlefieldMessagesTest, StructureStatesWithoutALiveStructureShowThemFallen) {
  ports.mapId = 17002;
  CreateBattlegroundPanel();
  BattleCtrl().EffectSlots[2].Kind = 60270;
  // The body lists no structure, so none counts as alive, and the structures of the map are shown
  // as fallen.
  Send(BattlefieldBody(38));
  // A gate has ten elements, so two gates give twenty state changes, the first of them at group 2,
  // element 2.
  EXPECT_EQ(pictures.size(), 20u) << "both gates of the map fall";
  EXPECT_EQ(pictures.front(), "2,2 state 5");
  EXPECT_EQ(BattleCtrl().EffectSlots[2].Kind, 0);
}

TEST_F(BattlefieldMessagesTest, PanelStatusIconsAndCooldownOnTheFirstMaps) {
  ports.mapId = 17011;
  StartTwo();
  Trov_Warkind_19_Form& panel = CreateBattlegroundPanel();
  // Each effect is a group, a number and a mark. Item effect 32300 shows no icon and sets no mark,
  // while 32205 sets its mark 6 and is the one counted in ItemEffectCount.
  Send(BattlefieldBody(6).I32(kOwn).Raw(fixture::BlockEBytes({{1, 4140, 3}, {2, 32300, 5}, {2, 32205, 6}, {3, 1, 8}})));
  panel.RefreshStatusIcons(1);
  EXPECT_EQ(panel.StatusIcons[0], 10);
  EXPECT_EQ(panel.ItemEffectIcons[1], 0) << "effect 32300 shows no icon";
  EXPECT_EQ(panel.ItemEffectIcons[2], 5);
  EXPECT_EQ(panel.ItemEffectCount, 1);
  TGU_Fight& f = *BattleState();
  EXPECT_EQ(f.Side1[0].StateFlags[6], 1);
  EXPECT_EQ(f.Side1[0].StateFlags[5], 0);
  EXPECT_EQ(f.Side1[0].StateFlags[8], 1) << "group B: the special entry of mark 8";
  // Below map 17011 a used skill returns the hero to attacking after the hold click.
  ports.mapId = 17001;
  // The panel was created after StartTwo and does not know the own record, which the cooldown
  // needs to find the hero's skill.
  panel.OwnRecord = 1;
  std::vector<int> modes;
  // The hook notes the command at the moment of the click, which shows the order: the command is 2
  // while the click is sent, and 1 only afterwards.
  BattlePortSet().handleClick = [&panel, &modes](int, int, int) { modes.push_back(panel.CommandMode); };
  panel.StartSkillCooldown(4411);
  EXPECT_EQ(modes, std::vector<int>{2});
  EXPECT_EQ(panel.CommandMode, 1);
  EXPECT_EQ(panel.Slot(1).LastUse, now);
  // A group-C hero whose first skill is 4246 shows "Dota3_00" at every level.
  ports.mapId = 17128;
  // This changes the loaded hero data itself, counted from 0: skill 1, level 1. The reset in
  // TearDown keeps it from reaching other tests.
  HeroEntry(4).Skills[0][0].SkillId = 4246;
  HeroEntry(4).Skills[0][2].SkillId = 4250;
  panel.ShownRecord = 1;
  // Level 3 has the number 4250, but the icon name is decided by the number at level 1, so it
  // stays the same.
  panel.SetSkillLevel(1, 3);
  EXPECT_EQ(panel.Slot(1).IconName, "Dota3_00");
}

TEST_F(BattlefieldMessagesTest, WeatherSkillsAndTheUnitsAction) {
  StartTwo();
  std::vector<std::string> sounds;
  BattlegroundPortSet().playSound = [&sounds](std::string_view s) { sounds.emplace_back(s); };
  Send(BattlefieldBody(24).I32(kOther).U16(4118).U16(1).U16(2).U16(3).U16(4));
  // No weather manager is made in the setup, so the skill itself has to create one. The assertion
  // stops the test before the pointer is used.
  ASSERT_NE(WeatherManager(), nullptr);
  EXPECT_EQ(WeatherManager()->Kind(), 9);
  EXPECT_EQ(WeatherManager()->Density(), 2);
  EXPECT_EQ(BattleCtrl().WeatherStartMs, now);
  EXPECT_EQ(sounds, std::vector<std::string>{"sound002"});
  TGU_Fight& f = *BattleState();
  // The picture number is the skill number times 100 plus 1: 4118 gives 411801. The third number
  // after the skill is the row aimed at.
  EXPECT_EQ(f.Side1[1].ArtId, 411801);
  EXPECT_EQ(f.Side1[1].AimCellY, 3);
  const std::int32_t unit = 100000000 + 4 * 100000 + 40000;
  Send(BattlefieldBody(35).I32(unit).U8(2).U8(5).U8(6).U8(1).U8(0).U8(3).I32(kOther).Raw(fixture::UnitHpBlock(40, 50)));
  // The id in the message is turned into the index of that player's fighter, and kOther is
  // Side1[1].
  EXPECT_EQ(f.Side2[4].BoundIndex, 1);
  EXPECT_EQ(f.Side2[4].Hp, 40);
  Send(BattlefieldBody(33).I32(unit).U16(7).U16(8).U8(3));
  EXPECT_EQ(f.Side2[4].ArtId, 801201);
  EXPECT_EQ(f.Side2[4].Facing, 3);
  // A unit of the player's camp leaves a pending outcome; one of another camp cancels it.
  f.Side1[0].Camp = 2;
  // An outcome is put in as pending, and the two units added below differ only in index, cell and
  // camp.
  f.OutcomeCode = 5;
  f.OutcomeSeen = 1;
  // Adding 100000 to the id moves on to the next index, so this is unit 5, of camp 2 like the own
  // fighter.
  Send(BattlefieldBody(35).I32(unit + 100000).U8(2).U8(5).U8(7).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(40, 50)));
  EXPECT_EQ(f.OutcomeCode, 5);
  // Unit 6 is of camp 3, so both outcome fields are cleared.
  Send(BattlefieldBody(35).I32(unit + 200000).U8(3).U8(5).U8(8).U8(1).U8(0).U8(3).I32(0).Raw(fixture::UnitHpBlock(40, 50)));
  EXPECT_EQ(f.OutcomeCode, 0);
  EXPECT_EQ(f.OutcomeSeen, 0);
  // An index of 250 or more names no unit.
  EXPECT_THROW(Send(BattlefieldBody(35).I32(100000000 + 999 * 100000 + 1)), RangeError);
}

}  // namespace
}  // namespace xv
