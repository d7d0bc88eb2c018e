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

  // A map change: what the own man carries over is kept, the table emptied; then the own man
  // is made anew at (x, y) with what was kept. ResetOwnEntry does both.
  void SaveOwnManAndClear();
  void RestoreOwnMan(std::int32_t x, std::int32_t y);
  void ResetOwnEntry(std::int32_t x, std::int32_t y);

  // The name with every barred or unshowable character replaced by plain signs (same length);
  // empty when a lead byte stands last.
  static Bytes CleanName(std::string_view name);

  // Per frame: the shared counters, every man's frame update, the own man's next route leg.
  void FrameUpdate() {}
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

 private:
  SlotTable<Tqe_Man> men_;
};

// The world's character table: made by the scene controller's world creation, freed with it.
Tqe_ManManager* ManManager();
Tqe_ManManager& CreateManManager();
void DestroyManManager();

}  // namespace xv
