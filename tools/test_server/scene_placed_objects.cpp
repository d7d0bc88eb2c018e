/*
 * Places the objects on the sample map through timed records and answers the requests a player
 * makes at them. Scene sends the placements at kPlacedMs and one castle's growth at kGrownMs.
 * AnswerRequest matches the message code, then the first body byte, and returns a report line with
 * replies that go out at once. The header's ids join the two halves: the area placed as kOwnField
 * is the one whose work start earns goods. No state is kept, so a repeated request gets the same
 * answer.
 */
#include "test_server/scene_placed_objects.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/campfire_bodies.h"
#include "make_sample_data/sample_maps.h"
#include "make_sample_data/sample_stalls.h"

namespace xv::test_server::placed_objects_scene {
namespace {

constexpr std::uint8_t kMiniGame = 184, kResourceZone = 189, kAttributes = 123;
constexpr std::uint8_t kTableGame = 0x98, kWorkFamily = 0xA0;
constexpr std::uint8_t kJingCode = 22;
constexpr std::uint32_t kJing = 100;
constexpr std::uint8_t kFish = 3, kBig = 0;
constexpr std::uint16_t kFieldSeed = 59601, kRedTrees = 59301, kMoonOre = 59034, kRiver = 59501;
constexpr std::uint8_t kWorkSubCode = 4, kAskWorkersSubCode = 7, kJoinSubCode = 18, kCloseSubCode = 19;

// Reads a little-endian word: the bytes 0x29 0x00 give 41. Each byte passes through uint8_t first,
// since a signed char of 0x80 or more would spread its sign over the high byte. The bounds are not
// checked here, so the caller tests the size beforehand.
std::uint16_t WordAt(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kPlacedMs, kAttributes, fixture::BodyWriter().U8(kJingCode).U8(0).U32(kJing).Body(),
                         "placed objects: 精 " + std::to_string(kJing) + " (123)"});
  scene.steps.push_back({kPlacedMs, kMiniGame, fixture::WishTreeBody(sample::kSampleMapId, kTreeX, kTreeY, 0),
                         "placed objects: the wish tree (184/162)"});
  scene.steps.push_back({kPlacedMs, kMiniGame,
                         fixture::CastleListBody({{kOtherBuilder, kCastleX, kCastleY, 1, 50},
                                                  {kSecondBuilder, kSecondCastleX, kSecondCastleY, 3, 100}}),
                         "placed objects: two sand castles (184/90)"});
  // The second value of an entry is the area's owner: ownId makes the field and the trees the
  // player's own, and kOtherBuilder holds the ore and the water.
  scene.steps.push_back({kPlacedMs, kResourceZone,
                         fixture::WorkAreasBody({{kFieldSeed, ownId, kOwnField, kFieldX, kFieldY, 1},
                                                 {kRedTrees, ownId, kOwnTrees, kTreesX, kTreesY, 1},
                                                 {kMoonOre, kOtherBuilder, kOtherOre, kOreX, kOreY, 1},
                                                 {kRiver, kOtherBuilder, kWater, kWaterX, kWaterY, 1}}),
                         "placed objects: four work areas (189/2)"});
  scene.steps.push_back({kPlacedMs, kMiniGame, fixture::CampfireListBody({{kCampfire, kFireX, kFireY, kFish, kBig}}),
                         "placed objects: a campfire grilling fish (184/20)"});
  // The builder's id names the castle that grows, so it must be one from the list sent 100 ms
  // earlier, where this castle stands at 50 before it rises to 60.
  scene.steps.push_back({kGrownMs, kMiniGame, fixture::CastleCompletionBody(kOtherBuilder, kGrownTo),
                         "placed objects: a castle grows (184/91)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  Answer a;
  // The tool fields count towards the 13 bytes but are not read.
  if (code == kWorkFamily && sub == kWorkSubCode && b.size() >= 13) {
    // Sub-code, serial (4), action, kind, target, tool id, tool value, tool sub-value.
    const auto action = static_cast<std::uint8_t>(b[5]), kind = static_cast<std::uint8_t>(b[6]);
    const std::uint16_t target = WordAt(b, 7);
    a.note = "placed objects: work action " + std::to_string(action) + " kind " + std::to_string(kind) + " at " +
             std::to_string(target) + " (0xA0 4)";
    // Work on another target, such as the own trees (42), or another action is reported without a
    // reply.
    if (action == 1 && target == kOwnField)
      a.steps.push_back({0, kResourceZone, fixture::WorkResultBody(sample::kSampleStallGoods, 2, 0, 9, 3, 77),
                         "placed objects: two goods gained (189/6)"});
    return a;
  }
  // The asked area is the last word of the body, so in a three-byte body it is bytes 1 and 2.
  if (code == kWorkFamily && sub == kAskWorkersSubCode && b.size() >= 3) {
    a.note = "placed objects: the workers of " + std::to_string(WordAt(b, b.size() - 2)) + " asked (0xA0 7)";
    return a;
  }
  if (code == kTableGame && sub == kJoinSubCode && b.size() >= 5) {
    // The campfire's id comes as two words, low one first: 0x3B 0x75 0x00 0x00 is 30011. It is
    // only reported, not compared with kCampfire.
    a.note = "placed objects: the barbecue of " + std::to_string(WordAt(b, 1) | WordAt(b, 3) << 16) + " joined (0x98 18)";
    a.steps.push_back({0, kMiniGame, fixture::GrillFoodsBody({sample::kSampleStallGoods, sample::kSampleStallPriceItem}),
                       "placed objects: the grill's two foods (184/26)"});
    return a;
  }
  if (code == kTableGame && sub == kCloseSubCode) {
    a.note = "placed objects: the barbecue closed (0x98 19)";
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::placed_objects_scene
