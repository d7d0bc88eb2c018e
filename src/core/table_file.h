// Reading the fixed-record data tables: whole records into a table's room, and count-prefixed
// files whose count is checked against the file's size before anything is sized.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/errors.h"
#include "core/record_codec.h"
#include "platform/game_path.h"

namespace xv {

// A table file that exists but cannot be read, or whose contents contradict its own size.
class TableFileError : public GameError {
 public:
  using GameError::GameError;
};

// How a loader shows the player a message (a modal message box in the game; tests record it).
using TableMessageFn = std::function<void(std::string_view gbkText)>;

// The bytes of the whole records of `recordSize` at the start of `file`, at most `room` of
// them; a trailing partial record is ignored. Sets `recordsInFile` to how many whole records the
// file holds. Raises TableFileError when the bytes cannot be read.
Bytes ReadWholeRecords(platform::ReadOnlyFile& file, std::string_view gamePath,
                       std::size_t recordSize, std::size_t room, std::size_t& recordsInFile);

// A file of a signed 32-bit count followed by that many records, read completely.
// Nothing when the file does not exist. Raises TableFileError when it cannot be read or the
// count is negative or more than the file holds; nothing has been allocated for it then.
template <typename Record>
std::optional<std::vector<Record>> ReadCountedRecords(const platform::GameFiles& files,
                                                      std::string_view gamePath);

namespace table_file_detail {
// The file's record bytes after a count checked against its size; nothing when it is missing.
std::optional<Bytes> ReadCountedBytes(const platform::GameFiles& files, std::string_view gamePath,
                                      std::size_t recordSize);
}  // namespace table_file_detail

template <typename Record>
std::optional<std::vector<Record>> ReadCountedRecords(const platform::GameFiles& files,
                                                      std::string_view gamePath) {
  constexpr std::size_t size = RecordFileSize<Record>();
  const auto bytes = table_file_detail::ReadCountedBytes(files, gamePath, size);
  if (!bytes) return std::nullopt;
  std::vector<Record> records(bytes->size() / size);
  for (std::size_t i = 0; i < records.size(); ++i) RecordFromBytes(bytes->data() + i * size, records[i]);
  return records;
}

}  // namespace xv
