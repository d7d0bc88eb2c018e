// The system clipboard as the game sees it: GBK text. SDL's clipboard holds UTF-8, so text is
// converted at this boundary; the null clipboard keeps its text in memory for tests.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/backend.h"

namespace xv::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // GBK bytes; empty when the clipboard holds no text. Characters GBK cannot encode become '?'.
  virtual std::string Text() = 0;
  virtual void SetText(std::string_view gbk) = 0;
};

// Needs SDL's video subsystem (the platform's display); without it the text is empty.
class SdlClipboard : public Clipboard {
 public:
  std::string Text() override;
  void SetText(std::string_view gbk) override;
};

class NullClipboard : public Clipboard {
 public:
  std::string Text() override { return text_; }
  void SetText(std::string_view gbk) override { text_ = std::string(gbk); }

 private:
  std::string text_;
};

std::unique_ptr<Clipboard> OpenClipboard(Backend backend);

}  // namespace xv::platform
