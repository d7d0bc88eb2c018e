// Formations and cooperation (226, 229, 236, 238): the group formations the server decides, the
// announced cooperation art with its light, the field formations placed, and the fighters' gear
// for the formations.
#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_messages.h"
#include "battle/battle_ports.h"
#include "battle/distance_fields.h"
#include "battle/formations.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "world/martial/status_show.h"

namespace xv {
namespace {

constexpr std::int32_t kFormationArtBase = 4126;
constexpr std::uint8_t kEstablishedPosition = 9;

void FormationNote(std::string_view text) { BattleNoteLine(text, 0); }

// The first side-1 fighter in use with the id among Side1[0..Side1Count-1] (ids of side 2: none).
int FormationFighter(TGU_Fight& state, std::int32_t id) {
  if (id >= kSide2IdBase) return -1;
  const FoundFighter found = FindFighterById(state, id, state.Side1Count);
  return found ? found.index : -1;
}

}  // namespace

namespace battle_messages {

// Walks 7-byte records (id at 1, a formation number at 5, position at 6, one more byte at 7) on a
// copy of the body. Each pass erases the record just read, so the offsets stay the same; a tail
// shorter than seven bytes is erased whole, which ends the loop.
void FormationChange(TGU_Fight& state, const BattleBody& body) {
  std::string rest(body.Bytes());
  while (!rest.empty()) {
    const BattleBody record(rest);
    const std::int32_t id = record.DWordAt(1);
    const int count = state.FighterCount < kSideSlots ? state.FighterCount : kSideSlots;
    int i = -1;
    for (int k = 0; k < count; ++k) {
      const Human& h = state.Side1[static_cast<std::size_t>(k)];
      if (h.Id >= kSide2IdBase) continue;
      // Just fighters of the camp in slot 0 match. A record for anyone else changes nothing but is
      // still consumed.
      if (h.Id == id && h.Camp == state.Side1[0].Camp) {
        i = k;
        break;
      }
    }
    if (i >= 0) {
      Human& h = state.Side1[static_cast<std::size_t>(i)];
      Human& self = state.Side1[0];
      const std::uint8_t f = record.Byte(5);
      if (f == 0) {
        if (self.Id == id) {
          FormationNote("取消布阵"_gbk);
          // Undoes the packing (f + 4126) * 100 + 1: f = 3 is stored as 412901, and 412901 / 100 -
          // 4126 gives 3 back. With no formation set the result is -4126, which the range test
          // stops before it is narrowed to a byte.
          const std::int32_t last = self.GroupFormation / 100 - kFormationArtBase;
          if (last < 0 || last > 255) {
            LogError("battle message 226: the cancelled group formation " + std::to_string(last) +
                     " is none; the rest of the message is dropped");
            return;
          }
          self.LastFormation = static_cast<std::uint8_t>(last);
        }
        state.RemoveGroupFormation(i);
        h.GroupFormationState = {};
      } else if (f <= 4 && h.GroupFormation == 0) {
        // A formation already held is kept, so a repeated record does not add it a second time.
        // The test on GroupFormationState[2] reads the flag left by an earlier record, since this
        // record's own position is stored further down.
        h.GroupFormation = (f + kFormationArtBase) * 100 + 1;
        if (h.GroupFormationState[2] == 0) state.AddGroupFormation(i, f);
      }
      const std::uint8_t position = record.Byte(6);
      // The flag follows the latest record: position 9 sets it and another value clears it again.
      h.GroupFormationState[2] = position == kEstablishedPosition ? 1 : 0;
      if (position == kEstablishedPosition && i == 0) FormationNote("阵型成立"_gbk);
      h.GroupFormationState[0] = position;
      h.GroupFormationState[1] = record.Byte(7);
    }
    rest.erase(0, rest.size() < 7 ? rest.size() : 7);
  }
}

void ComboArt(TGU_Fight& state, const BattleBody& body) {
  const int i = FormationFighter(state, body.DWordAt(1));
  if (i < 0) return;
  Human& h = state.Side1[static_cast<std::size_t>(i)];
  if (CooperateLight() == nullptr) StartCooperateLight(0);
  // The art number is widened to number * 100 + 1, so 4127 becomes 412701. It is stored before the
  // name because the port looks the name up by the widened id; without the port the name is empty.
  h.ComboArtId = body.WordAt(5) * 100 + 1;
  const auto& name = BattlePortSet().artName;
  h.ComboArtName.Assign(name ? name(h.ComboArtId) : std::string());
  h.ComboA = body.Byte(7);
  h.ComboB = body.Byte(8);
}

void FormationPlaced(TGU_Fight& state, const BattleBody& body) {
  // Records are eight bytes, an id and an art. The integer division drops an incomplete tail.
  for (std::size_t k = 0; k < body.Length() / 8; ++k) {
    const std::size_t at = 1 + 8 * k;
    const int i = FormationFighter(state, body.DWordAt(at));
    if (i < 0) continue;
    Human& h = state.Side1[static_cast<std::size_t>(i)];
    h.FormationArt = body.DWordAt(at + 4);
    if (h.FormationArt == 0) {
      state.RemoveFieldFormation(i);
      continue;
    }
    FillMoveCost(state, h.CellY, h.CellX, h.Camp, 0, h.MovePoints);
    // Cleared for each record, because the test below reads FormationTouched as the result of this
    // placement alone; a value left from an earlier one would count as a failure.
    state.FormationTouched = 0;
    state.CellEffectsOn = 0;
    MarkCommandRange(state, 4, i);
    // The outcome is judged just for the player's own fighter in slot 0; for others the range is
    // marked and nothing is sent.
    if (i != 0) continue;
    CountFormationCells(state);
    if (state.FormationTouched != 0) {
      FormationNote("空间不足,布阵失败"_gbk);
      h.FormationArt = 0;
      SendBattleCommand(236, 0, 0);
    } else {
      FormationNote("布阵成功"_gbk);
    }
  }
  state.Side1Changed = 1;
}

void FighterGear(TGU_Fight& state, const BattleBody& body) {
  for (std::size_t k = 0; k < body.Length() / 14; ++k) {
    const std::size_t at = 1 + 14 * k;
    const int i = FormationFighter(state, body.DWordAt(at));
    if (i < 0) continue;
    Human& h = state.Side1[static_cast<std::size_t>(i)];
    BattleFormationValues v;
    // Skills are signed: the word 65535 is taken as -1. Four words fit between offset 4 and the
    // formation at offset 12.
    for (std::size_t s = 0; s < v.skills.size(); ++s) v.skills[s] = static_cast<std::int16_t>(body.WordAt(at + 4 + 2 * s));
    v.formation = body.WordAt(at + 12);
    TakeFormationValues(h, v);
    if (i == 0)
      if (const auto& keep = BattlePortSet().keepOwnFormationValues) keep(v);
    // Runs after the new values are taken, so the placed formation is compared with the current
    // FormationSkillArt. On a mismatch it is dropped here and the server is told with an empty
    // command 236.
    if (i == 0 && h.FormationArt != 0 && h.FormationArt != h.FormationSkillArt) {
      h.FormationArt = 0;
      SendBattleCommand(236, 0, 0);
    }
  }
  state.Side1Changed = 1;
}

}  // namespace battle_messages
}  // namespace xv
