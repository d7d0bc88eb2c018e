// Tny_GeneralMemo: the general multi-line text input. Lines are kept in a list, each ending with
// a carriage return; typing past the line width moves the overflowing character to a new line
// (soft wrap), Enter splits the line, and the whole text, line ends included, stays within
// MaxTotal bytes. Lines are never joined again: Backspace at a line start takes the last
// character of the line above, Delete at a line end does nothing.
//
// The editing itself (caret steps over whole GBK characters, the view check, wrapping, the keys)
// is the mail memo's, which this input shares; its fields go by the mail memo's names:
// CaretCol is the caret's byte in the line, CurrentLength the line's length, LineChars the bytes
// per line, FirstLine the first line shown, CharHeight the line height, LaidOut the soft wrap
// switch, LeadBytePending and BlinkTime/BlinkPhase the character assembly and caret blink.
// What differs is SetText, which splits at carriage returns, and overwriting, which wraps by the
// bytes a line gains.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/vex_memo.h"

namespace xv {

class Tny_GeneralMemo : public TVex_Memo {
 public:
  static constexpr std::int32_t kMaxTotal = 225;

  Tny_GeneralMemo();

  // Lines from the text's carriage returns: each piece up to a CR is a line with its CR; a
  // piece longer than LineChars is cut there (before a double-byte character that would
  // straddle the cut) and continues on the next line; a rest without CR is the last line as it
  // stands. The caret at the start.
  void SetText(std::string_view text);
  void MoveCaretToEnd() { CaretCol = CurrentLength; }
  // The text as owners read it: every line without its last byte, lines joined by CR.
  Bytes Text() const;

  bool EndsCharAt(std::int32_t n) const { return IsCharEnd(n); }
  bool StartsCharAt(std::int32_t n) const { return IsCharStart(n); }
  std::int32_t NextCharSize(std::int32_t pos) const { return UnitAfter(pos); }
  std::int32_t PrevCharSize(std::int32_t pos) const { return UnitBefore(pos); }
  static std::int32_t DeleteLastChar(Bytes& line) { return TrimLastChar(line); }
  static std::int32_t SnapCaret(std::int32_t pos, std::string_view text) { return SnapColumn(pos, text); }
  std::int32_t TotalBytes() const;
};

}  // namespace xv
