// Trov_WeapPowerAdd: an ancient weapon of the own map and an attribute crystal dragged from the
// bag into their two cells; OK asks the server to give the weapon the crystal's attribute.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class Tqe_Button;

class Trov_WeapPowerAdd : public Tqe_Form {
 public:
  // The window covers its picture "psn001", 363 wide and 483 high, buttons and all.
  static constexpr std::int32_t kLeft = 277, kTop = 24, kWidth = 363, kHeight = 483;

  struct Choice {
    std::uint16_t itemId = 0, value = 0;
    std::uint8_t sub = 0;
  };

  Trov_WeapPowerAdd();

  // Made, added and filled when there is none; a second open while it exists does nothing.
  static void Open();
  static void CloseAndFree();
  // The map 9606..9610 an ancient weapon belongs to; 0 for other items.
  static std::uint16_t AncientWeaponMap(std::uint16_t itemId);
  static bool IsAttributeCrystal(std::uint16_t itemId) { return itemId >= 44076 && itemId <= 44086; }

  void FillAndShow();
  void FillBagGrid();
  bool WeaponDropped(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  bool CrystalDropped(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  bool ItemReturned(std::uint16_t itemId);
  void Confirm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  TOds_Grid* BagGrid = nullptr;
  TOds_Grid* WeaponCell = nullptr;
  TOds_Grid* CrystalCell = nullptr;
  Choice Weapon, Crystal;
};

// The open window, or none.
Trov_WeapPowerAdd* WeapPowerAdd();

}  // namespace xv
