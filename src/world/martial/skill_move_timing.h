// How long each martial-art move takes to play, and what the thirty special arts cost and where
// they go on the hot-key row.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

struct SkillMoveTiming {
  int Frames = 0;
  int Rate = 0;
  int LateFrames = 0;
};

// Our data file of move timings: lines "move-id frames rate late-frames" ('#' starts a comment).
inline constexpr std::string_view kSkillMoveTimingFile = "dat\\SkillMoveTiming.txt";
struct SkillMoveTimingRow {
  std::int32_t MoveId = 0;
  SkillMoveTiming Timing;
};
// The rows of the text; a line that is no row is left out and named in `faults` ("line N: …").
std::vector<SkillMoveTimingRow> ParseSkillMoveTimings(std::string_view text, std::vector<std::string>* faults);
// Replaces the table (the first row of a move id wins); LoadSkillMoveTimings reads our file.
void SetSkillMoveTimings(const std::vector<SkillMoveTimingRow>& rows);
void LoadSkillMoveTimings();

// What the prices and timings read of the battle and the frame loop, filled by the battle layer.
struct MartialBattleLink {
  std::function<bool()> battleRunning;
  std::function<std::int32_t()> ownFighterInnerForce;
  // Frames per second measured by the frame loop; unset, the loop's nominal 50.
  std::function<int()> frameRate;
  // The running battle's kind and event id, and the own fighter's second cell coordinate.
  std::function<int()> battleKind;
  std::function<std::int32_t()> battleEventId;
  std::function<int()> ownFighterCellY;
  // The form the own fighter is using (its six-digit id) and that art's level.
  std::function<std::int32_t()> ownFighterArt;
  std::function<int()> ownFighterArtLevel;
  // The weapon in the own character's hand fits the combat skill item (unset: it fits).
  std::function<bool(std::uint16_t skillItem)> weaponFitsSkill;
};
MartialBattleLink& MartialBattleLinks();

void GetSkillMoveTiming(std::int32_t moveId, int& frames, int& rate, int& lateFrames);
std::int32_t SkillMoveDuration(std::int32_t moveId, int slowdown);
int SelfMadeArtFrames(std::int32_t artId);
int SlowdownOfValue(std::int32_t value);
bool KnowsArt3004();
bool IsSpecialMoveId(std::int32_t moveId);
// 5506 and ids outside 5500..5529 leave `slot` as it is.
void SpecialArtSlot(std::int32_t artId, int& slot);
struct SpecialArtPriceRow {
  int MinimumLevel = 600;
  int BaseForce = 0;
  int ForcePerLevel = 0;
  int BaseAura = 0;
  int AuraPerLevel = 0;
};
SpecialArtPriceRow SpecialArtPrice(std::int32_t artId);
// Empty when the art may be used now, else the reason.
Bytes CheckSpecialArtCost(std::int32_t artId, int level);

}  // namespace xv
