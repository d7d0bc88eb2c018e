// The sect's service lists (records to rows, who may take stored items, the name entry) and the
// item-grid window's tabs, placements, material tally and sends, with the real window manager
// and shared dialogs; the messages are read from the connection's queue.
#include "windows/sect_lists.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/sect_bodies.h"
#include "platform/cursor.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_item_form.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// The role carries this id, and the constructor adds a player with the same id to sect 120. The
// own character is therefore a member of that sect, but its leader only after SetFaction(kOwn,
// ...) has been called.
constexpr std::int32_t kOwn = 77;
constexpr std::uint16_t kSect = 120;

class SectListTest : public ::testing::Test {
 protected:
  SectListTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    form = OdsForm();
    RegisterSectLists();
    RegisterTextInputDialog();
    ServerListHooks().sender = [this] { return &sender; };
    CreatePlayerManager();
    CreateFactionManager();
    CreateRole().SetOwnId(kOwn);
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(kOwn))->FactionId = kSect;
  }
  // The item table and its index map are process-wide, so the entries that Item() filled, 1 to
  // next - 1, are cleared by hand. The map is reset first because its key is read from the table
  // entry that the next line wipes.
  ~SectListTest() override {
    DestroyItemForm();
    for (std::uint16_t index = 1; index < next; ++index) {
      ItemIndexMap[ItemTable[index].id] = 0;
      ItemTable[index] = {};
    }
    DestroyRole();
    DestroyFactionManager();
    DestroyPlayerManager();
    DestroyCommandForm();
    // The sender hook captures this fixture, so it must not outlive it.
    ServerListHooks() = {};
  }
  // Taking the records also empties the queue, so a second call sees just what was sent since the
  // first.
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // Indexes start at 1 because 0 in ItemIndexMap is the value the destructor writes back for an id
  // without an entry. The map and the table are filled together, since the windows find an item's
  // entry through its id.
  void Item(std::uint16_t id, std::uint8_t kind = 0) {
    ItemTable[next].id = id;
    ItemTable[next].handlingClass = kind;
    ItemTable[next].name.Assign("item" + std::to_string(id));
    ItemIndexMap[id] = next++;
  }
  // Items in the own list, each in its own entry.
  void Carry(int list, const std::vector<std::uint16_t>& ids) {
    // Entries are appended at Length, and Length and Count grow together, so a second call for the
    // same list goes on where the first stopped.
    RoleItemList& l = Role()->ItemList(list);
    for (std::uint16_t id : ids) {
      l.Entries[static_cast<std::size_t>(l.Length++)] = {id, 0, 0, 1, 0, 0};
      ++l.Count;
    }
  }

  test::ToolkitScope scope;
  TOds_Form* form = nullptr;
  // The sender is built on the connection and must be declared after it. The toolkit scope stands
  // first, so it is destroyed last, after the destructor's body has taken down the forms and
  // managers.
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  std::uint16_t next = 1;
};

TEST_F(SectListTest, TheBlacklistPutsTheVotesInTheirColumnAndTakesOneVote) {
  BuildServerList(191, 43, fixture::SectBlacklist(5, {{0x11, "张三", 3, 2, true}, {0x12, "李四", 1, 0, false}}));
  ASSERT_TRUE(form->Shown);
  ASSERT_EQ(form->Rows.size(), 2u);
  const Bytes& row = form->Rows[0].text;
  EXPECT_EQ(row.substr(40), "     2/5") << "votes in characters 41..46, then the elders";
  // The callback is called directly rather than through a click, so the chosen row is set by hand
  // before the question is answered.
  form->ChosenRow = 1;
  form->OnRowChosen(1);
  OKCancelForm()->Answer(true);
  // The two request bytes are followed by the member's id in four bytes, low byte first: 0x11
  // becomes 11 00 00 00.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x23\x11\x00\x00\x00", 6)});
  EXPECT_EQ(form->Rows[0].text.substr(40), "     3/5");
  form->OnRowChosen(1);
  EXPECT_TRUE(Sent().empty()) << "已投过: nothing asked";
}

TEST_F(SectListTest, PunishmentRowsNameTheirBitsAndTheButtonsTakeTheirPlaces) {
  // Bits 0 and 3 are set in 0b1001, which gives two names joined by a comma. The mask byte \x09 in
  // the first record below is the same value, so that row must end in the same text.
  EXPECT_EQ(PunishmentNames(0b1001), Bytes("PK 值,煞气"_gbk));
  EXPECT_EQ(PunishmentNames(0), Bytes());
  Bytes body = fixture::BodyWriter().U16(2).Body();
  body += fixture::BodyWriter().I32(1).Body() + fixture::SectNameField("王五") + Bytes(1, '\x09');
  body += fixture::BodyWriter().I32(2).Body() + fixture::SectNameField("赵六") + Bytes(1, '\0');
  // The two bytes after the counted records are too few for another id, name and mask.
  BuildServerList(191, 49, body + "\x01\x02");
  ASSERT_EQ(form->Rows.size(), 2u) << "a cut record is left out";
  EXPECT_EQ(form->Rows[0].text, PadRight("王五"_gbk, 18) + Bytes("PK 值,煞气"_gbk));
  EXPECT_FALSE(form->CloseButton->Visible);
  EXPECT_TRUE(form->OkButton->Visible);
  EXPECT_TRUE(form->CancelButton->Visible);
  form->OkButton->OnClick();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x05", 2)});
}

TEST_F(SectListTest, APlainMemberOnlyLooksAtTheStorageSortedByItsFields) {
  Item(300);
  Item(20);
  // The id given to SetFaction decides the rights: with 1 the own character, 77, is a plain
  // member, and the later call with kOwn turns on the taking of items.
  FactionManager()->SetFaction(1, kSect, "s");
  BuildServerList(255, 106, {});
  ASSERT_EQ(form->Rows.size(), 2u);
  EXPECT_EQ(form->Rows[1].text, Bytes("2.查看门派物品"_gbk));
  BuildServerList(191, 17, fixture::SectStorageList({{300, 0, 0, 4}, {20, 5, 0, 1}, {20, 1, 0, 9}}).substr(0, 2 + 7 * 3));
  ASSERT_EQ(form->Rows.size(), 3u);
  // The rows are ordered by item id and then by the next field, so 20@1 comes before 20@5 although
  // it was sent after it. The amounts 4, 1 and 9 are not part of these texts.
  EXPECT_EQ(form->ValueTexts, (std::vector<Bytes>{"20@1@0", "20@5@0", "300@0@0"}));
  EXPECT_FALSE(form->OnRowChosen) << "no taking for a plain member";
  EXPECT_TRUE(form->OnRowHover) << "the tooltips still show";
  FactionManager()->SetFaction(kOwn, kSect, "s");
  BuildServerList(191, 17, fixture::SectStorageList({{300, 0, 0, 4}}));
  ASSERT_TRUE(form->OnRowChosen);
  form->OnRowChosen(1);
  // Item 300 is 0x012C and goes out as 2C 01. The two other fields of its value text follow in two
  // bytes and one, then the amount 1 in two bytes.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x12\x2C\x01\x00\x00\x00\x01\x00", 9)});
}

TEST_F(SectListTest, TheNameEntryAsksByThePendingRequestAndListsTheNames) {
  // The pending value must be set before the list arrives, because it selects the prompt. Building
  // the dialog uses it up, which the check for 0 below confirms.
  CommandForm().SetPendingValue(PendingFeature::SectRequest, 1);
  Bytes names = fixture::BodyWriter().U16(2).Body();
  for (const char* n : {"张三", "李四"}) names += fixture::SectNameField(n) + Bytes(10, '\0');
  BuildServerList(255, 107, names);
  TOds_TextInputForm* dialog = TextInputDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Prompt, Bytes("请输入要警告门派人员的名字"_gbk));
  EXPECT_EQ(dialog->LookUpList, (std::vector<Bytes>{Bytes("张三"_gbk), Bytes("李四"_gbk)}));
  EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::SectRequest), 0);
  dialog->CloseDialog();
}

TEST_F(SectListTest, GridTabsScrollHideAndDepositCutToTheFreeCopies) {
  Item(12000);
  Item(47050);
  Carry(1, std::vector<std::uint16_t>(7, 12000));
  Carry(2, std::vector<std::uint16_t>(5, 12000));
  Carry(3, {47050});
  TOds_ItemForm& grid = CreateItemForm(kSectDepositLayout);
  grid.ShowWithData({});
  EXPECT_EQ(grid.LastScrollRows, (std::array<std::int32_t, 4>{1, 0, 0, 0})) << "7 items: row 1; 5 or 0: row 0";
  EXPECT_FALSE(grid.EntryVisible(3, grid.Entries[2][0])) << "47050 is listed in tab 3 but never drawn";
  EXPECT_TRUE(grid.EntryVisible(1, grid.Entries[0][0]));
  grid.PickEntry(1, 0);
  // Seven copies are free in tab 1. The five copies of the same item in list 2 are not counted, so
  // the 50 asked for below is cut to 7 and not to 12.
  grid.Donated[0] = grid.CountFreeCopies(1);
  grid.DepositSectCount(true, 50);
  // Item 12000 is 0x2EE0, sent as E0 2E; the last two bytes are the amount 7.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA1\x11\xE0\x2E\x00\x00\x00\x07\x00", 9)});
  EXPECT_EQ(grid.CountFreeCopies(1), 0);
  EXPECT_EQ(MenuHandler()->ModalWindow, &grid);
}

TEST_F(SectListTest, DonationsTallyTheirMaterialAndSendOnceASecond) {
  Item(44168);
  Item(44163);
  Item(44151);
  Carry(4, {44168, 44163, 44151, 44151});
  TOds_ItemForm& grid = CreateItemForm(kHallDonationLayout);
  grid.ShowWithData(fixture::BodyWriter().U32(100).U32(200).Body());
  EXPECT_EQ(grid.HallTotals[1], 200);
  // Entry 0 of tab 4 is item 44168, worth 300 in the fourth tally. Releasing the drop cell has to
  // take off the same 300, or the tally would drift from what lies in the cells.
  grid.PlaceEntry(*grid.DropCells[0], 0, 4);
  EXPECT_EQ(grid.Donated[3], 300);
  grid.DropCellReleased(*grid.DropCells[0]);
  EXPECT_EQ(grid.Donated[3], 0);
  grid.PlaceEntry(*grid.DropCells[0], 1, 4);
  EXPECT_EQ(grid.DropCells[0]->ItemId, 0) << "44163 is refused: 此物品不能捐";
  // Entries 2 and 3 are the two copies of 44151. Donating both adds 120 to the first tally, 60 for
  // each copy.
  grid.PickEntry(4, 2);
  grid.DonateCount(true, 3);
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x93\x0E\x77\xAC\x00\x00\x00\x02", 8)}) << "3 asked, 2 free";
  EXPECT_EQ(grid.Donated[0], 120);
  for (TOds_PutOnImage* d : grid.DropCells) d->ItemId = 44151;
  grid.GridCellReleased(*grid.GridCells[0]);
  EXPECT_EQ(grid.Entries[3][0].mark, kEntryFree) << "24 full cells take nothing";
  // Moving the last send two seconds back opens the one-second gate for the first OK, whatever the
  // clock reads. That OK then closes the gate for the second.
  grid.LastSendTick = GameTickMs() - 2000;
  grid.ConfirmClicked();
  grid.ConfirmClicked();
  EXPECT_EQ(Sent().size(), 1u) << "two OKs within a second send once";
}

TEST_F(SectListTest, DroppingOnAFilledCellReturnsItsItemFirst) {
  for (std::uint16_t id : {44001, 44002}) Item(id);
  Carry(4, {44001, 44002});
  TOds_ItemForm& grid = CreateItemForm(kHallDonationLayout);
  grid.ShowWithData({});
  TOds_PutOnImage& cell = *grid.DropCells[5];
  grid.PlaceEntry(cell, 0, 4);
  EXPECT_EQ(grid.Donated[1], 60);
  // The drop on the filled cell frees the old entry, takes its 60 off the tally and leaves the
  // cell selected. The release of the grid cell that follows then fills that selected cell, and
  // SelectedRow goes back to 255, meaning none.
  grid.CellDropped(&cell);
  EXPECT_EQ(grid.Entries[3][0].mark, kEntryFree) << "the old item is back in the grid";
  EXPECT_EQ(grid.Donated[1], 0);
  grid.GridCellReleased(*grid.GridCells[1]);
  EXPECT_EQ(cell.ItemId, 44002) << "the dragged item takes the selected cell";
  EXPECT_EQ(grid.SelectedRow, 255);
}

TEST_F(SectListTest, MedicinesGoOutCountedByIdInFirstPlacedOrder) {
  for (std::uint16_t id : {55004, 40805}) Item(id);
  Carry(3, {55004, 40805, 55004});
  Role()->ChestReceived = 1;
  TOds_ItemForm& grid = CreateItemForm(kMedicineDepositLayout);
  grid.ShowWithData({});
  // The medicines are carried in list 3 but are placed through tab 4 in this layout. The two
  // copies of 55004 are placed around 40805, so the message has to gather them.
  for (int i = 0; i < 3; ++i) grid.PlaceEntry(*grid.DropCells[static_cast<std::size_t>(i)], i, 4);
  grid.LastSendTick = GameTickMs() - 2000;
  grid.ConfirmClicked();
  // Each pair is an id and a count, two bytes each and low byte first: 55004 (0xD6DC) twice, then
  // 40805 (0x9F65) once.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x98\x98\xDC\xD6\x02\x00\x65\x9F\x01\x00", 10)});
}

TEST_F(SectListTest, APoisonPairsATabTwoItemOnlyWithATabOneItem) {
  TOds_ItemForm& grid = CreateItemForm(kPoisonLayout);
  grid.DropCells[0]->ItemId = 31500;
  // The item id stays the same through the test and just the origin tab changes, so it is the tab
  // that blocks or allows the pair.
  grid.DropCells[0]->OriginTab = 3;
  EXPECT_FALSE(grid.PoisonPairFree(2));
  grid.DropCells[0]->OriginTab = 1;
  EXPECT_TRUE(grid.PoisonPairFree(2));
  EXPECT_TRUE(grid.PoisonPairFree(3)) << "slot 1 is empty";
}

}  // namespace
}  // namespace xv
