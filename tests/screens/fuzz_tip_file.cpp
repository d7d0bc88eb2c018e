// Arbitrary bytes as the tip file: every record kept is whole, and its row and text stay within
// the record's fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screens/command_tips.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_tip_file) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  bool cut = false;
  for (const xv::Bytes& record : xv::ReadTipRecords(bytes, cut)) {
    if (record.size() != xv::kTipRecordBytes) std::abort();
    if (xv::TipRow(record).size() > 6 + 40 || xv::TipText(record).size() > 255) std::abort();
  }
  return 0;
}
