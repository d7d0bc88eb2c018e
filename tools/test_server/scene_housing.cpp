/*
 * Takes the character into a village with a house of his own, then answers a parcel purchase by
 * confirming it and moving him indoors. Scene runs on the server's clock, whereas the delays in
 * Answer count from the request. No purchase is stored, so the reply depends only on the request
 * and the character's id.
 */
#include "test_server/scene_housing.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/housing_records.h"
#include "make_sample_data/sample_housing.h"
#include "test_server/play_mode.h"

namespace xv::test_server::housing_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kEstate = 188, kParcelBought = 1, kParcelList = 16, kParcelUpdate = 34;
constexpr std::uint8_t kRoleValues = 123, kMoneyCode = 60;
constexpr std::uint8_t kHouseKind = 1;  // a big village house

Bytes HouseMapChange(std::uint16_t map, std::uint16_t x, std::uint16_t y) {
  return BodyWriter().U16(map).U16(x).U16(y).U8(4).Body();
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  using namespace sample;
  ServerScene scene{std::string(kName), {}};
  // Runs at 50 ms, half the village delay, so the money is set before the map changes at 100 ms.
  scene.steps.push_back({kIntoVillageMs / 2, kRoleValues, BodyWriter().U8(kMoneyCode).Flagged(kMoney).Body(),
                         "housing: the own money set"});
  scene.steps.push_back({kIntoVillageMs, play::kOwnMapChange,
                         HouseMapChange(kSampleVillageId, kSampleVillageX, kSampleVillageY),
                         "housing: the own character goes into the village 21000"});
  scene.steps.push_back({kIntoVillageMs + 50, play::kSceneReady, {}, "housing: village ready"});
  // The list opens with the village id, followed by one record per parcel; the own record takes
  // ownId, which makes the first house this client's.
  const Bytes list = BodyWriter().U16(kSampleVillageId).Body() +
                     fixture::HouseRecord({ownId, 0, kSampleHouseParcel, kHouseKind, 1, 1, 0, {}}) +
                     fixture::HouseRecord({kNeighbourId, 0, kNeighbourParcel, 0, 1, 1, 0, {}});
  scene.steps.push_back({kParcelListMs, kEstate, Bytes(1, static_cast<char>(kParcelList)) + list,
                         "housing: the village's parcel list (188/16)"});
  return scene;
}

std::optional<std::vector<SceneStep>> Answer(std::uint8_t code, std::string_view body, std::uint32_t ownId) {
  using namespace sample;
  // The body must be exactly four bytes: sub-code, map id in two and parcel. The length is tested
  // before any byte is read.
  if (code != kHomeCommand || body.size() != 4 || static_cast<std::uint8_t>(body[0]) != kBuyParcel) return std::nullopt;
  // The low byte comes first, so village 21000 (0x5208) arrives as 0x08 0x52.
  const std::uint16_t map = static_cast<std::uint16_t>(static_cast<std::uint8_t>(body[1]) |
                                                        static_cast<std::uint8_t>(body[2]) << 8);
  const auto parcel = static_cast<std::uint8_t>(body[3]);
  // Parcels run from 1 to 23; 0, higher numbers and other maps get no answer.
  if (map != kSampleVillageId || parcel == 0 || parcel > 23) return std::nullopt;
  std::vector<SceneStep> steps;
  // The balance is worked out from the starting money, 2000000 - 1000000 = 1000000, so a second
  // purchase reports the same sum.
  steps.push_back({0, kEstate,
                   BodyWriter().U8(kParcelBought).U16(map).U8(0).U8(1).U32(kMoney - 1000000).Body(),
                   "housing: parcel " + std::to_string(parcel) + " bought (188/1)"});
  steps.push_back({0, kEstate,
                   Bytes(1, static_cast<char>(kParcelUpdate)) + BodyWriter().U16(map).Body() +
                       fixture::HouseRecord({ownId, 0, parcel, 0, 1, 1, 0, {}}),
                   "housing: parcel " + std::to_string(parcel) + " is the own (188/34)"});
  // The destination is the sample house whichever parcel was bought. The ready step follows 50 ms
  // later, as it does for the village.
  steps.push_back({kIntoHouseMs, play::kOwnMapChange, HouseMapChange(kSampleHouseFloor, kSampleHouseX, kSampleHouseY),
                   "housing: the own character goes into his house 23001"});
  steps.push_back({kIntoHouseMs + 50, play::kSceneReady, {}, "housing: house ready"});
  return steps;
}

}  // namespace xv::test_server::housing_scene
