// The game's files under its root folder: relative paths as the game writes them
// ("Dat\Item3.dat", "dat\item3.dat") found case-insensitively, read-only opening, safe writes.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xv::platform {

// The components of a game path, split at '\' and '/' (never inside a GBK character);
// empty and "." components dropped. Nothing for a refused path: empty, absolute ("\x",
// "/x", "\\server"), with a drive letter or any ':', a ".." component, or a zero byte.
std::optional<std::vector<std::string>> SplitGamePath(std::string_view gamePath);
// The name with ASCII letters in lower case; the bytes of GBK characters stay as they are.
std::string FoldGameName(std::string_view name);
// A native folder joined with a game path, as people read it in the logs: every separator '/'
// and none doubled ("/data/share/" + "pic\\x.mrg" -> "/data/share/pic/x.mrg"). The second byte
// of a GBK character is never taken for a separator.
std::string DisplayPath(std::string_view path);

// Files held in memory under a root folder, for fuzz targets that give the game new files for
// every input: a GameFiles of that root finds, measures, opens and reads them by the same
// case-insensitive game paths as files on disk (one file a folded path; a memory file hides a
// disk file of the same path, and disk files are still found beside them). Only GameFiles sees
// them: a reader that opens a resolved path natively finds nothing, and writing goes to disk.
void PutMemoryFile(const std::filesystem::path& root, std::string_view gamePath, std::string_view bytes);
// False when no such memory file was held.
bool RemoveMemoryFile(const std::filesystem::path& root, std::string_view gamePath);

// A regular file open for reading.
class ReadOnlyFile {
 public:
  ReadOnlyFile(ReadOnlyFile&& other) noexcept;
  ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
  ~ReadOnlyFile();

  std::uint64_t Size() const { return size_; }
  // Reads up to `size` bytes at `offset`; returns how many were read (fewer at the end,
  // 0 past it or on an error).
  std::size_t ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const;
  // The same from the current position, which moves on by what was read.
  std::size_t Read(void* buffer, std::size_t size);
  void Seek(std::uint64_t position) { position_ = position; }
  std::uint64_t Position() const { return position_; }

 private:
  friend class GameFiles;
  ReadOnlyFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
  explicit ReadOnlyFile(std::shared_ptr<const std::string> bytes)
      : size_(bytes->size()), memory_(std::move(bytes)) {}

  int fd_ = -1;
  std::uint64_t size_ = 0;
  std::uint64_t position_ = 0;
  std::shared_ptr<const std::string> memory_;  // a memory file's bytes, instead of fd_
};

class GameFiles {
 public:
  explicit GameFiles(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // The existing file or folder the path names; an exact name wins over one that differs
  // only in case.
  std::optional<std::filesystem::path> Resolve(std::string_view gamePath) const;
  // Where to create the path: existing components as found, the rest as written.
  std::optional<std::filesystem::path> ResolveForWrite(std::string_view gamePath) const;

  bool FileExists(std::string_view gamePath) const;
  bool FolderExists(std::string_view gamePath) const;
  std::optional<std::uint64_t> FileSize(std::string_view gamePath) const;
  std::optional<ReadOnlyFile> OpenForReading(std::string_view gamePath) const;
  // The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`.
  std::optional<std::string> ReadWholeFile(std::string_view gamePath, std::size_t maxBytes) const;

  // Creates the folder and any missing folders above it; true when it exists afterwards.
  bool CreateFolders(std::string_view gamePath) const;
  // Writes a temporary file beside the target and renames it over the target, so a reader
  // sees the old file or the new one, never a part. The folder must exist.
  bool WriteFileAtomically(std::string_view gamePath, std::string_view bytes) const;
  // Files that hold other players' data: made owner-only (0600) when new, appended to or
  // replaced in place; a link or anything but a regular file at the path is refused.
  enum class PrivateWrite { Append, Replace };
  bool WritePrivateFile(std::string_view gamePath, std::string_view bytes, PrivateWrite how) const;
  // Renames a regular file (not a link), replacing a regular file at `to`.
  bool RenameFile(std::string_view from, std::string_view to) const;

  // Listings are refreshed on their own when a name is not found; this drops them all.
  void ForgetListings() const;

 private:
  struct Listing {
    timespec modified{};
    bool settled = false;  // read long enough after `modified` that nothing can be missing
    std::map<std::string, std::vector<std::string>> namesByFolded;  // real names, sorted
  };

  // The memory file of the path under this root (its real path and bytes), or nothing.
  std::optional<std::pair<std::string, std::shared_ptr<const std::string>>> MemoryFile(std::string_view gamePath) const;
  bool MemoryFolder(std::string_view gamePath) const;

  // The real name in `folder` for one component, or nothing.
  std::optional<std::string> FindEntry(const std::filesystem::path& folder, const std::string& name) const;
  bool ReadListing(const std::filesystem::path& folder, Listing& listing) const;

  std::filesystem::path root_;
  std::string rootKey_;  // the root as the memory files are kept under it
  mutable std::mutex mutex_;
  mutable std::map<std::string, Listing> listings_;  // by real folder path
};

}  // namespace xv::platform
