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

int GmRowY(int row) { return kGmFirstRowY + kGmRowStep * (row - kGmScrolled); }

fs::path FindGmFile(const fs::path& under, const std::string& name) {
  std::error_code error;
  for (const auto& entry : fs::recursive_directory_iterator(under, error))
    if (entry.path().filename() == name) return entry.path();
  return {};
}

TEST(GmEndToEnd, ThePanelAsksForAPlayersAttributesAndJailsHim) {
  PlaySession session;
  const std::string address = GetLocalIP();
  if (address.empty()) GTEST_SKIP() << "this host's name does not resolve: no operator address to stand at";
  const fs::path constants = session.Work() / "gm-constants.ini";
  std::ofstream(constants) << "gm.operator_address = " << address << "\n";
  session.AddClientEnvironment("XV_CONSTANTS=" + constants.string());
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

}  // namespace
}  // namespace xv
