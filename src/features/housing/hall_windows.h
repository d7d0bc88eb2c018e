// The windows of a hall container, opened by the server (message 180): the storage window
// (TVex_ZoneStoreForm, sub-code 7) listing what the hall's cabinet holds of each building
// material, ten rows a page turned by its two page buttons, and the store-or-withdraw menu
// (TVex_BoxSelectMenu, sub-code 9).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TVex_ListBox6;
class TVex_ListBox7;

class TVex_ZoneStoreForm : public Tqe_Form {
 public:
  static constexpr int kSlots = 71, kRowsPerPage = 10;
  struct Entry {
    std::int32_t Part = 0;  // 0: a free slot
    std::int32_t Total = 0, Used = 0;
  };
  TVex_ZoneStoreForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The first free slot; with all 71 taken the entry is dropped.
  void AddEntry(int part, int total, int used);
  // One row per slot whose part has a name: name (20 bytes), total (14), what is left.
  void RefreshList();
  void CloseWindow();
  // A page back (not before the first) or on (not past the last).
  void PageUp();
  void PageDown();
  // A material's name from the palettes (75 and 77 stand for 76 and 78), empty for none.
  static std::string_view NameOfPart(int part);

  std::array<Entry, kSlots> Entries{};
  std::vector<std::string> Rows;
  std::int32_t Page = 0;
  // Draws the header and the page's rows of Rows; it takes no press.
  TVex_ListBox6* List = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
};

class TVex_BoxSelectMenu : public Tqe_Form {
 public:
  static constexpr std::int32_t kRowHeight = 20;
  TVex_BoxSelectMenu(std::int32_t x, std::int32_t y);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Row 0 stores (the deposit window), row 1 withdraws (the stored list asked for, 0x93 10),
  // row 2 cancels; the menu closes in each case.
  void Choose(int row);

  // The three rows; a press on its box chooses the row under it (or none) and closes the menu.
  TVex_ListBox7* List = nullptr;
};

TVex_ZoneStoreForm* ZoneStoreForm();
TVex_BoxSelectMenu* BoxSelectMenu();
// 180/7 (the cabinet's contents on map `map`) and 180/9 (the right to use it).
void ShowHallCabinet(std::uint16_t map, std::string_view records);
void OpenHallCabinetMenu(std::uint8_t right);
// A left press on a hall object of `part` in the hall view: a place to rest asks whether to rest
// (yes: 0x94 6); a cabinet asks the server whether the player may use it (0x93 9 with its kind)
// and remembers its kind; other parts do nothing here.
void ClickHallObject(int part);
inline bool IsHallCabinet(int part) { return part == 72 || part == 73 || part == 74 || part == 80; }
// The hall's places to rest: a press asks whether to rest (0x94 6).
inline bool IsHallRestPlace(int part) { return part == 3 || part == 33 || part == 34 || part == 35; }
// The deposit window the menu's first row opens (the bank's, set by its feature).
std::function<void()>& HallDepositWindowOpener();

}  // namespace xv
