/*
 * Maps game paths, written in GBK with '\' or '/' and in whatever ASCII case, to files below a
 * root folder on a file system that minds case. Resolve splits a path and lets FindEntry match one
 * component at a time, first as written and then by folded name through cached folder listings.
 * Look-ups and reads first ask a process-wide store of memory files, keyed by root and folded
 * path; writes go through ResolveForWrite to the disk alone. The store and the listings of each
 * GameFiles have their own mutex.
 */
#include "platform/game_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace xv::platform {
namespace {

// More folders than the game ever looks in; past it the listings start afresh.
constexpr std::size_t kMaxListings = 512;
// A listing read this long after its folder last changed cannot miss an entry, however coarse
// the file system's time stamps are.
constexpr long long kSettleNs = 2'000'000'000LL;

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
// This range takes in '\' (0x5C) and the ASCII letters, so a byte counts as a separator or a
// letter only where CharLength gives 1.
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// Length of the character at `i`: 2 for a GBK pair (whose second byte may be '\' or a letter).
std::size_t CharLength(std::string_view s, std::size_t i) {
  // A lead byte at the end, or before a byte that cannot follow it, counts as a single character:
  // 0x81 0x5C is one pair, but 0x81 0x2F is a lone byte and then a '/' separator. The result is at
  // least 1, so the loops that step by it always advance.
  auto b = static_cast<unsigned char>(s[i]);
  if (IsLeadByte(b) && i + 1 < s.size() && IsTrailByte(static_cast<unsigned char>(s[i + 1]))) return 2;
  return 1;
}

long long Nanoseconds(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec; }

bool StatOf(const std::filesystem::path& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }
// Looks at a link itself, not at what it points to, so a dangling link still counts as an entry.
bool LinkStatOf(const std::filesystem::path& path, struct stat& st) { return ::lstat(path.c_str(), &st) == 0; }

// A write may take only part of the bytes, so the loop goes on from where the last one stopped.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

// Makes a rename in the folder last through a crash. Failure is ignored: by then the file is
// already in place under its new name.
void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

struct MemoryEntry {
  std::string realPath;  // the components as put, joined by '/'
  // Shared, so a reader that is already open keeps its bytes when the entry is replaced or
  // removed.
  std::shared_ptr<const std::string> bytes;
};

// Never destroyed: fuzz targets put files from static set-ups that may outlive it otherwise.
struct MemoryStore {
  std::mutex mutex;
  std::atomic<bool> used{false};  // the game itself never puts one, and then pays nothing
  // The inner map has to stay ordered: MemoryFolder finds a folder by the first key at or after
  // its prefix.
  std::map<std::string, std::map<std::string, MemoryEntry>> byRoot;  // by root, then folded path
};

MemoryStore& Memory() {
  static auto* store = new MemoryStore;
  return *store;
}

// Makes spellings of one root meet: "data/./x/" and "data/x" both give "data/x", while "/" stays.
// The work is on the text alone, so a link or a relative path to the same folder is a different
// key.
std::string RootKey(const std::filesystem::path& root) {
  std::string key = root.lexically_normal().string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

// The path's components folded and joined by '/' (and as written into `real`); nothing for a
// refused path. One pass with the refusals of `SplitGamePath`: every file look-up of a fuzz run
// or of a game with memory files comes through here.
std::optional<std::string> FoldedGamePath(std::string_view gamePath, std::string* real = nullptr) {
  // "Data\.\Map.TXT" folds to "data/map.txt" and puts "Data/Map.TXT" into `real`.
  if (gamePath.empty() || gamePath.front() == '\\' || gamePath.front() == '/') return std::nullopt;
  std::string folded, part, rawPart;
  folded.reserve(gamePath.size());
  const auto finish = [&]() -> bool {
    // "." and ".." have no letters: the folded part is the part as written.
    if (part == "..") return false;
    if (!part.empty() && part != ".") {
      if (!folded.empty()) folded += '/';
      folded += part;
      if (real != nullptr) {
        if (!real->empty()) *real += '/';
        *real += rawPart;
      }
    }
    part.clear();
    rawPart.clear();
    return true;
  };
  for (std::size_t i = 0; i < gamePath.size();) {
    const std::size_t n = CharLength(gamePath, i);
    const char c = gamePath[i];
    if (n == 1 && (c == '\\' || c == '/')) {
      if (!finish()) return std::nullopt;
    } else if (n == 1 && (c == ':' || c == '\0')) {
      return std::nullopt;
    } else {
      if (real != nullptr) rawPart.append(gamePath.substr(i, n));
      // Only a lone byte is lowered; the second byte of a pair may look like a capital, and
      // changing it would make another character.
      if (n == 1 && c >= 'A' && c <= 'Z')
        part += static_cast<char>(c - 'A' + 'a');
      else
        part.append(gamePath.substr(i, n));
    }
    i += n;
  }
  // The last part has no separator after it and is finished here. A path with no real component,
  // such as ".", is refused, whereas SplitGamePath returns an empty list for it.
  if (!finish() || folded.empty()) return std::nullopt;
  return folded;
}

}  // namespace

void PutMemoryFile(const std::filesystem::path& root, std::string_view gamePath, std::string_view bytes) {
  std::string real;
  const auto folded = FoldedGamePath(gamePath, &real);
  if (!folded) return;
  MemoryStore& store = Memory();
  std::lock_guard lock(store.mutex);
  // A path differing only in ASCII case replaces the earlier entry and brings its own spelling.
  store.byRoot[RootKey(root)][*folded] = {std::move(real), std::make_shared<const std::string>(bytes)};
  // Set once the entry is in and never cleared, so look-ups that find it false can skip both the
  // folding and the lock.
  store.used = true;
}

bool RemoveMemoryFile(const std::filesystem::path& root, std::string_view gamePath) {
  const auto folded = FoldedGamePath(gamePath);
  if (!folded) return false;
  MemoryStore& store = Memory();
  std::lock_guard lock(store.mutex);
  const auto files = store.byRoot.find(RootKey(root));
  return files != store.byRoot.end() && files->second.erase(*folded) > 0;
}

// Nothing is refused here, and a run of separators becomes one '/': "\a\\b" gives "/a/b".
std::string DisplayPath(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto b = static_cast<unsigned char>(path[i]);
    if (b >= 0x81 && b <= 0xFE && i + 1 < path.size()) {
      out += path.substr(i, 2);  // a double-byte character, whatever its second byte
      ++i;
    } else if (path[i] == '\\' || path[i] == '/') {
      if (out.empty() || out.back() != '/') out += '/';
    } else {
      out += path[i];
    }
  }
  return out;
}

// An empty list is a valid result, given for "." for example, and Resolve then returns the root
// itself.
std::optional<std::vector<std::string>> SplitGamePath(std::string_view gamePath) {
  if (gamePath.empty()) return std::nullopt;
  if (gamePath.front() == '\\' || gamePath.front() == '/') return std::nullopt;
  std::vector<std::string> parts;
  // A part is taken whole where it ends, not a character at a time: every file look-up splits
  // its path, and a world's construction looks up some hundreds. The walk still steps over each
  // character by its length, so that a double-byte character's second byte is never a separator.
  std::size_t start = 0;
  // For "ab\c" the separator at 2 ends "ab" and moves start to 3; the call after the loop then
  // takes "c". Empty parts and "." are left out, so doubled or trailing separators do no harm.
  const auto finish = [&](std::size_t end) -> bool {
    const std::string_view part = gamePath.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.emplace_back(part);
    start = end + 1;
    return true;
  };
  for (std::size_t i = 0; i < gamePath.size();) {
    const std::size_t n = CharLength(gamePath, i);
    const char c = gamePath[i];
    if (n == 1 && (c == '\\' || c == '/')) {
      if (!finish(i)) return std::nullopt;
    } else if (n == 1 && (c == ':' || c == '\0')) {
      // A NUL would end the path early in the system calls, which take C strings.
      return std::nullopt;
    }
    i += n;
  }
  if (!finish(gamePath.size())) return std::nullopt;
  return parts;
}

// Must fold just as FoldedGamePath does, or the same name would match in memory and not on disk.
// The length never changes.
std::string FoldGameName(std::string_view name) {
  std::string out(name);
  for (std::size_t i = 0; i < out.size();) {
    std::size_t n = CharLength(out, i);
    if (n == 1 && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] - 'A' + 'a');
    i += n;
  }
  return out;
}

// The source is left with -1, so that only one object closes the descriptor.
ReadOnlyFile::ReadOnlyFile(ReadOnlyFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      size_(other.size_),
      position_(other.position_),
      memory_(std::move(other.memory_)) {}

ReadOnlyFile& ReadOnlyFile::operator=(ReadOnlyFile&& other) noexcept {
  // Without this test, assigning an object to itself would close the descriptor it is to keep.
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    size_ = other.size_;
    position_ = other.position_;
    memory_ = std::move(other.memory_);
  }
  return *this;
}

ReadOnlyFile::~ReadOnlyFile() {
  if (fd_ >= 0) ::close(fd_);
}

// Returns the bytes actually read, fewer than asked at the end of the file or after an error, and
// leaves the position used by Read alone.
std::size_t ReadOnlyFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t size) const {
  if (memory_) {
    if (offset >= memory_->size()) return 0;
    // The test above keeps this subtraction from wrapping. Of 10 bytes, a request for 4 at offset
    // 8 gets 2.
    const std::size_t n = std::min<std::uint64_t>(size, memory_->size() - offset);
    if (n > 0) std::memcpy(buffer, memory_->data() + offset, n);
    return n;
  }
  if (fd_ < 0) return 0;
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    // off_t is signed, so a larger offset would turn negative.
    if (offset + done > static_cast<std::uint64_t>(INT64_MAX)) break;
    ssize_t n = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

std::size_t ReadOnlyFile::Read(void* buffer, std::size_t size) {
  std::size_t n = ReadAt(position_, buffer, size);
  position_ += n;
  return n;
}

// The key is made from root_, as the parameter has been moved from by then; root_ must therefore
// be declared before rootKey_.
GameFiles::GameFiles(std::filesystem::path root) : root_(std::move(root)), rootKey_(RootKey(root_)) {}

// On failure the listing is not fit for use, and FindEntry erases it.
bool GameFiles::ReadListing(const std::filesystem::path& folder, Listing& listing) const {
  struct stat st;
  // Stamp first: an entry added while reading changes the stamp and forces another read.
  if (!StatOf(folder, st) || !S_ISDIR(st.st_mode)) return false;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return false;
  listing.namesByFolded.clear();
  while (dirent* entry = ::readdir(dir)) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    listing.namesByFolded[FoldGameName(name)].emplace_back(name);
  }
  ::closedir(dir);
  // Where names differ only in case, the choice must not hang on the order readdir gives: "A.txt"
  // sorts before "a.txt" and is the one FindEntry picks.
  for (auto& [folded, names] : listing.namesByFolded) std::sort(names.begin(), names.end());
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  listing.modified = st.st_mtim;
  // An entry added just after the reading could share the folder's old time stamp and go unseen. A
  // listing read 0.5 s after the last change is thus unsettled and read again at the next need;
  // one read 3 s after is kept until the stamp changes.
  listing.settled = Nanoseconds(now) - Nanoseconds(st.st_mtim) > kSettleNs;
  return true;
}

std::optional<std::string> GameFiles::FindEntry(const std::filesystem::path& folder, const std::string& name) const {
  struct stat st;
  // A name spelled as on disk needs neither the lock nor a listing.
  if (LinkStatOf(folder / name, st)) return name;

  std::lock_guard lock(mutex_);
  const std::string key = folder.string();
  struct stat folderStat;
  if (!StatOf(folder, folderStat) || !S_ISDIR(folderStat.st_mode)) {
    listings_.erase(key);
    return std::nullopt;
  }
  const std::string folded = FoldGameName(name);
  auto it = listings_.find(key);
  // Only a settled listing with an unchanged stamp is believed, and then even for a missing name,
  // which saves reading the folder again.
  if (it != listings_.end() && it->second.settled &&
      Nanoseconds(it->second.modified) == Nanoseconds(folderStat.st_mtim)) {
    auto found = it->second.namesByFolded.find(folded);
    if (found == it->second.namesByFolded.end()) return std::nullopt;
    // Each name is checked on disk before it is returned; when none is left, control falls through
    // to a fresh reading.
    for (const std::string& real : found->second) {
      if (LinkStatOf(folder / real, st)) return real;
    }
  }
  if (it == listings_.end()) {
    // Clearing comes before the insertion, so `it` stays valid for the rest of the call.
    if (listings_.size() >= kMaxListings) listings_.clear();
    it = listings_.emplace(key, Listing{}).first;
  }
  if (!ReadListing(folder, it->second)) {
    listings_.erase(it);
    return std::nullopt;
  }
  auto found = it->second.namesByFolded.find(folded);
  if (found == it->second.namesByFolded.end()) return std::nullopt;
  return found->second.front();
}

std::optional<std::pair<std::string, std::shared_ptr<const std::string>>> GameFiles::MemoryFile(
    std::string_view gamePath) const {
  MemoryStore& store = Memory();
  if (!store.used) return std::nullopt;
  const auto folded = FoldedGamePath(gamePath);
  if (!folded) return std::nullopt;
  std::lock_guard lock(store.mutex);
  const auto files = store.byRoot.find(rootKey_);
  if (files == store.byRoot.end()) return std::nullopt;
  const auto found = files->second.find(*folded);
  if (found == files->second.end()) return std::nullopt;
  // The caller gets its own reference to the bytes, which stays good after the lock is released.
  return std::pair{found->second.realPath, found->second.bytes};
}

bool GameFiles::MemoryFolder(std::string_view gamePath) const {
  MemoryStore& store = Memory();
  if (!store.used) return false;
  const auto folded = FoldedGamePath(gamePath);
  if (!folded) return false;
  // Memory folders have no entries of their own; one exists while some file's key begins with it.
  // The slash keeps "map" from matching "maps/a.txt".
  const std::string prefix = *folded + '/';
  std::lock_guard lock(store.mutex);
  const auto files = store.byRoot.find(rootKey_);
  if (files == store.byRoot.end()) return false;
  const auto next = files->second.lower_bound(prefix);
  return next != files->second.end() && next->first.starts_with(prefix);
}

std::optional<std::filesystem::path> GameFiles::Resolve(std::string_view gamePath) const {
  // This path need not exist on disk; it only shows where the memory file would be.
  if (auto memory = MemoryFile(gamePath)) return root_ / memory->first;
  auto parts = SplitGamePath(gamePath);
  if (!parts) return std::nullopt;
  std::filesystem::path current = root_;
  for (const std::string& part : *parts) {
    auto real = FindEntry(current, part);
    if (!real) return std::nullopt;
    current /= *real;
  }
  return current;
}

std::optional<std::filesystem::path> GameFiles::ResolveForWrite(std::string_view gamePath) const {
  auto parts = SplitGamePath(gamePath);
  if (!parts || parts->empty()) return std::nullopt;
  std::filesystem::path current = root_;
  // Below a missing component nothing can exist, so the rest is taken as written. With only "save"
  // on disk, "Save\New\a.txt" becomes "save/New/a.txt" under the root.
  bool found = true;
  for (const std::string& part : *parts) {
    std::optional<std::string> real;
    if (found) real = FindEntry(current, part);
    found = real.has_value();
    current /= found ? *real : part;
  }
  return current;
}

bool GameFiles::FileExists(std::string_view gamePath) const {
  if (MemoryFile(gamePath)) return true;
  auto path = Resolve(gamePath);
  struct stat st;
  return path && StatOf(*path, st) && S_ISREG(st.st_mode);
}

bool GameFiles::FolderExists(std::string_view gamePath) const {
  if (MemoryFolder(gamePath)) return true;
  auto path = Resolve(gamePath);
  struct stat st;
  return path && StatOf(*path, st) && S_ISDIR(st.st_mode);
}

std::optional<std::uint64_t> GameFiles::FileSize(std::string_view gamePath) const {
  if (auto memory = MemoryFile(gamePath)) return memory->second->size();
  auto path = Resolve(gamePath);
  struct stat st;
  if (!path || !StatOf(*path, st) || !S_ISREG(st.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(st.st_size);
}

std::optional<ReadOnlyFile> GameFiles::OpenForReading(std::string_view gamePath) const {
  if (auto memory = MemoryFile(gamePath)) return ReadOnlyFile(std::move(memory->second));
  auto path = Resolve(gamePath);
  if (!path) return std::nullopt;
  // Non-blocking so that a fifo in the data folder cannot hang the open; refused below.
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat st;
  // The check is made on the open descriptor, so it concerns the very file that will be read even
  // if the path has changed meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return ReadOnlyFile(fd, static_cast<std::uint64_t>(st.st_size));
}

std::optional<std::string> GameFiles::ReadWholeFile(std::string_view gamePath, std::size_t maxBytes) const {
  auto file = OpenForReading(gamePath);
  // The limit is tested before any memory is taken for the contents; a file of exactly maxBytes is
  // accepted.
  if (!file || file->Size() > maxBytes) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
  std::size_t n = file->ReadAt(0, bytes.data(), bytes.size());
  if (n != bytes.size()) return std::nullopt;  // shrank or failed while reading
  return bytes;
}

bool GameFiles::CreateFolders(std::string_view gamePath) const {
  auto path = ResolveForWrite(gamePath);
  if (!path) return false;
  std::error_code error;
  std::filesystem::create_directories(*path, error);
  // The error code is not consulted: what counts is that a folder is there at the end, so one that
  // already existed is a success.
  struct stat st;
  return StatOf(*path, st) && S_ISDIR(st.st_mode);
}

bool GameFiles::WriteFileAtomically(std::string_view gamePath, std::string_view bytes) const {
  auto target = ResolveForWrite(gamePath);
  if (!target) return false;
  struct stat st;
  bool exists = LinkStatOf(*target, st);
  // The test looks at the link itself, so a symbolic link as target is refused, not replaced.
  if (exists && !S_ISREG(st.st_mode)) return false;
  mode_t mode = exists ? (st.st_mode & 07777) : 0644;

  // The temporary file has to be in the target's folder, since rename works only within one file
  // system. There it replaces the target in one step, and a reader sees either the old contents or
  // the new. The folder must already exist.
  std::string temp = (target->parent_path() / ".xv-write-XXXXXX").string();
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // mkostemp creates the file with mode 0600, so the wanted mode is set here. The data is flushed
  // before the rename; otherwise a crash could leave the final name on an incomplete file.
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  // close stands on the left so that it runs even when an earlier step failed.
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), target->c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(target->parent_path());
  return true;
}

bool GameFiles::WritePrivateFile(std::string_view gamePath, std::string_view bytes, PrivateWrite how) const {
  auto target = ResolveForWrite(gamePath);
  if (!target) return false;
  // Writes in place, with no temporary file, so a failure part way leaves what was already
  // written. O_NOFOLLOW refuses a link as the last component, and O_NONBLOCK makes the open of a
  // fifo without a reader fail at once instead of waiting.
  const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | (how == PrivateWrite::Append ? O_APPEND : O_TRUNC);
  const int fd = ::open(target->c_str(), flags, 0600);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && WriteAll(fd, bytes);
  ok = ::close(fd) == 0 && ok;
  return ok;
}

bool GameFiles::RenameFile(std::string_view from, std::string_view to) const {
  auto source = Resolve(from);
  auto target = ResolveForWrite(to);
  if (!source || !target) return false;
  struct stat st;
  // Resolve may have returned the path of a memory file; with no regular file on disk there, the
  // rename is refused here.
  if (!LinkStatOf(*source, st) || !S_ISREG(st.st_mode)) return false;
  // A target that does not exist yet passes; an existing regular file is replaced by the rename.
  if (LinkStatOf(*target, st) && !S_ISREG(st.st_mode)) return false;
  if (::rename(source->c_str(), target->c_str()) != 0) return false;
  SyncFolder(target->parent_path());
  return true;
}

// Costs only time: FindEntry reads each folder again when it next needs its listing.
void GameFiles::ForgetListings() const {
  std::lock_guard lock(mutex_);
  listings_.clear();
}

}  // namespace xv::platform
