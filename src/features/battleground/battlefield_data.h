// The battleground mode's heroes and its fourteen players: what the grid battle and the
// battleground screen read of them. The hero files' loader and the server's roster messages
// fill these tables; they live for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace xv {

inline constexpr int kHeroCount = 51;
inline constexpr int kHeroSkills = 4, kHeroSkillLevels = 5;
inline constexpr int kBattlefieldPlayerCount = 14;
inline constexpr int kBattlefieldItemPlaces = 6;
inline constexpr int kBattlefieldEffects = 12;
inline constexpr int kHeroNotes = kHeroCount * kHeroSkills * kHeroSkillLevels;  // 1,020

// The two hero files and their exact sizes: 51 records of 1,473 bytes, 1,020 texts of 101.
inline constexpr std::string_view kHeroFile = "dat\\Dota.dat";
inline constexpr std::string_view kHeroNoteFile = "dat\\Dota_Note.DAT";
inline constexpr std::size_t kHeroRecordSize = 1473;
inline constexpr std::size_t kHeroFileSize = kHeroRecordSize * kHeroCount;  // 75,123
inline constexpr std::size_t kSkillLevelEntrySize = 72;
inline constexpr std::size_t kHeroNoteSize = 101;
inline constexpr std::size_t kHeroNoteFileSize = kHeroNoteSize * kHeroNotes;  // 103,020

// One level of a hero's skill.
struct SkillLevelEntry {
  std::int32_t SkillId = 0;
  std::string Name;  // GBK, at most 18 bytes
  std::uint8_t Kind = 0;  // 1 passive, 2 aimed at a cell or fighter
  std::uint16_t PowerCost = 0;
  std::uint8_t Carried = 0;  // handed on to the screen's skill slot
  std::uint8_t Reach = 0;
  std::uint16_t Cooldown = 0;  // seconds
  std::uint8_t RequiredLevel = 0;
  std::uint8_t AimingMode = 0;
  std::uint32_t SecondReach = 0;  // the area around the aimed cell
};

struct HeroRecord {
  std::uint8_t HeroClass = 0;  // 1..3
  std::array<std::array<SkillLevelEntry, kHeroSkillLevels>, kHeroSkills> Skills;
  std::string Name;  // GBK, at most 16 bytes: the name the screen shows
  std::uint8_t AttackReach = 0;  // of the hero's plain attack
};

struct BattlefieldItem {
  std::uint16_t Id = 0;  // 0: an empty place
  std::uint8_t Count = 0;
};

// An effect on a hero: kind 1 a status icon, 2 an item effect, 3 special; id 0 an empty entry.
struct BattlefieldEffect {
  std::uint8_t Kind = 0;
  std::uint16_t EffectId = 0;
  std::uint8_t Mark = 0;  // the status mark 1..74 it stands for
};

struct BattlefieldPlayer {
  // Block A.
  std::uint8_t Level = 0;
  std::uint8_t Hero = 0;  // 1..51, 0 while none is chosen
  std::uint8_t Team = 0;
  std::uint8_t SightRange = 0;
  std::uint16_t StepWord = 0;
  std::uint16_t AttackLow = 0, AttackHigh = 0;
  std::uint16_t Attribute2 = 0, Attribute3 = 0, Attribute4 = 0, Attribute5 = 0;
  std::int16_t AttackBonus = 0, Attribute2Bonus = 0, Attribute3Bonus = 0, Attribute4Bonus = 0, Attribute5Bonus = 0;
  std::int32_t Experience = 0, ExperienceNeeded = 0, Gold = 0;
  std::array<std::uint8_t, kHeroSkillLevels> SkillLevels{};  // skills 1..4, then the all-ability bonus
  std::uint8_t UnspentPoints = 0;
  // Block B.
  std::int32_t HitPoints = 0, MaxHitPoints = 0, Power = 0;
  std::uint32_t MaxPower = 0;
  // Block C.
  std::uint16_t CellRow = 0, CellColumn = 0;
  // Block E and block I.
  std::array<BattlefieldEffect, kBattlefieldEffects> Effects{};
  std::array<BattlefieldItem, kBattlefieldItemPlaces> Items{};
  std::int32_t PlayerId = 0;  // 0: a free record
};

// The server's fixed blocks of a player record, copied in as they stand. A block shorter than
// its size raises RangeError before the record changes.
inline constexpr std::size_t kBlockASize = 48, kBlockBSize = 16, kBlockCSize = 8, kBlockESize = 72, kBlockISize = 18;
void ApplyBlockA(BattlefieldPlayer& record, std::string_view block);
void ApplyBlockB(BattlefieldPlayer& record, std::string_view block);
void ApplyBlockC(BattlefieldPlayer& record, std::string_view block);
void ApplyBlockE(BattlefieldPlayer& record, std::string_view block);
void ApplyBlockI(BattlefieldPlayer& record, std::string_view block);

// Hero 1..51; skill 1..4 at level 1..5; record 1..14. Other numbers raise RangeError.
HeroRecord& HeroEntry(int hero);
const SkillLevelEntry& HeroSkillLevel(int hero, int skill, int level);
const std::string& HeroName(int hero);  // GBK, from the hero file
std::uint8_t HeroClassOf(int hero);
std::uint8_t HeroAttackReach(int hero);
// The note of a skill level (GBK), by hero, skill and level, or by its number 1..1,020.
std::string HeroNote(int hero, int skill, int level);
std::string HeroNoteNumber(int n);
BattlefieldPlayer& BattlefieldPlayerRecord(int record);
// The first record (1..14) whose PlayerId is the character's id; 0 when none (id 0 finds none).
int FindBattlefieldPlayer(std::int32_t id);
// The first free record (1..14), 0 when all are taken.
int FirstFreeBattlefieldPlayer();
void ClearBattlefieldPlayers();
// Both hero tables and the players back to zero bytes (tests).
void ResetBattlefieldData();

// The fixed tables: the names the notices and fighters use (0 the random hero, 0..51), the NPC
// standing for each hero on the hero-choice maps and each hero's figure code (1..51). Other
// numbers raise RangeError.
std::string_view HeroNames(int hero);
std::uint16_t HeroNpcIds(int hero);
std::uint16_t HeroFigures(int hero);

// Reads both hero files from the resource root. A missing hero file stops silently, both tables
// keeping what they held; a missing note file leaves the hero table loaded. A file shorter than
// its size keeps the bytes read and raises GameError (the message being handled ends); longer
// files are read to their size.
void LoadBattlefieldData();
// The same reading from bytes already in memory (the loader and the fuzz target): none for a
// missing file.
void LoadBattlefieldBytes(const std::string* heroFile, const std::string* noteFile);

}  // namespace xv
