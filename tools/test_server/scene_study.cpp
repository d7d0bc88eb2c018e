/*
 * Prepares a character for studying and restoring, then answers his requests with fixed results.
 * Scene sends the attributes and the healing art once, TalkAnswer grants the study effect at the
 * woodcutter, and Answer replies to the map, inner-force and study messages. Nothing is remembered
 * between requests, so each answer is worked out from the constants and the request alone.
 */
#include "test_server/scene_study.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_study.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::study_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kAttributes = 123, kStudyArt = 0x5E, kStudied = 104, kMapRequest = 0x7A, kMapMarks = 149;
constexpr std::uint8_t kLearningPointsCode = 40, kReadingLevelCode = 170, kExperienceCode = 43;
constexpr std::uint8_t kSetArt = 128, kUseForce = 0x62, kRestored = 143;
constexpr std::uint8_t kArtSlot = 110, kInnerForceSlot = 5;
constexpr std::uint8_t kJingCode = 22, kInnerForceShareCode = 175;
constexpr std::uint32_t kWholeInnerForce = 100;
// The sample character's other pools, as the world entry gives them.
constexpr std::uint32_t kSampleQi = 200, kSampleInnerForce = 50;
constexpr std::uint16_t kSampleShen = 100;
constexpr std::size_t kStudyBodyBytes = 10;

// Low byte first, with no bounds check: the caller tests the body's size beforehand.
std::uint16_t StudyWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

std::vector<items_scene::WorldItem> Items() { return {{sample::kSampleManualItem, 0, 1}}; }

std::vector<items_scene::WorldItem> SectManualItems() { return {{sample::kSampleSectManualItem, 0, 0}}; }

ServerScene SectManualScene() { return {std::string(kSectManualName), {}}; }

ServerScene Scene(std::uint32_t) {
  ServerScene scene{std::string(kName), {}};
  // The first pair spells out its type so that the type of the whole list can be deduced; the bare
  // braces after it rely on that. Each pair becomes one record of code, a zero byte and a 32-bit
  // value.
  for (const auto& [code, value] : {std::pair<std::uint8_t, std::uint32_t>{kLearningPointsCode, kLearningPoints},
                                    {kReadingLevelCode, kReadingLevel},
                                    {kExperienceCode, kExperience},
                                    {kJingCode, kJingBeforeRestoring},
                                    {kInnerForceShareCode, kWholeInnerForce}})
    scene.steps.push_back({100, kAttributes, BodyWriter().U8(code).U8(0).U32(value).Body(),
                           "study: attribute " + std::to_string(code) + " := " + std::to_string(value) + " (123)"});
  // The art with its level is queued before the record that puts it in the slot. Both have the
  // same delay, so their order in the list is what places the learning first.
  scene.steps.push_back({100, kSetArt, BodyWriter().U16(kHealingArt).U16(kHealingArtLevel).U32(1).Body(),
                         "study: art " + std::to_string(kHealingArt) + " at level " + std::to_string(kHealingArtLevel) + " (128)"});
  scene.steps.push_back({100, kArtSlot, BodyWriter().U8(kInnerForceSlot).U16(kHealingArt).Body(),
                         "study: art " + std::to_string(kHealingArt) + " in the internal-force slot (110)"});
  return scene;
}

// Returns nullopt for a message that is not the scene's, whereas an answer with a note and no
// steps means that the message was recognised but gets no reply.
std::optional<StudyAnswer> Answer(std::uint8_t code, std::string_view body) {
  if (code == kMapRequest) {
    // The marks are written one after another as three words each, with no count in front. The
    // note names the number 3 in plain text, so a change to kMarks has to be made there too.
    BodyWriter marks;
    for (const Mark& m : kMarks) marks.U16(m.map).U16(m.x).U16(m.y);
    return StudyAnswer{"study: the map request is answered by 3 marks (149)",
                       {{0, kMapMarks, marks.Body(), "study: the marks (149)"}}};
  }
  // A restoring use of inner force (kind 2..4, then the action serial) restores 精 to the full.
  if (code == kUseForce && !body.empty()) {
    // Kinds outside 2 to 4 are only reported. For the others the record carries all the pools
    // together, so qi, shen and inner force are repeated at their sample values while 精 alone
    // rises.
    const auto kind = static_cast<std::uint8_t>(body[0]);
    StudyAnswer answer{"study: inner force use " + std::to_string(kind) + " (0x62)", {}};
    if (kind >= 2 && kind <= 4)
      answer.steps.push_back({0, kRestored,
                              BodyWriter().U16(kJingRestored).U32(kSampleQi).U16(kSampleShen).U32(kSampleInnerForce)
                                  .U32(0).U16(0).Body(),
                              "study: 精 restored to " + std::to_string(kJingRestored) + " (143)"});
    return answer;
  }
  // Ten bytes are required although only the first six are read: teacher, art and points.
  if (code != kStudyArt || body.size() < kStudyBodyBytes) return std::nullopt;
  const std::uint16_t teacher = StudyWord(body, 0), art = StudyWord(body, 2), points = StudyWord(body, 4);
  StudyAnswer answer{"study: request at " + std::to_string(teacher) + " for art " + std::to_string(art) + " x" +
                         std::to_string(points) + " (0x5E)",
                     {}};
  // Whatever art is asked for comes back at the same level and proficiency. The points left are
  // counted from the starting 5000 each time: a request for 200 is answered with 4800, and so is a
  // second one.
  answer.steps.push_back({0, kStudied,
                          BodyWriter().U16(art).U16(kStudiedLevel).U32(kStudiedProficiency)
                              .U16(static_cast<std::uint16_t>(kLearningPoints - points)).U16(kJingAfter).Body(),
                          "study: art " + std::to_string(art) + " to level " + std::to_string(kStudiedLevel) + " (104)"});
  return answer;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  // Only the sample woodcutter's event on the sample map grants the effect; other talks get an
  // empty list.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  const Bytes granted =
      BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleStudyEffect)).Body();
  return {ServerRecord(play::kSceneEffects, granted)};
}

}  // namespace xv::test_server::study_scene
