/*
 * Supplies the album and its cards as items and answers the album's two requests. The scene has no
 * steps of its own and nothing is remembered between calls: the flag sent back is worked out from
 * the set and slot in the request.
 */
#include "test_server/scene_card_album.h"

#include <string>

#include "fixture_writers/body_writer.h"
#include "fixture_writers/choice_bodies.h"
#include "make_sample_data/sample_cards.h"

namespace xv::test_server::card_album_scene {
namespace {

constexpr std::uint8_t kCardRequest = 0x0C, kClaim = 4, kPlace = 5;
constexpr std::uint8_t kFlagSubCode = 151, kCardFlagOne = 53;

}  // namespace

ServerScene Scene() { return {std::string(kName), {}}; }

std::vector<items_scene::WorldItem> Items() {
  std::vector<items_scene::WorldItem> items{{sample::kSampleCardAlbum, 0, 1}};
  for (std::uint16_t card : sample::kSampleCards) items.push_back({card, 0, 1});
  return items;
}

std::optional<game_room_scene::Answer> AnswerRequest(std::uint8_t code, std::string_view b) {
  if (code != kCardRequest || b.size() < 3) return std::nullopt;
  // The set number is two bytes, low byte first: 02 00 is set 2.
  const auto set = static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[1]) | static_cast<std::uint8_t>(b[2]) << 8);
  if (static_cast<std::uint8_t>(b[0]) == kClaim)
    return game_room_scene::Answer{"card album: the rewards of set " + std::to_string(set) + " claimed (0x0C 4)", {}};
  // A claim ends with the set and is answered above; a placement needs the slot as a fourth byte.
  if (static_cast<std::uint8_t>(b[0]) != kPlace || b.size() < 4) return std::nullopt;
  const auto slot = static_cast<std::uint8_t>(b[3]);
  // The card flag of the set's slot: (set - 1) * 16 + slot.
  const auto flag = static_cast<std::uint16_t>((set - 1) * 16 + slot);
  game_room_scene::Answer a;
  a.note = "card album: a card placed into set " + std::to_string(set) + " slot " + std::to_string(slot) + " (0x0C 5)";
  // Each set has 16 flags in a row, so set 2 with slot 3 sends flag 19.
  a.steps = {{0, fixture::kEventMessageCode, fixture::BodyWriter().U8(kFlagSubCode).U8(kCardFlagOne).U16(flag).Body(),
              "card album: the slot's card flag (169/151)"}};
  return a;
}

}  // namespace xv::test_server::card_album_scene
