// The furnishing notices scene against the real client: the land-tax and loan reminders and the
// notice of a house taken reach the notice line with their places and plots, and the server's
// probe is answered with the shared value.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "test_server/scene_furnishing.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

constexpr std::string_view kVillageName = "百花村"_gbk, kOtherTownName = "艋□小镇"_gbk, kTownName = "莞香镇"_gbk;
constexpr std::string_view kPlotMark = " 号"_gbk, kLeft = " 还剩"_gbk, kDays = " 天到期"_gbk;
constexpr std::string_view kLandTax = "  此地请赶快缴交地税,"_gbk, kLoan = "  此屋请赶快缴交房贷,"_gbk;
constexpr std::string_view kHouseTaken = "  因为房税没缴,地和房子被没收"_gbk;

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

TEST(FurnishingEndToEnd, TaxNoticesAndTheProbeAnswer) {
  using namespace test_server::furnishing_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kRun = 300;
  const fs::path notes = session.Work() / "notes.txt";
  EXPECT_EQ(session.RunClient("sample", LoginSteps(), kRun, "", std::to_string(kRun) + ":" + notes.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"furnishing: land tax due", "furnishing: house taken", "furnishing: probe",
                           "furniture probe answer right"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string table = ReadAll(notes);
  std::size_t line = 0;
  const std::string kNotes[] = {
      Join({kVillageName, "3", kPlotMark, kLandTax, kLeft, "5", kDays}),
      Join({kOtherTownName, "1", kPlotMark, kLoan, kLeft, "9", kDays}),
      Join({kTownName, "12", kHouseTaken}),
  };
  for (const std::string& note : kNotes) {
    line = table.find("note " + HexOf(note), line);
    EXPECT_NE(line, std::string::npos) << platform::GbkToUtf8(note) << "\n" << table;
    if (line == std::string::npos) line = 0;
  }
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The home panel opens from the command menu: its second tab, the house command's cell (the last
// row's sixth); the panel's first furniture cell at (193, 283) and the work window's first group
// row at (670, 70); the warning's OK like every yes/no question's.
constexpr int kHouseCommandX = 453, kHouseCommandY = 346;
constexpr int kFurnitureCellX = 211, kFurnitureCellY = 301;
constexpr int kFirstGroupX = 700, kFirstGroupY = 86;
constexpr int kFinishX = 690, kFinishY = 280;
constexpr int kWarningOkX = 360, kWarningOkY = 306;
// Cell (22, 24) of the floor, inside its rectangle: (624, 368) of the house under the view's origin
// (176, 0), where the sample character's cell puts it.
constexpr int kFloorX = 448, kFloorY = 368;

TEST(FurnishingEndToEnd, AFurnitureItemIsPlacedByClicksAndTheFurnishedFloorComesBack) {
  using namespace test_server::furnish_scene;
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", kName}), "");
  constexpr int kMenuFrame = 420, kGrantFrame = 500, kGroupFrame = 530, kPressFrame = 560, kFinishFrame = 600,
                kOkFrame = 630, kRun = 700;
  const fs::path editing = session.Work() / "editing.txt", furnished = session.Work() / "furnished.txt";
  const fs::path floor = session.Work() / "floor.ppm";
  std::ostringstream s;
  s << LoginSteps();
  PressSystemButton(s, kMenuFrame, kCommandMenuButton);
  Click(s, kMenuFrame + 20, kCommandTab2X, kCommandTab2Y);
  Click(s, kMenuFrame + 40, kHouseCommandX, kHouseCommandY);
  Click(s, kGrantFrame - 15, kFurnitureCellX, kFurnitureCellY);
  Click(s, kGroupFrame - 5, kFirstGroupX, kFirstGroupY);
  s << kPressFrame - 5 << " move " << kFloorX << ' ' << kFloorY << '\n'
    << kPressFrame << " down " << kFloorX << ' ' << kFloorY << '\n'
    << kPressFrame + 1 << " up " << kFloorX << ' ' << kFloorY << '\n'
    << kPressFrame + 2 << " move 600 500\n";
  Click(s, kFinishFrame - 5, kFinishX, kFinishY);
  Click(s, kOkFrame - 5, kWarningOkX, kWarningOkY);
  // The home panel before its cell is clicked: each button drawn once, the commands' row lettered
  // (before, every button showed its pressed frame beside it and the commands had no pictures).
  const fs::path panel = session.Work() / "panel.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun,
                              std::to_string(kGrantFrame - 20) + ":" + panel.string() + "," + std::to_string(kRun) + ":" +
                                  floor.string(),
                              std::to_string(kPressFrame + 10) + ":" + editing.string() + "," + std::to_string(kRun) +
                                  ":" + furnished.string()),
            0)
      << session.ClientErrors();

  // The press laid the first group's part on the floor being edited.
  const std::string atPress = ReadAll(editing);
  EXPECT_NE(atPress.find("kind 9\n"), std::string::npos) << atPress;
  EXPECT_NE(atPress.find("home edited 1 at 22 24\n"), std::string::npos) << atPress;

  // The warning's OK sent the layout, three bytes a part; the floor the server sent back with its
  // commit is the one in view, its furniture drawn among the characters.
  const std::string report = session.Report();
  std::size_t at = report.find("furnishing: the village's parcel list (188/16)");
  for (const char* step : {"furnishing: start asked 01", "furnishing: granted (187/1)",
                           "furnishing: layout of 1 parts 02011618", "furnishing: committed (187/2)",
                           "furnishing: the floor's layout (187/3)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string atEnd = ReadAll(furnished);
  EXPECT_NE(atEnd.find("map 23001\nkind 8\n"), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("home furniture 1 at 22 24\n"), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("home editor"), std::string::npos) << atEnd;
  EXPECT_EQ(ComparePicture(panel, "home_panel.ppm"), "");
  EXPECT_EQ(ComparePicture(floor, "furnishing_floor.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
