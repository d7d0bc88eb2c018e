/*
 * Starts a different minigame with each talk to the sample NPC. The three scenes carry no steps of
 * their own; the games come from TalkAnswer, which picks one from the number of talks its caller
 * passes in and keeps no count itself.
 */
#include "test_server/scene_duel_games.h"

#include <iterator>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/contest_bodies.h"
#include "make_sample_data/sample_duel_games.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::duel_games_scene {
namespace {

constexpr std::uint8_t kDuelMapEvent = 100, kDuelEventGame = 180;
constexpr std::uint8_t kDuelEventPhase = 1, kDuelEventShown = 1, kDuelEventGameKind = 3;

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }
ServerScene SpotScene() { return {std::string(kSpotName), {}}; }
ServerScene PuzzlesScene() { return {std::string(kPuzzlesName), {}}; }

// A count of 0 stands for the first talk. Another map or event gives an empty reply, with neither
// records nor a note.
TalkReply TalkAnswer(std::uint16_t map, std::uint16_t event, int talks) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  using fixture::BodyWriter;
  using fixture::EventBody;
  if (talks == 0) {
    // The drinking contest takes two records, the kind of game first and its three values second,
    // and both are returned in that order.
    const Bytes kind =
        EventBody(kDuelMapEvent, BodyWriter().U8(kDuelEventPhase).U8(kDuelEventShown).U8(kDuelEventGameKind).Body());
    const Bytes game =
        EventBody(kDuelEventGame, BodyWriter().U16(kEventValues[0]).U16(kEventValues[1]).U16(kEventValues[2]).Body());
    return {{ServerRecord(fixture::kEventMessage, kind), ServerRecord(fixture::kEventMessage, game)},
            "duel games: the talk starts the event's drinking contest (169/100 kind 3, 169/180)"};
  }
  struct Grant {
    std::int32_t effect;
    const char* game;
  };
  // The order of this table is the order in which the games come up. A new entry joins the cycle
  // by itself, as the size is taken from the array.
  static constexpr Grant kGrants[] = {{sample::kSampleBallDuelEffect, "the falling-ball duel"},
                                      {sample::kSampleSpotDifferenceEffect, "spot the difference"},
                                      {sample::kSampleAcupointEffect, "the acupoint lights"},
                                      {sample::kSampleHealingEffect, "the healing game"},
                                      {sample::kSampleNeedleEffect, "the needle tattoo"}};
  // Talks 1 to 5 give entries 0 to 4, and talk 6 starts over with the falling-ball duel. The
  // contest of talk 0 is not part of the cycle.
  const Grant& grant = kGrants[static_cast<std::size_t>(talks - 1) % std::size(kGrants)];
  const Bytes body = BodyWriter().U32(event).U16(static_cast<std::uint16_t>(grant.effect)).Body();
  return {{ServerRecord(play::kSceneEffects, body)}, std::string("duel games: the talk is granted ") + grant.game};
}

}  // namespace xv::test_server::duel_games_scene
