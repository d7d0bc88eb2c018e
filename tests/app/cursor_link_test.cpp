// The cursor as the game wires it: after a mini-game or on leaving the game room the work,
// practice or furnace cursor comes back, and the furnace hidden for the room is shown again as it
// was; a right press that drops the child's work-place pick ends the map view's search.
#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "features/game_room/ods_casino.h"
#include "features/game_room/ods_casino_menu.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "wired_game.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {

TEST(CursorLink, AMiniGamesEndTakesUpTheWorkOrTheFurnaceAgain) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor& cursor = *GameCursor();
  Tqe_Role& role = *Role();
  ASSERT_TRUE(MiniGameHostPortSet().restoreCursorActivity);
  struct Case {
    std::uint8_t workStep, workKind;
    std::int32_t shown;  // -1: nothing shown
  };
  for (const Case c : {Case{5, 1, 22}, Case{5, 3, 22}, Case{5, 6, -1}, Case{0, 1, -1}}) {
    role.WorkStep = c.workStep;
    role.AutoWorkKind = c.workKind;
    cursor.ApplyCursor(-1);
    MiniGameHostPortSet().restoreCursorActivity(2);
    EXPECT_EQ(cursor.ShownSlot(), c.shown) << int(c.workStep) << "/" << int(c.workKind);
  }
  role.WorkStep = 0;

  Tmir_GoldStoveForm& furnace = EnsureGoldStoveForm();
  MenuHandler()->SetWindowVisible(&furnace, false);
  cursor.Kind = 0;
  MiniGameHostPortSet().restoreCursorActivity(3);
  EXPECT_EQ(cursor.ShownSlot(), 89);
  EXPECT_TRUE(furnace.Visible);
  cursor.Kind = 47;
  MiniGameHostPortSet().restoreCursorActivity(3);
  EXPECT_EQ(cursor.ShownSlot(), 47) << "the practice cursor comes first";
  CloseGoldStoveForm();
}

TEST(CursorLink, TheGameRoomHidesTheFurnaceAndLeavingTheMenuShowsItAgain) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor& cursor = *GameCursor();
  Tmir_GoldStoveForm& furnace = EnsureGoldStoveForm();
  MenuHandler()->SetWindowVisible(&furnace, true);
  cursor.Kind = 0;
  const CommandAction* gameRoom = FindCommandAction(2024);
  ASSERT_NE(gameRoom, nullptr);
  (*gameRoom)(CommandForm());
  EXPECT_EQ(cursor.ActivityMode, 3);
  EXPECT_FALSE(furnace.Visible);
  ASSERT_TRUE(CasinoPortSet().restoreCursor);
  CasinoPortSet().restoreCursor(true);
  EXPECT_TRUE(furnace.Visible);
  EXPECT_EQ(cursor.ShownSlot(), 89);
  EXPECT_EQ(cursor.ActivityMode, 0);
  CloseGoldStoveForm();
}

// The game room is closed to a sailing character and to one riding a cart or ferry.
TEST(CursorLink, TheGameRoomIsRefusedAtSeaAndOnAVehicle) {
  using namespace xv::literals;
  WiredGame game(fixture::RecordStage::World);
  Tqe_Role& role = *Role();
  const CommandAction* gameRoom = FindCommandAction(2024);
  ASSERT_NE(gameRoom, nullptr);
  for (const auto& [ship, cart] : {std::pair{7001, 0}, std::pair{0, 301}}) {
    role.ShipId = static_cast<decltype(role.ShipId)>(ship);
    role.CartId = static_cast<std::uint16_t>(cart);
    Tqe_NoteForm& notes = *NoteForm();
    notes.Notice.Queue.clear();
    (*gameRoom)(CommandForm());
    ASSERT_EQ(notes.Notice.Queue.size(), 1u) << ship << " " << cart;
    EXPECT_EQ(notes.Notice.Queue.front().text, Bytes("目前状态无法使用"_gbk)) << ship << " " << cart;
    EXPECT_EQ(CasinoMenu(), nullptr);
  }
  role.ShipId = 0;
  role.CartId = 0;
}

TEST(CursorLink, ARightPressThatDropsTheChildsWorkPickEndsTheMapViewsSearch) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor& cursor = *GameCursor();
  TVex_Draw* tiles = TileMap();
  ASSERT_NE(tiles, nullptr);
  tiles->ChildWorkTest = true;
  tiles->ChildWorkKind = 2;
  cursor.SetKind(64);
  cursor.Armed = true;
  cursor.CancelArmedAction();
  EXPECT_FALSE(tiles->ChildWorkTest);
  EXPECT_EQ(tiles->ChildWorkKind, -1);
  EXPECT_EQ(cursor.Kind, 0);
}

}  // namespace xv::test
