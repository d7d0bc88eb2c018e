// The event message's sub-codes that change a running battle: fighters' conditions, titles,
// marks and status values, the boss marks and damage tallies, the keyed cell lists 1 and 2, the
// pair lists, the overlay's values, the kind-28 participants and the highlighted player.
#pragma once

#include <cstdint>

namespace xv {

class SubCodeRouter;
class TGU_Fight;

inline constexpr std::int32_t kFirstBoss = 60720, kLastBoss = 60723;
// The battle whose sub-code 202 edits keyed list 2.
inline constexpr std::int32_t kTorchBattle = 1736603;

// A damage amount on a boss's tally: the attacker's entry grows (or the first free entry takes
// it; with none free it is dropped); then the leader is worked out again. A boss outside
// 60720..60723 changes nothing.
void AddBossDamage(TGU_Fight& state, std::int32_t boss, std::int32_t attacker, std::int32_t amount);
// Sub-code 202's edit of keyed list 2 (op 0 adds, any other removes), in the torch battle only.
// Adding to a full list raises RangeError.
void EditTorchList(TGU_Fight& state, std::uint8_t op, std::uint8_t first, std::uint8_t second);

void RegisterRunningBattleSubCodes(SubCodeRouter& router);

}  // namespace xv
