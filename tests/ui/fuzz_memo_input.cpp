// The multi-line input under arbitrary typing: bytes below 0x30 with the top bit clear are taken
// as keys, the rest as typed characters; the caret stays inside its line and no line grows past
// the wrap width.
#include <cstddef>
#include <cstdint>

#include "support/fuzz_target.h"
#include "support/fuzz_typing.h"
#include "ui/ods_memo.h"

XV_FUZZ_TARGET(fuzz_memo_input) {
  xv::TOds_Memo memo;
  memo.SetBounds(0, 0, 252, 100);
  for (std::size_t i = 0; i < size; ++i) {
    xv::test::TypeFuzzByte(memo, data[i]);
    if (memo.CaretPos < 0 || memo.CaretPos > memo.LineLength) __builtin_trap();
    if (memo.Lines.empty() || memo.CurrentLine < 0 || memo.CurrentLine >= static_cast<std::int32_t>(memo.Lines.size()))
      __builtin_trap();
    // Every line after every byte, so a plain loop: the lines run to hundreds, and this check,
    // unoptimised and instrumented, was most of the target's time.
    const xv::Bytes* lines = memo.Lines.data();
    const std::size_t count = memo.Lines.size();
    const std::size_t widest = memo.WrapBytes + 1u;
    for (std::size_t l = 0; l < count; ++l)
      if (lines[l].size() > widest) __builtin_trap();
  }
  return 0;
}
