// The name of an item id from the item table, for the layers below the message families.
#pragma once

#include <cstdint>

#include "core/byte_string.h"

namespace xv {

// Empty for an id without a record.
Bytes ItemName(std::uint16_t itemId);

}  // namespace xv
