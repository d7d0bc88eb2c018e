// TVex_objArray: the scene objects of the current map (trigger and encounter zones, placed NPCs,
// roaming monsters) in 3200 slots, with the event pack they fire.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/kept_memory.h"
#include "world/events/vex_event_records.h"

namespace xv {

class Tqe_MrgFile;
class TVex_EventPack;

// Whether a map pixel lies on the object: a trigger zone's box starts at its cell, the others'
// are centred on it; none while the own character wears the hiding items or flies an art.
bool HitTest(const TVex_Object& object, std::int32_t x, std::int32_t y, bool pictureScene);
// A roaming monster may chase the own character.
bool RequirementsMet(const TVex_Object& object);

class TVex_objArray {
 public:
  TVex_objArray();
  ~TVex_objArray();
  TVex_objArray(const TVex_objArray&) = delete;
  TVex_objArray& operator=(const TVex_objArray&) = delete;

  // Every slot and table cleared, then the objects of the scene number's entry and its events.
  void LoadSceneObjects(std::int32_t sceneNumber);
  // The objects entry's bytes (unpacked) into the slots; false (all cleared) when damaged.
  bool ReadObjectsBlock(std::string_view block);
  void ClearAll();
  void ClearSlot(std::int32_t slot);
  // The first free slot, -1 when there is none.
  std::int32_t FreeSlot() const;

  // A slot handed out for writing counts as changed until the next ClearAll.
  TVex_Object& At(std::int32_t slot) {
    TVex_Object& object = items_.at(static_cast<std::size_t>(slot));
    MarkChanged(slot);
    return object;
  }
  const TVex_Object& At(std::int32_t slot) const { return items_.at(static_cast<std::size_t>(slot)); }
  // Every slot from here on is free: one past the last slot handed out for writing since the
  // last ClearAll, so a scan of the slots in use (fifty times a second) leaves out the thousands
  // a scene never filled.
  std::int32_t SlotBound() const { return slotBound_; }
  // The number of objects in use.
  std::int32_t Count = 0;
  TVex_EventPack& Pack() { return *pack_; }
  const TVex_EventPack& Pack() const { return *pack_; }

 private:
  void MarkChanged(std::int32_t slot) {
    if (changed_[static_cast<std::size_t>(slot)] != 0) return;
    changed_[static_cast<std::size_t>(slot)] = 1;
    changedSlots_.push_back(slot);
    slotBound_ = std::max(slotBound_, slot + 1);
  }

  KeptVector<TVex_Object> items_;
  // The slots handed out since the last ClearAll (the others are as it left them): a scene
  // change clears only what the scene before it filled, however far apart its slots lie.
  std::vector<std::int32_t> changedSlots_;
  std::vector<std::uint8_t> changed_;
  std::int32_t slotBound_ = 0;
  std::unique_ptr<Tqe_MrgFile> objects3_;
  std::unique_ptr<Tqe_MrgFile> objects2_;
  std::unique_ptr<TVex_EventPack> pack_;
};

// The world's scene objects: made by the world creation, none once freed.
TVex_objArray* SceneObjects();
TVex_objArray& CreateSceneObjects();
void DestroySceneObjects();

// Unpacks an LZSS entry with its size header into the announced size (zero-filled when the
// packed bytes run short, cut when they run long); nullopt for an entry whose header is missing
// or whose size is out of bounds. `Complete` tells whether the bytes matched the size exactly.
struct UnpackedEntry {
  Bytes Data;
  bool Complete = false;
};
std::optional<UnpackedEntry> UnpackSceneEntry(std::string_view entry);

}  // namespace xv
