// The shared yes/no window: a question with an integer or a text tag whose answer goes to an
// operation once; its integer tag tells the window manager which question is on show. The
// least form: what its users call; its buttons come later.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"
#include "ui/shared_windows.h"

namespace xv {

using TaggedAnswer = std::function<void(bool ok, std::int32_t tag)>;
using TextTagAnswer = std::function<void(bool ok, const Bytes& tag)>;

class Tqe_OKCancelForm : public SharedDialog, public CancellableDialog, public TaggedQuestion {
 public:
  // The caller places the window (SetLeft, SetTop) before asking.
  void AskWithTag(std::string_view question, std::int32_t tag, TaggedAnswer answer);
  void AskWithText(std::string_view question, std::string_view tag, TextTagAnswer answer);
  // The player's choice: hidden, the modal state over, the operation answered.
  void Answer(bool ok);
  // The modal state over and the operation answered with ok = false (the integer tag, or an
  // empty text); the caller queues the hiding.
  void Cancel() override;
  std::int32_t QuestionTag() const override { return tag_; }

 private:
  void Respond(bool ok, bool cancelled);

  std::int32_t tag_ = 0;
  Bytes textTag_;
  TaggedAnswer tagged_;
  TextTagAnswer texted_;
};

}  // namespace xv
