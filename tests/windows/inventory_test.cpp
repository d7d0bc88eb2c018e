// The inventory window and its cells: paging, drops and their refusals, block reasons, the
// hot-key quantity, the hover tooltip, and item use's guards and dispatch rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/stage_parts.h"
#include "core/battle_presence.h"
#include "core/effect_table.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "core/single_instance.h"
#include "windows/choice_list_table.h"
#include "messages/mini_game_ports.h"
#include "world/mir_high_level_skill.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "screens/effect_manager.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/common/temp_dir.h"
#include "support/core/counted_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/ods_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/hot_key_use.h"
#include "windows/item_list_choices.h"
#include "windows/item_use.h"
#include "windows/ods_bonus.h"
#include "windows/qe_item_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// An id means something here only once a DefineItemRows call gives it a row. The derived fixtures
// below call it again with their own lists and repeat the ids they still use, so a test that needs
// an id in such a fixture must find it in that fixture's list.
constexpr std::uint16_t kInvSword = 11001;     // list 1, slot 6
constexpr std::uint16_t kInvNoSlot = 11002;    // list 1, not wearable
constexpr std::uint16_t kInvMedicine = 28001;  // list 3, category 20
constexpr std::uint16_t kInvPractice = 28285;  // list 3, barred to merchants
constexpr std::uint16_t kInvFreePractice = 28280;
constexpr std::uint16_t kInvArenaPill = 48016;
constexpr std::uint16_t kInvPracticePill = 28203;
constexpr std::uint16_t kInvBattleOnly = 28270;
constexpr std::uint16_t kInvSummon = 23045;    // list 2
constexpr std::uint16_t kInvToken = 37186;     // list 3, never linked
constexpr std::uint16_t kInvTalismanCure = 28169;
constexpr std::uint16_t kInvDuelCard = 33780;  // list 3
constexpr std::uint16_t kInvBook = 31001;      // list 3, category 25


// The base of the inventory tests: a real window in a real window manager, with the outside world
// replaced by hooks and ports. A test acts on cells, then reads three records: the messages queued
// for the server, the notices shown and the ids whose tooltips were asked for.
class InventoryTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    DefineItemRows({{.id = kInvSword, .kind = 5, .slot = 6},
                    {.id = kInvNoSlot, .kind = 5},
                    {.id = kInvMedicine, .kind = 20},
                    {.id = kInvPractice, .kind = 20},
                    {.id = kInvFreePractice, .kind = 20},
                    {.id = kInvArenaPill, .kind = 20},
                    {.id = kInvPracticePill, .kind = 20},
                    {.id = kInvBattleOnly, .kind = 20},
                    {.id = kInvSummon, .kind = 12},
                    {.id = kInvToken, .kind = 20},
                    {.id = kInvTalismanCure, .kind = 20},
                    {.id = kInvDuelCard, .kind = 20},
                    {.id = kInvBook, .kind = 25}});
    StageCtrl()->EnterStage(kStageLogin);
    CreateGameSet();
    // Whatever entering the login stage and creating the game set put in the queues is thrown away
    // here, so that a test's first Sent() returns only what the test itself caused.
    StageCtrl()->Commute().ClearSendQueues();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    menus = MenuHandler();
    form = std::make_unique<Tqe_ItemForm>();
    // The window manager gets a plain pointer while the test keeps the ownership, so the window
    // has to be taken out of the manager before the form is destroyed.
    menus->AddWindow(form.get());
    // The neutral place most tests start from. The scene's map and the character's own map are two
    // separate values, and different rules read them: the jail check follows the own map, the quiz
    // check the scene's. A test that moves the player must set the one its rule reads.
    Scene().MapId = 1000;
    Scene().SceneKind = 0;
    Own().SetMapId(1000);
    // Records the id instead of drawing a tooltip, and holds each call to a price of -1. The
    // lambda writes into this fixture, so TearDown takes the hook out before the fixture goes.
    SetItemInfoHook([this](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t, std::int32_t, std::int32_t price) {
      tooltips.push_back(id);
      EXPECT_EQ(price, -1);
    });
  }
  // The hooks and ports go first because their lambdas point into the fixture or at a test's
  // locals. Then the window leaves the manager and is destroyed, and the base fixture is torn down
  // last, after the game set.
  void TearDown() override {
    SetItemInfoHook(nullptr);
    SetBattleExistsHook(nullptr);
    InventoryPortSet() = {};
    ItemUsePortSet() = {};
    menus->RemoveWindow(form.get());
    form.reset();
    DestroyGameSet();
    WorldTest::TearDown();
  }
  // Puts the item in its list and returns the row.
  int Hold(std::uint16_t id, ItemState state = ItemState::Ready, std::uint16_t value = 0, std::uint8_t sub = 0) {
    EXPECT_TRUE(OwnRole().AddItem({id, value, sub}, state));
    const RoleItemList& list = OwnRole().ItemList(Tqe_Role::ListOfItem(id));
    // Searched from the end, so that with several entries of the same id the last one is returned.
    // Two medicines held one after the other thus give two different rows.
    for (int i = list.Length - 1; i >= 0; --i)
      if (list.Entries[static_cast<std::size_t>(i)].ItemId == id) return i;
    // Reached only when the item is not in its list. Callers use the result as a cell index
    // without a check, so a failed AddItem shows first as the failed expectation above.
    return -1;
  }
  void ShowTab(int tab) {
    // Setting Id alone would leave the paging of the previous tab. RefreshPaging brings the first
    // row back into range for the list, and on some maps it also writes another tab into Id.
    form->Id = tab;
    form->RefreshPaging();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    // Copied before the queue is emptied. Reading therefore consumes: a second call returns just
    // the messages sent since the first, and a bare call serves to discard what a setup step sent.
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  std::vector<Bytes> Notes() {
    std::vector<Bytes> texts;
    // The colour of a notice is dropped, so these tests compare texts only. As with Sent(),
    // reading empties the record.
    for (const auto& [text, colour] : services.Notes) texts.push_back(text);
    services.Notes.clear();
    return texts;
  }
  // A right press on the cell that shows `row` of the active tab (the first row is scrolled
  // there).
  void RightPress(int row) {
    // Five cells make a row. For list row 7 the window is scrolled to first row 7 / 5 = 1 and cell
    // 7 % 5 = 2 is pressed, which reads entry 1 * 5 + 2 = 7 again. The cell is thus one of the top
    // line whatever the row.
    form->FirstRow[static_cast<std::size_t>(form->ActiveTab() - 1)] = row / 5;
    form->ItemCells[static_cast<std::size_t>(row % 5)]->MouseRightDown(0, 0, 0);
  }
  // A right press on the row: the one notice it shows (none for an empty text) and whether it
  // sent one use request.
  void ExpectUse(int row, std::string_view note, bool used) {
    RightPress(row);
    const std::vector<Bytes> notes = Notes();
    if (note.empty())
      EXPECT_EQ(notes, std::vector<Bytes>{});
    else
      EXPECT_EQ(notes, std::vector<Bytes>{Bytes(note)});
    const std::vector<Bytes> sent = Sent();
    // A use counts only as exactly one message with the code 0x0B. A press that sends two
    // messages, as the guardian item 37162 does, compares as not used here and has to be checked
    // with RightPress and Sent.
    EXPECT_EQ(sent.size() == 1 && static_cast<std::uint8_t>(sent[0][0]) == 0x0B, used);
  }
  void InBattle(std::optional<int> kind) {
    // No value means no battle at all, a number means a battle of that kind. Both hooks have to
    // agree, since one rule may ask whether a battle exists and another which kind it is. The kind
    // is captured by value, so the lambdas outlive this call.
    SetBattleExistsHook([kind] { return kind.has_value(); });
    RoleHookSet().runningBattleKind = [kind] { return kind; };
  }

  ToolkitScope scope;
  Tqe_MenuHandler* menus = nullptr;
  // Owned by the test; the window manager holds a plain pointer to it between SetUp and TearDown.
  std::unique_ptr<Tqe_ItemForm> form;
  std::vector<std::uint16_t> tooltips;
};

// Status 10 on: the shown window hides and lets go of the item it carries, dropping it nowhere.
TEST_F(InventoryTest, StatusTenHidesTheWindowAndLetsGoOfTheCarriedItem) {
  Hold(kInvSword);
  form->Open();
  ShowTab(1);
  ASSERT_TRUE(form->Visible);
  Tqe_ItemImage& cell = *form->ItemCells[0];
  cell.MouseLeftDown(0, 0, 0);
  // Without this the checks below would pass for a press that had never started a drag.
  ASSERT_EQ(menus->DragWidget, &cell);
  form->HideLettingGo();
  EXPECT_FALSE(form->Visible);
  EXPECT_EQ(menus->DragWidget, nullptr);
  EXPECT_FALSE(cell.Dragging);
  EXPECT_TRUE(Sent().empty()) << "nothing was dropped";
  // The item is still in list 1, so letting go cancels the drag without taking the item from the
  // character.
  EXPECT_EQ(OwnRole().ItemList(1).Count, 1);
}

TEST_F(InventoryTest, PagingKeepsEveryFirstRowWithinTheList) {
  struct Case {
    int entries;
    // The list can be scrolled until its last used row is the first one shown. 6 entries fill rows
    // 0 and 1, so the last first row is 1; 20 entries fill rows 0 to 3, giving 3. An empty list
    // gives 0 and not -1.
    int lastFirstRow;
  } const cases[] = {{0, 0}, {5, 0}, {6, 1}, {20, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries);
    // Only the length is set and the entries stay empty, because paging goes by the length alone.
    OwnRole().ItemList(3).Length = c.entries;
    // Row 9 lies past the end in each case, so the refresh has to pull the first row back to the
    // last allowed one.
    form->FirstRow[2] = 9;
    ShowTab(3);
    EXPECT_EQ(form->LastFirstRow[2], c.lastFirstRow);
    EXPECT_EQ(form->FirstRow[2], c.lastFirstRow);
    EXPECT_EQ(form->ScrollBar->RangeMax, c.lastFirstRow);
  }
  // On maps 1750 and 1751 the third and fourth tabs fall back to the first.
  Scene().MapId = 1750;
  ShowTab(4);
  // The fallback is written into Id itself, so after a refresh the window really is on the first
  // tab and does not merely show its items.
  EXPECT_EQ(form->Id, 1);
}

TEST_F(InventoryTest, GroundLimitsFollowTheSceneKindAndMap) {
  struct Case {
    std::uint8_t sceneKind;
    std::uint16_t map;
    // Each limit is tested from both sides: with 698 items lying the drop is allowed and with 699
    // it is refused, and likewise 358 and 359, then 78 and 79 on map 12301. A changed comparison
    // would therefore fail one of the pair. Scene kind 2 lets the drop through even at 5000.
    int lying;
    bool allowed;
  } const cases[] = {{0, 1000, 698, true},   {0, 1000, 699, false}, {1, 12300, 358, true}, {1, 12300, 359, false},
                     {1, 12301, 78, true},   {1, 12301, 79, false}, {2, 1000, 5000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lying);
    Scene().SceneKind = c.sceneKind;
    Scene().MapId = c.map;
    // The port is set anew for each case because its lambda refers to the current case.
    InventoryPortSet().groundItemCount = [&c] { return c.lying; };
    EXPECT_EQ(form->CanDropOnGround(1), c.allowed);
  }
}

TEST_F(InventoryTest, GroundDropsRefuseInOrderAndKeepSummonItems) {
  ShowTab(3);
  const int row = Hold(kInvMedicine);
  Tqe_ItemImage& cell = *form->ItemCells[static_cast<std::size_t>(row)];
  // Three reasons to refuse hold at the same time from here on: too many items on the ground, the
  // cart and the jail map. They are lifted one by one, and the notice that changes each time
  // proves the order in which they are checked.
  InventoryPortSet().groundItemCount = [] { return 699; };
  OwnRole().CartId = 5;
  Own().SetMapId(1802);
  // A drop with no target widget is a drop on the ground; a cell as the target would mean
  // equipping or the pouch.
  form->OnCellDropped(cell, nullptr);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("被关在监狱内的玩家，请维护狱中环境清洁，谢谢合作"_gbk)});
  Own().SetMapId(1000);
  form->OnCellDropped(cell, nullptr);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("为维护公共卫生，请勿乱丢东西"_gbk)});
  OwnRole().CartId = 0;
  form->OnCellDropped(cell, nullptr);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("地上物太多，暂时无法丢弃"_gbk)});
  InventoryPortSet().groundItemCount = [] { return 698; };
  form->OnCellDropped(cell, nullptr);
  EXPECT_TRUE(Notes().empty());
  const std::vector<Bytes> sent = Sent();
  // The three refused drops sent nothing either: the queue was not read in between, so a message
  // of theirs would be counted here.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0D);

  // A summon item of the second tab is not dropped, and nothing says so.
  ShowTab(2);
  const int summonRow = Hold(kInvSummon, ItemState::Ready, 1, 1);
  // This test paints no frame, so the picture id the cell would show is set by hand before the
  // drop.
  form->ItemCells[static_cast<std::size_t>(summonRow)]->Picture = kInvSummon;
  form->OnCellDropped(*form->ItemCells[static_cast<std::size_t>(summonRow)], nullptr);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  // During a battle a drop on the ground does nothing.
  InBattle(1);
  // A cell reads the list of the active tab, so going back to tab 3 makes the same cell stand for
  // the medicine again. Otherwise the silence below could come from the summon item's rule and not
  // from the battle.
  ShowTab(3);
  form->OnCellDropped(cell, nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryTest, DropsOnCellsEquipAndPouchOnlyWithThePouch) {
  ShowTab(1);
  const int row = Hold(kInvSword);
  Tqe_ItemImage& cell = *form->ItemCells[static_cast<std::size_t>(row)];
  // The character holds no pouch item, so a drop on a pouch cell ends without a request.
  form->OnCellDropped(cell, form->PouchCells[0]);
  EXPECT_TRUE(Sent().empty());
  form->OnCellDropped(cell, form->EquipCells[4]);  // slot 6, without a pouch
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The same code a right press on the sword sends in the equipment test further down: dropping
  // and pressing both end in an equip request.
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x15);
}

TEST_F(InventoryTest, BlockReasonsGiveTheFirstStateThatHolds) {
  InventoryPortSet().riding = [] { return true; };
  // Riding and being on a ship hold together here. The answer 1 shows that riding is looked at
  // first, and the ship's 3 appears only when the riding port is taken away.
  OwnRole().ShipId = 3;
  EXPECT_EQ(form->BlockReason(1), 1);
  InventoryPortSet().riding = nullptr;
  EXPECT_EQ(form->BlockReason(1), 3);
  OwnRole().ShipId = 0;
  Scene().SceneKind = 2;
  EXPECT_EQ(form->BlockReason(1), 4);
  // The scene kind is still 2. The same scene that gives reason 4 for argument 1 gives none for 3
  // and 2, so the reason depends on the argument as well as on the state.
  EXPECT_EQ(form->BlockReason(3), 0);
  EXPECT_EQ(form->BlockReason(2), 0);
  InventoryPortSet().mercenaryOut = [] { return true; };
  // A mercenary that is out and a party id are set together, and with both in place argument 2 is
  // blocked with reason 4 although it was free two checks above.
  OwnRole().SetPartyId(9);
  EXPECT_EQ(form->BlockReason(2), 4);
}

TEST_F(InventoryTest, QuantityOfFiveOverThreeFreeEntriesPlacesThree) {
  for (int i = 0; i < 3; ++i) Hold(kInvMedicine);
  // The fourth medicine is waiting for the answer to its use and may not go on a key. Of the 5
  // asked for, the 3 ready entries are placed, and the shortage neither fails the call nor takes
  // the pending one.
  Hold(kInvMedicine, ItemState::UsePending);
  form->ItemId = kInvMedicine;
  form->ItemCount = 3;
  GameSet()->CurrentHotKeyPage = 7;
  form->PutItemsOnHotKeys(true, 5);
  int onKeys = 0;
  for (const HotKeyRecord& r : OwnRole().HotKeys) onKeys += r.ItemId == kInvMedicine ? 1 : 0;
  EXPECT_EQ(onKeys, 3);
  // Placing may turn to other pages on its way, so the page shown before has to be shown again
  // afterwards.
  EXPECT_EQ(GameSet()->CurrentHotKeyPage, 7);
}

TEST_F(InventoryTest, QuantityThatSpillsOntoTheNextPageReturnsToTheStartingPage) {
  // Page 1 is full, so the placed entries go on to page 2; the bar shows page 1 again after.
  GameSet()->CurrentHotKeyPage = 1;
  // Fills each key of the shown page with another item, so that there is no free key for the
  // medicines on page 1.
  for (HotKeyRecord& r : OwnRole().HotKeys) r = {.ItemId = kInvSword, .Amount = 1, .Page = 1};
  Hold(kInvMedicine);
  Hold(kInvMedicine);
  form->ItemId = kInvMedicine;
  form->ItemCount = 2;
  form->PutItemsOnHotKeys(true, 2);
  EXPECT_EQ(GameSet()->CurrentHotKeyPage, 1);
  // OwnRole().HotKeys holds the shown page. Finding the swords there again proves that the
  // contents of page 1 came back along with its number.
  for (const HotKeyRecord& r : OwnRole().HotKeys) EXPECT_EQ(r.ItemId, kInvSword);
  int onPage2 = 0;
  // The stored pages count from 0, so index 1 is page 2.
  for (const HotKeyRecord& r : GameSet()->HotKeyPages[1]) onPage2 += r.ItemId == kInvMedicine ? 1 : 0;
  EXPECT_EQ(onPage2, 2);
}

TEST_F(InventoryTest, TooltipShowsOnceAfterMoreThan400MsOfRestOnAUsableEntry) {
  ShowTab(3);
  const int row = Hold(kInvMedicine);
  Hold(kInvMedicine, ItemState::OfferedForSale);  // present but not usable
  // With an empty list before them the two medicines stand in rows 0 and 1, which are also the
  // first two cells of the unscrolled tab.
  Tqe_ItemImage& cell = *form->ItemCells[static_cast<std::size_t>(row)];
  Tqe_ItemImage& unusable = *form->ItemCells[static_cast<std::size_t>(row + 1)];
  cell.MouseEnter();
  unusable.MouseEnter();
  // A rest of exactly 400 is still too short; the single tick added below makes it 401 and the
  // tooltip appears. The time runs from MouseEnter, and the paint is what notices that it has
  // passed.
  FrameClock += 400;
  cell.Paint();
  unusable.Paint();
  EXPECT_TRUE(tooltips.empty());
  EXPECT_TRUE(unusable.Inactive);
  // An entry offered for sale stays in the list, yet its cell is inactive and shows picture 0 like
  // an empty one, so resting on it never asks for a tooltip.
  EXPECT_EQ(unusable.Picture, 0);
  FrameClock += 1;
  cell.Paint();
  unusable.Paint();
  EXPECT_EQ(tooltips, std::vector<std::uint16_t>{kInvMedicine});
  cell.Paint();
  // One rest gives one tooltip, however many frames are painted after it.
  EXPECT_EQ(tooltips.size(), 1u);
  // A press ends the rest.
  cell.MouseLeave();
  cell.MouseEnter();
  // Leaving and entering again began a new rest, and the press ends it. That is why the 500 that
  // follow, more than enough by themselves, show nothing.
  cell.MouseLeftDown(0, 0, 0);
  FrameClock += 500;
  cell.Paint();
  EXPECT_EQ(tooltips.size(), 1u);
}

// A dragged cell draws no icon of its own: it hands its item to the window manager, whose paint
// draws the icon at the mouse.
TEST_F(InventoryTest, ADraggedCellHandsItsItemToTheWindowManager) {
  ShowTab(3);
  Tqe_ItemImage& cell = *form->ItemCells[static_cast<std::size_t>(Hold(kInvMedicine))];
  cell.Paint();
  cell.MouseLeftDown(0, 0, 0);
  ASSERT_TRUE(cell.Dragging);
  EXPECT_NE(dynamic_cast<const ItemCellWidget*>(menus->DragWidget), nullptr);
  // Cleared so that the value found after the next paint can only have come from that paint.
  menus->DragItemId = 0;
  cell.Paint();
  EXPECT_EQ(menus->DragItemId, kInvMedicine);
  // Ends the drag, so that the window manager does not go into teardown still holding a cell.
  cell.MouseLeftUp(0, 0, 0);
  menus->DragItemId = 0;
}

TEST_F(InventoryTest, ItemLinksAreRefusedForUnlinkableIds) {
  std::vector<Bytes> links;
  InventoryPortSet().chatTakesItemLink = [] { return true; };
  InventoryPortSet().insertChatLink = [&links](std::string_view link) { links.emplace_back(link); };
  ShowTab(3);
  // The value's two bytes differ, so the link checked below also fixes their order.
  const int row = Hold(kInvMedicine, ItemState::Ready, 0x0102, 3);
  form->ItemCells[static_cast<std::size_t>(row)]->MouseLeftDown(platform::ssCtrl, 0, 0);
  ASSERT_EQ(links.size(), 1u);
  // After a zero byte come the id, the value and the sub-value, low byte first: 28001 is 0x6D61
  // and gives 61 6D, 0x0102 gives 02 01, and 3 gives 03. The length is passed because the text
  // starts with a zero byte, at which a C string would end.
  EXPECT_EQ(links[0], Bytes("\x00\x61\x6d\x02\x01\x03", 6));
  EXPECT_TRUE(Notes().empty());
  const int token = Hold(kInvToken);
  Tqe_ItemImage& tokenCell = *form->ItemCells[static_cast<std::size_t>(token)];
  tokenCell.Paint();
  tokenCell.MouseLeftDown(platform::ssCtrl, 0, 0);
  // Still the one link from the medicine: the refused token added none.
  EXPECT_EQ(links.size(), 1u);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("此类物品无法使用此功能"_gbk)});
  EXPECT_TRUE(tokenCell.Dragging);  // the drag still starts
  tokenCell.MouseLeftUp(0, 0, 0);
}

TEST_F(InventoryTest, GeneralGuardsRefuseInOrder) {
  struct Case {
    const char* what;
    std::uint16_t id;
    ItemState state;
    // Run after the item is held and just before the press. A case may thus change the map, the
    // figure, a status or a port without disturbing the setup of its row.
    std::function<void()> set;
    std::string_view note;  // empty: nothing said
    bool used;
  };
  // Neighbouring cases differ in one thing to show what decides. Figure 12 is refused with 28285
  // and accepted with 28280, so the merchant rule goes by the item id. The state OnCursor lets the
  // use through, while EquipChangePending and OnHotKeys stop it without a notice.
  const Case cases[] = {
      {"quiz map", kInvMedicine, ItemState::Ready,
       [this] {
         Scene().MapId = 1300;
         ItemUsePortSet().quizFlag = [] { return true; };
       },
       "「智力大挑战活动尚未结束」"_gbk, false},
      {"tool in use", kInvMedicine, ItemState::OnCursor, [] {}, "", true},
      {"bound", kInvMedicine, ItemState::EquipChangePending, [] {}, "", false},
      {"on the hot keys", kInvMedicine, ItemState::OnHotKeys, [] {}, "", false},
      {"merchant practice", kInvPractice, ItemState::Ready, [this] { Own().SetAppearance(12); },
       "商人,不能使用此指令"_gbk, false},
      {"merchant other", kInvFreePractice, ItemState::Ready, [this] { Own().SetAppearance(12); }, "", true},
      {"arena pill", kInvArenaPill, ItemState::Ready, [this] { InBattle(25); },
       "战斗中不能使用此物品"_gbk, false},
      {"jail", kInvMedicine, ItemState::Ready, [this] { Own().SetMapId(1802); },
       "狱中不能使用任何物品"_gbk, false},
      {"fainted", kInvMedicine, ItemState::Ready, [this] { OwnRole().Status[9] = 31; },
       "昏迷状态下无法使用"_gbk, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case from empty lists, so that an entry left in a special state by the case
    // before is neither found nor pressed.
    OwnRole().ClearItemLists();
    ShowTab(3);
    const int row = Hold(c.id, c.state);
    c.set();
    ExpectUse(row, c.note, c.used);
    // Everything a case may have changed is put back by hand, since all cases share one fixture. A
    // new case that touches another state needs its reset here too, or the cases after it are
    // refused for the wrong reason.
    Scene().MapId = 1000;
    Own().SetMapId(1000);
    Own().SetAppearance(0);
    OwnRole().Status[9] = 0;
    ItemUsePortSet() = {};
    InBattle(std::nullopt);
  }
}

TEST_F(InventoryTest, EquipmentPathNeedsASlotAndUniformPiecesOnUniformMaps) {
  ShowTab(1);
  // The row of this item names no slot to wear it in, so the press ends with neither a request nor
  // a notice.
  const int noSlot = Hold(kInvNoSlot);
  RightPress(noSlot);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  const int sword = Hold(kInvSword);
  // On this map only the uniform pieces may be worn. The sword is not one of them and is refused
  // with a notice; the same press goes through once the map is 1000 again.
  Scene().MapId = 1744;
  RightPress(sword);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("特殊场景,请装备统一装备"_gbk)});
  Scene().MapId = 1000;
  RightPress(sword);
  const std::vector<Bytes> sent = Sent();
  // The queue was not read after the refused press, so the single message also proves that the
  // refusal sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x15);
}

TEST_F(InventoryTest, MedicineRowsCheckThenContinueIntoTheCategoryStep) {
  struct Case {
    std::uint16_t id;
    std::uint16_t ownMap;
    std::optional<int> battle;
    std::string_view note;
    bool used;
    // Goes into Status[12]. At 0 the cure 28169 is refused because there is nothing to cure, and
    // at 1 it is used. Cases that leave it out get 0, which also clears the value of the case
    // before.
    std::int16_t affliction = 0;
  } const cases[] = {{kInvPracticePill, 1000, std::nullopt, "此场景不能使用「练功丹」"_gbk, false},
                     {kInvTalismanCure, 1000, std::nullopt, "你并未中符咒"_gbk, false},
                     {kInvTalismanCure, 1000, std::nullopt, "", true, 1},
                     {kInvPracticePill, 13000, std::nullopt, "「练功丹」药效开始"_gbk, true},
                     {kInvBattleOnly, 1000, std::nullopt, "非战斗中,无法使用"_gbk, false},
                     {kInvMedicine, 1000, std::nullopt, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    OwnRole().ClearItemLists();
    ShowTab(3);
    const int row = Hold(c.id);
    // Only the character's own map changes here and the scene stays on map 1000. The practice pill
    // is refused with own map 1000 and starts with 13000, so its place rule reads the own map.
    Own().SetMapId(c.ownMap);
    InBattle(c.battle);
    OwnRole().Status[12] = c.affliction;
    ExpectUse(row, c.note, c.used);
  }
}

TEST_F(InventoryTest, TheDispatchIndexAgreesWithTheOrderedTable) {
  const auto rows = ItemUseRows();
  const std::vector<std::uint16_t> index = BuildItemUseIndex(rows);
  // Counted in 32 bits on purpose: a 16-bit counter would wrap from 0xFFFF to 0 and the loop would
  // never end. The loop covers each possible item id.
  for (std::uint32_t id = 0; id <= 0xFFFF; ++id) {
    const ItemUseRow* found = FindItemUseRow(static_cast<std::uint16_t>(id));
    // The index stores the row's position plus one and keeps 0 for an id without a row. A stored 1
    // therefore means rows[0], and the check below subtracts the one again. When rows overlap,
    // both ways must give the same row.
    const std::uint16_t at = index[id];
    ASSERT_EQ(found == nullptr, at == 0) << id;
    if (found != nullptr) { ASSERT_EQ(found, &rows[at - 1]) << id; }
  }
}

TEST_F(InventoryTest, AnswersUseOnlyTheEntryTheQuestionAskedAbout) {
  const int row = Hold(kInvMedicine, ItemState::Ready, 4, 0);
  OwnRole().LearningPoints = 12000;
  // A question remembers id, value and sub-value. The entry has value 4 and the question asks
  // about 5, so the answer is for an item that is no longer there, and neither the message is sent
  // nor the points taken.
  SetPendingQuestionItem(ItemKey{kInvMedicine, 5, 0});  // the entry changed meanwhile
  form->OnAnswerStore10000(true, row);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(OwnRole().LearningPoints, 12000);
  SetPendingQuestionItem(ItemKey{kInvMedicine, 4, 0});
  // A no costs nothing and also leaves the remembered question in place: the yes two lines below
  // works without setting it again.
  form->OnAnswerStore10000(false, row);
  EXPECT_TRUE(Sent().empty());
  form->OnAnswerStore10000(true, row);
  EXPECT_EQ(Sent().size(), 1u);
  // 12000 less the 10000 that were stored. The points go down at once on the client, along with
  // the message.
  EXPECT_EQ(OwnRole().LearningPoints, 2000);
  // The row comes back with the answer, and the list may have become shorter since the question. A
  // row past the used length has to be turned away before the entry is compared.
  form->OnAnswerUseItem(true, 514);  // past the list's used length
  EXPECT_TRUE(Sent().empty());
  // The remembered question lives outside the fixture, so it is cleared here and does not reach
  // the next test.
  SetPendingQuestionItem(std::nullopt);
}

// ---- item use by category: effect items, pills, buff slots, medicines ----

constexpr std::uint16_t kUseEffectItem = 60001;  // effect 501, kind 13
// This item, 60001 and 28419 all name effect 501 in their rows. They differ only in their ids, so
// the different questions they ask come from rules for the id and not from the item table.
constexpr std::uint16_t kUseCoverItem = 28425;   // effect 501: asks to cover the running time
constexpr std::uint16_t kUseQuietItem = 28419;   // effect 501: replaces without asking
constexpr std::uint16_t kUseBrokenEffect = 60002;  // effect 999, not in the table
constexpr std::uint16_t kUseFeeding = 40788;
constexpr std::uint16_t kUseAdvancedTool = 45249;  // an advanced tool without a row of its own
constexpr std::uint16_t kUseWoundItem = 63026;

// Adds what the later steps of an item use need to the inventory fixture: an effect table with two
// effects of kind 13, running effects, the advanced skills and a wall clock the test can move.
// Battle item uses are recorded in a vector and not begun.
class ItemUseStepsTest : public InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // Takes over from the base fixture's item rows, so the ids still needed from there, the
    // medicine and the practice pill, are listed again.
    DefineItemRows({{.id = kUseEffectItem, .kind = 20, .useAction = 6, .useParameter = 501},
                    {.id = kUseCoverItem, .kind = 20, .useAction = 6, .useParameter = 501},
                    {.id = kUseQuietItem, .kind = 20, .useAction = 6, .useParameter = 501},
                    {.id = kUseBrokenEffect, .kind = 20, .useAction = 6, .useParameter = 999},
                    {.id = kUseFeeding, .kind = 20},
                    {.id = kUseAdvancedTool, .kind = 20},
                    {.id = kUseWoundItem, .kind = 20},
                    {.id = kInvMedicine, .kind = 20},
                    {.id = kInvPracticePill, .kind = 20},
                    {.id = 28185, .kind = 20},
                    {.id = 28252, .kind = 20},
                    {.id = 28165, .kind = 20},
                    {.id = 28324, .kind = 20},
                    {.id = 28216, .kind = 20},
                    {.id = 28219, .kind = 20},
                    {.id = 28250, .kind = 20},
                    {.id = 28256, .kind = 20},
                    {.id = 28311, .kind = 20},
                    {.id = 58524, .kind = 20},
                    {.id = 16050, .kind = 6},
                    {.id = 16001, .kind = 6},
                    {.id = 48007, .kind = 38},
                    {.id = 48009, .kind = 38, .useAction = 1, .useParameter = 7},
                    {.id = 18001, .kind = 18}});
    CreateEffectTBManager();
    // Effects 501 and 90 have the same kind but only 501 has a name. 999 is left out, so the item
    // that names it finds no record. The file has to be written before the table is loaded from
    // the folder.
    dir.Write("dat/Effect.dat", CountedFileBytes(std::vector{EffectWithLists(501, 13, "护体"_gbk, {}),
                                                             EffectWithLists(90, 13, "", {})}));
    ASSERT_TRUE(EffectTBManager->LoadFromFile(dir.path(), "dat\\Effect.dat"));
    CreateEffectManager();
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    // The clock returns the fixture's own field on each call, so a test moves time by changing
    // that field. TearDown takes the clock out first, since the lambda points into this fixture.
    platform::SetWallClockForTests([this] { return wall; });
    ShowTab(3);
    ItemUsePortSet().beginBattleItemUse = [this](std::uint16_t id, std::uint16_t, std::uint8_t) { begun.push_back(id); };
  }
  void TearDown() override {
    platform::SetWallClockForTests(nullptr);
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    DestroyEffectManager();
    // A newly created table follows the one filled from the temporary file, so that the test
    // effects 501 and 90 are not left for the tests after this one.
    CreateEffectTBManager();
    DestroyCommandForm();
    InventoryTest::TearDown();
  }
  Tmir_HighLevelSkill& Skills() { return *HighLevelSkill(); }
  // A fresh list holding only the item; its row.
  int Only(std::uint16_t id, std::uint16_t value = 0, std::uint8_t sub = 0) {
    // Clearing first makes the row returned that of the only entry. Items a test wants beside it
    // must be added after this call, since anything held before is lost.
    OwnRole().ClearItemLists();
    return Hold(id, ItemState::Ready, value, sub);
  }

  TempDir dir;
  // Noon, the starting point of the pill timers; the timer test moves it to one second past 14:00.
  platform::LocalDateTime wall{2026, 5, 1, 12, 0, 0, 0, 5};
  std::vector<std::uint16_t> begun;
};

TEST_F(ItemUseStepsTest, SharedChecksEndEffectFeedingAndToolItemsAndLetTheWoundItemOn) {
  bool confirmation = false;
  // The flag is read once after the loop. A case that opens this confirmation must still give the
  // notice and the use listed for it, so opening it does not end the use.
  ItemUsePortSet().openActionStateConfirmation = [&confirmation] { confirmation = true; };
  struct Case {
    const char* what;
    std::uint16_t id;
    std::function<void()> set;
    std::string_view note;
    bool used;
  } const cases[] = {
      {"no effect record", kUseBrokenEffect, [] {}, "效果添加失败"_gbk, false},
      {"feeding without the event", kUseFeeding, [] { ItemUsePortSet().eventCounter = [] { return 0; }; }, "", false},
      {"tool in a blocked party", kUseAdvancedTool, [] { ItemUsePortSet().partyWorkBlocked = [] { return true; }; },
       "组队中 不能工作"_gbk, false},
      {"tool alone", kUseAdvancedTool, [] {}, "", true},
      {"wound item goes on", kUseWoundItem, [] {}, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = Only(c.id);
    c.set();
    ExpectUse(row, c.note, c.used);
    // Only the blocked-party case sets this port. Left in place it would also refuse the same tool
    // in the next case, which expects it to be used.
    ItemUsePortSet().partyWorkBlocked = nullptr;
  }
  EXPECT_TRUE(confirmation);
}

TEST_F(ItemUseStepsTest, EffectItemsOfARunningKindAskBeforeTheyReplaceIt) {
  int row = Only(kUseEffectItem);
  ExpectUse(row, "", true);  // nothing of kind 13 runs
  // Effect 501 now runs, so the kind 13 that the three items would start is taken. Before this
  // line the same item was used without a question.
  EffectManager()->Add(501, 0, EffectTBManager->FindEffect(501), {}, {}, 60000);
  struct Case {
    std::uint16_t id;
    std::string_view question;  // empty: used at once
  } const cases[] = {{kUseEffectItem, "护体 使用中确定要使用吗?"_gbk},
                     {kUseCoverItem, "护体现在使用覆盖原有时间"_gbk},
                     {kUseQuietItem, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    row = Only(c.id);
    ExpectUse(row, "", c.question.empty());
    // The quiet item has already been used by the press, so no question waits for an answer.
    if (c.question.empty()) continue;
    // The effect's name in both questions comes from the loaded effect table, not from the item:
    // the item rows of this fixture have no names.
    EXPECT_EQ(OKCancelForm()->Caption, Bytes(c.question));
    // The press sent nothing by itself; the use request goes out only with the yes, and just once.
    OKCancelForm()->Answer(true);
    const std::vector<Bytes> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0B);
  }
  EffectManager()->Remove(501);
  EffectManager()->Add(90, 0, EffectTBManager->FindEffect(90), {}, {}, 60000);
  row = Only(kUseEffectItem);
  ExpectUse(row, "", true);  // effect 90 is replaced without a question
}

TEST_F(ItemUseStepsTest, APillTimerRefusesASecondUseUntilItsTimeIsOver) {
  // The pill's effect starts on this own map, while on map 1000 it is refused for its place before
  // the timer is looked at.
  Own().SetMapId(13000);
  int row = Only(kInvPracticePill);
  ExpectUse(row, "「练功丹」药效开始"_gbk, true);
  EXPECT_EQ(OwnRole().Pills.Practice.LimitSeconds, 7200u);
  row = Only(kInvPracticePill);
  ExpectUse(row, "「练功丹」药效时间未过，不能使用此物品"_gbk, false);
  // The limit is 7200 seconds, so a pill taken at 12:00:00 runs to 14:00:00 and the second use
  // comes at 14:00:01. The row is still good, because the refused use left the item in the list.
  wall.hour = 14;
  wall.minute = 0;
  wall.second = 1;  // two hours and a second later
  ExpectUse(row, "「练功丹」药效开始"_gbk, true);
}

TEST_F(ItemUseStepsTest, BuffSlotItemsRefuseWhileTheirSlotsRunAndOtherwiseAskTheServer) {
  struct Case {
    const char* what;
    std::uint16_t id;
    std::function<void()> set;
    std::string_view note;
    std::string_view sent;  // empty: nothing sent
  } const cases[] = {
      {"sun pill beside a running one", 28250, [this] { Skills().Buff(8)->Running = 1; }, "丹药药效中..."_gbk, ""},
      {"sun pill on its own slot", 28250, [this] { Skills().Buff(9)->Running = 1; }, "烈阳乾坤丹药效中..."_gbk, ""},
      {"sun pill", 28250, [] {}, "", std::string_view("\x9E\x50\x09\x01\x5A\x6E\x07\x00\x03", 9)},
      {"small pill while the large runs", 28256, [this] { Skills().Buff(13)->Running = 1; },
       "自修加倍丹(大)药效中..."_gbk, ""},
      {"large pill while the small runs", 28311, [this] { Skills().Buff(1)->Running = 1; }, "自修加倍丹药效中..."_gbk, ""},
      {"defence pill", 28216, [this] { Skills().DefencePills[0] = 5; }, "烈日丹药效中..."_gbk, ""},
      {"defence pill free", 28216, [] {}, "", std::string_view("\x9E\x4A\x01\x01", 4)},
      {"third sea pill", 28219, [this] { Skills().SeaPillCounts[0] = 2; }, "只能吃两颗唷"_gbk, ""},
      {"sea pill", 28219, [] {}, "", std::string_view("\xA6\x09\x01", 3)},
      {"war smoke in a party", 58524, [this] { OwnRole().SetPartyId(3); }, "组队状态下不可使用此物品"_gbk, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new object clears the buff slots, the defence pills and the counts together, so a slot set
    // running by one case does not refuse the next.
    Skills() = Tmir_HighLevelSkill();
    OwnRole().SetPartyId(0);
    // Value 7 and sub-value 3 show up in the request of the pill 28250: 5A 6E is the id 0x6E5A, 07
    // 00 the value and 03 the sub-value. Requests of the other kind, such as that of 28216, do not
    // contain them.
    const int row = Only(c.id, 7, 3);
    c.set();
    RightPress(row);
    const std::vector<Bytes> notes = Notes();
    EXPECT_EQ(notes, c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    const std::vector<Bytes> sent = Sent();
    // The whole message is compared and not just its code, because several of these pills share
    // the first bytes and differ in the ones after.
    EXPECT_EQ(sent, c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.sent)});
  }
  Skills() = Tmir_HighLevelSkill();
  const int row = Only(28311, 7, 3);
  ExpectUse(row, "", true);  // the large pill fills slot 13 and goes on with the category step
  // This is the slot whose running refuses the small pill 28256 in the table above, while the
  // large pill in turn is refused by slot 1. Each size thus blocks the other.
  EXPECT_EQ(Skills().Buff(13)->ItemId, 28311);
}

TEST_F(ItemUseStepsTest, MedicinesFollowTheBattleAndThePeacefulSteps) {
  // Limits are tested at the value itself and one beside it. Qi 9999 is too little, while 10000
  // passes and meets the next refusal, the sect contest. Learning points of 999 are refused and
  // 1000 accepted; insight is refused at 100 and accepted at 99.
  struct Case {
    const char* what;
    std::uint16_t id;
    std::optional<int> battle;
    std::function<void()> set;
    std::string_view note;
    bool used;
    // True when the use went to the battle port. In that case no use request is sent, so the two
    // flags are never both true in this table.
    bool battleItem;
  } const cases[] = {
      {"battle medicine", kInvMedicine, 1, [] {}, "", false, true},
      {"no battle for doubling", 28185, 1, [] {}, "战斗中不能使用此物品"_gbk, false, false},
      {"too little blood", 28252, 1, [this] { OwnRole().Qi = 9999; }, "你的血量太低了, 先治疗一下吧!"_gbk, false, false},
      {"strong pill in a sect contest", 28252, 10, [this] { OwnRole().Qi = 10000; }, "门派比武,无法食用此丹药"_gbk, false, false},
      {"team sparring", 18001, 12, [] { ItemUsePortSet().battleField = [] { return 9602; }; }, "团体切磋模式不可使用"_gbk,
       false, false},
      {"strong pill outside", 28252, std::nullopt, [] {}, "此物品只能在战斗中使用..."_gbk, false, false},
      {"clearing without points", 28165, std::nullopt, [this] { OwnRole().LearningPoints = 999; },
       "学点不够 至少要1000点"_gbk, false, false},
      {"clearing", 28165, std::nullopt, [this] { OwnRole().LearningPoints = 1000; },
       "你现在是快速消点状态 快去消点吧!"_gbk, true, false},
      {"clearing twice", 28165, std::nullopt, [] {}, "药效尚未消除 无法使用此物品"_gbk, false, false},
      {"insight at 100", 28324, std::nullopt, [this] { OwnRole().Insight = 100; }, "悟性已达上限"_gbk, false, false},
      {"insight at 99", 28324, std::nullopt, [this] { OwnRole().Insight = 99; }, "", true, false},
      {"once-per-battle item outside", 48007, std::nullopt, [] {}, "", false, false},
      {"once-per-battle service item outside", 48009, std::nullopt, [] {}, "", true, false},
  };
  // The cases build on each other, and their order matters: the second use of 28165 is refused
  // only because the case before it started the clearing, and the Qi and learning points stay as
  // last set. Only the battle, the item and the two battle ports are set anew.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = Only(c.id);
    InBattle(c.battle);
    c.set();
    begun.clear();
    ExpectUse(row, c.note, c.used);
    EXPECT_EQ(begun.size(), c.battleItem ? 1u : 0u);
    // A medicine used in battle leaves the list at once on the client, without waiting for an
    // answer.
    if (c.battleItem && c.id == kInvMedicine) { EXPECT_EQ(OwnRole().CountItem(kInvMedicine), 0); }
    ItemUsePortSet().battleField = nullptr;
    ItemUsePortSet().battleSafeZone = nullptr;
  }
  // Read after the whole table, so no case following the clearing pill may have put another
  // interval in its place.
  EXPECT_EQ(CommandForm().StepInterval, 250);
}

TEST_F(ItemUseStepsTest, HiddenWeaponsStartTheBattleItemUseOutsideTheSafeZone) {
  struct Case {
    const char* what;
    std::uint16_t id;
    int kind;
    // The safe zone counts from 90 and only in a battle of kind 5: 89 in kind 5 and 90 in kind 1
    // both let the weapon through. The inert weapon 16050 starts nothing even outside the zone,
    // yet inside it gives the same refusal, so the zone is checked first.
    int safeZone;
    std::string_view note;
    bool battleItem;
  } const cases[] = {{"inert", 16050, 1, 0, "", false},
                     {"inert in the safe zone", 16050, 5, 90, "安全区内无法使用暗器"_gbk, false},
                     {"in the safe zone", 16001, 5, 90, "安全区内无法使用暗器"_gbk, false},
                     {"at the safe zone's edge", 16001, 5, 89, "", true},
                     {"safe zone of another kind", 16001, 1, 90, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InBattle(c.kind);
    ItemUsePortSet().battleSafeZone = [&c] { return c.safeZone; };
    begun.clear();
    // The category step is called directly with a hand-made use and no item is held, so neither
    // the guards of a cell press nor the list take part in the result.
    RunCategoryStep(ItemUse{.tab = 2, .row = 0, .id = c.id, .form = form.get()});
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(begun.size(), c.battleItem ? 1u : 0u);
  }
}

// ---- boxes and keys, guardian gods, the exchange list ----

class ItemChoiceTest : public ItemUseStepsTest {
 protected:
  void SetUp() override {
    ItemUseStepsTest::SetUp();
    DefineItemRows({{.id = 37158, .kind = 20},
                    {.id = 37257, .kind = 20},
                    {.id = 37333, .kind = 20},
                    {.id = 37254, .kind = 20},
                    {.id = 37156, .kind = 20},
                    {.id = 37197, .kind = 20},
                    {.id = 37255, .kind = 20},
                    {.id = 37162, .kind = 20},
                    {.id = 37186, .kind = 20},
                    {.id = kInvMedicine, .kind = 20},
                    {.id = 28185, .kind = 20},
                    {.id = kExchangeItem, .kind = 26, .useAction = 1, .useParameter = 4}});
    // The box picture and the guardian window are replaced by records of the arguments they would
    // have been opened with. A test can thus tell that a window was asked for, and how, without
    // building it.
    InventoryPortSet().showTreasureBox = [this](int mode) { boxModes.push_back(mode); };
    InventoryPortSet().openGuardianWindow = [this](int slot) { guardianSlots.push_back(slot); };
  }
  void TearDown() override {
    // Hosted gods and the remembered key are changed by the tests here, so both are put back
    // before the base fixture is torn down.
    StageCtrl()->Hosting = {};
    OwnRole().BoxKey = 0;
    ItemUseStepsTest::TearDown();
  }
  bool HideQueued() {
    const bool queued = std::find(menus->HideQueue.begin(), menus->HideQueue.end(), form.get()) != menus->HideQueue.end();
    // Emptied after the look, so the next call answers only for what happened since. The hide
    // requests are never carried out in these tests, which keeps the window usable for the next
    // press.
    menus->HideQueue.clear();
    return queued;
  }

  static constexpr std::uint16_t kExchangeItem = 48100;
  std::vector<int> boxModes;
  std::vector<int> guardianSlots;
};

TEST_F(ItemChoiceTest, KeysNeedTheirBoxAndOpenItsPictureOnlyWhenTheAnswerIsYes) {
  struct Case {
    std::uint16_t key;
    std::uint16_t box;  // 0: not held
    std::string_view refusal;
    std::string_view question;
    int mode;  // the picture's mode after a yes; -1 none
  } const cases[] = {
      {37158, 0, "需有「经典秘宝」才能开启"_gbk, "", -1},
      {37158, 37156, "", "确定使用「经典秘钥」开启宝箱吗？"_gbk, 0},
      {37257, 37156, "", "确定使用「经典金钥」开启宝箱吗？"_gbk, 2},
      {37333, 0, "需有「究极宝盒」才能开启"_gbk, "", -1},
      {37333, 37197, "", "确定使用「黄金钥匙」开启宝箱吗？"_gbk, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    OwnRole().ClearItemLists();
    // The box goes into the list before the key, so the key's row is taken from Hold and not
    // assumed to be 0.
    if (c.box != 0) Hold(c.box);
    const int row = Hold(c.key);
    boxModes.clear();
    ExpectUse(row, c.refusal, false);
    EXPECT_TRUE(HideQueued());  // the inventory closes, refused or asked
    if (c.question.empty()) continue;
    EXPECT_EQ(OKCancelForm()->Caption, Bytes(c.question));
    OKCancelForm()->Answer(false);
    EXPECT_TRUE(boxModes.empty());
    // The no has ended the first question without using up the key, so the same row can be pressed
    // again to get a new one.
    RightPress(row);
    OKCancelForm()->Answer(true);
    EXPECT_EQ(boxModes, std::vector<int>{c.mode});
    EXPECT_TRUE(Sent().empty());  // the picture window asks the server, not the key
  }
  // The key of the last yes, 37333, stays remembered for the picture window, which is the one to
  // ask the server.
  EXPECT_EQ(OwnRole().BoxKey, 37333);
  OwnRole().ClearItemLists();
  Hold(37255);
  const int row = Hold(37254);
  ExpectUse(row, "", true);  // the martial box's key is used at once
}

TEST_F(ItemChoiceTest, GuardianItemsWithoutTheirGodGoOnToTheCategoryStep) {
  struct Case {
    const char* what;
    std::uint16_t id;
    // One entry for each guardian slot: the god's number, 0 for a free slot, then a time that is
    // other than 0 while the god is at an offering. Item 37186 belongs to god 1, so {2, 1} has it
    // in the second slot and opens the window with 2: the slots count from 1.
    std::array<Tqe_StageCtrl::HostingEntry, 2> hosting;
    std::string_view note;
    bool used;
    std::vector<int> windows;
  } const cases[] = {
      {"no god of the item", 37186, {{{2, 0.0}, {0, 0.0}}}, "", true, {}},
      {"its god in slot 2", 37186, {{{2, 0.0}, {1, 0.0}}}, "", false, {2}},
      {"its god at an offering", 37186, {{{1, 45000.5}, {0, 0.0}}}, "守护神寄祀中..."_gbk, false, {}},
      {"both slots taken", 37162, {{{1, 0.0}, {2, 0.0}}}, "守护神数量已达上限"_gbk, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StageCtrl()->Hosting = c.hosting;
    guardianSlots.clear();
    const int row = Only(c.id);
    ExpectUse(row, c.note, c.used);
    EXPECT_EQ(guardianSlots, c.windows);
  }
  StageCtrl()->Hosting = {};
  RightPress(Only(37162));
  const std::vector<Bytes> sent = Sent();
  // With both slots free the new god's item is used and a second message asks for the god. The
  // order matters to the check, and two messages are also why ExpectUse does not fit here.
  ASSERT_EQ(sent.size(), 2u);  // the use, then the new god's request
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0B);
  EXPECT_EQ(sent[1], Bytes("\x31\x8C", 2));
}

TEST_F(ItemChoiceTest, TheExchangeListShowsThePrizesAndSendsTheChosenRow) {
  ItemData& record = ItemTable[ItemIndexOf(kExchangeItem)];
  record.contentIds[0] = kInvMedicine;
  record.contentCounts[0] = 2;
  record.contentIds[1] = 28185;
  record.contentCounts[1] = 1;
  // Only the medicine gets a name. The second prize has none, so its row below is just the count,
  // x1.
  ItemTable[ItemIndexOf(kInvMedicine)].name.Assign("丹"_gbk);
  RightPress(Only(kExchangeItem));
  EXPECT_TRUE(Sent().empty());
  TOds_Form* list = OdsForm();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->Rows.size(), 2u);
  EXPECT_EQ(list->Rows[0].text, Bytes("丹"_gbk) + "x2");
  EXPECT_EQ(list->Rows[1].text, "x1");
  // The scroll bar steps by the list's own row height, whatever list the window showed before.
  EXPECT_EQ(list->RowHeight, 21);
  EXPECT_EQ(list->ScrollBar->RowStep, 21);
  ASSERT_TRUE(list->OnRowChosen);
  list->OnRowChosen(1);
  // After two code bytes come the exchange item's id, 48100 or 0xBBE4 as E4 BB, and the chosen row
  // 1. The prize itself is not named in the message; the row stands for it.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA2\x33\xE4\xBB\x01", 5)});
}

// ---- ancient weapons, guardian lists, equipment pickers and the item windows ----

class ItemPickerTest : public ItemChoiceTest {
 protected:
  void SetUp() override {
    ItemChoiceTest::SetUp();
    DefineItemRows({{.id = 37116, .kind = 20}, {.id = 44097, .kind = 20}, {.id = 37159, .kind = 20},
                    {.id = 37160, .kind = 20}, {.id = 37395, .kind = 20}, {.id = 37402, .kind = 20},
                    {.id = 58513, .kind = 20}, {.id = 37284, .kind = 20}, {.id = 37338, .kind = 20},
                    {.id = 37407, .kind = 20}, {.id = 58100, .kind = 20}, {.id = 48018, .kind = 20},
                    {.id = 58013, .kind = 20}, {.id = 48030, .kind = 20}, {.id = 58536, .kind = 20},
                    {.id = 37509, .kind = 20}, {.id = 58384, .kind = 20}, {.id = 58116, .kind = 20}, {.id = 37300, .kind = 20},
                    {.id = kAncient, .kind = 5, .slot = 6}, {.id = kGemWeapon, .kind = 5}, {.id = kGemWeapon2, .kind = 5},
                    {.id = kSocketable, .kind = 5, .handlingClass = 11}, {.id = kGradeOne, .kind = 5},
                    {.id = kSpecial, .kind = 5}, {.id = kInvSword, .kind = 5, .slot = 6}, {.id = 37186, .kind = 20}, {.id = 37187, .kind = 20},
                    {.id = 37114, .kind = 20}});
    // The grade is not set through the row definitions above but written into the table entry,
    // which therefore has to exist by now.
    ItemTable[ItemIndexOf(kSocketable)].grade = 3;
    ItemTable[ItemIndexOf(37186)].name.Assign("二郎神"_gbk);
    ItemTable[ItemIndexOf(37187)].name.Assign("水神"_gbk);
    ItemUsePorts& ports = ItemUsePortSet();
    // Records the choice and does nothing with it. A test that wants the effect of a chosen row
    // calls ChooseItemListRow itself or puts its own function into this port.
    ports.itemListChosen = [this](std::uint16_t id, std::int32_t row) { chosen.emplace_back(id, row); };
    ports.showEquipmentPicker = [this](std::uint16_t id) { calls.push_back("picker " + std::to_string(id)); };
    ports.keyBoxRememberRow = [this](int row) { calls.push_back("key box " + std::to_string(row)); };
    MiniGamePortSet().openTreasure = [this](std::string_view spot, int mode) {
      calls.push_back("treasure " + std::to_string(spot.size()) + " " + std::to_string(mode));
      EXPECT_EQ(spot, std::string_view("\x4E\x26\x20\x22\x00\x09", 6));
    };
    ports.showDisguise = [this](int kind, int page) {
      calls.push_back("disguise " + std::to_string(kind) + " " + std::to_string(page));
    };
    ports.openRepairBox = [this](std::uint16_t id, int uses) {
      calls.push_back("repair " + std::to_string(id) + " " + std::to_string(uses));
    };
  }
  void TearDown() override {
    StageCtrl()->AncientWeapons = {};
    OwnRole().Equipment = {};
    // Choice-list kinds and the mini-game ports are kept apart from the ports the base fixture
    // clears, so they need their own calls. An open list is closed as well, but only if the list
    // window exists.
    ClearChoiceListKinds();
    ResetMiniGamePorts();
    if (TOds_Form* list = OdsForm()) list->CloseList();
    ItemChoiceTest::TearDown();
  }
  // Ancient-weapon record 1 names the weapon and its value.
  void AncientRecord(std::uint16_t itemId, std::uint16_t value) {
    auto& record = StageCtrl()->AncientWeapons[0];
    record = {};
    // Bytes 0 and 1 hold the weapon's value and bytes 6 and 7 its item id, low byte first: 11180
    // is 0x2BAC and is stored as AC, 2B. All other bytes become 0, so attributes have to be
    // written after this call.
    record[0] = static_cast<std::uint8_t>(value);
    record[1] = static_cast<std::uint8_t>(value >> 8);
    record[6] = static_cast<std::uint8_t>(itemId);
    record[7] = static_cast<std::uint8_t>(itemId >> 8);
  }
  std::vector<Bytes> ListRows() {
    std::vector<Bytes> rows;
    for (const OdsRow& row : OdsForm()->Rows) rows.push_back(row.text);
    return rows;
  }

  static constexpr std::uint16_t kAncient = 11180;
  static constexpr std::uint16_t kGemWeapon = 34361;
  static constexpr std::uint16_t kGemWeapon2 = 34362;
  static constexpr std::uint16_t kSocketable = 11010;
  static constexpr std::uint16_t kGradeOne = 34481;
  static constexpr std::uint16_t kSpecial = 11186;
  std::vector<std::pair<std::uint16_t, std::int32_t>> chosen;
  std::vector<std::string> calls;
};

TEST_F(ItemPickerTest, AncientWeaponItemsNeedTheWeaponInHandAndItsRecord) {
  std::vector<std::uint8_t> opened;
  // Stands in for the list that 37116 opens and only notes that it was asked for. Item 44097 opens
  // the shared list window itself, hence the two ways of checking below.
  RegisterChoiceListKind(24, [&opened](TOds_Form&, std::string_view) { opened.push_back(24); });
  struct Case {
    const char* what;
    std::uint16_t id;
    std::uint16_t weapon, value;
    std::uint16_t recordValue;
    std::string_view note;
    bool opens;
  } const cases[] = {
      {"no weapon", 37116, 0, 0, 5, "请先装备上古武器"_gbk, false},
      {"another value", 37116, kAncient, 5, 6, "请先装备上古武器"_gbk, false},
      {"its record", 37116, kAncient, 5, 5, "", true},
      {"no ancient weapon", 44097, kInvSword, 5, 5, "尚未装备上古武器"_gbk, false},
      {"the record of its id", 44097, kAncient, 5, 6, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int row = Only(c.id);
    OwnRole().Equipment[5] = {c.weapon, c.value, 0, 0};
    // The record always names the ancient weapon and only its value changes. Value 6 against a
    // weapon of value 5 refuses 37116 but not 44097, so the first item needs id and value to match
    // and the second goes by the id alone.
    AncientRecord(kAncient, c.recordValue);
    opened.clear();
    if (OdsForm() != nullptr) OdsForm()->CloseList();
    ExpectUse(row, c.note, false);
    EXPECT_FALSE(HideQueued());  // the inventory stays open
    if (c.id == 37116) {
      EXPECT_EQ(opened.size(), c.opens ? 1u : 0u);
      continue;
    }
    ASSERT_EQ(OdsForm()->Shown, c.opens);
    if (!c.opens) continue;
    EXPECT_EQ(OdsForm()->Rows.size(), 2u);
    EXPECT_EQ(OdsForm()->Mode, 1);
    // The list stays open after a choice, and the row is handed on together with the id of the
    // item that opened it.
    EXPECT_FALSE(OdsForm()->CloseOnChoice);
    OdsForm()->OnRowChosen(2);
    EXPECT_EQ(chosen, (std::vector<std::pair<std::uint16_t, std::int32_t>>{{44097, 2}}));
  }
}

TEST_F(ItemPickerTest, GemsAndSocketsListOnlyTheEquipmentThatTakesThem) {
  OwnRole().ClearItemLists();
  // The values decide which gem fits. 37159 lists 0x0010 and 0x0120, where the second hex digit
  // from the right is not 0; 37160 lists 0x0100 and 0x0120, where the third is not 0. The sword
  // has both digits set and still appears nowhere, so the value alone is not enough.
  Hold(kGemWeapon, ItemState::Ready, 0x0010);
  Hold(kGemWeapon2, ItemState::Ready, 0x0100);
  Hold(kSocketable, ItemState::Ready, 0x0120, 4);
  Hold(kGradeOne);
  Hold(kInvSword, ItemState::Ready, 0x0FF0);  // neither a gem weapon nor socketable
  struct Case {
    std::uint16_t id;
    std::vector<std::uint16_t> rows;
    std::uint8_t mode;
  } const cases[] = {{37159, {kGemWeapon, kSocketable}, 2},
                     {37160, {kGemWeapon2, kSocketable}, 2},
                     {37395, {kGradeOne}, 2},
                     {37402, {kGemWeapon, kGemWeapon2, kGradeOne}, 2},
                     {58513, {kSocketable}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    OdsForm()->CloseList();
    ShowTab(3);
    RightPress(Hold(c.id));
    EXPECT_TRUE(HideQueued());
    TOds_Form& list = *OdsForm();
    ASSERT_TRUE(list.Shown);
    EXPECT_EQ(list.Mode, c.mode);
    ASSERT_EQ(list.Rows.size(), c.rows.size());
    // The weapon gems keep their own entry table.
    const auto& entries = c.id <= 37161 ? list.EntryTable2 : list.EntryTable;
    for (std::size_t n = 0; n < c.rows.size(); ++n) EXPECT_EQ(entries[n].itemId, c.rows[n]);
    if (c.id == 37159) { EXPECT_EQ(list.ContextWord, 37159); }
    if (c.id == 58513) {
      // Beside its entry the list keeps the equipment's value and sub-value, here 0x0120 and 4
      // from the one socketable piece held above.
      EXPECT_EQ(list.Values2, std::vector<std::int32_t>{0x0120});
      EXPECT_EQ(list.Values3, std::vector<std::int32_t>{4});
    }
    list.OnRowChosen(1);
    EXPECT_EQ(chosen.back(), std::make_pair(c.id, 1));
    // Empties only the third list, where the pressed item went. Clearing all lists would also take
    // away the equipment that the next cases have to list.
    OwnRole().ItemList(3).Length = 0;
  }
}

TEST_F(ItemPickerTest, GuardianListsShowEachOccupiedSlotsDevotionOrLevel) {
  // After the god's number and the offering time come the level, 3, and the devotion, 45. The
  // second slot holds no god and gives no row.
  StageCtrl()->Hosting = {{{1, 0.0, 3, 45}, {0, 0.0, 0, 0}}};
  RightPress(Only(37284));
  EXPECT_EQ(ListRows(), std::vector<Bytes>{Bytes("二郎神"_gbk) + "    45/100"});
  EXPECT_EQ(OdsForm()->Header2, Bytes(" 守护神    虔诚度"_gbk));
  EXPECT_TRUE(HideQueued());
  OdsForm()->CloseList();
  StageCtrl()->Hosting = {{{2, 0.0, 7, 45}, {1, 0.0, 10, 0}}};
  RightPress(Only(37338));
  // Rows follow the slots, not the gods' numbers. The two-character name is widened with spaces to
  // line up with the three-character one, and the level is shown out of 10 where the devotion was
  // out of 100.
  EXPECT_EQ(ListRows(), (std::vector<Bytes>{Bytes("水  神"_gbk) + "    7/10", Bytes("二郎神"_gbk) + "    10/10"}));
  // The values behind the rows are the slots 1 and 2; the gods' numbers would read 2 and 1.
  EXPECT_EQ(OdsForm()->Values1, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(ItemPickerTest, TheItemListsRowsSendTheirRequestsOrRefuse) {
  OwnRole().ClearItemLists();
  Hold(kGemWeapon, ItemState::Ready, 0x0010, 3);
  OwnRole().Equipment[5] = {kAncient, 5, 0, 0};
  AncientRecord(kAncient, 5);
  // A reference into the stage's own record, so a case can still change an attribute just before
  // its press. Attributes are pairs of kind and level, the first at bytes 9 and 10 and the second
  // at 11 and 12.
  auto& record = StageCtrl()->AncientWeapons[0];
  record[9] = 4, record[10] = 3;    // attribute 1: kind 4, level 3
  record[11] = 6, record[12] = 10;  // attribute 2 at the top
  Hold(kSpecial, ItemState::Ready, 1000);
  Hold(kSpecial, ItemState::Ready, 7, 2);
  // The first slot is left free, so row 1 of the list stands for slot 2. The requests of 37284 and
  // 37338 end in 02, which proves that the slot is sent and not the row.
  const auto deities = [](std::uint8_t level) {
    StageCtrl()->Hosting = {{{0, 0.0, 0, 0}, {2, 0.0, level, 45}}};
  };
  struct Case {
    const char* what;
    std::function<void()> set;
    std::uint16_t item;
    std::int32_t row;
    bool confirm;
    std::string_view note;
    // Item ids are sent low byte first, followed by the chosen thing. For 37159 these are 27 91,
    // the equipment's id 39 86, its value 10 00 and its sub-value 03. For 44097 they are the
    // weapon's value 05 00, the id 41 AC and the attribute's kind 04, not its row.
    Bytes sent;
  } const cases[] = {
      {"devotion of the only deity in slot 2", [&] { deities(10); }, 37284, 1, false, "", Bytes("\x31\xAC\xA4\x91\x02", 5)},
      {"level below the top", [&] { deities(9); }, 37338, 1, false, "", Bytes("\x31\xAC\xDA\x91\x02", 5)},
      {"level at the top", [&] { deities(10); }, 37338, 1, false, "守护神等级已达上限"_gbk, {}},
      {"weapon gem's equipment", [] {}, 37159, 1, true, "", Bytes("\xA3\x15\x27\x91\x39\x86\x10\x00\x03", 9)},
      {"ancient attribute", [] {}, 44097, 1, false, "", Bytes("\x31\x72\x05\x00\x41\xAC\x04", 7)},
      {"ancient attribute at the top", [] {}, 44097, 2, false, "该属性等级已达上限"_gbk, {}},
      {"ancient attribute unset", [&record] { record[10] = 0; }, 44097, 1, false, "尚未设定武器属性"_gbk, {}},
      {"finished special item", [] {}, 37300, 1, false, "", {}},
      {"special item", [] {}, 37300, 2, false, "", Bytes("\x9F\x36\xB2\x2B\x07\x00\x02", 7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    OdsForm()->CloseList();
    ShowTab(3);
    RightPress(Hold(c.item));
    // Opening the list may already send or say something. Both records are emptied so that the
    // checks below see only the chosen row's effect.
    Sent();
    Notes();
    ASSERT_TRUE(ChooseItemListRow(c.item, *OdsForm(), c.row));
    // Only the weapon gem asks before it sends; the other rows send or refuse at once. The
    // question names the chosen equipment, not the gem.
    if (c.confirm) {
      EXPECT_EQ(OKCancelForm()->Caption, Bytes("确定选择「"_gbk) + Bytes(ItemRecord(kGemWeapon).name.View()) + Bytes("」？"_gbk));
      OKCancelForm()->Answer(true);
    }
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{c.sent});
    OwnRole().ItemList(3).Length = 0;
  }
}

TEST_F(ItemPickerTest, FeedingAmountsAndTheRestoringDollAnswer) {
  OwnRole().ClearItemLists();
  const ItemKey fed{kGemWeapon, 2, 0};
  // Three equal items are held, so 3 is the largest amount that can be fed. 0, -1, 4 and 251 are
  // refused with the same notice, and a cancel says nothing even though its amount would have been
  // valid.
  for (int n = 0; n < 3; ++n) Hold(fed.id, ItemState::Ready, fed.value);
  struct Case {
    bool ok;
    std::int32_t amount;
    bool refused;
  } const cases[] = {{false, 2, false}, {true, 0, true}, {true, -1, true}, {true, 4, true}, {true, 251, true}, {true, 3, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    ConfirmFeedAmount(fed, c.ok, c.amount);
    EXPECT_EQ(Notes(), c.refused ? std::vector<Bytes>{Bytes("请输入正确数字"_gbk)} : std::vector<Bytes>{});
  }
  // Read after all the cases, so this also proves that the cancel and the refusals sent nothing.
  // The bytes after the code are the id 0x8639 and the amount 3, low byte first.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x40\x39\x86\x03\x00", 6)}));
  // A doll no longer carried only empties its hot-key slot.
  OwnRole().HotKeys[2].ItemId = 37114;
  ConfirmRestoreDollHotKey(true, 2);
  EXPECT_EQ(OwnRole().HotKeys[2].ItemId, 0);
  EXPECT_TRUE(Sent().empty());
}

// A restore doll still carried (put on the hot keys) when its key's question is answered: the key
// is emptied and that doll used; a cancel leaves both.
TEST_F(ItemPickerTest, TheRestoringDollOfAHotKeyUsesTheCarriedDoll) {
  OwnRole().ClearItemLists();
  // A cell press on an entry in this state is refused without a word by the general guards. The
  // answer to the key's question is the way on which such an entry is used.
  Hold(37114, ItemState::OnHotKeys);
  OwnRole().HotKeys[3].ItemId = 37114;
  ConfirmRestoreDollHotKey(false, 3);
  EXPECT_EQ(OwnRole().HotKeys[3].ItemId, 37114);
  EXPECT_TRUE(Sent().empty());
  ConfirmRestoreDollHotKey(true, 3);
  // The key is emptied together with the use, so it does not go on pointing at a doll that has
  // been spent.
  EXPECT_EQ(OwnRole().HotKeys[3].ItemId, 0);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0B);
}

TEST_F(ItemPickerTest, ItemsOfOtherWindowsReachThemWithTheirArgumentsAndCloseTheInventory) {
  // The two flags say that a window is already open. A case that turns one on leaves it on for the
  // cases after it, so the cases that expect the window to open stand before those.
  bool treasureOpen = false, repairOpen = false;
  InventoryPortSet().openBonusPage = [this](int page) { calls.push_back("bonus " + std::to_string(page)); };
  MiniGamePortSet().treasureExists = [&treasureOpen] { return treasureOpen; };
  ItemUsePortSet().repairBoxExists = [&repairOpen] { return repairOpen; };
  struct Case {
    const char* what;
    std::uint16_t id;
    std::uint8_t sub;
    std::function<void()> set;
    std::vector<std::string> calls;
  } const cases[] = {
      {"socket punch", 37407, 0, [] {}, {"picker 37407"}},
      {"treasure map", 58100, 0, [] {}, {"treasure 6 1"}},
      {"treasure map again", 58100, 0, [&treasureOpen] { treasureOpen = true; }, {}},
      {"disguise of a man", 48018, 9, [this] { OwnRole().Sex = 1; }, {"disguise 200 0"}},
      {"disguise of a woman", 48018, 9, [this] { OwnRole().Sex = 2; }, {"disguise 100 0"}},
      {"disguise of a kind", 58013, 6, [] {}, {"disguise 2 0"}},
      {"repair box", 48030, 7, [] {}, {"repair 48030 7"}},
      {"repair box of one use", 58536, 7, [] {}, {"repair 58536 1"}},
      {"repair box in a battle", 58536, 7, [this] { InBattle(1); }, {}},
      {"repair box open", 48030, 7, [&repairOpen] { repairOpen = true; }, {}},
      {"key box", 37509, 0, [] {}, {"key box 0"}},
      {"bonus page", 58116, 0, [] {}, {"bonus 6"}},
      {"bonus page again", 58116, 0, [] { MiniGamePortSet().bonusExists = [] { return true; }; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the case's own step, because the repair box case puts the player into a battle.
    InBattle(std::nullopt);
    c.set();
    calls.clear();
    // The sub-value reaches the windows in different ways. The repair box 48030 passes its 7 on as
    // the number of uses while 58536 passes 1 whatever it carries, and the disguise 48018 goes by
    // the character's sex and not by its 9.
    ExpectUse(Only(c.id, 0, c.sub), "", false);
    EXPECT_EQ(calls, c.calls);
    // The inventory goes even when the other window was already open or the battle refused it, so
    // closing does not depend on success.
    EXPECT_TRUE(HideQueued());
  }
  EXPECT_EQ(CommandForm().RememberedSubValue, 6);  // the last disguise's
}

TEST_F(ItemPickerTest, TheOwlAndTheSpecialItemsListInTheirOwnLooks) {
  RightPress(Only(58384));
  EXPECT_FALSE(HideQueued());
  // The four rows count from 1, which makes 4 the last one in the choice below.
  EXPECT_EQ(ListRows().size(), 4u);
  EXPECT_EQ(OdsForm()->Header1, Bytes("寻找资源"_gbk));
  OdsForm()->OnRowChosen(4);  // the owl's own row handler, not the item-list port
  EXPECT_TRUE(chosen.empty());
  OdsForm()->CloseList();
  Hold(kSpecial, ItemState::Ready, 3, 1);
  Hold(kInvSword);
  ShowTab(3);
  OdsForm()->TooltipEntries[1] = {kInvSword, 1, 1};  // left by an earlier list
  RightPress(Hold(37300));
  ASSERT_EQ(ListRows().size(), 1u);
  EXPECT_TRUE(OdsForm()->ItemTooltips);
  EXPECT_EQ(OdsForm()->TooltipEntries[0].itemId, kSpecial);
  // An entry left from an earlier list would show the sword's tooltip on a row this list does not
  // have, so opening must clear what it does not fill.
  EXPECT_EQ(OdsForm()->TooltipEntries[1].itemId, 0);
  OdsForm()->CloseList();
  InBattle(1);
  RightPress(Only(37300));
  EXPECT_FALSE(OdsForm()->Shown);  // nothing in a battle
}

// The bag button shows only while the bag item is carried and does nothing without it; on the
// maps 1744 and 1755 its press only tells the player so, elsewhere it opens the bag menu and the
// inventory goes.
TEST_F(InventoryTest, TheBagButtonShowsWithTheBagAndIsRefusedOnItsTwoMaps) {
  constexpr std::uint16_t kBag = 58276;
  DefineItemRows({{.id = kBag, .kind = 20}});
  // Showing the window is what looks for the bag and sets the button. That is why the call is
  // repeated after the bag has been added, although the window is already visible.
  form->SetVisible(true);
  EXPECT_FALSE(form->BagButton->Visible);
  form->BagButton->OnClick();
  menus->ProcessQueues();
  EXPECT_TRUE(form->Visible);
  Hold(kBag);
  form->SetVisible(true);
  EXPECT_TRUE(form->BagButton->Visible);
  for (const std::uint16_t map : {1744, 1755}) {
    Scene().MapId = map;
    form->BagButton->OnClick();
    menus->ProcessQueues();
    EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("特殊场景不能使用此物品"_gbk)}) << map;
    EXPECT_TRUE(form->Visible) << map;
  }
  // A map between the two refused ones: the refusal is for these two maps alone and not for the
  // range from 1744 to 1755.
  Scene().MapId = 1745;
  form->BagButton->OnClick();
  menus->ProcessQueues();
  EXPECT_TRUE(Notes().empty());
  EXPECT_FALSE(form->Visible);
}

// A cell reads the entry of its tab's list at the tab's first shown row times five plus its own
// index: the third row's cell 12 of tab 2, scrolled down by two rows, shows entry 22 of list 2.
TEST_F(InventoryTest, ACellReadsItsTabsListAtTheScrolledRow) {
  RoleItemList& list = OwnRole().ItemList(2);
  // Written straight into the list at a position past the first page. State 0x85 has bit 7 set on
  // top of the state 5, so the read has to mask it.
  list.Entries[22] = {kInvSword, 7, 3, 1, 0x85, 0};
  list.Length = 25;
  ShowTab(2);
  form->FirstRow[1] = 2;
  const std::optional<CellEntry> entry = form->ItemCells[12]->ReadEntry();
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->ItemId, kInvSword);
  EXPECT_EQ(entry->Value, 7);
  EXPECT_EQ(entry->SubValue, 3);
  EXPECT_EQ(entry->State, 0x05);  // the shop mark of bit 7 is not the state
  EXPECT_EQ(entry->Row, 22);
  // One row further the same cell means 3 * 5 + 12 = 27, and the list ends at 25. The cell must
  // report nothing and not the stale entry memory behind the length.
  form->FirstRow[1] = 3;
  EXPECT_EQ(form->ItemCells[12]->ReadEntry(), std::nullopt);  // past the list's length
  list = {};
}

TEST_F(InventoryTest, ADoubleClickRemembersTheCellsItemForTheHotKeyRule) {
  std::vector<std::uint16_t> asked;
  InventoryPortSet().canPutOnShortcutBar = [&asked](std::uint16_t id) {
    asked.push_back(id);
    return id == kInvMedicine;
  };
  ShowTab(3);
  const int row = Hold(kInvMedicine);
  EXPECT_EQ(form->NoteClickedItem(row), kInvMedicine);
  EXPECT_TRUE(form->ClickedItemFitsHotKeys());
  form->ItemCells[static_cast<std::size_t>(row + 1)]->DblClick();  // an empty cell forgets it
  EXPECT_EQ(form->DblClickItemId, 0);
  EXPECT_FALSE(form->ClickedItemFitsHotKeys());
  // The rule was asked twice, once for each question put to the window. The second time it was
  // asked about id 0, so an empty cell is passed on to the rule and not filtered before it. The
  // double click itself asks nothing.
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{kInvMedicine, 0}));
  EXPECT_EQ(form->NoteClickedItem(-1), 0);
  std::vector<Bytes> opened;
  InventoryPortSet().controlBarVisible = [] { return true; };
  InventoryPortSet().openItemActionWindow = [&opened](std::string_view text) { opened.emplace_back(text); };
  for (const std::uint16_t cart : {0, 5}) {  // on a cart the item-action window stays shut
    OwnRole().CartId = cart;
    // On the cart the item is remembered all the same; only the action window is held back, so a
    // single text is recorded for the two double clicks.
    form->ItemCells[static_cast<std::size_t>(row)]->DblClick();
    EXPECT_EQ(form->DblClickItemId, kInvMedicine);
  }
  OwnRole().CartId = 0;
  EXPECT_EQ(opened, std::vector<Bytes>{"#@#(1..1)"});
}

// The item-action window's shortcut-bar row asks the rule of the item whose double-click opened
// it: a refused item leaves the window open, an accepted one closes it for the number prompt.
TEST_F(InventoryTest, TheItemActionsShortcutRowAsksTheRuleOfTheDoubleClickedItem) {
  std::vector<std::uint16_t> asked;
  bool fits = false;
  InventoryPortSet().canPutOnShortcutBar = [&](std::uint16_t id) {
    asked.push_back(id);
    return fits;
  };
  // The game's own inventory window, which the item-action window asks.
  ClearStageParts();
  ConnectInventoryForm();
  BuildStagePart(*StageCtrl(), StagePart::WorldHiddenWindows);
  ASSERT_NE(InventoryForm(), nullptr);
  InventoryForm()->DblClickItemId = kInvMedicine;
  // The refusal comes first. Its window stays open and is opened anew for the accepted round,
  // where the window must be gone after the choice.
  for (const bool accepted : {false, true}) {
    fits = accepted;
    OpenBonus(4, "item#@#(1..1)");
    ASSERT_NE(Bonus(), nullptr);
    Bonus()->ChosenRow = 1;
    Bonus()->HandleChoice();
    EXPECT_EQ(Bonus() == nullptr, accepted);
  }
  EXPECT_EQ(asked, (std::vector<std::uint16_t>{kInvMedicine, kInvMedicine}));
  const StagePart parts[] = {StagePart::WorldHiddenWindows};
  // The windows built for this test belong to the stage, so they are left and cleared here; the
  // fixture's teardown knows only its own window.
  LeaveStageParts(*StageCtrl(), parts);
  ClearStageParts();
}

// A summon item is used only where items may be used at all: on a map that bans items neither
// the bag's nor the worn item asks the server or arms the target cursor, and the refusal is told.
TEST_F(InventoryTest, SummonItemsAreRefusedWhereItemsMayNotBeUsed) {
  Scene().MapId = 2;
  ShowTab(2);
  for (const std::uint8_t sub : {std::uint8_t{200}, std::uint8_t{4}}) {
    SCOPED_TRACE(sub);
    OwnRole().ClearItemLists();
    // Sub-value 200 with value 0 is an item without a target, which would arm the cursor; 7 and 4
    // is one with a target, which would ask the server. Both branches must be stopped by the map
    // before they are reached.
    const int row = Hold(kInvSummon, ItemState::Ready, sub == 200 ? 0 : 7, sub);
    form->ItemCells[static_cast<std::size_t>(row)]->MouseLeftDown(0, 0, 0);
    EXPECT_FALSE(GameCursor()->Armed);
    EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("此场景无法使用此物品"_gbk)});
    EXPECT_TRUE(Sent().empty());
  }
  OwnRole().Equipment[7] = {kInvSummon, 7, 4, 0};
  Tqe_EquipImage* worn = nullptr;
  // The cell is looked up by its Id because Ids count from 1 and the equipment from 0:
  // Equipment[7] belongs to the cell with Id 8.
  for (Tqe_EquipImage* cell : form->EquipCells)
    if (cell != nullptr && cell->Id == 8) worn = cell;
  ASSERT_NE(worn, nullptr);
  worn->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("此场景无法使用此物品"_gbk)});
  EXPECT_TRUE(Sent().empty());
  Scene().MapId = 3;
  worn->MouseLeftDown(0, 0, 0);
  // The same worn item on map 3 sends its request, so the map alone was the reason above. After
  // two code bytes come the id 0x5A05 as 05 5A, the value 07 00 and the sub-value 04.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x35\x05\x5A\x07\x00\x04", 7)});
}

TEST_F(InventoryTest, ASummonItemWithoutATargetArmsTheTargetCursorAndOneWithATargetAsks) {
  ShowTab(2);
  const int unset = Hold(kInvSummon, ItemState::Ready, 0, 200);
  form->ItemCells[static_cast<std::size_t>(unset)]->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(GameCursor()->Kind, 101);
  EXPECT_TRUE(GameCursor()->Armed);
  // The cursor carries the item's id until a target is clicked. Nothing is sent before that, since
  // there is nobody to name yet.
  EXPECT_EQ(GameCursor()->ItemIndex, kInvSummon);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("请选择要赠与的对象"_gbk)});
  EXPECT_TRUE(Sent().empty());
  OwnRole().ClearItemLists();
  const int set = Hold(kInvSummon, ItemState::Ready, 7, 4);
  form->ItemCells[static_cast<std::size_t>(set)]->MouseLeftDown(0, 0, 0);
  // The same bytes as for the worn item in the test above: bag and body share one request once a
  // target is set.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x9B\x35\x05\x5A\x07\x00\x04", 7)});
}

// The duel card is only used in the arena (map 2807): it closes the inventory and puts the duel
// pick on the cursor; elsewhere it does nothing at all.
TEST_F(InventoryTest, TheDuelCardPutsTheDuelPickOnTheCursorOnlyInTheArena) {
  ShowTab(Tqe_Role::ListOfItem(kInvDuelCard));
  const int row = Hold(kInvDuelCard);
  for (const std::uint16_t map : {std::uint16_t{2807}, std::uint16_t{2806}}) {
    const bool arena = map == 2807;
    Scene().MapId = map;
    // The arena round changes the cursor and closes the window, so all three are put back before
    // each press. Without that the second map would inherit the first one's result.
    GameCursor()->SetKind(0);
    GameCursor()->Armed = false;
    menus->SetWindowVisible(form.get(), true);
    RightPress(row);
    // Closing is only queued by the press, so Visible can be checked after the queues have been
    // worked off.
    menus->ProcessQueues();
    EXPECT_EQ(GameCursor()->Kind, arena ? 105 : 0) << map;
    EXPECT_EQ(GameCursor()->Armed, arena) << map;
    EXPECT_EQ(form->Visible, !arena) << map;
    EXPECT_TRUE(Sent().empty()) << map;
    EXPECT_TRUE(Notes().empty()) << map;
  }
  GameCursor()->SetKind(0);
}

// A book is read again only once the last reading's cursor has run more than 5 seconds.
TEST_F(InventoryTest, ABookIsReadAgainOnlyFiveSecondsAfterTheLastReading) {
  ShowTab(Tqe_Role::ListOfItem(kInvBook));
  const int row = Hold(kInvBook);
  OwnRole().Shen = 30;
  form->ItemCells[static_cast<std::size_t>(row)]->LastPaintedId = kInvBook;
  struct Case {
    std::uint32_t since;
    bool reads;
  };
  for (const Case c : {Case{0, false}, Case{5000, false}, Case{5001, true}}) {
    // Places the start of the last reading a given time before now. At 5000 the wait is not over
    // and at 5001 it is, so the time must be exceeded and not just reached.
    GameCursor()->TimedStart = FrameClock - c.since;
    RightPress(row);
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(sent.size() == 1 && static_cast<std::uint8_t>(sent[0][0]) == 0x60, c.reads) << c.since;
    if (!c.reads) { EXPECT_TRUE(sent.empty()) << c.since; }
  }
}

// A worn summon item asks only with a target; without one (value 0, sub-value not 1) it is refused
// and the window stays, and it never arms the target cursor.
TEST_F(InventoryTest, AWornSummonItemAsksOnlyWithATarget) {
  struct Case {
    std::uint16_t value;
    std::uint8_t sub;
    bool asks;
  };
  // Value 0 with sub-value 1 counts as a target, unlike 0 with 0 or with 200. The value alone
  // therefore does not tell whether the item is set.
  for (const Case c : {Case{0, 200, false}, Case{0, 0, false}, Case{0, 1, true}, Case{7, 4, true}}) {
    OwnRole().Equipment[0] = {kInvSummon, c.value, c.sub, 0};
    menus->SetWindowVisible(form.get(), true);
    form->EquipCells[0]->MouseLeftDown(0, 0, 0);
    menus->ProcessQueues();
    // Two code bytes, then the id and the value as words and the sub-value as one byte. It is
    // built from the case so that the zeros of a value of 0 are compared as well.
    std::string body = "\x9B\x35" + PackWord(kInvSummon) + PackWord(c.value);
    body += static_cast<char>(c.sub);
    EXPECT_EQ(Sent(), c.asks ? std::vector<Bytes>{Bytes(body)} : std::vector<Bytes>{}) << c.value << "/" << int(c.sub);
    EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes(c.asks ? "要求召唤询问讯息已送出"_gbk : "尚未指定召唤对象"_gbk)});
    EXPECT_EQ(form->Visible, !c.asks);
    // This is where the worn item differs from the one in the bag, which arms the target cursor of
    // kind 101 when it has no target.
    EXPECT_NE(GameCursor()->Kind, 101);
  }
}

}  // namespace
}  // namespace xv::test

namespace xv::test {
namespace {

// Work tools from the bag: the gathering tools by the ore and wood maps, the rod's fishing level,
// the tool message of some, the seeds' fourth-list mark and the digging cursor.
TEST_F(ItemUseStepsTest, WorkToolsGoOntoTheCursorByMapSkillAndFamily) {
  std::vector<std::uint16_t> held;
  // The recorder points at a local of this test, so the port is emptied at the end of the test and
  // not left to the teardown.
  ItemUsePortSet().beginToolCursor = [&held](std::uint16_t id, std::uint16_t, std::uint8_t) { held.push_back(id); };
  struct Case {
    std::uint16_t id;
    std::uint16_t map;
    int fishing;
    std::string_view note;
    bool heldOnCursor, told;
    // The entry's state after the press: 4 when the tool went onto the cursor, 0 when it was
    // refused and the entry stayed as it was.
    int state;
  };
  const Case cases[] = {
      {45007, 9122, 0, "", true, false, 4},   {45001, 9122, 0, "", false, false, 0},
      {45010, 9123, 0, "", true, false, 4},   {45007, 9123, 0, "", false, false, 0},
      {45023, 1000, 0, "", true, true, 4},    {45002, 1000, 30, "捕鱼技能等级不足"_gbk, false, false, 0},
      {45002, 1000, 31, "", true, false, 4},  {45405, 1000, 1, "", true, false, 4},
      // A life-skill tool (the net) needs its life skill at all.
      {45405, 1000, 0, "无此进阶技能 无法使用此工具"_gbk, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.id) + " on map " + std::to_string(c.map));
    DefineItemRows({{.id = c.id, .kind = 20}});
    const int row = Only(c.id);
    Own().SetMapId(c.map);
    // One number goes into both places a level can be read from. The rod 45002 is refused at 30
    // and taken at 31, while the net 45405 needs no more than 1 in the advanced skill and is
    // refused at 0.
    OwnRole().LifeSkills[9].Level = static_cast<std::uint8_t>(c.fishing);
    OwnRole().Sheet.ThirdTierSkills[9].Level = static_cast<std::uint8_t>(c.fishing);  // the net's proficiency
    held.clear();
    RightPress(row);
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(held, c.heldOnCursor ? std::vector<std::uint16_t>{c.id} : std::vector<std::uint16_t>{});
    const std::vector<Bytes> sent = Sent();
    EXPECT_EQ(!sent.empty() && static_cast<std::uint8_t>(sent[0][0]) == 0x5F, c.told);
    // Bit 7 is a separate mark on the entry and is masked off before the state is compared.
    EXPECT_EQ(OwnRole().ItemList(3).Entries[static_cast<std::size_t>(row)].State & 0x7F, c.state);
  }
  // A seed of the fourth list is marked 0x11 and sets the advanced skills planting.
  DefineItemRows({{.id = 59601, .kind = 34}});
  OwnRole().ClearItemLists();
  const int seed = Hold(59601);
  // ShowTab comes after the seed is held, so that the paging is worked out for a fourth list that
  // already contains it.
  ShowTab(4);
  held.clear();
  RightPress(seed);
  EXPECT_EQ(held, std::vector<std::uint16_t>{59601});
  EXPECT_EQ(OwnRole().ItemList(4).Entries[static_cast<std::size_t>(seed)].State, 0x11);
  EXPECT_EQ(Skills().WorkState, 2);
  ItemUsePortSet().beginToolCursor = nullptr;
}

// The profession kinds of 48033: the eleven life skills at the list's bounds; a chosen row goes
// to the list's handler of 48033, which uses the remembered item and lists that profession's tools.
TEST_F(ItemPickerTest, ProfessionKindsListTheElevenLifeSkills) {
  DefineItemRows({{.id = 48033, .kind = 20}});
  // Unlike the fixture's recorder this one also runs the real handler, so the second list really
  // opens from the chosen row.
  ItemUsePortSet().itemListChosen = [this](std::uint16_t id, std::int32_t row) {
    chosen.emplace_back(id, row);
    ChooseItemListRow(id, *OdsForm(), row);
  };
  const int row = Only(48033);
  RightPress(row);
  ASSERT_NE(OdsForm(), nullptr);
  EXPECT_TRUE(OdsForm()->Shown);
  EXPECT_EQ(OdsForm()->Left, 280);
  EXPECT_EQ(OdsForm()->Top, 140);
  // The list remembers the row of the item that opened it, and the choice further down uses that
  // very item.
  EXPECT_EQ(OdsForm()->PendingItem, row);
  const std::vector<Bytes> rows = ListRows();
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows.front(), Bytes("伐木"_gbk));
  EXPECT_EQ(rows.back(), Bytes("厨师"_gbk));
  OdsForm()->CloseList();
  OdsForm()->OnRowChosen(3);
  EXPECT_EQ(chosen, (std::vector<std::pair<std::uint16_t, std::int32_t>>{{48033, 3}}));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x0B);
  // The chosen profession is kept for the second list, whose rows are tools and need to know whose
  // tools they are.
  EXPECT_EQ(OdsForm()->Context2, 3);
  EXPECT_EQ(OdsForm()->Header1, Bytes("工具种类"_gbk));
  EXPECT_EQ(OdsForm()->Left, 300);
  EXPECT_EQ(ListRows(), (std::vector<Bytes>{Bytes("1.纺纱"_gbk), Bytes("2.织布"_gbk)}));
  OdsForm()->CloseList();
}

// A profession's tool row takes the tool up as that profession does: its tool cursor, its item
// cursor told to the server (0x5F), or its crafting window with the tool held; rows without a
// tool do nothing.
TEST_F(ItemPickerTest, AProfessionsToolRowTakesItsToolUp) {
  std::vector<std::string> opened;
  HotKeyUsePortSet().openCraftRecipes = [&](std::uint16_t id) { opened.push_back("recipes " + std::to_string(id)); };
  HotKeyUsePortSet().openCraftKinds = [&](std::uint16_t id) { opened.push_back("kinds " + std::to_string(id)); };
  struct Case {
    std::int32_t profession, row;
    // The id sent with the 0x5F message, the tool held and the cursor's item; 0 means none. The
    // combinations tell the ways apart: 45010 is held without telling the server, 45012 only goes
    // on the cursor and is told, and 45011 is told, held and opens its recipes.
    std::uint16_t told, held, cursorItem;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {1, 1, 0, 45010, 0, {}},     {1, 2, 0, 0, 0, {}},      {2, 1, 45011, 45011, 0, {"recipes 45011"}},
      {2, 2, 45012, 0, 45012, {}}, {4, 1, 45006, 45006, 0, {"kinds 45006"}},
      {5, 1, 0, 0, 0, {}},         {10, 2, 0, 45002, 0, {}}, {11, 2, 45004, 0, 45004, {}},
  };
  for (const Case& c : cases) {
    OwnRole().Tool = {};
    opened.clear();
    // Takes the place of the first list, which would have stored the chosen profession here.
    OdsForm()->Context2 = c.profession;
    ChooseProfessionTool(*OdsForm(), c.row);
    const std::vector<Bytes> sent = Sent();
    const std::string at = std::to_string(c.profession) + "/" + std::to_string(c.row);
    ASSERT_EQ(sent.size(), c.told != 0 ? 1u : 0u) << at;
    if (c.told != 0) {
      EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x5F) << at;
      // The tool's id follows the code byte, low byte first: 45011 is 0xAFD3 and must appear as D3
      // AF.
      EXPECT_EQ(sent[0].substr(1, 2), (Bytes{static_cast<char>(c.told & 0xFF), static_cast<char>(c.told >> 8)})) << at;
    }
    EXPECT_EQ(OwnRole().Tool.ToolId, c.held) << at;
    if (c.held != 0) { EXPECT_EQ(OwnRole().Tool.ToolSubValue, 60) << at; }
    EXPECT_EQ(OwnRole().Tool.CursorItemId, c.cursorItem) << at;
    EXPECT_EQ(opened, c.opened) << at;
  }
  OwnRole().Tool = {};
  // These ports hold references to this test's locals, and the inventory fixtures' teardown clears
  // only the inventory and item-use ports, so they are emptied here.
  HotKeyUsePortSet() = {};
}

// The life-skill items: the exploring tools by tier and grade (45210's grade is 0), the poison
// grid's and the medicine list's skill refusals, the camp fire off tile maps and the ghost in a
// battle, which goes on with the category step.
TEST_F(ItemPickerTest, LifeSkillItemsExploreAndRefuseBySkillAndPlace) {
  DefineItemRows({{.id = 45210, .kind = 20}, {.id = 45313, .kind = 20}, {.id = 45016, .kind = 20},
                  {.id = 45028, .kind = 20}, {.id = 58099, .kind = 20}});
  std::vector<std::pair<int, int>> explored;
  HotKeyUsePortSet().chooseResourceToExplore = [&](int kind, int grade) { explored.emplace_back(kind, grade); };
  OwnRole().Sheet.AdvancedSkills[0] = {0, 10, 1, 0};  // fishing for 45210
  // Each exploring tool gets the skill it asks for. What the tools then pass on differs in both
  // numbers: 10 with grade 0 for 45210, and 1 with grade 1 for 45313.
  OwnRole().Sheet.AdvancedSkills[1] = {1, 1, 1, 0};   // sun logging for 45313
  RightPress(Only(45210));
  RightPress(Only(45313));
  EXPECT_EQ(explored, (std::vector<std::pair<int, int>>{{10, 0}, {1, 1}}));
  EXPECT_EQ(CommandForm().RememberedItemId, 45313);
  // The tool explored a moment ago is now refused, so the cart alone makes the difference. It is
  // cleared again before the skill checks.
  OwnRole().CartId = 3;
  RightPress(Only(45210));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("在渡轮上无法探勘"_gbk)});
  OwnRole().CartId = 0;
  // One below the 20 the notice asks for, as the 79 below is one short of 80: both refusals are
  // tested right at their limit.
  OwnRole().BasicSkills[8].Level = 19;
  RightPress(Only(45016));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("基本毒术需达20级以上"_gbk)});
  OwnRole().BasicSkills[9].Level = 79;
  RightPress(Only(58099));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("基本医术必须80级以上"_gbk)});
  Scene().SceneKind = 1;
  RightPress(Only(45028));
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("此地不能生火"_gbk)});
  Scene().SceneKind = 0;
  HotKeyUsePortSet() = {};
}

}  // namespace
}  // namespace xv::test
