// The shipyard's two windows beside the choice menu: TOds_SelReBuildShip, the player's own ships
// listed by the server for one action (modes 1 rebuild, 2 sail, 3 supply, 4 sell, 5 repair,
// 6 shells, 7 consign), and TOds_DoNewBoat, the six ship types that can be built with their
// price, materials and life-skill levels.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

struct ShipListRow {
  std::uint8_t Type = 0;
  Bytes Name;
  std::uint8_t Number = 0;
  std::int32_t Value = 0;  // modes 4, 7: the value; mode 5: the repair cost
  bool AwaitingRepair = false;
};

class TOds_SelReBuildShip : public Tqe_Form {
 public:
  TOds_SelReBuildShip();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // False (nothing shown) when a record is bad: a type outside 1..8, a negative value or a name
  // the body does not hold.
  bool FillAndShow(std::uint8_t mode, std::string_view body);
  void ChooseRow(int row);  // 1-based
  void OnSellAnswer(bool ok);
  void OnConsignPrice(bool ok, std::int32_t number);
  void CloseList();
  int RowAt(std::int32_t x, std::int32_t y) const;  // 1-based, -1 none
  static Bytes ValueText(std::int32_t value);

  std::int32_t ClickedRow = -1;
  std::uint8_t Mode = 0;
  std::vector<ShipListRow> Rows;
  Bytes Title;
  Tqe_Button* CloseButton = nullptr;
};

struct TOds_BoatMatter {
  std::uint16_t Price = 0;  // in units of 10,000
  std::array<std::uint16_t, 3> MaterialIds{};
  std::array<Bytes, 3> MaterialNames;
  std::array<std::uint8_t, 3> MaterialCounts{};
  std::uint8_t Fishing = 0, Crafting = 0, Durability = 0, Passengers = 0;
};

class TOds_DoNewBoat : public Tqe_Form {
 public:
  explicit TOds_DoNewBoat(std::uint8_t kind);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void FillAndShow();
  bool CheckRequirements(int type) const;
  void OnShipName(bool ok, const Bytes& text);
  void CloseWindow();
  int RowAt(std::int32_t x, std::int32_t y) const;  // type 1..6, -1 none
  // The detail pane's texts of a type with their places relative to the window (tests).
  struct PaneText {
    Bytes text;
    std::int32_t x, y;
    bool label;
  };
  std::vector<PaneText> PaneTexts(int type) const;

  std::uint8_t Kind = 1;
  std::int32_t ChosenType = -1;
  std::uint8_t ShownType = 255;
  std::int32_t StripPicture = -1;
  Tqe_Button* CloseButton = nullptr;
  std::vector<Bytes> RowTexts;
  std::vector<std::int32_t> RowOffsets;
  std::uint8_t RowPitch = 26, FirstRowOffset = 90;
  std::array<TOds_BoatMatter, 7> Matters{};  // 1..6
};

TOds_SelReBuildShip* RebuildShipWindow();
// The old window (if any) closed, a new one added to the window manager.
TOds_SelReBuildShip& CreateRebuildShipWindow();
void CloseRebuildShipWindow();
TOds_DoNewBoat* NewBoatWindow();
TOds_DoNewBoat& CreateNewBoatWindow();
void CloseNewBoatWindow();

}  // namespace xv
