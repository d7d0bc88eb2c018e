// Payment pages open in the system's web browser: an https address handed to xdg-open as one
// argument, started without a shell. Tests and the null platform put a recording browser in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xv::platform {

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // False when the address is refused (not https, or holding a control byte or blank) or the
  // browser could not be started.
  virtual bool Open(std::string_view address) = 0;
};

// An https address without blanks or control bytes: what any browser may be handed.
bool IsSafeWebAddress(std::string_view address);

class SystemWebBrowser final : public WebBrowser {
 public:
  bool Open(std::string_view address) override;
};

class RecordingWebBrowser final : public WebBrowser {
 public:
  bool Open(std::string_view address) override;
  std::vector<std::string> opened;
};

// The browser of the run (the system's until another is set).
WebBrowser& TheWebBrowser();
void SetWebBrowser(std::unique_ptr<WebBrowser> browser);

}  // namespace xv::platform
