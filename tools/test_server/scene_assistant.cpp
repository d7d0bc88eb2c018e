/*
 * Sets up a low hit-point count with one timed message and answers the use of one medicine by
 * sending the request's own fields back. Nothing is remembered between calls, so Answer works the
 * same however often the medicine is used.
 */
#include "test_server/scene_assistant.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_assistant.h"

namespace xv::test_server::assistant_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kAttributes = 123, kHitPointsCode = 24, kUse = 0x0B, kUsed = 11;
// The shortest use body accepted. Only its first six bytes are read: the id at 0, a word at 2 and
// single bytes at 4 and 5.
constexpr std::size_t kAssistantUseBodyBytes = 14;

std::uint16_t AssistantUseWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

std::vector<items_scene::WorldItem> Items() { return {{sample::kSampleHitPointMedicine, 0, 1}}; }

ServerScene Scene(std::uint32_t) {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kAttributes, BodyWriter().U8(kHitPointsCode).U8(0).U32(kLoweredHitPoints).Body(),
                         "assistant: hit points fall to " + std::to_string(kLoweredHitPoints) + " (123)"});
  return scene;
}

// Another code, a short body or another item's id gives nullopt, which tells the caller that this
// scene has no reply.
std::optional<UseAnswer> Answer(std::uint8_t code, std::string_view body) {
  if (code != kUse || body.size() < kAssistantUseBodyBytes) return std::nullopt;
  const std::uint16_t id = AssistantUseWord(body, 0);
  if (id != sample::kSampleHitPointMedicine) return std::nullopt;
  UseAnswer answer{"assistant: use of " + std::to_string(id) + " answered (11)", {}};
  answer.steps.push_back({0, kUsed,
                          BodyWriter().U16(id).U16(AssistantUseWord(body, 2)).U8(static_cast<std::uint8_t>(body[4]))
                              .U8(static_cast<std::uint8_t>(body[5])).Body(),
                          "assistant: used " + std::to_string(id) + " (11)"});
  return answer;
}

}  // namespace xv::test_server::assistant_scene
