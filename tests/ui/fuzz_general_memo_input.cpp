// The general multi-line input under arbitrary typing: bytes below 0x30 with the top bit clear
// are taken as keys, the rest as typed characters. The total stays within its limit and matches
// the lines, no line grows past the width, and the caret stays inside the text.
#include <cstdint>

#include "support/fuzz_target.h"
#include "support/fuzz_typing.h"
#include "ui/ny_general_memo.h"

XV_FUZZ_TARGET(fuzz_general_memo_input) {
  xv::Tny_GeneralMemo memo;
  memo.SetBounds(0, 0, 168, 88);
  if (size > 0 && data[0] == 0x2F) {
    // Start from the bytes as a text instead.
    memo.SetText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (memo.TotalLength != memo.TotalBytes()) __builtin_trap();
    return 0;
  }
  for (std::size_t i = 0; i < size; ++i) {
    xv::test::TypeFuzzByte(memo, data[i]);
    if (memo.TotalLength != memo.TotalBytes() || memo.TotalLength > memo.MaxTotal) __builtin_trap();
    if (memo.CaretCol < 0 || memo.CaretCol > memo.CurrentLength) __builtin_trap();
    const std::int32_t line = memo.CaretLine();
    if (line < 0 || line >= static_cast<std::int32_t>(memo.Lines.size())) __builtin_trap();
    if (memo.LineCount != static_cast<std::int32_t>(memo.Lines.size())) __builtin_trap();
    for (const xv::Bytes& l : memo.Lines)
      if (l.empty() || l.back() != '\r' || static_cast<std::int32_t>(l.size()) > memo.LineChars + 1) __builtin_trap();
  }
  return 0;
}
