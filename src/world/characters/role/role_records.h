// The wire layout of the own character's records: the attribute block common to the whole
// records, its extension and the world-entry tail, each read field after field, little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/record_codec.h"

namespace xv {

// Describes three packed records as plain structs, each with a Fields function that hands its
// members to a visitor in wire order. The visitor decides what happens to them, so one list serves
// any codec that walks the fields, and the nested entry types are walked the same way. The base
// block, the extension and the tail follow one another: 559 bytes, then 320, then 22. The size
// checks at the end tie the structs to those lengths, so a field cannot be added, dropped or
// widened without the build stopping.
struct WireMartialArt {
  std::uint8_t first;
  std::uint16_t level;
  std::int32_t proficiency;
  std::uint16_t id;
  // Self is deduced, so the same list accepts a const record as well as a mutable one, and the
  // visitor receives the members themselves, not copies.
  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.first, s.level, s.proficiency, s.id);
  }
};

// Six bytes on the wire. The level is 16-bit here but 8-bit in WireLifeSkill, so the two entry
// types are not interchangeable.
struct WireSkill {
  std::uint16_t level;
  std::int32_t proficiency;
  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.level, s.proficiency);
  }
};

struct WireLifeSkill {
  std::uint8_t level;
  std::int32_t proficiency;
  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.level, s.proficiency);
  }
};

// The base block (559 bytes); comments give each field's 1-based position.
struct RoleAttributeBlock {
  std::uint16_t maxJing, jing;           // 1, 3
  std::int32_t maxQi, qi;                // 5, 9
  std::uint16_t maxShen, shen;           // 13, 15
  std::int32_t innerForce, maxInnerForce;  // 17, 21
  std::uint8_t strength, courage, insight, fortune, composure, agility, constitution,
      castration;                        // 25..32
  std::uint16_t learningPoints;          // 33
  std::int32_t attack, defence;          // 35, 39
  std::uint32_t experience;              // 43
  std::int32_t artAttack, thrownAttack, medicine, weaponStrength, armourStrength;  // 47..63
  std::uint16_t load, medicineTaken;     // 67, 69
  std::uint8_t fullness;                 // 71
  std::uint16_t maxLoad;                 // 72: the client computes its own
  std::uint8_t drink;                    // 74
  std::int32_t evilAura;                 // 75
  std::uint8_t pkValue;                  // 79
  std::int32_t entryPoint, bounty;       // 80, 84
  std::uint32_t money, fame;             // 88, 92
  // Value i sits at position 96 + 2 * i, so value 17 is at 130. The 21 values take 42 bytes and
  // end just before 138.
  std::int16_t status[21];               // 96
  std::uint8_t birthRecord[8];           // 138
  std::uint8_t sex;                      // 146
  std::uint16_t factionId;               // 147
  std::int32_t masterLine, spouse;       // 149, 153
  std::uint32_t seasoning;               // 157
  std::uint16_t morality;                // 161, with 2000 added
  std::uint16_t orgId, partyId;          // 163, 165
  std::uint8_t schoolSkillLevel;         // 167
  std::int32_t schoolSkillExp;           // 168
  std::uint16_t martialLeaning;          // 172, with 2000 added
  std::int32_t partner1;                 // 174
  std::uint8_t partner1Affinity;         // 178
  std::int32_t partner2;                 // 179
  std::uint8_t partner2Affinity;         // 183
  std::uint16_t equippedArts[15];        // 184
  WireSkill basicSkills[15];             // 214
  std::uint16_t readingLevel;            // 304
  std::int32_t readingExp;               // 306
  std::uint16_t tradeLevel;              // 310
  std::int32_t tradeExp;                 // 312
  std::uint8_t innerForceShare, artCount;  // 316, 317
  // Each entry packs to 1 + 2 + 4 + 2 = 9 bytes, so 16 of them take 144 and the life skills start
  // at 318 + 144 = 462.
  WireMartialArt arts[16];               // 318
  WireLifeSkill lifeSkills[11];          // 462
  std::uint8_t appearance, profession, recommendation, votingRight;  // 517..520
  std::uint32_t battleStats[7];          // 521: battles, wins, losses, deaths, knock-downs x3
  std::uint8_t value238, value239, value245;  // 549..551
  std::int32_t mentorRecommendations;    // 552
  std::int32_t endValue;                 // 556, never negative

  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    // This order is the wire order, whatever the order of the declarations above. Swapping two
    // fields of equal width, such as maxJing and jing, still gives 559 bytes and passes the size
    // check, yet every record would then be misread.
    v(s.maxJing, s.jing, s.maxQi, s.qi, s.maxShen, s.shen, s.innerForce, s.maxInnerForce,
      s.strength, s.courage, s.insight, s.fortune, s.composure, s.agility, s.constitution,
      s.castration, s.learningPoints, s.attack, s.defence, s.experience, s.artAttack,
      s.thrownAttack, s.medicine, s.weaponStrength, s.armourStrength, s.load, s.medicineTaken,
      s.fullness, s.maxLoad, s.drink, s.evilAura, s.pkValue, s.entryPoint, s.bounty, s.money,
      s.fame, s.status, s.birthRecord, s.sex, s.factionId, s.masterLine, s.spouse, s.seasoning,
      s.morality, s.orgId, s.partyId, s.schoolSkillLevel, s.schoolSkillExp, s.martialLeaning,
      s.partner1, s.partner1Affinity, s.partner2, s.partner2Affinity, s.equippedArts,
      s.basicSkills, s.readingLevel, s.readingExp, s.tradeLevel, s.tradeExp, s.innerForceShare,
      s.artCount, s.arts, s.lifeSkills, s.appearance, s.profession, s.recommendation,
      s.votingRight, s.battleStats, s.value238, s.value239, s.value245,
      s.mentorRecommendations, s.endValue);
  }
};

// Martial-art entries 16..49 and status values 21..27 (positions 560..879).
struct RoleBlockExtension {
  // These 34 entries take 306 bytes and bring the arts to 16 + 34 = 50. The status values that
  // follow start at position 560 + 306 = 866 and bring the status list to 28.
  WireMartialArt arts[34];
  std::int16_t status[7];
  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.arts, s.status);
  }
};

// The tail of the world-entry record (position 880 on).
struct WorldEntryTail {
  std::uint8_t orgBattleSchedule;
  std::uint8_t gameMaster;
  std::uint8_t entryByte;
  // Starts three bytes into the tail, at position 883, with no padding before it. In memory the
  // compiler aligns it differently, so the record has to be read field by field and not copied
  // over the struct.
  double entryDate;
  std::uint32_t assistantSwitch;
  std::uint32_t qrTopUpValue;
  std::uint16_t topUpChannels;
  std::uint8_t stageByte;
  template <typename Self, typename V>
  static constexpr void Fields(Self& s, V&& v) {
    v(s.orgBattleSchedule, s.gameMaster, s.entryByte, s.entryDate, s.assistantSwitch,
      s.qrTopUpValue, s.topUpChannels, s.stageByte);
  }
};

// The sizes are sums of field widths, not sizeof: the compiler pads these structs.
inline constexpr std::size_t kRoleBlockSize = 559;
// 34 * 9 + 7 * 2 = 320; together with the base block that is 879 bytes, which puts the tail at
// position 880.
inline constexpr std::size_t kRoleExtensionSize = 320;
inline constexpr std::size_t kWorldEntryTailSize = 22;
inline constexpr std::size_t kRoleItemEntrySize = 5;
inline constexpr std::size_t kWorldEntryEquipmentSize = 45;
static_assert(RecordFileSize<RoleAttributeBlock>() == kRoleBlockSize);
static_assert(RecordFileSize<RoleBlockExtension>() == kRoleExtensionSize);
static_assert(RecordFileSize<WorldEntryTail>() == kWorldEntryTailSize);

// Wire values of the standing and leaning fields above this would not fit the signed field.
inline constexpr std::uint16_t kMaxOffsetWireValue = 34767;
// Lets an unsigned wire word carry negative values: 2000 on the wire stands for 0, 1500 for -500,
// and 34767 for 32767, the largest value a signed 16-bit field holds.
inline constexpr std::int32_t kWireOffset = 2000;

// Item ids of the warning letters counted at world entry.
inline constexpr std::uint16_t kWarningLetterA = 58137;
inline constexpr std::uint16_t kWarningLetterB = 58119;

}  // namespace xv
