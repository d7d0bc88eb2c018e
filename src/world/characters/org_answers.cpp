// The answers of the organisation prompts and windows on the organisation table.
#include <charconv>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/text_helpers.h"
#include "screens/org_rank_form.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

using namespace xv::literals;

// Both limits count bytes: 16 bytes are eight two-byte GBK characters, the number the refusals
// name.
constexpr std::size_t kOrgNameBytes = 16, kTitleNameBytes = 16;
constexpr std::string_view kNameSeparator = "@#@";

// Null before the stage or its sender exists; callers test it and then send nothing.
Tqe_MsgSender* OrgRequests() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

// Returns void, so handlers can show the note and leave in one return statement.
void Refuse(std::string_view text) { AddStageNote(text, 0); }

// The on-line player of the name, null (with the notice) when the player table has none.
Tqe_Player* OnlinePlayer(std::string_view name, bool tell = true) {
  Tqe_PlayerManager* players = PlayerManager();
  Tqe_Player* player = players != nullptr ? players->PlayerAt(players->IndexOfName(name)) : nullptr;
  if (player == nullptr && tell) Refuse("此人目前不在线上"_gbk);
  return player;
}

bool IsOwn(const Tqe_Player& player) {
  const Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr && static_cast<std::uint32_t>(player.Id) == stage->OwnId;
}

std::uint16_t OwnOrg() { return Role() != nullptr ? Role()->GetOrgId() : 0; }

// The rank window's text: the name's byte count, "@#@", the name, then the value. A count that
// does not fit the text takes what there is.
struct NamedValue {
  // The count as given, which can be larger than name.size(): "9@#@Anna" gives 9, the name "Anna"
  // and an empty value.
  std::size_t nameBytes = 0;
  Bytes name;
  Bytes value;
};
// "4@#@Anna3" gives 4, "Anna" and "3". A count that is not a number or overflows leaves nameBytes
// at 0, which the callers refuse as an empty name. Without the separator, name and value are both
// empty.
NamedValue SplitNamedValue(std::string_view text) {
  NamedValue out;
  const std::size_t at = text.find(kNameSeparator);
  const std::string_view count = text.substr(0, at);
  std::from_chars(count.data(), count.data() + count.size(), out.nameBytes);
  const std::string_view rest = at == std::string_view::npos ? std::string_view() : text.substr(at + kNameSeparator.size());
  out.name = Bytes(rest.substr(0, out.nameBytes));
  // The minimum is needed because substr throws when its start lies past the end.
  out.value = Bytes(rest.substr(std::min(out.nameBytes, rest.size())));
  return out;
}

}  // namespace

Bytes Tqe_OrgManager::TrimName(std::string_view text) { return TrimWideBlanks(text); }

void Tqe_OrgManager::OnRecommendName(bool ok, std::string_view name) {
  if (!ok) return;
  const Tqe_Player* player = OnlinePlayer(name);
  if (player == nullptr) return;
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgRecommend(static_cast<std::uint32_t>(player->Id));
}

void Tqe_OrgManager::OnFoundName(bool ok, std::string_view name) {
  if (!ok) return;
  const Tqe_StageCtrl* stage = StageCtrl();
  if (stage != nullptr && stage->ContainsDirtyWord(name)) return ShowStageMessage("请输入正确名称"_gbk);
  // Trimming serves only this test. The name is measured and sent as typed, so blanks around it
  // count towards the 16 bytes.
  if (TrimName(name).empty()) return Refuse("组织名字不能空白"_gbk);
  if (name.size() > kOrgNameBytes) return Refuse("名字不能超过8个字"_gbk);
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgCreate(name);
}

void Tqe_OrgManager::OnAbdicateName(bool ok, std::string_view name) {
  if (!ok) return;
  const Tqe_Player* player = OnlinePlayer(name);
  if (player == nullptr) return;
  if (IsOwn(*player)) return Refuse("你已经是帮主了"_gbk);
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgAbdicate(static_cast<std::uint32_t>(player->Id));
}

void Tqe_OrgManager::OnWithdrawAmount(bool ok, std::int32_t amount) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgWithdraw(static_cast<std::uint32_t>(amount));
}

void Tqe_OrgManager::OnDonateAmount(bool ok, std::int32_t amount) {
  if (!ok) return;
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgDonate(static_cast<std::uint32_t>(amount));
}

// An OrgId other than 0 means the player already belongs to an organisation.
void Tqe_OrgManager::OnRecruitName(bool ok, std::string_view name) {
  if (!ok) return;
  const Tqe_Player* player = OnlinePlayer(name);
  if (player == nullptr) return;
  if (player->OrgId != 0) return Refuse("此人已被招收"_gbk);
  // Refuse serves here as a plain notice; the request still follows.
  Refuse("招收讯息已送出"_gbk);
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgRecruit(static_cast<std::uint32_t>(player->Id));
}

// Unlike the other prompts, a no is sent too, as 0, so the inviter's request gets an answer either
// way.
void Tqe_OrgManager::OnJoinAnswer(bool accepted, std::string_view inviter) {
  // An inviter who left the player table cannot be named by id: the answer is not sent.
  const Tqe_Player* player = OnlinePlayer(inviter, false);
  if (player == nullptr) return;
  if (Tqe_MsgSender* sender = OrgRequests())
    sender->SendOrgJoinAnswer(accepted ? 1 : 0, static_cast<std::uint32_t>(player->Id));
}

// The text is checked before the player is looked up. For "4@#@Anna3" the rank is "3" and 3 is
// sent; "1", "6" and "10" are refused.
void Tqe_OrgManager::OnSetRank(bool ok, std::string_view text) {
  if (!ok) return;
  const NamedValue input = SplitNamedValue(text);
  const Bytes rank = TrimControlBytes(input.value);
  if (input.nameBytes == 0) return Refuse("姓名不能空白"_gbk);
  if (rank.empty()) return Refuse("位阶不能空白"_gbk);
  if (rank.size() != 1 || rank[0] < '2' || rank[0] > '5') return Refuse("请输入2~5数字"_gbk);
  const int value = rank[0] - '0';
  Tqe_MsgSender* sender = OrgRequests();
  const Tqe_Player* player = OnlinePlayer(input.name, false);
  if (player == nullptr) {
    // A player who is not on line has no id here, so the request carries id 0 and the name
    // instead. The name is stored before sending, so it is in place when a reply arrives. The
    // own-player and membership tests below need the player entry and are not made on this path.
    TheSceneLink().SetPendingPlayerName(input.name);
    if (sender != nullptr) sender->SendOrgSetLevel(0, value, input.name);
    return;
  }
  if (IsOwn(*player)) return Refuse("帮主可以让位，位阶不能改变"_gbk);
  if (player->OrgId != OwnOrg()) return Refuse("此人不是帮内人"_gbk);
  // With a known id the name is left empty, the reverse of the call above.
  if (sender != nullptr) sender->SendOrgSetLevel(static_cast<std::uint32_t>(player->Id), value, {});
}

// Needs the player on line, unlike OnSetRank, because both the membership test and the request use
// the id.
void Tqe_OrgManager::OnGrantTitle(bool ok, std::string_view text) {
  if (!ok) return;
  const NamedValue input = SplitNamedValue(text);
  if (input.nameBytes == 0) return Refuse("姓名不能空白"_gbk);
  if (input.nameBytes > kTitleNameBytes) return Refuse("不可超过八个字"_gbk);
  // Control bytes are trimmed only for the test; the title is sent as entered.
  if (TrimControlBytes(input.value).empty()) return Refuse("封号不能空白"_gbk);
  const Tqe_Player* player = OnlinePlayer(input.name);
  if (player == nullptr) return;
  if (player->OrgId != OwnOrg()) return Refuse("此人不是帮内人"_gbk);
  const Tqe_Organization* org = OrgAt(IndexOfId(OwnOrg()));
  // A negative MemberRank and an organisation missing from the table are refused with the same
  // note.
  if (org == nullptr || org->MemberRank(player->Id) < 0) return Refuse("此人位阶太低，不足封号"_gbk);
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgTitle(static_cast<std::uint32_t>(player->Id), input.value);
}

void Tqe_OrgManager::OnRuleCommand(bool ok, std::string_view command) {
  if (!ok || command != "ViewRank") return;
  if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgInfoRequest(2);
}

// AllowAction holds back only ViewRule, and only when a role exists; ChangeRank opens the form
// without it.
void Tqe_OrgManager::OnRankCommand(bool ok, std::string_view command) {
  if (!ok) return;
  if (command == "ViewRule") {
    if (Role() != nullptr && !Role()->AllowAction()) return;
    if (Tqe_MsgSender* sender = OrgRequests()) sender->SendOrgInfoRequest(3);
  } else if (command == "ChangeRank") {
    // The form answers later through OnSetRank, where the input is checked. The callback holds
    // this, so the manager must outlive the form.
    OpenOrgRankForm(Tqe_OrgRankForm::kRankMode, [this](bool answered, const Bytes& text) { OnSetRank(answered, text); });
  }
}

}  // namespace xv
