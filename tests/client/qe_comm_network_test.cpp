// The connection against the scripted test server on the loopback interface.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/constants_config.h"
#include "core/protocol_constants.h"
#include "support/client/test_server.h"
#include "support/common/temp_dir.h"
#include "test_server/server_wire.h"

namespace xv {
namespace {

using test::FromHex;
using test::ParseRecordReport;

// Server commands take payloads as hex digits, so a literal such as 01 written before the result
// puts one raw byte in front of the text.
std::string Hex(std::string_view bytes) { return test_server::ToHex(bytes); }

// The test plays the stage controller: it installs the connect, close and error callbacks,
// sends the login on connect and runs the frame's flush.
class Network : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
    ASSERT_TRUE(server.Running());
    comm = std::make_unique<Tqe_Commute>();
    comm->SetHooks(CommuteHooks{[this] { return clock; }, [this] { return unthrottled; }});
    sender = std::make_unique<Tqe_MsgSender>(*comm);
    sender->SetLoginTexts("", "1.0.2.3");
    // Lets the client's frames run while the test waits on the server. Without this, WaitFor would
    // wait for a login that nobody sends, since connecting and flushing both happen inside Frame.
    server.SetPump([this] { Frame(); });
  }
  // The server is declared first and so destroyed last. Removing the pump here keeps it from
  // calling Frame once comm is gone.
  void TearDown() override { server.SetPump(nullptr); }

  // Events come first, so a connect or a received record is handled before this frame's sends.
  // Messages then go from the queues to the output buffer and from there to the socket, so a
  // message queued before the frame can leave within it.
  void Frame() {
    comm->PollEvents(1);
    comm->FlushSendQueues();
    comm->FlushOutputBuffers();
    clock += 20;
  }
  // Installs the callbacks before connecting, so no event is missed. Calling it again for a second
  // connection replaces any callbacks a test has set in between.
  void ConnectAndLogin(const std::string& host = "127.0.0.1") {
    comm->SetOnConnect([this] {
      // Clearing comes before the login, so messages left over in the queues do not follow it.
      // Bytes already framed in the output buffer are not touched.
      comm->ClearSendQueues();
      comm->Connected = true;
      sender->SendLoginRecord("abc12", "Secret Word");
    });
    comm->SetOnDisconnect([this] {
      ++closes;
      comm->Connected = false;
    });
    comm->SetOnError([this](platform::SocketErrorKind kind) { errors.push_back(kind); });
    comm->Connect(host, server.Port());
  }
  // Connects, logs in as the server's connection 1 and has the server accept.
  void LoggedIn() {
    // The ASSERT macros need a void function, and a failure here ends only this helper, not the
    // test that called it.
    ConnectAndLogin();
    ASSERT_FALSE(server.WaitFor("RECORD 1 1 ").empty());
    ASSERT_TRUE(server.Command("SEND 1 1 01" + Hex("ok")));
    ASSERT_TRUE(NextRecord());
    ASSERT_FALSE(comm->FirstPacketMode());
  }
  // Takes a waiting record at once and otherwise runs up to 250 frames, which is 5000 ms on the
  // fixture's clock. Giving up with nullopt keeps a missing reply from hanging the test.
  std::optional<ReceivedRecord> NextRecord(int frames = 250) {
    for (int i = 0; i < frames && !comm->HasReceivedRecords(); ++i) Frame();
    if (!comm->HasReceivedRecords()) return std::nullopt;
    return comm->TakeReceivedRecord();
  }
  // Tests the condition before each frame and once more after the last, so a condition that
  // already holds costs no frame and one met in the final frame still counts.
  template <typename Done>
  bool FrameUntil(Done done, int frames = 250) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }

  test::TestServer server;
  // The sender is built on *comm, so comm is declared first and outlives it when the fixture is
  // destroyed.
  std::unique_ptr<Tqe_Commute> comm;
  std::unique_ptr<Tqe_MsgSender> sender;
  std::uint32_t clock = 100000;
  bool unthrottled = true;
  int closes = 0;
  std::vector<platform::SocketErrorKind> errors;
};

TEST_F(Network, LoginIsByteExactAndTheReplyIsParsed) {
  ConnectAndLogin();
  const std::string accept = server.WaitFor("ACCEPT ");
  EXPECT_EQ(accept, "ACCEPT 1 127.0.0.1");
  const auto login = ParseRecordReport(server.WaitFor("RECORD 1 "));
  EXPECT_EQ(login.code, 1);
  // Each text follows a two-byte length, low byte first. The account abc12 becomes abc plus its
  // number padded to eight digits, 3 + 8 = 11 = 0B. The password is lowercased and loses its
  // space, giving 10 = 0A, and the version text has 7 characters.
  EXPECT_EQ(Hex(login.body), Hex(FromHex("00 0B 00") + "abc00000012" + FromHex("0A 00") + "secretword" +
                                 FromHex("07 00") + "1.0.2.3"));
  EXPECT_EQ(comm->GetPeerAddress(), "127.0.0.1");
  ASSERT_TRUE(server.Command("SEND 1 1 01" + Hex("ok")));
  const auto reply = NextRecord();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 1);
  EXPECT_EQ(reply->body, "\x01ok");
  EXPECT_FALSE(comm->FirstPacketMode());
}

TEST_F(Network, MessagesQueuedBeforeTheConnectAreDroppedUnlessAlreadyFramed) {
  unthrottled = false;
  comm->QueueMessage("\x06" "framed");
  comm->QueueMessage("\x06" "waiting");
  comm->FlushSendQueues();  // not connected: the first is framed and kept, the second waits
  EXPECT_EQ(comm->NormalQueue().size(), 1u);
  ConnectAndLogin();  // the connect callback empties the queues
  // The connect callback clears the queues but not the output buffer, so the framed message still
  // reaches the server.
  EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 6 ")).body, "framed");
  EXPECT_FALSE(server.WaitFor("RECORD 1 1 ").empty());
  EXPECT_TRUE(server.Quiet("RECORD 1 6 ", 100));
}

TEST_F(Network, ScriptedReplyAndKeepAlive) {
  // Scripts the server to answer code 170, which is the \xAA queued below, with a record of code
  // 60. The server reports that message as KEEPALIVE rather than as a RECORD.
  ASSERT_TRUE(server.Command("ON 170 60 " + Hex("pong")));
  LoggedIn();
  comm->QueueMessage("\xAA");
  EXPECT_EQ(server.WaitFor("KEEPALIVE"), "KEEPALIVE 1");
  const auto reply = NextRecord();
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->code, 60);
  EXPECT_EQ(reply->body, "pong");
}

TEST_F(Network, SeededAndSplitLoginReplies) {
  ConnectAndLogin();
  ASSERT_FALSE(server.WaitFor("RECORD 1 1 ").empty());
  ASSERT_TRUE(server.Command("SEND 1 5 " + Hex("refused")));  // a refusal keeps first-packet mode
  ASSERT_TRUE(NextRecord());
  EXPECT_TRUE(comm->FirstPacketMode());
  ASSERT_TRUE(server.Command("UNIT 1 5 1 " + Hex(std::string("\x01") + std::string(60, 'u'))));
  const auto split = NextRecord();
  ASSERT_TRUE(split);
  EXPECT_EQ(split->body, std::string("\x01") + std::string(60, 'u'));
  // Puts the client back into first-packet mode while the same socket stays open. The reset also
  // clears Connected, so the next line sets it again by hand.
  comm->ResetForRelogin();
  comm->Connected = true;
  ASSERT_TRUE(server.Command("SEEDED 1 4660 " + Hex("seeded")));
  const auto seeded = NextRecord();
  ASSERT_TRUE(seeded);
  // The server sends a seed here instead of a code, so the expected code is computed from 4660
  // with the server's own function.
  EXPECT_EQ(seeded->code, test_server::CodeFromSeed(4660));
  EXPECT_EQ(seeded->body, "seeded");
}

TEST_F(Network, SeveralPacketsInOneReadAndARecordOverManyReads) {
  LoggedIn();
  ASSERT_TRUE(server.Command("BATCH 1 10:0A0B 11: 12:" + Hex(std::string(400, 'z'))));
  // Declarators in one declaration are initialised from left to right, so a, b and c hold the
  // records in order of arrival.
  const auto a = NextRecord(), b = NextRecord(), c = NextRecord();
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->code, 10);
  EXPECT_EQ(a->body, "\x0A\x0B");
  EXPECT_EQ(b->code, 11);
  EXPECT_EQ(b->body, "");
  EXPECT_EQ(c->body, std::string(400, 'z'));

  ASSERT_TRUE(server.Command("PIECES 1 9 77 " + Hex(std::string(900, 'p'))));
  const auto pieces = NextRecord();
  ASSERT_TRUE(pieces);
  EXPECT_EQ(pieces->code, 77);
  EXPECT_EQ(pieces->body, std::string(900, 'p'));

  // Changes how the server writes from here on, so it has to come before the SEND it is meant to
  // slow down.
  ASSERT_TRUE(server.Command("TRICKLE 1 3 1"));
  ASSERT_TRUE(server.Command("SEND 1 78 " + Hex(std::string(200, 't'))));
  const auto trickled = NextRecord();
  ASSERT_TRUE(trickled);
  EXPECT_EQ(trickled->body, std::string(200, 't'));
  // A packet that has arrived only in part must wait for the rest and not be counted as an error.
  EXPECT_EQ(comm->ParseErrorCount(), 0u);
}

TEST_F(Network, LargeSendsLeaveTheRestForLaterFrames) {
  LoggedIn();
  const int count = 200;
  // 200 messages of 60001 bytes make about 12 MB, more than the system is expected to take in one
  // write. The fill letter cycles through a to z, so a lost or reordered message shows up as a
  // wrong first byte.
  for (int i = 0; i < count; ++i) comm->QueueMessage(std::string(1, '\x14') + std::string(60000, static_cast<char>('a' + i % 26)));
  comm->FlushSendQueues();
  EXPECT_FALSE(comm->OutputBuffer().empty());  // the system took only part of it
  for (int i = 0; i < count; ++i) {
    // Each wait also runs client frames, and those frames push out the remainder of the output
    // buffer.
    const auto r = ParseRecordReport(server.WaitFor("RECORD 1 20 ", 20000));
    ASSERT_EQ(r.body.size(), 60000u) << i;
    ASSERT_EQ(r.body[0], static_cast<char>('a' + i % 26)) << i;
  }
  EXPECT_TRUE(comm->OutputBuffer().empty());
}

TEST_F(Network, MalformedPacketsAreCountedAndTheConnectionReadsOn) {
  LoggedIn();
  for (const char* kind : {"noheader", "shortlen", "longlen", "flood"})
    ASSERT_TRUE(server.Command(std::string("MALFORMED 1 ") + kind));
  // Lengths that stop inside the header still give their records, with empty bodies.
  ASSERT_TRUE(FrameUntil([this] { return comm->ParseErrorCount() == 2 && comm->ReceiveQueue().size() == 2; }));
  for (int i = 0; i < 2; ++i) {
    const ReceivedRecord record = comm->TakeReceivedRecord();
    EXPECT_EQ(record.code, 9);
    EXPECT_EQ(record.body, "");
  }
  // An ordinary record after the malformed ones shows that the reader still finds packet
  // boundaries.
  ASSERT_TRUE(server.Command("SEND 1 33 " + Hex("fine")));
  const auto r = NextRecord();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->body, "fine");
  EXPECT_TRUE(comm->Connected);
  EXPECT_EQ(closes, 0);
}

TEST_F(Network, HeaderSelectorsFollowTheServer) {
  LoggedIn();
  ASSERT_TRUE(server.Command("SELECT 1 3 77"));
  const auto r = NextRecord();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->code, 153);
  EXPECT_EQ(comm->Selector().row, 3);
  EXPECT_EQ(comm->Selector().column, 77);
  // Sent after the selector has changed, so the server can read it only if both sides now use the
  // header at row 3, column 77. A mismatch would show up as BADPACKET.
  comm->QueueMessage("\x13nick");
  const auto nick = ParseRecordReport(server.WaitFor("RECORD 1 19 "));
  EXPECT_EQ(nick.body, "nick");
  EXPECT_TRUE(server.Quiet("BADPACKET", 50));
}

TEST_F(Network, CutConnectionIsReportedAsAClose) {
  LoggedIn();
  ASSERT_TRUE(server.Command("CUT 1"));
  ASSERT_TRUE(FrameUntil([this] { return closes == 1; }));
  EXPECT_FALSE(comm->Connected);
  EXPECT_FALSE(comm->ActiveSocket().IsOpen());
}

TEST_F(Network, DeliberateCloseSendsWhatIsStillQueued) {
  LoggedIn();
  // With the throttle on, eight messages of code 6 could not all leave in one frame, so their
  // arrival shows that Disconnect sends without waiting for it.
  unthrottled = false;
  for (int i = 0; i < 8; ++i) comm->QueueMessage("\x06" + std::to_string(i));
  comm->QueueMessage("\x02" "chat");
  comm->QueueMessage("\x05");
  comm->Disconnect();
  // The close callback has already run by the time Disconnect returns, with no frame in between.
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(server.WaitFor("RECORD 1 2 ").empty());
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 6 ")).body, std::to_string(i));
  EXPECT_FALSE(server.WaitFor("RECORD 1 5 ").empty());
  EXPECT_FALSE(server.WaitFor("CLOSED 1").empty());
}

TEST_F(Network, ShutdownSendsWhatIsStillQueued) {
  LoggedIn();
  unthrottled = false;
  sender->SendAddressReport();
  for (int i = 0; i < 5; ++i) comm->QueueMessage("\x09" + std::to_string(i));
  // Frame dereferences comm, so the pump has to go before comm is destroyed. The waits below then
  // run no client frames, and whatever arrives was sent during destruction.
  server.SetPump(nullptr);
  comm.reset();
  // The literal is split because the 1 that follows is a hex digit and would be read as part of
  // the escape.
  EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 2 ")).body, "\xFF" "127.0.0.1");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ParseRecordReport(server.WaitFor("RECORD 1 9 ")).body, std::to_string(i));
  EXPECT_FALSE(server.WaitFor("CLOSED 1").empty());
  EXPECT_EQ(closes, 0);  // no events into a controller that is going away
  sender.reset();
}

TEST_F(Network, HandOverToASecondLoopbackAddress) {
  LoggedIn();
  ASSERT_TRUE(server.Command("HANDOVER 1 777 127.0.0.2"));
  const auto handOver = NextRecord();
  ASSERT_TRUE(handOver);
  ASSERT_EQ(handOver->code, 50);
  // The last four bytes are 777 with the low byte first: 3 * 256 + 9, so 09 03 00 00. The host
  // text begins right after these five bytes.
  ASSERT_EQ(handOver->body.substr(0, 5), FromHex("43 09 03 00 00"));
  const std::string host = handOver->body.substr(5);
  EXPECT_EQ(host, "127.0.0.2");
  // The close of a hand-over only marks it pending; the frame loop then switches sockets.
  comm->SetOnDisconnect([this] { comm->TransferPending = true; });
  comm->Disconnect();
  ASSERT_TRUE(comm->TransferPending);
  comm->TransferMode = true;
  comm->TransferPending = false;
  // Both objects are reset before the new connect, since the second connection again starts with a
  // login and a reply read in first-packet mode.
  comm->ResetForRelogin();
  sender->ResetForRelogin();
  EXPECT_TRUE(comm->FirstPacketMode());
  ConnectAndLogin(host);
  EXPECT_EQ(server.WaitFor("ACCEPT 2"), "ACCEPT 2 127.0.0.2");
  EXPECT_FALSE(server.WaitFor("RECORD 2 1 ").empty());
  ASSERT_TRUE(server.Command("SEND 2 1 01" + Hex("ok")));
  ASSERT_TRUE(NextRecord());
  EXPECT_EQ(comm->GetPeerAddress(), "127.0.0.2");
  EXPECT_EQ(sender->NextActionSerial(), 1);  // every serial is 1 in transfer mode
}

TEST_F(Network, RefusedConnectIsAConnectError) {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The address was zero-initialised, so the port is 0 and the system picks a free one.
  // getsockname then reads back which port it was.
  ASSERT_EQ(::bind(probe, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  socklen_t size = sizeof a;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&a), &size);
  ::close(probe);  // nothing listens there now
  comm->SetOnError([this](platform::SocketErrorKind kind) { errors.push_back(kind); });
  // The port is stored in network byte order, while Connect takes it in host order.
  comm->Connect("127.0.0.1", ntohs(a.sin_port));
  // The refusal is reported through the error callback, so frames are run until it has been
  // called.
  ASSERT_TRUE(FrameUntil([this] { return !errors.empty(); }));
  EXPECT_EQ(errors[0], platform::SocketErrorKind::Connect);
  EXPECT_FALSE(comm->ActiveSocket().IsOpen());
  EXPECT_EQ(comm->GetPeerAddress(), "");
}

}  // namespace
}  // namespace xv
