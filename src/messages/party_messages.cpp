/*
 * Keeps the client's picture of parties in step with the server and asks the player about
 * invitations and duels. A party lives in three places: the player entry's PartyId, the party
 * table keyed by that id, and the map's group keyed by its leader's id. The handlers update
 * whichever of them exist, since a member may be known without being on the map. Questions go out
 * through a port with the other player's id as tag, and the answer returns with it through the
 * command form. RegisterPartyHandlers must run before any of these messages can be handled.
 */
#include "messages/party_messages.h"

#include <array>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/net_common.h"
#include "messages/activity_message.h"
#include "messages/battle_activity.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "screens/qe_command_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kPartyFormedCode = 42;
constexpr std::uint8_t kPartyDissolvedCode = 43;
constexpr std::uint8_t kMemberExpelledCode = 44;
constexpr std::uint8_t kMemberLeftCode = 45;
constexpr std::uint8_t kTeamInvitationCode = 46;
constexpr std::uint8_t kDuelAndActivityCode = 50;
// These bounds split message 50 by sub-code: 3 to 9 are battle rows that need a running battle, 10
// and 11 go through without one, and 12 upwards are activities. HandleDuelAndActivity tests from
// the top down, so the bounds have to stay in rising order.
constexpr std::uint8_t kFirstBattleActivity = 3;
constexpr std::uint8_t kFirstAlwaysBattleActivity = 10;
constexpr std::uint8_t kFirstActivity = 12;
constexpr std::uint8_t kNoChallenge = 1;
constexpr std::size_t kChallengerBody = 3;
constexpr int kQuestionLeft = 150;
constexpr int kQuestionLeftSpread = 350;
constexpr int kQuestionTop = 100;
constexpr int kQuestionTopSpread = 200;

// Without a random port the result is 0, which puts the question at its base position.
int RandomBelow(int bound) { return Ports().random ? Ports().random(bound) : 0; }

void AnswerTeam(bool ok, std::int32_t tag) { CommandForm().AnswerTeamRequest(ok, tag); }
void AnswerDuel(bool ok, std::int32_t tag) { CommandForm().AnswerDuelRequest(ok, tag); }

constexpr std::uint8_t kPartyAndListsCode = 47;
constexpr std::size_t kListIdBytes = 4;
constexpr std::int32_t kEmptyFirstId = 1;

// Whole 4-byte ids of `rest` into `list` from its front, at most its length; the places after
// them keep their ids, and a first id of 0 becomes 1.
template <std::size_t N>
void StoreIds(std::array<std::int32_t, N>& list, std::string_view rest) {
  BodyCursor in(rest);
  // Stops at whichever ends first, the list or the whole ids, and ignores up to 3 odd bytes. For
  // the ids 0 and 7, place 0 becomes 1, place 1 becomes 7 and the others stay.
  for (std::size_t i = 0; i < N && in.Remaining() >= kListIdBytes; ++i) list[i] = static_cast<std::int32_t>(in.DWord());
  if (list[0] == 0) list[0] = kEmptyFirstId;
}

std::vector<std::int32_t> IdsOf(std::string_view rest) {
  std::vector<std::int32_t> ids;
  BodyCursor in(rest);
  // Unlike StoreIds, this builds a fresh list, so the caller's old ids all go, even for an empty
  // body. The size test keeps a long body from growing it past kMarkedRoom.
  while (in.Remaining() >= kListIdBytes && ids.size() < Tqe_PlayerManager::kMarkedRoom)
    ids.push_back(static_cast<std::int32_t>(in.DWord()));
  return ids;
}

// Works on the first title holder, whom sub-code 4 sets. State 1 remembers that player's
// profession and state 0 puts it back; other states do nothing.
void ShowDisguise(Tqe_PlayerManager& players, std::uint8_t state) {
  Tqe_Player* holder = PlayerOfId(players.TitleHolders[0]);
  if (state == 1) {
    // A saved profession of 0 means nothing is saved yet. The test keeps a repeated state 1 from
    // replacing the remembered value with a later one.
    if (holder != nullptr && players.DisguisedProfession == 0) players.DisguisedProfession = holder->Profession;
    players.DisguisedHolder = players.TitleHolders[0];
  } else if (state == 0) {
    if (holder != nullptr && players.DisguisedProfession != 0) holder->Profession = players.DisguisedProfession;
    players.DisguisedHolder = 0;
    players.DisguisedProfession = 0;
  }
}

// List C: for each id of A in order, once for each equal id in B; no longer than A.
void RebuildMarkedC(Tqe_PlayerManager& players) {
  // C has A's length, and places left over stay 0: A of 5, 7, 9 and B of 9, 5 give 5, 9, 0.
  // Repeats can fill it early: A of 5, 7 and B of 5, 5, 7 give 5, 5, and the bound on `at` drops
  // the 7.
  players.MarkedC.assign(players.MarkedA.size(), 0);
  std::size_t at = 0;
  for (std::int32_t a : players.MarkedA)
    for (std::int32_t b : players.MarkedB)
      if (a == b && at < players.MarkedC.size()) players.MarkedC[at++] = a;
}

// A member expelled or gone by himself; a leader gone by himself ends the whole party.
void PartyMemberLeaves(Tqe_StageCtrl& ctrl, std::string_view body, bool byHimself) {
  const auto member = static_cast<std::int32_t>(BodyCursor(body).DWord());
  Tqe_PartyManager* parties = PartyManager();
  if (const Tqe_Player* entry = PlayerOfId(member); entry != nullptr && parties != nullptr) {
    if (Tqe_Party* party = parties->PartyAt(parties->IndexOfId(entry->PartyId))) {
      // Just a leader who goes by himself removes the party. An expelled member, even one recorded
      // as leader, is taken out singly.
      if (byHimself && party->LeaderId == member) parties->RemoveParty(party->Id);
      else party->RemoveMember(member);
    }
  }
  // The map group is handled apart from the party, as the man may be on the map without a player
  // entry. His GroupId is the leader's id, which is what GroupOfLeader looks up.
  if (const Tqe_Man* man = WorldManOfId(member); man != nullptr && man->InGroup != 0 && GroupManager() != nullptr) {
    if (Tqe_Group* group = GroupManager()->GroupOfLeader(man->GroupId)) group->RemoveMember(member);
  }
  // The notice depends on the id alone and appears even if no party or group was found.
  if (static_cast<std::uint32_t>(member) == ctrl.OwnId) Notice(byHimself ? "你已经离开队伍"_gbk : "你已被踢出队伍"_gbk);
}

// The joining player takes the inviter's party and, on the map, the inviter's group.
void PartyMemberJoins(Tqe_StageCtrl& ctrl, std::string_view rest) {
  BodyCursor in(rest);
  const auto joining = static_cast<std::int32_t>(in.DWord());
  const auto inviter = static_cast<std::int32_t>(in.DWord());
  const Tqe_Player* inviterEntry = PlayerOfId(inviter);
  // An inviter who is not in the player table counts as party 0, and the joining player's entry is
  // given that id too.
  const std::uint16_t partyId = inviterEntry != nullptr ? inviterEntry->PartyId : 0;
  if (Tqe_Player* entry = PlayerOfId(joining)) {
    entry->PartyId = partyId;
    Tqe_PartyManager* parties = PartyManager();
    if (Tqe_Party* party = parties != nullptr ? parties->PartyAt(parties->IndexOfId(partyId)) : nullptr)
      party->AddMember(joining);
  }
  Tqe_GroupManager* groups = GroupManager();
  const Tqe_Man* man = WorldManOfId(joining);
  Tqe_Group* group = groups != nullptr ? groups->GroupOfLeader(inviter) : nullptr;
  // Both notices lie past this point, so they need the joining player on the map and a group led
  // by the inviter. The party entry above has been updated by then.
  if (man == nullptr || group == nullptr) return;
  group->AddMember(joining);
  if (static_cast<std::uint32_t>(joining) == ctrl.OwnId) Notice("你已经加入队伍"_gbk);
  else if (groups->OwnGroup == inviter) Notice(man->GetName() + Bytes(" 加入你方队伍"_gbk));
}

}  // namespace

void HandlePartyFormed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto leader = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t partyId = in.Word();
  // The name has no length field: it is whatever follows the 6 bytes of leader id and party id.
  const std::string_view name = in.Rest();
  Tqe_Player* leaderEntry = PlayerOfId(leader);
  if (Tqe_PartyManager* parties = PartyManager()) {
    const int slot = parties->AddParty(partyId);
    // A negative slot means the table took no party, so there is nothing to name. An unknown
    // leader is stored as 0, but the party keeps its name.
    if (slot >= 0) parties->PartyAt(slot)->SetLeader(leaderEntry != nullptr ? leader : 0, name);
  }
  if (leaderEntry != nullptr) leaderEntry->PartyId = partyId;
  // The group is made just when the leader is on the map, and under his id instead of the party's.
  if (WorldManOfId(leader) != nullptr && GroupManager() != nullptr) GroupManager()->AddGroup(leader, name);
}

void HandlePartyDissolved(Tqe_StageCtrl&, std::string_view body) {
  const auto leader = static_cast<std::int32_t>(BodyCursor(body).DWord());
  // The message names the leader, so the party id has to come from his player entry; without that
  // entry the party table is left alone.
  if (const Tqe_Player* entry = PlayerOfId(leader); entry != nullptr && PartyManager() != nullptr)
    PartyManager()->RemoveParty(entry->PartyId);
  if (WorldManOfId(leader) != nullptr && GroupManager() != nullptr) GroupManager()->RemoveGroup(leader);
}

void HandleMemberExpelled(Tqe_StageCtrl& ctrl, std::string_view body) { PartyMemberLeaves(ctrl, body, false); }
void HandleMemberLeft(Tqe_StageCtrl& ctrl, std::string_view body) { PartyMemberLeaves(ctrl, body, true); }

// The first byte picks the row and the rest is its body. Rows 4, 9 and 10 overwrite the front of a
// fixed list, while 11 and 12 replace theirs whole. Unknown sub-codes are ignored.
void HandlePartyAndLists(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 47 without a sub-code");
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  const std::string_view rest = body.substr(1);
  Tqe_PlayerManager* players = PlayerManager();
  switch (subCode) {
    case 1: PartyMemberJoins(ctrl, rest); break;
    case 2: {
      BodyCursor in(rest);
      const auto joining = static_cast<std::int32_t>(in.DWord());
      const auto inviter = in.DWord();
      const Tqe_Player* player = PlayerOfId(joining);
      // A refusal matters just to the one who invited, so others get no notice.
      if (player != nullptr && inviter == ctrl.OwnId) Notice(player->GetName() + Bytes(" 拒绝加入你的队伍"_gbk));
      break;
    }
    case 3: {
      const std::uint16_t org = BodyCursor(rest).Word();
      if (Tqe_OrgManager* orgs = OrgManager()) orgs->FirstOrgId = org;
      break;
    }
    case 4: if (players != nullptr) StoreIds(players->TitleHolders, rest); break;
    case 5:
      if (Tqe_FactionManager* factions = FactionManager()) factions->LoadTitleHolders(rest);
      break;
    case 6: {
      const std::uint8_t state = BodyCursor(rest).Byte();
      // State 1 sets the flag and 2 clears it; any other value leaves it as it was. Row 7 follows
      // the same rule for a single sect.
      if (Tqe_FactionManager* factions = FactionManager(); factions != nullptr && (state == 1 || state == 2))
        factions->GlobalSectFlag = state == 1;
      break;
    }
    case 7: {
      BodyCursor in(rest);
      const std::uint8_t state = in.Byte();
      // A negative index stands for a sect that has no flag; it is tested before being used as an
      // array index.
      const int index = Tqe_FactionManager::FlaggedSectIndex(in.Word());
      if (Tqe_FactionManager* factions = FactionManager(); factions != nullptr && index >= 0 && (state == 1 || state == 2))
        factions->SectFlags[static_cast<std::size_t>(index)] = state == 1;
      break;
    }
    case 8: {
      const std::uint8_t state = BodyCursor(rest).Byte();
      if (players != nullptr) ShowDisguise(*players, state);
      break;
    }
    case 9: if (players != nullptr) StoreIds(players->ExemptList, rest); break;
    case 10: if (players != nullptr) StoreIds(players->FigureList, rest); break;
    case 11: if (players != nullptr) players->MarkedA = IdsOf(rest); break;
    case 12:
      if (players != nullptr) {
        players->MarkedB = IdsOf(rest);
        // C is rebuilt here and not in row 11, so a new A shows in C once the next B arrives.
        RebuildMarkedC(*players);
      }
      break;
    default: break;
  }
}

// The tests run in a fixed order with different outcomes: an inviter who cannot be reached is
// refused at once with answer 0, a merchant ignores the invitation silently, and a busy player
// sees a notice. Just the last case, a question, leaves the answer to the player.
void HandleTeamInvitation(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const auto inviter = static_cast<std::int32_t>(in.DWord());
  FamilyPorts& ports = Ports();
  // An unset port counts as reachable, so the invitation goes on.
  if (ports.canWalkToMan && !ports.canWalkToMan(inviter)) {
    if (Tqe_MsgSender* sender = ctrl.MsgSender()) sender->SendTeamAnswer(0, static_cast<std::uint32_t>(inviter));
    return;
  }
  if (IsMerchantProfession(OwnProfession())) return;
  Tqe_Man* man = WorldManOfId(inviter);
  if (man == nullptr) return;
  const Bytes name = man->GetName();
  if ((ports.sceneEffectRunning && ports.sceneEffectRunning()) || (ports.busyWindowOpen && ports.busyWindowOpen())) {
    Notice(name + Bytes("邀你加入队伍失败"_gbk));
    return;
  }
  Tqe_GroupManager* groups = GroupManager();
  // The question needs the group's name, so an inviter who leads no group on the map is not asked
  // about.
  const Tqe_Group* group = groups != nullptr ? groups->GroupOfLeader(inviter) : nullptr;
  if (group == nullptr || !ports.askYesNo) return;
  Bytes question = group->Name;
  question += "小队队长"_gbk;
  question += name;
  question += " 想邀你加入队伍，接受吗？"_gbk;
  // Spreads the windows so that several invitations do not cover one another: with random values
  // from 0 to the bound less 1, left lies in 150 to 499 and top in 100 to 299.
  const int left = kQuestionLeft + RandomBelow(kQuestionLeftSpread);
  const int top = kQuestionTop + RandomBelow(kQuestionTopSpread);
  ports.askYesNo(question, inviter, left, top, AnswerTeam);
}

void HandleDuelAndActivity(Tqe_StageCtrl& ctrl, std::string_view body) {
  if (body.empty()) throw RangeError("message 50 without a sub-code");
  const auto subCode = static_cast<std::uint8_t>(body[0]);
  if (subCode >= kFirstActivity) {
    // The body is handed on whole, sub-code included, as it is to the battle rows below.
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
  // A shorter body leaves the challenger at 0, and the question then depends on whether that id
  // has a known name.
  if (body.size() >= kChallengerBody) challenger = static_cast<std::int32_t>(BodyCursor(body.substr(1)).DWord());
  const std::optional<Bytes> name = KnownPlayerName(challenger);
  const Tqe_Man* own = OwnMan();
  // Sub-codes 0 and 2 get this far. The challenge is dropped without a reply when the name is
  // unknown, the own man is missing or cannot start a fight, or no question port is set.
  if (!name || own == nullptr || !own->CanStartFight() || !Ports().askYesNo) return;
  Bytes question = *name;
  question += "想向你挑战，接战否？"_gbk;
  Ports().askYesNo(question, challenger, -1, -1, AnswerDuel);
}

void RegisterPartyHandlers() {
  RegisterServerMessageHandler(kPartyFormedCode, HandlePartyFormed);
  RegisterServerMessageHandler(kPartyDissolvedCode, HandlePartyDissolved);
  RegisterServerMessageHandler(kMemberExpelledCode, HandleMemberExpelled);
  RegisterServerMessageHandler(kMemberLeftCode, HandleMemberLeft);
  RegisterServerMessageHandler(kTeamInvitationCode, HandleTeamInvitation);
  RegisterServerMessageHandler(kDuelAndActivityCode, HandleDuelAndActivity);
  RegisterServerMessageHandler(kPartyAndListsCode, HandlePartyAndLists);
}

}  // namespace xv
