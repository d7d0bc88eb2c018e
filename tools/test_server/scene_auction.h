// The auction scene ("auction"): the auction's opening (0x34) is answered with a tea on offer in
// the first channel (55); a bid (0x36) is taken as the highest (58 to the bidder) and outbid by
// another player 300 ms later (58); then the batch is sold to the sample character after all
// (56 sub-code 9) with the price taken from the money. The auction's close (0x24 02) is noted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::auction_scene {

inline constexpr std::string_view kName = "auction";
inline constexpr std::uint32_t kStartMoney = 1000;

ServerScene Scene();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one auction request from the character `ownId`; none for
// other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::auction_scene
