/*
 * Names, reads, writes and removes files of the prlfile folder, reaching the disk through
 * PrlRootFiles, so that a root set by SetPrlRootForTests redirects every access at once.
 */
#include "client/prl_files.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "resources/resource_root.h"

namespace xv {
namespace {

const platform::GameFiles*& TestRoot() {
  static const platform::GameFiles* files = nullptr;
  return files;
}

}  // namespace

const platform::GameFiles& PrlRootFiles() {
  return TestRoot() != nullptr ? *TestRoot() : ResourceFiles();
}

void SetPrlRootForTests(const platform::GameFiles* files) { TestRoot() = files; }

bool EnsurePrlFolder() {
  const platform::GameFiles& files = PrlRootFiles();
  return files.FolderExists(kPrlFolder) || files.CreateFolders(kPrlFolder);
}

std::string PaddedId(std::int64_t id, int digits) {
  char text[32];
  // The precision pads with zeros and leaves the sign out of the count: 42 with 6 digits gives
  // 000042, and -42 gives -000042.
  std::snprintf(text, sizeof text, "%.*lld", digits, static_cast<long long>(id));
  return text;
}

std::string PrlFileName(std::string_view prefix, std::int64_t id, int digits,
                        std::string_view extension) {
  return std::string(kPrlFolder) + "\\" + std::string(prefix) +
         (digits > 0 ? PaddedId(id, digits) : std::to_string(id)) + std::string(extension);
}

std::optional<Bytes> ReadPrlFile(std::string_view gamePath, std::size_t maxBytes) {
  return PrlRootFiles().ReadWholeFile(gamePath, maxBytes);
}

bool WritePrlFile(std::string_view gamePath, std::string_view bytes) {
  return EnsurePrlFolder() && PrlRootFiles().WriteFileAtomically(gamePath, bytes);
}

bool RemovePrlFile(std::string_view gamePath) {
  const auto path = PrlRootFiles().Resolve(gamePath);
  // A path that does not resolve counts as already removed.
  if (!path) return true;
  struct stat st {};
  // lstat does not follow a symbolic link, so a link is refused here just like a folder.
  if (::lstat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::error_code error;
  std::filesystem::remove(*path, error);
  // The removal bypassed GameFiles, so its listings are dropped whether or not it succeeded.
  PrlRootFiles().ForgetListings();
  return !error;
}

}  // namespace xv
