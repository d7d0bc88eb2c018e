// The scene numbers that load another scene's record: race-map instances, home copies and other
// maps that share a picture scene. The table is our data: "dat\SceneAlias.txt" replaces it when
// present (pairs of numbers, one a line); without the file the rows known here hold. Rows are
// (first, last, target) and a row's target counts up with the number when `step` is set.
#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

#include "core/xv_log.h"
#include "resources/resource_root.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

struct AliasRow {
  std::int32_t first;
  std::int32_t last;
  std::int32_t target;
  bool step;  // target + (number - first)
};

constexpr std::array<AliasRow, 16> kSceneAliases = {{
    {67, 69, 15, false},
    {1911, 1913, 1900, false},
    {1914, 1914, 1901, false},
    {15319, 15320, 15028, false},
    {15433, 15433, 15028, false},
    {15451, 15451, 15028, false},
    {17176, 17195, 17152, false},
    {17196, 17215, 17153, false},
    {17216, 17235, 17154, false},
    {17236, 17255, 17155, false},
    {17256, 17275, 17156, false},
    {17276, 17295, 17157, false},
    {17296, 17315, 17158, false},
    {17359, 17361, 17339, true},
    {21001, 21009, 21000, false},
    {22001, 22006, 22000, false},
}};

constexpr std::size_t kMostAliasFileBytes = 1 << 20;
constexpr std::int32_t kHighestSceneNumber = 65535;

std::vector<SceneAliasPair> BuiltInAliases() {
  std::vector<SceneAliasPair> pairs;
  for (const AliasRow& row : kSceneAliases)
    for (std::int32_t n = row.first; n <= row.last; ++n)
      pairs.push_back({n, row.step ? row.target + (n - row.first) : row.target});
  return pairs;
}

// The table in use, sorted by number.
std::vector<SceneAliasPair>& AliasTable() {
  static std::vector<SceneAliasPair> table = BuiltInAliases();
  return table;
}

bool ReadAliasNumber(std::string_view& line, std::int32_t& value) {
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (ec != std::errc() || value < 0 || value > kHighestSceneNumber) return false;
  line.remove_prefix(static_cast<std::size_t>(end - line.data()));
  return true;
}

}  // namespace

std::vector<std::string> ParseSceneAliases(std::string_view text, std::vector<SceneAliasPair>& pairs) {
  std::vector<std::string> faults;
  pairs.clear();
  int lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    ++lineNumber;
    if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    if (line.empty()) continue;
    SceneAliasPair pair;
    if (!ReadAliasNumber(line, pair.number) || !ReadAliasNumber(line, pair.target) || !line.empty()) {
      faults.push_back("line " + std::to_string(lineNumber) + ": not a scene number and its target");
      continue;
    }
    pairs.push_back(pair);
  }
  // A number listed twice keeps its first target.
  std::stable_sort(pairs.begin(), pairs.end(), [](const SceneAliasPair& a, const SceneAliasPair& b) {
    return a.number < b.number;
  });
  pairs.erase(std::unique(pairs.begin(), pairs.end(),
                          [](const SceneAliasPair& a, const SceneAliasPair& b) { return a.number == b.number; }),
              pairs.end());
  return faults;
}

void LoadSceneAliasFile() {
  const std::optional<std::string> text = ResourceFiles().ReadWholeFile(kSceneAliasFile, kMostAliasFileBytes);
  if (!text) return;
  std::vector<SceneAliasPair> pairs;
  for (const std::string& fault : ParseSceneAliases(*text, pairs))
    LogError(std::string(kSceneAliasFile) + " " + fault);
  AliasTable() = std::move(pairs);
}

void ResetSceneAliases() { AliasTable() = BuiltInAliases(); }

void TLF_SceneHandle::SceneAlias(std::int32_t& number) {
  const std::vector<SceneAliasPair>& table = AliasTable();
  const auto it = std::lower_bound(table.begin(), table.end(), number,
                                   [](const SceneAliasPair& p, std::int32_t n) { return p.number < n; });
  if (it != table.end() && it->number == number) number = it->target;
}

}  // namespace xv
