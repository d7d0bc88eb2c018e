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

Bytes FruitBeeBackgroundArchive() { return BuildMrgArchive({{"fruit", FlatJpeg(0x406828)}, {"bee", FlatJpeg(0x607038)}}); }

Bytes FruitBeeSheetArchive() {
  return BuildMrgArchive({{"fruit", FrameGrid(480, 440, 40, 40)}, {"bee", FrameGrid(320, 200, 40, 50)}});
}

std::vector<MrgEntrySpec> FlySwatEntries() {
  std::vector<MrgEntrySpec> entries;
  for (const char* pose : {"FlyMan", "FlyManL", "FlyManU", "FlyManR"}) entries.push_back({pose, FrameGrid(60, 90, 60, 90)});
  entries.push_back({"FlyHit", FrameGrid(76, 36, 38, 36)});
  entries.push_back({"FlyShow", FrameGrid(200, 60, 200, 60)});
  entries.push_back({"FlyLR", FrameGrid(180, 45, 45, 45)});
  return entries;
}

Bytes ToadBackgroundArchive() {
  return BuildMrgArchive({{"BG01", FlatJpeg(0x603020)}, {"BG02", FlatJpeg(0x702818)}, {"BG03", FlatJpeg(0x683020)}});
}

Bytes ToadSpriteArchive() {
  std::vector<MrgEntrySpec> entries;
  for (const char* name : {"Toad00", "Toad01", "Toad02", "Toad03"}) entries.push_back({name, FrameGrid(20, 20, 20, 20)});
  entries.push_back({"ManWalk", FrameGrid(180, 180, 45, 45)});
  entries.push_back({"ManSquat", FrameGrid(45, 180, 45, 45)});
  entries.push_back({"Fall", FrameGrid(45, 30, 45, 30)});
  entries.push_back({"bat", FrameGrid(240, 35, 60, 35)});
  return BuildMrgArchive(entries);
}

}  // namespace xv::test
