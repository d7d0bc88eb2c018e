/*
 * Plays the server's side of the dice games with fixed throws, so each run ends the same way.
 * Scene first gives the own character money and a party of two; TalkAnswer then grants the dice
 * effect on the sample NPC's event, and AnswerRequest replies to the table, bet and team messages
 * that follow. No bet, stake or turn is remembered between calls: the money sent is worked out
 * from kMoney and kWin alone. AnswerSeeds is separate and collects sample replies for fuzzing,
 * including some that AnswerRequest does not send.
 */
#include "test_server/scene_dice.h"

#include "core/qe_util.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/dice_bodies.h"
#include "fixture_writers/horse_shark_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::dice_scene {
namespace {

constexpr std::uint8_t kPlayerRecord = 64, kManEnters = 2, kOwnAttributes = 123, kPartyAnnounced = 69;
// The codes the client sends. The next line holds the codes of the server's replies.
constexpr std::uint8_t kDiceTable = 0x7D, kBets = 0x7E, kTeamDice = 0x87;
constexpr std::uint8_t kTableOpens = 154, kThrown = 155, kTeam = 171;
// Attribute codes inside the body of message 123, not message codes.
constexpr std::uint8_t kMoneyCode = 60, kPartyCode = 75;

}  // namespace

// The party number 7 has to agree in four places: the member's player record, his map record, the
// own attribute and the announcement. The announcement comes last, at 250 ms, after the member is
// known and on the map, and names the own id as leader.
ServerScene Scene(std::uint32_t ownId) {
  fixture::PlayerFields member;
  member.name = fixture::Gbk("赌友");
  member.party = kPartyId;
  fixture::ManFields man;
  man.x = 1100;
  man.y = 900;
  man.direction = 6;
  man.name = fixture::Gbk("赌友");
  man.party = kPartyId;
  const std::uint16_t map = play::kStartMap;
  return {std::string(kName),
          {{100, kPlayerRecord, fixture::BodyWriter().U32(kMemberId).Raw(fixture::PlayerRecord(member)).Body(),
            "dice: the member's player record"},
           {150, kManEnters, fixture::BodyWriter().U32(kMemberId).U16(map).Raw(fixture::ManRecordFull(man)).Body(),
            "dice: the member comes onto the map"},
           {200, kOwnAttributes,
            fixture::BodyWriter().U8(kMoneyCode).Flagged(kMoney).U8(kPartyCode).Flagged(kPartyId).Body(),
            "dice: the own money and party set"},
           {250, kPartyAnnounced, fixture::BodyWriter().U16(kPartyId).U32(ownId).Text8("同乐").Body(),
            "dice: the party announced, led by the own character"}}};
}

// Grants the effect for one event on one map and returns an empty list for any other talk. The
// event number is 16 bits here but is written as 32 bits in the record.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects,
                       fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleDiceEffect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  Answer a;
  // Requires a body of exactly one byte. A longer or empty 0x7D body passes both this test and the
  // next and ends as no answer at the kTeamDice check.
  if (code == kDiceTable && b.size() == 1) {
    switch (static_cast<std::uint8_t>(b[0])) {
      case 0:
        a.note = "dice: the table left (0x7D 0x00)";
        return a;
      case 1:
        a.note = "dice: the table asked (0x7D 0x01)";
        a.steps.push_back({0, kTableOpens, fixture::DiceTableOpens(1), "dice: the single table opens (154/1)"});
        return a;
      case 2:
        a.note = "dice: the team table asked (0x7D 0x02)";
        // The reply's number is not the request's: table 2 is asked for, and the team table opens
        // with 3.
        a.steps.push_back({0, kTableOpens, fixture::DiceTableOpens(3), "dice: the team table opens (154/3)"});
        return a;
      default:
        return std::nullopt;
    }
  }
  // The bets are noted in hex but not evaluated, and even an empty body gets a throw. The dice are
  // 3, 5 and 6 each time and the money sent is the new total, 51000, not the gain.
  if (code == kBets) {
    a.note = "dice: bets " + ToHex(b) + " (0x7E)";
    // The bets went out of the money already: they come back with the win.
    a.steps.push_back({0, kThrown, fixture::DiceThrown(kDice[0], kDice[1], kDice[2], kMoney + kWin),
                       "dice: the throw (155)"});
    return a;
  }
  if (code != kTeamDice || b.empty()) return std::nullopt;
  switch (static_cast<std::uint8_t>(b[0])) {
    case 1: {
      // One byte of sub-code and four of stake are needed. Further bytes show up in the note but
      // do not change the stake.
      if (b.size() < 5) return std::nullopt;
      const auto stake = static_cast<std::uint32_t>(DWordOf(b.substr(1, 4)));
      a.note = "dice: the leader's stake " + ToHex(b.substr(1)) + " (0x87 0x01)";
      a.steps.push_back({0, kTeam, fixture::TeamDiceValue(4, stake), "dice: the stake set (171/4)"});
      // The member confirms 300 ms after the stake is set, so the confirmation follows the value
      // it refers to.
      a.steps.push_back({300, kTeam, fixture::TeamDicePlayer(1, kMemberId), "dice: the member confirms (171/1)"});
      return a;
    }
    case 2:
      a.note = "dice: the stake confirmed (0x87 0x02)";
      // Same row as the member's confirmation, told apart by the player id.
      a.steps.push_back({0, kTeam, fixture::TeamDicePlayer(1, ownId), "dice: the own confirmation (171/1)"});
      return a;
    case 3:
      a.note = "dice: a throw (0x87 0x03)";
      a.steps.push_back({0, kTeam, fixture::TeamDiceThrew(ownId, kOwnDice[0], kOwnDice[1]), "dice: the own throw (171/3)"});
      return a;
    // The end of the own roll drives the rest of the game. The member throws 2 and 1 after 100 ms,
    // against the own 6 and 5; the money follows at 1000 ms and the end at 1050 ms, so the total
    // arrives before the game closes. That total is 51000 whatever stake was set.
    case 4:
      a.note = "dice: the roll ended (0x87 0x04)";
      a.steps.push_back({100, kTeam, fixture::TeamDiceThrew(kMemberId, kMemberDice[0], kMemberDice[1]),
                         "dice: the member's throw (171/3)"});
      a.steps.push_back({1000, kTeam, fixture::TeamDiceValue(5, kMoney + kWin), "dice: the money (171/5)"});
      a.steps.push_back({1050, kTeam, fixture::TeamDiceSignal(9), "dice: the game ends (171/9)"});
      return a;
    default:
      return std::nullopt;
  }
}

// Returns two scenes whose steps all have time 0 and an empty note, since they serve as sample
// input and not as a course of play. A new reply in AnswerRequest has to be added here by hand to
// be covered.
std::vector<ServerScene> AnswerSeeds(std::uint32_t ownId) {
  using fixture::BodyWriter;
  constexpr std::uint8_t kBought = 164, kDrawn = 165, kNews = 166, kHorseShark = 172;
  ServerScene dice{"dice-answers", {}};
  const auto add = [](ServerScene& scene, std::uint8_t code, Bytes body) { scene.steps.push_back({0, code, std::move(body), ""}); };
  add(dice, kTableOpens, fixture::DiceTableOpens(1));
  add(dice, kThrown, fixture::DiceThrown(kDice[0], kDice[1], kDice[2], kMoney + kWin));
  add(dice, kTableOpens, fixture::DiceTableOpens(3));
  add(dice, kTeam, fixture::TeamDiceValue(4, 1000));
  add(dice, kTeam, fixture::TeamDicePlayer(1, ownId));
  // Signals 6, 7 and 8, the stake changes and player row 2 are not among AnswerRequest's replies;
  // this list is where they get covered.
  add(dice, kTeam, fixture::TeamDiceSignal(6));
  add(dice, kTeam, fixture::TeamDiceThrew(ownId, kOwnDice[0], kOwnDice[1]));
  add(dice, kTeam, fixture::TeamDiceSignal(8));
  add(dice, kTeam, fixture::TeamDiceStakeChanged(1, 2000));
  add(dice, kTeam, fixture::TeamDiceStakeChanged(2, 0));
  add(dice, kTeam, fixture::TeamDiceValue(5, kMoney));
  add(dice, kTeam, fixture::TeamDiceSignal(9));
  add(dice, kTeam, fixture::TeamDicePlayer(2, kMemberId));
  add(dice, kTeam, fixture::TeamDiceSignal(7));
  add(dice, kBought, fixture::WordLotteryBought(40322, 12, 3, kMoney, 7));
  add(dice, kDrawn, fixture::WordLotteryDrawn(kMoney + kWin));
  add(dice, kNews, fixture::WordLotteryNews("开奖"));
  ServerScene horses{"horse-shark-answers", {}};
  // The first argument is the sub-code within message 172, and HorseSharkBody joins it to the
  // fields, so a row's fields must not repeat it.
  const auto row = [&](std::uint8_t sub, const Bytes& fields) { add(horses, kHorseShark, fixture::HorseSharkBody(sub, fields)); };
  row(3, BodyWriter().U32(ownId).U8(1).Body());
  row(4, BodyWriter().U16(9).Body());
  row(6, BodyWriter().U32(kMemberId).U8(2).Raw("Bay").Body());
  // Two records in one row, so that reading on from the first to the second is covered too.
  row(7, fixture::HorseRecords({{kMemberId, 1, 3, "Bay"}, {ownId, 2, 0, ""}}));
  row(11, BodyWriter().U32(ownId).U16(1200).U16(900).U16(1210).U16(905).U32(5).Body());
  row(12, BodyWriter().U8(30).Body());
  row(14, fixture::SharkRecord({.name = "Fin", .satiety = 40, .training = 100}));
  row(15, BodyWriter().U16(120).U8(1).U8(2).Body());
  row(18, BodyWriter().U8(50).Raw(Bytes(8, '\0')).Body());
  row(20, "Fin");
  row(22, BodyWriter().U8(1).U8(2).U8(3).U8(4).U8(0).Body());
  row(23, BodyWriter().U8(1).Body());
  row(28, BodyWriter().U8(1).Body());
  row(33, BodyWriter().U8(1).Body());
  row(38, BodyWriter().U8(1).Body());
  row(50, BodyWriter().U32(kMoney).Body());
  row(53, BodyWriter().U16(40322).U16(1).U8(0).Body());
  // A row without fields, unlike those above it.
  row(17, {});
  return {dice, horses};
}

}  // namespace xv::test_server::dice_scene
