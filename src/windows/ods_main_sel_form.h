// TOds_MainSelForm: the shipyard keeper's menu window. So far what the ship equipment list
// reads back from it: the chosen entry, each entry's ship kind and row text, what the list was
// asked for, the equipment names, and the answer that names a bought ship.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_MainSelForm : public Tqe_Form {
 public:
  // The name of an equipment kind from the menu's table; empty when the table lacks it.
  Bytes EquipmentName(std::uint8_t kind) const;
  // The naming prompt's answer that completes a purchase: the name is kept for the purchase.
  void NameBoughtShip(bool ok, const Bytes& name);
  // The shipyard list of ship message 104 kept as it came and the window shown; a row added
  // (105) or removed by its number (106, a decimal text; another text removes nothing). The
  // rows' layout is read by the shipyard menus.
  void FillAndShow(std::string_view list);
  void AddRow(std::string_view row);
  void RemoveRow(std::string_view rowNumber);

  std::int32_t SelectedEntry = -1;
  std::vector<std::int32_t> EntryKinds;
  std::vector<Bytes> EntryTexts;  // the ship's name in the first 16 bytes
  std::int32_t AskedKind = 0;
  Bytes AskedName;
  std::vector<std::pair<std::uint8_t, Bytes>> EquipmentNames;
  Bytes BoughtShipName;
  std::uint8_t MenuKind = 0;
  Bytes ListText;
  std::vector<Bytes> Rows;
};

TOds_MainSelForm* MainSelForm();
TOds_MainSelForm& CreateMainSelForm();
void DestroyMainSelForm();

}  // namespace xv
