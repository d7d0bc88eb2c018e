// The escort agency and the post office: the job lists of 77 and the jobs taken from them, job
// items handed in, the list box's marks, the consigned goods of 73 and their receiving, the
// consignment runs, and the requirements of valuable escorts.
#include "features/economy/escort.h"

#include <memory>

#include "client/stage_parts.h"
#include "core/item_table.h"
#include "features/economy/post_office.h"
#include "fixture_writers/mail_bodies.h"
#include "messages/family_ports.h"
#include "messages/family_test_support.h"
#include "messages/result_notice.h"
#include "platform/cursor.h"
#include "platform/input.h"
#include "screens/qe_command_form.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/toolkit_scope.h"
#include "ui/picture_names.h"
#include "ui/qe_tab_button.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_text_input_form.h"
#include "windows/qe_talk_form.h"

namespace xv::test {
namespace {

constexpr std::uint16_t kEscortTea = 10006, kEscortItem = 47001, kPostItem = 47073;

class EscortTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    NameItem(kEscortTea, 42, "茶叶");
    RegisterEscort();
    RegisterPostOffice();
    RegisterResultNoticeHandler();
    Ctrl().Commute().ClearSendQueues();
  }
  void TearDown() override {
    if (TalkForm() != nullptr) {
      const StagePart parts[] = {StagePart::WorldHiddenWindows};
      LeaveStageParts(Ctrl(), parts);
    }
    ClearStageParts();
    DestroyCommandForm();
    DiscardEscort();
    FreePostOfficeHandle();
    ClearRegisteredWindows();
    ResetFamilyPorts();
    FamilyTest::TearDown();
  }
  void Dispatch(std::uint8_t code, const Bytes& body) { DispatchToHandler(Ctrl(), code, body); }
  void ClearSent() { Ctrl().Commute().ClearSendQueues(); }
  std::vector<std::string> SentWithoutSerial() {
    std::vector<std::string> out = Sent();
    for (std::string& m : out) m.resize(m.size() - 8);
    return out;
  }
  void Carry(int list, std::uint16_t id, std::uint16_t value = 3, std::uint8_t sub = 4) {
    RoleItemList& l = Role()->ItemList(list);
    l.Entries[static_cast<std::size_t>(l.Length)] = {id, value, sub};
    ++l.Length;
    ++l.Count;
  }
  // The world's talk window, hidden with the window manager as the world stage builds it.
  void MakeTalkWindow() {
    ClearStageParts();
    ConnectTalkForm();
    BuildStagePart(Ctrl(), StagePart::WorldHiddenWindows);
  }
  static void Choose(int choice) {
    const WidgetRect r = TalkForm()->ChoiceRect(choice);
    TalkForm()->MouseLeftDown({}, r.left + 5, r.top + 3);
  }
  static void Goods(int index, std::uint16_t id, const char* name, std::int32_t price) {
    NameItem(id, static_cast<std::uint16_t>(index), name);
    ItemTable[static_cast<std::size_t>(index)].kind = 20;
    ItemTable[static_cast<std::size_t>(index)].handlingClass = 1;
    ItemTable[static_cast<std::size_t>(index)].price = price;
  }
  static void ClickLine(TLF_BodyGaurdListBox& box, int line, platform::ShiftState shift = 0) {
    const WidgetRect r = box.ScreenRect();
    box.MouseLeftDown(shift, r.left + 25, r.top + 12 + (line - box.FirstRow) * box.RowHeight);
  }

  ToolkitScope toolkit{ListControlPictures()};
};

TEST_F(EscortTest, JobListsShowTheRewardsAndARowTakesItsJob) {
  EXPECT_EQ(platform::GbkToUtf8(JobLine(1000)), "报酬 1000 元的工作");
  EXPECT_EQ(platform::GbkToUtf8(JobLine(1001)), "报酬1001 元的工作");
  TLF_BodyGaurdHandle& handle = MakeEscortHandle(3);
  handle.RequestJobs(2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"4002"}));
  // Lists of other kinds than the handle's are for the post office (1) or nobody (7).
  Dispatch(77, fixture::JobListsBody(7, {5}));
  EXPECT_EQ(EscortAgency().jobWindow, nullptr);
  Dispatch(77, fixture::JobListsBody(2, {0, 1500, 800}));
  ASSERT_NE(EscortAgency().jobWindow, nullptr);
  TLF_BodyGaurdListBox& box = *EscortAgency().jobWindow->ListBox;
  EXPECT_EQ(box.LineCount, 3);
  EXPECT_EQ(MenuHandler()->ModalWindow, EscortAgency().jobWindow.get());
  // A reward of 0 takes no job; the second row takes the 1500 job with the kind asked.
  ClearSent();
  ClickLine(box, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  ClickLine(box, 1);
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"4302dc050000"}));
  EXPECT_EQ(EscortHandle(), nullptr);
  EXPECT_EQ(EscortAgency().jobWindow, nullptr);
}

TEST_F(EscortTest, JobItemsAreHandedInFromTheThirdListThenTheFifth) {
  MakeEscortHandle(4).FinishJob();
  EXPECT_EQ(Notes().back(), "您的身上没有打工物品");
  EXPECT_EQ(EscortHandle(), nullptr);
  // A post job item is no escort job item.
  Carry(3, kPostItem);
  Carry(5, kEscortItem, 9, 2);
  MakeEscortHandle(4).FinishJob();
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"4199b7090002"}));
  // And the other way round for the post office.
  ClearSent();
  MakePostOfficeHandle().FinishJob();
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"3ce1b7030004"}));
  ASSERT_NE(PostOfficeHandle(), nullptr);
  // With a job item on him, the post office's list is refused.
  Dispatch(77, fixture::JobListsBody(1, {900}));
  EXPECT_EQ(Notes().back(), "您的身上已经有打工物品");
}

TEST_F(EscortTest, ThePostOfficeListTakesAJobOfKindOne) {
  EnsureWindow(RegisteredWindow::PostOffice);
  OpenWindow(RegisteredWindow::PostOffice, 3);
  ASSERT_NE(PostOfficeHandle(), nullptr);
  std::vector<std::uint32_t> rewards;
  for (std::uint32_t r = 1; r <= 16; ++r) rewards.push_back(r * 100);
  Dispatch(77, fixture::JobListsBody(1, rewards));
  TLF_PostOfficeWorkForm* window = PostOfficeWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->Visible);
  EXPECT_EQ(window->ListBox->LineCount, 16);
  // A click beside the rows before any selection chooses -1: no job.
  const WidgetRect r = window->ListBox->ScreenRect();
  window->ListBox->MouseLeftDown(0, r.right - 2, r.bottom - 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  ClickLine(*window->ListBox, 2);
  EXPECT_EQ(SentWithoutSerial(), (std::vector<std::string>{"43012c010000"}));
  EXPECT_EQ(PostOfficeHandle(), nullptr);
  EXPECT_EQ(PostOfficeWindow(), nullptr);
  // 26/11 frees the post office's handle when no escort handle exists.
  MakePostOfficeHandle();
  Dispatch(26, Bytes(1, '\x0B'));
  EXPECT_EQ(PostOfficeHandle(), nullptr);
  EXPECT_EQ(Notes().back(), "您送错地方了");
}

TEST_F(EscortTest, ShiftAndCtrlExtendTheMarksAndARightClickTakesOneBack) {
  TLF_BodyGaurdListBox box;
  box.SetBounds(0, 0, 320, 280);
  for (int i = 0; i < 6; ++i) box.AddLine("line" + std::to_string(i));
  std::vector<std::int32_t> chosen;
  box.OnRow = [&](std::int32_t s) { chosen.push_back(s); };
  const auto marked = [&] {
    std::vector<int> out;
    for (int i = 0; i < 6; ++i)
      if (box.Marked(i)) out.push_back(i);
    return out;
  };
  ClickLine(box, 1, platform::ssShift);  // no selection yet: a plain click
  EXPECT_EQ(marked(), (std::vector<int>{1}));
  ClickLine(box, 4, platform::ssShift);
  EXPECT_EQ(marked(), (std::vector<int>{1, 2, 3, 4}));
  ClickLine(box, 4, platform::ssShift);  // on the selection itself: plain
  EXPECT_EQ(marked(), (std::vector<int>{4}));
  ClickLine(box, 0, platform::ssCtrl);
  EXPECT_EQ(marked(), (std::vector<int>{0, 4}));
  const WidgetRect r = box.ScreenRect();
  box.MouseRightDown(0, r.left + 25, r.top + 12);  // line 0, the selection
  EXPECT_EQ(marked(), (std::vector<int>{4}));
  EXPECT_EQ(box.Selection, 4);
  EXPECT_EQ(chosen, (std::vector<std::int32_t>{1, 4, 4, 0}));
}

TEST_F(EscortTest, ConsignedGoodsOpenTheReceivingWindowAndTheMarkedRowsAreReceived) {
  // Without a handle the goods are read and dropped.
  Dispatch(73, fixture::ConsignedGoodsBody({{"abc", kEscortTea, 0, 1}}));
  EXPECT_EQ(EscortAgency().receiveWindow, nullptr);
  EnsureWindow(RegisteredWindow::Escort);
  OpenWindow(RegisteredWindow::Escort, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3e"}));
  ASSERT_NE(EscortHandle(), nullptr);
  // A record cut short ends the list.
  Dispatch(73, fixture::ConsignedGoodsBody({{"abc", kEscortTea, 0, 1}, {"abcdefghijk", kEscortTea, 2, 3}}) + "\x09");
  ASSERT_NE(EscortAgency().receiveWindow, nullptr);
  TLF_BodyGaurdReciveObjForm& window = *EscortAgency().receiveWindow;
  EXPECT_EQ(window.MultiSelect, 1);
  EXPECT_EQ(EscortHandle()->ReceiveState, 1);
  ASSERT_EQ(window.ListBox->LineCount, 2);
  EXPECT_EQ(platform::GbkToUtf8(window.ListBox->Lines[1]), "茶叶" + std::string(21, ' ') + "abcdefghij..");
  // Nothing marked: nothing sent, the window stays.
  ClearSent();
  window.SendSelection();
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  ClickLine(*window.ListBox, 0);
  ClickLine(*window.ListBox, 1, platform::ssCtrl);
  window.SendSelection();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3f0102"}));
  EXPECT_EQ(EscortHandle(), nullptr);
}

// A second list for the same handle takes the place of the first: goods and lines stay one to one.
TEST_F(EscortTest, ASecondConsignedListReplacesTheFirst) {
  RunEscortService(5);
  Dispatch(73, fixture::ConsignedGoodsBody({{"abc", kEscortTea, 0, 1}, {"de", kEscortTea, 2, 3}}));
  Dispatch(73, fixture::ConsignedGoodsBody({{"fg", kEscortTea, 4, 5}}));
  ASSERT_NE(EscortHandle(), nullptr);
  ASSERT_EQ(EscortHandle()->Consigned.size(), 1u);
  EXPECT_EQ(EscortHandle()->Consigned[0].Sender, "fg");
  EXPECT_EQ(EscortHandle()->Consigned[0].Value, 4);
  EXPECT_EQ(EscortAgency().receiveWindow->ListBox->LineCount, 1);
}

TEST_F(EscortTest, ConsignmentsGoOutOnePerRunOfLikeSubValues) {
  // The consign choice clears the command menu's inventory flag until the consignment ends.
  Tqe_CommandForm& menu = CommandForm();
  RunEscortService(4);
  EXPECT_EQ(menu.GuardFlag, 0);
  TLF_BodyGaurdHandle& handle = MakeEscortHandle(1);
  for (std::uint8_t sub : {2, 2, 5, 5, 5, 2}) {
    EscortAgency().PendingIds.push_back(kEscortTea);
    EscortAgency().PendingValues.push_back(7);
    EscortAgency().PendingSubs.push_back(sub);
  }
  handle.ConsignCount = 5;
  handle.SendConsignments("ab");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3d026162" "16270700" "0202", "3d026162" "16270700" "0503"}));
  EXPECT_EQ(EscortHandle(), nullptr);
  EXPECT_EQ(menu.GuardFlag, 1);
  // An empty name refuses and frees the handle; 26/14 removes what was consigned.
  MakeEscortHandle(1).SendConsignments("");
  EXPECT_EQ(Notes().back(), "姓名不可为空白");
  EXPECT_EQ(EscortHandle(), nullptr);
  Carry(3, kEscortTea, 7, 2);
  Role()->ItemList(3).Entries[0].State = 0;
  Dispatch(26, Bytes("\x0E\x01", 2) + Bytes("\x16\x27\x07\x00\x02", 5));
  EXPECT_EQ(Notes().back(), "托镖成功");
}

// The fee asked is the fee of one item times the count, its check the fee of one item; a pick
// whose fee was refused leaves nothing behind for the next pick.
TEST_F(EscortTest, AConsignmentAsksTheFeeThenTheReceiverAndSendsThePickedItems) {
  MakeTalkWindow();
  constexpr std::uint16_t kJade = 10007;
  Goods(42, kEscortTea, "茶叶", 3000);  // a fee of 150
  Goods(43, kJade, "玉佩", 1000);       // 50, raised to 100
  Role()->Money = 120;
  Role()->AddItem({kEscortTea, 0, 1}, ItemState::Ready);
  Role()->AddItem({kJade, 0, 2}, ItemState::Ready);
  Role()->AddItem({kJade, 0, 2}, ItemState::Ready);
  // The agency's tabs letter in the shown script.
  const std::int32_t type = ChineseType();
  SetChineseType(0);
  RunEscortService(4);
  SetChineseType(type);
  ASSERT_NE(EscortAgency().consignWindow, nullptr);
  TLF_BodyGaurdItemForm& window = *EscortAgency().consignWindow;
  EXPECT_EQ(window.Tabs[3]->Picture, MenuPicture("tab004s"));
  EXPECT_NE(MenuPicture("tab004"), MenuPicture("tab004s"));
  window.SelectTab(Role()->ListOfItem(kEscortTea));
  window.Cells[0]->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(Notes().back(), "您的钱不够喔");
  EXPECT_FALSE(window.Cells[0]->Dragging) << "the agency's cells start no drag";
  ASSERT_EQ(EscortAgency().consignWindow.get(), &window);
  // A right click asks how many of the like items; more than held consigns them all.
  window.Cells[1]->MouseRightDown({}, 0, 0);
  EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入要托玉佩的数量1-2");
  TextInputForm()->Answer(true, "5");
  EXPECT_EQ(EscortAgency().consignWindow, nullptr);
  ASSERT_TRUE(TalkForm()->Visible);
  EXPECT_EQ(platform::GbkToUtf8(TalkForm()->Title()), "镖局老板");
  EXPECT_EQ(platform::GbkToUtf8(TalkForm()->FirstLine()), "总共要200元请问您愿意托镖吗?");
  Choose(0);
  TOds_TextInputForm* name = TextInputDialog();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(platform::GbkToUtf8(name->Prompt), "请输入对方姓名");
  name->Editor->SetText("ab");
  name->Confirm();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3d026162" "17270000" "0202"}));
  EXPECT_EQ(EscortHandle(), nullptr);
  // "否" ends the consignment without asking a name.
  ClearSent();
  RunEscortService(4);
  EscortAgency().consignWindow->SelectTab(Role()->ListOfItem(kJade));
  EscortAgency().consignWindow->Cells[1]->MouseLeftDown({}, 0, 0);
  Choose(1);
  EXPECT_EQ(TextInputDialog(), nullptr);
  EXPECT_EQ(EscortHandle(), nullptr);
  EXPECT_FALSE(TalkForm()->Visible);
  EXPECT_TRUE(Sent().empty());
}

// All like entries join the group, also past the 255 that the count offers, so a lower
// sub-value found late still goes first.
TEST_F(EscortTest, LikeItemsPastTheOfferedCountStillJoinTheGroup) {
  for (int i = 0; i < 256; ++i) Carry(3, kEscortTea, 7, 5);
  Carry(3, kEscortTea, 7, 1);
  Carry(3, kEscortTea, 8, 0);  // another value: not alike
  EXPECT_EQ(MakeEscortHandle(1).CollectLike(3, kEscortTea, 7), 255);
  ASSERT_EQ(EscortAgency().PendingSubs.size(), 257u);
  EXPECT_EQ(EscortAgency().PendingSubs[0], 1);
}

TEST_F(EscortTest, TheBossAsksTheJobKindAndACancelledValuableTalkLeavesNoHandle) {
  MakeTalkWindow();
  const struct {
    int service, choice;
    const char* sent;
  } cases[] = {{6, 0, "4002"}, {6, 1, "4003"}, {6, 2, "4004"}, {6, 3, ""}, {26, 0, "4006"}, {26, 1, "4005"}, {26, 2, ""}};
  Tqe_Role& role = *Role();
  role.Experience = 100000;
  role.Fame = role.Seasoning = 100;
  Carry(3, 50522);
  for (const auto& c : cases) {
    ClearSent();
    RunEscortService(c.service);
    ASSERT_TRUE(TalkForm()->Visible) << c.service;
    EXPECT_EQ(platform::GbkToUtf8(TalkForm()->Title()), "镖局老板");
    EXPECT_EQ(platform::GbkToUtf8(TalkForm()->FirstLine()), "请问您要从事甚么类型的工作");
    EXPECT_EQ(TalkForm()->ChoiceCount(), c.service == 6 ? 4 : 3);
    Choose(c.choice);
    EXPECT_EQ(Sent(), *c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.service << c.choice;
    // Only the valuable talk's "取消" frees the handle.
    EXPECT_EQ(EscortHandle() == nullptr, c.service == 26 && c.choice == 2) << c.service << c.choice;
  }
  // A carried job item: the job talk refuses and closes, the valuable talk only refuses.
  Carry(5, kEscortItem);
  for (const int service : {6, 26}) {
    services.Notes.clear();
    TalkForm()->SetVisible(false);
    RunEscortService(service);
    EXPECT_EQ(Notes(), std::vector<std::string>{"您的身上已经有打工物品"}) << service;
    EXPECT_FALSE(TalkForm()->Visible);
    EXPECT_EQ(EscortHandle() == nullptr, service == 6);
  }
}

TEST_F(EscortTest, ValuableEscortsAskForExperienceFameJianghuAndAToken) {
  Tqe_Role& role = *Role();
  const struct {
    std::uint32_t combat, fame, jianghu;
    std::uint16_t token;
    const char* note;
  } cases[] = {
      {99999, 100, 100, 50522, "实战经验不足100000,无法运送贵重镖"},
      {100000, 99, 100, 50522, "名声不足100,无法运送贵重镖"},
      {100000, 100, 99, 50522, "江湖历练不足100,无法运送贵重镖"},
      {100000, 100, 100, 51321, "目前没有贵重镖可供运送..."},
      {100000, 100, 100, 50522, ""},
      {100000, 100, 100, 0, ""},
  };
  for (const auto& c : cases) {
    role.Experience = c.combat;
    role.Fame = c.fame;
    role.Seasoning = c.jianghu;
    role.ItemList(3) = {};
    if (c.token != 0) Carry(3, c.token);
    const std::size_t notes = Notes().size();
    EXPECT_EQ(MakeEscortHandle(3, true).CanTakeValuableJob(), c.note[0] == '\0') << c.note;
    if (c.note[0]) EXPECT_EQ(Notes().back(), c.note);
    else EXPECT_EQ(Notes().size(), notes);
  }
  EXPECT_EQ(TLF_BodyGaurdHandle::CompareFame(-1), 2);
  EXPECT_EQ(TLF_BodyGaurdHandle::CompareFame(100), 1);
  EXPECT_EQ(TLF_BodyGaurdHandle::ValuableEscortKind(1), 0);
}

TEST_F(EscortTest, TheManUnderTheMouseEscortsValuablesWithAConvoyOrAValuablePassenger) {
  struct Case {
    std::int32_t follower;  // its type, 0 none
    int kind;
  };
  // A convoy (kind 0), a valuable passenger (6), a plain cart (1), a plain passenger (3), none.
  for (const Case c : {Case{47085, 2}, Case{51204, 2}, Case{47037, 0}, Case{51019, 0}, Case{0, 0}}) {
    Own().Follower1.reset();
    if (c.follower != 0) Own().AttachFollower1(c.follower);
    MenuHandler()->Hit = &Own();
    EXPECT_EQ(TLF_BodyGaurdHandle::ValuableEscortKind(1), c.kind) << c.follower;
    MenuHandler()->Hit = nullptr;
    EXPECT_EQ(TLF_BodyGaurdHandle::ValuableEscortKind(1), 0) << "nobody under the mouse";
  }
  Own().Follower1.reset();
}

TEST_F(EscortTest, NothingToReceiveSetsTheReceiveStateBeforeTheHandleGoes) {
  TLF_BodyGaurdHandle& handle = MakeEscortHandle(2);
  ASSERT_TRUE(Ports().setEscortReceiveState);
  Ports().setEscortReceiveState(2);
  EXPECT_EQ(handle.ReceiveState, 2);
  Dispatch(26, Bytes(1, '\x10'));
  EXPECT_EQ(EscortHandle(), nullptr);
  EXPECT_EQ(Notes().back(), "您没有任何物品");
}

}  // namespace
}  // namespace xv::test
