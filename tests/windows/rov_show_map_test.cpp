// The maze map: its cell places (three rows of six, 60 apart, shifted 8 left) and its hit test,
// which takes every mouse position while the map is up so that any press hides it, and nothing in
// a battle.
#include "windows/rov_show_map.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/scene_kinds.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

TEST(RovShowMapTest, CellsLieInThreeRowsOfSix) {
  const std::pair<std::size_t, std::pair<std::int32_t, std::int32_t>> cases[] = {
      {1, {52, 30}}, {6, {352, 30}}, {7, {52, 120}}, {12, {352, 120}}, {13, {52, 210}}, {18, {352, 210}}};
  for (const auto& [k, place] : cases) EXPECT_EQ(Trov_ShowMap::CellPlace(k), place) << k;
}

class ShowMapHitTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    map.SetVisible(true);
  }
  // One frame's paint with the mouse at (x, y): what the map claimed.
  HitObject* PaintWithMouseAt(std::int32_t x, std::int32_t y) {
    Tqe_MenuHandler& menus = *MenuHandler();
    menus.MouseX = x;
    menus.MouseY = y;
    menus.Hit = nullptr;
    map.PaintAndHitTest(menus);
    return menus.Hit;
  }
  ToolkitScope scope;
  Trov_ShowMap map;
};

TEST_F(ShowMapHitTest, TheShownMapTakesEveryMousePositionButNoneInABattle) {
  // The window has no size of its own: the corners of the screen hit it as its picture does.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{799, 599}, std::pair{250, 150}, std::pair{10, 590}})
    EXPECT_EQ(PaintWithMouseAt(x, y), &map) << x << "," << y;
  Scene().SceneKind = kSceneBattle;
  EXPECT_EQ(PaintWithMouseAt(250, 150), nullptr);
  Scene().SceneKind = 1;
  map.SetVisible(false);
  EXPECT_EQ(PaintWithMouseAt(250, 150), nullptr);
}

}  // namespace
}  // namespace xv::test
