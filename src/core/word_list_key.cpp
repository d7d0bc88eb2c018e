/*
 * Reads the word-list key byte, checking its range before the cast so that 256 cannot wrap to 0.
 */
#include "core/word_list_key.h"

#include "core/constants_config.h"

namespace xv {

std::uint8_t WordListKey() {
  const std::int64_t key = ConstantInt("word_list.key", kDefaultWordListKey);
  return key >= 0 && key <= 255 ? static_cast<std::uint8_t>(key) : kDefaultWordListKey;
}

}  // namespace xv
