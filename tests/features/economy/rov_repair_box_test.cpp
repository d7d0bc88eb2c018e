// The repair box: the quality of each durability, the items of the box's repair kind from the
// two worn and carried lists, pages of ten, the selection bounded by the uses left and refused
// for whole items, and the request with the chosen items; the New Year card's designs and close.
#include "features/economy/rov_repair_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

// Presses, pages and paints the repair box directly, then reads the outcome from its fields, the
// notes and the sent bytes. SetUp gives four items their repair kind in effects[2].attribute and
// their full durability in fullValue. A test fills lists 1 and 2 before opening the box, since the
// box collects its items when it opens. The menu handler's queues are run before a closed window
// is expected to be gone.
constexpr std::uint16_t kSunBox = 48030, kSunPack = 58536;
// kUnjudged has the blade's kind 2101 but a full value of 0, so its share has no divisor and the
// box must leave it out.
constexpr std::uint16_t kBlade = 10101, kRobe = 20202, kOtherKind = 10303, kUnjudged = 10404;

class RepairBoxTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    Ctrl().Commute().ClearSendQueues();
    Repairable(kBlade, 60, "刀", 2101, 10);
    Repairable(kRobe, 61, "袍", 2102, 20);
    Repairable(kOtherKind, 62, "剑", 2201, 10);
    Repairable(kUnjudged, 63, "棍", 2101, 0);
  }
  // Both windows are closed and the queues run while the toolkit still stands; as a member it is
  // destroyed after TearDown.
  void TearDown() override {
    CloseRepairBox();
    CloseGreetingCard();
    MenuHandler()->ProcessQueues();
    OwnRole().ItemList(1) = {};
    OwnRole().ItemList(2) = {};
    FamilyTest::TearDown();
  }
  static void Repairable(std::uint16_t id, std::uint16_t index, std::string_view name, std::int32_t kind, std::uint8_t full) {
    NameItem(id, index, name);
    ItemTable[index].effects[2].attribute = kind;
    ItemTable[index].fullValue = full;
  }
  // List `list` holds these (id, value, durability) entries.
  void Carry(int list, const std::vector<RoleItemEntry>& entries) {
    RoleItemList& items = OwnRole().ItemList(list);
    items = {};
    for (std::size_t i = 0; i < entries.size(); ++i) items.Entries[i] = entries[i];
    items.Length = items.Count = static_cast<std::int32_t>(entries.size());
  }
  // A press on shown row `row` (0-based).
  static void PressRow(Trov_RepairBox& box, std::int32_t row) {
    // Rows start 100 below the box's top and are 27 high; the 5 lands inside the row, so row 2 is
    // pressed at Top + 159.
    box.MouseLeftDown({}, box.Left + 200, box.Top + 100 + 27 * row + 5);
  }
  ToolkitScope toolkit;
};

TEST_F(RepairBoxTest, TheQualityIsTheDurabilityShareWithItsStateWord) {
  struct Case {
    std::uint8_t r;
    const char* text;
    const char* state;
    std::uint16_t colour;
  };
  for (const Case c : {Case{10, "100％", "极佳", 0x07FF}, Case{8, "80％", "佳", 0x07FF}, Case{7, "70％", "良好", 0x07E0},
                       Case{5, "50％", "普通", 0xFFFF}, Case{3, "30％", "不佳", 0xFFE0}, Case{1, "10％", "快坏了", 0xF800}}) {
    SCOPED_TRACE(int{c.r});
    const RepairQuality q = RepairQualityOf(c.r, 10);
    EXPECT_EQ(q.text, fixture::Gbk(c.text));
    EXPECT_EQ(q.state, fixture::Gbk(c.state));
    EXPECT_EQ(q.colour, c.colour);
  }
}

TEST_F(RepairBoxTest, TheBoxListsItsKindFromTheCarriedListAndTheNextKindFromTheWornList) {
  // From list 1 only the two blades of kind 2101 may appear: the robe there is of the next kind,
  // 2102, which is taken from list 2. There the blade is skipped in turn, and the robe's 6 of 20
  // gives the 30 per cent checked below.
  Carry(1, {{kBlade, 7, 4}, {kOtherKind, 1, 2}, {kRobe, 2, 3}, {kUnjudged, 3, 1}, {0, 0, 0}, {kBlade, 8, 9}});
  Carry(2, {{kBlade, 9, 5}, {kRobe, 4, 6}});
  Trov_RepairBox& box = OpenRepairBox(kSunBox, 2);
  std::vector<std::pair<std::uint16_t, std::uint16_t>> listed;
  for (const Trov_RepairBox::Entry& e : box.Items) listed.emplace_back(e.itemId, e.value);
  EXPECT_EQ(listed, (std::vector<std::pair<std::uint16_t, std::uint16_t>>{{kBlade, 7}, {kBlade, 8}, {kRobe, 4}}));
  EXPECT_EQ(box.Items[2].quality.text, fixture::Gbk("30％"));
  EXPECT_EQ(MenuHandler()->ModalWindow, &box);
  // Every paint asserts the box's focus and modal state again.
  MenuHandler()->SetModal(false, &box);
  MenuHandler()->SetFocusControl(nullptr);
  box.PaintAndHitTest(*MenuHandler());
  EXPECT_EQ(MenuHandler()->ModalWindow, &box);
  EXPECT_EQ(MenuHandler()->Focus, &box);
  CloseRepairBox();
  // A box outside the table collects nothing.
  EXPECT_TRUE(OpenRepairBox(kBlade, 2).Items.empty());
}

TEST_F(RepairBoxTest, TenItemsMakeOnePageAndElevenTwoTheSecondWithOneRow) {
  for (const std::size_t n : {std::size_t{10}, std::size_t{11}}) {
    SCOPED_TRACE(n);
    Carry(1, std::vector<RoleItemEntry>(n, RoleItemEntry{kBlade, 1, 5}));
    Trov_RepairBox& box = OpenRepairBox(kSunBox, 3);
    EXPECT_EQ(box.PageCount, n == 10 ? 1 : 2);
    // With ten items there is no second page, so the call must leave entry 0 on the first row.
    // With eleven, the first row shows entry 10 and the second holds -1 for empty.
    box.NextPage();
    EXPECT_EQ(box.Shown[0], n == 10 ? 0 : 10);
    EXPECT_EQ(box.Shown[1], n == 10 ? 1 : -1);
    box.PreviousPage();
    box.PreviousPage();
    EXPECT_EQ(box.Page, 1);
    CloseRepairBox();
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(RepairBoxTest, SelectionsStopAtTheUsesLeftAndTheRequestCarriesTheChosenItems) {
  // Rows 0, 2 and 3 are worn and row 1 is whole at 10 of 10. Each value has two different bytes,
  // so a swapped byte order or a wrong row would show in the request.
  Carry(1, {{kBlade, 0x0102, 4}, {kBlade, 0x0304, 10}, {kBlade, 0x0506, 6}, {kBlade, 0x0708, 2}});
  Trov_RepairBox& box = OpenRepairBox(kSunBox, 2);
  box.SendRepair();
  EXPECT_TRUE(TakeSent().empty()) << "nothing chosen: nothing sent";
  PressRow(box, 1);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"此物品良率完整,无须修复"});
  PressRow(box, 0);
  PressRow(box, 2);
  PressRow(box, 3);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"修复数量已达上限"});
  PressRow(box, 0);
  PressRow(box, 3);
  EXPECT_TRUE(TakeNotes().empty()) << "one given back, another taken";
  EXPECT_EQ(box.SelectedCount, 2);
  PressRow(box, 6);  // an empty row
  box.SendRepair();
  // After the box id 48030 (9e bb) come the items of rows 2 and 3, each as id 10101 (75 27), value
  // low byte first and durability: 0x0506 with 6 gives 06 05 06.
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"9b1d9ebb000002" "7527060506" "7527080702"});
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(RepairBox(), nullptr);
  // A pack allows one.
  Trov_RepairBox& pack = OpenRepairBox(kSunPack, 1);
  PressRow(pack, 0);
  // Row 2 is pressed because row 1 is whole and would be refused for that reason instead of the
  // limit.
  PressRow(pack, 2);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"修复数量已达上限"});
}

TEST_F(RepairBoxTest, TheCardShowsTheDrawnDesignAndAnyPressClosesIt) {
  const std::function<int(int)> kept = GreetingCardRandom();
  // The largest draw makes the design predictable. The hook is global, so the kept function is put
  // back at the end.
  GreetingCardRandom() = [](int bound) { return bound - 1; };
  TRov_ReadBeatifyCard& card = OpenGreetingCard();
  EXPECT_EQ(card.Design, 6);
  EXPECT_EQ(MenuHandler()->ModalWindow, &card);
  EXPECT_EQ(GreetingCardLine(6, 5), fixture::Gbk("新年行大运 发大财"));
  EXPECT_EQ(GreetingCardLine(1, 3), "") << "an empty line is a gap";
  EXPECT_EQ(GreetingCardLine(7, 1), "");
  card.MouseLeftDown({}, card.Left + 5, card.Top + 5);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(GreetingCard(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  GreetingCardRandom() = kept;
}

}  // namespace
}  // namespace xv::test
