// The whole sample data folder: "share" (the resource root) beside "ZORAZ" (the program folder),
// the layout the client resolves its folders from when XV_RESOURCE_ROOT names the "ZORAZ" folder.
#pragma once

#include <filesystem>
#include <string>

#include "core/byte_string.h"

namespace xv::sample {

inline constexpr char kResourceFolder[] = "share";
inline constexpr char kProgramFolder[] = "ZORAZ";
// Written last, so a folder that has it is complete.
inline constexpr char kStampFile[] = "sample-data.txt";
inline constexpr char kDefaultFont[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct SampleDataReport {
  int fullWidthGlyphs = 0;
  int halfWidthGlyphs = 0;
  int menuPictures = 0;
  int cursorFiles = 0;
  int items = 0;
  int npcs = 0;
  int figureSets = 0;
};

// Writes every file under `folder` (created when missing). Raises std::runtime_error with the
// reason when the font or a file cannot be used.
SampleDataReport MakeSampleData(const std::filesystem::path& folder, const std::string& fontPath);
// The menu picture archive alone ("pic/menu.mrg" of the resource root), for tests that draw and
// press the sample world's windows. Raises as MakeSampleData does when the font cannot be used.
Bytes SampleMenuArchive(const std::string& fontPath);

}  // namespace xv::sample
