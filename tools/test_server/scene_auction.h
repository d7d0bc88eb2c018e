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

// The auction window scene ("auction-window"): the sample character carries five teas; the
// opening (0x34) shows a jade on offer in the first channel (55); a batch put up (0x35) is
// listed (56/1) and stands in that channel's queue (55); the own positions' query (148/19) is
// answered with the batch's place 2 in channel 1 (181/32).
inline constexpr std::string_view kWindowName = "auction-window";
inline constexpr int kWindowTeas = 5;
ServerScene WindowScene();
std::vector<items_scene::WorldItem> WindowItems();
std::optional<Answer> AnswerWindowRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::auction_scene
