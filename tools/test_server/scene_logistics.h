// The logistics scene ("logistics"): the woodcutter keeps the logistics centre. His first talk
// tells the sample character's money as 50,000 (185/35) and lists the centre's goods, five teas
// and two price items (188/46); every later talk lists the bank's goods to store, ten teas
// (188/48), but the third, which grants the token keeper's service (which token's effect to ask
// about), and the fourth, which puts the first question of a numbered quiz (189/66). A store
// request (0x9E 0x29) is answered with its success (188/47), a token's question (0x31 0xBD) with
// its time left, 135 minutes (188/99). The quiz is answered on the chat line: the line said
// while a question stands is its answer, and the second question, its reward doubled, follows
// the first one's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::logistics_scene {

inline constexpr std::string_view kName = "logistics";
inline constexpr std::uint32_t kLogisticsMoney = 50000;
inline constexpr std::uint16_t kTokenMinutesLeft = 135;

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the reply to a store request, a token's question or a line said nearby
// (4); none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);
// The report line and the next question for a chat line (GBK) said on any channel while a quiz
// question stands; none otherwise.
std::optional<Answer> AnswerChat(std::string_view gbk);

}  // namespace xv::test_server::logistics_scene
