// The alchemy furnace end to end, by mouse and keys: the furnace item from the bag opens the
// explanation window, its button the furnace, the recipe button the product list; the first
// level with a typed count of two runs two steps with the server, one making a treasure, one
// failing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "tools/play_session.h"

namespace xv {
namespace {

using namespace xv::literals;

std::string FurnaceWorld(int frames) { return "kind0+" + std::to_string(frames); }

// The inventory's tab 3 and its first cell; the explanation window's button at (366, 422),
// 48 x 20; the furnace's recipe button at (362, 412), 90 x 40; the product list's first row.
constexpr int kFurnaceTab3X = 356, kFurnaceTab3Y = 179, kFurnaceCellX = 249, kFurnaceCellY = 211;
constexpr int kExplainButtonX = 390, kExplainButtonY = 432, kRecipeButtonX = 407, kRecipeButtonY = 432;
constexpr int kFirstProductX = 360, kFirstProductY = 174;

// Milestone step "the furnace runs two steps".
TEST(FurnaceEndToEnd, TheFirstLevelRunsTwoStepsOneMakingATreasureOneFailing) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "furnace"}), "");
  std::ostringstream s;
  s << LoginSteps();
  s << FurnaceWorld(30) << " move " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << FurnaceWorld(35) << " click " << kSystemButtonX << ' ' << kSystemButtonY[kInventoryButton] << '\n'
    << FurnaceWorld(50) << " move " << kFurnaceTab3X << ' ' << kFurnaceTab3Y << '\n'
    << FurnaceWorld(55) << " click " << kFurnaceTab3X << ' ' << kFurnaceTab3Y << '\n'
    << FurnaceWorld(70) << " move " << kFurnaceCellX << ' ' << kFurnaceCellY << '\n'
    << FurnaceWorld(75) << " rclick " << kFurnaceCellX << ' ' << kFurnaceCellY << '\n'
    << FurnaceWorld(90) << " move " << kExplainButtonX << ' ' << kExplainButtonY << '\n'
    << FurnaceWorld(95) << " click " << kExplainButtonX << ' ' << kExplainButtonY << '\n'
    << FurnaceWorld(110) << " move " << kRecipeButtonX << ' ' << kRecipeButtonY << '\n'
    << FurnaceWorld(115) << " click " << kRecipeButtonX << ' ' << kRecipeButtonY << '\n'
    << FurnaceWorld(130) << " move " << kFirstProductX << ' ' << kFirstProductY << '\n'
    << FurnaceWorld(135) << " click " << kFirstProductX << ' ' << kFirstProductY << '\n'
    << FurnaceWorld(150) << " text 2\n"
    << FurnaceWorld(155) << " key 13\n";
  const auto listed = session.Work() / "listed.ppm";
  const auto furnace = session.Work() / "furnace.ppm";
  const auto end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), 1200,
                              FurnaceWorld(125) + ":" + listed.string() +
                                  "," + FurnaceWorld(158) + ":" + furnace.string(),
                              FurnaceWorld(260) + ":" + end.string()),
            0)
      << session.ClientErrors();
  // The six product levels beside the furnace.
  EXPECT_EQ(ComparePicture(listed, "furnace_list.ppm"), "");
  // The count prompt over the furnace: two batches carried, two typed.
  EXPECT_EQ(ComparePicture(furnace, "furnace_count.ppm"), "");
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const char* step : {"furnace: step 1 started for record 2 (160/29)", "furnace: a first-level treasure made (189/36)",
                           "furnace: step 2 started for record 2 (160/29)", "furnace: the step failed (189/36)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(report.find("step 3 started"), std::string::npos) << report;
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("得到"_gbk) + Bytes("第一级虚拟宝物"_gbk))), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf(Bytes("合成失败"_gbk))), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
