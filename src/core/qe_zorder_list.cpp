#include "core/qe_zorder_list.h"

#include <string>

namespace xv {

void RaiseListIndexError(std::int32_t index) {
  throw ListError("List index out of bounds (" + std::to_string(index) + ")");
}

}  // namespace xv
