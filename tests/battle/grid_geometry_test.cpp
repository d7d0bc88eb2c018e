#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "support/battle/battle_kit.h"
#include "support/world/picture_scene_builder.h"
#include "world/scenemap/lf_scene_handle.h"

namespace xv {
namespace {

TEST(GridGeometry, CornerAndCentreOfTheFirstCellAndItsSteps) {
  std::int32_t X = 0, Y = 0;
  TGU::CellToPoint(X, Y, 0, 0, 0, 0, 384, 256);
  EXPECT_EQ(X, 144);
  EXPECT_EQ(Y, -112);
  EXPECT_EQ(TGU::CornerX(0, 0, 0, 384), 96);
  EXPECT_EQ(TGU::CornerY(0, 0, 0, 256), -128);
  // x one step: 48 right, 16 down; y one step: 48 left, 16 down; the view offset moves all.
  TGU::CellToPoint(X, Y, 0, 1, 10, 20, 384, 256);
  EXPECT_EQ(X, 144 + 48 + 10);
  EXPECT_EQ(Y, -112 + 16 + 20);
  TGU::CellToPoint(X, Y, 1, 0, 0, 0, 384, 256);
  EXPECT_EQ(X, 144 - 48);
  EXPECT_EQ(Y, -112 + 16);
  std::int32_t y = -1, x = -1;
  TGU::ScreenToCell(y, x, 144, -112, 0, 0, 384, 256);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(x, 0);
}

TEST(GridGeometry, PointInCellTestsTheDiamondStrictly) {
  // Cell (0, 0) of a 384 x 256 grid has its corner at (96, -128): vertices (96,-112),
  // (144,-128), (192,-112), (144,-96).
  struct Case {
    std::int32_t px, py;
    bool inside;
  };
  const std::vector<Case> cases = {
      {144, -112, true},   // centre
      {97, -112, true},    // just inside the left vertex
      {96, -112, false},   // the left vertex itself (test 1)
      {191, -112, true},   // just inside the right vertex
      {192, -112, false},  // right bounding edge
      {144, -128, false},  // top vertex (test 2)
      {144, -97, true},    // just above the bottom vertex
      {144, -96, false},   // bottom bounding edge
      {99, -118, false},   // beyond the upper left edge (test 3)
      {120, -120, false},  // on the upper left edge
      {121, -120, true},   // just inside it
      {168, -104, true},   // on the lower right edge, yet inside by the 0.333 slope
      {188, -104, false},  // beyond the lower right edge (test 4)
      {110, -104, false},  // beyond the lower left edge (test 5)
      {178, -104, false},  // beyond the lower right edge (test 6 side)
      {178, -120, false},  // beyond the upper right edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(TGU::PointInCell(0, 0, c.px, c.py, 0, 0, 384, 256), c.inside) << c.px << "," << c.py;
}

TEST(GridGeometry, EveryCentreMapsBackToItsCellAndNearbyPointsStayInIt) {
  struct View {
    std::int32_t ox, oy, W, H;
  };
  for (const View v : {View{0, 0, 384, 256}, View{-130, -45, 1000, 1600}, View{7, 3, 2100, 1700}}) {
    const std::int32_t extent = TGU::GridExtent(v.W, v.H);
    for (std::int32_t y = 0; y <= extent; y += 3)
      for (std::int32_t x = 0; x <= extent; x += 5) {
        std::int32_t X = 0, Y = 0;
        TGU::CellToPoint(X, Y, y, x, v.ox, v.oy, v.W, v.H);
        for (const auto& [dx, dy] : {std::pair{0, 0}, {-40, 0}, {40, 0}, {0, -12}, {0, 12}, {20, 8}, {-20, -8}}) {
          ASSERT_TRUE(TGU::PointInCell(y, x, X + dx, Y + dy, v.ox, v.oy, v.W, v.H));
          const Cell c = TGU::ScreenToCell(X + dx, Y + dy, v.ox, v.oy, v.W, v.H);
          ASSERT_EQ(c, (Cell{x, y})) << "cell " << x << "," << y << " offset " << dx << "," << dy;
        }
      }
  }
}

TEST(GridGeometry, PointsNearEdgesFindTheNeighbourAndEdgePointsKeepTheRoundedCell) {
  // Every pixel of a small field: a point inside some cell's diamond is answered with that cell.
  for (std::int32_t py = -128; py < 40; ++py)
    for (std::int32_t px = 0; px < 384; ++px) {
      const Cell c = TGU::ScreenToCell(px, py, 0, 0, 384, 256);
      bool insideAny = false;
      for (std::int32_t y = 0; y < 12 && !insideAny; ++y)
        for (std::int32_t x = 0; x < 12 && !insideAny; ++x) insideAny = TGU::PointInCell(y, x, px, py, 0, 0, 384, 256);
      if (insideAny) { ASSERT_TRUE(TGU::PointInCell(c.row, c.col, px, py, 0, 0, 384, 256)) << px << "," << py; }
    }
  // The vertex between four cells lies on edges only: the rounded cell stays.
  std::int32_t y = -1, x = -1;
  TGU::ScreenToCell(y, x, 192, -112, 0, 0, 384, 256);
  EXPECT_FALSE(TGU::PointInCell(y, x, 192, -112, 0, 0, 384, 256));
  // x rounds from exactly 0.5 to the even 0.
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
}

TEST(GridGeometry, PointsLeftOfOrAboveTheGridClampToZero) {
  for (const auto& [px, py] : {std::pair{-500, -400}, {0, -300}, {-900, 200}}) {
    std::int32_t y = 0, x = 0;
    TGU::ScreenToCell(y, x, px, py, 0, 0, 384, 256);
    EXPECT_GE(y, 0);
    EXPECT_GE(x, 0);
  }
  const Cell far = TGU::ScreenToCell(-2000, -2000, 0, 0, 384, 256);
  EXPECT_EQ(far, (Cell{0, 0}));
}

TEST(GridGeometry, CellOnScreenBandAndExtent) {
  // Corner x of cell (0, 0) is ox + W/2 - 96: choose ox to place it.
  struct Case {
    std::int32_t cornerX, cornerY, extraRows;
    std::uint8_t screens;
    bool on;
  };
  const std::vector<Case> cases = {
      {-296, 0, 0, 1, true}, {-297, 0, 0, 1, false}, {999, 0, 0, 1, true},  {1000, 0, 0, 1, false},
      {0, -32, 0, 1, true},  {0, -33, 0, 1, false},  {0, 599, 0, 1, true},  {0, 600, 0, 1, false},
      {0, 631, 1, 1, true},  {0, 632, 1, 1, false},  {0, 1199, 0, 2, true}, {0, 0, 0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TGU::CellOnScreen(0, 0, c.cornerX - 96, c.cornerY + 128, 384, 256, c.extraRows, c.screens), c.on)
        << c.cornerX << "," << c.cornerY;
  EXPECT_EQ(TGU::GridExtent(0, 256), 16);
  EXPECT_EQ(TGU::GridExtent(9999, 4015), 250);
  EXPECT_EQ(TGU::GridExtent(0, 4016), 250) << "taller than the state's cells: clamped";
  EXPECT_EQ(TGU::GridExtent(0, 65535), 250);
}

// A scene object in battle-view pixels: its map point plus the view offset, less the grid's left
// and top edges (kept negated beside the offset); its kind is its name as a number mod 1000, an
// unnamed object counting as 0; the count is the scene's object count.
TEST(GridGeometry, SceneObjectsInBattleViewPixels) {
  std::int32_t X = 0, Y = 0, kind = -1;
  std::int16_t count = -1;
  EXPECT_FALSE(TGU::SceneObjectAt(0, X, Y, kind, count)) << "no scene";
  test::PictureSceneBuilder b("p", 400, 400, 2, 2);
  b.Element(3, {0, "1205", 10, 10, 100, 50, 0, 0, 1, 1, 1});
  b.Element(3, {0, "", 10, 10, 10, 20, 0, 0, 1, 1, 1});
  CreateSceneMap().LoadRecord(b.Record(), "p");
  SetBattleState(test::BattleStateBuilder({"..."}).Build());
  TGU_Fight& f = *BattleState();
  f.ViewX = 30;
  f.ViewY = 40;
  f.MapOffsetX = -200;
  f.MapOffsetY = -100;
  ASSERT_TRUE(TGU::SceneObjectAt(0, X, Y, kind, count));
  EXPECT_EQ(X, 100 + 30 - 200);
  EXPECT_EQ(Y, 50 + 40 - 100);
  EXPECT_EQ(kind, 205);
  EXPECT_EQ(count, 2);
  ASSERT_TRUE(TGU::SceneObjectAt(1, X, Y, kind, count));
  EXPECT_EQ(X, 10 + 30 - 200);
  EXPECT_EQ(kind, 0);
  EXPECT_FALSE(TGU::SceneObjectAt(-1, X, Y, kind, count));
  EXPECT_FALSE(TGU::SceneObjectAt(TLF_SceneHandle::kLayerSlots, X, Y, kind, count));
  TakeBattleState().reset();
  DestroySceneMap();
}

}  // namespace
}  // namespace xv
