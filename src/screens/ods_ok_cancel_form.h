// The countdown yes/no window: a question with an integer tag that answers "cancel" by itself
// when its seconds run out; the askers that want the seconds shown set ShowCountdown.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/qe_ok_cancel_form.h"

namespace xv {

class TOds_OKCancelForm : public SharedDialog, public CancellableDialog {
 public:
  TOds_OKCancelForm();

  // Asked with seconds <= 0 it never counts down. ShowCountdown is left as it was.
  void AskTimed(std::int32_t tag, std::string_view question, std::int32_t seconds,
                TaggedAnswer answer);
  // The OK button: the modal state over, then the answer (refused while a mini-game runs).
  void Confirm();
  // The player's choice given directly: hidden, the modal state over, the operation answered.
  void Answer(bool ok);
  // The modal state over and the operation answered with ok = false and the tag.
  void Cancel() override;
  void Paint() override;
  // The countdown step, then the usual pass.
  void PaintAndHitTest(PaintHandler& handler) override;

  std::int32_t Tag() const { return tag_; }

  bool ShowCountdown = false;
  std::int32_t Remaining = 0;
  std::int32_t Steps = 0;
  std::int32_t Total = 0;
  std::uint32_t StartTick = 0;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void StepCountdown();
  void Respond(bool ok);

  std::int32_t tag_ = 0;
  TaggedAnswer answer_;
};

}  // namespace xv
