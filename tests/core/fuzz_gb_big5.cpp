// Arbitrary bytes through the table conversions and the hexadecimal reader: no overrun, and
// the lengths the callers rely on (Big5ToGb keeps it; GbToBig5 adds at most the one byte of a
// converted lone last byte).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/errors.h"
#include "core/gb_big5.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_gb_big5) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const xv::Bytes big5 = xv::GbToBig5(text, true);
  if (big5.size() != size && big5.size() != size + 1) std::abort();
  if (xv::Big5ToGb(text).size() != size) std::abort();
  if (xv::GbToBig5(text, false) != text) std::abort();
  (void)xv::GbCodeIndex(text);
  (void)xv::Big5CodeIndex(text);
  (void)xv::IsBig5Pair(text);
  try {
    (void)xv::HexToInt(text);
  } catch (const xv::OverflowError&) {
  }
  return 0;
}
