// The organisations scene: another player comes onto the map; the own character founds
// organisation 1 (79), the other player takes seat grade 2 (81) and the money left is told (82).
// Then eight system texts fill the second log with each of its kinds once.
// The information requests (0x51 2, 3, 4) are answered with the rank window (88), the rules (89)
// and the members on line (92); saved rules (0x46) bring an invitation (84) from the member. The
// war news request (140) is answered with the news (173/10): organisation 白虎堂 declared war on
// the own organisation, which has two allies. The woodcutter's talk is granted the top-ten chooser
// (service 14), and a board's request (0x56) is answered with its board (57). The modal windows
// come only after the player's commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server {

namespace orgs_scene {
inline constexpr const char* kName = "orgs";
inline constexpr std::uint16_t kOrgId = 1;
inline constexpr std::uint32_t kMemberId = 20041;
inline constexpr std::uint32_t kOwnMoney = 1234;
inline constexpr std::uint64_t kOrgMoney = 5'000'000'000;
// Message 20's system texts of kinds 5..12 (the second log's kinds 21..28) follow the money.
inline constexpr std::uint8_t kSystemTextCode = 20;
}  // namespace orgs_scene

ServerScene OrgsScene(std::uint32_t ownId);

namespace orgs_scene {
struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the windows that answer the list request 140; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);
// The answer to a board request (0x56): the board of the request's kind; none for other messages.
std::optional<Answer> AnswerBoardRequest(std::uint8_t code, std::string_view body);
// The woodcutter's talk: the top-ten chooser's service effect; none for other events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);
}  // namespace orgs_scene

}  // namespace xv::test_server
