/*
 * Decodes message 93 and turns it into notices, stage state or calls to window ports.
 * RecvNoticeMessage reads the sub-code and, for some sub-codes, a second selector, then runs the
 * handler of the matching row in kNoticeCases on the same reader. The handlers read their fields
 * in message order. A value out of range goes through EndNotice, which throws, so whatever a
 * handler applied before that point stays applied. Numbered notices share one set of parameter
 * slots, which ReadNoticeParams refills each time.
 */
#include "messages/notice_message.h"

#include <optional>
#include <string>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/common_operator.h"
#include "core/effect_table.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/item_ids.h"
#include "core/lf_time.h"
#include "core/net_common.h"
#include "messages/battle_activity.h"
#include "messages/family_common.h"
#include "messages/family_ports.h"
#include "messages/notice_texts.h"
#include "screens/effect_manager.h"
#include "screens/qe_command_form.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

constexpr std::uint8_t kNoticeCode = 93;
// Numbers with a rule of their own: 20 puts an item's name before the text, 21 shows an empty
// line, and 22, in the system text only, puts a school's name in front.
constexpr std::uint16_t kItemNameNotice = 20;
constexpr std::uint16_t kEmptyLineNotice = 21;
constexpr std::uint16_t kSchoolNotice = 22;
constexpr std::uint8_t kDailyGiftTextKind = 4;
constexpr std::uint32_t kMaxItemId = 0xFFFF;
constexpr std::uint32_t kMaxScore = 0xFFFF;
constexpr int kMaxParams = 5;
constexpr int kDuelSeconds = 60;
constexpr int kDuelCancelLeft = 100;

using NoticeCaseHandler = void (*)(Tqe_StageCtrl& ctrl, TNetCommon_Read& in);

[[noreturn]] void EndNotice(const std::string& why) { throw RangeError("message 93: " + why); }

// Checks before narrowing: 65536 cast straight to 16 bits would become item 0.
std::uint16_t CheckedItemId(std::uint32_t id) {
  if (id > kMaxItemId) EndNotice("item id " + std::to_string(id) + " above 65535");
  return static_cast<std::uint16_t>(id);
}

// Null when no effect table is loaded or the id is not found. EffectName turns null into an empty
// name, so a notice built from it still shows the rest of its sentence.
const EffectRecord* EffectOf(std::int32_t id) { return EffectTBManager ? EffectTBManager->FindEffect(id) : nullptr; }
Bytes EffectName(const EffectRecord* record) { return record != nullptr ? record->noticeName.Text() : Bytes(); }

// The count and up to five parameters of a numbered notice; a sixth ends the message before
// anything is shown.
void ReadNoticeParams(TNetCommon_Read& in) {
  const std::uint8_t count = in.ReadByte();
  // The slots outlive a message, so they are cleared first: a notice with two parameters must not
  // leave the third of an earlier one in place. Slots count from 1.
  ClearNoticeParams();
  for (int i = 1; i <= count; ++i) {
    if (i > kMaxParams) EndNotice("more than five notice parameters");
    TNetSimpleMessage& slot = NoticeParam(i);
    slot.Number = static_cast<std::int32_t>(in.ReadDWord());
    slot.Text = in.ReadString16();
  }
}

void RecvNumberedNotice(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const std::uint16_t number = in.ReadWord();
  ReadNoticeParams(in);
  Bytes line;
  if (number == kItemNameNotice) {
    // The slot holds a signed number. Cast back to unsigned, a negative one becomes very large and
    // the check rejects it.
    const std::uint16_t item = CheckedItemId(static_cast<std::uint32_t>(NoticeParam(1).Number));
    // Shown even if the numbered text is empty, unlike the general case below, which then shows
    // nothing.
    line = ItemName(item) + Bytes(GetNoticeText(number));
  } else if (number != kEmptyLineNotice) {
    line = Bytes(GetNoticeText(number));
    if (line.empty()) return;
  }
  Notice(line);
}

void RecvNumberedSystemText(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) {
  const std::uint8_t kind = in.ReadByte();
  const std::uint16_t number = in.ReadWord();
  // This kind shows nothing here, and its parameters are left unread, so the shared slots keep
  // their content.
  if (kind == kDailyGiftTextKind) return;
  ReadNoticeParams(in);
  const Bytes text(GetNoticeText(number));
  Bytes line;
  // The school line is shown even with an empty text, because the name alone makes a line; the
  // other numbers need a text.
  if (number == kSchoolNotice) {
    line = Bytes("<") + SchoolName(NoticeParam(1).Number) + Bytes(">") + text;
  } else {
    if (text.empty()) return;
    line = text;
  }
  ctrl.ShowSystemText(kind, line, 0, 0, 0);
}

void RecvStoredItems(Tqe_StageCtrl&, TNetCommon_Read& in) {
  if (Ports().readRewardList) Ports().readRewardList(in);
}
void RecvClaimResult(Tqe_StageCtrl&, TNetCommon_Read& in) {
  if (Ports().readClaimResult) Ports().readClaimResult(in);
}
void RecvRefreshTooEarly(Tqe_StageCtrl&, TNetCommon_Read&) { Notice("还未到刷新时间"_gbk); }

// The id is read for every reason but means different things: an effect for reason 4, an item for
// reason 5. Reason 5 with id 0 shows nothing, and only there is the id held to the item range.
void RecvEffectAddFailed(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const std::uint8_t reason = in.ReadByte();
  const std::uint32_t id = in.ReadDWord();
  switch (reason) {
    case 1:
    case 3: Notice("效果添加失败"_gbk); break;
    case 2: Notice("条件不足,无法添加效果"_gbk); break;
    case 4: Notice(EffectName(EffectOf(static_cast<std::int32_t>(id))) + Bytes("效果内无法使用"_gbk)); break;
    case 5:
      if (id != 0) Notice(Bytes("<") + ItemName(CheckedItemId(id)) + Bytes(">") + Bytes("物品已使用"_gbk));
      break;
    default: break;
  }
}

// Two layouts share this handler. List kind 3 is a run of 4-byte ids of effects that have ended.
// Kinds 1, 2 and 4 bring effects to add, 25 bytes each: id (4), mode (1), remaining time (8) and
// three numbers (4 each). Other kinds are ignored.
void RecvEffectsAdded(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const std::uint8_t listKind = in.ReadByte();
  const std::uint8_t count = in.ReadByte();
  TEffectManager* effects = EffectManager();
  if (listKind == 3) {
    for (int i = 0; i < count; ++i) {
      const auto id = static_cast<std::int32_t>(in.ReadDWord());
      // The id is already consumed, so skipping an empty entry does not shift the ones after it.
      if (id == 0) continue;
      if (effects != nullptr) effects->Remove(id);
      Notice(EffectName(EffectOf(id)) + Bytes("效果到达使用时间"_gbk));
    }
    return;
  }
  if (listKind != 1 && listKind != 2 && listKind != 4) return;
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<std::int32_t>(in.ReadDWord());
    const std::uint8_t mode = in.ReadByte();
    const std::int64_t remaining = in.ReadInt64();
    const auto first = static_cast<std::int32_t>(in.ReadDWord());
    const auto second = static_cast<std::int32_t>(in.ReadDWord());
    const auto third = static_cast<std::int32_t>(in.ReadDWord());
    const EffectRecord* record = EffectOf(id);
    // The three numbers go to the manager in reverse of the order in which they arrive. The effect
    // is added even when the table has no record for it; the record is then null.
    if (effects != nullptr) effects->Add(id, mode, record, {third, second, first}, {0, 0}, remaining);
    // The notice depends on what is known: no record gives a general text, no remaining time gives
    // the start text alone, and modes 0 and 1 add the time left. With another mode and a time
    // left, the effect is added without a notice.
    if (record == nullptr) {
      Notice("效果添加成功"_gbk);
    } else if (remaining == 0) {
      Notice(record->startText.View());
    } else if (mode == 0 || mode == 1) {
      Notice(record->startText.Text() + Bytes(",剩余时间为"_gbk) + TlfTime_New::FormatMsSpan(false, remaining));
    }
  }
}

void RecvEffectUseRefused(Tqe_StageCtrl&, TNetCommon_Read& in) {
  // Only the low byte counts, taken as signed. 0..127 are condition refusals, which the effect
  // manager words; 128..255 turn negative and are worded below. A word of 0x01FE gives 0xFE, which
  // is -2 here and 254 again in lowByte.
  const auto reason = static_cast<std::int8_t>(in.ReadWord() & 0xFF);
  const auto effectId = static_cast<std::int32_t>(in.ReadDWord());
  const auto third = static_cast<std::int32_t>(in.ReadDWord());
  if (reason >= 0) {
    if (TEffectManager* effects = EffectManager()) effects->ShowConditionRefusal(reason, third);
    return;
  }
  const auto lowByte = static_cast<std::uint8_t>(reason);
  // 254 and 255 name what keeps the player from practising; below them the refusal names the
  // item or the effect that could not be used.
  if (lowByte >= 254) {
    Bytes name;
    // A positive `third` is an item id and wins over the effect id. If neither is positive there
    // is nothing to name, and no notice appears.
    if (third > 0) {
      name = ItemName(CheckedItemId(static_cast<std::uint32_t>(third)));
    } else if (effectId > 0) {
      const EffectRecord* record = EffectOf(effectId);
      // Without a record the name would be empty and the notice would show bare brackets, so a
      // general text is used.
      if (record == nullptr) {
        Notice("无法使用"_gbk);
        return;
      }
      name = EffectName(record);
    } else {
      return;
    }
    Notice(Bytes("[") + name + Bytes("]") + Bytes(lowByte == 254 ? "使用期间，无法自修"_gbk : "已使用"_gbk));
    return;
  }
  if (third > 0) {
    Notice(ItemName(CheckedItemId(static_cast<std::uint32_t>(third))) + Bytes("无法使用"_gbk));
  } else if (effectId > 0) {
    Notice(EffectName(EffectOf(effectId)) + Bytes("效果添加失败"_gbk));
  }
}

void RecvEffectFlags(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const std::int32_t flags = in.ReadInteger();
  if (TEffectManager* effects = EffectManager()) effects->SetEffectFlags(1, static_cast<std::uint32_t>(flags));
}

void RecvMoveRefused(Tqe_StageCtrl&, TNetCommon_Read& in) {
  struct Refusal {
    std::uint8_t reason;
    std::string_view text;
  };
  static constexpr Refusal kRefusals[] = {
      {2, "移动失败"_gbk},           {3, "战斗中，不能移动"_gbk},       {4, "运镖中，不能移动"_gbk},
      {5, "坐船中，不能移动"_gbk},   {6, "搭车中，不能移动"_gbk},       {10, "不是队长，不能移动"_gbk},
      {11, "队友在战斗中，不能移动"_gbk}, {12, "队友在运镖中，不能移动"_gbk}, {13, "队友在坐船中，不能移动"_gbk},
      {14, "队友在搭车中，不能移动"_gbk}, {15, "监狱中，不能移动"_gbk},
  };
  const std::uint8_t reason = in.ReadByte();
  // The reasons in the table are distinct, so at most one notice appears; a reason not listed
  // shows none.
  for (const Refusal& r : kRefusals)
    if (r.reason == reason) Notice(r.text);
}

void RecvDailyLoginInfo(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) {
  DailyGiftState& gift = ctrl.Families.DailyGift;
  gift.GiftWord = in.ReadWord();
  gift.ClaimDate = in.ReadWord();
  // The high byte of the gift word tells whether today's gift has been taken: 0x0103 gives 1 and
  // opens nothing, while 0x0003 gives 0 and lets the window be offered.
  const auto takenToday = static_cast<std::uint8_t>(gift.GiftWord >> 8);
  if (takenToday == 0 && !gift.WindowOffered && Services().openDailyGift) Services().openDailyGift();
  // Set whether or not the window was opened, so while it stays set a later login message does not
  // open it.
  gift.WindowOffered = true;
  // The free-PK warning is asked at most once a run, whatever the logins.
  if (!ctrl.Families.PkWarningShown && Ports().showPkWarning) Ports().showPkWarning();
  ctrl.Families.PkWarningShown = true;
}

void RecvDailyRewardResult(Tqe_StageCtrl&, TNetCommon_Read& in) {
  switch (in.ReadByte()) {
    case 0: Notice("领取每日奖励成功"_gbk); break;
    case 1: Notice("领取每日奖励失败"_gbk); break;
    default: break;
  }
}

void RecvProficiencyGain(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const auto art = static_cast<std::int32_t>(in.ReadDWord());
  const auto amount = static_cast<std::int32_t>(in.ReadDWord());
  // A number with its top bit set turned negative in the cast and is dropped here along with zero.
  // Without the port there is no name to show, so the gain is not announced.
  if (art <= 0 || amount <= 0 || !Ports().skillName) return;
  const Bytes name = Ports().skillName(art);
  if (name.empty()) return;
  Notice(Bytes("武功<"_gbk) + name + Bytes(">获得熟练度"_gbk) + std::to_string(amount));
}

void RecvKillScore(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) { ctrl.Families.Kills.OwnScore = in.ReadWord(); }

// The slot (1..5) and the score (at most 65535) of a kill-board entry; either out of range ends
// the message at that entry.
std::size_t KillSlot(TNetCommon_Read& in, std::uint16_t& score) {
  const std::uint8_t slot = in.ReadByte();
  if (slot < 1 || slot > KillBoard::kSlots) EndNotice("kill-board slot " + std::to_string(slot) + " outside 1..5");
  const std::uint32_t value = in.ReadDWord();
  if (value > kMaxScore) EndNotice("kill-board score " + std::to_string(value) + " above 65535");
  // The score is handed out only after both checks, and the callers touch the board after that, so
  // a bad entry leaves its slot as it was while earlier entries of the same message stay changed.
  // Slot 5 becomes index 4.
  score = static_cast<std::uint16_t>(value);
  return static_cast<std::size_t>(slot - 1);
}

void RecvKillRankPlayers(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) {
  const std::uint8_t count = in.ReadByte();
  for (int i = 0; i < count; ++i) {
    std::uint16_t score = 0;
    const std::size_t slot = KillSlot(in, score);
    KillBoard::PlayerEntry& entry = ctrl.Families.Kills.Players[slot];
    entry.Score = score;
    entry.Name = in.ReadString16();
  }
}

void RecvKillRankSchools(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) {
  const std::uint8_t count = in.ReadByte();
  for (int i = 0; i < count; ++i) {
    std::uint16_t score = 0;
    const std::size_t slot = KillSlot(in, score);
    KillBoard::SchoolEntry& entry = ctrl.Families.Kills.Schools[slot];
    entry.Score = score;
    entry.School = in.ReadByte();
  }
}

void RecvPointExchangeList(Tqe_StageCtrl&, TNetCommon_Read& in) {
  // The list is stored in the role before the port is called, so the new data is in place by the
  // time the window shows. Without a role the port is still called. RecvMallCatalogue keeps the
  // same order.
  if (Tqe_Role* role = Role()) role->SyncInfo.ParsePointExchangeList(in.ReadRest());
  if (Ports().showPointExchangeList) Ports().showPointExchangeList();
}

void RecvMallCatalogue(Tqe_StageCtrl&, TNetCommon_Read& in) {
  if (Tqe_Role* role = Role()) role->SyncInfo.ParseMallCatalogue(in.ReadRest());
  if (Ports().openMall) Ports().openMall();
}

void RecvDuelInvitation(Tqe_StageCtrl& ctrl, TNetCommon_Read& in) {
  const auto inviter = static_cast<std::int32_t>(in.ReadDWord());
  in.ReadByte();
  const std::optional<Bytes> name = KnownPlayerName(inviter);
  // An inviter whose name is not known is ignored before any duel state changes.
  if (!name) return;
  Bytes text = *name;
  text += "邀请你单人切磋"_gbk;
  text += "，需扣除一张比武帖"_gbk;
  CommandForm().DuelKind = 0;
  // A merchant is not asked. The duel kind has been set to 0 by then, but DuelWaiting stays
  // untouched.
  if (IsMerchantProfession(OwnProfession())) return;
  ctrl.Families.DuelWaiting = true;
  // The answer comes back later through AnswerSingleDuelInvitation, so DuelWaiting is set before
  // the question is put. The service list, if shown, is closed only after that.
  if (Ports().askTimed) Ports().askTimed(inviter, text, kDuelSeconds, kDuelCancelLeft, AnswerSingleDuelInvitation);
  if (Ports().serviceListShown && Ports().serviceListShown() && Ports().closeServiceList) Ports().closeServiceList();
}

void RecvBattleCountdown(Tqe_StageCtrl&, TNetCommon_Read& in) {
  const std::uint8_t kind = in.ReadByte();
  const std::uint32_t seconds = in.ReadDWord();
  // Both fields are read first, but a countdown starts only while a battle is running.
  if (RunningBattle() != nullptr && Ports().startBattleCountdown) Ports().startBattleCountdown(kind, seconds);
}

void RecvCardRechargeResult(Tqe_StageCtrl&, TNetCommon_Read& in) {
  // The reads stay separate statements because their order is the message layout; as arguments of
  // the call below it would be left open.
  const std::uint8_t result = in.ReadByte();
  const auto points = static_cast<std::int32_t>(in.ReadDWord());
  const Bytes card = in.ReadString16();
  ShowCardRechargeResult(result, points, card);
}

// Sub-code, second selector (kNone: the sub-code has none), handler, and whether the handler
// reads on from the reader's position instead of restarting on the rest.
constexpr int kNone = -1;
struct NoticeCase {
  std::uint8_t subCode;
  // An int, not a byte, so that kNone (-1) cannot equal a selector received as 0..255.
  int second;
  NoticeCaseHandler handler;
  bool readsOn;
};

// Each row must agree with HasSecondSelector. A row with kNone for a sub-code that has a selector,
// or the reverse, would never match. The pairs are distinct, so the order of the rows does not
// matter.
constexpr NoticeCase kNoticeCases[] = {
    {1, 1, RecvStoredItems, true},          {1, 2, RecvRefreshTooEarly, false},
    {1, 3, RecvClaimResult, true},          {2, 1, RecvEffectAddFailed, false},
    {2, 2, RecvEffectsAdded, false},        {2, 3, RecvEffectUseRefused, false},
    {2, 4, RecvEffectFlags, false},         {3, 2, RecvMoveRefused, false},
    {4, 1, RecvDailyLoginInfo, false},      {4, 2, RecvDailyRewardResult, false},
    {5, kNone, RecvNumberedNotice, false},  {6, kNone, RecvProficiencyGain, false},
    {7, kNone, RecvNumberedSystemText, false}, {8, 1, RecvKillScore, false},
    {8, 2, RecvKillRankPlayers, false},     {8, 3, RecvKillRankSchools, false},
    {9, 1, RecvPointExchangeList, false},   {9, 2, RecvMallCatalogue, false},
    {10, 1, RecvDuelInvitation, false},     {11, 1, RecvBattleCountdown, false},
    {12, kNone, RecvCardRechargeResult, false},
};

// Sub-codes 1..4 and 8..11 carry a second selector; 5, 6, 7 and 12 go straight to their fields.
// Answering wrongly for a sub-code would shift all its reads by one byte.
bool HasSecondSelector(std::uint8_t subCode) {
  return (subCode >= 1 && subCode <= 4) || (subCode >= 8 && subCode <= 11);
}

}  // namespace

void RecvNoticeMessage(Tqe_StageCtrl& ctrl, std::string_view body) {
  TNetCommon_Read in;
  in.SetBuffer(body);
  const std::uint8_t subCode = in.ReadByte();
  const int second = HasSecondSelector(subCode) ? in.ReadByte() : kNone;
  // A pair without a row falls through the loop and the message is ignored.
  for (const NoticeCase& c : kNoticeCases) {
    if (c.subCode != subCode || c.second != second) continue;
    // Most handlers start on a buffer that holds just their own fields. The two rows marked
    // readsOn hand the reader to a port, which goes on from where it stands in the whole body.
    if (!c.readsOn) in.SetBuffer(in.ReadRest());
    c.handler(ctrl, in);
    return;
  }
}

void RegisterNoticeHandlers() { RegisterServerMessageHandler(kNoticeCode, RecvNoticeMessage); }

}  // namespace xv
