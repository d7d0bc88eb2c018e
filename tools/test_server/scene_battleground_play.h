// Scene "battleground-play": a battleground round on map 17001 that waits for the player. The own
// hero (hero 4, level 3, one unspent point, 500 gold, skills 1 and 2 learned) starts in the
// sample yard's side-1 area and holds item kSoldItem in slot 1; the other hero stands apart. At
// kStoreMs the own hero is moved onto the store spot (73, 44) (252/22), which opens the store (the
// yard's grid, which stands in for the map's, has no such far row to walk to). The server answers
// the panel's requests: an own arrival (0xD1 0x0C) away from the start cell is echoed as the own
// move onto the store spot; a purchase (0xD1 0x03) fills slot 2 (252/26) and a sale (0xD1 0x0D)
// empties its slot. Learning (0xD1 0x0B) and item uses (0xD1 0x06) are only reported.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::battleground_play_scene {

inline constexpr std::string_view kName = "battleground-play";
inline constexpr std::int32_t kOtherId = 20042;
inline constexpr std::uint16_t kStartRow = 19, kStartColumn = 17;
inline constexpr std::uint16_t kStoreRow = 73, kStoreColumn = 44;
inline constexpr std::uint16_t kSoldItem = 32202, kBoughtSlot = 2;
inline constexpr int kStartMs = 400, kItemMs = 500, kStoreMs = 3400;

ServerScene Scene(std::uint32_t ownId);

// Scene "battleground-whisper": the same round without the store step; the other hero's player
// (kOtherName, kOtherId) is known (64) and says kOtherLine on the world channel (4) at kLineMs,
// so that a double click on his line in the message window picks him for a whisper.
inline constexpr std::string_view kWhisperName = "battleground-whisper";
inline constexpr std::string_view kOtherName = "Rival";
inline constexpr std::string_view kOtherLine = "hello";
inline constexpr int kLineMs = 700;
ServerScene WhisperScene(std::uint32_t ownId);

struct Reply {
  std::string note;
  std::vector<SceneStep> steps;
};
// The answer to a client message of code 0xD1; none for other codes.
std::optional<Reply> Answer(std::uint8_t code, std::string_view body, std::uint32_t ownId);

}  // namespace xv::test_server::battleground_play_scene
