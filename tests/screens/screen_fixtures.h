// Fixtures of the screens' tests: pictures of the given size in soft bands with a transparent
// notch (so keyed and opaque drawing differ), the toolkit with the shared dialogs made, and the
// folder of the golden images.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/common/test_paths.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"

namespace xv::test {

inline Bytes BandPicture(std::int32_t w, std::int32_t h, int seed) {
  // Written through a pointer into storage sized once: screens' pictures are large, and a
  // push per pixel in unoptimised test code was most of a screens fixture's set-up.
  std::vector<std::uint16_t> pixels(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0));
  std::uint16_t* out = pixels.data();
  for (std::int32_t y = 0; y < h; ++y) {
    for (std::int32_t x = 0; x < w; ++x) {
      const bool notch = x < w / 8 && y < h / 8;
      const int r = (x / 8 + seed) & 31, g = (y / 4 + 2 * seed) & 63, b = ((x + y) / 16 + seed) & 31;
      *out++ = notch ? 0 : static_cast<std::uint16_t>(r << 11 | g << 5 | b | 0x0821);
    }
  }
  return MenuPictureEntry(w, h, pixels);
}

struct PictureSpec {
  std::string name;
  std::int32_t width;
  std::int32_t height;
};

inline std::vector<MrgEntrySpec> BandPictures(const std::vector<PictureSpec>& specs) {
  std::vector<MrgEntrySpec> entries;
  int seed = 1;
  for (const PictureSpec& s : specs) entries.push_back({s.name, BandPicture(s.width, s.height, seed++ * 5)});
  return entries;
}

// The toolkit with the shared dialogs, the window manager and a null cursor.
class ScreensScope {
 public:
  explicit ScreensScope(const std::vector<PictureSpec>& pictures = {})
      : toolkit_(BandPictures(pictures)) {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  Tqe_PlainPic& canvas() { return toolkit_.canvas(); }
  ToolkitScope& toolkit() { return toolkit_; }

 private:
  ToolkitScope toolkit_;
};

inline std::filesystem::path ScreensGoldenFolder() {
  return test::GoldenFolder("screens");
}

}  // namespace xv::test
