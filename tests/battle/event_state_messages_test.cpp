// The event message's battle-event state on the control bar (169/110..182) and its changes to a
// running battle (169/115..207).
#include "battle/event_state_messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/running_battle_events.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "fixture_writers/body_writer.h"
#include "messages/family_common.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "support/battle/battle_kit.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_player.h"
#include "world/world_fixture.h"

namespace xv {
namespace {

using fixture::BodyWriter;
using BarState = ControlBarEventState;

// Sends sub-codes through a router of its own into a test world with a control bar, then reads
// what the handlers changed in the bar, the running battle, the notes or the send queue. No battle
// runs until EnterBattle is called.
class EventStateTest : public test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);  // the message builder
    CreateControlForm();
    RegisterEventStateSubCodes(router);
    // Replaces the bar's random source by the test's own number: with draw at 13, a request for
    // 0..19 returns 13 % 20 = 13.
    ControlFormServices().random = [this](std::int32_t n) { return draw % n; };
  }
  void TearDown() override {
    // Battle state, ports, controller and forms are global, so they are put back here before the
    // world goes; otherwise the next test would start with this one's battle and bar.
    SetBattleState(nullptr);
    ResetBattlePorts();
    ResetBattleCtrl();
    ControlFormServices() = {};
    DestroyControlForm();
    DestroyCommandForm();
    WorldTest::TearDown();
  }
  // Handles the message at once, in the calling test. An error raised by the handler passes
  // through, which is what the EXPECT_THROW checks rely on.
  void Run(std::uint8_t sub, const BodyWriter& body = BodyWriter()) { router.Route(*StageCtrl(), sub, body.Body()); }
  static BarState& Bar() { return ControlForm()->EventState; }
  // The pairs of a list with their flags, "first,second,flag" for each entry that is not free.
  static std::vector<std::string> Listed(BarState::List list) {
    // A pair 0,0 marks a free entry and is skipped, so an index into the result equals the entry's
    // own index only while no entry before it is free.
    std::vector<std::string> out;
    for (const BarState::Mark& m : Bar().Marks[list])
      if (m.first != 0 || m.second != 0) out.push_back(std::to_string(m.first) + "," + std::to_string(m.second) + "," + std::to_string(m.flag));
    return out;
  }
  std::vector<std::pair<std::string, int>> Notes() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [text, colour] : services.Notes) out.emplace_back(platform::GbkToUtf8(text), colour);
    return out;
  }
  // Copies the queue without emptying it, so the count grows over the whole test and an unchanged
  // count means nothing more was sent.
  std::vector<Bytes> Sent() { return std::vector<Bytes>(StageCtrl()->Commute().NormalQueue().begin(), StageCtrl()->Commute().NormalQueue().end()); }
  // Replaces the battle state as a whole: changes made to the fighters or lists of an earlier
  // battle are gone afterwards, while the control bar keeps its own state. Ids 500 and 501 stand
  // on side 1, id 100000007 on side 2.
  void EnterBattle(std::uint8_t kind, std::int32_t number) {
    SetBattleState(test::BattleStateBuilder(std::vector<std::string_view>(9, "........."))
                       .Kind(kind, number)
                       .Fighter(1, 0, 500, 1, 1, 1)
                       .Fighter(1, 1, 501, 1, 2, 1)
                       .Fighter(2, 0, 100000007, 2, 5, 5)
                       .Build());
  }
  static TGU_Fight& Fight() { return *BattleState(); }

  SubCodeRouter router;
  std::int32_t draw = 0;
};

// --- the control bar ---

TEST_F(EventStateTest, MarkListsFlagRepeatsDropTheSixteenthAndFreeOnlyListedPairs) {
  BodyWriter pairs;
  // Fills list A to its capacity of fifteen with 1,7 up to 15,7. The flag of 3,7 is then cleared
  // by hand, so that the repeat visibly sets it again without adding an entry.
  for (int k = 1; k <= 15; ++k) pairs.U8(static_cast<std::uint8_t>(k)).U8(7);
  Run(125, pairs);
  Bar().Marks[BarState::A][2].flag = 0;
  Run(125, BodyWriter().U8(3).U8(7).U8(16).U8(7));  // a repeat and a sixteenth pair
  EXPECT_EQ(Listed(BarState::A).size(), 15u);
  EXPECT_EQ(Listed(BarState::A)[2], "3,7,1") << "the repeat sets only its flag";
  EXPECT_EQ(Listed(BarState::A).back(), "15,7,1") << "the sixteenth is dropped";

  Run(126, BodyWriter().U8(9).U8(9));
  EXPECT_EQ(Listed(BarState::A).size(), 15u) << "a pair that is not listed frees nothing";
  Run(126, BodyWriter().U8(2).U8(7));
  EXPECT_EQ(Listed(BarState::A).size(), 14u);
  // Removing 2,7 freed the second entry and left the others in place. The new pair goes into that
  // gap instead of behind 15,7.
  Run(125, BodyWriter().U8(20).U8(1));
  EXPECT_EQ(Listed(BarState::A)[1], "20,1,1") << "the freed entry is the first free one";

  // Pairs are handled one by one as they are read. The list is full again here, so 30,1 finds no
  // room, and the single byte 31 then raises the error; the last entry remains 15,7.
  EXPECT_THROW(Run(125, BodyWriter().U8(30).U8(1).U8(31)), RangeError) << "a pair cut by the end";
  EXPECT_EQ(Bar().Marks[BarState::A][14].first, 15) << "the whole pair before it stays";

  // Sub-code 127 empties list A as well as filling list B, while 128 fills list C. The three lists
  // are kept apart.
  Run(127, BodyWriter().U8(4).U8(5));
  EXPECT_TRUE(Listed(BarState::A).empty());
  EXPECT_EQ(Listed(BarState::B), (std::vector<std::string>{"4,5,1"}));
  Run(128, BodyWriter().U8(6).U8(6));
  EXPECT_EQ(Listed(BarState::C), (std::vector<std::string>{"6,6,1"}));
}

TEST_F(EventStateTest, TheBossBattleStartsAndStopsByStage) {
  FrameClock = 4242;
  draw = 13;
  Run(124, BodyWriter().U8(1));
  EXPECT_EQ(Bar().BossStage, 1);
  EXPECT_EQ(Bar().BossRunning, 1);
  EXPECT_EQ(Bar().BossChoice, 14) << "1 + a draw of 0..19";
  // A value the start does not produce, so that stage 2 leaving the counter alone can be told from
  // stage 2 setting it to zero.
  Bar().BossCounter = 9;
  Run(125, BodyWriter().U8(1).U8(1));
  Run(127, BodyWriter().U8(2).U8(2));
  Run(124, BodyWriter().U8(2));
  EXPECT_EQ(Bar().BossRunning, 0);
  EXPECT_EQ(Bar().BossCounter, 9u) << "stage 2 keeps the counter";
  EXPECT_TRUE(Listed(BarState::A).empty());
  EXPECT_TRUE(Listed(BarState::B).empty());

  // Starts the battle again because 129 is a second way to stop it. Besides clearing list B it
  // stores the frame clock in EndTime, from which the guarded cells later count their 12 seconds.
  Run(124, BodyWriter().U8(1));
  Run(127, BodyWriter().U8(2).U8(2));
  Run(129);
  EXPECT_EQ(Bar().BossRunning, 0);
  EXPECT_EQ(Bar().EndTime, 4242u);
  EXPECT_TRUE(Listed(BarState::B).empty());
  Run(138);
  EXPECT_EQ(Bar().StageTime, 4242u);
}

TEST_F(EventStateTest, ZoneMarksAnnouncementsAndNotices) {
  Run(134, BodyWriter().U8(1).U8(2));
  FrameClock = 7000;
  // 137 replaces the marks of 134 rather than adding to them: 1,2 is gone and only 3,4 is listed.
  // It also sets the zone state to 2 and stores the time.
  Run(137, BodyWriter().U8(3).U8(4));
  EXPECT_EQ(Listed(BarState::D), (std::vector<std::string>{"3,4,1"}));
  EXPECT_EQ(Bar().ZoneKind, 2);
  EXPECT_EQ(Bar().ZoneState, 2);
  EXPECT_EQ(Bar().MarkTime, 7000u);
  // The clock moves on before the empty message, so a mark time wrongly rewritten would read 9000
  // instead of 7000.
  FrameClock = 9000;
  Run(134);
  EXPECT_TRUE(Listed(BarState::D).empty());
  EXPECT_EQ(Bar().ZoneKind, 0);
  EXPECT_EQ(Bar().ZoneState, 2) << "an empty body leaves the zone state";
  EXPECT_EQ(Bar().MarkTime, 7000u) << "and the mark time";

  // Puts a mark back first, since the list is empty at this point and the clearing done by 135
  // could not be seen otherwise.
  Run(137, BodyWriter().U8(3).U8(4));
  Run(135);
  EXPECT_TRUE(Listed(BarState::D).empty());
  EXPECT_EQ(platform::GbkToUtf8(Bar().Announcement), "「川岛次郎施展『晴月闪』」");
  EXPECT_EQ(Bar().AnnouncementState, 2u);
  EXPECT_EQ(Bar().AnnouncementTime, 9000u);
  Run(141);
  EXPECT_EQ(platform::GbkToUtf8(Bar().Announcement), "「荒冢 牙施展『吸魂术』」");

  // These three sub-codes have no body and add one fixed note apiece, in order of arrival and with
  // colour 1.
  Run(142);
  Run(148);
  Run(181);
  EXPECT_EQ(Notes(), (std::vector<std::pair<std::string, int>>{
                         {"玄武施展气疗术", 1}, {"风怪无敌时间结束", 1}, {"血魔无敌开始", 1}}));
}

TEST_F(EventStateTest, CompanionStatusTallyAndMiniGame) {
  // The body is three 32-bit numbers followed by three bytes. The last two bytes are switches that
  // compare with 1, so the 2 sent for ActiveFlag leaves it off.
  Run(110, BodyWriter().U32(30).U32(100).U32(12).U8(3).U8(1).U8(2));
  const Tqe_ControlForm& bar = *ControlForm();
  EXPECT_EQ(bar.Wound.wound, 30);
  EXPECT_EQ(bar.Wound.maximum, 100);
  EXPECT_EQ(bar.Wound.attribute, 12);
  EXPECT_EQ(bar.Wound.status, 3);
  EXPECT_EQ(bar.ReinforceFlag, 1);
  EXPECT_EQ(bar.ActiveFlag, 0) << "only 1 switches on";
  // 0x80000000 is one more than the largest signed 32-bit value; it is refused instead of turning
  // negative.
  EXPECT_THROW(Run(110, BodyWriter().U32(0x80000000u).U32(1).U32(1).U8(0).U8(0).U8(0)), RangeError);

  Run(117, BodyWriter().U8(5));
  Run(121, BodyWriter().U8(17));
  Run(122, BodyWriter().U8(2));
  Run(123, BodyWriter().U16(1300));
  EXPECT_EQ(Bar().EventOption, 5);
  EXPECT_EQ(Bar().TallyKills, 17);
  EXPECT_EQ(Bar().TallyTarget, 2);
  EXPECT_EQ(Bar().TallyScore, 1300);
  EXPECT_EQ(TallyTargetText(2), "900");

  // Only the second and third values choose the scene: 61 + (3 + 2) mod 4 = 62. With the 9
  // included it would be 61 + 14 mod 4 = 63.
  Run(180, BodyWriter().U16(9).U16(3).U16(2));
  EXPECT_EQ(Bar().MiniGameValues, (std::array<std::uint32_t, 3>{9, 3, 2}));
  EXPECT_EQ(Scene().MiniGameId, 62) << "61 + (3 + 2) mod 4";
}

TEST_F(EventStateTest, TheGuardedCellsReadTheBarsListsByBattle) {
  Run(128, BodyWriter().U8(3).U8(4));   // list C: battle 211200
  Run(134, BodyWriter().U8(5).U8(6));   // list D: battle 1713300
  Run(125, BodyWriter().U8(7).U8(8));   // list A: battle 211400, stage 0
  FrameClock = 50000;
  // The battle takes its time from this port. Tying it to FrameClock puts it on the same clock as
  // the bar's EndTime.
  BattlePortSet().frameClockMs = [] { return FrameClock; };
  // Three lists are filled at the same time, so the false cases matter as much as the true ones:
  // 6,5 is listed in D and must not be guarded in battle 211200, nor 4,3 from list C in battle
  // 211400.
  struct Case {
    std::int32_t battle;
    int u, v;
    bool guarded;
  };
  // The port's cells are asked (u, v) for the pair (second, first).
  for (const Case c : {Case{211200, 4, 3, true}, Case{211200, 6, 5, false}, Case{1713300, 6, 5, true},
                       Case{211400, 8, 7, true}, Case{211400, 4, 3, false}}) {
    EnterBattle(14, c.battle);
    EXPECT_EQ(TGU::IsGuardedCell(c.u, c.v), c.guarded) << c.battle << " " << c.u << "," << c.v;
  }
  // Stage 1: list B while the boss battle runs and for 12 seconds after its end.
  Run(124, BodyWriter().U8(1));
  // The last case of the loop left battle 211400 running. In stage 1 it reads list B instead of A,
  // so 9,9 is guarded and the former cell 8,7 is not.
  Run(127, BodyWriter().U8(9).U8(9));
  EXPECT_TRUE(TGU::IsGuardedCell(9, 9));
  EXPECT_FALSE(TGU::IsGuardedCell(8, 7));
  const GuardedCellLists cells = GuardedCellsOf(Bar());
  EXPECT_EQ(cells.lists[0][0].p, 9);
  EXPECT_EQ(cells.mode, 1);
  EXPECT_EQ(cells.armed, 1);
  Bar().BossRunning = 0;
  // With the clock at 50000 the end lies at 39000, still inside the 12 seconds. At 38000 exactly
  // 12 seconds have passed and the cell is free, so the limit itself no longer counts.
  Bar().EndTime = FrameClock - 11000;
  EXPECT_TRUE(TGU::IsGuardedCell(9, 9));
  Bar().EndTime = FrameClock - 12000;
  EXPECT_FALSE(TGU::IsGuardedCell(9, 9));
}

// The cell highlights of battle kind 14 ask the guarded cells for a cell of row y, column x, and
// take the zone's state from the bar: 1 for the marks of 134, 2 for those of 137.
TEST_F(EventStateTest, TheHighlightsEventCellsAreTheGuardedCellsInTheZonesState) {
  // The ports are already in place after SetUp, before a battle exists, and report zone state 0
  // until a zone message arrives.
  const BattlePorts& ports = BattlePortSet();
  ASSERT_TRUE(ports.isEventCell && ports.controlBarEventState);
  EXPECT_EQ(ports.controlBarEventState(), 0);
  EnterBattle(14, 1713300);
  Run(134, BodyWriter().U8(5).U8(6));
  // This port takes the pair in the order of the message, first then second, whereas IsGuardedCell
  // is asked with second then first. Swapping them would light the mirrored cell 6,5.
  EXPECT_TRUE(ports.isEventCell(5, 6)) << "row 5, column 6";
  EXPECT_FALSE(ports.isEventCell(6, 5));
  EXPECT_EQ(ports.controlBarEventState(), 1);
  Run(137, BodyWriter().U8(7).U8(8));
  EXPECT_TRUE(ports.isEventCell(7, 8));
  EXPECT_FALSE(ports.isEventCell(5, 6)) << "137 empties the list first";
  EXPECT_EQ(ports.controlBarEventState(), 2);
  // One number off is enough: the marks are still in the bar, but list D is read only for battle
  // 1713300.
  EnterBattle(14, 1713301);
  EXPECT_FALSE(ports.isEventCell(7, 8)) << "another battle marks no cell";
}

// --- the running battle ---

TEST_F(EventStateTest, ConditionsAndTitlesChangeTheNamedFighters) {
  EnterBattle(14, 1);
  // The body is a fighter id and a change: 1 sets picture 6 with lift 1, 2 clears both, 3 leaves
  // them. AllFighters holds a separate copy of the fighter, so a change must reach both places.
  Run(118, BodyWriter().U32(500).U8(3));
  EXPECT_EQ(Fight().Side1[0].StatusPictureIndex, 0) << "change 3 changes no fighter";
  Run(118, BodyWriter().U32(500).U8(1));
  EXPECT_EQ(Fight().Side1[0].StatusPictureIndex, 6);
  EXPECT_EQ(Fight().Side1[0].StatusPictureLift, 1);
  EXPECT_EQ(Fight().AllFighters[0].StatusPictureIndex, 6) << "the merged copy too";
  Run(118, BodyWriter().U32(500).U8(2));
  EXPECT_EQ(Fight().Side1[0].StatusPictureIndex, 0);
  EXPECT_EQ(Fight().Side1[0].StatusPictureLift, 0);

  // One message names two fighters and the condition decides which one is changed: 3 goes to id
  // 500, 5 to id 501, and 6 overwrites neither.
  Run(119, BodyWriter().U32(500).U32(501).U8(3));
  Run(119, BodyWriter().U32(500).U32(501).U8(5));
  Run(119, BodyWriter().U32(500).U32(501).U8(6));
  EXPECT_EQ(Fight().Side1[0].StatusPictureIndex, 3) << "condition 3 for the first id";
  EXPECT_EQ(Fight().Side1[1].StatusPictureIndex, 5) << "the others for the second; 6 nothing";

  // The title is placed relative to the fighter at the time of the message: 300 + 120 = 420 and
  // 200 + 30 = 230.
  Fight().Side1[1].PixelX = 300;
  Fight().Side1[1].PixelY = 200;
  Run(191, BodyWriter().U32(501).U8(2));
  EXPECT_EQ(Fight().Side1[1].TitleOn, 1);
  EXPECT_EQ(platform::GbkToUtf8(Bytes(Fight().Side1[1].TitleText.View())), "超狂暴");
  EXPECT_EQ(Fight().Side1[1].TitleX, 420);
  EXPECT_EQ(Fight().Side1[1].TitleY, 230);
  // The title number is checked only once the fighter is found. Title 9 therefore raises for id
  // 500, before TitleOn is set, but is ignored for the absent id 999.
  EXPECT_THROW(Run(191, BodyWriter().U32(500).U8(9)), RangeError) << "title 9 for a present fighter";
  EXPECT_EQ(Fight().Side1[0].TitleOn, 0);
  Run(191, BodyWriter().U32(999).U8(9));  // no such fighter: nothing
  EXPECT_THROW(Run(118, BodyWriter().U32(0x80000001u).U8(1)), RangeError);

  // Gives both sides and the own role the same value, to show which of them a sub-code clears: 197
  // clears side 2 and leaves side 1, 196 clears side 1 and the own role.
  Fight().Side1[0].Status[4] = 7;
  Fight().Side2[0].Status[4] = 7;
  OwnRole().Status[4] = 7;
  Run(197);
  EXPECT_EQ(Fight().Side2[0].Status[4], 0);
  EXPECT_EQ(Fight().Side1[0].Status[4], 7);
  Run(196);
  EXPECT_EQ(Fight().Side1[0].Status[4], 0);
  EXPECT_EQ(OwnRole().Status[4], 0);
}

TEST_F(EventStateTest, BossTalliesAreTheirOwnTable) {
  EnterBattle(14, 1);
  struct Case {
    const char* what;
    std::vector<std::array<std::int32_t, 2>> hits;  // attacker, amount on boss 60721
    std::int32_t leader;
    std::int64_t firstTotal;
  };
  // The leader need not have the highest total. In the second case 5 does not beat 9, but 7 beats
  // the 5 just before it, so attacker 13 leads although 11 has 9. In the third case the seven
  // entries are taken, so the 90 of attacker 8 is lost and 7 leads.
  const Case cases[] = {
      {"one attacker twice: one entry", {{11, 5}, {11, 4}}, 11, 9},
      {"9, 5, 7: each entry against the one before", {{11, 9}, {12, 5}, {13, 7}}, 13, 9},
      {"an eighth attacker is dropped", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 90}}, 7, 1},
  };
  for (const Case& c : cases) {
    // Totals add up over messages, so the table is emptied before the next case.
    Fight().BossTallies = {};
    for (const auto& [attacker, amount] : c.hits) Run(132, BodyWriter().U32(static_cast<std::uint32_t>(attacker)).U32(60721).U32(static_cast<std::uint32_t>(amount)));
    EXPECT_EQ(Fight().BossTallies[1].Leader, c.leader) << c.what;
    EXPECT_EQ(Fight().BossTallies[1].Entries[0].Total, c.firstTotal) << c.what;
  }
  // The index is the boss id minus 60720, so 60721 is row 1 and 60723 row 3. Here 132 ignores an
  // id past the end, while 131 below raises for 60719.
  Run(132, BodyWriter().U32(1).U32(60724).U32(5));
  EXPECT_EQ(Fight().BossTallies[3].Entries[0].Attacker, 0) << "a boss outside the four: nothing";
  for (const auto& row : Fight().PartnerTable)
    for (std::uint8_t b : row) EXPECT_EQ(b, 0) << "the partner table stays empty";

  Run(131, BodyWriter().U32(60723).U8(4));
  EXPECT_EQ(Fight().BossMarks[3], 4);
  EXPECT_THROW(Run(131, BodyWriter().U32(60719).U8(4)), RangeError);
}

TEST_F(EventStateTest, CellListsAppendRemoveAndRefuseTheHundredAndFirst) {
  EnterBattle(14, kTorchBattle);
  // The first byte is the operation, 0 to append and 1 to remove; the other two name the cell and
  // are stored in reverse order. The record's Value is the same fixed number and is not part of
  // the message.
  Run(202, BodyWriter().U8(0).U8(3).U8(4));
  Run(202, BodyWriter().U8(0).U8(5).U8(6));
  ASSERT_EQ(Fight().List2.Count, 2);
  EXPECT_EQ(Fight().List2.Records[0].Value, 37283);
  EXPECT_EQ(Fight().List2.Records[0].Key1, 4) << "key A is the second byte";
  EXPECT_EQ(Fight().List2.Records[0].Key2, 3);
  // Cleared by hand because the two appends have set it; otherwise the removal that finds nothing
  // could not be seen setting it.
  Fight().List2Changed = 0;
  Run(202, BodyWriter().U8(1).U8(9).U8(9));
  EXPECT_EQ(Fight().List2.Count, 2) << "op 1 for a cell not listed removes nothing";
  EXPECT_EQ(Fight().List2Changed, 1) << "but sets the change flag";
  // Removal fills the gap with the last entry instead of shifting the rest, so the order of the
  // list is not kept and an index does not stay valid after it.
  Run(202, BodyWriter().U8(1).U8(3).U8(4));
  EXPECT_EQ(Fight().List2.Count, 1);
  EXPECT_EQ(Fight().List2.Records[0].Key1, 6) << "the last entry moved into its place";

  // One entry is left, so the 99 added here directly fill the list to its capacity of 100. The
  // next append is refused with an error before the count changes.
  for (int k = 1; k < kListCapacity; ++k) EditTorchList(Fight(), 0, 1, static_cast<std::uint8_t>(k));
  ASSERT_EQ(Fight().List2.Count, kListCapacity);
  EXPECT_THROW(Run(202, BodyWriter().U8(0).U8(7).U8(7)), RangeError);
  EXPECT_EQ(Fight().List2.Count, kListCapacity) << "nothing partial";

  // The body of 201 has no operation byte and is read as pairs: 1,2 and 3,4 become two records.
  // The 55 shows that Value keeps whatever the record held before.
  Fight().List1.Records[0].Value = 55;
  Run(201, BodyWriter().U8(1).U8(2).U8(3).U8(4));
  EXPECT_EQ(Fight().List1.Count, 2);
  EXPECT_EQ(Fight().List1.Records[0].Value, 55) << "the kind is not written";
  EXPECT_EQ(Fight().List1.Records[1].Key1, 4);

  EnterBattle(14, 1);
  Run(202, BodyWriter().U8(0).U8(3).U8(4));
  EXPECT_EQ(Fight().List2.Count, 0) << "another battle";
  EXPECT_EQ(Fight().List2Changed, 0);
}

TEST_F(EventStateTest, RemainingTimeRoundsHalvesToEven) {
  struct Case {
    std::uint32_t seconds;
    const char* text;
  };
  // The number sent is multiplied by 5.1 and rounded, a half going to the even neighbour: 5 gives
  // 25.5 and so 26, 15 gives 76.5 and so 76. 842150450 gives exactly 4294967295, the largest
  // unsigned 32-bit value, so one more is refused.
  for (const Case c : {Case{5, "剩余有效时间 26秒"}, Case{15, "剩余有效时间 1分16秒"}, Case{100, "剩余有效时间 8分30秒"}, Case{0, "剩余有效时间 无"},
                       Case{842150450, "剩余有效时间 49710天6小时28分15秒"}}) {
    services.Notes.clear();
    Run(206, BodyWriter().U32(c.seconds));
    ASSERT_EQ(Notes().size(), 1u) << c.seconds;
    EXPECT_EQ(Notes()[0], (std::pair<std::string, int>{c.text, 0})) << c.seconds;
  }
  services.Notes.clear();
  EXPECT_THROW(Run(206, BodyWriter().U32(842150451)), RangeError) << "beyond 32 bits after the multiplication";
  EXPECT_TRUE(Notes().empty());
}

TEST_F(EventStateTest, EventPartsWorkInKind28AndTheHighlightAlways) {
  Tqe_PlayerManager& players = *PlayerManager();
  players.PlayerAt(players.AddPlayer(500))->Name = fixture::Gbk("甲");
  players.PlayerAt(players.AddPlayer(77))->Name = fixture::Gbk("我");
  // The first byte selects the part. Part 3 needs a running battle of kind 28; without one it is
  // ignored and does not create a battle.
  Run(207, BodyWriter().U8(3).U8(0).U8(1).U8(2));
  EXPECT_FALSE(BattleState());
  Run(207, BodyWriter().U8(7).U32(77));
  EXPECT_EQ(players.HighlightId, 77) << "part 7 works without a battle";
  EXPECT_EQ(Own().Highlighted, 1);
  Run(207, BodyWriter().U8(7).U32(12345));
  EXPECT_EQ(Own().Highlighted, 0) << "the previous one loses its highlight";

  EnterBattle(28, 1);
  // Part 3 takes several edits of three bytes in one body: add 1,2, add 3,4, remove 1,2. One entry
  // is left, and part 6 then empties the list.
  Run(207, BodyWriter().U8(3).U8(0).U8(1).U8(2).U8(0).U8(3).U8(4).U8(1).U8(1).U8(2));
  ASSERT_EQ(Fight().List2.Count, 1);
  EXPECT_EQ(Fight().List2.Records[0].Value, 58987);
  Run(207, BodyWriter().U8(6));
  EXPECT_EQ(Fight().List2.Count, 0);

  auto& table = StageCtrl()->Families.Participants;
  // A leftover id in entry 3, which the message with two records does not reach; it shows that
  // entries 1..3 are emptied before they are filled.
  table[3].Id = 9;
  // A record is a player id and a 16-bit value. Entry 1 takes its name from the player manager, so
  // the unknown id 999 leaves entry 2 empty and its 41 is not kept.
  Run(207, BodyWriter().U8(1).U32(500).U16(40).U32(999).U16(41));
  EXPECT_EQ(table[1].Id, 500);
  EXPECT_EQ(platform::GbkToUtf8(table[1].Name), "甲");
  EXPECT_EQ(table[1].Value, 40);
  EXPECT_EQ(table[2].Id, 0) << "an unknown player leaves its entry empty";
  EXPECT_EQ(table[3].Id, 0) << "entries 1..3 were emptied";
  EXPECT_EQ(Fight().Side1[0].MarkFlags[0], 1);
  EXPECT_EQ((BattlePortSet().kind28Ids()), (std::array<std::int32_t, 3>{500, 0, 0}));
  BodyWriter five;
  for (int k = 0; k < 5; ++k) five.U32(500).U16(1);
  EXPECT_THROW(Run(207, BodyWriter().U8(1).Raw(five.Body())), RangeError);
  // Part 2 carries only a value; entry 4 is reserved for the own player, id 77 here.
  Run(207, BodyWriter().U8(2).U16(66));
  EXPECT_EQ(table[4].Id, 77);
  EXPECT_EQ(table[4].Value, 66);

  FrameClock = 123;
  // Two of these four codes produce a note; the others are accepted silently. The time stored for
  // the effect is the frame clock of the message.
  Run(207, BodyWriter().U8(4).U8(6));
  Run(207, BodyWriter().U8(4).U8(20));
  Run(207, BodyWriter().U8(5).U8(14));
  Run(207, BodyWriter().U8(5).U8(19));
  EXPECT_EQ(Notes(), (std::vector<std::pair<std::string, int>>{{"效果:超狂暴", 0}, {"大战神施展定身术", 0}}));
  EXPECT_EQ(BattleCtrl().EffectTimes[2], 123u);
}

TEST_F(EventStateTest, StartModeCounterAndPairLists) {
  StageCtrl()->OwnId = 20077;  // the trial ids 71..400 start no battle
  Run(115);
  ASSERT_EQ(Sent().size(), 1u) << "only while no battle runs";
  // 0x30: opponent 0, 1, 1, 0, 3, 0, kind 1, battle 17503, target 0, 0, 0.
  EXPECT_EQ(Sent()[0].substr(0, 23), Bytes("\x30\0\0\0\0\x01\x01\0\x03\0\x01\x5f\x44\0\0\0\0\0\0\0\0\0\0", 23));
  EnterBattle(14, 1);
  Run(115);
  EXPECT_EQ(Sent().size(), 1u);

  // These counts go to the battle controller and not to the battle state.
  Run(200, BodyWriter().U16(321));
  EXPECT_EQ(BattleCtrl().TorchCount, 321);
  Run(130, BodyWriter().U8(4).U8(2));
  EXPECT_EQ(BattleCtrl().EscortedCount, 4);
  EXPECT_EQ(BattleCtrl().VillagersKilled, 2);
  // The control bar's event texts read them through the running battle.
  const std::optional<ControlBarBattle> bar = ControlFormServices().runningBattle();
  ASSERT_TRUE(bar.has_value());
  EXPECT_EQ(bar->kind, 14);
  EXPECT_EQ(bar->torches, 321);
  EXPECT_EQ(bar->escaped, 4);
  EXPECT_EQ(bar->villagersKilled, 2);

  CommandForm();
  // Mode 2 sets the form's mode and also the switch label of the running battle. Mode 7 has no
  // label of its own, so the earlier text remains.
  Run(189, BodyWriter().U8(2));
  EXPECT_EQ(CommandForm().BattleMode, 2);
  EXPECT_EQ(platform::GbkToUtf8(Bytes(Fight().ModeSwitchLabel)), "全体(L)");
  Run(189, BodyWriter().U8(7));
  EXPECT_EQ(platform::GbkToUtf8(Bytes(Fight().ModeSwitchLabel)), "全体(L)") << "other modes leave the label";

  // The first byte picks the list, the rest are pairs: the eighth one, 8,18, lands at index 7 of
  // list 1. Selector 2 is outside the two lists and must not end up in list 0.
  BodyWriter pairs = BodyWriter().U8(1);
  for (int k = 1; k <= 8; ++k) pairs.U8(static_cast<std::uint8_t>(k)).U8(static_cast<std::uint8_t>(10 + k));
  Run(190, pairs);
  EXPECT_EQ(Fight().PairLists[1][7], (std::array<std::uint8_t, 2>{8, 18}));
  Run(190, BodyWriter().U8(2).U8(1).U8(1));
  EXPECT_EQ(Fight().PairLists[0][0], (std::array<std::uint8_t, 2>{0, 0}));
}

}  // namespace
}  // namespace xv
