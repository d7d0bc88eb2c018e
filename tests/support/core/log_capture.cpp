/*
 * Installs a log observer that sorts lines into errors_ and infos_. The observer holds this
 * object's address, so the destructor must remove it before the lists go away.
 */
#include "support/core/log_capture.h"

#include "core/xv_log.h"

namespace xv::test {

LogCapture::LogCapture() {
  SetLogObserverForTests([this](LogChannel channel, std::string_view text) {
    (channel == LogChannel::Error ? errors_ : infos_).emplace_back(text);
  });
}

LogCapture::~LogCapture() { SetLogObserverForTests(nullptr); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto* lines : {&errors_, &infos_}) {
    for (const std::string& line : *lines) {
      if (line.find(fragment) != std::string::npos) return true;
    }
  }
  return false;
}

}  // namespace xv::test
