/*
 * Answers the handlers' common questions about the own character and other players, giving null,
 * nullopt or 0 where the manager or the entry is missing, so handlers test the result instead of
 * the managers.
 */
#include "messages/family_common.h"

#include <string>

#include "client/stage_services.h"
#include "core/errors.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"

namespace xv {

Tqe_Man* OwnMan() { return ManManager() != nullptr ? ManManager()->OwnMan : nullptr; }

std::uint8_t OwnProfession() {
  const Tqe_Man* man = OwnMan();
  return man != nullptr ? man->GetProfession() : 0;
}

Tqe_Player* PlayerOfId(std::int32_t id) {
  Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr ? players->PlayerAt(players->IndexOfId(id)) : nullptr;
}

// The optional keeps an unknown player apart from a known one whose name is empty.
std::optional<Bytes> KnownPlayerName(std::int32_t id) {
  const Tqe_Player* player = PlayerOfId(id);
  if (player == nullptr) return std::nullopt;
  return player->GetName();
}

void RequireBodyBytes(std::string_view body, std::size_t size, std::uint8_t code) {
  // Longer bodies pass; the size is a minimum.
  if (body.size() < size)
    throw RangeError("message " + std::to_string(code) + ": " + std::to_string(body.size()) + " bytes where " +
                     std::to_string(size) + " are read");
}

void Notice(std::string_view text, int colour) { AddStageNote(text, colour); }

}  // namespace xv
