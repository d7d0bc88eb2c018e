// The games of chance of message 50. "slot-machine": the own online time above 25 hours (51) and
// the woodcutter's talk granted the slot machine's prize choice (service 160); the picks (0x31
// 0x3F) open the slot machine (50/96), a spin (0x31 0x40) is answered with the first picked item
// as the target (50/97), and the collected prize (0x31 0x41) and the leaving (0x31 0x42) are
// logged. "poke-board": the board opened (50/101); a poke (0x31 0x46) opens its cell (50/102)
// and wins a consolation prize (50/103). "treasure-box": the special box, a silver key and two
// treasure boxes given (36); the special box used again from its ring (0x0B) is answered with its
// result (50/116), a box opened with a key (0x31 0x99) with the ordinary ring's prizes (50/115),
// its first button (0x31 0xA3) with one of them (50/116), and its closing (0x31 0x9C) is logged.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::chance_scene {

inline constexpr std::string_view kSlotName = "slot-machine";
inline constexpr std::string_view kPokeName = "poke-board";
inline constexpr std::uint32_t kOnlineTime = 24000;
inline constexpr std::uint16_t kPokeNumber = 7;
inline constexpr std::uint32_t kPokeKey = 0x01020304;
inline constexpr std::uint16_t kPokePrize = 34130;
inline constexpr std::string_view kBoxName = "treasure-box";
inline constexpr int kBoxItemsMs = 100;

ServerScene SlotScene();
ServerScene PokeScene();
ServerScene BoxScene();
std::vector<Bytes> SlotTalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one request of the slot machine / the poke board; none for
// other messages.
std::optional<Answer> AnswerSlotRequest(std::uint8_t code, std::string_view body);
std::optional<Answer> AnswerPokeRequest(std::uint8_t code, std::string_view body);
std::optional<Answer> AnswerBoxRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::chance_scene
