// The send-flowers window: the flower's 10 bytes, the love chat and the "<情>" line for a typed
// name, the words with one blank a line, an unknown name and the click road on open ground, and
// the phrase list (its last page, the 52-byte rows, a pick and a second press).
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_tables_events.h"
#include "fixture_writers/body_writer.h"
#include "platform/cursor.h"
#include "screens/screen_fixtures.h"
#include "support/client/sent_records.h"
#include "ui/qe_cursor.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_scroll_button.h"
#include "windows/ny_give_flower_form.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// Each test starts with the window open for flower 40305, the own character and "Ann" (id 1000)
// known to the world. Tests call the form's handlers directly and read the outcome from the send
// queue, the chat lines and the notes.
class GiveFlowerFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    screens = std::make_unique<ScreensScope>();
    StageCtrl()->EnterStage(kStageLogin);
    SetGameCursor(std::make_unique<Tqe_Cursor>(std::make_unique<platform::NullCursorDevice>()));
    Player(static_cast<std::int32_t>(kOwnId), "我");
    OwnRole().SetOwnId(kOwnId);
    Player(1000, "Ann");
    // The lookup answers from the test's own player list, so a name never added there comes back
    // as nullopt and takes the unknown-name road.
    Services().onlinePlayerId = [](std::string_view name) -> std::optional<std::uint32_t> {
      const Tqe_PlayerManager& players = *PlayerManager();
      const Tqe_Player* p = players.PlayerAt(players.IndexOfName(name));
      return p != nullptr ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(p->Id)) : std::nullopt;
    };
    // Emptied before the form opens, so Sent() does not report messages from the setup.
    StageCtrl()->Commute().ClearSendQueues();
    OpenGiveFlowerForm(40305);
    form = GiveFlowerForm();
  }
  void TearDown() override {
    if (GiveFlowerForm() != nullptr) GiveFlowerForm()->CloseAndFree();
    SetGameCursor(nullptr);
    screens.reset();
    WorldTest::TearDown();
  }
  static void Player(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = fixture::Gbk(utf8);
  }
  // The item's message first, then the chat (which the connection sends ahead).
  std::vector<Bytes> Sent() {
    std::vector<Bytes> sent = TakeSent(StageCtrl()->Commute());
    // Messages starting with 0x80 move to the front and the rest keep their order, so sent[0] is
    // the flower whatever the queues' order.
    std::stable_partition(sent.begin(), sent.end(), [](const Bytes& m) { return !m.empty() && m[0] == '\x80'; });
    return sent;
  }
  std::unique_ptr<ScreensScope> screens;
  Tny_GiveFlowerForm* form = nullptr;
};

TEST_F(GiveFlowerFormTest, ATypedNameSendsTheFlowerTheLoveChatAndTheLogLine) {
  // Each line is trimmed and then given one blank. The empty middle line still adds its own, hence
  // two blanks before "you".
  form->WordsMemo->Lines = {Bytes(" I miss \r"), Bytes("\r"), Bytes("you\r")};
  form->AskRecipientName();
  form->OnRecipientName(true, "ann");
  EXPECT_EQ(form->Words, "I miss  you ");
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // Little-endian fields: 71 9D is item 40305 and E8 03 00 00 is player 1000. The explicit length
  // keeps the zero bytes.
  EXPECT_EQ(sent[0], Bytes("\x80\x71\x9D\x00\x00\xC8\xE8\x03\x00\x00", 10));
  // The last 16 bytes are the 4-byte recipient id and the 12 characters of the words.
  EXPECT_EQ(sent[1].substr(sent[1].size() - 16), Bytes("\xE8\x03\x00\x00", 4) + "I miss  you ");
  ASSERT_EQ(services.ChatLines.size(), 1u);
  EXPECT_EQ(services.ChatLines[0].text, Bytes("<情>"_gbk) + OwnRole().GetName() + ": ann,I miss  you ");
  EXPECT_EQ(services.ChatLines[0].kind, 14);
  EXPECT_EQ(PendingFlowerWords().substr(0, 4), Bytes("\xE8\x03\x00\x00", 4));

  // The unknown name leaves a note, the cancelled dialog leaves nothing, so exactly one note is
  // expected for both calls.
  form->OnRecipientName(true, "nobody");
  form->OnRecipientName(false, "ann");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("无此玩家或玩家未上线，所以无法送花"_gbk)});
}

TEST_F(GiveFlowerFormTest, ClickingOpenGroundKeepsTheCursorArmedAndAManReceives) {
  form->PickRecipient();
  EXPECT_EQ(GameCursor()->Kind, 7);
  // A null character stands for a click on open ground.
  form->OnRecipientClicked(nullptr);
  EXPECT_EQ(services.NoteTexts(), std::vector<Bytes>{Bytes("欲送花请点选玩家!"_gbk)});
  EXPECT_TRUE(Sent().empty());
  form->OnRecipientClicked(&Own());
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(GiveFlowerFormTest, ThePhraseListsLastPageItsCutRowsAPickAndASecondPress) {
  form->TogglePhraseList();
  ASSERT_NE(form->PhrasePopup, nullptr);
  Tny_ListBox& list = *form->PhrasePopup->PhraseList;
  ASSERT_EQ(list.Items.size(), 53u);
  // 60 steps overrun the 53 entries. The top stops at 50, so rows 0 to 2 show entries 50 to 52 and
  // row 3 is empty.
  for (int i = 0; i < 60; ++i) form->PhrasePopup->ScrollDown();
  EXPECT_EQ(list.TopIndex, 50);
  EXPECT_EQ(list.EntryOfRow(2), 52);
  EXPECT_EQ(list.EntryOfRow(3), -1);
  EXPECT_EQ(form->PhrasePopup->Thumb->Top, 67);

  form->PhraseChosen(13);
  EXPECT_FALSE(form->PhraseListShown);
  // Only the hint is cut to 52 bytes; the assembled words keep the whole phrase.
  EXPECT_EQ(form->HintLabel->Caption, Bytes(LoveLetterLines[13]).substr(0, 52));
  form->AssembleWords();
  EXPECT_EQ(form->Words, Bytes(LoveLetterLines[13]) + " ");

  // Shown, then a press on the window, then the button shows the list again.
  form->TogglePhraseList();
  EXPECT_TRUE(form->PhraseListShown);
  form->MouseLeftDown({}, form->Left + 5, form->Top + 5);
  form->TogglePhraseList();
  EXPECT_TRUE(form->PhraseListShown);
  // With no press on the window in between, the button hides the list it has just shown.
  form->TogglePhraseList();
  EXPECT_FALSE(form->PhraseListShown);
}

}  // namespace
}  // namespace xv::test
