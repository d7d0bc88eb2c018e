// The jail list window; so far only its rule naming the jail of a sect.
#pragma once

#include <cstdint>

namespace xv {

class Tny_PureListForm {
 public:
  // The jail map of a sect: -1 for the sects without a jail, 0 for any code not listed.
  static std::int32_t JailMapOfSect(std::int32_t sect);
};

}  // namespace xv
