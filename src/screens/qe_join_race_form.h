// Tqe_JoinRaceForm: the tournament sign-up result, the match account and match password the
// server assigned, shown modal until its OK closes it.
#pragma once

#include <string_view>

#include "screens/shared_dialog.h"

namespace xv {

class Tqe_FixedLabel;

class Tqe_JoinRaceForm : public SharedDialog {
 public:
  Tqe_JoinRaceForm();

  void Paint() override;
  // The two texts as they came; modal and queued for showing. A second result replaces them.
  void Show(std::string_view account, std::string_view password);
  // The OK button, 250 ms after its press: hidden, the modal state and the keyboard focus
  // released.
  void CloseResult();

  Tqe_Button* OKButton = nullptr;
  Tqe_FixedLabel* AccountLabel = nullptr;
  Tqe_FixedLabel* PasswordLabel = nullptr;
};

// The window made on the first result (held by the window registry) and shown with the texts.
void ShowRaceSignUp(std::string_view account, std::string_view password);
Tqe_JoinRaceForm* JoinRaceForm();

}  // namespace xv
