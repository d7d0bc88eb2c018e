// The porter's and the storage box's windows: the slots and their clicks with the refusals, the
// fee questions and amounts, the porter set-up with its money checks, the porter's trips, and
// the box's fee-less requests.
#include "features/storage/save_stuff_form.h"

#include <memory>
#include <tuple>

#include "core/single_instance.h"
#include "world/mir_high_level_skill.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kTea = 10006, kRice = 10007, kSalt = 10008, kWine = 10009, kCloth = 10010;
constexpr int kTab = 3;  // kind 20 lies in item list 3

class SaveStuffFormTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    GlobalInstance<Tmir_HighLevelSkill>::Create();
    std::uint16_t index = 42;
    for (const auto& [id, name] : {std::pair{kTea, "茶叶"}, std::pair{kRice, "白米"}, std::pair{kSalt, "盐"},
                                   std::pair{kWine, "酒"}, std::pair{kCloth, "布"}}) {
      NameItem(id, index, name);
      ItemTable[index++].kind = 20;
    }
    Role()->Money = 100000;
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    DiscardPorterStorage();
    DiscardStorageBox();
    GlobalInstance<Tmir_HighLevelSkill>::Destroy();
    FamilyTest::TearDown();
  }
  void Hold(std::uint16_t id, int n, std::uint8_t sub = 1, ItemState state = ItemState::Ready) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role()->AddItem({id, 0, sub}, state));
  }
  Tmir_SaveStuffForm& Porter(std::uint8_t mode) {
    OpenPorterStorage(mode);
    SaveStuffWindow()->SelectTab(kTab);
    return *SaveStuffWindow();
  }
  Tmir_HighLevelSkill& Skills() { return *HighLevelSkill(); }
  void Clear() {
    Ctrl().Commute().ClearSendQueues();
    services.Notes.clear();
  }
  static std::string Utf8(std::string_view text) { return platform::GbkToUtf8(text); }

  ToolkitScope toolkit;
};

TEST_F(SaveStuffFormTest, EmptyPastTheEndAndHotKeySlotsIgnoreBothClicks) {
  Hold(kTea, 2);
  Hold(kRice, 1, 1, ItemState::OnHotKeys);
  Tmir_SaveStuffForm& window = Porter(Tmir_SaveStuffForm::kDirectStore);
  for (const int index : {2, 3, 515, -1}) {
    window.LeftClick(index);
    window.RightClick(index);
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notes().empty());
  // The slots stand for the tab's shown rows.
  EXPECT_EQ(window.EntryOf(4, 3), 19);
  EXPECT_EQ(window.Slots[6]->Column, 1);
}

TEST_F(SaveStuffFormTest, LastRowsFollowTheListsCounts) {
  Tmir_SaveStuffForm& window = Porter(Tmir_SaveStuffForm::kDirectStore);
  for (const auto& [count, last] : {std::pair{103, 20}, std::pair{0, 0}, std::pair{5, 0}, std::pair{6, 1}}) {
    Role()->ItemList(1).Count = count;
    window.FirstRows[0] = 50;
    window.UpdateRowRanges();
    EXPECT_EQ(window.LastRows[0], last) << count;
    EXPECT_EQ(window.FirstRows[0], last) << count;
  }
}

TEST_F(SaveStuffFormTest, DirectStoreOfOneItemAndOfAnAmount) {
  Hold(kTea, 3, 1);
  Hold(kTea, 2, 0);
  Tmir_SaveStuffForm& window = Porter(Tmir_SaveStuffForm::kDirectStore);
  window.LeftClick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"992716270000" "01"});
  PorterFeeOffered(kTea, 30);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "茶叶 此物品储存的费用共要30元请问您愿意储存吗");
  Clear();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"992516270000" "01" "01"});
  EXPECT_EQ(SaveStuffWindow(), &window);

  // All teas: five entries, the lowest sub-value asked, two records spread in table order.
  Clear();
  window.RightClick(0);
  EXPECT_EQ(window.Total, 5);
  EXPECT_EQ(window.LowestSub, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"992716270000" "00"});
  PorterFeeOffered(kTea, 1000000000);
  EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..5");
  TextInputForm()->Answer(true, "6");
  EXPECT_EQ(Notes(), std::vector<std::string>{"您没有那么多 茶叶 请重新输入"});
  // The fee of the whole amount does not wrap.
  window.QuantityEntered(true, 4);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "茶叶 此物品储存的费用共要4000000000元请问您愿意储存吗");
  Clear();
  window.Current.Fee = 10;
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"992516270000" "01" "03", "992516270000" "00" "01"}));
}

TEST_F(SaveStuffFormTest, ASecondRightClickKeepsTheFirstIdsRecords) {
  Hold(kTea, 2, 4);
  Hold(kRice, 3, 2);
  Hold(kRice, 1, 4);
  Tmir_SaveStuffForm& window = Porter(Tmir_SaveStuffForm::kDirectStore);
  window.RightClick(0);
  window.RightClick(2);
  EXPECT_EQ(window.Total, 4);
  EXPECT_EQ(window.LowestSub, 2);
  // The tea's record stays; a rice of the tea's sub-value gets a record of its own.
  EXPECT_EQ(window.Collected[0].ItemId, kTea);
  EXPECT_EQ(window.Collected[0].Count, 2);
  EXPECT_EQ(window.Collected[1].ItemId, kRice);
  EXPECT_EQ(window.Collected[1].Count, 3);
  EXPECT_EQ(window.Collected[2].ItemId, kRice);
  EXPECT_EQ(window.Collected[2].SubValue, 4);
  // Storing the rice stores no tea.
  PorterFeeOffered(kRice, 1);
  TextInputForm()->Answer(true, "4");
  Clear();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"992517270000" "02" "03", "992517270000" "04" "01"}));
}

TEST_F(SaveStuffFormTest, RefusalsInTheirOrder) {
  constexpr std::uint16_t kUnstorable = 10011;
  NameItem(kUnstorable, 50, "令牌");
  ItemTable[50].kind = 10;
  ASSERT_TRUE(Role()->AddItem({kUnstorable, 0, 1}, ItemState::Ready));
  OpenPorterStorage(Tmir_SaveStuffForm::kDirectStore);
  SaveStuffWindow()->SelectTab(2);
  SaveStuffWindow()->LeftClick(0);
  SaveStuffWindow()->RightClick(0);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"此物品不可储存", "此物品不可储存"}));
  EXPECT_TRUE(Sent().empty());
  // The pouch with items in it is asked to be emptied before its kind is looked at.
  constexpr std::uint16_t kPouch = 40943;
  NameItem(kPouch, 51, "霹雳腰包");
  ItemTable[51].kind = 10;
  ASSERT_TRUE(Role()->AddItem({kPouch, 0, 1}, ItemState::Ready));
  Role()->Pouch[0].ItemId = kTea;
  Clear();
  SaveStuffWindow()->LeftClick(1);
  SaveStuffWindow()->RightClick(1);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"请先卸下霹雳腰包上的东西", "请先卸下霹雳腰包上的东西"}));
  Role()->Pouch[0].ItemId = 0;
  Clear();
  SaveStuffWindow()->LeftClick(1);
  EXPECT_EQ(Notes(), std::vector<std::string>{"此物品不可储存"});
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SaveStuffFormTest, PorterSetUpTakesThreeKindsAndChecksTheMoney) {
  Hold(kTea, 120);
  Hold(kRice, 10);
  Hold(kSalt, 1);
  Hold(kWine, 1);
  Skills().HasStrongBox = 0;
  ChoosePorterStorage(2);
  EXPECT_EQ(Notes(), std::vector<std::string>{"你没有保险箱"});
  EXPECT_EQ(SaveStuffWindow(), nullptr);
  Skills().HasStrongBox = 1;
  ChoosePorterStorage(2);
  ASSERT_NE(SaveStuffWindow(), nullptr);
  Tmir_SaveStuffForm& window = *SaveStuffWindow();
  window.SelectTab(kTab);
  EXPECT_TRUE(window.InPorterSetUp());
  EXPECT_EQ(MenuHandler()->ModalWindow, &window);
  // Right clicks do nothing in the set-up.
  Clear();
  window.RightClick(0);
  EXPECT_TRUE(Sent().empty());

  // The tea: the total was never collected, so nothing is carried at once.
  window.LeftClick(0);
  PorterFeeOffered(kTea, 10);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "茶叶请问您愿意储存吗");
  Clear();
  FrameClock = 5000;
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Skills().PorterItems[0].ItemId, kTea);
  EXPECT_NE(Skills().PorterClock, 0u);
  EXPECT_TRUE(Sent().empty());
  // Rice and salt fill the porter; wine is one kind too many.
  for (const int index : {120, 130}) {
    window.LeftClick(index);
    PorterFeeOffered(window.Current.ItemId, 10);
    OKCancelForm()->Answer(true);
  }
  EXPECT_EQ(Skills().PorterItems[2].ItemId, kSalt);
  Clear();
  window.LeftClick(131);
  EXPECT_EQ(Notes(), std::vector<std::string>{"脚夫要送物品已超过上限3个物品"});
  EXPECT_TRUE(Sent().empty());
  window.CloseAndFree();
  EXPECT_EQ(Notes().back(), "脚夫运送物品设定完成 雇用成功");
}

TEST_F(SaveStuffFormTest, MoneyLeftBelowAThousandOrBelowTheFee) {
  Hold(kTea, 3);
  Skills().ServantHired = 1;
  // Less than 1000 left after the fee: the porter is cancelled, the window stays.
  Role()->Money = 1400;
  ChoosePorterStorage(1);
  SaveStuffWindow()->SelectTab(kTab);
  SaveStuffWindow()->Total = 60;
  SaveStuffWindow()->LeftClick(0);
  PorterFeeOffered(kTea, 10);
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 50);
  Clear();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Skills().PorterMode, 0);
  EXPECT_NE(SaveStuffWindow(), nullptr);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e26"});
  EXPECT_EQ(Notes().front(), "您的钱不够喔");
  // Money below the fee: the window closes.
  DiscardPorterStorage();
  Role()->Money = 400;
  ChoosePorterStorage(1);
  SaveStuffWindow()->SelectTab(kTab);
  SaveStuffWindow()->Total = 50;
  SaveStuffWindow()->LeftClick(0);
  PorterFeeOffered(kTea, 10);
  OKCancelForm()->Answer(true);
  EXPECT_EQ(SaveStuffWindow(), nullptr);
  EXPECT_EQ(Skills().PorterMode, 0);
}

TEST_F(SaveStuffFormTest, ClosingWithoutAChoiceCancelsThePorter) {
  ChoosePorterStorage(1);
  EXPECT_EQ(Skills().PorterMode, 1);
  Clear();
  SaveStuffWindow()->CloseAndFree();
  EXPECT_EQ(SaveStuffWindow(), nullptr);
  EXPECT_EQ(Skills().PorterMode, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"9e26"});
  EXPECT_EQ(Notes().back(), "脚夫运送物品尚未设定完成 雇用失败");
  // A cancelled question before any choice closes the window too.
  ChoosePorterStorage(1);
  SaveStuffWindow()->ConfirmStore(false, 0);
  EXPECT_EQ(SaveStuffWindow(), nullptr);
}

TEST_F(SaveStuffFormTest, TheTripsCarryFiftyWhileFiftyAreHeld) {
  Hold(kTea, 120);
  Hold(kRice, 49);
  Skills().PorterMode = 2;
  Skills().PorterItems = {{{kTea, 0, 1}, {kRice, 0, 1}, {}}};
  Skills().PorterClock = 1000;
  PorterTrips(6000);
  EXPECT_TRUE(Sent().empty());
  std::vector<int> carried;
  for (std::uint32_t now = 6001; now < 40000; now += 5001) {
    Clear();
    PorterTrips(now);
    carried.push_back(static_cast<int>(Sent().size()));
    // The server takes the carried teas away.
    if (!Sent().empty()) { ASSERT_EQ(Role()->RemoveItems({kTea, 0, 1}, 50, ItemState::Ready), 50); }
  }
  EXPECT_EQ(carried, (std::vector<int>{1, 1, 0, 0, 0, 0, 0}));
  // Mode 2 carries to the strongbox with a word amount; mode 1 to the bank.
  Hold(kTea, 50);
  Clear();
  PorterTrips(50000);
  EXPECT_EQ(Sent(), std::vector<std::string>{"992516270000" "01" "3200"});
  Skills().PorterMode = 1;
  Clear();
  PorterTrips(60000);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].substr(0, 2), "22");
  EXPECT_EQ(Notes(), std::vector<std::string>{"脚夫正在帮你存放东西"});
}

TEST_F(SaveStuffFormTest, TheStorageBoxStoresWithoutAFee) {
  Hold(kTea, 3, 1);
  Hold(kTea, 2, 0);
  OpenStorageBox(1);
  Trov_SaveStuffForm& box = *StorageBoxWindow();
  box.SelectTab(kTab);
  EXPECT_EQ(MenuHandler()->ModalWindow, &box);
  box.LeftClick(0);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "茶叶请问您愿意储存吗");
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"317901" "16270000" "01" "0100"});
  // All teas: the prompt, an over-count, then four spread over the two sub-values.
  Clear();
  box.RightClick(0);
  EXPECT_EQ(Utf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..5");
  TextInputForm()->Answer(true, "9");
  EXPECT_EQ(Notes(), std::vector<std::string>{"您没有那么多 茶叶 请重新输入"});
  box.QuantityEntered(true, 4);
  EXPECT_EQ(Utf8(OKCancelForm()->Caption), "茶叶 请问您愿意储存吗");
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 4);
  OKCancelForm()->Answer(false);
  EXPECT_TRUE(Sent().empty());
  box.ConfirmStore(true, 4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"317901" "16270000" "01" "0300", "317901" "16270000" "00" "0100"}));
  // Another box replaces the window; closing frees it without a request.
  OpenStorageBox(2);
  EXPECT_EQ(StorageBoxWindow()->BoxKind, 2);
  Clear();
  StorageBoxWindow()->CloseAndFree();
  EXPECT_EQ(StorageBoxWindow(), nullptr);
  EXPECT_TRUE(Sent().empty());
  // While the porter's set-up window is open, the box takes no right click.
  ChoosePorterStorage(1);
  OpenStorageBox(0);
  StorageBoxWindow()->SelectTab(kTab);
  StorageBoxWindow()->RightClick(0);
  EXPECT_EQ(StorageBoxWindow()->Total, 0);
}

}  // namespace
}  // namespace xv::test
