// Tqe_Player and Tqe_PlayerManager: the players the server has told the client about, found by
// id. Every man on the map reads its name, nickname and codes from the entry of its id.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "world/characters/slot_table.h"

namespace xv {

class Tqe_Player {
 public:
  static constexpr std::size_t kNameRoom = 16;

  explicit Tqe_Player(std::int32_t id = 0) : Id(id) {}

  const Bytes& GetName() const { return Name; }
  // Both keep at most 16 bytes.
  void SetName(std::string_view name);
  void SetNickname(std::string_view nickname);

  std::int32_t Id = 0;
  Bytes Name;
  Bytes Nickname;
  std::uint16_t FactionId = 0;
  std::uint16_t OrgId = 0;
  std::uint16_t PartyId = 0;
  std::uint8_t Appearance = 0;
  std::uint8_t Profession = 0;
  std::uint32_t MaxQi = 100;
};

class Tqe_PlayerManager {
 public:
  static constexpr int kSlots = 2800;

  Tqe_PlayerManager() : entries_(kSlots) {}

  // The lowest slot below Top holding this id, or -1.
  int IndexOfId(std::int32_t id) const;
  // None for an index outside 0..Top-1 or an empty slot.
  Tqe_Player* PlayerAt(int index) const { return entries_.At(index); }
  // A new entry with only the id, in the first empty slot below Top or at Top; it does not look
  // for an entry of the id already held. -1 when all 2800 slots are taken.
  int AddPlayer(std::int32_t id);
  // Frees the entry of the id (nothing when none).
  void RemovePlayer(std::int32_t id);

  int Count() const { return entries_.Count(); }
  int Top() const { return entries_.Top(); }

 private:
  SlotTable<Tqe_Player> entries_;
};

// The world's player table: made by the scene controller's world creation, freed with it.
Tqe_PlayerManager* PlayerManager();
Tqe_PlayerManager& CreatePlayerManager();
void DestroyPlayerManager();

}  // namespace xv
