// The cursor as the game wires it: after a mini-game or on leaving the game room the work,
// practice or furnace cursor comes back, and the furnace hidden for the room is shown again as it
// was; a right press that drops the child's work-place pick ends the map view's search.
#include <gtest/gtest.h>

#include "core/gbk_text.h"
#include "core/item_key.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/game_room/ods_casino.h"
#include "features/game_room/ods_casino_menu.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "support/client/sent_records.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "wired_game.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/tilemap/vex_draw.h"

namespace xv::test {
namespace {

// An item row of the given category added to the wired game's item table.
void DefineItem(std::uint16_t id, std::uint8_t kind) {
  const auto index = static_cast<std::uint16_t>(++ItemCount);
  ItemTable[index].id = id;
  ItemTable[index].kind = kind;
  FillItemIndexMap();
}

// The item, of a category that files it in one of the lists, held and shown in the inventory:
// its cell, none when it is not on the first row.
Tqe_ItemImage* HeldCell(std::uint16_t id, std::uint8_t kind, std::uint16_t value, std::uint8_t sub) {
  DefineItem(id, kind);
  Tqe_Role& role = *Role();
  if (!role.AddItem({id, value, sub}, ItemState::Ready)) return nullptr;
  Tqe_ItemForm& inventory = *InventoryForm();
  inventory.Id = Tqe_Role::ListOfItem(id);
  inventory.RefreshPaging();
  const RoleItemList& list = role.ItemList(inventory.Id);
  int row = 0;
  while (row < list.Length && list.Entries[static_cast<std::size_t>(row)].ItemId != id) ++row;
  return row < 5 ? inventory.ItemCells[static_cast<std::size_t>(row)] : nullptr;
}

// Another character 50 pixels beside the own man.
Tqe_Man& ManBesideOwn(std::int32_t id) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man& other = *men.ManAt(men.AddMan(id));
  other.PlaceAt(men.OwnMan->GetX() + 50, men.OwnMan->GetY(), 0);
  return other;
}

// A world click on the character with the armed pick: what it sent.
std::vector<Bytes> PickCharacter(WiredGame& game, Tqe_Man& character) {
  MenuHandler()->Hit = &character;
  GameCursor()->FireArmedAction(1, 0, 400, 300);
  MenuHandler()->Hit = nullptr;
  return TakeSent(game.Ctrl().Commute());
}

}  // namespace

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

// A summon item without a target puts the target pick on the cursor: the next world click on a
// character within reach asks the server to summon that character with the carried ring.
TEST(CursorLink, TheSummonItemsTargetPickAsksForTheClickedCharacter) {
  WiredGame game(fixture::RecordStage::World);
  constexpr std::uint16_t kRing = 23045;
  constexpr std::int32_t kOther = 900001;
  Tqe_ItemImage* cell = HeldCell(kRing, 12, 0, 200);  // the second list's
  ASSERT_NE(cell, nullptr);
  Tqe_Man& other = ManBesideOwn(kOther);
  TakeSent(game.Ctrl().Commute());

  cell->MouseLeftDown(0, 0, 0);
  Tqe_Cursor& cursor = *GameCursor();
  ASSERT_EQ(cursor.Kind, 101);
  ASSERT_TRUE(cursor.OnArmedAction) << "the pick is armed";
  const std::vector<Bytes> sent = PickCharacter(game, other);
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0], Bytes("\x9B" "3" + PackDWord(kOther) + PackWord(kRing)));
  EXPECT_EQ(cursor.Kind, 0);
}

// The duel card in the arena puts the duel pick on the cursor; the next click on a character
// sends him the duel-card invitation.
TEST(CursorLink, TheDuelCardsPickInvitesTheClickedCharacter) {
  WiredGame game(fixture::RecordStage::World);
  constexpr std::uint16_t kDuelCard = 33780;
  constexpr std::int32_t kOther = 900002;
  Tqe_ItemImage* cell = HeldCell(kDuelCard, 20, 0, 0);  // the third list's
  ASSERT_NE(cell, nullptr);
  SceneCtrl()->MapId = 2807;
  Tqe_Man& other = ManBesideOwn(kOther);
  TakeSent(game.Ctrl().Commute());

  cell->MouseRightDown(0, 0, 0);
  Tqe_Cursor& cursor = *GameCursor();
  ASSERT_EQ(cursor.Kind, 105);
  ASSERT_TRUE(cursor.OnArmedAction) << "the pick is armed";
  const std::vector<Bytes> sent = PickCharacter(game, other);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 4), PackDWord(kOther));
  EXPECT_EQ(CommandForm().DuelKind, 2);
  EXPECT_EQ(cursor.Kind, 0);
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

// A cursor in its carrying stage is suspended by the game room, and stage 2 (the study cursor's
// tool mode) takes up cursor 65 again when the room is left.
TEST(CursorLink, TheGameRoomTakesUpTheToolCursorOfStageTwoAgain) {
  WiredGame game(fixture::RecordStage::World);
  Tqe_Cursor& cursor = *GameCursor();
  cursor.Kind = 0;
  cursor.ActionStage = 2;
  const CommandAction* gameRoom = FindCommandAction(2024);
  ASSERT_NE(gameRoom, nullptr);
  (*gameRoom)(CommandForm());
  EXPECT_EQ(cursor.ActivityMode, 3);
  ASSERT_TRUE(CasinoPortSet().restoreCursor);
  CasinoPortSet().restoreCursor(false);
  EXPECT_EQ(cursor.ShownSlot(), 65);
  EXPECT_EQ(cursor.ActivityMode, 0);
  cursor.ActionStage = 0;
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
