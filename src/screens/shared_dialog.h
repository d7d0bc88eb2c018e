// What the shared modal dialogs have in common: opened modal and on top through the window
// manager, answered once, and told "cancel" when another window turns modal over them.
#pragma once

#include "ui/qe_form.h"

namespace xv {

class SharedDialog : public Tqe_Form {
 public:
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

 protected:
  // Makes this dialog modal, which dismisses a shared dialog modal before (possibly this one
  // with its earlier question). The new question is set up after this.
  void BeginModal();
  // Queued for showing, so it is shown, focused and on top after the next queue pass.
  void QueueShowing();
  // Hidden at the next queue pass (an earlier show request of the frame withdrawn) and no
  // longer modal.
  void Close();
  void EndModal();
};

}  // namespace xv
