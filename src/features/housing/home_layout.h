// TROV_KBuildingNPC, the furniture layout store of the homes: one layout of 120 records per
// home floor seen, the layout being furnished with its saved copy, and the reload list of the
// floor in view; and the 120 TROV_NPCModule objects through which placed furniture answers the
// mouse.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "ui/hit_object.h"

namespace xv {

class TROV_KDraw;

// The window manager keeps the hovered module as the object under the mouse.
class TROV_NPCModule : public HitObject {
 public:
  std::uint16_t Index = 0;
  std::uint8_t Shown = 0;

  // The window manager's presses on hovered furniture: the left one only in the home view.
  void LeftClick() const;
  void RightClick() const;
  // The group name over the furniture, every frame while it is hovered.
  void DrawHoverLabel() const;
};

class TROV_KBuildingNPC {
 public:
  static constexpr int kSlots = 120;
  static constexpr int kRecords = 120;
  static constexpr int kNone = -1;

  struct Record {
    std::uint16_t Spare = 0;
    std::uint16_t Part = 0;  // 0 = empty
    std::uint16_t Col = 0, Row = 0;
    std::uint8_t Blocks = 0;  // 0 for floor coverings
    std::uint8_t State = 0;
    std::int32_t Width = 0, Depth = 0;
  };
  using Layout = std::array<Record, kRecords>;
  struct ReloadEntry {
    std::uint16_t Part = 0, Col = 0, Row = 0;
  };

  explicit TROV_KBuildingNPC(TROV_KDraw& drawer);

  // The layout slot of a home floor map: (map mod 100) x 2 in area 23, x 2 + 1 in area 24, 0 on
  // every other map; kNone for house numbers of 60 and above, which have no slot.
  static int SlotOfMap(std::uint16_t map);
  // Floor coverings (parts 69..74) neither block nor answer the mouse.
  static bool IsCovering(int part) { return part >= 69 && part <= 74; }
  // The furniture group (0..21) of a part, -1 for none; its name.
  static int GroupOfPart(int part);
  static std::string_view GroupName(int group);

  // The floor in view; RangeError outside 0..119.
  void SelectSlot(int slot);
  int CurrentSlot() const { return static_cast<int>(currentSlot_); }

  // Record index, or kNone when the floor is full (nothing stored).
  int AddFloorRecord(int part, int col, int row, std::uint8_t blocks, std::int32_t width, std::int32_t depth);
  // Record index, or kNone with the notice when the edited layout is full.
  int AddEditRecord(int part, int col, int row, std::int32_t width, std::int32_t depth);
  void RemoveEditRecord(int index);
  void ClearFloor();
  void RebuildFloorDrawing();
  void RebuildEditDrawing();
  void LoadFloorIntoEditor();
  void BackupLayout() { saved_ = edit_; }
  void SwapEditAndSaved();
  void CommitEditLayout();
  void StoreFloorCount() { floorCounts_[currentSlot_] = runningCount_; }
  void RefreshShownFlags();
  // The reload list packed from the floor in view: every record, in index order.
  void KeepFloorCopy();

  const Record& FloorRecord(int index) const { return floors_[currentSlot_].at(static_cast<std::size_t>(index)); }
  const Layout& Floor(int slot) const { return floors_.at(static_cast<std::size_t>(slot)); }
  std::int32_t FloorCount(int slot) const { return floorCounts_.at(static_cast<std::size_t>(slot)); }
  std::int32_t RunningCount() const { return runningCount_; }
  const Layout& EditLayout() const { return edit_; }
  const Layout& SavedLayout() const { return saved_; }
  std::int32_t EditCount() const { return editCount_; }
  std::int32_t SavedCount() const { return savedCount_; }
  const std::array<ReloadEntry, kRecords>& ReloadList() const { return reload_; }
  std::int32_t ReloadCount() const { return reloadCount_; }
  std::array<TROV_NPCModule, kRecords> Modules{};

 private:
  Layout& CurrentFloor() { return floors_[currentSlot_]; }

  TROV_KDraw& drawer_;
  std::uint32_t currentSlot_ = 0;
  std::array<std::int32_t, kSlots> floorCounts_{};
  std::int32_t editCount_ = 0, savedCount_ = 0;
  std::vector<Layout> floors_;
  Layout edit_{}, saved_{};
  std::array<ReloadEntry, kRecords> reload_{};
  std::int32_t reloadCount_ = 0;
  std::int32_t runningCount_ = 0;
};

// The store of the home editor; null while the world is not built.
TROV_KBuildingNPC* HomeBuildings();

}  // namespace xv

namespace xv {

// What the furniture clicks reach in other features: whether a player trade is open, and the
// game-choice board of the home (made, registered and shown with its game list).
struct HomeFurniturePorts {
  std::function<bool()> tradeOpen;
  std::function<void()> openGameBoard;
};
HomeFurniturePorts& HomeFurniturePortSet();

}  // namespace xv
