// The chat-line pop-up: its rows, the ignore and friend lists with their files in a temporary
// "prlfile" folder (the old text list converted), the copy of a line, and the duel invitation's
// rules and bytes.
#include "screens/ods_note_pop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "platform/game_path.h"
#include "screen_fixtures.h"
#include "screens/ods_ok_cancel_form.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "screens/qe_note_form.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int64_t kOwnId = 1234;
constexpr std::int32_t kNoteBob = 20001, kNoteAnn = 20002, kNoteStaff = 300;

Bytes NotePopLe32(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

Bytes ShortField(std::string_view text, std::size_t room) {
  Bytes out(1, static_cast<char>(text.size()));
  out += text;
  out.resize(room + 1, '\0');
  return out;
}

class NotePopTest : public ::testing::Test {
 protected:
  NotePopTest() : files(dir.path()) {
    SetPrlRootForTests(&files);
    CreateGameSet();
    ctrl = &CreateStageCtrl({});
    ctrl->EnterStage(kStageLogin);
    NoteFormHooks& h = NoteFormServices();
    h = {};
    h.onlinePlayerName = [this](std::int32_t id) -> std::optional<Bytes> {
      const auto it = online.find(id);
      if (it == online.end()) return std::nullopt;
      return it->second;
    };
    h.ownId = [] { return kOwnId; };
    h.ownMapId = [this] { return map; };
    h.ownParty = [this] { return party; };
    h.setClipboardText = [this](std::string_view text) { clipboard = Bytes(text); };
    h.isMerchantOnMap = [this](std::int32_t) { return merchant; };
    h.inviteToDuelByName = [this](std::string_view name) { invited.emplace_back(name); };
    note = &CreateNoteForm();
  }
  ~NotePopTest() override {
    DestroyNoteForm();
    DestroyStageCtrl();
    DestroyGameSet();
    NoteFormServices() = {};
    SetPrlRootForTests(nullptr);
  }

  std::string File(const std::string& name) const {
    std::ifstream in(dir.path() / "prlfile" / name, std::ios::binary);
    if (!in) return "(none)";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir.path() / "prlfile" / name); }
  std::vector<Bytes> Notes() const { return services.NoteTexts(); }
  std::vector<Bytes> TakeSent() {
    return test::TakeSent(ctrl->Commute());
  }
  void Choose(std::int32_t row, std::int32_t sender) {
    note->PopupSenderId = sender;
    pop.ChooseRow(row);
  }

  test::TempDir dir;
  platform::GameFiles files;
  test::ScreensScope scope;
  test::RecordingStageServices services;
  Tqe_StageCtrl* ctrl = nullptr;
  Tqe_NoteForm* note = nullptr;
  TOds_NotePop pop;
  std::map<std::int32_t, Bytes> online{{kNoteBob, "Bob"}, {kNoteAnn, Bytes("安妮"_gbk)}, {kNoteStaff, "Staff"}};
  std::int32_t map = 1000;
  std::optional<NotePopParty> party;
  bool merchant = false;
  Bytes clipboard;
  std::vector<Bytes> invited;
};

TEST_F(NotePopTest, RowsByTheirClickRectangles) {
  const std::int32_t l = pop.Left, t = pop.Top;
  const struct {
    std::int32_t x, y, row;
  } points[] = {{l + 7, t + 12, 1},  {l + 87, t + 30, 1}, {l + 88, t + 30, 0}, {l + 6, t + 30, 0},
                {l + 7, t + 31, 2},  {l + 7, t + 102, 5}, {l + 7, t + 103, 0}, {l + 7, t + 11, 0}};
  for (const auto& p : points) EXPECT_EQ(pop.RowAt(p.x, p.y), p.row) << p.x - l << "," << p.y - t;
}

// Ignoring: the record file written (id, name cut on a character), the settings' list after it;
// a second time "already set"; a player gone or a line without a sender does nothing.
TEST_F(NotePopTest, IgnoreListFileRoundTrip) {
  online[kNoteAnn] = Bytes("安妮安妮安妮安妮乙"_gbk);  // 18 bytes: cut to 16
  Choose(1, kNoteBob);
  Choose(1, kNoteAnn);
  const Bytes expected = Bytes("\x02\x00", 2) + NotePopLe32(kNoteBob) + ShortField("Bob", 16) + NotePopLe32(kNoteAnn) +
                         ShortField("安妮安妮安妮安妮"_gbk, 16);
  EXPECT_EQ(File("xv0000001234.stp"), expected);
  EXPECT_EQ(GameSet()->IgnoreIds, (std::vector<Bytes>{"20001", "20002"}));
  Choose(1, kNoteBob);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("已经设定过"_gbk)});
  EXPECT_EQ(File("xv0000001234.stp"), expected);
  Choose(1, 20009);  // no longer on line
  Choose(1, -1);     // a line without a sender
  EXPECT_EQ(File("xv0000001234.stp"), expected);
  // What the settings load at the next start.
  GameSet()->LoadStopList(kOwnId);
  EXPECT_EQ(GameSet()->IgnoreIds, (std::vector<Bytes>{"20001", "20002"}));
  bool damaged = true;
  const auto list = GameSet()->ReadIgnoreList(kOwnId, damaged);
  EXPECT_FALSE(damaged);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].name, Bytes("安妮安妮安妮安妮"_gbk));
}

TEST_F(NotePopTest, OldTextIgnoreListIsConvertedAndDeletedAfterTheWrite) {
  dir.Write("prlfile/xv0000001234.txt", "7*Old\r\n\r\n8*Older\r\nbroken line\r\n9*Lost\r\n");
  Choose(1, kNoteBob);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("读档不完整"_gbk)});
  EXPECT_FALSE(Exists("xv0000001234.txt"));
  EXPECT_EQ(File("xv0000001234.stp"), Bytes("\x03\x00", 2) + NotePopLe32(7) + ShortField("Old", 16) +
                                          NotePopLe32(8) + ShortField("Older", 16) + NotePopLe32(kNoteBob) +
                                          ShortField("Bob", 16));
  EXPECT_EQ(GameSet()->IgnoreIds, (std::vector<Bytes>{"7", "8", "20001"}));
}

// A record file whose count claims more than it holds and a name longer than its field.
TEST_F(NotePopTest, DamagedIgnoreRecordsAreReadOnlyAsFarAsTheyGo) {
  Bytes record = NotePopLe32(5) + ShortField("Five", 16);
  record[4] = 40;  // a length beyond the 16-byte field
  dir.Write("prlfile/xv0000001234.stp", Bytes("\x09\x00", 2) + record + "\x01\x02");
  bool damaged = false;
  const auto list = GameSet()->ReadIgnoreList(kOwnId, damaged);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, "5");
  EXPECT_EQ(list[0].name.size(), 16u);
  dir.Write("prlfile/xv0000001234.stp", "\x05");
  EXPECT_TRUE(GameSet()->ReadIgnoreList(kOwnId, damaged).empty());
}

TEST_F(NotePopTest, FriendListFileRoundTrip) {
  dir.Write("prlfile/xv00000001234.txt", "Old friend\r\n");
  GameSet()->FriendNames = {"Cid"};
  GameSet()->FriendMarks = {Bytes("“"_gbk)};
  GameSet()->FriendIds = {"30001"};
  Choose(2, kNoteStaff);  // staff: silently nothing
  EXPECT_FALSE(Exists("xv00000001234.frd"));
  Choose(2, kNoteBob);
  const Bytes zeros(21, '\0');
  EXPECT_EQ(File("xv00000001234.frd"), Bytes("\x02\x00", 2) + ShortField("“"_gbk, 2) + ShortField("Cid", 16) +
                                           NotePopLe32(30001) + zeros + ShortField("__", 2) +
                                           ShortField("Bob", 16) + NotePopLe32(kNoteBob) + zeros);
  EXPECT_FALSE(Exists("xv00000001234.txt"));
  EXPECT_EQ(GameSet()->FriendNames, (std::vector<Bytes>{"Cid", "Bob"}));
  EXPECT_EQ(GameSet()->FriendMarks.back(), "__");
  EXPECT_EQ(GameSet()->FriendIds.back(), "20001");
  Choose(2, kNoteBob);
  EXPECT_EQ(Notes(), std::vector<Bytes>{Bytes("已经设定过"_gbk)});
  // Loaded again, the friends come back from the record file.
  GameSet()->LoadFriendList(kOwnId);
  EXPECT_EQ(GameSet()->FriendNames, (std::vector<Bytes>{"Cid", "Bob"}));
}

// A write that fails (the folder is a file) leaves the settings' lists as they were.
TEST_F(NotePopTest, FailedWritesChangeNoList) {
  dir.Write("prlfile", "not a folder");
  Choose(1, kNoteBob);
  Choose(2, kNoteBob);
  EXPECT_TRUE(GameSet()->IgnoreIds.empty());
  EXPECT_TRUE(GameSet()->FriendNames.empty());
}

TEST_F(NotePopTest, CopyTakesTheLinesHistoryEntry) {
  note->AddChatLine("first line", 1, 0, kNoteBob);
  note->AddChatLine("second line", 1, 0, kNoteAnn);
  note->PopupLine = 1;
  Choose(5, kNoteAnn);
  EXPECT_EQ(clipboard, "second line");
  // Rows 3..5 wait while the cursor is busy.
  clipboard.clear();
  GameCursor()->Kind = 4;
  Choose(5, kNoteAnn);
  EXPECT_TRUE(clipboard.empty());
  GameCursor()->Kind = 0;
}

TEST_F(NotePopTest, DuelInvitationRules) {
  const Bytes invite = Bytes("\x9B\x14", 2) + NotePopLe32(kNoteBob);
  // Each case: its notice (empty: none), whether the invitation goes out, whether the party's
  // duel is asked by name.
  const struct {
    const char* what;
    std::int32_t map;
    std::optional<NotePopParty> party;
    bool merchant;
    std::string_view note;
    std::string_view question;  // empty: nothing asked nor sent
    bool byName;
  } cases[] = {
      {"a special map", 1742, std::nullopt, false, "特殊场景不能使用此指令"_gbk, "", false},
      {"a map without duels", 17108, std::nullopt, false, "此场景不能使用此指令"_gbk, "", false},
      {"alone", 1000, std::nullopt, false, "", "等待对方回应中"_gbk, false},
      {"alone on the arena", 2807, std::nullopt, false, "", "等待对方回应中，需扣除一张生死帖"_gbk, false},
      {"not the leader", 1000, NotePopParty{999, 2}, false, "你不是队长"_gbk, "", false},
      {"a merchant", 1000, NotePopParty{kOwnId, 2}, true, "无法与商人进行切磋"_gbk, "", false},
      {"a leader with members", 1000, NotePopParty{kOwnId, 2}, false, "", "", true},
      {"a leader alone", 1000, NotePopParty{kOwnId, 0}, false, "", "等待对方回应中"_gbk, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    map = c.map;
    party = c.party;
    merchant = c.merchant;
    services.Notes.clear();
    invited.clear();
    ctrl->Families.DuelInvitationSent = false;
    Choose(4, kNoteBob);
    const bool sent = !c.question.empty();
    if (TOds_OKCancelForm* ask = OdsOKCancelForm(); sent) {
      ASSERT_NE(ask, nullptr);
      EXPECT_EQ(ask->Caption, Bytes(c.question));
      EXPECT_FALSE(ask->OKButton->Visible);
      // Answered before the next case, which would replace (and so cancel) it.
      ask->Answer(true);
    }
    EXPECT_EQ(Notes(), c.note.empty() ? std::vector<Bytes>{} : std::vector<Bytes>{Bytes(c.note)});
    EXPECT_EQ(TakeSent(), sent ? std::vector<Bytes>{invite} : std::vector<Bytes>{});
    EXPECT_EQ(invited, c.byName ? std::vector<Bytes>{"Bob"} : std::vector<Bytes>{});
    EXPECT_EQ(ctrl->Families.DuelInvitationSent, sent);
  }
  // The waiting question cancelled or run out withdraws the invitation by its tag: the own, the
  // party's, the contest card's; OK and other tags send nothing.
  for (const std::int32_t tag : {0, 1, 2, 3}) CommandForm().CancelDuelInvitation(false, tag);
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x9B\x16", 2), Bytes("\x9B\x19", 2),
                                            Bytes("\xC1\x07\x02\x02\x00\x00\x00\x65", 8)}));
  CommandForm().CancelDuelInvitation(true, 0);
  EXPECT_TRUE(TakeSent().empty());
}

}  // namespace
}  // namespace xv
