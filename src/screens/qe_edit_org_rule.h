// Tqe_EditOrgRule: the small draggable editor of one written rule (an organisation's, kind 0, or
// a sect's, kind 1): the rule's words in a memo of 30-byte lines, at most 100 bytes, with OK and
// Cancel. The answer gets the rule's number, ".", and the edited words.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOds_Memo;

class Tqe_EditOrgRule : public Tqe_Form {
 public:
  using Answer = std::function<void(bool ok, const Bytes& text)>;
  static constexpr std::int32_t kRuleBytes = 100, kLineBytes = 30;

  explicit Tqe_EditOrgRule(std::uint8_t kind);
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseLeftUp(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseDrag(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Shows the words after the text's first "." in the memo, focused and modal.
  void Edit(std::string_view text, Answer answer);
  // The prefix, ".", and the memo's lines each trimmed, cut to 100 bytes.
  Bytes EditedText() const;
  void Confirm();
  void Cancel();
  // The words cut into lines of 30 bytes at most, double-byte characters kept whole.
  static std::vector<Bytes> SplitLines(std::string_view words);

  std::uint8_t Kind = 0;
  Bytes Prefix;
  TOds_Memo* Memo = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  std::int32_t ExtraPicture = -1;
  bool Dragging = false;
  std::int32_t DragX = 0, DragY = 0;

 private:
  void Finish(bool ok);
  Answer answer_;
};

}  // namespace xv
