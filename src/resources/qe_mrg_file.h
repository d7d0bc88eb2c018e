// Resource archives (.mrg): entry count, name-block length, 13-byte entry records, the names, the
// data. Entries are found by name (case ignored) and read through a cursor of their own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/byte_string.h"
#include "core/errors.h"
#include "platform/game_path.h"

namespace xv {

// An archive that exists but cannot be used: unreadable, shorter than its own header, records
// and names, or holding two names that compare equal.
class ArchiveError : public GameError {
 public:
  using GameError::GameError;
};

inline constexpr std::int32_t kMrgRecordBytes = 13;

struct MrgEntryRecord {
  std::int32_t size = 0;
  std::int32_t offset = 0;  // from the data start
  std::int32_t cursor = 0;  // initial read cursor, an absolute file position
  std::uint8_t reserved = 0;
};

// Names as a name block holds them: lines ended by CR LF, CR or LF; a break at the very end adds
// no name; a zero byte ends the block.
std::vector<std::string> SplitNameBlock(std::string_view block);

class Tqe_MrgFile {
 public:
  // Opens the archive for reading only. `path` is a game path under ResourceRoot (found case
  // insensitively) unless it already contains the ResourceRoot text. A missing archive is empty
  // (every name absent, every read 0) and noted once in the error log; nothing is created.
  // Raises ArchiveError for an archive that cannot be opened, is cut short or has duplicates.
  explicit Tqe_MrgFile(std::string_view path);

  // Entry number of the name (case ignored), -1 when absent.
  std::int32_t MrgIndexOf(std::string_view name) const;
  // -1 for a bad entry number (or an entry whose record lies outside the file).
  std::int32_t MrgEntrySize(std::int32_t entry) const;
  // How far into the entry the next MrgReadNext starts; -1 for a bad entry number.
  std::int32_t MrgCursorOffset(std::int32_t entry) const;

  // Reads are bounded by the entry: they return the bytes that lie inside it (fewer than asked
  // at its end, 0 from outside it) and move the entry's cursor past what was read. A bad entry
  // number reads nothing and returns 0.
  std::int32_t MrgReadAt(std::int32_t entry, std::span<std::byte> dest, std::int32_t offset);
  std::int32_t MrgReadNext(std::int32_t entry, std::span<std::byte> dest);
  // The whole entry into `dest`, which must hold it (otherwise nothing is read and 0 returned).
  std::int32_t MrgReadEntry(std::int32_t entry, std::span<std::byte> dest);
  // The whole entry; empty for a bad entry number.
  Bytes MrgReadEntry(std::int32_t entry);
  void MrgSeek(std::int32_t entry, std::int32_t offset);

  // A little-endian field at the cursor or at an offset; false (value untouched) when the entry
  // does not hold all of its bytes there.
  template <typename T>
  bool ReadNextValue(std::int32_t entry, T& value) {
    std::array<std::byte, sizeof(T)> bytes{};
    if (MrgReadNext(entry, bytes) != static_cast<std::int32_t>(sizeof(T))) return false;
    value = LittleEndianValue<T>(bytes);
    return true;
  }
  template <typename T>
  bool ReadValueAt(std::int32_t entry, T& value, std::int32_t offset) {
    std::array<std::byte, sizeof(T)> bytes{};
    if (MrgReadAt(entry, bytes, offset) != static_cast<std::int32_t>(sizeof(T))) return false;
    value = LittleEndianValue<T>(bytes);
    return true;
  }

  std::int32_t Count() const { return count_; }
  std::int32_t NameBlockLength() const { return nameBlockLength_; }
  std::int64_t DataStart() const { return dataStart_; }
  const std::string& Path() const { return path_; }
  bool Missing() const { return !file_.has_value(); }
  // In entry order.
  const std::vector<std::string>& Names() const { return names_; }

 private:
  struct Entry {
    MrgEntryRecord record;
    std::int64_t start = 0;  // absolute file positions
    std::int64_t end = 0;
    std::int64_t cursor = 0;
    bool valid = false;
  };

  template <typename T>
  static T LittleEndianValue(const std::array<std::byte, sizeof(T)>& bytes) {
    static_assert(std::is_integral_v<T>);
    std::make_unsigned_t<T> v = 0;
    for (std::size_t i = sizeof(T); i-- > 0;)
      v = static_cast<std::make_unsigned_t<T>>(v << 8 | std::to_integer<std::uint8_t>(bytes[i]));
    return static_cast<T>(v);
  }

  Entry* EntryAt(std::int32_t entry);
  const Entry* EntryAt(std::int32_t entry) const;
  // Reads from `position` up to the entry's end; moves the cursor past what was read.
  std::int32_t ReadFrom(Entry& e, std::int64_t position, std::span<std::byte> dest);
  void Load();

  std::string path_;
  std::optional<platform::ReadOnlyFile> file_;
  std::int32_t count_ = 0;
  std::int32_t nameBlockLength_ = 0;
  std::int64_t dataStart_ = 8;
  std::vector<Entry> entries_;
  std::vector<std::string> names_;
};

// The archive, or null (logged with `what` and the reason) when it exists but cannot be used;
// a missing archive is an empty one, as the constructor makes it.
std::unique_ptr<Tqe_MrgFile> OpenUsableArchive(std::string_view path, std::string_view what);

}  // namespace xv
