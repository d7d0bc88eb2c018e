// The light stage of self-made arts: pages and sounds by level, the sound list's text order, the
// pages of lights, dragging into the slots, finishing and cancelling by kind; and the builder's
// create step that hands a named art over to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "features/life_skills/ods_build_light.h"
#include "features/life_skills/ods_main_wugon.h"
#include "features/life_skills/rov_edit_light.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "life_skill_window_test.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "resources/qe_mainrole.h"
#include "resources/screen_pictures.h"
#include "support/resources/figure_writer.h"
#include "support/resources/mrg_writer.h"
#include "support/resources/picture_writer.h"
#include "support/resources/resource_scope.h"
#include "world/characters/qe_man_manager.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {
namespace {

TEST(LightStageRange, PagesAndSoundsFollowTheLevel) {
  struct Case {
    int level, pages, sounds;
  };
  for (const Case& c : std::vector<Case>{{0, 8, 30}, {34, 8, 30}, {35, 9, 40}, {59, 13, 80}, {79, 17, 120},
                                         {84, 18, 120}, {85, 18, 120}, {300, 18, 120}}) {
    const LightRange range = LightRangeOfLevel(c.level);
    EXPECT_EQ(range.pages, c.pages) << c.level;
    EXPECT_EQ(range.sounds, c.sounds) << c.level;
  }
  EXPECT_EQ(LightLevelOf(60, 60, 60), 30);
  EXPECT_EQ(LightLevelOf(100, 100, 100), 50);
}

TEST(LightStageSounds, TheListIsInTextOrderOfDistinctNumbers) {
  // A source that always repeats still gives distinct numbers.
  const std::vector<int> repeated = DrawSoundNumbers(30, [](int) { return 0; });
  std::vector<std::string> texts;
  for (const int n : repeated) texts.push_back(std::to_string(n));
  EXPECT_EQ(texts.front(), "1");
  EXPECT_EQ(texts[1], "10");
  EXPECT_EQ(texts[11], "2");
  EXPECT_EQ(texts.back(), "9");
  EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
  std::mt19937 engine(7);
  const std::vector<int> drawn = DrawSoundNumbers(120, [&engine](int bound) { return static_cast<int>(engine() % bound); });
  std::vector<int> sorted = drawn;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
  EXPECT_EQ(sorted.size(), 120u);
  EXPECT_EQ(platform::GbkToUtf8(SoundDisplayName(1)), "行云流水");
  EXPECT_EQ(platform::GbkToUtf8(SoundDisplayName(120)), "剑气飞扬");
  EXPECT_TRUE(SoundDisplayName(121).empty());
  EXPECT_EQ(LightEntryName(7), "L07");
  EXPECT_EQ(LightEntryName(130), "L130");
}

class LightStageTest : public LifeSkillWindowTest {
 protected:
  void TearDown() override {
    CloseLightStage();
    CloseSelfMadeArtBuilder();
    MenuHandler()->ProcessQueues();
    LifeSkillWindowTest::TearDown();
  }
  static LightStageArt Art(std::uint8_t kind) {
    LightStageArt art;
    art.kind = kind;
    art.artId = 0x1202;
    art.referenceLevel = 60;
    art.typeLevel = 60;
    art.typeCode = 11;
    art.name = "AB";
    return art;
  }
};

TEST_F(LightStageTest, PagesStopAtTheCountAndShowEightLightsAPage) {
  OpenLightStage(Art(1));
  TOds_BuildLight& stage = *BuildLight();
  ASSERT_EQ(stage.Range.pages, 8);
  for (int i = 0; i < 10; ++i) stage.NextPage();
  EXPECT_EQ(stage.Page, 8);
  EXPECT_EQ(stage.FirstLight, 49);  // lights 49..64
  for (int i = 0; i < 10; ++i) stage.PreviousPage();
  EXPECT_EQ(stage.Page, 1);
  EXPECT_EQ(stage.FirstLight, 1);
  stage.NextPage();  // pages 1 and 2 both show lights 1..16
  EXPECT_EQ(stage.FirstLight, 1);
}

TEST_F(LightStageTest, ALightDroppedOutsideTheSlotsChangesNothing) {
  OpenLightStage(Art(1));
  TOds_BuildLight& stage = *BuildLight();
  stage.NextPage();
  stage.NextPage();  // page 3: lights 9..24
  stage.MouseDown(platform::MouseButton::mbLeft, 84 * 2 - 18 + 5, 204 + 5);  // cell 2: light 10
  stage.MouseMove(400, 300);
  stage.MouseUp(platform::MouseButton::mbLeft, 400, 300);
  EXPECT_EQ(stage.Slots, (std::array<std::uint8_t, 4>{}));
  EXPECT_EQ(stage.DraggedCell, 0);
  stage.MouseDown(platform::MouseButton::mbLeft, 84 * 9 - 690 + 5, 288 + 5);  // cell 9: light 17
  stage.MouseUp(platform::MouseButton::mbLeft, 160 * 3 - 40 + 80, 98 + 80);  // slot 3's far corner
  EXPECT_EQ(stage.Slots, (std::array<std::uint8_t, 4>{0, 0, 17, 0}));
}

TEST_F(LightStageTest, FinishingAndCancellingByKind) {
  struct Case {
    std::uint8_t kind;
    bool finish;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases{
      {1, true, {"9604" "0212" "0b" "01020304" "01" "4142"}},
      {2, true, {"9609" "0212" "3412" "0b" "01020304" "01" "4142"}},
      {3, true, {"960c" "0212" "01020304" "01"}},
      {1, false, {"960a"}},
      {2, false, {"960a"}},
      {3, false, {}},  // cancelling a change of lights sends nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + (c.finish ? " finish" : " cancel"));
    LightStageArt art = Art(c.kind);
    art.partnerArtId = 0x1234;
    OpenLightStage(art);
    BuildLight()->Art.name = "AB";  // kind 3 takes the catalogue's name, which the test has not
    TOds_LightForm& panel = *LightForm();
    if (!c.finish) {
      panel.Cancel();
    } else {
      panel.Finish();
      EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请挑选武功光影"});
      BuildLight()->Slots = {1, 2, 3, 4};
      OKCancelForm()->Caption.clear();
      panel.Finish();  // no sound chosen: nothing
      EXPECT_TRUE(OKCancelForm()->Caption.empty());
      panel.SelectSound(0);
      EXPECT_EQ(panel.ChosenSound, panel.SoundNumbers[0]);
      panel.ChosenSound = 1;
      panel.Finish();
      ASSERT_TRUE(OKCancelForm()->Visible);
      EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "确定要完成此自创「AB」武功？");
      OKCancelForm()->Confirm();
    }
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(BuildLight(), nullptr);
    EXPECT_EQ(LightForm(), nullptr);
    MenuHandler()->ProcessQueues();
  }
}

TEST_F(LightStageTest, TheBuildersCreateStepSqueezesTheNameAndHandsOver) {
  TOds_MainWugon& builder = CreateSelfMadeArtBuilder(3, 11);
  builder.ChosenArtId = 0x1202;
  builder.ChosenArtLevel = 60;
  CommandForm().SelfMadeTypeLevel = 60;
  ASSERT_NE(builder.NameEditor, nullptr);
  builder.NameEditor->SetText("\xC6\xBF" "A");  // a forbidden double-byte code
  builder.CreateArt();
  EXPECT_EQ(TakeNotes(), std::vector<std::string>{"请正确输入武功名称"});
  EXPECT_EQ(SelfMadeArtBuilder(), &builder);
  // A blank is squeezed out; the name's last single-byte character stays.
  builder.NameEditor->SetText("A B");
  builder.CreateArt();
  EXPECT_EQ(SelfMadeArtBuilder(), nullptr);
  ASSERT_NE(BuildLight(), nullptr);
  EXPECT_EQ(BuildLight()->Art.name, "AB");
  EXPECT_EQ(BuildLight()->Art.kind, 1);
  EXPECT_EQ(BuildLight()->Art.artId, 0x1202);
  EXPECT_EQ(BuildLight()->Art.typeCode, 11);
  EXPECT_EQ(BuildLight()->Range.pages, 8);  // 0.025 x 60 + 0.45 x 60 = 28.5, rounded to 28
  // The light stage took over: closing the builder cancelled nothing.
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(LightStageTest, TheDemonstrationsFramesStepsClickAndClose) {
  struct Case {
    std::array<std::uint8_t, 4> effects;
    int end;
    std::uint32_t stepMs;
  };
  for (const Case& c : std::vector<Case>{{{1, 2, 3, 80}, 24, 50}, {{1, 2, 3, 81}, 30, 10}, {{120, 90, 81, 100}, 48, 10}}) {
    TROV_EditLight stage;
    stage.LoadEffect(1, 0, 1, {}, c.effects);
    EXPECT_EQ(stage.FrameEnds[3], c.end);
    EXPECT_EQ(stage.StepMs(), c.stepMs);
  }
  // Twenty-four frames: the first picture alone, the cross-over into the second, then on; the
  // figures hold once the step reaches the end less three.
  // The stopwatch takes its mark in the frame after a step, so with 20 ms frames a 50 ms step
  // comes every fourth frame and a 10 ms step every second one.
  std::uint64_t ms = 1000;
  platform::SetMonotonicClockForTests([&ms] { return ms; });
  TROV_EditLight stage;
  stage.LoadEffect(1, 0, 1, {}, {1, 2, 3, 4});
  const auto frame = [&ms](TROV_EditLight& s) {
    ms += 20;
    s.Tick();
  };
  stage.Tick();
  EXPECT_EQ(stage.Step, 0);
  EXPECT_EQ(stage.Layer1, 0);
  EXPECT_EQ(stage.Layer2, 0);
  frame(stage);
  frame(stage);  // 40 ms: within the 50 ms, no step
  EXPECT_EQ(stage.Step, 0);
  frame(stage);
  EXPECT_EQ(stage.Step, 1);
  EXPECT_EQ(stage.Layer1, 0);
  EXPECT_EQ(stage.Layer2, TROV_EditLight::kNoLayer);
  for (int i = 0; i < 20; ++i) frame(stage);
  EXPECT_EQ(stage.Step, 6);  // the step at t = 5 showed both pictures
  EXPECT_EQ(stage.Layer1, 0);
  EXPECT_EQ(stage.Layer2, 1);
  while (stage.Step < 21) frame(stage);
  frame(stage);
  EXPECT_EQ(stage.FigureAction, 7);
  EXPECT_EQ(stage.Layer1, TROV_EditLight::kNoLayer);
  TROV_EditLight quick;
  quick.LoadEffect(1, 0, 1, {}, {1, 2, 3, 81});
  quick.Tick();
  for (int i = 0; i < 10; ++i) frame(quick);
  EXPECT_EQ(quick.Step, 5);
  platform::SetMonotonicClockForTests({});

  // Open on the scene: a click re-centres and restarts; the target cannot close; a performer's
  // close with no light stage behind goes back to the kind the stage found.
  Tqe_SceneCtrl& scene = CreateSceneCtrl();
  scene.SceneKind = 0;
  Ctrl().OwnId = 7;
  // The message pop-up (with the system buttons) steps aside while the stage is open.
  Tqe_Form popup;
  popup.SetVisible(true);
  MenuHandler()->AddWindow(&popup);
  MiniGameHostPortSet().importantMessagePopup = [&popup]() -> Tqe_GrBasic* { return &popup; };
  ShowLightDemo(3, 7, {}, {1, 2, 3, 4});
  EXPECT_EQ(scene.SceneKind, 10);
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(popup.Visible);
  ShowLightDemo(3, 7, {}, {1, 2, 3, 5});  // reloaded: nothing more hidden or shown
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(popup.Visible);
  EditLight()->Step = 9;
  KFDemo()->StageClick(400, 300, true);
  EXPECT_EQ(EditLight()->EffectX, 225);
  EXPECT_EQ(EditLight()->EffectY, 125);
  EXPECT_EQ(EditLight()->Step, 0);
  KFDemo()->CloseClicked();
  ASSERT_NE(EditLight(), nullptr);
  EditLight()->TargetId = 0;
  KFDemo()->CloseClicked();
  EXPECT_EQ(EditLight(), nullptr);
  EXPECT_EQ(scene.SceneKind, 0);
  MenuHandler()->ProcessQueues();
  EXPECT_TRUE(popup.Visible);
  MiniGameHostPortSet().importantMessagePopup = {};
  MenuHandler()->RemoveWindow(&popup);
  DestroySceneCtrl();
}

TEST_F(LightStageTest, AnEffectMissingFromTheFirstArchiveComesFromTheSecond) {
  ResourceScope scope;
  // Pictures told apart by their widths.
  const auto picture = [](std::int32_t width) {
    const std::vector<std::uint8_t> indices(static_cast<std::size_t>(width) * 4, 1);
    return PalettePictureEntry({width, 4, 0, 0, {0, 0x0841}, PackPaletteRows(indices, width, 4)});
  };
  scope.dir().Write("pic/KongFu6.mrg", BuildMrgArchive({{"1001", picture(11)}, {"1120", picture(14)}}));
  scope.dir().Write("pic/KongFu7.mrg", BuildMrgArchive({{"1001", picture(12)}, {"1081", picture(13)}}));
  TROV_EditLight stage;
  stage.LoadEffect(1, 0, 1, {}, {1, 81, 2, 120});
  EXPECT_EQ(stage.Effects[0].Width(), 11);  // the first archive has it
  EXPECT_EQ(stage.Effects[1].Width(), 13);  // "1081" only in the second
  EXPECT_EQ(stage.Effects[2].Width(), 0);   // in neither
  EXPECT_EQ(stage.Effects[3].Width(), 14);
}

TEST_F(LightStageTest, TheOwnFigureIsDrawnFirstAndTheOtherOneOverIt) {
  // Professions 1 (the own man) and 7 (the other one) in sets of tall frames whose colours carry
  // the profession, so that the two figures overlap and the later one shows.
  ResourceScope scope;
  WriteRequiredPalettes(scope.dir());
  scope.dir().Write("dat/item3.dat", "");
  ResetItemTables();
  const auto set = [](std::uint8_t tag) {
    TestPalette palette{};
    for (std::size_t k = 1; k < palette.size(); ++k) palette[k] = static_cast<std::uint16_t>(tag << 8 | k);
    return SpriteSetEntry(palette, NumberedFrames(8, 40, 200));
  };
  std::vector<MrgEntrySpec> first, seventh;
  for (int part = 1; part <= 6; ++part) {
    first.push_back({"role\\m10000.cp" + std::to_string(part), set(1)});
    seventh.push_back({"role\\m70000.cp" + std::to_string(part), set(7)});
  }
  scope.dir().Write("role/boy01.mrg", BuildMrgArchive(first));
  scope.dir().Write("role/boy07.mrg", BuildMrgArchive(seventh));
  CreateMainRole();
  CreateScreenPictures();
  Own().SetProfession(1);
  Tqe_Man& other = *ManManager()->ManAt(ManManager()->AddMan(3));
  other.SetProfession(7);
  struct Case {
    std::int32_t performer, target;
    std::int32_t x, y;  // where only the other figure covers the own one
  };
  // The player performing: the own figure at (600, 400), the target's at (570, 280) over it. The
  // player as the target: the own figure at (600, 280), the performer's at (600, 400) over it.
  for (const Case& c : {Case{static_cast<std::int32_t>(kOwnId), 3, 605, 380}, Case{3, static_cast<std::int32_t>(kOwnId), 610, 380}}) {
    ShowLightDemo(c.performer, c.target, {}, {1, 2, 3, 4});
    std::fill_n(ScreenPic().Pixels(), 800 * 600, std::uint16_t{0});
    EditLight()->Draw();
    EXPECT_EQ(ScreenPic().Pixels()[c.y * 800 + c.x] >> 8, 7) << c.target;
    CloseLightDemo();
  }
  DestroyScreenPictures();
  DestroyMainRole();
  ResetItemTables();
}

}  // namespace
}  // namespace xv::test
