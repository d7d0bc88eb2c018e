/*
 * Sets up the shipyard and the departure and answers the ship requests made in them. DockScene and
 * DepartScene list the opening messages, each with a helper standing near; AnswerRequest serves
 * both, since their sub-codes do not overlap. It reads what it needs from the request itself and
 * does not track the ship, its store or its crew, so any well-formed order is granted.
 */
#include "test_server/scene_dock.h"

#include "fixture_writers/body_writer.h"
#include "fixture_writers/character_records.h"
#include "fixture_writers/dock_bodies.h"
#include "fixture_writers/ship_records.h"
#include "test_server/play_mode.h"

namespace xv::test_server::dock_scene {
namespace {

namespace body = fixture::ship_body;
using fixture::BodyWriter;

// Ship traffic uses one code in each direction: 156 for requests and 186 for the server's
// messages. Their sub-codes are numbered separately.
constexpr std::uint8_t kShipMessage = 186, kShipRequest = 156, kManComes = 2;
// Masts in slots 4, 1..3, 6, 10 and 11, batteries in 7, 8 and 12, armour (food room 200) in
// slot 5, a repair room in 9: twelve crew positions, more than the duty list shows at once.
const Bytes kDepartEquipment{'\x04', 11, 40, '\x07', 21, 30, '\x05', 31, 50, '\x09', 51, 20, '\x01', 11, 40,
                             '\x02', 11, 40, '\x03', 11, 40, '\x06', 11, 40, '\x0A', 11, 40, '\x0B', 11, 40,
                             '\x08', 21, 30, '\x0C', 21, 30};

// Reads four bytes, lowest first: 2B 4E 00 00 gives 0x4E2B, which is 20011. The cast to unsigned
// keeps bytes above 7F from spreading their sign. There is no length check, so callers must make
// sure that at + 4 bytes exist.
std::uint32_t DWordAt(std::string_view b, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}

std::string Num(int v) { return std::to_string(v); }

// DepartScene uses the default place; DockScene passes its own, so that the helper can be put out
// of reach of the hire.
Bytes Helper(std::uint16_t x = kHelperX, std::uint16_t y = kHelperY) {
  fixture::ManFields helper;
  helper.x = x;
  helper.y = y;
  helper.direction = 2;
  helper.name = fixture::Gbk(kHelperName);
  return BodyWriter().U32(kHelperId).U16(play::kStartMap).Raw(fixture::ManRecordFull(helper)).Body();
}

}  // namespace

ServerScene DockScene(std::uint32_t, std::uint16_t helperX, std::uint16_t helperY) {
  ServerScene scene{std::string(kDockName), {}};
  scene.steps.push_back({50, kManComes, Helper(helperX, helperY), "dock: a helper stands near"});
  scene.steps.push_back({100, kShipMessage, body::DockOpened(), "dock: the own character is made captain"});
  // Equipment comes in groups of three bytes, slot first and part second: 5, 31, 40 puts part 31
  // into slot 5. kDepartEquipment has the same form.
  scene.steps.push_back({150, kShipMessage, body::DockEnter(kShipNumber, kDockType, "飞龙", Bytes{'\x05', 31, 40}),
                         "dock: the dock is entered"});
  scene.steps.push_back({200, kShipMessage, body::DockStore({{91, 25}}), "dock: the store is filled"});
  return scene;
}

ServerScene DepartScene(std::uint32_t ownId) {
  ServerScene scene{std::string(kDepartName), {}};
  scene.steps.push_back({50, kManComes, Helper(), "depart: a player stands near"});
  scene.steps.push_back({100, kShipMessage, body::PutsToSea(ownId, kDepartKind, "飞龙", kDepartEquipment),
                         "depart: the own ship is put to sea"});
  scene.steps.push_back({200, kShipMessage, body::Supplies({{1, 100}, {2, 50}}), "depart: the departure supply"});
  return scene;
}

// Offsets in the cases below count from the byte after the sub-code. byteAt does not check its
// index, so each case tests the length, or bounds its loop, before reading.
std::optional<Answer> AnswerRequest(std::uint32_t, std::uint8_t code, std::string_view b) {
  if (code != kShipRequest || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  const std::string_view rest = b.substr(1);
  auto byteAt = [&rest](std::size_t at) { return static_cast<std::uint8_t>(rest[at]); };
  Answer a;
  switch (sub) {
    case 2: {  // build order: builder, ship, part, salary
      // Four bytes of builder, one of ship, one of part and four of salary make 10. The ship byte
      // at offset 4 is not read.
      if (rest.size() != 10) return std::nullopt;
      const std::uint32_t builder = DWordAt(rest, 0);
      const std::uint8_t part = byteAt(5);
      a.note = "dock: build part " + Num(part) + " by " + Num(static_cast<int>(builder)) + " for " +
               Num(static_cast<int>(DWordAt(rest, 6)));
      a.steps.push_back({0, kShipMessage, body::BuilderStarts(builder, 1, part), "dock: the builder starts"});
      // The finish comes 300 ms after the start and passes the builder but not the part, so the
      // start has to go first.
      a.steps.push_back({kBuildMs, kShipMessage, body::BuilderFinishes(builder, 1, kBuiltDurability), "dock: the part is built"});
      return a;
    }
    case 6:  // install: ship, slot, part, durability
      if (rest.size() != 4) return std::nullopt;
      a.note = "dock: install part " + Num(byteAt(2)) + " into slot " + Num(byteAt(1));
      // Slot, part and durability are echoed from the request; whether the slot is free or the
      // part in store is not checked.
      a.steps.push_back({0, kShipMessage, body::Installed(byteAt(1), byteAt(2), byteAt(3)), "dock: installed"});
      return a;
    case 5:  // discard: ship, slot, part, durability
      if (rest.size() != 4) return std::nullopt;
      a.note = "dock: discard part " + Num(byteAt(2)) + " from slot " + Num(byteAt(1));
      a.steps.push_back({0, kShipMessage, body::Discarded(100, byteAt(1), byteAt(2), byteAt(3)), "dock: discarded"});
      return a;
    case 7:
      a.note = "dock: the captain leaves";
      a.steps.push_back({0, kShipMessage, body::DockDone(1), "dock: the ship is built"});
      return a;
    case 21: {
      a.note = "depart: supply";
      // Groups of one kind byte and a 16-bit amount, low byte first: 1, 100, 0, 2, 50, 0 is noted
      // as " 1+100 2+50". An incomplete group at the end is ignored. The note is the whole answer.
      for (std::size_t at = 0; at + 3 <= rest.size(); at += 3)
        a.note += " " + Num(byteAt(at)) + "+" + Num(byteAt(at + 1) | byteAt(at + 2) << 8);
      return a;
    }
    case 13:
      if (rest.size() != 4) return std::nullopt;
      a.note = "depart: invite " + Num(static_cast<int>(DWordAt(rest, 0)));
      // Whoever is invited accepts at once and comes aboard 50 ms later.
      a.steps.push_back({0, kShipMessage, body::InvitationAnswer(DWordAt(rest, 0), 1), "depart: he accepts"});
      a.steps.push_back({50, kShipMessage, body::CameAboard(DWordAt(rest, 0)), "depart: he comes aboard"});
      return a;
    case 15: {
      a.note = "depart: duties";
      // Groups of five bytes, a player id and his duty: 2B 4E 00 00 03 is noted as " 20011:3".
      for (std::size_t at = 0; at + 5 <= rest.size(); at += 5)
        a.note += " " + Num(static_cast<int>(DWordAt(rest, at))) + ":" + Num(byteAt(at + 4));
      return a;
    }
    case 18:
      if (rest.size() != 1) return std::nullopt;
      a.note = std::string("depart: ") + (rest[0] == 1 ? "set sail" : "stay in port");
      // Sailing starts on the value 1 alone; any other value is noted as staying in port and gets
      // no message.
      if (rest[0] == 1) a.steps.push_back({0, kShipMessage, body::Sailing(1), "depart: sailing starts"});
      return a;
    default:
      return std::nullopt;
  }
}

}  // namespace xv::test_server::dock_scene
