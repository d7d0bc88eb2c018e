/*
 * Turns sect news from the server into changes of the faction table, the player table and the own
 * role, and into notice or chat lines. Registration puts one plain handler per sub-code into the
 * router, which later calls it with the body behind the sub-code. A handler reads its fields in
 * wire order, updates whichever tables exist, then builds its text. Role, faction manager and
 * player manager are fetched at each use and may be null, so an update can be skipped while its
 * notice still appears. The only state kept here is the port set, through which a higher layer
 * supplies the skill-point window.
 */
#include "messages/sect_messages.h"

#include <array>
#include <string>

#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_key.h"
#include "messages/family_common.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"

namespace xv {
namespace sect_rows {

using namespace xv::literals;

constexpr int kPunishChatKind = 11;
constexpr int kStoreChatKind = 10;
constexpr int kChatLinks = 1;
constexpr std::int32_t kNoSender = -1;
constexpr std::size_t kOffices = 8;
constexpr std::size_t kOfficeIdBytes = 4;

// The server numbers these from 1, so the position is part of the protocol: command 3 is entry 2,
// 门派特赦. A new name may go at the end, but reordering would mislabel the rights told by
// CommandRight.
constexpr std::array<std::string_view, 4> kCommandNames = {"位阶封号"_gbk, "门派发信"_gbk, "门派特赦"_gbk, "物品管理"_gbk};
constexpr std::array<std::string_view, 5> kReasonNames = {"PK 值"_gbk, "同门相残"_gbk, "不准吃荤"_gbk, "煞气"_gbk, "善恶值"_gbk};
// Indexed by the punishment kind minus 1; HeadPunished checks the range 1..3 itself before it
// looks here.
constexpr std::array<std::string_view, 3> kHeadPunishments = {"掌门人处罚你「关监狱」，处罚"_gbk,
                                                              "掌门人处罚你「无法学习武功」，处罚"_gbk,
                                                              "掌门人处罚你「无法使用门频」，处罚"_gbk};

std::string Num(std::uint64_t n) { return std::to_string(n); }

// A 32-bit field that must not be negative.
std::int32_t NonNegative(BodyCursor& in) {
  // The field arrives unsigned and is reinterpreted as signed, so 0x80000000 and above turn
  // negative and raise; 0xFFFFFFFF, for one, reads as -1. Handlers that call this before touching
  // a table leave it unchanged when the id is bad.
  const auto value = static_cast<std::int32_t>(in.DWord());
  if (value < 0) throw RangeError("negative id in a sect message");
  return value;
}

// Without a role the own id and the own sect both read as 0. Sect 0 also means belonging to no
// sect, see SectChanged.
std::int32_t OwnId() { return Role() != nullptr ? static_cast<std::int32_t>(Role()->OwnId) : 0; }
std::uint16_t OwnSect() { return Role() != nullptr ? Role()->GetFactionId() : 0; }
// Two steps: the id is turned into a table index, then the index into the entry. The result can be
// null, so the callers test it before they write a head or tell a joining.
Tqe_Faction* SectOf(std::uint16_t id) {
  Tqe_FactionManager* factions = FactionManager();
  return factions != nullptr ? factions->FactionAt(factions->IndexOfId(id)) : nullptr;
}
Bytes SectName(std::uint16_t id) { return Tqe_ManManager::FactionNameOf(id); }
bool OwnIsHead() {
  const Tqe_FactionManager* factions = FactionManager();
  return factions != nullptr && factions->IsFactionHead(OwnSect(), OwnId());
}

// Id and name are set together so that the player entry does not show one sect's number with
// another's name. The name comes from the faction table, so a new sect has to be entered there
// first.
void JoinSect(Tqe_Player& player, std::uint16_t sect) {
  player.FactionId = sect;
  player.SetFactionName(SectName(sect));
}

// Body: u32 founder, u16 sect, u8 skill points, then the sect name up to the end. The own founding
// pays the fee and opens the window without a notice; another player's founding is only announced.
void Founded(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t founder = NonNegative(in);
  const std::uint16_t sect = in.Word();
  const std::uint8_t points = in.Byte();
  const std::string_view name = in.Rest();
  // Must stay ahead of JoinSect, which looks the new sect's name up in this table.
  if (Tqe_FactionManager* factions = FactionManager()) factions->SetFaction(founder, sect, name);
  if (Tqe_Player* player = PlayerOfId(founder)) JoinSect(*player, sect);
  if (founder == OwnId()) {
    if (Tqe_Role* role = Role()) {
      // The fee is taken off only when the money covers it, so the result cannot pass below 0:
      // 6,200,000 leaves 1,200,000, while 4,999,999 leaves 0.
      role->Money = role->Money >= kSectFoundingFee ? role->Money - kSectFoundingFee : 0;
      role->SetFactionId(sect);
    }
    if (const auto& open = SectPorts().openSkillPointWindow) open(points);
    return;
  }
  // A founder the player table does not hold still gives the notice line, left empty.
  const std::optional<Bytes> founderName = KnownPlayerName(founder);
  Notice(founderName ? Bytes("恭贺"_gbk) + *founderName + Bytes("创立了「"_gbk) + Bytes(name) + Bytes("」门派"_gbk) : Bytes());
}

void SystemPunished(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Notice(Bytes("系统已经处罚"_gbk) + Num(in.Word()) + Bytes("人"_gbk));
}

void HeadPunished(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The kind selects the sentence, the second byte is the number of points; kind 2 gives entry 1
  // of kHeadPunishments.
  const std::uint8_t kind = in.Byte();
  const std::uint8_t points = in.Byte();
  // An unknown punishment leaves its text out; the points follow the prefix all the same.
  Bytes line = GbkString<"门派公告: ">();
  if (kind >= 1 && kind <= 3) line += Bytes(kHeadPunishments[static_cast<std::size_t>(kind - 1)]);
  line += Num(points) + Bytes("分"_gbk);
  AddStageChatLine(line, kPunishChatKind, kChatLinks, kNoSender);
}

void HeadHandedOver(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto oldHead = static_cast<std::int32_t>(in.DWord());
  const auto newHead = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t sect = in.Word();
  // The new head is recorded for whichever sect is named, since head checks read the table; the
  // notice below is for the own sect alone.
  if (Tqe_Faction* faction = SectOf(sect)) faction->HeadId = newHead;
  if (sect != OwnSect()) return;
  // A head the player table does not know leaves a gap in the sentence instead of suppressing it,
  // unlike handlers that stay silent without a name.
  Notice(KnownPlayerName(oldHead).value_or(Bytes()) + Bytes("将掌门位置让给"_gbk) + KnownPlayerName(newHead).value_or(Bytes()));
}

void CommandRight(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = NonNegative(in);
  const std::uint8_t command = in.Byte();
  // Only 1 grants the command; every other value is told as a withdrawal.
  const bool granted = in.Byte() == 1;
  const std::optional<Bytes> name = KnownPlayerName(player);
  if (!name) return;
  Notice(*name + Bytes(granted ? "被授权使用指令「"_gbk : "被取消使用指令「"_gbk) + Bytes(SectCommandName(command)) + "_");
}

void SectChanged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t sect = in.Word();
  // The player table is updated for anyone it holds. What follows concerns the own character only:
  // its role id and its trainee mark.
  if (Tqe_Player* entry = PlayerOfId(player)) JoinSect(*entry, sect);
  if (player != OwnId()) return;
  Tqe_FactionManager* factions = FactionManager();
  if (sect != 0) {
    if (Tqe_Role* role = Role()) role->SetFactionId(sect);
    // Entering a sect starts as a trainee. JoinedFormally sets the mark back to 0 when the
    // membership becomes full, and so does the branch for sect 0 below.
    if (factions != nullptr) factions->OwnTrainee = 1;
    const Bytes ownName = Role() != nullptr ? Role()->GetName() : Bytes();
    Notice(ownName + Bytes("已经成为"_gbk) + SectName(sect) + Bytes("门派"_gbk));
  } else {
    if (factions != nullptr) factions->OwnTrainee = 0;
    if (Tqe_Role* role = Role()) role->SetFactionId(0);
  }
}

void MemberTitleChanged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::string_view title = in.Rest();
  Tqe_Player* entry = PlayerOfId(player);
  if (entry == nullptr) return;
  entry->SetFactionTitle(title);
  // The title is stored for any known player, but the success line goes only to the head of that
  // player's sect, checked by the same sect id and by the table's head.
  if (entry->FactionId == OwnSect() && OwnIsHead())
    Notice(entry->GetName() + Bytes("的门派封号已成功改变成"_gbk) + Bytes(title));
}

void OwnTitleChanged(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::string_view title = in.Rest();
  // The id names the player who made the change, not the one whose title it is. This row only
  // tells; it stores no title.
  if (const std::optional<Bytes> name = KnownPlayerName(player)) Notice(*name + Bytes("改掉你的门派封号为"_gbk) + Bytes(title));
}

void Pardoned(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  if (const std::optional<Bytes> name = KnownPlayerName(static_cast<std::int32_t>(in.DWord())))
    Notice(*name + Bytes("特赦你的门派处罚"_gbk));
}

void MailSent(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Both fields are read into locals before the text is built. The operands of a + chain may be
  // evaluated in either order, so reading inside the expression could swap money and letters.
  const std::uint32_t money = in.DWord();
  const std::uint16_t letters = in.Word();
  Notice(Bytes("门派尚余金钱："_gbk) + Num(money) + Bytes("，成功寄发"_gbk) + Num(letters) + Bytes("封"_gbk));
}

// Five bytes in a fixed order: u16 id, u16 value, u8 sub. Storing and taking share it, so a change
// here affects both rows.
ItemKey ReadItem(BodyCursor& in) {
  ItemKey item;
  item.id = in.Word();
  item.value = in.Word();
  item.sub = in.Byte();
  return item;
}

void ItemsStored(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const ItemKey item = ReadItem(in);
  const std::uint16_t count = in.Word();
  // Read before any item is removed, so a negative balance raises while the role's items are still
  // untouched.
  const std::int32_t money = NonNegative(in);
  if (Tqe_Role* role = Role()) role->RemoveItems(item, count, ItemState::Ready);
  AddStageChatLine(Bytes("你的"_gbk) + ItemName(item.id) + Bytes("成功存入"_gbk) + "_" + Bytes("门派尚余金钱："_gbk) + Num(static_cast<std::uint32_t>(money)),
                   kStoreChatKind, kChatLinks, kNoSender);
}

void ItemsTaken(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const ItemKey item = ReadItem(in);
  const std::uint16_t count = in.Word();
  Tqe_Role* role = Role();
  if (role == nullptr) return;
  // Items are added one by one, and the first refusal ends the loop: with a count of 10 and room
  // for 4, four are added and the rest are not tried. A count of 0 adds nothing.
  for (int i = 0; i < count; ++i)
    if (!role->AddItem(item, ItemState::Ready)) break;
}

void FeatureValuesSet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Notice(in.Byte() == 1 ? "设定门派特色值成功"_gbk : "设定门派特色值失败"_gbk);
}

void DeposeVote(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t votes = in.Word();
  const std::uint8_t result = in.Byte();
  // Results other than 1 and 2 pass without a notice.
  if (result == 1) Notice(Bytes("投票成功，目前掌门的罢免票数："_gbk) + Num(votes));
  if (result == 2) Notice("已经投过"_gbk);
}

void Dismissed(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t sect = in.Word();
  const std::uint8_t reason = in.Byte();
  Tqe_FactionManager* factions = FactionManager();
  // Reasons 1 and 6 take away only the head and leave the sect standing; any other reason removes
  // the sect. Reason 2 for the own sect, for example, tells the unpaid money, sets the role's sect
  // to 0 and drops the table entry.
  const bool keepsSect = reason == 1 || reason == 6;
  // For reason 6 the head also leaves the sect. HeadOf has to be asked before ClearHead below
  // wipes the answer.
  if (reason == 6 && factions != nullptr)
    if (Tqe_PlayerManager* players = PlayerManager()) players->LeaveFaction(factions->HeadOf(sect), 0);
  if (keepsSect && factions != nullptr) factions->ClearHead(sect);
  if (sect == OwnSect()) {
    constexpr std::array<std::string_view, 5> kTexts = {"掌门人被罢免成功"_gbk, "门派被解散，因为门派缴不出钱"_gbk,
                                                        "门派被解散，因为门下无弟子"_gbk,
                                                        "门派被解散，因为门派持续现实1个月未满10人"_gbk, "门派解散(server)"_gbk};
    // Reason 6 has no text, so the own sect losing its head that way is not announced here.
    if (reason >= 1 && reason <= 5) Notice(kTexts[static_cast<std::size_t>(reason - 1)]);
    if (!keepsSect)
      if (Tqe_Role* role = Role()) role->SetFactionId(0);
  }
  // Removal comes last, after the steps that still use the sect's entry or number.
  if (!keepsSect && factions != nullptr) factions->RemoveFaction(sect);
}

void OwnSectSet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t sect = in.Word();
  // A sect the faction table does not hold yet is still the own one; its name stays empty.
  if (Tqe_Role* role = Role()) role->SetFactionId(sect);
  // The own sect is held twice, in the role and in the own entry of the player table; both are set
  // so they agree.
  if (Tqe_Player* own = PlayerOfId(OwnId())) JoinSect(*own, sect);
}

void PunishedBySect(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t reason = in.Byte();
  const std::uint8_t minutes = in.Byte();
  Notice(Bytes("你被门派以违反规定处罚"_gbk) + Bytes(SectPunishmentReasonName(reason)) + Bytes("，尚余"_gbk) + Num(minutes) + Bytes("分钟"_gbk));
}

void SectMoney(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Notice(Bytes("门派尚余金钱："_gbk) + Num(in.DWord()));
}

void FeeCollected(Tqe_StageCtrl&, std::string_view body) {
  // An empty body is accepted as nothing to tell, and the test has to precede the first read.
  if (body.empty()) return;
  BodyCursor in(body);
  const std::uint8_t result = in.Byte();
  if (result == 1) Notice("扣缴门派费成功"_gbk);
  // The missing amount is read in this branch alone, so a result of 1 may end after its single
  // byte.
  if (result == 2) Notice(Bytes("目前门派经费不足扣缴，请尽快汇款"_gbk) + Num(in.DWord()) + Bytes("钱补足"_gbk));
}

void WarningsReceived(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Taken into a local first: Rest() hands over everything left, so the count must be gone from
  // the cursor before the name is read.
  const std::uint8_t letters = in.Byte();
  Notice(Bytes(in.Rest()) + Bytes("已经收到"_gbk) + Num(letters) + Bytes("封警告函"_gbk));
}

void ExpelledByVote(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // The id is not used, but it has to be stepped over so that the rest is the name; a negative one
  // still raises.
  NonNegative(in);
  Notice(Bytes(in.Rest()) + Bytes("已经被门派师辈们公投开除"_gbk));
}

void WarningFailed(Tqe_StageCtrl&, std::string_view body) {
  // The whole body is the warned player's name, without a length or other fields.
  Notice(Bytes("刚刚警告"_gbk) + Bytes(body) + Bytes("失败，因为一天内不能同时发二封警告函给同一人"_gbk));
}

void OwnNomination(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t candidate = NonNegative(in);
  const std::uint8_t votes = in.Byte();
  // The result follows the vote count on the wire, so the votes are read first even though a
  // failure does not show them.
  if (in.Byte() != 1) return Notice("推举失败"_gbk);
  if (const std::optional<Bytes> name = KnownPlayerName(candidate))
    Notice(Bytes("推举"_gbk) + *name + Bytes("当掌门，其得票数："_gbk) + Num(votes));
}

void NominatedBy(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = NonNegative(in);
  const std::uint8_t votes = in.Byte();
  if (const std::optional<Bytes> name = KnownPlayerName(player))
    Notice(*name + Bytes("推举你当掌门，目前得票数："_gbk) + Num(votes));
}

void NominationVotes(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  Notice(Bytes("目前推举票数："_gbk) + Num(in.Byte()));
}

void NewHead(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto head = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t sect = in.Word();
  // The table takes the new head even when the player is unknown; in that case the notice shrinks
  // to the sect's name.
  if (Tqe_Faction* faction = SectOf(sect)) faction->HeadId = head;
  const std::optional<Bytes> name = KnownPlayerName(head);
  if (!name) return Notice(SectName(sect));
  Notice(Bytes("恭贺"_gbk) + *name + Bytes("接掌"_gbk) + SectName(sect) + Bytes("门派"_gbk));
}

void JoinedFormally(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t sect = in.Word();
  if (player == OwnId())
    if (Tqe_FactionManager* factions = FactionManager()) factions->OwnTrainee = 0;
  // A sect missing from the faction table gives no notice, but the own trainee mark has already
  // been cleared above.
  if (SectOf(sect) == nullptr) return;
  if (const std::optional<Bytes> name = KnownPlayerName(player))
    Notice(*name + Bytes("正式加入"_gbk) + SectName(sect) + Bytes("门派"_gbk));
}

void OwnStatus(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t trainee = in.Byte();
  const std::uint8_t founded = in.Byte();
  const std::uint8_t third = in.Byte();
  const std::uint8_t support = in.Byte();
  if (Tqe_FactionManager* factions = FactionManager()) {
    // These three marks live in the faction manager although they describe the own character;
    // SectChanged and JoinedFormally also write the first.
    factions->OwnTrainee = trainee;
    factions->OwnFoundedBefore = founded;
    factions->OwnThirdStatus = third;
  }
  // OwnStanding, sub-code 51, writes the same role field from its single byte.
  if (Tqe_Role* role = Role()) role->ApprenticeSupport = support;
}

void WarningsWithdrawn(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t count = in.Byte();
  // Takes the warning letters out of the role's items; the notice below appears even when there is
  // no role to take them from.
  if (Tqe_Role* role = Role()) role->RemoveItemsByIdState(kWarningLetterItem, ItemState::Ready, count);
  Notice("掌门已经取消对你的警告"_gbk);
}

void SupportSoFar(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::uint16_t votes = in.Word();
  if (const std::optional<Bytes> name = KnownPlayerName(player)) Notice(*name + Bytes("目前累积票数："_gbk) + Num(votes));
}

void SupportAnswered(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::int32_t player = NonNegative(in);
  // Skips one unused byte; without this read the votes would be taken from the wrong position.
  in.Byte();
  const std::uint16_t votes = in.Word();
  if (const std::optional<Bytes> name = KnownPlayerName(player))
    Notice(*name + Bytes("同意你创派，目前累积票数："_gbk) + Num(votes));
}

void TitleSet(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  if (Tqe_Player* entry = PlayerOfId(player)) entry->SetFactionTitle(in.Rest());
}

void ExpelVoteCast(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Skips the id of the player voted on; the result byte follows it.
  NonNegative(in);
  Notice(in.Byte() == 1 ? "投同意开除票成功"_gbk : "投同意开除票失败"_gbk);
}

void PlayersExpelled(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  // Entries follow each other without a count: u32 id, u8 name length, then the name. A six-byte
  // name makes an entry of 11 bytes. The name travels along, so the notice does not depend on the
  // player table.
  while (in.Remaining() > 0) {
    const auto player = static_cast<std::int32_t>(in.DWord());
    const std::string_view name = in.Bytes(in.Byte());
    if (Tqe_PlayerManager* players = PlayerManager()) players->LeaveFaction(player, 0);
    Notice(Bytes(name) + Bytes("已经被门派开除"_gbk));
  }
}

void OfficeHolders(Tqe_StageCtrl&, std::string_view body) {
  Tqe_FactionManager* factions = FactionManager();
  if (factions == nullptr) return;
  BodyCursor in(body);
  // Seats are numbered from 1 in the order sent. A 12-byte body sets seats 1 to 3 and leaves 4 to
  // 8 as they were; leftover bytes too few for an id, or beyond the eighth, are ignored.
  for (std::size_t office = 1; office <= kOffices && in.Remaining() >= kOfficeIdBytes; ++office)
    factions->SetSeat(static_cast<int>(office), static_cast<std::int32_t>(in.DWord()));
}

void Donation(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const auto player = static_cast<std::int32_t>(in.DWord());
  const std::uint32_t amount = in.DWord();
  if (const std::optional<Bytes> name = KnownPlayerName(player)) Notice(*name + Bytes("捐给门派"_gbk) + Num(amount) + Bytes("钱两"_gbk));
}

void DutyTexts(Tqe_StageCtrl&, std::string_view body) {
  // The body is passed on whole, so its layout is the player manager's concern.
  if (Tqe_PlayerManager* players = PlayerManager()) players->ReadFactionTitles(body);
}

void OwnStanding(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t support = in.Byte();
  if (Tqe_Role* role = Role()) role->ApprenticeSupport = support;
}

}  // namespace sect_rows

SectMessagePorts& SectPorts() {
  // Built at the first call and shared from then on. Handlers read the port when a message
  // arrives, so it may be set after registration.
  static SectMessagePorts ports;
  return ports;
}

std::string_view SectCommandName(int index) {
  // Numbers start at 1: 1 gives the first name, 4 the last, 0 and 5 an empty text. CommandRight
  // passes the raw byte and relies on this check.
  return index >= 1 && index <= static_cast<int>(sect_rows::kCommandNames.size()) ? sect_rows::kCommandNames[static_cast<std::size_t>(index - 1)] : "";
}

std::string_view SectPunishmentReasonName(int reason) {
  // Same numbering from 1, here up to 5; PunishedBySect passes the server's byte unchecked.
  return reason >= 1 && reason <= static_cast<int>(sect_rows::kReasonNames.size()) ? sect_rows::kReasonNames[static_cast<std::size_t>(reason - 1)] : "";
}

void RegisterSectRows(SubCodeRouter& router) {
  using namespace sect_rows;
  // The pointer type holds each row to the same signature. Sub-codes 38 and 39 are absent because
  // RegisterSectAndChildHandlers supplies them.
  const std::pair<std::uint8_t, void (*)(Tqe_StageCtrl&, std::string_view)> rows[] = {
      {1, Founded},          {2, SystemPunished},   {3, HeadPunished},     {4, HeadHandedOver},   {5, CommandRight},
      {10, SectChanged},     {11, MemberTitleChanged}, {12, OwnTitleChanged}, {13, Pardoned},    {14, MailSent},
      {15, ItemsStored},     {16, ItemsTaken},      {18, FeatureValuesSet}, {19, DeposeVote},    {21, Dismissed},
      {22, OwnSectSet},      {23, PunishedBySect},  {25, SectMoney},       {26, FeeCollected},   {28, WarningsReceived},
      {29, ExpelledByVote},  {30, WarningFailed},   {31, OwnNomination},   {32, NominatedBy},    {33, NominationVotes},
      {34, NewHead},         {35, JoinedFormally},  {36, OwnStatus},       {37, WarningsWithdrawn}, {40, SupportSoFar},
      {41, SupportAnswered}, {42, TitleSet},        {44, ExpelVoteCast},   {45, PlayersExpelled}, {46, OfficeHolders},
      {47, Donation},        {50, DutyTexts},       {51, OwnStanding}};
  for (const auto& [subCode, handler] : rows) router.Register(subCode, handler);
}

}  // namespace xv
