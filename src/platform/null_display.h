// A display without a screen: keeps the last presented frame in memory for tests to read
// and counts the flips.
#pragma once

#include <string>

#include "platform/display.h"

namespace xv::platform {

class NullDisplay : public Display {
 public:
  NullDisplay();

  BackSurface& Back() override { return back_; }
  bool CanDraw() const override { return canDraw_; }
  void Flip() override;
  void SetFullScreen(bool fullScreen) override { fullScreen_ = fullScreen; }
  bool FullScreen() const override { return fullScreen_; }
  void SetTitle(std::string_view gbkTitle) override { title_ = gbkTitle; }

  // Tests: what was presented last (blank before the first flip), how often, and the title.
  const BackSurface& Presented() const { return presented_; }
  std::uint64_t Flips() const { return flips_; }
  const std::string& Title() const { return title_; }
  // Tests: act as a minimised window.
  void SetCanDraw(bool canDraw) { canDraw_ = canDraw; }

 private:
  BackSurface back_;
  BackSurface presented_;
  std::uint64_t flips_ = 0;
  bool canDraw_ = true;
  bool fullScreen_ = false;
  std::string title_;
};

}  // namespace xv::platform
