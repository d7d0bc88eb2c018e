/*
 * Turns two scrambled text lists into calls that patch the GB and BIG5 code tables. Each file is
 * read whole, cut at its line feeds and unscrambled line by line; the first two fields become a
 * slot and a code for that list's setter. The scramble key is looked up again for each line, so
 * the constants have to be loaded before the lists. Both passes add to one result.
 */
#include "core/code_table_patches.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>
#include <string_view>

#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gb_big5.h"
#include "platform/game_path.h"

namespace xv {
namespace {

constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxQuotedLine = 64;

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

struct PatchList {
  std::string_view gamePath;
  bool (*setter)(std::int32_t, std::int32_t);
  std::string_view setterName;
};

// The slot and code of a line's first two fields; nothing when either is no number.
std::optional<std::pair<std::int32_t, std::int32_t>> ParsePair(std::string_view slotField,
                                                               std::string_view codeField) {
  const std::string_view slotText = Trim(slotField);
  std::string codeText(Trim(codeField));
  std::int32_t slot = 0;
  const auto [end, ec] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
  // The digits have to fill the trimmed field: "12x" and an empty field are refused, while "-5"
  // passes as a number and is left for the setter to judge.
  if (ec != std::errc() || end != slotText.data() + slotText.size() || slotText.empty()) return std::nullopt;
  std::transform(codeText.begin(), codeText.end(), codeText.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  try {
    return std::pair{slot, HexToInt(codeText)};
  } catch (const OverflowError&) {
    // An overflowing code costs its own line and not the rest of the list.
    return std::nullopt;
  }
}

void ApplyList(const platform::GameFiles& files, const PatchList& list, bool& found,
               CodeTablePatchResult& result) {
  const auto bytes = files.ReadWholeFile(list.gamePath, kMaxListBytes);
  found = bytes.has_value();
  if (!bytes) return;
  const std::string file(list.gamePath);
  std::string_view rest = *bytes;
  int lineNumber = 0;
  while (!rest.empty()) {
    // Cutting comes before unscrambling because line ends are stored plain. The last line may lack
    // one, and a line feed at the end of the file starts no further line.
    const std::size_t end = rest.find('\n');
    std::string_view stored = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // The CR has to go before the XOR, which with the default key would turn it into 0x1C and
    // leave it in the last field.
    if (!stored.empty() && stored.back() == '\r') stored.remove_suffix(1);
    // Counted from 1 and before the checks, so empty and refused lines keep their place in the
    // numbering.
    ++lineNumber;
    const std::string line = UnscrambleGlyphOrderLine(stored);
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos) {
      result.refused.push_back("GU_Read(" + file + ") SpitCount > 2");
      continue;
    }
    // The fields after the second are not read.
    const std::string_view view(line);
    // Without a second comma the length runs past the end and substr cuts it to what is there:
    // "12,A1B0,x" and "12,A1B0" both give "A1B0".
    const std::string_view second = view.substr(comma + 1, view.find(',', comma + 1) - (comma + 1));
    const auto pair = ParsePair(view.substr(0, comma), second);
    if (!pair) {
      // Not a number where the game's reader needs one: said with the line, not as a refusal.
      result.refused.push_back("GU_Read(" + file + ") line " + std::to_string(lineNumber) + ": " +
                               line.substr(0, kMaxQuotedLine));
      continue;
    }
    if (list.setter(pair->first, pair->second)) {
      ++result.applied;
    } else {
      result.refused.push_back("GU_Read(" + file + ") " + std::string(list.setterName) +
                               " is Error!(fileindex=" + std::to_string(lineNumber) + ", GBOrder[" +
                               std::to_string(pair->first) + "]=" + std::to_string(pair->second) + ")");
    }
  }
}

}  // namespace

std::uint8_t GlyphOrderKey() {
  const std::int64_t key = ConstantInt("glyph_orders.scramble_byte", kDefaultGlyphOrderKey);
  return key >= 0 && key <= 255 ? static_cast<std::uint8_t>(key) : kDefaultGlyphOrderKey;
}

std::string UnscrambleGlyphOrderLine(std::string_view line) {
  const char key = static_cast<char>(GlyphOrderKey());
  std::string out(line);
  for (char& c : out) c ^= key;
  return out;
}

CodeTablePatchResult LoadCodeTablePatches(const std::filesystem::path& resourceRoot) {
  const platform::GameFiles files(resourceRoot);
  CodeTablePatchResult result;
  ApplyList(files, {"dat\\FontAr.dat", AddGBOrder, "AddGBOrder"}, result.gbListFound, result);
  ApplyList(files, {"dat\\FontAr_BIG5.dat", AddBID5Order, "AddBID5Order"}, result.big5ListFound, result);
  return result;
}

}  // namespace xv
