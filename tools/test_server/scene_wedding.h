// The wedding scene ("wedding"): a groom comes onto the map beside the own character, and the
// booking list opens (174/1) with two cells booked. The own character's booking (0x8A 0x02) is
// confirmed (174/2), which opens the gift window; the gifts (0x8A 0x03) are set (174/3) and the
// groom proposes (174/5). The accept (0x8A 0x07) is answered with the marriage and its firework
// show (174/6), a character firework over the couple (177/2) and a throw of paper gifts that
// become ground items (184/4).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::wedding_scene {

inline constexpr std::string_view kName = "wedding";
inline constexpr std::uint32_t kGroomId = 20090, kGuestId = 20091;
inline constexpr std::uint16_t kGroomX = 1260, kGroomY = 900;
// The first day of the booking list: year 3, month 12, day 28 (the columns wrap into month 1).
inline constexpr std::int32_t kBaseDate = 3 * 34560 + 11 * 2880 + 27 * 96;
inline constexpr int kBookingMs = 500;
// After the accept: the show cut short (174/13), the character firework once the show is over,
// then the throw of paper gifts.
inline constexpr int kShortShowMs = 1500, kTextFireworkMs = 7000, kThrowMs = 17000;
inline constexpr std::uint16_t kPacketItem = 10004;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a booking, the gifts and the proposal's answer.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::wedding_scene
