// Trov_OkCancelForm: the small yes/no dialog of three fixed uses, each with its own text and
// its own request on OK: one point more for a special technique (kind 0), the control bar's two
// battle options (kind 1) and the slot machine's double-or-nothing bet (kind 2). At most one
// exists; OK and Cancel both close and free it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

enum class SmallConfirmKind : std::uint8_t { TechniquePoint = 0, BattleOptions = 1, Gamble = 2 };

// The five special techniques in row order 1..5.
std::string_view TechniqueName(std::int32_t technique);

class Trov_OkCancelForm : public Tqe_Form {
 public:
  // 300, 200, 254 x 240, "ash002", with its OK, Cancel and close buttons.
  Trov_OkCancelForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Stores the three, keeps kind 2's slot machine from spinning, and holds the focus, modal.
  void ShowKind(SmallConfirmKind kind, std::uint8_t style, std::int32_t value);
  void Confirm();
  void Cancel();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  SmallConfirmKind Kind = SmallConfirmKind::TechniquePoint;
  std::uint8_t Style = 1;
  std::int32_t Value = 0;
  // The control bar's two flags as they were when kind 1 opened (Cancel puts them back).
  std::uint8_t SavedReinforce = 0;
  std::uint8_t SavedActive = 0;
  std::uint8_t ButtonsVisible = 1;

 private:
  // Line box 0 or 1 of kind 1 under the point, else -1.
  std::int32_t OptionLineAt(std::int32_t x, std::int32_t y) const;
};

// The one dialog, null while none exists.
Trov_OkCancelForm* SmallConfirm();
// Creates the dialog when none exists and adds it to the window manager.
Trov_OkCancelForm& EnsureSmallConfirm();
// Kind 1 from the item use of 63026 and 63027: the control bar's flags saved, then shown.
void OpenBattleOptionsConfirm();

// What the dialog reaches outside; unset hooks do nothing.
struct SmallConfirmPorts {
  // The slot machine's spin-allowed flag (filled by the slot machine's window).
  std::function<void(bool allowed)> setSpinAllowed;
};
SmallConfirmPorts& SmallConfirmPortSet();

}  // namespace xv
