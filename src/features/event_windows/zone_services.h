// The small pop-ups of the new-character screen's profession path and of the city zones'
// guardian buildings (five services, carried out by RunZoneChoice), and the necklace attribute
// upgrade that the second service opens: a necklace and a stone of the zone dropped into two
// cells and sent together.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/ods_grid.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Trov_SelectJob_Pop : public Tqe_Form {
 public:
  // 300, 200, 254 x 240 on "ash002", no close button.
  Trov_SelectJob_Pop();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A path line sets the new-character screen's path (path 1 its profession codes); elsewhere
  // nothing happens.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Close();
};

class Trov_ZoneCompound_Pop : public Tqe_Form {
 public:
  static constexpr std::int32_t kCutHeight = 110;
  Trov_ZoneCompound_Pop();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The line 0..4 under the point, or -1, goes to RunZoneChoice.
  void ChooseEntry(std::int32_t x, std::int32_t y);
  void Close();

  Tqe_Button* CloseButton = nullptr;
  std::uint16_t BuildingKind = 0;
};

// The zone items of a map: necklace and attribute stone (0, 0 off the zone maps).
std::pair<std::uint16_t, std::uint16_t> ZoneItemsOfMap(std::int32_t map);

class Trov_ZoneCompound : public Tqe_Form {
 public:
  // 277, 24, 483 x 363 on "psn001"; OK, cancel, the list grid and the two cells.
  Trov_ZoneCompound();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Open();
  // The zone's necklaces (second list) and stones (fourth list) into the list grid.
  void FillFromBag();
  bool OnListDrop(std::uint16_t itemId);
  bool OnNecklaceDrop(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  bool OnStoneDrop(std::uint16_t itemId, std::uint16_t value, std::uint8_t sub);
  // Sends when both cells are filled; closes either way.
  void Confirm();
  void Close();

  struct Choice {
    std::uint16_t Id = 0, Value = 0;
    std::uint8_t Sub = 0;
  };
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  TOds_Grid* ListGrid = nullptr;
  TOds_Grid* NecklaceCell = nullptr;
  TOds_Grid* StoneCell = nullptr;
  Choice Necklace, Stone;
};

// Choice 0..4 of the zone services, -1 for a click on no line. Every choice closes the pop-up but
// the leader's upgrade request (2) and the beast choice (3) off the beast maps.
void RunZoneChoice(Trov_ZoneCompound_Pop& pop, std::int32_t choice);
// A press on a guardian building (kinds 93..97, 160..162) opens the services unless they or the
// feeding window are open.
void OpenZoneServices(std::int32_t kind);
// The new-character screen's profession pop-up, made into the window manager.
void OpenProfessionChoice();
void RegisterZoneWindows();

// What the zone services reach in other features; unset hooks do nothing.
struct ZoneServicePorts {
  // The recipe crafting window for the building kind, shown and modal (TVex_ComChooseForm2).
  std::function<void(std::int32_t kind)> showRecipes;
  // The weapon attribute upgrade window (Trov_WeapPowerAdd), made when missing and opened.
  std::function<void()> openWeaponPowerAdd;
};
ZoneServicePorts& ZoneServicePortSet();

}  // namespace xv
