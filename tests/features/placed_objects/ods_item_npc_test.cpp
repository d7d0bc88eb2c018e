/*
 * Drives the placed-item manager through its free functions and reads the resulting fields back,
 * without comparing drawn pixels. Most tests fetch the shared manager, add items by id and kind,
 * then look at positions, grades, frames or the view's draw list. The manager is global, so the
 * fixture frees it after each test and indexes start again at 0.
 */
#include "features/placed_objects/ods_item_npc.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/qe_gameset.h"
#include "features/stalls/stall_objects.h"
#include "platform/code_page.h"
#include "resources/qe_plain_pic.h"
#include "world/view/qe_map_ctrl.h"
#include "support/world/recording_man_painter.h"

namespace xv {
namespace {

struct ItemNpcDrawingTest : ::testing::Test {
  void TearDown() override { FreeItemNpcManager(); }
};

TEST_F(ItemNpcDrawingTest, CampfirePlacementAndGlowSizeFollowTheFireSize) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  struct Case {
    std::uint8_t size, grade;
  };
  const std::vector<Case> cases{{0, 2}, {1, 3}, {2, 1}, {255, 2}};
  for (const Case& c : cases) {
    // The id is the size plus one, so size 255 becomes id 256 without wrapping, and size 0 becomes
    // id 1, the fire that SetFireState addresses below.
    const int at = m.AddItemNpc(c.size + 1u, 1, 100, 200, 255, c.size);
    const ItemNpc& fire = (*m.ItemNpcAt(at));
    EXPECT_EQ(fire.Grade, c.grade) << int(c.size);
    // The picture's corner is the anchor less (52, 76): 100 - 52 = 48 and 200 - 76 = 124, for each
    // size tried here.
    EXPECT_EQ(fire.Left, 48);
    EXPECT_EQ(fire.Top, 124);
    EXPECT_EQ(fire.AnchorX, 100);
    EXPECT_EQ(fire.AnchorY, 200);
  }
  // A change of size: grade 3 for size 1, else 1.
  m.SetFireState(1, 1);
  EXPECT_EQ(m.ItemNpcAt(0)->Grade, 3);
  m.SetFireState(1, 0);
  EXPECT_EQ(m.ItemNpcAt(0)->Grade, 1);
}

// The stall's owner label shows under the settings' all-names option (as while Ctrl is held).
TEST_F(ItemNpcDrawingTest, TheStallOwnerLabelFollowsTheAllNamesOption) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  Tqe_GameSet& settings = CreateGameSet();
  ItemNpc stall;
  stall.Kind = kStallItemKind;
  stall.Left = 300;
  stall.Top = 200;
  stall.OwnerName = platform::Utf8ToGbk("ann");
  Tqe_PlainPic out;
  for (const bool option : {false, true}) {
    settings.Options[64] = option ? 1 : 0;
    // The painter is not passed to the draw call, so it has to exist before it. A new one per pass
    // keeps the two settings' calls apart.
    test::RecordingManPainter painter;
    DrawItemNpcOverlay(stall, 100, 50, out, m, 0);
    std::vector<std::string> labels;
    for (const test::PaintedCall& c : painter.calls)
      if (c.what == "text" && c.x == 310 && c.y == 80 && c.colour == 0xFFE0) labels.push_back(platform::GbkToUtf8(c.text));
    EXPECT_EQ(labels, option ? std::vector<std::string>{"ann 的摊位"} : std::vector<std::string>{}) << option;
  }
  // TearDown frees just the item manager, so the settings made here are destroyed here.
  DestroyGameSet();
}

TEST_F(ItemNpcDrawingTest, CampfireFramesStepAfterMoreThanTheIntervalAndWrap) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  ItemNpc& fire = (*m.ItemNpcAt(m.AddItemNpc(7, 1, 0, 0, 3, 0)));
  AnimateItemNpc(fire, 120);  // exactly the interval: no step
  EXPECT_EQ(fire.Frame, 0);
  std::uint32_t now = 121;
  // The two frame counters wrap separately: step 4 gives Frame 0 and Frame2 4, step 6 gives Frame
  // 2 and Frame2 0.
  for (int step = 1; step <= 6; ++step, now += 121) {
    AnimateItemNpc(fire, now);
    EXPECT_EQ(fire.Frame, step % 4);
    EXPECT_EQ(fire.Frame2, step % 6);
  }
}

TEST_F(ItemNpcDrawingTest, OnlyItemsAnchoredWithin150PixelsOfTheViewAreListed) {
  TOds_ItemNpcManager& m = EnsureItemNpcManager();
  // View origin (1000, 1000): listed from (850, 850) up to (1950, 1690), right and bottom out.
  m.AddItemNpc(1, 1, 850, 850, 255, 0);
  // One pixel left of the 850 edge; ids 4 and 5 lie exactly on the excluded right and bottom
  // edges.
  m.AddItemNpc(2, 1, 849, 900, 255, 0);
  m.AddItemNpc(3, 1, 1949, 1689, 255, 0);
  m.AddItemNpc(4, 1, 1950, 1000, 255, 0);
  m.AddItemNpc(5, 1, 1000, 1690, 255, 0);
  Tqe_MapCtrl view;
  view.OriginX = 1000;
  view.OriginY = 1000;
  AddItemNpcsToDrawList(view);
  ASSERT_EQ(view.DrawCount, 2);
  std::vector<std::uint32_t> ids;
  for (int i = 0; i < view.DrawCount; ++i) {
    EXPECT_EQ(view.DrawItem(i).Kind, DrawKind::ItemNpc);
    ids.push_back(static_cast<const ItemNpc*>(view.DrawItem(i).Obj)->Id);
  }
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 3}));
}

TEST_F(ItemNpcDrawingTest, TheNightIsDoubleHoursElevenToTwo) {
  // The hours count from 0 and the night runs over the wrap: 10, 11, 0, 1, 2.
  for (std::uint8_t h = 0; h < 12; ++h) EXPECT_EQ(NightDoubleHour(h), h <= 2 || h >= 10) << int(h);
}

}  // namespace
}  // namespace xv
