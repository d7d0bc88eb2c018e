// The hall-talk scene ("hall-talk"): the own character founds an organisation (79) and so leads
// it; the hall keeper's talk comes (181/9, halls 2 and 5 with siege times), then the booking of
// the next siege time (181/11, slot 3 booked by halls 2 and 5). The booking (0x94 10) is answered
// with its result (181/12) and a ten-question quiz (181/15) whose codes put the right answers at
// places 1, 2, 3, 4, 1, 2, 3, 4, 1, 2 for the character's pools and money set first (123). The
// quiz's answer (0x94 14) takes the character to the lantern gate (map 2808), where the riddle
// lanterns hang (181/17, 181/19: lantern n holds riddle n, lantern 3 is answered). A click on a
// lantern (0x94 15) is answered with its riddle (181/22, right answer at place 2), and the
// riddle's answer (0x94 16) with the lantern answered by the own character (181/23).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::hall_talk_scene {

inline constexpr std::string_view kName = "hall-talk";
inline constexpr int kTalkMs = 300, kBookingMs = 2500;
// The own pools and money the codes are made for: 精, 气 and 神 maxima and money.
inline constexpr std::uint32_t kMaxJing = 100, kMaxQi = 200, kMaxShen = 300, kMoney = 1000;
inline constexpr std::array<int, 10> kQuizPlaces = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2};
inline constexpr int kRiddlePlace = 2;
inline constexpr std::uint16_t kPrizeItem = 1;
// Where the own character stands on the gate: the view's origin is then (600, 320).
inline constexpr std::uint16_t kGateX = 1000, kGateY = 620;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

// The story-talk scene ("story-talk"): a story scene of three pages (169/46, talk 4 of group 5,
// kind 27) whose end (0x9B 0x1C 0x02 0x05) is answered with road encounter 1 in variant 2
// (188/61); its answer (0x9E 0x36) is noted, and the fight that follows its outcome page asks
// for a battle (0x30, logged by the server as every battle request).
inline constexpr std::string_view kStoryName = "story-talk";
inline constexpr int kStoryMs = 300;
inline constexpr std::uint8_t kStoryNumber = 4, kStoryGroup = 5, kEncounter = 1, kEncounterVariant = 2;
ServerScene StoryScene();
std::optional<Answer> StoryAnswer(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::hall_talk_scene
