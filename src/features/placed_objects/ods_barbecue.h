// TOds_Barbecue, least: the barbecue window's food list (item ids with their names) and the
// campfire it serves; its drawing, the roasting clicks and the grill requests come with the
// placed objects' feature.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Barbecue : public Tqe_Form {
 public:
  TOds_Barbecue();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  // Shown with the foods, the campfire taken from the command menu's pending value (then
  // cleared), focused and modal.
  void Open(const std::vector<std::uint16_t>& foods);
  void SetGrillItems(const std::vector<std::uint16_t>& foods);
  void AddGrillItem(std::uint16_t id);
  void RemoveGrillItem(std::uint16_t id);
  void CloseWindow();

  std::vector<std::pair<std::uint16_t, Bytes>> Foods;
  std::int32_t Campfire = 0;
};

// The open window, null while none.
TOds_Barbecue* Barbecue();
TOds_Barbecue& CreateBarbecue();

}  // namespace xv
