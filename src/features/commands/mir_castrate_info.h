// Tmir_CastrateInfo: the warning before the own character's self-castration. OK hands over to the
// shared password confirmation with its castration purpose; cancel just closes.
#pragma once

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tmir_CastrateInfo : public Tqe_Form {
 public:
  // 274 x 184 at (300, 200), "cwugon1", OK and cancel.
  Tmir_CastrateInfo();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Focused and modal.
  void Show();
  // The password confirmation asked for purpose 4, then this window closed.
  void Confirm();

  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// The registry's CastrateInfo kind (the castration command opens it).
void RegisterCastrateInfo();
// Modal state released, the window taken out of the registry and the window manager and freed.
void CloseCastrateInfo();

}  // namespace xv
