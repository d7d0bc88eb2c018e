// The equipment picker: which carried items each action kind lists from the four item lists, the
// entry table's limit, and the requests and refusals of the rows chosen in the picker and in the
// grade exchange and hole adding lists.
#include "windows/equipment_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/item_table.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "support/world/world_entry_writer.h"
#include "ui/create_ui_system.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

// Drives the picker and its row handlers against a role whose item lists the tests fill by hand. A
// test either puts items in the lists and opens the picker, or writes the entry table directly,
// and then calls a handler with a row number counted from 1. The outcome is read in two places,
// the requests collected from comm and the notices queued on the note form, so a row that does
// nothing shows in neither. Role, sender hook and item tables are global, so the fixture sets them
// up for each test.
constexpr std::uint16_t kRefineOne = 25086, kRefineTwo = 26103, kRefineThree = 22097, kRefineFour = 27176;
constexpr std::uint16_t kSword = 20100, kHoled = 20101;
// The full value given to the items defined here; an entry whose third field equals it counts as
// whole, so kFull - 1 is the smallest shortfall.
constexpr std::uint8_t kFull = 100;

class EquipmentPickerTest : public ::testing::Test {
 protected:
  EquipmentPickerTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateNoteForm();
    form = OdsForm();
    // The hook keeps this fixture's address, so the destructor has to clear it before sender goes
    // away.
    ServerListHooks().sender = [this] { return &sender; };
    test::DefineItems({{kRefineOne, 1}, {kRefineTwo, 1}, {kRefineThree, 1}, {kRefineFour, 1}, {kSword, 1}, {kHoled, 1}});
    for (const std::uint16_t id : {kRefineOne, kRefineTwo, kRefineThree, kRefineFour, kSword, kHoled})
      ItemTable[ItemIndexOf(id)].fullValue = kFull;
    ItemTable[ItemIndexOf(kHoled)].handlingClass = 11;
    CreateRole();
    Role()->ClearItemLists();
  }
  ~EquipmentPickerTest() override {
    if (form->Shown) form->CloseList();
    DestroyRole();
    DestroyNoteForm();
    ServerListHooks() = {};
    ResetItemTables();
  }
  // Appends behind the last entry and raises Length and Count together. Nothing is checked, so a
  // test may put at most kRoom items in one list.
  void Put(int list, std::uint16_t id, std::uint16_t value = 0, std::uint8_t sub = 0) {
    RoleItemList& items = Role()->ItemList(list);
    items.Entries[static_cast<std::size_t>(items.Length)] = {id, value, sub, 1, 0, 0};
    ++items.Length;
    ++items.Count;
  }
  std::vector<std::uint16_t> Listed() const {
    std::vector<std::uint16_t> ids;
    for (std::size_t n = 0; n < form->Rows.size(); ++n) ids.push_back(form->EntryTable[n].itemId);
    return ids;
  }
  // Empties the queue as it reads, so each call returns only the notices since the one before; the
  // GBK text becomes UTF-8 to compare with the literals.
  std::vector<std::string> Notes() {
    std::vector<std::string> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(platform::GbkToUtf8(n.text));
    NoteForm()->Notice.Queue.clear();
    return out;
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // A list the item use fills: the entries of the rows, as its opener leaves them.
  void Entries(std::initializer_list<OdsItemEntry> entries) {
    std::size_t n = 0;
    for (const OdsItemEntry& e : entries) form->EntryTable[n++] = e;
  }

  test::ToolkitScope scope;
  TOds_Form* form = nullptr;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(EquipmentPickerTest, RefiningStonesListOnlyTheirClassFromEveryList) {
  Put(1, kRefineOne, 3, 90);
  Put(2, kRefineTwo);
  Put(3, kRefineOne, 18, 90);
  Put(4, kRefineFour);
  Put(4, kSword);
  Put(4, kRefineThree);
  struct Case {
    std::int32_t kind;
    std::vector<std::uint16_t> listed;
  };
  // The expected ids also fix the order: list 1 comes before list 3, and kSword, which fits none
  // of these kinds, must not appear.
  for (const Case& c : {Case{37512, {kRefineOne, kRefineOne}}, Case{37513, {kRefineTwo}}, Case{37514, {kRefineThree}},
                        Case{37515, {kRefineFour}}}) {
    ShowEquipmentPicker(*form, c.kind);
    ASSERT_TRUE(form->Shown) << c.kind;
    EXPECT_EQ(Listed(), c.listed) << c.kind;
    EXPECT_EQ(form->Context2, c.kind);
    form->CloseList();
  }
  ShowEquipmentPicker(*form, 37512);
  EXPECT_EQ(form->Header1, Bytes("请选择武器装备"_gbk));
  EXPECT_EQ(form->Values2, (std::vector<std::int32_t>{3, 18}));
  EXPECT_EQ(form->Left, 280);
  EXPECT_EQ(form->Width, 275);
  form->CloseList();
  // The list is already closed, yet row 1 still finds its entry and kind: closing leaves
  // EntryTable and Context2 in place.
  UpgradeSpecialItem(*form, 1);
  UpgradeSpecialItem(*form, 2);  // value 18: at the top
  UpgradeSpecialItem(*form, 0);
  EXPECT_EQ(Notes(), std::vector<std::string>{"已达上限"});
  // Low byte first, 88 92 is the kind 37512, FE 61 the item 25086, 03 00 the value 3 and 5A the
  // third field 90. The length is given because a plain literal would end at the zero byte.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\x31\xBF\x88\x92\xFE\x61\x03\x00\x5A", 9)});
  // Kinds without a list show nothing; the item-flag kinds find no item carrying a flag.
  for (const std::int32_t kind : {0, 3, 37418, 37516}) {
    ShowEquipmentPicker(*form, kind);
    EXPECT_FALSE(form->Shown) << kind;
  }
  for (const std::int32_t kind : {1, 37407, 37415, 37419}) {
    ShowEquipmentPicker(*form, kind);
    EXPECT_TRUE(form->Shown) << kind;
    EXPECT_TRUE(form->Rows.empty()) << kind;
    form->CloseList();
  }
}

TEST_F(EquipmentPickerTest, TheCombinationListsTheRequiredItemAtFullQualityOnly) {
  Put(1, kSword, 7, kFull);
  Put(1, kSword, 8, kFull - 1);
  Put(2, kHoled, 9, kFull);
  form->PendingItem = kSword;
  form->Context4 = 321;
  ShowEquipmentPicker(*form, 2);
  EXPECT_EQ(Listed(), std::vector<std::uint16_t>{kSword});
  form->CloseList();
  CombineWithItem(*form, 1);
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<std::uint8_t>(sent[0][0]), 0x1B);
}

TEST_F(EquipmentPickerTest, TheWalkStopsWhenTheEntryTableIsFull) {
  // Values restart at 0 in each list, so a last value of kOdsItemIdCount - 1 also proves that list
  // 1 alone filled the table and list 2 added nothing.
  for (int list = 1; list <= 2; ++list)
    for (int i = 0; i < RoleItemList::kRoom; ++i) Put(list, kRefineOne, static_cast<std::uint16_t>(i));
  form->Context2 = 37512;
  EXPECT_EQ(CollectFittingEquipment(*form, *Role()), kOdsItemIdCount);
  EXPECT_EQ(form->EntryTable.back().value, kOdsItemIdCount - 1);
}

TEST_F(EquipmentPickerTest, RepairsAreRefusedForWholeItemsAndMarkTheirSource) {
  form->Context2 = 1;
  Entries({{kSword, 0x0102, kFull}, {kSword, 0x0102, kFull - 1}});
  RepairEquipment(*form, 1);
  RepairEquipment(*form, 2);
  form->Context2 = 37419;
  RepairEquipment(*form, 2);
  RepairEquipment(*form, 501);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品良率完整,无须修复"});
  // Both requests carry item 4E84 (20100), value 0102 and quality 63 (99); only the last byte
  // differs, 1 for kind 1 and 2 for kind 37419.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9F\x39\x84\x4E\x02\x01\x63\x01", 8),
                                        Bytes("\x9F\x39\x84\x4E\x02\x01\x63\x02", 8)}));
}

TEST_F(EquipmentPickerTest, HolesAndExchangesFollowTheItemsLimits) {
  std::int32_t itemClass = 0;
  std::uint16_t graded = 0;
  // The counter is wider than an item id, since a 16-bit one would wrap to 0 before reaching 65536
  // and the loop might not end.
  for (std::uint32_t id = 1; id < 65536 && graded == 0; ++id)
    if (ItemGradeOf(static_cast<std::uint16_t>(id), itemClass) != 0 && itemClass == 2) graded = static_cast<std::uint16_t>(id);
  ASSERT_NE(graded, 0);
  // The new row goes in the slot after the last, and the count is raised before the index map is
  // refilled so that the map takes the row in.
  ItemTable[ItemCount + 1].id = graded;
  ItemTable[ItemCount + 1].fullValue = kFull;
  ++ItemCount;
  FillItemIndexMap();
  // Two holes (value bits 2..3) against a hole maximum of 2, then 3.
  ItemTable[ItemIndexOf(kHoled)].grade = 2;
  Entries({{kHoled, 0x0008, 50}});
  // The return value does not say that a request went out: this row is refused and still gives
  // true, while kind 37403 below gives false.
  EXPECT_TRUE(ChooseEquipmentListRow(58513, *form, 1));
  ItemTable[ItemIndexOf(kHoled)].grade = 3;
  ChooseEquipmentListRow(58513, *form, 1);
  // The graded item of class 2: one hole more is allowed, not a third.
  Entries({{graded, 0x0004, kFull}});
  ChooseEquipmentListRow(37402, *form, 1);
  Entries({{graded, 0x0008, kFull - 1}});
  ChooseEquipmentListRow(37402, *form, 1);
  // The exchange wants the whole item; an item without a grade does nothing.
  ChooseEquipmentListRow(37395, *form, 1);
  Entries({{graded, 0x0008, kFull}});
  ChooseEquipmentListRow(37395, *form, 1);
  Entries({{kSword, 0, kFull}});
  ChooseEquipmentListRow(37396, *form, 1);
  EXPECT_FALSE(ChooseEquipmentListRow(37403, *form, 1));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"已经到该物品最大上限无法使用", "已经到该物品最大上限无法使用",
                                               "完整物品方可置换"}));
  const std::uint8_t grade = ItemGradeOf(graded, itemClass);
  const Bytes id{static_cast<char>(graded & 0xFF), static_cast<char>(graded >> 8)};
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9E\x51\x85\x4E\x08\x00\x32", 7),
                                        Bytes("\x31\xB8", 2) + id + Bytes("\x04\x00\x64", 3),
                                        Bytes("\x31\xB9", 2) + Bytes(1, static_cast<char>(grade)) + id + Bytes("\x08\x00\x64", 3)}));
}

TEST_F(EquipmentPickerTest, PunchesAndRemoversReadTheInlayRecord) {
  form->Context2 = 37416;  // socket 2
  Entries({{kSword, 700, 1}});
  KnockOutStone(*form, 1);
  form->Context2 = 37407;
  PunchInlayHole(*form, 1);  // no item carries a hole capacity
  form->Context2 = 5;
  // Kind 5 adds neither a notice nor a request, which is why three calls leave only two notices.
  KnockOutStone(*form, 1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"无法敲除，没有相对应的镶嵌石", "已经到该物品最大上限无法使用"}));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace xv
