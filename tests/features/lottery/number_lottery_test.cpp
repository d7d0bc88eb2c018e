// The number lottery's window: the money and number checks before the ticket goes out, typing
// into its focused field and the Tab ring between the fields.
#include "features/lottery/lf_lottery_handle.h"
#include "features/lottery/lottery_test_support.h"
#include "platform/virtual_keys.h"
#include "ui/qe_editor.h"

namespace xv {
namespace {

// Checks the number lottery window through its fields, its Submit and the keyboard focus. Open
// shows a window, a test fills the three fields with SetText or with keys, and Submit either sends
// the ticket or leaves a note. Type and Tab act on whatever MenuHandler()->Focus holds, so their
// result depends on the steps before them.
class NumberLotteryTest : public test::LotteryTest {
 protected:
  // Empties the registry entry before EnsureWindow, so a window from an earlier case is not picked
  // up again.
  TLF_LotteryHandle& Open() {
    SetWindowInstance(RegisteredWindow::Lottery, nullptr);
    EnsureWindow(RegisteredWindow::Lottery);
    OpenWindow(RegisteredWindow::Lottery);
    return *LotteryWindow();
  }
  void Type(std::string_view text) {
    auto* field = dynamic_cast<Tqe_Editor*>(MenuHandler()->Focus);
    // ASSERT_NE returns from Type only; the calling test carries on after the failure.
    ASSERT_NE(field, nullptr);
    for (const char c : text) field->CharInput(c);
  }
  void Tab() {
    std::uint16_t key = platform::VK_TAB;
    MenuHandler()->Focus->KeyDown(key, {});
  }
};

TEST_F(NumberLotteryTest, TheTicketNeedsThreeNumbersFromZeroTo31AndTheMoney) {
  // The price boundary lies between 299 and 300. A ticket goes out as 84 and one byte for each
  // field, so 31, 31, 5 gives 841f1f05.
  struct Case {
    std::uint32_t money;
    const char* first;
    const char* note;  // none: sent and closed
    const char* sent;
  } cases[] = {{300, "0", nullptr, "84001f05"},
               {299, "0", "钱不够", nullptr},
               {1000, "31", nullptr, "841f1f05"},
               {1000, "32", "请于每个栏位输入 0 - 31 的数字", nullptr},
               {1000, "-1", "请于每个栏位输入 0 - 31 的数字", nullptr},
               {1000, "", "请于每个栏位输入 0 - 31 的数字", nullptr},
               {1000, "a", "请于每个栏位输入 0 - 31 的数字", nullptr}};
  for (const Case& c : cases) {
    OwnRole().Money = c.money;
    TLF_LotteryHandle& window = Open();
    window.Fields[0]->SetText(c.first);
    window.Fields[1]->SetText("31");
    window.Fields[2]->SetText("5");
    window.Submit();
    EXPECT_EQ(TakeNotes(), c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{}) << c.first;
    EXPECT_EQ(Sent(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{}) << c.first;
    // A refusal keeps the window for another try; the client leaves the money to the server.
    EXPECT_EQ(LotteryWindow() != nullptr, c.note != nullptr) << c.first;
    EXPECT_EQ(OwnRole().Money, c.money);
    TLF_LotteryHandle::Close();
  }
}

TEST_F(NumberLotteryTest, TypingFillsTwoCharactersAndTabGoesRoundTheFields) {
  TLF_LotteryHandle& window = Open();
  ASSERT_EQ(MenuHandler()->Focus, window.Fields[0]);
  // The third character is dropped, not the first.
  Type("123");
  EXPECT_EQ(window.Fields[0]->Text, "12");
  // step % 3 runs 1, 2, 0, so the third Tab is back on the first field.
  for (std::size_t step = 1; step <= 3; ++step) {
    Tab();
    EXPECT_EQ(MenuHandler()->Focus, window.Fields[step % 3]) << step;
  }
  // From the first field, this Tab leads to the second for the 7 and the next to the third for the
  // 30, which is 1e in the record.
  Tab();
  Type("7");
  Tab();
  Type("30");
  window.Fields[0]->SetText("1");
  window.Submit();
  EXPECT_EQ(Sent(), std::vector<std::string>{"8401071e"});
  MenuHandler()->ProcessQueues();
  EXPECT_EQ(LotteryWindow(), nullptr);
}

}  // namespace
}  // namespace xv
