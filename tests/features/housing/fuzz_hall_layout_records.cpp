// The saved hall layout records from arbitrary bytes: the first byte chooses between the bytes as
// they are and the bytes cut or padded to the file's length; a parsed file is written back whole.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/housing/hall_layout_records.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_hall_layout_records) {
  if (size < 1) return 0;
  std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((data[0] & 1) != 0) bytes.resize(xv::HallLayoutRecords::kFileBytes, static_cast<char>(data[0]));
  auto records = std::make_unique<xv::HallLayoutRecords>();
  if (records->Parse(bytes) && records->Serialize().size() != xv::HallLayoutRecords::kFileBytes) __builtin_trap();
  (void)records->Name(static_cast<int>(data[0] % 11) - 1, static_cast<int>(size % 12) - 1);
  return 0;
}
