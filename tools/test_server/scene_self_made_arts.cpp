/*
 * Builds the timed message bodies of the self-made arts exchange and turns matching requests into
 * a report line with replies. Scene lays its rows out on a running clock and appends BookSteps
 * where that clock stops; AnswerRequest adds FirstSetSteps once the book practice is asked for, so
 * the character is fitted for the first set only after that request. No state is kept between
 * calls, so a repeated request gets the same replies again. IsSelfChallengeBattle stands apart and
 * only recognises a battle number in a request body.
 */
#include "test_server/scene_self_made_arts.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_self_made_arts.h"

namespace xv::test_server::self_made_arts_scene {
namespace {

constexpr std::uint8_t kSelfMadeArts = 182, kAttributes = 123, kSkillValues = 118, kSetArt = 128, kArtSlot = 110;
constexpr std::uint8_t kArtRequest = 0x96, kSelfChallenge = 0x0D, kFinishOrdinary = 0x04, kCancelCreation = 0x0A;
constexpr std::uint8_t kFistType = 11, kInnerForce = 5;
constexpr std::uint8_t kItemList = 36, kLifeSkills = 189, kHomeCommand = 0x9E, kBookPracticeStart = 0x31, kPracticeGain = 19;
constexpr std::uint8_t kLifeSkillGroup = 190, kJing = 22;
constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
// The standing goes out 400 ms after the practice request and the leave to begin 200 ms later, at
// 600 ms, so the values are due before the first set may start.
constexpr int kStepMs = 20, kStandingMs = 400, kNewSetAfterMs = 200;

// One catalogue record: art id, group, second byte, four attributes, further byte, name.
void AddRecord(fixture::BodyWriter& w, std::uint16_t id, std::string_view gbkName) {
  w.U16(id).U8(1).U8(2).U8(81).U8(10).U8(90).U8(5).U8(7).FixedName(gbkName, 14);
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  int at = kFirstMs;
  // Each call stamps its row with the current time and then moves the clock on by 20 ms, so the
  // order of the calls is the order of sending. Ten calls from 100 ms put the last row at 280 and
  // leave `at` at 300 for the book steps.
  const auto step = [&](Bytes body, std::string note) {
    scene.steps.push_back({at, kSelfMadeArts, std::move(body), "self-made-arts: " + std::move(note)});
    at += kStepMs;
  };
  fixture::BodyWriter page;
  page.U8(3);
  AddRecord(page, 10001, "ArtOne");
  AddRecord(page, 10002, "ArtTwo");
  step(page.Body(), "the catalogue's first page (182/3)");
  step(fixture::BodyWriter().U8(16).U16(10003).U8(1).U8(2).U8(3).U8(4).U8(5).U8(6).U8(7).Raw("ArtThree").Body(),
       "one catalogue record (182/16)");
  step(fixture::BodyWriter().U8(1).U8(2).U8(5).Body(), "two wars run (182/1)");
  step(fixture::BodyWriter().U8(0).U8(3).Body(), "value slot 0 (182/0)");
  step(fixture::BodyWriter().U8(2).U16(500).Body(), "value slot 2 (182/2)");
  step(fixture::BodyWriter().U8(4).U8(1).Body(), "an ordinary art made (182/4)");
  step(fixture::BodyWriter().U8(13).U8(0).Body(), "the effect change failed (182/13)");
  step(fixture::BodyWriter().U8(14).U8(3).Body(), "a creation refused (182/14)");
  step(fixture::BodyWriter().U8(17).Body(), "the art flag ends (182/17)");
  step(fixture::BodyWriter().U8(20).U8(0).Body(), "no sea building (182/20)");
  for (SceneStep& book : BookSteps(at)) scene.steps.push_back(std::move(book));
  return scene;
}

// The three steps share one time and stand in the order book, life skill, attribute. Nine zero
// header bytes come before the single item record in the list body.
std::vector<SceneStep> BookSteps(int afterMs) {
  // The practice book, life skill 0 at a level the book fits and 精 enough to practise.
  return {{afterMs, kItemList,
           Bytes(kListHeaderBytes, '\0') + fixture::BodyWriter().U16(sample::kSamplePracticeBook).U16(0).U8(0).Body(),
           "self-made-arts: the practice book given (36)"},
          {afterMs, kSkillValues, fixture::BodyWriter().U8(kLifeSkillGroup).U8(0).U8(1).U8(0).U32(40).Body(),
           "self-made-arts: life skill 0 at 40 (118)"},
          {afterMs, kAttributes, fixture::BodyWriter().U8(kJing).U8(0).U32(100).Body(), "self-made-arts: 精 100 (123)"}};
}

std::vector<SceneStep> FirstSetSteps(int afterMs) {
  // The first set's standing: battle experience, fame, seasoning, insight and learning points.
  fixture::BodyWriter standing;
  // Pairs of attribute code and value. Each becomes one record of code, zero byte and 32-bit
  // value, so all five travel in a single attributes message.
  const std::pair<std::uint8_t, std::uint32_t> values[] = {{43, 6'000'000}, {61, 3'000}, {68, 3'000}, {32, 50}, {40, 65'300}};
  for (const auto& [code, value] : values) standing.U8(code).U8(0).U32(value);
  fixture::BodyWriter skills;
  for (const std::uint8_t skill : {kInnerForce, kFistType}) skills.U8(100).U8(skill).U8(1).U8(0).U32(60);
  return {{afterMs, kAttributes, standing.Body(), "self-made-arts: the first set's standing (123)"},
          {afterMs, kSkillValues, skills.Body(), "self-made-arts: inner force and fist at 60 (118)"},
          {afterMs, kSetArt, fixture::BodyWriter().U16(kFistArt).U16(60).U32(0).Body(), "self-made-arts: the fist art at 60 (128)"},
          {afterMs, kArtSlot, fixture::BodyWriter().U8(kFistType).U8(0).U16(kFistArt).Body(),
           "self-made-arts: the fist art equipped (110)"},
          {afterMs + kNewSetAfterMs, kSelfMadeArts, fixture::BodyWriter().U8(18).U8(0).Body(),
           "self-made-arts: the first set may begin (182/18)"}};
}

// The number is read from bytes 10 to 13, low byte first: 11002 is 0x2AFA and arrives as FA 2A 00
// 00. A body under 14 bytes is simply not the self-challenge.
bool IsSelfChallengeBattle(std::string_view b) {
  constexpr std::size_t kNumberAt = 10;
  constexpr std::uint32_t kSelfChallengeField = 11002;
  if (b.size() < kNumberAt + 4) return false;
  std::uint32_t number = 0;
  // The cast to an unsigned byte has to come first: where char is signed, FA would otherwise widen
  // to a negative number and set the higher bits of the result.
  for (std::size_t i = 0; i < 4; ++i) number |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[kNumberAt + i])) << (8 * i);
  return number == kSelfChallengeField;
}

// An empty optional means the request is not handled here; an Answer without steps means it is
// reported but gets no reply.
std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // Bytes 1 and 2 go into the report, hence the minimum of three. A shorter or different home
  // command falls through to the art request check below and ends as not handled.
  if (code == kHomeCommand && b.size() >= 3 && static_cast<std::uint8_t>(b[0]) == kBookPracticeStart) {
    Answer a{"self-made-arts: the book practice of life skill " + std::to_string(static_cast<std::uint8_t>(b[1])) + " upper " +
                 std::to_string(static_cast<std::uint8_t>(b[2])) + " (0x9E 0x31)",
             {{0, kLifeSkills, fixture::BodyWriter().U8(kPracticeGain).U16(sample::kSamplePracticeYield).U16(0).U8(1).Body(),
               "self-made-arts: the practice yields an item (189/19)"}}};
    // Then the character is fitted for the first set, which may begin.
    for (SceneStep& first : FirstSetSteps(kStandingMs)) a.steps.push_back(std::move(first));
    return a;
  }
  if (code != kArtRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  // The type byte is only reported. A request without it counts as type 0 and is won all the same.
  if (sub == kSelfChallenge)
    return Answer{"self-made-arts: the self-challenge (0x96 0x0D) type " + std::to_string(b.size() > 1 ? static_cast<std::uint8_t>(b[1]) : 0),
                  {{0, kSelfMadeArts, fixture::BodyWriter().U8(7).U8(1).U8(1).Body(), "self-made-arts: the self-challenge won (182/7)"}}};
  if (sub == kCancelCreation) return Answer{"self-made-arts: the creation cancelled (0x96 0x0A)", {}};
  if (sub != kFinishOrdinary) return std::nullopt;
  // Art word, type code, the four lights, the sound and the name.
  constexpr std::size_t kNameAt = 1 + 2 + 1 + 4 + 1;
  // The fixed part takes nine bytes and the name is whatever follows. Exactly nine bytes pass as
  // an empty name; fewer are reported but get no success reply.
  if (b.size() < kNameAt) return Answer{"self-made-arts: a short finish (0x96 0x04)", {}};
  // The reference is a word with its low byte first: the bytes 03 04 give 1027.
  std::string note = "self-made-arts: the art finished (0x96 0x04) reference " +
                     std::to_string(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8) + " type " +
                     std::to_string(static_cast<std::uint8_t>(b[3])) + " lights";
  for (std::size_t i = 4; i < 8; ++i) note += " " + std::to_string(static_cast<std::uint8_t>(b[i]));
  note += " sound " + std::to_string(static_cast<std::uint8_t>(b[8])) + " name bytes " + std::to_string(b.size() - kNameAt);
  return Answer{note, {{0, kSelfMadeArts, fixture::BodyWriter().U8(4).U8(1).Body(), "self-made-arts: the art made (182/4)"}}};
}

}  // namespace xv::test_server::self_made_arts_scene
