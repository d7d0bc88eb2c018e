/*
 * Runs the map-file loaders of TGU against small archives written for each test and checks what
 * lands in the battle state. A test writes an archive, calls a loader with a path whose last part
 * names the entry, and reads the cells and tables back through F(). The battle state, the scene
 * map and the ports are process-wide, so the fixture sets up the first two before a test and
 * clears them together with the ports afterwards. Scene data has to be on disk before the scene
 * map is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "fixture_writers/battle_records.h"
#include "support/battle/battle_kit.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/resource_scope.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

using fixture::BattleFilesWriter;

// A scene grid whose cell (row r, column c) holds r, c, r + c and 7, so the transposition shows.
test::PictureSceneGrid MapFilesGrid(std::uint8_t n, std::uint16_t left, std::uint16_t top, std::uint16_t right,
                                    std::uint16_t bottom) {
  // The cells are appended row by row, four bytes each. With n = 3, row 2, column 1 becomes 2, 1,
  // 3, 7.
  test::PictureSceneGrid g{left, top, right, bottom, n, {}};
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c) {
      g.cells += static_cast<char>(r);
      g.cells += static_cast<char>(c);
      g.cells += static_cast<char>(r + c);
      g.cells += '\7';
    }
  return g;
}

// Holds the resource directory and the loader under test, and starts each test with a one-cell
// battle and a fresh scene map.
class BattleMapFilesTest : public ::testing::Test {
 protected:
  BattleMapFilesTest() {
    SetBattleState(test::BattleStateBuilder({"."}).Build());
    CreateSceneMap();
  }
  ~BattleMapFilesTest() override {
    DestroySceneMap();
    TakeBattleState().reset();
    // A test may install a port that captures its own locals by reference; resetting the ports
    // keeps such a callback from outliving them into the next test.
    ResetBattlePorts();
  }
  void Archive(std::string_view path, std::vector<test::MrgEntrySpec> entries) {
    res.dir().Write(path, test::BuildMrgArchive(entries));
  }
  // The scene opens its data archives when it is made.
  void Scenes(std::vector<test::MrgEntrySpec> entries) {
    Archive("dat/WSG.dat", std::move(entries));
    // The scene map made by the constructor predates this archive, so another one must be created
    // to see it.
    CreateSceneMap();
  }
  // Looks the state up on each call, so it stays right after a test swaps in a new state with
  // SetBattleState. A reference kept across such a swap would dangle.
  TGU_Fight& F() { return *BattleState(); }

  // Declared first, so the resource scope exists before the constructor body creates the scene map
  // and is destroyed after gu.
  test::ResourceScope res;
  TGU gu;
};

// A record is row, column, kind and one byte: {3, 4, 700, 2} puts marker 700 and camp 2 on cell
// (3, 4). Row or column 150 is the last one that marks a cell, while the table also keeps records
// beyond it. The 300 equal records of entry 502 run past the table's last slot, 249.
TEST_F(BattleMapFilesTest, PlacementsMarkCellsBelow151AndStopAfterKindZeroOr250Records) {
  Archive("rol/Rol.mrg", {{"500", BattleFilesWriter::PlacementEntry({{3, 4, 700, 2}, {151, 5, 701, 1}, {6, 150, 702, 1},
                                                                      {0, 0, 0, 0}, {9, 9, 703, 1}})},
                          {"501", BattleFilesWriter::PlacementEntry({{1, 1, 0, 5}, {2, 2, 704, 1}})},
                          {"502", BattleFilesWriter::PlacementEntry(std::vector<fixture::PlacementBytes>(300, {2, 2, 9, 1}))}});
  // The leading folder and the extension play no part in finding entry 500.
  gu.LoadPlacementTable("x\\rol\\500.xxx");
  EXPECT_EQ(F().Cell(3, 4).NpcMarker, 700);
  EXPECT_EQ(F().Cell(3, 4).NpcCamp, 2);
  EXPECT_EQ(F().Placements[1].Kind, 701) << "row 151 stays in the table";
  EXPECT_EQ(F().Cell(6, 150).NpcMarker, 702);
  EXPECT_EQ(F().Placements[4].Kind, 0) << "nothing after the end record";
  EXPECT_EQ(F().Cell(9, 9).NpcMarker, 0);

  // A fresh state, because slot 1 still holds kind 701 from the first load and would hide whether
  // the second record was read.
  SetBattleState(test::BattleStateBuilder({"."}).Build());
  gu.LoadPlacementTable("rol\\501.xxx");
  EXPECT_EQ(F().Placements[0].Byte, 5);
  EXPECT_EQ(F().Placements[1].Kind, 0) << "a first record of kind 0 fills slot 0 only";
  EXPECT_EQ(F().Cell(1, 1).NpcCamp, 5);

  gu.LoadPlacementTable("rol\\502.xxx");
  EXPECT_EQ(F().Placements[249].Kind, 9);

  // 77 occurs in none of the entries, so it survives only if the failed load leaves the table
  // alone.
  F().Placements[0].Kind = 77;
  gu.LoadPlacementTable("rol\\999.xxx");
  EXPECT_EQ(F().Placements[0].Kind, 77) << "a missing entry changes nothing";
}

// Both entries are longer than what may be taken from them. Talk record i carries speaker i + 1
// and text 42000 + i, so slot 63 must read 64 and 42063. The 31 bytes of 0xFF behind the three
// tactics records would show up in slot 3 if the loader took an incomplete record.
TEST_F(BattleMapFilesTest, TalkAndTacticsFillTheirSlotsUpToTheTable) {
  std::vector<fixture::TalkBytes> lines;
  for (int i = 0; i < 100; ++i) lines.push_back({static_cast<std::uint16_t>(i + 1), 42000 + i});
  Archive("rol/Tlk.mrg", {{"77", BattleFilesWriter::TalkEntry(lines) + "abc"}});
  Archive("rol/Beh.mrg", {{"77", BattleFilesWriter::TacticsEntry(3) + Bytes(31, '\xFF')}});
  gu.LoadDialogueTable("rol\\77.xxx");
  EXPECT_EQ(F().TalkLines[63].Speaker, 64);
  EXPECT_EQ(F().TalkLines[63].Text, 42063);
  gu.LoadTacticsTable("rol\\77.xxx");
  EXPECT_EQ(F().Tactics[2].Reserved13[18], 3);
  EXPECT_EQ(F().Tactics[3].SearchRange, 0) << "a short tail is no record";
}

// Both scenes carry the number 1234 and differ in the leading g, so the loaded name has to be
// checked beside the number. The expected field size is the span of the grid's bounds plus 100:
// 484 - 100 + 100 = 484 wide and 306 - 50 + 100 = 356 high, and 100 by 100 for the all-zero
// bounds.
TEST_F(BattleMapFilesTest, SceneEntryLoadsTheSceneAndCopiesItsGridTransposed) {
  Scenes({{"g1234", test::PictureSceneBuilder("ground", 800, 600, 2, 2)
                        .Grid(MapFilesGrid(4, 0, 0, 10, 10))
                        .Grid(MapFilesGrid(6, 100, 50, 484, 306))
                        .Record()},
          {"1234", test::PictureSceneBuilder("plain", 800, 600, 2, 2).Grid(MapFilesGrid(3, 0, 0, 0, 0)).Record()}});
  struct Case {
    const char* entry;
    std::string sceneName;
    std::uint8_t grid;
    const char* loaded;
    std::int32_t width, height, extent;
  };
  const std::vector<Case> cases = {{"1", "g1234", 1, "g1234", 484, 356, 6}, {"2", "1234", 0, "1234", 100, 100, 3}};
  for (const Case& c : cases) {
    Archive("rol/Sce.mrg", {{c.entry, BattleFilesWriter::SceneEntry(c.sceneName, c.grid)}});
    SetBattleState(test::BattleStateBuilder({"."}).Build());
    ASSERT_TRUE(gu.LoadSceneGrid(std::string("rol\\") + c.entry + ".xxx")) << c.entry;
    EXPECT_EQ(SceneMap()->CurrentName(), c.loaded);
    EXPECT_EQ(F().SceneNumber, 1234);
    EXPECT_EQ(gu.BattleGridNumber, c.grid);
    EXPECT_EQ(F().FieldWidth, c.width);
    EXPECT_EQ(F().FieldHeight, c.height);
    EXPECT_EQ(F().GridMax, c.extent);
  }
  // The last case's grid: battle cell (x, y) is scene row x, column y.
  EXPECT_EQ(F().MapOffsetX, 0);
  // Ground takes the row first, so this is x 2, y 1 and comes from scene row 2, column 1, which
  // holds 2, 1, 3, 7. Without the transposition the first two values would change places; the sum
  // cannot show it.
  EXPECT_EQ(F().Ground(1, 2).OnField, 2);
  EXPECT_EQ(F().Ground(1, 2).Blocked, 1);
  EXPECT_EQ(F().Ground(1, 2).ExitCell, 3);
  EXPECT_EQ(F().Ground(1, 2).StepCost, 7);
}

TEST_F(BattleMapFilesTest, ABadSceneEntryRefusesTheMap) {
  Scenes({{"g5555", test::PictureSceneBuilder("ground", 800, 600, 2, 2).Grid(MapFilesGrid(251, 0, 0, 0, 0)).Record()}});
  Archive("rol/Sce.mrg", {{"1", BattleFilesWriter::SceneEntry("g5555", 10)},
                          {"2", BattleFilesWriter::SceneEntry("gx1", 0)},
                          {"3", Bytes("\3g55")},
                          {"4", BattleFilesWriter::SceneEntry("g5555", 0)}});
  // A marker value: it must survive the three refusals, which shows that a refused entry leaves
  // the field size alone.
  F().FieldWidth = 5;
  EXPECT_FALSE(gu.LoadSceneGrid("rol\\1.xxx")) << "grid number 10";
  EXPECT_FALSE(gu.LoadSceneGrid("rol\\2.xxx")) << "no number";
  EXPECT_FALSE(gu.LoadSceneGrid("rol\\3.xxx")) << "short entry";
  EXPECT_EQ(F().FieldWidth, 5);
  EXPECT_TRUE(gu.LoadSceneGrid("rol\\4.xxx"));
  EXPECT_EQ(F().GridMax, 250) << "an extent of 251 is clamped to the state's cells";
}

// Units belong to the player when their OwnerId equals the Id in side-1 slot 0. Slots 5 and 7 both
// qualify, and the lower slot wins.
TEST_F(BattleMapFilesTest, TheMercenaryTacticGoesToTheFirstOwnedUnitOnly) {
  F().Side1[0].Id = 55;
  F().Side2[3] = Human{};
  F().Side2[3].InUse = 1;
  F().Side2[3].OwnerId = 56;
  gu.SetOwnUnitTactic(4);
  EXPECT_EQ(F().Side2[3].AiMode, 0) << "no unit of the player: nothing changes";
  F().Side2[5].InUse = 1;
  F().Side2[5].OwnerId = 55;
  F().Side2[7].InUse = 1;
  F().Side2[7].OwnerId = 55;
  std::vector<int> rebuilt;
  // Stands in for the rebuild of a tactics slot and fills it with bytes of 9. Finding 9 in the
  // unit's TacticsCopy afterwards proves that the copy is taken after the rebuild.
  BattlePortSet().initFighterTactics = [&](int slot) {
    rebuilt.push_back(slot);
    std::memset(static_cast<void*>(&F().Tactics[static_cast<std::size_t>(slot)]), 9, sizeof(FighterTactics));
  };
  gu.SetOwnUnitTactic(4);
  EXPECT_EQ(F().Side2[5].AiMode, 4);
  EXPECT_EQ(F().Side2[7].AiMode, 0);
  EXPECT_EQ(rebuilt, std::vector<int>{5});
  EXPECT_EQ(F().Side2[5].TacticsCopy.Reserved13[18], 9);
}

}  // namespace
}  // namespace xv
