// The post scene ("post"): the woodcutter serves as the escort agency's boss and the post
// office's clerk. His talks are granted, in turn, the escort jobs (service 6), an escort job
// handed in (11), the post office's jobs (3), a post job handed in (12) and a consignment (4).
// The requests are answered as the game server would: a job list (0x40, 0x3B) with the rewards
// (77), a job taken (0x43) with its job item (76), a job item handed in (0x41, 0x3C) with the
// pay (72), a consignment (0x3D) with its result (26/14), the refreshable storage's refresh and
// claim (0xC1 1 3, 0xC1 1 2) with their answers (93/1/1, 93/1/3) and a letter (0x37 0xFF) with
// its result (26/3). Soon after the world entry a mail waits (63), which lands the mail bird; its
// fetch (0x38) finds none (26/5). The own character starts with the bank scene's tea.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::post_scene {

inline constexpr std::string_view kName = "post";

ServerScene Scene();
std::vector<items_scene::WorldItem> PostItems();
// The records that answer the woodcutter's talk (the next service each time); none for other
// events.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line and the replies to one request of the scene; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::post_scene
