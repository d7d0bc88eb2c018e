/*
 * Builds the throw of items and grants the pick-ups that follow. LandingPoints works out where the
 * items fall, ThrowEventBody writes them into the event message, and TalkAnswer and AnswerScene
 * send that same body from the default source. AnswerRequest keeps no list of what lies on the
 * ground and grants each complete request from its own fields.
 */
#include "test_server/scene_thrown_items.h"

#include <cmath>
#include <numbers>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/contest_bodies.h"
#include "fixture_writers/item_records.h"
#include "make_sample_data/sample_events.h"
#include "make_sample_data/sample_ground.h"
#include "make_sample_data/sample_maps.h"
#include "test_server/server_wire.h"

namespace xv::test_server::thrown_items_scene {
namespace {

constexpr std::uint8_t kThrowSubCode = 211, kThrowKind = 0;
constexpr std::uint8_t kThrownPickUp = 0x0F, kThrownPickedUp = 16;

std::uint16_t ThrownWord(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8);
}

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<std::pair<std::uint16_t, std::uint16_t>> LandingPoints(std::uint16_t sourceX, std::uint16_t sourceY) {
  // The first item keeps a fixed offset from the source, 100 to the left and 80 down: (1200, 820)
  // gives (1100, 900).
  std::vector<std::pair<std::uint16_t, std::uint16_t>> points{
      {static_cast<std::uint16_t>(sourceX + kFirstLandingX - kSourceX), static_cast<std::uint16_t>(sourceY + kFirstLandingY - kSourceY)}};
  // Index 0 is the point above, so the ring starts at 1. Items stand 18 degrees apart, with radii
  // running through 90, 100, 110 and 120. For i = 5 the angle is 90 degrees and the radius 100,
  // which puts the item at (1200, 920) for the default source.
  for (int i = 1; i < kThrownItems; ++i) {
    const double angle = 2 * std::numbers::pi * i / kThrownItems;
    const double radius = 90 + 10 * (i % 4);
    points.emplace_back(static_cast<std::uint16_t>(sourceX + std::lround(radius * std::cos(angle))),
                        static_cast<std::uint16_t>(sourceY + std::lround(radius * std::sin(angle))));
  }
  return points;
}

std::vector<Bytes> TalkAnswer(std::uint16_t map, std::uint16_t event) {
  if (map != sample::kSampleMapId || event != static_cast<std::uint16_t>(sample::kSampleNpcEvent)) return {};
  return {ServerRecord(fixture::kEventMessage, ThrowEventBody())};
}

ServerScene AnswerScene() {
  return {"thrown-items-answer", {{0, fixture::kEventMessage, ThrowEventBody(), "thrown items: the throw (169/211)"}}};
}

Bytes ThrowEventBody(std::uint16_t sourceX, std::uint16_t sourceY) {
  fixture::BodyWriter w;
  w.U8(kThrowKind).U16(sourceX).U16(sourceY);
  int i = 0;
  for (const auto& [x, y] : LandingPoints(sourceX, sourceY)) {
    // Books and cloths alternate, beginning with a book at the fixed landing point, so twenty
    // items make ten of each.
    const std::uint16_t item = i++ % 2 == 0 ? sample::kSampleGroundBook : sample::kSampleGroundCloth;
    w.U16(item).U16(3).U8(0).U16(x).U16(y);
  }
  return fixture::EventBody(kThrowSubCode, w.Body());
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view body) {
  // Nine bytes are needed: id and value as words, one byte at 4, then x at 5 and y at 7. The grant
  // repeats the position of the request.
  if (code != kThrownPickUp || body.size() < 9) return std::nullopt;
  const fixture::ItemFields item{ThrownWord(body, 0), ThrownWord(body, 2), static_cast<std::uint8_t>(body[4])};
  const std::uint16_t x = ThrownWord(body, 5), y = ThrownWord(body, 7);
  return Answer{"thrown items: pick-up of " + std::to_string(item.id) + " at " + std::to_string(x) + "," +
                    std::to_string(y) + " granted (16)",
                {{0, kThrownPickedUp, fixture::GroundRecord(item, x, y), "thrown items: picked up"}}};
}

}  // namespace xv::test_server::thrown_items_scene
