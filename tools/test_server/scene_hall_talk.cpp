/*
 * Builds the timed opening steps of two talk scenes and turns the client's later requests into
 * further steps. Scene and StoryScene supply what runs on the server's clock, while AnswerRequest
 * and StoryAnswer choose a reply from the message code, the first body byte and, for most
 * requests, the exact body length. Nothing is remembered between requests, so a reply does not
 * depend on whether the earlier stages took place. An empty optional means the message did not
 * match, which differs from an Answer that has a note but no steps.
 */
#include "test_server/scene_hall_talk.h"

#include <cstring>

#include "core/quiz_constants.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/org_bodies.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::hall_talk_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kActivity = 181, kOwnAttributes = 123, kOrgFounded = 79, kHallCommand = 0x94;
constexpr std::uint8_t kTalk = 9, kBooking = 11, kBookingResult = 12, kQuiz = 15, kLanterns = 17, kRiddles = 19,
                       kRiddle = 22, kAnswered = 23;
constexpr std::uint8_t kBook = 10, kQuizAnswer = 14, kLanternClick = 15, kRiddleAnswer = 16;
constexpr std::uint16_t kOrgId = 3;
constexpr std::uint8_t kEvent = 169, kStorySubCode = 46, kEstate = 188, kEncounterSubCode = 61;
constexpr std::uint8_t kTaskCommand = 0x9B, kTaskSubCode = 0x1C, kHomeCommand = 0x9E, kEncounterAnswer = 0x36;
// The three pools sum to 600. The riddle's code is made for this number alone, while the quiz adds
// the money to it and works with 1600.
constexpr std::int64_t kNumber = kMaxJing + kMaxQi + kMaxShen;

// Days since 30 December 1899: 1 May 2010 and its 20:00.
constexpr double kMay1st2010 = 40299.0;

// Copies the value's memory as it stands, so the eight bytes go out in the host's byte order.
Bytes DoubleBytes(double v) {
  Bytes out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}

Bytes SiegeTimes() {
  BodyWriter w;
  w.U8(kTalk);
  for (int hall = 1; hall <= 8; ++hall) {
    // Whole days plus a fraction of a day: hall 2 gets 40299 + 20/24, and hall 5 gets 40300 +
    // 22/24, which is 2 May at 22:00. The other six halls send 0.
    const double when = hall == 2 ? kMay1st2010 + 20.0 / 24 : hall == 5 ? kMay1st2010 + 1 + 22.0 / 24 : 0;
    // Every hall takes nine bytes, even one without a time, since an entry carries no hall number
    // and is known by its position.
    w.U8(0).Raw(DoubleBytes(when));
  }
  return w.Body();
}

Bytes QuizStart() {
  BodyWriter w;
  w.U8(kQuiz);
  // A code puts the right answer at the wanted place only for the number it was made for, here
  // 1600. The client must therefore hold exactly the pools and money that Scene sends.
  for (int place : kQuizPlaces) w.U8(static_cast<std::uint8_t>(QuizCodeForPosition(kNumber + kMoney, place)));
  return w.Body();
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kOrgFounded, fixture::OrgFoundedBody(ownId, kOrgId, "青龙帮"), "hall talk: the own organisation founded (79)"});
  // These are the same constants the quiz and riddle codes are made from. They go out at 150 ms,
  // ahead of the talk at 300 ms, so the client has them before any question arrives.
  constexpr std::pair<std::uint8_t, std::uint32_t> kPools[] = {{21, kMaxJing}, {23, kMaxQi}, {25, kMaxShen}, {60, kMoney}};
  for (const auto& [code, value] : kPools)
    scene.steps.push_back({150, kOwnAttributes, BodyWriter().U8(code).Flagged(value).Body(), "hall talk: an own attribute (123)"});
  scene.steps.push_back({kTalkMs, kActivity, SiegeTimes(), "hall talk: the keeper's talk (181/9)"});
  // The date is sent as a whole day number: 40299 + 3 = 40302, or 4 May 2010, which still fits in
  // 16 bits.
  scene.steps.push_back({kBookingMs, kActivity, BodyWriter().U8(kBooking).U16(static_cast<std::uint16_t>(kMay1st2010) + 3).U8(3).U8(2).U8(3).U8(5).Body(),
                         "hall talk: the booking window (181/11)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  // The empty check has to come before the sub-code is read from b[0].
  if (code != kHallCommand || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string hex = ToHex(b);
  Answer a;
  if (sub == kBook && b.size() == 2) {
    a.note = "hall talk: siege time booked " + hex + " (0x94 10)";
    a.steps.push_back({0, kActivity, BodyWriter().U8(kBookingResult).U8(static_cast<std::uint8_t>(b[1])).U8(1).Body(),
                       "hall talk: the booking result (181/12)"});
    a.steps.push_back({500, kActivity, QuizStart(), "hall talk: a ten-question quiz (181/15)"});
    return a;
  }
  // Any body length is accepted here and the chosen answers are not marked; they appear only in
  // the note.
  if (sub == kQuizAnswer) {
    a.note = "hall talk: quiz answered " + hex + " (0x94 14)";
    a.steps.push_back({0, play::kOwnMapChange, BodyWriter().U16(sample::kSampleLanternGateId).U16(kGateX).U16(kGateY).U8(4).Body(),
                       "hall talk: the own character goes to the lantern gate 2808"});
    a.steps.push_back({map_change_scenes::kReadyAfterMs, play::kSceneReady, {}, "hall talk: gate ready"});
    a.steps.push_back({200, kActivity, BodyWriter().U8(kLanterns).Body(), "hall talk: the riddle lanterns (181/17)"});
    BodyWriter riddles;
    riddles.U8(kRiddles);
    // Sends 1, 2, 0, 4 and so on up to 20: the position is the lantern, and 0 in third place marks
    // the one already answered.
    for (std::uint16_t n = 1; n <= 20; ++n) riddles.U16(n == 3 ? 0 : n);
    a.steps.push_back({200, kActivity, riddles.Body(), "hall talk: the riddles hung (181/19)"});
    return a;
  }
  if (sub == kLanternClick && b.size() == 2) {
    a.note = "hall talk: lantern " + std::to_string(static_cast<std::uint8_t>(b[1])) + " clicked (0x94 15)";
    // Whichever lantern was clicked, the code is the same one, made for 600 without the money and
    // for place 2; just the echoed lantern number changes.
    a.steps.push_back({0, kActivity,
                       BodyWriter().U8(kRiddle).U8(static_cast<std::uint8_t>(b[1])).U8(static_cast<std::uint8_t>(QuizCodeForPosition(kNumber, kRiddlePlace))).Body(),
                       "hall talk: the lantern's riddle (181/22)"});
    return a;
  }
  if (sub == kRiddleAnswer && b.size() == 3) {
    a.note = "hall talk: riddle answered " + hex + " (0x94 16)";
    // The answer in b[2] is not compared with the right place, so every three-byte request is told
    // as answered by the own character.
    a.steps.push_back({0, kActivity, BodyWriter().U8(kAnswered).U8(static_cast<std::uint8_t>(b[1])).U32(ownId).U16(kPrizeItem).Body(),
                       "hall talk: the lantern answered (181/23)"});
    return a;
  }
  return std::nullopt;
}

ServerScene StoryScene() {
  ServerScene scene{std::string(kStoryName), {}};
  scene.steps.push_back({kStoryMs, kEvent, BodyWriter().U8(kStorySubCode).U8(kStoryNumber).U8(kStoryGroup).Body(),
                         "story talk: a story scene (169/46)"});
  return scene;
}

std::optional<Answer> StoryAnswer(std::uint8_t code, std::string_view b) {
  const std::string hex = ToHex(b);
  Answer a;
  // The two bytes after the sub-code are logged but not compared with the story's number and
  // group.
  if (code == kTaskCommand && b.size() == 3 && static_cast<std::uint8_t>(b[0]) == kTaskSubCode) {
    a.note = "story talk: the story ended " + hex + " (0x9B 0x1C)";
    a.steps.push_back({0, kEstate, BodyWriter().U8(kEncounterSubCode).U8(kEncounter).U8(kEncounterVariant).Body(),
                       "story talk: road encounter 1 (188/61)"});
    return a;
  }
  if (code == kHomeCommand && b.size() == 2 && static_cast<std::uint8_t>(b[0]) == kEncounterAnswer) {
    a.note = "story talk: the encounter answered " + hex + " (0x9E 0x36)";
    // Returned without steps: the request counts as recognised and is noted, yet nothing is sent
    // back.
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::hall_talk_scene
