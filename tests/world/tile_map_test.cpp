// The tile map: records read from the newest map archive that holds them, the id aliases, the
// sea masks, damaged records refused as an empty blocked map, both masks' bit orders and the
// arrival points of the big world maps.
#include "world/tilemap/vex_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/common/temp_dir.h"
#include "support/core/recording_message_box.h"
#include "support/resources/resource_scope.h"
#include "support/world/tile_map_builder.h"

namespace xv::test {
namespace {

// Shared fixture. A test first writes archives into the scope's directory, then calls Open, then
// loads maps by id and checks the public state of the map, its bit queries and the error lines the
// scope has recorded.
class TileMapTest : public ::testing::Test {
 protected:
  // Writes the archive and opens a fresh tile map over everything written so far.
  void WriteArchive(const std::string& path, const std::vector<MrgEntrySpec>& entries) {
    scope.dir().Write(path, BuildMrgArchive(entries));
  }
  // The fixture owns the map, so the returned reference is good only until the next Open, which
  // destroys the previous map.
  TVex_Draw& Open() {
    map = std::make_unique<TVex_Draw>();
    return *map;
  }
  // Searches every error line recorded since the test began, not just those of the last load. A
  // test that loads several times needs a distinct fragment or a count taken beforehand.
  bool LoggedAbout(const std::string& fragment) const {
    for (const std::string& line : scope.errors())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  // Declared before the map so that it is destroyed after it: members go in reverse order, and the
  // map was opened over this scope's directory.
  ResourceScope scope;
  std::unique_ptr<TVex_Draw> map;
};

TEST_F(TileMapTest, ARecordGivesSizeSpeedsCellsLayersAndBlocking) {
  TileMapBuilder b(7, 5);
  // Scroll speeds are stored with a bias of 128, so 128 reads back as 0 and 127 as -1. Cells (0,
  // 0) and (6, 4) are the two opposite corners of the 7 by 5 map.
  b.ScrollSpeeds(128, 127).Cell(0, 0, {1, 2, 3, 4, 5}).Cell(6, 4, {9, 8, 7, 6, 5}).Cell(2, 3, {35, 0, 1, 0, 2});
  b.LayerEntry(0, 501, 3, 4).LayerEntry(1, 7, 1, 2).LayerEntry(1, 8, 6, 0).LayerEntry(3, 99, 0, 0);
  // Blocking works on a grid three times as fine as the cells. A 7 by 5 map has 21 by 15
  // sub-cells, which makes (20, 14) the last one.
  b.Block(0, 0).Block(20, 14);
  WriteArchive("pic/MapMrg5.mrg", {{"1234", b.Packed()}});
  TVex_Draw& m = Open();
  m.LoadTileMap("1234");

  EXPECT_EQ(m.MapWidth, 7);
  EXPECT_EQ(m.MapHeight, 5);
  EXPECT_EQ(m.ScrollSpeedX, 0);
  EXPECT_EQ(m.ScrollSpeedY, -1);
  const auto cell = [&](int x, int y) { return std::vector<std::uint8_t>(m.Cell(x, y).begin(), m.Cell(x, y).end()); };
  EXPECT_EQ(cell(0, 0), (std::vector<std::uint8_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(cell(6, 4), (std::vector<std::uint8_t>{9, 8, 7, 6, 5}));
  EXPECT_EQ(cell(2, 3), (std::vector<std::uint8_t>{35, 0, 1, 0, 2}));
  // A cell the builder was never given must read as five zeros.
  EXPECT_EQ(cell(3, 2), (std::vector<std::uint8_t>(5, 0)));
  EXPECT_EQ(m.LayerCount, (std::array<std::int32_t, 4>{1, 2, 0, 1}));
  ASSERT_EQ(m.Layer(1).size(), 2u);
  EXPECT_EQ(m.Layer(1)[1].ObjectId, 8);
  EXPECT_EQ(m.Layer(1)[1].Column, 6);
  EXPECT_EQ(m.Layer(1)[1].Row, 0);
  EXPECT_EQ(m.Layer(0)[0].ObjectId, 501);
  EXPECT_TRUE(m.IsBlocked16(0, 0));
  EXPECT_TRUE(m.IsBlocked16(20, 14));
  EXPECT_FALSE(m.IsBlocked16(1, 0));
  EXPECT_FALSE(m.IsBlocked16(20, 13));
  EXPECT_EQ(m.OffsetX, -16);
  EXPECT_FALSE(LoggedAbout("LoadTileMap"));
}

TEST_F(TileMapTest, ASmallerMapAfterALargerOneReadsZeroOutsideItsSize) {
  TileMapBuilder large(40, 30);
  // Every cell of the large map holds 7, so anything left over from it shows up after the small
  // map is loaded.
  for (int x = 0; x < 40; ++x)
    for (int y = 0; y < 30; ++y) large.Cell(x, y, {7, 7, 7, 7, 7});
  TileMapBuilder small(10, 8);
  small.Cell(9, 7, {1, 1, 1, 1, 1});
  WriteArchive("pic/MapMrg5.mrg", {{"2", large.Packed()}, {"3", small.Packed()}});
  TVex_Draw& m = Open();
  m.LoadTileMap("2");
  m.LoadTileMap("3");
  EXPECT_EQ(m.MapWidth, 10);
  EXPECT_EQ(m.Cell(9, 7)[0], 1);
  // Cell (5, 5) lies inside the small map but was not set, so it must be 0 rather than the 7 of
  // the map before it.
  EXPECT_EQ(m.Cell(5, 5)[0], 0);
  // The first column and first row past the 10 by 8 map, then two cells that only the large map
  // had.
  for (auto [x, y] : {std::pair{10, 0}, std::pair{0, 8}, std::pair{39, 29}, std::pair{20, 20}})
    EXPECT_EQ(std::vector<std::uint8_t>(m.Cell(x, y).begin(), m.Cell(x, y).end()), std::vector<std::uint8_t>(5, 0))
        << x << "," << y;
}

// A record is marked by its width, a sea mask by one sea cell at (width, 0).
Bytes Marked(int width) { return TileMapBuilder(width, 2).Packed(); }

TEST_F(TileMapTest, AliasesSeaMasksAndTheNewestArchiveDecideWhatLoads) {
  WriteArchive("pic/MapMrg15.mrg", {{"1000", Marked(15)}, {"9114", Marked(14)}, {"9120", Marked(20)}});
  WriteArchive("pic/MapMrg9.mrg", {{"1000", Marked(9)}, {"9103", Marked(3)}, {"9501", Marked(51)},
                                   {"2000", Marked(12)}, {"9306", Marked(6)}, {"9857", Marked(57)}});
  WriteArchive("dat/SeaBK1.mrg", {{"9114", SeaMaskEntry({{14, 0}})}, {"9853", SeaMaskEntry({{53, 0}})}});
  // This archive marks 9114 at (1, 1), outside row 0. If it were read in place of SeaBK1, the loop
  // over row 0 would find no sea at all and the 9115 case would fail.
  WriteArchive("dat/SeaBK.mrg", {{"9114", SeaMaskEntry({{1, 1}})}, {"2000", SeaMaskEntry({{2, 0}})}});
  TVex_Draw& m = Open();

  struct Case {
    const char* id;
    int width;       // which record
    int seaCell;     // the one sea cell of row 0, -1 none
    bool coastAlt;
    bool mazeRoad;
  };
  // One map object runs through all cases in this order, so each load must also reset what the
  // last one set. After 9853 turns the other coast on and marks sea cell 53, 9302 expects neither.
  const Case cases[] = {
      {"1000", 15, -1, false, false},  // MapMrg15 before MapMrg9
      {"9115", 14, 14, false, false},  // sea mask and record of 9114; SeaBK1 before SeaBK
      {"9853", 20, 53, true, false},   // its own sea mask, the record of 9120 with the other coast
      {"9302", 3, -1, false, false},   {"8201", 51, -1, false, false}, {"9527", 51, -1, false, false},
      {"9501", 51, -1, false, false},  {"2000", 12, 2, false, false},  {"9306", 6, -1, false, true},
      {"6457", 15, -1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    m.LoadTileMap(c.id);
    EXPECT_EQ(m.MapWidth, c.width);
    // IsSeaCell takes pixels and a cell is 48 pixels wide. Sixty columns reach past the highest
    // marker, 53, and the comparison also proves that no other cell in the row is sea.
    for (int x = 0; x < 60; ++x) EXPECT_EQ(m.IsSeaCell(x * 48, 0), x == c.seaCell) << x;
    EXPECT_EQ(m.CoastAlt, c.coastAlt);
    EXPECT_EQ(m.MazeRoad, c.mazeRoad);
  }
  // The alias function is also called directly for ids whose records are not in the archives. The
  // last one, 1305, has no alias and comes back unchanged.
  EXPECT_EQ(TileMapRecordId("9140"), "9122");
  EXPECT_EQ(TileMapRecordId("9301"), "9104");
  EXPECT_EQ(TileMapRecordId("9856"), "9120");
  EXPECT_EQ(TileMapRecordId("1305"), "1305");
}

TEST_F(TileMapTest, TheFixedCorrectionsUnblockTheirSubCells) {
  TileMapBuilder thousand(250, 190);
  // The points are pixels, divided by 16 to get sub-cells: 9624 / 16 gives 601 and 2011 / 16 gives
  // 125. The third block is the right-hand neighbour of the second and must stay blocked, so a
  // correction may not spill over.
  thousand.Block(9624 / 16, 2011 / 16).Block(9305 / 16, 2200 / 16).Block(9305 / 16 + 1, 2200 / 16);
  TileMapBuilder two(250, 190);
  two.Block(8501 / 16, 5572 / 16).Block(8836 / 16, 5751 / 16);
  WriteArchive("pic/MapMrg5.mrg", {{"1000", thousand.Packed()}, {"2000", two.Packed()}});
  TVex_Draw& m = Open();
  m.LoadTileMap("6457");  // read as 1000, corrected as 1000
  EXPECT_FALSE(m.IsBlocked16(9624 / 16, 2011 / 16));
  EXPECT_FALSE(m.IsBlocked16(9305 / 16, 2200 / 16));
  EXPECT_TRUE(m.IsBlocked16(9305 / 16 + 1, 2200 / 16));
  m.LoadTileMap("2000");
  EXPECT_FALSE(m.IsBlocked16(8501 / 16, 5572 / 16));
  EXPECT_FALSE(m.IsBlocked16(8836 / 16, 5751 / 16));
}

TEST_F(TileMapTest, DamagedOrMissingRecordsLeaveAnEmptyBlockedMap) {
  const Bytes good = TileMapBuilder(20, 10).Packed();
  const Bytes plain = TileMapBuilder(20, 10).Record();
  struct Case {
    const char* name;
    Bytes entry;
  };
  // The first two exceed the 640 by 480 cell limit by one, and "crowded" exceeds 3600 entries in a
  // layer by one. "layer past the end" keeps to that limit but announces entries the record
  // doesn't contain. "header says less" cuts five bytes off the unpacked record, leaving it
  // incomplete.
  const Case cases[] = {
      {"wide", TileMapBuilder(641, 1).Packed()},
      {"high", TileMapBuilder(1, 481).Packed()},
      {"crowded", TileMapBuilder(4, 4).LayerCountOverride(2, 3601).Packed()},
      {"negative layer", TileMapBuilder(4, 4).LayerCountOverride(0, -1).Packed()},
      {"layer past the end", TileMapBuilder(4, 4).LayerCountOverride(3, 3600).Packed()},
      {"cut short", LzssEncodeWithHeader(plain.substr(0, plain.size() - 1))},
      {"header says less", LzssHeader(static_cast<std::int32_t>(plain.size() - 5)) + LzssEncode(plain)},
      {"negative header", LzssHeader(-3) + LzssEncode(plain)},
      {"huge header", LzssHeader(0x7FFFFFF0) + LzssEncode(plain)},
      {"no header", LzssEncode(plain)},
      {"empty", Bytes()},
  };
  std::vector<MrgEntrySpec> entries{{"good", good}};
  for (const Case& c : cases) entries.push_back({c.name, c.entry});
  WriteArchive("pic/MapMrg7.mrg", entries);
  TVex_Draw& m = Open();

  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  names.push_back("absent");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // A good map goes in before each damaged one, so the zeros and the blocked sub-cell checked
    // below must come from the failed load clearing it, not from a fresh object.
    m.LoadTileMap("good");
    ASSERT_EQ(m.MapWidth, 20);
    ASSERT_FALSE(m.IsBlocked16(0, 0));
    const std::size_t before = scope.errors().size();
    m.LoadTileMap(name);
    EXPECT_EQ(m.MapWidth, 0);
    EXPECT_EQ(m.MapHeight, 0);
    EXPECT_TRUE(m.IsBlocked16(0, 0));
    EXPECT_EQ(m.LayerCount, (std::array<std::int32_t, 4>{}));
    EXPECT_EQ(m.Cell(0, 0)[0], 0);
    EXPECT_GT(scope.errors().size(), before) << "nothing logged";
  }
  EXPECT_TRUE(LoggedAbout("TVex_Draw.LoadTileMap(absent)"));
}

// A size field that disagrees with the packed bytes: the record is read from the announced size
// (zero tail, or the surplus cut off), the mismatch is logged once and its message box shown.
TEST_F(TileMapTest, ASizeFieldThatDisagreesIsLoggedAndTheRecordStillLoads) {
  RecordingMessageBox boxes;
  const Bytes plain = TileMapBuilder(20, 10).Cell(19, 9, {7, 0, 0, 0, 0}).Record();
  const auto size = static_cast<std::int32_t>(plain.size());
  // "more" announces five bytes too many, "less" the true size with seven surplus bytes packed
  // behind it. In both the whole record lies within the announced size, which is why these load
  // while a size that cuts into the record is refused.
  WriteArchive("pic/MapMrg7.mrg", {{"more", LzssHeader(size + 5) + LzssEncode(plain)},
                                   {"less", LzssHeader(size) + LzssEncode(plain + "surplus")}});
  TVex_Draw& m = Open();
  for (const char* name : {"more", "less"}) {
    SCOPED_TRACE(name);
    const auto mismatches = [&] {
      return std::count_if(scope.errors().begin(), scope.errors().end(),
                           [](const std::string& line) { return line.find("express error") != std::string::npos; });
    };
    m.LoadTileMap("");
    // Counted after the load above, so only the line logged by the next load can make the
    // difference of one.
    const auto before = mismatches();
    m.LoadTileMap(name);
    EXPECT_EQ(m.MapWidth, 20);
    EXPECT_EQ(m.Cell(19, 9)[0], 7);
    EXPECT_EQ(mismatches(), before + 1);
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(), "express error"), 1);
    boxes.texts.clear();
  }
}

TEST_F(TileMapTest, BlockingBitsGoTopBitFirstAndSeaBitsLowestBitFirst) {
  TVex_Draw& m = Open();
  // No map is loaded. The size is set by hand because IsBlocked16 treats everything outside it as
  // blocked, and at 640 by 480 the sub-cells reach 1919 and 1439.
  m.MapWidth = 640;
  m.MapHeight = 480;
  struct BitCase {
    int x, y;
    std::size_t byte;
    std::uint8_t bit;
  };
  // Bytes run down the columns: byte = x / 8 * 1441 + y, bit = 0x80 >> x % 8. For (13, 6) that is
  // 1441 + 6 and 0x80 >> 5 = 0x04.
  for (const BitCase& c : {BitCase{0, 0, 0, 0x80}, {7, 0, 0, 0x01}, {8, 0, 1441, 0x80}, {0, 1, 1, 0x80},
                           {1919, 1439, 239 * 1441 + 1439, 0x01}, {13, 6, 1441 + 6, 0x04}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    std::fill(m.Blocking.begin(), m.Blocking.end(), std::uint8_t{0});
    m.Blocking[c.byte] = c.bit;
    EXPECT_TRUE(m.IsBlocked16(c.x, c.y));
    // Every bit of the byte except the tested one is set, so reading a neighbour's bit would be
    // noticed.
    m.Blocking[c.byte] = static_cast<std::uint8_t>(~c.bit);
    EXPECT_FALSE(m.IsBlocked16(c.x, c.y));
    m.Blocking[c.byte] = 0;
    // SetBlocked16 takes pixels, whereas IsBlocked16 takes sub-cell indexes. Adding 15 uses the
    // last pixel column of the sub-cell, which must still hit the same bit.
    m.SetBlocked16(c.x * 16 + 15, c.y * 16, true);
    EXPECT_EQ(m.Blocking[c.byte], c.bit);
  }
  // The sea mask also runs down the columns, but with 480 bytes each and the lowest bit first:
  // byte = x / 8 * 480 + y, bit = 1 << x % 8. Cell (639, 479) is therefore the last byte, 38399,
  // with bit 0x80.
  for (const BitCase& c : {BitCase{0, 0, 0, 0x01}, {7, 0, 0, 0x80}, {8, 0, 480, 0x01}, {0, 1, 1, 0x01},
                           {639, 479, 79 * 480 + 479, 0x80}}) {
    SCOPED_TRACE("sea " + std::to_string(c.x) + "," + std::to_string(c.y));
    std::fill(m.SeaMask.begin(), m.SeaMask.end(), std::uint8_t{0});
    m.SeaMask[c.byte] = c.bit;
    EXPECT_TRUE(m.IsSeaCell(c.x * 48 + 47, c.y * 48));
    m.SeaMask[c.byte] = static_cast<std::uint8_t>(~c.bit);
    EXPECT_FALSE(m.IsSeaCell(c.x * 48, c.y * 48 + 47));
  }
}

TEST_F(TileMapTest, OutsideTheMapIsBlockedAndOutsideTheMaskIsSea) {
  TVex_Draw& m = Open();
  m.MapWidth = 10;
  m.MapHeight = 6;
  std::fill(m.Blocking.begin(), m.Blocking.end(), std::uint8_t{0});
  // A 10 by 6 map has 30 by 18 sub-cells, so 30 and 18 are the first indexes outside and (29, 17),
  // checked next, is the last inside.
  for (auto [sx, sy] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{30, 0}, std::pair{0, 18}})
    EXPECT_TRUE(m.IsBlocked16(sx, sy)) << sx << "," << sy;
  EXPECT_FALSE(m.IsBlocked16(29, 17));
  // Pixels divide toward zero: -1..-15 act on sub-cell 0, -16 and below on nothing.
  m.SetBlocked16(-15, 0, true);
  EXPECT_TRUE(m.IsBlocked16(0, 0));
  m.SetBlocked16(0, -1, false);
  EXPECT_FALSE(m.IsBlocked16(0, 0));
  m.SetBlocked16(-16, 0, true);
  m.SetBlocked16(30 * 16, 0, true);
  // The bit set through -15 was cleared again through -1, so a mask of nothing but zeros proves
  // that the two writes outside the map were dropped.
  EXPECT_EQ(std::count(m.Blocking.begin(), m.Blocking.end(), 0), static_cast<std::ptrdiff_t>(m.Blocking.size()));

  std::fill(m.SeaMask.begin(), m.SeaMask.end(), std::uint8_t{0});
  EXPECT_FALSE(m.IsSeaCell(-1, 0));  // still cell 0
  EXPECT_TRUE(m.IsSeaCell(-48, 0));
  EXPECT_TRUE(m.IsSeaCell(0, -48));
  EXPECT_TRUE(m.IsSeaCell(640 * 48, 0));
  EXPECT_TRUE(m.IsSeaCell(0, 480 * 48));
  // The sea query is bounded by the 640 by 480 mask and not by the map: this map is only 10 by 6,
  // yet the far corner is still answered from the mask.
  EXPECT_FALSE(m.IsSeaCell(639 * 48, 479 * 48));
}

TEST_F(TileMapTest, ShipMaskBitsStayInsideThreeTimesTheMapAndTheMask) {
  TVex_Draw& m = Open();
  m.MapWidth = 10;
  m.MapHeight = 6;
  std::fill(m.SeaMask.begin(), m.SeaMask.end(), std::uint8_t{0});
  m.SetShipMaskBit(29, 17, true);
  // 29 / 8 = 3 selects the byte column and 29 % 8 = 5 the bit, 1 << 5 = 0x20.
  EXPECT_EQ(m.SeaMask[3 * 480 + 17], 0x20);
  EXPECT_TRUE(m.IsSeaCell(29 * 48, 17 * 48));
  for (auto [cx, cy] : {std::pair{30, 0}, std::pair{0, 18}, std::pair{-1, 0}, std::pair{0, -1}}) m.SetShipMaskBit(cx, cy, true);
  m.MapWidth = m.MapHeight = 640;  // three times the map would pass the mask's own edge
  // Column 640 would land on byte 80 * 480 = 38400, one past the end. Row 480 on the next line
  // would land on byte 480, which belongs to cell (8, 0).
  m.SetShipMaskBit(640, 0, true);
  m.SetShipMaskBit(0, 480, true);
  // The one byte that isn't zero is that of (29, 17), so none of the six writes outside the limits
  // left a trace.
  EXPECT_EQ(std::count(m.SeaMask.begin(), m.SeaMask.end(), 0), static_cast<std::ptrdiff_t>(m.SeaMask.size()) - 1);
  m.SetShipMaskBit(29, 17, false);
  EXPECT_EQ(m.SeaMask[3 * 480 + 17], 0);
}

TEST_F(TileMapTest, Map9857TakesItsSeaFromItsOwnFileWithFixedLandCells) {
  WriteArchive("pic/MapMrg5.mrg", {{"9857", Marked(57)}});
  // A decoy: 9857 must not take its sea from the archive. Once the file is removed below, the mask
  // is expected to be entirely zero, without this cell (3, 3).
  WriteArchive("dat/SeaBK1.mrg", {{"9857", SeaMaskEntry({{3, 3}})}});
  Bytes file(38400, '\xFF');
  file += "extra bytes beyond the mask";
  scope.dir().Write("dat/9857.sbk", file);
  TVex_Draw& m = Open();
  m.LoadTileMap("9857");
  EXPECT_EQ(m.MapWidth, 57);
  EXPECT_TRUE(m.CoastAlt);
  // Byte 8736 is 18 * 480 + 96, so it covers cells 144 to 151 of row 96. Bytes 9216 to 9219 are 19
  // * 480 + 96 to 99, cells 152 to 159 of rows 96 to 99. The bytes just before and after these
  // runs must stay sea.
  EXPECT_EQ(m.SeaMask[8736], 0);
  for (std::size_t i = 9216; i <= 9219; ++i) EXPECT_EQ(m.SeaMask[i], 0) << i;
  EXPECT_EQ(m.SeaMask[8735], 0xFF);
  EXPECT_EQ(m.SeaMask[9220], 0xFF);
  EXPECT_FALSE(m.IsSeaCell(144 * 48, 96 * 48));
  EXPECT_FALSE(m.IsSeaCell(159 * 48, 99 * 48));
  EXPECT_TRUE(m.IsSeaCell(160 * 48, 99 * 48));
  EXPECT_TRUE(LoggedAbout("only the first 38400"));

  std::filesystem::remove(scope.dir().path() / "dat" / "9857.sbk");
  // The same map object loads again, so this also shows that the mask from the first load is
  // cleared when the file cannot be found.
  m.LoadTileMap("9857");
  EXPECT_EQ(std::count(m.SeaMask.begin(), m.SeaMask.end(), 0), 38400);
  EXPECT_TRUE(LoggedAbout("9857.sbk is missing"));
  EXPECT_EQ(m.MapWidth, 57) << "the map loads without its sea";
}

TEST_F(TileMapTest, ALongSeaEntryGivesItsFirstBytes) {
  Bytes entry = SeaMaskEntry({{0, 0}});
  entry += Bytes(100, '\xFF');
  WriteArchive("dat/SeaBK.mrg", {{"77", entry}});
  TVex_Draw& m = Open();
  // No map record named 77 was written, only a sea entry, so the mask is loaded even when the
  // record is not found.
  m.LoadTileMap("77");
  EXPECT_TRUE(m.IsSeaCell(0, 0));
  // Of the 38400 mask bytes only the first is nonzero; the 100 appended 0xFF bytes must not show
  // up anywhere.
  EXPECT_EQ(std::count(m.SeaMask.begin(), m.SeaMask.end(), 0), 38399);
}

TEST_F(TileMapTest, BlockedArrivalsMoveToTheirRegionsSafePoint) {
  TVex_Draw& m = Open();
  struct Case {
    std::int32_t map, x, y, toX, toY;
  };
  // Regions are bands of 2112 by 1920 pixels, and the targets are cells times 48. Pixel (2112,
  // 100) falls in band (1, 0) and moves to (3264, 1056). A point in no region, or on a map without
  // a table, keeps its coordinates.
  const Case cases[] = {
      {3000, 2111, 100, 2111, 100},            // the last column of band 0 is in no region
      {3000, 2112, 100, 68 * 48, 22 * 48},     // band (1, 0)
      {1000, 0, 0, 25 * 48, 21 * 48},
      {1000, 12814, 9598, 230 * 48, 178 * 48},  // the last band reaches 12815 (exclusive)
      {1000, 12815, 100, 12815, 100},
      {1000, 100, 9599, 100, 9599},
      {5000, 2 * 2112, 1920, 114 * 48, 59 * 48},
      {6000, 2 * 2112, 0, 110 * 48, 23 * 48},  // its own table: 5000 gives 108
      {5000, 2 * 2112, 0, 108 * 48, 23 * 48},
      {2000, 3 * 2112 + 5, 3 * 1920 + 5, 142 * 48, 143 * 48},
      {4000, 5 * 2112, 4 * 1920, 235 * 48, 183 * 48},
      {6457, 100, 100, 100, 100},  // not one of the six
      {1305, 100, 100, 100, 100},
  };
  for (const Case& c : cases) {
    // The method changes its arguments in place, so each case works on copies and the failure text
    // can still print the starting point.
    std::int32_t x = c.x;
    std::int32_t y = c.y;
    m.RelocateBlockedArrival(c.map, x, y);
    EXPECT_EQ(x, c.toX) << c.map << " " << c.x << "," << c.y;
    EXPECT_EQ(y, c.toY) << c.map << " " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace xv::test
