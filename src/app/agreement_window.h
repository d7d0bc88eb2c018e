// The user agreement shown before the start-up goes on: a native window of the platform (the
// drawing surfaces do not exist yet) with the agreement read-only and its two buttons; refusing
// or closing it ends the start.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "core/byte_string.h"
#include "platform/platform.h"
#include "platform/side_window.h"

namespace xv::app {

// True when the player accepted. Without a screen (the null platform) nobody can answer: the
// agreement is read and logged by its line count, and the start goes on.
bool ShowAgreement(platform::Platform& platform, const std::filesystem::path& file);

// The window itself, 800 x 600: the memo of the lines (each cut into pieces that fit its width,
// a double-byte character kept whole) above the panel of "同意" and "不同意"; `answered` hears true for the first, false for the second and for the close box.
std::unique_ptr<platform::SideWindow> MakeAgreementWindow(const std::vector<Bytes>& lines,
                                                          std::function<void(bool accepted)> answered);

// While it lives, the side windows can be painted although the surfaces are not made yet: a
// glyph renderer and the side-window painter are made when missing and taken away again after.
class SidePaintingScope {
 public:
  SidePaintingScope();
  ~SidePaintingScope();
  SidePaintingScope(const SidePaintingScope&) = delete;
  SidePaintingScope& operator=(const SidePaintingScope&) = delete;

 private:
  bool ownRenderer_ = false;
  bool ownPainter_ = false;
};

}  // namespace xv::app
