// The game-room menu: the kind choice entering the room, and the table-settings paths of each
// game kind with the requests they send and the entries they refuse.
#include "features/game_room/ods_casino_menu.h"

#include <memory>
#include <string>
#include <vector>

#include "features/game_room/ods_casino.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_memo.h"
#include "ui/qe_editor.h"
#include "ui/window_registry.h"
#include "windows/ods_editor.h"

namespace xv::test {
namespace {

// One request caught at the send port. The defaulted equality lets a test compare the whole vector
// at once, so the order of the requests is checked along with their bytes.
struct MenuSent {
  int sub;
  std::string body;
  bool operator==(const MenuSent&) const = default;
};

// Runs the real menu against a real lobby, with the send and note ports replaced by recorders.
class CasinoMenuTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    // Emptied first so nothing set earlier carries over. The two callbacks below capture this
    // fixture, so TearDown must empty the ports again before it is destroyed.
    CasinoPortSet() = {};
    CasinoPortSet().send = [this](int sub, std::string_view body) { sent.push_back({sub, std::string(body)}); };
    CasinoPortSet().note = [this](std::string_view text) { notes.push_back(platform::GbkToUtf8(text)); };
  }
  void TearDown() override {
    ClearRegisteredWindows();
    CasinoPortSet() = {};
    FamilyTest::TearDown();
  }
  // A lobby of the kind with table 6 selected, and the menu at the public/private step.
  TOds_CasinoMenu& TableSettings(int kind) {
    TOds_Casino& lobby = CreateCasino(kind);
    // This selection is the table byte 6 in the request bodies expected below.
    lobby.SelectedTable = 6;
    return OpenCasinoMenu(2);
  }
  // Enters text in whichever editor the current step holds, trying the memo first, then the text
  // editor, then the number editor, and confirms it. A menu must be open, as the pointer is not
  // tested.
  static void Type(std::string_view text) {
    TOds_CasinoMenu& menu = *CasinoMenu();
    if (menu.MessageMemo != nullptr) {
      menu.MessageMemo->Lines = {Bytes(text)};
      return menu.ConfirmEntry();
    }
    Tqe_Editor* input = menu.TextEditor != nullptr ? menu.TextEditor : static_cast<Tqe_Editor*>(menu.NumberEditor);
    input->SetText(text);
    menu.ConfirmEntry();
  }
  // Zero means that no menu is open.
  static int Step() { return CasinoMenu() != nullptr ? CasinoMenu()->Step : 0; }

  std::vector<MenuSent> sent;
  std::vector<std::string> notes;
  ToolkitScope toolkit;
};

std::string Le32(std::uint32_t v) { return fixture::Le32(v); }

TEST_F(CasinoMenuTest, TheKindRowEntersTheRoom) {
  // Rows 1..5 keep their kinds; mahjong (kind 3) is the sixth row.
  const std::pair<int, int> rowKinds[] = {{1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}, {6, 3}};
  for (const auto& [row, kind] : rowKinds) {
    sent.clear();
    OpenCasinoMenu(1).ChooseRow(row);
    EXPECT_EQ(sent, (std::vector<MenuSent>{{22, {static_cast<char>(kind), 1}}})) << row;
    // No kind is 0, so a missing pending value fails the comparison.
    EXPECT_EQ(CommandForm().PendingValueOf(PendingFeature::GameRoom).value_or(0), kind) << row;
    EXPECT_EQ(CasinoMenu(), nullptr);
  }
  OpenCasinoMenu(1).ChooseRow(7);
  // The loop clears the list at the start of each pass, so the one entry left is row 6's.
  EXPECT_EQ(sent.size(), 1u);  // no seventh row
  EXPECT_EQ(CasinoMenu()->Choices.size(), 6u);
}

TEST_F(CasinoMenuTest, PrivateGoTableSendsChipsThenTheTable) {
  // Row 2 leads to the password step; row 1, used by the later tests, goes straight to the
  // message.
  TableSettings(1).ChooseRow(2);
  EXPECT_EQ(Step(), 3);
  Type("   ");
  EXPECT_EQ(Step(), 3);  // a blank password is refused
  Type("ab");
  EXPECT_EQ(Step(), 4);
  Type("hello");
  EXPECT_EQ(Step(), 9);
  CasinoMenu()->ChooseRow(2);
  EXPECT_EQ(notes, std::vector<std::string>{"此功能尚未开放"});
  CasinoMenu()->ChooseRow(1);
  EXPECT_EQ(Step(), 13);
  Type("500");
  EXPECT_EQ(Step(), 5);
  // A refused number clears the editor and keeps the step, so 12 can be typed next.
  Type("16");
  EXPECT_EQ(Step(), 5);
  EXPECT_TRUE(CasinoMenu()->NumberEditor->Text.empty());
  Type("12");
  // The chips go out before the table: kind 1, table 6, a 1, then 500 as four little-endian bytes.
  // In request 25 the password is padded with spaces to six bytes and the message runs to the end.
  // Braces make each listed number one byte; parentheses would read a pair as count and character.
  EXPECT_EQ(sent, (std::vector<MenuSent>{{193, std::string{1, 6, 1} + Le32(500)},
                                         {25, std::string{1, 6} + "ab    " + std::string{12} + "hello"}}));
  EXPECT_TRUE(Casino()->SettingsChosen);
  EXPECT_FALSE(Casino()->Browsing);
  EXPECT_TRUE(Casino()->Settings.Password.empty());  // kept only until sent
  EXPECT_EQ(CasinoMenu(), nullptr);
}

TEST_F(CasinoMenuTest, StakedKindsSendTheirStakeRow) {
  TableSettings(5).ChooseRow(1);
  Type("");
  // An empty message is accepted and replaced by this default text, which is also what request 25
  // carries.
  EXPECT_EQ(Casino()->Settings.TableMessage, fixture::Gbk("桌长无讯息留言"));
  CasinoMenu()->ChooseRow(1);
  EXPECT_EQ(Step(), 11);
  CasinoMenu()->ChooseRow(2);
  EXPECT_EQ(Step(), 10);
  Type("8");
  // Stake row 2 appears twice: as the second byte of 182, after the table, and as the four-byte
  // amount in 193.
  EXPECT_EQ(sent, (std::vector<MenuSent>{{182, {6, 2, 1}},
                                         {193, std::string{5, 6, 1} + Le32(2)},
                                         {25, std::string{5, 6} + "      " + std::string{8} + fixture::Gbk("桌长无讯息留言")}}));

  sent.clear();
  ClearRegisteredWindows();
  TableSettings(6).ChooseRow(1);
  Type("x");
  CasinoMenu()->ChooseRow(1);
  CasinoMenu()->ChooseRow(4);
  EXPECT_EQ(Step(), 12);
  // The refused 9 sends nothing, so exactly two requests follow from the 20; this kind sends no
  // 193.
  Type("9");  // below 10
  Type("20");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (MenuSent{188, {6, 4, 1}}));
  EXPECT_EQ(sent[1].sub, 25);
}

TEST_F(CasinoMenuTest, MahjongGoesStraightToItsSeconds) {
  TableSettings(3).ChooseRow(1);
  Type("m");
  EXPECT_EQ(Step(), 7);
  Type("61");
  EXPECT_EQ(Step(), 7);
  Type("60");
  ASSERT_EQ(sent.size(), 2u);
  // Request 193 still comes first although no chips were typed.
  EXPECT_EQ(sent[0].sub, 193);
  EXPECT_EQ(sent[1], (MenuSent{25, std::string{3, 6} + "      " + std::string{60} + "m"}));
}

TEST_F(CasinoMenuTest, ChipsAboveTheCurrencysMaximumAreCleared) {
  TableSettings(4).ChooseRow(1);
  Type("m");
  CasinoMenu()->ChooseRow(1);
  // One above the limit stays at step 13; the limit itself passes, and this kind goes on to step 8
  // where kind 1 went to 5.
  Type("6000001");
  EXPECT_EQ(Step(), 13);
  Type("6000000");
  EXPECT_EQ(Step(), 8);
}

TEST_F(CasinoMenuTest, CancelClearsTheSelectionCloseKeepsIt) {
  TableSettings(1).ChooseRow(2);
  CasinoMenu()->CancelMenu();
  EXPECT_EQ(Casino()->SelectedTable, 0);
  // Selected again because the cancel has just reset it to 0.
  Casino()->SelectedTable = 6;
  OpenCasinoMenu(2).CloseWindow();
  EXPECT_EQ(Casino()->SelectedTable, 6);
  EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace xv::test
