#include "screens/qe_ok_cancel_form.h"

namespace xv {

void Tqe_OKCancelForm::AskWithTag(std::string_view question, std::int32_t tag, TaggedAnswer answer) {
  BeginModal();
  SetCaption(question);
  tag_ = tag;
  textTag_.clear();
  tagged_ = std::move(answer);
  texted_ = nullptr;
  QueueShowing();
}

void Tqe_OKCancelForm::AskWithText(std::string_view question, std::string_view tag,
                                   TextTagAnswer answer) {
  BeginModal();
  SetCaption(question);
  tag_ = 0;
  textTag_ = Bytes(tag);
  tagged_ = nullptr;
  texted_ = std::move(answer);
  QueueShowing();
}

void Tqe_OKCancelForm::Answer(bool ok) {
  Close();
  Respond(ok, false);
}

void Tqe_OKCancelForm::Cancel() {
  EndModal();
  Respond(false, true);
}

void Tqe_OKCancelForm::Respond(bool ok, bool cancelled) {
  // Taken out first: an answer may ask the next question at once.
  TaggedAnswer tagged = std::move(tagged_);
  TextTagAnswer texted = std::move(texted_);
  const std::int32_t tag = tag_;
  const Bytes textTag = cancelled ? Bytes() : textTag_;
  tagged_ = nullptr;
  texted_ = nullptr;
  tag_ = 0;
  textTag_.clear();
  if (tagged) tagged(ok, tag);
  if (texted) texted(ok, textTag);
}

}  // namespace xv
