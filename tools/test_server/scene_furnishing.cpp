#include "test_server/scene_furnishing.h"

#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_housing.h"
#include "test_server/play_mode.h"

namespace xv::test_server::furnishing_scene {
namespace {

constexpr std::uint8_t kFurniture = 187;
constexpr std::uint8_t kLandTaxDue = 14, kLoanDue = 16, kHouseTaken = 18, kProbe = 20;
constexpr std::uint8_t kProbeAnswerCode = 0x1C;

}  // namespace

ServerScene Scene() {
  using fixture::BodyWriter;
  ServerScene scene{kName, {}};
  scene.steps.push_back({100, kFurniture, BodyWriter().U8(kLandTaxDue).U16(kVillage).U8(kPlot).U8(kDaysLeft).Body(),
                         "furnishing: land tax due"});
  scene.steps.push_back({150, kFurniture, BodyWriter().U8(kLoanDue).U16(kOtherTown).U8(kLoanPlot).U8(kLoanDays).Body(),
                         "furnishing: loan due"});
  scene.steps.push_back({200, kFurniture, BodyWriter().U8(kHouseTaken).U16(kTown).U8(kTakenPlot).Body(),
                         "furnishing: house taken"});
  scene.steps.push_back({250, kFurniture, BodyWriter().U8(kProbe).Body(), "furnishing: probe"});
  return scene;
}

std::optional<std::string> ProbeAnswerNote(std::uint8_t code, std::string_view body) {
  if (code != kProbeAnswerCode || body.size() != 6 || body[0] != 1 || body[1] != 1) return std::nullopt;
  std::uint32_t value = 0;
  for (int i = 5; i >= 2; --i) value = value << 8 | static_cast<std::uint8_t>(body[static_cast<std::size_t>(i)]);
  return std::string("furniture probe answer ") + (value == FurnitureProbeAnswer() ? "right" : "wrong");
}

}  // namespace xv::test_server::furnishing_scene

namespace xv::test_server::furnish_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kFurniture = 187, kGranted = 1, kCommitted = 2, kFloorLayout = 3;
constexpr std::uint8_t kEstate = 188, kParcelList = 16;
constexpr std::uint8_t kFurnishCode = 0x9D, kFurnishStart = 1, kFurnishLayout = 2, kFurnishEnd = 3;
constexpr std::uint8_t kGrantMode = 1, kCommitDone = 1;

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  using namespace sample;
  ServerScene scene{kName, {}};
  scene.steps.push_back({kIntoHouseMs, play::kOwnMapChange,
                         BodyWriter().U16(kHouseFloor).U16(kSampleHouseX).U16(kSampleHouseY).U8(4).Body(),
                         "furnishing: the own character goes into his house 23001"});
  scene.steps.push_back({kIntoHouseMs + 50, play::kSceneReady, {}, "furnishing: house ready"});
  scene.steps.push_back({kParcelListMs, kEstate,
                         Bytes(1, static_cast<char>(kParcelList)) + BodyWriter().U16(kSampleVillageId).Body() +
                             fixture::HouseRecord({ownId, 0, kSampleHouseParcel, kHouseStyle, 1, 1, 0, {}}),
                         "furnishing: the village's parcel list (188/16)"});
  return scene;
}

std::vector<items_scene::WorldItem> Items() { return {{sample::kSampleFurnitureItem, 0, 0}}; }

std::optional<std::pair<std::string, std::vector<SceneStep>>> Answer(std::uint8_t code, std::string_view body) {
  if (code != kFurnishCode || body.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  if (sub == kFurnishStart && body.size() == 1)
    return std::pair{std::string("furnishing: start asked"),
                     std::vector<SceneStep>{{0, kFurniture,
                                             BodyWriter().U8(kGranted).U16(kHouseFloor).U8(kGrantMode).U8(1).U8(kStockGroup)
                                                 .U16(kStock).Body(),
                                             "furnishing: granted (187/1)"}}};
  if (sub == kFurnishLayout && (body.size() - 1) % 3 == 0) {
    const Bytes floor = BodyWriter().U8(kFloorLayout).U8(kHouseStyle).U8(0).Body() + Bytes(body.substr(1));
    return std::pair{std::string("furnishing: layout of ") + std::to_string((body.size() - 1) / 3) + " parts",
                     std::vector<SceneStep>{
                         {0, kFurniture, BodyWriter().U8(kCommitted).U8(kCommitDone).Body(), "furnishing: committed (187/2)"},
                         {0, kFurniture, floor, "furnishing: the floor's layout (187/3)"}}};
  }
  if (sub == kFurnishEnd && body.size() == 1) return std::pair{std::string("furnishing: ended"), std::vector<SceneStep>{}};
  return std::nullopt;
}

}  // namespace xv::test_server::furnish_scene

namespace xv::test_server::cabinet_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kFurniture = 187, kFloorLayout = 3, kUseAnswer = 5, kContents = 6, kStored = 7, kTakenOut = 8;
constexpr std::uint8_t kFurnishCode = 0x9D, kUse = 5, kAskContents = 6, kStore = 7, kTakeOut = 8, kClose = 14;
constexpr std::uint8_t kGranted = 1;
constexpr int kFloorMs = furnish_scene::kParcelListMs + 50;
// Seven sample items (id, value, extra byte), stored in this order.
constexpr std::uint16_t kStoredItems[kStoredCount][3] = {
    {10001, 50, 100}, {10002, 30, 80}, {10003, 20, 60}, {10004, 1, 1}, {10005, 0, 150}, {20002, 5, 9}, {10006, 0, 0}};

std::uint16_t WordAt(std::string_view body, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[at]) | static_cast<std::uint8_t>(body[at + 1]) << 8);
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene = furnish_scene::Scene(ownId);
  scene.name = kName;
  scene.steps.push_back({kFloorMs, kFurniture,
                         BodyWriter().U8(kFloorLayout).U8(furnish_scene::kHouseStyle).U8(0).U8(kCabinetPart).U8(kCabinetCol)
                             .U8(kCabinetRow).Body(),
                         "cabinet: the floor with a sundries cabinet (187/3)"});
  return scene;
}

std::optional<std::pair<std::string, std::vector<SceneStep>>> Answer(std::uint8_t code, std::string_view body) {
  if (code != kFurnishCode || body.size() < 2 || static_cast<std::uint8_t>(body[1]) != kCabinetSlot) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  if (sub == kUse && body.size() == 2)
    return std::pair{std::string("cabinet: used"),
                     std::vector<SceneStep>{{0, kFurniture, BodyWriter().U8(kUseAnswer).U8(kCabinetSlot).U8(kGranted).Body(),
                                             "cabinet: granted (187/5)"}}};
  if (sub == kAskContents && body.size() == 2) {
    BodyWriter contents;
    contents.U8(kContents).U8(kCabinetSlot);
    for (const auto& item : kStoredItems) contents.U16(item[0]).U16(item[1]).U8(static_cast<std::uint8_t>(item[2]));
    return std::pair{std::string("cabinet: contents asked"),
                     std::vector<SceneStep>{{0, kFurniture, contents.Body(), "cabinet: seven items (187/6)"}}};
  }
  if ((sub == kStore || sub == kTakeOut) && body.size() == 7) {
    const bool store = sub == kStore;
    BodyWriter answer;
    answer.U8(store ? kStored : kTakenOut).U8(kCabinetSlot).U16(WordAt(body, 2)).U16(WordAt(body, 4));
    if (!store) answer.U8(static_cast<std::uint8_t>(body[6]));
    return std::pair{std::string(store ? "cabinet: store asked" : "cabinet: take-out asked"),
                     std::vector<SceneStep>{
                         {0, kFurniture, answer.Body(), store ? "cabinet: stored (187/7)" : "cabinet: taken out (187/8)"}}};
  }
  if (sub == kClose && body.size() == 2) return std::pair{std::string("cabinet: closed"), std::vector<SceneStep>{}};
  return std::nullopt;
}

}  // namespace xv::test_server::cabinet_scene
