/*
 * Feeds encoded message bodies to the battle message handler and checks the effects of each code.
 * The fixture builds a small battle, and its port callbacks answer from maps the tests fill and
 * record what the handler reports back. A test changes the state or the maps, calls Send, and then
 * reads the state, the notes, the logged errors or the recorded commands. Lookups are bounded by
 * the fighter counts, so tests that put a new fighter into an unused slot by hand refresh the
 * counts before sending.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_commands.h"
#include "battle/battle_entry.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/npc_table.h"
#include "core/xv_log.h"
#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/body_writer.h"
#include "support/battle/battle_kit.h"

namespace xv {
namespace {

using fixture::BattleBodyWriter;
using fixture::FollowerJoinFields;
using fixture::NpcJoinFields;
using fixture::IdValue;
using fixture::RosterEntry;

constexpr std::int32_t kOwnId = 500;
constexpr std::int32_t kOtherId = 501;
// Deliberately absent from the characters map, to drive the paths for an id that the map cannot
// resolve.
constexpr std::int32_t kUnknownId = 777;
constexpr std::int32_t kNpcKind = 40001;

// A side-2 id carries both the slot and the kind: slot 3 gives the base plus three steps plus the
// kind. The kind must stay below one step, or the id would point at a later slot.
std::int32_t Side2Id(int slot, std::int32_t kind) { return kSide2IdBase + slot * kIdSlotStep + kind; }

// A battle on a 6 x 6 field with the player (slot 0, camp 1, id 500) and an NPC of camp 2 in
// side-2 slot 0; the characters 500 and 501 are known to the map, 777 is not.
class BattleMessages : public ::testing::Test {
 protected:
  // The control block, the command list, the NPC tables and the battle state are shared by the
  // whole process, so they are put into a known condition before the first message.
  void SetUp() override {
    ResetBattleCtrl();
    RecordedBattleCommands().clear();
    BattlePorts& p = BattlePortSet();
    p.ownCharacterId = [] { return kOwnId; };
    // An id missing from the map still gets an answer, with index 0 and the name "first" and
    // without found being set. The roster test relies on that name for its unknown character.
    p.characterById = [this](std::int32_t id) {
      BattleCharacter c;
      c.index = 0;
      c.name = "first";
      if (auto it = characters.find(id); it != characters.end()) c = it->second;
      return c;
    };
    p.ownMoney = [this] { return money; };
    p.setOwnHp = [this](std::int32_t hp) { ownHp = hp; };
    p.mirrorOwnStatus = [this](int k, std::int16_t v) { mirrored[k] = v; };
    // Notes are kept as the colour number, a blank and the text. to_string matters here: the
    // colour is a byte and would otherwise be added as a character.
    p.addColouredNoteLine = [this](std::string_view text, std::uint8_t colour) {
      notes.push_back(std::to_string(colour) + " " + std::string(text));
    };
    // Keyed by battle kind and character id. An empty answer is a case of its own, in which the
    // speed message keeps the values of its record.
    p.troopEntry = [this](std::uint8_t kind, std::int32_t id) -> std::optional<BattleTroopEntry> {
      auto it = troops.find({kind, id});
      if (it == troops.end()) return std::nullopt;
      return it->second;
    };
    for (std::int32_t id : {kOwnId, kOtherId}) {
      BattleCharacter c;
      c.found = true;
      // Gives 500 the index 1 and 501 the index 2, so a known character never shares index 0 with
      // an unknown one.
      c.index = id - kOwnId + 1;
      c.name = "man" + std::to_string(id);
      c.maxHp = 300;
      c.profession = 3;
      c.appearance = 4;
      characters[id] = c;
    }
    ResetNpcTables();
    // NPC data is reached in two steps, from the kind to a table slot and from there to the
    // record. Both must be filled, or the names and hit points expected of a wolf would not be
    // found.
    NpcSlotIndex[kNpcKind] = 7;
    NpcTable[7].name.Assign("wolf");
    // The two hit point values differ on purpose: a joining NPC starts with 80 and has a maximum
    // of 90.
    NpcTable[7].battleHitPoints = 80;
    NpcTable[7].fighterValue37 = 90;
    // Read digit by digit: the tens give the size class 1 and the units the SizeSub 2.
    NpcTable[7].battleDigits = 12;
    NpcTable[7].portrait = 11;
    NpcTable[7].figure = 22;
    // The arguments of Fighter are side, slot, id, camp, row and column, which puts the player on
    // (1, 1) and the NPC on (4, 4).
    SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"})
                       .Fighter(1, 0, kOwnId, 1, 1, 1)
                       .Fighter(2, 0, Side2Id(0, kNpcKind), 2, 4, 4)
                       .Build());
    S().Side2[0].Kind = kNpcKind;
    // Counts and side totals are derived from the slots, so they are computed after the fighters
    // are in place.
    S().UpdateFighterCounts();
    S().CountSides();
    // Keeps just the error lines about battle messages, so that tests can compare the number of
    // errors exactly.
    SetLogObserverForTests([this](LogChannel channel, std::string_view text) {
      if (channel == LogChannel::Error && text.starts_with("battle message")) errors.emplace_back(text);
    });
  }
  void TearDown() override {
    // The observer captures this fixture and has to go before the fixture does.
    SetLogObserverForTests({});
    TakeBattleState();
    ResetNpcTables();
    ResetBattleCtrl();
  }

  TGU_Fight& S() { return *BattleState(); }
  // Takes the full way in, including the preamble, the tail and the logging of a body that is too
  // short. A handler called directly lets the RangeError out instead.
  void Send(std::uint8_t code, std::string_view body) { HandleBattleMessage(code, body); }

  test::RecordingBattlePorts ports;
  test::FakeClock clock;
  std::map<std::int32_t, BattleCharacter> characters;
  std::map<std::pair<int, std::int32_t>, BattleTroopEntry> troops;
  std::uint32_t money = 0;
  // Stays at -1 until the port is called, which tells a report of 0 from no report.
  std::int32_t ownHp = -1;
  std::map<int, std::int16_t> mirrored;
  std::vector<std::string> notes;
  std::vector<std::string> errors;
};

// The preamble asks for a merge of the sides and clears the two dirty flags, even for a code that
// has no handler. The flags are set the other way round before each send so that a change is
// visible.
TEST_F(BattleMessages, NothingWithoutABattleStateAndOnlyThePreambleForUnhandledCodes) {
  for (int code : {199, 205, 209, 218, 253}) {
    S().MergePending = 0;
    S().MarksDirty = S().OutcomeCheck = 1;
    Send(static_cast<std::uint8_t>(code), std::string(8, '\x01'));
    EXPECT_EQ(S().MergePending, 1) << code;
    EXPECT_EQ(S().MarksDirty, 0) << code;
    EXPECT_EQ(S().OutcomeCheck, 0) << code;
  }
  // With the state taken out, 223 has nothing to work on. It would otherwise have raised the
  // player's Readiness, which is checked on the detached state before it is handed back.
  auto state = TakeBattleState();
  Send(223, "");
  EXPECT_EQ(state->Side1[0].Readiness, 0);
  SetBattleState(std::move(state));
}

TEST_F(BattleMessages, ACutMessageKeepsWhatWasAppliedAndIsLogged) {
  // The second speed record lacks its two single bytes: the first stays applied.
  Bytes speeds = BattleBodyWriter::FighterSpeeds({{kOwnId, 30, 5}, {Side2Id(0, kNpcKind), 40, 3}});
  speeds.resize(speeds.size() - 2);
  Send(213, speeds);
  EXPECT_EQ(S().Side1[0].Speed, 30);
  // The cut record changes nothing: neither its speed of 40 nor a part of it reaches the NPC.
  EXPECT_EQ(S().Side2[0].Speed, 0);
  ASSERT_EQ(errors.size(), 1u) << errors[0] << errors[1];
  EXPECT_NE(errors[0].find("battle message 213"), std::string::npos) << errors[0];
  // A trailing partial record is ignored and the message goes on to its end.
  Bytes camps = BattleBodyWriter::CampChange({{kOwnId, 3}, {kOwnId, 2}});
  camps.pop_back();
  Send(214, camps);
  // Camp 3 comes from the first record. Had the shortened second one been applied, the camp would
  // be back at 2.
  EXPECT_EQ(S().Side1[0].Camp, 3);
  // The preamble clears this flag, so a 1 shows that the handler reached its end. Unlike the cut
  // speed message, this one adds no error.
  EXPECT_EQ(S().OutcomeCheck, 1);
  EXPECT_EQ(errors.size(), 1u);
}

// The count passed in limits the search, and a side-2 id must match the whole id stored in the
// slot it names. Id 0 finds nothing, while a slot number of 250 lies outside the side and throws
// instead of returning an empty result.
TEST_F(BattleMessages, FindFighterByIdKeepsToItsCountAndChecksTheSlot) {
  EXPECT_EQ(FindFighterById(S(), kOwnId, S().FighterCount).index, 0);
  EXPECT_EQ(FindFighterById(S(), Side2Id(0, kNpcKind), 2).side, 2);
  EXPECT_FALSE(FindFighterById(S(), Side2Id(0, kNpcKind), 0)) << "count 0 finds nothing, side 2 included";
  EXPECT_FALSE(FindFighterById(S(), Side2Id(0, kNpcKind + 1), 2)) << "the slot holds another id";
  EXPECT_FALSE(FindFighterById(S(), 0, 2));
  EXPECT_THROW(FindFighterById(S(), kSide2IdBase + 250 * kIdSlotStep, 2), RangeError);
  const std::string bytes("\x01\x02\x03", 3);
  BattleBody cut(bytes);
  // Positions start at 1 and words are little-endian: bytes 2 and 3 give 0x0302. A word or double
  // word that runs past the end reads as 0, whereas a single byte past the end throws.
  EXPECT_EQ(cut.WordAt(2), 0x0302);
  EXPECT_EQ(cut.WordAt(3), 0);
  EXPECT_EQ(cut.DWordAt(1), 0);
  EXPECT_THROW(cut.Byte(4), RangeError);
}

TEST_F(BattleMessages, RosterPlacesBothSides) {
  // Starts from an empty field, since a roster does not overwrite an occupied side-2 slot.
  TakeBattleState();
  SetBattleState(test::BattleStateBuilder({"......", "......", "......", "......", "......", "......"}).Build());
  S().Cell(2, 3).ScreenX = 500;
  S().Cell(2, 3).ScreenY = 300;
  S().ViewX = 10;
  // One scripted number is enough: the recorded bounds show a single draw, below 250, for the
  // player's own JoinOrder.
  test::ScriptedRng rng({42});
  // The status has its 16 low bits set, so a counter raised by mistake on the player's own fighter
  // would show.
  RosterEntry own{kOwnId, 1, 2, 3, 5, 150, 9, 0xFFFF, 0, 0};
  // Bits 16 and 128 raise the counters 1 and 2. Bit 1024 does not fit into the byte this record
  // has for the status, so counter 10 stays 0.
  RosterEntry other{kOtherId, 1, 1, 1, 0, 400, 0, 16 | 128 | 1024, 0, 0};
  RosterEntry stranger{kUnknownId, 2, 3, 3, 0, 50, 0, 0, 0, 0};
  // The id names slot 3, and the fighter lands there although slots 0 to 2 are empty.
  RosterEntry npc{Side2Id(3, kNpcKind), 2, 4, 4, 0, 60, 0, 1, 0, 0};
  Send(220, BattleBodyWriter::Roster({own, other, stranger, npc}, false));
  const Human& self = S().Side1[0];
  EXPECT_EQ(self.Id, kOwnId);
  EXPECT_EQ(self.JoinOrder, 42);
  EXPECT_EQ(rng.Bounds(), std::vector<std::int32_t>{250});
  EXPECT_EQ(self.ShortName.View(), "man500");
  // The cell's screen position less the sprite offset and the view: 500 - 81 - 10 = 409. With
  // ViewY untouched, the vertical result is 300 - 91 = 209.
  EXPECT_EQ(self.PixelX, 500 - 81 - 10);
  EXPECT_EQ(self.PixelY, 300 - 91);
  EXPECT_EQ(self.Hp, 150);
  EXPECT_EQ(self.Status[16], 0) << "no status counters for the player's own fighter";
  const Human& man = S().Side1[1];
  EXPECT_EQ(man.Id, kOtherId);
  EXPECT_EQ(man.JoinOrder, 1);
  // The character's maximum is 300, but the record brings 400 hit points, and the maximum may not
  // lie below them.
  EXPECT_EQ(man.MaxHp, 400) << "raised to the hit points";
  EXPECT_EQ(man.Status[1], 1);
  EXPECT_EQ(man.Status[2], 1);
  EXPECT_EQ(man.Status[10], 0) << "a status byte keeps only the bits up to 128";
  const Human& unknown = S().Side1[2];
  EXPECT_EQ(unknown.Hp, 0) << "a character the map does not know";
  EXPECT_EQ(unknown.Fallen, 1) << "placed with no hit points, it falls at once";
  EXPECT_EQ(unknown.ShortName.View(), "first");
  const Human& wolf = S().Side2[3];
  EXPECT_EQ(wolf.Kind, kNpcKind);
  EXPECT_EQ(wolf.ShortName.View(), "wolf");
  EXPECT_EQ(wolf.MaxHp, 90);
  EXPECT_EQ(wolf.Size, 0) << "size class 1 covers no extra cells and counts as an ordinary unit";
  EXPECT_EQ(wolf.SizeSub, 2);
  EXPECT_EQ(wolf.NpcValue1, 11);
  EXPECT_EQ(wolf.NpcPicture, 22) << "the figure the field draws comes from the NPC record";
  EXPECT_EQ(S().CampWeight(4, 4, 2), 99) << "weights for the living side-2 fighter";
  EXPECT_EQ(BattleCtrl().FightersReceived, 1);
  EXPECT_EQ(S().Side1Count, 3);
  // The count runs to the last used slot and is not a number of fighters: one NPC in slot 3 makes
  // it 4. The total is then 3 + 4 = 7.
  EXPECT_EQ(S().Side2Count, 4);
  EXPECT_EQ(S().FighterCount, 7);
  EXPECT_EQ(S().Side1Changed, 1);
  EXPECT_EQ(S().OutcomeCheck, 1);
}

TEST_F(BattleMessages, RosterEdgeCases) {
  // An occupied side-2 slot stays untouched; Side2Name renames every placed side-2 fighter;
  // long records take the maximum-hit-points override.
  S().Side2Name.Assign("guards");
  // Names slot 0, which the fixture's NPC already holds under another id.
  RosterEntry clash{Side2Id(0, kNpcKind + 1), 1, 2, 2, 0, 10, 0, 0, 0, 0};
  // The two extra values are written only in the long form of the record; 5000 then replaces the
  // maximum of 90 from the NPC table.
  RosterEntry placed{Side2Id(1, kNpcKind), 2, 3, 3, 0, 10, 0, 0, 0, 0, 1, 5000};
  Send(220, BattleBodyWriter::Roster({clash, placed}, true));
  EXPECT_EQ(S().Side2[0].Id, Side2Id(0, kNpcKind));
  EXPECT_EQ(S().Side2[1].ShortName.View(), "guards");
  EXPECT_EQ(S().Side2[1].MaxHp, 5000);
  // A count of 0 changes nothing.
  BattleCtrl().FightersReceived = 0;
  // The two zero bytes are the record count. FightersReceived was cleared just before, because the
  // first roster had already set it.
  Send(220, std::string(2, '\0'));
  EXPECT_EQ(BattleCtrl().FightersReceived, 0);
}

// The message carries the new hit points, not a loss. From 100 down to 60 the loss is 40, and the
// shields of 5 and 7 reduce the damage shown to 28 without giving hit points back.
TEST_F(BattleMessages, HitPointsHurtShieldAndKnockOut) {
  Human& self = S().Side1[0];
  self.ShieldOn[1] = self.ShieldOn[3] = 1;
  self.ShieldAmount[1] = 5;
  self.ShieldAmount[3] = 7;
  S().Side2[0].StateMarks[20] = 20;
  Send(216, BattleBodyWriter::HitPoints({{kOwnId, 60}, {Side2Id(0, kNpcKind), 0}}));
  EXPECT_EQ(self.Hp, 60);
  EXPECT_EQ(self.DamageValue, 40 - 5 - 7);
  EXPECT_EQ(self.ShieldAmount[1], 0);
  EXPECT_EQ(self.HurtMark, 1);
  // The change to the player's own fighter is also passed on through the port.
  EXPECT_EQ(ownHp, 60);
  const Human& npc = S().Side2[0];
  EXPECT_EQ(npc.Fallen, 1);
  EXPECT_EQ(npc.GuardHits, 1);
  EXPECT_EQ(S().OutcomeCheckNow, 1);
  EXPECT_EQ(S().OutcomeCheck, 1);
  // A fallen side-2 fighter is not touched again, not even its marks.
  S().Side2[0].HealMark = 0;
  // Sends 50 for the fallen NPC. Accepting it would bring a fighter back whose fall has already
  // been counted.
  Send(216, BattleBodyWriter::HitPoints({{Side2Id(0, kNpcKind), 50}}));
  EXPECT_EQ(npc.Hp, 0);
  EXPECT_EQ(npc.HealMark, 0);
}

TEST_F(BattleMessages, HitPointsZeroByBattleKind) {
  Human& npc = S().Side2[0];
  npc.TargetIndex = 0;
  // Target indices refer to the merged list, in which the player is entry 0 and the NPC entry 1.
  // The merge has to follow the setting of TargetIndex, so that the merged entry carries it.
  S().MergeSides();
  S().BattleKind = 26;
  Send(216, BattleBodyWriter::HitPoints({{kOwnId, 0}}));
  EXPECT_EQ(S().Side1[0].Hp, 100) << "kind 26 takes 0 as unchanged";
  EXPECT_EQ(S().Side1[0].Fallen, 0);
  // The battle kind is still 26. With the merged entry's Kind equal to the id in the message, a 0
  // releases whoever is aiming at that entry.
  S().AllFighters[0].Kind = kOwnId;
  Send(216, BattleBodyWriter::HitPoints({{kOwnId, 0}}));
  EXPECT_EQ(S().AllFighters[1].TargetIndex, -1) << "the side-2 fighter aiming at it drops its target";
  // In kind 31 the 0 for a side-1 fighter stops the message before anything is reported. The NPC's
  // record behind it is never reached, so its 1 does not replace the 100.
  S().BattleKind = 31;
  ownHp = -1;
  Send(216, BattleBodyWriter::HitPoints({{kOwnId, 0}, {Side2Id(0, kNpcKind), 1}}));
  EXPECT_EQ(npc.Hp, 100) << "kind 31 ends the message at a side-1 0";
  EXPECT_EQ(ownHp, -1);
}

// An empty hit point message is enough to compare the purse with the amount last shown. While
// MoneyShown is 0 there is no base to compare with, and the whole purse must not be announced as a
// gain.
TEST_F(BattleMessages, MoneyNoteOnlyFromAKnownBase) {
  money = 900;
  Send(216, BattleBodyWriter::HitPoints({}));
  EXPECT_TRUE(notes.empty());
  // From a base of 700 and a purse of 900 the note names the difference, 200, and the base moves
  // up to 900.
  S().Side1[0].MoneyShown = 700;
  Send(216, BattleBodyWriter::HitPoints({}));
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_EQ(notes[0], "0 " + std::string("得到金钱"_gbk) + "200" + std::string("两"_gbk));
  EXPECT_EQ(S().Side1[0].MoneyShown, 900u);
}

TEST_F(BattleMessages, SpeedsAndKindOverrides) {
  Send(213, BattleBodyWriter::FighterSpeeds({{kOwnId, 30, 5}, {Side2Id(0, kNpcKind), 40, 3}}));
  EXPECT_EQ(S().Side1[0].Speed, 30);
  EXPECT_EQ(S().Side1[0].NormalSpeed, 30);
  EXPECT_EQ(S().Side1[0].MovePoints, 5);
  // Asserted rather than expected, because the lines below dereference the pointer.
  ASSERT_NE(S().GunStates1[0], nullptr);
  EXPECT_EQ(S().GunStates1[0]->ReloadSeconds, 5u);
  EXPECT_FALSE(S().GunStates1[0]->Idle);
  ASSERT_NE(S().EffectImages1[0], nullptr);
  EXPECT_EQ(S().Side2[0].Speed, 40);
  EXPECT_EQ(S().Side2[0].MovePoints, 3);
  // Kind 13 without a troop entry: the record's speed, range and hit points stay.
  S().BattleKind = 13;
  // A value of its own, so that an override of the maximum would be noticed.
  S().Side1[0].MaxHp = 123;
  Send(213, BattleBodyWriter::FighterSpeeds({{kOwnId, 31, 6}}));
  EXPECT_EQ(S().Side1[0].Speed, 31);
  // In kind 13 the record's 6 is not taken over: the 5 from the earlier message remains, although
  // the speed does change to 31.
  EXPECT_EQ(S().Side1[0].MovePoints, 5);
  EXPECT_EQ(S().Side1[0].MaxHp, 123);
  // With an entry for this kind and character the same message gives other results: speed 20
  // instead of the record's 31, a maximum of 1500 instead of 123, and the grade 3 from the entry.
  troops[{13, kOwnId}] = {22, 3};
  Send(213, BattleBodyWriter::FighterSpeeds({{kOwnId, 31, 6}}));
  EXPECT_EQ(S().Side1[0].Speed, 20);
  EXPECT_EQ(S().Side1[0].MovePoints, 6);
  EXPECT_EQ(S().Side1[0].MaxHp, 1500);
  EXPECT_EQ(S().Side1[0].TroopGrade, 3);
}

TEST_F(BattleMessages, ActionStartBySide) {
  S().Side1[0].Stance = 7;
  // Behind the art the body gives the action cell as row 1, column 2, then the clicked cell as row
  // 3, column 4, then the facing 6.
  Send(215, BattleBodyWriter::ActionStart({kOwnId, 16, 2, 3001, 4, 1, 2, 3, 4, 6}));
  // The player's fighter gets 3 here although the body says 16. The NPC below takes the 16 as it
  // stands.
  EXPECT_EQ(S().Side1[0].Performing, 3);
  EXPECT_EQ(S().Side1[0].Stance, 7) << "the player's own fighter keeps its stance";
  EXPECT_EQ(S().Side1[0].ArtId, 3001);
  EXPECT_EQ(S().Side1[0].ActionCellY, 1);
  EXPECT_EQ(S().Side1[0].ClickCellX, 4);
  EXPECT_EQ(S().Side1[0].Facing, 6);
  S().Side2[0].Stance = 7;
  S().Side2[0].Readiness = 40;
  // For the NPC the start of an action also resets the stance and uses up the readiness of 40.
  Send(215, BattleBodyWriter::ActionStart({Side2Id(0, kNpcKind), 16}));
  EXPECT_EQ(S().Side2[0].Performing, 16);
  EXPECT_EQ(S().Side2[0].Stance, 0);
  EXPECT_EQ(S().Side2[0].Readiness, 0);
}

// The first byte selects the sub-code and the rest is a run of fixed-size records, whose
// incomplete last one is dropped. The lists carry over from one send to the next, so the expected
// counts build on each other.
TEST_F(BattleMessages, FieldMarksSubCodes) {
  Send(210, std::string("\x01\x20\x23", 3));  // row 32, column 35
  Send(210, std::string("\x01\x05\x06", 3));
  ASSERT_EQ(S().List1.Count, 2);
  EXPECT_EQ(S().List1.Records[0].Value, 41131);
  // Marks are numbered in the order they arrive, so the second takes the next value after 41131.
  EXPECT_EQ(S().List1.Records[1].Value, 41132);
  EXPECT_EQ(S().List1.Records[1].Key1, 6) << "the column is key 1";
  Send(210, std::string("\x01\x05", 2));
  EXPECT_EQ(S().List1.Count, 2) << "a row without its column changes nothing";
  Send(210, std::string("\x02\x0A\x0A\x07", 4));
  EXPECT_EQ(S().List2.Count, 16) << "one 4 x 4 block, the odd byte ignored";
  // Row 5, column 6 was marked above; removing it takes List1 from two marks to one.
  Send(210, std::string("\x03\x05\x06\x00", 4));
  EXPECT_EQ(S().List1.Count, 1) << "a triple with flag 0 removes";
  // Little-endian double words 1 and 2, followed by one byte too few for a third. The explicit
  // length is needed, since the body contains zero bytes at which a plain string would end.
  Send(210, std::string("\x04\x01\x00\x00\x00\x02\x00\x00\x00\x09", 10));
  EXPECT_EQ(S().List3.Records[0].Value, 1);
  EXPECT_EQ(S().List3.Records[1].Value, 2);
  EXPECT_EQ(S().List3.Records[2].Value, 0);
  // The bytes F4 01 are 500, the player's id, and E8 03 are 1000, the new maximum.
  Send(210, std::string("\x05\xF4\x01\x00\x00\xE8\x03\x00\x00", 9));
  EXPECT_EQ(S().Side1[0].MaxHp, 1000);
  // Sub-codes without a meaning are ignored whatever follows them. The string is put together from
  // a character because sub-code 0 would end a literal.
  for (char sub : {'\x00', '\x06', '\xFF'}) Send(210, std::string(1, sub) + std::string(8, '\x01'));
  EXPECT_EQ(S().List1.Count, 1);
}

TEST_F(BattleMessages, JoinsLeavesAndPlacing) {
  Send(223, "");
  EXPECT_EQ(S().Side1[0].Readiness, 43);
  Send(227, BattleBodyWriter::FighterPlace(Side2Id(0, kNpcKind), 2, 3, 1));
  EXPECT_EQ(S().Side2[0].CellX, 3);
  // The weight on the old cell is gone and the new cell has it. Weights left behind on (4, 4)
  // would describe a fighter that is no longer there.
  EXPECT_EQ(S().CampWeight(4, 4, 2), 0);
  EXPECT_EQ(S().CampWeight(2, 3, 2), 99);
  EXPECT_EQ(S().Side1Changed, 1);
  Send(230, BattleBodyWriter::FighterLeave(Side2Id(0, kNpcKind), false));
  EXPECT_EQ(S().Side2[0].InUse, 0);
  EXPECT_EQ(S().CampWeight(2, 3, 2), 0);
  // Slot 0 was the last one in use on side 2, so the count drops to 0.
  EXPECT_EQ(S().Side2Count, 0);
  // The player's own fighter: without the mark the step pauses; with it, a hidden spectator.
  Send(230, BattleBodyWriter::FighterLeave(kOwnId, false));
  EXPECT_EQ(S().Paused, 1);
  EXPECT_EQ(S().Side1[0].InUse, 0);
  // The slot is released, but a copy of the player's fighter is kept in the control block.
  EXPECT_EQ(BattleCtrl().SelfCopy.Id, kOwnId);
  // With the mark the player stays as a hidden spectator; outside the kinds 6, 10, 18 and 32
  // the battle goes on.
  int leaves = 0;
  BattlePortSet().leaveBattleToMap = [&leaves] { ++leaves; };
  // The previous leave released the slot; it is taken into use again so that the next leave finds
  // the fighter.
  S().Side1[0].InUse = 1;
  S().Paused = 0;
  S().BattleKind = 3;
  Send(230, BattleBodyWriter::FighterLeave(kOwnId, true));
  EXPECT_EQ(S().Side1[0].InUse, 1);
  EXPECT_EQ(S().Side1[0].Hidden, 1);
  EXPECT_EQ(S().Side1[0].Camp, 0);
  EXPECT_EQ(S().SelfRole, 6);
  EXPECT_EQ(S().Paused, 0);
  EXPECT_EQ(leaves, 0);
  // Answered with a command of the same code, the only one recorded so far.
  Send(237, "");
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{237, 0, 0}}));
  // In those four kinds the scene leaves the battle once the message is handled, after the
  // message's own tail has run on the state.
  for (const std::uint8_t kind : {6, 10, 18, 32}) {
    S().BattleKind = kind;
    S().Side1[0].InUse = 1;
    S().Paused = 0;
    // Cleared before each send, so that the 1 seen inside the callback can only come from this
    // message.
    S().OutcomeCheckNow = 0;
    leaves = 0;
    BattlePortSet().leaveBattleToMap = [this, &leaves] {
      ++leaves;
      EXPECT_EQ(S().OutcomeCheckNow, 1) << "the leave comes after the message's tail";
    };
    Send(230, BattleBodyWriter::FighterLeave(kOwnId, true));
    EXPECT_EQ(leaves, 1) << int{kind};
    EXPECT_EQ(S().Paused, 1);
    // The request to leave is used up once it has been carried out; otherwise a later message
    // would trigger it again.
    EXPECT_EQ(S().LeaveAfterMessage, 0);
  }
}

TEST_F(BattleMessages, NpcJoinFillsItsSlotAndSearchesAStartCell) {
  S().BattleKind = 3;
  // Blocked also marks the start cells of a camp by its number. The search meets (1, 5) before (2,
  // 4) because row 1 comes first, and passes over (0, 3), which belongs to camp 1.
  S().Ground(2, 4).Blocked = 2;
  S().Ground(1, 5).Blocked = 2;
  S().Ground(0, 3).Blocked = 1;
  S().OutcomeCode = 11;
  // Row and column are left out and therefore 0, which stands for no given cell.
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(3, kNpcKind), .camp = 2, .facing = 5, .speed = 9, .movePoints = 4}));
  const Human& npc = S().Side2[3];
  EXPECT_EQ(npc.InUse, 1);
  EXPECT_EQ(npc.Kind, kNpcKind);
  EXPECT_EQ(npc.ShortName.View(), "wolf");
  EXPECT_EQ(npc.Hp, 80);
  EXPECT_EQ(npc.MaxHp, 90);
  EXPECT_EQ(npc.SizeRaw, 12);
  EXPECT_EQ(npc.SizeSub, 2);
  EXPECT_EQ(npc.Facing, 5);
  EXPECT_EQ(npc.Speed, 9);
  EXPECT_EQ(npc.MovePoints, 4);
  // The cell (0, 0) asks for the first camp-2 start cell, row by row; its report carries it.
  EXPECT_EQ(npc.CellY, 1);
  EXPECT_EQ(npc.CellX, 5);
  EXPECT_EQ(npc.DestCellY, 1);
  EXPECT_EQ(npc.DestCellX, 5);
  EXPECT_EQ(npc.PixelX, S().Cell(1, 5).ScreenX - 81 - S().ViewX);
  // No side-1 fighter owns this NPC, so there is no slot to refer to.
  EXPECT_EQ(npc.ObjectIndex, -1);
  // The last value is the side-2 slot. The chosen cell is reported because the message did not
  // contain it.
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{227, 1, 3}}));
  EXPECT_EQ(S().Side2Count, 4);
  EXPECT_EQ(S().Side1Changed, 1);
  EXPECT_EQ(S().OutcomeCode, 0) << "a fighter of another camp cancels the pending outcome";
  // A given cell is kept; the slot in use is overwritten.
  RecordedBattleCommands().clear();
  // Unlike the roster, a join replaces whoever is in the slot. With a cell in the message there is
  // no search, and so no report.
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(0, kNpcKind), .camp = 2, .row = 3, .col = 2, .ownerId = kOtherId}));
  EXPECT_EQ(S().Side2[0].CellY, 3);
  EXPECT_EQ(S().Side2[0].CellX, 2);
  EXPECT_EQ(S().Side2[0].OwnerId, kOtherId);
  EXPECT_EQ(S().Side2[0].ObjectIndex, -1) << "the owner is not a side-1 fighter";
  EXPECT_TRUE(RecordedBattleCommands().empty());
  // Without a start cell of its camp the fighter keeps its cell and nothing is reported.
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(4, kNpcKind), .camp = 5}));
  EXPECT_EQ(S().Side2[4].CellY, 0);
  EXPECT_TRUE(RecordedBattleCommands().empty());
}

// Each row joins one kind under one battle kind. The last row repeats kind 58131 outside battle
// kind 13: the fixed hit points, moves and reach are then missing and the body's 2 moves remain.
TEST_F(BattleMessages, NpcJoinKindRules) {
  constexpr std::int32_t kHorse = 40117;
  characters[kOwnId].hasHorse = true;
  characters[kOwnId].horseName = "swift";
  // A decoy: 444 appears in no expected result, since a horse takes its hit points from the
  // message and not from the character.
  characters[kOwnId].horseHp = 444;
  // A maxHp of 0 or an empty name means that the value is not checked in that row.
  struct Case {
    std::uint8_t battleKind;
    std::int32_t kind;
    NpcJoinFields extra;
    std::int32_t hp, maxHp;
    std::uint8_t movePoints, reach;
    std::string name;
  };
  const Case cases[] = {
      // Horses take the body's hit points, also 0 from a 14-byte body; the rider's horse name.
      {0, kHorse, {.ownerId = kOwnId, .withHp = true, .hp = 321}, 321, 0, 0, 0, "swift"},
      {0, kHorse, {.ownerId = kOwnId}, 0, 0, 0, 0, "swift"},
      {0, kHorse, {.ownerId = kUnknownId, .withHp = true, .hp = 5}, 5, 0, 0, 0, ""},
      {13, 58088, {.movePoints = 2}, 15000, 15000, 5, 5, ""},
      {13, 58128, {}, 90000, 90000, 6, 7, ""},
      {13, 58130, {}, 70000, 70000, 6, 7, ""},
      {13, 58131, {}, 50000, 50000, 6, 7, ""},
      {12, 58131, {.movePoints = 2}, 0, 0, 2, 0, ""},
  };
  for (const Case& c : cases) {
    S().BattleKind = c.battleKind;
    NpcJoinFields f = c.extra;
    f.id = Side2Id(2, c.kind);
    // A cell other than (0, 0) keeps the start cell search out of these cases.
    f.row = f.col = 1;
    Send(233, BattleBodyWriter::NpcJoin(f));
    const Human& h = S().Side2[2];
    EXPECT_EQ(h.Hp, c.hp) << c.kind << " in " << int(c.battleKind);
    if (c.maxHp) { EXPECT_EQ(h.MaxHp, c.maxHp) << c.kind; }
    EXPECT_EQ(h.MovePoints, c.movePoints) << c.kind;
    EXPECT_EQ(h.Reach, c.reach) << c.kind;
    if (!c.name.empty()) { EXPECT_EQ(h.ShortName.View(), c.name) << c.kind; }
    // Empties the slot, so a value from one case cannot satisfy the next.
    S().Side2[2] = Human{};
  }
  // The last fallen enemy's name is taken by its kind; the snake shows a note and its pictures.
  S().BattleKind = 0;
  // The stored name goes to the next joining NPC of the same kind, ahead of the "wolf" from the
  // NPC table.
  S().AddNpc.Value1 = kNpcKind;
  S().AddNpc.Text = "old wolf";
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(2, kNpcKind), .row = 1, .col = 1}));
  EXPECT_EQ(S().Side2[2].ShortName.View(), "old wolf");
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(5, 40243), .row = 1, .col = 1}));
  EXPECT_EQ(S().SnakeFlag, 1);
  // The comparison covers the whole test, so it also shows that none of the earlier joins left a
  // note.
  EXPECT_EQ(notes, std::vector<std::string>{"0 " + std::string("「万毒蛇王现身！」"_gbk)});
}

// A join that needs its owner, or whose id names a slot outside the side, must be dropped before
// it touches the state. A half-filled slot would otherwise take part in the battle.
TEST_F(BattleMessages, JoinsRefusedWholeWithoutTheirOwnerOrSlot) {
  constexpr std::int32_t kSharedHpKind = 38520;
  const Human before = S().Side2[1];
  const Bytes refused[] = {
      BattleBodyWriter::NpcJoin({.id = Side2Id(1, kSharedHpKind), .row = 1, .col = 1, .ownerId = kUnknownId}),
      BattleBodyWriter::NpcJoin({.id = Side2Id(1, kSharedHpKind), .row = 1, .col = 1}),
      BattleBodyWriter::FollowerJoin({.id = Side2Id(1, kNpcKind), .ownerId = kUnknownId, .level = 3}),
      BattleBodyWriter::FollowerJoin({.id = Side2Id(1, kNpcKind), .level = 3}),
      BattleBodyWriter::NpcJoin({.id = kSide2IdBase + 250 * kIdSlotStep + kNpcKind, .row = 1, .col = 1})};
  for (const Bytes& body : refused) {
    clock.Advance(60000);  // a fresh window of the fault log's rate limit
    // Emptied for each body, so that the last error belongs to the message just sent.
    errors.clear();
    // The body's length tells the two messages apart: a follower join has 17 bytes here, and the
    // NPC joins have another length.
    const int code = body.size() == 17 ? 234 : 233;
    Send(static_cast<std::uint8_t>(code), body);
    EXPECT_EQ(S().Side2[1].InUse, before.InUse) << HexDump(body, 32);
    EXPECT_EQ(S().Side2[1].Id, before.Id) << HexDump(body, 32);
    ASSERT_FALSE(errors.empty()) << HexDump(body, 32);
    EXPECT_NE(errors.back().find("battle message " + std::to_string(code)), std::string::npos) << errors.back();
  }
  // The refused joins into slot 1 did not raise the count either.
  EXPECT_EQ(S().Side2Count, 1);
  // With its owner the unit shares the owner's hit points.
  S().Side1[0].MaxHp = 640;
  Send(233, BattleBodyWriter::NpcJoin({.id = Side2Id(1, kSharedHpKind), .row = 1, .col = 1, .ownerId = kOwnId}));
  // Both values follow the owner's maximum of 640 and not the owner's current hit points, which
  // are still 100.
  EXPECT_EQ(S().Side2[1].Hp, 640);
  EXPECT_EQ(S().Side2[1].MaxHp, 640);
  EXPECT_EQ(S().Side2[1].ObjectIndex, 0);
}

TEST_F(BattleMessages, FollowerJoinTakesItsOwnersCampAndFacesAway) {
  S().BattleKind = 3;
  // The facing is worked out from the screen positions of the cells, so these must be laid out
  // before the join.
  test::LayOutTestCells(S());
  S().Ground(4, 1).Blocked = 1;
  S().Ground(5, 0).Blocked = 2;
  characters[kOwnId].hasFollower = true;
  characters[kOwnId].followerName = "cart";
  // The message names neither camp nor cell. The camp comes from the owner, and the search for
  // camp 1 then finds (4, 1).
  Send(234, BattleBodyWriter::FollowerJoin(
                {.id = Side2Id(2, kNpcKind), .speed = 6, .movePoints = 3, .ownerId = kOwnId, .level = 4, .hp = 70, .aiMode = 2}));
  const Human& cart = S().Side2[2];
  EXPECT_EQ(cart.InUse, 1);
  EXPECT_EQ(cart.Camp, 1);
  EXPECT_EQ(cart.CellY, 4);
  EXPECT_EQ(cart.CellX, 1);
  // Level 4 gives 4 * 50 + 100 = 300; the 70 in the message is just the current value.
  EXPECT_EQ(cart.MaxHp, 4 * 50 + 100);
  EXPECT_EQ(cart.Hp, 70);
  EXPECT_EQ(cart.AiMode, 2);
  EXPECT_EQ(cart.ShortName.View(), "cart");
  EXPECT_EQ(cart.ObjectIndex, 0);
  // The link goes both ways: the follower stores its owner's side-1 slot, and the owner stores the
  // follower's side-2 slot.
  EXPECT_EQ(S().Side1[0].FollowerIndex, 2);
  const Human& owner = S().Side1[0];
  // Computed from the owner's cell towards the follower's, so the follower looks away from its
  // owner.
  EXPECT_EQ(cart.Facing, TGU_Fight::FacingBetween(S().Cell(owner.CellY, owner.CellX).ScreenX,
                                                  S().Cell(owner.CellY, owner.CellX).ScreenY, S().Cell(4, 1).ScreenX,
                                                  S().Cell(4, 1).ScreenY, owner.Facing));
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{227, 1, 2}}));
  // Another's follower of camp 3 searches the cells of camp 2, keeps camp 3 and is not reported.
  RecordedBattleCommands().clear();
  // Copies the player's fighter as a second side-1 fighter and then changes what must differ. The
  // counts are refreshed afterwards, or the owner lookup would stop before slot 1.
  S().Side1[1] = S().Side1[0];
  S().Side1[1].Id = kOtherId;
  S().Side1[1].Camp = 3;
  S().UpdateFighterCounts();
  Send(234, BattleBodyWriter::FollowerJoin({.id = Side2Id(4, kNpcKind), .ownerId = kOtherId, .level = 1}));
  EXPECT_EQ(S().Side2[4].Camp, 3);
  EXPECT_EQ(S().Side2[4].CellY, 5);
  EXPECT_EQ(S().Side2[4].CellX, 0);
  // Character 501 has no follower of its own on record, so the name falls back to the NPC table.
  EXPECT_EQ(S().Side2[4].ShortName.View(), "wolf");
  // The player's link still points at slot 2; another owner's follower must not replace it.
  EXPECT_EQ(S().Side1[0].FollowerIndex, 2);
  EXPECT_TRUE(RecordedBattleCommands().empty());
}

TEST_F(BattleMessages, HitPointsReachFieldObjectsAndRetreats) {
  constexpr std::int32_t kRetreatingKind = 60393, kCoreKind = 41391;
  Human& unit = S().Side2[0];
  unit.Kind = kRetreatingKind;
  unit.Id = Side2Id(0, kRetreatingKind);
  unit.Hp = unit.MaxHp = 100;
  // Probes both sides of the limit for a maximum of 100: 30 changes nothing, while exactly 20
  // already sets the mode.
  Send(216, BattleBodyWriter::HitPoints({{unit.Id, 30}}));
  EXPECT_EQ(unit.AiMode, 0) << "above a fifth";
  Send(216, BattleBodyWriter::HitPoints({{unit.Id, 20}}));
  EXPECT_EQ(unit.AiMode, 7) << "a fifth or less retreats";
  // A piece of a field object carries its loss to the object's damage state, scaled to 35.
  Human& piece = S().Side2[1];
  piece.InUse = 1;
  piece.Kind = kCoreKind;
  piece.Id = Side2Id(1, kCoreKind);
  piece.Hp = piece.MaxHp = 350;
  piece.ObjectIndex = 0;
  S().FieldObjects[0].InUse = 1;
  S().FieldObjects[0].Hp = 35;
  S().UpdateFighterCounts();
  // The loss is 350 - 100 = 250, which scaled to 35 is 250 * 35 / 350 = 25. The object therefore
  // falls from 35 to 10.
  Send(216, BattleBodyWriter::HitPoints({{piece.Id, 100}}));
  EXPECT_EQ(S().FieldObjects[0].Hp, 10);
}

// With this battle kind and argument, row 90, column 74 counts as a place to flee from, though its
// ExitCell is not set. One column to the left, the failure is put down to lightness instead.
TEST_F(BattleMessages, FleeFailsOnTheMapsEscapeCell) {
  S().BattleKind = 28;
  S().BattleArg = 1595100;
  S().Side1[0].CellY = 90;
  S().Side1[0].CellX = 74;
  BattlePortSet().ownLightnessLevel = [] { return 50; };
  Send(249, BattleBodyWriter::OneByte(0));
  EXPECT_EQ(notes, std::vector<std::string>{"0 " + std::string("逃离失败"_gbk)});
  S().Side1[0].CellX = 73;
  Send(249, BattleBodyWriter::OneByte(0));
  EXPECT_EQ(notes.back(), "0 " + std::string("使用轻功逃离失败"_gbk));
}

TEST_F(BattleMessages, StatusAndStates) {
  // The index list comes with the message: the first index, 2, stores -5 for the player and is
  // mirrored through the port. At index 28 the message stops with a logged error, but what was
  // stored before stays.
  Send(225, BattleBodyWriter::FighterStatus({{kOwnId, -5}, {kOwnId, 3}}, {2, 28}));
  EXPECT_EQ(S().Side1[0].Status[2], -5);
  EXPECT_EQ(mirrored[2], -5);
  EXPECT_EQ(S().StatusDirty, 1);
  ASSERT_EQ(errors.size(), 1u) << "index 28 ends the message";
  Send(239, BattleBodyWriter::FighterState({{kOwnId, 19}, {Side2Id(0, kNpcKind), 19}, {kOwnId, 73}}));
  // The same state 19 is kept under index 17 for side 1 and under index 19 for side 2, so the
  // mark's index cannot be taken from the state alone.
  EXPECT_EQ(S().Side1[0].StateMarks[17], 19);
  EXPECT_EQ(S().Side2[0].StateMarks[19], 19);
  EXPECT_EQ(S().Side1[0].ResultText.Text.View(), "未命中"_gbk);
  EXPECT_EQ(S().Side1[0].ArtMark, 73);
  EXPECT_EQ(S().Side1[0].StateText.Step, 0) << "state 73 shows no text";
}

// The result byte picks the outcome: 0 is a failure, 2 is a failure with its own note, and 1 ends
// the battle for the player.
TEST_F(BattleMessages, FleeResults) {
  S().Ground(1, 1).ExitCell = 1;
  S().Side1[0].Stance = 7;
  Send(249, BattleBodyWriter::OneByte(0));
  EXPECT_EQ(notes, std::vector<std::string>{"0 " + std::string("逃离失败"_gbk)});
  EXPECT_EQ(RecordedBattleCommands(), (std::vector<BattleCommandCall>{{222, 0, 0}}));
  S().Ground(1, 1).ExitCell = 0;
  Send(249, BattleBodyWriter::OneByte(2));
  EXPECT_EQ(notes.back(), "0 " + std::string("此处非逃离点"_gbk)) << "2 keeps the failure";
  Send(249, BattleBodyWriter::OneByte(1));
  // Outcome 6 with 1000 added, which marks it as already reported; the last command, 229, is that
  // report.
  EXPECT_EQ(S().OutcomeCode, 6 + 1000) << "reported at once";
  EXPECT_EQ(RecordedBattleCommands().back().code, 229);
}

}  // namespace
}  // namespace xv

namespace xv {
namespace {

TEST_F(BattleMessages, CharactersJoinAndRosterUpdate) {
  // 219 with byte status (L = 12): the first free slot, hidden 2, an unknown character at 0.
  Send(219, BattleBodyWriter::CharactersJoin(12, {{kOtherId, 2, 250, 4, 16}, {kUnknownId, 2, 90, 0, 0},
                                                  {Side2Id(1, kNpcKind), 2, 1, 0, 0}}));
  const Human& man = S().Side1[1];
  EXPECT_EQ(man.Id, kOtherId);
  EXPECT_EQ(man.Hidden, 2);
  EXPECT_EQ(man.Hp, 250);
  // The character's maximum of 300 stays, since the 250 hit points in the record do not exceed it.
  EXPECT_EQ(man.MaxHp, 300);
  EXPECT_EQ(man.Status[1], 1);
  EXPECT_EQ(man.NameIndex, 4);
  EXPECT_EQ(S().Side1[2].Hp, 0);
  EXPECT_EQ(S().Side1[2].Fallen, 1);
  EXPECT_EQ(S().Side2[1].InUse, 0) << "side-2 ids are not taken";
  EXPECT_EQ(S().Side1Count, 3);
  EXPECT_EQ(S().MarksDirty, 1);
  // Calls the handler directly, because the normal way in would log the error instead of throwing
  // it. The explicit length of 3 keeps the leading zero byte in the body.
  EXPECT_THROW(
      {
        BattleBody zero(std::string_view("\0\1\2", 3));
        battle_messages::CharactersJoin(S(), zero);
      },
      RangeError);
  // 221 refreshes the slot holding the id, takes a free side-2 slot, sets no cells and no Kind.
  S().Side1[1].CellX = 3;
  // The 4 is the camp for the whole message and is given to both fighters. In this wide form the
  // status has room for bit 1024, which therefore reaches counter 10.
  Send(221, BattleBodyWriter::RosterUpdate(4, {{kOtherId, 0, 70, 0, 1024}, {Side2Id(2, kNpcKind), 0, 33, 0, 0}}, true));
  EXPECT_EQ(man.Hp, 70);
  EXPECT_EQ(man.Camp, 4);
  // The 3 was set by hand just before the send, so it would be lost if the update placed the
  // fighter anew.
  EXPECT_EQ(man.CellX, 3);
  EXPECT_EQ(man.Status[10], 1);
  EXPECT_EQ(man.Fallen, 0) << "no knock-out rule here";
  EXPECT_EQ(S().Side2[2].Hp, 33);
  EXPECT_EQ(S().Side2[2].Kind, kNpcKind);
  EXPECT_EQ(S().Side2[2].Camp, 4);
  EXPECT_EQ(BattleCtrl().FightersReceived, 1);
  EXPECT_EQ(S().CampCount, 4);
}

// Sends the short messages one after another on the same state. Each check reads a field that its
// own message has just changed.
TEST_F(BattleMessages, SmallFighterMessages) {
  const std::int32_t npc = Side2Id(0, kNpcKind);
  Send(224, fixture::BodyWriter().I32(kOwnId).I32(-7).I32(npc).I32(9).Body());
  EXPECT_EQ(S().Side1[0].Score, -7);
  EXPECT_EQ(S().Side2[0].Score, 9);
  Send(231, fixture::BodyWriter().I32(npc).U8(5).Body());
  EXPECT_EQ(S().Side2[0].Facing, 5);
  Send(222, fixture::BodyWriter().I32(kOwnId).U8(9).Body());
  EXPECT_EQ(S().Side1[0].Stance, 9);
  S().Side2[0].TargetIndex = 3;
  S().Side2[0].Performing = 2;
  // Taking over the NPCs drops the target and the action they had, so that none carries on with an
  // old order.
  Send(235, BattleBodyWriter::OneByte(1));
  EXPECT_EQ(S().DrivesNpcs, 1);
  EXPECT_EQ(S().Side2[0].TargetIndex, -1);
  EXPECT_EQ(S().Side2[0].Performing, 0);
  Send(245, fixture::BodyWriter().I32(kOwnId).Body());
  EXPECT_EQ(S().Side1[0].HoldsTally, 1);
  Send(244, BattleBodyWriter::OneByte(3));
  EXPECT_EQ(S().EndCountdown, 1);
  EXPECT_EQ(S().EndCountdownKind, 3);
  // The preamble sets this flag for an ordinary code; the countdown message leaves it cleared.
  EXPECT_EQ(S().MergePending, 0);
  Send(246, BattleBodyWriter::OneByte(4));
  Send(246, BattleBodyWriter::OneByte(6));
  // Two messages were sent and a single note exists, so one of the two values is silent.
  EXPECT_EQ(notes, std::vector<std::string>{"0 " + std::string("内力不足,无法使用"_gbk)});
  Send(248, fixture::BodyWriter().I32(npc).U16(10).U8(2).Body());
  // The same rule as for a joining follower: level 10 gives 10 * 50 + 100 = 600.
  EXPECT_EQ(S().Side2[0].MaxHp, 600);
  EXPECT_EQ(S().Side2[0].AiMode, 2);
  Send(247, fixture::BodyWriter().I32(npc).U8(5).Body());
  EXPECT_EQ(S().Side2[0].AiMode, 5);
  Send(198, "");
  EXPECT_EQ(S().Side1[0].Speed, 1);
}

}  // namespace
}  // namespace xv
