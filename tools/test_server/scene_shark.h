// The shark scene ("shark"): the own pet shark's record (172/14: named, sated, black) shortly
// after the world entry; the woodcutter's talk is granted the shark window's service (147). The
// server notes the training asked (0x9F 0x09), each bomb that hits (0x9F 0x0A), the training's
// end with its hits (0x9F 0x0B n) and a feeding asked (0x9F 0x0C), answered with the satiety 10
// higher (172/18); a new name (0x9F 0x10), the abandoning (0x9F 0x11) and the free points given
// (0x9F 0x12) are answered with the name (172/20), the record cleared (172/17) and the
// attributes and points sent (172/22).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::shark_scene {

inline constexpr std::string_view kName = "shark";
inline constexpr std::uint8_t kSatiety = 50;
// The own money the scene gives, and what a feeding costs (the window's prompt names it).
inline constexpr std::uint32_t kSharkMoney = 25000, kFeedingPrice = 10000;

ServerScene Scene();
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;
};
// The report line of one shark request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

// The arena scene ("shark-arena"): the same shark record; the woodcutter's talk is granted the
// fish-fight arena (148). Entering (0x9F 0x13) lists a rival's match in room 2; opening a match
// (0x9F 0x15) seats the rival, ready, beside the own host in the room (172/34, 172/29); the
// host's start (0x9F 0x18) runs the race: the start (172/28), positions (172/32), a bite
// (172/37) and the result (172/33). Leaving (0x9F 0x14, 0x9F 0x16) is noted.
inline constexpr std::string_view kArenaName = "shark-arena";
inline constexpr std::uint32_t kRivalId = 20061;
inline constexpr std::uint32_t kArenaMoney = 5000;
inline constexpr int kRaceStartMs = 100, kFirstPositionsMs = 5600, kResultMs = 6600;
ServerScene ArenaScene();
std::vector<Bytes> ArenaTalkAnswer(std::uint16_t map, std::uint16_t event);
std::optional<Answer> AnswerArenaRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::shark_scene
