// The stage controller's handlers of the login and account replies (codes 1, 5, 22, 37, 54, 137,
// 146, 148) and of the chat lines and system texts (codes 4, 19, 20, 21). Bodies are read through
// a checked cursor: a body too short for its fields ends its own message with RangeError.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "client/data_checksums.h"
#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_frame.h"
#include "client/qe_game.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/qe_stage_login.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/code_convert.h"
#include "core/date_time.h"
#include "core/dgl_dirty_word.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_link.h"
#include "core/protocol_constants.h"
#include "core/qe_util.h"
#include "core/xv_log.h"

namespace xv {
namespace {

using namespace xv::literals;

// The login-failure boxes: what to show for body byte 2 and what follows the box.
enum class AfterBox { ReenableLogin, CloseSession, RealNameWindow, CloseAndDisconnect };
// One row pairs a refusal code with its box text and follow-up. HandleLoginResult scans the rows
// for a matching code, so codes must stay unique: a second row with the same code would bring up a
// second box.
struct LoginFailure {
  std::uint8_t code;
  std::string_view text;
  AfterBox after;
};

// A code without a row brings up no box. The array length is written out, so it has to grow with a
// new row; a length larger than the list would add rows with code 0 and an empty text. Codes 25
// and 30 share a text but differ in what follows: 25 ends the session, 30 gives the login back.
constexpr std::array<LoginFailure, 17> kLoginFailures = {{
    {1, "账号登录错误"_gbk, AfterBox::ReenableLogin},
    {2, "用户名不存在"_gbk, AfterBox::ReenableLogin},
    {3, "账号或密码太简单,请重新输入"_gbk, AfterBox::ReenableLogin},
    {8, "密码错误"_gbk, AfterBox::ReenableLogin},
    {11, "帐号密码错误"_gbk, AfterBox::CloseSession},
    {15, "帐号已有人使用"_gbk, AfterBox::ReenableLogin},
    {16, "账号封停,不能登录"_gbk, AfterBox::ReenableLogin},
    {17, "同一ip登陆帐号数超过阀值"_gbk, AfterBox::ReenableLogin},
    {20, "客户端版本与服务器版本不匹配！"_gbk, AfterBox::CloseSession},
    {25, "连接不到服务器"_gbk, AfterBox::CloseSession},
    {30, "连接不到服务器"_gbk, AfterBox::ReenableLogin},
    {51, "您所提供的认证资讯不规范"_gbk, AfterBox::RealNameWindow},
    {52, "很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。"_gbk,
     AfterBox::CloseAndDisconnect},
    {53, "账号信息错误"_gbk, AfterBox::CloseAndDisconnect},
    {54, "您已有身份证信息"_gbk, AfterBox::CloseAndDisconnect},
    {55, "您所提供的认证资讯不规范"_gbk, AfterBox::RealNameWindow},
    {56, "身份证信息已被注册"_gbk, AfterBox::RealNameWindow},
}};

// These markers are matched byte for byte against the counted string in a successful login reply.
// A reply whose marker equals none of the three is taken as an existing character entering the
// world.
constexpr std::string_view kMarkerNewAccount = "%&wen!elor*#";
constexpr std::string_view kMarkerNoCharacter = "%&wen!elor*2";
constexpr std::string_view kMarkerNoPasswords = "%&wen!elor*3";

// The recharge result code is the index, so the order of the texts is part of the protocol: result
// 3 picks the fourth entry. A result of 9 or more lies past the end and shows nothing.
constexpr std::array<std::string_view, 9> kRechargeTexts = {
    "",  // 0 is formatted with the card and the points
    "卡片资料错误，请重新输入"_gbk, "卡号或密码错误"_gbk, "卡已使用过"_gbk,
    "卡片资料错误，请重新输入"_gbk, "充值失败"_gbk, "非指定卡号"_gbk,
    "卡号类别错误"_gbk, "操作太快"_gbk,
};

// The values index ServerKindFlags, and the wire numbers are one higher: byte 3 in a login reply
// stands for kServerKindC, index 2.
enum ServerKind : std::size_t { kServerKindA = 0, kServerKindB = 1, kServerKindC = 2, kServerKindD = 3 };

// Raises one flag and leaves the others as they are, so a flag raised by an earlier login is not
// lowered here. Without a main form the call does nothing.
void SetServerKind(std::size_t flag) {
  if (TForm1* form = Form1()) form->ServerKindFlags[flag] = 1;
}

Bytes Decimal(std::int64_t value) { return std::to_string(value); }

// Changes letters in place and keeps the length, so a position in the result is the same position
// in the input. HandleChat relies on it for censoring and ReferralAnswer for comparing prefixes.
Bytes AsciiUpper(std::string_view text) {
  Bytes out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<std::uint8_t>(out[i]);
    if (b >= 0x80) {
      // In GBK a trail byte can have the value of an ASCII letter, such as 0x61. Without this skip
      // it would be changed to 0x41, which turns the pair into another character.
      ++i;  // the trail byte of a pair is no letter
    } else if (b >= 'a' && b <= 'z') {
      out[i] = static_cast<char>(b - 'a' + 'A');
    }
  }
  return out;
}

// The first n bytes, one fewer when the cut would split a double-byte character.
Bytes CutWhole(std::string_view text, std::size_t n) {
  // Walks from the start because a byte's role in GBK can't be told from its value alone. With n =
  // 29 and a pair beginning at offset 28, the step would reach 30, so the loop stops and 28 bytes
  // are returned.
  if (text.size() <= n) return Bytes(text);
  std::size_t i = 0;
  while (i < n) {
    // A byte of 0x80 or above opens a two-byte character. Reading text[i] stays in bounds because
    // i is below n, and n is below the text's size here.
    const std::size_t step = static_cast<std::uint8_t>(text[i]) >= 0x80 ? 2 : 1;
    if (i + step > n) break;
    i += step;
  }
  return Bytes(text.substr(0, i));
}

// An empty text counts as blank too, which is how a flower or lantern without a message is
// recognised in HandleChat. A double-byte space is not ' ' and makes the text non-blank.
bool IsBlankText(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// Both ends belong to the range.
bool InRange(std::int32_t v, std::int32_t low, std::int32_t high) { return v >= low && v <= high; }

// The set has gaps: 17173 is not in it, although 17172 and 17174 are.
bool OnHeroBattleMaps(std::int32_t map) {
  return map == 17128 || map == 17129 || InRange(map, 17164, 17172) || map == 17174 ||
         map == 17175 || InRange(map, 17316, 17333);
}

// Missing settings read as an option that is off, so friend chat and emotes are dropped until
// settings exist. The index is not checked here; callers have to pass one that lies inside
// Options.
bool OptionOn(int option) {
  const Tqe_GameSet* settings = GameSet();
  return settings != nullptr && settings->Options[static_cast<std::size_t>(option)] != 0;
}

// This and the next constant are indexes into the settings' Options array, not option values.
constexpr int kOptionFriendChat = 27;
constexpr int kOptionSocialActions = 66;
// The line kind given to AddStageChatLine for battle-map lines, whichever channel they came from.
// It equals the kind that ordinary channel 6 lines get.
constexpr int kBattleLineKind = 6;
constexpr int kLinksOn = 1;
// Passed as the sender id for system lines, which have no player behind them.
constexpr std::int32_t kNoSender = -1;

}  // namespace

// ---- login and account replies ----

void Tqe_StageCtrl::HandleLoginResult(std::string_view body) {
  // The first byte splits the reply: 0 is a refusal with a code in the second byte, anything else
  // is a success. A success goes on to clear the old session, skip four bytes, read a counted
  // marker and let that marker choose the layout of the rest.
  StageServices& services = Services();
  if (services.setCursorKind) services.setCursorKind(0);
  BodyCursor in(body);
  const std::uint8_t outcome = in.Byte();
  if (outcome == 0) {
    // Cleared for every refusal before the code is looked at; code 50 alone sets it again below,
    // because that answer leaves the connection attempt going.
    ConnectPending = false;
    const std::uint8_t code = in.Byte();
    if (services.setLoginLastError) services.setLoginLastError(code);
    // Codes 7 and 50 drive the real-name window without a message box, so they are handled before
    // the table search and have no rows in it.
    if (code == 7) {
      if (services.openRealNameWindow) services.openRealNameWindow();
      return;
    }
    if (code == 50) {
      ConnectPending = true;
      if (services.closeRealNameWindow) services.closeRealNameWindow();
      return;
    }
    for (const LoginFailure& failure : kLoginFailures) {
      if (failure.code != code) continue;
      switch (failure.after) {
        case AfterBox::ReenableLogin:
          ShowStageMessageThen(failure.text, services.reenableLogin);
          break;
        case AfterBox::RealNameWindow:
          ShowStageMessageThen(failure.text, services.refocusRealNameWindow);
          break;
        case AfterBox::CloseSession:
          // Set before the box is shown, so a socket close that comes meanwhile is taken as the
          // server's doing.
          ServerEndedSession = true;
          ShowThenCloseSession(*this, failure.text);
          break;
        case AfterBox::CloseAndDisconnect:
          // Announced before the socket closes, so its close reads as the server's end.
          ServerEndedSession = true;
          ShowThenCloseSession(*this, failure.text);
          commute_->Disconnect();
          break;
      }
    }
    return;
  }
  // A three-byte success is a bare acknowledgement.
  if (body.size() == 3) return;
  // From here the reply is a full login, and what an earlier session left is dropped before the
  // new fields are read. A body that ends too early after this point therefore raises RangeError
  // with the old state already cleared.
  if (services.closeRealNameWindow) services.closeRealNameWindow();
  if (services.clearGameStateArrays) services.clearGameStateArrays(*this);
  Families.resetOnLogin();
  CrossServer.Clear();
  // Another character may log in: its weapon records and experience come anew from the server.
  AttributeWeapons = {};
  AncientWeapons = {};
  CombatExpHigh = 0;
  ConnectPending = false;
  // Four bytes are stepped over unused; the marker's length byte follows them.
  in.DWord();
  const std::string_view marker = in.Bytes(in.Byte());
  // A second cursor starts right after the marker, so the sizes measured by the two readers below
  // count from there. Both advance this same cursor, so just one of them may run for a body.
  BodyCursor rest(in.Rest());
  LoggedIn = true;
  if (TPing* ping = Ping()) {
    ping->Enabled = true;
    ping->Reset();
  }
  // The new-account answers: a name to skip, the new character's attributes, the own id.
  const auto readNewAccount = [&] {
    rest.Bytes(rest.Byte());
    // Measured before the attributes are taken, so the 12 in the later test counts attributes and
    // id together but not the skipped name. A shorter record has no server-kind byte, and then no
    // flag is raised.
    const std::size_t fromAttributes = rest.Remaining();
    const std::string_view attributes = rest.Bytes(NewRoleAttributes.size());
    std::copy(attributes.begin(), attributes.end(), NewRoleAttributes.begin());
    OwnId = rest.DWord();
    if (fromAttributes > 12) {
      switch (rest.Byte()) {
        case 2: SetServerKind(kServerKindB); break;
        case 3: SetServerKind(kServerKindC); break;
        case 4: SetServerKind(kServerKindD); break;
        default: SetServerKind(kServerKindA); break;
      }
    }
  };
  // The existing character's name, attributes and id.
  const auto readCharacter = [&] {
    // Taken before the name's length byte, so the limit has to include that byte and the name.
    // With a 6-byte name the limit is 19, and the server kind is looked for from 20 bytes on.
    const std::size_t total = rest.Remaining();
    const std::uint8_t n = rest.Byte();
    RoleName = Bytes(rest.Bytes(n));
    const std::string_view attributes = rest.Bytes(RoleAttributes.size());
    std::copy(attributes.begin(), attributes.end(), RoleAttributes.begin());
    OwnId = rest.DWord();
    if (total > static_cast<std::size_t>(n) + 13) {
      rest.Byte();  // the byte after the id carries nothing here
      const std::uint8_t kind = rest.Byte();
      // Wire values 1 to 4 become indexes 0 to 3. Other values raise no flag, unlike the
      // new-account reader, which falls back to kServerKindA.
      if (kind >= 1 && kind <= 4) SetServerKind(kind - 1);
    }
  };
  if (marker == kMarkerNewAccount || marker == kMarkerNoCharacter) {
    readNewAccount();
    if (marker == kMarkerNoCharacter) {
      if (services.leaveStage) services.leaveStage(*this);
      return;
    }
    // Remembered for HandlePasswordResult: once the first passwords are accepted, this kind leaves
    // the stage, while FirstLoginKindB asks to enter the world.
    FirstLoginKindA = true;
    if (services.hideLoginWindow) services.hideLoginWindow();
    if (services.focusSetPasswords) services.focusSetPasswords();
  } else if (marker == kMarkerNoPasswords) {
    readCharacter();
    FirstLoginKindB = true;
    if (services.hideLoginWindow) services.hideLoginWindow();
    if (services.focusSetPasswords) services.focusSetPasswords();
  } else {
    // A data file that cannot be summed ends the entry before the world is asked for, with no
    // report; the player is told which file it is rather than left at a silent login screen.
    Bytes secondMode, firstMode;
    // Both sums are taken before either is sent, so a failure in the second one leaves the server
    // with no report at all rather than half of them.
    try {
      secondMode = ReportDataChecksums(2);
      firstMode = ReportDataChecksums(1);
    } catch (const GameError& e) {
      LogError(std::string("login: ") + e.what());
      if (services.showMessage) services.showMessage(e.what());
      return;
    }
    // The report for mode 2 goes out first, then mode 1, and both precede the request to enter the
    // world.
    if (msgSender_) {
      msgSender_->SendDataChecksums(2, secondMode);
      msgSender_->SendDataChecksums(1, firstMode);
    }
    SendEnterWorld(1, "");
    if (services.setNextStage) services.setNextStage(*this, kStageWorld);
    FreeLoginBackground = true;
    CharacterCount = 1;
    readCharacter();
  }
}

void Tqe_StageCtrl::HandleSessionEnd(std::string_view body) {
  // The reply is about either another character, who is merely removed from the scene, or the
  // player, whose session ends. Id 0 is not treated as another character; it is ignored unless the
  // own id is 0 as well.
  BodyCursor in(body);
  const std::uint32_t id = in.DWord();
  const std::uint8_t kind = in.Byte();
  StageServices& services = Services();
  if (id != 0 && id != OwnId) {
    if (services.removeCharacter) services.removeCharacter(id);
    return;
  }
  if (id != OwnId) return;
  // Announced before the socket closes, so its close reads as the server's end.
  ServerEndedSession = true;
  // Kind 3, the expired account, keeps the socket open at this point, since on the login stage it
  // leads to the card top-up window and not to a closing box.
  if (kind != 3) commute_->Disconnect();
  if (services.pokeBoardOpen && services.pokeBoardOpen() && services.closePokeBoard)
    services.closePokeBoard();
  switch (kind) {
    case 2: ShowThenCloseSession(*this, "游戏版本不对，请更新最新游戏"_gbk); break;
    case 3:
      if (stage_ == kStageLogin) {
        if (services.setCursorKind) services.setCursorKind(0);
        ConnectPending = false;
        if (services.hideLoginWindow) services.hideLoginWindow();
        if (services.openCardTopUp) services.openCardTopUp();
      } else {
        ShowThenCloseSession(*this, "帐号使用期限已到，请重新储值，游戏即将结束"_gbk);
      }
      break;
    case 4: ShowThenCloseSession(*this, "密码错误，游戏即将结束"_gbk); break;
    case 5: {
      // Kind 5 carries an extra word. It can still be read after Disconnect in this order because
      // the kind and id were taken from the same body; a value of 10 gives a text that says to
      // wait about 10 minutes.
      const std::uint16_t minutes = in.Word();
      ShowThenCloseSession(*this, Bytes("帐号被锁，请等待约"_gbk) + Decimal(minutes) +
                                      Bytes("分钟再执行游戏"_gbk));
      break;
    }
    case 10: ShowThenCloseSession(*this, "帐号已有人使用，游戏即将结束"_gbk); break;
    case 214: ShowThenCloseSession(*this, "在安全区停留过久,请重新进入"_gbk); break;
    case 215: ShowThenCloseSession(*this, "离开竞技场"_gbk); break;
    // Kinds without their own text go to ResumeOrReport with the number in the message, so an
    // unfamiliar kind can be told from the report.
    default: ResumeOrReport(*this, "server connected broken. type: " + Decimal(kind)); break;
  }
}

void Tqe_StageCtrl::HandlePasswordResult(std::string_view body) {
  // The same result code means different things on a first login and on a later change. The two
  // FirstLoginKind flags, set by HandleLoginResult, tell them apart: failure ends a first login
  // but only leaves a note during a later change.
  BodyCursor in(body);
  StageServices& services = Services();
  switch (in.Byte()) {
    case 0:
      if (FirstLoginKindA || FirstLoginKindB)
        ShowThenCloseSession(*this, "第一次设定密码失败，游戏即将结束"_gbk);
      else
        AddStageNote("更改密码失败"_gbk, 0);
      break;
    case 1:
      if (FirstLoginKindA) {
        if (services.leaveStage) services.leaveStage(*this);
      } else if (FirstLoginKindB) {
        // The world entry that HandleLoginResult held back for a character without passwords is
        // made up for here.
        SendEnterWorld(1, "");
        if (services.setNextStage) services.setNextStage(*this, kStageWorld);
        FreeLoginBackground = true;
      } else {
        AddStageNote("更改密码成功"_gbk, 0);
      }
      break;
    case 2:
      // Result 2 is a request, not an outcome: the current password and both new ones are sent,
      // and nothing is shown.
      if (msgSender_)
        msgSender_->SendChangePasswords(password_.Reveal(), NewPassword.Reveal(),
                                        NewSecondPassword.Reveal());
      break;
    case 3: ShowThenCloseSession(*this, "设定暗码失败，游戏即将结束"_gbk); break;
    case 4: ShowThenCloseSession(*this, "设定暗密码与原先暗密码相同,请重新设定"_gbk); break;
    case 5: ShowThenCloseSession(*this, "设定密码与原先密码相同,请重新设定"_gbk); break;
    default: break;
  }
}

void Tqe_StageCtrl::HandleNameCheck(std::string_view body) {
  BodyCursor in(body);
  StageServices& services = Services();
  const std::uint8_t taken = in.Byte();
  // The modal state is lifted for both answers, before a message box or the next step can appear.
  if (services.clearModalState) services.clearModalState();
  if (taken != 0) {
    ShowStageMessage("此名字已有人使用"_gbk);
    if (services.clearNewRoleBusy) services.clearNewRoleBusy();
    return;
  }
  // Slot 2 uses the second name; any other slot value uses the first.
  const Bytes& name = CharacterSlot == 2 ? SecondRoleName : FirstRoleName;
  // buildCreateRecord takes no arguments, so the name is handed over before the record is asked
  // for. Without a builder the step is still sent, with an empty record.
  if (services.newRoleTakeName) services.newRoleTakeName(name);
  // The free name is answered with the new character's record, so that it is created.
  const Bytes record = services.buildCreateRecord ? services.buildCreateRecord() : Bytes();
  if (msgSender_) msgSender_->SendEnterStep(static_cast<int>(CharacterSlot), record);
}

void Tqe_StageCtrl::HandleRoleDeleted(std::string_view body) {
  BodyCursor in(body);
  switch (in.Byte()) {
    case 1: ShowThenCloseSession(*this, "删除角色成功，游戏即将结束"_gbk); break;
    case 2: AddStageNote("删除角色失败"_gbk, 0); break;
    default: break;
  }
}

void Tqe_StageCtrl::HandleCardRecharge(std::string_view body) {
  // Checked before the body is read, so on the login stage even a malformed reply passes without a
  // RangeError.
  if (stage_ == kStageLogin) return;
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  const auto points = static_cast<std::int32_t>(in.DWord());
  const std::string_view card = in.String16();
  StageServices& services = Services();
  // While a batch top-up is waiting, it takes the result in place of the message box. It gets the
  // card and the result code, not the points.
  if (services.batchTopUpWaiting && services.batchTopUpWaiting()) {
    if (services.batchTopUpResult) services.batchTopUpResult(card, result);
    return;
  }
  ShowCardRechargeResult(result, points, card);
}

void Tqe_StageCtrl::HandleReferralPrompt(std::string_view body) {
  BodyCursor in(body);
  ReferrerId = in.DWord();
  if (in.Byte() == 0) {
    ReferralAnswered = true;
    return;
  }
  // The callback holds this controller's address, so the controller has to outlive the open
  // prompt.
  if (Services().askText)
    Services().askText("请输入给你正式版游戏光碟的玩家ID"_gbk,
                       [this](bool ok, std::string_view text) { ReferralAnswer(ok, text); });
}

// The dispatcher's code table names no handler for 137; the builder's message 26 describes this
// one (a value kept from 137/1, echoed at 137/2), and it is built from that description.
void Tqe_StageCtrl::HandleValueEcho(std::string_view body) {
  BodyCursor in(body);
  // Kind 1 stores a value and sends nothing; kind 2 sends back whatever was stored last. Other
  // kinds are ignored.
  const std::uint8_t kind = in.Byte();
  if (kind == 1) {
    EchoValue = in.DWord();
  } else if (kind == 2 && msgSender_) {
    msgSender_->SendValueEcho(EchoValue);
  }
}

void Tqe_StageCtrl::ReferralAnswer(bool ok, std::string_view text) {
  ReferralAnswered = false;
  const auto decimal = [](std::string_view t) -> std::optional<std::uint32_t> {
    // Ten digits are enough for the largest 32-bit id, 4294967295, and can't overflow the 64-bit
    // sum. The check after the loop then refuses ten-digit values above it, such as 4294967296.
    // Leading zeros count towards the length.
    if (t.empty() || t.size() > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : t) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (value > 0xFFFFFFFFu) return std::nullopt;
    return static_cast<std::uint32_t>(value);
  };
  // On a cancelled prompt the player's own account is sent in place of the answer, provided that
  // it is a plain decimal number; otherwise nothing is sent.
  if (!ok) {
    if (const auto account = decimal(Account); account && msgSender_)
      msgSender_->SendReferrer(*account, ReferrerId);
    return;
  }
  std::string_view answer = text;
  // A channel prefix may stand before the digits in either letter case. If AB were in the list,
  // "ab123" would be compared as "AB", lose two bytes and give the id 123. One prefix at most is
  // removed.
  if (answer.size() >= 2) {
    const Bytes prefix = AsciiUpper(answer.substr(0, 2));
    for (const std::string& channel : ReferralChannelPrefixes()) {
      if (prefix == channel) {
        answer.remove_prefix(2);
        break;
      }
    }
  }
  const std::optional<std::uint32_t> id = decimal(answer);
  // Zero and unreadable answers open the same prompt again, with this method as its callback, so
  // the question repeats until an id is given or the prompt is cancelled.
  if (!id || *id == 0) {
    if (Services().keepTextInputOpen) Services().keepTextInputOpen();
    if (Services().askText)
      Services().askText("请输入给你正式版游戏光碟的玩家ID"_gbk,
                         [this](bool again, std::string_view t) { ReferralAnswer(again, t); });
    return;
  }
  if (msgSender_) msgSender_->SendReferrer(*id, ReferrerId);
}

// ---- chat lines and system texts ----

void Tqe_StageCtrl::HandleChat(std::string_view body) {
  // The fixed part is channel, sender id and link count, then that many link records, then the
  // text. The line is composed by channel first and may be replaced by a battle-map form
  // afterwards, so bubbles, talkers and early returns of the switch apply on those maps too.
  StageServices& services = Services();
  BodyCursor in(body);
  const std::uint8_t channel = in.Byte();
  const std::uint32_t id = in.DWord();
  const std::uint8_t links = in.Byte();
  const std::string_view records = in.Bytes(static_cast<std::size_t>(links) * kItemLinkRecordSize);
  if (services.registerChatLinks) services.registerChatLinks(links, records);
  std::string_view text = in.Rest();

  // Flowers and lanterns carry their target before the message.
  std::uint32_t target = 0;
  const bool targeted = channel == 11 || channel == 13;
  if (targeted) {
    // The target id is four bytes at the front of the text; it has to be cut off here or it would
    // be censored and shown as part of the message.
    BodyCursor targetField(text);
    target = targetField.DWord();
    text = targetField.Rest();
  }

  std::optional<KnownPlayer> sender;
  Bytes name;
  // Ids 100 to 400 are named GM plus the number, with no player lookup and no ignore list; id 250
  // becomes "GM250". For other ids an unknown sender drops the line, except on channel 2, where
  // the name stays empty.
  if (id < 100 || id > 400) {
    if (services.findPlayer) sender = services.findPlayer(id);
    if (!sender && channel != 2) return;
    if (const Tqe_GameSet* settings = GameSet()) {
      // The ignore list holds ids as text, so the id is compared in its decimal form.
      const Bytes idText = Decimal(id);
      if (std::find(settings->IgnoreIds.begin(), settings->IgnoreIds.end(), idText) !=
          settings->IgnoreIds.end())
        return;
    }
    if (sender) name = sender->noticeName;
  } else {
    name = "GM" + Decimal(id);
  }
  name = MakeNameDisplayable(name);
  const bool gameMaster = services.gameMasterFlag && services.gameMasterFlag();
  const Bytes shown = gameMaster && OwnId <= 1100 ? Decimal(id) + " " + name : name;
  // The censor service gets the text and an upper-case copy of equal length, so a match found in
  // the copy has the same position in the text.
  const Bytes censored = services.censorText ? services.censorText(text, AsciiUpper(text))
                                             : CensorText(text);

  const auto tagged = [&](std::string_view tag) { return Bytes(tag) + shown + ": " + censored; };
  // The line kind starts out equal to the channel number. Channels 12, 11 and 13 change it: friend
  // chat takes 13, flowers and lanterns take 14.
  int kind = channel;
  Bytes line;
  switch (channel) {
    case 1: line = tagged("<全>"_gbk); break;
    case 2: line = tagged("<仙>"_gbk); break;
    case 3:
      line = tagged("<密>"_gbk);
      if (services.addTalker) services.addTalker(id, name);
      break;
    case 4: line = tagged("<门>"_gbk); break;
    case 5: line = tagged("<组>"_gbk); break;
    case 6: line = tagged("<队>"_gbk); break;
    case 7:
      line = tagged("<轻>"_gbk);
      if (services.showChatBubble) services.showChatBubble(id, censored);
      break;
    case 8: line = tagged("<卖>"_gbk); break;
    // An own id of 1100 or more gets the rumour without its sender; lower ids see the name.
    case 9: line = OwnId >= 1100 ? Bytes("<谣>: "_gbk) + censored : tagged("<谣>"_gbk); break;
    case 12:
      if (!OptionOn(kOptionFriendChat)) return;
      line = tagged("<友>"_gbk);
      kind = 13;
      break;
    case 11:
    case 13: {
      kind = 14;
      const Bytes tag = channel == 11 ? Bytes("<情>"_gbk) : Bytes("<愿>"_gbk);
      const bool silent = IsBlankText(censored);
      const Bytes silentGift =
          channel == 11 ? Bytes("送花给"_gbk) : Bytes("默然不语地送了一个天灯给"_gbk);
      // The receiver sees a line addressed to them, bystanders one that names both sides. A blank
      // lantern has a special sentence here, while a blank flower keeps the ordinary form with
      // nothing after the comma.
      if (target == OwnId) {
        const Bytes ownName = services.ownName ? services.ownName() : Bytes();
        if (channel == 13 && silent)
          line = tag + shown + silentGift + Bytes("你"_gbk);
        else
          line = tag + shown + ": " + ownName + (channel == 11 ? ", " : ",") + censored;
        break;
      }
      const std::optional<KnownPlayer> to = services.findPlayer ? services.findPlayer(target) : std::nullopt;
      // Bystanders get no line when the receiver can't be found, since the sentence needs that
      // name.
      if (!to) return;
      if (silent)
        line = tag + shown + silentGift + to->noticeName;
      else if (channel == 11)
        line = tag + shown + Bytes("封"_gbk) + to->noticeName + Bytes("说"_gbk) + ": " + censored;
      else
        line = tag + shown + Bytes("为"_gbk) + to->noticeName + Bytes("许愿"_gbk) + ": " + censored;
      break;
    }
    default: break;  // an empty line of the channel's kind
  }

  // The battle maps' lines take the place of the composed one, after its drops and extras.
  const std::int32_t map = services.ownMapId ? services.ownMapId() : 0;
  const auto addBattleLine = [&](const Bytes& battleLine) {
    AddStageChatLine(battleLine, kBattleLineKind, kLinksOn, static_cast<std::int32_t>(id));
  };
  // On these maps channel 6 is limited to the sender's server group: both groups must be known and
  // equal, or the line is dropped. A GM id has no player record here, so its channel 6 lines are
  // dropped as well.
  if (InRange(map, 17334, 17336)) {
    if (channel == 6) {
      const std::optional<Bytes> own = services.ownServerGroup ? services.ownServerGroup() : std::nullopt;
      if (!sender || !own || sender->serverGroup != *own) return;
      addBattleLine(Bytes("<伺服器>"_gbk) + sender->plainName + ": " + censored);
      return;
    }
    if (channel == 7) {
      // The bubble is the channel's own, shown above.
      addBattleLine(Bytes("<轻>蒙面人: "_gbk) + censored);
      return;
    }
  }
  if (InRange(map, 17001, 17004) && services.battlegroundFighter) {
    if (const auto fighter = services.battlegroundFighter(id)) {
      // The tag takes 9 bytes in GBK, so a limit of 29 leaves 20 for the name. The cut is made
      // before the colon and message are added and doesn't shorten them.
      addBattleLine(CutWhole(Bytes("<雁门关> "_gbk) + fighter->name, 29) + ": " + censored);
      return;
    }
  }
  if (OnHeroBattleMaps(map) && services.battlegroundFighter) {
    const auto fighter = services.battlegroundFighter(id);
    const std::uint8_t ownSide = services.ownFighterSide ? services.ownFighterSide() : 0;
    // Just fighters on the own side get the side's tag; a sender from the other side, or one who
    // is no fighter, falls through to the ordinary line.
    if (fighter && fighter->side == ownSide) {
      // Both tags are 11 bytes long in GBK, so the limit of 31 leaves 20 bytes for the name on
      // either side.
      const Bytes prefix = ownSide == 1 ? Bytes("<日月神教> "_gbk) : Bytes("<霜原旧梦> "_gbk);
      addBattleLine(CutWhole(prefix + fighter->name, 31) + ": " + censored);
      return;
    }
  }
  if (InRange(map, 17011, 17090) && services.heroClassName) {
    if (const auto hero = services.heroClassName(id)) {
      addBattleLine(Bytes("<少林寺> "_gbk) + *hero + ": " + censored);
      return;
    }
  }

  AddStageChatLine(line, kind, kLinksOn, static_cast<std::int32_t>(id));
}

void Tqe_StageCtrl::HandleEmote(std::string_view body) {
  // The option is tested before the body is read, so with social actions off the reply is dropped
  // unread.
  if (!OptionOn(kOptionSocialActions)) return;
  BodyCursor in(body);
  const std::uint32_t id = in.DWord();
  const auto value = static_cast<std::int32_t>(in.DWord());
  const std::uint8_t action = in.Byte();
  if (Services().playEmote) Services().playEmote(id, value, action);
}

void Tqe_StageCtrl::HandleNicknameChange(std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t id = in.DWord();
  const std::string_view nickname = in.Rest();
  if (Services().setNickname) Services().setNickname(id, nickname);
  if (id == OwnId) AddStageNote(Bytes("外号更改为 "_gbk) + Bytes(nickname), 0);
}

void Tqe_StageCtrl::HandleSystemText(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t kind = in.Byte();
  std::int32_t first = 0, second = 0, third = 0;
  // Kind 4 has two numbers before any text and a third when at least four bytes remain; a 9-byte
  // body leaves the third at 0. For the other kinds everything after the first byte is text.
  if (kind == 4) {
    first = static_cast<std::int32_t>(in.DWord());
    second = static_cast<std::int32_t>(in.DWord());
    if (in.Remaining() >= 4) third = static_cast<std::int32_t>(in.DWord());
  }
  ShowSystemText(kind, in.Rest(), first, second, third);
}

void Tqe_StageCtrl::ShowSystemText(int kind, std::string_view text, std::int32_t first,
                                   std::int32_t second, std::int32_t third) {
  StageServices& services = Services();
  const auto secondLog = [&](int colour) {
    if (services.addSecondLogLine) services.addSecondLogLine(text, colour);
  };
  switch (kind) {
    case 1:
      AddStageChatLine(Bytes("每日公告: "_gbk) + Bytes(text), 10, kLinksOn, kNoSender);
      break;
    case 2: {
      secondLog(21);
      Tqe_GameSet* settings = GameSet();
      if (settings == nullptr) break;
      const auto stamped = [&] {
        return DateTimeToGbText(ToDateTime(platform::NowLocal())) + ":" + Bytes(text);
      };
      const std::string_view killedMe = "将你杀死"_gbk;
      const std::string_view iKilled = "你杀死"_gbk;
      // The size test comes first because the subtraction is unsigned and would wrap for a short
      // text. The prefix test below needs none, as substr(0, n) stops at the end.
      if (text.size() >= killedMe.size() && text.substr(text.size() - killedMe.size()) == killedMe)
        settings->DeathRecords.push_back(stamped());
      // A separate test, not an else, so a text that meets both conditions is recorded in both
      // lists.
      if (text.substr(0, iKilled.size()) == iKilled) settings->KillRecords.push_back(stamped());
      break;
    }
    case 3: {
      AddStageChatLine(Bytes("系统讯息: "_gbk) + Bytes(text), 12, kLinksOn, kNoSender);
      const std::size_t slash = text.find('/');
      // The phrase is nine characters, 18 bytes in GBK. A first slash at 22 leaves four bytes
      // between them, room for a year such as 2024, so the text from byte 18 on begins with the
      // date.
      if (Contains(text, "目前伺服器的时间为"_gbk) && slash == 22)
        ServerTimeText = Bytes(text.substr(18));
      if (Contains(text, "系统存档中"_gbk)) {
        ServerSaving = true;
        if (stage_ == kStageWorld && services.clearSelectedCharacter)
          services.clearSelectedCharacter();
      } else if (Contains(text, "系统存档结束"_gbk)) {
        ServerSaving = false;
      }
      break;
    }
    case 4:
      if (msgSender_) msgSender_->SetActionSerial(first);
      if (services.ownTakesValues) services.ownTakesValues(third, second);
      // A missing suppression service counts as not suppressed, but a missing due service means no
      // gift window.
      if (!(services.dailyGiftSuppressed && services.dailyGiftSuppressed()) &&
          services.dailyGiftDue && services.dailyGiftDue() && services.openDailyGift)
        services.openDailyGift();
      break;
    case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12:
      // Kinds 5 to 12 map to colours 21 to 28, so kind 5 has the same colour as the kill messages
      // of kind 2.
      secondLog(kind + 16);
      break;
    case 13: AddStageChatLine(text, 14, kLinksOn, kNoSender); break;
    default: break;
  }
}

void Tqe_StageCtrl::RegisterLoginAndChatHandlers() {
  using Member = void (Tqe_StageCtrl::*)(std::string_view);
  // The length is part of the type and has to follow the rows; surplus entries would register a
  // null member under code 0.
  static constexpr std::array<std::pair<std::uint8_t, Member>, 13> kHandlers = {{
      {1, &Tqe_StageCtrl::HandleLoginResult},
      {4, &Tqe_StageCtrl::HandleChat},
      {5, &Tqe_StageCtrl::HandleSessionEnd},
      {19, &Tqe_StageCtrl::HandleEmote},
      {20, &Tqe_StageCtrl::HandleSystemText},
      {21, &Tqe_StageCtrl::HandleNicknameChange},
      {22, &Tqe_StageCtrl::HandlePasswordResult},
      {37, &Tqe_StageCtrl::HandleNameCheck},
      {54, &Tqe_StageCtrl::HandleRoleDeleted},
      {137, &Tqe_StageCtrl::HandleValueEcho},
      {142, &Tqe_StageCtrl::HandleChecksumRequest},
      {146, &Tqe_StageCtrl::HandleCardRecharge},
      {148, &Tqe_StageCtrl::HandleReferralPrompt},
  }};
  for (const auto& entry : kHandlers) {
    // The member pointer is copied into the lambda, and the controller comes in with the call, so
    // the registered handler is not tied to the object that registered it.
    const Member member = entry.second;
    RegisterServerMessageHandler(
        entry.first, [member](Tqe_StageCtrl& ctrl, std::string_view body) { (ctrl.*member)(body); });
  }
}

void ShowCardRechargeResult(std::uint8_t result, std::int32_t points, std::string_view card) {
  // Result 0 is taken out first because its table entry is empty; its text is built with the
  // masked card number and the points. Card numbers are shown in masked form only.
  if (result == 0) {
    ShowStageMessage(Bytes("卡片<"_gbk) + MaskedCardNumber(card) + Bytes(">充值完成！共充值了"_gbk) +
                     Decimal(points) + Bytes("点"_gbk));
  } else if (result < kRechargeTexts.size()) {
    ShowStageMessage(kRechargeTexts[result]);
  }
}

}  // namespace xv
