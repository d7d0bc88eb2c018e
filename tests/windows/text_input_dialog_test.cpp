// The shared text-entry dialog with look-up list: prompt placement, answers and their order
// against the dialog's release, the look-up pop-up's scrolling, place categories and the
// remembered item names file.
#include "windows/ods_text_input_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "support/ui/shown_window_test.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

class TextInputDialogTest : public test::ShownWindowTest {
 protected:
  TextInputDialogTest() { RegisterTextInputDialog(); }
  ~TextInputDialogTest() override {
    if (TOds_TextInputForm* open = TextInputDialog()) open->CloseDialog();
    handler->ProcessQueues();
    LookUpDialogSources() = {};
    MenuHandlerHooks().cancelLookupDialog = nullptr;
  }
  // Opens a dialog of `kind` asking `prompt`; answers go to `answers`, with whether the dialog
  // was still open at the answer.
  TOds_TextInputForm& Ask(std::uint8_t kind, std::string_view prompt = "Name?") {
    TOds_TextInputForm* dialog = OpenTextInputDialog(kind);
    EXPECT_NE(dialog, nullptr);
    dialog->AskText(prompt, [this](bool ok, const Bytes& text) {
      answers.push_back({ok, text});
      openAtAnswer.push_back(TextInputDialog() != nullptr);
    });
    return *dialog;
  }

  std::vector<std::pair<bool, Bytes>> answers;
  std::vector<bool> openAtAnswer;
};

TEST_F(TextInputDialogTest, PromptsCentreUpToTwentyBytes) {
  const std::pair<std::size_t, std::int32_t> cases[] = {{19, 22}, {20, 18}, {30, 18}, {4, 82}};
  for (const auto& [length, x] : cases) {
    TOds_TextInputForm& dialog = Ask(0, std::string(length, 'a'));
    EXPECT_EQ(dialog.PromptX, x) << length;
    EXPECT_EQ(dialog.PromptY, 24);
    EXPECT_EQ(handler->ModalWindow, &dialog);
    dialog.CloseDialog();
    handler->ProcessQueues();
  }
  EXPECT_TRUE(answers.empty());
}

TEST_F(TextInputDialogTest, OkClosesBeforeItsAnswerAndCancelAfter) {
  Ask(0).OkButton->OnClick();  // an empty editor answers too
  EXPECT_EQ(TextInputDialog(), nullptr);
  EXPECT_EQ(handler->ModalWindow, nullptr);
  handler->ProcessQueues();
  TOds_TextInputForm& typed = Ask(0);
  typed.Editor->SetText("Li");
  std::uint16_t enter = 13;
  typed.Editor->OnEnter(enter, {});
  handler->ProcessQueues();
  Ask(0).CancelButton->OnClick();
  handler->ProcessQueues();
  EXPECT_EQ(answers, (std::vector<std::pair<bool, Bytes>>{{true, ""}, {true, "Li"}, {false, ""}}));
  EXPECT_EQ(openAtAnswer, (std::vector<bool>{false, false, true}));
}

TEST_F(TextInputDialogTest, OneDialogAtATimeAndClosingWithoutAnAnswer) {
  TOds_TextInputForm& dialog = Ask(0);
  EXPECT_EQ(OpenTextInputDialog(2), nullptr);
  dialog.CloseDialog();  // as on entering a battle
  dialog.CloseDialog();
  handler->ProcessQueues();
  EXPECT_TRUE(answers.empty());
  // Another modal window cancels an open dialog.
  Ask(0);
  handler->SetModal(true, &window);
  handler->ProcessQueues();
  EXPECT_EQ(answers, (std::vector<std::pair<bool, Bytes>>{{false, ""}}));
  EXPECT_EQ(TextInputDialog(), nullptr);
}

TEST_F(TextInputDialogTest, LookUpPopUpScrollsEightRowsAtATime) {
  std::vector<Bytes> names;
  for (int i = 0; i < 12; ++i) names.push_back("name" + std::to_string(i));
  LookUpDialogSources().friendNames = [&names] { return names; };
  TOds_TextInputForm& dialog = Ask(2);
  TOds_TextInputPop& pop = *dialog.Pop;
  EXPECT_EQ(pop.Count, 12);
  EXPECT_EQ(pop.RowsShown, 8);
  std::vector<std::int32_t> thumbs;
  for (int i = 0; i < 6; ++i) {
    pop.ScrollDown();
    thumbs.push_back(pop.Thumb->Top);
  }
  EXPECT_EQ(pop.FirstEntry, 4);
  EXPECT_EQ(thumbs, (std::vector<std::int32_t>{57, 94, 131, 168, 168, 168}));
  pop.Thumb->Top = 94;
  pop.ThumbMoved();
  EXPECT_EQ(pop.FirstEntry, 2);
  // A pressed row goes into the editor.
  pop.SetBounds(351, 323, 140, 199);
  pop.MouseLeftDown({}, pop.Left + 10, pop.Top + 22 + 20 * 3 + 2);
  EXPECT_EQ(dialog.Editor->Text, "name5");
  dialog.CloseDialog();
  handler->ProcessQueues();
  names.resize(5);
  TOds_TextInputPop& few = *Ask(2).Pop;
  few.ScrollDown();
  EXPECT_EQ(few.FirstEntry, 0);
  EXPECT_EQ(few.Thumb->Top, 20);
  EXPECT_EQ(few.RowsShown, 5);
}

TEST_F(TextInputDialogTest, PlaceCategoryTabsShowTheirListFromTheTop) {
  TOds_TextInputForm& dialog = Ask(5);
  EXPECT_EQ(dialog.LookUpList.size(), 22u);
  const PlaceCategory& sects = PlaceCategories()[1];
  dialog.Pop->FirstEntry = 3;
  dialog.MouseLeftDown({}, sects.x + 2, sects.y + 2);
  EXPECT_EQ(dialog.Category, 1);
  EXPECT_EQ(dialog.LookUpList.size(), 21u);
  EXPECT_EQ(dialog.Pop->FirstEntry, 0);
  EXPECT_EQ(dialog.Editor->Text, dialog.LookUpList[0]);
  EXPECT_EQ(PlaceNames(5).size(), 75u);
  // Other kinds ignore presses on the captions.
  dialog.CloseDialog();
  handler->ProcessQueues();
  TOds_TextInputForm& plain = Ask(0);
  plain.MouseLeftDown({}, sects.x + 2, sects.y + 2);
  EXPECT_EQ(plain.Category, 0);
}

// The history (made with its folder on a root that has none) is searched without regard to the
// case of letters; a double-byte character is compared whole, so two characters whose second
// bytes are "A" and "a" stay two names.
TEST_F(TextInputDialogTest, RememberedItemNamesIgnoreTheCaseOfLettersOnly) {
  for (const char* name : {"herb", "HERB", "\x81\x41", "\x81\x61"}) EXPECT_TRUE(RememberLookUpItem(name));
  EXPECT_EQ(LoadLookUpItems(), (std::vector<Bytes>{"\x81\x61", "\x81\x41", "herb"}));
}

TEST_F(TextInputDialogTest, RememberedItemNamesKeepDoubleByteCharactersWhole) {
  EXPECT_TRUE(LoadLookUpItems().empty());  // no file yet
  const Bytes longName = std::string(29, 'a') + fixture::Gbk("药");
  std::filesystem::create_directories(scope.resources().dir().path() / "prlfile");
  std::ofstream(scope.resources().dir().path() / "prlfile" / "LookUpItem.txt", std::ios::binary)
      << longName << "\r\nherb\n";
  EXPECT_EQ(LoadLookUpItems(), (std::vector<Bytes>{std::string(29, 'a'), "herb"}));
  EXPECT_TRUE(RememberLookUpItem("herb"));
  EXPECT_TRUE(RememberLookUpItem(fixture::Gbk("人参")));
  EXPECT_EQ(LoadLookUpItems(), (std::vector<Bytes>{fixture::Gbk("人参"), std::string(29, 'a'), "herb"}));
  TOds_TextInputForm& dialog = Ask(4);
  EXPECT_EQ(dialog.LookUpList.size(), 3u);
  EXPECT_EQ(dialog.Editor->MaxLength, 30);
}

}  // namespace
}  // namespace xv
