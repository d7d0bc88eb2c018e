// Tqe_ManManager: the table of the characters on the current map, the own man among them and
// held apart, found by id; with the own man's carry-over across a map change and name cleaning.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "world/characters/qe_man.h"
#include "world/characters/slot_table.h"

namespace xv {

class Tqe_ManManager {
 public:
  static constexpr int kSlots = 2800;

  Tqe_ManManager() : men_(kSlots) {}

  // The lowest slot below Top holding a man with this id, or -1.
  int IndexOfId(std::int32_t id) const;
  // None for an index outside 0..Top-1 or an empty slot.
  Tqe_Man* ManAt(int index) const { return men_.At(index); }
  // Visits slots 0..Top: true with the first empty slot met, false with the slot of a man of
  // this id; slot -1 (and true) when neither is found.
  bool FindSlot(std::int32_t id, int& slot) const;
  // The slot of the man of this id, made (and linked to its player entry) when absent; -1 when
  // the id is new and all 2800 slots are taken.
  int AddMan(std::int32_t id);
  void RemoveMan(std::int32_t id);

  // A map change: what the own man carries over (speed, timed effect, aura, followers, pet) is
  // kept and the table emptied; then the own man is made anew at (x, y) with what was kept, his
  // looks and values from the own character, and any route under way dropped.
  void SaveOwnManAndClear();
  void RestoreOwnMan(std::int32_t x, std::int32_t y);

  // The name with every barred or unshowable character replaced by plain signs (same length);
  // empty when a lead byte stands last.
  static Bytes CleanName(std::string_view name);
  // The faction's and the guild's names from their tables, empty for an unknown id.
  static Bytes FactionNameOf(std::uint16_t factionId);
  static Bytes OrgNameOf(std::uint16_t orgId);
  // Every player entry's cached faction or guild name looked up again.
  void RefreshFactionNames() const;
  void RefreshOrgNames() const;
  // The mark effect of the man of this id (when he is on the map).
  void StartMarkEffect(std::int32_t id) const;
  void StopMarkEffect(std::int32_t id) const;

  // Per frame: every man's frame update (an error stays with its man), the own man's next
  // route leg.
  void FrameUpdate();
  // The characters in view (with their followers), the riders of the own cart or ferry and the
  // crew of the own ship into the map view's draw list.
  void AddMenToDrawList(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
  void AddCartRidersToDrawList(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
  void AddShipCrewToDrawList(std::int32_t /*originX*/, std::int32_t /*originY*/) {}
  // The own man's direction code 0..7 while he walks, else -1.
  int OwnWalkDirection() const;

  int Count() const { return men_.Count(); }
  int Top() const { return men_.Top(); }

  // The own man (not owned here: it lives in its slot); none between a save and a restore.
  Tqe_Man* OwnMan = nullptr;
  std::int32_t OwnId = 0;
  // The selected entry, -1 for none.
  std::int32_t SelectedIndex = -1;
  std::int32_t RouteLeg = -1;
  std::int32_t SavedSpeed = 0;
  std::int32_t SavedEffectKind = 0;
  std::uint32_t SavedEffectTime = 0;
  std::uint32_t SavedEffectPeriod = 0;
  std::int32_t SavedFollower1Kind = 0;
  std::int32_t SavedFollower2Kind = 0;
  std::int32_t SavedPetId = 0;
  std::uint16_t SavedPetKind = 0;
  Bytes SavedPetName;
  std::uint32_t SavedAuraExtra = 0;
  std::uint32_t SavedAuraEffectId = 0;
  std::int32_t SavedAuraDx = 0;
  std::int32_t SavedAuraDy = 0;
  std::uint8_t SavedAuraKind = 0;
  std::uint32_t SavedAuraStart = 0;
  std::uint32_t SavedAuraLength = 0;
  // The horse carried across a change into or out of map 8119 (filled by the map change).
  std::uint8_t HorseKind = 0;
  Bytes HorseName;
  std::int32_t HorseValue1 = 0;
  std::uint16_t HorseValue2 = 0;
  std::uint8_t HorseCarried = 0;
  std::uint8_t SavedRiding = 0;

 private:
  SlotTable<Tqe_Man> men_;
  IdIndex ids_;
};

// The world's character table: made by the scene controller's world creation, freed with it.
Tqe_ManManager* ManManager();
Tqe_ManManager& CreateManManager();
void DestroyManManager();

}  // namespace xv
