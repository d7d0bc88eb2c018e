// The sample data, made once for a whole test run rather than once per client session: making it
// costs far more than a session. ctest makes it in a setup entry and names the folder in
// XV_SAMPLE_DATA; a test program started by hand makes it once, on first use. Sessions get their
// own copy, since the client writes its settings and side files into its data folder.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "support/common/test_paths.h"
#include "support/common/temp_dir.h"
#include "tools/child_process.h"

namespace xv::test {

// The folder the tool made ("share" and "ZORAZ" in it), or empty with `*error` set.
inline std::filesystem::path SharedSampleData(std::string* error) {
  static std::filesystem::path folder;
  static std::string problem;
  static std::unique_ptr<TempDir> own;
  if (folder.empty() && problem.empty()) {
    if (const char* made = std::getenv("XV_SAMPLE_DATA"); made != nullptr && *made != '\0') {
      folder = made;
      if (!std::filesystem::is_directory(folder / "ZORAZ"))
        problem = "the run's sample data is missing from " + folder.string() + " (its setup entry failed?)";
    } else {
      own = std::make_unique<TempDir>();
      const std::filesystem::path data = own->path() / "data";
      ChildProcess tool({MakeSampleDataProgramPath(), data.string()}, own->path());
      if (tool.Wait() == 0)
        folder = data;
      else
        problem = "the sample data was not made: " + tool.Stderr();
    }
    if (!problem.empty()) folder.clear();
  }
  if (error != nullptr) *error = problem;
  return folder;
}

// Files from this size on (the picture, figure and font archives: nearly all of the data's bytes)
// are shared by hard link rather than copied.
inline constexpr std::uintmax_t kSampleDataLinkedFrom = 256 * 1024;

// A private copy of the sample data in `target`; empty when made, else what went wrong. The large
// files are hard links to the run's one copy where the file system allows (copied where it does
// not): a copy of them was most of a session's start-up (some 180 MB written and removed again per
// case). The client only reads them, and it writes a file of its data folder as a new file renamed
// over the old one, which leaves the shared one as it was; a test that changes a large file of its
// copy replaces it the same way (write beside it, then rename), never writes into it.
inline std::string CopySampleData(const std::filesystem::path& target) {
  namespace fs = std::filesystem;
  std::string problem;
  const fs::path from = SharedSampleData(&problem);
  if (from.empty()) return problem;
  std::error_code failed;
  fs::create_directories(target, failed);
  for (fs::recursive_directory_iterator it(from, failed), end; !failed && it != end; it.increment(failed)) {
    // The iterator's paths begin with `from` itself: a lexical cut, since fs::relative makes
    // both paths canonical, a look-up of every folder on the way for each of the data's files.
    const fs::path to = target / it->path().lexically_relative(from);
    if (it->is_directory(failed)) {
      fs::create_directories(to, failed);
    } else if (it->is_regular_file(failed) && it->file_size(failed) >= kSampleDataLinkedFrom) {
      fs::create_hard_link(it->path(), to, failed);
      if (failed) {
        failed.clear();
        fs::copy_file(it->path(), to, failed);
      }
    } else if (!failed) {
      fs::copy(it->path(), to, failed);
    }
  }
  return failed ? "the sample data was not copied to " + target.string() + ": " + failed.message()
                : std::string();
}

}  // namespace xv::test
