/*
 * Gives the character an item, arts and resistance points in one burst of records, then answers
 * what the point window sends. Scene and the cap answer walk the same sample art list, so each art
 * given also gets a cap. Points assigned or given back are only reported: no total is kept here.
 */
#include "test_server/scene_point_items.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_point_items.h"

namespace xv::test_server::point_items_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kItemList = 36, kSetArt = 128, kActivityMessage = 50, kCapsSub = 23;
constexpr std::uint8_t kActivity = 0x31, kCapRequest = 0x10, kSmallPillAssignment = 0x9E, kResistanceBack = 0x1D;
// The activity message's rows of the sheet's resistance page: the five resistances' points, the
// points left.
constexpr std::uint8_t kResistancePoints = 43, kResistancesLeft = 44;
constexpr std::size_t kListHeaderBytes = 9;  // not read by the client
constexpr std::uint16_t kArtLevel = 10, kLevelCap = 100;
constexpr std::int32_t kValueCap = 1000000;
constexpr std::size_t kAssignmentBytes = 6;  // art word, 32-bit points
constexpr int kGivenMs = 100;

// Joins bytes lowest first: 0x0A 0x00 read as two bytes gives 10. The caller keeps at + bytes
// within the body and bytes at 4 or less, as the result has 32 bits.
std::uint32_t Little(std::string_view b, std::size_t at, std::size_t bytes) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + i])) << (8 * i);
  return v;
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({kGivenMs, kItemList,
                         Bytes(kListHeaderBytes, '\0') + BodyWriter().U16(sample::kSamplePointItem).U16(0).U8(0).Body(),
                         "point-items: the point item given (36)"});
  // Proficiency rises by 100 per art (100, 200, 300 and so on), so no two arts show the same
  // value.
  std::uint32_t proficiency = 100;
  for (const std::uint16_t art : sample::kSamplePointArts) {
    scene.steps.push_back({kGivenMs, kSetArt, BodyWriter().U16(art).U16(kArtLevel).U32(proficiency).Body(),
                           "point-items: art " + std::to_string(art) + " at level 10 (128)"});
    proficiency += 100;
  }
  // After the row number come five bytes, one per resistance; the 3 stands in the third place.
  scene.steps.push_back({kGivenMs, kActivityMessage, BodyWriter().U8(kResistancePoints).U8(0).U8(0).U8(3).U8(0).U8(0).Body(),
                         "point-items: three points in the third resistance (50/43)"});
  scene.steps.push_back({kGivenMs, kActivityMessage, BodyWriter().U8(kResistancesLeft).U16(7).Body(),
                         "point-items: seven resistance points left (50/44)"});
  return scene;
}

std::optional<Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kActivity || b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  if (sub == kCapRequest) {
    BodyWriter caps;
    caps.U8(kCapsSub);
    // An entry takes 8 bytes (art word, level word, 32-bit value) and no count is written before
    // the entries.
    for (const std::uint16_t art : sample::kSamplePointArts) caps.U16(art).U16(kLevelCap).I32(kValueCap);
    return Answer{"point-items: the caps asked (0x31 0x10)", {{0, kActivityMessage, caps.Body(), "point-items: the caps (50/23)"}}};
  }
  // A body without the resistance byte falls through to the next test, which turns it away.
  if (sub == kResistanceBack && b.size() >= 2)
    return Answer{"point-items: a point of resistance " + std::to_string(static_cast<std::uint8_t>(b[1])) + " given back (0x31 0x1D)",
                  {}};
  if (sub != kSmallPillAssignment) return std::nullopt;
  Answer a{"point-items: the assignments", {}};
  // Entries start after the sub-code: a 13-byte body holds two, at 1 and 7. A cut-off last entry
  // is skipped. The art comes first in the body but last in the report.
  for (std::size_t at = 1; at + kAssignmentBytes <= b.size(); at += kAssignmentBytes)
    a.note += " " + std::to_string(Little(b, at + 2, 4)) + " to art " + std::to_string(Little(b, at, 2));
  a.note += " (0x31 0x9E)";
  return a;
}

}  // namespace xv::test_server::point_items_scene
