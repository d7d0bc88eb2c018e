/*
 * Checks the configured number in 64 bits, so -1 or 2147483648 gives the default instead of being
 * wrapped or clamped.
 */
#include "core/auto_synthesis_key.h"

#include "core/constants_config.h"

namespace xv {

std::uint32_t AutoSynthesisFixedValue() {
  const std::int64_t value = ConstantInt("auto_synthesis.fixed_value", kDefaultAutoSynthesisFixedValue);
  return value >= 0 && value <= 0x7FFFFFFF ? static_cast<std::uint32_t>(value)
                                           : kDefaultAutoSynthesisFixedValue;
}

}  // namespace xv
