// Arbitrary words and texts through the word filter: no overrun, and a text without a listed
// word comes back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/dgl_dirty_word.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_dirty_word) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  xv::DGL_DirtyWord filter;
  // Words before each zero byte, the text after the last one.
  std::size_t zero;
  while ((zero = input.find('\0')) != std::string_view::npos) {
    filter.AddWord(xv::Bytes(input.substr(0, zero)));
    input.remove_prefix(zero + 1);
  }
  const xv::Bytes masked = filter.CensorText(input);
  if (!filter.HasDirtyWord(input) && masked != input) std::abort();
  if (masked.size() > 2 * input.size()) std::abort();
  return 0;
}
