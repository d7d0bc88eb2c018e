/*
 * Scripts the items lying on the ground and answers the player's pick-ups and drops. Scene lays
 * the items out at fixed times; AnswerRequest then builds each reply from the item and place named
 * in the request, without looking them up among those laid. The one state is the pick-up counter,
 * which outlives a call and picks the request to refuse.
 */
#include "test_server/scene_ground.h"

#include "fixture_writers/item_records.h"
#include "make_sample_data/sample_ground.h"

namespace xv::test_server::ground_scene {
namespace {

constexpr std::uint8_t kAreaItems = 61, kDropped = 13, kRemains = 66, kPickedUp = 16, kRefused = 168, kTaken = 53;
constexpr std::uint8_t kPickUpRequest = 0x0F, kDropRequest = 0x0D;
// Sent with the remains and tested again in AnswerRequest, so the other items laid out carry other
// values: 3, 30 and 5.
constexpr std::uint16_t kRemainsValue = 1;
constexpr std::uint16_t kMedicine = 10004;

// Low byte first: 74 04 is 0x0474, or 1140. Both bytes must lie in the body; AnswerRequest checks
// the length before its calls.
std::uint16_t GroundWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// How many item pick-ups were asked for: the first is refused.
int g_pickUps = 0;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kLaidMs, kAreaItems,
                         fixture::GroundRecord({sample::kSampleGroundBook, 3, 1}, kBookX, kBookY) +
                             fixture::GroundRecord({sample::kSampleGroundCloth, 30, 80}, kClothX, kClothY),
                         "ground: the area's items (61)"});
  scene.steps.push_back({kDroppedMs, kDropped,
                         fixture::DropRecord(static_cast<std::int32_t>(kOtherPlayer), {sample::kSampleGroundSword, 5, 0},
                                             kSwordX, kSwordY),
                         "ground: another player's drop (13)"});
  scene.steps.push_back({kRemainsMs, kRemains,
                         fixture::RemainsRecord(static_cast<std::int32_t>(kOtherPlayer), sample::kSampleRemainsItem,
                                                kRemainsValue, kRemainsX, kRemainsY),
                         "ground: remains (66)"});
  return scene;
}

// Value 2: a dropped item of value 1 would come back as remains.
std::vector<items_scene::WorldItem> Items() { return {{kMedicine, 2, 1}}; }

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view body) {
  // Nine bytes hold the whole request: the id at 0, the value at 2, a single byte at 4, x at 5 and
  // y at 7. Longer bodies are accepted and their tail is ignored.
  if ((code != kPickUpRequest && code != kDropRequest) || body.size() < 9) return std::nullopt;
  const fixture::ItemFields item{GroundWord(body, 0), GroundWord(body, 2), static_cast<std::uint8_t>(body[4])};
  const std::uint16_t x = GroundWord(body, 5), y = GroundWord(body, 7);
  const std::string what = std::to_string(item.id) + " at " + std::to_string(x) + "," + std::to_string(y);
  // Drops are settled before the value and the counter are looked at, so they never use up the
  // refusal.
  if (code == kDropRequest)
    return Answer{"ground: own drop of " + what + " confirmed (13)",
                  {{0, kDropped, fixture::DropRecord(static_cast<std::int32_t>(ownId), item, x, y), "ground: own drop"}}};
  if (item.value == kRemainsValue)
    return Answer{"ground: remains " + what + " claimed (53)",
                  {{0, kTaken, fixture::GroundRecord(item, x, y), "ground: remains taken"}}};
  // The old count is tested: the first request sees 0 and is refused, the next sees 1 and is
  // granted. Remains have returned above and are not counted. Scene does not reset the counter, so
  // the refusal comes once in the program's run, not once for each start of the scene.
  if (g_pickUps++ == 0)
    return Answer{"ground: pick-up of " + what + " refused (168)",
                  {{0, kRefused, fixture::GroundRecord(item, x, y), "ground: pick-up refused"}}};
  return Answer{"ground: pick-up of " + what + " granted (16)",
                {{0, kPickedUp, fixture::GroundRecord(item, x, y), "ground: picked up"}}};
}

}  // namespace xv::test_server::ground_scene
