// The town scene ("town"): the sample map's town NPCs west of the start point, each answered as
// the scene of its service answers the woodcutter in the scripted tests: the shopkeeper's shop,
// the banker's and the postmaster's next service, the gaming-house hand's slot machine, the
// strongbox keeper's strongbox, the rebirth elder's rebirth window, the swordsmith's weapon
// categories, the carter's timetable board and ticket office (at his third talk the ferry scene's
// ferry and its ticket), the lottery seller's ticket window.
// In the far row the herald starts the battleground round that waits for the player, the envoy
// the cross-server lobby, the crier the quiz and the clan battle, the duel master and the clock
// master their games in turn, the thrower a shower of goods around himself; their scenes' requests
// are answered from then on. In the games-of-chance row south of it the shark master gives the
// pet shark and opens its window, at his next talk the fish-fight arena; the dice banker brings
// the dice scene's party and opens the dice table; the slot keeper gives the online time and the
// slot machine's prize choice; the box keeper opens the poke board, at his next talk gives the treasure boxes; the master of
// ceremonies brings the daily gift's state, which opens the gift window; the hall guide takes the
// player into hall 9601 with the holy-beast scene, whose way out leads back. East of that row the
// master's envoy brings the mentor scene's invitation, the matchmaker the wedding scene's groom
// and booking list, the sect elder the sect scene's founder, the pet keeper the pets scene's pet
// with its foods and scroll (at his next talk the pet bank scene's pet and two foods). North of
// the start point the midwife plays the child scene; the shipwright's second talk puts the own
// ship to sea at the start point (the sailing scene). In the far row's east part the hunter brings the dusk and leads the
// player to the lake, whose bandit a click of the attack command fights (the fight scene's battle);
// the monsters' attacks and giving up are answered as the companions scene answers them. The land
// broker takes the player to the housing scene's village, whose way out leads back to the town, and
// at his next talk into his house with the furnishing scene's furniture item; the groom brings a horse dealer who
// trades, and at his next talk plays the stable scene. Further east the logistics keeper keeps the
// logistics scene's centre; the sea guide gives the own character's organisation the sea
// headquarters (and the holy beast's feed at the first talk) and opens its menu, whose layout row
// takes the player into the sea zone's editor and back. The woodcutter keeps his question.
// The own character carries the items scene's bag with the shop scene's teas and carving knife,
// the slot machine's ticket, a cart ticket, and the card album with its three cards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "test_server/play_scenes.h"

namespace xv::test_server::town_scene {

inline constexpr std::string_view kName = "town";

ServerScene Scene();
std::vector<items_scene::WorldItem> Items();

// The point above the thrower's place that his goods fly out of.
std::pair<std::uint16_t, std::uint16_t> ThrowerSource();

// The groom's horse dealer, a player who comes up beside the groom at his first talk: the town's
// scripted trading partner (the trade scene's desk takes up the own character's invite of him).
inline constexpr std::uint32_t kDealerId = 20051;
inline constexpr std::uint16_t kDealerX = 1248, kDealerY = 1140;
// Where the market warden's stall keeper stands: below and left of the warden, his goods lying
// below and left of him.
inline constexpr std::uint16_t kStallKeeperX = 1500, kStallKeeperY = 380;

struct TalkAnswer {
  std::string note;
  std::vector<Bytes> records;
  std::vector<SceneStep> steps;  // from now
  std::string_view scene;        // the scene whose requests are answered from now on; none when empty
};
// The answer to a town NPC's talk (map, event) of the own character `ownId`; none for other
// events.
std::optional<TalkAnswer> Talk(std::uint16_t map, std::uint16_t event, std::uint32_t ownId);
// The sea guide's ways around the seazone scene's answer to a headquarters request (0xA6, its
// body from the sub-code): into the sea zone before the layout editor opens, back beside the
// guide once the layout is confirmed or left unchanged.
std::vector<SceneStep> SeaGuideWays(std::string_view request, std::vector<SceneStep> answer);
// The game clock a talk sets the session's clock to (sent at once, 51, and carried on by the
// later game dates); none when the talk leaves the clock alone.
std::optional<std::uint32_t> TalkClock(std::uint16_t map, std::uint16_t event);

}  // namespace xv::test_server::town_scene
