// The message window as the stage controller's chat and system lines reach it: registered item
// links shown by name, unregistered ones dropped, notices queued; and the same from the
// scripted test server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/constants_config.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/protocol_constants.h"
#include "screens/qe_note_form.h"
#include "support/client/game_install_writer.h"
#include "support/client/test_server.h"
#include "support/resources/resource_scope.h"
#include "test_server/server_wire.h"
#include "ui/game_clock.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kBlade = 812;

Bytes Le32(std::uint32_t v) {
  Bytes out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

// An item link is five bytes with the id low byte first, so 812 (0x032C) gives 2C 03 01 00 03. The
// casts are needed because a braced list of char allows no narrowing from int.
Bytes Record(std::uint16_t id) {
  return Bytes{static_cast<char>(id & 0xFF), static_cast<char>(id >> 8), 1, 0, 3};
}

Bytes BladeName() { return Bytes("【刀】"_gbk); }

// Sets up what a chat line passes through: item table, window, stage services and message
// handlers. All of it is global, so it is reset before as well as after each test.
class NoteFormLines : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetStageServices();
    ResetItemTables();
    ItemTable[1].name.Assign("刀"_gbk);
    ItemTable[1].id = kBlade;
    ItemCount = 1;
    ItemIndexMap[kBlade] = 1;
    CreateNoteForm();
    ConnectNoteFormServices();
    // Id 500 is the one player this lookup knows, and Chat sends its lines from it; hence the Li
    // in the expected texts.
    Services().findPlayer = [](std::uint32_t id) -> std::optional<KnownPlayer> {
      if (id != 500) return std::nullopt;
      return KnownPlayer{"Li", "li", "", true};
    };
    ClearServerMessageHandlers();
    // Handlers are registered on the class, not on ctrl, so the server test can swap in another
    // controller without registering again.
    Tqe_StageCtrl::RegisterLoginAndChatHandlers();
    ctrl = std::make_unique<Tqe_StageCtrl>();
    ctrl->EnterStage(kStageLogin);
    ctrl->EnterStage(kStageWorld);
  }
  void TearDown() override {
    ctrl.reset();
    DestroyNoteForm();
    ResetStageServices();
    ResetItemTables();
    ClearServerMessageHandlers();
  }
  // A chat body is the channel byte, the sender id in four bytes, the link count with its records,
  // then text to the end. The caller passes links with the count byte already in front.
  static Bytes Chat(std::uint8_t channel, std::string_view links, std::string_view text) {
    return Bytes(1, static_cast<char>(channel)) + Le32(500) + Bytes(links) + Bytes(text);
  }

  std::unique_ptr<Tqe_StageCtrl> ctrl;
};

TEST_F(NoteFormLines, RegisteredLinksAreShownByName) {
  const Bytes marker = Bytes(1, '\0') + Record(kBlade);
  ctrl->HandleChat(Chat(1, "\x01" + Record(kBlade), "see " + marker + "!"));
  Tqe_NoteForm& form = *NoteForm();
  ASSERT_EQ(form.Log.LineCount(), 1);
  EXPECT_EQ(form.Log.Lines.back(), Bytes("<全>"_gbk) + "Li: see " + BladeName() + "!");
  EXPECT_EQ(form.Log.Records.back().senderId, 500);
  // A link the message did not register is dropped from the line.
  ctrl->HandleChat(Chat(1, Bytes(1, '\0'), "x" + marker + "y"));
  EXPECT_EQ(form.Log.Lines.back(), Bytes("<全>"_gbk) + "Li: xy");
  // A marker cut short at the end of the text stays out of the log's link table.
  ctrl->HandleChat(Chat(1, "\x01" + Record(kBlade), "z" + marker.substr(0, 4)));
  // The marker was cut to 4 of its 6 bytes; the line is still added as the third, just without the
  // name.
  EXPECT_EQ(form.Log.LineCount(), 3);
  EXPECT_EQ(form.Log.Lines.back().find(BladeName()), Bytes::npos);
}

TEST_F(NoteFormLines, SystemTextsAndNotices) {
  ctrl->HandleSystemText("\x03" "saved");
  EXPECT_EQ(NoteForm()->Log.Lines.back(), Bytes("系统讯息: "_gbk) + "saved");
  EXPECT_EQ(NoteForm()->Log.Records.back().kind, 12);
  ctrl->OwnId = 9;
  ctrl->HandleNicknameChange(Le32(9) + "Fox");
  ASSERT_EQ(NoteForm()->Notice.Queue.size(), 1u);
  EXPECT_EQ(NoteForm()->Notice.Queue.back().text, Bytes("外号更改为 "_gbk) + "Fox");
  // Without the window nothing is added and nothing fails.
  DestroyNoteForm();
  // TearDown calls DestroyNoteForm again after this, so destroying a window that is already gone
  // has to be harmless.
  EXPECT_NO_THROW(ctrl->HandleSystemText("\x03" "later"));
}

TEST_F(NoteFormLines, ChatWithLinksFromTheServer) {
  ClearConstants();
  ReloadProtocolConstants();
  test::ResourceScope resources;
  test::WriteChecksumDataFiles(resources.dir().path());
  test::TestServer server;
  ASSERT_TRUE(server.Running());
  ctrl = std::make_unique<Tqe_StageCtrl>();
  ctrl->EnterStage(kStageLogin);
  ctrl->ServerHost = "127.0.0.1";
  ctrl->ServerPort = server.Port();
  // Keeps the client running while the test waits on the server; FrameClock is moved by hand,
  // since no frame loop runs here.
  server.SetPump([this] {
    ctrl->Commute().PollEvents(1);
    ctrl->Tick();
    FrameClock += 20;
  });
  ctrl->ConnectAndLogin("abc12", SecretText("pw"));
  ASSERT_FALSE(server.WaitFor("RECORD 1 1 ").empty());
  const Bytes entry = "\x01" + Le32(1) + "\x02ok" + "\x04hero" + "ABCDEFG" + Le32(77);
  ASSERT_TRUE(server.Command("SEND 1 1 " + test_server::ToHex(entry)));
  // Waits for the client's answer to the entry record, so that the chat is not sent while it is
  // still entering.
  ASSERT_FALSE(server.WaitFor("RECORD 1 25 ").empty());
  const Bytes body = Chat(2, "\x01" + Record(kBlade), "buy " + Bytes(1, '\0') + Record(kBlade));
  ASSERT_TRUE(server.Command("SEND 1 4 " + test_server::ToHex(body)));
  ASSERT_TRUE(server.Command("SEND 1 20 " + test_server::ToHex("\x01news")));
  // The two records may need several rounds to arrive; the limit of 250 makes a lost one fail at
  // the check below instead of hanging.
  for (int i = 0; i < 250 && NoteForm()->Log.LineCount() < 2; ++i) {
    ctrl->Commute().PollEvents(1);
    ctrl->Tick();
    FrameClock += 20;
  }
  server.SetPump(nullptr);
  ASSERT_EQ(NoteForm()->Log.LineCount(), 2);
  EXPECT_EQ(NoteForm()->Log.Lines[0], Bytes("<仙>"_gbk) + "Li: buy " + BladeName());
  EXPECT_EQ(NoteForm()->Log.Lines[1], Bytes("每日公告: "_gbk) + "news");
}

}  // namespace
}  // namespace xv
