// The events scene: the first zone's holy beast is raised (169/51); the quiz event puts one
// question to the own character (50/12); the answer
// (0x31 0x09) is answered with the end totals (50/14). The woodcutter's first talk is granted
// the clan battle NPC's first row (kind 27, service 37), his second the role-play NPC's first
// team (service 38). The clan battle's requests are answered as its server answers them: the
// match list asked for (0x31 0x1C 0x01) with one match (50/31), an opened match (0x31 0x16)
// with the opener's camp window (50/32), a battlefield change (0x31 0x1A) with its notice (50/36).
// With the hall scene a guardian's fourth service opens the holy-beast window (0x9B 0x21).
// The holy-beast scene ("holy-beast") is the hall scene with the first zone's beast raised and fed
// (169/51, 169/53): the guardian of hall 9601 opens its services, whose fourth opens the beast
// window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::events_scene {

inline constexpr std::string_view kName = "events";
inline constexpr int kQuestionMs = 400;
inline constexpr std::uint8_t kMatch = 2;
inline constexpr std::uint16_t kCountdown = 300;

ServerScene Scene();
inline constexpr std::string_view kHolyBeastName = "holy-beast";
ServerScene HolyBeastScene(std::uint32_t ownId);
// The records that answer a fired event of the map in this scene; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one quiz or clan battle request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::events_scene
