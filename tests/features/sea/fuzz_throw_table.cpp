// The throw table reader on any bytes: rows filled, or a range or conversion error, never a read
// past the image or a row past 360.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "features/sea/ods_ammu_manager.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_throw_table) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  xv::ThrowRangeTable table{};
  try {
    xv::ReadThrowTable(bytes, table);
  } catch (const xv::GameError&) {
  }
  return 0;
}
