// Loading a gun: the list of the own guns (the command menu's gun table) whose chosen row opens
// Tmir_GunBulletLoaded, the carried bullets in a bag grid beside the gun's magazine. Every bullet
// moved between the two, by dragging or by a right click, is one load or unload request; the
// gun's counts themselves change only when the server answers.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/qe_form.h"

namespace xv {

class TOds_Form;
class TOds_Grid;
class Tqe_Button;

class Tmir_GunBulletLoaded : public Tqe_Form {
 public:
  static constexpr std::uint16_t kBullet = 58214;
  static constexpr std::uint8_t kLoad = 7, kUnload = 8;
  static constexpr std::uint32_t kRightClickPauseMs = 500;
  static constexpr std::int32_t kMagazineRowsShown = 4;

  // For gun `gunNumber` (1-based) of the command menu's table, which becomes its current gun.
  explicit Tmir_GunBulletLoaded(std::int32_t gunNumber);
  ~Tmir_GunBulletLoaded() override;

  void ShowModal();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The grids' events (true lets the drop go on).
  bool DropIntoGun();
  bool GunItemDisplaced();
  bool DropIntoBag();
  bool BagItemDisplaced();
  void LoadByRightClick(std::uint16_t value, std::uint8_t sub, std::int32_t index);
  void UnloadByRightClick(std::uint16_t value, std::uint8_t sub, std::int32_t index);

  std::int32_t GunNumber = 0;
  std::uint8_t MagazineSize = 0;
  std::int32_t BagBullets = 0;
  std::uint32_t LastRightClick = 0;
  TOds_Grid* BagGrid = nullptr;
  TOds_Grid* GunGrid = nullptr;
  Tqe_Button* CloseButton = nullptr;

 private:
  // The gun's free space as the server last told it.
  std::uint8_t FreeSpace() const;
  bool GunIsFull() const;
  void SendBulletRequest(std::uint8_t subCode) const;
};

// The gun list's row (1-based): refused when there is no bullet to move either way; otherwise
// the loading window for that gun, made once, shown modally.
void ChooseGunToLoad(std::int32_t row);
// The gun table as the loading list "请选择欲装填枪枝" in the shared list window, each row's
// name, capacity, bullets and free space; its choice is ChooseGunToLoad.
void ShowGunList(TOds_Form& list);
Tmir_GunBulletLoaded* GunBulletLoaded();
void CloseGunBulletLoaded();

}  // namespace xv
