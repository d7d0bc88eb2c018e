/*
 * Produces patch-list bytes by running plain lines through the loader's own unscrambling function,
 * which works only because applying that transform twice restores the text.
 */
#include "support/core/glyph_order_writer.h"

#include <stdexcept>

#include "core/code_table_patches.h"

namespace xv::test {

std::string GlyphOrderFileBytes(const std::vector<std::string>& lines) {
  std::string file;
  for (const std::string& line : lines) {
    const std::string scrambled = UnscrambleGlyphOrderLine(line);
    if (scrambled.find_first_of("\r\n") != std::string::npos)
      throw std::invalid_argument("line cannot be stored in a patch list: " + line);
    file += scrambled + "\r\n";
  }
  return file;
}

}  // namespace xv::test
