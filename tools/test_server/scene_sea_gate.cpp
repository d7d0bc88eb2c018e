/*
 * Brings the own ship into the sea zone in front of a gate and answers its duties, sails and
 * steering. A steering is turned into a velocity from the fixed start point and also schedules the
 * gate's fall. Nothing is stored between requests, so the same steering gives the same reply each
 * time. Malformed sail and steering bodies, and other requests, give no answer.
 */
#include "test_server/scene_sea_gate.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/body_cursor.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/fort_records.h"
#include "fixture_writers/ship_records.h"
#include "make_sample_data/sample_fort.h"
#include "test_server/play_mode.h"

namespace xv::test_server::sea_gate_scene {
namespace {

namespace ship = fixture::ship_body;
namespace fort = fixture::fort_body;
using fixture::BodyWriter;

constexpr std::uint8_t kShipMessage = 186, kShipRequest = 156, kEstateMessage = 188, kHeadquartersMessage = 194;
constexpr std::uint8_t kDefaultDuties = 15, kSails = 41, kSteer = 16;
constexpr std::uint8_t kShipStates = 86, kFortStrength = 84, kAttackerCamp = 2;
constexpr std::uint16_t kGate = 1;
// The ship's speed along each axis, as the motion message carries it.
constexpr std::int32_t kSpeed = 100;

// A mast in slot 4 and a battery in slot 7.
const Bytes kEquipment{'\x04', 11, 50, '\x07', 21, 50};

// Puts the one-byte sub code in front of the body, as the headquarters and estate messages here
// need it.
Bytes Sub(std::uint8_t sub, const Bytes& body) { return Bytes(1, static_cast<char>(sub)) + body; }

// The larger leg at full speed, the other in proportion (rounded toward zero).
std::pair<std::int32_t, std::int32_t> Velocity(std::int32_t dx, std::int32_t dy) {
  // Steering from 5160,5640 to 5344,5584 gives legs of 184 and -56: the longer is 184, so the
  // result is 100 and -5600 / 184 = -30. Multiplying before dividing matters, because -56 / 184
  // alone would already be 0.
  const std::int32_t longer = std::max(std::abs(dx), std::abs(dy));
  // Steering to the start point itself leaves both legs at 0; the ship stands still and the
  // division below is avoided.
  if (longer == 0) return {0, 0};
  return {kSpeed * dx / longer, kSpeed * dy / longer};
}

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  auto step = [&](int ms, std::uint8_t code, Bytes body, std::string note) {
    scene.steps.push_back({ms, code, std::move(body), std::move(note)});
  };
  // The steps build on each other: zone, ready, ship, sailing, gate, and last the camp that sets
  // the ship against the gate. Keep the times rising if one is changed.
  step(40, play::kOwnMapChange, BodyWriter().U16(sample::kSampleSeaZoneMap).U16(kStartX).U16(kStartY).U8(4).Body(),
       "seagate: the own character goes into the sea zone 9857");
  step(90, play::kSceneReady, {}, "seagate: sea zone ready");
  step(100, kShipMessage, ship::PutsToSea(ownId, kShipKind, "飞龙", kEquipment), "seagate: the own ship is put to sea");
  step(200, kShipMessage, ship::Sailing(1), "seagate: sailing starts");
  step(300, kHeadquartersMessage, Sub(1, fort::Records({{20, kGateX, kGateY, 10000}})), "seagate: the water gate");
  step(350, kEstateMessage, Sub(kShipStates, BodyWriter().U32(ownId).U8(kAttackerCamp).Body()),
       "seagate: the own ship attacks");
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kShipRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view rest = b.substr(1);
  Answer a;
  switch (sub) {
    case kDefaultDuties: {
      std::vector<std::pair<std::uint32_t, std::uint8_t>> duties;
      // Stops when fewer than five bytes are left, so an incomplete last entry is dropped.
      for (BodyCursor in(rest); in.Remaining() >= 5;) {
        // Read in a statement of its own: the order in which function arguments are evaluated is
        // not fixed, so two reads inside the call could take the byte before the id.
        const std::uint32_t id = in.DWord();
        duties.emplace_back(id, in.Byte());
      }
      a.note = "seagate: default duties";
      a.steps.push_back({0, kShipMessage, ship::Duties(1, duties), "seagate: duties assigned"});
      return a;
    }
    case kSails:
      if (rest.size() != 1) return std::nullopt;
      a.note = rest[0] == 1 ? "seagate: sails set" : "seagate: sails furled";
      return a;
    case kSteer: {
      // The server keeps no course of its own here: every steering sails from the start point,
      // and the gate falls a while after each (a fallen gate stays fallen).
      if (rest.size() != 7) return std::nullopt;
      BodyCursor in(rest);
      // Unused, but it must be read to bring the cursor to x.
      in.Word();  // the heading
      const std::uint16_t x = in.Word(), y = in.Word();
      const std::uint8_t direction = in.Byte();
      // The uint16_t values are promoted to int before the subtraction, so a point left of or
      // above the start gives a negative leg rather than a wrapped one.
      const auto [vx, vy] = Velocity(x - kStartX, y - kStartY);
      a.note = "seagate: steer to " + std::to_string(x) + "," + std::to_string(y);
      a.steps.push_back({0, kShipMessage, ship::Motion(ownId, vx, vy, kStartX, kStartY, x, y, direction), "seagate: the ship moves"});
      // Strength 0 is what makes the gate fall, kGateFallsAfterMs after this steering.
      a.steps.push_back({kGateFallsAfterMs, kEstateMessage, Sub(kFortStrength, fort::Strength({{kGate, 0}})),
                         "seagate: the gate falls"});
      return a;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::sea_gate_scene
