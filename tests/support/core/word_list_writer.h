// Writes forbidden-word list files ("Dat\DirtyWord.Dat") for tests, scrambled with the
// configured word-list key exactly as the loader expects.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xv::test {

// The file bytes: each word scrambled, followed by `lineEnd` (the last one too unless
// `endLastLine` is false). Throws std::invalid_argument for a word the format cannot hold (its
// scrambled form contains LF or CR, or begins with 0x1A).
std::string WordListFileBytes(const std::vector<std::string>& words,
                              std::string_view lineEnd = "\r\n", bool endLastLine = true);

}  // namespace xv::test
