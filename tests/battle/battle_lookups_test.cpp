/*
 * Checks the battle object's lookups and small rules on a hand-built field: finding fighters,
 * keyed lists, corpses, exits, facing, minimap bands, target permission and the messages that some
 * of them send. Most tests take a fresh battle from Field(), change a few members and call one
 * method. Results show in the return value, in the battle's members, in the recorded port calls or
 * in the raw requests. Tests override single ports on top of the recording ones, usually with
 * lambdas over locals, so a changed local takes effect at the next call. Expected messages are
 * written as hex bytes, with numbers in little-endian order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/skill_move_timing.h"

namespace xv {
namespace {

using test::FromHex;

class BattleLookups : public ::testing::Test {
 protected:
  void SetUp() override { ResetBattleCtrl(); }
  void TearDown() override { ResetBattleCtrl(); }

  // Five by five cells with exits at (0,0) and (4,3), column first. Fighter takes side, slot, id,
  // one more value, column and row, so the player 500 stands at (1,1). In AllFighters side 1 comes
  // first, which puts 100000001 at index 2.
  std::unique_ptr<TGU_Fight> Field() {
    return test::BattleStateBuilder({"E....", ".....", ".....", "....E", "....."})
        .Fighter(1, 0, 500, 1, 1, 1)
        .Fighter(1, 1, 501, 1, 2, 2)
        .Fighter(2, 0, 100000001, 2, 3, 3)
        .Fighter(2, 1, 100100040, 2, 0, 4)
        .Build();
  }
  std::string Note(std::string_view utf8) const { return "note " + std::string(utf8); }

  // The recording ports are in place before a test body runs, so whatever a test sets on
  // BattlePortSet() replaces just that port.
  test::RecordingBattlePorts ports;
  test::CapturedRequests raw;
};

TEST_F(BattleLookups, FindersLookAmongTheUsedEntries) {
  auto f = Field();
  // Two fighters share the kind, so the lower index wins until it is hidden. A fallen fighter is
  // passed over in the same way, and then nothing is left to find.
  f->AllFighters[2].Kind = 40116;
  f->AllFighters[3].Kind = 40116;
  EXPECT_EQ(f->FindLivingByKind(40116), 2);
  f->AllFighters[2].Hidden = 1;
  EXPECT_EQ(f->FindLivingByKind(40116), 3);
  f->AllFighters[3].Fallen = 1;
  EXPECT_EQ(f->FindLivingByKind(40116), -1);
  EXPECT_EQ(f->AllFightersIndexOf(100000001), 2);
  f->AllFighters[1].Id = 0;
  EXPECT_EQ(f->AllFightersIndexOf(0), -1) << "id 0 finds nothing even where an entry has it";
  // InUse alone is not enough: the field has four fighters, so index 5 is outside the searched
  // range.
  f->AllFighters[5].InUse = 1;
  f->AllFighters[5].Id = 9;
  EXPECT_EQ(f->AllFightersIndexOf(9), -1) << "beyond FighterCount";
  EXPECT_EQ(f->FindSide1ById(501), 1);
  EXPECT_EQ(f->FindSide1ById(100000001), -1);
}

// The team strip's two questions: the health share of a side-1 fighter (the last match wins,
// wide arithmetic for the server's full range) and the commander of the one commanded battle.
TEST_F(BattleLookups, HealthShareAndTheCommanderOfTheCommandedBattle) {
  auto f = Field();
  struct Case {
    std::int32_t hp, maxHp, share;
  };
  // A full bar is 35, and health above the maximum is not cut off: 150 of 100 gives 53. Two
  // thousand million times 35 does not fit 32 bits, and a negative maximum yields 0.
  for (const Case& c : std::vector<Case>{{100, 100, 35}, {27, 100, 9}, {0, 100, 0}, {150, 100, 53},
                                         {2000000000, 2000000000, 35}, {5, -1, 0}, {5, -7, 0}}) {
    f->Side1[1].Hp = c.hp;
    f->Side1[1].MaxHp = c.maxHp;
    EXPECT_EQ(f->HealthShare(501), c.share) << c.hp << "/" << c.maxHp;
  }
  f->Side1[1].Hp = 50;
  f->Side1[1].MaxHp = 100;
  EXPECT_EQ(f->HealthShare(100000001), 0) << "side 2 is not the own side";
  // Slot 0 alone would give 35 and slot 1, at 50 of 100, gives 17. The expected 17 shows that the
  // search does not stop at the first match.
  f->Side1[0].Id = 501;  // two slots of one id: the later one counts
  f->Side1[0].Hp = 100;
  f->Side1[0].MaxHp = 100;
  EXPECT_EQ(f->HealthShare(501), 17);

  // Index 3 is the last record that counts and index 4 the first that does not. Both the battle
  // kind and its argument must match as well, as the later checks show by changing one at a time.
  f->List3.Records[3].Value = 501;
  f->List3.Records[4].Value = 500;
  f->BattleKind = 14;
  f->BattleArg = 1739700;
  EXPECT_TRUE(f->IsBattleCommander(501));
  EXPECT_FALSE(f->IsBattleCommander(500)) << "only the first four records carry commanders";
  f->BattleArg = 1736603;
  EXPECT_FALSE(f->IsBattleCommander(501));
  f->BattleArg = 1739700;
  f->BattleKind = 13;
  EXPECT_FALSE(f->IsBattleCommander(501));
}

TEST_F(BattleLookups, NamesFlagsAndBigBattles) {
  auto f = Field();
  BattlePortSet().ownCharacterId = [] { return 500; };
  Human h;
  struct Case {
    std::uint8_t fallen, hidden, actFlagOn;
    std::int32_t kind;
    bool shown;
  };
  // Rows two and three differ only in Kind: with ActFlagOn 1 the name stays only where Kind equals
  // the own character id. Being hidden brings it back in row four, a flag of 2 suppresses nothing,
  // and a fallen, hidden fighter has no name even when it is the own one.
  const Case cases[] = {{1, 1, 0, 500, false}, {0, 0, 1, 500, true}, {0, 0, 1, 7, false},
                        {0, 1, 1, 7, true},    {0, 0, 0, 7, true},   {0, 0, 2, 7, true}};
  for (const Case& c : cases) {
    h.Fallen = c.fallen;
    h.Hidden = c.hidden;
    h.ActFlagOn = c.actFlagOn;
    h.Kind = c.kind;
    EXPECT_EQ(f->IsNameShown(h), c.shown) << int(c.fallen) << int(c.hidden) << int(c.actFlagOn) << " " << c.kind;
  }
  // Kinds 5, 11, 13 and 15 are big with argument 0. Kinds 12 and 3 become big only through their
  // argument, and 9604 lies just past the accepted values.
  for (const auto& [kind, arg, big] : {std::tuple{5, 0, true}, {11, 0, true}, {13, 0, true}, {15, 0, true},
                                       {12, 9601, true}, {3, 9603, true}, {3, 9604, false}, {12, 0, false}}) {
    f->BattleKind = static_cast<std::uint8_t>(kind);
    f->BattleArg = arg;
    EXPECT_EQ(f->IsBigBattle(), big) << kind << "/" << arg;
  }
  // Bits are numbered from 1, so bit 8 is 0x80. Positions 0 and 9 are outside the byte and answer
  // false even with all bits set.
  EXPECT_TRUE(TGU_Fight::FlagBit(1, 0x01));
  EXPECT_TRUE(TGU_Fight::FlagBit(8, 0x80));
  EXPECT_FALSE(TGU_Fight::FlagBit(2, 0x01));
  EXPECT_FALSE(TGU_Fight::FlagBit(0, 0xFF));
  EXPECT_FALSE(TGU_Fight::FlagBit(9, 0xFF));
}

TEST_F(BattleLookups, CancellingContinuousActionsSaysSoOnce) {
  using namespace xv::literals;
  auto f = Field();
  // Nothing is running yet, so the call must stay silent; only a cancel that ends something leaves
  // a note.
  f->CancelContinuous();
  EXPECT_TRUE(ports.calls.empty());
  f->ContinuousMode = 1;
  f->ContinuousArmed = 1;
  f->CancelContinuous();
  EXPECT_EQ(f->ContinuousMode, 0);
  EXPECT_EQ(f->ContinuousArmed, 0);
  EXPECT_EQ(ports.calls, std::vector<std::string>{Note("取消连续动作"_gbk)});
}

TEST_F(BattleLookups, KeyedListsAddRemoveAndRefuseTheHundredAndFirst) {
  auto f = Field();
  f->ListAddOrRemove(1, 2, 2, 10, false);
  f->ListAddOrRemove(3, 4, 2, 20, false);
  f->ListAddOrRemove(5, 6, 2, 30, false);
  // The list number comes first and the two keys after it. A list number that does not exist finds
  // nothing here, whereas adding with list 0 throws RangeError at the end of the test.
  EXPECT_EQ(f->FindListEntry(2, 3, 4), 1);
  EXPECT_EQ(f->FindListEntry(1, 3, 4), -1);
  EXPECT_EQ(f->FindListEntry(4, 3, 4), -1);
  // Removing index 1 of three moves the record with value 30 from index 2 to index 1 and clears
  // index 2. Removal thus does not keep the order, and an index held across it may point at
  // another record.
  f->ListAddOrRemove(3, 4, 2, 0, true);
  EXPECT_EQ(f->List2.Count, 2);
  EXPECT_EQ(f->List2.Records[1].Value, 30) << "the last record moves into the removed one's place";
  EXPECT_EQ(f->List2.Records[2].InUse, 0);
  f->ListAddOrRemove(9, 9, 2, 0, true);
  EXPECT_EQ(f->List2.Count, 2) << "unknown keys remove nothing";
  f->ListAddOrRemove(0, 0, 2, 0, true);
  EXPECT_EQ(f->List2.Count, 2) << "a cleared record past the count is not removed";
  f->ListAddOrRemove(1, 2, 2, 0, true);
  f->ListAddOrRemove(5, 6, 2, 0, true);
  EXPECT_EQ(f->List2.Count, 0);
  f->ListAddOrRemove(0, 0, 2, 0, true);
  EXPECT_EQ(f->List2.Count, 0) << "an empty list stays empty";
  // The keys i,1 are all different, so the list fills up exactly. The extra pair 200,200 is not
  // among them, and it is dropped without an exception or a change to Count.
  for (int i = 0; i < kListCapacity; ++i) f->ListAddOrRemove(static_cast<std::uint8_t>(i), 1, 3, 7, false);
  f->ListAddOrRemove(200, 200, 3, 7, false);
  EXPECT_EQ(f->List3.Count, kListCapacity);
  EXPECT_EQ(f->FindListEntry(3, 200, 200), -1);
  EXPECT_THROW(f->ListAddOrRemove(1, 1, 0, 1, false), RangeError);
}

TEST_F(BattleLookups, CorpseRingKeepsFallenFightersAndWraps) {
  auto f = Field();
  Human& h = f->Side1[1];
  h.CellX = 10;
  h.CellY = 20;
  h.Facing = 3;
  h.SizeSub = 2;
  f->AddCorpse(1, 1);
  // The first call is made while the fighter stands, so neither a record nor the position may
  // change.
  EXPECT_EQ(f->CorpsePos, 0) << "a standing fighter leaves no corpse";
  h.Fallen = 1;
  f->AddCorpse(1, 1);
  EXPECT_EQ(f->Corpses[0].Mark, 33);
  EXPECT_EQ(f->Corpses[0].BodyState, 2);
  EXPECT_EQ(f->CorpsePos, 1);
  // Position 30 is the last of the ring: writing there brings the position back to 0, which makes
  // 31 places.
  f->CorpsePos = 30;
  f->AddCorpse(1, 1);
  EXPECT_EQ(f->CorpsePos, 0);
}

TEST_F(BattleLookups, HorsesFleeToTheNearestExitOrSayTheLimit) {
  using namespace xv::literals;
  auto f = Field();
  f->Side2[1].Kind = 40120;
  f->HorseCapture(13, 1);
  EXPECT_EQ(f->Side2[1].Fleeing, 1);
  // The horse starts at (0,4): four cells from exit (0,0), but four columns and one row from
  // (4,3). Moved to column 4 it is one cell from (4,3), so the second call must choose anew.
  EXPECT_EQ(std::pair(f->Side2[1].FleeCellX, f->Side2[1].FleeCellY), std::pair(0, 0)) << "the nearest exit";
  f->Side2[1].CellX = 4;
  f->HorseCapture(13, 1);
  EXPECT_EQ(std::pair(f->Side2[1].FleeCellX, f->Side2[1].FleeCellY), std::pair(4, 3));
  // Code 14 sends no horse anywhere and only reports that the limit is reached, while 13 starts
  // the flight. Kind 40115 below is no horse, so 13 leaves it alone.
  f->HorseCapture(14, 1);
  EXPECT_EQ(ports.calls, std::vector<std::string>{Note("拥有马的数量己达上限,无法再捕捉"_gbk)});
  f->Side2[0].Kind = 40115;
  f->HorseCapture(13, 0);
  EXPECT_EQ(f->Side2[0].Fleeing, 0) << "not a horse";
}

TEST_F(BattleLookups, LabelsNeighboursAndObjects) {
  using namespace xv::literals;
  auto f = Field();
  int mode = 1;
  BattlePortSet().commandFormMode = [&mode] { return mode; };
  f->SetPeaceLabel();
  EXPECT_EQ(f->ModeSwitchLabel, "服务(L)"_gbk);
  // The port reads `mode` by reference, so this changes its next answer.
  mode = 7;
  f->SetPeaceLabel();
  EXPECT_EQ(f->ModeSwitchLabel, "服务(L)"_gbk) << "other modes keep the label";
  BattlePortSet().controlBarText = [] { return std::string("bar"); };
  f->BattleKind = 14;
  f->BattleArg = 645600;
  f->SetKind14ExitText();
  EXPECT_EQ(f->ExitText, "bar");
  // The player stands at (1,1). Diagonal neighbours count as near; (3,1) is two columns away.
  EXPECT_TRUE(f->NearPlayer(2, 2));
  EXPECT_TRUE(f->NearPlayer(0, 0));
  EXPECT_FALSE(f->NearPlayer(3, 1));
  // Object 0 covers the whole field, so it would match (0,0) if its number 0 did not exclude it.
  // Object 3 reaches up and left from its anchor, over rows 2 to 3 and columns 2 to 4.
  f->FieldObjectCount = 2;
  f->FieldObjects[0] = FieldObject{};
  f->FieldObjects[0].AnchorRow = 4;
  f->FieldObjects[0].AnchorCol = 4;
  f->FieldObjects[0].Rows = f->FieldObjects[0].Cols = 5;
  f->FieldObjects[1].Number = 3;
  f->FieldObjects[1].AnchorRow = 3;
  f->FieldObjects[1].AnchorCol = 4;
  f->FieldObjects[1].Rows = 2;
  f->FieldObjects[1].Cols = 3;
  EXPECT_FALSE(f->FindObjectAt(0, 0)) << "objects numbered 0 are skipped";
  EXPECT_TRUE(f->FindObjectAt(2, 2));
  // A hit also writes to the player: the action cell becomes the object's anchor, not the cell
  // that was asked about.
  EXPECT_EQ(f->Side1[0].ActionCellY, 3);
  EXPECT_EQ(f->Side1[0].ActionCellX, 4);
  EXPECT_FALSE(f->FindObjectAt(1, 2));
}

TEST_F(BattleLookups, BattlegroundTargets) {
  using namespace xv::literals;
  auto f = Field();
  BattlegroundSkill skill;
  std::uint32_t now = 50000;
  BattlePortSet().battlegroundSkill = [&skill] { return skill; };
  BattlePortSet().frameClockMs = [&now] { return now; };
  skill.state = 2;
  skill.cooldownSeconds = 3;
  // The wait ends at 48000 + 3 * 1000 = 51000 ms. At 50000 the target is refused, and at exactly
  // 51000 it is allowed.
  skill.stampMs = 48000;
  EXPECT_FALSE(f->BattlegroundTargetAllowed(4, 4)) << "cooling down";
  now = 51000;
  EXPECT_TRUE(f->BattlegroundTargetAllowed(4, 4));
  struct Case {
    std::uint8_t kind, mode;
    std::int32_t art;
    bool own, allowed;
  };
  // The own target is cell (1,1), where the player stands, and the other is (2,1). For kinds 3,
  // 13, 14 and 15 the player's ArtId decides as well: kind 3 refuses the own cell with 408901 but
  // accepts it with 409101.
  const Case cases[] = {{1, 2, 0, true, false},       {1, 1, 0, true, true},        {1, 2, 0, false, true},
                        {3, 0, 408901, true, false},  {3, 0, 409101, true, true},   {4, 0, 409101, true, false},
                        {13, 0, 413301, true, false}, {13, 0, 413301, false, true}, {14, 0, 413501, true, true},
                        {14, 0, 1, true, false},      {14, 0, 1, false, true},      {15, 0, 413901, true, false},
                        {9, 0, 413901, true, true}};
  for (const Case& c : cases) {
    skill.kind = c.kind;
    skill.slotMode = c.mode;
    f->Side1[0].ArtId = c.art;
    EXPECT_EQ(f->BattlegroundTargetAllowed(c.own ? 1 : 2, 1), c.allowed) << int(c.kind) << " art " << c.art;
  }
  // Six of the cases are refused, but only three notes are counted, so a refusal does not always
  // come with one of these two texts.
  EXPECT_EQ(std::count(ports.calls.begin(), ports.calls.end(), Note("不能对自己施展"_gbk)), 1);
  EXPECT_EQ(std::count(ports.calls.begin(), ports.calls.end(), Note("请点选「小地图」"_gbk)), 2);
}

TEST_F(BattleLookups, MinimapBandsAndReports) {
  // Bands fall by two per row of the map, from 23 at y 1 to 13 down to 1 at y 138 to 190, and y
  // outside that range gives 0. An x of 31 instead of 30 adds one, also where the row gives 0.
  const std::pair<int, int> bands[] = {{0, 0}, {1, 23}, {13, 23}, {14, 21}, {100, 9}, {101, 7}, {138, 1}, {190, 1}, {191, 0}};
  for (const auto& [y, band] : bands) {
    EXPECT_EQ(TGU_Fight::MinimapBand(30, y), band) << y;
    EXPECT_EQ(TGU_Fight::MinimapBand(31, y), band + 1) << y;
  }
  auto f = Field();
  f->ReportMinimapClick(31, 14, 4089);
  EXPECT_TRUE(raw.requests.empty()) << "only in battleground battles";
  f->BattleKind = 19;
  BattlegroundSkill skill;
  skill.pendingSlot = '3';
  skill.slotValue = 0x0102;
  BattlePortSet().battlegroundSkill = [&skill] { return skill; };
  BattlePortSet().clearPendingBattlegroundSlot = [&skill] { skill.pendingSlot = 0; };
  BattlePortSet().ownCharacterId = [] { return 500; };
  // The last byte is four times the band less the draw: (31,14) is band 22, so 22 * 4 - 1 = 87,
  // which is 0x57. In band 0 the draw 3 gives -3, sent as 0xFD.
  test::ScriptedRng rng({1, 3});
  f->ReportMinimapClick(31, 14, 4089);
  EXPECT_EQ(raw.requests, (std::vector<Bytes>{FromHex("D1 06 33 0201 F4010000"),
                                              FromHex("D1 07 F4010000 F90F 0100 0100 0100 0100"), FromHex("D1 0E 57")}));
  raw.requests.clear();
  // The first report cleared the pending slot, so the slot message is missing and two requests
  // remain of three.
  f->ReportMinimapClick(0, 0, 4089);
  EXPECT_EQ(raw.requests.size(), 2u) << "the slot was sent once";
  EXPECT_EQ(raw.requests.back(), FromHex("D1 0E FD")) << "band 0 less the draw";
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{4, 4}));
}

TEST_F(BattleLookups, FacingBetweenTwoPoints) {
  struct Case {
    int toX, toY;
    std::uint8_t facing;
  };
  // From (100, 100); the current facing is 3.
  const Case cases[] = {{100, 50, 0}, {100, 150, 4}, {50, 100, 2}, {150, 100, 6}, {100, 100, 3},
                        {150, 50, 7}, {150, 150, 5}, {50, 50, 1},  {50, 150, 3},  {110, 79, 0},
                        {110, 121, 4}, {140, 90, 6}, {60, 110, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(TGU_Fight::FacingBetween(100, 100, c.toX, c.toY, 3), c.facing) << c.toX << "," << c.toY;
}

TEST_F(BattleLookups, FacingTheAttackerTurnsAndReportsIt) {
  auto f = Field();
  std::vector<Bytes> sent;
  BattlePortSet().sendCoded = [&sent](std::uint8_t code, std::string_view body) {
    sent.push_back(Bytes(1, static_cast<char>(code)) + Bytes(body));
  };
  f->Side1[0].PixelX = 100;
  f->Side1[0].PixelY = 100;
  f->Side1[1].PixelX = 100;
  f->Side1[1].PixelY = 300;
  const Bytes body = FromHex("00 00 00 00 00 F5010000 00");  // attacker 501 at bytes 6..9
  // State 10 must neither turn the fighter nor report. With state 11 the attacker, 200 pixels
  // below, gives facing 4, which goes out behind the fighter's id.
  f->FaceAttacker(0, 10, 0, body);
  EXPECT_TRUE(sent.empty()) << "only state 11";
  f->FaceAttacker(0, 11, 0, body);
  EXPECT_EQ(f->Side1[0].Facing, 4);
  EXPECT_EQ(sent, std::vector<Bytes>{FromHex("E7 F4010000 04")});
  sent.clear();
  f->FaceAttacker(1, 11, 0, FromHex("00 00 00 00 00 2AE1F505"));
  EXPECT_TRUE(sent.empty()) << "side 2 reports only when this client drives the NPCs";
  f->DrivesNpcs = 1;
  f->FaceAttacker(1, 11, 0, FromHex("00 00 00 00 00 2AE1F505"));
  EXPECT_EQ(sent.size(), 1u);
  // An id cut short reads 0: the fighter still turns (toward no one here) and the report goes.
  sent.clear();
  // Facing 2 differs from the 4 set earlier, so the checks in the loop show that the facing is
  // kept when no attacker is found.
  f->Side1[0].Facing = 2;
  for (const char* shortBody : {"00 00 00 00 00 F501", "00 00 00"}) {
    EXPECT_NO_THROW(f->FaceAttacker(0, 11, 0, FromHex(shortBody)));
    EXPECT_EQ(f->Side1[0].Facing, 2);
  }
  EXPECT_EQ(sent, (std::vector<Bytes>{FromHex("E7 F4010000 02"), FromHex("E7 F4010000 02")}));
}

TEST_F(BattleLookups, RosterReportCarriesItsByteSumAndCheckTags) {
  test::CaptureSender capture;
  BattlePortSet().sendCoded = [&capture](std::uint8_t code, std::string_view body) { capture.sender().SendCoded(code, body); };
  BattlePortSet().ownCharacterId = [] { return 500; };
  // Side 2 is empty and the player is not part of the roster, so the message is the code, a sum of
  // 0 and a count of 0.
  auto empty = test::BattleStateBuilder({"..."}).Fighter(1, 0, 500, 1, 0, 0).Build();
  empty->BuildRosterReport(218);
  EXPECT_EQ(capture.Sent(), std::vector<Bytes>{FromHex("DA 00000000 00")});
  auto f = test::BattleStateBuilder({"....", "...."})
               .Fighter(2, 0, 100000001, 2, 1, 1)
               .Fighter(2, 2, 100200001, 2, 2, 1)
               .Fighter(2, 3, 100300001, 3, 3, 0)
               .Build();
  f->Side2[0].DestCellX = 1;
  f->Side2[0].DestCellY = 1;
  f->Side2[2].NameIndex = 0x0102;
  f->Side2[3].DestCellX = 3;
  // The first entry draws nothing. The second draws below 2, gets 0 and carries its true check
  // tag; the third draws below 128 and carries the drawn 0x55 as its tag.
  test::ScriptedRng rng({0, 0x55});  // the second entry checked, the third tagged 0x55
  f->BuildRosterReport(218);
  const std::vector<Bytes> sent = capture.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const Bytes& m = sent[0];
  // One code byte, four of sum, one of count and ten per entry. This is an ASSERT because the
  // checks below index straight into the message.
  ASSERT_EQ(m.size(), 1u + 4 + 1 + 3 * 10);
  EXPECT_EQ(static_cast<std::uint8_t>(m[5]), 3);
  std::uint32_t sum = 0;
  // The sum starts at the count byte and leaves out the code and its own four bytes.
  for (std::size_t i = 5; i < m.size(); ++i) sum += static_cast<std::uint8_t>(m[i]);
  const Bytes sumBytes{static_cast<char>(sum & 0xFF), static_cast<char>((sum >> 8) & 0xFF),
                       static_cast<char>((sum >> 16) & 0xFF), static_cast<char>(sum >> 24)};
  EXPECT_EQ(m.substr(1, 4), sumBytes);
  // Byte 7 of an entry is the tag, computed from the destination cell and the own character id.
  // The second fighter stands at (2,1), yet its tag is that of (0,0).
  EXPECT_EQ(static_cast<std::uint8_t>(m[6 + 7]), RosterCheckTag(1, 1, 500));
  EXPECT_EQ(static_cast<std::uint8_t>(m[6 + 10 + 7]), RosterCheckTag(0, 0, 500));
  EXPECT_EQ(static_cast<std::uint8_t>(m[6 + 20 + 7]), 0x55);
  EXPECT_EQ(m.substr(6 + 10, 4), FromHex("41EEF805")) << "ids in slot order";
  EXPECT_EQ(m.substr(6 + 10 + 8, 2), FromHex("0201"));
  EXPECT_EQ(rng.Bounds(), (std::vector<std::int32_t>{2, 128}));
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The waits come to 1200, 802 and 445 ms, with integer division cutting 500 / 3 to 166 and 500 /
// 11 to 45. The 19 of the first timing row is split into 10 and 9 parts, and only the 9 take the
// longer time.
TEST_F(BattleLookups, CastDelayAddsTheMoveTimeToThePlayersWait) {
  auto f = Field();
  SetSkillMoveTimings({{100601, {19, 25, 9}}, {550001, {20, 15, 10}}});
  MartialBattleLinks().frameRate = [] { return 49; };  // 20 ms frames
  Human& player = f->Side1[0];
  player.ArtId = 100601;
  player.ArtLevel = 50;
  f->PendingArtId = 100602;
  EXPECT_EQ(f->CastDelay(), 0) << "another art waits";
  f->PendingArtId = 100601;
  EXPECT_EQ(f->CastDelay(), 10 * 25 + 9 * 50 + 500) << "slowdown 10 without art 3004";
  // The slowdown depends on the role's own arts, so a role has to exist from here until
  // DestroyRole.
  CreateRole().MartialArts[0].Id = 3004;
  EXPECT_EQ(f->CastDelay(), 10 * 24 + 9 * 44 + 500 / 3) << "slowdown 8 of level 50";
  player.ArtId = f->PendingArtId = 550001;
  EXPECT_EQ(f->CastDelay(), 20 * 20 + 500 / 11) << "special moves never slow down";
  // The fixture's TearDown resets only the battle controller, so the role, the frame-rate link and
  // the timing table are undone here; otherwise later tests would see them.
  DestroyRole();
  MartialBattleLinks() = {};
  SetSkillMoveTimings({});
}

}  // namespace
}  // namespace xv
