// The shared one-line prompt: a question answered with a text or a number, typed into a plain
// input or, for passwords, a masked one, with OK (or Enter) and Cancel.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "screens/shared_dialog.h"
#include "ui/qe_editor.h"
#include "ui/qe_passwd_editor.h"
#include "ui/shared_windows.h"

namespace xv {

using TextPromptAnswer = std::function<void(bool ok, const Bytes& text)>;
using NumberPromptAnswer = std::function<void(bool ok, std::int32_t value)>;
using TaggedNumberAnswer = std::function<void(bool ok, std::int32_t value, std::int32_t tag)>;
using TaggedTextAnswer = std::function<void(bool ok, const Bytes& text, std::int32_t tag)>;

class Tqe_TextInputForm : public SharedDialog, public CancellableDialog {
 public:
  Tqe_TextInputForm();

  void Paint() override { PaintBackgroundAndText(Caption); }

  // A number: the plain input right-aligned and digits only, its upper bound `max` (0 none; the
  // lower bound stays what the last bounded ask set).
  void AskNumber(std::string_view question, std::int32_t max, NumberPromptAnswer answer);
  void AskText(std::string_view prompt, TextPromptAnswer answer);
  // A text typed masked into an input of `maxLength` bytes; the answer should end with
  // EndSecret.
  void AskSecret(std::string_view prompt, std::int32_t maxLength, TextPromptAnswer answer);
  // The masked input's text overwritten and emptied, the plain input back in its place.
  void EndSecret();
  // The tagged asks: the caller's tag comes back with the answer, which only OK gives (a cancel
  // answers nothing). The number's bounds correct what is typed (0: no bound).
  void AskTextWithTag(std::string_view prompt, std::int32_t tag, TaggedTextAnswer answer);
  void AskNumberWithTag(std::string_view prompt, std::int32_t tag, TaggedNumberAnswer answer, std::int32_t upper,
                        std::int32_t lower);
  // Asks of other windows that fill the tag and the tagged answers themselves do what these
  // asks do: BeginQuestion first (an open question is answered "refused", the prompt turns
  // modal), then their answers, then ShowQuestion (inputs cleared, shown and focused).
  void BeginQuestion() { BeginModal(); }
  void ShowQuestion(std::string_view question);
  // The OK button (and Enter): the modal state over, then the answers of the visible input.
  void Confirm();
  // Enter in an input presses the OK button.
  void PressOK();
  // The player's answer given directly: hidden, the modal state over, the text answered.
  void Answer(bool ok, std::string_view text);
  // The Cancel button and the window manager's hand-over: the modal state over, then the text
  // answer (false, "") or the number answer (false, -1); tagged answers are never called.
  void Cancel() override;
  // Overwrites and empties the plain input's text (a password once it is queued).
  void WipeInput();

  const Bytes& Prompt() const { return Caption; }

  std::int32_t Tag = 0;
  NumberPromptAnswer NumberAnswer;
  TextPromptAnswer TextAnswer;
  TaggedNumberAnswer TaggedNumber;
  TaggedTextAnswer TaggedText;
  Tqe_Button* OKButton = nullptr;
  Tqe_Editor* PlainEditor = nullptr;
  Tqe_PasswdEditor* MaskedEditor = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void OpenTagged(std::string_view prompt);
  void Reply(bool ok, const Bytes& typed);
};

}  // namespace xv
