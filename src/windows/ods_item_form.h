// TOds_ItemForm: the item-grid window through which items go into a storage. So far the window
// of the deposit layouts (3 the medicine box, 4 the sect storage), made and shown on demand.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_ItemForm : public Tqe_Form {
 public:
  explicit TOds_ItemForm(std::uint8_t layout);
  // Shows the window with its layout's data (none for the deposit layouts).
  void ShowWithData(std::string_view data);

  std::uint8_t Layout = 0;
  Bytes Data;
};

inline constexpr std::uint8_t kMedicineDepositLayout = 3;
inline constexpr std::uint8_t kSectDepositLayout = 4;

// The one item-grid window: a new one replaces the one before, joining the window manager's
// windows.
TOds_ItemForm* ItemForm();
TOds_ItemForm& CreateItemForm(std::uint8_t layout);
void DestroyItemForm();

}  // namespace xv
