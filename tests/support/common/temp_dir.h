// A fresh temporary folder for one test, removed with everything in it afterwards.
// Also small helpers to write fixture files into it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace xv::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `bytes` to the relative path (folders created), returns the full path.
  std::filesystem::path Write(std::string_view relative, std::string_view bytes) const;
  std::string Read(std::string_view relative) const;

 private:
  std::filesystem::path path_;
};

// Bytes from "01 a2 ff" (blanks optional), for expected values in tests.
std::string FromHex(std::string_view hex);

}  // namespace xv::test
