// The small notices through the dispatcher: the examining verdicts, the chat ban and its
// statistics window, the id line, the bare message box, and bodies cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "screens/qe_command_form.h"
#include "screens/screen_fixtures.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/small_replies.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Feeds single records to the stage controller and checks what the player would get from them:
// notes, message boxes, chat lines, speaking flags or the statistics lines. The fixture registers
// the handlers first, then each test passes a record code and raw body through Receive. Results
// gather in the shared services recorder, so expected lists follow the order of the calls unless a
// test clears them.
class SmallRepliesTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    RegisterSmallReplyHandlers();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    // The chat ban test changes these flags, so they are cleared to keep one test's state out of
    // the next.
    ChatMaySpeak = ChatPublicChannelOn = false;
    WorldTest::TearDown();
  }
  Tqe_StageCtrl::RecordOutcome Receive(std::uint8_t code, std::string_view body) {
    return StageCtrl()->HandleReceivedRecord(code, body);
  }
  ScreensScope scope{{{"add002", 200, 240}, {"yes001", 96, 20}}};
};

TEST_F(SmallRepliesTest, VerdictsNameTheExaminedTargetAndOthersShowNothing) {
  struct Case {
    std::uint8_t verdict;
    std::string_view note;  // empty: none
  };
  const Case cases[] = {{0, ""},
                        {10, ""},
                        {1, "阿牛 简直就是不堪一击!"_gbk},
                        {2, "你赤手空拳就可以打败 阿牛 这种对手"_gbk},
                        {3, "嘿嘿! 这下看 阿牛 要往哪里跑?"_gbk},
                        {7, "你需要些运气才能打败这样的敌人..."_gbk}};
  // The record carries only a verdict byte; the name in the notes comes from this target, so it
  // must be set first.
  CommandForm().EvaluationTarget = Bytes("阿牛"_gbk);
  for (const Case& c : cases) {
    services.Notes.clear();
    // Built by count, so verdict 0 is still a one-byte body and not the empty one refused below.
    Receive(117, Bytes(1, static_cast<char>(c.verdict)));
    EXPECT_EQ(services.NoteTexts(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)})
        << int{c.verdict};
  }
  EXPECT_EQ(Receive(117, ""), Tqe_StageCtrl::RecordOutcome::Refused);
}

TEST_F(SmallRepliesTest, TheChatBanSetsTheSpeakingFlagsAndTwoEntriesFillTheStatistics) {
  Receive(140, "\x02");
  EXPECT_TRUE(ChatMaySpeak && ChatPublicChannelOn);
  Receive(140, "\x03");
  EXPECT_TRUE(ChatMaySpeak);
  EXPECT_FALSE(ChatPublicChannelOn);
  Receive(140, "\x01");
  EXPECT_FALSE(ChatMaySpeak);
  EXPECT_EQ(services.NoteTexts(), (std::vector<Bytes>{Bytes("您已经被解言了"_gbk), Bytes("您已经被禁言了"_gbk),
                                                      Bytes("您已经被禁言了"_gbk)}));
  // Two whole entries (12 fights, 3; 300 fights, 9) and a cut one that is not read.
  std::vector<Bytes> shown;
  // The callback captures a local by reference, so it must be unset before the test returns.
  BattleCountPortSet().showBattleCounts = [&](std::vector<Bytes> lines) { shown = std::move(lines); };
  // After the leading 5, each entry is a low-byte-first 16-bit count and one byte: 2C 01 is
  // 0x012C, or 300. The explicit length keeps the embedded zero.
  Receive(140, Bytes("\x05\x0C\x00\x03\x2C\x01\x09\x07", 8));
  const Bytes fightsText = platform::Utf8ToGbk("获得实战:"), timesText = platform::Utf8ToGbk(" 场次");
  const auto line = [&](const char* fights, const char* second) { return fightsText + fights + timesText + second; };
  std::vector<Bytes> expected = {line("12", "3"), line("300", "9")};
  // Unfilled entries still show as zeros, up to six lines; the total adds only the fights, 12 +
  // 300.
  for (int i = 0; i < 4; ++i) expected.push_back(line("0", "0"));
  expected.emplace_back();
  expected.push_back(platform::Utf8ToGbk("获得总实战:") + "312");
  EXPECT_EQ(shown, expected);
  BattleCountPortSet().showBattleCounts = nullptr;
}

TEST_F(SmallRepliesTest, TheIdLineTheTradeLineAndTheByteCountBox) {
  // 39 30 00 00 is 0x3039, or 12345, low byte first. The literal is split so that the address
  // digits don't join the last hex escape.
  Receive(141, Bytes("\x39\x30\x00\x00" "10.0.0.1", 12));
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("12345 IP: 10.0.0.1")});
  EXPECT_EQ(Receive(141, "\x01\x02"), Tqe_StageCtrl::RecordOutcome::Refused);
  // The box shows the body's length, not its content.
  Receive(255, "");
  Receive(255, "abc");
  EXPECT_EQ(services.Boxes, (std::vector<Bytes>{Bytes("0"), Bytes("3")}));
  Receive(120, "wood");
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("<卖>: "_gbk) + "wood");
  EXPECT_EQ(services.ChatLines[0].kind, 15);
  EXPECT_EQ(services.ChatLines[0].senderId, -1);
}

}  // namespace
}  // namespace xv::test
