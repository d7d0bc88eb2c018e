// Tqe_EditOrgRule: the one-line editor of a written rule (an organisation's or a sect's): the
// line's text in an editor of 100 bytes with OK and Cancel; the answer gets the edited text.
// Least for now: the organisation windows complete it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;

class Tqe_EditOrgRule : public Tqe_Form {
 public:
  using Answer = std::function<void(bool ok, const Bytes& text)>;
  static constexpr std::int32_t kRuleBytes = 100;

  explicit Tqe_EditOrgRule(std::uint8_t mode);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Shows the text in the editor, focused and modal; OK or Cancel hides the window and answers.
  void EditText(std::string_view text, Answer answer);
  void Confirm();
  void Cancel();

  std::uint8_t Mode = 1;
  Tqe_Editor* Editor = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void Finish(bool ok);
  Answer answer_;
};

}  // namespace xv
