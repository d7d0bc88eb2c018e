// The board-game scenes, continuing the game room's: "go" opens a Go table whose start brings
// the new game (184/100); each stone of the player is echoed (101) and answered by the scripted
// opponent's own stone, the first with a ko point (106), the second with a capture (102), then
// the opponent resigns (104) and the game ends (105); a pass is echoed (103), offers are refused
// (104), an abort request makes the opponent leave (198) and "again" starts a new game.
// "gobang" opens a five-in-a-row table (184/110): stones are echoed and answered (111), the
// player's five is confirmed (112), offers are refused (113), a time-out ends the game (114).
//
// "chess" opens a Chinese chess table whose start brings the new game with the player first
// (184/76); the player's move is answered with the clocks (75), the opponent's soldier stepping
// forward (70) and a draw request (72); giving up ends the game (74) and asks about another
// (77); "no" to another game is followed by the opponent leaving (198).
//
// "mahjong" opens a mahjong table (kind 3) in the four-seat lobby with the three scripted
// players; the start (0x98 0x29) throws the dice (184/51), deals the player as dealer (52) and
// gives the own turn (61); the own discard (0x98 0x31) is echoed (59), the next seat draws (58)
// and discards the east wind (59), which the player's hand waits for; the win (0x98 0x2C) is
// agreed (54) with the points (64), and leaving from the score page (0x98 0x33 with 2 or 3)
// closes the table (62).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "test_server/play_scenes.h"
#include "test_server/scene_game_room.h"

namespace xv::test_server::board_games_scene {

inline constexpr std::string_view kGoName = "go";
inline constexpr std::string_view kGoBangName = "gobang";

inline constexpr std::string_view kChessName = "chess";
inline constexpr std::string_view kMahjongName = "mahjong";

ServerScene GoScene();
ServerScene GoBangScene();

// What the scripted opponent remembers of one table.
struct TableState {
  int moves = 0;
  std::uint8_t lastX = 0, lastY = 0;  // the opponent's last stone
};

// The requests (0x98) of the lobby and the game of a Go (kind 1) or five-in-a-row (kind 4) table.
std::optional<game_room_scene::Answer> AnswerGo(std::uint32_t ownId, std::uint8_t code, std::string_view body,
                                                TableState& table);
std::optional<game_room_scene::Answer> AnswerGoBang(std::uint32_t ownId, std::uint8_t code, std::string_view body,
                                                    TableState& table);

// The lobby's and the game's requests (0x98) of a Chinese chess table (kind 2).
ServerScene ChessScene();
std::optional<game_room_scene::Answer> AnswerChess(std::uint32_t ownId, std::uint8_t code, std::string_view body,
                                                   TableState& table);

// The lobby's and the game's requests (0x98) of a mahjong table (kind 3).
ServerScene MahjongScene();
std::optional<game_room_scene::Answer> AnswerMahjong(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::board_games_scene
