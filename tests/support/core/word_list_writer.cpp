/*
 * XORs each byte of a word with one key byte and joins the results with the given line end.
 */
#include "support/core/word_list_writer.h"

#include <stdexcept>

#include "core/word_list_key.h"

namespace xv::test {

std::string WordListFileBytes(const std::vector<std::string>& words, std::string_view lineEnd,
                              bool endLastLine) {
  const char key = static_cast<char>(WordListKey());
  std::string file;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string scrambled = words[i];
    for (char& c : scrambled) c ^= key;
    // Checked after the XOR, since an ordinary character can turn into CR or LF under the key and
    // would then split the word.
    if (scrambled.find_first_of("\r\n") != std::string::npos ||
        (!scrambled.empty() && scrambled.front() == '\x1A')) {
      throw std::invalid_argument("word cannot be stored in a word list: " + words[i]);
    }
    file += scrambled;
    if (endLastLine || i + 1 < words.size()) file += lineEnd;
  }
  return file;
}

}  // namespace xv::test
