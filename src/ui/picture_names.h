// Menu pictures by name, for widgets made before or without the menu picture cache.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

// -1 when the picture cache does not exist or has no such picture (an empty name included).
std::int32_t MenuPicture(std::string_view name);

}  // namespace xv
