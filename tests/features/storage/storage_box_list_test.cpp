// The storage box's list (169/177) and the items it hands out (178) and takes in (179).
#include "features/storage/storage_box_list.h"

#include "core/errors.h"
#include "fixture_writers/standing_bodies.h"
#include "messages/service_rows_fixture.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

using fixture::StorageRecordsBody;

constexpr std::uint16_t kBoxRice = 10008;

class StorageBoxListTest : public ServiceRowsFixture {
 protected:
  void SetUp() override {
    ServiceRowsFixture::SetUp();
    NameItem(kBoxRice, 44, "米");
    ItemTable[44].kind = 20;
    EventRouter().Clear();
    RegisterStorageBoxSubCodes(EventRouter());
    StorageBox() = {};
  }
  void TearDown() override {
    EventRouter().Clear();
    ServiceRowsFixture::TearDown();
  }
  void Event(std::uint8_t sub, const Bytes& rest) { HandleEventMessage(Bytes(1, static_cast<char>(sub)) + rest); }
  static std::string Row(std::size_t k) { return platform::GbkToUtf8(OdsForm()->Rows[k].text); }
  static std::string Status() { return platform::GbkToUtf8(OdsForm()->Header3); }
  static std::string Utf8(std::string_view text) { return platform::GbkToUtf8(text); }
};

TEST_F(StorageBoxListTest, TheListIsSortedByItemId) {
  Event(177, StorageRecordsBody(1, {{kBoxRice, 0, 0, 2}, {kBoxTea, 0, 0, 5}, {kBoxSword, 3, 1, 1}, {kBoxTea, 1, 0, 4}}));
  const auto& entries = StorageBox().Entries;
  ASSERT_EQ(entries.size(), 4u);
  // Ascending ids; the two teas keep their order of arrival.
  EXPECT_EQ(entries[0].Count, 5);
  EXPECT_EQ(entries[1].Count, 4);
  EXPECT_EQ(entries[2].ItemId, kBoxSword);
  EXPECT_EQ(entries[2].Name.size(), 20u);
  EXPECT_EQ(entries[3].ItemId, kBoxRice);
  TOds_Form& list = *OdsForm();
  EXPECT_TRUE(list.Shown);
  EXPECT_EQ(list.Mode, 2);
  EXPECT_EQ(platform::GbkToUtf8(list.Header2), "大型置物箱");
  EXPECT_EQ(Status(), "目前已存放4种物品");
  EXPECT_EQ(Row(0), "茶叶" + std::string(20, ' ') + "x 5");
  EXPECT_EQ(list.Values1, (std::vector<std::int32_t>{kBoxTea, kBoxTea, kBoxSword, kBoxRice}));

  // An empty box shows the window without a status text.
  Event(177, StorageRecordsBody(0, {}));
  EXPECT_TRUE(OdsForm()->Shown);
  EXPECT_TRUE(OdsForm()->Rows.empty());
  EXPECT_TRUE(Status().empty());
}

TEST_F(StorageBoxListTest, RefusedContentsFillTheTableButShowNoList) {
  // A box kind above 2: the table is filled, the list stays shut.
  Event(177, Bytes());
  OdsForm()->CloseList();
  EXPECT_THROW(Event(177, StorageRecordsBody(3, {{kBoxTea, 0, 0, 5}})), RangeError);
  EXPECT_EQ(StorageBox().Entries.size(), 1u);
  EXPECT_FALSE(OdsForm()->Shown);
  std::vector<fixture::StorageRecord> many(101, {kBoxTea, 0, 0, 1});
  EXPECT_THROW(Event(177, StorageRecordsBody(0, many)), RangeError);
  EXPECT_EQ(StorageBox().Entries.size(), 100u);
}

TEST_F(StorageBoxListTest, TakingOutAndPuttingIn) {
  Event(177, StorageRecordsBody(0, {{kBoxTea, 0, 0, 5}, {kBoxRice, 0, 0, 3}}));
  TOds_Form& list = *OdsForm();
  list.OnRowRightChosen(2);
  EXPECT_EQ(StorageBox().Selected, 2);
  TextInputForm()->Answer(false, "");
  services.Notes.clear();
  // Three units: three items, one notice, the row lowered.
  Event(178, StorageRecordsBody(0, {{kBoxRice, 0, 0, 3}}));
  EXPECT_EQ(Held(kBoxRice), 3);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"已成功提领出:米x 3"}));
  EXPECT_EQ(Row(1), "米" + std::string(22, ' ') + "x 0");
  // The last units lower the kinds stored by one.
  EXPECT_EQ(StorageBox().KindsStored, 1);
  EXPECT_EQ(Status(), "目前已存放1种物品");
  // No records: the row is written again with its count.
  list.OnRowChosen(1);
  EXPECT_EQ(StorageBox().Selected, 1);
  list.Rows[0].text.clear();
  Event(178, StorageRecordsBody(0, {}));
  EXPECT_EQ(Row(0), "茶叶" + std::string(20, ' ') + "x 5");
  // Putting in removes the items from the bags.
  Event(179, StorageRecordsBody(0, {{kBoxRice, 0, 0, 2}}));
  EXPECT_EQ(Held(kBoxRice), 1);
  // More taken out than the entry holds leaves it at 0, not wrapped round.
  Event(178, StorageRecordsBody(0, {{kBoxTea, 0, 0, 7}}));
  EXPECT_EQ(StorageBox().Entries[0].Count, 0);
  EXPECT_EQ(Row(0), "茶叶" + std::string(20, ' ') + "x 0");
  EXPECT_EQ(StorageBox().KindsStored, 0);
}

// One item out by a left press, refused for a full bag (300 items) or too much load.
TEST_F(StorageBoxListTest, ALeftPressTakesOneItemWhenTheBagsHaveRoomAndLoad) {
  ItemTable[44].weight = 5;
  Event(177, StorageRecordsBody(2, {{kBoxTea, 7, 3, 5}, {kBoxRice, 0, 0, 3}}));
  Role()->Strength = 1;  // a load of 5
  struct Case {
    int carried;
    std::int32_t row;
    std::vector<std::string> sent, notes;
  };
  const Case cases[] = {
      {299, 1, {"317802162707000301"}, {}},
      {300, 1, {}, {"空间不足"}},
      {301, 1, {}, {"空间或负重不足"}},
      {0, 2, {"317802182700000001"}, {}},  // 5 of 5
  };
  for (const Case& c : cases) {
    while (Role()->ItemCount() < c.carried) ASSERT_TRUE(Role()->AddItem({kBoxTea, 0, 0}, ItemState::Ready));
    Role()->RemoveItemsByIdState(kBoxTea, ItemState::Ready, Role()->ItemCount() - c.carried);
    OdsForm()->OnRowChosen(c.row);
    EXPECT_EQ(TakeSent(), c.sent) << c.carried;
    EXPECT_EQ(TakeNotes(), c.notes) << c.carried;
  }
  Role()->Strength = 0;
  OdsForm()->OnRowChosen(2);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"空间或负重不足"});
  EXPECT_TRUE(TakeSent().empty());
}

// A right press asks how many; more than the entry holds asks again, 0 and cancel send nothing,
// and the load of the whole amount is checked.
TEST_F(StorageBoxListTest, ARightPressAsksTheAmountAndChecksIt) {
  ItemTable[44].weight = 2;
  Event(177, StorageRecordsBody(0, {{kBoxRice, 0, 0, 3}}));
  Role()->Strength = 1;  // a load of 5: two rice, not three
  TOds_Form& list = *OdsForm();
  struct Case {
    bool ok;
    const char* typed;
    std::vector<std::string> sent, notes;
  };
  const Case cases[] = {
      {true, "4", {}, {"空间或负重不足"}},
      {true, "0", {}, {}},
      {false, "", {}, {}},
      {true, "2", {"31780018270000000200"}, {}},
  };
  for (const Case& c : cases) {
    list.OnRowRightChosen(1);
    EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "您将提领米  请输入数量 1..3");
    EXPECT_FALSE(list.HoverHighlight);
    TextInputForm()->Answer(c.ok, c.typed);
    EXPECT_TRUE(list.HoverHighlight);
    EXPECT_EQ(TakeSent(), c.sent) << c.typed;
    EXPECT_EQ(TakeNotes(), c.notes) << c.typed;
  }
  Role()->Strength = 10;
  list.OnRowRightChosen(1);
  TextInputForm()->Answer(true, "4");
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"您没有那么多 米 请重新输入"});
  EXPECT_EQ(MenuHandler()->ModalWindow, &list) << "the list is modal again";
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace xv::test
