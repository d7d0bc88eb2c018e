// Formations: the nine field formations (a 5 x 5 pattern of cell effects around the fighter who
// deploys one, complete when enough fighters of its camp stand on it with the right weapons and
// skills) and the four group formations (five cells each, counted per cell).
#pragma once

#include <cstdint>

namespace xv {

class TGU_Fight;
struct Human;
struct BattleFormationValues;

// The formation of an art code (0 for any other code) and its table values.
int FormationNumber(std::int32_t artCode);
int FormationMembers(std::int32_t artCode);
int FormationClassA(std::int32_t artCode);
int FormationClassB(std::int32_t artCode);
int FormationFamily(std::int32_t artCode);
// The weapon codes a formation class asks for, and the skill slot of a weapon code.
int WeaponOfClassA(int formationClass);
int WeaponOfClassB(int formationClass);
int SkillSlotOfWeapon(int weapon);
// Whether the cell lies in the pattern of side-1 fighter `fighter`'s field formation, turned by
// its facing (0 none).
std::uint8_t InFormationPattern(const TGU_Fight& f, int row, int col, int fighter);
// The formation cell effect of side-1 fighter `fighter` on the cell, and the recount of the
// formations' members after moves (232 when the player's formation completes or breaks).
void UpdateFormationCell(TGU_Fight& f, int row, int col, int fighter);
void CountFormationMembers(TGU_Fight& f);
// The player's attack with art id `art` uses the formation's art while in a complete formation.
void UseFormationArt(TGU_Fight& f, std::int32_t art);
// The formation command: a group formation (236 built here) or a field formation (231, 236).
void PlaceFormation(TGU_Fight& f);
// The player moved: its field formation is lifted.
void LiftPlayerFormation(TGU_Fight& f);
// A fighter's formation skills (slot 0 cleared; slots 2, 3, 4 and 11, the bare-hand value 3800
// kept as 2307) and the formation its art value lets it serve in.
void TakeFormationValues(Human& h, const BattleFormationValues& v);
// The direct 236 of the group formations: the value and the byte 1.
void SendGroupFormation(std::int32_t value);

}  // namespace xv
