// The command menu's six tabs as data: per tab the menu number base, the cells' names, pictures
// and drag numbers, the tab pictures, and the tables that turn a menu number into a command.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace xv {

inline constexpr int kCommandTabs = 6;

struct CommandTab {
  std::int32_t base = 0;           // menu number of cell 0 (tab 6: 8000)
  int cells = 0;                   // cells shown without the debug switch
  int debugCells = 0;              // cells shown with it
  std::string_view tabPicture;     // the tab button's picture
  std::string_view simplifiedTabPicture;
  int highestFirstRow = 0;         // the scroll maximum
};

// Tab 1..6; tab 0 or 7 and beyond give an empty tab.
const CommandTab& CommandTabOf(int tab);
// The tab of a menu number's thousands digit (8 is tab 6); 0 when none.
int CommandTabOfNumber(std::int32_t number);

// A cell's picture name, empty outside the tab's cells (the debug cell counts only with `debug`).
std::string_view CommandPictureNameOf(int tab, int index, bool debug);
// A cell's name, empty outside the tab.
std::string_view CommandNameOf(int tab, int index, bool debug);
// The number a dragged cell carries, -1 outside the tab.
std::int32_t CommandDragNumberOf(int tab, int index, bool debug);
// The command number that selects the action of a menu number; none for an index outside its tab.
std::optional<std::int32_t> TranslateMenuNumber(std::int32_t number);

}  // namespace xv
