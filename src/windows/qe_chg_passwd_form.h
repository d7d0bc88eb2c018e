// Tqe_ChgPasswdForm: the account password's change (current, new twice, second password), sent
// upper-cased once the new one is printable and typed the same twice. The inputs are wiped after
// the request is queued and whenever the window goes.
#pragma once

#include <array>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_PasswdEditor;

class Tqe_ChgPasswdForm final : public SharedDialog {
 public:
  static constexpr int kInputs = 4;
  Tqe_ChgPasswdForm();
  void Paint() override;

  // Clears the four inputs and focuses the first, which shows the window.
  void Open();
  void Confirm();
  void Cancel();

  std::array<Tqe_PasswdEditor*, kInputs> Inputs{};
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// Made on first use; a confirmed change frees it.
Tqe_ChgPasswdForm* ChgPasswdForm();
void OpenChgPasswdForm();
void RegisterChgPasswdForm();

}  // namespace xv
