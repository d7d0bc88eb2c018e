// The strongbox, a rented safe guarded by a code: the small modal window in which the code is
// typed for one purpose (apply, take out one, take out an amount, end the lease), and the
// strongbox list's row clicks that open it.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_PasswdEditor;

class Tmir_ApplyStrongBox : public Tqe_Form {
 public:
  enum CodeMode : std::uint8_t { kApply = 0, kTakeOne = 1, kTakeAmount = 2, kEndLease = 3 };
  static constexpr std::int32_t kLongestCode = 10;

  // At (300, 200), 238 x 150 with "add006", the code entry and the OK and cancel buttons.
  Tmir_ApplyStrongBox();
  ~Tmir_ApplyStrongBox() override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void ShowWithMode(std::uint8_t mode);
  // Sends the mode's request with the typed code, then closes.
  void Confirm();
  void CloseAndFree();

  Tqe_PasswdEditor* CodeEntry = nullptr;
  std::uint8_t Mode = 0;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

Tmir_ApplyStrongBox* ApplyStrongBoxWindow();
// Creates the window when absent, adds it to the window manager and shows it in `mode`.
void OpenApplyStrongBox(std::uint8_t mode);
// Frees the window without a request (the world's end, tests).
void DiscardApplyStrongBox();

// The strongbox list's records (0-based): a click on a row takes one item of the row (mode 1); a
// right click asks how many, and an answer within the row's count takes them (mode 2), while
// cancel, 0, a text that is no number or too many returns to the list.
void ChooseWithdrawRow(std::int32_t row);
void AskWithdrawAmount(std::int32_t row);
void CheckWithdrawAmount(bool ok, std::int32_t amount);

}  // namespace xv
