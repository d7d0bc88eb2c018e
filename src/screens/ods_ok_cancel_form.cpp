/*
 * Asks a yes/no question and answers it with a refusal when its time runs out. AskTimed stores the
 * tag, the answer function and the start tick, and the paint pass then moves the countdown on. The
 * buttons, the timeout and a direct answer all end in Respond, which hands the result on once.
 */
#include "screens/ods_ok_cancel_form.h"

#include <string>

#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {

TOds_OKCancelForm::TOds_OKCancelForm() {
  SetBounds(300, 200, 194, 133);
  SetBorderWidth(8);
  Picture = MenuPicture("add009");
  OKButton = &AddDialogButton<Tqe_ModalButton>(25, 85, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(107, 85, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
}

void TOds_OKCancelForm::AskTimed(std::int32_t tag, std::string_view question,
                                 std::int32_t seconds, TaggedAnswer answer) {
  BeginModal();
  tag_ = tag;
  answer_ = std::move(answer);
  SetCaption(question);
  SetTextOrigin(question);
  Remaining = Total = seconds;
  StartTick = FrameClock;
  Steps = 0;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(OKButton);
}

void TOds_OKCancelForm::Confirm() {
  EndModal();
  Respond(!RefuseDuringMiniGame());
}

void TOds_OKCancelForm::Answer(bool ok) {
  Close();
  Respond(ok);
}

void TOds_OKCancelForm::Cancel() {
  EndModal();
  Respond(false);
}

void TOds_OKCancelForm::StepCountdown() {
  if (!Visible || Remaining == 0) return;
  const std::uint32_t elapsed = FrameClock - StartTick;
  // Remaining comes from the elapsed ticks, so slow frames do not stretch the time. With Total 60,
  // tick 1 leaves 60, tick 1001 gives 59 and tick 60001 gives 0.
  if (static_cast<std::uint32_t>(Steps) * 1000u < elapsed && Remaining > 0) {
    Remaining = Total - static_cast<std::int32_t>(elapsed / 1000u);
    ++Steps;
    if (Remaining < 0) Remaining = 0;
  }
  if (Remaining != 0) return;
  ShowCountdown = false;
  // As if the player pressed Cancel: its pressed look and the answer at once; the window goes
  // right away rather than with the button, so nothing can answer it in between.
  CancelButton->MouseLeftDown({}, 0, 0);
  if (answer_) Cancel();  // the button was still in its pressed look
  Close();
}

void TOds_OKCancelForm::Paint() {
  PaintBackgroundAndText(Caption);
  if (!ShowCountdown) return;
  TextLook look;
  look.font = 0xF800;
  look.back = TextBackColor;
  look.width = 40;
  DrawSmallText(Left + 166, Top + 10, std::to_string(Remaining), look);
}

void TOds_OKCancelForm::PaintAndHitTest(PaintHandler& handler) {
  StepCountdown();
  SharedDialog::PaintAndHitTest(handler);
}

void TOds_OKCancelForm::Respond(bool ok) {
  // Emptied before the call, so a second path finds nothing left to answer, and a question asked
  // from within the answer keeps its own function.
  TaggedAnswer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(ok, tag_);
}

}  // namespace xv
