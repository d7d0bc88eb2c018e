// Message 191's child rows (61..103): the pregnancy and its marks, the birth, the children on
// the map and their states, the own child's profile, bag and equipment, the kid table's records
// and the child settings' notices. The rows of the child windows (63, 64, 67, 84, 96) are the
// child feature's; what these rows tell the open child window goes through ChildWindowPorts.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace xv {

class SubCodeRouter;

inline constexpr std::uint8_t kChildBorn = 61;
inline constexpr std::uint8_t kPregnancyEnded = 62;
inline constexpr std::uint8_t kChildNamed = 65;
inline constexpr std::uint8_t kChildState = 76;
inline constexpr std::uint8_t kChildrenOnMap = 82;
inline constexpr std::uint8_t kOwnChildProfile = 68;
inline constexpr std::uint8_t kOwnPregnancy = 95;
inline constexpr std::uint8_t kPlayersPregnant = 99;
inline constexpr std::uint8_t kPlayersNotPregnant = 100;

// The child window (unset: not open).
struct ChildWindowPorts {
  // The child window is open on its equipment page; it shows an item put on or taken off
  // (slot 0..8).
  std::function<bool()> onEquipmentPage;
  std::function<void(int slot, std::uint16_t item, std::uint16_t value, std::uint8_t sub)> showEquipped;
  std::function<void(int slot, std::uint16_t item, std::uint16_t value, std::uint8_t sub)> showUnequipped;
  // 191/73: the child window opened on its skills page, unless it is open.
  std::function<void()> openSkillsPage;
  // The child window of a page kind (1..9) opened, unless one is open.
  std::function<void(int kind)> openChildWindow;
};
ChildWindowPorts& TheChildWindowPorts();

// The child rows into the table (all but 85, which asks the name, and the windows' rows).
void RegisterChildRows(SubCodeRouter& router);

}  // namespace xv
