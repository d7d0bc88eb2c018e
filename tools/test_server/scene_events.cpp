/*
 * Plays the quiz, clan battle and holy beast events from three sides. Scene and HolyBeastScene
 * return steps that run on a timer, TalkAnswer grants the woodcutter's effects, and AnswerRequest
 * reports the client's requests and replies to some of them. The replies are fixed samples: no
 * score, match or camp is remembered between requests. The one thing kept from call to call is the
 * talk counter in TalkAnswer.
 */
#include "test_server/scene_events.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/event_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_npc_services.h"
#include "test_server/play_mode.h"
#include "test_server/scene_hall.h"
#include "test_server/server_wire.h"

namespace xv::test_server::events_scene {
namespace {

constexpr std::uint8_t kActivity = 50, kEvent = 169, kEventRequest = 0x31;
// The late steps wait ten minutes, far behind the question at 400 ms, so they do not disturb a
// normal run.
constexpr int kLateMs = 600000, kBeastsMs = 300;
constexpr std::uint8_t kRolePlayCode = 0x9B, kRolePlayChoice = 0x1A, kBeastWindow = 0x21;
constexpr std::uint32_t kOtherOpener = 20001;
constexpr std::uint8_t kAnswer = 0x09, kOpenMatch = 0x16, kJoinMatch = 0x17, kPickField = 0x1A, kEndMatch = 0x1B, kNpcRequest = 0x1C;

// Writes two lower-case digits for each byte, the high half first: the byte 0x9B becomes "9b".
// Empty input gives an empty string.
std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : bytes) {
    out += kDigits[(static_cast<unsigned char>(c) >> 4) & 0xF];
    out += kDigits[static_cast<unsigned char>(c) & 0xF];
  }
  return out;
}

}  // namespace

ServerScene Scene() {
  // The steps stand in rising order of time, and the late ones share a single time. In the labels,
  // the number after the slash is the sub code inside the body, which is why FamousIdBody and
  // ActivityBody are handed 35, 40 or 41 directly.
  return {std::string(kName),
          {{kBeastsMs, kEvent, fixture::HolyBeastZonesBody({{.zone = 1, .kind = 2, .level = 3}}),
            "events: the zones' holy beasts (169/51)"},
           {kQuestionMs, kActivity,
            fixture::QuizQuestionBody("江湖中哪一门派以剑法闻名？", {"少林", "华山", "丐帮", "明教"}),
            "events: a quiz question (50/12)"},
           // Long after the scripted steps: the other rows once each, for the message fuzzing's seeds.
           {kLateMs, kActivity, fixture::QuizScoreBody(3, 300), "events: the quiz score (50/15)"},
           {kLateMs, kActivity, fixture::QuizPrizesBody({{48015, 1}, {48015, 2}}), "events: the quiz prizes (50/16)"},
           {kLateMs, kActivity, fixture::QuizSignUpBody(1, 5000), "events: the quiz sign-up (50/17)"},
           {kLateMs, kActivity, fixture::QuizArenaBody(2), "events: the quiz arena flag (50/45)"},
           {kLateMs, kActivity, fixture::QuizVerdictBody(1), "events: a quiz verdict (50/13)"},
           {kLateMs, kActivity, fixture::FamousMatchListBody({{.match = 1, .opener = 20001, .camps = {1, 0, 0}}}),
            "events: the clan battle matches (50/31)"},
           {kLateMs, kActivity, fixture::FamousJoinWindowBody(1, 120, {{20001, 1}}), "events: a joiner's camp window (50/33)"},
           {kLateMs, kActivity, fixture::FamousJoinResultBody(1, 20002, 2), "events: a member joins (50/34)"},
           {kLateMs, kActivity, fixture::FamousIdBody(35, 20002), "events: a member leaves (50/35)"},
           {kLateMs, kActivity, fixture::FamousKillsBody({{20001, 2}}), "events: the kill counts (50/38)"},
           {kLateMs, kActivity, fixture::FamousSpoilsBody(500), "events: the spoils money (50/39)"},
           {kLateMs, kActivity, fixture::FamousIdBody(40, 20001), "events: one left the battle (50/40)"},
           {kLateMs, kActivity, fixture::ActivityBody(41), "events: too few (50/41)"},
           {kLateMs, kActivity, fixture::ActivityBody(46, "\x01"), "events: the battle is full (50/46)"},
           {kLateMs, kActivity, fixture::ActivityBody(37), "events: the match closed (50/37)"},
           {kLateMs, kEvent, fixture::HolyBeastZonesBody({{.zone = 1, .kind = 2, .level = 3}}), "events: the beasts (169/51)"},
           {kLateMs, kEvent, fixture::HolyBeastFeedBody(53, 10, 900), "events: a feed report (169/53)"},
           {kLateMs, kEvent, fixture::HolyBeastFeedBody(54, 20, 920), "events: a feed notice (169/54)"}}};
}

ServerScene HolyBeastScene(std::uint32_t ownId) {
  // The hall's steps are kept as they are and the beast's are added behind them. The name has to
  // be replaced, or the scene would go by the hall's. The beast is raised together with the hall's
  // layout and fed 50 ms later, so the feed total finds a raised beast.
  ServerScene scene = hall_scene::Scene(ownId);
  scene.name = std::string(kHolyBeastName);
  scene.steps.push_back({hall_scene::kLayoutMs, kEvent, fixture::HolyBeastZonesBody({{.zone = 1, .kind = 2, .level = 3}}),
                         "holy-beast: the first zone's beast raised (169/51)"});
  // Fed in the hall: the hall's zone takes the total, which fills half the third level's bar.
  scene.steps.push_back({hall_scene::kLayoutMs + 50, kEvent, fixture::HolyBeastFeedBody(53, 500, 50000),
                         "holy-beast: the beast's feed total (169/53)"});
  return scene;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  // This check stands before the counter, so talks or events of other maps do not shift the turn.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The counter lives as long as the process and is shared by all callers. Even values grant the
  // clan battle and odd ones the role-play: talks 1, 3, 5 bring the first, talks 2, 4, 6 the
  // second. A new connection to the same running server goes on from where the count stands.
  static int talks = 0;
  const std::int32_t effect = talks++ % 2 == 0 ? sample::kSampleClanBattleEffect : sample::kSampleRolePlayEffect;
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // The message code must be tested along with the sub code, because 0x1A is used twice: under
  // 0x9B it is the role-play choice, under 0x31 the battlefield change. The notes give both
  // numbers in decimal, so 0x9B 0x1A reads 155/26.
  if (code == kRolePlayCode && !b.empty() && static_cast<std::uint8_t>(b[0]) == kRolePlayChoice)
    return Answer{"events: the role-play choice " + Hex(b.substr(1)) + " (155/26)", {}};
  if (code == kRolePlayCode && !b.empty() && static_cast<std::uint8_t>(b[0]) == kBeastWindow)
    return Answer{"events: the holy-beast window opened (155/33)", {}};
  if (code != kEventRequest || b.empty()) return std::nullopt;
  Answer a;
  switch (static_cast<std::uint8_t>(b[0])) {
    case kAnswer:
      a.note = "events: the quiz answer " + Hex(b.substr(1)) + " (49/9)";
      // The totals are the same whatever was answered; the answer itself shows only in the note.
      a.steps.push_back({0, kActivity, fixture::QuizTotalsBody(1, 0, 12), "events: the quiz totals (50/14)"});
      return a;
    case kOpenMatch:
      a.note = "events: a clan battle match opened (49/22)";
      a.steps.push_back({0, kActivity, fixture::FamousOpenBody(1, kMatch, kCountdown), "events: the opener's camp window (50/32)"});
      return a;
    case kJoinMatch:
      a.note = "events: a match joined " + Hex(b.substr(1)) + " (49/23)";
      return a;
    case kPickField:
      a.note = "events: the battlefield " + Hex(b.substr(1)) + " (49/26)";
      // Bytes 2 and 3 are sent back as they came, so 1A 02 05 00 is answered with 05 00. A shorter
      // body is reported but gets no reply, since there would not be two bytes to return.
      if (b.size() >= 4)
        a.steps.push_back({0, kActivity, fixture::ActivityBody(36, b.substr(2, 2)), "events: the battlefield changed (50/36)"});
      return a;
    case kEndMatch:
      a.note = "events: the opener ends the match " + Hex(b.substr(1)) + " (49/27)";
      return a;
    case kNpcRequest:
      a.note = "events: the clan battle NPC " + Hex(b.substr(1)) + " (49/28)";
      // Only a request whose second byte is 1 asks for the match list; other values are reported
      // without a reply.
      if (b.size() >= 2 && b[1] == '\x01')
        a.steps.push_back({0, kActivity, fixture::FamousMatchListBody({{.match = 1, .opener = kOtherOpener, .camps = {2, 1, 0}}}),
                           "events: the clan battle matches (50/31)"});
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::events_scene
