// The assistant in a real client on the null side window: the sample character's settings turn
// the hit-point rule on; in the fight scene's battle, with his hit points fallen below the
// rule's value, the assistant uses the sample medicine by itself and the server sees the use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

constexpr int kAssistantFightFrame = 700, kAssistantRun = 800;
constexpr int kSampleCharacterId = 10001;

TEST(AssistantEndToEnd, TheAssistantUsesTheMedicineInBattleUnprompted) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "assistant,fight"}), "");
  const fs::path settings = session.ResourceRoot() / "mainpic" / ("PlugIn_" + std::to_string(kSampleCharacterId) + ".ini");
  fs::create_directories(settings.parent_path());
  std::ofstream(settings) << "[AutoUse]\r\nCheck_Life=1\r\nItem_Life=0\r\nValue_Life_Low=500\r\n";
  std::ostringstream s;
  s << LoginSteps();
  FightTheBanditByInput(s, kAssistantFightFrame);
  EXPECT_EQ(session.RunClient("sample", s.str(), kAssistantRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"assistant: hit points fall to 100", "fight: the battle starts (209)",
                           "assistant: use of 31011 answered (11)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // Once: the answer's use leaves none of the medicine, and the rule switches itself off.
  EXPECT_EQ(report.find("assistant: use of 31011", at + 1), std::string::npos) << report;
}

// A chord of the hot-key page, stored in the settings file: in the fight scene's battle, Ctrl + D
// fires the defence field's action (the stance, reported to the server at once, 222); before the
// battle the same keys fire nothing.
TEST(AssistantEndToEnd, AStoredChordFiresItsBattleCommand) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "fight"}), "");
  const fs::path settings = session.ResourceRoot() / "mainpic" / ("PlugIn_" + std::to_string(kSampleCharacterId) + ".ini");
  fs::create_directories(settings.parent_path());
  std::ofstream(settings) << "[AutoUse]\r\nHotKey_Edit21=Ctrl + D\r\n";
  constexpr int kCtrl = 17, kLetterD = 68, kChord = kAssistantFightFrame + 60;
  std::ostringstream s;
  s << LoginSteps();
  s << kAssistantFightFrame - 100 << " key " << kLetterD << " ctrl\n";
  FightTheBanditByInput(s, kAssistantFightFrame);
  s << kChord << " keydown " << kCtrl << "\n" << kChord + 2 << " key " << kLetterD << " ctrl\n" << kChord + 4 << " keyup " << kCtrl << "\n";
  EXPECT_EQ(session.RunClient("sample", s.str(), kAssistantRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  // The own fighter's action report (222): its id 10001 and the stance command, 7.
  const std::string stance = "message 222 1127000007";
  const std::size_t acting = report.find("fight: the own fighter may act (223)");
  ASSERT_NE(acting, std::string::npos) << report;
  EXPECT_NE(report.find(stance, acting), std::string::npos) << report;
  EXPECT_EQ(report.find(stance), report.rfind(stance)) << "once\n" << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
