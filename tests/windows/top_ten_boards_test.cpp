// The top-ten boards: the chooser's families, the request of each entry clicked on its own text
// (and nothing for a click beside it), the board's titles by kind, and its labels' names and
// value hints.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/text_tables_chat.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/celebration_windows.h"
#include "windows/ods_billboard.h"
#include "windows/server_list.h"

namespace xv::test {
namespace {

Bytes BoardGbk(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

class TopTenBoardsTest : public ::testing::Test {
 protected:
  TopTenBoardsTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    RegisterBillboardKind();
  }
  ~TopTenBoardsTest() override {
    CloseTenBoard();
    ClearRegisteredWindows();
    MenuHandler()->ProcessQueues();
    ServerListHooks() = {};
  }
  // The chooser as a board keeper opens it.
  TOds_billboard& Chooser(std::int32_t family) {
    EnsureWindow(RegisteredWindow::Billboard);
    OpenWindow(RegisteredWindow::Billboard, family);
    return *BillboardWindow();
  }
  std::vector<Bytes> Sent() { return TakeSent(comm); }

  ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(TopTenBoardsTest, AnEntryClickedOnItsTextAsksForItsBoard) {
  struct Case {
    std::int32_t family, entry;
    const char* name;  // empty: a sect's name, which is ours
    std::uint8_t request;
  };
  const Case cases[] = {
      {1, 0, "十大恶人", 2},  {1, 6, "十大组织", 8},  {1, 7, "十大历练", 10},    {1, 8, "十大金头脑", 40},
      {1, 9, "十大名官", 41}, {2, 0, "十大伐木", 12}, {2, 10, "十大厨师", 22}, {3, 0, "", 23},
      {3, 9, "", 32},  // the second column's first row
      {3, 16, "无 门 派", 39},
  };
  for (const Case& c : cases) {
    TOds_billboard& chooser = Chooser(c.family);
    EXPECT_EQ(chooser.EntryCount, c.family == 1 ? 10 : c.family == 2 ? 11 : 17);
    EXPECT_EQ(MenuHandler()->ModalWindow, &chooser);
    const Bytes name = *c.name != '\0' ? BoardGbk(c.name) : Bytes(SectBoardNames[c.entry]);
    EXPECT_EQ(chooser.Entries.at(static_cast<std::size_t>(c.entry)), name);
    const WidgetRect box = chooser.EntryBox(c.entry);
    // Just beside the text (left and below) nothing happens; its far corner counts.
    chooser.MouseLeftDown({}, box.left - 1, box.top + 4);
    chooser.MouseLeftDown({}, box.left + 4, box.bottom);
    EXPECT_EQ(BillboardWindow(), &chooser);
    EXPECT_TRUE(Sent().empty());
    chooser.MouseLeftDown({}, box.right - 1, box.bottom - 1);
    EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes{'\x56', static_cast<char>(c.request)}})) << c.family << "/" << c.entry;
    EXPECT_EQ(BillboardWindow(), nullptr);
    EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
    MenuHandler()->ProcessQueues();
  }
  // Entry 0 of the first column and entry 9 of the second stand in the same row, 130 pixels apart.
  TOds_billboard& sects = Chooser(3);
  EXPECT_EQ(sects.EntryBox(9).top, sects.EntryBox(0).top);
  EXPECT_EQ(sects.EntryBox(0).left, 290 + (130 - 9 * static_cast<std::int32_t>(sects.Entries[0].size())) / 2);
  EXPECT_EQ(sects.EntryBox(9).top, 85 + 55);
  EXPECT_EQ(sects.EntryBox(17 - 1).top, 85 + 55 + 22 * 7);
  sects.CloseBoard();
  EXPECT_EQ(BillboardWindow(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TopTenBoardsTest, TheBoardsTitleAndLabels) {
  const std::pair<int, Bytes> titles[] = {{1, BoardGbk("十大恶人")},
                                          {20, BoardGbk("十大厨师")},
                                          {21, Bytes(SectBoardNames[0])},
                                          {36, Bytes(SectBoardNames[15])},
                                          {37, BoardGbk("无 门 派")},
                                          {39, BoardGbk("十大金头脑")},
                                          {40, BoardGbk("十大名官")},
                                          {0, {}},
                                          {38, {}},
                                          {41, {}}};
  for (const auto& [kind, title] : titles) EXPECT_EQ(Bytes(TOds_TenBoard::TitleOf(kind)), title) << kind;
  EXPECT_EQ(OpenTenBoard(38, {}), nullptr);
  EXPECT_EQ(TenBoard(), nullptr);

  // Three names as message 57 leaves them: the third's value bytes were missing.
  const std::vector<TopTenEntry> entries = {{BoardGbk("甲"), 5'000'000'000}, {BoardGbk("乙"), -7}, {BoardGbk("丙"), 0}};
  TOds_TenBoard* board = OpenTenBoard(4, entries);
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, board);
  EXPECT_EQ(board->Title, BoardGbk("十大名人"));
  const std::vector<std::pair<Bytes, std::string>> shown = {{BoardGbk("甲"), "5000000000"}, {BoardGbk("乙"), "-7"}, {BoardGbk("丙"), ""}};
  for (std::size_t i = 0; i < TOds_TenBoard::kEntries; ++i) {
    const TOds_Label& label = *board->Labels[i];
    EXPECT_EQ(label.Caption, i < shown.size() ? shown[i].first : Bytes()) << i;
    EXPECT_EQ(label.Hint, i < shown.size() ? Bytes(shown[i].second) : Bytes()) << i;
    EXPECT_EQ(label.Left, i < 5 ? 77 : 297);
    EXPECT_EQ(label.Top, 132 + 28 * static_cast<std::int32_t>(i % 5));
  }
  board->CloseButton->OnClick();
  EXPECT_EQ(TenBoard(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

}  // namespace
}  // namespace xv::test
