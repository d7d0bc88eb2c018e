// The placed objects' table: slots and their high-water mark, the placement of every kind, the
// placing and walking checks, the castles' completion and finishing effect, the wish tree's
// counter and lights.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "features/placed_objects/ods_item_npc.h"
#include "features/stalls/stall_objects.h"

namespace xv {
namespace {

struct ItemNpcManagerTest : ::testing::Test {
  TOds_ItemNpcManager m;
};

TEST_F(ItemNpcManagerTest, SlotsAreReusedAndTheHighWaterMarkFollowsTheHighestOccupiedSlot) {
  for (std::uint32_t id = 1; id <= 4; ++id) EXPECT_EQ(m.AddItemNpc(id, kCampfireKind, 0, 0, 255, 0), static_cast<int>(id - 1));
  EXPECT_EQ(m.HighWater(), 4);
  ASSERT_TRUE(m.RemoveItemNpc(2, kCampfireKind));
  ItemNpc* third = m.ItemNpcAt(2);
  EXPECT_EQ(m.FindFreeSlot(), 1);
  EXPECT_EQ(m.AddItemNpc(9, kCampfireKind, 0, 0, 255, 0), 1);  // the gap first
  EXPECT_EQ(m.ItemNpcAt(2), third);                            // records never move
  // Removing the last occupied slot lowers the mark past the empty ones below it.
  ASSERT_TRUE(m.RemoveItemNpc(3, kCampfireKind));
  ASSERT_TRUE(m.RemoveItemNpc(4, kCampfireKind));
  EXPECT_EQ(m.HighWater(), 2);
  EXPECT_FALSE(m.RemoveItemNpc(4, kCampfireKind));
  EXPECT_EQ(m.ItemNpcAt(-1), nullptr);
  EXPECT_EQ(m.ItemNpcAt(TOds_ItemNpcManager::kItemSlots), nullptr);
}

TEST_F(ItemNpcManagerTest, AFullTableAddsNothing) {
  for (int i = 0; i < TOds_ItemNpcManager::kItemSlots; ++i)
    ASSERT_EQ(m.AddItemNpc(static_cast<std::uint32_t>(i), kWorkAreaKind, 0, 0, 1, 2), i);
  EXPECT_EQ(m.FindFreeSlot(), -1);
  EXPECT_EQ(m.AddItemNpc(99999, kCampfireKind, 0, 0, 255, 0), -1);
  m.Clear();
  EXPECT_EQ(m.HighWater(), 0);
  EXPECT_EQ(m.Count(), 0);
}

TEST_F(ItemNpcManagerTest, EachKindIsPlacedFromTheServersPoint) {
  struct Case {
    std::uint8_t kind, subKind, state;
    std::int32_t left, top, anchorX, anchorY;
    std::uint8_t grade, tiles;
  };
  // Every case at the point (400, 300).
  const std::vector<Case> cases{
      {kCampfireKind, 3, 1, 348, 224, 400, 300, 3, 0},
      {kWishTreeKind, 255, 0, 400, 300, 510, 620, 0, 0},
      {kSandCastleKind, 2, 45, 360, 154, 412, 230, 3, 0},
      {kSandCastleKind, 2, 121, 360, 154, 412, 230, 0, 0},  // past 120: no stage, no body
      {kWorkAreaKind, 1, 1, 304, 80, 304, 315, 0, 1},
      {kWorkAreaKind, 9, 2, 368, 275, 400, 275, 0, 0},
      {kWorkAreaKind, 2, 3, 375, 268, 375, 300, 0, 3},
      {kWorkAreaKind, 1, 4, 375, 268, 375, 300, 0, 3},
      {kStallItemKind, 4, 0, 260, 230, 260, 230, 0, 0},
  };
  for (const Case& c : cases) {
    TOds_ItemNpcManager table;
    const ItemNpc& item = *table.ItemNpcAt(table.AddItemNpc(1, c.kind, 400, 300, c.subKind, c.state));
    const std::string what = std::to_string(c.kind) + "/" + std::to_string(c.state);
    EXPECT_EQ(item.Left, c.left) << what;
    EXPECT_EQ(item.Top, c.top) << what;
    EXPECT_EQ(item.AnchorX, c.anchorX) << what;
    EXPECT_EQ(item.AnchorY, c.anchorY) << what;
    EXPECT_EQ(item.Grade, c.grade) << what;
    EXPECT_EQ(item.TileCount, c.tiles) << what;
  }
  // Trees: one footprint point at the trunk; ore: the point and its two shape points (row 2).
  const ItemNpc& trees = *m.ItemNpcAt(m.AddItemNpc(1, kWorkAreaKind, 400, 300, 1, 1));
  EXPECT_EQ(trees.TilePoints[0].x, (304 + 80) / 16);
  EXPECT_EQ(trees.TilePoints[0].y, (80 + 208) / 16);
  const ItemNpc& ore = *m.ItemNpcAt(m.AddItemNpc(2, kWorkAreaKind, 400, 300, 1, 3));
  EXPECT_EQ(ore.TilePoints[1].x, 360 / 16);
  EXPECT_EQ(ore.TilePoints[1].y, 325 / 16);
  EXPECT_EQ(ore.TilePoints[2].x, 440 / 16);
  EXPECT_EQ(ore.TilePoints[2].y, 330 / 16);
  // A stall's sign by its kind; a stall kind past 10 has none.
  const ItemNpc& stall = *m.ItemNpcAt(m.AddItemNpc(3, kStallItemKind, 400, 300, 10, 0));
  EXPECT_EQ(stall.SignX, 260 + 168);
  EXPECT_EQ(stall.SignY, 230 - 57);
  EXPECT_EQ(stall.SignColour, 0xF800);
  EXPECT_EQ(m.ItemNpcAt(m.AddItemNpc(4, kStallItemKind, 400, 300, 11, 0))->SignX, 0);
}

TEST_F(ItemNpcManagerTest, CastleStagesFollowTheCompletion) {
  const std::vector<std::pair<int, int>> cases{{0, 1}, {20, 1}, {21, 2}, {40, 2}, {60, 3}, {61, 4},
                                               {81, 5}, {99, 5}, {100, 6}, {120, 6}, {121, 0}, {255, 0}};
  for (const auto& [completion, grade] : cases)
    EXPECT_EQ(CastleGradeOfCompletion(static_cast<std::uint8_t>(completion)), grade) << completion;
}

TEST_F(ItemNpcManagerTest, PlacingChecksAndWorkAreaTiles) {
  // A castle at (400, 300): its box centre is (left + 65, top + 65) = (425, 219), half 100.
  m.AddItemNpc(1, kSandCastleKind, 400, 300, 1, 10);
  EXPECT_TRUE(m.IsNearItemNpc(325, 119));   // left and top edges in
  EXPECT_TRUE(m.IsNearItemNpc(524, 318));
  EXPECT_FALSE(m.IsNearItemNpc(525, 219));  // 100 right of the centre: the right edge is out
  EXPECT_FALSE(m.IsNearItemNpc(425, 319));
  m.Clear();
  // Ore: half 90 x 40 around (left + 30, top + 40); trees and water are never near.
  m.AddItemNpc(2, kWorkAreaKind, 400, 300, 1, 3);
  m.AddItemNpc(3, kWorkAreaKind, 1000, 1000, 1, 1);
  EXPECT_TRUE(m.IsNearItemNpc(405 - 90, 308 - 40));
  EXPECT_FALSE(m.IsNearItemNpc(405 + 90, 308));
  EXPECT_FALSE(m.IsNearItemNpc(904, 780));
  // A stall: (left + 15, top + 10)..(left + 265, top + 140) against (x - 125, y)..(x + 125, y + 150).
  m.Clear();
  m.AddItemNpc(4, kStallItemKind, 400, 300, 1, 0);  // left 260, top 230
  EXPECT_TRUE(m.IsNearItemNpc(525 - 249, 100));     // x + 125 = 401 > 275, y + 150 = 250 > 240
  EXPECT_FALSE(m.IsNearItemNpc(150, 100));          // x + 125 = 275: touching is not sharing
  EXPECT_FALSE(m.IsNearItemNpc(400, 370));          // y = top + 140
  // Work-area tiles: five wide and two high from each footprint point; water has none.
  m.Clear();
  m.AddItemNpc(5, kWorkAreaKind, 400, 300, 1, 1);  // the trees' point (24, 18)
  m.AddItemNpc(6, kWorkAreaKind, 800, 800, 9, 2);
  EXPECT_TRUE(m.IsWorkAreaTile(24, 18));
  EXPECT_TRUE(m.IsWorkAreaTile(28, 19));
  EXPECT_FALSE(m.IsWorkAreaTile(29, 18));
  EXPECT_FALSE(m.IsWorkAreaTile(24, 20));
  EXPECT_FALSE(m.IsWorkAreaTile(23, 18));
  EXPECT_FALSE(m.IsWorkAreaTile(800 / 16, 800 / 16));
}

TEST_F(ItemNpcManagerTest, AnotherOrganisationsFinishedCastlePlaysNineStepsThenGoes) {
  const Bytes ours = "Ours";
  const int other = m.AddItemNpc(1, kSandCastleKind, 400, 300, 1, 90);
  const int own = m.AddItemNpc(2, kSandCastleKind, 600, 300, 1, 90);
  m.ItemNpcAt(other)->Name = "Theirs";
  m.ItemNpcAt(own)->Name = ours;
  m.SetItemNpcValue(kSandCastleKind, 1, 100, 100, &ours);
  m.SetItemNpcValue(kSandCastleKind, 2, 100, 100, &ours);
  ItemNpc& castle = *m.ItemNpcAt(other);
  EXPECT_EQ(castle.FloatNumber, 10);
  EXPECT_EQ(castle.Grade, 6);
  EXPECT_TRUE(castle.EffectOn);
  EXPECT_FALSE(m.ItemNpcAt(own)->EffectOn);  // the own organisation's waits for its message
  EXPECT_FALSE(m.RemoveItemNpc(1, kSandCastleKind));  // not while the effect plays
  std::uint32_t now = 0;
  int steps = 0;
  bool gone = false;
  for (; steps < 20 && !gone; ++steps) {
    now += 81;
    EXPECT_FALSE(AnimateItemNpc(castle, now - 1)) << "80 ms are not enough";
    gone = AnimateItemNpc(castle, now);
  }
  EXPECT_EQ(steps, 9);
  ASSERT_TRUE(gone);
  EXPECT_FALSE(castle.EffectOn);
  EXPECT_TRUE(m.RemoveItemNpc(1, kSandCastleKind));
}

TEST_F(ItemNpcManagerTest, TheWishTreeDimsAtItsCounterOf300AndItsLightsChase) {
  ItemNpc& tree = *m.ItemNpcAt(m.AddItemNpc(1000, kWishTreeKind, 0, 0, 255, 0));
  tree.FloatNumber = 299;
  AnimateItemNpc(tree, 1001, &m);
  EXPECT_EQ(tree.FloatNumber, 300);
  EXPECT_EQ(tree.Frame, 1);
  AnimateItemNpc(tree, 5000, &m);  // lights off: nothing moves
  EXPECT_EQ(tree.Frame, 1);
  EXPECT_EQ(tree.FloatNumber, 300);
  // A pattern of n + 1 random lights, or a chase from one end.
  std::vector<int> draws{5, 1, 2, 3, 4, 5, 6};
  std::size_t at = 0;
  m.NewLightPattern([&](int) { return draws[at++]; });
  EXPECT_EQ(m.LitLights, (std::vector<std::uint8_t>{2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(m.ChaseRunning);
  draws = {11, 7};
  at = 0;
  m.NewLightPattern([&](int) { return draws[at++]; });
  EXPECT_EQ(m.LitLights, std::vector<std::uint8_t>{1});
  EXPECT_EQ(m.ChaseDirection, 1);
  m.NextLightStep();
  EXPECT_EQ(m.LitLights, (std::vector<std::uint8_t>{2, 3, 4}));
  m.LitLights = {40};
  m.NextLightStep();
  EXPECT_FALSE(m.ChaseRunning);
  draws = {21, 4};
  at = 0;
  m.NewLightPattern([&](int) { return draws[at++]; });
  EXPECT_EQ(m.LitLights, std::vector<std::uint8_t>{39});
  m.NextLightStep();
  EXPECT_EQ(m.LitLights, (std::vector<std::uint8_t>{38, 39, 40}));
  m.LitLights = {1};
  m.NextLightStep();
  EXPECT_FALSE(m.ChaseRunning);
}

}  // namespace
}  // namespace xv
