/*
 * Holds three housing scenes in separate namespaces: a run of notices ending in a probe,
 * furnishing a house, and using a cabinet in it. The cabinet scene takes over the furnishing
 * scene's steps under its own name, so changes to the entry into the house affect both. Their
 * Answer() functions share one client code but accept different sub-codes, so no request is
 * answered by both. Nothing is stored between requests: replies are built from the request and
 * from constants.
 */
#include "test_server/scene_furnishing.h"

#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_housing.h"
#include "make_sample_data/sample_stalls.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::furnishing_scene {
namespace {

constexpr std::uint8_t kFurniture = 187;
constexpr std::uint8_t kLandTaxDue = 14, kLoanDue = 16, kHouseTaken = 18, kProbe = 20;
constexpr std::uint8_t kProbeAnswerCode = 0x1C;

}  // namespace

ServerScene Scene() {
  using fixture::BodyWriter;
  ServerScene scene{kName, {}};
  // The four messages share one code and are told apart by their first byte; they go out 50 ms
  // apart, with the probe last.
  scene.steps.push_back({100, kFurniture, BodyWriter().U8(kLandTaxDue).U16(kVillage).U8(kPlot).U8(kDaysLeft).Body(),
                         "furnishing: land tax due"});
  scene.steps.push_back({150, kFurniture, BodyWriter().U8(kLoanDue).U16(kOtherTown).U8(kLoanPlot).U8(kLoanDays).Body(),
                         "furnishing: loan due"});
  scene.steps.push_back({200, kFurniture, BodyWriter().U8(kHouseTaken).U16(kTown).U8(kTakenPlot).Body(),
                         "furnishing: house taken"});
  scene.steps.push_back({250, kFurniture, BodyWriter().U8(kProbe).Body(), "furnishing: probe"});
  return scene;
}

// The answer to the probe is six bytes: 1, 1 and a 32-bit value. Another shape gives no note at
// all, while a well-formed answer with another value is noted as wrong.
std::optional<std::string> ProbeAnswerNote(std::uint8_t code, std::string_view body) {
  if (code != kProbeAnswerCode || body.size() != 6 || body[0] != 1 || body[1] != 1) return std::nullopt;
  std::uint32_t value = 0;
  // Goes from the last byte down to the third, because the value comes low byte first: 78 56 34 12
  // becomes 0x12345678.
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
  // The map change comes first and the ready message 50 ms later, as the latter refers to the map
  // just entered.
  scene.steps.push_back({kIntoHouseMs, play::kOwnMapChange,
                         BodyWriter().U16(kHouseFloor).U16(kSampleHouseX).U16(kSampleHouseY).U8(4).Body(),
                         "furnishing: the own character goes into his house 23001"});
  scene.steps.push_back({kIntoHouseMs + 50, play::kSceneReady, {}, "furnishing: house ready"});
  // Names the own character as the owner of the sample parcel. The house style in the record is
  // the one the floor layouts repeat, so the two must stay equal.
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
  // The start is a bare sub-code; with further bytes it is not answered. The grant names the floor
  // and the stock the player may place from.
  if (sub == kFurnishStart && body.size() == 1)
    return std::pair{std::string("furnishing: start asked"),
                     std::vector<SceneStep>{{0, kFurniture,
                                             BodyWriter().U8(kGranted).U16(kHouseFloor).U8(kGrantMode).U8(1).U8(kStockGroup)
                                                 .U16(kStock).Body(),
                                             "furnishing: granted (187/1)"}}};
  // Each part takes three bytes, so seven bytes mean two parts. A bare sub-code passes as a layout
  // of 0 parts, an empty floor.
  if (sub == kFurnishLayout && (body.size() - 1) % 3 == 0) {
    // The client's parts are sent back unchanged behind the style, so the floor shown is the one
    // he laid out.
    const Bytes floor = BodyWriter().U8(kFloorLayout).U8(kHouseStyle).U8(0).Body() + Bytes(body.substr(1));
    // The commit is listed before the layout, both without delay.
    return std::pair{std::string("furnishing: layout of ") + std::to_string((body.size() - 1) / 3) + " parts",
                     std::vector<SceneStep>{
                         {0, kFurniture, BodyWriter().U8(kCommitted).U8(kCommitDone).Body(), "furnishing: committed (187/2)"},
                         {0, kFurniture, floor, "furnishing: the floor's layout (187/3)"}}};
  }
  // The end is recognised, so it gets a report line, but no message goes back; an empty list of
  // steps differs here from no answer.
  if (sub == kFurnishEnd && body.size() == 1) return std::pair{std::string("furnishing: ended"), std::vector<SceneStep>{}};
  return std::nullopt;
}

}  // namespace xv::test_server::furnish_scene

namespace xv::test_server::cabinet_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kFurniture = 187, kFloorLayout = 3, kUse = 5, kContents = 6, kStore = 7, kTakeOut = 8, kClose = 14;
constexpr std::uint8_t kFurnishCode = 0x9D, kGranted = 1;

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  // The copy still bears the furnishing scene's name, so it is replaced below; otherwise the scene
  // would go by the wrong name.
  ServerScene scene = furnish_scene::Scene(ownId);
  scene.name = kName;
  return scene;
}

SceneStep FloorStep() {
  // The same message as a committed layout, with a single part of three bytes: the part, its
  // column and its row. It is not among the steps of Scene(), so it has to be sent separately.
  return {0, kFurniture,
          BodyWriter().U8(kFloorLayout).U8(furnish_scene::kHouseStyle).U8(0).U8(kCabinetPart).U8(kCabinetCol).U8(kCabinetRow).Body(),
          "cabinet: the floor with the sundries cabinet (187/3)"};
}

std::vector<items_scene::WorldItem> Items() {
  // The count and one value make kTeas equal items, each with the full value.
  return std::vector<items_scene::WorldItem>(kTeas, {sample::kSampleStallGoods, 0, sample::kSampleStallFullValue});
}

std::optional<std::pair<std::string, std::vector<SceneStep>>> Answer(std::uint8_t code, std::string_view body) {
  // The length is tested first because the second byte is the slot. Requests for another slot are
  // not answered.
  if (code != kFurnishCode || body.size() < 2 || static_cast<std::uint8_t>(body[1]) != kCabinetSlot) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(body[0]);
  // With at least two bytes the start at 2 is valid, and a short body only gives a shorter or
  // empty item. Storing and taking out, which use it, ask for all seven bytes first.
  const Bytes item(body.substr(2, 5));
  switch (sub) {
    case kUse:
      return std::pair{std::string("cabinet: use asked"),
                       std::vector<SceneStep>{{0, kFurniture, BodyWriter().U8(kUse).U8(kCabinetSlot).U8(kGranted).Body(),
                                               "cabinet: granted (187/5)"}}};
    case kContents: {
      BodyWriter w;
      w.U8(kContents).U8(kCabinetSlot);
      // The contents are always the same two jades, whatever was stored or taken out before.
      for (int i = 0; i < 2; ++i) w.U16(sample::kSampleStallPriceItem).U16(0).U8(sample::kSampleStallFullValue);
      return std::pair{std::string("cabinet: contents asked"),
                       std::vector<SceneStep>{{0, kFurniture, w.Body(), "cabinet: two jades (187/6)"}}};
    }
    case kStore:
      if (body.size() < 7) return std::nullopt;
      // Only the first four of the item's five bytes go back, whereas the report line shows all
      // five.
      return std::pair{std::string("cabinet: stored ") + ToHex(item),
                       std::vector<SceneStep>{{0, kFurniture, BodyWriter().U8(kStore).U8(kCabinetSlot).Body() + Bytes(body.substr(2, 4)),
                                               "cabinet: deposited (187/7)"}}};
    case kTakeOut:
      if (body.size() < 7) return std::nullopt;
      // Unlike the reply to storing, this one repeats all five bytes of the item.
      return std::pair{std::string("cabinet: taken out ") + ToHex(item),
                       std::vector<SceneStep>{{0, kFurniture, BodyWriter().U8(kTakeOut).U8(kCabinetSlot).Body() + item,
                                               "cabinet: withdrawn (187/8)"}}};
    case kClose:
      // Closing is noted in the report and needs no reply.
      return std::pair{std::string("cabinet: closed"), std::vector<SceneStep>{}};
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::cabinet_scene
