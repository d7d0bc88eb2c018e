/*
 * Applies messages 78..92 and 133 and the merge sub-codes to the own role, the listed players and
 * the organisations held by OrgManager, and reports most changes through OrgNote. An
 * organisation's seats are the parallel arrays Members and Ranks, with seat 0 for the leader and a
 * member id of 0 for a free seat. Handlers read the fields in body order and often write the note
 * before clearing an organisation, because the note depends on the old one. The window handlers
 * leave a window that is already open untouched.
 */
#include "messages/org_messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/qe_util.h"
#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/secret_text.h"
#include "screens/org_forms.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "screens/qe_control_form.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_stages.h"
#include "messages/wedding_messages.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint8_t kRecallVoteCode = 90;
constexpr std::uint8_t kVoteCast = 1, kVoteWithdrawn = 2, kRerolledAttributes = 3;
constexpr std::int32_t kLeaveSeatGrade = 5;
constexpr std::size_t kLeaderOrgNameRoom = 22;
// The rank window asks for the holy beast's feeding value when the own organisation holds the
// ninth place, and for the feeding line when it holds one of the first eight.
constexpr std::size_t kFeedingAskPlace = 9, kFeedingPlaces = 8;
constexpr int kFeedingValueRequest = 4;
constexpr std::string_view kFeedingValueAsk = "\x9B\x21";

void OrgNote(std::string_view text) { AddStageNote(text, 0); }

// Texts typed by players lose their zero bytes, so a line of them can never carry an item link.
Bytes PeerText(std::string_view text) {
  Bytes out(text);
  std::erase(out, '\0');
  return out;
}

// The index is handed on unchecked, so callers depend on PlayerAt answering null for a player who
// is not listed, and they test for it.
Tqe_Player* ListedPlayer(std::uint32_t id) {
  Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr ? players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(id))) : nullptr;
}

// An unlisted player gives an empty name, so a note built from it is still shown, with a gap in
// place of the name.
Bytes OrgPlayerName(std::uint32_t id) {
  const Tqe_Player* player = ListedPlayer(id);
  return player != nullptr ? PeerText(player->GetName()) : Bytes();
}

Tqe_Organization* OrgById(std::uint16_t orgId) {
  Tqe_OrgManager* orgs = OrgManager();
  return orgs != nullptr ? orgs->OrgAt(orgs->IndexOfId(orgId)) : nullptr;
}

// 0 stands for no organisation and is also the answer while there is no role.
std::uint16_t OwnOrgId() { return Role() != nullptr ? Role()->GetOrgId() : 0; }

bool IsOwnCharacter(const Tqe_StageCtrl& ctrl, std::uint32_t id) { return id == ctrl.OwnId; }

// The listed player's and, for the own character, the own entry's organisation.
void SetMemberOrg(const Tqe_StageCtrl& ctrl, std::uint32_t id, std::uint16_t orgId) {
  // The two copies are set independently: the own role changes even when the own character is not
  // in the player list.
  if (Tqe_Player* player = ListedPlayer(id)) player->OrgId = orgId;
  if (IsOwnCharacter(ctrl, id) && Role() != nullptr) Role()->SetOrgId(orgId);
}

// Fallback for notes about a player who is not listed: the name the scene holds as
// PendingPlayerName.
Bytes LastOrgTargetName() { return SceneCtrl() != nullptr ? SceneCtrl()->PendingPlayerName : Bytes(); }

// Both arrays are cleared together because they share the seat index; a rank left behind would
// belong to a free seat.
void EmptySeat(Tqe_Organization& org, std::size_t seat) {
  org.Members[seat] = 0;
  org.Ranks[seat] = 0;
}

// A member clicked in the members window becomes the whisper target: the ship window's while it
// is shown, else the control bar's. The own name and names no longer listed are ignored.
bool PickWhisperTarget(const Bytes& name) {
  Tqe_PlayerManager* players = PlayerManager();
  const Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  const Tqe_StageCtrl* stage = StageCtrl();
  if (player == nullptr || (stage != nullptr && static_cast<std::uint32_t>(player->Id) == stage->OwnId)) return false;
  // The ship window gets the first chance, and the control bar is tried only when the port is
  // unset or declines.
  if (const auto& ship = ControlFormServices().shipTakesTarget; ship && ship(player->Id)) return true;
  if (Tqe_ControlForm* bar = ControlForm(); bar != nullptr && bar->Visible) bar->SetTalkTarget(player->Id);
  // A listed player other than oneself counts as picked even when the control bar is hidden and
  // took no target.
  return true;
}

// The game settings' switch for merge questions (on by default).
constexpr std::size_t kMergeQuestionOption = 73;
constexpr int kMergeAccept = 5, kMergeRefuse = 6;
constexpr std::string_view kMergeCountOpen = "组织(人数:"_gbk, kMergeLeaderOf = "人)的帮主"_gbk,
                           kMergeQuestion = "询问你是否愿意合并组织?(合并后你的组织会消失!!!)"_gbk;

Tqe_MsgSender* MergeSender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// The dialogs carry no id, so the answer goes to the one that sub-code 11 stored in the stage;
// without a stage it is 0.
std::uint32_t MergeRequester() {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? static_cast<std::uint32_t>(stage->MergeRequesterId) : 0;
}

Bytes OrgNameOrEmpty(std::uint16_t orgId) {
  const Tqe_Organization* org = OrgById(orgId);
  return org != nullptr ? PeerText(org->Name) : Bytes();
}

}  // namespace

// A refusal is sent at once. An acceptance sends nothing yet: it asks for the password, and
// OnOrgMergePassword then sends either the acceptance or a refusal.
void OnOrgMergeAnswer(bool ok) {
  if (!ok) {
    if (Tqe_MsgSender* sender = MergeSender()) sender->SendOrgCommand(kMergeRefuse, MergeRequester(), {});
    return;
  }
  if (Tqe_TextInputForm* prompt = TextInputForm())
    prompt->AskText("欲合并组织请输入密码"_gbk, [](bool entered, const Bytes& text) { OnOrgMergePassword(entered, text); });
}

void OnOrgMergePassword(bool entered, const Bytes& text) {
  // The typed text is taken up before the prompt is wiped, and the wipe comes before the sender
  // check, so it also happens when no answer can be sent.
  const SecretText password(text);
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->WipeInput();
  Tqe_MsgSender* sender = MergeSender();
  if (sender == nullptr) return;
  // Cancelling the password prompt counts as a refusal, and that command goes out with an empty
  // text.
  if (entered)
    sender->SendOrgCommand(kMergeAccept, MergeRequester(), password.Reveal());
  else
    sender->SendOrgCommand(kMergeRefuse, MergeRequester(), {});
}

// Sub-code 11 asks the merge question, 12 to 15 only write notes, and 17 carries out the merge in
// the local lists. Other sub-codes are ignored.
void HandleOrgMerge(std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t subCode = in.Byte();
  switch (subCode) {
    case 11: {
      const Tqe_GameSet* settings = GameSet();
      // With the option at 0 the question is dropped before anything is stored, and no refusal is
      // sent. Missing settings count as switched on.
      if (settings != nullptr && settings->Options[kMergeQuestionOption] == 0) return;
      const std::uint16_t count = in.Word();
      const std::uint32_t leader = in.DWord();
      const Bytes name = PeerText(in.Rest());
      // Stored before the dialog opens, because MergeRequester reads it when the player answers.
      if (Tqe_StageCtrl* stage = StageCtrl()) stage->MergeRequesterId = static_cast<std::int32_t>(leader);
      // Organisation A with 12 members and leader B gives "A组织(人数:12人)的帮主B" followed by the
      // question.
      Bytes question = name;
      question += kMergeCountOpen;
      question += std::to_string(count);
      question += kMergeLeaderOf;
      question += OrgPlayerName(leader);
      question += kMergeQuestion;
      Tqe_OKCancelForm* ask = OKCancelForm();
      if (ask == nullptr) return;
      // There is one shared dialog: if it is already showing, its modal state is released before
      // it is used again for this question.
      if (ask->Visible)
        if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, ask);
      ask->AskWithText(question, {}, [](bool ok, const Bytes&) { OnOrgMergeAnswer(ok); });
      return;
    }
    case 12: {
      // Read in a statement of its own: the operands of + have no fixed order of evaluation, and
      // Rest must run after the count has been taken.
      const std::uint16_t count = in.Word();
      OrgNote(Bytes("你的组织与"_gbk) + PeerText(in.Rest()) + Bytes("(人数:"_gbk) + std::to_string(count) +
              Bytes("人)组织合并"_gbk));
      return;
    }
    case 13: OrgNote("双方组织合并后的人数超过最大上限,合并失败!"_gbk); return;
    case 14: OrgNote("对方帮主不在线上,无法合并组织"_gbk); return;
    case 15: OrgNote(PeerText(in.Rest()) + Bytes("组织拒绝与你们合并"_gbk)); return;
    case 17: {
      const std::uint16_t kept = in.Word(), merged = in.Word();
      // Both names are fetched before RemoveOrg, since afterwards the lookup of the merged
      // organisation would give an empty name.
      const Bytes keptName = OrgNameOrEmpty(kept), mergedName = OrgNameOrEmpty(merged);
      if (Tqe_OrgManager* orgs = OrgManager(); orgs != nullptr && OrgById(merged) != nullptr) orgs->RemoveOrg(merged);
      if (Tqe_PlayerManager* players = PlayerManager()) players->MoveOrg(merged, kept);
      OrgNote(keptName + Bytes("组织合并了"_gbk) + mergedName + Bytes("组织"_gbk));
      return;
    }
    default: return;
  }
}

void HandleOrgDisband(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  // A negative id ends the handling before any list is changed.
  if (player < 0) return;
  const std::uint16_t orgId = in.Word();
  // The name comes from the body, so the note can name an organisation that is not in the local
  // list.
  const Bytes orgName = PeerText(in.Rest());
  if (Tqe_OrgManager* orgs = OrgManager(); orgs != nullptr && OrgById(orgId) != nullptr) orgs->RemoveOrg(orgId);
  // This does not depend on the organisation being listed: players may still carry its id.
  if (Tqe_PlayerManager* players = PlayerManager()) players->ClearOrg(orgId);
  OrgNote(OrgPlayerName(static_cast<std::uint32_t>(player)) + Bytes("解散了"_gbk) + orgName + Bytes("组织"_gbk));
}

void HandleRecommendation(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t recommender = in.DWord();
  const std::uint32_t recommended = in.DWord();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // The recommender's own value drops to 0 and the recommended player's rises by one, so 2 becomes
  // 3 and the note says 3. Other clients' characters match neither branch and change nothing.
  if (IsOwnCharacter(ctrl, recommender)) {
    role->Recommendation = 0;
    OrgNote("推举成功"_gbk);
  } else if (IsOwnCharacter(ctrl, recommended)) {
    ++role->Recommendation;
    OrgNote(Bytes("有人推举你，目前举荐值是"_gbk) + std::to_string(role->Recommendation));
  }
}

void HandleOrgFounded(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t founder = in.DWord();
  const std::uint16_t orgId = in.Word();
  const Bytes name = CutOnCharacter(PeerText(in.Rest()), Tqe_Organization::kNameRoom);
  if (IsOwnCharacter(ctrl, founder) && Role() != nullptr) Role()->Recommendation = 0;
  SetMemberOrg(ctrl, founder, orgId);
  if (Tqe_OrgManager* orgs = OrgManager()) {
    // A known id reuses its entry, so a repeated message does not add the organisation twice. The
    // result still goes through OrgAt and a null check, which covers an entry that could not be
    // added.
    const int index = orgs->IndexOfId(orgId) >= 0 ? orgs->IndexOfId(orgId) : orgs->AddOrg(orgId);
    if (Tqe_Organization* org = orgs->OrgAt(index)) {
      org->Name = name;
      // The founder takes the leader's seat 0 with rank 1, the same rank HandleRecallSuccession
      // gives a successor.
      org->Members[0] = static_cast<std::int32_t>(founder);
      org->Ranks[0] = 1;
    }
  }
  if (ListedPlayer(founder) != nullptr) OrgNote(OrgPlayerName(founder) + Bytes("创立"_gbk) + name + Bytes("组织"_gbk));
}

void HandleLeaderHandOver(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t oldLeader = in.DWord();
  const std::uint32_t newLeader = in.DWord();
  Tqe_Organization* org = OrgById(in.Word());
  if (org == nullptr) return;
  // The new leader's old seat is emptied before seat 0 is filled; in the other order this loop
  // would clear seat 0 again.
  for (std::size_t k = 0; k < org->Members.size(); ++k)
    if (org->Members[k] == static_cast<std::int32_t>(newLeader)) org->Members[k] = 0;
  org->Members[0] = static_cast<std::int32_t>(newLeader);
  OrgNote(Bytes("「"_gbk) + CutOnCharacter(org->Name, kLeaderOrgNameRoom) + Bytes("」的"_gbk) + OrgPlayerName(oldLeader) +
          Bytes("将帮主的位置让给"_gbk) + OrgPlayerName(newLeader));
}

void HandleGradeChange(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t member = in.DWord();
  const std::uint8_t grade = in.Byte();
  const std::uint16_t orgId = in.Word();
  SetMemberOrg(ctrl, member, orgId);
  if (Tqe_Organization* org = OrgById(orgId)) {
    bool seated = false;
    // The loop runs on after a match, so every seat holding this member gets the grade.
    for (std::size_t k = 0; k < org->Members.size(); ++k) {
      if (org->Members[k] != static_cast<std::int32_t>(member)) continue;
      seated = true;
      // Grade 5 leaves the seat; its rank keeps the grade it was given.
      if (grade == kLeaveSeatGrade) org->Members[k] = 0;
      org->Ranks[k] = grade;
    }
    if (!seated) {
      // A member without a seat takes the first free one. In a full list the grade is not stored,
      // but the note below is still possible.
      const auto empty = std::find(org->Members.begin(), org->Members.end(), 0);
      if (empty != org->Members.end()) {
        *empty = static_cast<std::int32_t>(member);
        org->Ranks[static_cast<std::size_t>(empty - org->Members.begin())] = grade;
      }
    }
  }
  // The change is applied for any organisation, but only the own one gets a note. SetMemberOrg has
  // already run, so a grade change that moves the own character is judged by the new organisation.
  if (orgId != OwnOrgId()) return;
  const Bytes name = ListedPlayer(member) != nullptr ? OrgPlayerName(member) : LastOrgTargetName();
  OrgNote(name + Bytes("在帮里的位阶改变"_gbk));
}

void HandleMoneyLeft(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Both amounts are the new totals, not differences, so the own money is overwritten rather than
  // added to.
  const std::uint32_t own = in.DWord();
  const std::int64_t orgMoney = Int64Of(in.Bytes(8));
  if (Role() != nullptr) Role()->Money = own;
  OrgNote(Bytes("目前尚余："_gbk) + std::to_string(own) + " " + Bytes("组织尚余："_gbk) + std::to_string(orgMoney));
}

void HandleTitleGranted(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t giver = in.DWord();
  const std::uint32_t receiver = in.DWord();
  const Bytes title = PeerText(in.Rest());
  OrgNote(OrgPlayerName(giver) + Bytes("赠与"_gbk) + OrgPlayerName(receiver) + "'" + title + "'" + Bytes("封号"_gbk));
}

void HandleOrgInvitation(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t inviter = in.DWord();
  const std::string_view record = in.Bytes(Tqe_AskJoinOrgForm::kRecordBytes);
  // An invitation arriving while one is open is dropped, and the open one keeps its inviter and
  // record.
  if (OrgForm<Tqe_AskJoinOrgForm>() != nullptr) return;
  // The inviter's name and the fixed-length record travel as one string, joined by "@#@".
  OpenOrgForm<Tqe_AskJoinOrgForm>().ShowInvitation(OrgPlayerName(inviter) + "@#@" + Bytes(record),
                                                   [](bool accepted, const Bytes& name) {
                                                     // The manager is looked up when the player answers,
                                                     // not captured now, because the window can stay open
                                                     // for a while.
                                                     if (Tqe_OrgManager* orgs = OrgManager()) orgs->OnJoinAnswer(accepted, name);
                                                   });
}

void HandleJoinAnswer(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t player = in.DWord();
  const std::uint8_t answer = in.Byte();
  const std::uint16_t orgId = in.Word();
  if (answer == 0) {
    OrgNote(OrgPlayerName(player) + Bytes("拒绝加入组织"_gbk));
  } else if (answer == 1) {
    // Set before the comparison below: when the own character is the one joining, OwnOrgId already
    // gives the new organisation and the note appears.
    SetMemberOrg(ctrl, player, orgId);
    if (orgId == OwnOrgId()) OrgNote(OrgPlayerName(player) + Bytes("同意加入组织"_gbk));
  }
}

void HandleExpulsion(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t expeller = in.DWord();
  const std::uint32_t expelled = in.DWord();
  // Only members of the expeller's organisation see a note. If the expelled player is not listed,
  // only the expeller's own client writes one, using the pending name.
  const Tqe_Player* by = ListedPlayer(expeller);
  if (by != nullptr && by->OrgId == OwnOrgId()) {
    if (ListedPlayer(expelled) != nullptr)
      OrgNote(OrgPlayerName(expeller) + Bytes("将"_gbk) + OrgPlayerName(expelled) + Bytes("逐出组织"_gbk));
    else if (IsOwnCharacter(ctrl, expeller))
      OrgNote(OrgPlayerName(expeller) + Bytes("将"_gbk) + LastOrgTargetName() + Bytes("逐出组织"_gbk));
  }
  // Cleared last: if the own character is expelled, an earlier clearing would make OwnOrgId 0, and
  // the comparison above would fail.
  SetMemberOrg(ctrl, expelled, 0);
}

void HandleMemberLeftOrg(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t member = in.DWord();
  const Tqe_Player* player = ListedPlayer(member);
  // The body holds no organisation, so it is taken from the player's entry; without an entry there
  // is nothing to work with.
  if (player == nullptr) return;
  const std::uint16_t orgId = player->OrgId;
  if (Tqe_Organization* org = OrgById(orgId))
    for (std::size_t k = 0; k < org->Members.size(); ++k)
      if (org->Members[k] == static_cast<std::int32_t>(member)) EmptySeat(*org, k);
  // The note is decided before SetMemberOrg clears the id, so that the own departure is reported
  // too.
  if (orgId == OwnOrgId()) OrgNote(OrgPlayerName(member) + Bytes("已经脱离组织"_gbk));
  SetMemberOrg(ctrl, member, 0);
}

// The slots are shared by reference, so a marker function set later is also seen by a rank window
// that is already open.
OrgWindowPorts& OrgWindowPortSet() {
  static OrgWindowPorts ports;
  return ports;
}

void HandleGradeWindow(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t a = in.Word();
  const std::int64_t b = Int64Of(in.Bytes(8));
  const std::uint16_t c = in.Word();
  if (OrgForm<Tqe_ViewOrgRankForm>() != nullptr) return;
  // The records are read before the window is made, so that a record cut short shows nothing.
  const std::string_view records = in.Rest();
  // The result is not used: this is a trial read ahead of OpenOrgForm, and ShowRanks gets the same
  // bytes again.
  Tqe_ViewOrgRankForm::ReadSeats(records);
  Tqe_ViewOrgRankForm& form = OpenOrgForm<Tqe_ViewOrgRankForm>();
  form.ValueA = a;
  form.ValueB = b;
  form.ValueC = c;
  const Tqe_OrgManager* orgs = OrgManager();
  const std::uint16_t own = OwnOrgId();
  const Tqe_Organization* org = OrgById(own);
  form.OrgName = org != nullptr ? org->Name : Bytes();
  // Without a manager the rank is -1.
  form.OwnRank = orgs != nullptr ? orgs->OwnMemberRank() : -1;
  // Unowned places hold 0, so a player without an organisation has to be kept out here, or 0 would
  // match them.
  if (orgs != nullptr && own != 0) {
    Tqe_MsgSender* sender = StageCtrl() != nullptr ? StageCtrl()->MsgSender() : nullptr;
    const auto& marker = OrgWindowPortSet().holyBeastMarker;
    const std::int32_t beast = marker ? marker() : -1;
    // Without a marker function the marker counts as -1. The value is requested only at -1 and
    // when index 8, the ninth place, is the own organisation's.
    if (beast == -1 && orgs->PlaceOwners[kFeedingAskPlace - 1] == own && sender != nullptr)
      sender->SendSeaZoneCommand(kFeedingValueRequest, {});
    for (std::size_t place = 0; place < kFeedingPlaces; ++place) {
      if (orgs->PlaceOwners[place] == 0 || orgs->PlaceOwners[place] != own) continue;
      if (sender != nullptr) sender->SendRaw(kFeedingValueAsk);
      form.FeedingShown = true;
      // A function rather than a number: each call reads the marker again, so a value that arrives
      // after the window has opened can still be shown.
      form.FeedingValue = [] {
        const auto& value = OrgWindowPortSet().holyBeastMarker;
        return value ? std::int64_t{value()} : std::int64_t{-1};
      };
      // The first place held is enough, so the request goes out at most once even if the
      // organisation is listed in several places.
      break;
    }
  }
  form.ShowRanks(records, [](bool ok, const Bytes& command) {
    if (Tqe_OrgManager* manager = OrgManager()) manager->OnRankCommand(ok, command);
  });
}

void HandleRuleWindow(Tqe_StageCtrl&, std::string_view body) {
  if (OrgForm<Tqe_OrgRuleForm>() != nullptr) return;
  // A trial read before the window is made, as in HandleGradeWindow; ShowRules receives the same
  // body.
  Tqe_OrgRuleForm::ReadRules(body);
  const Tqe_OrgManager* orgs = OrgManager();
  const Tqe_Organization* own = OrgById(OwnOrgId());
  Tqe_OrgRuleForm& form = OpenOrgForm<Tqe_OrgRuleForm>();
  form.OrgName = own != nullptr ? own->Name : Bytes();
  form.FirstRank = orgs != nullptr && orgs->OwnMemberRank() == 1;
  // Evaluated at each call, so it follows the role's current state; without a role the action is
  // allowed.
  form.AllowAction = [] { return Role() == nullptr || Role()->AllowAction(); };
  form.ShowRules(body, [](bool ok, const Bytes& command) {
    if (Tqe_OrgManager* manager = OrgManager()) manager->OnRuleCommand(ok, command);
  });
}

// Codes 1 and 2 only write a note with the own name. Code 3 has nothing to do with votes: it
// brings new attributes for the role creation window. Other codes are ignored.
void HandleRecallVote(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t code = in.Byte();
  if (code == kVoteCast || code == kVoteWithdrawn) {
    const Bytes own = Role() != nullptr ? Role()->GetName() : Bytes();
    OrgNote(own + Bytes(code == kVoteCast ? "投下罢免票"_gbk : "撤销罢免"_gbk));
    return;
  }
  if (code != kRerolledAttributes) return;
  Tqe_NewRoleForm* form = NewRoleForm();
  if (form == nullptr) return;
  // The length asked for is that of the target array, so the copy below stays within it. Without a
  // role creation window this point is not reached and the stored attributes stay as they were.
  const std::string_view attributes = in.Bytes(ctrl.NewRoleAttributes.size());
  std::copy(attributes.begin(), attributes.end(), ctrl.NewRoleAttributes.begin());
  form->ResetAttributes();
}

void HandleRecallSuccession(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint32_t recalled = in.DWord();
  const std::uint32_t successor = in.DWord();
  Tqe_Organization* org = OrgById(in.Word());
  if (org == nullptr) return;
  // Gives the index of the first seat holding the id, or the member count when there is none,
  // which is why both callers compare with size().
  auto seatOf = [org](std::uint32_t id) {
    return std::find(org->Members.begin(), org->Members.end(), static_cast<std::int32_t>(id)) - org->Members.begin();
  };
  // The successor's old seat is emptied before the recalled leader's is reassigned, so the
  // successor does not end up in two seats. With 7 in seat 0 and successor 9 in seat 3, seat 3
  // becomes free with rank 0, and seat 0 holds 9 with rank 1.
  if (const auto seat = static_cast<std::size_t>(seatOf(successor)); seat < org->Members.size()) EmptySeat(*org, seat);
  if (const auto seat = static_cast<std::size_t>(seatOf(recalled)); seat < org->Members.size()) {
    org->Members[seat] = static_cast<std::int32_t>(successor);
    org->Ranks[seat] = 1;
  }
  if (ListedPlayer(recalled) != nullptr && ListedPlayer(successor) != nullptr)
    OrgNote(OrgPlayerName(recalled) + Bytes("的帮主位置被罢免，由"_gbk) + OrgPlayerName(successor) + Bytes("来继任"_gbk));
}

void HandleOnlineMembers(Tqe_StageCtrl&, std::string_view body) {
  if (OrgForm<Tqe_OrgManOnLine>() != nullptr) return;
  // A trial read that comes before the window is made; ShowMembers reads the body again.
  Tqe_OrgManOnLine::ReadMembers(body);
  Tqe_OrgManOnLine& form = OpenOrgForm<Tqe_OrgManOnLine>();
  // Set before ShowMembers, so the pick handler is in place when the list appears.
  form.OnMemberPicked = [](const Bytes& name) { return PickWhisperTarget(name); };
  form.ShowMembers(body);
}

void RegisterOrgHandlers() {
  static constexpr std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> kHandlers[] = {
      {78, HandleRecommendation}, {79, HandleOrgFounded},    {80, HandleLeaderHandOver}, {81, HandleGradeChange},
      {82, HandleMoneyLeft},      {83, HandleTitleGranted},  {84, HandleOrgInvitation},  {85, HandleJoinAnswer},
      {86, HandleExpulsion},      {87, HandleMemberLeftOrg}, {88, HandleGradeWindow},    {89, HandleRuleWindow},
      {kRecallVoteCode, HandleRecallVote}, {91, HandleRecallSuccession}, {92, HandleOnlineMembers}};
  for (const auto& [code, handler] : kHandlers) RegisterServerMessageHandler(code, handler);
  RegisterServerMessageHandler(133, HandleOrgDisband);
  // Merge messages do not come through the table above: they reach HandleOrgMerge through the
  // wedding messages' orgRequest port, so replacing that port set later would disconnect them.
  WeddingPortSet().orgRequest = HandleOrgMerge;
}

}  // namespace xv
