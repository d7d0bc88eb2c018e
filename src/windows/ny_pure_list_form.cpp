#include "windows/ny_pure_list_form.h"

#include <array>
#include <utility>

namespace xv {

std::int32_t Tny_PureListForm::JailMapOfSect(std::int32_t sect) {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 24> kSectJails = {{
      {10, 2446}, {11, 2505}, {12, 4103}, {13, 1520}, {14, 6203}, {15, 2206}, {16, 4505},
      {19, 2106}, {20, 3504}, {21, 10333}, {22, 6121}, {23, 4306}, {24, 3406}, {25, 4385},
      {26, 5202}, {27, 6122}, {32, 3102}, {33, 1206}, {35, 3207}, {36, 5102},
      {17, -1}, {18, -1}, {34, -1}, {37, -1},
  }};
  if ((sect >= 28 && sect <= 31) || (sect >= 52 && sect <= 55)) return -1;
  for (const auto& [code, map] : kSectJails)
    if (code == sect) return map;
  return 0;
}

}  // namespace xv
