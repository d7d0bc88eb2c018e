/*
 * Throws unconditionally, so callers test the index first; the message names index and bounds.
 */
#include "core/text_tables.h"

#include "core/errors.h"

namespace xv {

void ThrowTextTableRangeError(int index, int low, int high) {
  throw RangeError("text table index " + std::to_string(index) + " outside " + std::to_string(low) +
                   ".." + std::to_string(high));
}

}  // namespace xv
