// The login and account replies: every refusal with its box and what follows it, the entry
// answers with their fields, the session end, passwords, names, card top-ups and referrals.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "client/data_checksums.h"
#include "core/data_checksum_rule.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "stage_test_fixture.h"
#include "support/client/game_install_writer.h"
#include "support/resources/resource_scope.h"

namespace xv {
namespace {

using namespace xv::literals;
using test::Le16;
using test::Le32;

using LoginReplies = test::StageTest;

struct RefusalCase {
  std::uint8_t code;
  std::string_view text;
  bool endsSession;
};

TEST_F(LoginReplies, EveryRefusalShowsItsTextAndGoesOn) {
  const RefusalCase cases[] = {
      {1, "账号登录错误"_gbk, false},
      {2, "用户名不存在"_gbk, false},
      {3, "账号或密码太简单,请重新输入"_gbk, false},
      {8, "密码错误"_gbk, false},
      {11, "帐号密码错误"_gbk, true},
      {15, "帐号已有人使用"_gbk, false},
      {16, "账号封停,不能登录"_gbk, false},
      {17, "同一ip登陆帐号数超过阀值"_gbk, false},
      {20, "客户端版本与服务器版本不匹配！"_gbk, true},
      {25, "连接不到服务器"_gbk, true},
      {30, "连接不到服务器"_gbk, false},
  };
  for (const RefusalCase& c : cases) {
    SetUp();
    windowCloses = 0;
    ctrl->ConnectPending = true;
    ctrl->HandleLoginResult(Bytes(1, '\0') + static_cast<char>(c.code));
    EXPECT_FALSE(ctrl->ConnectPending);
    EXPECT_EQ(services.LoginLastError, c.code);
    ASSERT_EQ(services.Boxes.size(), 1u) << int(c.code);
    EXPECT_EQ(services.Boxes.back(), c.text);
    EXPECT_EQ(windowCloses, 0) << "closes only when the box is closed";
    services.CloseBox();
    EXPECT_EQ(windowCloses, c.endsSession ? 1 : 0) << int(c.code);
    EXPECT_EQ(ctrl->ServerEndedSession, c.endsSession);
    EXPECT_EQ(services.Calls("reenableLogin"), c.endsSession ? 0 : 1);
    services.Boxes.clear();
    services.Log.clear();
    services.LoginLastError.reset();
  }
}

TEST_F(LoginReplies, RealNameAnswers) {
  ctrl->HandleLoginResult(Bytes("\x00\x07", 2));
  EXPECT_EQ(services.Calls("openRealNameWindow"), 1);
  EXPECT_TRUE(services.Boxes.empty());
  ctrl->HandleLoginResult(Bytes("\x00\x32", 2));  // 50: wait again
  EXPECT_TRUE(ctrl->ConnectPending);
  EXPECT_EQ(services.Calls("closeRealNameWindow"), 1);
  ctrl->HandleLoginResult(Bytes("\x00\x38", 2));  // 56: back to the window
  EXPECT_EQ(services.Boxes.back(), "身份证信息已被注册"_gbk);
  services.CloseBox();
  EXPECT_EQ(services.Calls("refocusRealNameWindow"), 1);
  ctrl->HandleLoginResult(Bytes("\x00\x34", 2));  // 52: under age
  EXPECT_TRUE(ctrl->ServerEndedSession);
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);
  // Unknown refusal codes change nothing more.
  services.Boxes.clear();
  ctrl->HandleLoginResult(Bytes("\x00\x63", 2));
  EXPECT_TRUE(services.Boxes.empty());
}

Bytes Success(std::string_view marker, std::string_view rest) {
  Bytes body = "\x01" + Le32(77) + static_cast<char>(marker.size());
  body.append(marker);
  body.append(rest);
  return body;
}

Bytes CharacterRest(std::string_view name, std::uint32_t id, std::string_view tail) {
  Bytes r(1, static_cast<char>(name.size()));
  r.append(name);
  r += "ABCDEFG";
  r += Le32(id);
  r.append(tail);
  return r;
}

TEST_F(LoginReplies, OrdinaryEntrySendsTwoReportsThenEnters) {
  ReloadChecksumRule();
  test::ResourceScope resources;
  test::WriteChecksumDataFiles(resources.dir().path());
  ctrl->ConnectPending = true;
  // What the cross-server battles kept from the last login goes.
  ctrl->CrossServer.Games[0].CreatorId = 5;
  ctrl->CrossServer.Records[0].Key = 1;
  ctrl->CrossServer.SetSectName(1, 101, "x");
  ctrl->HandleLoginResult(Success("ok", CharacterRest("hero", 1234, "")));
  EXPECT_EQ(ctrl->CrossServer.FindGame(5), 0);
  EXPECT_EQ(ctrl->CrossServer.Records[0].Key, 0);
  EXPECT_FALSE(ctrl->CrossServer.SectName(1, 101));
  EXPECT_FALSE(ctrl->ConnectPending);
  EXPECT_TRUE(ctrl->LoggedIn);
  EXPECT_EQ(ctrl->OwnId, 1234u);
  EXPECT_EQ(ctrl->RoleName, "hero");
  EXPECT_EQ(Bytes(ctrl->RoleAttributes.begin(), ctrl->RoleAttributes.end()), "ABCDEFG");
  EXPECT_EQ(ctrl->CharacterCount, 1u);
  EXPECT_EQ(ctrl->CharacterSlot, 1u);
  EXPECT_TRUE(ctrl->FreeLoginBackground);
  EXPECT_EQ(services.NextStages, std::vector<std::uint8_t>{kStageWorld});
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  // Mode 2 before mode 1.
  EXPECT_EQ(sent[0].substr(0, 2), "\x74\x02");
  EXPECT_EQ(sent[0].size(), 2 + kChecksumReportSize);
  EXPECT_EQ(sent[1].substr(0, 2), "\x74\x01");
  EXPECT_EQ(sent[2], Bytes("\x19\x01", 2));  // enter step 1 with no name
  EXPECT_FALSE(ctrl->FirstLoginKindA || ctrl->FirstLoginKindB);
}

TEST_F(LoginReplies, ANewLoginForgetsThePreviousCharactersWeaponRecordsRankingAndHighCount) {
  ReloadChecksumRule();
  test::ResourceScope resources;
  test::WriteChecksumDataFiles(resources.dir().path());
  ctrl->AttributeWeapons[0][0] = 7;
  ctrl->AncientWeapons[39][0] = 7;
  ctrl->Families.BoxRanking[0].Player = "old";
  ctrl->Families.BoxRanking[0].Boxes = 3;
  ctrl->CombatExpHigh = 2;
  // The run's flags and the online time stay.
  ctrl->NoDrop = true;
  ctrl->Families.AuctionClosing = true;
  ctrl->HunterValue = 96;
  ctrl->HandleLoginResult(Success("ok", CharacterRest("hero", 1234, "")));
  EXPECT_EQ(ctrl->AttributeWeapons[0][0], 0);
  EXPECT_EQ(ctrl->AncientWeapons[39][0], 0);
  EXPECT_TRUE(ctrl->Families.BoxRanking[0].Player.empty());
  EXPECT_EQ(ctrl->Families.BoxRanking[0].Boxes, 0);
  EXPECT_EQ(ctrl->CombatExpHigh, 0);
  EXPECT_TRUE(ctrl->NoDrop);
  EXPECT_TRUE(ctrl->Families.AuctionClosing);
  EXPECT_EQ(ctrl->HunterValue, 96);
}

TEST_F(LoginReplies, AMissingDataFileStopsTheOrdinaryEntryAndNamesTheFile) {
  test::ResourceScope resources;
  test::WriteChecksumDataFiles(resources.dir().path());
  std::filesystem::remove(resources.dir().path() / "Dat" / "Item4.Dat");
  ctrl->HandleLoginResult(Success("ok", CharacterRest("hero", 1234, "")));
  // No report and no request for the world: the server's question is left as the game leaves it.
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(services.NextStages.empty());
  EXPECT_FALSE(ctrl->FreeLoginBackground);
  ASSERT_EQ(services.Boxes.size(), 1u);
  EXPECT_EQ(services.Boxes.front(), "do not find <Dat\\Item4.Dat>");
}

TEST_F(LoginReplies, AThreeByteSuccessOnlySetsTheCursor) {
  ctrl->ConnectPending = true;
  ctrl->HandleLoginResult("\x01xy");
  EXPECT_TRUE(ctrl->ConnectPending);
  EXPECT_FALSE(ctrl->LoggedIn);
  EXPECT_EQ(services.Log, std::vector<std::string>{"setCursorKind 0"});
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(LoginReplies, NewAccountAnswers) {
  // "*#": a name to skip, attributes, the own id; no kind byte when 12 bytes or fewer follow.
  const Bytes newRest = Bytes("\x03" "abc", 4) + "1234567" + Le32(99);
  ctrl->HandleLoginResult(Success("%&wen!elor*#", newRest));
  EXPECT_EQ(Bytes(ctrl->NewRoleAttributes.begin(), ctrl->NewRoleAttributes.end()), "1234567");
  EXPECT_EQ(ctrl->OwnId, 99u);
  EXPECT_TRUE(ctrl->FirstLoginKindA);
  EXPECT_EQ(services.Calls("hideLoginWindow"), 1);
  EXPECT_EQ(services.Calls("focusSetPasswords"), 1);
  EXPECT_TRUE(TakeSent().empty());
  // "*2": the same fields, then the new-role stage.
  ctrl->HandleLoginResult(Success("%&wen!elor*2", newRest + "\x02\x00"));
  EXPECT_EQ(services.Calls("leaveStage"), 1);
  // "*3": the character's name and fields.
  ctrl->HandleLoginResult(Success("%&wen!elor*3", CharacterRest("ming", 5, "")));
  EXPECT_TRUE(ctrl->FirstLoginKindB);
  EXPECT_EQ(ctrl->RoleName, "ming");
  EXPECT_EQ(ctrl->OwnId, 5u);
  // A rest cut short ends the message with a range error.
  EXPECT_THROW(ctrl->HandleLoginResult(Success("%&wen!elor*3", "\x09" "ab")), RangeError);
  EXPECT_THROW(ctrl->HandleLoginResult(Bytes(1, '\0')), RangeError);
  EXPECT_THROW(ctrl->HandleLoginResult(""), RangeError);
}

TEST_F(LoginReplies, SessionEnd) {
  ctrl->OwnId = 10;
  ctrl->HandleSessionEnd(Le32(11) + "\x02");
  EXPECT_EQ(services.Calls("removeCharacter 11"), 1);
  EXPECT_FALSE(ctrl->ServerEndedSession);
  EXPECT_TRUE(services.Boxes.empty());

  ctrl->HandleSessionEnd(Le32(10) + "\x05" + Le16(30));
  EXPECT_TRUE(ctrl->ServerEndedSession);
  EXPECT_EQ(services.Boxes.back(), Bytes("帐号被锁，请等待约"_gbk) + "30" + Bytes("分钟再执行游戏"_gbk));
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);
}

TEST_F(LoginReplies, SessionEndKind3InTheLoginStageOpensTheTopUp) {
  ctrl->ConnectPending = true;
  ctrl->HandleSessionEnd(Le32(0) + "\x03");
  EXPECT_FALSE(ctrl->ConnectPending);
  EXPECT_EQ(services.Calls("hideLoginWindow"), 1);
  EXPECT_EQ(services.Calls("openCardTopUp"), 1);
  EXPECT_TRUE(services.Boxes.empty());
}

TEST_F(LoginReplies, SessionEndOfAnUnknownKindResumesWhenItCan) {
  Settings().Options[kOptionAutoReconnect] = 1;
  services.ActivityToResume = true;
  ctrl->HandleSessionEnd(Le32(0) + "\x63");
  EXPECT_TRUE(ctrl->ResumeInProgress);
  EXPECT_EQ(windowCloses, 1);
  EXPECT_TRUE(services.Boxes.empty());
  // Resuming is decided once per run: the next one shows the kind.
  ctrl->HandleSessionEnd(Le32(0) + "\x64");
  EXPECT_EQ(services.Boxes.back(), "server connected broken. type: 100");
}

TEST_F(LoginReplies, PasswordReplies) {
  ctrl->HandlePasswordResult("\x01");
  EXPECT_EQ(services.Notes.back().first, "更改密码成功"_gbk);
  ctrl->HandlePasswordResult(Bytes(1, '\0'));
  EXPECT_EQ(services.Notes.back().first, "更改密码失败"_gbk);
  ctrl->FirstLoginKindB = true;
  ctrl->HandlePasswordResult("\x01");
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{Bytes("\x19\x01", 2)});
  EXPECT_EQ(services.NextStages.back(), kStageWorld);
  ctrl->FirstLoginKindA = true;
  ctrl->HandlePasswordResult("\x01");
  EXPECT_EQ(services.Calls("leaveStage"), 1);
  ctrl->HandlePasswordResult(Bytes(1, '\0'));
  EXPECT_EQ(services.Boxes.back(), "第一次设定密码失败，游戏即将结束"_gbk);
  // 2: the password record with the current and the two new passwords.
  ctrl->SetNewPassword("NEWPW");
  ctrl->SetNewSecondPassword("SECOND");
  ctrl->ResendLogin("acct", SecretText("OLD"));
  TakeSent();
  ctrl->HandlePasswordResult("\x02");
  const std::vector<Bytes> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], "\x14" + Le16(3) + "old" + Le16(5) + "newpw" + Le16(6) + "second");
  ctrl->HandlePasswordResult("\x05");
  EXPECT_EQ(services.Boxes.back(), "设定密码与原先密码相同,请重新设定"_gbk);
}

TEST_F(LoginReplies, NameCheckAndNewCharacter) {
  ctrl->CharacterCount = 1;
  ctrl->SendNewRoleName("second");
  EXPECT_EQ(ctrl->SecondRoleName, "second");
  EXPECT_EQ(ctrl->CharacterSlot, 2u);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x20\x02second"});
  ctrl->HandleNameCheck("\x01");
  EXPECT_EQ(services.Boxes.back(), "此名字已有人使用"_gbk);
  EXPECT_EQ(services.Calls("clearNewRoleBusy"), 1);
  EXPECT_TRUE(TakeSent().empty());
  services.CreateRecord = "RECORD";
  ctrl->HandleNameCheck(Bytes(1, '\0'));
  EXPECT_EQ(services.Calls("newRoleTakeName second"), 1);
  EXPECT_EQ(services.Calls("clearModalState"), 2);
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x19\x02RECORD"});
}

TEST_F(LoginReplies, RoleDeletedAndCardRecharge) {
  ctrl->HandleRoleDeleted("\x02");
  EXPECT_EQ(services.Notes.back().first, "删除角色失败"_gbk);
  ctrl->HandleRoleDeleted("\x01");
  services.CloseBox();
  EXPECT_EQ(windowCloses, 1);

  const Bytes card = "AB12345678";
  const Bytes recharge = Bytes(1, '\0') + Le32(300) + Le16(static_cast<std::uint16_t>(card.size())) + card;
  ctrl->HandleCardRecharge(recharge);  // ignored in the login stage
  services.Boxes.clear();
  ctrl->EnterStage(kStageWorld);
  ctrl->HandleCardRecharge(recharge);
  ASSERT_EQ(services.Boxes.size(), 1u);
  EXPECT_EQ(services.Boxes[0], Bytes("卡片<"_gbk) + "******5678" + Bytes(">充值完成！共充值了"_gbk) +
                                   "300" + Bytes("点"_gbk));
  ctrl->HandleCardRecharge("\x03" + Le32(0) + Le16(0));
  EXPECT_EQ(services.Boxes.back(), "卡已使用过"_gbk);
  int batch = 0;
  Services().batchTopUpWaiting = [] { return true; };
  Services().batchTopUpResult = [&](std::string_view c, int result) {
    EXPECT_EQ(c, card);
    batch = result + 1;
  };
  ctrl->HandleCardRecharge(recharge);
  EXPECT_EQ(batch, 1);
  EXPECT_EQ(services.Boxes.size(), 2u);
  EXPECT_THROW(ctrl->HandleCardRecharge(Bytes("\x00\x01", 2)), RangeError);
}

TEST_F(LoginReplies, ReferralPromptAndAnswers) {
  SetConstant("protocol.referral_prefixes", "XA,XB,XC,XD,XE,XF,XG");
  ReloadProtocolConstants();
  ctrl->HandleReferralPrompt(Le32(40) + Bytes(1, '\0'));
  EXPECT_TRUE(ctrl->ReferralAnswered);
  EXPECT_TRUE(services.Prompts.empty());
  ctrl->HandleReferralPrompt(Le32(40) + "\x01");
  ASSERT_EQ(services.Prompts.size(), 1u);
  EXPECT_EQ(services.Prompts[0], "请输入给你正式版游戏光碟的玩家ID"_gbk);
  // The prefix alone, or 0, asks again (the window stays open).
  services.PromptAnswer(true, "xa");
  services.PromptAnswer(true, "0");
  EXPECT_EQ(services.Prompts.size(), 3u);
  EXPECT_EQ(services.Calls("keepTextInputOpen"), 2);
  EXPECT_TRUE(TakeSent().empty());
  services.PromptAnswer(true, "xB123");
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x79" + Le32(123) + Le32(40 + ReferralAddend())});
  EXPECT_FALSE(ctrl->ReferralAnswered);
  // Cancelled: the account as a number, or nothing when it is none.
  ctrl->ResendLogin("555", SecretText("p"));
  TakeSent();
  ctrl->ReferralAnswer(false, "");
  EXPECT_EQ(TakeSent(), std::vector<Bytes>{"\x79" + Le32(555) + Le32(40 + ReferralAddend())});
  ctrl->ResendLogin("abc", SecretText("p"));
  TakeSent();
  ctrl->ReferralAnswer(false, "");
  EXPECT_TRUE(TakeSent().empty());
}

TEST_F(LoginReplies, ValueRequestsAreAnsweredWithTheLastValueDelivered) {
  Tqe_StageCtrl::RegisterLoginAndChatHandlers();
  auto receive = [this](const Bytes& body) {
    ctrl->HandleReceivedRecord(137, body);
    return TakeSent();
  };
  EXPECT_EQ(receive("\x02"), std::vector<Bytes>{"\x1A" + Le32(0)});  // none delivered yet
  EXPECT_TRUE(receive("\x01" + Le32(0x01020304)).empty());
  EXPECT_TRUE(receive("\x01" + Le32(77)).empty());
  EXPECT_EQ(receive("\x02"), std::vector<Bytes>{"\x1A" + Le32(77)});
  EXPECT_EQ(receive("\x02"), std::vector<Bytes>{"\x1A" + Le32(77)});
  // Other first bytes, and a value cut short, change and send nothing.
  EXPECT_TRUE(receive("\x03" + Le32(5)).empty());
  EXPECT_TRUE(receive("\x01\x05\x06").empty());
  EXPECT_EQ(receive("\x02"), std::vector<Bytes>{"\x1A" + Le32(77)});
}

TEST_F(LoginReplies, RegisteredHandlersReachTheDispatcherAndShortBodiesEndOnlyTheirMessage) {
  Tqe_StageCtrl::RegisterLoginAndChatHandlers();
  ctrl->OwnId = 10;
  ctrl->Commute().ReceiveQueue().push_back({5, Le32(10)});  // cut short: no kind byte
  ctrl->Commute().ReceiveQueue().push_back({21, Le32(10) + "nick"});
  ctrl->Tick();
  EXPECT_FALSE(ctrl->ServerEndedSession);
  ASSERT_FALSE(services.Notes.empty());
  EXPECT_EQ(services.Notes.back().first, Bytes("外号更改为 "_gbk) + "nick");
}

}  // namespace
}  // namespace xv
