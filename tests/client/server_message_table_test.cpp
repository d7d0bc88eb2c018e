/*
 * Checks the way of a server message from its code to a handler: the fixed route table says in
 * which form a code is called, handlers are registered per code in that form, and
 * DispatchToHandler joins the two and reports the outcome. The registry and the counts of dropped
 * messages are shared by the process, so the fixture clears them after each test. Most tests
 * dispatch directly and compare a trace of calls; the last one puts records into the receive queue
 * and lets the controller's tick work through them.
 */
#include "client/server_message_table.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/errors.h"
#include "support/core/log_capture.h"

namespace xv {
namespace {

class DispatcherTest : public ::testing::Test {
 protected:
  ~DispatcherTest() override { ClearServerMessageHandlers(); }

  // Registers a recording handler for every code whose form takes one.
  void RegisterAll() {
    // An int, because an 8-bit counter would wrap from 255 to 0 and the loop would not end.
    for (int c = 0; c < 256; ++c) {
      const auto code = static_cast<std::uint8_t>(c);
      // The form has to be followed here, since registering a handler in a form that the table
      // does not give the code throws.
      switch (RouteOf(code).form) {
        case HandlerForm::Body:
        case HandlerForm::Unlisted:
          RegisterServerMessageHandler(code, [this, code](Tqe_StageCtrl&, std::string_view body) {
            calls.push_back("body " + std::to_string(code) + " " + std::string(body));
          });
          break;
        case HandlerForm::CodeAndBody:
          RegisterServerCodeHandler(code, [this, code](Tqe_StageCtrl&, std::uint8_t got, std::string_view body) {
            // Keeps both the code it was registered for and the code it was called with, so "code
            // 198/198" shows that the right one is passed.
            calls.push_back("code " + std::to_string(code) + "/" + std::to_string(got) + " " + std::string(body));
          });
          break;
        // These take no handler of their own. Code 151 is chosen by its first body byte and gets
        // one handler for each of its ranges below.
        case HandlerForm::ByFirstByte:
        case HandlerForm::Ignored:
          break;
      }
    }
    for (Route151 r : {Route151::TextMessageResult, Route151::LotteryCard, Route151::LuckyNumber})
      RegisterServerMessage151(r, [this, r](Tqe_StageCtrl&, std::string_view body) {
        calls.push_back("151/" + std::to_string(static_cast<int>(r)) + " " + std::to_string(body.size()));
      });
  }

  Tqe_StageCtrl ctrl;
  std::vector<std::string> calls;
};

// Sorts all 256 codes by their form and pins the sets, so a changed row in the table shows up even
// if no message of that code is dispatched anywhere in these tests.
TEST_F(DispatcherTest, TheTableCoversEveryCodeOnce) {
  std::set<int> unlisted, ignored, withCode;
  for (int c = 0; c < 256; ++c) {
    const MessageRoute& r = RouteOf(static_cast<std::uint8_t>(c));
    if (r.form == HandlerForm::Unlisted) unlisted.insert(c);
    if (r.form == HandlerForm::Ignored) ignored.insert(c);
    if (r.form == HandlerForm::CodeAndBody) withCode.insert(c);
    // A code that can have a handler must carry its name, which is what the log prints when such a
    // message is dropped.
    if (r.form == HandlerForm::Body || r.form == HandlerForm::CodeAndBody) {
      EXPECT_FALSE(r.handler.empty()) << c;
    }
  }
  EXPECT_EQ(unlisted, (std::set<int>{137}));
  EXPECT_EQ(ignored.size(), 25u);
  EXPECT_TRUE(ignored.contains(0) && ignored.contains(200) && ignored.contains(208) && ignored.contains(254));
  EXPECT_EQ(withCode.size(), 44u);  // 198, 210..251, 253
  EXPECT_EQ(RouteOf(93).handler, "RecvNoticeMessage");
  EXPECT_EQ(RouteOf(252).handler, "HandleBattlefieldMessage");
  // Where a handler's own part names it, that name holds.
  EXPECT_EQ(RouteOf(180).handler, "HandleOrgHallMessage");
  EXPECT_EQ(RouteOf(186).handler, "HandleShip");
  EXPECT_EQ(RouteOf(144).handler, "HandleList144");
  EXPECT_EQ(RouteOf151(Route151::TextMessageResult).handler, "HandleTextMessageResult");
}

// Includes codes at the edges of the form that also passes the code: 210 and 251 are in it, while
// 209 and 252 next to them get the body only. An empty body is handled like any other.
TEST_F(DispatcherTest, EachCodeReachesItsHandlerInItsCallForm) {
  RegisterAll();
  EXPECT_EQ(DispatchToHandler(ctrl, 3, ""), DispatchOutcome::Handled);
  DispatchToHandler(ctrl, 93, "notice");
  DispatchToHandler(ctrl, 252, "field");
  DispatchToHandler(ctrl, 198, "b");
  DispatchToHandler(ctrl, 210, "c");
  DispatchToHandler(ctrl, 251, "d");
  DispatchToHandler(ctrl, 253, "e");
  DispatchToHandler(ctrl, 209, "entry");
  DispatchToHandler(ctrl, 137, "later part");
  EXPECT_EQ(calls, (std::vector<std::string>{"body 3 ", "body 93 notice", "body 252 field", "code 198/198 b",
                                             "code 210/210 c", "code 251/251 d", "code 253/253 e",
                                             "body 209 entry", "body 137 later part"}));
}

// The byte picks one of three ranges: 1 to 10, 11 to 30 and 31 to 50. The cases take both ends of
// each. The handler receives the whole body with the choosing byte still in it, so 0A followed by
// "x" arrives as two bytes.
TEST_F(DispatcherTest, Code151ChoosesByBodyByte1) {
  RegisterAll();
  struct Case {
    std::string body;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {std::string(1, '\x01'), "151/0 1"}, {"\x0A" "x", "151/0 2"},       {std::string(1, '\x0B'), "151/1 1"},
      {std::string(1, '\x1E'), "151/1 1"}, {"\x1F" "yy", "151/2 3"},      {std::string(1, '\x32'), "151/2 1"},
  };
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_EQ(DispatchToHandler(ctrl, 151, c.body), DispatchOutcome::Handled);
    EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << HexDump(c.body);
  }
  calls.clear();
  // An empty body, 0, 51 and 255 lie outside the ranges. They reach no handler even though all
  // three are registered.
  for (const std::string& body : {std::string(), std::string(1, '\0'), std::string(1, '\x33'), std::string(1, '\xFF')})
    EXPECT_EQ(DispatchToHandler(ctrl, 151, body), DispatchOutcome::NoRange);
  EXPECT_TRUE(calls.empty());
}

// Ignored is different from dropped: there is no count, no log line and no answer in either send
// queue.
TEST_F(DispatcherTest, IgnoredCodesChangeNothing) {
  RegisterAll();
  test::LogCapture log;
  for (int c : {0, 12, 14, 15, 18, 25, 59, 65, 160, 163, 192, 193, 195, 196, 197, 200, 204, 208, 254}) {
    EXPECT_EQ(DispatchToHandler(ctrl, static_cast<std::uint8_t>(c), "abc"), DispatchOutcome::Ignored);
    EXPECT_EQ(DroppedMessageCount(static_cast<std::uint8_t>(c)), 0u);
  }
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log.Infos().empty());
  EXPECT_TRUE(ctrl.Commute().NormalQueue().empty());
  EXPECT_TRUE(ctrl.Commute().PriorityQueue().empty());
}

// Nothing is registered here, so a known code is dropped. Twelve messages give only two log lines,
// which keeps a frequent code from filling the log, while the count goes on.
TEST_F(DispatcherTest, CodesWithoutAHandlerAreDroppedAndCounted) {
  test::LogCapture log;
  for (int i = 0; i < 12; ++i) EXPECT_EQ(DispatchToHandler(ctrl, 180, "x"), DispatchOutcome::NoHandlerYet);
  EXPECT_EQ(DroppedMessageCount(180), 12u);
  ASSERT_EQ(log.Infos().size(), 2u);  // the 1st and the 10th
  EXPECT_NE(log.Infos()[0].find("message 180 (HandleOrgHallMessage) dropped"), std::string::npos) << log.Infos()[0];
  EXPECT_NE(log.Infos()[1].find("10 so far"), std::string::npos);
  // Code 137 is the unlisted one: without a handler it is reported as unknown, not as a listed
  // code that waits for its handler.
  EXPECT_EQ(DispatchToHandler(ctrl, 137, ""), DispatchOutcome::NotInTable);
  EXPECT_NE(log.Infos().back().find("unknown code"), std::string::npos);
  // 0x0C is 12 and falls into the second range, so the log names that range's handler.
  EXPECT_EQ(DispatchToHandler(ctrl, 151, "\x0C"), DispatchOutcome::NoHandlerYet);
  EXPECT_NE(log.Infos().back().find("HandleLotteryCardMessage"), std::string::npos);
  EXPECT_TRUE(log.Errors().empty());
  ClearServerMessageHandlers();
  EXPECT_EQ(DroppedMessageCount(180), 0u);
}

// A handler in the wrong form is refused at registration, not when the first message arrives: 198
// wants the code as well, 151 goes by its first byte, 12 is ignored and 30 takes the body only.
TEST_F(DispatcherTest, WiringMistakesAreRefused) {
  auto body = [](Tqe_StageCtrl&, std::string_view) {};
  auto withCode = [](Tqe_StageCtrl&, std::uint8_t, std::string_view) {};
  EXPECT_THROW(RegisterServerMessageHandler(198, body), std::logic_error);
  EXPECT_THROW(RegisterServerMessageHandler(151, body), std::logic_error);
  EXPECT_THROW(RegisterServerMessageHandler(12, body), std::logic_error);
  EXPECT_THROW(RegisterServerCodeHandler(30, withCode), std::logic_error);
  EXPECT_NO_THROW(RegisterServerCodeHandler(230, withCode));
  EXPECT_TRUE(HasServerMessageHandler(230));
  RegisterServerMessageHandler(30, body);
  // Registering an empty handler removes the one that was there.
  RegisterServerMessageHandler(30, nullptr);
  EXPECT_FALSE(HasServerMessageHandler(30));
}

TEST_F(DispatcherTest, TickHandsRecordsInOrderAndAFailureEndsOnlyItsMessage) {
  test::LogCapture log;
  RegisterServerMessageHandler(4, [this](Tqe_StageCtrl&, std::string_view body) {
    calls.push_back("chat " + std::string(body));
  });
  // The record queued for this code has three bytes, so the handler throws. The tick logs the code
  // and the bytes and goes on with the next record.
  RegisterServerMessageHandler(7, [](Tqe_StageCtrl&, std::string_view body) {
    if (body.size() < 9) throw RangeError("field past the end");
  });
  RegisterServerCodeHandler(222, [this](Tqe_StageCtrl&, std::uint8_t code, std::string_view) {
    calls.push_back("battle " + std::to_string(code));
  });
  // A handler may replace its own code's handler while it runs.
  RegisterServerMessageHandler(20, [this](Tqe_StageCtrl&, std::string_view) {
    // This removes the entry of the very handler that is running. The push after it still uses the
    // captured this, so the dispatcher must keep the closure alive until the call returns.
    RegisterServerMessageHandler(20, nullptr);
    calls.push_back("once");
  });
  auto& queue = ctrl.Commute().ReceiveQueue();
  queue.push_back({4, "a"});
  // The length is given explicitly, so the body is exactly the three bytes expected in the log as
  // "01 02 FE".
  queue.push_back({7, std::string("\x01\x02\xFE", 3)});
  queue.push_back({222, ""});
  queue.push_back({20, ""});
  // By now code 20 has no handler, so this record is dropped, which is no error; "once" appears a
  // single time and the error list holds only message 7.
  queue.push_back({20, ""});
  queue.push_back({4, "b"});
  ctrl.Tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"chat a", "battle 222", "once", "chat b"}));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("message 7"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("01 02 FE"), std::string::npos) << log.Errors()[0];
  EXPECT_FALSE(ctrl.Commute().HasReceivedRecords());
}

}  // namespace
}  // namespace xv
