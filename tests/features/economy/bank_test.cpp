// The bank: the server's bank messages against the own money, bag and the bank's windows, the
// money dialogues, the deposit window's pending group and runs, the storage list's paging and
// paced clicks, and the safe box's rent answer.
#include "features/economy/bank.h"

#include <memory>
#include <tuple>

#include "features/economy/bank_item_form.h"
#include "fixture_writers/bank_bodies.h"
#include "messages/family_common.h"
#include "messages/family_test_support.h"
#include "messages/org_hall_message.h"
#include "platform/clock.h"
#include "platform/cursor.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "support/ui/fake_paint.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/toolkit_scope.h"
#include "support/ui/tooltip_wait.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/item_info_port.h"
#include "ui/picture_names.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_tab_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_text_input_form.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kBankTea = 10006, kBankJade = 10007, kBankBound = 10009, kBankPouch = 40943;

class BankTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    platform::SetWallClockFromElapsedForTests([this] { return elapsedMs; });
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    for (auto [id, index, kind, name] : {std::tuple{kBankTea, 42, 20, "茶叶"}, std::tuple{kBankJade, 43, 20, "玉佩"},
                                         std::tuple{kBankBound, 44, 20, "令牌"}, std::tuple{kBankPouch, 45, 20, "腰包"}}) {
      NameItem(id, static_cast<std::uint16_t>(index), name);
      ItemTable[static_cast<std::size_t>(index)].kind = static_cast<std::uint8_t>(kind);
      ItemTable[static_cast<std::size_t>(index)].handlingClass = 1;
      ItemTable[static_cast<std::size_t>(index)].fullValue = 3;
    }
    ItemTable[44].handlingClass = 4;
    Role()->OwnId = kOwnId;
    Role()->Money = 1000;
    RegisterBankHandlers(OrgHallRouter());
  }
  void TearDown() override {
    DiscardBank();
    OrgHallRouter().Clear();
    ClearRegisteredWindows();
    platform::ResetClocksForTests();
    FamilyTest::TearDown();
  }

  void Dispatch(std::uint8_t code, const Bytes& body) {
    if (code == 180)
      OrgHallRouter().RouteBody(Ctrl(), body);
    else
      DispatchToHandler(Ctrl(), code, body);
  }
  void Give(std::uint16_t id, std::uint8_t sub = 1, ItemState state = ItemState::Ready) {
    Role()->AddItem({id, 0, sub}, state);
  }
  void ClearSent() { Ctrl().Commute().ClearSendQueues(); }
  // The sent messages without their 4-byte action serial (the last 8 hex digits).
  std::vector<std::string> SentWithoutSerial() {
    std::vector<std::string> out = Sent();
    for (std::string& m : out) m.resize(m.size() - 8);
    return out;
  }
  void AnswerText(std::string_view text) { TextInputForm()->Answer(true, text); }
  TLF_BankItemForm& Deposit() { return *Bank().depositWindow; }

  std::uint64_t elapsedMs = 0;
  ToolkitScope toolkit{ListControlPictures()};
};

TEST_F(BankTest, MoneyResultsSetTheMoneyTellByKindAndEndTheVisit) {
  const struct {
    std::uint8_t kind;
    const char* name;
    std::vector<std::string> notes;
    const char* chat;
  } cases[] = {
      {0, "", {"您已经成功存入500元", "您已经成功存入500元"}, ""},
      {1, "", {"您已经成功提出500元", "您已经成功提出500元"}, ""},
      {2, "张三", {"你已成功汇款给张三  500元，目前余额：700"}, ""},
      {3, "李四", {}, "你收到李四汇给你 500元"},
      {9, "", {}, ""},
  };
  for (const auto& c : cases) {
    services.Notes.clear();
    services.ChatLines.clear();
    BankHandle();
    Dispatch(38, fixture::BankMoneyBody(c.kind, 500, 700, fixture::Gbk(c.name)));
    EXPECT_EQ(Role()->Money, 700u) << int{c.kind};
    EXPECT_EQ(Notes(), c.notes) << int{c.kind};
    if (*c.chat != 0) {
      ASSERT_EQ(services.ChatLines.size(), 1u);
      EXPECT_EQ(platform::GbkToUtf8(services.ChatLines[0].text), c.chat);
      EXPECT_EQ(services.ChatLines[0].kind, 12);
    } else {
      EXPECT_TRUE(services.ChatLines.empty()) << int{c.kind};
    }
    EXPECT_EQ(OpenBank(), nullptr) << int{c.kind};
    Role()->Money = 1000;
  }
}

TEST_F(BankTest, TheListCollapsesEqualRecordsOrdersThemAsTextAndListsThem) {
  BankHandle().Mode = 1;
  Dispatch(40, fixture::BankListBody(50, {{kBankJade, 0, 1, 2}, {9, 0, 0, 1}, {kBankTea, 0, 1, 3}, {kBankJade, 0, 1, 2}, {10, 0, 0, 4}}));
  const TLF_BankHandle& bank = *OpenBank();
  ASSERT_EQ(bank.RecordCount, 4);
  // The key is compared as text: "10006@..." before "10@..." ('0' < '@'), "9@..." last.
  EXPECT_EQ(bank.Records[0].ItemId, kBankTea);
  EXPECT_EQ(bank.Records[1].ItemId, kBankJade);
  EXPECT_EQ(bank.Records[2].ItemId, 10);
  EXPECT_EQ(bank.Records[3].ItemId, 9);
  EXPECT_EQ(Bank().Balance, 50);
  const TLF_BankReciveObjForm& list = *Bank().storageList;
  EXPECT_TRUE(list.Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, &list);
  ASSERT_EQ(list.ListBox->LineCount, 4);
  EXPECT_EQ(platform::GbkToUtf8(list.ListBox->Lines[0]), "茶叶            X 3");
  // A record cut short ends the records; a partial record adds nothing.
  Dispatch(40, fixture::BankListBody(50, {{kBankTea, 0, 1, 3}}) + Bytes("\x01\x02", 2));
  EXPECT_EQ(OpenBank()->RecordCount, 1);
}

TEST_F(BankTest, EmptyAnswersCloseWhatTheyOpened) {
  // Items: every count 0.
  BankHandle().Mode = 1;
  Dispatch(40, fixture::BankListBody(50, {{kBankTea, 0, 1, 0}, {kBankJade, 0, 1, 0}}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您没有任何物品"}));
  EXPECT_FALSE(Bank().storageList->Visible);
  EXPECT_NE(OpenBank(), nullptr);
  // Money with a balance of 0: the visit ends.
  services.Notes.clear();
  OpenBank()->Mode = 0;
  Dispatch(40, fixture::BankListBody(0, {{kBankTea, 0, 1, 2}}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"您在钱庄没有任何存款"}));
  EXPECT_EQ(OpenBank(), nullptr);
  // Without a visit the list is dropped; a negative balance ends the message.
  Dispatch(40, fixture::BankListBody(100, {}));
  EXPECT_EQ(OpenBank(), nullptr);
  BankHandle().Mode = 0;
  EXPECT_THROW(DispatchToHandler(Ctrl(), 40, fixture::BankListBody(-1, {})), RangeError);
}

TEST_F(BankTest, MoneyDialoguesCheckTheAmountsBeforeSending) {
  // Deposit: above the carried money (also as a negative amount read unsigned) refuses and ends.
  for (const char* typed : {"1001", "-5"}) {
    services.Notes.clear();
    BankHandle().AskDepositMoney();
    AnswerText(typed);
    EXPECT_EQ(Notes(), (std::vector<std::string>{"您的钱不够喔"})) << typed;
    EXPECT_EQ(OpenBank(), nullptr);
  }
  BankHandle().AskDepositMoney();
  AnswerText("abc");
  BankHandle().AskDepositMoney();
  AnswerText("1000");
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"2100e8030000"}));
  ClearSent();
  // Withdrawal: the balance bounds it.
  BankHandle().Mode = 0;
  Dispatch(40, fixture::BankListBody(300, {}));
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入金额 1..300");
  AnswerText("301");
  EXPECT_EQ(Notes().back(), "您的存款不足");
  EXPECT_EQ(OpenBank(), nullptr);
  BankHandle().Mode = 0;
  Dispatch(40, fixture::BankListBody(300, {}));
  AnswerText("-5");  // a negative withdrawal is not asked for
  EXPECT_TRUE(Sent().empty());
  Dispatch(40, fixture::BankListBody(300, {}));
  AnswerText("300");
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"21012c010000"}));
}

TEST_F(BankTest, ARemittanceAsksThePayeeThenTheAmountAndSendsBoth) {
  const auto askPayee = [](const char* name) {
    BankHandle().AskRemittance();
    TOds_TextInputForm* dialog = TextInputDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(platform::GbkToUtf8(dialog->Prompt), "请输入对方姓名");
    dialog->Editor->SetText(fixture::Gbk(name));
    dialog->Confirm();
  };
  askPayee("");
  EXPECT_EQ(Notes(), (std::vector<std::string>{"姓名不可为空白"}));
  EXPECT_TRUE(Sent().empty());
  // Above the carried money, not a number, negative: nothing goes out.
  for (const char* typed : {"1001", "abc", "-5"}) {
    services.Notes.clear();
    askPayee("张三");
    EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入汇款金额") << typed;
    AnswerText(typed);
    EXPECT_EQ(Notes(), std::string(typed) == "1001" ? std::vector<std::string>{"您的钱不够喔"} : std::vector<std::string>{}) << typed;
    EXPECT_TRUE(Sent().empty()) << typed;
  }
  askPayee("张三");
  AnswerText("1000");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Sub-code 2, the amount, the action serial, then the payee's bytes to the end.
  EXPECT_EQ(sent[0].substr(0, 12), "2102e8030000");
  EXPECT_EQ(sent[0].substr(20), "d5c5c8fd");
}

// While the portable bank is in use each request uses its item once, before the request; when
// the item is gone the next paint of a bank window closes the bank.
TEST_F(BankTest, ThePortableBankIsUsedByEachRequestAndItsLossClosesTheBank) {
  NameItem(kPortableBank, 46, "随身钱庄");
  ItemTable[46].kind = 20;
  Give(kPortableBank, 0);
  Give(kBankTea, 1);
  const RoleItemList& list3 = Role()->ItemList(3);
  const auto at = std::find_if(list3.Entries.begin(), list3.Entries.end(), [](const RoleItemEntry& e) { return e.ItemId == kPortableBank; });
  ASSERT_NE(at, list3.Entries.end());
  StartPortableBank(static_cast<std::int32_t>(at - list3.Entries.begin()));
  const auto codes = [this] {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(m.substr(0, m.rfind("0b8cbb", 0) == 0 ? 6 : 4));
    ClearSent();
    return out;
  };
  BankHandle().AskDepositMoney();
  AnswerText("100");
  EXPECT_EQ(codes(), (std::vector<std::string>{"0b8cbb", "2100"}));
  BankHandle().Mode = 0;
  Dispatch(40, fixture::BankListBody(300, {}));
  AnswerText("200");
  EXPECT_EQ(codes(), (std::vector<std::string>{"0b8cbb", "2101"}));
  // The storage list: a paced left click and a counted right click.
  BankHandle().Mode = 1;
  Dispatch(40, fixture::BankListBody(0, {{kBankTea, 0, 1, 5}}));
  TLF_BankListBox& box = *Bank().storageList->ListBox;
  elapsedMs = 5000;
  box.MouseLeftDown({}, 290, 140);
  EXPECT_EQ(codes(), (std::vector<std::string>{"0b8cbb", "2201"}));
  box.MouseRightDown({}, 290, 140);
  AnswerText("3");
  EXPECT_EQ(codes(), (std::vector<std::string>{"0b8cbb", "2201"}));
  // A deposit confirmation: the item is used before the last run.
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  const auto tea = std::find_if(list3.Entries.begin(), list3.Entries.end(), [](const RoleItemEntry& e) { return e.ItemId == kBankTea; });
  Deposit().Cells[static_cast<std::size_t>(tea - list3.Entries.begin())]->MouseLeftDown({}, 0, 0);
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 1, 10));
  codes();
  OKCancelForm()->Answer(true);
  EXPECT_EQ(codes(), (std::vector<std::string>{"0b8cbb", "2200"}));
  // The item gone: the watch closes the bank with its notice.
  Role()->ClearItemLists();
  services.Notes.clear();
  Bank().depositWindow->Paint();
  EXPECT_EQ(Notes(), (std::vector<std::string>{"方便袋随身钱庄已损坏"}));
  EXPECT_EQ(OpenBank(), nullptr);
  EXPECT_FALSE(Bank().PortableBank);
  EXPECT_FALSE(Bank().depositWindow->Visible);
}

TEST_F(BankTest, StoredStacksTakeReadyUnitsFirstAndWithdrawnOnesReopenTheBank) {
  Give(kBankTea);
  Give(kBankTea, 1, ItemState::OnHotKeys);
  Give(kBankTea);
  Dispatch(39, fixture::BankItemBody(0, kBankTea, 0, 2, 900, 1));
  EXPECT_EQ(Role()->CountItem(kBankTea), 1);
  const RoleItemList& list = Role()->ItemList(Role()->ListOfItem(kBankTea));
  const auto left = std::find_if(list.Entries.begin(), list.Entries.end(), [](const RoleItemEntry& e) { return e.ItemId == kBankTea; });
  EXPECT_EQ(left->State, static_cast<std::uint8_t>(ItemState::OnHotKeys));
  Dispatch(39, fixture::BankItemBody(0, kBankTea, 0, 1, 900, 1));
  EXPECT_EQ(Role()->CountItem(kBankTea), 0);
  EXPECT_EQ(Role()->Money, 900u);
  ASSERT_FALSE(services.ChatLines.empty());
  EXPECT_EQ(platform::GbkToUtf8(services.ChatLines.back().text), "钱庄老板:您的茶叶已经成功存入钱庄");
  // Taken out: the item's full value as the sub-value, the money untouched, the bank asked again.
  Dispatch(39, fixture::BankItemBody(1, kBankJade, 0, 2, 5));
  EXPECT_EQ(Role()->CountItemExact({kBankJade, 0, 3}), 2);
  EXPECT_EQ(Role()->Money, 900u);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"23"}));
}

// The medicine box stored in the bank takes its herbs along; another item leaves them.
TEST_F(BankTest, StoringTheMedicineBoxEmptiesItsContents) {
  constexpr std::uint16_t kBox = 58099, kHerb = 30001;
  NameItem(kBox, 46, "药箱");
  for (const std::uint16_t stored : {kBankTea, kBox}) {
    Role()->AddChestHerb(kHerb, 5);
    Give(stored);
    Dispatch(39, fixture::BankItemBody(0, stored, 0, 1, 900, 1));
    EXPECT_EQ(Role()->CountItem(stored), 0) << stored;
    EXPECT_EQ(Role()->MedicineBoxEmpty(), stored == kBox) << stored;
  }
}

TEST_F(BankTest, ARightClickSendsOneMessagePerRunOfSubValues) {
  Give(kBankTea, 1);
  Give(kBankTea, 1);
  Give(kBankTea, 2);
  Give(kBankJade, 1);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  Deposit().Cells[0]->MouseRightDown({}, 0, 0);
  // The fee question goes for the lowest sub-value; the group keeps the like entries.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"711627000001"}));
  EXPECT_EQ(Bank().LikeCount, 3);
  ClearSent();
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 1, 10));
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "您将存入茶叶  请输入数量 1..3");
  TextInputForm()->Answer(true, "3");
  EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "茶叶 此物品储存的费用共要30元请问您愿意储存吗");
  OKCancelForm()->Answer(true);
  // Pending order 1, 2, 1 (later entries go to position 1): three runs.
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"220016270000010100", "220016270000020100", "220016270000010100"}));
  EXPECT_TRUE(OpenBank()->PendingIds.empty());
}

TEST_F(BankTest, ALeftClickStoresOneAndTheRefusalsKeepTheGroupEmpty) {
  Give(kBankTea, 2);
  Give(kBankTea, 1);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  Deposit().Cells[0]->MouseLeftDown({}, 0, 0);
  ClearSent();
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 2, 10));
  EXPECT_EQ(OKCancelForm()->QuestionTag(), 1);
  OKCancelForm()->Answer(true);
  // Entry 0 is the lower sub-value seen first.
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"220016270000010100"}));
  ClearSent();
  // A fee beyond the carried money, in 64 bits.
  Deposit().Cells[0]->MouseRightDown({}, 0, 0);
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 1, 0x7FFFFFFF));
  TextInputForm()->Answer(true, "2");
  OKCancelForm()->Answer(true);
  EXPECT_EQ(Notes().back(), "您的钱不够喔");
  // More than held.
  Deposit().Cells[0]->MouseRightDown({}, 0, 0);
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 1, 1));
  TextInputForm()->Answer(true, "3");
  EXPECT_EQ(Notes().back(), "您没有那么多 茶叶 请重新输入");
  EXPECT_TRUE(OpenBank()->PendingIds.empty());
  ClearSent();
  // Restricted class 4 (mode 1 of the kind rule) and all sub-values 255.
  Role()->ClearItemLists();
  Give(kBankBound);
  Give(kBankJade, 255);
  Deposit().SelectTab(Role()->ListOfItem(kBankBound));
  Deposit().Cells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Notes().back(), "此物品不可储存");
  EXPECT_TRUE(OpenBank()->PendingIds.empty());
  Deposit().Cells[1]->MouseRightDown({}, 0, 0);
  EXPECT_TRUE(Sent().empty());
}

// A pick whose fee question the server never answered leaves no entries behind for the next.
// A left-clicked cell is held as a drag, and not drawn, until the button comes up; its icon does
// not ride on the cursor. A right click holds nothing.
TEST_F(BankTest, ALeftClickedCellIsNotDrawnUntilTheButtonComesUp) {
  Give(kBankTea, 1);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  TLF_BankItemImage& cell = *Deposit().Cells[0];
  cell.MouseRightDown({}, 0, 0);
  EXPECT_FALSE(cell.Dragging);
  cell.MouseLeftDown({}, 0, 0);
  EXPECT_TRUE(cell.Dragging);
  EXPECT_EQ(MenuHandler()->DragWidget, &cell);
  EXPECT_FALSE(GameCursor()->Carrying);
  EXPECT_FALSE(GameCursor()->DrawCarried);
  cell.Picture = 0;
  cell.Paint();
  EXPECT_EQ(cell.Picture, 0) << "not drawn while held";
  cell.MouseLeftUp({}, 0, 0);
  EXPECT_FALSE(cell.Dragging);
  EXPECT_EQ(MenuHandler()->DragWidget, nullptr);
  cell.Paint();
  EXPECT_EQ(cell.Picture, kBankTea);
  // The fee question went out once, for the left click's item.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"711627000001", "711627000001"}));
}

// After 400 ms over a cell its tooltip opens at the cell's own Left and Top taken as a screen
// point, once.
TEST_F(BankTest, ACellsTooltipOpensAtItsLeftAndTopAsAScreenPoint) {
  std::vector<std::array<std::int32_t, 3>> shown;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t) {
    shown.push_back({id, x, y});
  });
  Give(kBankTea, 1);
  Give(kBankJade, 1);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  TLF_BankItemImage& cell = *Deposit().Cells[1];
  FrameClock = 1000;
  cell.MouseEnter();
  FrameClock += 400;
  cell.Paint();
  EXPECT_TRUE(shown.empty());
  FrameClock += 1;
  cell.Paint();
  cell.Paint();
  SetItemInfoHook(nullptr);
  FrameClock = 0;
  EXPECT_EQ(shown, (std::vector<std::array<std::int32_t, 3>>{{kBankJade, 79 + 40, 162}}));
}

TEST_F(BankTest, APickAfterAnUnansweredFeeQuestionStoresOnlyTheNewItem) {
  Give(kBankJade, 1);
  Give(kBankTea, 1);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankTea));
  Deposit().Cells[0]->MouseLeftDown({}, 0, 0);
  Deposit().Cells[1]->MouseLeftDown({}, 0, 0);
  ClearSent();
  Dispatch(136, fixture::BankStoreFeeBody(kBankTea, 0, 1, 10));
  OKCancelForm()->Answer(true);
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"220016270000010100"}));
}

// The tabs overlap by six pixels: the selected one is painted last, over its neighbours, and
// takes the clicks where they meet. The bank's tabs are the same in either script.
TEST_F(BankTest, TheSelectedDepositTabLiesOverItsNeighbours) {
  const std::int32_t type = ChineseType();
  SetChineseType(0);
  BankHandle().ShowDepositWindow();
  SetChineseType(type);
  TLF_BankItemForm& window = Deposit();
  EXPECT_EQ(window.Tabs[0]->Picture, MenuPicture("tab001"));
  EXPECT_NE(MenuPicture("tab001"), MenuPicture("tab001s"));
  FakePaint paint;
  paint.x = window.Tabs[1]->ScreenRect().left + 2;
  paint.y = window.Tabs[1]->ScreenRect().top + 5;
  ASSERT_LT(paint.x, window.Tabs[0]->ScreenRect().right);
  for (const int tab : {1, 2}) {
    window.SelectTab(tab);
    paint.hit = nullptr;
    window.PaintAndHitTest(paint);
    EXPECT_EQ(paint.hit, static_cast<HitObject*>(window.Tabs[static_cast<std::size_t>(tab - 1)])) << tab;
  }
}

TEST_F(BankTest, TheStorageListPagesByEighteenAndPacesLeftClicks) {
  BankHandle().Mode = 1;
  std::vector<fixture::BankBodyRecord> records;
  for (std::uint16_t i = 0; i < 36; ++i) records.push_back({static_cast<std::uint16_t>(kBankTea + i), 0, 1, 1});
  Dispatch(40, fixture::BankListBody(0, records));
  TLF_BankReciveObjForm& list = *Bank().storageList;
  for (const auto& [down, first] : {std::pair{true, 18}, std::pair{true, 36}, std::pair{true, 36}, std::pair{false, 18},
                                    std::pair{false, 0}, std::pair{false, 0}}) {
    down ? list.PageDown() : list.PageUp();
    EXPECT_EQ(list.ListBox->FirstRow, first);
  }
  // Row 0 lies at (268 + 20, 124 + 10); clicks closer than a second apart are dropped.
  elapsedMs = 1001;
  list.ListBox->MouseLeftDown({}, 290, 140);
  elapsedMs = 1500;
  list.ListBox->MouseLeftDown({}, 290, 140);
  elapsedMs = 2600;
  list.ListBox->MouseLeftDown({}, 100, 100);  // between rows: the previous selection again
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"220116270000010100", "220116270000010100"}));
  ClearSent();
  // A right click outside every row selects nothing; the answer sends nothing.
  list.ListBox->MouseRightDown({}, 100, 100);
  TextInputForm()->Answer(true, "2");
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(list.ListBox->TooltipsEnabled);
}

// A row rested on for more than 400 ms of frame ticks shows its record's tooltip once, beside
// the window; moving to another row starts the wait again.
TEST_F(BankTest, TheStorageListShowsARowsTooltipAfterFourHundredFrameMilliseconds) {
  BankHandle().Mode = 1;
  Dispatch(40, fixture::BankListBody(0, {{kBankTea, 0, 1, 1}, {kBankJade, 5, 2, 1}}));
  TLF_BankListBox& box = *Bank().storageList->ListBox;
  std::vector<std::tuple<std::uint16_t, std::int32_t, std::int32_t>> shown;
  SetItemInfoHook([&](std::uint16_t id, std::uint16_t, std::uint8_t, std::int32_t x, std::int32_t y, std::int32_t) {
    shown.emplace_back(id, x, y);
  });
  Tqe_MenuHandler& handler = *MenuHandler();
  const std::int32_t rowHeight = box.RowHeight;
  auto paintAt = [&](std::uint32_t tick, std::int32_t row) {
    FrameClock = tick;
    handler.SetMousePos(box.ScreenRect().left + 22, box.ScreenRect().top + 12 + row * rowHeight);
    box.PaintAndHitTest(handler);
  };
  paintAt(50000, 0);
  paintAt(50400, 0);
  EXPECT_TRUE(shown.empty());
  paintAt(50401, 0);
  paintAt(52000, 0);
  const WidgetPoint origin = ParentOrigin(box);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], std::make_tuple(kBankTea, origin.x + 440, origin.y + 170));
  paintAt(52001, 1);  // another row: the hover ends and starts again on it
  paintAt(52002, 1);
  paintAt(52402, 1);
  EXPECT_EQ(shown.size(), 1u);
  paintAt(52403, 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(std::get<0>(shown[1]), kBankJade);
  SetItemInfoHook({});
  FrameClock = 0;
}

// A deposit cell rested on for more than 400 ms of frame ticks shows its item's tooltip once.
TEST_F(BankTest, ADepositCellShowsItsTooltipAfterFourHundredFrameMilliseconds) {
  Give(kBankJade, 2);
  BankHandle().ShowDepositWindow();
  Deposit().SelectTab(Role()->ListOfItem(kBankJade));
  const TooltipWait seen = WaitForTooltip(*Deposit().Cells[0], 60000);
  EXPECT_TRUE(seen.atTheLimit.empty());
  EXPECT_EQ(seen.after, std::vector<std::uint16_t>{kBankJade});
  FrameClock = 0;
}

TEST_F(BankTest, TheRentAnswerPaysOnlyWhatTheMoneyCovers) {
  const struct {
    bool ok;
    std::int32_t fee;
    bool sent;
  } cases[] = {{true, 1001, false}, {true, 1000, true}, {true, -1, true}, {false, 10, false}};
  for (const auto& c : cases) {
    ClearSent();
    services.Notes.clear();
    OnPayRentAnswer(c.ok, c.fee);
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{"992801"} : std::vector<std::string>{}) << c.fee;
    EXPECT_EQ(Notes(), (c.ok && !c.sent) ? std::vector<std::string>{"你的金钱不足 缴月租费失败"} : std::vector<std::string>{});
  }
}

TEST_F(BankTest, TheRegistryRowRunsTheClerksActionsAndACabinetListsIntoTheStorageList) {
  RegisterBankWindow();
  EnsureWindow(RegisteredWindow::Bank);
  OpenWindow(RegisteredWindow::Bank, 10, 1);
  EXPECT_EQ(OpenBank()->Mode, 1);
  OpenWindow(RegisteredWindow::Bank, 9);
  EXPECT_TRUE(Deposit().Visible);
  OpenWindow(RegisteredWindow::Bank, 7);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入存款金额");
  TextInputForm()->Answer(false, "");
  Dispatch(180, fixture::CabinetContentsBody(1, {{kBankTea, 0, 1, 2}}));
  EXPECT_EQ(Notes(), (std::vector<std::string>{"你无权使用此柜"}));
  EXPECT_EQ(Bank().storageList->ListBox->LineCount, 1);
  EXPECT_TRUE(Bank().storageList->Visible);
}

}  // namespace
}  // namespace xv::test
