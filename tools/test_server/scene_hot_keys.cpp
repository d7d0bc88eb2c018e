/*
 * Lowers one attribute of the character on a timer and then answers item uses, so that the client
 * sees a use confirmed and a recovery tick after it. Answer works from the message alone and keeps
 * no record of the items, so the same use can be confirmed again and again.
 */
#include "test_server/scene_hot_keys.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_hot_keys.h"

namespace xv::test_server::hot_keys_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kAttributes = 123, kJingCode = 22, kUse = 0x0B, kUsed = 11, kRoleFlags = 138, kRecoveryTick = 2,
                       kToolInHand = 0x5F;
// A use is accepted only with its whole body of at least 14 bytes, although the answer is built
// from just the first six.
constexpr std::size_t kUseBodyBytes = 14;

// Low byte first, and without a length check: both callers test the size before reading.
std::uint16_t UseWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

std::vector<items_scene::WorldItem> Items() {
  return {{sample::kSampleMealItem, 0, 1},    {sample::kSamplePracticePill, 0, 1}, {sample::kSampleSmallBox, 0, 1},
          {sample::kSamplePointBook, 0, 1},   {sample::kSampleBattleScroll, 0, 1},
          {sample::kSampleCursorTool, 0, 1}, {sample::kSamplePickaxe, 50, 1}};
}

ServerScene Scene(std::uint32_t) {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kAttributes, BodyWriter().U8(kJingCode).U8(0).U32(kLoweredJing).Body(),
                         "hot-keys: 精 falls to " + std::to_string(kLoweredJing) + " (123)"});
  // The sample map's ore lies in the third ore area, which holds ore.
  constexpr std::uint8_t kSpotStates = 101, kOreType = 3, kOreArea = 3;
  scene.steps.push_back({150, kSpotStates, BodyWriter().U8(kOreType).U8(kOreArea).U32(500).Body(),
                         "hot-keys: the third ore area holds ore (101)"});
  return scene;
}

std::optional<UseAnswer> Answer(std::uint8_t code, std::string_view body) {
  // The empty step list marks the message as recognised with nothing to send, unlike nullopt.
  if (code == kToolInHand && body.size() >= 2) return UseAnswer{"hot-keys: tool " + std::to_string(UseWord(body, 0)) + " in hand (95)", {}};
  if (code != kUse || body.size() < kUseBodyBytes) return std::nullopt;
  const std::uint16_t id = UseWord(body, 0);
  UseAnswer answer{"hot-keys: use of " + std::to_string(id) + " answered (11), the recovery tick follows (138/2)", {}};
  // Echoes the request's first six bytes: the item id, the word at offset 2 and the two single
  // bytes at 4 and 5.
  answer.steps.push_back({0, kUsed, BodyWriter().U16(id).U16(UseWord(body, 2)).U8(static_cast<std::uint8_t>(body[4])).U8(static_cast<std::uint8_t>(body[5])).Body(),
                          "hot-keys: used " + std::to_string(id) + " (11)"});
  // The delay counts from the request, as does the 0 of the step above, so the tick follows the
  // confirmation by 100 ms.
  answer.steps.push_back({kTickAfterMs, kRoleFlags, BodyWriter().U8(kRecoveryTick).Body(), "hot-keys: the recovery tick (138/2)"});
  return answer;
}

}  // namespace xv::test_server::hot_keys_scene
