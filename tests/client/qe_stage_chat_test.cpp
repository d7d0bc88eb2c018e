// The chat senders' bytes, the stage tick's order and timers, the walk throttle, and the
// connection events' decisions (hand-over, resume, boxes, error counts).
#include <gtest/gtest.h>

#include <string>

#include "client/qe_stage_login.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "stage_test_fixture.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::Le16;
using test::Le32;

using StageChat = test::StageTest;

// The whole sent list is compared at once, so the number and order of the messages count as well
// as their bytes. The plain channels share one layout: 0x02, a channel byte, the link block, the
// text. "hi" on the world channel is therefore 02 01 00 68 69.
TEST_F(StageChat, ChannelSendersCarryTheLinkBlock) {
  // With no chat input the link block is a zero count.
  ctrl->SendWorldChat("hi");
  ctrl->SendImmortalChat("a");
  ctrl->SendSectChat("b");
  ctrl->SendOrgChat("c");
  ctrl->SendTeamChat("d");
  // These two texts begin with a four-byte number that the caller has already packed. The sender
  // puts the link count in front of it, giving 02 0B 00, then Le32(7), then "e".
  ctrl->SendFlowerChat(Le32(7) + "e");
  ctrl->SendLanternChat(Le32(8) + "f");
  // A whisper has its own leading byte 0x03, and its number travels low byte first: 0x01020304
  // becomes 04 03 02 01, followed by the link count and the text.
  ctrl->SendWhisper(0x01020304, "g");
  // The lengths are spelled out because the bytes contain zeros, at which a plain C string would
  // end. Literals such as "\x00" "a" are split because a, b, c and d are hex digits and would
  // otherwise be read as part of the escape.
  const std::vector<Bytes> expected = {
      Bytes("\x02\x01\x00hi", 5), Bytes("\x02\x02\x00" "a", 4), Bytes("\x02\x04\x00" "b", 4),
      Bytes("\x02\x05\x00" "c", 4), Bytes("\x02\x06\x00" "d", 4),
      Bytes("\x02\x0B\x00", 3) + Le32(7) + "e", Bytes("\x02\x0D\x00", 3) + Le32(8) + "f",
      Bytes("\x03\x04\x03\x02\x01\x00" "g", 7)};
  EXPECT_EQ(TakeSent(), expected);
}

// Nearby chat carries a one-byte count, that many four-byte ids, the link count and the text. No
// ids give 04 00 00 "yo"; two ids give 04 02, Le32(5), Le32(6), 00 "x".
TEST_F(StageChat, NearbyChatAndSmallSenders) {
  ctrl->SendNearbyChat({}, "yo");
  ctrl->SendNearbyChat({5, 6}, "x");
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\x04\x00\x00yo", 5),
                                            Bytes("\x04\x02", 2) + Le32(5) + Le32(6) +
                                                Bytes(1, '\0') + "x"}));
  // 256 is the first id count that no longer fits its single byte. The call has to fail before
  // anything is queued, which the empty sent list confirms.
  EXPECT_THROW(ctrl->SendNearbyChat(std::vector<std::uint32_t>(256, 1), "x"), RangeError);
  EXPECT_TRUE(TakeSent().empty());
  ctrl->SendServiceChat("help");
  ctrl->SendHelpCall({9});
  // Six calls from here and the lines around it leave five messages: of the two answers, just one
  // is sent, as 7F 02.
  ctrl->AnswerMonthFee(false);
  ctrl->AnswerMonthFee(true);
  ctrl->SendNickname("nick");
  // The empty second argument adds no bytes, not even a terminator, so the message is 19 01 alone.
  ctrl->SendEnterWorld(1, "");
  EXPECT_EQ(TakeSent(), (std::vector<Bytes>{Bytes("\xC7\x04help", 6), "\x6D\x01" + Le32(9),
                                            Bytes("\x7F\x02", 2), Bytes("\x13nick", 5),
                                            Bytes("\x19\x01", 2)}));
  ctrl->SendSetPosition(10, 20, 3);
  ctrl->SendSceneChange(300, 40, 7, 50);
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Bytes("\x07\x01", 2) + Le16(10) + Le16(20) + "\x03");
  // Scene change: serial, map, x, y, kind.
  EXPECT_EQ(sent[1].substr(0, 1), "\x08");
  // The argument order differs from the byte order: 50 is passed last but is sent before the kind,
  // 7. Skipping five bytes passes over the leading 0x08 and the four-byte serial, whose value is
  // not checked here.
  EXPECT_EQ(sent[1].substr(5), Le16(300) + Le16(40) + Le16(50) + "\x07");
}

// The first name fills FirstRoleName and selects slot 1, and the same slot number follows 0x20 in
// the message.
TEST_F(StageChat, NewCharacterNamesGoToTheirSlot) {
  ctrl->SendNewRoleName("first");
  EXPECT_EQ(ctrl->FirstRoleName, "first");
  EXPECT_EQ(ctrl->CharacterSlot, 1u);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x20\x01" "first"});
}

// Logging out has to clear the controller's flag and the stored option as well as the password,
// since either one left set would still ask for an automatic login.
TEST_F(StageChat, LogoutWipesTheRememberedPassword) {
  Settings().Options[kOptionAutoReconnect] = 1;
  ctrl->SavedPassword = UnscrambleSavedPassword("SECRET");
  ctrl->AutoReconnect = 1;
  ctrl->SendLogout();
  EXPECT_TRUE(ctrl->SavedPassword.empty());
  EXPECT_EQ(ctrl->AutoReconnect, 0);
  EXPECT_EQ(Settings().Options[kOptionAutoReconnect], 0);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x05"});
  // One function both scrambles and unscrambles: applied twice it returns its input. That is why
  // the test can also use it to make the stored form from plain text.
  EXPECT_EQ(UnscrambleSavedPassword(UnscrambleSavedPassword("pass")), "pass");
  EXPECT_EQ(UnscrambleSavedPassword(""), "");
}

using StageTick = test::StageTest;

// The second of three messages makes its handler throw. The tick still has to deliver the third,
// set Ready and run the timers, so one bad message cannot stall the rest.
TEST_F(StageTick, MessagesAreHandledInArrivalOrderInsideTheCatchAll) {
  std::vector<int> order;
  RegisterServerMessageHandler(60, [&](Tqe_StageCtrl&, std::string_view body) {
    order.push_back(body[0]);
    if (body[0] == 2) throw RangeError("broken");
  });
  // Each entry is type 60 with a one-byte body, by which the handler tells the messages apart.
  // They are queued before the world stage is entered and must survive that step.
  for (char c : std::string("\x01\x02\x03", 3)) ctrl->Commute().ReceiveQueue().push_back({60, Bytes(1, c)});
  ctrl->EnterStage(kStageWorld);
  ctrl->Tick();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(ctrl->Ready);
  // The world stage's timers ran after the messages.
  EXPECT_EQ(services.Log, (std::vector<std::string>{"updateMusic", "sceneTick", "assistantTick"}));
}

TEST_F(StageTick, LoginConnectTimeOut) {
  ctrl->ConnectPending = true;
  ctrl->ConnectStartedAt = FrameClock;
  // The limit is exclusive: 50000 ms after the start nothing is shown yet, and one millisecond
  // later the box appears.
  FrameClock += 50000;
  ctrl->Tick();
  EXPECT_TRUE(services.Boxes.empty());
  FrameClock += 1;
  ctrl->Tick();
  ASSERT_EQ(services.Boxes, std::vector<Bytes>{"connecting fail"});
  EXPECT_TRUE(ctrl->ConnectFailureShown);
  // The connection is still overdue at this tick, so without a record that the failure was shown
  // every further tick would open another box.
  ctrl->Tick();
  EXPECT_EQ(services.Boxes.size(), 1u);
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);
  // A connection that comes after the box logs nothing in.
  ctrl->SendLogin();
  EXPECT_TRUE(TakeSent().empty());
  // Quit markers 0..19 end silently.
  SetUp();
  // 19 is the upper end of the silent range. With 50001 ms elapsed the timeout applies, but it
  // ends through quitWithoutMessage.
  ctrl->QuitMarker = 19;
  ctrl->ConnectPending = true;
  ctrl->ConnectStartedAt = FrameClock - 50001;
  ctrl->Tick();
  EXPECT_EQ(services.Calls("quitWithoutMessage"), 1);
}

TEST_F(StageTick, PlayTimeRemindersAndAddressReport) {
  ctrl->EnterStage(kStageWorld);
  ctrl->PlayTimeBase = static_cast<std::int32_t>(FrameClock);
  // The due time lies between the steps at 120000 and 180000 ms, so the report goes out at the
  // latter. It stays overdue for the remaining hours, yet must not be repeated.
  ctrl->AddressReportDue = FrameClock + 150000;
  const std::uint32_t start = FrameClock;
  // 471 calls, one minute apart, cover 7 hours 50 minutes but leave seven chat lines, so a
  // reminder is not repeated at each call. The sixth and seventh lines share their text.
  for (std::uint32_t t = 0; t <= 7 * 3600000 + 50 * 60000; t += 60000) {
    FrameClock = start + t;
    ctrl->RunStageTimers();
  }
  ASSERT_EQ(services.ChatLines.size(), 7u);
  EXPECT_EQ(services.ChatLines[0].text, "系统讯息: 坐在电脑前已一个小时了，该起来活动活动吧！"_gbk);
  EXPECT_EQ(services.ChatLines[5].text, "系统讯息: 明天再继续玩吧，我好想睡觉喔....."_gbk);
  EXPECT_EQ(services.ChatLines[6].text, services.ChatLines[5].text);
  EXPECT_EQ(services.ChatLines[0].kind, 12);
  EXPECT_EQ(services.ChatLines[0].senderId, -1);
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], Bytes("\x02\xFF", 2));  // once per entry; not connected: no address
}

TEST_F(StageTick, WalkThrottle) {
  ctrl->EnterStage(kStageWorld);
  services.OwnPosition = {100, 200};
  // A last walk 1000 ms ago is beyond the throttle, so the first request is sent at once and
  // starts the 600 ms wait measured below.
  ctrl->LastWalkTime = FrameClock - 1000;
  ctrl->RequestWalk(110, 210);
  EXPECT_EQ(TakeSent().size(), 1u);
  FrameClock += 100;
  ctrl->RequestWalk(120, 220);  // held back
  EXPECT_TRUE(ctrl->WalkPending);
  EXPECT_TRUE(TakeSent().empty());
  FrameClock += 500;  // exactly 600 ms after the last walk message: still held
  ctrl->SendPendingWalk();
  EXPECT_TRUE(TakeSent().empty());
  // The character moves while the request is held. The message sent at 601 ms must start from this
  // newer position, 105,205, and still lead to the held target, 120,220.
  services.OwnPosition = {105, 205};
  FrameClock += 1;
  ctrl->SendPendingWalk();
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 9), "\x06" + Le16(105) + Le16(205) + Le16(120) + Le16(220));
  EXPECT_FALSE(ctrl->WalkPending);
  // 0xFFFFFFFF in the first element means that no target is held; it must come back after sending
  // and after cancelling alike.
  EXPECT_EQ(ctrl->PendingWalk[0], 0xFFFFFFFFu);
  // A held request remembers its target as the next start; cancelling forgets it.
  FrameClock += 10;
  // Ten milliseconds after the last send the throttle holds this request, so there is something to
  // cancel.
  ctrl->RequestWalk(130, 230);
  ctrl->CancelPendingWalk();
  EXPECT_FALSE(ctrl->WalkPending);
  EXPECT_EQ(ctrl->PendingWalk[0], 0xFFFFFFFFu);
}

// A walk held from before the placement was meant for the old position. If it survived, it would
// be sent later and lead the character away from where it was just put.
TEST_F(StageTick, PlacingTheOwnCharacterForgetsAHeldWalk) {
  ctrl->EnterStage(kStageWorld);
  services.OwnPosition = {100, 200};
  ctrl->LastWalkTime = FrameClock;
  ctrl->RequestWalk(120, 220);  // held back by the throttle
  ASSERT_TRUE(ctrl->WalkPending);
  ctrl->SendSetPosition(10, 20, 3);
  EXPECT_FALSE(ctrl->WalkPending);
  EXPECT_EQ(ctrl->PendingWalk[0], 0xFFFFFFFFu);
  // 700 ms is past the throttle, so the silence of SendPendingWalk comes from the forgotten target
  // and not from the wait.
  FrameClock += 700;
  ctrl->SendPendingWalk();
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);  // the position report only
  EXPECT_EQ(sent[0][0], '\x07');
}

TEST_F(StageTick, DrawingTellsHoverChangesAndHandsTheHitOn) {
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  Tqe_MenuHandler& manager = *MenuHandler();
  Tqe_Label first, second;
  std::vector<std::string> told;
  first.OnMouseLeave = [&] { told.emplace_back("leave first"); };
  second.OnMouseEnter = [&] { told.emplace_back("enter second"); };
  // Setting both pointers by hand stands for a mouse that moved from the first label to the second
  // between two frames. Leaving must be told before entering.
  manager.PrevHit = &first;
  manager.Hit = &second;
  ctrl->BeginDrawStage();
  EXPECT_EQ(told, (std::vector<std::string>{"leave first", "enter second"}));
  EXPECT_EQ(manager.PrevHit, &second);
  // The hit is consumed by the draw: it becomes the previous hit, and the current one starts
  // empty.
  EXPECT_EQ(manager.Hit, nullptr);
  // Nothing is told while a left press is held, and a failing hover call stops nothing.
  manager.Hit = &first;
  manager.MouseFlags = kMouseLeftHeld;
  ctrl->BeginDrawStage();
  EXPECT_EQ(told.size(), 2u);
  // The hit is handed on even while the button is held.
  EXPECT_EQ(manager.PrevHit, &first);
  manager.MouseFlags = 0;
  manager.Hit = &second;
  second.OnMouseEnter = [] { throw RangeError("hover"); };
  EXPECT_NO_THROW(ctrl->BeginDrawStage());
  EXPECT_EQ(manager.PrevHit, &second);
  // The handler only points at the labels, which live on this test's stack, so the pointer is
  // cleared and the handler removed before they go out of scope.
  manager.PrevHit = nullptr;
  SetMenuHandler(nullptr);
}

using ConnectionEvents = test::StageTest;

// With a ticket held, the close belongs to the move to another server: no box, no closed window,
// and Connected stays true.
TEST_F(ConnectionEvents, AHandOverCloseOnlyMarksTheTransferPending) {
  ticket = 777;
  ctrl->Commute().Connected = true;
  ctrl->OnConnectionClosed();
  EXPECT_TRUE(ctrl->Commute().TransferPending);
  EXPECT_TRUE(ctrl->Commute().Connected);
  EXPECT_TRUE(services.Boxes.empty());
  EXPECT_EQ(windowCloses, 0);
  // Once the transfer completed, a close is an ordinary loss.
  ctrl->Commute().TransferCompleted = true;
  // The ticket is still 777 here; TransferCompleted alone turns the same event into a loss.
  ctrl->OnConnectionClosed();
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{"server connected broken. type: 12"});
  EXPECT_FALSE(ctrl->Commute().Connected);
}

TEST_F(ConnectionEvents, ClosesByCase) {
  // Unannounced, resuming applies: closes silently, once per run.
  Settings().Options[kOptionAutoReconnect] = 1;
  services.ActivityToResume = true;
  ctrl->OnConnectionClosed();
  EXPECT_TRUE(ctrl->ResumeInProgress);
  EXPECT_EQ(windowCloses, 1);
  EXPECT_TRUE(services.Boxes.empty());
  // Quit requested: the box even when resuming would apply.
  SetUp();
  services.Boxes.clear();
  // A requested quit takes precedence over resuming.
  ctrl->QuitRequested = true;
  ctrl->OnConnectionClosed();
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{"server connected broken. type: 12"});
  // Announced by message 5: the login stage reports, the world stage says nothing more.
  SetUp();
  services.Boxes.clear();
  services.ActivityToResume = false;
  ctrl->ServerEndedSession = true;
  ctrl->OnConnectionClosed();
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("网路传输中断，游戏即将结束"_gbk)});
  // Emptying the list lets the world stage's silence be checked apart from the login stage's box.
  services.Boxes.clear();
  ctrl->EnterStage(kStageWorld);
  ctrl->OnConnectionClosed();
  EXPECT_TRUE(services.Boxes.empty());
}

TEST_F(ConnectionEvents, TheFiftyFirstSendOrReceiveErrorEndsTheSession) {
  // Codes 1 and 2 share one counter: 25 rounds of both make 50, which is still tolerated, and the
  // next counted error opens the box.
  for (int i = 0; i < 25; ++i) {
    ctrl->OnConnectionError(1);
    ctrl->OnConnectionError(2);
  }
  ctrl->OnConnectionError(3);  // connect errors are not counted
  EXPECT_EQ(ctrl->SocketErrorCount, 50);
  EXPECT_TRUE(services.Boxes.empty());
  ctrl->OnConnectionError(2);
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("网路传输错误，游戏即将结束"_gbk)});
  SetUp();
  services.Boxes.clear();
  // Code 4 needs no count: its first occurrence ends the session, with a different text.
  ctrl->OnConnectionError(4);
  EXPECT_EQ(services.Boxes, std::vector<Bytes>{Bytes("网路传输中断，游戏即将结束"_gbk)});
}

TEST_F(ConnectionEvents, HandOverHostsAreParsedStrictly) {
  for (const char* good : {"127.0.0.2", "game-2.example.net", "localhost", "a1"})
    EXPECT_TRUE(ParseHandOverHost(good)) << good;
  // Digits and dots must form a proper four-part address and are not accepted as a name instead.
  // Empty parts, a leading hyphen, ports, spaces and slashes are refused too.
  for (const char* bad : {"", "300.1.1.1", "1.2.3", "1.2.3.4.5", "-a.b", "a..b", "host:80",
                          "a b", "a/b", "01234.1.1.1"})
    EXPECT_FALSE(ParseHandOverHost(bad)) << bad;
  // The explicit length of 16 keeps the zero byte and what follows it; without it the view would
  // end at "good.net", a valid name.
  EXPECT_FALSE(ParseHandOverHost(std::string_view("good.net\0bad.net", 16)));
  EXPECT_FALSE(ParseHandOverHost(std::string(254, 'a')));
  // Once hosts are configured, being well formed is no longer enough: the host must be listed.
  // Case and the space after the comma do not matter.
  SetConstant("network.handover_hosts", "127.0.0.2, Game.Example.Net");
  EXPECT_TRUE(ParseHandOverHost("game.example.net"));
  EXPECT_FALSE(ParseHandOverHost("127.0.0.3"));

  std::vector<std::string> logged;
  SetLogObserverForTests([&](LogChannel, std::string_view text) { logged.emplace_back(text); });
  ctrl->ServerHost = "127.0.0.1";
  // A refused host must leave ServerHost as it was.
  EXPECT_FALSE(ctrl->AcceptHandOverHost("127.0.0.3"));
  EXPECT_EQ(ctrl->ServerHost, "127.0.0.1");
  EXPECT_TRUE(ctrl->AcceptHandOverHost("127.0.0.2"));
  EXPECT_EQ(ctrl->ServerHost, "127.0.0.2");
  // The observer holds a reference to the local list, so it is removed before the list dies, and
  // ahead of the ASSERT below, which could leave the test early.
  SetLogObserverForTests(nullptr);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].find("127.0.0.3"), std::string::npos);  // the refused text is not echoed
  EXPECT_NE(logged[1].find("127.0.0.2"), std::string::npos);
}

}  // namespace
}  // namespace xv
