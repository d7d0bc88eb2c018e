// The name prompt with its drop-down: the friend files (".frd" before ".txt", names above 16
// bytes left out, the on-line mark), the organisation names, the pick in either script and the
// answers of OK, Enter and Cancel.
#include "windows/ny_text_input_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/prl_files.h"
#include "client/qe_gameset.h"
#include "core/gb_big5.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/friend_list_files.h"
#include "platform/cursor.h"
#include "platform/game_path.h"
#include "resources/script_setting.h"
#include "screens/shared_dialogs.h"
#include "support/client/recording_stage_services.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using fixture::Gbk;

// Opens the name prompt over a temporary game directory and checks the drop-down's rows and the
// answers handed to the callback. The friend lists come from files named after the own character's
// id, the organisations from the organisation manager, and the on-line marks from the settings
// hook, which asks the player manager. Open and DropDown run the menu handler's queues before a
// test looks at the result. Each OK, Enter or Cancel adds one pair to answers, so its size shows
// how often the prompt replied.
constexpr std::int32_t kPromptOwner = 1234;
// The number is kPromptOwner padded with zeros to eleven digits; change the three constants
// together, or the form looks for other files.
constexpr const char* kPromptFriendFile = "prlfile/xv00000001234.frd";
constexpr const char* kPromptOldFriendFile = "prlfile/xv00000001234.txt";

class NameInputFormTest : public ::testing::Test {
 protected:
  NameInputFormTest() : files(dir.path()) {
    SetPrlRootForTests(&files);
    RegisterSharedDialogs();
    RegisterNameInputForm();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreatePlayerManager();
    CreateOrgManager();
    CreateRole().SetOwnId(kPromptOwner);
    GameSetHooks hooks;
    // Counts as on-line whoever the player manager holds under that name. A name it does not know
    // ends in a null player and so in no id, which leaves the row's mark empty.
    hooks.onlinePlayerId = [](std::string_view name) -> std::optional<std::int32_t> {
      const Tqe_PlayerManager& players = *PlayerManager();
      const Tqe_Player* p = players.PlayerAt(players.IndexOfName(name));
      return p != nullptr ? std::optional<std::int32_t>(p->Id) : std::nullopt;
    };
    CreateGameSet(hooks);
    // One staff character and one ordinary friend: the first must be left out of the text list,
    // the second gets the on-line mark.
    AddPlayer(200, "管理员");
    AddPlayer(5001, "老友");
    form = NameInputForm();
  }
  // The root still points at the files member, which is destroyed right after this body, so it is
  // reset here. The script goes back to 0 because it is global.
  ~NameInputFormTest() override {
    SetChineseType(0);
    DestroyGameSet();
    DestroyRole();
    DestroyOrgManager();
    DestroyPlayerManager();
    SetPrlRootForTests(nullptr);
  }
  static void AddPlayer(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = Gbk(utf8);
  }
  // Listings are dropped after each write, so that a file made after an earlier lookup is found.
  void Write(const std::string& path, const std::string& bytes) {
    dir.Write(path, bytes);
    files.ForgetListings();
  }
  void Open(std::uint8_t mode) {
    form->Open(Gbk("请输入收花的玩家姓名(可点选下拉按钮使用玩家名单)"), mode, [this](bool ok, const Bytes& text) {
      answers.push_back({ok, text});
    });
    MenuHandler()->ProcessQueues();
  }
  void DropDown() {
    form->DropDownButton->OnClick();
    MenuHandler()->ProcessQueues();
  }

  // Declared before files, which is built from its path; the order of these two members matters.
  test::TempDir dir;
  platform::GameFiles files;
  test::RecordingStageServices services;
  test::ToolkitScope scope;
  Tny_TextInputForm* form = nullptr;
  std::vector<std::pair<bool, Bytes>> answers;
};

TEST_F(NameInputFormTest, TheFriendFilesListNamesWithTheirOnLineState) {
  struct Case {
    const char* what;
    std::string frd, txt;
    std::vector<Bytes> texts, statuses;
    bool unreadableText = false;
  } const cases[] = {
      {"the binary file wins", fixture::FriendListFile({{"老友", false, 5001}, {"远方", false, 7}}),
       fixture::OldFriendText({"文本友"}), {Gbk("老友"), Gbk("远方")}, {Gbk("[上线中]"), ""}},
      {"the text file, a staff name and a 17-byte name left out", "",
       fixture::OldFriendText({"管理员", "abcdefghijklmnopq", "abcdefghijklmnop", "老友"}),
       {"abcdefghijklmnop", Gbk("老友")}, {"", Gbk("[上线中]")}},
      {"no file", "", "", {}, {}},
      {"a text file that cannot be read", "", "", {}, {}, true},
  };
  ASSERT_NE(form, nullptr);
  for (const Case& c : cases) {
    // Takes away what the last row left, as a leftover .frd would win over the next row's .txt. A
    // missing file is no error for remove.
    std::filesystem::remove(dir.path() / kPromptFriendFile);
    std::filesystem::remove(dir.path() / kPromptOldFriendFile);
    if (!c.frd.empty()) Write(kPromptFriendFile, c.frd);
    if (!c.txt.empty()) Write(kPromptOldFriendFile, c.txt);
    // A directory under the file's name: the path exists but cannot be read as a file, which must
    // give the notice. The row without any file gives none.
    if (c.unreadableText) std::filesystem::create_directories(dir.path() / kPromptOldFriendFile);
    files.ForgetListings();
    services.Notes.clear();
    Open(Tny_TextInputForm::kFriends);
    DropDown();
    EXPECT_EQ(services.NoteTexts(), c.unreadableText ? std::vector<Bytes>{Gbk("读档不完整")} : std::vector<Bytes>{})
        << c.what;
    // The list is made and shown even when it has no rows, as in the last two cases.
    ASSERT_TRUE(form->DropDown) << c.what;
    EXPECT_TRUE(form->DropDown->Visible) << c.what;
    EXPECT_EQ(form->DropDown->Texts, c.texts) << c.what;
    EXPECT_EQ(form->DropDown->Statuses, c.statuses) << c.what;
    EXPECT_EQ(form->DropDown->Left, form->Left + 200) << c.what;
    DropDown();
    EXPECT_FALSE(form->DropDown->Visible) << c.what << ": the second press closes the list";
    // Closed before the next round, which opens the same form with other files.
    form->Cancel();
  }
}

TEST_F(NameInputFormTest, TheOrganisationListAndTheAnswers) {
  Tqe_OrgManager& orgs = *OrgManager();
  orgs.OrgAt(orgs.AddOrg(40))->Name = Gbk("青龙会");
  orgs.OrgAt(orgs.AddOrg(41))->Name = Gbk("白虎堂");
  Open(Tny_TextInputForm::kOrganisations);
  EXPECT_TRUE(form->Visible);
  EXPECT_EQ(MenuHandler()->ModalWindow, form);
  DropDown();
  ASSERT_TRUE(form->DropDown);
  const std::vector<Bytes>& names = form->DropDown->Texts;
  EXPECT_NE(std::find(names.begin(), names.end(), Gbk("青龙会")), names.end());
  // The row is searched for, not assumed, so the test does not depend on the order in which the
  // list shows the organisations.
  const auto picked = std::find(names.begin(), names.end(), Gbk("白虎堂")) - names.begin();
  // Calls the pick handler as the list would, with the list's kind and the row's index.
  form->DropDown->OnPick(Tny_AirLightList::kTextInputDropDown, static_cast<std::int32_t>(picked));
  MenuHandler()->ProcessQueues();
  EXPECT_FALSE(form->DropDown->Visible);
  form->PressOK();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], std::make_pair(true, Gbk("白虎堂")));

  Open(Tny_TextInputForm::kOrganisations);
  // Text typed without any pick is a valid answer too.
  form->Editor->SetText("typed");
  std::uint16_t enter = 13;
  form->Editor->KeyDown(enter, 0);
  form->Open(Gbk("请输入欲合并组织的名称(可点选下拉按钮看组织清单)"), 2, [this](bool ok, const Bytes& text) {
    answers.push_back({ok, text});
  });
  form->Cancel();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[1], std::make_pair(true, Bytes("typed"))) << "Enter presses OK";
  // Cancel answers with false and an empty text, whatever the mode.
  EXPECT_EQ(answers[2], std::make_pair(false, Bytes()));
}

TEST_F(NameInputFormTest, APickInSimplifiedModeIsAnsweredAsStoredEvenAfterAnEdit) {
  const Bytes big5Name = "\xAA\xFC\xA4\xCD";  // a two-character name as the traditional list holds it
  Write(kPromptOldFriendFile, big5Name + "\r\n");
  // Script 0 shows the picked name converted but answers with the stored bytes, so the added "x"
  // is lost. Script 1 shows the stored bytes, and the edit counts: the answer ends in "x".
  for (const std::int32_t script : {0, 1}) {
    SetChineseType(script);
    answers.clear();
    Open(Tny_TextInputForm::kFriends);
    DropDown();
    // The list keeps the bytes of the file in both scripts; only the editor's text is converted.
    ASSERT_EQ(form->DropDown->Texts, std::vector<Bytes>{big5Name});
    form->Picked(0);
    EXPECT_EQ(form->Editor->Text, script == 0 ? Big5ToGb(big5Name) : big5Name) << script;
    form->Editor->SetText(form->Editor->Text + "x");
    form->Confirm();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].second, script == 0 ? big5Name : big5Name + "x") << script;
  }
}

}  // namespace
}  // namespace xv
