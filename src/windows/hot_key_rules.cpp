// The hot-key bar's rules for particular item ids, as ordered rows (ids, checks, action): the
// items that send a message directly, the stored learning points and sha qi, the buff items,
// the windows and prompts, the checked uses and the checks before the rule by item kind.
#include <algorithm>
#include <array>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/errors.h"
#include "windows/choice_list_table.h"
#include "world/mir_high_level_skill.h"
#include "messages/rule_checks.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"
#include "windows/hot_key_rules.h"
#include "windows/hot_key_use.h"
#include "windows/item_use.h"
#include "windows/item_use_direct.h"
#include "windows/item_use_steps.h"
#include "windows/item_use_study.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

namespace hks = hot_key_steps;
using Out = HotKeyOutcome;

// Null while there is no stage. The rules then leave out the message but still carry out their
// local steps, such as DirectUse removing the item from the role.
Tqe_MsgSender* RuleSender() { return hot_key_rules::Sender(); }

// An unset port is passed over silently here, unlike the ports that are reported through
// MissingPort.
void FlashMap() {
  if (const auto& flash = ItemUsePortSet().flashMapView) flash();
}

// ---- table A: items that send a message directly ----

Out DirectUse(const HotKeyUse& use) {
  // Maps each id to the number sent with it. An id added to the DirectUse rows of CellRuleRows
  // needs an entry here too, or its use ends without any effect.
  static constexpr std::array<std::pair<std::uint16_t, int>, 9> kKinds{{{58011, 0x01}, {58425, 0x09}, {31161, 0x0A},
                                                                        {63018, 0x0C}, {63020, 0x0D}, {63022, 0x0E},
                                                                        {63021, 0x0F}, {63019, 0x10}, {37268, 0x11}}};
  const auto row = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == use.id; });
  if (row == kKinds.end()) return Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendTableGameSub150(row->second, use.sub);
  hks::Release(use.slot);
  if (Tqe_Role* role = Role()) role->RemoveItem({use.id, use.value, use.sub}, ItemState::Ready);
  return Out::Done;
}

Out EventItem(const HotKeyUse& use) {
  static constexpr std::array<std::pair<std::uint16_t, int>, 5> kKinds{
      {{40774, 0x01}, {31062, 0x02}, {40917, 0x03}, {58110, 0x04}, {31080, 0x05}}};
  const auto row = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == use.id; });
  if (row == kKinds.end()) return Out::Done;
  // 40917 skips the take and gets a greeting note instead; its message and the map flash are the
  // same as for the other four.
  if (use.id != 40917) hks::Take(use);
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendTableGameCommand(3, std::string(1, static_cast<char>(row->second)));
  if (use.id == 40917) hks::Note("祝端午节愉快..."_gbk);
  FlashMap();
  return Out::Done;
}

Out TableGame4(const HotKeyUse&) {
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendTableGameCommand(4, {});
  return Out::Done;
}

// Five bytes, id and value low byte first, then the sub value: id 37180 with value 1 and sub value
// 0 gives 3C 91 01 00 00. Commands 8 and 10 share this layout.
Bytes ItemBody(const HotKeyUse& use) {
  Bytes body;
  body += static_cast<char>(use.id & 0xFF);
  body += static_cast<char>(use.id >> 8);
  body += static_cast<char>(use.value & 0xFF);
  body += static_cast<char>(use.value >> 8);
  body += static_cast<char>(use.sub);
  return body;
}

void RememberItem(const HotKeyUse& use) { hot_key_rules::RememberItem(use); }

Out TableGame8(const HotKeyUse& use) {
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendTableGameCommand(8, ItemBody(use));
  RememberItem(use);
  return Out::Done;
}

Out ShipCaptainItem(const HotKeyUse& use) {
  // An unset port is reported and then treated like a player who is not the captain, so nothing is
  // sent.
  const auto& captain = HotKeyUsePortSet().ownShipCaptain;
  if (!captain) hks::MissingPort("ship owner");
  if (!captain || !captain()) return hks::Note("在船上是船长才能使用"_gbk), Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendTableGameCommand(10, ItemBody(use));
  return Out::Done;
}

Out PartyItem(const HotKeyUse& use) {
  if (BattleExists()) return Out::Done;
  // An item that is no longer found makes the cell forget it and sends nothing; only a found item
  // reaches Release and the message.
  if (!hks::Find(use)) return hks::Forget(use.slot), Out::Done;
  hks::Release(use.slot);
  if (Tqe_MsgSender* sender = RuleSender()) use.id == 48013 ? sender->SendCmd87Sub5() : sender->SendCmd87Sub6();
  return Out::Done;
}

Out HomeItem(const HotKeyUse&) {
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendHomeCmd64();
  // KindRule lets the rule by item kind run after the message, whereas Done would end the use
  // here.
  return Out::KindRule;
}

Out WeddingItem(const HotKeyUse& use) {
  Tqe_CommandForm& menu = CommandForm();
  // Allows one request per 5000 of the frame clock. An early use returns Done, so the rule by item
  // kind is held back as well. The time is kept in the command form, so whatever else writes it
  // there shifts this limit too.
  if (FrameClock - menu.OrgRequestTime < 5000) return Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendWeddingItemUse(use.id, use.value, use.sub);
  menu.OrgRequestTime = FrameClock;
  return Out::KindRule;
}

Out SectFieldItem(const HotKeyUse&) {
  if (BattleExists()) return hks::Note("战斗中不能使用"_gbk), Out::Done;
  const Tqe_ManManager* men = ManManager();
  const Tqe_Role* role = Role();
  // The first failing check gives its note: battle, then faction 26, then the map. The map number
  // must be a multiple of 1000, so 3000 passes and 2808 is refused. A missing role is refused like
  // a wrong faction.
  if (role == nullptr || role->GetFactionId() != 26) return hks::Note("你不是本门派弟子"_gbk), Out::Done;
  if (men != nullptr && men->OwnMan != nullptr && men->OwnMan->MapId % 1000 != 0)
    return hks::Note("必须在野外才能使用"_gbk), Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendCmd148(4, 0, {}, 0);
  return Out::Done;
}

Out CellDefencePill(const HotKeyUse& use) {
  // Ids 28216..28218 become slots 1..3 and 28282 becomes slot 4. The busy texts count from 0, so
  // 28217 checks slot 2 and shows text 1.
  const int slot = use.id == 28282 ? 4 : use.id - 28215;
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills != nullptr && skills->DefencePillBusy(slot))
    return hks::Note(item_use_steps::DefenceBusyTexts()[static_cast<std::size_t>(slot - 1)]), Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendHomeCmd74(slot);
  hks::TakeReleaseOnly(use);
  return Out::Done;
}

Out CellSeaPill(const HotKeyUse& use) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // The counts are indexed from 0 but the message counts from 1: 28220 reads SeaPillCounts[1] and
  // sends the byte 2.
  const std::size_t k = static_cast<std::size_t>(use.id - 28219);
  if (skills != nullptr && skills->SeaPillCounts[k] == 2) return hks::Note("只能吃两颗唷"_gbk), Out::Done;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendSeaZoneCommand(9, std::string(1, static_cast<char>(use.id - 28218)));
  hks::TakeReleaseOnly(use);
  return Out::Done;
}

Out FishQuestion(const HotKeyUse&) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (stage == nullptr || stage->Commute().TransferMode) return Out::Done;
  const Tqe_ItemForm* inventory = InventoryForm();
  // The port gets 4 while the inventory is visible and 3 otherwise. An unset port is reported, and
  // the message below is queued all the same.
  if (const auto& open = HotKeyUsePortSet().openFishQuestion)
    open(inventory != nullptr && inventory->Visible ? 4 : 3);
  else
    hks::MissingPort("fish-fight question window");
  stage->Commute().QueueMessage(std::string("\x31\xAF\x02", 3));
  return Out::Done;
}

// ---- table B: stored learning points and sha qi ----

using AnswerMethod = void (Tqe_ItemForm::*)(bool, std::int32_t);

Out AskStored(const HotKeyUse& use, bool allowed, std::string_view refusal, std::string_view question, AnswerMethod answer) {
  // The cell is released or forgotten before the condition is looked at, so a refused use changes
  // the cell too.
  const std::optional<Tqe_Role::FoundEntry> found = hks::Find(use);
  if (found) {
    hks::Release(use.slot);
  } else {
    hks::ForgetAll(use.slot);
  }
  if (!allowed) return hks::Note(refusal), Out::Done;
  Tqe_OKCancelForm* ask = OKCancelForm();
  // The answer uses the entry of the third list only while it still holds this item.
  if (ask == nullptr || !found || found->list != 3) return Out::Done;
  // Stored before the question opens: the tag carries just the index, and that place may hold
  // another item by the time the answer comes.
  SetPendingQuestionItem(ItemKey{use.id, use.value, use.sub});
  // The inventory is looked up again when the answer comes, since the form may be gone by then;
  // the lambda holds only the member pointer.
  ask->AskWithTag(question, found->index, [answer](bool ok, std::int32_t tag) {
    if (Tqe_ItemForm* inventory = InventoryForm()) (inventory->*answer)(ok, tag);
  });
  return Out::Done;
}

Out StoredPoints(const HotKeyUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return Out::Done;
  const int points = role->LearningPoints;
  const std::int64_t sha = role->EvilAura;
  const std::string_view store = "确定现在要记忆学点吗？"_gbk, take = "确定现在要把学点取出？"_gbk;
  // The upper limits for taking points out leave room up to 65200, the amount the full swap asks
  // for: 40200 + 25000 and 55200 + 10000 both give 65200. Each case passes its condition, the
  // refusal, the question and the method that receives the answer.
  switch (use.id) {
    case 63523: return AskStored(use, points >= 25000, "学点为25000以上才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerStore25000);
    case 63524: return AskStored(use, points <= 40200, "学点为40200以下才能记忆"_gbk, take, &Tqe_ItemForm::OnAnswerTake25000);
    case 58264: return AskStored(use, points >= 10000, "学点为10000以上才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerStore10000);
    case 58265: return AskStored(use, points <= 55200, "学点为55200以下才能记忆"_gbk, take, &Tqe_ItemForm::OnAnswerTake10000);
    case 48026:
    case 58181: return AskStored(use, points >= 65200, "学点为65200才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerSwapFullPoints);
    case 48027:
    case 58182: return AskStored(use, points == 0, "学点为零才能使用"_gbk, take, &Tqe_ItemForm::OnAnswerSwapFullPoints);
    case 58399:
      return AskStored(use, sha >= 500000, "煞气需大于500000才能储存"_gbk, "确定现在要储存煞气吗？"_gbk, &Tqe_ItemForm::OnAnswerStoreShaQi);
    case 58400:
      return AskStored(use, sha <= 500000, "煞气需小于500000才能使用"_gbk, "确定现在要把煞气取出？"_gbk, &Tqe_ItemForm::OnAnswerTakeShaQi);
    default: return Out::Done;
  }
}

// ---- table C: buff items ----

struct BuffItem {
  std::uint16_t id;
  int buff;  // the buff slot and the number sent; 0 for 28311 (stored only)
};

// Both the slot lookup and the message number come from this table, and BuffItemUse does nothing
// for an id without an entry, even if a rule row leads there.
constexpr std::array<BuffItem, 12> kBuffItems{{{28249, 8}, {28250, 9}, {28251, 10}, {28254, 6}, {28256, 1}, {58514, 2},
                                                {58515, 3}, {58516, 4}, {58517, 5}, {58524, 7}, {58525, 11}, {28311, 0}}};
// A second slot that blocks 28256; no entry of kBuffItems fills it.
constexpr int kLargeSelfStudySlot = 13;

// True means that the use is refused and the note has been shown. Without a war kind nothing is
// refused.
bool DuelKindRefusesPill() {
  const std::optional<int> kind = hks::WarKind();
  if (!kind) return false;
  if (*kind == 6 || *kind == 18) return hks::Note("武林大会,无法食用此丹药"_gbk), true;
  if (*kind == 10) return hks::Note("门派比武,无法食用此丹药"_gbk), true;
  if (*kind == 32) return hks::Note("模拟比武,无法食用此丹药"_gbk), true;
  return false;
}

Out BuffItemUse(const HotKeyUse& use) {
  const auto row = std::find_if(kBuffItems.begin(), kBuffItems.end(), [&](const BuffItem& b) { return b.id == use.id; });
  if (row == kBuffItems.end()) return Out::Done;
  // 28311 has no number of its own and shares slot 1 with 28256: a busy slot 1 blocks it and it is
  // stored there, but it sends no message and goes on to the rule by item kind.
  const int slot = row->buff == 0 ? 1 : row->buff;
  if (use.id == 58515 && BattleExists()) return hks::Note("战斗中不能使用此物品"_gbk), Out::Done;
  if (item_use_steps::BuffSlotBusy(slot)) return Out::Done;
  if (use.id == 28256 && item_use_steps::BuffSlotBusy(kLargeSelfStudySlot)) return Out::Done;
  // These three ids fill slots 8, 9 and 10 and shut one another out: while slot 9 is busy, 28249
  // is refused although its own slot 8 is free. The duel kinds are asked about for these ids only.
  if (use.id >= 28249 && use.id <= 28251) {
    for (int other : {8, 9, 10})
      if (other != slot && HighLevelSkill() != nullptr && HighLevelSkill()->BuffBusy(other))
        return hks::Note("丹药药效中..."_gbk), Out::Done;
    if (DuelKindRefusesPill()) return Out::Done;
  }
  // Written only after all checks, because this overwrites what the slot held; a refused item must
  // leave the running one in place.
  if (Tmir_HighLevelSkill* skills = HighLevelSkill())
    if (Tmir_HighLevelSkill::BuffSlot* s = skills->Buff(slot)) {
      s->ItemId = use.id;
      s->Value = use.value;
      s->SubValue = use.sub;
    }
  if (row->buff == 0) return Out::KindRule;
  if (Tqe_MsgSender* sender = RuleSender()) sender->SendHomeCmd80(row->buff, use.id, use.value, use.sub);
  hks::TakeReleaseOnly(use);
  return Out::Done;
}

// ---- table F: windows and prompts ----

Out PortableStall(const HotKeyUse&) {
  if (const auto& open = HotKeyUsePortSet().openPortableStall) {
    open();
  } else {
    hks::MissingPort("portable stall");
  }
  return Out::KindRule;
}

Out Explanation(const HotKeyUse& use) {
  // The item is taken before the window is opened, so it is spent even when the port is unset.
  hks::Take(use);
  if (const auto& open = HotKeyUsePortSet().openExplanation) {
    open();
  } else {
    hks::MissingPort("explanation window");
  }
  return Out::KindRule;
}

Out CellBonusPage(const HotKeyUse&) {
  const HotKeyUsePorts& ports = HotKeyUsePortSet();
  // An existing window is left as it is, so a second use has no effect. If this port is unset, the
  // window counts as absent and is opened.
  if (ports.bonusWindowExists && ports.bonusWindowExists()) return Out::Done;
  if (ports.openBonusPage) {
    ports.openBonusPage();
  } else {
    hks::MissingPort("bonus window");
  }
  return Out::Done;
}

Out ChoiceList10(const HotKeyUse&) {
  // A RangeError from the list must not escape into the hot-key handling; the use then ends as if
  // the list had opened. Other exceptions still pass through.
  try {
    OpenChoiceList(10, {});
  } catch (const RangeError&) {
    // The list stays empty and hidden.
  }
  return Out::Done;
}

Out Disguise(const HotKeyUse& use) {
  // The sub value and, below, the slot are kept because the item is not taken here. Ids
  // 58012..58016 give the window the numbers 1..5, so 58014 shows number 3.
  CommandForm().RememberedSubValue = use.sub;
  if (const auto& show = ItemUsePortSet().showDisguise) {
    show(use.id - 58011, 0);
  } else {
    hks::MissingPort("disguise window");
  }
  hks::SetPendingSlot(use.slot);
  return Out::Done;
}

// The learning-point conversion, then the rule by item kind.
Out PointConversion(const HotKeyUse& use) {
  // A refusal returns Done, so the item is not taken and the rule by item kind does not run.
  if (!item_use_steps::IsMerchantCode(item_use_steps::OwnProfession())) return hks::Note("使用条件不符"_gbk), Out::Done;
  hks::Take(use);
  AskLearningPointConversion();
  return Out::KindRule;
}

// ---- table G: checks, then use ----

Out PlainUse(const HotKeyUse& use) {
  // Returns Done, so the rule by item kind never follows a plain use. Several of the checked rules
  // below end here once their conditions are met.
  hks::Use(use);
  return Out::Done;
}

Out UseOutsideBattle63585(const HotKeyUse& use) {
  if (use.id == 63585 && BattleExists()) return hks::Note("战斗中不能使用此物品"_gbk), Out::Done;
  return PlainUse(use);
}

Out HorseItem(const HotKeyUse& use) {
  const Tqe_ManManager* men = ManManager();
  // A missing man manager or own man is answered like a missing horse, so the use below needs no
  // further null check on them.
  if (men == nullptr || men->OwnMan == nullptr || !men->OwnMan->Horse) return hks::Note("无马匹跟随"_gbk), Out::Done;
  return PlainUse(use);
}

bool MerchantProfession() { return item_use_steps::IsMerchantCode(item_use_steps::OwnProfession()); }

Out MerchantShopItem(const HotKeyUse& use) {
  Tqe_Role* role = Role();
  if (role == nullptr) return Out::Done;
  // Both ids read the same flag, but they test it and the profession in opposite order, so a
  // player who fails both sees a note that depends on the id.
  const bool busy = role->HotKeyItems.MerchantItemFlag != 0;
  if (use.id == 58593) {
    if (busy) return hks::Note("已经在使用中..."_gbk), Out::Done;
    if (!MerchantProfession()) return hks::Note("非商人不能用..."_gbk), Out::Done;
    return PlainUse(use);
  }
  if (!MerchantProfession()) return hks::Note("此角色无法使用..."_gbk), Out::Done;
  if (busy) return hks::Note("已经在使用中..."_gbk), Out::Done;
  hks::Use(use);
  // Set only by the other id, 58641, and only after its use; from then on both ids are refused as
  // long as the flag is not 0.
  role->HotKeyItems.MerchantItemFlag = 1;
  return Out::Done;
}

Out NotForMerchants(const HotKeyUse& use) {
  if (MerchantProfession()) return hks::Note("此角色无法使用..."_gbk), Out::Done;
  return PlainUse(use);
}

Out BattleScroll(const HotKeyUse& use) {
  if (!BattleExists()) return hks::Note("非战斗中,无法使用"_gbk), Out::Done;
  // Without this port the check is passed over and the scroll may be used.
  const auto& clay = RoleHookSet().clayFigureValue;
  if (clay && clay() != 0) return hks::Note("绝学泥偶效用仍在"_gbk), Out::Done;
  // The returned text is the refusal itself; an empty one lets the use go on. It is asked for
  // before hks::Use, so a scroll whose cost is refused is not spent.
  const Bytes cost = CheckForceCost(use.id);
  if (!cost.empty()) return hks::Note(cost), Out::Done;
  hks::Use(use);
  // Comes after the use, so an unset port is reported when the scroll has already been used.
  if (const auto& set = StudyItemPortSet().setClayFigure) set(use.id);
  else hks::MissingPort("clay-doll state");
  return Out::Done;
}

Out FireworkUse(const HotKeyUse& use) {
  // The firework and the flash do not wait for the outcome of the use, and an unset port merely
  // leaves the firework out.
  if (const auto& firework = ItemUsePortSet().fireworkAtPointer) firework();
  FlashMap();
  return PlainUse(use);
}

// ---- table H: checks, then the rule by item kind ----

Out RefuseKind(std::initializer_list<int> kinds) {
  // The kinds are tried in the order given and the first refusal ends the use, so the later ones
  // are not asked. When none refuses, the rule by item kind takes over.
  for (int k : kinds)
    if (RefuseInBattleKind(k)) return Out::Done;
  return Out::KindRule;
}

Out Check28011(const HotKeyUse&) { return RefuseKind({1}); }
Out Check28171(const HotKeyUse&) { return RefuseKind({0, 1}); }
// The kind asked about depends on the battle state: 2 during a battle, 0 outside one.
Out Check48017(const HotKeyUse&) { return BattleExists() ? RefuseKind({2}) : RefuseKind({0}); }

Out Check48020(const HotKeyUse& use) {
  // Only the battle branch can reach the rule by item kind; outside battle the item is used here
  // and the handling ends.
  if (BattleExists()) return RefuseKind({1});
  hks::Use(use);
  return Out::Done;
}

Out CheckTournamentItems(const HotKeyUse& use) {
  // An empty optional compares unequal to any number, so without a war kind both checks pass.
  const std::optional<int> kind = hks::WarKind();
  if (use.id == 28268 && kind == 32) return hks::Note("模拟比武,无法使用"_gbk), Out::Done;
  if (kind == 10) return hks::Note("门派竞技中无法使用此道具"_gbk), Out::Done;
  return Out::KindRule;
}

Out NotInBattleThenKind(const HotKeyUse&) {
  if (BattleExists()) return hks::Note("战斗中不能使用此物品"_gbk), Out::Done;
  return Out::KindRule;
}

Out CellTalismanCure(const HotKeyUse&) {
  const Tqe_Role* role = Role();
  // The cure goes on only while Status[12] is set; a missing role is refused with the same note.
  if (role != nullptr && role->Status[12] != 0) return Out::KindRule;
  return hks::Note("你并未中符咒"_gbk), Out::Done;
}

Out Item28172(const HotKeyUse&) {
  Tqe_Role* role = Role();
  if (role == nullptr) return Out::Done;
  // A value of exactly 30 still passes. Outside battle the statuses other than 17 are then cleared
  // here, before the rule by item kind runs; during a battle they are left to that rule.
  if (role->FaintValue() > 30) return hks::Note("昏迷中......"_gbk), Out::Done;
  if (!BattleExists())
    for (std::size_t s = 0; s < role->Status.size(); ++s)
      if (s != 17) role->Status[s] = 0;
  return Out::KindRule;
}

Out OnlyInBattleThenKind(const HotKeyUse& use) {
  if (!BattleExists()) return hks::Note("非战斗中,无法使用"_gbk), Out::Done;
  const std::optional<int> kind = hks::WarKind();
  // In these kinds 28272 ends without a note. The row also covers 28270 and 28271, which this
  // check does not touch.
  if (use.id == 28272 && kind && (*kind == 6 || *kind == 10 || *kind == 32)) return Out::Done;
  return Out::KindRule;
}

// Done rather than KindRule, so that the rule by item kind does not run for these items.
Out NoEffect(const HotKeyUse&) { return Out::Done; }

constexpr const char* kA = "direct messages";
constexpr const char* kB = "stored points";
constexpr const char* kC = "buffs";
constexpr const char* kF = "windows";
constexpr const char* kG = "checked uses";
constexpr const char* kH = "checks before the kind";
constexpr const char* kNone = "no effect";

// Built on the first call and never changed afterwards, so the spans and row pointers handed out
// stay valid. Both ends of a range belong to it, and the order counts: the search stops at the
// first match, so a row that overlaps an earlier one has no effect on the shared ids.
const std::vector<HotKeyRuleRow>& CellRuleRows() {
  static const std::vector<HotKeyRuleRow> rows = [] {
    std::vector<HotKeyRuleRow> r{
        // Table A.
        {58011, 58011, DirectUse, kA}, {58425, 58425, DirectUse, kA}, {31161, 31161, DirectUse, kA},
        {63018, 63022, DirectUse, kA}, {37268, 37268, DirectUse, kA},
        {40774, 40774, EventItem, kA}, {31062, 31062, EventItem, kA}, {40917, 40917, EventItem, kA},
        {58110, 58110, EventItem, kA}, {31080, 31080, EventItem, kA},
        {40787, 40787, TableGame4, kA}, {37180, 37180, TableGame8, kA}, {41014, 41014, TableGame8, kA},
        {48009, 48009, ShipCaptainItem, kA}, {48013, 48014, PartyItem, kA}, {58449, 58449, HomeItem, kA},
        {40386, 40386, WeddingItem, kA}, {40420, 40420, SectFieldItem, kA},
        {28216, 28218, CellDefencePill, kA}, {28282, 28282, CellDefencePill, kA}, {28219, 28221, CellSeaPill, kA},
        {37309, 37313, FishQuestion, kA},
        // Table B.
        {63523, 63524, StoredPoints, kB}, {58264, 58265, StoredPoints, kB}, {48026, 48027, StoredPoints, kB},
        {58181, 58182, StoredPoints, kB}, {58399, 58400, StoredPoints, kB},
        // Table C.
        {28249, 28251, BuffItemUse, kC}, {28254, 28254, BuffItemUse, kC}, {28256, 28256, BuffItemUse, kC},
        {58514, 58517, BuffItemUse, kC}, {58524, 58525, BuffItemUse, kC}, {28311, 28311, BuffItemUse, kC},
        // Table F.
        {58257, 58257, PortableStall, kF}, {58256, 58256, Explanation, kF}, {58006, 58006, CellBonusPage, kF},
        {63011, 63011, ChoiceList10, kF}, {58012, 58016, Disguise, kF}, {48035, 48035, PointConversion, kF},
        // Table G.
        {48040, 48040, PlainUse, kG}, {48042, 48043, PlainUse, kG}, {58589, 58589, PlainUse, kG},
        {63561, 63562, PlainUse, kG}, {28276, 28277, PlainUse, kG}, {37113, 37113, PlainUse, kG},
        {37117, 37121, PlainUse, kG}, {37132, 37135, PlainUse, kG}, {44087, 44087, PlainUse, kG},
        {28062, 28062, PlainUse, kG}, {28269, 28269, PlainUse, kG}, {28273, 28273, PlainUse, kG},
        {28388, 28388, PlainUse, kG}, {31082, 31082, PlainUse, kG}, {33035, 33035, PlainUse, kG},
        {35053, 35053, PlainUse, kG}, {40295, 40295, PlainUse, kG}, {40332, 40332, PlainUse, kG},
        {40781, 40781, PlainUse, kG}, {48008, 48008, PlainUse, kG}, {58241, 58242, PlainUse, kG},
        {58596, 58602, PlainUse, kG}, {58637, 58637, PlainUse, kG}, {63010, 63010, PlainUse, kG},
        {63538, 63538, PlainUse, kG}, {63585, 63585, UseOutsideBattle63585, kG},
        {40825, 40826, HorseItem, kG}, {58593, 58593, MerchantShopItem, kG}, {58641, 58641, MerchantShopItem, kG},
        {58638, 58640, NotForMerchants, kG}, {58642, 58642, NotForMerchants, kG}, {63023, 63024, NotForMerchants, kG},
        {63522, 63522, NotForMerchants, kG}, {63533, 63533, NotForMerchants, kG}, {63583, 63584, NotForMerchants, kG},
        {58603, 58635, BattleScroll, kG}, {37130, 37130, FireworkUse, kG}, {58422, 58422, FireworkUse, kG},
        {58643, 58643, FireworkUse, kG},
        // Table H.
        {28011, 28011, Check28011, kH}, {28171, 28171, Check28171, kH}, {48017, 48017, Check48017, kH},
        {48020, 48020, Check48020, kH}, {28055, 28056, CheckTournamentItems, kH},
        {28267, 28268, CheckTournamentItems, kH}, {28331, 28331, CheckTournamentItems, kH},
        {28166, 28166, NotInBattleThenKind, kH}, {28178, 28184, NotInBattleThenKind, kH},
        {28169, 28169, CellTalismanCure, kH}, {28172, 28172, Item28172, kH}, {28270, 28272, OnlyInBattleThenKind, kH},
    };
    // Items that do nothing from a cell.
    for (const auto& [first, last] : std::initializer_list<std::pair<std::uint16_t, std::uint16_t>>{
             {23045, 23046}, {28206, 28215}, {31132, 31132}, {31134, 31134}, {40331, 40331}, {40333, 40333},
             {40515, 40515}, {40840, 40840}, {48024, 48024}, {48028, 48028}, {48030, 48032}, {48034, 48034},
             {48037, 48037}, {48041, 48041}, {58414, 58414}, {58536, 58538}, {58636, 58636}, {63064, 63064},
             {63553, 63553}, {63575, 63575}})
      r.push_back({first, last, NoEffect, kNone});
    // Appended last, so the rows above win where ranges overlap.
    for (std::span<const HotKeyRuleRow> more : {hot_key_rules::CursorAndToolRows(), hot_key_rules::WindowRows()})
      r.insert(r.end(), more.begin(), more.end());
    return r;
  }();
  return rows;
}

}  // namespace

namespace hot_key_rules {

// Looks the stage up anew on each call, so no pointer is kept beyond the stage's life.
Tqe_MsgSender* Sender() {
  Tqe_StageCtrl* stage = StageCtrl();
  return stage != nullptr ? stage->MsgSender() : nullptr;
}

void RememberItem(const HotKeyUse& use) {
  Tqe_CommandForm& menu = CommandForm();
  menu.RememberedItemId = use.id;
  // The signed field keeps the same 16 bits: 40000 is stored as -25536, so a reader has to convert
  // it back before comparing.
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
}

void SetEntryState(const Tqe_Role::FoundEntry& entry, std::uint8_t code) {
  Tqe_Role* role = Role();
  // Lists count from 1 and entries from 0; a place outside these ranges is ignored without an
  // error, which keeps the index below within Entries.
  if (role == nullptr || entry.list < 1 || entry.list > 4 || entry.index < 0 || entry.index >= RoleItemList::kRoom) return;
  RoleItemEntry& e = role->ItemList(entry.list).Entries[static_cast<std::size_t>(entry.index)];
  // The top bit of the state is kept and only the lower seven take the code: state 0x83 with code
  // 5 becomes 0x85. A top bit in the code is dropped.
  e.State = static_cast<std::uint8_t>((e.State & 0x80) | (code & 0x7F));
}

}  // namespace hot_key_rules

std::span<const HotKeyRuleRow> HotKeyRuleRows() { return CellRuleRows(); }

// Null means that no row covers the id, so the caller has to test the result. Id 63020 finds the
// row 63018..63022 and with it DirectUse.
const HotKeyRuleRow* FindHotKeyRuleRow(std::uint16_t id) {
  for (const HotKeyRuleRow& row : CellRuleRows())
    if (id >= row.first && id <= row.last) return &row;
  return nullptr;
}

}  // namespace xv
