// Asking the server for a battle from the map: the request record filled with the battle field
// of the current scene, and a scripted-battle effect's whole request.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// The request record the start-battle message carries.
struct BattleRequest {
  std::uint8_t RequestKind = 0;
  std::uint8_t WarKind = 0;     // 4 tile map, 1 picture scene, 5 zone, 8 special field, 3 scripted
  std::uint8_t TargetKind = 0;  // 2 a roaming monster, else 0
  std::uint8_t RequestOption = 0;
  std::uint8_t SideMode = 0;
  std::uint8_t SideOption = 0;
  std::int32_t FieldNumber = 0;
  std::int32_t Seed = 0;
  std::uint8_t ScriptedBattle = 0;
};

inline constexpr std::int32_t kBattleRequestSeedBound = 113465536;  // seeds 0 .. 113,465,535

// The request for a fight with opponent `id` (which gains 100,000,000 unless the opponent is a
// roaming monster, target kind 0).
void SetBattleGround(std::int32_t& id, std::uint8_t requestKind, std::uint8_t requestOption, std::uint8_t targetKind,
                     std::uint8_t sideMode, std::uint8_t sideOption);
void SetScriptedBattleGround(std::uint8_t requestKind, std::uint8_t requestOption, std::uint8_t targetKind,
                             std::uint8_t sideMode, std::uint8_t sideOption);
// The request of a scripted-battle effect, built and sent. The effect's war description (its
// war id and extra flag) and the roaming monster come from the caller.
struct ScriptedWar {
  std::int32_t Param = 0;
  bool HasExtra = false;
};
void StartScriptedBattle(std::int32_t effectIndex, std::uint16_t objectIndex, const ScriptedWar& war,
                         bool objectIsRoamingMonster, std::uint16_t monsterId);
// The request of the scripted-battle effect of that index, fired on the scene object in `slot`:
// the war description from the event pack's effect (none for an effect it does not have), the
// object a roaming monster or not, and the monster the one that caught the own character last.
void StartScriptedBattleOfEffect(std::int32_t effectIndex, std::int32_t slot);
// The two 26-byte enemy-group records of a war from "rol\Lim.mrg" into the battle controller,
// the entry named by the path's part between its last "\" and its last "."; false (and the
// records kept) when the archive or entry is missing or holds fewer than 52 bytes.
bool LoadEnemyGroupRecords(std::string_view path);
// The scripted effects' name for the same read.
void LoadBattleRoleInfo(std::string_view path);
// Road encounter 1's fight: a scripted war against enemy group 14015, whose first record's
// outcome rule picks the sides; against the roaming monster when the scene's first object is one.
inline constexpr std::int32_t kEncounterEnemyGroup = 14015;
void StartEncounterBattle();

}  // namespace xv
