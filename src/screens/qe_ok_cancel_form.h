// The shared yes/no window: a question with an integer or a text tag whose answer goes to an
// operation once; its integer tag tells the window manager which question is on show. Also
// the larger variant for one long notice, made on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"
#include "ui/shared_windows.h"

namespace xv {

using TaggedAnswer = std::function<void(bool ok, std::int32_t tag)>;
using TextTagAnswer = std::function<void(bool ok, const Bytes& tag)>;

// The geometry of a yes/no window: where it stands, its background and its buttons.
struct YesNoLayout {
  std::int32_t left, top, width, height;
  const char* background;
  std::int32_t okLeft, okTop, cancelLeft, cancelTop;
  std::int32_t textMargin, textTop;
};

class Tqe_OKCancelForm : public SharedDialog, public CancellableDialog, public TaggedQuestion {
 public:
  Tqe_OKCancelForm();

  void Paint() override { PaintBackgroundAndText(Caption); }

  // The caller places the window (SetLeft, SetTop) before asking.
  void AskWithTag(std::string_view question, std::int32_t tag, TaggedAnswer answer);
  void AskWithText(std::string_view question, std::string_view tag, TextTagAnswer answer);
  void SetIntTag(std::int32_t tag);
  void SetTextTag(std::string_view tag);
  // The OK button: the modal state over, then the answer (refused while a mini-game runs).
  // The button hides the window 250 ms later.
  void Confirm();
  // The player's choice given directly: hidden, the modal state over, the operation answered.
  void Answer(bool ok);
  // The Cancel button and the window manager's hand-over: the modal state over and the
  // operation answered with ok = false (the integer tag, or an empty text); the caller queues
  // the hiding.
  void Cancel() override;
  std::int32_t QuestionTag() const override { return tagKind_ == 1 ? tag_ : 0; }
  const Bytes& TextTag() const { return textTag_; }
  // The text tag and the question overwritten and emptied (a question that showed a secret).
  void WipeTextTag();

  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 protected:
  explicit Tqe_OKCancelForm(const YesNoLayout& layout);

 private:
  void Respond(bool ok, bool cancelled);

  YesNoLayout layout_;
  std::int32_t tag_ = 0;
  Bytes textTag_;
  std::uint8_t tagKind_ = 1;
  TaggedAnswer tagged_;
  TextTagAnswer texted_;
};

// The larger yes/no window; the window manager's hand-over leaves it open (it is no shared
// dialog of the toolkit), no longer modal.
class Tqe_OKCancelForm_Big : public Tqe_OKCancelForm {
 public:
  Tqe_OKCancelForm_Big();
};

// Made and registered with the window manager on first use; freed with the shared dialogs.
Tqe_OKCancelForm_Big* OKCancelFormBig();
void FreeOKCancelFormBig();

}  // namespace xv
