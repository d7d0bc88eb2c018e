// The clock games' pictures (see game_archives.h).
#include <string>

#include "support/resources/game_archives.h"

namespace xv::test {

Bytes CatchBackgroundArchive() { return BuildMrgArchive({{"CatchMan", FlatJpeg(kCatchBackgroundRgb)}}); }

Bytes CatcherArchive() {
  std::vector<MrgEntrySpec> entries;
  for (int i = 1; i <= 11; ++i) {
    char name[4] = {'0', static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10), 0};
    entries.push_back({name, FrameGrid(40, 60, 40, 60)});
  }
  for (const char* name : {"00", "01", "02", "03", "Safe", "Dead"}) entries.push_back({name, FrameGrid(30, 30, 30, 30)});
  return BuildMrgArchive(entries);
}

std::vector<MrgEntrySpec> CatchThingEntries() {
  std::vector<MrgEntrySpec> entries;
  for (const char* name : {"sdown2", "sbubble", "kbroken1"}) entries.push_back({name, FrameGrid(30, 30, 30, 30)});
  return entries;
}

}  // namespace xv::test
