// Milestone "sail a ship": the server puts the own character's ship to sea at his place on the
// sample tile map and starts the sailing; the player sets the sails and weighs anchor with the
// ship control window's buttons, steers with a click on the water, loads and aims the cannon with
// C and Space and fires with a click, and lands with the landing button and a click on the
// sample shore; the server answers every ship request and finally takes him off the ship. Back
// on land, the command menu's go-to-sea cell and a click on the lake's blocked shore ask for the
// ship again, and the ship put to sea lies at that shore point.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/gbk_text.h"
#include "test_server/scene_sail.h"
#include "tools/play_session.h"

namespace xv {
namespace {

namespace fs = std::filesystem;
using namespace xv::literals;

// The ship control window stands at (0, 442); its command buttons 2 and 3 (36 x 36) at (177, 520)
// and (217, 520), its landing button (25 x 25) at (212, 478).
constexpr int kAnchorX = 195, kAnchorY = 538, kSailsX = 235, kSailsY = 538, kLandX = 224, kLandY = 490;

TEST(SailEndToEnd, TheScriptedSceneBoardsSailsSteersFiresAndLands) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", std::string(test_server::sail_scene::kName)}), "");
  constexpr int kSails = 700, kSteer = 720, kAnchor = 760, kLoad = 790, kAim = 860, kFire = 870, kLand = 900,
                kShore = 915, kToSea = 940, kRun = 1020;
  std::ostringstream s;
  s << LoginSteps();
  Click(s, kSails, kSailsX, kSailsY);
  Click(s, kSteer, 200, 300);  // the water left of the ship: map (1000, 900) under the view at (800, 600)
  Click(s, kAnchor, kAnchorX, kAnchorY);
  s << kLoad << " key 67\n" << kAim << " key 32\n";
  Click(s, kFire, 400, 150);
  Click(s, kLand, kLandX, kLandY);
  Click(s, kShore, 545, 300);  // the shore east of the stopped ship
  // Landed at (1200, 900) under the view at (800, 600): the command menu's second tab, its go-to-sea
  // cell (31: row 3, column 7), then the lake's blocked edge at map (920, 750), west of the menu.
  PressSystemButton(s, kToSea, kCommandMenuButton);
  Click(s, kToSea + 20, kCommandTab2X, kCommandTab2Y);
  Click(s, kToSea + 40, MenuCellX(7), MenuCellY(3));
  Click(s, kToSea + 60, 120, 150);
  const fs::path landed = session.Work() / "landed.txt";
  EXPECT_EQ(session.RunClient("sample", s.str(), kRun, {}, std::to_string(kRun) + ":" + landed.string()), 0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = report.find("SCENE LOADED");
  ASSERT_NE(at, std::string::npos) << report;
  for (const char* step : {"sail: the own ship is put to sea", "sail: sailing starts", "sail: default duties (2)",
                           "sail: sails set", "sail: steer heading 270 to 1000,900 direction 2", "sail: anchor weighed",
                           "sail: load battery 1 ammunition 1", "sail: fire battery 1 at ", "elevation 45 cannon 2",
                           "sail: land at ", "sail: put to sea from 920,750", "sail: the own ship is put to sea again"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  const std::string scene = ReadAll(landed);
  EXPECT_NE(scene.find("note " + HexOf("登岸后，可利用〔指令〕->〔行动〕->〔出海〕按钮出海"_gbk)), std::string::npos) << scene;
  // The ship the server puts to sea again lies at the shore point picked, not where he stands.
  const std::size_t ship = scene.find("own ship ");
  ASSERT_NE(ship, std::string::npos) << scene;
  const std::string shipLine = scene.substr(ship, scene.find('\n', ship) - ship);
  EXPECT_EQ(shipLine.substr(shipLine.find(" at ")), " at 920 750") << shipLine;
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
