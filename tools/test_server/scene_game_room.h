// The game-room and slot-machine scenes. "game_room": the own character's request for the Go
// tables (0x98 22) is answered with a page of Go tables (184/32), a refused reservation
// (184/33) and the players present (184/41); the table settings (0x98 25) with the opened
// table (184/35) and, a moment later, a scripted second player taking its seat (184/37); the
// owner's start (0x98 27) with the game's start (184/39). "slot": the own character carries a
// ticket of the first slot machine; the woodcutter's talk is granted the slot-machine service,
// and the ticket's use (0x0B) is answered with the prize (190/16).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::game_room_scene {

inline constexpr std::string_view kRoomName = "game_room";
inline constexpr std::string_view kSlotName = "slot";
// The second player, seated 200 ms after the table opens.
inline constexpr std::uint32_t kSecondPlayerId = 20031;
inline constexpr int kSecondPlayerMs = 200;

ServerScene RoomScene();
ServerScene SlotScene();
// The own character's items in the slot scene: the ticket.
std::vector<items_scene::WorldItem> SlotItems();
std::vector<Bytes> SlotTalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The game room's requests (0x98) for the tables of a game kind (1 Go); none for other messages.
std::optional<Answer> AnswerRoomRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body,
                                        std::uint8_t kind = 1);
// The ticket's use (0x0B); none for other messages.
std::optional<Answer> AnswerSlotRequest(std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::game_room_scene
