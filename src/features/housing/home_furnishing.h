// Home furnishing: the furnishing editor core instantiated for the home (HomeEditorTraits), the
// work window that is open while the player furnishes (TROV_HomeWorkForm: the 22 groups with
// their stock, the tool buttons, finish and cancel), the furniture store window
// (TROV_HomeStoreForm) and the authorised-friends list that message 187 fills.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/furnish_editor.h"
#include "features/housing/home_grid.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TROV_ListBox5;
class TROV_ListBox6;


class TROV_HomeWorkForm : public Tqe_Form {
 public:
  static constexpr int kRowsPerPage = 10;
  static constexpr int kHoldingEntries = 120;
  struct HoldingEntry {
    std::uint16_t Part = 0;
    std::uint32_t Col = 0, Row = 0;
  };

  TROV_HomeWorkForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The 22 group rows (name padded to 12 bytes, then the stock) on a home map; none elsewhere.
  void RefreshList();
  void SelectGroup(int row);
  bool IsEmptyFurniture(int part, int col, int row) const;
  // Entries past the 120th are dropped with an error in the log.
  void AddHoldingFurniture(int part, int col, int row);
  void ClearHoldingFurniture() { HoldingCount = 0; }
  void PageUp();
  void PageDown();
  // The warning of the finish button, answered through a handle of this window.
  void AskFinish();

  std::int32_t Page = 0;
  TROV_ListBox5* List = nullptr;
  std::array<Tqe_Button*, 8> Buttons{};
  std::array<HoldingEntry, kHoldingEntries> Holding{};
  std::int32_t HoldingCount = 0;
};

class TROV_HomeStoreForm : public Tqe_Form {
 public:
  static constexpr int kEntries = 77;
  struct Entry {
    std::uint32_t Part = 0;
    std::int32_t Count = 0;
    std::int32_t Used = 0;
  };

  TROV_HomeStoreForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Into the first free entry; dropped when all 77 are taken.
  void AddEntry(int part, int count);
  // The name of the group whose first part is `part`, else empty.
  static std::string_view EntryName(int part);
  // One row per entry with a part and a name: name to 20 bytes, count and remainder to 14.
  void RefreshList();
  void Close();

  std::int32_t Page = 0;
  TROV_ListBox6* List = nullptr;
  std::array<Entry, kEntries> Entries{};
};

// The open windows, none when closed.
TROV_HomeWorkForm* HomeWorkForm();
TROV_HomeStoreForm* HomeStoreForm();
// Made and registered with the window manager when none is open.
TROV_HomeWorkForm& OpenHomeWorkForm();
TROV_HomeStoreForm& OpenHomeStoreForm();

// The editing view's ends: the confirmed finish (commit) and the close button (cancel); both
// leave the editing view (scene mode 8) and close the work window.
void FinishFurnishing();
void CancelFurnishing();
// The edited layout to the server: three bytes (part, column, row) per placed record.
void CommitHomeLayout();
// A furniture entry of the home attribute window asks to furnish (kinds below 23).
void RequestFurnishing(int kind);
// The home editor's scene-mode-9 input and tick (registered with the world's input).
void FurnishLeftPress();
void FurnishLeftRelease();
void FurnishRightPress();
void FurnishTick();

// Every home window closed and the lists emptied, for the world's end and tests.
void ResetHomeFurnishing();

}  // namespace xv
