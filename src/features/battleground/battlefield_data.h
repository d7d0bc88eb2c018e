// The battleground mode's heroes and its fourteen players: what the grid battle and the
// battleground screen read of them. The hero files' loader and the server's roster messages
// fill these tables.
#pragma once

#include <array>
#include <cstdint>

namespace xv {

inline constexpr int kHeroCount = 51;
inline constexpr int kHeroSkills = 4, kHeroSkillLevels = 5;
inline constexpr int kBattlefieldPlayerCount = 14;
inline constexpr int kBattlefieldItemPlaces = 6;

// One level of a hero's skill.
struct SkillLevelEntry {
  std::int32_t SkillId = 0;
  std::uint8_t Kind = 0;  // 1 passive, 2 aimed at a cell or fighter
  std::uint16_t PowerCost = 0;
  std::uint8_t Reach = 0;
  std::uint16_t Cooldown = 0;  // seconds
  std::uint8_t RequiredLevel = 0;
  std::uint8_t AimingMode = 0;
  std::uint32_t SecondReach = 0;  // the area around the aimed cell
};

struct HeroRecord {
  std::uint8_t HeroClass = 0;  // 1..3
  std::array<std::array<SkillLevelEntry, kHeroSkillLevels>, kHeroSkills> Skills{};
  std::uint8_t AttackReach = 0;  // of the hero's plain attack
};

struct BattlefieldItem {
  std::uint16_t Id = 0;  // 0: an empty place
  std::uint8_t Count = 0;
};

struct BattlefieldPlayer {
  std::uint8_t Level = 0;
  std::uint8_t Hero = 0;  // 1..51, 0 while none is chosen
  std::uint8_t Team = 0;
  std::array<std::uint8_t, kHeroSkillLevels> SkillLevels{};  // skills 1..4, then the all-ability bonus
  std::array<BattlefieldItem, kBattlefieldItemPlaces> Items{};
  std::int32_t PlayerId = 0;  // 0: a free record
};

// Hero 1..51; skill 1..4 at level 1..5; record 1..14. Other numbers raise RangeError.
HeroRecord& HeroEntry(int hero);
const SkillLevelEntry& HeroSkillLevel(int hero, int skill, int level);
BattlefieldPlayer& BattlefieldPlayerRecord(int record);
// The first record (1..14) whose PlayerId is the character's id; 0 when none (id 0 finds none).
int FindBattlefieldPlayer(std::int32_t id);
void ClearBattlefieldPlayers();
// Both tables back to zero bytes (tests).
void ResetBattlefieldData();

}  // namespace xv
