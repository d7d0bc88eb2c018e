// The furnishing notices scene against the real client: the land-tax and loan reminders and the
// notice of a house taken reach the notice line with their places and plots, and the server's
// probe is answered with the shared value.
#include <gtest/gtest.h>

#include <filesystem>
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

}  // namespace
}  // namespace xv
