// Timed server scenes of the play mode: after a world entry the server plays the chosen scenes,
// each a list of messages sent at set times, as the game server would when others come and go.
// Later features add their scenes to the list in play_scenes.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv::test_server {

struct SceneStep {
  int afterMs = 0;  // from the client's scene-loaded acknowledgement
  std::uint8_t code = 0;
  Bytes body;
  std::string note;  // the server's report line for the step
};

struct ServerScene {
  std::string name;
  std::vector<SceneStep> steps;
};

// Every scene the play mode knows, for a client whose own character has `ownId`.
std::vector<ServerScene> PlayScenes(std::uint32_t ownId);

// The players scene: two players come in (messages 2, 48), one's record is refreshed (97),
// both walk (6, with a record for the own character that the client ignores) and one leaves
// (98).
namespace players_scene {
inline constexpr std::uint32_t kFirstId = 20001;
inline constexpr std::uint32_t kSecondId = 20002;
}  // namespace players_scene

// The map-change scenes: "picture" takes the own character into the sample picture scene (8,
// then 49); "back" brings him to the start point of the tile map (8, then 49), later.
namespace map_change_scenes {
inline constexpr int kIntoPictureMs = 100;
inline constexpr int kBackMs = 600;
inline constexpr int kReadyAfterMs = 50;
}  // namespace map_change_scenes
// The list scenes, each opening the shared service list once: "bounty" (115), "masters" (64,
// then 121 naming a game master and an ordinary player) and "mentors" (64, then 144 whose
// second row is a known player).
namespace list_scenes {
inline constexpr std::uint32_t kMasterId = 150;
inline constexpr std::uint32_t kNotMasterId = 20003;
inline constexpr std::uint32_t kMentorId = 20001;
}  // namespace list_scenes

// The group scene: a party leader comes onto the map (64, 2), the own character's money and
// party are set (123), the party is announced (69), so the own character walks in the leader's
// group; its speed (153), the leader's title (167) and stance (130), a hunter (161), and the
// leader's follow order (28) that the own character walks.
namespace group_scene {
inline constexpr std::uint32_t kLeaderId = 20011;
inline constexpr std::uint16_t kPartyId = 5;
inline constexpr std::uint32_t kMoney = 123456;
inline constexpr std::uint16_t kFollowX = 1301;  // an odd sum: the own man walks to x + 1
inline constexpr std::uint16_t kFollowY = 1000;
}  // namespace group_scene

// The notices scene: a numbered notice (93 sub-code 5) and a result notice (26 sub-code 3, the
// mail sent to a named player).
namespace notices_scene {
inline constexpr std::uint16_t kNumberedNotice = 24;
inline constexpr const char* kMailedTo = "路人甲";
}  // namespace notices_scene

// The battle answer (scene "battle"): the client's battle request (48) is answered at once with
// the battle start (209: kind 3 on the requested battle number), then, after kReturnMs, the map
// change back to the tile map's start point (8) and the go-ahead (49).
namespace battle_scene {
inline constexpr std::uint8_t kStartBattle = 48;
inline constexpr std::uint8_t kBattleEntry = 209;
inline constexpr std::uint16_t kSerial = 7;
inline constexpr std::uint8_t kKind = 3;
inline constexpr int kReturnMs = 1000;
}  // namespace battle_scene
// The steps that answer one battle request, timed from its arrival; none for a cut request.
std::vector<SceneStep> BattleAnswer(std::string_view startBattleBody);
// The answers the play mode gives to requests of the client, each for a sample request (for the
// seeds and the record tests).
std::vector<ServerScene> AnswerScenes();
// The play mode's answers to the sample map's fired events (message 125): the portal's event is
// granted its portal effect, the NPC's its question.
struct EventReply {
  std::uint16_t event = 0;
  std::vector<std::uint16_t> granted;
};
std::vector<EventReply> EventReplies();

}  // namespace xv::test_server
