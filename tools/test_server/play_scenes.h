// Timed server scenes of the play mode: after a world entry the server plays the chosen scenes,
// each a list of messages sent at set times, as the game server would when others come and go.
// Later features add their scenes to the list in play_scenes.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

// The notices scene: a numbered notice (93 sub-code 5). The mailed-notice scene: the result
// notice of a letter sent to a named player (26 sub-code 3), which the player has not sent.
namespace notices_scene {
inline constexpr std::string_view kName = "notices";
inline constexpr std::string_view kMailedName = "notices-mailed";
inline constexpr std::uint16_t kNumberedNotice = 24;
inline constexpr const char* kMailedTo = "路人甲";
}  // namespace notices_scene

// The battle answer (scene "battle"): the client's battle request (48) is answered at once with
// the battle start (209: kind 3 on the requested battle number). The NPC's fall decides the
// battle; the client reports it (229) 15 s later and the server answers the report: the NPC
// leaves (230), then, after kReturnMs, the map change back to the tile map's start point (8)
// and the go-ahead (49). Without a report the battle goes on.
namespace battle_scene {
inline constexpr std::uint8_t kStartBattle = 48;
inline constexpr std::uint8_t kBattleEntry = 209;
inline constexpr std::uint16_t kSerial = 7;
inline constexpr std::uint8_t kKind = 3;
inline constexpr int kReturnMs = 100;
inline constexpr std::int32_t kNpcFighterId = 100000123;
inline constexpr int kRosterMs = 40, kSpeedsMs = 80, kReadyMs = 120, kHitMs = 140;
// The battle's own hit-point message lowers the NPC to kNpcHitHp; then the event message's steps:
// the NPC's hit points to 0 (169/42), which knocks him out, and the server clock (169/151/60).
inline constexpr int kEventHpMs = 160, kEventClockMs = 170;
inline constexpr std::int32_t kNpcHitHp = 35;
inline constexpr double kEventClockDays = 40000.5;
// Before any fight the scene places the sample's fightable NPC on the map (185/41).
inline constexpr std::uint8_t kServerObjects = 185, kPlaceNpc = 41, kFighterFacing = 4;
inline constexpr int kFighterPlacedMs = 100;
}  // namespace battle_scene

// The fight scene, the one battle of the play mode a player fights by himself: the fightable NPC
// placed on the sample map (185/41), and the answer to a battle request with the battle start,
// the roster, the speeds and the readiness only. Nothing decides that battle on the server's
// clock: it waits for the player, whose hits alone (an attack declared, 215, and its hit report,
// 216 or 223, naming the NPC) take kHitDamage off the NPC's kNpcHp each (216), down to 0, when he
// falls; the client's outcome report (229, 230) brings the way back to the tile map, where he is
// placed again. Each battle request starts the NPC anew.
namespace fight_scene {
inline constexpr std::string_view kName = "fight";
inline constexpr std::int32_t kNpcHp = 80;
inline constexpr std::int32_t kHitDamage = 40;
}  // namespace fight_scene
std::vector<SceneStep> FightAnswer(std::string_view startBattleBody, std::uint32_t ownId);
// The way back after the fight's outcome report (229, 230), and the NPC placed again on the map
// for the next fight; none for other codes.
std::vector<SceneStep> FightOutcomeAnswer(std::uint8_t code);
// The answer to a scene-change request (a portal's) while the fight scene plays: as
// SceneChangeAnswer, and the NPC placed again when the player comes back to the tile map, whose
// objects the map change cleared.
std::vector<SceneStep> FightSceneChangeAnswer(std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction);

// Scene "battle-field": a field battle as the game server starts one on a tile map, for the tests
// of the sample battle field: the fightable NPC placed as in the battle scene; then, asked for a
// battle, the battle start (209, kind 4 against the sample NPC kOpponent on the requested
// background), the roster (220) with the own fighter and two fighters of the sample NPC
// in side-2 slots 1 and 2 (slot 0 is the opponent's, made by the client's set-up), the speeds
// (213, the own walking range 4) and the readiness (223); after kFallMs every side-2 fighter's
// hit points at 0 (216), whose fall the client reports (229) as the battle scene's.
namespace field_battle_scene {
inline constexpr std::string_view kName = "battle-field";
inline constexpr std::uint8_t kKind = 4;
inline constexpr std::int32_t kFirstNpcId = 100100123, kSecondNpcId = 100200123;
// The opponent the field battle is set up against: the sample NPC kind 123 (100 hit points).
inline constexpr std::int32_t kOpponent = 123;
inline constexpr int kFallMs = 16000;
}  // namespace field_battle_scene
std::vector<SceneStep> FieldBattleAnswer(std::string_view startBattleBody, std::uint32_t ownId);

// The scenes a player meets in play mode without --scenes: those that need no scripted input or
// timing (the world entry's items, the other players, the notices, the fight). The others stay
// out, each for the reason its test gives.
std::vector<std::string> PlayModeScenes();

// The estates scene: the server's probe (188/97, with a spare byte) that the client answers.
namespace estates_scene {
inline constexpr std::uint8_t kEstateMessage = 188;
inline constexpr std::uint8_t kProbe = 97;
}  // namespace estates_scene
// The steps that answer one battle request, timed from its arrival; none for a cut request.
// Inside the battle: the roster (220) with the own character and the NPC, their speeds (213),
// the own fighter's readiness (223), the NPC's hit points lowered (216) and then taken to 0 by
// the event message (169/42), which decides the battle.
std::vector<SceneStep> BattleAnswer(std::string_view startBattleBody, std::uint32_t ownId);
// The same battle for the player's commands (scene "battle-commands"): the roster, speeds and
// readiness, then nothing until the map change after kCommandsReturnMs, so the NPC stands while
// the player walks and attacks.
std::vector<SceneStep> CommandsBattleAnswer(std::string_view startBattleBody, std::uint32_t ownId);
namespace battle_scene {
inline constexpr int kCommandsReturnMs = 60000;
// What the server answers to a player's command: an attack declaration (215) starts the action
// (215 with the declared art, cells and facing, the click cell unscrambled); an art's hit list
// (216) lowers every fighter on it to kNpcHitHp (216). Nothing for other codes or bad bodies.
std::optional<std::pair<std::uint8_t, Bytes>> AnswerReport(std::uint8_t code, std::string_view body, std::uint32_t ownId);
// The fighters a hit report (216, 223) names, unscrambled; none for a malformed or empty list.
std::optional<std::vector<std::int32_t>> HitIds(std::string_view body, std::uint32_t ownId);
// The client's battle reports this server checks byte for byte (211, 215, 216, 223, 227, 229),
// decoded with the scramble masks of the own character (the battle's random cursor is 0): a
// report line, a "malformed" line for a body of the wrong length, none for other codes.
std::optional<std::string> DecodeReport(std::uint8_t code, std::string_view body, std::uint32_t ownId);
// The answer to an outcome report (229, 230): the way back to the tile map.
std::vector<SceneStep> OutcomeAnswer(std::uint8_t code);
// Scene "battle-arts": the commands' battle with the character armed for the art list (the claw
// in hand, a second art in the claw's slot), whose hit report (216) is followed by the event
// message that takes the NPC to 0 (169/42), kKnockOutMs later: the hit number rises a while
// before he falls.
inline constexpr std::string_view kArtsName = "battle-arts";
inline constexpr int kKnockOutMs = 300;
SceneStep NpcKnockedOut(int afterMs);
}  // namespace battle_scene
// The answer to a scene-change request (a portal's): the own character moved to the asked place
// and the go-ahead, for the maps the sample data has; none for any other map.
std::vector<SceneStep> SceneChangeAnswer(std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction);
// The answers the play mode gives to requests of the client, each for a sample request (for the
// seeds and the record tests).
std::vector<ServerScene> AnswerScenes();
// The party scene: a leader known and on the map (64, 2) forms a party (42) and invites the own
// character (46). His answer (45) with yes is replied at once: he joined (47/1), left by himself
// (45) and the party is dissolved (43).
namespace party_scene {
inline constexpr std::uint32_t kLeaderId = 20021;
inline constexpr std::uint16_t kPartyId = 7;
inline constexpr std::uint8_t kTeamAnswer = 45;
// The replies to the own character's yes.
std::vector<std::pair<std::uint8_t, Bytes>> JoinedAndLeft(std::uint32_t ownId);
}  // namespace party_scene

// The duel scene: a known player (64) challenges the own character (50/0).
namespace duel_scene {
inline constexpr std::uint32_t kChallengerId = 20031;
}  // namespace duel_scene
// The items scene: the world entry carries the sample items and the server answers the own
// item requests as the game server would: a use (0x0B) with 11, an equipment change (0x15) with
// 23, refusing the first one (slot 255), a take-off (0x16) with 24 and a drop (0x0D) with 13.
namespace items_scene {
inline constexpr std::string_view kName = "items";
inline constexpr std::uint16_t kSword = 10001;     // list 1, slot 6
inline constexpr std::uint16_t kShoes = 10003;     // list 1, slot 9, needs more than the sample has
inline constexpr std::uint16_t kMedicine = 10004;  // list 1, restores 精
inline constexpr std::uint16_t kLamp = 20002;      // list 3
// The attribute weapon: its value is the serial of the record the server sends for it.
inline constexpr std::uint16_t kClaw = 15901, kClawSerial = 119;  // list 1
// A blade whose use asks for an art of the catalogue and a basic skill the sample lacks.
inline constexpr std::uint16_t kBlade = 10005;  // list 1
// The area's ground items lie here (message 61 at 100 ms); the second is taken at 200 ms (53).
inline constexpr std::uint16_t kGroundX = 1100, kGroundY = 900;
struct WorldItem {
  std::uint16_t id = 0;
  std::uint16_t value = 0;
  std::uint8_t sub = 0;
};
// In the order of the world-entry record: list 1 holds sword, cloth, shoes and two medicines at
// 0..4, the claw at 5 and the blade at 6, list 3 the lamp at 0.
std::vector<WorldItem> WorldEntryItems();
struct ItemAnswer {
  std::uint8_t code = 0;
  Bytes body;
  std::string note;
  // A system line (GBK) that tells the player why, after the answer; none when empty.
  Bytes systemLine;
};
// The answer to one client message, none for other codes or a body cut short; `equipsAnswered`
// and `usesAnswered` count the equipment changes and the item uses of the session. A use after
// the first is refused with the numbered notice kRefusedUseNotice.
inline constexpr std::uint16_t kRefusedUseNotice = 115;
// The first equipment change of a session is refused, so that the refusal can be seen: with this line.
inline constexpr const char* kRefusedEquipLine = "本地测试服务器拒绝了这次换装（每次登录的第一次），请再试一次";
std::optional<ItemAnswer> Answer(std::uint32_t ownId, std::uint8_t code, std::string_view body, int& equipsAnswered,
                                 int& usesAnswered);
}  // namespace items_scene
// The play mode's answers to the sample maps' fired events (message 125), by map and event: the
// portals' events are granted their portal effects (each time: a portal is used again and
// again), the NPC's its question (once a session, as the other events).
struct EventReply {
  std::uint16_t map = 0;
  std::uint16_t event = 0;
  std::vector<std::uint16_t> granted;
  bool everyTime = false;
};
std::vector<EventReply> EventReplies();

}  // namespace xv::test_server
