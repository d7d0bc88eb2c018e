/*
 * Sets up a character with the poison skill and the ghost items, then plays the server's side of
 * naming, feeding and disguising. Nothing is remembered between requests: AnswerRequest picks the
 * reply from the message code, the first body byte and the body's length alone, and builds its
 * value messages through GhostValue.
 */
#include "test_server/scene_little_ghost.h"

#include "fixture_writers/body_writer.h"
#include "make_sample_data/sample_pets.h"

namespace xv::test_server::little_ghost_scene {
namespace {

using fixture::BodyWriter;

constexpr std::uint8_t kGhostCompanions = 183, kGhostPetFamily = 0x97, kGhostTableGame = 0x98;
constexpr std::uint8_t kGhostField = 50, kGhostName = 51;
constexpr std::uint8_t kNameGhost = 40, kFeedGhost = 43, kDisguiseUse = 0x96;
constexpr std::uint8_t kGhostSkillValues = 118, kPoisonBasicIndex = 8, kGhostPoisonLevel = 20;
constexpr std::int32_t kGhostHp = 80;

// Writes two lower-case digits for each byte, high half first, so 0xB0 becomes "b0". The cast to
// unsigned matters: where char is signed, a byte from 0x80 up would give a negative index into
// kDigits.
std::string HexBytes(std::string_view b) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (const char c : b) {
    const auto u = static_cast<std::uint8_t>(c);
    out += kDigits[u >> 4];
    out += kDigits[u & 15];
  }
  return out;
}

// The body is the byte 50, the kind, then the value as given. The caller picks the value's width,
// which differs by kind: two bytes for growth, four for hit points, one for hunger.
SceneStep GhostValue(std::uint8_t kind, const Bytes& value, const std::string& note) {
  return {0, kGhostCompanions, BodyWriter().U8(kGhostField).U8(kind).Body() + value, "little-ghost: " + note};
}

}  // namespace

ServerScene Scene() {
  ServerScene scene{std::string(kName), {}};
  scene.steps.push_back({300, kGhostSkillValues,
                         BodyWriter().U8(100).U8(kPoisonBasicIndex).U8(1).U8(0).U32(kGhostPoisonLevel).Body(),
                         "little-ghost: basic poison at 20 (118)"});
  return scene;
}

std::vector<items_scene::WorldItem> Items() {
  return {{sample::kSampleGhostItem, 1, 0},
          {sample::kSampleGhostFood, 1, 0},
          {sample::kSampleGhostFood, 1, 0},
          {sample::kSampleDisguise, 0, sample::kSampleDisguiseSub}};
}

std::optional<pets_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (b.empty()) return std::nullopt;
  const auto sub = static_cast<std::uint8_t>(b[0]);
  // A name needs at least one byte after the sub-code; it is echoed back byte for byte.
  if (code == kGhostPetFamily && sub == kNameGhost && b.size() > 1) {
    const Bytes name(b.substr(1));
    return pets_scene::Answer{
        "little-ghost: named " + HexBytes(name) + " (0x97 40)",
        {{0, kGhostCompanions, BodyWriter().U8(kGhostName).Body() + name, "little-ghost: the name (183/51)"},
         GhostValue(1, BodyWriter().U16(60).Body(), "growth 60 (183/50 1)"),
         GhostValue(6, BodyWriter().U32(kGhostHp).Body(), "most hit points (183/50 6)"),
         GhostValue(2, BodyWriter().U32(kGhostHp).Body(), "hit points (183/50 2)"),
         GhostValue(5, BodyWriter().U32(15).Body(), "experience (183/50 5)"),
         GhostValue(3, BodyWriter().U8(kNamedHunger).Body(), "hunger 12 (183/50 3)")}};
  }
  if (code == kGhostPetFamily && sub == kFeedGhost && b.size() == 6) {
    // The id is little-endian: bytes 34 12 give 0x1234, or 4660. It goes only into the note, and
    // the last three of the six bytes are not read.
    const auto id = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8);
    return pets_scene::Answer{"little-ghost: fed " + std::to_string(id) + " (0x97 43)",
                              {GhostValue(3, BodyWriter().U8(kFedHunger).Body(), "hunger 24 (183/50 3)")}};
  }
  // An Answer without steps still yields a report line, unlike nullopt, which means the message
  // was not matched.
  if (code == kGhostTableGame && sub == kDisguiseUse && b.size() == 4)
    return pets_scene::Answer{"little-ghost: disguise " + HexBytes(b.substr(1)) + " (0x98 0x96)", {}};
  return std::nullopt;
}

}  // namespace xv::test_server::little_ghost_scene
