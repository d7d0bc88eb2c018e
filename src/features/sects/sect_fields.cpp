/*
 * Cuts fixed-size fields out of raw message bytes without reading past their end, pads text back
 * to a fixed width, and looks up players and the player's own sect through the shared managers.
 * The lookups answer 0, null or false when a manager they need is absent, so callers can use them
 * before the world is loaded.
 */
#include "features/sects/sect_fields.h"

#include <algorithm>

#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv::sect_fields {

Bytes ShortStringAt(std::string_view body, std::size_t at, std::size_t size) {
  if (at >= body.size() || size == 0) return {};
  // A length byte above size - 1 is cut to it: in a 17-byte field, a first byte of 40 gives at
  // most 16 bytes.
  const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(body[at]), size - 1);
  return Slice(body, at + 1, length);
}

Bytes PadField(std::string_view text, std::size_t width) {
  Bytes out(text);
  if (out.size() < width) out.append(width - out.size(), ' ');
  return out;
}

Bytes Slice(std::string_view text, std::size_t from, std::size_t count) {
  if (from >= text.size()) return {};
  return Bytes(text.substr(from, count));
}

std::int32_t OnlinePlayerId(std::string_view name) {
  const Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr || name.empty()) return 0;
  const Tqe_Player* player = players->PlayerAt(players->IndexOfName(name));
  return player != nullptr ? player->Id : 0;
}

Tqe_Faction* OwnSect() {
  const Tqe_Role* role = Role();
  const Tqe_FactionManager* factions = FactionManager();
  if (role == nullptr || factions == nullptr) return nullptr;
  return factions->FactionAt(factions->IndexOfId(role->GetFactionId()));
}

bool OwnHeadsSect() {
  const Tqe_Role* role = Role();
  const Tqe_FactionManager* factions = FactionManager();
  return role != nullptr && factions != nullptr &&
         factions->IsFactionHead(role->GetFactionId(), static_cast<std::int32_t>(role->OwnId));
}

}  // namespace xv::sect_fields
