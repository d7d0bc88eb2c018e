// The porter end to end, by mouse: the command menu's porter command hires him, the way "to the
// bank" opens his window, a click on a tea and the fee's yes make the tea his load, the close
// button ends the set-up, and every five seconds he carries fifty teas to the bank while fifty
// are left: twice from 120.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

// The command menu's tab 2, its porter cell (column 0 of the lower row); the way list's first row;
// the porter window at (150, 30): its first cell (the tea's list), its close button; the shared
// yes/no window's OK button.
constexpr int kPorterTabX = 303, kPorterTabY = 193, kPorterCellX = 253, kPorterCellY = 30 + 298 + 18;
constexpr int kBankWayX = 397, kBankWayY = 270;
constexpr int kTeaCellX = 247, kTeaCellY = 210, kPorterCloseX = 598, kPorterCloseY = 103, kPorterYesX = 345, kPorterYesY = 298;

// Milestone step "hire a porter that carries 50 twice".
TEST(PorterEndToEnd, ThePorterCarriesFiftyTeasTwice) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "porter"}), "");
  constexpr int kMenu = 620, kWay = 700, kTea = 740, kYes = 780, kClose = 820, kRun = 1450;
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenu, kCommandMenuButton);
  Click(s, kMenu + 20, kPorterTabX, kPorterTabY);
  Click(s, kMenu + 40, kPorterCellX, kPorterCellY);
  Click(s, kWay, kBankWayX, kBankWayY);
  Click(s, kTea, kTeaCellX, kTeaCellY);
  Click(s, kYes, kPorterYesX, kPorterYesY);
  Click(s, kClose, kPorterCloseX, kPorterCloseY);
  const auto way = session.Work() / "way.ppm";
  const auto window = session.Work() / "window.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kWay - 5) + ":" + way.string() + "," + std::to_string(kYes - 5) + ":" + window.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"porter: hired (158/37)", "porter: the fee of 10006 asked (153/39)", "porter: the fee (185/37)",
                           "porter: 50 of 10006 carried to the bank (0x22)", "porter: stored (39)",
                           "porter: 50 of 10006 carried to the bank (0x22)", "porter: stored (39)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // Twenty teas are left: no third load.
  EXPECT_EQ(report.find("carried to the bank", at), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("脚夫运送物品设定完成 雇用成功"_gbk)), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("脚夫正在帮你存放东西"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
