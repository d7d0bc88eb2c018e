// The stage controller's login and replies against the scripted test server on the loopback
// interface: login accepted, refusals, a server hand-over with its one re-login, a cut
// connection and the checksum request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/data_checksums.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "stage_test_fixture.h"
#include "support/client/game_install_writer.h"
#include "support/client/test_server.h"
#include "support/common/temp_dir.h"
#include "support/resources/resource_scope.h"
#include "test_server/server_wire.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::Le32;
using test::ParseRecordReport;

std::string HexOf(std::string_view bytes) { return test_server::ToHex(bytes); }

// The three 16-bit-length texts of a login record after its zero byte.
std::vector<Bytes> LoginFields(std::string_view body) {
  std::vector<Bytes> fields;
  std::size_t at = 1;
  while (at + 2 <= body.size()) {
    const std::size_t n = static_cast<std::uint8_t>(body[at]) | static_cast<std::uint8_t>(body[at + 1]) << 8;
    fields.emplace_back(body.substr(at + 2, n));
    at += 2 + n;
  }
  return fields;
}

class StageNetwork : public test::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    test::WriteChecksumDataFiles(resources.dir().path());
    ASSERT_TRUE(server.Running());
    Tqe_StageCtrl::RegisterLoginAndChatHandlers();
    ctrl->ServerHost = "127.0.0.1";
    ctrl->ServerPort = server.Port();
    server.SetPump([this] { Frame(); });
  }
  void TearDown() override {
    server.SetPump(nullptr);
    StageTest::TearDown();
  }
  void Frame() {
    ctrl->Commute().PollEvents(1);
    ctrl->Tick();
    FrameClock += 20;
  }
  template <typename Done>
  bool FrameUntil(Done done, int frames = 500) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  // Logs in as the server's connection 1; returns the login record's body.
  Bytes Login() {
    ctrl->ConnectAndLogin("abc12", SecretText("Pass Word"));
    EXPECT_TRUE(ctrl->ConnectPending);
    const auto login = ParseRecordReport(server.WaitFor("RECORD 1 1 "));
    EXPECT_FALSE(ctrl->ConnectPending);
    EXPECT_TRUE(ctrl->Commute().Connected);
    return login.body;
  }
  static Bytes CharacterEntry(std::uint32_t id) {
    return "\x01" + Le32(1) + "\x02ok" + "\x04hero" + "ABCDEFG" + Le32(id);
  }

  test::ResourceScope resources;
  test::TestServer server;
};

TEST_F(StageNetwork, LoginIsAcceptedAndTheWorldIsAskedFor) {
  const std::vector<Bytes> fields = LoginFields(Login());
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[1], "password");
  ASSERT_TRUE(server.Command("SEND 1 1 " + HexOf(CharacterEntry(4321))));
  const auto mode2 = ParseRecordReport(server.WaitFor("RECORD 1 116 "));
  EXPECT_EQ(mode2.body.substr(0, 1), "\x02");
  EXPECT_EQ(mode2.body.size(), 1 + kChecksumReportSize);
  EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 116 ")).body.substr(0, 1), "\x01");
  EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 25 ")).body, "\x01");
  EXPECT_TRUE(ctrl->LoggedIn);
  EXPECT_EQ(ctrl->OwnId, 4321u);
  EXPECT_FALSE(ctrl->Commute().FirstPacketMode());
}

TEST_F(StageNetwork, EveryRefusalIsShownAndTheConnectionStaysForTheNextTry) {
  Login();
  const std::pair<std::uint8_t, std::string_view> refusals[] = {
      {1, "账号登录错误"_gbk}, {2, "用户名不存在"_gbk}, {3, "账号或密码太简单,请重新输入"_gbk},
      {8, "密码错误"_gbk}, {15, "帐号已有人使用"_gbk}, {16, "账号封停,不能登录"_gbk},
      {17, "同一ip登陆帐号数超过阀值"_gbk}, {30, "连接不到服务器"_gbk}};
  for (const auto& [code, text] : refusals) {
    ASSERT_TRUE(server.Command("SEND 1 1 00" + HexOf(Bytes(1, static_cast<char>(code)))));
    ASSERT_TRUE(FrameUntil([&] { return !services.Boxes.empty(); }));
    EXPECT_EQ(services.Boxes.back(), text);
    services.Boxes.clear();
    services.CloseBox();
    // The next attempt goes over the same connection.
    ctrl->ResendLogin("abc12", SecretText("Other"));
    EXPECT_EQ(LoginFields(ParseRecordReport(server.WaitFor("RECORD 1 1 ")).body)[1], "other");
  }
  EXPECT_EQ(services.Calls("reenableLogin"), 8);
  // Refusals that end the session close the window once their box is closed.
  ASSERT_TRUE(server.Command("SEND 1 1 0014"));
  ASSERT_TRUE(FrameUntil([&] { return !services.Boxes.empty(); }));
  EXPECT_EQ(services.Boxes.back(), "客户端版本与服务器版本不匹配！"_gbk);
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);
  EXPECT_FALSE(server.WaitFor("CLOSED 1").empty());
}

TEST_F(StageNetwork, AHandOverLogsInOnceOnTheTransferSocket) {
  Login();
  ASSERT_TRUE(server.Command("SEND 1 1 " + HexOf(CharacterEntry(2000))));
  ASSERT_FALSE(server.WaitFor("RECORD 1 25 ").empty());
  // The message-family handler of message 50 sub-code 67 (a later subsystem) stores the ticket
  // and the host and closes the socket; here it is played by the test.
  RegisterServerMessageHandler(50, [this](Tqe_StageCtrl& c, std::string_view body) {
    if (body.size() < 5 || body[0] != 67) return;
    const std::string_view host = body.substr(5);
    if (!c.AcceptHandOverHost(host)) return;
    ticket = static_cast<std::uint32_t>(DWordOf(body.substr(1, 4)));
    c.Commute().ActiveSocket().Close();
  });
  int relogins = 0;
  const auto frameWithRelogin = [&] {
    // The main window's part of the frame: the transfer socket is used from the frame after
    // the close, and the one re-login follows.
    Tqe_Commute& connection = ctrl->Commute();
    if (connection.TransferMode && relogins == 0 && !connection.ActiveSocket().IsOpen()) {
      connection.ResetForRelogin();
      ctrl->MsgSender()->ResetForRelogin();
      ctrl->ConnectAndLogin(std::to_string(ctrl->OwnId), SecretText(ReloginPassword()));
      ++relogins;
    }
    if (connection.TransferPending) {
      connection.TransferMode = true;
      connection.TransferPending = false;
    }
  };
  server.SetPump([&] {
    frameWithRelogin();
    Frame();
  });
  // A host that is not an address or host name is refused whole.
  ASSERT_TRUE(server.Command("HANDOVER 1 99 127.0.0.2:1"));
  EXPECT_TRUE(server.Quiet("CLOSED 1", 300));
  EXPECT_EQ(ctrl->ServerHost, "127.0.0.1");
  ASSERT_TRUE(server.Command("HANDOVER 1 99 127.0.0.2"));
  ASSERT_FALSE(server.WaitFor("CLOSED 1").empty());
  EXPECT_TRUE(services.Boxes.empty());
  EXPECT_EQ(windowCloses, 0);
  EXPECT_EQ(server.WaitFor("ACCEPT 2 "), "ACCEPT 2 127.0.0.2");
  const std::vector<Bytes> fields = LoginFields(ParseRecordReport(server.WaitFor("RECORD 2 1 ")).body);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[1], ReloginPassword());
  EXPECT_EQ(relogins, 1);
  EXPECT_TRUE(ctrl->Commute().TransferMode);
  // After the transfer has completed, a cut is an ordinary loss of the connection.
  ctrl->Commute().TransferCompleted = true;
  ASSERT_TRUE(server.Command("CUT 2"));
  ASSERT_TRUE(FrameUntil([&] { return !services.Boxes.empty(); }));
  EXPECT_EQ(relogins, 1);
}

TEST_F(StageNetwork, ACutConnectionIsReportedAndEndsTheSession) {
  Login();
  ASSERT_TRUE(server.Command("CUT 1"));
  ASSERT_TRUE(FrameUntil([&] { return !services.Boxes.empty(); }));
  const Bytes box = services.Boxes.front();
  EXPECT_TRUE(box == "server connected broken. type: 12" || box == "网路传输中断，游戏即将结束"_gbk) << box;
  EXPECT_FALSE(ctrl->Commute().Connected);
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);
}

TEST_F(StageNetwork, TheChecksumRequestIsAnswered) {
  test::TempDir dir;
  Login();
  ASSERT_TRUE(server.Command("SEND 1 1 " + HexOf(CharacterEntry(5))));
  ASSERT_FALSE(server.WaitFor("RECORD 1 25 ").empty());
  ASSERT_TRUE(server.Command("SEND 1 142 00"));
  const auto answer = ParseRecordReport(server.WaitFor("RECORD 1 116 00"));
  ASSERT_EQ(answer.body.size(), 1 + kChecksumReportSize);
  EXPECT_EQ(answer.body.substr(1), ReportDataChecksums(0));
}

}  // namespace
}  // namespace xv
