// TOds_MainSelForm: the shipyard keeper's choice window in its three uses: the shipyard menu
// (kind 1: build, rebuild, repair), the harbour menu (kind 2: sail, buy, sell, supply, consign,
// repair; menu types 3, 4 and 5) and the market list of ships other players consign (kind 3),
// whose rows are keyed by ship id and changed by ship messages 105 and 106.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_ScrollBar;

// What the menu reaches above the window layer (the sea feature fills them); requests and
// notices go to the message builder and the message log when their links are empty.
struct ShipyardMenuPorts {
  std::function<void(int subCode, std::string_view body)> sendShip;
  std::function<void(std::string_view text)> note;
  std::function<std::uint32_t()> money;
  std::function<std::uint8_t()> fishingLevel;
  // The first refusal of taking the own character to sea (pet, mercenary, escort, horse); empty
  // when none.
  std::function<Bytes()> boardingRefusal;
  std::function<void()> openNewShipWindow;
  // The supply-and-repair menu's supply row: the supply window when the ship window exists
  // (true), else nothing done (false).
  std::function<bool()> openOwnShipSupply;
  std::function<std::vector<std::pair<std::uint8_t, Bytes>>()> shipItemNames;
  std::function<bool(std::string_view name)> nameAllowed;
  std::function<void(std::string_view prompt, std::function<void(bool ok, const Bytes& text)>)> askText;
};
ShipyardMenuPorts& ShipyardMenus();

class TOds_MainSelForm : public Tqe_Form {
 public:
  TOds_MainSelForm(std::uint8_t kind, std::uint8_t type);
  // Kind, type, layout, row pitch, first-row offset and colours; the lists emptied.
  void Setup(std::uint8_t kind, std::uint8_t type);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void ApplyKindLayout();
  // Fills the rows (the menus ignore the body); false (nothing shown) when a market record is
  // bad: a type outside 1..8, a negative price or a name the body does not hold.
  bool FillAndShow(std::string_view body);
  void AddMarketRow(std::string_view record);
  void RemoveMarketRow(std::string_view record);
  void LoadShipItemTable();
  Bytes ShipItemName(std::uint8_t key) const;
  void ChooseRow(int row);
  void OnNewShipName(bool ok, const Bytes& text);
  void OnBoughtShipName(bool ok, const Bytes& text);
  void CloseMenu();
  // The row under a screen point (an entry index), -1 none.
  int RowAt(std::int32_t x, std::int32_t y) const;

  std::uint8_t MenuKind = 1;
  std::uint8_t RowPitch = 21;
  std::uint8_t MenuType = 2;
  std::uint16_t NormalColour = 31, HighlightText = 0xFFFF, HighlightBack = 31;
  Tqe_Button* CloseButton = nullptr;
  TOds_ScrollBar* ScrollBar = nullptr;
  std::uint8_t FirstRowOffset = 135;
  std::vector<std::pair<std::uint8_t, Bytes>> ShipItems;
  std::vector<std::uint8_t> RowNameLengths;
  std::int32_t SelectedRow = -1;
  std::vector<Bytes> RowTexts;
  std::vector<std::uint8_t> ShipIds;
  std::int32_t AskedShipId = -1;
  Bytes AskedShipName;

 private:
  // One market record from the cursor's place; false for a bad one.
  bool ReadMarketRecord(std::string_view body, std::size_t& at);
};

// The first 16 bytes of a market row, blanks trimmed.
std::string_view MarketRowName(std::string_view row);

// The one menu is the window registry's ShipyardMenu instance.
TOds_MainSelForm* MainSelForm();
// A new menu (an open one is destroyed first), added to the window manager.
TOds_MainSelForm& CreateMainSelForm(std::uint8_t kind = 3, std::uint8_t type = 1);
void DestroyMainSelForm();
// The registry's way to make and open the menu (open: kind and menu type, empty body).
void RegisterShipyardMenuKind();

}  // namespace xv
