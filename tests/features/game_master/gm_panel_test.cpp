// The game master's panel: labels and rights by the own id, the command codes, the prompt
// chains and what each sends; the lists, the special-function choice and the answers to the
// queries (the player record, the monitor file and the two lock lists).
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/qe_game.h"
#include "client/server_message_table.h"
#include "core/constants_config.h"
#include "core/errors.h"
#include "core/gb_big5.h"
#include "features/game_master/gm_lists.h"
#include "features/game_master/gm_messages.h"
#include "features/game_master/tlf_gm_form.h"
#include "fixture_writers/gm_bodies.h"
#include "messages/family_test_support.h"
#include "messages/horse_shark_message.h"
#include "platform/code_page.h"
#include "resources/resource_root.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

namespace fx = fixture;

class GmPanelTest : public test::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterPlayerInfoHandler();
    RegisterGameMasterHandlers();
  }
  void TearDown() override {
    FreeGmWindows();
    MenuHandler()->ProcessQueues();
    HorseSharkRouter().Clear();
    FamilyTest::TearDown();
  }
  TLF_GMForm& Panel(std::uint32_t ownId, const std::string& address = "10.1.2.3") {
    OwnRole().OwnId = ownId;
    Ctrl().OwnId = ownId;
    FreeGmWindows();
    MenuHandler()->ProcessQueues();
    OpenGmForm();
    GmForm()->LocalAddress = address;
    return *GmForm();
  }
  // The prompt's question, then the answer typed into it.
  std::string Ask(const char* answer, bool ok = true) {
    Tqe_TextInputForm* prompt = TextInputForm();
    const std::string question = platform::GbkToUtf8(prompt->Prompt());
    prompt->Answer(ok, answer);
    return question;
  }
  static std::string Utf8(std::string_view gbk) { return platform::GbkToUtf8(gbk); }

  test::ToolkitScope scope;
};

TEST_F(GmPanelTest, LabelsAndRightsFollowTheOwnId) {
  EXPECT_EQ(Utf8(GmCommandLabels(81)[0]), "禁言");
  EXPECT_EQ(Utf8(GmCommandLabels(120)[0]), "禁言(无此权限)");
  EXPECT_EQ(Utf8(GmCommandLabels(100)[12]), "要物品");
  EXPECT_EQ(Utf8(GmCommandLabels(158)[12]), "无");
  const struct {
    std::uint32_t own;
    int row;
    bool allowed, notice;
  } cases[] = {
      {355, 1, false, false}, {355, 3, true, false},  {355, 16, true, false}, {81, 1, false, true},
      {81, 9, true, false},   {100, 9, false, true},  {100, 11, false, true}, {100, 16, true, false},
      {500, 1, true, false},
  };
  for (const auto& c : cases) {
    bool notice = true;
    EXPECT_EQ(GmRowAllowed(c.own, c.row, notice), c.allowed) << c.own << " row " << c.row;
    if (!c.allowed) {
      EXPECT_EQ(notice, c.notice) << c.own << " row " << c.row;
    }
  }
  const std::vector<std::pair<int, int>> codes = {{1, 1}, {5, 5}, {6, 22}, {7, 6}, {16, 15}, {21, 20}, {22, 21}};
  for (const auto& [row, code] : codes) EXPECT_EQ(GmRowCommand(row), code) << row;
}

// Rows 19 and 21 in both scripts, for each group of ids: the text renderer draws them through the
// GB2312 table, the simplified script as held and the traditional one as 解鎖 and 戰鬥插槽 (held by
// their GBK-only codes they drew as "?嫁插槽").
TEST_F(GmPanelTest, TheUnlockAndBattleSlotRowsDrawInBothScripts) {
  const auto traditional = [](std::string_view gbk) {
    return platform::CodePageToUtf8(GbToBig5(gbk, true), platform::CodePage::Big5);
  };
  for (const std::uint32_t own : {1u, 81u, 120u}) {
    const std::vector<Bytes> labels = GmCommandLabels(own);
    EXPECT_EQ(Utf8(labels[20]), "战斗插槽") << own;
    EXPECT_EQ(traditional(labels[20]), "戰鬥插槽") << own;
    EXPECT_EQ(traditional(labels[18]).substr(0, std::string("解鎖").size()), "解鎖") << own;
    EXPECT_EQ(Utf8(labels[18]).substr(0, std::string("解锁").size()), "解锁") << own;
  }
}

TEST_F(GmPanelTest, RefusedRowsNoticeOrStaySilent) {
  Panel(355).StartGmCommand(0);
  EXPECT_TRUE(TakeNotes().empty());
  EXPECT_FALSE(TextInputForm()->Visible);
  Panel(81).StartGmCommand(0);
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"无此权限"});
  // Row 6 below 300 does nothing at all.
  Panel(100).StartGmCommand(5);
  EXPECT_EQ(ShowAtrForm(), nullptr);
  EXPECT_TRUE(TakeSent().empty());
  // At the operator's address no right is tested.
  SetConstant("gm.operator_address", "10.1.2.3");
  Panel(100).StartGmCommand(10);
  EXPECT_EQ(Ask("42"), "请输入玩家ID");
  EXPECT_EQ(Ask("3"), "请输入天数(3 or 7)");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"732a0000000a03"});
}

TEST_F(GmPanelTest, PromptChainsAndWhatTheySend) {
  TLF_GMForm& panel = Panel(81);
  // Row 14 before any prompt sends the stored id 0 with the name typed.
  panel.StartGmCommand(13);
  panel.StartGmCommand(14);
  EXPECT_EQ(Ask("AB"), "请输入玩家姓名");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"73000000000e4142"});
  // A rename keeps the name: every later command carries it.
  panel.StartGmCommand(8);
  EXPECT_EQ(Ask("9"), "请输入玩家ID");
  EXPECT_EQ(Ask("CD"), "请输入新名字");
  panel.StartGmCommand(3);
  Ask("5");
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"7309000000084344", "7305000000044344"}));
  EXPECT_EQ(MenuHandler()->GmCommand, 4);
  // Row 21 is not for ids below 90.
  MenuHandler()->ProcessQueues();
  panel.StartGmCommand(20);
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(TextInputForm()->Visible);
  // The jump target is what Alt+T sends again; a cancelled prompt sends nothing.
  panel.StartGmCommand(2);
  Ask("12");
  EXPECT_EQ(GmJumpTarget(), 12);
  panel.StartGmCommand(17);
  Ask("", false);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"730c000000034344"});
  // Codes 9 and 16 send the row index at once and free the panel.
  panel.StartGmCommand(16);
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"7310000000104344"});
  EXPECT_EQ(GmForm(), nullptr);
  // Row 22 sends byte 20 like row 21, which also sends the number in 150/3.
  TLF_GMForm& staff = Panel(120);
  staff.StartGmCommand(21);
  Ask("7");
  staff.StartGmCommand(20);
  EXPECT_EQ(Ask("6"), "请输入场次号码");
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"730700000014", "730600000014", "96030600"}));
}

TEST_F(GmPanelTest, ItemGiftAndMonitorChains) {
  TLF_GMForm& panel = Panel(100);
  panel.StartGmCommand(12);
  EXPECT_EQ(Ask("33"), "请输入ID");
  EXPECT_EQ(Ask("501"), "请输入物品名称");
  EXPECT_EQ(Ask("4"), "请选择数量");
  EXPECT_EQ(TakeSent(), (std::vector<std::string>{"73000000000c210001", "73210000000cf50104"}));
  TLF_GMForm& monitor = Panel(300);
  monitor.StartGmCommand(15);
  EXPECT_EQ(Ask("10"), "请输入监控时间(分钟)");
  EXPECT_EQ(Ask("55"), "    请输入玩家ID        （Monitor）");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"73370000000f"});
  EXPECT_EQ(monitor.MonitoredId, 55);
  EXPECT_EQ(monitor.MonitorMinutes, 10);
}

// The frame loop asks for the monitored player again once each period is over; F9 ends the
// monitoring, and the ordinary query (no minutes) is never repeated.
TEST_F(GmPanelTest, TheMonitorRepeatsItsQueryEachPeriodUntilF9) {
  constexpr std::uint32_t kStart = 5000, kTwoMinutes = 120000;
  FrameClock = kStart;
  TLF_GMForm& monitor = Panel(300);
  monitor.StartGmCommand(15);
  Ask("2");
  Ask("55");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"73370000000f"});
  for (const auto& [now, sent] : {std::pair{kStart + kTwoMinutes - 1, 0u}, {kStart + kTwoMinutes, 1u},
                                  {kStart + 2 * kTwoMinutes - 1, 0u}, {kStart + 2 * kTwoMinutes, 1u}}) {
    TickGmMonitor(now);
    EXPECT_EQ(TakeSent().size(), sent) << now;
  }
  OpenGmForm();
  TickGmMonitor(kStart + 10 * kTwoMinutes);
  EXPECT_TRUE(TakeSent().empty());

  TLF_GMForm& plain = Panel(100);
  plain.StartGmCommand(15);
  Ask("55");
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"73370000000f"});
  TickGmMonitor(kStart + 100 * kTwoMinutes);
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(GmPanelTest, PlayerRecordListsArtsAndItemsAndCountsItsRows) {
  NameItem(501, 3, "短剑");
  fx::GmPlayerRecordFields fields;
  fields.id = 42;
  fields.nameUtf8 = "示例侠客";
  fields.arts = {{1027, 20, false}, {1028, 5, false}, {1300, 9, true}};
  fields.items = {{501, 0, 80}};
  Panel(100);
  DispatchToHandler(Ctrl(), 172, fx::GmPlayerRecord(fields));
  TLF_ShowAtrForm* list = ShowAtrForm();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Visible);
  std::vector<std::string> rows;
  for (const Bytes& row : list->Rows) rows.push_back(Utf8(row));
  EXPECT_EQ(rows[0], "玩家姓名:示例侠客");
  EXPECT_EQ(rows[1], "玩家ID:42");
  const auto at = std::find(rows.begin(), rows.end(), "=== 拥有武功数量累计:3");
  ASSERT_NE(at, rows.end());
  EXPECT_EQ(*(at - 2), "特殊武功3:1300 ");
  EXPECT_EQ(*(at + 2), "短剑:501   保存度:80");
  EXPECT_EQ(list->TotalRows, 64 + 3 + 1);
  // A record cut short lists what it holds; what is missing reads as zero.
  FreeGmWindows();
  MenuHandler()->ProcessQueues();
  DispatchToHandler(Ctrl(), 172, fx::GmPlayerRecord(fields, 50));
  ASSERT_NE(ShowAtrForm(), nullptr);
  ASSERT_GT(ShowAtrForm()->Rows.size(), 5u);
  EXPECT_EQ(Utf8(ShowAtrForm()->Rows[1]), "玩家ID:42");
  EXPECT_EQ(Utf8(ShowAtrForm()->Rows[5]), "实战经验:0");
  EXPECT_EQ(ShowAtrForm()->TotalRows, 64);
}

// Without a monitoring period the file is only made (empty) when missing: what earlier periods
// appended stays.
TEST_F(GmPanelTest, MonitorFileIsMadeEmptyWhenMissingAndOnlyEverAppendedOwnerOnly) {
  test::TempDir root;
  ResolveResourceRoot(root.path().string() + "/");
  TForm1 main(nullptr, {});
  SetForm1(&main);
  TForm1* form = &main;
  fx::GmPlayerRecordFields fields;
  fields.id = 7;
  Panel(300).MonitorMinutes = 0;
  form->GmMonitorOn = true;
  DispatchToHandler(Ctrl(), 172, fx::GmPlayerRecord(fields));
  EXPECT_EQ(ResourceFiles().ReadWholeFile(kGmMonitorFile, 1 << 20), std::string());
  GmForm()->MonitorMinutes = 5;
  DispatchToHandler(Ctrl(), 172, fx::GmPlayerRecord(fields));
  const auto text = ResourceFiles().ReadWholeFile(kGmMonitorFile, 1 << 20);
  ASSERT_TRUE(text.has_value());
  EXPECT_NE(Utf8(*text).find("玩家ID：7\r\n"), std::string::npos);
  GmForm()->MonitorMinutes = 0;
  DispatchToHandler(Ctrl(), 172, fx::GmPlayerRecord(fields));
  EXPECT_EQ(ResourceFiles().ReadWholeFile(kGmMonitorFile, 1 << 20), text);
  struct stat st{};
  ASSERT_EQ(::stat((root.path() / std::string(kGmMonitorFile)).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  SetForm1(nullptr);
  ResetResourceRootsForTests();
}

TEST_F(GmPanelTest, LockListsByCodeAndByReasonText) {
  DispatchToHandler(Ctrl(), 156, fx::GmLockList({{5, 2, 30}, {6, 13, 40}, {7, 11, 1}}));
  ASSERT_NE(LockForm(), nullptr);
  std::vector<std::string> rows;
  for (const Bytes& row : LockForm()->Rows) rows.push_back(Utf8(row));
  EXPECT_EQ(rows, (std::vector<std::string>{"5    太多命令   30", "6    太多命令   40", "7    gm锁人   1"}));
  // A row click only marks it.
  TLF_LockForm& locks = *LockForm();
  locks.MouseLeftDown({}, locks.Left + 20, locks.Top + 80 + 21 + 3);
  EXPECT_EQ(locks.SelectedRow, 1);
  // 154/4: a reason number out of range keeps the lines read, and the window is not shown.
  locks.SetVisible(false);
  EXPECT_THROW(HandleLockListWithReasons(fx::GmReasonLockList({"外挂", "刷钱"}, {{8, 2, 9}, {9, 3, 9}}).substr(1)), RangeError);
  ASSERT_EQ(locks.Rows.size(), 1u);
  EXPECT_EQ(Utf8(locks.Rows[0]), "8 刷钱 9");
  EXPECT_FALSE(locks.Visible);
  HandleLockListWithReasons(fx::GmReasonLockList({"外挂"}, {{8, 1, 2}}).substr(1));
  EXPECT_TRUE(locks.Visible);
}

TEST_F(GmPanelTest, ThePlayerListChoosesOnTheOwnMapAndAnyChoiceClickClosesAll) {
  Tqe_ManManager& men = *ManManager();
  for (std::int32_t i = 0; i < 13; ++i) {
    Tqe_Man* man = men.ManAt(men.AddMan(2000 + i));
    man->MapId = Own().MapId;
  }
  TLF_GMForm& panel = Panel(300);
  panel.StartGmCommand(5);
  TLF_ShowAtrForm* list = ShowAtrForm();
  ASSERT_NE(list, nullptr);
  const auto own = static_cast<std::size_t>(list->Rows.size());
  ASSERT_GE(own, 13u);
  while (list->FirstRow < list->TotalRows - TLF_ShowAtrForm::kShownRows) list->ScrollDown();
  const std::int32_t last = list->TotalRows - 1 - list->FirstRow;
  list->MouseLeftDown({}, list->Left + 20, list->Top + 80 + 21 * last + 3);
  EXPECT_EQ(panel.ChosenPlayer, 2012);
  TROV_SelForm* choice = SelForm();
  ASSERT_NE(choice, nullptr);
  // A click inside the choice but on no option still closes everything.
  choice->MouseLeftDown({}, choice->Left + 5, choice->Top + 130);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(SelForm(), nullptr);
  EXPECT_EQ(ShowAtrForm(), nullptr);
  EXPECT_EQ(GmForm(), nullptr);
  EXPECT_TRUE(TakeSent().empty());
}

// The player list names each character on the own map; the choice's options are hit only up to
// twelve pixels a byte from the window's left edge, and the jump sends the chosen player's id.
TEST_F(GmPanelTest, TheChoicesJumpSendsTheChosenPlayerAndItsOptionBoxesAreNarrow) {
  Tqe_ManManager& men = *ManManager();
  Tqe_Man* ann = men.ManAt(men.AddMan(2000));
  ann->MapId = Own().MapId;
  ann->SetName("Ann");
  Panel(300).StartGmCommand(5);
  TLF_ShowAtrForm* list = ShowAtrForm();
  ASSERT_NE(list, nullptr);
  const auto row = std::find_if(list->Rows.begin(), list->Rows.end(),
                                [](const Bytes& text) { return Utf8(text) == "玩家ID:2000  昵称:Ann"; });
  ASSERT_NE(row, list->Rows.end());
  list->ChoosePlayer(static_cast<std::int32_t>(row - list->Rows.begin()));
  TROV_SelForm* choice = SelForm();
  ASSERT_NE(choice, nullptr);
  const std::int32_t left = choice->Left, first = choice->Top + 45 + 3, second = first + 23;
  EXPECT_EQ(choice->OptionAt(left + 100, first), 0);
  EXPECT_EQ(choice->OptionAt(left + 30, second), 1);
  EXPECT_EQ(choice->OptionAt(left + 100, second), -1);  // "2.观战" is six bytes: its box ends at 72
  EXPECT_EQ(choice->OptionAt(left + 20, first), -1);
  choice->MouseLeftDown({}, left + 100, first);
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(TakeSent(), std::vector<std::string>{"73d007000003"});
  EXPECT_EQ(SelForm(), nullptr);
  EXPECT_EQ(GmForm(), nullptr);
}

}  // namespace
}  // namespace xv
