// The advanced repair end to end, by mouse: a repairer's request opens the repair window on the
// owner's side; the owner drags his damaged sword from the bag onto the item slot and a sun
// crystal onto the crystal grid (golden frame), then agrees; the repairer's agreement ends the
// deal.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "make_sample_data/sample_repair.h"
#include "test_server/scene_repair.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

void Drag(std::ostream& s, int frame, int fromX, int fromY, int toX, int toY) {
  s << frame << " move " << fromX << ' ' << fromY << '\n'
    << frame + 5 << " down " << fromX << ' ' << fromY << '\n'
    << frame + 10 << " move " << toX << ' ' << toY << '\n'
    << frame + 15 << " up " << toX << ' ' << toY << '\n';
}

// The window at (160, 30): the bag's first two cells (the sword, a crystal), the item slot, the
// crystal grid's first cell and the agree button.
constexpr int kSwordX = 206, kSwordY = 300, kCrystalX = 246, kCrystalY = 300, kSlotX = 240, kSlotY = 137;
constexpr int kCrystalCellX = 542, kCrystalCellY = 82, kAgreeX = 488, kAgreeY = 325;

// Milestone step "the repair deal ends with a decision".
TEST(RepairEndToEnd, TheOwnerPutsInHisSwordAndACrystalAndAgrees) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::repair_scene::kName)}), "");
  constexpr int kItem = 700, kCrystal = 740, kShot = 790, kAgree = 800, kRun = 860;
  std::ostringstream s;
  s << LoginSteps();
  Drag(s, kItem, kSwordX, kSwordY, kSlotX, kSlotY);
  Drag(s, kCrystal, kCrystalX, kCrystalY, kCrystalCellX, kCrystalCellY);
  Click(s, kAgree, kAgreeX, kAgreeY);
  const fs::path window = session.Work() / "repair.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + window.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  const std::string item =
      "repair: item 34361 worn to 60 by recipe " + std::to_string(sample::SampleRepairRecipeIndex()) + " (160/12)";
  for (const std::string& step : {std::string("repair: the repairer asks (189/11)"), item,
                                  std::string("repair: crystal 61003 (160/13)"),
                                  std::string("repair: the owner decides 1 (160/17)"),
                                  std::string("repair: the repairer agrees (189/17)")}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  EXPECT_EQ(ComparePicture(window, "repair_window.ppm"), "");
  const std::string atEnd = ReadAll(end);
  EXPECT_NE(atEnd.find("note " + HexOf("要修复你的物品"_gbk)), std::string::npos) << atEnd;
  EXPECT_NE(atEnd.find("note " + HexOf("对方已同意要修复"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

// The repair window's close button; the woodcutter's name line.
constexpr int kRepairCloseX = 710, kRepairCloseY = 48, kWoodcutterX = 660, kWoodcutterY = 236;

// The repairer's window closed, the woodcutter's talk is granted his repair service, which the
// character's money and three materials pass: the equipment picker for a repair by an NPC opens
// (golden frame; no carried item suits it).
TEST(RepairEndToEnd, TheWoodcuttersRepairServiceOpensTheEquipmentPicker) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::repair_scene::kName)}), "");
  constexpr int kClose = 700, kTalk = 730, kShot = 780, kRun = 800;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kClose, kRepairCloseX, kRepairCloseY);
  Click(s, kTalk, kWoodcutterX, kWoodcutterY);
  const fs::path picker = session.Work() / "picker.ppm", end = session.Work() / "end.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, std::to_string(kShot) + ":" + picker.string(),
                              std::to_string(kRun) + ":" + end.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("repair: the repairer asks (189/11)");
  ASSERT_NE(at, std::string::npos) << report;
  EXPECT_NE(report.find("repair: the talk is granted the NPC's repair service (125)", at), std::string::npos) << report;
  EXPECT_EQ(ComparePicture(picker, "repair_npc_picker.ppm"), "");
  const std::string atEnd = ReadAll(end);
  EXPECT_EQ(atEnd.find("note " + HexOf("钱不够"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(atEnd.find("note " + HexOf("条件不足"_gbk)), std::string::npos) << atEnd;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
