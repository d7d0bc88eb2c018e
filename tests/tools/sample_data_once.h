// The sample data, made once for a whole test run rather than once per client session: making it
// costs far more than a session. ctest makes it in a setup entry and names the folder in
// XV_SAMPLE_DATA; a test program started by hand makes it once, on first use. Sessions get their
// own copy, since the client writes its settings and side files into its data folder.
#pragma once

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

// A private copy of the sample data in `target`; empty when made, else what went wrong.
inline std::string CopySampleData(const std::filesystem::path& target) {
  std::string problem;
  const std::filesystem::path from = SharedSampleData(&problem);
  if (from.empty()) return problem;
  std::error_code failed;
  std::filesystem::copy(from, target, std::filesystem::copy_options::recursive, failed);
  return failed ? "the sample data was not copied to " + target.string() + ": " + failed.message()
                : std::string();
}

}  // namespace xv::test
