// A message box that records the texts it is asked to show, for tests of code that reports
// through ShowDisplayMessage; installs itself as the display message box while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/code_convert.h"
#include "platform/message_box.h"

namespace xv::test {

class RecordingMessageBox : public platform::MessageBox {
 public:
  RecordingMessageBox() { SetDisplayMessageBox(this); }
  ~RecordingMessageBox() override { SetDisplayMessageBox(nullptr); }
  RecordingMessageBox(const RecordingMessageBox&) = delete;
  RecordingMessageBox& operator=(const RecordingMessageBox&) = delete;

  void Show(std::string_view, std::string_view text) override { texts.emplace_back(text); }

  std::vector<std::string> texts;
};

}  // namespace xv::test
