// The game master's panel in the real window, with the GM account at the operator's address
// (so no right is tested): F9 opens it, "查玩家属性" with a typed id asks the server, whose
// record opens the attribute list; "关人" for 3 days is sent and written to the jail log, which
// only its owner may read. Alt+P then writes a screenshot and its side file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/small_utils.h"
#include "test_server/scene_gm.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;

// The panel at (300, 64): its rows from y 144 every 21 pixels, its down button (placed inside
// the 8-pixel frame) at (538, 408).
constexpr int kGmRowX = 360, kGmFirstRowY = 64 + 80 + 8, kGmRowStep = 21, kGmDownX = 544, kGmDownY = 414;
constexpr int kGmF9 = 120, kGmEnter = 13;
constexpr int kGmOpen = 400, kGmListFrame = 580, kGmRun = 760;
constexpr int kGmAttributesRow = 15, kGmJailRow = 10, kGmScrolled = 4;

int GmRowY(int row, int scrolled = kGmScrolled) { return kGmFirstRowY + kGmRowStep * (row - scrolled); }

fs::path FindGmFile(const fs::path& under, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(under, error))
    if (entry.path().filename() == name) return entry.path();
  return {};
}

// The client stands at the operator's address, so no right is tested; false when this host has
// no address to stand at.
bool AtTheOperatorsAddress(PlaySession& session) {
  const std::string address = GetLocalIP();
  if (address.empty()) return false;
  const fs::path constants = session.Work() / "gm-constants.ini";
  std::ofstream(constants) << "gm.operator_address = " << address << "\n";
  session.AddClientEnvironment("XV_CONSTANTS=" + constants.string());
  return true;
}

TEST(GmEndToEnd, ThePanelAsksForAPlayersAttributesAndJailsHim) {
  PlaySession session;
  if (!AtTheOperatorsAddress(session)) GTEST_SKIP() << "this host's name does not resolve: no operator address to stand at";
  ASSERT_EQ(session.Start({"--scenes", "gm"}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << kGmOpen << " key " << kGmF9 << "\n";
  // The down button takes a press once its pressed look has ended.
  for (int i = 0; i < kGmScrolled; ++i) Click(s, kGmOpen + 10 + 25 * i, kGmDownX, kGmDownY);
  Click(s, 510, kGmRowX, GmRowY(kGmAttributesRow));
  s << 530 << " text 10001\n" << 535 << " key " << kGmEnter << "\n";
  // The record has opened the list and hidden the panel; F9 shows the panel again.
  s << 600 << " key " << kGmF9 << "\n";
  Click(s, 615, kGmRowX, GmRowY(kGmJailRow));
  s << 640 << " text 10001\n" << 645 << " key " << kGmEnter << "\n";
  s << 665 << " text 3\n" << 670 << " key " << kGmEnter << "\n";
  // A screenshot and its side file.
  s << 700 << " key 80 alt\n";
  const fs::path list = session.Work() / "list.ppm";
  EXPECT_EQ(session.RunClient("gmaster", s.str(), kGmRun, std::to_string(kGmListFrame) + ":" + list.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"gm: command 15 for 10001, answered with the player's record", "gm: the player's record (172/1)",
                           "gm: command 10 for 10001 days 3"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report << session.ClientErrors() << session.ErrorLogs();
  }
  EXPECT_EQ(ComparePicture(list, "gm_attribute_list.ppm"), "");
  const fs::path log = FindGmFile(session.ResourceRoot().parent_path(), "ROV_GM_Prison.txt");
  ASSERT_FALSE(log.empty()) << "no jail log";
  const std::string line = ReadAll(log);
  EXPECT_NE(line.find("   ID:10001    "), std::string::npos) << line;
  struct stat st{};
  ASSERT_EQ(::stat(log.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const fs::path shot = FindGmFile(session.ResourceRoot(), "bmp10001.bmp"), side = FindGmFile(session.ResourceRoot(), "bmp10001.psf");
  ASSERT_FALSE(shot.empty()) << "no screenshot";
  ASSERT_FALSE(side.empty()) << "no side file";
  EXPECT_EQ(fs::file_size(side), 9472u);
}

// The panel's jump ("跳到身边", row 3) takes the game master onto the training ground 2000, where a
// click on the drill master (NPC 46004) opens the battle talk menu over the field; a click on its
// first row closes it 150 ms later.
TEST(GmEndToEnd, TheDrillMastersClickOpensTheTalkMenuAndARowClosesIt) {
  PlaySession session;
  if (!AtTheOperatorsAddress(session)) GTEST_SKIP() << "this host's name does not resolve: no operator address to stand at";
  ASSERT_EQ(session.Start({"--scenes", "gm"}), "");
  // The own character walks up to the drill master before the menu opens.
  constexpr int kJumpRow = 2, kTalk = 560, kOpen = kTalk + 100, kRow = kOpen + 10, kRun = kRow + 40;
  // The panel's close button at (223, 5) inside its frame; the drill master on the screen; the
  // talk menu's first row (the list at (305, 335), rows of 18 from 5 above).
  constexpr int kGmCloseX = 300 + 8 + 223 + 8, kGmCloseY = 64 + 8 + 5 + 8;
  // The drill master's body, above his feet at the corner of cell (14, 8), under the view from the
  // arrival point (152, 108).
  constexpr int kMasterX = 14 * 48 - 152, kMasterY = 8 * 48 - 36 - 108, kFirstRowX = 400, kFirstRowY = 340;
  std::ostringstream s;
  s << LoginSteps();
  s << kGmOpen << " key " << kGmF9 << "\n";
  Click(s, kGmOpen + 15, kGmRowX, GmRowY(kJumpRow, 0));
  s << kGmOpen + 35 << " text 10001\n" << kGmOpen + 40 << " key " << kGmEnter << "\n";
  Click(s, kGmOpen + 60, kGmCloseX, kGmCloseY);
  Click(s, kTalk, kMasterX, kMasterY);
  // The press comes 5 frames after the move: 60 ms later the menu is still open, 300 ms later closed.
  Click(s, kRow, kFirstRowX, kFirstRowY);
  const fs::path menu = session.Work() / "talk.ppm", open = session.Work() / "open.txt", held = session.Work() / "held.txt",
                 closed = session.Work() / "closed.txt";
  EXPECT_EQ(session.RunClient("gmaster", s.str(), kRun, std::to_string(kOpen) + ":" + menu.string(),
                              std::to_string(kOpen) + ":" + open.string() + "," + std::to_string(kRow + 8) + ":" +
                                  held.string() + "," + std::to_string(kRow + 20) + ":" + closed.string()),
            0)
      << session.ClientErrors();
  EXPECT_NE(session.Report().find("gm: the own character jumps onto the training ground 2000"), std::string::npos)
      << session.Report();
  const std::string shown = "battle talk menu shown for NPC 46004\n";
  EXPECT_NE(ReadAll(open).find(shown), std::string::npos) << ReadAll(open);
  EXPECT_NE(ReadAll(held).find(shown), std::string::npos) << ReadAll(held);
  EXPECT_EQ(ReadAll(closed).find(shown), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ReadAll(closed).find("modal window"), std::string::npos) << ReadAll(closed);
  EXPECT_EQ(ComparePicture(menu, "gm_talk_menu.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// run.sh's XV_ACCOUNT=gmaster: the play server's account is the game master's, whose character
// keeps the GM switch (it was handed the sample character), so F9 opens his panel and its jump
// (row 3, a typed id, Enter) reaches the server.
TEST(GmEndToEnd, TheGameMastersAccountAsThePlayAccountKeepsHisPanel) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--play", std::string(test_server::gm_scene::kAccount), "--scenes", "gm"}), "");
  constexpr int kJumpRow = 2, kRun = kGmOpen + 100;
  std::ostringstream s;
  s << LoginSteps();
  s << kGmOpen << " key " << kGmF9 << "\n";
  Click(s, kGmOpen + 15, kGmRowX, GmRowY(kJumpRow, 0));
  s << kGmOpen + 35 << " text 10001\n" << kGmOpen + 40 << " key " << kGmEnter << "\n";
  EXPECT_EQ(session.RunClient(std::string(test_server::gm_scene::kAccount), s.str(), kRun), 0) << session.ClientErrors();
  const std::string report = session.Report();
  const std::size_t login = report.find("login gmaster ");
  ASSERT_NE(login, std::string::npos) << report;
  EXPECT_NE(report.find("gm: the own character jumps onto the training ground 2000", login), std::string::npos) << report;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
