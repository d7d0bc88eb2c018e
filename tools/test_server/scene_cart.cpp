#include "test_server/scene_cart.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::cart_scene {
namespace {

constexpr std::uint8_t kCartRequest = 0x99, kPurchase = 0x05, kServiceReply = 185, kPurchaseResult = 11;
constexpr std::uint8_t kVehicles = 1, kDeparture = 3;
constexpr std::uint16_t kCartId = 101;
constexpr int kCartArrivesMs = 100, kCartLeavesMs = 1500;
int talks = 0;

}  // namespace

ServerScene Scene() {
  talks = 0;
  return ServerScene{std::string(kName), {}};
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  const std::int32_t effect = talks++ == 0 ? sample::kSampleCartScheduleEffect : sample::kSampleCartTicketEffect;
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kCartRequest || b.size() != 5 || static_cast<std::uint8_t>(b[0]) != kPurchase) return std::nullopt;
  auto at = [&](int i) { return std::to_string(static_cast<std::uint8_t>(b[static_cast<std::size_t>(i)])); };
  Answer a;
  a.note = "cart: a ticket of line " + at(1) + " from " + at(2) + " to " + at(3) + " for " + at(4) + " (0x99 0x05)";
  a.steps.push_back({0, kServiceReply, fixture::BodyWriter().U8(kPurchaseResult).U8(1).Body(), "cart: bought (185/11)"});
  // Run 1 of line 1 stands at station 1 with no one aboard, then leaves along its piece.
  a.steps.push_back({kCartArrivesMs, kServiceReply, fixture::BodyWriter().U8(kVehicles).U16(kCartId).U8(1).U8(0).Body(),
                     "cart: vehicle 101 standing at station 1 (185/1)"});
  a.steps.push_back({kCartLeavesMs, kServiceReply, fixture::BodyWriter().U8(kDeparture).U16(kCartId).U8(1).Body(),
                     "cart: vehicle 101 leaves station 1 (185/3)"});
  return a;
}

}  // namespace xv::test_server::cart_scene
