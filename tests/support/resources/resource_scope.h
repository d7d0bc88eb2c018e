// A test's own resource root: a temporary folder made the ResourceRoot, with the error-log
// lines of the test collected and the once-per-entry log memory cleared; all undone afterwards.
#pragma once

#include <string>
#include <vector>

#include "support/common/temp_dir.h"

namespace xv::test {

class ResourceScope {
 public:
  ResourceScope();
  ~ResourceScope();
  ResourceScope(const ResourceScope&) = delete;
  ResourceScope& operator=(const ResourceScope&) = delete;

  const TempDir& dir() const { return dir_; }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  TempDir dir_;
  std::vector<std::string> errors_;
};

}  // namespace xv::test
