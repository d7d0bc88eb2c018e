// Options, passwords and top-up, end to end against the "options-topup" scene (every top-up
// switch on): the system menu's display button opens the option dialog, whose clicked switches
// go out as option pairs (0x24) and whose screen mode is announced for the next start; its
// password button opens the change, typed and confirmed by keys. The command menu's top-up
// (8008) opens the choice and the Alipay page with its QR code drawn from memory; on a login
// server of band 4 (301..400) it opens the top-up window, whose payment button hands the
// configured page to the browser. The guide (8006) leads by its last topic to the rule pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_options_topup.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

constexpr int kStart = 800;
// The command menu's tab 6 and its cells 6 (8006) and 7 (8008).
constexpr int kTab6X = 150 + 50 * 6 + 53, kTabY = 193;
constexpr int CommandCellX(int column) { return 150 + 40 * column + 103; }
constexpr int kCommandCellY = 30 + 195;
// The top-up choice at (242, 188): its Alipay button at client (86, 160), 65 wide.
constexpr int kAlipayX = 242 + 8 + 86 + 32, kAlipayY = 188 + 8 + 160 + 10;

void OpenCommand(std::ostream& s, int frame, int column) {
  PressSystemButton(s, frame, kCommandMenuButton);
  Click(s, frame + 20, kTab6X, kTabY);
  Click(s, frame + 40, CommandCellX(column), kCommandCellY);
}

TEST(OptionsTopUpEndToEnd, OptionsArePairedOutTheScreenModeWaitsAndThePasswordChangesByKeys) {
  using namespace test_server::options_topup_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kStart, kSystemMenuButton);
  Click(s, kStart + 15, SystemMenuButtonX(kDisplayButtonTag), SystemMenuButtonY(kDisplayButtonTag));
  Click(s, kStart + 40, OptionSwitchX(1), OptionSwitchY(1));    // 切磋叫战, sent as option 7
  Click(s, kStart + 50, OptionSwitchX(23), OptionSwitchY(23));  // the screen mode
  Click(s, kStart + 60, kOptionOkX, kOptionOkY);
  Click(s, kStart + 75, 300 + 8 + 64 + 24, 200 + 8 + 98 + 10);  // the message box's OK
  PressSystemButton(s, kStart + 100, kSystemMenuButton);
  Click(s, kStart + 115, SystemMenuButtonX(kPasswordButtonTag), SystemMenuButtonY(kPasswordButtonTag));
  // The first input has the focus; Enter moves on, and in the last input confirms.
  s << kStart + 140 << " text secret1\n"
    << kStart + 142 << " key 13\n"
    << kStart + 144 << " text newpw1\n"
    << kStart + 146 << " key 9\n"
    << kStart + 148 << " text NEWPW1\n"
    << kStart + 150 << " key 13\n"
    << kStart + 152 << " text dark12\n"
    << kStart + 154 << " key 13\n";
  const fs::path options = session.Work() / "options", screenMode = session.Work() / "screen-mode",
                 password = session.Work() / "password", done = session.Work() / "done";
  ASSERT_EQ(session.RunClient("sample", s.str(), kStart + 200, {},
                              std::to_string(kStart + 35) + ":" + options.string() + "," + std::to_string(kStart + 70) +
                                  ":" + screenMode.string() + "," + std::to_string(kStart + 135) + ":" +
                                  password.string() + "," + std::to_string(kStart + 190) + ":" + done.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(options).find("option dialog shown\nmodal window\n"), std::string::npos) << ReadAll(options);
  EXPECT_NE(ReadAll(screenMode).find("message box " + HexOf("您的显示模式将会在下次执行时变更"_gbk)), std::string::npos)
      << ReadAll(screenMode);
  EXPECT_NE(ReadAll(password).find("password change shown\n"), std::string::npos) << ReadAll(password);
  EXPECT_EQ(ReadAll(done).find("password change shown"), std::string::npos) << ReadAll(done);
  const std::string report = session.Report();
  // Option 7 turned over from the sample's stored state; the twelve pairs in their order.
  const std::size_t pairs = report.find("option switches 7=");
  ASSERT_NE(pairs, std::string::npos) << report;
  const std::string line = report.substr(pairs, report.find('\n', pairs) - pairs);
  EXPECT_EQ(std::count(line.begin(), line.end(), '='), 12) << line;
  EXPECT_NE(report.find("passwords set for sample: password (6 bytes), second password (6 bytes)"), std::string::npos)
      << report;
  EXPECT_EQ(report.find("newpw1"), std::string::npos);
  EXPECT_EQ(session.AllLogs().find("newpw1"), std::string::npos);
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(OptionsTopUpEndToEnd, TheTopUpCommandOpensTheChoiceAndTheAlipayPageWithItsCode) {
  using namespace test_server::options_topup_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenCommand(s, kStart, 7);
  Click(s, kStart + 70, kAlipayX, kAlipayY);
  const fs::path choice = session.Work() / "choice", page = session.Work() / "page", picture = session.Work() / "page.ppm";
  const int pictureFrame = kStart + 110;
  ASSERT_EQ(session.RunClient("sample", s.str(), pictureFrame + 5, std::to_string(pictureFrame) + ":" + picture.string(),
                              std::to_string(kStart + 65) + ":" + choice.string() + "," + std::to_string(pictureFrame) +
                                  ":" + page.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(choice).find("top-up choice shown\n"), std::string::npos) << ReadAll(choice);
  EXPECT_NE(ReadAll(page).find("payment page mode 2 picture ready\n"), std::string::npos) << ReadAll(page);
  // The Alipay page: its title, the balance and the QR code of the payment address.
  EXPECT_EQ(ComparePicture(picture, "topup_alipay_page.ppm"), "");
  // Made in memory: nothing of it lies in the resource folders.
  for (const fs::path& folder : {session.ResourceRoot().parent_path(), session.Work()})
    for (const auto& entry : fs::recursive_directory_iterator(folder)) EXPECT_NE(entry.path().extension(), ".bmp") << entry.path();
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(OptionsTopUpEndToEnd, OnABandFourServerTheTopUpWindowOpensItsPaymentPage) {
  using namespace test_server::options_topup_scene;
  PlaySession session;
  session.SetLoginServerName("301");
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenCommand(s, kStart, 7);
  // The "Mcd001" button of the window at (115, 76): client (30, 70), 128 x 64.
  Click(s, kStart + 70, 115 + 8 + 30 + 64, 76 + 8 + 70 + 32);
  const fs::path window = session.Work() / "window";
  ASSERT_EQ(session.RunClient("sample", s.str(), kStart + 100, {}, std::to_string(kStart + 65) + ":" + window.string()), 0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(window).find("top-up window shown\n"), std::string::npos) << ReadAll(window);
  EXPECT_NE(session.AllLogs().find("web page opened: https://pay.example.invalid/atm/xvqfree/"), std::string::npos)
      << session.AllLogs();
  EXPECT_EQ(session.ErrorLogs(), "");
}

TEST(OptionsTopUpEndToEnd, TheGuidesLastTopicOpensTheRulePages) {
  using namespace test_server::options_topup_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(kName)}), "");
  std::ostringstream s;
  s << LoginSteps();
  OpenCommand(s, kStart, 6);
  // The guide at (290, 180): topic 13 at window (30, 145), OK at client (50, 165).
  Click(s, kStart + 60, 290 + 30 + 20, 180 + 145 + 8);
  Click(s, kStart + 70, 290 + 8 + 50 + 24, 180 + 8 + 165 + 10);
  const fs::path guide = session.Work() / "guide", rules = session.Work() / "rules";
  ASSERT_EQ(session.RunClient("sample", s.str(), kStart + 110, {},
                              std::to_string(kStart + 65) + ":" + guide.string() + "," + std::to_string(kStart + 105) +
                                  ":" + rules.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(ReadAll(guide).find("guide window shown topic 13\n"), std::string::npos) << ReadAll(guide);
  EXPECT_EQ(ReadAll(rules).find("guide window shown"), std::string::npos) << ReadAll(rules);
  EXPECT_NE(ReadAll(rules).find("modal window\n"), std::string::npos) << ReadAll(rules);
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
