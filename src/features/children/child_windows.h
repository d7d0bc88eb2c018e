// The child windows' entry points as the child messages and the children on the map reach them:
// the child window TOds_ChildMenu (its mode and page, the equipment page's shown slots), the
// child profile window TOds_ViewChild (its value and record lists) and the kids menu
// TOds_KidsMenu of the own child's twelve commands. Least: they keep what they are told and are
// not drawn yet; the 191 rows that open them (63, 64, 67, 73, 84, 96) are registered here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TOds_ChildMenu {
 public:
  static constexpr int kEquipmentPage = 3;
  static constexpr int kSkillsMode = 2;
  explicit TOds_ChildMenu(int mode) : Mode(mode) {}
  // The page of the mode filled afresh.
  void RefreshPage();
  // Equipment slot 0..8 shows its item, or shows empty.
  void ShowEquipped(int slot);
  void ShowUnequipped(int slot);

  int Mode = 0;
  int Page = 0;
  int Refreshes = 0;
  std::array<bool, 9> SlotShown{};
};

class TOds_ViewChild {
 public:
  // Opened with the shared service list's current value and the profile record.
  void Open(std::int32_t value, std::string_view record);
  void SetRecords(std::string_view body);

  std::int32_t Value = 0;
  Bytes Record;
  Bytes Records;
};

class TOds_KidsMenu {
 public:
  static constexpr int kCommands = 12;
  bool Shown = false;
};

// The windows while open, none otherwise.
TOds_ChildMenu* ChildMenu();
TOds_ChildMenu& OpenChildMenu(int mode);
void CloseChildMenu();
TOds_ViewChild* ViewChild();
TOds_ViewChild& OpenViewChild();
void CloseViewChild();
TOds_KidsMenu* KidsMenu();
TOds_KidsMenu& OpenKidsMenu();
void CloseKidsMenu();

// The window rows of 191 and the children's and child messages' hooks into these windows.
void RegisterChildWindows();

}  // namespace xv
