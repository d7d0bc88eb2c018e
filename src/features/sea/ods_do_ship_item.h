// TOds_DoShipItem: the dock's part build window. It lists the parts that can be built (pages of
// 13), shows the chosen part's durability, materials, life skills, power effect and load, and
// sends the build order: the captain builds it himself, or hires a nearby player for a salary.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/ship_files.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class TOds_DoShipItem : public Tqe_Form {
 public:
  TOds_DoShipItem();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ShowPartList();
  void CopyBuildableParts();
  void CloseWindow();
  void PageUp();
  void PageDown();
  void BuildMyself();
  bool HasMaterials() const;
  bool HasSkills() const;
  void AskHiredBuilder();
  void OnBuilderName(bool ok, const Bytes& text);
  void OnSalary(bool ok, std::int32_t number);
  // The shown row under a screen point (an index into the part list), -1 none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  Tqe_Button *HireButton = nullptr, *BuildButton = nullptr, *PageUpButton = nullptr, *PageDownButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t FirstRow = 0;
  Bytes HiredName;
  std::int32_t LastIndex = -1;
  std::int32_t Selected = -1;
  std::vector<ShipItemRecord> Parts;

 private:
  void SendOrder(std::int32_t builder, std::int32_t salary);
};

TOds_DoShipItem* DoShipItem();
TOds_DoShipItem& CreateDoShipItem();
// Closes the window when one is open.
void CloseDoShipItem();

}  // namespace xv
