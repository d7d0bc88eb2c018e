/*
 * Reads record tables in two ways: as many whole records as fit a given room, or a count followed
 * by exactly that many records. Both size their buffer from the file's length first and then fill
 * it through one helper that treats a short read as an error.
 */
#include "core/table_file.h"

#include <algorithm>

namespace xv {
namespace {

void ReadExactly(platform::ReadOnlyFile& file, std::string_view gamePath, std::uint64_t offset,
                 Bytes& dest) {
  // An empty buffer skips the read, so a table without records succeeds.
  if (!dest.empty() && file.ReadAt(offset, dest.data(), dest.size()) != dest.size())
    throw TableFileError(std::string(gamePath) + ": read error");
}

}  // namespace

Bytes ReadWholeRecords(platform::ReadOnlyFile& file, std::string_view gamePath,
                       std::size_t recordSize, std::size_t room, std::size_t& recordsInFile) {
  // recordSize must not be 0. The count reported is the file's own, even when room limits what is
  // read.
  recordsInFile = static_cast<std::size_t>(file.Size() / recordSize);
  Bytes bytes(std::min(recordsInFile, room) * recordSize, '\0');
  ReadExactly(file, gamePath, 0, bytes);
  return bytes;
}

namespace table_file_detail {

std::optional<Bytes> ReadCountedBytes(const platform::GameFiles& files, std::string_view gamePath,
                                      std::size_t recordSize) {
  // A missing file is an ordinary empty answer; one that exists but does not open raises an error.
  if (!files.FileExists(gamePath)) return std::nullopt;
  auto file = files.OpenForReading(gamePath);
  if (!file) throw TableFileError(std::string(gamePath) + ": cannot be opened");
  Bytes head(4, '\0');
  if (file->Size() < 4) throw TableFileError(std::string(gamePath) + ": shorter than its record count");
  ReadExactly(*file, gamePath, 0, head);
  // Assembled unsigned, low byte first, then reinterpreted as signed: four bytes of 0xFF give -1.
  const auto count = static_cast<std::int32_t>(
      static_cast<std::uint32_t>(ByteAt0(head, 0)) | static_cast<std::uint32_t>(ByteAt0(head, 1)) << 8 |
      static_cast<std::uint32_t>(ByteAt0(head, 2)) << 16 |
      static_cast<std::uint32_t>(ByteAt0(head, 3)) << 24);
  if (count < 0)
    throw TableFileError(std::string(gamePath) + ": negative record count " + std::to_string(count));
  // The length test above keeps this subtraction from wrapping. A 100-byte file of 32-byte records
  // holds 96 / 32 = 3, so a count of 4 is refused; a smaller count leaves the rest unread.
  const std::uint64_t held = (file->Size() - 4) / recordSize;
  if (static_cast<std::uint64_t>(count) > held)
    throw TableFileError(std::string(gamePath) + ": record count " + std::to_string(count) +
                         " but the file holds " + std::to_string(held) + " records");
  Bytes records(static_cast<std::size_t>(count) * recordSize, '\0');
  ReadExactly(*file, gamePath, 4, records);
  return records;
}

}  // namespace table_file_detail
}  // namespace xv
