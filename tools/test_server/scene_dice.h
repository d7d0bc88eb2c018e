// The dice scene ("dice"): the own money raised and the own character made the leader of a
// party of two (64, 2, 123, 69); the woodcutter's talk is granted the dice table's effect. The
// server opens the single table when asked (0x7D 0x01, answered with 154/1), throws for the bets
// (0x7E, answered with 155) and notes the leaving (0x7D 0x00). The team dice (0x7D 0x02) opens
// with 154/3; the leader's stake (0x87 0x01) is set (171/4) and the member confirms it (171/1);
// the leader's throw (0x87 0x03) is the own throw (171/3), and the end of its roll (0x87 0x04)
// is followed by the member's throw, the money and the game's end (171/3, 171/5, 171/9).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::dice_scene {

inline constexpr std::string_view kName = "dice";
inline constexpr std::uint32_t kMoney = 50000;
inline constexpr std::uint32_t kMemberId = 20021;
inline constexpr std::uint16_t kPartyId = 7;
// The single throw's dice and what the bets win back on top of their stake.
inline constexpr std::uint8_t kDice[3] = {3, 5, 6};
inline constexpr std::uint32_t kWin = 1000;
// The team throws and the leader's money after the game.
inline constexpr std::uint8_t kOwnDice[2] = {6, 5}, kMemberDice[2] = {2, 1};

ServerScene Scene(std::uint32_t ownId);
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one dice request; none for other messages.
std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body);

// Every reply of the dice tables, the word lottery and message 172's horse and shark rows, for
// the fuzz targets' seeds.
std::vector<ServerScene> AnswerSeeds(std::uint32_t ownId);

}  // namespace xv::test_server::dice_scene
