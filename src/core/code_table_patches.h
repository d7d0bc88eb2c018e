// The start-up patch lists of the code tables: "dat\FontAr.dat" (GBOrder) and
// "dat\FontAr_BIG5.dat" (Big5Order), one "slot,HEXCODE" entry per line, each line's bytes stored
// scrambled with one key byte of ours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace xv {

// Every byte of a line is XORed with this key (line ends stay as they are). The default lies
// below 0x20 and apart from the line-end bytes, so no scrambled digit, letter, comma or blank
// becomes CR or LF; the constants file may replace it as "glyph_orders.scramble_byte".
inline constexpr std::uint8_t kDefaultGlyphOrderKey = 0x11;
// The configured key; a configured value outside 0..255 keeps the default.
std::uint8_t GlyphOrderKey();
// One line's bytes back from their stored form (the same XOR scrambles them).
std::string UnscrambleGlyphOrderLine(std::string_view line);

struct CodeTablePatchResult {
  bool gbListFound = false;
  bool big5ListFound = false;
  int applied = 0;
  // One error-log line per line that did not patch a slot, in the game's words where it has
  // them: "GU_Read(<file>) SpitCount > 2" for a line of fewer than two fields, "GU_Read(<file>)
  // AddGBOrder is Error!(fileindex=<line>, GBOrder[<slot>]=<code>)" (AddBID5Order for the BIG5
  // list) for a pair the table refused.
  std::vector<std::string> refused;
};

// Reads both lists under the resource root and applies every entry through AddGBOrder or
// AddBID5Order. A missing list is skipped; a bad or refused line is reported and the next one
// read.
CodeTablePatchResult LoadCodeTablePatches(const std::filesystem::path& resourceRoot);

}  // namespace xv
