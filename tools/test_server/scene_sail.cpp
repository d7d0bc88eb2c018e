/*
 * Opens with three timed ship messages and afterwards maps a ship request, chosen by its first
 * byte, to a report line and the messages that follow from it. The ship's course is not
 * remembered: steering is answered from fixed points, so a reply does not depend on earlier
 * requests. Apart from the duties list, a request must have exactly its expected length, or it
 * yields no answer.
 */
#include "test_server/scene_sail.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/ship_records.h"

namespace xv::test_server::sail_scene {
namespace {

namespace body = fixture::ship_body;

// A mast in slot 4 and a battery in slot 7.
const Bytes kEquipment{'\x04', 11, 50, '\x07', 21, 50};

std::uint16_t Word(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

// Low word first: the bytes 01 00 02 00 give 1 + 2 * 65536 = 131073. The high word is widened
// before the shift because a uint16_t would be promoted to a signed int, where 0x8000 or more runs
// into the sign bit.
std::uint32_t DWord(std::string_view b, std::size_t at) {
  return Word(b, at) | static_cast<std::uint32_t>(Word(b, at + 2)) << 16;
}

std::string Point(std::uint16_t x, std::uint16_t y) { return std::to_string(x) + "," + std::to_string(y); }

}  // namespace

ServerScene Scene(std::uint32_t ownId) {
  ServerScene scene{std::string(kName), {}};
  // The ship has to exist before it is stocked and sails, hence the rising times 100, 150 and 200.
  scene.steps.push_back({100, kShipMessage, body::PutsToSea(ownId, kShipKind, "飞龙", kEquipment),
                         "sail: the own ship is put to sea"});
  scene.steps.push_back({150, kShipMessage, body::Ammunition({3}), "sail: ammunition stocked"});
  scene.steps.push_back({200, kShipMessage, body::Sailing(1), "sail: sailing starts"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint32_t ownId, std::uint8_t code, std::string_view b) {
  if (code != kShipRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view rest = b.substr(1);
  Answer a;
  switch (sub) {
    case 15: {
      std::vector<std::pair<std::uint32_t, std::uint8_t>> duties;
      // An entry is a four-byte id and a one-byte duty. The bound drops an incomplete tail: 12
      // bytes give entries at 0 and 5, and the last two bytes are ignored. An empty list is
      // answered with no duties.
      for (std::size_t at = 0; at + 5 <= rest.size(); at += 5) duties.emplace_back(DWord(rest, at), static_cast<std::uint8_t>(rest[at + 4]));
      a.note = "sail: default duties (" + std::to_string(duties.size()) + ")";
      a.steps.push_back({0, kShipMessage, body::Duties(1, duties), "sail: duties assigned"});
      return a;
    }
    case 41:
      if (rest.size() != 1) return std::nullopt;
      a.note = rest[0] == 1 ? "sail: sails set" : "sail: sails furled";
      return a;
    case 16: {
      // Heading at 0, x at 2, y at 4 and direction at 6 make seven bytes; the reads below rely on
      // this test.
      if (rest.size() != 7) return std::nullopt;
      const std::uint16_t x = Word(rest, 2), y = Word(rest, 4);
      a.note = "sail: steer heading " + std::to_string(Word(rest, 0)) + " to " + Point(x, y) + " direction " +
               std::to_string(static_cast<std::uint8_t>(rest[6]));
      // The ship sets out from 1200,900 whatever came before, and moves along x alone. The sign
      // depends on the side of kStopX the target lies on: x = 1100 gives -100, x = 1190 or more
      // gives 100.
      a.steps.push_back({0, kShipMessage, body::Motion(ownId, x < kStopX ? -100 : 100, 0, 1200, 900, x, y, static_cast<std::uint8_t>(rest[6])),
                         "sail: the ship moves"});
      // Zero speed, with position and target both at the stop point, ends the motion there even if
      // another point was steered to.
      a.steps.push_back({kStopAfterMs, kShipMessage, body::Motion(ownId, 0, 0, kStopX, kStopY, kStopX, kStopY, static_cast<std::uint8_t>(rest[6])),
                         "sail: the ship stops"});
      return a;
    }
    case 40:
      if (rest.size() != 1) return std::nullopt;
      // Any byte other than 2 is reported as dropped.
      a.note = std::string("sail: anchor ") + (rest[0] == 2 ? "weighed" : "dropped");
      return a;
    case 30:
      if (rest.size() != 6) return std::nullopt;
      a.note = "sail: load battery " + std::to_string(static_cast<std::uint8_t>(rest[4])) + " ammunition " +
               std::to_string(static_cast<std::uint8_t>(rest[5]));
      a.steps.push_back({0, kShipMessage, body::Reload(static_cast<std::uint8_t>(rest[4]), kReloadSeconds), "sail: reloading"});
      return a;
    case 31: {
      // The first four bytes are left unreported; battery is at 4, x at 5, y at 7, elevation at 9
      // and cannon at 10.
      if (rest.size() != 11) return std::nullopt;
      const std::uint8_t battery = static_cast<std::uint8_t>(rest[4]);
      const std::uint16_t x = Word(rest, 5), y = Word(rest, 7);
      const std::uint8_t elevation = static_cast<std::uint8_t>(rest[9]);
      a.note = "sail: fire battery " + std::to_string(battery) + " at " + Point(x, y) + " elevation " +
               std::to_string(elevation) + " cannon " + std::to_string(static_cast<std::uint8_t>(rest[10]));
      a.steps.push_back({0, kShipMessage, body::Fires(ownId, battery, 1, x, y, elevation, 1, 0), "sail: the ship fires"});
      // Takes the same x and y as the firing, so the shot lands where it was aimed and the
      // elevation does not shift it.
      a.steps.push_back({100, kShipMessage, body::Lands(1, x, y, 0, 0, 0), "sail: the shot lands"});
      return a;
    }
    case 52:
      if (rest.size() != 4) return std::nullopt;
      a.note = "sail: land at " + Point(Word(rest, 0), Word(rest, 2));
      a.steps.push_back({0, kShipMessage, body::LeavesShip(), "sail: the own character leaves the ship"});
      return a;
    case 54:
      if (rest.size() != 4) return std::nullopt;
      a.note = "sail: put to sea from " + Point(Word(rest, 0), Word(rest, 2));
      // Repeats the opening's first step; the shore point from the request goes into the note
      // alone.
      a.steps.push_back({0, kShipMessage, body::PutsToSea(ownId, kShipKind, "飞龙", kEquipment), "sail: the own ship is put to sea again"});
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::sail_scene
