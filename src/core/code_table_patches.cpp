#include "core/code_table_patches.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>

#include "core/errors.h"
#include "core/gb_big5.h"
#include "platform/game_path.h"

namespace xv {
namespace {

constexpr std::size_t kMaxListBytes = 4 * 1024 * 1024;
constexpr std::size_t kMaxQuotedLine = 64;

std::string_view Trim(std::string_view s) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

// True when the line held a slot and a code and the setter took them.
bool ApplyLine(std::string_view line, bool (*setter)(std::int32_t, std::int32_t)) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return false;
  const std::string_view slotText = Trim(line.substr(0, comma));
  std::string codeText(Trim(line.substr(comma + 1)));
  std::int32_t slot = 0;
  const auto [end, ec] = std::from_chars(slotText.data(), slotText.data() + slotText.size(), slot);
  if (ec != std::errc() || end != slotText.data() + slotText.size() || slotText.empty()) {
    return false;
  }
  std::transform(codeText.begin(), codeText.end(), codeText.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  std::int32_t code = 0;
  try {
    code = HexToInt(codeText);
  } catch (const OverflowError&) {
    return false;
  }
  return setter(slot, code);
}

void ApplyList(const platform::GameFiles& files, std::string_view gamePath,
               bool (*setter)(std::int32_t, std::int32_t), bool& found,
               CodeTablePatchResult& result) {
  const auto bytes = files.ReadWholeFile(gamePath, kMaxListBytes);
  found = bytes.has_value();
  if (!bytes) return;
  std::string_view rest = *bytes;
  int lineNumber = 0;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = Trim(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    if (ApplyLine(line, setter)) {
      ++result.applied;
    } else {
      result.refused.push_back(std::string(gamePath) + " line " + std::to_string(lineNumber) +
                               ": " + std::string(line.substr(0, kMaxQuotedLine)));
    }
  }
}

}  // namespace

CodeTablePatchResult LoadCodeTablePatches(const std::filesystem::path& resourceRoot) {
  const platform::GameFiles files(resourceRoot);
  CodeTablePatchResult result;
  ApplyList(files, "dat\\FontAr.dat", AddGBOrder, result.gbListFound, result);
  ApplyList(files, "dat\\FontAr_BIG5.dat", AddBID5Order, result.big5ListFound, result);
  return result;
}

}  // namespace xv
