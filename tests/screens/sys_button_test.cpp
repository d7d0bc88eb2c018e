// The system buttons: the slide of the column and its reversal, the hover animation and the
// pressed frame, the press rules with their refusals by map, quiz and figure, the battle that
// hides the column, and the collapsed state the settings restore.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "screens/qe_command_form.h"
#include "screens/qe_sys_button.h"
#include "support/client/recording_stage_services.h"
#include "support/ui/scripted_input.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class SysButtonTest : public ::testing::Test {
 protected:
  SysButtonTest() {
    FrameClock = 1000000;
    CommandMenuPortSet().checkState = [this] { return world; };
    for (std::size_t i = 0; i < kSysWindowCount; ++i) {
      SysButtonWindowSet().windows[i] = {[this, i] { events.push_back("open " + std::to_string(i)); },
                                         [this, i] { events.push_back("hide " + std::to_string(i)); }};
    }
    MakeSystemButtons();
  }
  ~SysButtonTest() override {
    DestroySystemButtons();
    ResetSysButtonWindows();
    CommandMenuPortSet() = {};
    SetBattleExistsHook(nullptr);
  }

  Tqe_SysButton& Button(int n) { return *SystemButton(n); }
  // One frame 20 ms after the last.
  void Frame() {
    FrameClock += 20;
    ScriptedInput::Frame(*MenuHandler());
  }
  std::vector<std::string> Press(int n) {
    events.clear();
    services.Notes.clear();
    Button(n).MouseLeftDown(0, 0, 0);
    return events;
  }

  // The column's strips under the names of both modes.
  ScreensScope scope{{{"yu031", 396, 61}, {"yu032", 396, 61}, {"yu033", 396, 61}, {"yu034", 396, 61},
                      {"yu035", 396, 65}, {"yu036", 396, 61}, {"yu037", 396, 61}, {"yu038", 396, 61},
                      {"yu039", 396, 61}, {"yu040", 396, 65}, {"yu013", 72, 24}, {"yu012", 42, 44}}};
  RecordingStageServices services;
  CommandCheckState world;
  std::vector<std::string> events;
};

TEST_F(SysButtonTest, TheColumnSlidesToTheTopAndTwoQuickPressesReverseIt) {
  for (int n = 0; n < Tqe_SysButton::kButtons; ++n) {
    EXPECT_TRUE(Button(n).Visible);
    EXPECT_EQ(MenuHandler()->Windows.IndexOf(&Button(n)) >= 0, true);
  }
  EXPECT_EQ(Press(5), std::vector<std::string>{});
  EXPECT_EQ(Button(5).State, 0);
  int frames = 0;
  while (Button(5).SlideOffset > Tqe_SysButton::kCollapsedOffset && frames < 100) {
    Frame();
    ++frames;
  }
  // Accelerating: about nineteen frames of 20 ms (each step cut to whole pixels), and every
  // button went the same way.
  EXPECT_EQ(frames, 20);
  for (int n = 0; n < Tqe_SysButton::kButtons; ++n) EXPECT_EQ(Button(n).SlideOffset, -309);
  EXPECT_EQ(Button(5).Top + Button(5).SlideOffset, 6);
  // Collapsed, the slide button still takes the mouse where it now stands.
  MenuHandler()->SetMousePos(779, 18);
  Frame();
  EXPECT_EQ(MenuHandler()->Hit, &Button(5));

  // Down again; a second press a few frames later turns the column back from where it is, the
  // next step counted from the new press.
  Press(5);
  for (int i = 0; i < 6; ++i) Frame();
  const std::int32_t reached = Button(0).SlideOffset;
  ASSERT_GT(reached, -309);
  ASSERT_LT(reached, 0);
  Press(5);
  Frame();
  EXPECT_EQ(Button(0).SlideOffset, reached - 1);  // 20 ms x 0.08 = 1.6, cut to 1
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(Button(0).SlideOffset, -309);
  EXPECT_EQ(Button(0).Collapsed, 1);
}

TEST_F(SysButtonTest, HoverAnimatesTheBigButtonsAndThePressedFrameLastsTwoPaints) {
  Button(0).MouseEnter();
  Frame();
  EXPECT_EQ(Button(0).State, 3);
  std::vector<std::int32_t> states;
  // A step once more than 150 ms have passed: every eighth frame.
  for (int i = 0; i < 56; ++i) {
    Frame();
    if (states.empty() || states.back() != Button(0).State) states.push_back(Button(0).State);
  }
  EXPECT_EQ(states, (std::vector<std::int32_t>{3, 4, 5, 6, 7, 8, 3, 4}));
  Button(0).MouseLeave();
  EXPECT_EQ(Button(0).State, 0);
  Frame();
  EXPECT_EQ(Button(0).State, 0);

  // The slide button only shows its hover frame; a press on a big button shows frame 2 twice.
  Button(5).MouseEnter();
  Frame();
  EXPECT_EQ(Button(5).State, 1);
  Press(3);
  EXPECT_EQ(Button(3).State, 2);
  Frame();
  EXPECT_EQ(Button(3).State, 2);
  Frame();
  EXPECT_EQ(Button(3).State, 1);
}

TEST_F(SysButtonTest, PressRulesRefuseByQuizMapAndFigureInTheirOrder) {
  constexpr std::string_view quiz = "「智力大挑战活动尚未结束」"_gbk;
  constexpr std::string_view special = "特殊场景不能使用此指令"_gbk;
  constexpr std::string_view merchant = "商人,不能使用此指令"_gbk;
  struct Case {
    const char* what;
    CommandCheckState state;
    int button;
    std::vector<std::string> events;
    std::string_view note;
  };
  const auto state = [](std::int32_t scene, std::uint8_t quizFlag = 0, bool quizWindow = false, std::int32_t look = 0) {
    CommandCheckState s;
    s.sceneNumber = scene;
    s.quizFlag = quizFlag;
    s.quizWindow = quizWindow;
    s.appearance = look;
    return s;
  };
  const std::vector<Case> cases = {
      {"the arts window, the others hidden", state(1000), 0, {"open 0", "hide 1", "hide 2", "hide 3", "hide 4", "hide 5"}, ""},
      {"the sheet keeps the merchant sheet", state(1000), 1, {"open 1", "hide 0", "hide 3", "hide 4", "hide 5"}, ""},
      {"a merchant gets the merchant sheet", state(1000, 0, false, 140), 1, {"open 2", "hide 0", "hide 3", "hide 4", "hide 5"}, ""},
      {"a merchant has no arts window", state(1000, 0, false, 12), 0, {}, merchant},
      {"the inventory hides the others itself", state(1000), 2, {"open 3"}, ""},
      {"the command menu", state(1000), 3, {"open 4", "hide 0", "hide 1", "hide 2", "hide 3", "hide 5"}, ""},
      {"the system menu", state(1000), 4, {"open 5", "hide 0", "hide 1", "hide 2", "hide 3", "hide 4"}, ""},
      {"map 6457 refuses the four windows", state(6457), 2, {}, special},
      {"map 6457 opens the system menu", state(6457), 4, {"open 5", "hide 0", "hide 1", "hide 2", "hide 3", "hide 4"}, ""},
      {"a quiz window refuses the four windows", state(1000, 0, true), 0, {}, quiz},
      {"a quiz window leaves the system menu", state(1000, 0, true), 4, {"open 5", "hide 0", "hide 1", "hide 2", "hide 3", "hide 4"}, ""},
      {"the quiz arenas refuse every button", state(2800, 1), 4, {}, quiz},
      {"the quiz arenas without a quiz", state(2800, 0), 3, {"open 4", "hide 0", "hide 1", "hide 2", "hide 3", "hide 5"}, ""},
      {"map 17004 does nothing", state(17004), 4, {}, ""},
      {"maps 17011..17090 do nothing", state(17090), 1, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world = c.state;
    EXPECT_EQ(Press(c.button), c.events);
    EXPECT_EQ(services.NoteTexts(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(Button(c.button).State, 2);
  }

  // A window nobody registered yet: the press does nothing.
  world = state(1000);
  SysButtonWindowSet()[SysWindow::MartialArts] = {};
  EXPECT_EQ(Press(0), std::vector<std::string>{});
  SysButtonWindowSet().fishArenaMenuShown = [] { return true; };
  EXPECT_EQ(Press(3), std::vector<std::string>{});
  EXPECT_EQ(Press(4).front(), "open 5");
}

TEST_F(SysButtonTest, ABattleHidesTheColumnAndItShowsAgainWhereItStood) {
  Tqe_PlainPic& canvas = scope.canvas();
  // What the frames drew at the column's edge since the canvas was last cleared.
  const auto columnDrawn = [&canvas] {
    bool drawn = false;
    for (std::int32_t y = 0; y < 340; ++y)
      for (std::int32_t x = 740; x < 800; ++x) {
        drawn = drawn || canvas.Pixel(x, y) != 0;
        canvas.Pixel(x, y) = 0;
      }
    return drawn;
  };
  Press(5);
  for (int i = 0; i < 8; ++i) Frame();
  EXPECT_TRUE(columnDrawn());
  const std::int32_t before = Button(0).SlideOffset;
  MenuHandler()->SetMousePos(778, 30 + before);
  SetBattleExistsHook([] { return true; });
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(Button(0).SlideOffset, before);
  EXPECT_EQ(MenuHandler()->Hit, nullptr);
  EXPECT_FALSE(columnDrawn());
  // Nor on the listed maps; after the battle the column goes on from where it stood.
  SetBattleExistsHook(nullptr);
  world.mapNumber = 17050;
  Frame();
  EXPECT_EQ(Button(0).SlideOffset, before);
  EXPECT_FALSE(columnDrawn());
  world.mapNumber = 1000;
  Frame();
  EXPECT_LT(Button(0).SlideOffset, before);
  EXPECT_TRUE(columnDrawn());
}

TEST_F(SysButtonTest, TheSettingsByteSlidesTheColumnToItsStoredState) {
  EXPECT_EQ(SystemButtonsCollapsedByte(), 0);
  FrameClock = 2000000;
  RestoreSystemButtons(1);
  for (int n = 0; n < Tqe_SysButton::kButtons; ++n) {
    EXPECT_EQ(Button(n).Collapsed, 1);
    EXPECT_EQ(Button(n).ToggleTick, 2000000u);
    EXPECT_EQ(Button(n).SlideOffset, 0);
  }
  EXPECT_EQ(SystemButtonsCollapsedByte(), 1);
  RestoreSystemButtons(0);
  EXPECT_EQ(SystemButtonsCollapsedByte(), 0);

  // The world stage's step makes them once: a second world entry keeps the ones there are.
  Tqe_SysButton* first = SystemButton(0);
  ClearStageParts();
  ConnectSystemButtons();
  Tqe_StageCtrl& ctrl = CreateStageCtrl();
  BuildStagePart(ctrl, StagePart::WorldSystemButtons);
  EXPECT_EQ(SystemButton(0), first);
  DestroyStageCtrl();
  ClearStageParts();
}

}  // namespace
}  // namespace xv::test
