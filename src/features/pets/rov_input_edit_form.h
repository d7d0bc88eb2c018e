// Trov_InputEditForm: the pet money dialog of the pet bank. The player marks withdraw or deposit,
// types an amount and confirms; the move is sent at once and the server's answer changes the
// money. Refusals leave the dialog open with the field emptied.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;

class Trov_InputEditForm : public Tqe_Form {
 public:
  static constexpr std::int64_t kOwnCap = 6000000, kMerchantCapPerTen = 100000000, kPetCap = 1000000;

  // 194 x 133 at (300, 200), "add004", the amount field (7 characters), OK and cancel; the pet
  // bank's money mode set to deposit.
  Trov_InputEditForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A press on a mode mark chooses that mode (screen point).
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The field focused, the dialog modal.
  void FocusInput();
  // OK and Enter: the amount checked against the caps and the money on both sides, then sent.
  void OkClicked();

  // Every character a digit 0..9 (the empty text too).
  static bool IsAllDigits(std::string_view text);
  // The most money the own character may hold: 6,000,000, or (commerce level div 10) x
  // 100,000,000 for a merchant of commerce level 10 or more.
  static std::int64_t OwnMoneyCap(int profession, int commerceLevel);

  Tqe_Editor* Amount = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// Made (when none is open) and added to the window manager, then focused.
Trov_InputEditForm& OpenPetMoneyDialog();
Trov_InputEditForm* PetMoneyDialog();
// Modal state released, the dialog removed and freed; the pet bank focused and modal again.
void ClosePetMoneyDialog();

}  // namespace xv
