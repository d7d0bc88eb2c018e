// The school and group names that a new sect may not take. The values are ours: two generic
// names and numbered stand-ins, replaced as a whole by the configured "sect.reserved_names"
// (GBK names separated by commas).
#pragma once

#include <string_view>
#include <vector>

#include "core/byte_string.h"

namespace xv {

std::vector<Bytes> ReservedSectNames();
bool IsReservedSectName(std::string_view name);

}  // namespace xv
