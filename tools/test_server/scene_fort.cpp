/*
 * Runs a sea fight in two halves: Scene() lists the timed messages that bring the ship, the
 * facilities and the battery's attack, and AnswerRequest() replies to what the player does
 * meanwhile. Requests start with a sub-code byte, and many of the messages sent back are built the
 * same way through Sub(). The halves share the facility numbers and the sea zone's map number but
 * no running state, so a reply depends on the request alone.
 */
#include "test_server/scene_fort.h"

#include "core/protocol_constants.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/fort_records.h"
#include "fixture_writers/ship_records.h"
#include "make_sample_data/sample_fort.h"
#include "test_server/play_mode.h"

namespace xv::test_server::fort_scene {
namespace {

namespace ship = fixture::ship_body;
namespace fort = fixture::fort_body;
using fixture::BodyWriter;

constexpr std::uint8_t kShipMessage = 186, kShipRequest = 156, kEstateMessage = 188, kHeadquartersMessage = 194;
constexpr std::uint8_t kHomeRequest = 158, kBlockhouseEntry = 0x43;
constexpr std::uint8_t kDefaultDuties = 15, kLoad = 30, kFire = 31, kImpact = 32;
constexpr std::int32_t kBatteryStrengthAfterHit = 1500;

// A mast in slot 4 and a battery in slot 7.
const Bytes kEquipment{'\x04', 11, 50, '\x07', 21, 50};

// Low byte first: E8 03 gives 1000. There is no length check here, so callers compare the body's
// size before they read.
std::uint16_t Word(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// The high word is widened to 32 unsigned bits before the shift; as a plain int, a word of 0x8000
// or more would run into the sign bit.
std::uint32_t DWord(std::string_view b, std::size_t at) {
  return Word(b, at) | static_cast<std::uint32_t>(Word(b, at + 2)) << 16;
}

// Puts the sub-code in front of the body, since one message code such as 188 carries several kinds
// of message told apart by this first byte.
Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  auto step = [&](int ms, std::uint8_t code, Bytes body, std::string note) {
    scene.steps.push_back({ms, code, std::move(body), std::move(note)});
  };
  // The character arrives at the same point the battery later fires at, so moving the target moves
  // the ship with it.
  step(40, play::kOwnMapChange, BodyWriter().U16(sample::kSampleSeaZoneMap).U16(kTargetX).U16(kTargetY).U8(4).Body(),
       "fort: the own character goes into the sea zone 9857");
  step(90, play::kSceneReady, {}, "fort: sea zone ready");
  step(100, kShipMessage, ship::PutsToSea(ownId, kShipKind, "飞龙", kEquipment), "fort: the own ship is put to sea");
  step(120, kShipMessage, Sub(53, BodyWriter().U32(ownId).U16(900).Body()), "fort: the ship in good repair");
  step(150, kShipMessage, ship::Ammunition({3}), "fort: ammunition stocked");
  step(200, kShipMessage, ship::Sailing(1), "fort: sailing starts");
  // The order of the records matters: the facility numbers 1 to 4 in the header follow it, and the
  // later shots, hits and strengths name the battery as 3 and the gate as 2. A record put in
  // between would shift them.
  step(300, kHeadquartersMessage,
       Sub(1, fort::Records({{30, kBlockhouseX, kBlockhouseY, 5000},
                             {20, kGateX, kGateY, 10000},
                             {40, kBatteryX, kBatteryY, 2000},
                             {60, kMineX, kMineY, 1}})),
       "fort: the sea zone's facilities");
  step(kBatteryFiresMs, kEstateMessage, Sub(82, fort::Shots({{kBattery, kTargetX, kTargetY}})), "fort: the battery fires");
  step(kHitMs, kEstateMessage, Sub(83, fort::Hits({{kBattery, 0, 0, 1}})), "fort: the battery's shot hits");
  step(kGateHitMs, kEstateMessage, Sub(84, fort::Strength({{kGate, kGateStrength}})), "fort: the gate is hit");
  step(kGateFallsMs, kEstateMessage, Sub(84, fort::Strength({{kGate, 0}})), "fort: the gate falls");
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  // From here on the offsets count from after the sub-code, so rest[0] is the second byte of the
  // message.
  const std::string_view rest = b.substr(1);
  Answer a;
  if (code == kHomeRequest && sub == kBlockhouseEntry) {
    // Six bytes: the character's number and the facility's. A request that names another character
    // gets no answer.
    if (rest.size() != 6 || DWord(rest, 0) != ownId) return std::nullopt;
    a.note = "fort: blockhouse entry asked for facility " + std::to_string(Word(rest, 4));
    a.steps.push_back({0, kEstateMessage, Sub(87, Bytes(1, '\x02')), "fort: the blockhouse refuses"});
    return a;
  }
  if (code != kShipRequest) return std::nullopt;
  switch (sub) {
    case kDefaultDuties: {
      std::vector<std::pair<std::uint32_t, std::uint8_t>> duties;
      // Each duty takes five bytes, a number and then one byte. The bound drops an incomplete
      // tail, so 12 bytes give two duties, and an empty list is still answered.
      for (std::size_t at = 0; at + 5 <= rest.size(); at += 5) duties.emplace_back(DWord(rest, at), static_cast<std::uint8_t>(rest[at + 4]));
      a.note = "fort: default duties";
      a.steps.push_back({0, kShipMessage, ship::Duties(1, duties), "fort: duties assigned"});
      return a;
    }
    case kLoad:
      if (rest.size() != 6) return std::nullopt;
      a.note = "fort: load battery " + std::to_string(static_cast<std::uint8_t>(rest[4]));
      a.steps.push_back({0, kShipMessage, ship::Reload(static_cast<std::uint8_t>(rest[4]), 1), "fort: reloading"});
      return a;
    case kFire: {
      // Of the eleven bytes, the byte at 4, the point at 5 to 8 and the byte at 9 go back in the
      // reply; the others are only counted in the length.
      if (rest.size() != 11) return std::nullopt;
      const std::uint16_t x = Word(rest, 5), y = Word(rest, 7);
      a.note = "fort: the own cannon fires at " + std::to_string(x) + "," + std::to_string(y);
      a.steps.push_back({0, kShipMessage,
                         ship::Fires(ownId, static_cast<std::uint8_t>(rest[4]), 1, x, y, static_cast<std::uint8_t>(rest[9]), 1, 4),
                         "fort: the own ship fires"});
      return a;
    }
    case kImpact: {
      // A head of seven bytes, then four for each target: 15 bytes mean two targets. The test for
      // fewer than seven must come first, because the subtraction is unsigned and 3 - 7 would wrap
      // round to a multiple of four.
      if (rest.size() < 7 || (rest.size() - 7) % 4 != 0) return std::nullopt;
      const auto k = static_cast<std::uint8_t>(rest[6]);
      // The result only goes into the report line; the replies below are the same for a right and
      // a wrong check byte.
      const bool checked = k == ImpactCheckByte(ownId, sample::kSampleSeaZoneMap);
      // The reported coordinates are raised by the check byte, which is taken off again: 1210 with
      // a byte of 10 is 1200. The arithmetic is in int, so a coordinate smaller than the byte
      // turns negative instead of wrapping.
      const std::int32_t x = Word(rest, 2) - k, y = Word(rest, 4) - k;
      a.note = "fort: impact of shot " + std::to_string(Word(rest, 0)) + " at " + std::to_string(x) + "," +
               std::to_string(y) + (checked ? " check byte right" : " check byte wrong") + ", " +
               std::to_string((rest.size() - 7) / 4) + " targets";
      a.steps.push_back({0, kShipMessage, ship::Lands(1, x, y, 0, 0, 0), "fort: the own shot lands"});
      // The strength is a fixed value, not a running total, so a second impact reports 1500 again,
      // and the targets listed in the request play no part.
      a.steps.push_back({0, kEstateMessage, Sub(84, fort::Strength({{kBattery, kBatteryStrengthAfterHit}})),
                         "fort: the battery is hit"});
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::fort_scene
