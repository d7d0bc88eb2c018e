// The clock games' pictures (see game_archives.h).
#include <string>

#include "support/resources/game_archives.h"
#include "support/resources/picture_writer.h"

namespace xv::test {

Bytes CatchBackgroundArchive() { return BuildMrgArchive({{"CatchMan", FlatJpeg(kCatchBackgroundRgb)}}); }

Bytes CatcherArchive() {
  std::vector<MrgEntrySpec> entries;
  for (int i = 1; i <= 11; ++i) {
    // Builds a three-digit name: i = 11 gives 0, 1, 1, so the entries run from 001 to 011 and stay
    // distinct from the two-digit 01 to 03 below. The final 0 ends the string.
    char name[4] = {'0', static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10), 0};
    entries.push_back({name, FrameGrid(40, 60, 40, 60)});
  }
  for (const char* name : {"00", "01", "02", "03", "Safe", "Dead"}) entries.push_back({name, FrameGrid(30, 30, 30, 30)});
  return BuildMrgArchive(entries);
}

// Returned as a list and not packed, so a caller can join these entries with others in one
// archive.
std::vector<MrgEntrySpec> CatchThingEntries() {
  std::vector<MrgEntrySpec> entries;
  for (const char* name : {"sdown2", "sbubble", "kbroken1"}) entries.push_back({name, FrameGrid(30, 30, 30, 30)});
  return entries;
}

namespace {
// Falling flakes: white dots on a transparent sheet of `frames` frames stacked, each frame's
// dots a little lower than the last.
Bytes SnowSheet(int width, int frameHeight, int frames) {
  const int height = frameHeight * frames;
  // The product is formed in int before the cast; the 800 by 525 sheet of three frames needs
  // 1,260,000 indices, well within range.
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(width * height), 0);
  // Subtracting 6 * f moves the pattern down six rows per frame: the dot at x 0, y 0 of frame 0 is
  // at y 6 in frame 1 and y 12 in frame 2. In the top rows the sum can be negative, which still
  // works because a negative multiple of 211 also leaves remainder 0. The test on x % 3 thins the
  // dots out.
  for (int f = 0; f < frames; ++f)
    for (int y = 0; y < frameHeight; ++y)
      for (int x = 0; x < width; ++x)
        if ((x * 7 + (y - 6 * f) * 13) % 211 == 0 && x % 3 == 0) indices[static_cast<std::size_t>((f * frameHeight + y) * width + x)] = 1;
  PalettePicture picture;
  picture.width = width;
  picture.height = height;
  // The indices above point into this list: 0 is the background and 1 the white dot, so a further
  // index would need a further colour here.
  picture.palette = {0, 0xFFFF};
  picture.packedRows = PackPaletteRows(indices, width, height);
  return PalettePictureEntry(picture);
}
}  // namespace

Bytes FishingBackgroundArchive() { return BuildMrgArchive({{"FishBG", FlatJpeg(0x204868)}}); }

Bytes FishingSheetArchive() {
  // Each grid gives the size of the sheet and then of one frame. WaterFall is 238 by 1640, four
  // frames of 410 stacked; FishNear is 1309 by 260, eleven columns by four rows.
  std::vector<MrgEntrySpec> entries{{"WaterFall", FrameGrid(238, 410 * 4, 238, 410)},
                          {"Cursor", FrameGrid(32, 32 * 4, 32, 32)},
                          {"Cursor2", FrameGrid(32, 32 * 4, 32, 32)},
                          {"FishHand", FrameGrid(620, 200 * 6, 620, 200)},
                          {"FishKF", FrameGrid(306, 171 * 7, 306, 171)},
                          {"TableBG", FrameGrid(226, 16, 226, 16)},
                          {"Table", FrameGrid(232, 32, 232, 32)},
                          {"FishLeft", FrameGrid(36, 36, 36, 36)},
                          {"FishLeft2", FrameGrid(36, 36, 36, 36)},
                          {"FishCol", FrameGrid(200, 302 * 6, 200, 302)},
                          {"EmptyCol", FrameGrid(200, 302 * 6, 200, 302)},
                          {"snow", SnowSheet(800, 525, 3)},
                          {"FishFar", FrameGrid(44, 66 * 10, 44, 66)},
                          {"FishNear", FrameGrid(119 * 11, 65 * 4, 119, 65)},
                          {"NearFish2", FrameGrid(119 * 11, 65 * 4, 119, 65)},
                          {"FishRed", FrameGrid(8, 16, 8, 16)},
                          {"Yellow", FrameGrid(8, 16, 8, 16)},
                          {"green", FrameGrid(8, 16, 8, 16)}};
  // Appended before packing, because BuildMrgArchive takes the complete list at once.
  for (MrgEntrySpec& mark : NeedleMarkEntries()) entries.push_back(std::move(mark));
  return BuildMrgArchive(entries);
}

// The sheet archive below uses the same two entry names, so only the archive tells a background
// from its sprites.
Bytes FruitBeeBackgroundArchive() { return BuildMrgArchive({{"fruit", FlatJpeg(0x406828)}, {"bee", FlatJpeg(0x607038)}}); }

Bytes FruitBeeSheetArchive() {
  // The fruit sheet has 12 columns by 11 rows of 40 by 40 frames, the bee sheet 8 columns by 4
  // rows of 40 by 50.
  return BuildMrgArchive({{"fruit", FrameGrid(480, 440, 40, 40)}, {"bee", FrameGrid(320, 200, 40, 50)}});
}

std::vector<MrgEntrySpec> FlySwatEntries() {
  std::vector<MrgEntrySpec> entries;
  for (const char* pose : {"FlyMan", "FlyManL", "FlyManU", "FlyManR"}) entries.push_back({pose, FrameGrid(60, 90, 60, 90)});
  // Two frames side by side, as 76 / 38 = 2; FlyLR below has four, as 180 / 45 = 4.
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
  // Four columns by four rows of 45 by 45 frames. ManSquat has a single column of four, and bat a
  // single row of four frames 60 wide.
  entries.push_back({"ManWalk", FrameGrid(180, 180, 45, 45)});
  entries.push_back({"ManSquat", FrameGrid(45, 180, 45, 45)});
  entries.push_back({"Fall", FrameGrid(45, 30, 45, 30)});
  entries.push_back({"bat", FrameGrid(240, 35, 60, 35)});
  return BuildMrgArchive(entries);
}

}  // namespace xv::test
