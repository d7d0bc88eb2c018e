/*
 * Builds the test server's messages as plain data: a step holds a delay, a message code, a body
 * and a log note, and a named scene is a list of steps. PlayScenes collects the scenes for one
 * character, while the answer functions turn a client request into steps or a single reply. The
 * fight, commands and outcome variants start from the basic battle's steps and cut, shift or
 * extend them, so they depend on its delays, codes and note texts. A request that is not
 * recognised or has the wrong length gives an empty list or no value. Nothing is sent or
 * remembered here: the counters that change an answer belong to the caller.
 */
#include "test_server/play_scenes.h"

#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/protocol_constants.h"
#include "fixture_writers/battle_bodies.h"
#include "fixture_writers/battle_records.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/item_records.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/scene_assistant.h"
#include "test_server/scene_study.h"
#include "test_server/scene_economy_windows.h"
#include "test_server/scene_cart.h"
#include "test_server/scene_gm.h"
#include "test_server/scene_hot_keys.h"
#include "test_server/scene_weather.h"
#include "fixture_writers/server_lists.h"
#include "test_server/play_mode.h"
#include "test_server/scene_day_login.h"
#include "test_server/scene_options_topup.h"
#include "test_server/scene_card_album.h"
#include "test_server/scene_jigsaw.h"
#include "test_server/scene_housing.h"
#include "test_server/scene_hall.h"
#include "test_server/scene_event_battle.h"
#include "test_server/scene_hall_siege.h"
#include "test_server/scene_siege.h"
#include "test_server/scene_formation.h"
#include "test_server/scene_battleground.h"
#include "test_server/scene_battleground_play.h"
#include "test_server/scene_economy.h"
#include "test_server/scene_choice.h"
#include "test_server/scene_duel_games.h"
#include "test_server/scene_mover_games.h"
#include "test_server/scene_clock_games.h"
#include "test_server/scene_thrown_items.h"
#include "test_server/scene_npc_services.h"
#include "test_server/scene_table_games.h"
#include "test_server/scene_contests.h"
#include "test_server/scene_furnishing.h"
#include "test_server/scene_home_stalls.h"
#include "test_server/scene_own_notices.h"
#include "test_server/scene_dock.h"
#include "test_server/scene_sail.h"
#include "test_server/scene_fort.h"
#include "test_server/scene_sea_gate.h"
#include "test_server/scene_sea_zone.h"
#include "test_server/scene_auction.h"
#include "test_server/scene_strongbox.h"
#include "test_server/scene_logistics.h"
#include "test_server/scene_rebirth.h"
#include "test_server/scene_furnace.h"
#include "test_server/scene_self_made_arts.h"
#include "test_server/scene_porter.h"
#include "test_server/scene_dice.h"
#include "test_server/scene_festive.h"
#include "test_server/scene_shark.h"
#include "test_server/scene_repair.h"
#include "test_server/scene_events.h"
#include "test_server/scene_little_ghost.h"
#include "test_server/scene_pets.h"
#include "test_server/scene_bank.h"
#include "test_server/scene_post.h"
#include "test_server/scene_champion.h"
#include "test_server/scene_rented_stall.h"
#include "test_server/scene_confession.h"
#include "test_server/scene_mail.h"
#include "test_server/scene_sect.h"
#include "test_server/scene_shop.h"
#include "test_server/scene_orgs.h"
#include "test_server/scene_ground.h"
#include "test_server/scene_companions.h"
#include "test_server/scene_child.h"
#include "test_server/scene_child_windows.h"
#include "test_server/scene_chance.h"
#include "test_server/scene_lottery.h"
#include "test_server/scene_game_room.h"
#include "test_server/scene_board_games.h"
#include "test_server/scene_four_seat_tables.h"
#include "test_server/scene_campfires.h"
#include "test_server/scene_placed_objects.h"
#include "test_server/scene_wish_lanterns.h"
#include "test_server/scene_cross_server.h"
#include "test_server/scene_wedding.h"
#include "test_server/scene_mentor.h"
#include "test_server/scene_duel_invite.h"
#include "test_server/scene_offline_study.h"
#include "test_server/scene_point_items.h"
#include "test_server/scene_town.h"
#include "test_server/scene_hall_talk.h"
#include "test_server/scene_score_battle.h"
#include "test_server/scene_marks.h"

namespace xv::test_server {
namespace {

using fixture::BodyWriter;
using fixture::Gbk;
using fixture::ManFields;

// The six-byte head (id, then map) stands in front of whichever man record follows, so the full
// and the short record share it.
Bytes ManEntry(std::uint32_t id, std::uint16_t map, const Bytes& record) {
  return BodyWriter().U32(id).U16(map).Raw(record).Body();
}

// One record is 12 bytes: the id, the point left and the point walked to. It carries no count, so
// several walks are joined by putting their records one after the other in a single body.
Bytes Walk(std::uint32_t id, std::uint16_t x, std::uint16_t y, std::uint16_t toX, std::uint16_t toY) {
  return BodyWriter().U32(id).U16(x).U16(y).U16(toX).U16(toY).Body();
}

// Two strangers arrive, one is refreshed, both walk and one leaves. The delays keep that order,
// because the refresh, the walks and the leaving name the strangers by ids that the arrivals
// introduced.
ServerScene PlayersScene(std::uint32_t ownId) {
  using namespace players_scene;
  ManFields first;
  first.x = 1100;
  first.y = 900;
  first.direction = 2;
  first.name = Gbk("路人甲");
  first.nickname = Gbk("过客");
  first.faction = 23;
  first.rankTitle = 12;
  first.morality = 500;
  ManFields second;
  second.x = 1300;
  second.y = 950;
  second.direction = 6;
  second.name = Gbk("路人乙");
  second.follower1 = 47115;
  // Copied once all of the first player's fields are set, so the refreshed record differs from the
  // arrival in its status kind alone. A field set on `first` below this line would be missing from
  // the refresh.
  ManFields refreshed = first;
  refreshed.statusKind = 2;
  const std::uint16_t map = play::kStartMap;

  ServerScene scene{"players", {}};
  scene.steps.push_back({200, 2, ManEntry(kFirstId, map, fixture::ManRecordFull(first)),
                         "players: 20001 comes onto the map"});
  // The server's 48 brings a player onto the map as 2 does in the step before. The client's 48 is
  // the battle request (play::kStartBattle): the two directions number their messages separately.
  scene.steps.push_back({300, 48, ManEntry(kSecondId, map, fixture::ManRecordFull(second)),
                         "players: 20002 comes onto the map"});
  scene.steps.push_back({400, 97, ManEntry(kFirstId, map, fixture::ManRecordShort(refreshed)),
                         "players: 20001's record refreshed"});
  // Three walks travel in one 36-byte body. The third moves the player's own character, starting
  // from the world entry's point 1200,900, although the note names just the two strangers.
  scene.steps.push_back({500, 6,
                         Walk(kFirstId, 1100, 900, 1160, 900) + Walk(kSecondId, 1300, 950, 1300, 1010) +
                             Walk(ownId, 1200, 900, 1000, 1000),
                         "players: 20001 and 20002 walk"});
  // Just the second stranger is removed; the first stays on the map when the scene ends.
  scene.steps.push_back({700, 98, BodyWriter().U32(kSecondId).Body(), "players: 20002 leaves"});
  return scene;
}

// Seven bytes: the map, the point and the direction. The client's own request under the same code
// 8 begins with a serial, so the two bodies cannot be swapped.
Bytes MapChange(std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction) {
  return BodyWriter().U16(map).U16(x).U16(y).U8(direction).Body();
}

// Each map change is followed by the server's go-ahead (49), as the game server gives it.
ServerScene PictureScene() {
  using namespace map_change_scenes;
  // The go-ahead is timed from the map change by kReadyAfterMs, so moving kIntoPictureMs keeps the
  // pair in order. The map number in the note is plain text and does not follow the sample
  // constant.
  return {"picture",
          {{kIntoPictureMs, play::kOwnMapChange,
            MapChange(sample::kSamplePictureSceneId, sample::kSamplePictureSceneX, sample::kSamplePictureSceneY, 4),
            "picture: the own character goes into the picture scene 1305"},
           {kIntoPictureMs + kReadyAfterMs, play::kSceneReady, {}, "picture: scene ready"}}};
}

ServerScene BackScene() {
  using namespace map_change_scenes;
  // Returns to the same point the world entry uses, so whatever is timed for the start map finds
  // the character where a fresh login would put him.
  return {"back",
          {{kBackMs, play::kOwnMapChange, MapChange(play::kStartMap, play::kStartX, play::kStartY, 4),
            "back: the own character goes back to the tile map 1000"},
           {kBackMs + kReadyAfterMs, play::kSceneReady, {}, "back: scene ready"}}};
}

// Players known to the client's player table (message 64), by id and name.
Bytes KnownPlayers(const std::vector<std::pair<std::uint32_t, std::string_view>>& players) {
  // Records are written back to back with no count in front, and an empty list gives an empty
  // body. Apart from the name, each player keeps the default fields of PlayerFields.
  BodyWriter w;
  for (const auto& [id, name] : players) {
    fixture::PlayerFields fields;
    fields.name = Gbk(name);
    w.U32(id).Raw(fixture::PlayerRecord(fields));
  }
  return w.Body();
}

// The three entries cover a small amount, a large one and a negative one, and both Chinese and
// Latin names. All of them sit in one body, so the list arrives whole.
ServerScene BountyScene() {
  using namespace list_scenes;
  ServerScene scene{"bounty", {}};
  scene.steps.push_back({100, 115,
                         fixture::BountyListBody({{"路人甲", 1234}, {"独行大盗", 250000}, {"Li", -5}}),
                         "bounty: the bounty list"});
  return scene;
}

// Only the known players of ids 100..300 are listed.
ServerScene GameMastersScene() {
  using namespace list_scenes;
  // The list message carries names without ids, so the players' ids have to be known 50 ms
  // earlier. Both names are in the list, and the id decides which of them the client shows.
  ServerScene scene{"masters", {}};
  scene.steps.push_back({100, 64, KnownPlayers({{kMasterId, "巡查使"}, {kNotMasterId, "路人丙"}}),
                         "masters: two players known"});
  scene.steps.push_back({150, 121, fixture::NameListBody({"路人丙", "巡查使"}), "masters: the game-master list"});
  return scene;
}

ServerScene MentorsScene() {
  using namespace list_scenes;
  // One listed name belongs to the player made known at 100 ms and the other to nobody the scene
  // has introduced, so the list holds a known and an unknown mentor.
  ServerScene scene{"mentors", {}};
  scene.steps.push_back({100, 64, KnownPlayers({{kMentorId, "路人甲"}}), "mentors: the mentor is known"});
  scene.steps.push_back({150, 144, fixture::NameListBody({"无名氏", "路人甲"}), "mentors: the mentor list"});
  return scene;
}

// The steps run from the leader's record and arrival, through the party's set-up, to the orders
// given inside it. kPartyId appears in the leader's player record, in the own party field and in
// the announcement, and the three must agree for the two characters to be in the same party.
ServerScene GroupScene(std::uint32_t ownId) {
  using namespace group_scene;
  ManFields leader;
  leader.x = 1100;
  leader.y = 900;
  leader.direction = 6;
  leader.name = Gbk("领队");
  fixture::PlayerFields leaderPlayer;
  leaderPlayer.name = Gbk("领队");
  leaderPlayer.party = kPartyId;
  const std::uint16_t map = play::kStartMap;
  constexpr std::uint8_t kMoneyCode = 60, kPartyCode = 75;

  ServerScene scene{"group", {}};
  scene.steps.push_back({200, 64, BodyWriter().U32(kLeaderId).Raw(fixture::PlayerRecord(leaderPlayer)).Body(),
                         "group: the leader's player record"});
  scene.steps.push_back({250, 2, ManEntry(kLeaderId, map, fixture::ManRecordFull(leader)),
                         "group: the leader comes onto the map"});
  // Message 123 is a run of pairs, each a field code and its flagged value, so further own fields
  // can be set by adding pairs to this body.
  scene.steps.push_back({300, 123,
                         BodyWriter().U8(kMoneyCode).Flagged(kMoney).U8(kPartyCode).Flagged(kPartyId).Body(),
                         "group: the own money and party set"});
  scene.steps.push_back({350, 69, BodyWriter().U16(kPartyId).U32(kLeaderId).Text8("同行").Body(),
                         "group: the party announced"});
  scene.steps.push_back({400, 153, BodyWriter().U8(5).U32(ownId).U8(25).Body(), "group: the own speed raised"});
  scene.steps.push_back({450, 167, BodyWriter().U32(kLeaderId).U8(2).U8(3).Body(), "group: the leader's title"});
  scene.steps.push_back({500, 130, BodyWriter().U32(kLeaderId).U8(0).U8(0).Body(), "group: the leader stands"});
  scene.steps.push_back({550, 161, BodyWriter().U16(1).U8(1).U32(ownId).Body(), "group: a hunter chases"});
  // Sent last, when the party is already set and announced, since it is an order from the leader
  // to a member.
  scene.steps.push_back({600, 28, BodyWriter().U16(kFollowX).U16(kFollowY).Body(), "group: the leader's follow order"});
  return scene;
}

ServerScene NoticesScene() {
  using namespace notices_scene;
  ServerScene scene{std::string(kName), {}};
  // Kind 5 selects the numbered notice, the same body form that items_scene::Answer uses to refuse
  // an item use. The number in the log note is literal and has to be changed together with
  // kNumberedNotice.
  scene.steps.push_back({200, 93, BodyWriter().U8(5).U16(kNumberedNotice).U8(0).Body(), "notices: numbered notice 24"});
  return scene;
}

ServerScene MailedNoticeScene() {
  using namespace notices_scene;
  ServerScene scene{std::string(kMailedName), {}};
  // The name has no length in front of it: it fills the rest of the body, so nothing can be
  // appended after it.
  scene.steps.push_back({300, 26, BodyWriter().U8(3).Raw(Gbk(kMailedTo)).Body(), "notices: result notice 3"});
  return scene;
}

ServerScene EstatesScene() {
  using namespace estates_scene;
  ServerScene scene{"estates", {}};
  // The client replies with message 0x25 (play::kEstateProbeAnswer), so this single step is enough
  // to start the exchange.
  scene.steps.push_back({200, kEstateMessage, BodyWriter().U8(kProbe).U8(1).Body(), "estates: the probe (188/97)"});
  return scene;
}

// A date-time as the wire carries it: the 8 bytes of the double, low byte first.
Bytes DateTimeBytes(double days) {
  // The copy takes the double in the machine's own byte order, which gives the low byte first on a
  // little-endian host.
  Bytes out(sizeof days, '\0');
  std::memcpy(out.data(), &days, sizeof days);
  return out;
}

// The leader is made known, then placed on the map, then given a party, and the invitation comes
// last because it names him by id alone. The messages that follow a yes are not timed here but
// come from JoinedAndLeft.
ServerScene PartyScene() {
  using namespace party_scene;
  ManFields leader;
  leader.x = 1100;
  leader.y = 900;
  leader.name = Gbk("掌门");
  ServerScene scene{"party", {}};
  scene.steps.push_back({100, 64, KnownPlayers({{kLeaderId, "掌门"}}), "party: the leader is known"});
  scene.steps.push_back({150, 2, ManEntry(kLeaderId, play::kStartMap, fixture::ManRecordFull(leader)),
                         "party: the leader comes onto the map"});
  scene.steps.push_back({200, 42, BodyWriter().U32(kLeaderId).U16(kPartyId).Raw(Gbk("同心")).Body(),
                         "party: the party formed"});
  scene.steps.push_back({250, 46, BodyWriter().U32(kLeaderId).Body(), "party: the own character invited"});
  return scene;
}

// The challenge carries no name or position, just the challenger's id, so his player record and
// his figure on the map are sent before it.
ServerScene DuelScene() {
  using namespace duel_scene;
  ServerScene scene{"duel", {}};
  scene.steps.push_back({100, 64, KnownPlayers({{kChallengerId, "拦路人"}}), "duel: the challenger is known"});
  ManFields challenger;
  challenger.x = kChallengerX;
  challenger.y = kChallengerY;
  challenger.name = Gbk("拦路人");
  scene.steps.push_back({120, 2, ManEntry(kChallengerId, play::kStartMap, fixture::ManRecordFull(challenger)),
                         "duel: the challenger comes onto the map"});
  scene.steps.push_back({150, 50, BodyWriter().U8(0).U32(kChallengerId).Body(), "duel: the challenge"});
  return scene;
}

// The area's ground items (61) near the start point, and another's pick-up of one (53); the
// item requests are answered as they come (items_scene::Answer).
ServerScene ItemsScene() {
  using namespace items_scene;
  ServerScene scene{std::string(kName), {}};
  // The two ground records are joined in one body without a count. They lie 30 units apart on the
  // same row, so that each can be reached by itself.
  scene.steps.push_back({100, 61,
                         fixture::GroundRecord({kLamp, 7, 1}, kGroundX, kGroundY) +
                             fixture::GroundRecord({kMedicine, 2, 1}, kGroundX + 30, kGroundY),
                         "items: the area's ground items"});
  // The record repeats the medicine's item fields and position from the step at 100 ms exactly.
  // The two have to be changed together, or the pick-up would describe an item that was never laid
  // down.
  scene.steps.push_back({200, 53, fixture::GroundRecord({kMedicine, 2, 1}, kGroundX + 30, kGroundY),
                         "items: a ground item picked up by another"});
  // The sword's attribute record (its serial is the sword's value), then the list of another's.
  scene.steps.push_back({250, 50,
                         BodyWriter().U8(74).Raw(fixture::WeaponRecord({.serial = 50, .kind1 = 1, .level1 = 3, .kind2 = 15,
                                                                        .level2 = 2, .durability = 90, .maxDurability = 100}))
                             .Body(),
                         "items: the sword's attribute record"});
  // Sub-code 74 carries one weapon record per message, so the claw needs a step of its own. The
  // list form, sub-code 75 in the next step, puts a 16-bit value before its records.
  scene.steps.push_back({260, 50,
                         BodyWriter().U8(74).Raw(fixture::WeaponRecord(fixture::SampleClawRecord())).Body(),
                         "items: the claw's attribute record"});
  scene.steps.push_back({300, 50,
                         BodyWriter().U8(75).U16(0).Raw(fixture::WeaponRecord({.serial = 77, .owner = 30001, .kind1 = 4, .level1 = 1}))
                             .Body(),
                         "items: another's attribute weapons"});
  return scene;
}

// The battle scene's opponent: the sample's fightable NPC placed by the server (185/41) on the
// sample map, for the fight cursor to click. The fight scene places him the same way.
ServerScene BattleScene(std::string_view sceneName = "battle") {
  using namespace battle_scene;
  // The name is converted first because its length goes into a single byte ahead of it, which
  // limits it to 255 GBK bytes. These three characters take six bytes, making the whole body 21
  // bytes long.
  const Bytes name = Gbk("山贼头");
  const Bytes placed = BodyWriter()
                           .U8(kPlaceNpc)
                           .U8(0)
                           .U16(0)
                           .U16(sample::kSampleFighterId)
                           .U16(sample::kSampleFighterCellX)
                           .U16(sample::kSampleFighterCellY)
                           .U8(kFighterFacing)
                           .U16(0)
                           .U8(static_cast<std::uint8_t>(name.size()))
                           .Raw(name)
                           .U8(0)
                           .Body();
  // The scene name is also the prefix of the note, so the log shows which variant placed the NPC.
  // The scene must keep this as its first step: FightOutcomeAnswer and FightSceneChangeAnswer take
  // steps.front() to place him again.
  return {std::string(sceneName),
          {{kFighterPlacedMs, kServerObjects, placed, std::string(sceneName) + ": the fightable NPC is placed (185/41)"}}};
}

}  // namespace

// The lower five digits of a fighter id are its kind: an id of 700123 has kind 123. If the two
// constants drifted apart, the NPC's fall would no longer count as the sample battle's win, so the
// build stops here instead.
static_assert(battle_scene::kNpcFighterId % 100000 == sample::kSampleBattleWinKind,
              "the sample battle is won by the fall of the test server's NPC");

namespace {

// The battle number a battle request (48) asks for; none for a request cut short or too long.
std::optional<std::int32_t> RequestedBattleNumber(std::string_view startBattleBody) {
  // Opponent, five values, kind, battle number, target, two extra values, serial.
  constexpr std::size_t kRequestBytes = 4 + 5 + 1 + 4 + 4 + 2 + 2 + 4;
  // The number follows the opponent (4 bytes), the five single-byte values and the kind byte: 4 +
  // 5 + 1 = 10. The whole request is 26 bytes, and this offset has to move if a field before it
  // changes.
  constexpr std::size_t kNumberAt = 10;
  // The exact length is the one check made, and it also keeps the four reads below inside the
  // body.
  if (startBattleBody.size() != kRequestBytes) return std::nullopt;
  std::int32_t number = 0;
  // Reads from the highest byte down, so the low byte ends up lowest. For E8 03 00 00 the value
  // goes 0, 0, 3 and then 3 * 256 + 232 = 1000. The cast to an unsigned byte keeps E8 from being
  // taken as a negative char.
  for (int i = 3; i >= 0; --i)
    number = (number << 8) | static_cast<std::uint8_t>(startBattleBody[kNumberAt + static_cast<std::size_t>(i)]);
  return number;
}

}  // namespace

// Delays count from the request, not from the world entry. The requested number serves both as the
// battle's id and as its ground, so the client fights on the field it asked for. A request of the
// wrong length gets no steps at all.
std::vector<SceneStep> BattleAnswer(std::string_view startBattleBody, std::uint32_t ownId) {
  using namespace battle_scene;
  const auto requested = RequestedBattleNumber(startBattleBody);
  if (!requested) return {};
  const std::int32_t number = *requested;
  fixture::BattleEntryFields start;
  start.serial = kSerial;
  start.battleId = number;
  start.kind = kKind;
  start.groundId = number;
  using fixture::BattleBodyWriter;
  // The literal cell 2,2 must stay equal to the sample field's first side-1 cell, because the NPC
  // below is placed relative to those constants: from 2,2 he stands at 5,4. Moving one without the
  // other can take him out of the fist art's reach.
  fixture::RosterEntry self{static_cast<std::int32_t>(ownId), 1, 2, 2, 0, 100, 0, 0, 0, 0};
  // Within the reach of the sample character's fist art from his start cell, the first of the
  // sample field's side-1 start area: three rows and two columns further.
  fixture::RosterEntry npc{kNpcFighterId, 2, sample::kSampleSide1FirstRow + 3, sample::kSampleSide1FirstColumn + 2, 4, 80,
                           0, 0, 0, 0};
  // The roster has to follow the battle's start, and the speeds and the readiness refer to
  // fighters the roster named. FightAnswer and CommandsBattleAnswer select from these steps by
  // delay and code, so a new step at or before kReadyMs also enters their battles. FightAnswer
  // further relies on every note beginning with "battle".
  return {{0, kBattleEntry, fixture::BattleEntryBody(start), "battle: the battle starts (209)"},
          {kRosterMs, 220, BattleBodyWriter::Roster({self, npc}, false), "battle: the roster (220)"},
          {kSpeedsMs, 213, BattleBodyWriter::FighterSpeeds({{static_cast<std::int32_t>(ownId), 30, 4}, {kNpcFighterId, 40, 3}}),
           "battle: the speeds (213)"},
          {kReadyMs, 223, {}, "battle: the own fighter may act (223)"},
          {kHitMs, 216, BattleBodyWriter::HitPoints({{kNpcFighterId, kNpcHitHp}}), "battle: the NPC's hit points lowered (216)"},
          NpcKnockedOut(kEventHpMs),
          {kEventClockMs, 169, BodyWriter().U8(151).U8(60).Raw(DateTimeBytes(kEventClockDays)).Body(),
           "battle: the server clock (169/151/60)"},
};
}

// Sets the hit points to 0 through the event message instead of the usual 216. The caller chooses
// the delay, so the same step can stand in a timed list or answer something at once.
SceneStep battle_scene::NpcKnockedOut(int afterMs) {
  return {afterMs, 169, BodyWriter().U8(42).I32(kNpcFighterId).I32(0).Body(),
          "battle: the NPC's hit points to 0 by the event message (169/42)"};
}

// Closes the battle when the client reports 229 or 230; other codes get an empty list. The NPC
// leaves at once, the return to the start map follows after kReturnMs, and the go-ahead comes
// last, as with every map change here.
std::vector<SceneStep> battle_scene::OutcomeAnswer(std::uint8_t code) {
  using fixture::BattleBodyWriter;
  if (code != 229 && code != 230) return {};
  return {{0, 230, BattleBodyWriter::FighterLeave(kNpcFighterId, false), "battle: the NPC leaves (230)"},
          {kReturnMs, play::kOwnMapChange, MapChange(play::kStartMap, play::kStartX, play::kStartY, 4),
           "battle: the own character goes back to the tile map 1000"},
          {kReturnMs + map_change_scenes::kReadyAfterMs, play::kSceneReady, {}, "battle: scene ready"}};
}

// Keeps the battle's opening and drops what is timed after the readiness, so no scripted hit or
// knock-out ends the fight before the player has acted.
std::vector<SceneStep> FightAnswer(std::string_view startBattleBody, std::uint32_t ownId) {
  std::vector<SceneStep> steps = BattleAnswer(startBattleBody, ownId);
  // A step timed exactly at kReadyMs stays, since that is the one letting the own fighter act.
  std::erase_if(steps, [](const SceneStep& step) { return step.afterMs > battle_scene::kReadyMs; });
  // Overwrites the first six characters of each note: "battle: the roster (220)" keeps everything
  // from the colon on and gets the fight scene's name in front. A note with another beginning
  // would lose its first six characters.
  for (SceneStep& step : steps) step.note.replace(0, std::string_view("battle").size(), fight_scene::kName);
  return steps;
}

// Starts a battle whose opponent is fixed while the field is taken from the request. As in
// BattleAnswer, a request of the wrong length gives no steps.
std::vector<SceneStep> FieldBattleAnswer(std::string_view startBattleBody, std::uint32_t ownId) {
  using namespace field_battle_scene;
  using fixture::BattleBodyWriter;
  const auto number = RequestedBattleNumber(startBattleBody);
  if (!number) return {};
  // The battle's set-up takes the opponent (its own side-2 fighter, slot 0): the sample NPC, whoever
  // was clicked; the field the background.
  fixture::BattleEntryFields start;
  start.serial = battle_scene::kSerial;
  start.kind = kKind;
  // Here battleId holds the opponent and groundId the requested number, whereas BattleAnswer puts
  // the number in both. Exchanging them would set up the wrong opponent on the wrong field.
  start.battleId = kOpponent;
  start.groundId = *number;
  // The own fighter on the first cell of the sample field's side-1 start area, the NPCs on the
  // second row of side 2's (the opponent takes its first cell).
  using namespace sample;
  const fixture::RosterEntry self{static_cast<std::int32_t>(ownId), 1, kSampleSide1FirstRow, kSampleSide1FirstColumn, 0,
                                  100, 0, 0, 0, 0};
  // Both NPCs stand one row behind the side's first row, in neighbouring columns, which leaves the
  // first cell free for the opponent the client adds by itself.
  const fixture::RosterEntry first{kFirstNpcId, 2, kSampleSide2FirstRow + 1, kSampleSide2FirstColumn, 4, 80, 0, 0, 0, 0};
  const fixture::RosterEntry second{kSecondNpcId, 2, kSampleSide2FirstRow + 1, kSampleSide2FirstColumn + 1, 4, 80, 0, 0, 0, 0};
  // The opponent's fighter id as the client's set-up forms it from the set-up id: slot 0 of side 2.
  constexpr std::int32_t kSideTwoIds = 100000000, kKinds = 100000;
  // Follows the client's own rule, so both sides name the same fighter: an opponent id of 700123
  // would become 100000000 + 123 = 100000123. With any other id the last step would leave the
  // opponent standing.
  const std::int32_t opponentFighter = kSideTwoIds + kOpponent % kKinds;
  // The roster lists three fighters although four take part, because the opponent comes from the
  // battle's start message. The final step must therefore name him by his computed id along with
  // both NPCs, so that the whole of side 2 falls.
  return {{0, battle_scene::kBattleEntry, fixture::BattleEntryBody(start), "field: the battle starts (209, kind 4)"},
          {battle_scene::kRosterMs, 220, BattleBodyWriter::Roster({self, first, second}, false), "field: the roster (220)"},
          {battle_scene::kSpeedsMs, 213,
           BattleBodyWriter::FighterSpeeds({{static_cast<std::int32_t>(ownId), 30, 4}, {kFirstNpcId, 40, 3}, {kSecondNpcId, 40, 3}}),
           "field: the speeds (213)"},
          {battle_scene::kReadyMs, 223, {}, "field: the own fighter may act (223)"},
          {kFallMs, 216, BattleBodyWriter::HitPoints({{opponentFighter, 0}, {kFirstNpcId, 0}, {kSecondNpcId, 0}}),
           "field: side 2 falls (216)"}};
}

// Adds the NPC's placement to the usual end of a battle, so that he stands on the start map again
// and can be fought once more.
std::vector<SceneStep> FightOutcomeAnswer(std::uint8_t code) {
  std::vector<SceneStep> steps = battle_scene::OutcomeAnswer(code);
  // Codes without an outcome give an empty list, and it has to be returned here because back()
  // below needs at least one step.
  if (steps.empty()) return steps;
  SceneStep placed = BattleScene(fight_scene::kName).steps.front();
  // Timed from the last step, the go-ahead after the map change, so the NPC is placed when the
  // client is back on the map.
  placed.afterMs = steps.back().afterMs + battle_scene::kFighterPlacedMs;
  steps.push_back(std::move(placed));
  return steps;
}

// Does for a walk between maps what FightOutcomeAnswer does for a battle's end: the server placed
// the NPC, so he has to be placed again when the player re-enters his map.
std::vector<SceneStep> FightSceneChangeAnswer(std::uint16_t map, std::uint16_t x, std::uint16_t y,
                                              std::uint8_t direction) {
  std::vector<SceneStep> steps = SceneChangeAnswer(map, x, y, direction);
  // Other maps keep the plain answer, because the NPC's cell belongs to the start map. An unknown
  // map has already given an empty list, which must not reach back() below.
  if (steps.empty() || map != play::kStartMap) return steps;
  SceneStep placed = BattleScene(fight_scene::kName).steps.front();
  placed.afterMs = steps.back().afterMs + battle_scene::kFighterPlacedMs;
  steps.push_back(std::move(placed));
  return steps;
}

std::vector<std::string> PlayModeScenes() {
  // These are names, not scenes, so each has to match one that PlayScenes builds. The fight scene
  // stands for the battles here: it places the same NPC as "battle" but leaves the fighting to the
  // player.
  return {"players", std::string(notices_scene::kName), std::string(items_scene::kName), std::string(fight_scene::kName),
          std::string(jigsaw_scene::kName),
          // The town's services, each at its NPC or behind its button.
          std::string(town_scene::kName), std::string(shop_scene::kName), std::string(bank_scene::kName),
          std::string(post_scene::kName), std::string(mail_scene::kName), std::string(game_room_scene::kSlotName),
          std::string(board_games_scene::kGoName), std::string(board_games_scene::kGoBangName),
          std::string(board_games_scene::kChessName), std::string(board_games_scene::kMahjongName),
          std::string(four_seat_scene::kMahjongName), std::string(four_seat_scene::kCardName),
          std::string(strongbox_scene::kName), std::string(rebirth_scene::kName), std::string(choice_scene::kName),
          std::string(cart_scene::kName), std::string(auction_scene::kName), std::string(lottery_scene::kName),
          std::string(card_album_scene::kName), std::string(gm_scene::kName)};
}

std::vector<SceneStep> CommandsBattleAnswer(std::string_view startBattleBody, std::uint32_t ownId) {
  using namespace battle_scene;
  // Works on the finished battle instead of building its own, so a change to the opening in
  // BattleAnswer carries over to this variant as well.
  std::vector<SceneStep> steps = BattleAnswer(startBattleBody, ownId);
  // The start, the roster, the speeds and the readiness stay; the map change comes much later.
  std::vector<SceneStep> kept;
  // Steps are moved out of the old list into this one, and whatever matches neither branch is
  // dropped. The scripted hit between the readiness and kReturnMs is lost that way, which leaves
  // time to try the battle's commands.
  for (SceneStep& step : steps) {
    if (step.afterMs <= kReadyMs) {
      kept.push_back(std::move(step));
    } else if (step.afterMs >= kReturnMs && step.code != 230) {
      // Shifts by the difference between the two return times, so a step at kReturnMs would land
      // exactly on kCommandsReturnMs and later ones would keep their distance from it.
      step.afterMs += kCommandsReturnMs - kReturnMs;
      kept.push_back(std::move(step));
    }
  }
  return kept;
}

// The replies to an accepted invitation take the player through a whole membership: he joins the
// leader, leaves again, and the party is dissolved. The order matters, since leaving needs the
// membership and the dissolving ends the party both refer to. No delays are given, so the caller
// decides when they go out.
std::vector<std::pair<std::uint8_t, Bytes>> party_scene::JoinedAndLeft(std::uint32_t ownId) {
  constexpr std::uint8_t kPartyAndLists = 47, kJoined = 1, kMemberLeft = 45, kPartyDissolved = 43;
  return {{kPartyAndLists, BodyWriter().U8(kJoined).U32(ownId).U32(kLeaderId).Body()},
          {kMemberLeft, BodyWriter().U32(ownId).Body()},
          {kPartyDissolved, BodyWriter().U32(kLeaderId).Body()}};
}

// Builds every scene afresh for one character; those taking ownId write it into their bodies, so
// the result cannot be shared between characters. BattleScene appears under five names with the
// same NPC placement: the battles differ in the answer functions, not here.
std::vector<ServerScene> PlayScenes(std::uint32_t ownId) {
  std::vector<ServerScene> scenes{PlayersScene(ownId), PictureScene(), BackScene(),  GroupScene(ownId), BountyScene(), GameMastersScene(),
          MentorsScene(),      NoticesScene(), MailedNoticeScene(), PartyScene(), DuelScene(), ItemsScene(), EstatesScene(),
          BattleScene(),       BattleScene(fight_scene::kName), BattleScene("battle-commands"),
          BattleScene(battle_scene::kArtsName), BattleScene(field_battle_scene::kName),
          JigsawScene(),
          DayLoginScene(),
          OptionsTopUpScene(),
          card_album_scene::Scene(),
          housing_scene::Scene(ownId),
          BattlegroundScene(ownId),
          FullScreenBattlegroundScene(),
          battleground_play_scene::Scene(ownId),
          battleground_play_scene::WhisperScene(ownId),
          choice_scene::Scene(),
          npc_services_scene::Scene(),
          tournament_scene::Scene(),
          OwnNoticesScene(ownId),
          sail_scene::Scene(ownId),
          marks_scene::Scene(), marks_scene::FoundScene(),
          economy_scenes::MallScene(),
          economy_scenes::InlayScene(),
          fort_scene::Scene(ownId),
          sea_gate_scene::Scene(ownId),
          sea_zone_scene::Scene(ownId),
          hot_keys_scene::Scene(ownId),
          weather_scene::Scene(),
          assistant_scene::Scene(ownId),
          dock_scene::DockScene(ownId), dock_scene::DepartScene(ownId),
          shop_scene::Scene(),
          OrgsScene(ownId),
          ground_scene::Scene(),
          companions_scene::Scene(ownId),
          stable_scene::Scene(ownId),
          lottery_scene::Scene(),
          chance_scene::SlotScene(), chance_scene::PokeScene(), chance_scene::BoxScene(),
          bank_scene::Scene(),
          mail_scene::Scene(),
          confession_scene::Scene(),
          champion_scene::Scene(ownId),
          rented_stall_scene::Scene(),
          sect_scene::Scene(ownId),
          post_scene::Scene(),
          auction_scene::Scene(),
          strongbox_scene::Scene(),
          logistics_scene::Scene(),
          rebirth_scene::Scene(),
          furnace_scene::Scene(),
          self_made_arts_scene::Scene(),
          furnishing_scene::Scene(),
          furnish_scene::Scene(ownId),
          cabinet_scene::Scene(ownId),
          game_room_scene::RoomScene(), game_room_scene::SlotScene(),
          board_games_scene::GoScene(), board_games_scene::GoBangScene(),
          board_games_scene::ChessScene(), board_games_scene::MahjongScene(),
          four_seat_scene::MahjongScene(), four_seat_scene::CardScene(),
          hall_scene::Scene(ownId),
          hall_scene::SiegeHallScene(ownId),
          campfires_scene::Scene(),
          siege_scene::Scene(ownId),
          formation_scene::Scene(ownId),
          home_stalls_scene::Scene(ownId),
          porter_scene::Scene(),
          repair_scene::Scene(),
          events_scene::Scene(),
          events_scene::HolyBeastScene(ownId),
          auction_scene::WindowScene(),
          cabinet_scene::Scene(ownId),
          placed_objects_scene::Scene(ownId),
          hall_siege_scene::Scene(ownId),
          wish_lanterns_scene::Scene(),
          pets_scene::Scene(ownId),
          pet_bank_scene::Scene(),
          pet_keeper_scene::Scene(),
          little_ghost_scene::Scene(),
          child_scene::Scene(ownId),
          child_windows_scene::Scene(ownId),
          study_scene::Scene(ownId),
          study_scene::SectManualScene(),
          economy_windows_scene::Scene(), economy_windows_scene::ZodiacScene(), economy_windows_scene::RepairScene(),
          cart_scene::Scene(),
          cart_scene::FerryScene(),
          wedding_scene::Scene(),
          mentor_scene::Scene(),
          duel_invite_scene::Scene(),
          hall_talk_scene::Scene(ownId),
          hall_talk_scene::StoryScene(),
          score_battle_scene::Scene(ownId),
          event_battle_scene::Scene(ownId),
          offline_study_scene::Scene(),
          town_scene::Scene(),
          // The mover games' scenes.
          mover_games_scene::Scene(mover_games_scene::kName), mover_games_scene::Scene(mover_games_scene::kDodgeName),
          mover_games_scene::Scene(mover_games_scene::kJumpName), mover_games_scene::Scene(mover_games_scene::kEagleName),
          mover_games_scene::Scene(mover_games_scene::kPaperName),
          // The puzzle and duel games' scene.
          duel_games_scene::Scene(), duel_games_scene::SpotScene(), duel_games_scene::PuzzlesScene(),
          // The thrown items and the clock games.
          thrown_items_scene::Scene(), clock_games_scene::Scene(), clock_games_scene::ToadScene(), clock_games_scene::CatchScene(),
          cross_server_scene::Scene(ownId),
          // The dice tables.
          dice_scene::Scene(ownId),
          // The flowers, lanterns, mercenaries and the jail.
          festive_scene::Scene(),
          // The pet shark.
          shark_scene::Scene(),
          shark_scene::ArenaScene(),
          // The martial-art point window.
          point_items_scene::Scene(),
  };
  // The small table games, a scene each.
  for (ServerScene& scene : table_games_scene::Scenes()) scenes.push_back(std::move(scene));
  return scenes;
}

// Runs the answer functions on sample requests and gathers what they return as scenes, so the
// replies can be examined without a client. The request below has the 26 bytes that
// RequestedBattleNumber demands, with 1000 at offset 10.
std::vector<ServerScene> AnswerScenes() {
  // A battle against NPC 700123 on battle number 1000, as the NPC battles ask for it.
  const Bytes request = BodyWriter().U32(0).U8(1).U8(1).U8(0).U8(9).U8(1).U8(3).U32(1000).U32(700123).U16(0).U16(0).U32(1).Body();
  // A use, an equipment change (refused, the first), a take-off and a drop of the items scene.
  ServerScene items{"items-answers", {}};
  // The counters live across the whole loop, as they do across a session. That is why the two
  // identical equipment requests below differ in their answers: the first is refused and the
  // second confirmed.
  int equips = 0, uses = 0;
  // Each row is a message code, held as a one-character string, and its body. The bodies have the
  // shortest length Answer accepts (14 bytes for a use, 6 for an equipment change, 1 for a
  // take-off, 9 for a drop), so a field removed here would silently lose its reply.
  const Bytes itemRequests[][2] = {
      {"\x0b", BodyWriter().U16(items_scene::kMedicine).U16(1).U8(1).U8(1).U32(1).U32(0).Body()},
      {"\x15", BodyWriter().U8(6).U16(items_scene::kSword).U16(50).U8(100).Body()},
      {"\x15", BodyWriter().U8(6).U16(items_scene::kSword).U16(50).U8(100).Body()},
      {"\x16", BodyWriter().U8(6).Body()},
      {"\x0d", BodyWriter().U16(items_scene::kLamp).U16(5).U8(9).U16(1190).U16(905).Body()}};
  // An unrecognised request adds no step instead of an empty one. The refusal line that Answer
  // supplies for the first equipment change is not carried over: a step holds just the code, body
  // and note.
  for (const auto& [code, body] : itemRequests)
    if (auto answer = items_scene::Answer(1, static_cast<std::uint8_t>(code[0]), body, equips, uses))
      items.steps.push_back({0, answer->code, answer->body, answer->note});
  // The party scene followed by the replies to a yes, for the play server's first character.
  constexpr std::uint32_t kFirstCharacterId = 10001;
  // Renamed so that it is not mistaken for the plain "party" scene. The replies are appended with
  // a delay of 0 after steps timed up to 250 ms, so the list's order counts here, not the delays.
  ServerScene party = PartyScene();
  party.name = "party answer";
  for (auto& [code, body] : party_scene::JoinedAndLeft(kFirstCharacterId))
    party.steps.push_back({0, code, std::move(body), "party: a reply to the yes"});
  // The battle and the answer to its outcome report.
  std::vector<SceneStep> battle = BattleAnswer(request, kFirstCharacterId);
  // The delays of these added steps count from the outcome report, so they start again at 0 behind
  // the battle's own. 229 is the solo outcome, one of the two codes OutcomeAnswer accepts.
  for (SceneStep& step : battle_scene::OutcomeAnswer(229)) battle.push_back(std::move(step));
  std::vector<ServerScene> scenes{{"battle", std::move(battle)},
                                  {std::string(fight_scene::kName), FightAnswer(request, kFirstCharacterId)}, items,
                                  std::move(party), cross_server_scene::EveryRow(kFirstCharacterId)};
  scenes.push_back(thrown_items_scene::AnswerScene());
  // The dice tables' and message 172's answers.
  for (ServerScene& seeds : dice_scene::AnswerSeeds(kFirstCharacterId)) scenes.push_back(std::move(seeds));
  return scenes;
}

namespace battle_scene {
namespace {

// Reads four bytes with the low byte first: 50 C3 00 00 gives 0xC350, or 50000. No length is
// checked, so callers test the body's size before asking. The inner cast to an unsigned byte keeps
// a value such as C3 from filling the upper bits with ones.
std::uint32_t ReportDWord(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

std::uint8_t ReportByte(std::string_view b, std::size_t at) { return static_cast<std::uint8_t>(b[at]); }

}  // namespace

// Turns a battle report into one line for the log. A known code with a wrong length gives a line
// saying "malformed" with the size, while an unknown code gives no value, so the caller can tell a
// damaged report from some other message.
std::optional<std::string> DecodeReport(std::uint8_t code, std::string_view body, std::uint32_t ownId) {
  // The masks are derived from the player's id, so a wrong ownId still yields a line, but with
  // wrong numbers in the masked fields. Fields read without an XOR below are sent plain.
  const BattleFieldMasks m = BattleScrambleMasks(ownId, 0);
  const std::string head = "battle report " + std::to_string(code) + " ";
  const auto malformed = [&] { return head + "malformed (" + std::to_string(body.size()) + " bytes)"; };
  switch (code) {
    case 211:
      // The seventh byte, the walk mode, is optional, and it is read only when the length shows
      // that it is there.
      if (body.size() != 6 && body.size() != 7) return malformed();
      return head + "move to " + std::to_string(ReportByte(body, 0)) + "," + std::to_string(ReportByte(body, 1)) +
             " tick " + std::to_string(ReportDWord(body, 2)) + (body.size() == 7 ? " walk mode " + std::to_string(ReportByte(body, 6)) : std::string());
    case 215:
      // Of the two cells, the one acted from is plain and the one clicked is masked, each
      // coordinate with its own mask. AnswerReport reads the same offsets, so the two have to
      // change together.
      if (body.size() != 27) return malformed();
      return head + "attack by " + std::to_string(ReportDWord(body, 0)) + " kind " + std::to_string(ReportByte(body, 4)) +
             " art " + std::to_string(ReportDWord(body, 6)) + " from " + std::to_string(ReportByte(body, 11)) + "," +
             std::to_string(ReportByte(body, 12)) + " at " + std::to_string(ReportByte(body, 13) ^ m.clickY) + "," +
             std::to_string(ReportByte(body, 14) ^ m.clickX);
    case 216:
    case 223: {
      // Nine bytes are the report without targets: the attacker's id, the count and four closing
      // bytes that are not read. The test has to come before the count at offset 4 is touched.
      if (body.size() < 9) return malformed();
      const std::size_t count = ReportByte(body, 4) ^ m.count;
      // Checking the unmasked count against the length keeps the loop inside the body. Two targets
      // need 9 + 8 = 17 bytes, with their ids at offsets 5 and 9.
      if (body.size() != 9 + 4 * count) return malformed();
      std::string line = head + "hits by " + std::to_string(ReportDWord(body, 0) ^ m.id) + " on";
      for (std::size_t i = 0; i < count; ++i) line += " " + std::to_string(ReportDWord(body, 5 + 4 * i) ^ m.id);
      return line;
    }
    case 227:
      if (body.size() != 7) return malformed();
      return head + "position of " + std::to_string(ReportDWord(body, 0)) + " at " + std::to_string(ReportByte(body, 4)) +
             "," + std::to_string(ReportByte(body, 5)) + " facing " + std::to_string(ReportByte(body, 6));
    case 229:
      // Five bytes are required though only the first, the masked result, goes into the line.
      if (body.size() != 5) return malformed();
      return head + "solo outcome result " + std::to_string(ReportByte(body, 0) ^ m.result);
    default:
      return std::nullopt;
  }
}

// Gives the server's reply to an attack (215) or to hits (216), sent back under the report's own
// code. Everything else, including a 223 that DecodeReport can read and a 215 of the wrong length,
// gets none.
std::optional<std::pair<std::uint8_t, Bytes>> AnswerReport(std::uint8_t code, std::string_view body, std::uint32_t ownId) {
  const BattleFieldMasks m = BattleScrambleMasks(ownId, 0);
  if (code == 215 && body.size() == 27) {
    fixture::ActionStartFields a;
    a.id = static_cast<std::int32_t>(ReportDWord(body, 0));
    a.performing = ReportByte(body, 4);
    a.stage = ReportByte(body, 5);
    a.artId = static_cast<std::int32_t>(ReportDWord(body, 6));
    a.shape = ReportByte(body, 10);
    a.actionRow = ReportByte(body, 11);
    a.actionCol = ReportByte(body, 12);
    // The client masks the clicked cell but the reply carries it plain, so the mask is taken off
    // before the field is copied. XOR works in int, hence the cast back to one byte.
    a.clickRow = static_cast<std::uint8_t>(ReportByte(body, 13) ^ m.clickY);
    a.clickCol = static_cast<std::uint8_t>(ReportByte(body, 14) ^ m.clickX);
    a.facing = ReportByte(body, 15);
    return std::pair{code, fixture::BattleBodyWriter::ActionStart(a)};
  }
  if (code == 216) {
    const auto ids = HitIds(body, ownId);
    if (!ids) return std::nullopt;
    std::vector<fixture::IdValue> hit;
    // Every target is set to the same fixed hit points whatever it had before, so repeated hits do
    // not add up and no fighter falls through this answer.
    for (const std::int32_t id : *ids) hit.push_back({id, kNpcHitHp});
    return std::pair{code, fixture::BattleBodyWriter::HitPoints(hit)};
  }
  return std::nullopt;
}

// Reads the targets for AnswerReport under the same layout and masks as DecodeReport, but refuses
// a report with a count of 0. A returned list therefore holds at least one id.
std::optional<std::vector<std::int32_t>> HitIds(std::string_view body, std::uint32_t ownId) {
  const BattleFieldMasks m = BattleScrambleMasks(ownId, 0);
  if (body.size() < 9) return std::nullopt;
  const std::size_t count = ReportByte(body, 4) ^ m.count;
  if (count == 0 || body.size() != 9 + 4 * count) return std::nullopt;
  std::vector<std::int32_t> ids;
  for (std::size_t i = 0; i < count; ++i) ids.push_back(static_cast<std::int32_t>(ReportDWord(body, 5 + 4 * i) ^ m.id));
  return ids;
}

}  // namespace battle_scene

namespace items_scene {

std::vector<WorldItem> WorldEntryItems() {
  // The sword's second number, 50, is the serial of its attribute record in ItemsScene, and the
  // claw's kClawSerial ties it to its own record in the same way. The sample equipment requests in
  // AnswerScenes repeat the sword's 50 and 100, so these places change together. The medicine is
  // two separate entries, not a stack of two.
  return {{kSword, 50, 100}, {10002, 30, 80}, {kShoes, 20, 60}, {kMedicine, 1, 1}, {kMedicine, 1, 1}, {kLamp, 5, 9},
          {kClaw, kClawSerial, 0}, {kBlade, 0, 150}};
}

// Answers one item request from its body alone: whether the player really holds the item is not
// looked up. Requests too short for their fields, and other codes, get no value. The length is
// tested before a counter moves, so a cut-off request does not use up the first use or the first
// equipment change.
std::optional<ItemAnswer> Answer(std::uint32_t ownId, std::uint8_t code, std::string_view body, int& equipsAnswered,
                                 int& usesAnswered) {
  constexpr std::uint8_t kUse = 0x0B, kDrop = 0x0D, kEquip = 0x15, kUnequip = 0x16;
  // The server confirms a use and a drop under the request's own number (11 and 13), but answers
  // an equipment change, 21, with 23 and a take-off, 22, with 24.
  constexpr std::uint8_t kUsed = 11, kDropped = 13, kEquipped = 23, kUnequipped = 24;
  constexpr std::uint8_t kRefusedSlot = 255;
  constexpr std::uint8_t kNotice = 93, kNumberedNoticeKind = 5;
  // Takes two bytes at an offset with the low byte first. Neither this nor `byte` checks the
  // length, so each case below tests the body's size for the highest offset it reads.
  auto word = [&](std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[at]) | static_cast<std::uint8_t>(body[at + 1]) << 8);
  };
  auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(body[at]); };
  // The replies that begin with the player's id start from a copy of this writer. It is const, so
  // one reply cannot leave bytes behind for another.
  const fixture::BodyWriter own = fixture::BodyWriter().U32(ownId);
  switch (code) {
    case kUse:
      if (body.size() < 14) return std::nullopt;
      // The counter is compared before it rises: the first use sees 0 and is confirmed below, and
      // each later one gets the numbered notice instead.
      if (usesAnswered++ > 0)
        return ItemAnswer{kNotice, fixture::BodyWriter().U8(kNumberedNoticeKind).U16(kRefusedUseNotice).U8(0).Body(),
                          "items: use of " + std::to_string(word(0)) + " refused with notice " +
                              std::to_string(kRefusedUseNotice), {}};
      return ItemAnswer{kUsed, fixture::BodyWriter().U16(word(0)).U16(word(2)).U8(byte(4)).U8(byte(5)).Body(),
                        "items: used " + std::to_string(word(0)), {}};
    case kEquip: {
      if (body.size() < 6) return std::nullopt;
      // Slot 255 in the reply means refused. For a change of slot 6 the first request is answered
      // with 255 and the next with 6, while the item's own fields are echoed unchanged in both
      // cases.
      const std::uint8_t slot = equipsAnswered++ == 0 ? kRefusedSlot : byte(0);
      // The client takes a refused item back without a word: the line says what happened.
      return ItemAnswer{kEquipped, fixture::BodyWriter(own).Body() + fixture::EquipRecord(slot, {word(1), word(3), byte(5)}),
                        "items: equipment change of slot " + std::to_string(byte(0)) +
                            (slot == kRefusedSlot ? " refused" : " confirmed"),
                        slot == kRefusedSlot ? Gbk(kRefusedEquipLine) : Bytes()};
    }
    case kUnequip:
      if (body.empty()) return std::nullopt;
      // The slot is confirmed without a check that something was worn there, and any bytes after
      // the first are ignored.
      return ItemAnswer{kUnequipped, fixture::BodyWriter(own).U8(byte(0)).Body(),
                        "items: take-off of slot " + std::to_string(byte(0)), {}};
    case kDrop:
      if (body.size() < 9) return std::nullopt;
      // The request is item, value, one byte, x and y, at offsets 0, 2, 4, 5 and 7, which makes
      // the nine bytes tested above. The point is passed on as the client gave it, so the item
      // lies where it was dropped.
      return ItemAnswer{kDropped,
                        fixture::DropRecord(static_cast<std::int32_t>(ownId), {word(0), word(2), byte(4)}, word(5), word(7)),
                        "items: dropped " + std::to_string(word(0)), {}};
    default:
      return std::nullopt;
  }
}

}  // namespace items_scene

std::vector<SceneStep> SceneChangeAnswer(std::uint16_t map, std::uint16_t x, std::uint16_t y, std::uint8_t direction) {
  using namespace map_change_scenes;
  // Three maps are known: the picture scene, the start map and the village. Any other gives an
  // empty list, and FightSceneChangeAnswer relies on that to recognise a change that does not
  // happen.
  if (map != sample::kSamplePictureSceneId && map != play::kStartMap && map != sample::kSampleVillageId) return {};
  const std::string what = "scene change: the own character goes to map " + std::to_string(map);
  // Out of the house the player stands where the housing scene set him down, before the parcel he
  // bought and above the village's way out (the sample house's own parcel lies far to the east).
  if (map == sample::kSampleVillageId) {
    // Overrides the requested point for the village; the direction is still the one the client
    // asked for.
    x = sample::kSampleVillageX;
    y = sample::kSampleVillageY;
  }
  return {{0, play::kOwnMapChange, MapChange(map, x, y, direction), what},
          {kReadyAfterMs, play::kSceneReady, {}, "scene change: scene ready"}};
}

// Tells which effects the server grants when the client fires an event on a map. The map and the
// event together are the key, and the last field marks a reply that may be given again in the same
// session, which is the case for all of these.
std::vector<EventReply> EventReplies() {
  // Map and event numbers travel as 16 bits while the sample constants are wider, so this narrows
  // them; a number above 65535 would lose its upper part and match another event.
  const auto word = [](std::int32_t v) { return static_cast<std::uint16_t>(v); };
  const std::uint16_t map = sample::kSampleMapId, yard = sample::kSamplePictureSceneId;
  // The woodcutter talks as often as he is asked, as the portals lead as often as taken.
  return {{map, word(sample::kSamplePortalEvent), {word(sample::kSamplePortalEffect)}, true},
          {map, word(sample::kSampleNpcEvent), {word(sample::kSampleQuestionEffect)}, true},
          {map, word(sample::kSampleFollowUpEvent),
           {word(sample::kSampleFollowUpEffect), word(sample::kSampleFollowUpAnswerEffect)}, true},
          {yard, word(sample::kSampleYardPortalEvent), {word(sample::kSampleYardPortalEffect)}, true},
          {sample::kSampleHallExitMap, word(sample::kSampleHallExitEvent), {word(sample::kSampleHallExitEffect)}, true},
          {sample::kSampleVillageId, word(sample::kSampleVillageExitEvent), {word(sample::kSampleVillageExitEffect)}, true},
          {sample::kSampleHouseFloor, word(sample::kSampleHouseExitEvent), {word(sample::kSampleHouseExitEffect)}, true}};
}

}  // namespace xv::test_server
