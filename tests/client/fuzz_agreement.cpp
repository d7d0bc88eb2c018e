// Arbitrary bytes as the agreement file: every line comes back unscrambled, no line longer than
// the input, and scrambling a line again gives its stored bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/agreement.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_agreement) {
  const std::string_view in(reinterpret_cast<const char*>(data), size);
  std::size_t total = 0;
  for (const xv::Bytes& line : xv::ReadAgreementLines(in)) {
    if (line.size() > size) std::abort();
    total += line.size();
    if (in.find(xv::UnscrambleAgreementLine(line)) == std::string_view::npos) std::abort();
  }
  if (total > size) std::abort();
  return 0;
}
