// Tmir_PickUpForm, the housing command lists: six lists in one small modal window, chosen by the
// list kind of Tmir_homeHandle (authorise, withdraw, sign, furniture rights, house tax, own bare
// parcel). A row either sends a housing request, opens the next dialog or refuses with a notice.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/housing/housing_dialogs.h"

namespace xv {

class Tmir_PickUpForm : public HousingForm {
 public:
  // The list kind is read at creation for the background and the close button.
  Tmir_PickUpForm();
  void Paint() override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // The row under a screen point (0-based), -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  // The rows of the list kind (kind 4: one per own-parcel entry, empty where no house stands).
  std::vector<Bytes> Rows() const;
  void RowClicked(int row);

  std::uint8_t Kind = 0;
  std::uint8_t ParcelCount = 0, HouseCount = 0;
  bool DeedHeld = false;
  Tqe_Button* CloseButton = nullptr;
  std::int32_t MouseX = -1, MouseY = -1;
};

Tmir_PickUpForm* PickUpList();
// Made afresh for every opening, registered and shown modally.
void OpenPickUpList();
// The own-parcel handler's steps: made with list kind 4 and the counts (not registered), freed,
// or registered and shown.
void PreparePickUpList(int parcels, int houses);
void FreePickUpList();
void ShowPickUpList();
void ClosePickUpList();

}  // namespace xv
