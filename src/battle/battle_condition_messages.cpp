// Messages that change the condition of fighters already in the battle: scores (224), status
// counters (225), states with their texts and marks (239), the closing countdown (244), the
// tally (245), refusals (246) and the flight's result (249).
#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/special_cells.h"
#include "battle/gu.h"
#include "core/gbk_text.h"
#include "core/text_tables_martial.h"

namespace xv {
namespace {

// Turns records of fixed size into changes on fighters. The handlers with repeated records divide
// the body length by the record size, so a cut last record is dropped, and they pass over ids that
// FindFighterById does not know. Numbers go into the fighter, words go into its floating text
// slots or to BattleNoteLine, and StatusDirty marks changed side-1 counters. CountdownStart and
// UseRefused also clear MergePending, while FleeResult goes straight on to CheckOutcome when the
// flight succeeds.
constexpr int kConditionStatusLimit = 28;
// Counters travel with 30000 added, so that negative values fit an unsigned word: 30000 on the
// wire is 0.
constexpr std::uint16_t kConditionStatusBias = 30000;
// 62767 - 30000 is 32767, the most an int16 holds; a higher word would not survive the cast in
// FighterStatus.
constexpr std::uint16_t kConditionHighestWire = 62767;
constexpr int kConditionConfusion = 10;
constexpr std::int32_t kConditionBoundUnitKind = 38179;
constexpr std::uint8_t kConditionNoteColour = 2;
constexpr std::uint16_t kConditionFleeLightness = 20;

// The arts the state events name: placeholders of our own, one data unit.
constexpr std::string_view kTwoHandedArtName = "双手之术"_gbk;
constexpr std::string_view kRestoringArtName = "回元之术"_gbk;
constexpr std::string_view kInnateArtName = "先天之术"_gbk;
constexpr std::string_view kMightArtName = "龙象之术"_gbk;

// One slot holds one text: a second call on the same slot replaces the first text and sets its
// step back to 1.
void ConditionShow(Human::FloatingText& slot, std::string_view text, std::int32_t x, std::int32_t y) {
  slot.Text.Assign(text);
  slot.X = x;
  slot.Y = y;
  slot.Step = 1;
}

}  // namespace

// The coloured port is taken first, for colour 0 too. Without it, the plain port serves colour 0,
// and a line in another colour is dropped.
void BattleNoteLine(std::string_view text, std::uint8_t colour) {
  const BattlePorts& ports = BattlePortSet();
  if (ports.addColouredNoteLine)
    ports.addColouredNoteLine(text, colour);
  else if (colour == 0 && ports.addNoteLine)
    ports.addNoteLine(text);
}

// Flags 0..6 of the character land in Status 21..27, so battleFlags[3] goes to Status[24]. A flag
// other than 0 or 1 leaves the counter as it was, and an unknown character changes nothing.
void CopyManFlagsToFighter(TGU_Fight& state, int side1Index) {
  Human& h = state.Fighter1(side1Index);
  const BattleCharacter c = CharacterForBattle(h.Id);
  if (!c.found) return;
  for (int k = 21; k <= 27; ++k) {
    const std::uint8_t flag = c.battleFlags[static_cast<std::size_t>(k - 21)];
    if (flag == 0 || flag == 1) h.Status[static_cast<std::size_t>(k)] = flag;
  }
}

namespace battle_messages {

void FighterScores(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 8; ++k) {
    const FoundFighter found = FindFighterById(state, body.DWordAt(1 + 8 * k), state.FighterCount);
    if (found) found.fighter->Score = body.DWordAt(5 + 8 * k);
  }
}

// A record is an id, a counter number and a biased word, 7 bytes together. Both range checks come
// before the fighter is looked up, so a bad record throws even for an unknown id; the records
// before it stay applied.
void FighterStatus(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t r = 0; r < body.Length() / 7; ++r) {
    const std::size_t at = 1 + 7 * r;
    const std::int32_t id = body.DWordAt(at);
    const int k = body.Byte(at + 4);
    const std::uint16_t wire = body.WordAt(at + 5);
    if (k >= kConditionStatusLimit) throw RangeError("status counter " + std::to_string(k));
    if (wire > kConditionHighestWire) throw RangeError("status value " + std::to_string(wire));
    // 30005 on the wire gives 5 and 29990 gives -10; the lowest word, 0, gives -30000, which still
    // fits.
    const auto value = static_cast<std::int16_t>(wire - kConditionStatusBias);
    const FoundFighter found = FindFighterById(state, id, state.FighterCount);
    if (!found) continue;
    Human& h = *found.fighter;
    if (found.side == 2) {
      // In battle kind 9, and for the unit kinds 57000..57038, side 2 keeps its counters whatever
      // the record says.
      if (state.BattleKind == 9 || (h.Kind >= 57000 && h.Kind <= 57038)) continue;
      h.Status[static_cast<std::size_t>(k)] = value;
      continue;
    }
    h.Status[static_cast<std::size_t>(k)] = value;
    Human& self = state.Side1[0];
    // When the confusion counter goes to 0 during auto mode and the player is bound to a unit of
    // kind 38179, the player returns to the home camp and auto mode ends. BoundIndex is tested
    // against -1 first because it then indexes side 2.
    if (k == kConditionConfusion && value == 0 && state.AutoMode && self.BoundIndex != -1 &&
        state.Fighter2(self.BoundIndex).Kind == kConditionBoundUnitKind) {
      self.Camp = self.HomeCamp;
      SendBattleCommand(214, 0, 0);
      state.AutoMode = 0;
    }
    if (h.Id == self.Id)
      if (const auto& mirror = BattlePortSet().mirrorOwnStatus) mirror(k, value);
    state.StatusDirty = 1;
  }
}

// The tests on the state byte are not exclusive: on side 1, 45 writes a note and also sets
// ArtMark, and 20 shows the miss text's neighbour range nothing but sets a mark. State 0 is
// skipped.
void FighterState(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t r = 0; r < body.Length() / 5; ++r) {
    const std::size_t at = 1 + 5 * r;
    const std::int32_t id = body.DWordAt(at);
    const std::uint8_t s = body.Byte(at + 4);
    if (s == 0) continue;
    const FoundFighter found = FindFighterById(state, id, state.FighterCount);
    if (!found) continue;
    Human& h = *found.fighter;
    if (s >= 1 && s <= 19) ConditionShow(h.ResultText, "未命中"_gbk, h.PixelX + 110, h.PixelY - 12);
    if (found.side == 1) {
      if (s == 47) ConditionShow(h.ArtText, kTwoHandedArtName, h.PixelX + 100, h.PixelY + 30);
      // Contains guards the index, as the table does not have a name for every state byte.
      if (UltimateArtNames.Contains(s)) ConditionShow(h.EffectText, UltimateArtNames[s], h.PixelX + 120, h.PixelY + 30);
      if (s == 70 || (s >= 74 && s <= 84))
        ConditionShow(h.StateText, InnerArtEffectNames[s - 70], h.PixelX + 110, h.PixelY - 12);
      // States count from 70 in the name table, so 71 reads entry 1 and 84 reads entry 14. 73
      // shows no name and goes to ArtMark below.
      if (s == 71 || s == 72) ConditionShow(h.ExtraText, InnerArtEffectNames[s - 70], h.PixelX + 120, h.PixelY);
      if (s == 44) BattleNoteLine(std::string(kRestoringArtName) + std::string("。回补精气神"_gbk), kConditionNoteColour);
      if (s == 45) BattleNoteLine(std::string(kInnateArtName) + std::string("。强化防御效果"_gbk), kConditionNoteColour);
      if (s == 46) BattleNoteLine(std::string(kMightArtName) + std::string("。强化攻击力"_gbk), kConditionNoteColour);
      // On side 1 these states share mark slot 17, so the latest replaces the one before; on side
      // 2, 17..20 each have their own slot.
      if (s == 17 || s == 19 || (s >= 21 && s <= 33) || (s >= 59 && s <= 62)) h.StateMarks[17] = s;
      if (s == 18) h.StateMarks[18] = s;
      if (s == 20) {
        h.StateMarks[20] = s;
        // A new guard starts from 0, which FighterMsgGuardParity needs to count its two hits.
        h.GuardHits = 0;
      }
      if ((s >= 34 && s <= 46) || s == 73) h.ArtMark = s;
      state.FaceAttacker(0, s, found.index, body.Bytes());
    } else {
      if (s >= 17 && s <= 20) h.StateMarks[s] = s;
      if (s == 20) h.GuardHits = 0;
      state.FaceAttacker(1, s, found.index, body.Bytes());
      state.HorseCapture(s, found.index);
    }
  }
}

void CountdownStart(TGU_Fight& state, const BattleBody& body) {
  state.EndCountdownKind = body.Byte(1);
  // A repeated message may change the kind but does not restart a countdown that is running.
  if (state.EndCountdown == 0) {
    state.EndCountdown = 1;
    if (state.OutcomeCode == 0 && state.StepTimers[0]) state.StepTimers[0]->Reset();
  }
  state.MergePending = 0;
}

void TallyTaken(TGU_Fight& state, const BattleBody& body) {
  const std::int32_t id = body.DWordAt(1);
  for (int i = 0; i < state.Side1Count && i < kSideSlots; ++i) {
    Human& h = state.Side1[static_cast<std::size_t>(i)];
    if (h.InUse && h.Id == id) {
      h.HoldsTally = 1;
      break;
    }
  }
}

void UseRefused(TGU_Fight& state, const BattleBody& body) {
  static constexpr std::string_view kRefusals[] = {"精不足,无法使用"_gbk, "气不足,无法使用"_gbk, "神不足,无法使用"_gbk,
                                                   "内力不足,无法使用"_gbk, "使用药品失败"_gbk};
  const std::uint8_t which = body.Byte(1);
  // Values 1..5 read entries 0..4; another value shows no line, yet MergePending is still cleared.
  if (which >= 1 && which <= 5) BattleNoteLine(kRefusals[which - 1], 0);
  state.MergePending = 0;
}

void FleeResult(TGU_Fight& state, const BattleBody& body) {
  const std::uint8_t result = body.Byte(1);
  if (result == 0) state.FleeOk = 0;
  if (result == 1) state.FleeOk = 1;
  // A result other than 0 or 1 leaves FleeOk as it was, and that older value then decides the path
  // taken here.
  if (state.FleeOk) {
    state.OutcomeCode = 6;
    state.OutcomeCheckNow = 1;
    state.CheckOutcome();
    return;
  }
  const Human& self = state.Side1[0];
  const auto& lightness = BattlePortSet().ownLightnessLevel;
  // The text depends on where the player stands. On an exit or escape cell it is the plain
  // failure; elsewhere a lightness level of 19, or no port to ask, says this is no place to flee,
  // and level 20 says the lightness art failed.
  if (state.Ground(self.CellY, self.CellX).ExitCell == 1 || IsTeleportOrEscapeCell(self.CellY, self.CellX, 28, 2))
    BattleNoteLine("逃离失败"_gbk, 0);
  else if (!lightness || lightness() < kConditionFleeLightness)
    BattleNoteLine("此处非逃离点"_gbk, 0);
  else
    BattleNoteLine("使用轻功逃离失败"_gbk, 0);
  if (self.Stance == 7 || self.Stance == 8) SendBattleCommand(222, 0, 0);
}

}  // namespace battle_messages
}  // namespace xv
