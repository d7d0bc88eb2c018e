// The fixed 32-bit value that every automatic synthesis request carries after its codes. Ours to
// choose (the test server uses the same module); the constants file may replace it as
// "auto_synthesis.fixed_value" (0..2147483647).
#pragma once

#include <cstdint>

namespace xv {

inline constexpr std::uint32_t kDefaultAutoSynthesisFixedValue = 0x3B1C7E05;

std::uint32_t AutoSynthesisFixedValue();

}  // namespace xv
