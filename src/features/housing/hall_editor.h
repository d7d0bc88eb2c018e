// The organisation hall's construction mode: the material palettes (A for the halls below 9606
// and siege battles, B for the siege halls 9606 and on, C for the 97nn halls), the tool window
// that shows the active one (TVex_ZoneWorkForm), the requests to build, submit and leave, the
// server's answers and the editing view's input.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "features/housing/hall_layout_records.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TVex_ListBox5;

struct HallPaletteEntry {
  std::string_view Name;
  std::uint16_t Base = 0;
  std::uint16_t Variants = 0;
  std::uint16_t Count = 0;  // material units, from the server
};

enum class HallPaletteKind : std::uint8_t { None, A, B, C };

// The tools of the tool window.
// The record tools stand while the saved-layout dialog is open.
enum class HallTool : std::uint8_t { Place = 0, Delete = 1, PickUp = 2, Carry = 3, SaveRecord = 4, LoadRecord = 5 };

// The three palettes and the tool; kept for the program's life (material counts come from the
// server when building starts).
struct HallPalettes {
  HallPalettes();
  std::vector<HallPaletteEntry> A, B, C;
  HallTool Tool = HallTool::Place;
};
HallPalettes& HallPaletteSet();

// The palette in force on a map (the siege battle's rule first).
HallPaletteKind ActiveHallPalette(std::int32_t map, bool inSiege);
// The palette in force on the map in view.
HallPaletteKind ActiveHallPalette();
std::vector<HallPaletteEntry>* PaletteEntries(HallPaletteKind kind);

// The server's material count of a part (75 and 77 stand for 76 and 78), into every palette.
void SetMaterialCount(int part, int count);
// One unit of the active palette's entry taken; false when it has none.
bool TakeMaterial(int base);
void ReturnMaterial(int base);
// A part's palette entry in the active palette (the fixed variant pairs included), 0 for none.
int HallPaletteBaseOf(int part);
inline void ReturnHallMaterial(int base) { ReturnMaterial(base); }
int VariantCount(int base);
// A palette row clicked: its first variant becomes the current part while it has material.
void SelectEntry(int row);
// The current part's next variant.
void RotateSelected();

// Asks the server to start building (0x93 4 with the map) inside a hall; elsewhere the notice.
void RequestZoneBuilding();
// 180/5/1: the tool window, the material counts, the floor into the working table, editing.
void StartHallBuilding(const std::vector<std::pair<int, int>>& materials);
// The tool window's OK (the layout submitted, 0x93 5) and close (0x93 7, the floor redrawn).
void ConfirmHallLayout();
void CancelHallLayout();
// Scene-mode-7 input.
void HallEditorLeftPress();
void HallEditorLeftRelease();
void HallEditorRightPress();

class TVex_ZoneWorkForm : public Tqe_Form {
 public:
  static constexpr int kRowsPerPage = 10;
  TVex_ZoneWorkForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The active palette's rows: name padded to 12 bytes, then the material count.
  void RefreshList();
  // The page buttons are hidden on the siege halls.
  void HidePageButtons();
  // On the siege halls undo and move give way to saving and loading a layout record.
  void UseRecordButtons();

  // The shared choice dialog over the hall's five reachable records: save names the chosen one
  // and stores the working layout in it; load previews its materials and puts it in place. Both
  // submit the layout. Nothing while the dialog is already open.
  void SaveRecordClick();
  void LoadRecordClick();
  // The record chosen in the dialog (0..9).
  void RecordSelected(int record);
  // The dialog's answer.
  void RecordChosen(bool ok, int record);
  // The active palette's rows with the load preview's counts.
  void RefreshCheckList();

  std::int32_t Page = 0;
  TVex_ListBox5* List = nullptr;
  std::array<Tqe_Button*, 8> Buttons{};
  // The siege halls' saved layouts, read whole at every creation.
  HallLayoutRecords Layouts;
  std::int32_t SelectedRecord = -1;
  // The load preview: per palette entry (A, C, B) the material left once the record stands.
  std::vector<std::int32_t> ScratchA, ScratchC, ScratchB;

 private:
  void OpenRecordChoice(HallTool tool, std::string_view title, std::uint8_t kind);
  void ApplySave();
  void ApplyLoad();
  int Hall() const;
};

TVex_ZoneWorkForm* ZoneWorkForm();
// Every hall window closed, for the world's end and tests.
void ResetHallEditor();

}  // namespace xv
