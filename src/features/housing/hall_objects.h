// The organisation hall's placed objects: one table per hall floor as the server or a zone
// battle's layout last laid it out, the current table (floor 0) that the drawing and the siege
// battles read, the working table that the construction editor edits with its saved copy (undo),
// the fixed structures of the hall maps and the modules of the objects a player can point at.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/kept_memory.h"
#include "ui/hit_object.h"

namespace xv {

class TVex_KDraw;

// The guardian beasts 93..97 and 160..162.
inline bool IsHallGuardian(int part) { return (part >= 93 && part <= 97) || (part >= 160 && part <= 162); }
// The siege halls 9606..9613.
inline bool IsSiegeHallMap(std::int32_t map) { return map >= 9606 && map <= 9613; }

// The object under the pointer that the scene keeps as its hover object: a guardian, a rest
// place or a container, by its part.
class TVex_NPCModule : public HitObject {
 public:
  explicit TVex_NPCModule(std::uint16_t part) : Part(part) {}
  ~TVex_NPCModule() override { Part = 0; }
  // The guardian's name over it, at the store's label anchor (hall_damage.cpp).
  void DrawHoverLabel() const;
  std::uint16_t Part = 0;
};

class TVex_KBuildingNPC {
 public:
  struct Record {
    std::uint16_t TypeCode = 0;  // the battle object kind of the part
    std::uint16_t Part = 0;      // 0: a free record
    std::uint16_t X = 0, Y = 0;  // the anchor cell; the footprint extends to lower columns and rows
    std::uint8_t Layer = 0;
    std::uint8_t State = 0;      // 2 destroyed
    std::int32_t Width = 0, Depth = 0, Height = 0;
  };
  static constexpr int kFloors = 28;
  static constexpr int kRecords = 1500;
  static constexpr int kLastPart = 162;
  static constexpr int kEditRecords = 1400;
  using Table = std::array<Record, kRecords>;

  // Without a drawer the store keeps records only (objects then cover no cell and draw nothing).
  explicit TVex_KBuildingNPC(TVex_KDraw* drawer = nullptr);
  ~TVex_KBuildingNPC();
  TVex_KBuildingNPC(const TVex_KBuildingNPC&) = delete;
  TVex_KBuildingNPC& operator=(const TVex_KBuildingNPC&) = delete;

  // The floor of a hall map (96nn even, 97nn odd, every other map 0) and of a siege battle's
  // map, whichever floor the player's record shows.
  static int FloorOfMap(std::int32_t mapId);
  static int SiegeFloorOfMap(std::int32_t mapId);
  // Parts 1..162; RangeError for any other.
  static std::uint16_t ClassCodeOfPart(int part);
  static std::int32_t HeightOfPart(int part);

  // The floor the operations act on (0..27); RangeError beyond.
  void SelectFloor(int floor);
  int CurrentFloor() const { return floor_; }
  // Adds an object to the current floor and to the current table; the index, or -1 when the
  // floor is full.
  int AddFloorObject(int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer, std::int32_t width,
                     std::int32_t depth);
  // Adds an object to the working table (first 1,400 records); the index, or -1 with the note
  // when it is full.
  int AddEditObject(int part, std::uint16_t x, std::uint16_t y, std::uint8_t layer, std::int32_t width,
                    std::int32_t depth);
  // Frees a working record and gives its material back to the palette.
  void RemoveEditObject(int index);
  // The part of record `index` of the current table.
  int PartAt(int index) const;
  // Frees every record of the current floor and of the current table; all counters to 0; the
  // drawing emptied.
  void ClearFloor();
  // The fixed structures of the hall map (the banners only outside a siege battle); a fixed
  // part already standing at its cell is not placed again.
  void PlaceFixedParts(std::int32_t mapId, bool inSiege);
  void SetObjectState(int index, std::uint8_t state);
  // Every record of `floor` copied into the current table; its count is then the number of
  // records holding a part.
  void RestoreLayer(int floor);
  // The drawing again from the current floor (the fixed structures added when missing).
  void LoadFloor(std::int32_t mapId, bool inSiege);
  // The drawing again from the working table.
  void RebuildFromEdit();
  // The current floor into the working table through the editor's placement.
  void LoadFloorIntoEditor();
  // The part made current, then placed into the working table at the cell.
  int PlaceEditPart(int part, int x, int y);
  // A saved layout into the working table: emptied, then record `index` (0..1499) set to the
  // part at the cell with every other field 0.
  void ClearEditTable();
  void SetEditRecord(int index, std::uint16_t part, std::uint16_t x, std::uint16_t y);
  // The working table and its count into the saved copy; exchanged with it (undo).
  void SaveEditCopy();
  void SwapWithSaved();

  std::int32_t Count(int floor) const;
  const Record& At(int floor, int index) const;
  const Table& Floor(int floor) const { return floors_.at(static_cast<std::size_t>(floor)); }
  const Table& EditTable() const { return edit_; }
  const Record& EditAt(int index) const { return edit_.at(static_cast<std::size_t>(index)); }
  std::int32_t EditCount() const { return editCount_; }
  TVex_NPCModule* Module(int part) const;

  // Where the hover label of an object is drawn (the scene's pointer test writes it).
  std::int32_t LabelX = 0, LabelY = 0;

 private:
  // Every record with a part drawn under its index; their count.
  int DrawRecords(const Table& table);

  TVex_KDraw* drawer_;
  KeptTable<Table> floors_;
  std::array<std::int32_t, kFloors> counts_{};
  Table edit_{}, saved_{};
  std::int32_t editCount_ = 0, savedCount_ = 0;
  std::array<std::unique_ptr<TVex_NPCModule>, kLastPart + 1> modules_;
  int floor_ = 0;
};

}  // namespace xv
