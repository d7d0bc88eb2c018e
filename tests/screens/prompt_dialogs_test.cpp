#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gbk_text.h"
#include "screen_fixtures.h"
#include "screens/qe_close_button.h"
#include "screens/qe_note_form.h"
#include "platform/virtual_keys.h"
#include "screens/screen_hooks.h"
#include "support/ui/test_windows.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

class PromptDialogs : public ::testing::Test {
 protected:
  void TearDown() override {
    ScreensHooks() = {};
    FreeOKCancelFormBig();
  }

  // One frame as the game runs it: the queue pass, then painting.
  void Frame(std::uint32_t ms = 20) {
    FrameClock += ms;
    handler->ProcessQueues();
    handler->PaintWindows();
  }
  TaggedAnswer Record() {
    return [this](bool ok, std::int32_t tag) { answers.push_back(std::to_string(ok) + " " + std::to_string(tag)); };
  }

  test::ScreensScope scope{{{"add009", 194, 133}, {"add002", 150, 240}, {"add004", 196, 144},
                            {"yes001", 96, 20}, {"yes002", 96, 20}}};
  Tqe_MenuHandler* handler = MenuHandler();
  std::vector<std::string> answers;
};

TEST_F(PromptDialogs, AskingAgainAnswersTheOpenQuestionWithItsOwnTagAndKeepsTheNewOneModal) {
  Tqe_OKCancelForm& yesNo = *OKCancelForm();
  yesNo.AskWithTag("first?", 1, Record());
  Frame();
  yesNo.AskWithTag("second?", 2, Record());
  EXPECT_EQ(answers, (std::vector<std::string>{"0 1"}));
  Frame();
  EXPECT_TRUE(yesNo.Visible);
  EXPECT_EQ(handler->ModalWindow, &yesNo);
  EXPECT_EQ(yesNo.QuestionTag(), 2);
  EXPECT_EQ(yesNo.Caption, "second?");
  yesNo.OKButton->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(answers.back(), "1 2");  // the new question gets its own answer
}

TEST_F(PromptDialogs, ButtonsAnswerAtThePressAndHideTheWindowLater) {
  Tqe_OKCancelForm& yesNo = *OKCancelForm();
  yesNo.AskWithText("keep?", "tag", [this](bool ok, const Bytes& tag) {
    answers.push_back(std::to_string(ok) + " [" + tag + "]");
  });
  EXPECT_TRUE(yesNo.Visible);  // focusing its OK button showed it
  EXPECT_EQ(yesNo.QuestionTag(), 0);
  yesNo.CancelButton->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(answers, (std::vector<std::string>{"0 []"}));  // Cancel gives an empty text
  EXPECT_EQ(handler->ModalFlag, 0);
  Frame(100);
  EXPECT_TRUE(yesNo.Visible);
  Frame(200);  // the pressed look ended: the button queued the hide
  Frame();
  EXPECT_FALSE(yesNo.Visible);

  // An ask from inside the answer keeps the window open.
  yesNo.AskWithTag("again?", 9, [this](bool ok, std::int32_t tag) {
    answers.push_back(std::to_string(ok) + " " + std::to_string(tag));
    if (tag == 9) OKCancelForm()->AskWithTag("third?", 10, Record());
  });
  yesNo.OKButton->MouseLeftDown({}, 0, 0);
  for (int i = 0; i < 20; ++i) Frame(50);
  EXPECT_TRUE(yesNo.Visible);
  EXPECT_EQ(yesNo.QuestionTag(), 10);
  EXPECT_EQ(handler->ModalWindow, &yesNo);
}

TEST_F(PromptDialogs, OkDuringAMiniGameIsRefusedWithANotice) {
  CreateNoteForm();
  ScreensHooks().sceneMode = [] { return 3; };
  OdsOKCancelForm()->AskTimed(4, "go?", 0, Record());
  OdsOKCancelForm()->OKButton->MouseLeftDown({}, 0, 0);
  EXPECT_EQ(answers, (std::vector<std::string>{"0 4"}));
  ASSERT_FALSE(NoteForm()->Notice.Queue.empty());
  EXPECT_EQ(NoteForm()->Notice.Queue.back().text, Bytes("请先离开小游戏"_gbk));
  DestroyNoteForm();
}

TEST_F(PromptDialogs, CountdownShowsTheSecondsAndCancelsAtZero) {
  TOds_OKCancelForm& timed = *OdsOKCancelForm();
  FrameClock = 50000;
  timed.AskTimed(7, "wait", 10, Record());
  timed.ShowCountdown = true;
  std::vector<int> shown;
  for (int i = 0; i < 12 && answers.empty(); ++i) {
    Frame(1000);
    shown.push_back(timed.Remaining);
  }
  EXPECT_EQ(shown, (std::vector<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
  EXPECT_EQ(answers, (std::vector<std::string>{"0 7"}));
  EXPECT_FALSE(timed.ShowCountdown);
  Frame();
  EXPECT_FALSE(timed.Visible);

  timed.AskTimed(8, "no count", 0, Record());
  for (int i = 0; i < 5; ++i) Frame(1000);
  EXPECT_EQ(answers.size(), 1u);
  EXPECT_TRUE(timed.Visible);
}

TEST_F(PromptDialogs, ASecondMessageReplacesTheFirstAndStaysModal) {
  Tqe_MessageForm& box = *MessageForm();
  box.ShowMessageThen("one", [this] { answers.push_back("one"); });
  Frame();
  box.ShowMessageThen("two", [this] { answers.push_back("two"); });
  Frame();
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(box.Text(), "two");
  EXPECT_EQ(handler->ModalWindow, &box);
  box.OKButton->MouseLeftDown({}, 0, 0);
  EXPECT_TRUE(answers.empty());  // the OK button closes only when its look ends
  Frame(300);
  EXPECT_EQ(answers, (std::vector<std::string>{"two"}));
  EXPECT_FALSE(box.Visible);
  EXPECT_EQ(handler->ModalFlag, 0);
  EXPECT_EQ(handler->Focus, nullptr);
}

TEST_F(PromptDialogs, TheBigWindowStaysOpenWhenAnotherTurnsModal) {
  Tqe_OKCancelForm_Big& big = *OKCancelFormBig();
  big.AskWithTag("a long notice", 3, Record());
  EXPECT_EQ(big.OKButton->Left, 40);
  EXPECT_EQ(big.CancelButton->Left, 150);
  Frame();
  MessageForm()->ShowMessage("over it");
  Frame();
  EXPECT_TRUE(big.Visible);
  EXPECT_EQ(handler->ModalWindow, MessageForm());
  EXPECT_TRUE(answers.empty());
}

TEST_F(PromptDialogs, ShortQuestionsAreCentred) {
  Tqe_OKCancelForm& yesNo = *OKCancelForm();
  yesNo.AskWithTag("12345", 1, Record());
  EXPECT_EQ(yesNo.Caption, "12345");
  // 5 bytes: 18 + 15 x 4 = 78 from the window's left, 24 from its top.
  Frame();
  const Tqe_PlainPic& canvas = scope.canvas();
  bool drawnAtOrigin = false;
  for (int y = 224; y < 224 + 15 && !drawnAtOrigin; ++y) {
    drawnAtOrigin = canvas.Pixel(300 + 78, y) == 2113;
  }
  EXPECT_TRUE(drawnAtOrigin);
}

TEST_F(PromptDialogs, NumberAndTextPrompts) {
  Tqe_TextInputForm& prompt = *TextInputForm();
  std::vector<std::string> got;
  prompt.AskNumber("how many?", 99, [&](bool ok, std::int32_t v) { got.push_back(std::to_string(ok) + " " + std::to_string(v)); });
  EXPECT_TRUE(prompt.Visible);
  EXPECT_FALSE(prompt.MaskedEditor->Visible);
  EXPECT_EQ(handler->Focus, prompt.PlainEditor);
  EXPECT_EQ(handler->ModalWindow, &prompt);
  prompt.OKButton->MouseLeftDown(0, 0, 0);  // nothing typed
  EXPECT_EQ(got, (std::vector<std::string>{"1 -1"}));
  for (int i = 0; i < 20; ++i) Frame(50);
  EXPECT_FALSE(prompt.Visible);

  prompt.AskNumber("how many?", 99, [&](bool ok, std::int32_t v) { got.push_back(std::to_string(ok) + " " + std::to_string(v)); });
  for (char c : std::string("120")) prompt.PlainEditor->CharInput(c);
  EXPECT_EQ(prompt.PlainEditor->Text, "99");  // the upper bound
  std::uint16_t enter = platform::VK_RETURN;
  prompt.PlainEditor->KeyDown(enter, 0);  // Enter presses OK
  EXPECT_EQ(got.back(), "1 99");
  prompt.AskNumber("again", 0, [&](bool ok, std::int32_t v) { got.push_back(std::to_string(ok) + " " + std::to_string(v)); });
  prompt.CancelButton->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(got.back(), "0 -1");

  prompt.AskText("name?", [&](bool ok, const Bytes& t) { got.push_back(std::to_string(ok) + " [" + t + "]"); });
  for (char c : std::string("abc")) prompt.PlainEditor->CharInput(c);
  prompt.CancelButton->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(got.back(), "0 []");

  // A masked answer: the asker swaps the inputs right after asking; OK reads the masked one.
  prompt.AskText("password?", [&](bool ok, const Bytes& t) { got.push_back(std::to_string(ok) + " [" + t + "]"); });
  prompt.PlainEditor->SetVisible(false);
  prompt.MaskedEditor->SetVisible(true);
  for (char c : std::string("secret")) prompt.MaskedEditor->CharInput(c);
  prompt.OKButton->MouseLeftDown(0, 0, 0);
  EXPECT_EQ(got.back(), "1 [secret]");

  // Asked again while open: the first question is refused, the second stays open.
  prompt.AskText("first?", [&](bool ok, const Bytes& t) { got.push_back("first " + std::to_string(ok) + t); });
  prompt.AskText("second?", [&](bool ok, const Bytes& t) { got.push_back("second " + std::to_string(ok) + t); });
  EXPECT_EQ(got.back(), "first 0");
  Frame();
  EXPECT_TRUE(prompt.Visible);
  EXPECT_EQ(handler->ModalWindow, &prompt);
}

TEST_F(PromptDialogs, CloseButtonHidesItsWindowAfterItsLook) {
  test::PictureWindow window;
  window.SetBounds(10, 10, 100, 100);
  auto& close = window.NewChild<Tqe_CloseButton>();
  close.SetBounds(80, 0, 16, 16);
  EXPECT_EQ(close.CursorKind, 9);
  int clicks = 0;
  close.OnClick = [&] { ++clicks; };
  handler->AddWindow(&window);
  handler->SetWindowVisible(&window, true);
  close.MouseLeftDown({}, 0, 0);
  EXPECT_EQ(clicks, 1);
  Frame(100);
  EXPECT_TRUE(window.Visible);
  Frame(200);
  Frame();
  EXPECT_FALSE(window.Visible);
  handler->RemoveWindow(&window);
}

}  // namespace
}  // namespace xv
