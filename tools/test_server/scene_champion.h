// The champion contest scene ("champion"): four players come onto the map in the own character's
// party, which the own character leads (64, 2, 123, 69); then the sign-up board opens with three
// teams (169/170), the second with a password. Founding a team (0x31 'f') is answered with the
// own team in the first free slot (169/171) and the prizes held for the player (169/175); a
// claim (0x31 'j') is noted. The report names a password's length, never its bytes. The
// woodcutter's talks are answered in turn (TalkAnswer).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "test_server/play_scenes.h"

namespace xv::test_server::champion_scene {

inline constexpr std::string_view kName = "champion";
inline constexpr std::uint32_t kFirstMemberId = 20061;
inline constexpr int kMembers = 4;
inline constexpr std::uint16_t kPartyId = 9;
// When the board opens, from the scene's start.
inline constexpr int kBoardMs = 400;
// When the prizes come after the founding.
inline constexpr int kPrizesMs = 1500;
// The first free slot, which the own team takes.
inline constexpr std::uint8_t kOwnTeam = 4;

ServerScene Scene(std::uint32_t ownId);

struct Answer {
  std::string note;
  std::vector<SceneStep> steps;  // from now
};
// The report line and the replies to one request of the board or the prize window, of the own
// character named `ownName`; none for other messages.
std::optional<Answer> AnswerRequest(std::string_view ownName, std::uint8_t code, std::string_view body);

// The answer to the woodcutter's talk number `talks` (from 0), in turn: the number lottery's
// window, the game board, the eleven sample arts with a record of each and of one art the character
// lacks (184/5), a pair ring offered by the first party member (169/90) with a summons by the
// second (169/92), the own character `ownId` through the third transformation with an art of each
// kind the practice choice lists (188/96, 128); none for any other event.
inline constexpr int kTalkTurns = 5;
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, int talks, std::uint32_t ownId);
// Its report line.
std::string TalkNote(int talks);

}  // namespace xv::test_server::champion_scene
