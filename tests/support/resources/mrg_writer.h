// Builds resource archives (.mrg) for tests and benchmarks: records in the archives' name order,
// the name block in whatever order a test wants, optional damage. Header-only so that the
// benchmark programs can use it too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "resources/archive_name_order.h"

namespace xv::test {

struct MrgEntrySpec {
  std::string name;
  Bytes data;
};

enum class NameBlockOrder { Sorted, AsGiven, Reversed };

struct MrgBuildOptions {
  NameBlockOrder order = NameBlockOrder::AsGiven;
  std::string lineBreak = "\r\n";
  bool trailingBreak = true;
  // Records beyond the entries (more records than names) when positive.
  int extraRecords = 0;
  // Stored as each entry's initial cursor: its start (true) or 0.
  bool cursorAtStart = true;
};

inline void AppendInt32(Bytes& out, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Record i belongs to the i-th name in archive name order, so records (and data) are laid out
// in that order whatever the order of the names inside the block.
inline Bytes BuildMrgArchive(const std::vector<MrgEntrySpec>& entries,
                             const MrgBuildOptions& options = {}) {
  std::vector<std::size_t> sorted(entries.size());
  std::iota(sorted.begin(), sorted.end(), 0);
  std::stable_sort(sorted.begin(), sorted.end(), [&](std::size_t a, std::size_t b) {
    return CompareArchiveNames(entries[a].name, entries[b].name) < 0;
  });
  std::vector<std::size_t> blockOrder(entries.size());
  std::iota(blockOrder.begin(), blockOrder.end(), 0);
  if (options.order == NameBlockOrder::Sorted) blockOrder = sorted;
  if (options.order == NameBlockOrder::Reversed) std::reverse(blockOrder.begin(), blockOrder.end());

  std::string block;
  for (std::size_t k = 0; k < blockOrder.size(); ++k) {
    block += entries[blockOrder[k]].name;
    if (k + 1 < blockOrder.size() || options.trailingBreak) block += options.lineBreak;
  }
  const auto records = static_cast<std::int32_t>(entries.size()) + options.extraRecords;
  const std::int64_t dataStart = 8 + 13LL * records + static_cast<std::int64_t>(block.size());

  Bytes out;
  AppendInt32(out, records);
  AppendInt32(out, static_cast<std::int32_t>(block.size()));
  std::int32_t offset = 0;
  Bytes data;
  for (std::int32_t r = 0; r < records; ++r) {
    const Bytes* bytes = r < static_cast<std::int32_t>(sorted.size()) ? &entries[sorted[r]].data : nullptr;
    const auto size = static_cast<std::int32_t>(bytes ? bytes->size() : 0);
    AppendInt32(out, size);
    AppendInt32(out, offset);
    AppendInt32(out, options.cursorAtStart ? static_cast<std::int32_t>(dataStart + offset) : 0);
    out += '\0';
    if (bytes) data += *bytes;
    offset += size;
  }
  out += block;
  out += data;
  return out;
}

// Record `index` (in entry order) rewritten with another size and offset, for damaged archives.
inline void PatchMrgRecord(Bytes& archive, int index, std::int32_t size, std::int32_t offset) {
  Bytes field;
  AppendInt32(field, size);
  AppendInt32(field, offset);
  archive.replace(8 + 13 * static_cast<std::size_t>(index), 8, field);
}

}  // namespace xv::test
