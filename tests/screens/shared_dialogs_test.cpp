/*
 * Checks the shared dialogs as they pass through the menu handler's modal state and window queues.
 * Asking stores a callback, ProcessQueues then shows the window, and an answer or cancellation
 * runs the callback at once, while hiding waits for the next ProcessQueues. A dialog that turns
 * modal cancels the one pending before it. Callbacks append "ok tag" strings to answers, with ok
 * written as 1 or 0, so both the order and the number of replies can be compared.
 */
#include "screens/shared_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/cursor.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

class SharedDialogsTest : public ::testing::Test {
 protected:
  SharedDialogsTest() {
    RegisterSharedDialogs();
    // The handler is fetched after this call, once the window manager has been created; until then
    // the member stays null.
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    handler = MenuHandler();
  }

  test::ToolkitScope scope;
  Tqe_MenuHandler* handler = nullptr;
  std::vector<std::string> answers;
};

// The service list brings its confession-letter pop-up, which it registers as it is made.
TEST_F(SharedDialogsTest, StartUpRegistersTheFiveDialogsInOrder) {
  ASSERT_EQ(handler->WindowCount, 6);
  EXPECT_EQ(handler->Windows.Items(0), MessageForm());
  EXPECT_EQ(handler->Windows.Items(1), TextInputForm());
  EXPECT_EQ(handler->Windows.Items(2), OKCancelForm());
  EXPECT_EQ(handler->Windows.Items(3), OdsForm()->NotePop.get());
  EXPECT_EQ(handler->Windows.Items(4), OdsForm());
  EXPECT_EQ(handler->Windows.Items(5), OdsOKCancelForm());
}

TEST_F(SharedDialogsTest, AYesNoQuestionIsShownModalAndAnsweredOnce) {
  Tqe_OKCancelForm& yesNo = *OKCancelForm();
  yesNo.AskWithTag("sure?", 77, [&](bool ok, std::int32_t tag) {
    answers.push_back(std::to_string(ok) + " " + std::to_string(tag));
  });
  handler->ProcessQueues();
  EXPECT_TRUE(yesNo.Visible);
  EXPECT_EQ(handler->ModalWindow, &yesNo);
  EXPECT_EQ(yesNo.QuestionTag(), 77);
  yesNo.Answer(true);
  // The callback belongs to one question and is used up by the first answer, so answers keeps a
  // single entry.
  yesNo.Answer(false);  // already answered: nothing more
  handler->ProcessQueues();
  EXPECT_EQ(answers, (std::vector<std::string>{"1 77"}));
  EXPECT_FALSE(yesNo.Visible);
  EXPECT_EQ(handler->ModalFlag, 0);
  EXPECT_EQ(yesNo.QuestionTag(), 0);
}

TEST_F(SharedDialogsTest, ANewModalWindowCancelsTheYesNoQuestionAtOnceAndHidesItAtTheNextPass) {
  Tqe_OKCancelForm& yesNo = *OKCancelForm();
  yesNo.AskWithText("keep?", "tagtext", [&](bool ok, const Bytes& tag) {
    answers.push_back(std::to_string(ok) + " [" + tag + "]");
  });
  handler->ProcessQueues();
  test::RecordingWindow game("game", nullptr);
  handler->AddWindow(&game);
  handler->SetModal(true, &game);
  // Checked before ProcessQueues runs, which shows that SetModal itself cancels. The stored
  // "tagtext" is not handed back on a cancellation.
  EXPECT_EQ(answers, (std::vector<std::string>{"0 []"}));  // cancelled with an empty text
  EXPECT_TRUE(yesNo.Visible);
  handler->ProcessQueues();
  EXPECT_FALSE(yesNo.Visible);
  EXPECT_EQ(handler->ModalWindow, &game);
  // A late answer must not end the game window's modal state.
  yesNo.Answer(true);
  EXPECT_EQ(handler->ModalWindow, &game);
  // game is a local, so the handler must let go of its pointer before the test returns.
  handler->RemoveWindow(&game);
}

TEST_F(SharedDialogsTest, TheTextPromptAndTheMessageWindow) {
  TextInputForm()->AskText("name?", [&](bool ok, const Bytes& text) {
    answers.push_back(std::to_string(ok) + " " + text);
  });
  EXPECT_EQ(TextInputForm()->Prompt(), "name?");
  // No ProcessQueues has run yet: a prompt can be answered before its window has been shown.
  TextInputForm()->Answer(true, "abc");
  TextInputForm()->AskText("again?", [&](bool ok, const Bytes& text) {
    answers.push_back(std::to_string(ok) + " " + text);
  });
  MessageForm()->ShowMessageThen("hello", [&] { answers.push_back("closed"); });
  // The message turning modal cancelled the prompt.
  EXPECT_EQ(answers, (std::vector<std::string>{"1 abc", "0 "}));
  handler->ProcessQueues();
  EXPECT_TRUE(MessageForm()->Visible);
  EXPECT_FALSE(TextInputForm()->Visible);
  MessageForm()->CloseMessage();
  handler->ProcessQueues();
  EXPECT_EQ(answers.back(), "closed");
  EXPECT_FALSE(MessageForm()->Visible);
  EXPECT_EQ(handler->ModalFlag, 0);
}

TEST_F(SharedDialogsTest, TheCountdownQuestionCancelsItselfWhenTheSecondsRunOut) {
  FrameClock = 100000;
  OdsOKCancelForm()->AskTimed(5, "hurry", 2, [&](bool ok, std::int32_t tag) {
    answers.push_back(std::to_string(ok) + " " + std::to_string(tag));
  });
  handler->ProcessQueues();
  // Two seconds from 100000 end at 102000, so this is the last millisecond without a cancellation.
  // The deadline is noticed in the paint pass, hence the PaintWindows after each clock change.
  FrameClock = 101999;
  handler->PaintWindows();
  EXPECT_TRUE(answers.empty());
  FrameClock = 102000;
  handler->PaintWindows();
  EXPECT_EQ(answers, (std::vector<std::string>{"0 5"}));
  handler->ProcessQueues();
  EXPECT_FALSE(OdsOKCancelForm()->Visible);
  EXPECT_EQ(handler->ModalFlag, 0);
}

}  // namespace
}  // namespace xv
