#include "platform/message_box.h"

#include <cstdio>
#include <string>

#include "platform/code_page.h"

namespace xv::platform {

void StderrMessageBox::Show(std::string_view gbkTitle, std::string_view gbkText) {
  // A box without a title is its text alone.
  std::string line = gbkTitle.empty() ? GbkToUtf8(gbkText) + "\n"
                                      : GbkToUtf8(gbkTitle) + ": " + GbkToUtf8(gbkText) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

}  // namespace xv::platform
