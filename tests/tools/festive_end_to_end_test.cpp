// The social and festive items end to end, by mouse and keys: the flower from the bag's third tab
// by a right press, a stock phrase picked from its list and the receiver's name typed (0x80); the
// sky lantern the same way, a title typed and the second player clicked (0x98 1), whose echoed
// launch rises over him (golden frame); the woodcutter's first talk opens the mercenary
// merchant's hire list, where a hire is confirmed and named (0x97 1, golden frame of the window);
// his second talk the jail keeper's list, where the first prisoner is rescued (0x8B 2).
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/play_session.h"

namespace xv {
namespace {

// The bag's third tab and its first two cells (the flower, the lantern).
constexpr int kFestiveTab3X = 356, kFestiveTab3Y = 179, kFlowerCellX = 249, kLanternCellX = 289, kFestiveCellY = 211;
// The flowers window at (100, 160): the phrase button (569, 60), the list's first row (the list
// at (218, 241), rows 18 high from 10 below its top) and the typed-name button (358, 184).
constexpr int kPhraseButtonX = 677, kPhraseButtonY = 230, kFirstPhraseX = 258, kFirstPhraseY = 256;
constexpr int kNameButtonX = 503, kNameButtonY = 356;
// The lantern window at (80, 100): the title editor (237, 66) and the click road's button
// (184, 215); Lin's body, 100 px left of the own man.
constexpr int kTitleX = 340, kTitleY = 178, kClickRoadX = 309, kClickRoadY = 327, kLinX = 300, kLinY = 255;
// The woodcutter's name line; the hire window's OK (165, 350 in the window at (120, 50)); the
// question's yes button; the jail list's first row (80 below the list's top at (290, 85)).
constexpr int kFestiveWoodcutterX = 660, kFestiveWoodcutterY = 236, kHireOkX = 313, kHireOkY = 415;
constexpr int kFestiveYesX = 345, kFestiveYesY = 298, kFirstPrisonerX = 320, kFirstPrisonerY = 173;
constexpr int kFlowerFrame = 400, kLanternFrame = 620, kRisenShot = 950, kHireFrame = 980, kHireShot = 1010,
              kJailFrame = 1120, kFestiveRun = 1240;

// The bag opened, its third tab and a right press on the cell at `cellX`: the item is used; done
// 45 frames after `frame`.
void UseFromTheBagsThirdTab(std::ostream& s, int frame, int cellX) {
  PressSystemButton(s, frame, kInventoryButton);
  Click(s, frame + 20, kFestiveTab3X, kFestiveTab3Y);
  s << frame + 40 << " move " << cellX << ' ' << kFestiveCellY << '\n' << frame + 45 << " rclick " << cellX << ' ' << kFestiveCellY << '\n';
}

// Milestone step "social and festive items".
TEST(FestiveEndToEnd, FlowerLanternHireAndRescueByInput) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "festive"}), "");
  std::ostringstream s;
  s << LoginSteps();
  UseFromTheBagsThirdTab(s, kFlowerFrame, kFlowerCellX);
  Click(s, kFlowerFrame + 70, kPhraseButtonX, kPhraseButtonY);
  Click(s, kFlowerFrame + 100, kFirstPhraseX, kFirstPhraseY);
  Click(s, kFlowerFrame + 130, kNameButtonX, kNameButtonY);
  s << kFlowerFrame + 160 << " text Lin\n" << kFlowerFrame + 170 << " key 13\n";

  UseFromTheBagsThirdTab(s, kLanternFrame, kLanternCellX);
  Click(s, kLanternFrame + 70, kTitleX, kTitleY);
  s << kLanternFrame + 90 << " text Hi\n";
  Click(s, kLanternFrame + 110, kClickRoadX, kClickRoadY);
  Click(s, kLanternFrame + 140, kLinX, kLinY);

  Click(s, kHireFrame, kFestiveWoodcutterX, kFestiveWoodcutterY);
  Click(s, kHireFrame + 40, kHireOkX, kHireOkY);
  Click(s, kHireFrame + 70, kFestiveYesX, kFestiveYesY);
  s << kHireFrame + 100 << " text Fu\n" << kHireFrame + 110 << " key 13\n";

  Click(s, kJailFrame, kFestiveWoodcutterX, kFestiveWoodcutterY);
  Click(s, kJailFrame + 40, kFirstPrisonerX, kFirstPrisonerY);
  Click(s, kJailFrame + 70, kFestiveYesX, kFestiveYesY);
  const auto risen = session.Work() / "risen.ppm";
  const auto hire = session.Work() / "hire.ppm";
  EXPECT_EQ(session.RunClient("sample", s.str(), kFestiveRun,
                              std::to_string(kRisenShot) + ":" + risen.string() + "," + std::to_string(kHireShot) + ":" +
                                  hire.string()),
            0)
      << session.ClientErrors();
  const std::string report = session.Report();
  std::size_t at = 0;
  for (const std::string& step : std::vector<std::string>{
           "festive: flower 40304 to 20501 (0x80)", "festive: lantern 40497 to 20501 titled \"Hi      \" (0x98 1)",
           "festive: the lantern launched (184/1)", "festive: the talk is granted the mercenary merchant (125)",
           "festive: mercenary kind 1 hired as \"Fu\" (0x97 1)", "festive: the talk is granted the jail keeper's rescue (125)",
           "festive: the jail list of map 4306 asked (0x8B 1)", "festive: two prisoners (175/1)",
           "festive: prisoner 20601 of map 4306 rescued (0x8B 2)", "festive: the rescue done (175/2)"}) {
    at = report.find(step, at);
    ASSERT_NE(at, std::string::npos) << step << " (in this order)\n" << report;
  }
  // The lantern over Lin, high above him with its title and its sender's name, its shadow below.
  EXPECT_EQ(ComparePicture(risen, "festive_lantern.ppm"), "");
  // The hire list's first kind.
  EXPECT_EQ(ComparePicture(hire, "festive_hire.ppm"), "");
  EXPECT_EQ(session.ErrorLogs(), "");
}

// A title typed as soon as the lantern window opens, without a click on its field, is the one
// the lantern carries (before, the window kept the keys and the title went out as 8 blanks).
TEST(FestiveEndToEnd, ALanternsTitleTypedAtOnceIsSent) {
  PlaySession session;
  ASSERT_EQ(session.Start({"--scenes", "festive"}), "");
  std::ostringstream s;
  s << LoginSteps();
  UseFromTheBagsThirdTab(s, kLanternFrame, kLanternCellX);
  s << kLanternFrame + 70 << " text Hi\n";
  Click(s, kLanternFrame + 110, kClickRoadX, kClickRoadY);
  Click(s, kLanternFrame + 140, kLinX, kLinY);
  EXPECT_EQ(session.RunClient("sample", s.str(), kLanternFrame + 180), 0) << session.ClientErrors();
  EXPECT_NE(session.Report().find("festive: lantern 40497 to 20501 titled \"Hi      \" (0x98 1)"), std::string::npos)
      << session.Report();
  EXPECT_EQ(session.ErrorLogs(), "");
}

}  // namespace
}  // namespace xv
