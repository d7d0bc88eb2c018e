/*
 * Drives SendBattleCommand and CollectHitTargets on a small field and compares the messages that
 * leave, byte for byte. Commands take their values from the battle state, pass through the port
 * set to a capturing sender, and some take the next action serial on the way. Ready-made requests
 * are recorded apart from these coded bodies. An attack needs an order of calls: the declaration
 * 215 first, then its hit list 216 or 223. The battle, the sender's state and the ports are
 * global, so the fixture resets the battle and the sender around each case.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/k_time.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "support/battle/battle_kit.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

constexpr std::int32_t kCmdOwnId = 500;
constexpr std::int32_t kCmdNpcId = 100000000 + 40001;
constexpr std::int32_t kCmdCursor = 7;
constexpr std::int32_t kCmdSerialStart = 0x10;
constexpr std::uint64_t kCmdClockMs = 0x000F4240;

// B, W and D write 1, 2 and 4 bytes, lowest first: W(0x1234) gives 34 12. B cuts its value to the
// low byte, which the wider two rely on.
std::string B(std::uint32_t v) { return std::string(1, static_cast<char>(v & 0xFF)); }
std::string W(std::uint32_t v) { return B(v) + B(v >> 8); }
std::string D(std::uint32_t v) { return W(v) + W(v >> 16); }
const std::string kTick = D(kCmdClockMs);
// The serial the next body carries (the capture steps it by one).
const std::string kSerial = D(kCmdSerialStart + 1);

// Expected bodies are scrambled with the same function the sender uses, so the rows check where a
// mask is applied. That the masks change with their inputs is tested separately below.
BattleFieldMasks Masks() { return BattleScrambleMasks(kCmdOwnId, kCmdCursor); }

// A 6 x 6 field of kind 3: the player (id 500, camp 1) on row 2, column 1 facing 4; the NPC of
// camp 2 in side-2 slot 0 on row 3, column 4.
class BattleCommands : public ::testing::Test {
 protected:
  // Table tests call this by hand before each row. It leaves `special`, `mapId` and `notes` as
  // they are, so a test that changes them between rows has to set or clear them itself.
  void SetUp() override {
    ResetBattleCtrl();
    ResetBattleSender();
    RecordedBattleCommands().clear();
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return kCmdOwnId; };
    // Bodies and serials go through the same capturing sender, so a serial found in a body can be
    // compared with the sender's own counter.
    p.sendCoded = [this](std::uint8_t code, std::string_view body) { capture.sender().SendCoded(code, body); };
    p.nextActionSerial = [this] { return capture.sender().NextActionSerial(); };
    p.specialBattleOn = [this] { return special; };
    p.clearWaitResult = [this] { ++waitCleared; };
    p.addNoteLine = [this](std::string_view text) { notes.emplace_back(text); };
    p.ownMapId = [this] { return mapId; };
    // Starting from a known value makes the first body with a serial carry kSerial, one above the
    // start.
    capture.sender().SetActionSerial(kCmdSerialStart);
    waitCleared = 0;
    requests.requests.clear();
    BattleCtrl().BattleSerial = 0x1234;
    SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"})
                       .Kind(3)
                       .Fighter(1, 0, kCmdOwnId, 1, 1, 2)
                       .Fighter(2, 0, kCmdNpcId, 2, 4, 3)
                       .Build());
    S().Side1[0].Facing = 4;
    S().Side1[0].Kind = kCmdOwnId;
    // In a special battle this flag is used up by a command; the tests set it again where they
    // need another one.
    S().Side1[0].ActionsAllowed = 1;
    S().Side2[0].DestCellY = 3;
    S().Side2[0].DestCellX = 4;
    S().Side2[0].Facing = 2;
    // The masks depend on this cursor, so it has to match the one that Masks() uses.
    S().RandomCursor = kCmdCursor;
  }
  // Must also work with no battle set, because some table tests call it by hand for their last row
  // and the framework then calls it again.
  void TearDown() override {
    TakeBattleState();
    ResetBattleCtrl();
    ResetBattleSender();
  }
  // Looks the battle up on each call, so it follows the battles that SetUp replaces. It must not
  // be used after TakeBattleState.
  TGU_Fight& S() { return *BattleState(); }

  test::RecordingBattlePorts ports;
  test::FakeClock clock{kCmdClockMs};
  test::CaptureSender capture;
  test::CapturedRequests requests;
  bool special = false;
  int waitCleared = 0;
  std::int32_t mapId = 1000;
  std::vector<std::string> notes;
};

// One row of the layout table. `setUp` changes the standard battle before the command is sent, and
// `expected` is a function so that it is worked out only after that, while the battle still
// stands.
struct CommandRow {
  const char* what;
  std::function<void(TGU_Fight&)> setUp;
  std::uint8_t code, mode;
  std::int32_t value;
  std::function<std::vector<std::string>()> expected;  // whole messages, code byte first
  bool special = false;
  std::vector<std::string> forms = {};                 // ready-made messages queued
};

// Each row gets a new battle, sends one command and compares both channels: the coded bodies and
// the ready-made messages. Rows expecting `nothing` pin down the conditions under which a command
// is held back.
TEST_F(BattleCommands, EveryRowIsLaidOutByteForByte) {
  const auto none = [](TGU_Fight&) {};
  const auto nothing = [] { return std::vector<std::string>{}; };
  const std::string npc = D(kCmdNpcId), own = D(kCmdOwnId);
  const std::vector<CommandRow> rows = {
      {"210 the serial widened, then the grid size", none, 210, 0, 0, [] { return std::vector<std::string>{B(210) + D(0x1234) + B(6)}; }},
      {"211 without walk mode: 6 bytes", none, 211, 3, 4, [] { return std::vector<std::string>{B(211) + B(3) + B(4) + kTick}; }},
      {"211 with walk mode 2: 7 bytes", [](TGU_Fight& f) { f.WalkMode = 2; }, 211, 3, 4,
       [] { return std::vector<std::string>{B(211) + B(3) + B(4) + kTick + B(2)}; }},
      {"211 while confused: the own cell", [](TGU_Fight& f) { f.Side1[0].Status[kStatusConfusion] = 3; }, 211, 3, 4,
       [] { return std::vector<std::string>{B(211) + B(2) + B(1) + kTick}; }},
      {"211 in kind 6", [](TGU_Fight& f) { f.BattleKind = 6; }, 211, 3, 4, nothing},
      {"211 in kind 19 without the special battle", [](TGU_Fight& f) { f.BattleKind = 19; }, 211, 3, 4, nothing},
      {"211 in kind 19 armed: the 209/9 form with the current cell", [](TGU_Fight& f) { f.BattleKind = 19; }, 211, 3, 4,
       nothing, true, {B(209) + B(9) + D(kCmdOwnId) + W(2) + W(1) + B(4)}},
      {"212 without lightness: 10 bytes", none, 212, 0, 0, [npc] { return std::vector<std::string>{B(212) + npc + B(3) + B(4) + kTick}; }},
      {"212 with lightness: 11 bytes", [](TGU_Fight& f) { f.Side2[0].LightnessOn = 1; }, 212, 0, 0,
       [npc] { return std::vector<std::string>{B(212) + npc + B(3) + B(4) + kTick + B(1)}; }},
      {"214 of the NPC", none, 214, 1, 0, [npc] { return std::vector<std::string>{B(214) + npc + B(2)}; }},
      {"215 of the player: the click cell scrambled", [](TGU_Fight& f) {
         Human& h = f.Side1[0];
         // AttackShape is 0x105 but the body has a single byte for it, so 5 is expected. Every
         // field gets its own value here, so two swapped fields of the body would be noticed.
         h.Performing = 3, h.ActionStage = 1, h.ArtId = 120301, h.AttackShape = 0x105, h.ActionCellY = 2, h.ActionCellX = 3;
         h.ClickCellY = 4, h.ClickCellX = 5, h.UseItem = 0x1234, h.UseItemValue = 9, h.UseItemSlot = 2, h.ArtLevel = 3;
         f.ActionStarted = {1, 1, 1};  // an item goes with the attack only once its use has started
       },
       215, 0, 0,
       [own] {
         // Only the click cell is scrambled: its row 4 and column 5 are combined with their masks
         // by exclusive or, while the action cell 2, 3 goes out plainly. The computer fighter's
         // row below sends the click cell as it is.
         const BattleFieldMasks m = Masks();
         return std::vector<std::string>{B(215) + own + B(3) + B(1) + D(120301) + B(5) + B(2) + B(3) + B(4 ^ m.clickY) +
                                         B(5 ^ m.clickX) + B(4) + W(0x1234) + W(9) + B(2) + kSerial + W(3)};
       }},
      {"215 of a computer fighter: plain", [](TGU_Fight& f) { f.Side2[0].ClickCellY = 4, f.Side2[0].ClickCellX = 5, f.Side2[0].ArtId = 120301; }, 215, 1, 0,
       [npc] { return std::vector<std::string>{B(215) + npc + std::string(2, '\0') + D(120301) + std::string(3, '\0') + B(4) + B(5) + B(2) + std::string(5, '\0') + kSerial + W(0)}; }},
      {"216 of the player with no target: actor and count scrambled", none, 216, 0, 0,
       [] {
         // With no target the count is 0, and 0 combined with the mask leaves the mask itself. The
         // player's empty list is sent, while the empty list of a computer fighter is not.
         const BattleFieldMasks m = Masks();
         return std::vector<std::string>{B(216) + D(kCmdOwnId ^ m.id) + B(m.count) + kSerial};
       }},
      {"216 while the attack came too soon", [](TGU_Fight&) { BattleSender().AttackTooSoon = true; }, 216, 0, 0, nothing},
      {"223 of a computer fighter with no target", none, 223, 1, 0, nothing},
      {"217 without exit cells: the serial only", none, 217, 0, 0, [] { return std::vector<std::string>{B(217) + W(0x1234)}; }},
      {"217 column by column", [](TGU_Fight& f) { f.Ground(1, 3).ExitCell = 1, f.Ground(4, 2).ExitCell = 1; }, 217, 0, 0,
       [] { return std::vector<std::string>{B(217) + W(0x1234) + B(4) + B(2) + B(1) + B(3)}; }},
      {"217 on the kind-14 ground 1739700", [](TGU_Fight& f) { f.BattleKind = 14, f.BattleArg = 1739700; }, 217, 0, 0, nothing},
      {"218 with no side-2 fighter in use", [](TGU_Fight& f) { f.Side2[0].InUse = 0; }, 218, 0, 0,
       [] { return std::vector<std::string>{B(218) + D(0) + B(0)}; }},
      {"219 the terrain code", [](TGU_Fight& f) { f.TerrainCode = 7; }, 219, 0, 0, [] { return std::vector<std::string>{B(219) + B(7)}; }},
      {"219 in kind 19", [](TGU_Fight& f) { f.BattleKind = 19; }, 219, 0, 0, nothing},
      {"222 of the player", [](TGU_Fight& f) { f.Side1[0].Stance = 11; }, 222, 0, 0,
       [own] { return std::vector<std::string>{B(222) + own + B(11) + kSerial}; }},
      {"222 in a special battle without the armed flag", [](TGU_Fight& f) { f.Side1[0].ActionsAllowed = 0; }, 222, 0, 0, nothing, true},
      {"222 of the fighters 60882..60891", [](TGU_Fight& f) { f.Side2[0].Id = 100060885; }, 222, 1, 0, nothing},
      {"226 empty", none, 226, 0, 0, [] { return std::vector<std::string>{B(226)}; }},
      {"227 of the player", none, 227, 0, 0, [own] { return std::vector<std::string>{B(227) + own + B(2) + B(1) + B(4)}; }},
      {"227 of the NPC's destination", none, 227, 1, 0, [npc] { return std::vector<std::string>{B(227) + npc + B(3) + B(4) + B(2)}; }},
      {"227 by a spectator", [](TGU_Fight& f) { f.SelfRole = 6; }, 227, 0, 0, nothing},
      {"228 the own cell", none, 228, 0, 0, [] { return std::vector<std::string>{B(228) + B(2) + B(1)}; }},
      {"229 outcome 22: result 1, scrambled", [](TGU_Fight& f) { f.OutcomeCode = 22; }, 229, 0, 0,
       [] { return std::vector<std::string>{B(229) + B(1 ^ Masks().result) + kSerial}; }},
      {"230 outcome 33: result 0, scrambled", [](TGU_Fight& f) { f.OutcomeCode = 33; }, 230, 0, 0,
       [] { return std::vector<std::string>{B(230) + B(Masks().result) + kSerial}; }},
      {"230 outcome 1 already decided: 0 instead of 2", [](TGU_Fight& f) { f.OutcomeCode = 1, f.OutcomeDecided = 1; }, 230, 0, 0,
       [] { return std::vector<std::string>{B(230) + B(Masks().result) + kSerial}; }},
      {"231 the player's facing", none, 231, 0, 0, [own] { return std::vector<std::string>{B(231) + own + B(4)}; }},
      {"232 mode 0: the single byte 0", none, 232, 0, 0, [] { return std::vector<std::string>{B(232) + B(0)}; }},
      {"236 the formation", [](TGU_Fight& f) { f.Side1[0].FormationArt = 0x01020304; }, 236, 0, 0,
       [] { return std::vector<std::string>{B(236) + D(0x01020304)}; }},
      {"237 the frame lag", [](TGU_Fight& f) { f.FrameLag = 255; }, 237, 0, 0, [] { return std::vector<std::string>{B(237) + B(255)}; }},
      {"238 empty", none, 238, 0, 0, [] { return std::vector<std::string>{B(238)}; }},
      {"245 the mode byte", none, 245, 1, 0, [] { return std::vector<std::string>{B(245) + B(1)}; }},
      {"249 flees", none, 249, 0, 0, [] { return std::vector<std::string>{B(249)}; }},
      {"249 in kind 15 on row 93", [](TGU_Fight& f) { f.BattleKind = 15, f.Side1[0].CellY = 93; }, 249, 0, 0,
       [] { return std::vector<std::string>{B(249)}; }},
      {"249 in a special battle without the armed flag", [](TGU_Fight& f) { f.Side1[0].ActionsAllowed = 0; }, 249, 0, 0, nothing, true},
  };
  for (const CommandRow& row : rows) {
    SCOPED_TRACE(row.what);
    SetUp();
    // Set after SetUp and for every row, since SetUp does not return it to false.
    special = row.special;
    row.setUp(S());
    SendBattleCommand(row.code, row.mode, row.value);
    const std::vector<std::string> want = row.expected();
    EXPECT_EQ(capture.Sent(), want);
    std::vector<std::string> forms(requests.requests.begin(), requests.requests.end());
    EXPECT_EQ(forms, row.forms);
    requests.requests.clear();
    // A body with a serial advanced it once; every other body left it alone.
    const bool withSerial = !want.empty() && want[0].size() >= 4 && want[0].find(kSerial) != std::string::npos;
    // Tells a body that merely lacks the serial from one that took a number without writing it: in
    // rows without a serial the counter must still stand at its start.
    EXPECT_EQ(capture.sender().GetActionSerial(), kCmdSerialStart + (withSerial ? 1 : 0));
    TearDown();
  }
}

TEST_F(BattleCommands, CodesWithoutALayoutAndCallsOutsideABattleSendNothing) {
  // Includes numbers inside the command range that have no layout, and 200 and 255 outside it.
  for (std::uint8_t code : {213, 221, 224, 225, 239, 240, 244, 247, 248, 200, 255}) SendBattleCommand(code, 0, 0);
  EXPECT_TRUE(capture.Sent().empty());
  // With the battle taken away, the whole range from 210 to 249 must be silent and must not use up
  // a serial.
  TakeBattleState();
  for (int code = 210; code <= 249; ++code) SendBattleCommand(static_cast<std::uint8_t>(code), 0, 0);
  EXPECT_TRUE(capture.Sent().empty());
  EXPECT_TRUE(requests.requests.empty());
  EXPECT_EQ(capture.sender().GetActionSerial(), kCmdSerialStart);
}

TEST_F(BattleCommands, ArmedCommandsClearTheFlagAndRestoreTheSpeedInSpecialBattles) {
  special = true;
  // The two speeds differ so that the restored 40 can be told from the current 1.
  S().Side1[0].Speed = 1;
  S().Side1[0].NormalSpeed = 40;
  SendBattleCommand(211, 1, 1);
  // Sent() also empties the capture, so the next check sees only what was sent after this one.
  EXPECT_EQ(capture.Sent().size(), 1u);
  EXPECT_EQ(S().Side1[0].ActionsAllowed, 0);
  EXPECT_EQ(S().Side1[0].Speed, 40);
  // The flag was used up by the first move, so this one is dropped. Outside a special battle the
  // flag is not asked for, and the same call goes out with it still at 0.
  SendBattleCommand(211, 1, 1);
  EXPECT_TRUE(capture.Sent().empty()) << "the flag is set again only by the server";
  special = false;
  SendBattleCommand(211, 1, 1);
  EXPECT_EQ(capture.Sent().size(), 1u) << "outside a special battle every move goes";
}

TEST_F(BattleCommands, OutcomeResultsByTheOutcomeDigit) {
  struct Case {
    std::uint16_t outcome;
    std::uint8_t decided;
    std::uint8_t code;
    int result;
    int cleared;
  };
  // 229: 0 on 1 and 6, 1 on 2, else 4 + draw; 230: 2 on 1, 0 on 2 and 3, 1 on 6, else 3 + draw.
  // The event pack's wait is cleared for 229's 0 and 230's 1 unless the outcome was decided.
  const Case cases[] = {{11, 0, 229, 0, 1}, {16, 1, 229, 0, 0}, {12, 0, 229, 1, 0}, {13, 0, 229, 6, 0}, {19, 0, 229, 6, 0},
                        {11, 0, 230, 2, 0}, {12, 0, 230, 0, 0}, {16, 0, 230, 1, 1}, {16, 1, 230, 1, 0}, {15, 0, 230, 5, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " outcome " + std::to_string(c.outcome));
    SetUp();
    S().OutcomeCode = c.outcome;
    S().OutcomeDecided = c.decided;
    test::ScriptedRng rng({2});
    SendBattleCommand(c.code, 0, 0);
    const std::vector<std::string> sent = capture.Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Applying the mask a second time undoes it and gives back the plain result. The cast keeps a
    // byte above 127 from turning negative.
    EXPECT_EQ(static_cast<std::uint8_t>(sent[0][1]) ^ Masks().result, c.result);
    EXPECT_EQ(waitCleared, c.cleared);
    TearDown();
  }
}

TEST_F(BattleCommands, FleeingIsRefusedOnTheSupplyMapsAndOffTheEscapeRow) {
  S().FleeOk = 1;
  mapId = 1751;
  SendBattleCommand(249, 0, 0);
  EXPECT_TRUE(capture.Sent().empty());
  // A refused flight takes back the permission as well, so FleeOk is set again before the second
  // attempt.
  EXPECT_EQ(S().FleeOk, 0);
  mapId = 1000;
  S().BattleKind = 15;
  S().FleeOk = 1;
  SendBattleCommand(249, 0, 0);
  EXPECT_TRUE(capture.Sent().empty());
  EXPECT_EQ(S().FleeOk, 0);
  // Just one notice after two refusals: the supply map refuses silently, and the missing escape
  // row says why.
  EXPECT_EQ(notes, std::vector<std::string>{std::string("此处非逃离点"_gbk)});
}

TEST_F(BattleCommands, MasksFollowTheCharacterAndTheCursor) {
  const BattleFieldMasks a = BattleScrambleMasks(500, 7), b = BattleScrambleMasks(500, 8), c = BattleScrambleMasks(501, 7);
  // Compares every mask, so a single different one is enough to tell two sets apart. The test does
  // not ask that each mask change with the cursor or the id.
  const auto same = [](const BattleFieldMasks& x, const BattleFieldMasks& y) {
    return x.id == y.id && x.clickY == y.clickY && x.clickX == y.clickX && x.count == y.count && x.result == y.result;
  };
  EXPECT_TRUE(same(a, BattleScrambleMasks(500, 7)));
  EXPECT_FALSE(same(a, b));
  EXPECT_FALSE(same(a, c));
  EXPECT_NE(a.id, 0u);
}

// An attack of the player's fighter prepared on the cursor cell: art 120301 of shape 0 reaching
// `reach` cells around the player's own cell, every cell target-marked.
void PrepareOwnStrike(TGU_Fight& f, std::uint8_t performing, std::uint8_t reach) {
  Human& h = f.Side1[0];
  h.Performing = performing;
  h.ActionStage = 1;
  h.ArtId = 120301;
  h.AttackShape = 0;
  h.Reach = reach;
  // The strike is centred on the player's own cell; a test that needs another centre changes it
  // afterwards.
  h.ActionCellY = h.CellY;
  h.ActionCellX = h.CellX;
  // Row 3, column 4 is where the fixture's NPC stands, 1 + 3 = 4 steps from the player. A reach of
  // 4 hits it and 3 does not.
  h.AimCellY = 3;
  h.AimCellX = 4;
  // GridMax is itself a valid index, so both loops include it.
  for (int r = 0; r <= f.GridMax; ++r)
    for (int c = 0; c <= f.GridMax; ++c) f.Cell(r, c).TargetMark = 1;
}

TEST_F(BattleCommands, TheStrikeCollectsTheFightersItReachesInFighterOrder) {
  // Rows as the field is drawn: P the player, letters the side-2 fighters a..h in slot order.
  //   ......
  //   .bc...
  //   Pa..d.
  //   .e..N.   (N the fixture's NPC in slot 0, distance 4: beyond reach 3)
  //   fg....
  //   .....h
  struct Placed {
    char name;
    int x, y;
    std::int32_t id, kind;
    std::uint8_t camp;
    std::function<void(Human&)> extra;
  };
  const std::vector<Placed> placed = {
      {'a', 1 + 1, 2, 100000000 + 1, 40001, 2, nullptr},
      {'b', 1, 1, 100000000 + 2, 40001, 2, [](Human& h) { h.Hidden = 1; }},
      {'c', 2, 1, 100000000 + 3, 44005, 2, nullptr},
      {'d', 4, 2, 100000000 + 4, 40001, 2, [](Human& h) { h.Size = 1, h.InArea = 1; }},
      {'e', 1, 3, 100000000 + 5, 38179, 2, [](Human& h) { h.OwnerId = 777; }},
      {'f', 0, 4, 100000000 + 6, 40001, 1, nullptr},
      {'g', 1, 4, 100000000 + 7, 40001, 2, [](Human& h) { h.Fallen = 1; }},
      {'h', 5, 5, 100000000 + 8, 40001, 2, nullptr},
  };
  TGU_Fight& f = S();
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Slot 0 keeps the fixture's NPC, so the placed fighters start at slot 1.
    Human& h = f.Side2[i + 1];
    // Starting from a copy of the NPC gives each fighter a complete record; only the differing
    // fields are set below.
    h = f.Side2[0];
    h.CellX = static_cast<std::uint8_t>(placed[i].x);
    h.CellY = static_cast<std::uint8_t>(placed[i].y);
    h.Id = placed[i].id;
    h.Kind = placed[i].kind;
    h.Camp = placed[i].camp;
    if (placed[i].extra) placed[i].extra(h);
  }
  f.Side2Count = static_cast<std::uint8_t>(placed.size() + 1);
  // The scan works on the merged list of both sides, so it has to be rebuilt after the sides
  // change. The count is 1 player plus 9 on side 2, thus 10.
  f.MergeSides();
  f.FighterCount = static_cast<std::uint8_t>(1 + f.Side2Count);
  PrepareOwnStrike(f, 3, 3);
  // Every cell was marked by the helper; this takes h's cell out of the area, and h is also 3 + 4
  // = 7 steps away.
  f.Cell(5, 5).TargetMark = 0;
  // The results stand in slot order. Fighter e, of kind 38179, is reported by its owner's id 777
  // instead of its own id.
  EXPECT_EQ(CollectHitTargets(f, 0, 0), (std::vector<std::int32_t>{100000001, 100000004, 777}))
      << "a in reach, d sized and area-marked though far, e's owner; b hidden, c spared, f a friend, g fallen, N and h far";

  // Attack kind 6 with item 28055 looks for friends. The own fighter is first in the merged list
  // and ends the search, so f, who is of the same camp, is not added.
  f.Side1[0].Performing = 6;
  f.Side1[0].ArtItem = 28055;
  f.MergeSides();
  EXPECT_EQ(CollectHitTargets(f, 0, 0), (std::vector<std::int32_t>{kCmdOwnId})) << "a single friend: the own fighter ends the scan";
}

// A hit list needs an earlier 215, and each 215 pays for just one list. A declaration that comes
// too early is held back and takes its hit list with it.
TEST_F(BattleCommands, HitListsGoOutOnlyAfterADeclarationInTime) {
  TGU_Fight& f = S();
  f.FighterCount = 2;
  f.MergeSides();
  // Reach 4 is the least that takes in the NPC, which stands 4 steps away.
  PrepareOwnStrike(f, 3, 4);
  f.PendingArtId = f.Side1[0].ArtId;  // the art being cast: the attack interval applies
  SendBattleCommand(216, 0, 0);
  EXPECT_TRUE(capture.Sent().empty()) << "no strike declared yet";

  SendBattleCommand(215, 0, 0);
  SendBattleCommand(216, 0, 0);
  SendBattleCommand(216, 0, 0);
  std::vector<std::string> sent = capture.Sent();
  ASSERT_EQ(sent.size(), 2u) << "one hit list per declaration";
  const BattleFieldMasks m = Masks();
  // The player's id and the target's id are scrambled with the same mask, and the count 1 with its
  // own. The declaration took the first serial, so the list carries the start plus 2.
  EXPECT_EQ(sent[1], B(216) + D(kCmdOwnId ^ m.id) + B(1 ^ m.count) + D(static_cast<std::uint32_t>(kCmdNpcId) ^ m.id) + D(kCmdSerialStart + 2));
  EXPECT_EQ(f.Side1[0].Performing, 3) << "the attack kind is back after the send";

  // Only 100 ms pass on the test clock, which is shorter than the attack interval. Setting
  // ActionsAllowed again rules out the used-up flag as the reason for the silence.
  clock.Advance(100);
  f.Side1[0].ActionsAllowed = 1;
  SendBattleCommand(215, 0, 0);
  SendBattleCommand(223, 0, 0);
  EXPECT_TRUE(capture.Sent().empty()) << "too soon: neither the declaration nor its hits";
  EXPECT_TRUE(BattleSender().AttackTooSoon);
}

TEST_F(BattleCommands, DeclarationsChangeTheArtAndKindBeforeSending) {
  // `art` and `kind` are what the message must carry, and `after` is what the fighter must hold
  // once the send is over.
  struct Case {
    const char* what;
    std::function<void(TGU_Fight&)> setUp;
    std::int32_t art;     // sent (0: nothing sent)
    std::uint8_t kind;    // sent attack kind
    std::uint8_t after;   // the attack kind afterwards
  };
  const std::vector<Case> cases = {
      {"kind 27 goes as 3", [](TGU_Fight& f) { f.Side1[0].Performing = 27; }, 120301, 3, 27},
      {"the kind-16 arts", [](TGU_Fight& f) { f.Side1[0].ArtId = 230601; }, 230601, 16, 3},
      {"no level: the bare hand's art", [](TGU_Fight& f) { f.Side1[0].ArtId = 120300; }, 801201, 3, 3},
      {"the recovery items", [](TGU_Fight& f) { f.Side1[0].UseItem = 28331, f.ActionStarted = {1, 1, 1}; }, 801001, 6, 3},
      {"an item whose use has not started", [](TGU_Fight& f) { f.Side1[0].UseItem = 28331; }, 0, 0, 3},
      {"kind 5's tally roles strike plainly", [](TGU_Fight& f) { f.BattleKind = 5, f.Side1[0].Kind5Role = 2; }, 801201, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    PrepareOwnStrike(S(), 3, 2);
    c.setUp(S());
    SendBattleCommand(215, 0, 0);
    const std::vector<std::string> sent = capture.Sent();
    if (c.art == 0) {
      EXPECT_TRUE(sent.empty());
    } else {
      ASSERT_EQ(sent.size(), 1u);
      // A 215 body has the code in byte 0, the id in bytes 1 to 4, the attack kind in byte 5, the
      // stage in byte 6 and the art in bytes 7 to 10.
      EXPECT_EQ(sent[0].substr(5, 1), B(c.kind));
      EXPECT_EQ(sent[0].substr(7, 4), D(static_cast<std::uint32_t>(c.art)));
    }
    // A changed attack kind holds just for the message: kind 27 goes out as 3 and is 27 again
    // afterwards.
    EXPECT_EQ(S().Side1[0].Performing, c.after);
    TearDown();
  }
  SetUp();
}

// What a declaration changes beside its body: the pills' timers and notices, the counted
// attacks of three kind-14 grounds, the status-clearing item used on the own cell.
TEST_F(BattleCommands, DeclarationsStartPillsAndCountAttacks) {
  using Strings = std::vector<std::string>;
  Strings pills;
  bool running = false;
  int cleared = 0;
  // Logs each start as pill and seconds, and answers false while a pill is running. That answer is
  // what silences the notices in the fourth row, where the start is still attempted.
  BattlePortSet().startOwnPill = [&](int pill, std::uint32_t seconds) {
    pills.push_back(std::to_string(pill) + "/" + std::to_string(seconds));
    return !running;
  };
  BattlePortSet().armOwnAutoPill = [](int) { return true; };
  BattlePortSet().clearOwnBattleStatus = [&cleared] { ++cleared; };
  struct Case {
    const char* what;
    std::uint16_t item;
    bool running;
    Strings pills, notes;
  };
  const std::vector<Case> cases = {
      {"the first pill", 28202, false, {"0/1200"}, {GbkString<"「煞气不减丹」药效开始">()}},
      {"the training pill and its automatic use", 28203, false, {"1/7200"},
       {GbkString<"「练功丹」药效开始">(), GbkString<"开始,自动使用「练功丹」">()}},
      {"the inner-force pill", 28204, false, {"2/7200"},
       {GbkString<"「内力练功丹」药效开始">(), GbkString<"开始,自动使用「内力练功丹」">()}},
      {"a pill already running says nothing", 28203, true, {"1/7200"}, {}},
      {"no pill", 28201, false, {}, {}},
  };
  for (const Case& c : cases) {
    SetUp();
    pills.clear();
    // SetUp does not empty the notices, so those of the row before would be counted again.
    notes.clear();
    running = c.running;
    PrepareOwnStrike(S(), 3, 2);
    S().Side1[0].UseItem = c.item;
    // An item goes with the attack only once its use has started, so without this line the row
    // would declare nothing.
    S().ActionStarted = {1, 1, 1};
    SendBattleCommand(215, 0, 0);
    EXPECT_EQ(capture.Sent().size(), 1u) << c.what;
    EXPECT_EQ(pills, c.pills) << c.what;
    EXPECT_EQ(notes, c.notes) << c.what;
    TearDown();
  }

  struct Ground {
    std::uint8_t kind;
    std::int32_t arg;
    int counted;
  };
  // The attack is counted on two grounds of kind 14. Ground 380100 shows that the kind alone is
  // not enough, and kind 3 that the ground alone is not.
  for (const Ground& g : {Ground{14, 380200, 1}, Ground{14, 380999, 1}, Ground{14, 380100, 0}, Ground{3, 380200, 0}}) {
    SetUp();
    S().BattleKind = g.kind;
    S().BattleArg = g.arg;
    PrepareOwnStrike(S(), 3, 2);
    SendBattleCommand(215, 0, 0);
    EXPECT_EQ(S().Side1[0].AttackCount, g.counted) << int{g.kind} << "/" << g.arg;
    TearDown();
  }

  for (const bool own : {true, false}) {
    SetUp();
    PrepareOwnStrike(S(), 6, 2);
    Human& self = S().Side1[0];
    self.UseItem = 28172;
    // The helper placed the action on the player's own cell in column 1; column 3 makes it another
    // cell, and the item must then leave the status alone.
    if (!own) self.ActionCellX = 3;
    S().ActionStarted = {1, 1, 1};
    cleared = 0;
    SendBattleCommand(215, 0, 0);
    EXPECT_EQ(cleared, own ? 1 : 0) << (own ? "on the own cell" : "on another cell");
    TearDown();
  }
  SetUp();
}

// An empty firearm says so and still declares; the shot is spent, a nearly spent charge closes
// the command, and the third hit list after it clears the marks.
TEST_F(BattleCommands, TheFirearmsShotIsSpentAndItsMarksClearedOnTheThirdList) {
  TGU_Fight& f = S();
  Human& self = f.Side1[0];
  self.WeaponItem = 14903;
  f.GunStates1[0] = std::make_unique<KTime>();
  // Starts as not idle so that the check below shows that the shot set it.
  f.GunStates1[0]->Idle = false;
  BattlePortSet().ownGunAmmo = [] { return std::uint16_t{3}; };  // no round loaded
  BattlePortSet().ownGunCharge = [] { return std::uint8_t{1}; };
  f.FighterCount = 2;
  f.MergeSides();
  PrepareOwnStrike(f, 3, 4);
  // A command has to be open for its closing to be seen: the charge of 1 resets this to 0.
  f.Current.ActionCode = 3;
  SendBattleCommand(215, 0, 0);
  EXPECT_EQ(capture.Sent().size(), 1u) << "declared all the same";
  EXPECT_EQ(notes, std::vector<std::string>{GbkString<"已无弹药,请装填..">()});
  EXPECT_TRUE(f.GunStates1[0]->Idle);
  EXPECT_EQ(f.Current.ActionCode, 0);
  // The declaration counts as the first shot message, so the two 223 commands below are the second
  // and the third. The third clears the marks and sets the counter back to 0.
  EXPECT_EQ(BattleSender().GunShotCount, 1);
  // Marked by hand so that the later clearing has something to remove.
  f.Cell(3, 4).TargetMark = 1;
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(f.Cell(3, 4).TargetMark, 1) << "the second";
  SendBattleCommand(223, 0, 0);
  EXPECT_EQ(f.Cell(3, 4).TargetMark, 0) << "the third";
  EXPECT_EQ(BattleSender().GunShotCount, 0);
}

TEST_F(BattleCommands, SiegeSafeRowsRefuseAndComputerFightersReachByTactics) {
  S().BattleKind = 15;
  // On row 120 of the siege, area art 800901 is refused with a notice and no ready-made message
  // goes out.
  S().Side1[0].CellY = 120;
  S().Side1[0].ArtId = 800901;
  SendBattleCommand(215, 0, 0);
  EXPECT_TRUE(requests.requests.empty());
  EXPECT_EQ(notes, (std::vector<std::string>{std::string("安全区域范围攻击无效"_gbk)}));

  // A computer fighter with reach 3 in its tactics: every enemy within 3 steps, no area test.
  TGU_Fight& f = S();
  f.BattleKind = 3;
  Human& npc = f.Side2[0];
  npc.Performing = 3;
  npc.CellY = 2, npc.CellX = 4;
  // The whole record is zeroed first, so the reach of 3 is the one value the computer fighter has
  // to go by.
  npc.TacticsCopy = {};
  npc.TacticsCopy.Reach = 3;
  f.Side1[0].CellY = 2;
  f.FighterCount = 2;
  // The NPC stands in column 4 of the same row: column 1 is 3 steps away and is hit, column 0 is 4
  // steps away and is missed.
  for (int x : {1, 0}) {
    f.Side1[0].CellX = static_cast<std::uint8_t>(x);
    f.MergeSides();
    // The first number is the place in the merged list, where the NPC follows the single player at
    // index 1.
    EXPECT_EQ(CollectHitTargets(f, 1, 0).size(), x == 1 ? 1u : 0u) << "the player at column " << x;
  }
  // The loop ended with the player in column 0, so this hit list is empty.
  SendBattleCommand(223, 1, 0);
  EXPECT_TRUE(capture.Sent().empty()) << "an empty list of a computer fighter is not sent";
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

// The strikes between fighters and the field's objects (241..243) and structures (246).
TEST_F(BattleCommands, StrikesOnFieldObjectsAndStructures) {
  // Puts an object in use in the given slot, marked as inside the area, and returns it so that a
  // test can change single fields. The count grows to cover the slot and does not shrink, so
  // filling the slots out of order works too.
  const auto object = [](TGU_Fight& f, int i, std::uint16_t kind, std::int32_t id) -> FieldObject& {
    FieldObject& o = f.FieldObjects[static_cast<std::size_t>(i)];
    o = FieldObject{};
    o.InUse = 1, o.Kind = kind, o.Id = id, o.Number = 1, o.Tag = 2, o.AreaMarked = 1;
    f.FieldObjectCount = std::max(f.FieldObjectCount, i + 1);
    return o;
  };
  const std::string own = D(kCmdOwnId);

  // 241: a destroyed object still reports itself with the serial; mode 5 strikes the one
  // fighter on its cell; the silent kinds send nothing.
  object(S(), 0, 46001, 9001).State = 2;
  SendBattleCommand(241, 5, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(241) + D(9001) + kSerial});
  TearDown();
  SetUp();
  FieldObject& striker = object(S(), 0, 46001, 9001);
  // The last two flags are 3 and 4, the row and column of the fixture's NPC, whose id must
  // therefore follow the serial.
  striker.Tag = 1, striker.Flags = {3, 3, 4};
  SendBattleCommand(241, 5, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(241) + D(9001) + kSerial + D(kCmdNpcId)});
  TearDown();
  SetUp();
  S().BattleKind = 26;
  object(S(), 0, 46001, 9001);
  SendBattleCommand(241, 5, 0);
  // In kind 26 the 241 is held back, while the 243 still goes out as its bare code byte.
  SendBattleCommand(243, 3, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(243)});
  TearDown();

  // 242: the objects in the area, those struck first in front (the later before the earlier).
  SetUp();
  S().Side1[0].Performing = 3;
  // Expected order: 7002, then 7001, as objects of kind 44005 move to the front one after another,
  // then 7000 of kind 45000. Object 7003 is a striker and 7004 is outside the area, so neither
  // appears.
  object(S(), 0, 45000, 7000);
  object(S(), 1, 44005, 7001);
  object(S(), 2, 44005, 7002);
  object(S(), 3, 46002, 7003);  // a striker is never struck
  object(S(), 4, 45000, 7004).AreaMarked = 0;
  SendBattleCommand(242, 0, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(242) + own + kSerial + D(7002) + D(7001) + D(7000)});
  TearDown();

  // 242 in the capture sieges: the picked cell is marked as a cell of the area; only an area
  // over the flag item sends the capture form (column before row), and the hit is spent.
  struct CaptureCase {
    std::uint8_t kind;
    std::int32_t arg;
    std::uint16_t item;
    bool sent;
  };
  for (const CaptureCase& c : {CaptureCase{11, 0, 40941, true}, CaptureCase{15, 0, 40941, true},
                               CaptureCase{12, 9602, 40941, true}, CaptureCase{11, 0, 40942, false},
                               CaptureCase{13, 0, 40941, true}}) {
    SetUp();
    S().BattleKind = c.kind;
    S().BattleArg = c.arg;
    S().Current.ActionCode = 3;
    Human& a = S().Side1[0];
    a.AtRest = 1;
    // Row and column differ, so the expected W(3) + W(2) proves that the column is written before
    // the row.
    a.ClickCellY = 2, a.ClickCellX = 3;
    S().CursorCellY = 2, S().CursorCellX = 3;
    S().Cell(2, 3).TargetMark = 1;
    // The object on the picked cell decides: 40941 sends the capture form, and 40942 in the same
    // place sends nothing.
    S().Cell(2, 3).ObjectKind = c.item;
    SendBattleCommand(242, 0, 0);
    const std::vector<std::string> once{B(242) + own + kSerial + W(3) + W(2)};
    EXPECT_EQ(capture.Sent(), c.sent ? once : std::vector<std::string>{}) << int(c.kind) << " " << c.item;
    // Checked in every row, so a mark over the wrong item must not stay behind for the next strike
    // either.
    EXPECT_EQ(S().ZoneHit, 0);
    TearDown();
  }

  // 243: the object's flags.
  SetUp();
  object(S(), 0, 45000, 7000).Flags = {2, 5, 6};
  SendBattleCommand(243, 3, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(243) + D(7000) + B(2) + B(5) + B(6)});
  TearDown();

  // 246: of eight enemy structures in the area the first six; none in reach sends nothing.
  SetUp();
  S().BattleKind = 8;
  S().Side1[0].Performing = 3;
  // The structure count is still 0 here, and unlike the player's empty 216 an empty 246 is not
  // sent.
  SendBattleCommand(246, 0, 0);
  EXPECT_TRUE(capture.Sent().empty());
  S().StructureCount = 8;
  std::string ids;
  for (int i = 0; i < 8; ++i) {
    BattleStructure& s = S().Structures[static_cast<std::size_t>(i)];
    // The ids run from 200050024 in steps of 100000, so each one can be told apart in the body.
    // All eight qualify, but the message ends after the sixth, 200550024.
    s.InUse = 1, s.Camp = 2, s.AreaMarked = 1, s.Id = 50024 + i * 100000 + 200000000;
    if (i < 6) ids += D(static_cast<std::uint32_t>(s.Id));
  }
  SendBattleCommand(246, 0, 0);
  EXPECT_EQ(capture.Sent(), std::vector<std::string>{B(246) + own + kSerial + ids});
}

}  // namespace
}  // namespace xv
