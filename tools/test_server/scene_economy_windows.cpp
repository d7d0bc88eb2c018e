/*
 * Supplies the start steps, the carried items, the woodcutter's records and the treasure box
 * replies of three related scenes. The scene functions return steps that run on a timer, while
 * TalkAnswer and AnswerRequest react to what the player does. A talk that opens the box is the
 * natural forerunner of the store and take-out requests, but nothing here ties them together: the
 * box's contents are not tracked between calls.
 */
#include "test_server/scene_economy_windows.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/periphery_bodies.h"
#include "make_sample_data/sample_economy_windows.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::economy_windows_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kEventFamily = 169;
constexpr std::uint8_t kEstate = 188, kTreasureBoxSubCode = 79, kStoredSubCode = 80, kTakenSubCode = 81;
constexpr std::uint8_t kHomeFamily = 0x9E, kStoreSubCode = 0x41, kTakeOutSubCode = 0x42;
constexpr std::uint8_t kStoredGems = 3, kStoredHeavyGems = 4;
constexpr std::uint8_t kRoleValues = 123, kMoneyCode = 60;
// One guess leaves 30,000 and a second 10,000, which is too little for a third.
constexpr std::int32_t kZodiacMoney = 50000;  // the guess asks for 20,000
constexpr std::uint8_t kZodiacSubCode = 212, kZodiacDraw = 2, kZodiacPrizeMark = 3, kDrawnSign = 10;
constexpr std::uint8_t kRepairBoxUses = 2, kWornDurability = 5;

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({100, kEventFamily, fixture::MazeCellsBody({1, 7, 18, 19}),
                         "economy windows: the maze cells 1, 7, 18 (169/98)"});
  return scene;
}

ServerScene ZodiacScene() {
  ServerScene scene{std::string(kZodiacName), {}};
  scene.steps.push_back({100, kRoleValues, BodyWriter().U8(kMoneyCode).Flagged(kZodiacMoney).Body(),
                         "economy windows: the own money set for the guess"});
  scene.steps.push_back({200, kEstate, fixture::ImportantMessageBody(kAnnouncement), "economy windows: the announcement (188/66)"});
  return scene;
}

ServerScene RepairScene() {
  ServerScene scene{std::string(kRepairName), {}};
  // The prize mark is sent at 3900 ms and the draw at 4000 ms, so the mark is already there when
  // the sign is drawn.
  scene.steps.push_back({kZodiacDrawMs - 100, kEventFamily, BodyWriter().U8(kZodiacSubCode).U8(kZodiacPrizeMark).Body(),
                         "economy windows: the zodiac prize mark (169/212/3)"});
  scene.steps.push_back({kZodiacDrawMs, kEventFamily, BodyWriter().U8(kZodiacSubCode).U8(kZodiacDraw).U8(kDrawnSign).Body(),
                         "economy windows: the zodiac draw of sign 10 (169/212/2)"});
  return scene;
}

std::vector<items_scene::WorldItem> RepairItems() {
  // The two blades share one item id and differ in their last value: 5 for the first, the sample
  // blade's durability for the second.
  return {{sample::kSampleRepairBox, 0, kRepairBoxUses},
          {sample::kSampleWornBlade, 0, kWornDurability},
          {sample::kSampleWornBlade, 1, sample::kSampleBladeDurability},
          {sample::kSampleGreetingCard, 0, 1}};
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event, bool zodiac) {
  // The event constant is narrowed to 16 bits to match the type of `event`. An empty result means
  // the talk is not this scene's.
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  if (zodiac)
    return {ServerRecord(play::kSceneEffects,
                         BodyWriter().U32(event).U16(static_cast<std::uint16_t>(sample::kSampleZodiacEffect)).Body())};
  return {ServerRecord(kEstate, BodyWriter()
                                    .U8(kTreasureBoxSubCode)
                                    .U16(sample::kSampleBoxGem).U8(kStoredGems)
                                    .U16(sample::kSampleHeavyBoxGem).U8(kStoredHeavyGems)
                                    .Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  // The body is read as sub code, two item bytes and a count, so four bytes are the least that can
  // be read; further bytes are ignored.
  if (code != kHomeFamily || b.size() < 4) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub != kStoreSubCode && sub != kTakeOutSubCode) return std::nullopt;
  // The item stays as two raw bytes and is echoed unread, so its byte order cannot change on the
  // way. The request 41 34 12 03 is answered by 188 with the body 80, 34 12, 3.
  const std::string_view item = b.substr(1, 2);
  const auto count = static_cast<std::uint8_t>(b[3]);
  const bool store = sub == kStoreSubCode;
  Answer a;
  a.note = std::string("economy windows: treasure box ") + (store ? "store" : "take-out") + " of " + std::to_string(count);
  a.steps.push_back({0, kEstate, BodyWriter().U8(store ? kStoredSubCode : kTakenSubCode).Raw(item).U8(count).Body(),
                     std::string("economy windows: the box answers (188/") + (store ? "80)" : "81)")});
  return a;
}

std::vector<items_scene::WorldItem> Items() {
  // The box gem is listed twice with a count of one, which gives two separate entries and not one
  // entry of two.
  return {{sample::kSampleMazeMapItem, 0, 1},
          {sample::kSampleRefiningItem, 0, 1},
          {sample::kSampleFirstCrystal, 0, 1},
          {sample::kSampleSecondCrystal, 0, 1},
          {sample::kSampleBoxGem, 0, 1},
          {sample::kSampleBoxGem, 0, 1}};
}

}  // namespace xv::test_server::economy_windows_scene
