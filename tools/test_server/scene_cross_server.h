// The cross-server scene ("cross-server"): after the world entry the connection turns to
// cross-server mode (50/66) and the own character goes to the battle map 15044 (8, 49), where
// the server places the lobby's NPC 41246 and the rankings' NPC 41247 (185/41), reports the
// players' lobby values (56) and lists two games of players elsewhere (57). A second player,
// known and on the map (64, 2), plays along: when the own character has confirmed his seat at
// his new table (0x31 0x2C) he joins it (48), takes camp two (50) and confirms (60).
// The answers: a new game (0x31 0x27) is created (54) and its table sent (47); a confirmation
// (0x31 0x2C) and a withdrawal (0x31 0x2D) come back (60, 61); the start (0x31 0x29) closes the
// table as the battle begins (55); the ranking query (0x31 0x2B) sends five stored records
// (59), the record query (0x31 0x2B 0x00) two records to show (68).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::cross_server_scene {

inline constexpr std::string_view kName = "cross-server";
inline constexpr std::uint32_t kRival = 20061;
// Where the own character stands on the battle map: the view's origin is then (600, 320).
inline constexpr std::uint16_t kOwnX = 1000, kOwnY = 620;
// The two NPCs' cells (20 pixels) on the battle map.
inline constexpr std::uint16_t kLobbyNpcCellX = 45, kRankingNpcCellX = 55, kNpcCellY = 28;
inline constexpr int kMovedMs = 100, kPlacedMs = 250, kRivalMs = 200;

ServerScene Scene(std::uint32_t ownId);

// Every row of the battles' message 50 (47..69) in one scene, for the seeds and the record tests:
// a table made, joined, changed, left and closed, the players' values, records, chat, the home
// servers' tables, and a hand-over whose host is refused.
ServerScene EveryRow(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the reply to a cross-server request (0x31 with the sub-codes above); none
// for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

}  // namespace xv::test_server::cross_server_scene
