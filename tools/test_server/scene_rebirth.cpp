/*
 * Opens the rebirth window when the sample NPC is talked to and confirms the values the player
 * sends back. Nothing links the two calls: the values are reported as they come, without being
 * compared with kOpeningValues, and the result is always success.
 */
#include "test_server/scene_rebirth.h"

#include "fixture_writers/own_notice_bodies.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/server_wire.h"

namespace xv::test_server::rebirth_scene {
namespace {

constexpr std::uint8_t kRebirth = 176, kRebirthPoints = 141;
constexpr std::uint8_t kOpenModeTwo = 4, kPillResult = 2, kValuesSet = 3;
constexpr std::size_t kValueBytes = 7;

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  // The event arrives as 16 bits, so the sample event is narrowed to match.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(kRebirth, fixture::RebirthOpenBody(kOpenModeTwo, {kOpeningValues.begin(), kOpeningValues.end()}))};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body) {
  // The size test covers the seven reads of the loop below.
  if (code != kRebirthPoints || body.size() < kValueBytes) return std::nullopt;
  Answer a;
  a.note = "rebirth: the values";
  for (std::size_t i = 0; i < kValueBytes; ++i) a.note += " " + std::to_string(static_cast<std::uint8_t>(body[i]));
  // An eighth byte is optional: with 8 bytes the one at index 7 is reported as the mode, with 7
  // its absence is.
  a.note += body.size() > kValueBytes ? " with mode byte " + std::to_string(static_cast<std::uint8_t>(body[kValueBytes]))
                                      : std::string(" without a mode byte");
  a.note += " (141)";
  a.steps.push_back({0, kRebirth, fixture::RebirthResultBody(kPillResult, kValuesSet), "rebirth: the values set (176/2)"});
  return a;
}

}  // namespace xv::test_server::rebirth_scene
