// The quiz event's fixed numbers in one place, for the client's windows and messages, the test
// server and the fixture writers: the arena maps, the prize tiers and the request bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace xv::quiz {

// The maps on which the event holds the own character while it runs.
inline constexpr std::array<std::uint16_t, 4> kArenaMaps = {1300, 2800, 3300, 8100};
inline constexpr bool IsArenaMap(std::uint16_t map) {
  return std::find(kArenaMaps.begin(), kArenaMaps.end(), map) != kArenaMaps.end();
}

// Verdict 3 of a question answers with a character action on this target.
inline constexpr std::uint32_t kActionTarget = 8184321;
inline constexpr int kActionByte = 4;
// The answer byte sent when no answer was picked (picked answers go as 1..4).
inline constexpr std::uint8_t kNoAnswerByte = 11;

inline constexpr std::size_t kPrizesPerTier = 6;
struct PrizeTier {
  std::uint16_t cost;
  std::array<std::uint16_t, kPrizesPerTier> prizes;  // 0 ends the list
};
inline constexpr std::array<PrizeTier, 15> kPrizeTiers = {{
    {100, {48015, 48014}},
    {300, {58518}},
    {400, {58519}},
    {500, {28055, 28056}},
    {600, {31122}},
    {700, {58399}},
    {800, {44001, 44023, 44169}},
    {900, {28176}},
    {1000, {58182, 63555}},
    {1100, {28168, 28173}},
    {1200, {28345}},
    {1300, {40270}},
    {1500, {63023}},
    {1600, {63024}},
    {2000, {28311}},
}};

}  // namespace xv::quiz
