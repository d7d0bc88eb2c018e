// The festive scene ("festive"): a second player (Lin) comes onto the start map beside the own
// character, who carries a flower and a sky lantern. The flower (0x80) is reported; a lantern
// (0x98 1) comes back as its launch (184/1) over the receiver. The woodcutter's first talk is
// granted the mercenary merchant's hire list, the next ones the jail keeper's paid rescue: the
// jail's list (0x8B 1) is answered with two prisoners (175/1), a rescue (0x8B 2) with its success
// (175/2).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::festive_scene {

inline constexpr std::string_view kName = "festive";
inline constexpr std::uint32_t kOtherPlayer = 20501;
inline constexpr std::uint32_t kFirstPrisoner = 20601, kSecondPrisoner = 20602;
// Lin stands left of the own character (1200, 900).
inline constexpr std::uint16_t kOtherX = 1100, kOtherY = 900;

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a flower, a lantern, a jail list or rescue and a hire.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);
// The woodcutter's talk: the hire list first, the paid rescue after.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks);

}  // namespace xv::test_server::festive_scene
