/*
 * Checks an address and passes it to the current browser object, which either starts xdg-open or
 * just records the address. One process-wide slot holds that object and owns it.
 */
#include "platform/web_browser.h"

#include <spawn.h>
#include <sys/wait.h>


extern char** environ;

namespace xv::platform {
namespace {

std::unique_ptr<WebBrowser>& BrowserSlot() {
  static std::unique_ptr<WebBrowser> browser = std::make_unique<SystemWebBrowser>();
  return browser;
}

}  // namespace

// Something must follow the scheme, and the scheme must be lower case. Non-ASCII bytes are
// refused, so such characters must arrive percent-encoded.
bool IsSafeWebAddress(std::string_view address) {
  constexpr std::string_view kScheme = "https://";
  if (address.size() <= kScheme.size() || address.substr(0, kScheme.size()) != kScheme) return false;
  for (char c : address) {
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b >= 0x7F) return false;
  }
  return true;
}

bool SystemWebBrowser::Open(std::string_view address) {
  if (!IsSafeWebAddress(address)) return false;
  std::string program = "xdg-open", argument(address);
  char* argv[] = {program.data(), argument.data(), nullptr};
  // xdg-open hands the page over and ends; earlier ones are reaped here, never waited for.
  static std::vector<pid_t> started;
  std::erase_if(started, [](pid_t pid) {
    int status = 0;
    // waitpid gives 0 while the child still runs; a pid or an error drops it from the list.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
  pid_t child = 0;
  if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  started.push_back(child);
  return true;
}

bool RecordingWebBrowser::Open(std::string_view address) {
  if (!IsSafeWebAddress(address)) return false;
  opened.emplace_back(address);
  return true;
}

WebBrowser& TheWebBrowser() { return *BrowserSlot(); }

void SetWebBrowser(std::unique_ptr<WebBrowser> browser) {
  // Null is ignored, so the slot is never empty. Replacing the browser destroys the old one, and
  // references to it end there.
  if (browser) BrowserSlot() = std::move(browser);
}

}  // namespace xv::platform
