/*
 * Plays a ride by cart and one by ferry as canned replies. Each scene supplies its opening steps,
 * TalkAnswer grants the window that a talk with the woodcutter opens, and AnswerRequest turns a
 * purchase, boarding or leaving request into a report line with delayed replies. The state kept
 * between calls is the talk counter: Scene() clears it and TalkAnswer advances it, so the cart
 * scene has to be created before its first talk. Requests are judged one at a time, with no memory
 * of an earlier purchase or seat.
 */
#include "test_server/scene_cart.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_cart.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/play_mode.h"
#include "test_server/server_wire.h"

namespace xv::test_server::cart_scene {
namespace {

constexpr std::uint8_t kCartRequest = 0x99, kBoard = 0x01, kLeave = 0x02, kPurchase = 0x05;
constexpr std::uint8_t kServiceReply = 185, kPurchaseResult = 11;
constexpr std::uint8_t kVehicles = 1, kArrival = 2, kDeparture = 3, kSeated = 4, kAlighted = 5;
constexpr std::uint16_t kCartId = 101, kFerryId = 601;
constexpr std::uint8_t kStation1 = 1, kStation10 = 10, kPort14 = 14, kPort15 = 15, kOwnSeat = 1;
constexpr int kCartArrivesMs = 100, kLeavesMs = 400, kCartReachesStation10Ms = 4000, kFerryLandsMs = 3000;
constexpr int kFerryMooredMs = 500;
int talks = 0;

// Reads a little-endian word: bytes 0x59 0x02 give 0x59 + 2 * 256 = 601. The unsigned casts keep a
// byte above 127 from turning negative where char is signed. The caller must have checked that at
// + 1 lies inside b.
std::uint16_t U16At(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

std::string Number(int v) { return std::to_string(v); }

}  // namespace

ServerScene Scene() {
  talks = 0;
  return ServerScene{std::string(kName), {}};
}

ServerScene FerryScene() {
  return ServerScene{std::string(kFerryName),
                     {{kFerryMooredMs, kServiceReply, fixture::BodyWriter().U8(kVehicles).U16(kFerryId).U8(1).U8(0).Body(),
                       "ferry: vehicle 601 moored at port 14 (185/1)"}}};
}

std::vector<items_scene::WorldItem> Items() { return {{sample::kSampleCartTicket, sample::kSampleCartTicketValue, 1}}; }

std::vector<items_scene::WorldItem> FerryItems() {
  return {{sample::kSampleFerryTicket, sample::kSampleFerryTicketValue, 1}};
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  // The counter moves only past the guard above, so talks to other events do not use up the first
  // answer. Talk 0 gets the schedule, talks 1, 2 and later get the ticket office.
  const std::int32_t effect = talks++ == 0 ? sample::kSampleCartScheduleEffect : sample::kSampleCartTicketEffect;
  return {ServerRecord(play::kSceneEffects, fixture::BodyWriter().U32(event).U16(static_cast<std::uint16_t>(effect)).Body())};
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b, std::uint32_t ownId) {
  if (code != kCartRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  // Does no bounds check of its own, so each branch tests the size before calling it.
  auto at = [&](std::size_t i) { return Number(static_cast<std::uint8_t>(b[i])); };
  Answer a;
  if (sub == kPurchase && b.size() == 5) {
    a.note = "cart: a ticket of line " + at(1) + " from " + at(2) + " to " + at(3) + " for " + at(4) + " (0x99 0x05)";
    a.steps.push_back({0, kServiceReply, fixture::BodyWriter().U8(kPurchaseResult).U8(1).Body(), "cart: bought (185/11)"});
    // Run 1 of line 1 stands at station 1 with no one aboard.
    a.steps.push_back({kCartArrivesMs, kServiceReply, fixture::BodyWriter().U8(kVehicles).U16(kCartId).U8(1).U8(0).Body(),
                       "cart: vehicle 101 standing at station 1 (185/1)"});
    return a;
  }
  // The vehicle is in bytes 1 and 2, the station in 3 and the item in 4 and 5; the bytes after
  // that are not read.
  if (sub == kBoard && b.size() >= 9) {
    const std::uint16_t vehicle = U16At(b, 1);
    if (vehicle != kCartId && vehicle != kFerryId) return std::nullopt;
    const bool ferry = vehicle == kFerryId;
    const std::string who = ferry ? "ferry: " : "cart: ";
    a.note = who + "boards vehicle " + Number(vehicle) + " at station " + at(3) + " with item " + Number(U16At(b, 4)) +
             " (0x99 0x01)";
    a.steps.push_back({0, kServiceReply, fixture::BodyWriter().U8(kSeated).U16(vehicle).U8(0).U32(ownId).U8(kOwnSeat).Body(),
                       who + "the own character takes seat 1 (185/4)"});
    a.steps.push_back({kLeavesMs, kServiceReply,
                       fixture::BodyWriter().U8(kDeparture).U16(vehicle).U8(ferry ? kPort14 : kStation1).Body(),
                       who + "vehicle " + Number(vehicle) + " leaves (185/3)"});
    // The ferry's arrival names the own character and seat, which lands the passenger at once. The
    // cart's names nobody, so the rider stays seated until the leave request below.
    if (ferry)
      a.steps.push_back({kFerryLandsMs, kServiceReply,
                         fixture::BodyWriter().U8(kArrival).U16(vehicle).U8(kPort15).U32(ownId).U8(kOwnSeat).Body(),
                         "ferry: vehicle 601 lands the own character at port 15 (185/2)"});
    else
      a.steps.push_back({kCartReachesStation10Ms, kServiceReply, fixture::BodyWriter().U8(kArrival).U16(vehicle).U8(kStation10).Body(),
                         "cart: vehicle 101 arrives at station 10 (185/2)"});
    return a;
  }
  if (sub == kLeave && b.size() == 5) {
    const std::uint16_t vehicle = U16At(b, 1);
    a.note = "cart: leaves vehicle " + Number(vehicle) + " at station " + at(3) + " from seat " + at(4) + " (0x99 0x02)";
    a.steps.push_back({0, kServiceReply, fixture::BodyWriter().U8(kAlighted).U16(vehicle).U32(ownId).Body(),
                       "cart: the own character gets off (185/5)"});
    return a;
  }
  return std::nullopt;
}

}  // namespace xv::test_server::cart_scene
