/*
 * Asks a yes/no question and passes the outcome to one stored callback. An Ask call stores the tag
 * and its callback, clears the other kind of callback, sets the text and focuses the OK button.
 * Confirm, Answer and Cancel differ in how they end the dialog but all finish in Respond, which
 * chooses the callback by tagKind_. A larger variant differs only in its layout and lives in a
 * single instance made on demand.
 */
#include "screens/qe_ok_cancel_form.h"

#include <memory>

#include "client/secret_text.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr YesNoLayout kYesNo{300, 200, 194, 133, "add009", 30, 89, 112, 89, 18, 24};
constexpr YesNoLayout kBigYesNo{242, 188, 150, 240, "add002", 40, 175, 150, 175, 50, 50};

}  // namespace

Tqe_OKCancelForm::Tqe_OKCancelForm() : Tqe_OKCancelForm(kYesNo) {}

// The layout is kept because each question places its text anew from textMargin and textTop.
Tqe_OKCancelForm::Tqe_OKCancelForm(const YesNoLayout& layout) : layout_(layout) {
  SetBounds(layout.left, layout.top, layout.width, layout.height);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture(layout.background);
  OKButton = &AddDialogButton<Tqe_ModalButton>(layout.okLeft, layout.okTop, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(layout.cancelLeft, layout.cancelTop, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
}

// Also selects which callback Respond runs, so it belongs with a TaggedAnswer, as SetTextTag does
// with a TextTagAnswer.
void Tqe_OKCancelForm::SetIntTag(std::int32_t tag) {
  tagKind_ = 1;
  tag_ = tag;
}

void Tqe_OKCancelForm::SetTextTag(std::string_view tag) {
  tagKind_ = 0;
  textTag_ = Bytes(tag);
}

void Tqe_OKCancelForm::WipeTextTag() {
  for (Bytes* text : {&textTag_, &Caption}) {
    // Overwriting must come before clear(), which sets the length to zero but need not erase the
    // characters.
    WipeBytes(text->data(), text->size());
    text->clear();
  }
}

void Tqe_OKCancelForm::AskWithTag(std::string_view question, std::int32_t tag, TaggedAnswer answer) {
  BeginModal();
  SetIntTag(tag);
  // A callback still stored from an earlier question is replaced or cleared here without being
  // called.
  tagged_ = std::move(answer);
  texted_ = nullptr;
  SetCaption(question);
  SetTextOrigin(question, layout_.textMargin, layout_.textTop);
  // Focusing the OK button shows the window and brings it to the front.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(OKButton);
}

void Tqe_OKCancelForm::AskWithText(std::string_view question, std::string_view tag,
                                   TextTagAnswer answer) {
  BeginModal();
  SetTextTag(tag);
  tagged_ = nullptr;
  texted_ = std::move(answer);
  SetCaption(question);
  SetTextOrigin(question, layout_.textMargin, layout_.textTop);
  // Focusing the OK button shows the window and brings it to the front.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(OKButton);
}

void Tqe_OKCancelForm::Confirm() {
  EndModal();
  // During a mini-game the operation is still answered, with ok = false. Unlike Cancel, this
  // passes the text tag on.
  Respond(!RefuseDuringMiniGame(), false);
}

void Tqe_OKCancelForm::Answer(bool ok) {
  Close();
  Respond(ok, false);
}

void Tqe_OKCancelForm::Cancel() {
  EndModal();
  Respond(false, true);
}

// The shared end of all three ways to answer. The text tag stays in textTag_ afterwards, so a
// secret one needs WipeTextTag.
void Tqe_OKCancelForm::Respond(bool ok, bool cancelled) {
  // Taken out first: an answer may ask the next question at once, and a question is answered
  // only once.
  TaggedAnswer tagged = std::move(tagged_);
  TextTagAnswer texted = std::move(texted_);
  const std::int32_t tag = tag_;
  const Bytes textTag = cancelled ? Bytes() : textTag_;
  // A moved-from std::function has an unspecified value, so both are emptied explicitly. All
  // fields are reset before the call, because a callback that asks again fills them and nothing
  // here may overwrite that.
  tagged_ = nullptr;
  texted_ = nullptr;
  tag_ = 0;  // no question on show any more
  if (tagKind_ == 1) {
    if (tagged) tagged(ok, tag);
  } else if (texted) {
    texted(ok, textTag);
  }
}

Tqe_OKCancelForm_Big::Tqe_OKCancelForm_Big() : Tqe_OKCancelForm(kBigYesNo) {}

namespace {

std::unique_ptr<Tqe_OKCancelForm_Big>& BigInstance() {
  static std::unique_ptr<Tqe_OKCancelForm_Big> instance;
  return instance;
}

}  // namespace

Tqe_OKCancelForm_Big* OKCancelFormBig() {
  if (!BigInstance()) {
    BigInstance() = std::make_unique<Tqe_OKCancelForm_Big>();
    // Registration happens only in the call that makes the window, so the menu handler has to
    // exist by then.
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(BigInstance().get());
  }
  return BigInstance().get();
}

// Unregisters before freeing, as the handler was given a plain pointer. A later OKCancelFormBig()
// makes a new window.
void FreeOKCancelFormBig() {
  if (!BigInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(BigInstance().get());
  BigInstance().reset();
}

}  // namespace xv
