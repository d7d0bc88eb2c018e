// The economy's timed scenes: "mall" sends the mall catalogue after the world entry (the mall
// opens; the purchase request 0x9F "3" is reported as a message); "inlay" sends the inlay records
// of the sample armour and a strengthening result (kept only while an inlay window is open).
#pragma once

#include <cstdint>
#include <string_view>

#include "test_server/play_scenes.h"

namespace xv::test_server::economy_scenes {

inline constexpr std::string_view kMallName = "mall";
inline constexpr std::string_view kInlayName = "inlay";
// The catalogue's one bracket and series: the stall goods of the sample data at these prices.
inline constexpr std::uint16_t kTeaPrice = 30, kJadePrice = 50;
inline constexpr int kCatalogueMs = 100;

ServerScene MallScene();
ServerScene InlayScene();

}  // namespace xv::test_server::economy_scenes
