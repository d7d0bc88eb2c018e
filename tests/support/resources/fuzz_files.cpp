#include "support/resources/fuzz_files.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
      if (mkdtemp(pattern.data())) {
        FolderPath() = pattern;
        break;
      }
    }
    if (FolderPath().empty()) std::abort();
    std::atexit(RemoveFolder);
    ResolveResourceRoot(FolderPath());
  }
  return FolderPath();
}

}  // namespace

void WriteFuzzFile(std::string_view name, std::string_view bytes) {
  const std::filesystem::path path = Folder() + "/" + std::string(name);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace xv::test
