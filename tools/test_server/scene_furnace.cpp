/*
 * Hands out the materials for a synthesis and then plays the server's part in it. Scene() gives
 * the items and the skill; AnswerRequest() answers each start with a timer and a delayed result.
 * The outcome depends only on how many starts were answered before, which a static counter
 * remembers.
 */
#include "test_server/scene_furnace.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/furnace_bodies.h"
#include "make_sample_data/sample_furnace.h"

namespace xv::test_server::furnace_scene {
namespace {

constexpr std::uint8_t kItemList = 36, kLifeSkills = 189, kWork = 160, kSynthesisStart = 29;
constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
constexpr std::uint16_t kAlchemyLevel = 30;
constexpr int kResultMs = 200;

// The synthesis starts answered so far.
int& Steps() {
  // Lives as long as the process and is returned by reference so that the caller can raise it.
  // Scene() does not set it back, so the count goes on if the scene is played again.
  static int steps = 0;
  return steps;
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  fixture::BodyWriter items;
  // Each item takes five bytes: its number, a word and a byte. Seven items make 35 bytes behind
  // the nine of the header.
  items.U16(sample::kSampleFurnaceItem).U16(0).U8(0);
  for (int i = 0; i < 4; ++i) items.U16(sample::kSampleFurnaceHerb).U16(0).U8(0);
  for (int i = 0; i < 2; ++i) items.U16(sample::kSampleFurnaceOre).U16(0).U8(0);
  scene.steps.push_back({kGivenMs, kItemList, Bytes(kListHeaderBytes, '\0') + items.Body(),
                         "furnace: the furnace item, four herbs and two ores given"});
  scene.steps.push_back({kGivenMs, kLifeSkills, fixture::AlchemySkillBody(1, kAlchemyLevel, 1234),
                         "furnace: a tool alchemist of level 30 (189/34)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body) {
  // The length is tested before the first byte is read, and three bytes cover the record number
  // below. Messages refused here do not raise the counter.
  if (code != kWork || body.size() < 3 || static_cast<std::uint8_t>(body[0]) != kSynthesisStart) return std::nullopt;
  const int step = ++Steps();
  // Low byte first: 02 01 gives record 258.
  const auto record = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[1]) | static_cast<std::uint8_t>(body[2]) << 8);
  Answer a;
  a.note = "furnace: step " + std::to_string(step) + " started for record " + std::to_string(record) + " (160/29)";
  a.steps.push_back({0, kLifeSkills, fixture::SynthesisTimerBody(), "furnace: the step's timer (189/35)"});
  // Only the first start succeeds; the second and all later ones fail, whichever record was asked
  // for.
  if (step == 1)
    a.steps.push_back({kResultMs, kLifeSkills, fixture::SynthesisResultBody(sample::kSampleFurnaceProduct, 0, 0, 1),
                       "furnace: a first-level treasure made (189/36)"});
  else
    a.steps.push_back({kResultMs, kLifeSkills, fixture::SynthesisResultBody(0, 0, 0, 0), "furnace: the step failed (189/36)"});
  return a;
}

}  // namespace xv::test_server::furnace_scene
