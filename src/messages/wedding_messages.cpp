/*
 * Three server messages are split by sub-code or read directly, and become notices, questions,
 * role changes or windows. Windows are reached through the shared WeddingPorts, whose functions
 * may be unset, so they are tested before a call or go through a helper. Handlers that open a
 * window first ask whether it already exists, where a port for that is provided. Answers to yes/no
 * questions return later through CommandForm, with the tag telling what was asked.
 * RegisterWeddingHandlers connects the three entry points to the message table.
 */
#include "messages/wedding_messages.h"

#include <string>

#include "client/qe_game.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "messages/family_common.h"
#include "messages/event_ports.h"
#include "messages/family_ports.h"
#include "messages/mini_game_ports.h"
#include "screens/qe_command_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/view/qe_map_ctrl.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kBookingDeposit = 2000;
constexpr std::size_t kNameMost = 16;
constexpr std::int16_t kLaterShowStep = 65;
constexpr int kMemberListChoiceKind = 14;
constexpr int kReferralChatKind = 11;
constexpr std::int32_t kReferralSender = -1;

// A service whose port is unset (the feature's own tests) is named once in the general log.
void LogMissingOnce(bool& logged, std::string_view what) {
  if (logged) return;
  logged = true;
  LogInfo(what);
}

void AskYesNo(std::string_view question, std::int32_t tag, FamilyAnswer answer) {
  // Without the port the question is dropped and the answer function is not called.
  if (Ports().askYesNo) Ports().askYesNo(question, tag, -1, -1, std::move(answer));
}

// A 32-bit id that must not be negative: a negative one ends the message.
std::int32_t CheckedId(BodyCursor& in) {
  const auto id = static_cast<std::int32_t>(in.DWord());
  if (id < 0) throw RangeError("negative player id in a wedding or organisation message");
  return id;
}

Bytes NameOf(std::int32_t id) { return KnownPlayerName(id).value_or(Bytes{}); }

Bytes TrimmedName(std::string_view name) {
  // The cut to 16 bytes comes first, then trailing spaces go: "AB" padded with 14 spaces gives
  // "AB". Leading spaces stay, and a name of spaces alone becomes empty, which the callers take as
  // no name.
  const Bytes cut(name.substr(0, kNameMost));
  const std::size_t end = cut.find_last_not_of(' ');
  return end == Bytes::npos ? Bytes{} : cut.substr(0, end + 1);
}

std::int32_t OwnId() {
  const Tqe_ManManager* men = ManManager();
  // Zero stands for no known own id while the manager does not exist.
  return men != nullptr ? men->OwnId : 0;
}

void WeddingResult(std::uint8_t result) {
  constexpr std::string_view kTexts[] = {"设定抽奖礼品成功"_gbk, "设定抽奖礼品失败"_gbk, "没预约"_gbk, "婚礼已经结束"_gbk};
  // Results 1 to 4 map to indexes 0 to 3; other values show nothing.
  if (result >= 1 && result <= 4) Notice(kTexts[result - 1]);
}

void BookingResult(std::uint16_t result) {
  // Zero alone means failure; any other value counts as a booking made.
  if (result == 0) {
    Notice("预约失败"_gbk);
    return;
  }
  Notice("预约成功"_gbk);
  const WeddingPorts& ports = WeddingPortSet();
  // The deposit and the request for gifts belong to a first booking. An open gift window or the
  // AlreadyBooked mark ends the work after the success notice, so the money is not taken again.
  if (PortSays(ports.giftsExist) || CommandForm().AlreadyBooked == 1) return;
  // The comparison keeps the subtraction from going below zero: 5000 becomes 3000, while 1500
  // becomes 0.
  if (Tqe_Role* role = Role()) role->Money = role->Money >= kBookingDeposit ? role->Money - kBookingDeposit : 0;
  Notice("请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"_gbk);
  if (ports.openGifts) ports.openGifts(1, {});
}

void InvitationResults(std::uint8_t result, std::string_view run) {
  const WeddingPorts& ports = WeddingPortSet();
  const std::vector<Bytes> names = LengthPrefixedNames(run);
  if (result == 1) {
    if (ports.showInvitationSuccesses) ports.showInvitationSuccesses(names);
    return;
  }
  // Failures join the list in an open result window; without one the player gets a general notice
  // that names nobody.
  if (PortSays(ports.invitationResultsExist)) {
    if (ports.addInvitationFailures) ports.addInvitationFailures(names);
    return;
  }
  Notice("发送喜帖失败"_gbk);
}

void Proposal(std::int32_t proposerId) {
  const WeddingPorts& ports = WeddingPortSet();
  Bytes question;
  // An unknown proposer leaves the question empty, yet the window is still opened with the id.
  if (const auto proposer = KnownPlayerName(proposerId)) {
    const Tqe_Role* role = Role();
    question = (role != nullptr ? role->GetName() : Bytes{}) + Bytes("，你愿意和"_gbk) + *proposer +
               Bytes("白头偕老，不离不弃，携手共渡一辈子吗？"_gbk);
  }
  // A second proposal does not replace the one on screen.
  if (PortSays(ports.proposalExists)) return;
  if (ports.openProposal) ports.openProposal(proposerId, question);
}

void Married(std::int32_t a, std::int32_t b) {
  const auto first = KnownPlayerName(a), second = KnownPlayerName(b);
  // Both names must be known, otherwise neither the show nor the notice starts.
  if (!first || !second) return;
  if (Tqe_MapCtrl* view = MapView()) {
    // The show starts from step 0 here; sub-code 13 enters the same show at step 65 instead.
    view->ShowCount = 0;
    view->ShowStyle = 0;
    view->ShowFirst = 1;
    view->ShowOn = 1;
    view->WeddingOn = 1;
    constexpr std::uint16_t kWeddingCompanion = 52016;
    const auto carries = [](std::int32_t id) {
      const Tqe_Man* man = WorldManOfId(id);
      return man != nullptr && man->Pet != nullptr && man->Pet->Kind == kWeddingCompanion;
    };
    // One of the two having the companion is enough.
    if (carries(a) || carries(b)) view->WeddingCompanionOn = 1;
  }
  Notice(Bytes("恭喜"_gbk) + *first + Bytes("与"_gbk) + *second + Bytes("结婚"_gbk));
}

void Divorced(std::int32_t a, std::int32_t b, std::uint8_t result) {
  // The spouse is cleared before the names are looked up, so the role is right even when a player
  // is unknown and no notice can be built.
  if (result == 1)
    if (Tqe_Role* role = Role()) role->Spouse = 0;
  const auto first = KnownPlayerName(a);
  if (!first) return;
  // A refusal needs only the first name; the agreed text below needs both.
  if (result != 1) {
    Notice("不同意离婚"_gbk);
    return;
  }
  if (const auto second = KnownPlayerName(b)) Notice(*first + Bytes("与"_gbk) + *second + Bytes("同意离婚"_gbk));
}

void ReferralResult(std::uint8_t shown, std::int32_t a, std::int32_t b) {
  Bytes text;
  if (const auto recommender = KnownPlayerName(a)) text = *recommender + Bytes("推荐优质玩家"_gbk);
  if (const auto introducer = KnownPlayerName(b))
    text += *introducer + Bytes("，获得回馈红利 1 点"_gbk);
  else
    text = Bytes("推荐介绍人成功，对方获得回馈红利 1 点"_gbk);
  if (shown == 1) {
    AddStageChatLine(text, kReferralChatKind, 0, kReferralSender);
    return;
  }
  // When the line is not to be shown, only the player who made the recommendation learns why it
  // failed.
  if (a == OwnId()) Notice("你不是新玩家或尚未储值或已推荐过"_gbk);
}

void BonusExchange(std::uint8_t result, std::uint16_t points) {
  if (result == 1) {
    Notice(Bytes("兑换成功，剩余红利点数："_gbk) + std::to_string(points));
    Notice("玩家可至灯笼中的装备，点选”其它”查看及核对物品"_gbk);
    return;
  }
  Notice(Bytes("红利点数不足，剩余红利点数："_gbk) + std::to_string(points));
}

// 20 and 21: the introducer's account (pre-filled with the edition's prefix) or his name, asked by
// the bonus window, which takes the answer.
void AskReferrer(std::uint8_t subCode) {
  const MiniGamePorts& ports = MiniGamePortSet();
  if (PortSays(ports.bonusExists)) return;
  if (subCode == 20) {
    const TForm1* form = Form1();
    if (ports.askIntroducerAccount)
      ports.askIntroducerAccount(ReferrerAccountPrefix(form != nullptr ? form->VariantSwitch : std::array<std::uint8_t, 4>{}));
  } else if (ports.askIntroducerName) {
    ports.askIntroducerName();
  }
  // The modal state is released even if the port is unset, but not when the bonus window was
  // already open.
  if (Tqe_MenuHandler* menus = MenuHandler()) menus->SetModal(false, nullptr);
}

// 173/4..7: the answer to a request of ours, or ours to theirs.
void DiplomacyAnswer(std::uint8_t subCode, bool accepted, const Bytes& name, std::uint8_t requestFlag) {
  struct Words {
    std::string_view ours, theirs;
  };
  constexpr Words kWords[] = {{"我方宣战"_gbk, "宣战"_gbk}, {"我方求援"_gbk, "求援"_gbk}, {"我方谈和"_gbk, "谈和"_gbk},
                              {"和我方结盟"_gbk, "结盟"_gbk}};
  // The subtraction holds only for sub-codes 4 to 7, which HandleOrgDiplomacy ensures.
  const Words& w = kWords[subCode - 4];
  const Bytes answer(accepted ? "接受"_gbk : "不接受"_gbk);
  // Flag 1 means the request was ours, so the other side's name leads the sentence; otherwise our
  // side answers theirs.
  if (requestFlag == 1)
    Notice(name + answer + Bytes(w.ours));
  else
    Notice(Bytes("我方"_gbk) + answer + name + Bytes(w.theirs));
}

}  // namespace

WeddingPorts& WeddingPortSet() {
  // Built at the first call and shared from then on. A reset assigns into the same object, so
  // references to it stay valid.
  static WeddingPorts ports;
  return ports;
}

void ResetWeddingPorts() { WeddingPortSet() = {}; }

std::vector<Bytes> LengthPrefixedNames(std::string_view run) {
  std::vector<Bytes> names;
  std::size_t at = 0;
  while (at < run.size()) {
    // The cast keeps length bytes above 127 from turning negative.
    const std::size_t n = static_cast<std::uint8_t>(run[at]);
    // The bytes 2, A, B, 5, C give just "AB", as five more bytes do not follow. A zero length adds
    // an empty name and still moves on by one, so the loop ends.
    if (at + 1 + n > run.size()) break;
    names.emplace_back(run.substr(at + 1, n));
    at += 1 + n;
  }
  return names;
}

std::string_view ReferrerAccountPrefix(const std::array<std::uint8_t, 4>& switches) {
  // The order of the tests is the priority, not the order of the switches: with switches 0 and 2
  // both set the result is "TD".
  if (switches[2] != 0) return "TD";
  if (switches[3] != 0) return "JF";
  if (switches[0] != 0) return "LF";
  if (switches[1] != 0) return "HK";
  return "GN";
}

void HandleWedding(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  const WeddingPorts& ports = WeddingPortSet();
  switch (subCode) {
    case 1:
    case 16:
      if (!PortSays(ports.bookingExists) && ports.openBooking) ports.openBooking(subCode == 1 ? 1 : 2, in.Rest());
      return;
    case 2: BookingResult(in.Word()); return;
    case 3: WeddingResult(in.Byte()); return;
    case 4: {
      const std::uint8_t result = in.Byte();
      InvitationResults(result, in.Rest());
      return;
    }
    case 5: Proposal(static_cast<std::int32_t>(in.DWord())); return;
    case 6: {
      // The first id goes into a variable because C++ does not fix the order in which arguments
      // are evaluated; two reads in one call could swap the ids.
      const auto a = static_cast<std::int32_t>(in.DWord());
      Married(a, static_cast<std::int32_t>(in.DWord()));
      return;
    }
    case 7: {
      const auto a = static_cast<std::int32_t>(in.DWord()), b = static_cast<std::int32_t>(in.DWord());
      const auto first = KnownPlayerName(a), second = KnownPlayerName(b);
      // What follows the two ids is text and is appended to the refusal as it came.
      if (first && second) Notice(*first + Bytes("与"_gbk) + *second + Bytes("拒绝结成连理，"_gbk) + Bytes(in.Rest()));
      return;
    }
    case 8: {
      const auto sender = static_cast<std::int32_t>(in.DWord());
      // Both words are read past; the notice uses only the sender.
      in.Word(), in.Word();
      if (const auto name = KnownPlayerName(sender)) Notice(*name + Bytes("寄喜帖给你"_gbk));
      return;
    }
    case 9:
      if (!PortSays(ports.giftsExist) && ports.openGifts) ports.openGifts(2, in.Rest());
      return;
    case 10:
      if (!PortSays(ports.invitationCardExists) && ports.openInvitationCard) ports.openInvitationCard(in.Rest());
      return;
    case 11: {
      const auto requester = static_cast<std::int32_t>(in.DWord());
      if (const auto name = KnownPlayerName(requester))
        AskYesNo(*name + Bytes("提出离婚的要求，你答应吗？"_gbk), requester,
                 [](bool ok, std::int32_t tag) { CommandForm().OnDivorceAnswer(ok, tag); });
      return;
    }
    case 12: {
      const std::int32_t a = CheckedId(in), b = CheckedId(in);
      Divorced(a, b, in.Byte());
      return;
    }
    case 13:
      if (Tqe_MapCtrl* view = MapView()) {
        view->ShowCount = kLaterShowStep;
        view->ShowOn = 1;
      }
      return;
    case 14:
    case 15: {
      Tqe_Role* role = Role();
      if (role == nullptr) return;
      const Bytes name = TrimmedName(in.Rest());
      if (subCode == 14) {
        role->SpouseName = name;
        // An empty name means there is no spouse any more, so the id goes too; a name that is
        // present leaves the id as it was. Sub-code 15 does the same for the partner.
        if (name.empty()) role->Spouse = 0;
      } else {
        role->Sheet.PartnerName = name;
        if (name.empty()) role->Partner1 = 0;
      }
      return;
    }
    case 17:
      // The id only decides whether the question appears; the answer does not carry it.
      if (KnownPlayerName(static_cast<std::int32_t>(in.DWord())))
        AskYesNo("你是否肯为了爱你眼前的人而死？"_gbk, 0, [](bool ok, std::int32_t) { CommandForm().OnDieForLoveAnswer(ok); });
      return;
    case 18: {
      const std::uint8_t shown = in.Byte();
      const std::int32_t a = CheckedId(in), b = CheckedId(in);
      ReferralResult(shown, a, b);
      return;
    }
    case 19: {
      const std::uint8_t result = in.Byte();
      BonusExchange(result, in.Word());
      return;
    }
    case 20:
    case 21: AskReferrer(subCode); return;
    default: return;
  }
}

void HandleOrgDiplomacy(Tqe_StageCtrl&, std::string_view body) {
  static bool requestLogged = false, memberListLogged = false, newsLogged = false;
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  const WeddingPorts& ports = WeddingPortSet();
  // Sub-codes 10 to 17 all return before the request text and flag are touched further down.
  if (subCode == 10) {
    if (ports.openOrgNews)
      ports.openOrgNews(in.Rest());
    else
      LogMissingOnce(newsLogged, "the organisations' war news window (173/10) has no port joined");
    return;
  }
  if ((subCode >= 11 && subCode <= 15) || subCode == 17) {
    if (ports.orgRequest)
      ports.orgRequest(body);
    else
      LogMissingOnce(requestLogged, "organisation requests (173/11..15, 17) have no port joined");
    return;
  }
  if (subCode == 16) {
    const std::string_view list = in.Rest();
    // A waiting scene takes the list as a choice and its wait is ended afterwards; otherwise the
    // list goes to the member list port.
    if (PortSays(ports.choiceListWaiting)) {
      if (EventPortSet().openChoiceList) EventPortSet().openChoiceList(0, kMemberListChoiceKind, list);
      CallPort(ports.endChoiceListWait);
    } else if (ports.orgMemberList) {
      ports.orgMemberList(list);
    } else {
      LogMissingOnce(memberListLogged, "the organisation member list (173/16) has no port joined");
    }
    return;
  }
  const bool answers = (subCode >= 4 && subCode <= 7) || subCode >= 18;
  // Only answers carry this byte, and the short-circuit leaves it unread for the rest. Reading it
  // elsewhere would swallow the first byte of the name.
  const bool accepted = answers && in.Byte() == 1;
  const Bytes name(in.Rest());
  Tqe_CommandForm& menu = CommandForm();
  // Copied before the flag moves from 1 to 2, since DiplomacyAnswer must still see the 1 to know
  // that the request was ours.
  const std::uint8_t requestFlag = menu.OrgRequestFlag;
  menu.OrgRequestText = name;
  if (menu.OrgRequestFlag == 1) menu.OrgRequestFlag = 2;
  // The name is captured by reference because ask runs within this call; the later answer captures
  // nothing and gets the kind by its tag.
  const auto ask = [&name](std::string_view question, int tag) {
    AskYesNo(name + Bytes(question), tag, [](bool ok, std::int32_t kind) { CommandForm().OnDiplomacyAnswer(ok, kind); });
  };
  switch (subCode) {
    case 1: ask("向我方宣战，是否接受？"_gbk, 1); return;
    case 2: ask("向我方求援，是否接受？"_gbk, 2); return;
    case 3: ask("向我方谈和，是否接受？"_gbk, 3); return;
    // The tag is the kind of request and not the sub-code: alliance is sub-code 8 but kind 4.
    case 8: ask("向我方要求结盟，是否接受？"_gbk, 4); return;
    case 4:
    case 5:
    case 6:
    case 7: DiplomacyAnswer(subCode, accepted, name, requestFlag); return;
    case 9: {
      const Tqe_Player* own = PlayerOfId(OwnId());
      Notice(name + Bytes("与"_gbk) + (own != nullptr ? own->OrgName : Bytes{}) + Bytes("解除同盟"_gbk));
      return;
    }
    default: return;
  }
}

void HandleMentorRecommend(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto recommender = static_cast<std::int32_t>(in.DWord()), mentor = static_cast<std::int32_t>(in.DWord());
  const std::int32_t own = OwnId();
  if (Tqe_Role* role = Role()) {
    // The own count falls by one for giving a recommendation and rises by one for receiving it: 3
    // becomes 2 or 4. The notice appears in either case, with a blank for an unknown name.
    if (recommender == own) --role->MentorRecommendations;
    if (mentor == own) ++role->MentorRecommendations;
  }
  Notice(NameOf(recommender) + Bytes("推荐"_gbk) + NameOf(mentor) + Bytes("为优良导师"_gbk));
}

void RegisterWeddingHandlers() {
  RegisterServerMessageHandler(174, HandleWedding);
  RegisterServerMessageHandler(173, HandleOrgDiplomacy);
  RegisterServerMessageHandler(145, HandleMentorRecommend);
}

}  // namespace xv
