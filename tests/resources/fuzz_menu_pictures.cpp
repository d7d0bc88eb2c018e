// Arbitrary bytes as the first menu archive ("pic\menu.mrg") under the menu picture cache: the
// cache opens it or counts it empty, and every picture number, border and name looked up in it
// draws, answers or refuses within the archive, the block and the target surface.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/errors.h"
#include "resources/qe_cache_pic_db.h"
#include "resources/qe_plain_pic.h"
#include "resources/surface_view.h"
#include "support/fuzz_target.h"
#include "support/resources/fuzz_files.h"

XV_FUZZ_TARGET(fuzz_menu_pictures) {
  xv::test::WriteFuzzFile("pic/menu.mrg", std::string_view(reinterpret_cast<const char*>(data), size));
  // The cache's other archives (missing here, so empty) are the same for every input: opened
  // once for the run and lent to each input's cache, which only reads them.
  static std::map<std::string, std::shared_ptr<xv::Tqe_MrgFile>, std::less<>> kept;
  const auto open = [](std::string_view path) -> std::shared_ptr<xv::Tqe_MrgFile> {
    if (path == "pic\\menu.mrg") return xv::OpenMenuArchive(path);
    auto found = kept.find(path);
    if (found == kept.end()) found = kept.emplace(std::string(path), xv::OpenMenuArchive(path)).first;
    return found->second;
  };
  // A small block budget, so that pictures are also evicted and read again (and a block small
  // enough for the sanitizer's allocator to reuse its memory from input to input).
  xv::Tqe_CachePicDB cache("pic\\menu.mrg", 32 * 1024, xv::MakeCacheSurface, open);
  cache.SetSurfaceBudget(32 * 1024, (size & 1) != 0);
  xv::Tqe_PlainPic target;
  target.SetSize(64, 48);
  const xv::SurfaceView view = xv::ViewOf(target);
  const std::int32_t last = cache.Total() < 24 ? cache.Total() : 24;
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t n = -1; n <= last; ++n) {
      cache.DrawPicture(n, view, -5, 7, true);
      cache.DrawPictureClipped(n, view, xv::PixelRect{2, 2, 40, 30}, 10, -3, false);
      cache.DrawPictureStretched(n, view, xv::PixelRect{0, 0, 30, 30}, xv::PixelRect{0, 0, 64, 48}, true);
      cache.DrawToPlainPic(n, target, 60, 40, false);
      (void)cache.IsOpaqueAt(n, 3, 3);
      (void)cache.PixelAt(n, cache.PictureWidth(n) - 1, cache.PictureHeight(n) - 1);
    }
    cache.AgeCache();
  }
  for (std::int32_t set = 0; set <= 1; ++set)
    for (std::int32_t style = 0; style <= 4; ++style)
      for (std::int32_t part = 1; part <= 16; ++part) (void)cache.BorderPicture(set, style, part);
  (void)cache.PictureByName("menu");
  (void)cache.NewInfoPicture("info");
  return 0;
}
