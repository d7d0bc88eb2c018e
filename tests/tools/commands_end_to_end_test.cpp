// The command menu against the real client, opened by mouse: a command of each of the tabs 2, 3,
// 5 and 6 goes out byte for byte (163/3, 144/3, 140 once the organisation is founded, the raw
// coin-exchange request) and a refusal of tab 6 reaches the notice line; the "orgs" scene founds
// the own organisation, tells the money left and then opens its three windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "test_server/scene_orgs.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The command menu stands at (150, 30): tab k at x 150 + 50k + 53, y 193; the cell of column c and
// row r (r below 3) at x 150 + 40c + 103, y 30 + 40r + 195.
constexpr int TabX(int tab) { return 150 + 50 * tab + 53; }
constexpr int kTabY = 193;
constexpr int CellX(int column) { return 150 + 40 * column + 103; }
constexpr int CellY(int row) { return 30 + 40 * row + 195; }

TEST(CommandsEndToEnd, TabCommandsReachTheServerAndTheOrganisationIsFounded) {
  using namespace test_server::orgs_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kMenu = 820, kRun = 1200;
  std::ostringstream s;
  s << LoginSteps();
  struct Pick {
    int tab, column, row;
  };
  // 2025 (tab 2, cell 22), 3006 (tab 3, cell 6), 8022 and 8000 (tab 6, cells 15 and 0), and last
  // 5022 (tab 5, cell 22), whose answer opens the modal organisation windows.
  const Pick picks[] = {{2, 6, 2}, {3, 6, 0}, {6, 7, 1}, {6, 0, 0}, {5, 6, 2}};
  // A command closes the menu: it is opened again for each.
  int frame = kMenu;
  for (const Pick& p : picks) {
    PressSystemButton(s, frame, kCommandMenuButton);
    Click(s, frame + 20, TabX(p.tab), kTabY);
    Click(s, frame + 40, CellX(p.column), CellY(p.row));
    frame += 60;
  }
  const fs::path notes = session.Work() / "notes.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + notes.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("orgs: organisation 1 founded");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* sent : {"message 163 03", "message 144 03", "message 193 0601", "orgs: message 140 ",
                           "orgs: members on line"}) {
    at = report.find(sent, at);
    ASSERT_NE(at, std::string::npos) << sent << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  for (std::string_view note : {std::string_view("你不属于任何门派"_gbk)})
    EXPECT_NE(table.find("note " + HexOf(note)), std::string::npos) << platform::GbkToUtf8(note) << "\n" << table;
  EXPECT_NE(table.find("note " + HexOf(Bytes("目前尚余：1234 组织尚余：5000000000"_gbk))), std::string::npos) << table;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
