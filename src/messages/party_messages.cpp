#include "messages/party_messages.h"

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "messages/activity_message.h"
#include "messages/battle_activity.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kTeamInvitationCode = 46;
constexpr std::uint8_t kDuelAndActivityCode = 50;
constexpr std::uint8_t kFirstBattleActivity = 3;
constexpr std::uint8_t kFirstAlwaysBattleActivity = 10;
constexpr std::uint8_t kFirstActivity = 12;
constexpr std::uint8_t kNoChallenge = 1;
constexpr std::size_t kChallengerBody = 3;
constexpr int kQuestionLeft = 150;
constexpr int kQuestionLeftSpread = 350;
constexpr int kQuestionTop = 100;
constexpr int kQuestionTopSpread = 200;

Tqe_Man* ManOnMap(std::int32_t id) {
  Tqe_ManManager* men = ManManager();
  return men != nullptr ? men->ManAt(men->IndexOfId(id)) : nullptr;
}

int Random(int bound) { return Ports().random ? Ports().random(bound) : 0; }

void AnswerTeam(bool ok, std::int32_t tag) { CommandForm().AnswerTeamRequest(ok, tag); }
void AnswerDuel(bool ok, std::int32_t tag) { CommandForm().AnswerDuelRequest(ok, tag); }

}  // namespace

void HandleTeamInvitation(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const auto inviter = static_cast<std::int32_t>(in.DWord());
  FamilyPorts& ports = Ports();
  if (ports.canWalkToMan && !ports.canWalkToMan(inviter)) {
    if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendTeamAnswer(0, static_cast<std::uint32_t>(inviter));
    return;
  }
  if (IsMerchantProfession(OwnProfession())) return;
  Tqe_Man* man = ManOnMap(inviter);
  if (man == nullptr) return;
  const Bytes name = man->GetName();
  if ((ports.sceneEffectRunning && ports.sceneEffectRunning()) || (ports.busyWindowOpen && ports.busyWindowOpen())) {
    Notice(name + Bytes("邀你加入队伍失败"_gbk));
    return;
  }
  Tqe_GroupManager* groups = GroupManager();
  const Tqe_Group* group = groups != nullptr ? groups->GroupOfLeader(inviter) : nullptr;
  if (group == nullptr || !ports.askYesNo) return;
  Bytes question = group->Name;
  question += "小队队长"_gbk;
  question += name;
  question += " 想邀你加入队伍，接受吗？"_gbk;
  const int left = kQuestionLeft + Random(kQuestionLeftSpread);
  const int top = kQuestionTop + Random(kQuestionTopSpread);
  ports.askYesNo(question, inviter, left, top, AnswerTeam);
}

void HandleDuelAndActivity(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 50 without a sub-code");
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (subCode >= kFirstActivity) {
    RecvActivityMessage(body);
    return;
  }
  if (subCode >= kFirstBattleActivity) {
    // Outside a battle only 10 and 11 go on; 3..9 are a challenge that asks nothing.
    if (RunningBattle() != nullptr || subCode >= kFirstAlwaysBattleActivity) RecvBattleActivityMessage(ctrl, body);
    return;
  }
  if (subCode == kNoChallenge) return;
  std::int32_t challenger = 0;
  if (body.size() >= kChallengerBody) challenger = static_cast<std::int32_t>(BodyCursor(body.substr(1)).DWord());
  const std::optional<Bytes> name = KnownPlayerName(challenger);
  const Tqe_Man* own = OwnMan();
  if (!name || own == nullptr || !own->CanStartFight() || !Ports().askYesNo) return;
  Bytes question = *name;
  question += "想向你挑战，接战否？"_gbk;
  Ports().askYesNo(question, challenger, -1, -1, AnswerDuel);
}

void RegisterPartyHandlers() {
  RegisterServerMessageHandler(kTeamInvitationCode, HandleTeamInvitation);
  RegisterServerMessageHandler(kDuelAndActivityCode, HandleDuelAndActivity);
}

}  // namespace xv
