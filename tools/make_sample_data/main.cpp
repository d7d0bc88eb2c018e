// Makes the sample data folder that lets the client run without the game's own data:
//   xv_make_sample_data FOLDER [--font FILE] [--constants FILE]
// FOLDER gets "share" (the resource root) and "ZORAZ" (the program folder); run the client with
// XV_RESOURCE_ROOT=FOLDER/ZORAZ. --constants takes the same file as the client, so that the
// scrambled files match a client configured with other keys.

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "core/constants_config.h"
#include "make_sample_data/sample_data.h"

int main(int argc, char** argv) {
  std::string folder;
  std::string font = xv::sample::kDefaultFont;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--font" || arg == "--constants") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--font") {
        font = value;
      } else if (!xv::LoadConstantsFileReporting(value, [](const std::string& problem) {
                   std::fprintf(stderr, "xv_make_sample_data: %s\n", problem.c_str());
                 })) {
        // Like the client: a constants file that cannot be used wholly is never used.
        return 1;
      }
    } else if (folder.empty() && !arg.starts_with("--")) {
      folder = arg;
    } else {
      folder.clear();
      break;
    }
  }
  if (folder.empty()) {
    std::fprintf(stderr, "usage: xv_make_sample_data FOLDER [--font FILE] [--constants FILE]\n");
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  try {
    const xv::sample::SampleDataReport r = xv::sample::MakeSampleData(folder, font);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf(
        "sample data in %s: %d full-width and %d half-width glyphs, %d menu pictures, "
        "%d cursor files, %d items, %d NPCs, %d figure sets (%lld ms)\n",
        folder.c_str(), r.fullWidthGlyphs, r.halfWidthGlyphs, r.menuPictures, r.cursorFiles,
        r.items, r.npcs, r.figureSets, static_cast<long long>(ms.count()));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "xv_make_sample_data: %s\n", e.what());
    return 1;
  }
  return 0;
}
