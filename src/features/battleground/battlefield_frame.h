// What the subcommands of message 252 share: the payload reader, the context, the look-ups of
// records, fighters and units, and the settling of the battle after fighters changed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "battle/gu_fight.h"

namespace xv {

class Tqe_StageCtrl;
class Trov_Warkind_19_Form;
struct BattlefieldPlayer;

namespace battlefield {

// Little-endian fields read in order; a field past the end raises RangeError, and so does a
// negative id or amount.
class Reader {
 public:
  explicit Reader(std::string_view payload) : bytes_(payload) {}
  bool More() const { return at_ < bytes_.size(); }
  std::uint8_t U8();
  std::uint16_t U16();
  std::int16_t I16();
  std::int32_t I32();
  std::int32_t Id();  // an i32 that must not be negative
  std::string_view Take(std::size_t n);

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

struct Context {
  Tqe_StageCtrl& ctrl;
  Reader& in;
};

using Handler = void (*)(Context&);

// The battle controller's animation counters the mode raises: the level-up over the own fighter,
// the second (full screen) and third (timed) animations; the two area effects' phases.
inline constexpr std::size_t kLevelUpCounter = 71, kSecondCounter = 70, kThirdCounter = 83;
inline constexpr std::size_t kFirstEffectPhase = 69, kSecondEffectPhase = 73;

// The own character's id and map, the own role's id, the panel (none when absent).
std::int32_t OwnId();
std::int32_t OwnRoleId();
std::int32_t CurrentMap();
bool MapIn(std::int32_t map, std::int32_t first, std::int32_t last);
Trov_Warkind_19_Form* Panel();
void Notice(std::string_view text, int colour);
// The record of a character id, none when no record holds it.
BattlefieldPlayer* RecordOf(std::int32_t id);
// A random fraction 0..0.0999 (a random integer 0..999 / 10,000).
double RandomFraction();
void RestartReadiness(Human& h);
void RestartStepClock(Human& h);
// The side-1 fighter in use with the id among the first `count` slots, -1 when none.
int FighterSlot(TGU_Fight& f, std::int32_t id, int count, int from = 0);
// The unit of a unit id ((id mod 10^8) div 10^5 below 250, in use, holding the id), -1 when none.
int UnitSlot(TGU_Fight& f, std::int32_t id);
// A row and column from the server within the grid's table (0..250), else RangeError.
void CheckCell(const TGU_Fight& f, int row, int col);
// The side-1 change flag and the two general change flags set.
void MarkChanged(TGU_Fight& f);
// Fighters changed: counts and sides recounted, the change flags set.
void Settle(TGU_Fight& f);
// The structure slot 1..7 of a unit kind, 0 for other kinds.
int StructureSlotOfKind(std::int32_t kind);
// Battle kind 19's structure slots (entry indexes, -1 none), 1..7.
std::int32_t& StructureSlot(int slot);

// The subcommands by group.
void RosterChoice(Context& c);        // 2
void RosterFill(Context& c);          // 3
void RecordBlockA(Context& c);
void RecordEffects(Context& c);
void RecordHitPoints(Context& c);
void RecordPower(Context& c);
void RecordGold(Context& c);
void RecordItems(Context& c);
void RecordAttackBonus(Context& c);
void RecordAttribute2Bonus(Context& c);
void RecordAttribute3Bonus(Context& c);
void RecordAttribute4Bonus(Context& c);
void RecordAttribute5Bonus(Context& c);
void RecordExperience(Context& c);
void RecordExperienceNeeded(Context& c);
void RecordSight(Context& c);
void RecordStep(Context& c);
void RecordSkillLevel(Context& c);
void RecordLevel(Context& c);
void RecordRaisedValues(Context& c);
void RosterAndStore(Context& c);  // 46
void RosterClear(Context& c);     // 47

void BattleStart(Context& c);        // 4
void UnitCommands(Context& c);       // 29
void LeaveField(Context& c);         // 30
void JoinWithPanel(Context& c);      // 36
void JoinQuietly(Context& c);        // 37
void SpecialBattleStep(Context& c);  // 40
void BackToField(Context& c);        // 42
void OwnFall(Context& c);            // 48

void HitPoints(Context& c);       // 8
void Moves(Context& c);           // 22
void Action(Context& c);          // 24
void PlainAttack(Context& c);     // 33
void PlaceOnCell(Context& c);     // 34
void AddUnit(Context& c);         // 35
void StructureStates(Context& c); // 38
void UnitMarks(Context& c);       // 43
void PartyMarkers(Context& c);    // 44
void Miss(Context& c);            // 45

void ItemCheck(Context& c);       // 23
void Ignored25(Context& c);       // 25
void ItemSlot(Context& c);        // 26
void GroundItems(Context& c);     // 27
void PickUp(Context& c);          // 28
void PlaceEffect(Context& c);     // 31
void ClearEffect(Context& c);     // 32
void AllEffects(Context& c);      // 39
void Cooldown(Context& c);        // 49

}  // namespace battlefield
}  // namespace xv
