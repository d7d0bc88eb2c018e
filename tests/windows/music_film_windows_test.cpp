// The music window: a category's preview, confirm with and without a tune and the question's
// answers, cancel back to the kept or the map's tune. The film window: its entry names and
// delays, stepping on the frame clock, and its end at the last frame or at a missing one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "platform/code_page.h"
#include "platform/audio_null.h"
#include "platform/cursor.h"
#include "resources/qe_sound.h"
#include "resources/script_setting.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "support/resources/game_archives.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"
#include "windows/back_music_form.h"
#include "windows/jpg_anim.h"
#include "world/scene/qe_scene.h"

namespace xv::test {
namespace {

// Runs the music window and the film window without sound or a real cursor and checks them by the
// tune's name, the settings and the frame index. The music tests open the form, choose a category
// and leave by Confirm or Cancel, which must end in the kept tune or the map's. The film tests
// write a small archive first, then move FrameClock by hand and call Step, so no real time passes.
// Both fixtures close what a test left open and run the menu handler's queues while the toolkit
// still exists.
class MusicWindowTest : public ::testing::Test {
 protected:
  MusicWindowTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateSoundForm({}, std::make_unique<platform::NullAudioDevice>()).ToggleMusic();
    CreateGameSet();
    CreateSceneCtrl().PlayedMusicKind = 2;  // the map plays "SCENE1"
  }
  // The window goes first and the queues are run while the scene and the settings it works with
  // still exist; only then are those destroyed.
  ~MusicWindowTest() override {
    CloseBackMusicForm();
    MenuHandler()->ProcessQueues();
    DestroySceneCtrl();
    DestroyGameSet();
    ResetSoundForTests();
  }
  // The reference is good only until Confirm or Cancel, after which BackMusicForm() is null; open
  // again for another round.
  static TB_SetBackMusicForm& Open() {
    OpenBackMusicForm();
    return *BackMusicForm();
  }

  ToolkitScope scope;
};

TEST_F(MusicWindowTest, APressOnACategoryPlaysItAndCancelGoesBack) {
  TB_SetBackMusicForm& form = Open();
  EXPECT_EQ(MenuHandler()->ModalWindow, &form);
  // The press is tested against the window manager's last mouse point.
  const WidgetRect line = form.CategoryRect(2);
  // Five pixels inside the line's corner. The press itself is passed 0, 0, so a form that used its
  // arguments would miss the line.
  MenuHandler()->MouseX = line.left + 5;
  MenuHandler()->MouseY = line.top + 5;
  form.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(form.Selected, 2);
  EXPECT_EQ(CurrentMusicName(), "bak001");
  form.Cancel();
  EXPECT_EQ(CurrentMusicName(), "SCENE1");
  EXPECT_EQ(BackMusicForm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  // With a tune kept, cancel plays it again.
  GameSet()->OwnMusicOn = 1;
  GameSet()->OwnMusicName = "fight3";
  // Another category is chosen first, so "fight3" can only be heard again if Cancel starts it.
  Open().SelectCategory(0);
  BackMusicForm()->Cancel();
  EXPECT_EQ(CurrentMusicName(), "fight3");
}

TEST_F(MusicWindowTest, ConfirmWithoutATuneClearsTheChoiceWithoutAsking) {
  // The -1 round presses no category, so Confirm runs with the selection the window opened with.
  for (int selected : {TB_SetBackMusicForm::kMapMusicCategory, -1}) {
    // Set in each round, so the 0 afterwards is the work of this Confirm.
    GameSet()->OwnMusicOn = 1;
    TB_SetBackMusicForm& form = Open();
    if (selected >= 0) form.SelectCategory(selected);
    form.Confirm();
    EXPECT_EQ(GameSet()->OwnMusicOn, 0) << selected;
    EXPECT_FALSE(OKCancelForm()->Visible) << selected;
    EXPECT_EQ(BackMusicForm(), nullptr) << selected;
    EXPECT_EQ(CurrentMusicName(), "SCENE1") << selected;
  }
}

TEST_F(MusicWindowTest, TheQuestionKeepsTheTuneOrClearsTheChoice) {
  struct Case {
    bool yes;
    std::uint8_t on;
    std::string name, playing;
  } cases[] = {{true, 1, "fight", "fight"}, {false, 0, "scene1", "SCENE1"}};
  // Yes stores "fight" and keeps the choice on. No turns the choice off but leaves the stored name
  // alone; the map's "SCENE1" differs from the stored "scene1" in case, so the two cannot be
  // mistaken for each other.
  for (const Case& c : cases) {
    GameSet()->OwnMusicOn = 1;
    GameSet()->OwnMusicName = "scene1";
    TB_SetBackMusicForm& form = Open();
    form.SelectCategory(5);
    form.Confirm();
    ASSERT_TRUE(OKCancelForm()->Visible);
    EXPECT_EQ(platform::GbkToUtf8(OKCancelForm()->Caption), "现在选择的是《石破天惊憾武林》");
    // The answer also closes the music window, so the form reference must not be used after it.
    OKCancelForm()->Answer(c.yes);
    EXPECT_EQ(GameSet()->OwnMusicOn, c.on) << c.yes;
    EXPECT_EQ(GameSet()->OwnMusicName, c.name) << c.yes;
    EXPECT_EQ(CurrentMusicName(), c.playing) << c.yes;
    EXPECT_EQ(BackMusicForm(), nullptr) << c.yes;
  }
}

// Names count from 1 while the index counts from 0: index 39 is T10040. The digit after the letter
// is the film's number. The flag changes the letter to G for some frames only, such as index 47 of
// the first film but not 48.
TEST(FilmWindow, EntryNamesAndDelaysOfTheTwoFilms) {
  const std::vector<std::string> first = TB_JPGAnim::FrameNames(0, false);
  ASSERT_EQ(first.size(), 157u);
  EXPECT_EQ(first[0], "T10001");
  EXPECT_EQ(first[39], "T10040");
  EXPECT_EQ(first[156], "T10157");
  EXPECT_EQ(TB_JPGAnim::FrameNames(0, true)[47], "G10048");
  EXPECT_EQ(TB_JPGAnim::FrameNames(0, true)[48], "T10049");
  const std::vector<std::string> second = TB_JPGAnim::FrameNames(1, true);
  ASSERT_EQ(second.size(), 239u);
  EXPECT_EQ(second[233], "T20234");
  EXPECT_EQ(second[234], "G20235");
  EXPECT_EQ(TB_JPGAnim::FrameNames(1, false)[234], "T20235");
  struct Case {
    std::uint8_t variant;
    std::size_t index;
    std::int32_t delay;
  } cases[] = {{0, 127, 130}, {0, 128, 60}, {0, 133, 130}, {0, 156, 1000}, {1, 171, 60}, {1, 234, 1500}, {1, 235, 115}, {1, 238, 1000}};
  // The 130 passed in comes back at index 127. The last frames, 156 of 157 and 238 of 239, are
  // held for 1000.
  for (const Case& c : cases) EXPECT_EQ(TB_JPGAnim::DelayFrom(c.variant, c.index, 130), c.delay) << c.index;
}

// The script setting and the frame clock are globals: the constructor gives them fixed values, and
// the destructor puts the script back to 0 for later tests.
class FilmWindowTest : public ::testing::Test {
 protected:
  FilmWindowTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    SetChineseType(1);
    FrameClock = 10000;
  }
  ~FilmWindowTest() override {
    FinishJpgAnim();
    MenuHandler()->ProcessQueues();
    SetChineseType(0);
  }
  // The archive has to be in place before PlayJpgAnim, which starts from its first frame.
  void WriteFilm(int frames) { scope.resources().dir().Write("pic/smlanti.mrg", FilmArchive(frames)); }

  ToolkitScope scope;
};

TEST_F(FilmWindowTest, FramesStepWithTheirDelayAndTheFilmEndsAtAMissingFrame) {
  WriteFilm(3);
  std::vector<std::size_t> finished;
  TB_JPGAnim& film = PlayJpgAnim(0);
  film.OnFinished = [&](std::size_t last) { finished.push_back(last); };
  EXPECT_EQ(MenuHandler()->ModalWindow, &film);
  // A second play leaves the running film alone.
  EXPECT_EQ(&PlayJpgAnim(1), &film);
  const std::uint16_t firstTop = film.FramePicture.Pixels()[0];
  // The delay has to be exceeded, not just reached: at 130 the first frame stays, at 131 the
  // second one comes. Each wait counts from the step before, hence the 131 further on.
  FrameClock += 130;
  film.Step();
  EXPECT_EQ(film.FrameIndex, 0u);
  FrameClock += 1;
  film.Step();
  EXPECT_EQ(film.FrameIndex, 1u);
  EXPECT_NE(film.FramePicture.Pixels()[0], firstTop);
  FrameClock += 131;
  film.Step();
  EXPECT_EQ(film.FrameIndex, 2u);
  FrameClock += 131;
  EXPECT_TRUE(film.Step());  // frame 4 is missing: the film ends there
  // The callback gets the index at which the film stopped: frames 0 to 2 were shown, and 3 is the
  // missing one. The film reference is dead from here on.
  EXPECT_EQ(finished, std::vector<std::size_t>{3});
  EXPECT_EQ(JpgAnim(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
}

TEST_F(FilmWindowTest, WithoutACallbackTheFilmJustCloses) {
  WriteFilm(1);
  PlayJpgAnim(0);
  // With a single frame in the archive, the first step that is due already finds the next one
  // missing.
  FrameClock += 131;
  EXPECT_TRUE(JpgAnim()->Step());
  EXPECT_EQ(JpgAnim(), nullptr);
}

}  // namespace
}  // namespace xv::test
