// The economy-windows scene ("economy-windows"): the maze event's explored cells 1, 7 and 18
// (169/98, with the skipped byte 19) come with the world, and the own character carries the maze
// map; the play mode's portal leads into the yard (picture scene 1305, map group 13), whose
// region the world map shows. The woodcutter's talk opens the treasure box, whose requests are
// answered. The zodiac scene also brings an important announcement for the ticker. The repair
// scene gives only a repair box of two uses, two worn blades and the New Year card, and draws
// the zodiac sign 10 with the prize mark set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::economy_windows_scene {

inline constexpr std::string_view kName = "economy-windows";
inline constexpr std::string_view kZodiacName = "economy-zodiac";
inline constexpr std::string_view kRepairName = "economy-repair";
// When the repair scene draws the zodiac (after the client's scene acknowledgement).
inline constexpr int kZodiacDrawMs = 4000;
// The zodiac scene's announcement on the ticker (188/66), as UTF-8.
inline constexpr std::string_view kAnnouncement = "今晚比武大会开始";

ServerScene Scene();
ServerScene ZodiacScene();
std::vector<items_scene::WorldItem> Items();
ServerScene RepairScene();
std::vector<items_scene::WorldItem> RepairItems();

// The woodcutter's talk on the sample map opens the treasure box (188/79) holding three of the
// sample box gem and four of the heavy one; in the "economy-zodiac" scene it is granted the zodiac
// guess instead (kind 27, service 51, variant 1).
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, bool zodiac);
struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// A store (0x9E 0x41) is answered by 188/80, a take-out (0x9E 0x42) by 188/81; none for others.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::economy_windows_scene
