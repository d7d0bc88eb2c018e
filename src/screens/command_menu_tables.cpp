/*
 * Looks up what a menu cell shows and carries, and turns menu numbers into command numbers. The
 * picture, name and drag lookups first pass one shared bounds test against the tab's row, which is
 * what lets them index the local arrays unchecked. Menu numbers follow cell positions, so tabs 2
 * and 6 need a table to reach the command behind a cell. No function keeps state, so calls may
 * come in any order.
 */
#include "screens/command_menu_tables.h"

#include <array>

#include "core/text_tables_chat.h"

namespace xv {
namespace {

// The position is the tab number, so tab 6 sits at index 6 although its base is 8000. Row 0 stays
// empty because CommandTabOf returns it for a tab out of range.
constexpr std::array<CommandTab, kCommandTabs + 1> kCommandTabRows{{
    {},
    {1000, 12, 13, "tab006", "tab006s", 0},
    {2000, 32, 32, "tab005", "tab005s", 1},
    {3000, 12, 12, "tab007", "tab007s", 0},
    {4000, 26, 26, "tab008", "tab008s", 0},
    {5000, 29, 29, "tab021", "tab021s", 0},
    {8000, 26, 26, "tab009", "tab009s", 0},
}};

// Indexed directly, so its length must cover the tab's 13 debugCells; the last picture is reached
// only with debug on.
constexpr std::array<std::string_view, 13> kChatCommandPictures{
    "btn003", "btn004", "btn005", "btn006", "btn007", "btn008", "btn151",
    "btn121", "btn127", "btn128", "btn147", "btn148", "btn010"};

constexpr std::array<std::string_view, 26> kEmotePictures{
    "btn040", "btn041", "btn042", "btn043", "btn044", "btn045", "btn046", "btn047", "btn048",
    "btn049", "btn050", "btn051", "btn052", "btn053", "btn054", "btn055", "btn056", "btn057",
    "btn058", "btn059", "btn060", "btn061", "btn062", "btn063", "btn064", "btn164"};

constexpr std::array<std::string_view, 29> kOrganisationPictures{
    "btn068", "btn069", "btn070", "btn071", "btn072", "btn141", "btn073", "btn074",
    "btn075", "btn076", "btn077", "btn126", "btn081", "btn082", "btn083", "btn084",
    "btn085", "btn086", "btn087", "btn088", "btnN153", "btn089", "btn143", "btn145",
    "btn144", "btn149", "btnN154", "btnN152", "ptbm"};

// The command numbers (less 2000 or 8000) of tab 2's and tab 6's cells.
constexpr std::array<std::int16_t, 32> kActionCommandOfCell{
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
    16, 17, 18, 19, 20, 24, 25, 27, 33, 34, 36, 37, 35, 22, 23, 38};
// Position is the cell, value the command: menu number 8007 becomes 8008 and 8014 becomes 8023.
// TranslateMenuNumber lets in indexes 0 to 25, so each needs an entry.
constexpr std::array<std::int16_t, 26> kSystemCommandOfCell{
    0, 1, 2, 3, 4, 5, 6, 8, 11, 14, 16, 17, 19, 20, 23, 22, 30, 29, 32, 21, 33, 34, 35, 36, 37, 38};

bool CommandCellExists(int tab, int index, bool debug) {
  if (tab < 1 || tab > kCommandTabs || index < 0) return false;
  const CommandTab& row = CommandTabOf(tab);
  return index < (debug ? row.debugCells : row.cells);
}

// An index the table lacks gives an empty view, so a gap in a text table yields no text instead of
// a bad read.
template <class Table>
std::string_view CommandTableEntry(const Table& table, int index) {
  return Table::Contains(index) ? std::string_view(table[index]) : std::string_view();
}

}  // namespace

const CommandTab& CommandTabOf(int tab) {
  return kCommandTabRows[tab >= 1 && tab <= kCommandTabs ? static_cast<std::size_t>(tab) : 0];
}

int CommandTabOfNumber(std::int32_t number) {
  if (number < 0) return 0;
  const std::int32_t group = number / 1000;
  if (group == 8) return 6;
  return group >= 1 && group <= 5 ? static_cast<int>(group) : 0;
}

std::string_view CommandPictureNameOf(int tab, int index, bool debug) {
  if (!CommandCellExists(tab, index, debug)) return {};
  const auto i = static_cast<std::size_t>(index);
  switch (tab) {
    case 1: return kChatCommandPictures[i];
    case 2: return CommandTableEntry(ActionCommandPictures, index);
    case 3: return CommandTableEntry(SelfCommandPictures, index);
    case 4: return kEmotePictures[i];
    case 5: return kOrganisationPictures[i];
    // Only tab 6 gets here; the bounds test has turned away every tab outside 1 to 6.
    default: return CommandTableEntry(SystemCommandPictures, index);
  }
}

std::string_view CommandNameOf(int tab, int index, bool debug) {
  if (!CommandCellExists(tab, index, debug)) return {};
  switch (tab) {
    case 1: return CommandTableEntry(ChatCommandNames, index);
    case 2: return CommandTableEntry(ActionCommandNames, index);
    case 3: return CommandTableEntry(SelfCommandNames, index);
    case 4: return CommandTableEntry(EmoteNames, index);
    case 5: return CommandTableEntry(OrganisationCommandNames, index);
    default: return CommandTableEntry(SystemCommandNames, index);
  }
}

// Gives the untranslated number: cell 21 of tab 2 gives 2021, not command 2024. Cell 10 of tab 3
// gives 3020, which TranslateMenuNumber answers with none, as index 20 is above 11.
std::int32_t CommandDragNumberOf(int tab, int index, bool debug) {
  if (!CommandCellExists(tab, index, debug)) return -1;
  // The two last cells of tab 3 carry numbers of their own that no command answers.
  if (tab == 3 && index >= 10) return 3020 + (index - 10);
  return CommandTabOf(tab).base + index;
}

// Translate a number only once. Command numbers share the range of menu numbers, so 2021 gives
// 2024, but 2024 passed in again gives 2033.
std::optional<std::int32_t> TranslateMenuNumber(std::int32_t number) {
  const std::int32_t group = number / 1000, index = number % 1000;
  switch (group) {
    case 2:
      if (index < 0 || index > 31) return std::nullopt;
      return 2000 + kActionCommandOfCell[static_cast<std::size_t>(index)];
    case 3:
      if (index < 0 || index > 11) return std::nullopt;
      return number;
    case 8:
      if (index < 0 || index > 25) return std::nullopt;
      return 8000 + kSystemCommandOfCell[static_cast<std::size_t>(index)];
    // Numbers of the other groups pass as they came, with no test of their index.
    default:
      return number;
  }
}

}  // namespace xv
