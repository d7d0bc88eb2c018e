/*
 * Answers the client's contest messages for two scenes, each in its own namespace. In the
 * tournament, timed notices come first, a talk grants the window's service, and the window's
 * queries lead through a line-up and role choice to the prize order. The duel part only reacts:
 * its timed steps are not built here. Both handlers share the command 0x9B, tell requests apart by
 * the first body byte, and keep no state between calls.
 */
#include "test_server/scene_contests.h"

#include "core/item_ids.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/contest_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server {
namespace {

using fixture::BodyWriter;
using fixture::EventBody;
using fixture::kEventMessage;

constexpr std::uint8_t kContestCommand = 0x9B;
constexpr std::uint8_t kNpcQuery = 13, kDuelChallenge = 20, kDuelAnswer = 21;
constexpr std::uint8_t kPrizeOrder = 6, kLeaveRoleChoice = 19, kPrizeGroup = 1;
constexpr std::uint8_t kDuelAccepted = 49, kActivity = 50, kEncounterBattle = 22;

// Writes two digits for each byte, high half first, so 9B 0D becomes "9B0D". The loop variable is
// unsigned because a negative char would index outside the digit table. Empty input gives an empty
// string.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

}  // namespace

namespace tournament_scene {

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kEventMessage, EventBody(12, BodyWriter().U8(2).Body()), "tournament: signed up (169/12)"});
  scene.steps.push_back({120, kEventMessage, EventBody(13, BodyWriter().U8(3).Body()), "tournament: no team to delete (169/13)"});
  scene.steps.push_back({140, kEventMessage, EventBody(5, BodyWriter().U8(0).U8(0).Body()), "tournament: no tournament (169/5)"});
  scene.steps.push_back({160, kEventMessage, EventBody(6, BodyWriter().U16(0).U16(1).Body()), "tournament: no season held (169/6)"});
  // Puts player 20031 in role 5 and 20032 in role 6; the next step, 20 ms later, reports that same
  // role 5 as taken.
  scene.steps.push_back({180, kEventMessage, fixture::RoleRecords(24, {{20031, 5}, {20032, 6}}), "tournament: the line-up (169/24)"});
  scene.steps.push_back({200, kEventMessage, EventBody(23, BodyWriter().U8(5).Body()), "tournament: role 5 taken (169/23)"});
  return scene;
}

// Only the service is granted here; the window's content comes later, through the queries
// AnswerRequest handles.
std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(play::kSceneEffects, BodyWriter()
                                          .U32(event)
                                          .U16(static_cast<std::uint16_t>(sample::kSampleTournamentEffect))
                                          .Body())};
}

std::optional<ContestAnswer> AnswerRequest(std::uint8_t code, std::string_view body) {
  if (code != kContestCommand || body.empty()) return std::nullopt;
  // Leaving the role choice ends the match here: the player is among the first three and orders
  // the prizes, of which the server offers the group's fifth and first.
  if (static_cast<std::uint8_t>(body[0]) == kLeaveRoleChoice) {
    ContestAnswer a;
    a.note = "tournament: the role choice left";
    // Groups are numbered from one and rows from zero, so group 1 is row 0. Likewise group[4] is
    // the fifth item, offered ahead of the first.
    const auto& group = kListedItemRows[kPrizeGroup - 1];
    a.steps.push_back({100, kEventMessage, fixture::PrizeAnswer(kPrizeGroup, 0, {group[4], group[0]}),
                       "tournament: the prizes to order (169/7)"});
    return a;
  }
  if (static_cast<std::uint8_t>(body[0]) == kPrizeOrder) {
    ContestAnswer a;
    // A body with nothing after the command byte is accepted, since substr(1) of a one-byte view
    // is empty.
    a.note = "tournament: prize order " + Hex(body.substr(1));
    return a;
  }
  // The query kind is the second byte, so a shorter body is refused before it is read.
  if (body.size() < 2 || static_cast<std::uint8_t>(body[0]) != kNpcQuery) return std::nullopt;
  const auto kind = static_cast<std::uint8_t>(body[1]);
  ContestAnswer a;
  a.note = "tournament: query " + Hex(body);
  // Kinds other than 5 and 6 keep the note but get no reply.
  if (kind == 5) {
    a.steps.push_back({0, kEventMessage,
                       EventBody(18, fixture::NameFields({kOwnTeamMembers[0], kOwnTeamMembers[1], kOwnTeamMembers[2]})),
                       "tournament: the own team's members (169/18)"});
  } else if (kind == 6) {
    a.steps.push_back({0, kEventMessage, EventBody(19, fixture::NameFields({"赵六", "孙七"})),
                       "tournament: the named player's team (169/19)"});
    // The delays of 0, 100 and 200 ms keep the order team, battle, line-up. The line-up comes last
    // because it opens the role choice, and leaving that choice brings the client back to the
    // prize branch above.
    a.steps.push_back({100, kActivity, BodyWriter().U8(kEncounterBattle).U8(1).Body(),
                       "tournament: the encounter battle with NPC 12021 (50/22)"});
    a.steps.push_back({200, kEventMessage, fixture::RoleRecords(21, {{kLineUpPlayer, 0}}),
                       "tournament: the line-up of one player opens the role choice (169/21)"});
  }
  return a;
}

}  // namespace tournament_scene

namespace duel_scene {

std::optional<ContestAnswer> AnswerRequest(std::uint8_t code, std::string_view body) {
  ContestAnswer a;
  // The acceptance has a message code of its own, so it must be tested before the check that turns
  // away everything but 0x9B. Its body is only printed and may be empty.
  if (code == kDuelAccepted) {
    a.note = "duel: challenge accepted " + Hex(body);
    a.steps.push_back({200, kEventMessage, fixture::DuelInvitation(false, kChallengerId),
                       "duel: the challenger's invitation (169/33)"});
    return a;
  }
  if (code != kContestCommand || body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  if (sub == kDuelChallenge) {
    a.note = "duel: own challenge " + Hex(body);
    // The outcome names the fixed challenger, whatever opponent the request's body carries.
    a.steps.push_back({100, kEventMessage, fixture::DuelOutcome(false, kChallengerId, 6), "duel: the fight starts (169/34)"});
    return a;
  }
  if (sub == kDuelAnswer) {
    a.note = "duel: invitation answered " + Hex(body);
    return a;
  }
  return std::nullopt;
}

}  // namespace duel_scene

}  // namespace xv::test_server
