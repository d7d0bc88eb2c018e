// The server's battle messages (198, 210..251, 253) applied to the battle state: the frame that
// runs before every code, the body readers, the fighter look-up by id, and one handler per code.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/gu_fight.h"

namespace xv {

// A received body, positions counted from 1. A single byte past the end raises RangeError (the
// message ends there); a 16- or 32-bit field not wholly inside reads 0.
class BattleBody {
 public:
  explicit BattleBody(std::string_view bytes) : bytes_(bytes) {}
  std::size_t Length() const { return bytes_.size(); }
  std::uint8_t Byte(std::size_t p) const;
  std::uint16_t WordAt(std::size_t p) const;
  std::int32_t DWordAt(std::size_t p) const;
  std::string_view Bytes() const { return bytes_; }

 private:
  std::string_view bytes_;
};

// The side-2 slot of an id of 100,000,000 or more; a slot of 250 or more raises RangeError.
int Side2SlotOf(std::int32_t id);

struct FoundFighter {
  int side = 0;  // 0 none, 1, 2
  int index = -1;
  Human* fighter = nullptr;
  explicit operator bool() const { return fighter != nullptr; }
};
// Side 2: the id's slot when in use with that id. Side 1: the first in-use entry with the id
// among the first `count` (never beyond 249). A count of 0 finds nothing, on either side.
FoundFighter FindFighterById(TGU_Fight& state, std::int32_t id, int count);

using BattleMessageHandler = void (*)(TGU_Fight& state, const BattleBody& body);

namespace battle_messages {
void SelfFullSpeed(TGU_Fight& state, const BattleBody& body);   // 198
void FieldMarks(TGU_Fight& state, const BattleBody& body);      // 210
void Side1Walk(TGU_Fight& state, const BattleBody& body);       // 211
void Side2Walk(TGU_Fight& state, const BattleBody& body);       // 212
void FighterSpeeds(TGU_Fight& state, const BattleBody& body);   // 213
void CampChange(TGU_Fight& state, const BattleBody& body);      // 214
void ActionStart(TGU_Fight& state, const BattleBody& body);     // 215
void HitPoints(TGU_Fight& state, const BattleBody& body);       // 216
void FighterValues(TGU_Fight& state, const BattleBody& body);   // 217
void CharactersJoin(TGU_Fight& state, const BattleBody& body);  // 219
void Roster(TGU_Fight& state, const BattleBody& body);          // 220
void RosterUpdate(TGU_Fight& state, const BattleBody& body);    // 221
void FighterAction(TGU_Fight& state, const BattleBody& body);   // 222
void ReadyToAct(TGU_Fight& state, const BattleBody& body);      // 223
void FighterScores(TGU_Fight& state, const BattleBody& body);   // 224
void FighterStatus(TGU_Fight& state, const BattleBody& body);   // 225
void FighterPlace(TGU_Fight& state, const BattleBody& body);    // 227
void FighterLeave(TGU_Fight& state, const BattleBody& body);    // 230
void FighterFacing(TGU_Fight& state, const BattleBody& body);   // 231
void NpcJoin(TGU_Fight& state, const BattleBody& body);         // 233
void FollowerJoin(TGU_Fight& state, const BattleBody& body);    // 234
void NpcHandover(TGU_Fight& state, const BattleBody& body);     // 235
void LagProbe(TGU_Fight& state, const BattleBody& body);        // 237
void FighterState(TGU_Fight& state, const BattleBody& body);    // 239
void CountdownStart(TGU_Fight& state, const BattleBody& body);  // 244
void TallyTaken(TGU_Fight& state, const BattleBody& body);      // 245
void UseRefused(TGU_Fight& state, const BattleBody& body);      // 246
void FighterAiMode(TGU_Fight& state, const BattleBody& body);   // 247
void FollowerUpdate(TGU_Fight& state, const BattleBody& body);  // 248
void FleeResult(TGU_Fight& state, const BattleBody& body);      // 249
void FormationChange(TGU_Fight& state, const BattleBody& body);  // 226
void GroundItems(TGU_Fight& state, const BattleBody& body);      // 228
void ComboArt(TGU_Fight& state, const BattleBody& body);         // 229
void ItemPickedUp(TGU_Fight& state, const BattleBody& body);     // 232
void FormationPlaced(TGU_Fight& state, const BattleBody& body);  // 236
void FighterGear(TGU_Fight& state, const BattleBody& body);      // 238
void FieldObjectsSetup(TGU_Fight& state, const BattleBody& body);  // 240
void GuardObjectIndex(TGU_Fight& state, const BattleBody& body);   // 241
void FieldObjectHp(TGU_Fight& state, const BattleBody& body);      // 242
void FieldObjectFlags(TGU_Fight& state, const BattleBody& body);   // 243
void StructureStates(TGU_Fight& state, const BattleBody& body);    // 250
void StructureHp(TGU_Fight& state, const BattleBody& body);        // 251
}  // namespace battle_messages

// The handler of a code (198..251), or none: codes without one run only the frame's preamble.
BattleMessageHandler BattleMessageHandlerFor(std::uint8_t code);

// The three end requests: the next step rebuilds the side-1 data, the marks and the outcome.
void RaiseEndRequests(TGU_Fight& state);

// The roster's shared steps: a character's look and name (not found: the first entry's look),
// an NPC record's look, size and hit points by kind, the status counters from a status mask and
// the mount table's hit points for a mount of a character.
struct BattleCharacter;
BattleCharacter CharacterForBattle(std::int32_t id);
void TakeCharacterLook(Human& h, const BattleCharacter& c);
void TakeNpcLook(Human& h, bool withHitPoints);
void SetStatusFromBits(Human& h, std::uint32_t bits);
void ApplyMountTable(Human& h);
bool IsOwnCharacterId(std::int32_t id);
std::string_view NpcNameOfKind(std::int32_t kind);
// The hit points of a kind-11 troop type (0: the type keeps the record's).
std::int32_t Kind11TroopHp(std::uint8_t type);
void CopyTactics(TGU_Fight& state, int side2Index);

// A note in the message log in a colour code.
void BattleNoteLine(std::string_view text, std::uint8_t colour);

// Side-1 status entries 21..27 from the character's seven battle flags (0 and 1 only).
void CopyManFlagsToFighter(TGU_Fight& state, int side1Index);

}  // namespace xv
