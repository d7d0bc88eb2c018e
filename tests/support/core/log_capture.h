// Records what reaches LogError and LogInfo while it lives, so tests can check what was logged
// without reading log files. Only one capture may be alive at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace xv::test {

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& Errors() const { return errors_; }
  const std::vector<std::string>& Infos() const { return infos_; }
  // True when any captured line of either channel contains `fragment`.
  bool Contains(std::string_view fragment) const;

 private:
  std::vector<std::string> errors_;
  std::vector<std::string> infos_;
};

}  // namespace xv::test
