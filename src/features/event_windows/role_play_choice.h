// TEminentFight_SelectNpc: the role-play match's choice of the story character the player
// fights as. Mode 0 (team match) offers roles 1..21 on three pages for the team chosen at the
// NPC; mode 1 (single match) offers roles 22 and 23. OK sends the choice and closes.
#pragma once

#include <cstdint>
#include <string_view>

#include "features/event_windows/role_picker.h"

namespace xv {

struct RolePlayRole {
  std::int32_t figure;
  std::uint16_t skill;
  std::uint8_t type;
  std::uint8_t speed;
  std::int32_t hitPoints;
  std::int32_t hidden;
  std::uint8_t range;
};
inline constexpr int kRolePlayRoles = 23;
// Role 1..23 (role 1 for any other number).
const RolePlayRole& RolePlayRoleRow(std::int32_t role);
std::string_view RolePlayRoleName(std::int32_t role);

class TEminentFight_SelectNpc : public PagedRolePicker {
 public:
  TEminentFight_SelectNpc();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  std::int32_t FirstRoleOfPage() const override { return Mode == 1 ? 22 : 9 * (Page - 1) + 1; }
  std::int32_t RowsOfPage() const override { return Mode == 1 ? 2 : (Page == 3 ? 3 : 9); }
  std::int32_t PageCount() const override { return Mode == 1 ? 1 : 3; }
  std::string_view RoleName(std::int32_t role) const override { return RolePlayRoleName(role); }

  void ShowMode(std::uint8_t team, std::uint8_t mode);
  void Confirm();
  void Close();

  std::uint8_t Team = 1;
  std::uint8_t Mode = 0;
};

void RegisterRolePlayChoice();

}  // namespace xv
