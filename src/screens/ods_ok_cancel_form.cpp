#include "screens/ods_ok_cancel_form.h"

#include "ui/game_clock.h"

namespace xv {

void TOds_OKCancelForm::AskTimed(std::int32_t tag, std::string_view question, std::int32_t seconds,
                                 TaggedAnswer answer) {
  BeginModal();
  SetCaption(question);
  tag_ = tag;
  answer_ = std::move(answer);
  deadline_ = FrameClock + static_cast<std::uint32_t>(seconds < 0 ? 0 : seconds) * 1000u;
  counting_ = true;
  QueueShowing();
}

void TOds_OKCancelForm::Answer(bool ok) {
  Close();
  Respond(ok);
}

void TOds_OKCancelForm::Cancel() {
  EndModal();
  Respond(false);
}

void TOds_OKCancelForm::Paint() {
  if (!counting_ || static_cast<std::int32_t>(FrameClock - deadline_) < 0) return;
  Close();
  Respond(false);
}

void TOds_OKCancelForm::Respond(bool ok) {
  TaggedAnswer answer = std::move(answer_);
  answer_ = nullptr;
  counting_ = false;
  if (answer) answer(ok, tag_);
}

}  // namespace xv
