/*
 * Writes and removes input files under one scratch folder, in memory through the platform layer or
 * on disk through system calls. The folder is made on the first call of whichever function comes
 * first, and its path then stays the same until exit. Failure to make the folder or to write a
 * disk file aborts the process.
 */
#include "support/resources/fuzz_files.h"

#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

#include "platform/game_path.h"
#include "resources/resource_root.h"

namespace xv::test {
namespace {

std::string& FolderPath() {
  static std::string path;
  return path;
}

void RemoveFolder() {
  std::error_code ec;
  std::filesystem::remove_all(FolderPath(), ec);
}

const std::string& Folder() {
  if (FolderPath().empty()) {
    for (const char* base : {"/dev/shm", "/tmp"}) {
      std::string pattern = std::string(base) + "/xv_fuzz_XXXXXX";
      // mkdtemp puts the real name into the pattern in place; when it fails, the next base is
      // tried.
      if (mkdtemp(pattern.data())) {
        FolderPath() = pattern;
        break;
      }
    }
    if (FolderPath().empty()) std::abort();
    // Registered after the static path string was built, so the handler runs before that string is
    // destroyed.
    std::atexit(RemoveFolder);
    ResolveResourceRoot(FolderPath());
  }
  return FolderPath();
}

}  // namespace

void WriteFuzzFile(std::string_view name, std::string_view bytes) {
  platform::PutMemoryFile(Folder(), name, bytes);
}

void WriteFuzzDiskFile(std::string_view name, std::string_view bytes) {
  // Plain system calls, the folders made only when missing: a file stream's buffer and a walk
  // over the folders cost more than the writing.
  const std::string path = Folder() + "/" + std::string(name);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) std::abort();
  }
  // A write may take fewer bytes than asked, so the loop goes on from where it stopped.
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

void RemoveFuzzFile(std::string_view name) {
  platform::RemoveMemoryFile(Folder(), name);
  ::unlink((Folder() + "/" + std::string(name)).c_str());
}

}  // namespace xv::test
