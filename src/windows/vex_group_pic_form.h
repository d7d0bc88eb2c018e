// TVex_GroupPicForm: the own walking team's heads in the screen's top-left corner, the leader
// first and the members after him, 38 pixels apart; in a battle each head gets a health bar and,
// in the commanded battle, the commander's mark. A head rested on names its character in a hint.
// One instance lives with the world stage, made right after the map window.
#pragma once

#include <cstdint>
#include <functional>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

// What the strip reads of the running battle (filled by the battle's wiring; empty answers 0 and
// no).
struct GroupPicPorts {
  // The fighter's hit points in 36ths of its maximum; 0 outside a battle.
  std::function<std::int32_t(std::int32_t id)> healthShare;
  std::function<bool(std::int32_t id)> isBattleCommander;
};
GroupPicPorts& GroupPicPortSet();

class TVex_GroupPicForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kSlotStep = 38, kSlotLeft = 2, kHeadTop = 2;
  static constexpr std::int32_t kBarTop = 40, kBarBottom = 44, kFullBar = 36;

  TVex_GroupPicForm();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override;
  void DrawHint() override;

  // The head picture of an appearance code: set 0 up to 127, set 1 above, style 2; -1 for a
  // code whose part lies outside the table's 1..16 (such a head is left empty).
  static std::int32_t HeadPictureOf(std::uint8_t appearance);
  // The bar's colour for a share of 0..36.
  static std::uint16_t BarColour(std::int32_t share);
};

TVex_GroupPicForm* GroupPicForm();
// Made and added to the window manager with the world's hidden windows, after the map window.
void ConnectGroupPicForm();

}  // namespace xv
