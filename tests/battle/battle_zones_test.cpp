/*
 * Checks which rows of a battle count as safe or buffer zone, and how that limits walking and area
 * attacks. The battle kind and argument pick the thresholds. LimitMoveByZone clears a forbidden
 * cell's walk mark and raises SafeZoneNoticeA; with that flag up, NoteZoneMove explains the
 * refusal once, and NoteZoneAttack works the same way with SafeZoneNoticeB. The message tests
 * raise the flags by hand, so they do not depend on LimitMoveByZone having run.
 */
#include "battle/battle_zones.h"

#include <gtest/gtest.h>

#include <string>

#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

TEST(BattleZones, ThresholdsByKindAndNumber) {
  auto f = test::BattleStateBuilder({}).Build();
  struct Case {
    std::uint8_t kind;
    std::int32_t number;
    int row;
    bool safe, buffer;
  };
  // Neighbouring rows pin the edges: on 5/9607 row 150 is in neither zone, 151 and 152 are buffer,
  // 153 is safe. No row is expected in both zones. Kinds 11 and 13 with arguments 9608 and 9613
  // have no zone even at row 200.
  const Case cases[] = {
      {5, 9607, 150, false, false}, {5, 9607, 151, false, true}, {5, 9607, 152, false, true}, {5, 9607, 153, true, true},
      {5, 9606, 149, true, true},   {5, 9612, 150, false, true}, {5, 9613, 152, true, true},  {5, 9611, 145, false, true},
      {11, 4, 88, false, true},     {11, 4, 89, false, true},    {11, 4, 90, true, true},     {15, 0, 90, true, true},
      {5, 100, 90, true, true},     {11, 9608, 200, false, false}, {13, 9613, 200, false, false}, {3, 0, 200, false, false},
  };
  for (const Case& c : cases) {
    f->BattleKind = c.kind;
    f->BattleArg = c.number;
    EXPECT_EQ(InSafeZone(*f, c.row), c.safe) << int{c.kind} << "/" << c.number << " row " << c.row;
    EXPECT_EQ(InBufferZone(*f, c.row), c.buffer) << int{c.kind} << "/" << c.number << " row " << c.row;
  }
}

// Kind 5 on 9607: buffer rows 151..152, safe rows from 153.
struct ZoneMove {
  std::uint8_t kind;
  std::uint8_t camp, tally;
  int ownRow, row;
  bool kept;
};

TEST(BattleZones, MoveMarksNeverCrossIntoAZone) {
  auto f = test::BattleStateBuilder({}).Kind(5, 9607).Build();
  // Camp 1 is stopped at the buffer edge (140 to 151) but moves on freely once inside (151 to
  // 153). Camp 2 may enter the buffer, though not with a tally, and may not enter the safe rows
  // from outside.
  const ZoneMove cases[] = {
      {5, 1, 0, 140, 151, false}, {5, 1, 0, 151, 152, true},  {5, 1, 0, 151, 153, true},  {5, 2, 0, 140, 151, true},
      {5, 2, 0, 140, 153, false}, {5, 2, 1, 140, 151, false}, {5, 2, 0, 153, 160, true},  {11, 2, 0, 80, 90, false},
      {15, 1, 0, 80, 160, true},  {13, 1, 0, 80, 88, false},
  };
  for (const ZoneMove& c : cases) {
    f->BattleKind = c.kind;
    f->BattleArg = c.kind == 5 ? 9607 : 0;
    f->Side1[0].Camp = c.camp;
    f->Side1[0].HoldsTally = c.tally;
    f->Side1[0].CellY = static_cast<std::uint8_t>(c.ownRow);
    f->SafeZoneNoticeA = 0;
    // The mark starts at 1, so a 0 afterwards can only come from the zone check.
    f->Cell(c.row, 5).WalkMark = 1;
    LimitMoveByZone(*f, c.row, 5);
    EXPECT_EQ(f->Cell(c.row, 5).WalkMark, c.kept ? 1 : 0) << int{c.kind} << " camp " << int{c.camp} << " " << c.ownRow << "->" << c.row;
    EXPECT_EQ(f->SafeZoneNoticeA, c.kept ? 0 : 1);
  }
}

TEST(BattleZones, RefusedMovesAreExplainedOnce) {
  test::RecordingBattlePorts ports;
  auto f = test::BattleStateBuilder({}).Kind(5, 9607).Build();
  const std::string noSafe = "note " + GbkString<"无法进入安全区域">();
  const std::string noTally = "note " + GbkString<"持有虎符者无法进入缓冲区域">();
  f->Current.ActionCode = kCommandWalk;
  Human& self = f->Side1[0];
  struct Case {
    std::uint8_t camp, tally;
    int row;
    std::string note;
  };
  // A tally holder of camp 2 gets the tally text at buffer row 152 but the safe zone text at 153.
  // Camp 1 gets the safe zone text already at buffer row 151.
  const Case cases[] = {{2, 1, 152, noTally}, {2, 1, 153, noSafe}, {1, 0, 151, noSafe}, {2, 0, 153, noSafe}};
  for (const Case& c : cases) {
    self.Camp = c.camp;
    self.HoldsTally = c.tally;
    self.CellY = 140;
    f->SafeZoneNoticeA = 1;
    ports.calls.clear();
    NoteZoneMove(*f, c.row, 3);
    NoteZoneMove(*f, c.row, 3);
    EXPECT_EQ(ports.calls, std::vector<std::string>{c.note}) << int{c.camp} << " to " << c.row;
  }
  ports.calls.clear();
  // Walking out, from safe row 160 to row 140, has its own message, here under the other movement
  // command.
  self.CellY = 160;
  f->Cell(140, 3).WalkMark = 1;
  f->Current.ActionCode = kCommandLightness;
  NoteZoneMove(*f, 140, 3);
  EXPECT_EQ(ports.calls, std::vector<std::string>{"note " + GbkString<"你已离开安全区域,将不再受到保护">()});
}

TEST(BattleZones, AreaAttacksIntoTheSafeZoneAreVoid) {
  test::RecordingBattlePorts ports;
  auto f = test::BattleStateBuilder({}).Kind(15).Build();
  f->Current.ActionCode = kCommandArtAttack;
  f->SafeZoneNoticeB = 1;
  NoteZoneAttack(*f, 89);
  EXPECT_TRUE(ports.calls.empty()) << "row 89 is outside";
  NoteZoneAttack(*f, 90);
  NoteZoneAttack(*f, 90);
  EXPECT_EQ(ports.calls, std::vector<std::string>{"note " + GbkString<"安全区域范围攻击无效">()});
  f->Current.ActionCode = kCommandFormation;
  // Raised again so that silence is due to the command and not to a spent flag; the count of 1 is
  // the earlier note.
  f->SafeZoneNoticeB = 1;
  NoteZoneAttack(*f, 90);
  EXPECT_EQ(ports.calls.size(), 1u) << "a formation is no attack";
}

}  // namespace
}  // namespace xv
