/*
 * Prepares a character for studying an art offline and reports the request that follows. Scene
 * queues the item, the art, the skill and the experience at one step time, in that order;
 * AnswerRequest only reads the later request and keeps no state between calls.
 */
#include "test_server/scene_offline_study.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_offline_study.h"

namespace xv::test_server::offline_study_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kItemList = 36, kSetArt = 128, kSkillValues = 118, kAttributes = 123;
constexpr std::uint8_t kActivity = 0x31, kStudyRequest = 168, kExperienceCode = 43, kBasicSword = 2;
constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
constexpr std::uint16_t kArtLevel = 10;
constexpr std::uint32_t kExperience = 400000, kSwordLevel = 80;
constexpr int kGivenMs = 100;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  // The item entry must start after the nine filler bytes, so the zero header stays in front even
  // though its content does not matter.
  scene.steps.push_back({kGivenMs, kItemList,
                         Bytes(kListHeaderBytes, '\0') + BodyWriter().U16(sample::kSampleOfflineStudyItem).U16(0).U8(0).Body(),
                         "offline_study: the study item given (36)"});
  scene.steps.push_back({kGivenMs, kSetArt, BodyWriter().U16(kStudiedArt).U16(kArtLevel).U32(1).Body(),
                         "offline_study: art 1206 at level 10 (128)"});
  scene.steps.push_back({kGivenMs, kSkillValues, BodyWriter().U8(100).U8(kBasicSword).U8(1).U8(0).U32(kSwordLevel).Body(),
                         "offline_study: the basic sword at 80 (118)"});
  scene.steps.push_back({kGivenMs, kAttributes, BodyWriter().U8(kExperienceCode).U8(0).U32(kExperience).Body(),
                         "offline_study: experience 400000 (123)"});
  return scene;
}

std::optional<std::string> AnswerRequest(std::uint8_t code, std::string_view b) {
  // The size check comes before the reads of b[0] to b[2]; a shorter body is no study request.
  if (code != kActivity || b.size() < 3 || static_cast<std::uint8_t>(b[0]) != kStudyRequest) return std::nullopt;
  // The art id is little-endian: the bytes B6 04 give 0xB6 + 4 * 256 = 1206, the art given above.
  const auto art = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8);
  return "offline_study: art " + std::to_string(art) + " studied offline (1/168)";
}

}  // namespace xv::test_server::offline_study_scene
