/*
 * Asks one question at a time in a dialog whose plain and masked inputs share one place, and
 * returns what was typed through a callback. An ask starts with BeginQuestion, sets the input's
 * mode and stores its answer, then ShowQuestion clears, shows and focuses. OK or Enter leads
 * through Confirm to Reply, while Cancel refuses. In both, DigitsOnly on the plain input decides
 * whether the text or the number answers are called, so it has to match the answer that was
 * stored.
 */
#include "screens/qe_text_input_form.h"

#include <charconv>
#include <utility>

#include "client/secret_text.h"
#include "screens/screen_drawing.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

constexpr std::uint16_t kTypedColour = 0xFFE0;

// The decimal value of the input, or -1 when it does not convert (an empty text too).
std::int32_t NumberOf(std::string_view text) {
  std::int32_t value = 0;
  // The whole text has to convert: 12a stops early and 3000000000 overflows 32 bits, so both give
  // -1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return -1;
  return value;
}

}  // namespace

Tqe_TextInputForm::Tqe_TextInputForm() {
  SetBounds(300, 200, 194, 195);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add001");
  OKButton = &AddDialogButton<Tqe_ModalButton>(30, 149, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  const std::int32_t frame = MenuPicture("yes003");
  const std::int32_t caret = MenuPicture("crt007");
  PlainEditor = &NewChild<Tqe_Editor>();
  PlainEditor->SetBounds(20, 107, 140, 32);
  PlainEditor->Picture = frame;
  PlainEditor->CaretPicture = caret;
  PlainEditor->FontColor = kTypedColour;
  PlainEditor->SetMaxLength(16);
  MaskedEditor = &NewChild<Tqe_PasswdEditor>();
  MaskedEditor->SetFontSize(2);
  MaskedEditor->SetBounds(20, 107, 140, 26);
  MaskedEditor->Picture = frame;
  MaskedEditor->CaretPicture = caret;
  MaskedEditor->FontColor = kTypedColour;
  MaskedEditor->BackColor = 0;
  MaskedEditor->SetMaxLength(10);
  for (Tqe_Editor* input : {PlainEditor, static_cast<Tqe_Editor*>(MaskedEditor)}) {
    input->OnEnter = [this](std::uint16_t&, ShiftState) { PressOK(); };
  }
  CancelButton = &AddDialogButton<Tqe_ModalButton>(112, 149, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
}

void Tqe_TextInputForm::ShowQuestion(std::string_view question) {
  PlainEditor->Clear();
  MaskedEditor->Clear();
  // Focusing the plain input shows the window with all its inputs and buttons, on top.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(PlainEditor);
  // Has to follow the focus call, which would otherwise show the masked input again in the plain
  // one's place.
  MaskedEditor->SetVisible(false);
  SetCaption(question);
  SetTextOrigin(question);
  OKButton->State = 0;
}

void Tqe_TextInputForm::AskNumber(std::string_view question, std::int32_t max,
                                  NumberPromptAnswer answer) {
  // Comes before the mode changes: an open question is refused through Cancel, which reads
  // DigitsOnly to find the answer to call.
  BeginQuestion();
  PlainEditor->SetAlignment(2);
  PlainEditor->SetDigitsOnly(1);
  PlainEditor->MaxValue = max;
  NumberAnswer = std::move(answer);
  TaggedNumber = nullptr;
  ShowQuestion(question);
}

void Tqe_TextInputForm::AskText(std::string_view prompt, TextPromptAnswer answer) {
  BeginQuestion();
  PlainEditor->SetAlignment(0);
  PlainEditor->SetDigitsOnly(0);
  TextAnswer = std::move(answer);
  TaggedText = nullptr;
  ShowQuestion(prompt);
}

void Tqe_TextInputForm::AskSecret(std::string_view prompt, std::int32_t maxLength, TextPromptAnswer answer) {
  // AskText leaves DigitsOnly at 0, so the masked text is handed to TextAnswer too.
  AskText(prompt, std::move(answer));
  // Focusing shows the prompt with all its inputs: the plain one is hidden after.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(MaskedEditor);
  PlainEditor->SetVisible(false);
  MaskedEditor->SetMaxLength(maxLength);
  MaskedEditor->SetVisible(true);
}

void Tqe_TextInputForm::EndSecret() {
  for (Bytes* text : {&MaskedEditor->Text, &MaskedEditor->DisplayText}) {
    // Overwritten while the size is still known; clear alone would drop the length and could leave
    // the bytes in memory.
    WipeBytes(text->data(), text->size());
    text->clear();
  }
  MaskedEditor->Clear();
  MaskedEditor->SetVisible(false);
  PlainEditor->SetVisible(true);
}

void Tqe_TextInputForm::AskTextWithTag(std::string_view prompt, std::int32_t tag, TaggedTextAnswer answer) {
  BeginQuestion();
  TextAnswer = nullptr;
  TaggedText = std::move(answer);
  Tag = tag;
  PlainEditor->SetDigitsOnly(0);
  OpenTagged(prompt);
}

void Tqe_TextInputForm::AskNumberWithTag(std::string_view prompt, std::int32_t tag, TaggedNumberAnswer answer,
                                         std::int32_t upper, std::int32_t lower) {
  BeginQuestion();
  NumberAnswer = nullptr;
  TaggedNumber = std::move(answer);
  Tag = tag;
  PlainEditor->SetDigitsOnly(1);
  PlainEditor->MinValue = lower;
  PlainEditor->MaxValue = upper;
  OpenTagged(prompt);
}

// The tagged prompts type from the left; the rest is the shared showing.
void Tqe_TextInputForm::OpenTagged(std::string_view prompt) {
  PlainEditor->SetAlignment(0);
  ShowQuestion(prompt);
}

void Tqe_TextInputForm::PressOK() { OKButton->MouseLeftDown(0, 0, 0); }

void Tqe_TextInputForm::Confirm() {
  EndModal();
  // Picks by visibility, so a secret is read from the masked input once AskSecret has hidden the
  // plain one. The text is passed on by reference: an answer that calls EndSecret empties its own
  // argument and must be done with it first.
  const Tqe_Editor* input = PlainEditor->Visible    ? static_cast<Tqe_Editor*>(PlainEditor)
                            : MaskedEditor->Visible ? MaskedEditor
                                                    : nullptr;
  if (input != nullptr) Reply(true, input->Text);
}

void Tqe_TextInputForm::Reply(bool ok, const Bytes& typed) {
  // Taken out first: an answer may ask the next question at once.
  NumberPromptAnswer number = std::move(NumberAnswer);
  TextPromptAnswer text = std::move(TextAnswer);
  TaggedNumberAnswer taggedNumber = std::move(TaggedNumber);
  TaggedTextAnswer taggedText = std::move(TaggedText);
  // A moved-from std::function has an unspecified state, so each member is emptied explicitly.
  NumberAnswer = nullptr;
  TextAnswer = nullptr;
  TaggedNumber = nullptr;
  TaggedText = nullptr;
  const std::int32_t tag = Tag;
  if (PlainEditor->DigitsOnly == 0) {
    if (text) text(ok, typed);
    if (taggedText) taggedText(ok, typed, tag);
  } else {
    // ok stays true when the text does not convert, so a number answer has to expect -1, for
    // example for an empty input.
    const std::int32_t value = NumberOf(typed);
    if (number) number(ok, value);
    if (taggedNumber) taggedNumber(ok, value, tag);
  }
}

void Tqe_TextInputForm::Answer(bool ok, std::string_view text) {
  Close();
  if (ok) {
    Reply(true, Bytes(text));
  } else {
    // The given text is dropped on a refusal; Cancel supplies the empty text or -1.
    Cancel();
  }
}

void Tqe_TextInputForm::WipeInput() {
  if (PlainEditor == nullptr) return;
  for (Bytes* text : {&PlainEditor->Text, &PlainEditor->DisplayText}) {
    WipeBytes(text->data(), text->size());
    text->clear();
  }
}

void Tqe_TextInputForm::Cancel() {
  EndModal();
  // Dropped before the untagged answer runs, which may itself ask a tagged question whose answer
  // must survive.
  TaggedNumber = nullptr;
  TaggedText = nullptr;
  if (PlainEditor->DigitsOnly == 0) {
    TextPromptAnswer text = std::move(TextAnswer);
    TextAnswer = nullptr;
    if (text) text(false, Bytes());
  } else {
    NumberPromptAnswer number = std::move(NumberAnswer);
    NumberAnswer = nullptr;
    if (number) number(false, -1);
  }
}

}  // namespace xv
