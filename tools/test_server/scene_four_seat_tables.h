// The four-seat table scenes, continuing the game room's with three scripted players.
// "mahjong-table": the chess-mahjong tables (kind 5); the set-up opens table 1 and the three
// players sit; the start seats the table (184/186), gives the chips (189) and shuffles (187);
// the end of the client's dealing picture (0x98 0xB7) brings the banker (188), the own four
// pieces (190), the banker's discard (195) and the own turn (191); a draw (0x98 0xB8 T 2) is
// answered with the take (193) and the piece (194); the own discard (0x98 0xB9) is echoed
// (195) and the next seat wins fed by the player (192) and shows the hands (196).
// "card-table": the card tables (kind 6); the start seats the table (199), gives the chips
// (201) and begins a round (200/1); the end of the shuffle (0x98 0xBD t 1) deals (202), the end
// of the dealing (0x98 0xBD t 2) begins play (200/2) with the own turn (203); the own play
// (0x98 0xBE t 1) is echoed (205), the next seat passes (205 kind 7) and the round ends with
// the third seat's win (204).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"
#include "test_server/scene_game_room.h"

namespace xv::test_server::four_seat_scene {

inline constexpr std::string_view kMahjongName = "mahjong-table";
inline constexpr std::string_view kCardName = "card-table";
// The three scripted players, seated in this order after the own character.
inline constexpr std::uint32_t kSeatedIds[3] = {20031, 20032, 20033};

ServerScene MahjongScene();
ServerScene CardScene();

// The lobby of a four-seat kind, whose report lines begin with `name`: the tables (table 2 held by
// the first scripted player, who comes onto the map with the other two), the set-up of table 1
// with the three seated (the entries of kind 3, mahjong, without currency and stake row), the
// owner's start followed by `started`, the stake requests and leaving
// the room (0x98 0x16 with the byte the tables send); none for other requests.
inline constexpr std::uint8_t kLeaveRoomByte = 5;
std::optional<game_room_scene::Answer> LobbyAnswer(std::uint32_t ownId, std::string_view body, std::uint8_t kind,
                                                   std::vector<SceneStep> started, const std::string& name);

// The requests (0x98) of the lobby and the game of a chess-mahjong (kind 5) or card (kind 6)
// table; none for other messages.
std::optional<game_room_scene::Answer> AnswerMahjong(std::uint32_t ownId, std::uint8_t code, std::string_view body);
std::optional<game_room_scene::Answer> AnswerCards(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::four_seat_scene
