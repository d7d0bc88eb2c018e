#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <string>

namespace xv::platform {
namespace {

// The null platform's box writes UTF-8 to standard error; a box without a title is its text alone.
TEST(StderrMessageBox, WritesTitleAndTextAsUtf8) {
  const struct {
    std::string title, text, written;
  } cases[] = {
      {"", "\xB4\xED\xCE\xF3 1", "错误 1\n"},
      {"\xB4\xED\xCE\xF3", "text", "错误: text\n"},
      {"", "", "\n"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    StderrMessageBox().Show(c.title, c.text);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.written);
  }
}

}  // namespace
}  // namespace xv::platform
