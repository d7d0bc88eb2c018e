/*
 * Keeps the one shared SeaLinks record and wraps its commonest links, so that callers need not
 * test for an empty one.
 */
#include "features/sea/sea_links.h"

namespace xv {

SeaLinks& TheSeaLinks() {
  static SeaLinks links;
  return links;
}

// Assigns into the same object, so references from TheSeaLinks stay valid.
void ResetSeaLinks() { TheSeaLinks() = SeaLinks(); }

namespace sea {

std::uint32_t Now() {
  const auto& now = TheSeaLinks().nowMs;
  return now ? now() : 0;
}

std::uint16_t MapId() {
  const auto& map = TheSeaLinks().mapId;
  return map ? map() : 0;
}

std::int32_t OwnId() {
  const auto& own = TheSeaLinks().ownId;
  return own ? own() : 0;
}

void SendShip(int subCode, std::string_view body) {
  if (const auto& send = TheSeaLinks().sendShip) send(subCode, body);
}

void Note(std::string_view text, int colour) {
  if (const auto& note = TheSeaLinks().note) note(text, colour);
}

Bytes NameOf(std::int32_t id) {
  const auto& name = TheSeaLinks().playerName;
  if (!name) return {};
  return name(id).value_or(Bytes());
}

int Random(int bound) {
  const auto& random = TheSeaLinks().random;
  if (bound <= 0 || !random) return 0;
  const int r = random(bound);
  // An out-of-range answer becomes 0, so with a positive bound the result can serve as an index:
  // for bound 6, both 6 and -1 give 0.
  return r < 0 || r >= bound ? 0 : r;
}

bool IsSeaCell(std::int32_t x, std::int32_t y) {
  const auto& cell = TheSeaLinks().isSeaCell;
  return cell && cell(x, y);
}

}  // namespace sea
}  // namespace xv
