// Tqe_JoinRaceForm: the tournament sign-up's result, the match account and password the server
// gave, shown modal until its OK; made on first use.
#pragma once

#include <string_view>

#include "screens/shared_dialog.h"
#include "ui/qe_label.h"

namespace xv {

class Tqe_JoinRaceForm final : public SharedDialog {
 public:
  Tqe_JoinRaceForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The two texts in their labels; modal (mask 1) and queued for showing.
  void Show(std::string_view account, std::string_view password);
  // The OK, 250 ms after its press: hidden, the modal state and the keyboard focus released.
  void CloseResult();

  Tqe_Button* OKButton = nullptr;
  Tqe_FixedLabel* AccountLabel = nullptr;
  Tqe_FixedLabel* PasswordLabel = nullptr;
};

// Made on first use and shown with the two texts (the sign-up answer's sub-code 1).
void ShowJoinRaceResult(std::string_view account, std::string_view password);
// The window's kind in the registry and the sign-up answer's port.
void RegisterJoinRaceForm();

}  // namespace xv
