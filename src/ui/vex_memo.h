// TVex_Memo: the mail windows' multi-line text: stored lines, each ending in one terminator byte
// (carriage return for a line ended by Enter or typing, a space for a line cut by SetText), a
// caret on a line and column, a window of visible rows the owner scrolls through FirstLine, and
// the GBK character tests that keep the caret off the middle of a double-byte character. The
// reading window sets it read-only; typing belongs to the mail editor.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_gr_basic.h"

namespace xv {

class TVex_Memo : public Tqe_GrBasic {
 public:
  TVex_Memo();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;

  void Reset();
  void Clear();
  // Cut into stored lines of 24 bytes (25 when a double-byte character starts at byte 24), each
  // ended by a space; the last line kept as it is. The caret at the start.
  void SetText(std::string_view text);
  void SetText2(std::string_view text) { SetText(text); }
  void SetFontSize(std::uint8_t kind);
  void KeyDown(std::uint16_t& key, ShiftState shift) override;
  // One byte of a typed character (a double-byte character arrives in two calls).
  void CharInput(char ch);

  // Character tests on LineText (1-based byte positions, as the caret's columns count).
  bool IsCharEnd(std::int32_t n) const;
  bool IsCharStart(std::int32_t n) const;
  std::int32_t UnitAfter(std::int32_t c) const;
  std::int32_t UnitBefore(std::int32_t c) const;
  // A stored line (terminator included) loses its last character; the remaining length without
  // the terminator, -1 when nothing is left.
  static std::int32_t TrimLastChar(Bytes& line);
  // The column c on `line`, moved back off the middle of a double-byte character.
  static std::int32_t SnapColumn(std::int32_t c, std::string_view line);
  // The head of `line` that fits LineChars (without cutting a character); the line keeps the rest.
  Bytes SplitLine(Bytes& line) const;
  bool AtLineEnd() const;
  // The stored line the caret is on.
  std::int32_t CaretLine() const { return FirstLine + CaretRow; }

  std::uint32_t BlinkTime = 0;
  std::uint8_t BlinkPhase = 0;
  std::uint8_t InsertMode = 1;
  std::uint8_t FontSizeKind = 0;
  Bytes LineText;
  std::int32_t CurrentLength = 0;
  std::int32_t TotalLength = 1;
  std::int32_t LineCount = 1;
  std::int32_t CaretCol = 0;
  std::int32_t CaretRow = 0;
  std::int32_t VisibleRows = 0;
  std::int32_t TextLeft = 0, TextTop = 0;
  std::int32_t LineChars = 0;
  std::int32_t MaxTotal = 225;
  std::uint8_t LaidOut = 0;
  std::uint8_t LeadBytePending = 0;
  Bytes PendingChar;
  std::uint8_t DigitsOnly = 0;
  std::int32_t CaretPicture = -1;
  std::int32_t CharWidth = 8, CharHeight = 18;
  std::vector<Bytes> Lines;
  std::uint8_t ReadOnly = 0;
  std::int32_t FirstLine = 0;
  std::uint16_t InputColor = 0x07E0;
  // A key or a typed character changed the text (texts set by the program do not tell).
  std::function<void()> OnChange;

 protected:
  // Overwriting wraps when the line grows past LineChars by the bytes it gains (typed minus
  // replaced); the mail memo wraps by the typed bytes alone.
  bool WrapOnNetGrowth = false;

 private:
  void TellParent();
  void NormaliseRow();
  void CaretUp();
  void CaretDown();
  void StoreCaretLine();
  void RecountTotal();
  void TypePending();
  void KeyDownEditing(std::uint16_t& key);
  void CharInputEditing(char ch);
  // Runs an edit and tells OnChange when the lines came out different.
  template <typename Edit>
  void EditTold(Edit edit);
};

}  // namespace xv
