/*
 * Opens an archive, checks its header, records and names against the real file size, and then
 * serves reads that stay inside one entry. The constructor finds the file and Load fills entries_
 * and names_; after that a name becomes an entry number through MrgIndexOf, and the reads go
 * through EntryAt and ReadFrom. Each entry has its own cursor, so reads of different entries can
 * be mixed freely, while two readers of the same entry move each other's position.
 */
#include "resources/qe_mrg_file.h"

#include <algorithm>
#include <filesystem>
#include <limits>

#include "core/xv_log.h"
#include "platform/game_path.h"
#include "resources/archive_name_order.h"
#include "resources/resource_root.h"

namespace xv {
namespace {

// Low byte first, built from the last byte down: 02 01 00 00 gives 258. The cast to an unsigned
// byte keeps a negative char from spreading its sign over the higher bits. The caller makes sure
// that four bytes exist at `at`.
std::int32_t Int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 4; i-- > 0;) v = v << 8 | static_cast<std::uint8_t>(bytes[at + i]);
  return static_cast<std::int32_t>(v);
}

// A cursor taken from a record can lie billions of bytes from its entry's start; such a distance
// is held at the int32 limit instead of wrapping.
std::int32_t ClampOffsetToInt32(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Empty lines count as names: a, CR LF, LF, b, LF gives "a", "" and "b".
std::vector<std::string> SplitNameBlock(std::string_view block) {
  block = block.substr(0, block.find('\0'));
  std::vector<std::string> names;
  std::size_t pos = 0;
  while (pos < block.size()) {
    const std::size_t start = pos;
    while (pos < block.size() && block[pos] != '\r' && block[pos] != '\n') ++pos;
    names.emplace_back(block.substr(start, pos - start));
    if (pos == block.size()) break;
    // CR LF, a lone CR or a lone LF.
    if (block[pos++] == '\r' && pos < block.size() && block[pos] == '\n') ++pos;
  }
  return names;
}

Tqe_MrgFile::Tqe_MrgFile(std::string_view path) {
  const std::string& root = ResourceRoot();
  std::string relative(path);
  const platform::GameFiles* files = &ResourceFiles();
  // Lives outside the branch that fills it, because `files` may point into it until the archive
  // has been opened.
  std::optional<platform::GameFiles> ownFolder;
  if (!root.empty() && path.find(root) != std::string_view::npos) {
    if (path.substr(0, root.size()) == root) {
      relative = path.substr(root.size());
    } else {
      // A full path of some other folder that merely contains the root's text: used as given.
      const std::filesystem::path native{std::string(path)};
      ownFolder.emplace(native.parent_path());
      files = &*ownFolder;
      relative = native.filename().string();
    }
    path_ = std::string(path);
  } else {
    path_ = root + std::string(path);
  }
  // file_ stays empty here, which is what Missing reports and what makes ReadFrom return 0. A file
  // that is found but does not open raises instead.
  if (!files->Resolve(relative)) {
    LogError("resource archive not found, taken as empty: " + platform::DisplayPath(path_));
    return;
  }
  file_ = files->OpenForReading(relative);
  if (!file_) throw ArchiveError("Cannot open file \"" + path_ + "\"");
  Load();
}

void Tqe_MrgFile::Load() {
  const std::uint64_t fileSize = file_->Size();
  std::string header(8, '\0');
  if (file_->ReadAt(0, header.data(), 8) != 8) throw ArchiveError("Stream read error: " + path_);
  const std::int32_t n = Int32At(header, 0);
  const std::int32_t l = Int32At(header, 4);
  if (n < 0 || l < 0) throw ArchiveError("Bad archive header: " + path_);
  // Worked out in 64 bits, since 13 times a large count passes the int32 range. Two entries and a
  // 10-byte name block put the data at 8 + 26 + 10 = 44.
  const std::int64_t dataStart = 8 + static_cast<std::int64_t>(kMrgRecordBytes) * n + l;
  // Everything the header announces must be in the file before anything is sized for it.
  if (static_cast<std::uint64_t>(dataStart) > fileSize)
    throw ArchiveError("Stream read error: " + path_);
  count_ = n;
  nameBlockLength_ = l;
  dataStart_ = dataStart;
  // With no entries the name block is not read, so names_ stays empty even if the header gives it
  // a length.
  if (n == 0) return;

  std::string records(static_cast<std::size_t>(n) * kMrgRecordBytes, '\0');
  std::string block(static_cast<std::size_t>(l), '\0');
  if (file_->ReadAt(8, records.data(), records.size()) != records.size() ||
      file_->ReadAt(8 + records.size(), block.data(), block.size()) != block.size())
    throw ArchiveError("Stream read error: " + path_);

  std::vector<std::string> names = SplitNameBlock(block);
  // An entry's number is its name's place in this sorted order, so record i belongs to the i-th
  // sorted name. Another sort order would pair names with the wrong data.
  std::sort(names.begin(), names.end(), ArchiveNameLess{});
  const auto same = std::adjacent_find(names.begin(), names.end(), [](const auto& a, const auto& b) {
    return CompareArchiveNames(a, b) == 0;
  });
  if (same != names.end())
    throw ArchiveError("String list does not allow duplicates: " + path_ + " (" + *same + ")");

  entries_.resize(static_cast<std::size_t>(n));
  int outside = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    const std::size_t at = i * kMrgRecordBytes;
    e.record = {Int32At(records, at), Int32At(records, at + 4), Int32At(records, at + 8),
                static_cast<std::uint8_t>(records[at + 12])};
    // The offset counts from the data start, but the record's cursor is already a file position
    // and is taken as it is. With the data at 44, offset 100 and size 20 span 144 to 164.
    e.start = dataStart_ + e.record.offset;
    e.end = e.start + e.record.size;
    e.cursor = e.record.cursor;
    // An entry that fails this keeps its slot, so the numbers of the later ones still match their
    // names.
    e.valid = e.record.size >= 0 && e.record.offset >= 0 &&
              static_cast<std::uint64_t>(e.end) <= fileSize;
    if (!e.valid) ++outside;
  }
  names_ = std::move(names);
  if (outside > 0)
    LogError("resource archive " + platform::DisplayPath(path_) + ": " + std::to_string(outside) +
             " entries lie outside the file and cannot be read");
}

// Needs names_ sorted by the same comparison as in Load. lower_bound may stop at the next larger
// name, hence the second test.
std::int32_t Tqe_MrgFile::MrgIndexOf(std::string_view name) const {
  const auto it = std::lower_bound(names_.begin(), names_.end(), name, ArchiveNameLess{});
  if (it == names_.end() || CompareArchiveNames(*it, name) != 0) return -1;
  return static_cast<std::int32_t>(it - names_.begin());
}

// Null for a number outside the records as well as for an entry marked invalid, so callers need
// just one test.
Tqe_MrgFile::Entry* Tqe_MrgFile::EntryAt(std::int32_t entry) {
  if (entry < 0 || static_cast<std::size_t>(entry) >= entries_.size()) return nullptr;
  Entry& e = entries_[static_cast<std::size_t>(entry)];
  return e.valid ? &e : nullptr;
}

const Tqe_MrgFile::Entry* Tqe_MrgFile::EntryAt(std::int32_t entry) const {
  return const_cast<Tqe_MrgFile*>(this)->EntryAt(entry);
}

std::int32_t Tqe_MrgFile::MrgEntrySize(std::int32_t entry) const {
  const Entry* e = EntryAt(entry);
  return e ? e->record.size : -1;
}

std::int32_t Tqe_MrgFile::MrgCursorOffset(std::int32_t entry) const {
  const Entry* e = EntryAt(entry);
  return e ? ClampOffsetToInt32(e->cursor - e->start) : -1;
}

// A position outside the entry leaves the cursor alone. In an entry from 144 to 164, asking for 8
// bytes at 160 reads 4 and leaves the cursor at 164.
std::int32_t Tqe_MrgFile::ReadFrom(Entry& e, std::int64_t position, std::span<std::byte> dest) {
  if (position < e.start || position > e.end || !file_) return 0;
  const std::size_t want = static_cast<std::size_t>(
      std::min<std::int64_t>(static_cast<std::int64_t>(dest.size()), e.end - position));
  const std::size_t got = file_->ReadAt(static_cast<std::uint64_t>(position), dest.data(), want);
  e.cursor = position + static_cast<std::int64_t>(got);
  return static_cast<std::int32_t>(got);
}

std::int32_t Tqe_MrgFile::MrgReadAt(std::int32_t entry, std::span<std::byte> dest,
                                    std::int32_t offset) {
  Entry* e = EntryAt(entry);
  if (!e || offset < 0) return 0;
  return ReadFrom(*e, e->start + offset, dest);
}

std::int32_t Tqe_MrgFile::MrgReadNext(std::int32_t entry, std::span<std::byte> dest) {
  Entry* e = EntryAt(entry);
  return e ? ReadFrom(*e, e->cursor, dest) : 0;
}

std::int32_t Tqe_MrgFile::MrgReadEntry(std::int32_t entry, std::span<std::byte> dest) {
  Entry* e = EntryAt(entry);
  if (!e || dest.size() < static_cast<std::size_t>(e->record.size)) return 0;
  return ReadFrom(*e, e->start, dest.first(static_cast<std::size_t>(e->record.size)));
}

Bytes Tqe_MrgFile::MrgReadEntry(std::int32_t entry) {
  const std::int32_t size = MrgEntrySize(entry);
  // Covers both the -1 of a bad entry and an entry of no bytes.
  if (size <= 0) return {};
  Bytes bytes(static_cast<std::size_t>(size), '\0');
  const std::int32_t got =
      MrgReadEntry(entry, std::as_writable_bytes(std::span<char>(bytes.data(), bytes.size())));
  bytes.resize(static_cast<std::size_t>(got));
  return bytes;
}

// The offset is not checked here; after a seek outside the entry, MrgReadNext returns 0 until the
// cursor is moved back.
void Tqe_MrgFile::MrgSeek(std::int32_t entry, std::int32_t offset) {
  if (Entry* e = EntryAt(entry)) e->cursor = e->start + offset;
}

// Only ArchiveError becomes null; other exceptions pass through to the caller.
std::unique_ptr<Tqe_MrgFile> OpenUsableArchive(std::string_view path, std::string_view what) {
  try {
    return std::make_unique<Tqe_MrgFile>(path);
  } catch (const ArchiveError& e) {
    LogError(std::string(what) + " not usable: " + e.what());
    return nullptr;
  }
}

}  // namespace xv
