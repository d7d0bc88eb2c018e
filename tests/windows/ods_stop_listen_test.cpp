// The friend, ignore and refuse list window: the list files under "prlfile" named by the own id,
// the old text lists read and replaced, the staff ids left out, the scroll of twelve rows, the
// friend marks, the refuse list's requests and answers, and a failed write keeping the window.
#include "windows/ods_stop_listen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/prl_files.h"
#include "client/qe_comm.h"
#include "client/qe_gameset.h"
#include "core/gbk_text.h"
#include "fixture_writers/body_writer.h"
#include "fixture_writers/friend_list_files.h"
#include "platform/cursor.h"
#include "platform/game_path.h"
#include "screens/qe_command_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/recording_stage_services.h"
#include "support/client/sent_records.h"
#include "support/common/temp_dir.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_text_input_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using fixture::Gbk;

// The file names written out in the tests contain this id padded with zeros, so changing it means
// changing them too.
constexpr std::int32_t kOwnCharacter = 1234;

// Builds the world the window needs around a temporary prlfile folder. Member order matters: files
// is constructed from dir, and sender from comm. The destructor takes the window down first and
// runs the menu queues while the game set, role and players still exist, then clears the hooks and
// the file root, which point into this object.
class StopListenTest : public ::testing::Test {
 protected:
  StopListenTest() : files(dir.path()) {
    SetPrlRootForTests(&files);
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    CreatePlayerManager();
    CreateRole().SetOwnId(kOwnCharacter);
    GameSetHooks hooks;
    // Looks a name up among the players added below. A name not found gives nullopt, which the
    // friends page turns into the id "0".
    hooks.onlinePlayerId = [](std::string_view name) -> std::optional<std::int32_t> {
      const Tqe_PlayerManager& players = *PlayerManager();
      const Tqe_Player* p = players.PlayerAt(players.IndexOfName(name));
      return p != nullptr ? std::optional<std::int32_t>(p->Id) : std::nullopt;
    };
    CreateGameSet(hooks);
    // Three kinds of player: the own character, one with a staff id (200), which the friend list
    // leaves out, and an ordinary one.
    AddPlayer(kOwnCharacter, "我");
    AddPlayer(200, "管理员");
    AddPlayer(5001, "老友");
  }
  ~StopListenTest() override {
    DestroyStopListen();
    MenuHandler()->ProcessQueues();
    DestroyGameSet();
    DestroyRole();
    DestroyPlayerManager();
    DestroyCommandForm();
    ServerListHooks() = {};
    SetPrlRootForTests(nullptr);
  }
  static void AddPlayer(std::int32_t id, std::string_view utf8) {
    Tqe_PlayerManager& players = *PlayerManager();
    players.PlayerAt(players.AddPlayer(id))->Name = Gbk(utf8);
  }
  // Takes a path in the game's backslash form and turns it into slashes for the temporary folder.
  // The listings are forgotten after the write, so that the lookup does not rest on one made
  // before the file existed.
  void Write(const std::string& gamePath, const std::string& bytes) {
    std::string path = gamePath;
    for (char& c : path)
      if (c == '\\') c = '/';
    dir.Write(path, bytes);
    files.ForgetListings();
  }
  std::optional<Bytes> Read(const std::string& gamePath) { return ReadPrlFile(gamePath, 1 << 20); }
  // Empties the queue as it reads, so a second call returns just the messages sent since the
  // first.
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  test::TempDir dir;
  platform::GameFiles files;
  test::RecordingStageServices services;
  test::ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(StopListenTest, TheFilesAreNamedByTheOwnIdInTheCharactersFolder) {
  // The two lists differ in padding as well as extension: 1234 becomes ten digits for .stp and
  // eleven for .frd.
  EXPECT_EQ(PrlFileName("xv", kOwnCharacter, 10, ".stp"), "prlfile\\xv0000001234.stp");
  EXPECT_EQ(PrlFileName("xv", kOwnCharacter, 11, ".frd"), "prlfile\\xv00000001234.frd");
  TOds_StopListen& w = OpenStopListen(2);
  EXPECT_EQ(w.TotalLines, 0);
  ASSERT_TRUE(w.CloseAndSave());
  // The length is given because a plain literal would end at its first zero byte.
  EXPECT_EQ(Read("prlfile\\xv00000001234.frd"), Bytes("\0\0", 2)) << "an empty friend list is its two count bytes";
}

TEST_F(StopListenTest, TheOldIgnoreTextIsReadAndReplacedOnClosing) {
  // Page 1 finds this text list when there is no .stp file yet; closing writes the .stp and
  // removes the text.
  Write("prlfile\\xv0000001234.txt", fixture::OldIgnoreText({{5001, "老友"}, {5002, "路人"}}));
  TOds_StopListen& w = OpenStopListen(1);
  EXPECT_EQ(w.Names, (std::vector<Bytes>{Gbk("老友"), Gbk("路人")}));
  EXPECT_EQ(w.Ids, (std::vector<Bytes>{"5001", "5002"}));
  ASSERT_TRUE(w.CloseAndSave());
  EXPECT_FALSE(Read("prlfile\\xv0000001234.txt")) << "the old text list is deleted";
  EXPECT_EQ(Read("prlfile\\xv0000001234.stp"), fixture::IgnoreListFile({{5001, "老友"}, {5002, "路人"}}));
  EXPECT_EQ(GameSet()->IgnoreIds, (std::vector<Bytes>{"5001", "5002"})) << "the settings take the list";
}

TEST_F(StopListenTest, FriendsWithStaffIdsAreLeftOutAndUnknownNamesGetIdZero) {
  Write("prlfile\\xv00000001234.frd", fixture::FriendListFile({{"管理员", true, 200}, {"老友", true, 5001}}));
  TOds_StopListen& w = OpenStopListen(2);
  EXPECT_EQ(w.FriendNames, std::vector<Bytes>{Gbk("老友")});
  // The rows run in order on one window, so each count includes the names added before it. The
  // staff name adds nothing, and the last name raises the count from 1 to 2. Where note is null,
  // the notices are not checked.
  struct Case {
    const char* typed;
    const char* note;  // nullptr: none
    std::size_t friends;
  } const cases[] = {
      {"  ", "姓名不能空白", 1}, {"老友", "已经设定过", 1}, {"管理员", nullptr, 1}, {"远方的朋友", nullptr, 2}};
  for (const Case& c : cases) {
    services.Notes.clear();
    w.AddByName(true, Gbk(c.typed));
    EXPECT_EQ(w.FriendNames.size(), c.friends) << c.typed;
    if (c.note != nullptr) {
      ASSERT_EQ(services.Notes.size(), 1u) << c.typed;
      EXPECT_EQ(services.Notes[0].first, Gbk(c.note)) << c.typed;
    }
  }
  EXPECT_EQ(w.FriendIds.back(), "0");
  w.ToggleMark(0);
  // An unset mark is two underscores, as many bytes as the two-byte GBK sign it replaces.
  EXPECT_EQ(w.FriendMarks[0], "__");
  w.ToggleMark(0);
  EXPECT_EQ(w.FriendMarks[0], "\xA1\xB0") << "toggled twice, the mark is back";
  ASSERT_TRUE(w.CloseAndSave());
  EXPECT_EQ(GameSet()->FriendNames, (std::vector<Bytes>{Gbk("老友"), Gbk("远方的朋友")}));
}

TEST_F(StopListenTest, ACutFileKeepsWhatWasReadWithANotice) {
  Bytes file = fixture::FriendListFile({{"老友", false, 5001}, {"路人", false, 0}}, 3);
  Write("prlfile\\xv00000001234.frd", file);
  TOds_StopListen& w = OpenStopListen(2);
  EXPECT_EQ(w.FriendNames.size(), 2u);
  // Both entries stay in the list even though the reading ends with the notice for an incomplete
  // file.
  ASSERT_FALSE(services.Notes.empty());
  EXPECT_EQ(services.Notes.back().first, Gbk("读档不完整"));
}

TEST_F(StopListenTest, TwelveRowsShowAndThirteenScrollOnce) {
  for (int count : {12, 13}) {
    std::string data;
    // Each record is a length byte of 2 and a two-letter name: "na", "nb" and so on.
    for (int i = 0; i < count; ++i) data += '\x02' + std::string("n") + char('a' + i);
    TOds_StopListen& w = OpenStopListen(3, data);
    EXPECT_EQ(w.TotalLines, count);
    // The second call must do nothing: 13 names over twelve rows allow a FirstLine of 1 at most,
    // and 12 names allow 0, which keeps the thumb at MinPos.
    w.ScrollDown();
    w.ScrollDown();
    EXPECT_EQ(w.FirstLine, count - 12) << count;
    EXPECT_EQ(w.Thumb->Top, count == 12 ? w.Thumb->MinPos : w.Thumb->MaxPos) << count;
    DestroyStopListen();
  }
}

TEST_F(StopListenTest, TheRefuseListAsksTheServerAndTakesItsAnswer) {
  TOds_StopListen& w = OpenStopListen(3, Bytes("\x02" "ab", 3));
  // The name has twelve characters, 24 bytes in GBK; the cut to 16 keeps eight whole characters.
  w.AddRefusedByName(true, Gbk("一个名字很长很长很长的人"));
  const std::vector<Bytes> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "\xA3\x04");
  EXPECT_EQ(sent[0].size(), 2u + 16u) << "the name cut to 16 bytes";
  // In an answer the first byte tells the request, 1 for adding and 2 for removing, and the second
  // whether it succeeded. The names are changed by the answer, so both requests are followed by
  // one here.
  w.RefuseListResult(Bytes("\x01\x01", 2));
  EXPECT_EQ(w.Names.size(), 2u);
  w.ChosenIndex = 0;
  w.RemoveRefusedConfirmed(true);
  // The literal is split because the letters a and b are hex digits and would otherwise be read as
  // part of the \x05 escape.
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("\xA3\x05" "ab", 4)});
  w.RefuseListResult(Bytes("\x02\x00", 2));
  EXPECT_EQ(services.Notes.back().first, Gbk("新增失败"));
  EXPECT_EQ(w.Names.size(), 2u);
  // An answer without its result byte must not upset the removal, which the complete answer after
  // it carries out.
  w.RefuseListResult(Bytes("\x02", 1));
  w.RefuseListResult(Bytes("\x02\x01", 2));
  EXPECT_EQ(w.Names.size(), 1u);
  EXPECT_EQ(w.Names[0], CutGbkText(Gbk("一个名字很长很长很长的人"), 16));
}

TEST_F(StopListenTest, TheCommandMenuOpensAPageOnlyWhileNoListIsOpen) {
  RegisterStopListen();
  TOds_StopListen& w = OpenStopListen(3, Bytes("\x02" "ab", 3));
  // The port is called directly, as the command menu would. With the refuse list open, asking for
  // page 1 must leave both its page and its names alone.
  CommandMenuPortSet().openStopListen(1);
  EXPECT_EQ(w.Page, 3);
  EXPECT_EQ(w.Names, std::vector<Bytes>{"ab"});
  DestroyStopListen();
  CommandMenuPortSet().openStopListen(2);
  ASSERT_NE(StopListenWindow(), nullptr);
  EXPECT_EQ(StopListenWindow()->Page, 2);
  CommandMenuPortSet() = {};
}

TEST_F(StopListenTest, RowsAreHoveredOverTheirNameAreaOrOnTheFriendsPageTheMarkToo) {
  const std::int32_t firstRowY = 80 + 4;
  // The height is fixed inside the first row, so x alone decides. On page 3 the name area runs
  // from 10 to 224, both included, and -1 means no row; on page 2 the mark at the left counts too,
  // from 0.
  struct Case {
    std::uint8_t page;
    std::int32_t x;
    std::int32_t entry;
  } const cases[] = {{3, 5, -1}, {3, 10, 0}, {3, 224, 0}, {3, 225, -1}, {2, 0, 0}, {2, 5, 0}};
  for (const Case& c : cases) {
    TOds_StopListen& w = OpenStopListen(c.page, Bytes("\x02" "ab", 3));
    // The friends page does not fill its rows from the data passed in, so it needs a name added
    // before there is a row to hover.
    if (c.page == 2) w.AddByName(true, "ab");
    EXPECT_EQ(w.HoveredEntry(c.x, firstRowY), c.entry) << int(c.page) << " " << c.x;
    DestroyStopListen();
  }
}

}  // namespace
}  // namespace xv
