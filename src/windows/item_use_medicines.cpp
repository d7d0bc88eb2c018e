// Item use by category: the effect items, the medicines with their pill timers and buff slots,
// the talismans, the fourth list's tools, the summoned imp, the cards, and the service-code step
// that most of them end in.
#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/effect_table.h"
#include "core/gbk_text.h"
#include "core/date_time.h"
#include "core/item_table.h"
#include "world/mir_high_level_skill.h"
#include "messages/rule_checks.h"
#include "platform/clock.h"
#include "screens/effect_manager.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::item_use_steps {

namespace {

// Null without a stage controller; the callers then skip the message but may still close the
// inventory.
Tqe_MsgSender* MedicineSender() {
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

// Hands the item to the battle; with the port unset it does nothing.
void BeginBattleItem(const ItemUse& use) {
  if (const auto& begin = ItemUsePortSet().beginBattleItemUse) begin(use.id, use.value, use.sub);
}

// An unset port counts as not ready, so the charms in TalismanStep then take no battle action.
bool BattleSelfReady() {
  const auto& ready = ItemUsePortSet().battleSelfReady;
  return ready && ready();
}

}  // namespace

// ---- the three pill timers ----

const std::array<PillTimerRow, 3>& PillTimerRows() {
  // Each row gives the item, the role's timer it drives, the limit in seconds and the start and
  // refusal texts. 1200 is 20 minutes and 7200 two hours. The battle and the outside path share
  // these rows, so a timer started outside a battle also refuses the pill inside one.
  static const std::array<PillTimerRow, 3> rows{{
      {28202, &RolePillState::AntiEvil, 1200, "「煞气不减丹」药效开始"_gbk, "「煞气不减丹」药效时间未过，不能使用此物品"_gbk},
      {28203, &RolePillState::Practice, 7200, "「练功丹」药效开始"_gbk, "「练功丹」药效时间未过，不能使用此物品"_gbk},
      {28204, &RolePillState::InnerPractice, 7200, "「内力练功丹」药效开始"_gbk,
       "「内力练功丹」药效时间未过，不能使用此物品"_gbk},
  }};
  return rows;
}

// Null means the item has no timer, which is the normal case for the medicines that come through
// here.
const PillTimerRow* PillTimerOf(std::uint16_t id) {
  for (const PillTimerRow& row : PillTimerRows())
    if (row.id == id) return &row;
  return nullptr;
}

// A timer runs from its start for its limit; one whose time is over counts as stopped even before
// the own character's update clears it.
bool PillTimerRuns(const RolePillTimer& timer) {
  if (timer.Running == 0) return false;
  // Times are in days, hence the 86400 seconds. For a limit of 1200, a start 0.01 day ago gives
  // 864 and still runs, while 0.014 day gives about 1210 and is over. A negative result, from a
  // clock set back, also counts as stopped.
  const double elapsedSeconds = (NowDateTime() - timer.StartDays) * 86400.0;
  return elapsedSeconds >= 0.0 && elapsedSeconds < static_cast<double>(timer.LimitSeconds);
}

// ---- the buff slots ----

const std::array<std::string_view, Tmir_HighLevelSkill::kBuffSlots>& BuffBusyTexts() {
  // Indexed by slot minus 1. The empty entries stand for slots 12, 14 and 15 and keep the later
  // texts in place: 13 is the large self-study pill, 16 and 17 the pills 28322 and 28323.
  static const std::array<std::string_view, Tmir_HighLevelSkill::kBuffSlots> texts{
      "自修加倍丹药效中..."_gbk, "海洋之心药效中..."_gbk, "圣洁之心药效中..."_gbk, "热血之心药效中..."_gbk,
      "涌泉之心药效中..."_gbk,   "正露丸药效中..."_gbk,   "战斗狼烟药效中..."_gbk, "朝阳无极丹药效中..."_gbk,
      "烈阳乾坤丹药效中..."_gbk, "炽阳扭转丹药效中..."_gbk, "幸运之星药效中..."_gbk, std::string_view(),
      "自修加倍丹(大)药效中..."_gbk, std::string_view(), std::string_view(), "爆击丹药效中..."_gbk,
      "闪避丹药效中..."_gbk};
  return texts;
}

const std::array<std::string_view, Tmir_HighLevelSkill::kDefencePillSlots>& DefenceBusyTexts() {
  static const std::array<std::string_view, Tmir_HighLevelSkill::kDefencePillSlots> texts{
      "烈日丹药效中..."_gbk, "月痕丹药效中..."_gbk, "星梦丹药效中..."_gbk, "寒冰丹药效中..."_gbk};
  return texts;
}

// True (with the slot's busy text) while the slot's buff runs.
bool BuffSlotBusy(int slot) {
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Without the skill holder nothing counts as busy. Slots count from 1, so a slot of 0 must not
  // reach the text lookup below.
  if (skills == nullptr || !skills->BuffBusy(slot)) return false;
  Note(BuffBusyTexts()[static_cast<std::size_t>(slot - 1)]);
  return true;
}

namespace {

// The slot takes the item and the server is asked to start its buff.
void StartBuff(const ItemUse& use, int slot) {
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  // Without the holder nothing is sent and the inventory stays open.
  if (skills == nullptr) return;
  if (Tmir_HighLevelSkill::BuffSlot* s = skills->Buff(slot)) {
    s->ItemId = use.id;
    s->Value = use.value;
    s->SubValue = use.sub;
    // The effect runs from now; the holder's tick ends it when its time is over.
    s->Running = static_cast<std::int32_t>(FrameClock != 0 ? FrameClock : 1);
  }
  if (Tqe_MsgSender* sender = MedicineSender()) {
    // The body is the slot, a 1, then the item's id, value and sub value, in that order.
    Bytes body;
    body += static_cast<char>(slot);
    body += static_cast<char>(1);
    body += sender->WordToChars(use.id);
    body += sender->WordToChars(use.value);
    body += static_cast<char>(use.sub);
    sender->SendHomeCommand(0x50, body);
  }
  Hide(use);
}

// The battle kinds in which the duel pills may not be eaten; true after the refusal.
bool DuelKindRefuses() {
  // Without a battle there is no kind and nothing is refused. Otherwise 6 and 18 share one text,
  // and 10 and 32 have their own.
  const std::optional<int> kind = BattleKind();
  if (!kind) return false;
  if (kind == 6 || kind == 18) return Note("武林大会,无法食用此丹药"_gbk), true;
  if (kind == 10) return Note("门派比武,无法食用此丹药"_gbk), true;
  if (kind == 32) return Note("模拟比武,无法食用此丹药"_gbk), true;
  return false;
}

UseOutcome DefencePill(const ItemUse& use) {
  // 28216 to 28218 give slots 1 to 3. 28282 lies outside that run and is set to 4 by hand, as the
  // subtraction would give 67.
  const int slot = use.id == 28282 ? 4 : use.id - 28215;
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills != nullptr && skills->DefencePillBusy(slot)) {
    Note(DefenceBusyTexts()[static_cast<std::size_t>(slot - 1)]);
    return UseOutcome::Done;
  }
  if (Tqe_MsgSender* sender = MedicineSender()) {
    Bytes body;
    body += static_cast<char>(slot);
    // The body holds the slot and a 1 but no item id, and the busy state is not set here, unlike
    // in StartBuff.
    body += static_cast<char>(1);
    sender->SendHomeCommand(0x4A, body);
  }
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome SeaPill(const ItemUse& use) {
  const int kind = use.id - 28218;
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  // 28219 to 28221 give kinds 1 to 3, so the counts are read at 0 to 2. At a count of 2 the pill
  // is refused. The count is read here but not raised, and the inventory stays open after the
  // message, so a further pill can be taken at once.
  if (skills != nullptr && skills->SeaPillCounts[static_cast<std::size_t>(kind - 1)] == 2) {
    Note("只能吃两颗唷"_gbk);
    return UseOutcome::Done;
  }
  if (Tqe_MsgSender* sender = MedicineSender()) sender->SendSeaZoneCommand(0x09, Bytes(1, static_cast<char>(kind)));
  return UseOutcome::Done;
}

UseOutcome SunPill(const ItemUse& use) {
  if (DuelKindRefuses()) return UseOutcome::Done;
  // 28249 to 28251 give slots 8 to 10. The pill's own slot is tested first because it has a text
  // naming the pill; the test of all three after it keeps them from running together and shows a
  // general text.
  const int slot = use.id - 28241;
  if (BuffSlotBusy(slot)) return UseOutcome::Done;
  const Tmir_HighLevelSkill* skills = HighLevelSkill();
  if (skills != nullptr && (skills->BuffBusy(8) || skills->BuffBusy(9) || skills->BuffBusy(10))) {
    Note("丹药药效中..."_gbk);
    return UseOutcome::Done;
  }
  StartBuff(use, slot);
  return UseOutcome::Done;
}

// One buff item on its own slot: 28254 on 6, 58514..58517 on 2..5, 58524 on 7, 58525 on 11.
UseOutcome SingleSlotBuff(const ItemUse& use) {
  int slot = 0;
  if (use.id == 28254) {
    slot = 6;
  } else if (use.id == 58524) {
    const Tqe_Role* role = Role();
    // This item is refused in a party, before its slot is looked at.
    if (role != nullptr && role->GetPartyId() != 0) {
      Note("组队状态下不可使用此物品"_gbk);
      return UseOutcome::Done;
    }
    slot = 7;
  } else if (use.id == 58525) {
    slot = 11;
  } else {
    if (use.id == 58515 && BattleExists()) {
      Note("战斗中不能使用此物品"_gbk);
      return UseOutcome::Done;
    }
    // 58514 to 58517 give slots 2 to 5, so 58515 runs on slot 3; it is also the one of the four
    // refused in a battle.
    slot = use.id - 58512;
  }
  if (BuffSlotBusy(slot)) return UseOutcome::Done;
  StartBuff(use, slot);
  return UseOutcome::Done;
}

UseOutcome SelfStudyPill(const ItemUse& use) {
  // The small pill runs on slot 1 but is also refused while the large one runs on 13. The tests
  // stop at the first busy slot, so one text is shown.
  if (BuffSlotBusy(1) || BuffSlotBusy(13)) return UseOutcome::Done;
  StartBuff(use, 1);
  return UseOutcome::Done;
}

UseOutcome LargeSelfStudyPill(const ItemUse& use) {
  if (BuffSlotBusy(1)) return UseOutcome::Done;
  if (Tmir_HighLevelSkill* skills = HighLevelSkill())
    if (Tmir_HighLevelSkill::BuffSlot* s = skills->Buff(13)) *s = {use.id, use.value, use.sub, s->Running};
  return UseOutcome::Category;
}

// ---- the medicines that check and then go on with the category step ----

UseOutcome RefusedInDuelKind1(const ItemUse&) {
  return RefuseInBattleKind(1) ? UseOutcome::Done : UseOutcome::Category;
}

UseOutcome ContestLimited(const ItemUse& use) {
  // Outside a battle the kind is empty and equals no number, so both tests fail and the use goes
  // on.
  const std::optional<int> kind = BattleKind();
  if (use.id == 28268 && kind == 32) return Note("模拟比武,无法使用"_gbk), UseOutcome::Done;
  if (kind == 10) return Note("门派竞技中无法使用此道具"_gbk), UseOutcome::Done;
  return UseOutcome::Category;
}

UseOutcome RefusedInDuelKinds0Or1(const ItemUse&) {
  return RefuseInBattleKind(0) || RefuseInBattleKind(1) ? UseOutcome::Done : UseOutcome::Category;
}

UseOutcome Revival(const ItemUse&) {
  Tqe_Role* role = Role();
  if (role != nullptr && role->FaintValue() > 30) return Note("昏迷中......"_gbk), UseOutcome::Done;
  // Outside a battle every status except number 17 is cleared before the category step; in a
  // battle they are left alone.
  if (role != nullptr && !BattleExists())
    for (std::size_t i = 0; i < role->Status.size(); ++i)
      if (i != 17) role->Status[i] = 0;
  return UseOutcome::Category;
}

UseOutcome BattleOnlyPair(const ItemUse& use) {
  const std::optional<int> kind = BattleKind();
  if (!kind) return Note("非战斗中,无法使用"_gbk), UseOutcome::Done;
  // 28272 ends without a note in these three kinds, while 28271 goes on.
  if (use.id == 28272 && (kind == 6 || kind == 10 || kind == 32)) return UseOutcome::Done;
  return UseOutcome::Category;
}

UseOutcome DuelCheckedByPresence(const ItemUse&) {
  // The kind to refuse depends on presence: 2 is asked about in a battle, 0 outside one.
  return RefuseInBattleKind(BattleExists() ? 2 : 0) ? UseOutcome::Done : UseOutcome::Category;
}

UseOutcome UsedOutsideBattle48020(const ItemUse& use) {
  // Outside a battle the item is used and the inventory closed right here. In a battle it goes on
  // to the category step unless kind 1 refuses it.
  if (!BattleExists()) {
    UseThird(use);
    Hide(use);
    return UseOutcome::Done;
  }
  return RefuseInBattleKind(1) ? UseOutcome::Done : UseOutcome::Category;
}

// ---- the direct uses ----

UseOutcome UsedOutsideBattleHidden(const ItemUse& use) {
  // In a battle the item is not used, yet the inventory closes all the same.
  if (!BattleExists()) UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome UsedStayingOpen(const ItemUse& use) {
  if (use.id == 63585 && BattleExists()) return Note("战斗中不能使用此物品"_gbk), UseOutcome::Done;
  UseThird(use);
  return UseOutcome::Done;
}

// Ends the use without any effect, so these ids do not reach their category step.
UseOutcome Inert(const ItemUse&) { return UseOutcome::Done; }

constexpr const char* kBuffFamily = "buff slots";
constexpr const char* kMedicineStepFamily = "medicines";
constexpr const char* kDirectFamily = "direct uses";

// Both ends of a range are included and no two ranges overlap, so an id meets one handler.
// Handlers that compute a slot from the id, such as DefencePill and SunPill, depend on these
// bounds: widening a range gives slots they do not expect.
const ItemUseRow kMedicineStepRows[] = {
    {28216, 28218, DefencePill, kBuffFamily},
    {28282, 28282, DefencePill, kBuffFamily},
    {28219, 28221, SeaPill, kBuffFamily},
    {28249, 28251, SunPill, kBuffFamily},
    {28254, 28254, SingleSlotBuff, kBuffFamily},
    {28256, 28256, SelfStudyPill, kBuffFamily},
    {28311, 28311, LargeSelfStudyPill, kBuffFamily},
    {58514, 58517, SingleSlotBuff, kBuffFamily},
    {58524, 58525, SingleSlotBuff, kBuffFamily},
    {28011, 28011, RefusedInDuelKind1, kMedicineStepFamily},
    {28202, 28202, RefusedInDuelKind1, kMedicineStepFamily},
    {28055, 28056, ContestLimited, kMedicineStepFamily},
    {28267, 28268, ContestLimited, kMedicineStepFamily},
    {28331, 28331, ContestLimited, kMedicineStepFamily},
    {28171, 28171, RefusedInDuelKinds0Or1, kMedicineStepFamily},
    {28172, 28172, Revival, kMedicineStepFamily},
    {31907, 31907, Revival, kMedicineStepFamily},
    {28271, 28272, BattleOnlyPair, kMedicineStepFamily},
    {48017, 48017, DuelCheckedByPresence, kMedicineStepFamily},
    {48020, 48020, UsedOutsideBattle48020, kMedicineStepFamily},
    {28199, 28200, UsedOutsideBattleHidden, kDirectFamily},
    {48023, 48023, UsedOutsideBattleHidden, kDirectFamily},
    {48029, 48029, UsedOutsideBattleHidden, kDirectFamily},
    {28062, 28062, UsedStayingOpen, kDirectFamily},
    {28269, 28269, UsedStayingOpen, kDirectFamily},
    {28273, 28273, UsedStayingOpen, kDirectFamily},
    {28388, 28388, UsedStayingOpen, kDirectFamily},
    {29018, 29018, UsedStayingOpen, kDirectFamily},
    {31082, 31082, UsedStayingOpen, kDirectFamily},
    {33035, 33035, UsedStayingOpen, kDirectFamily},
    {35053, 35053, UsedStayingOpen, kDirectFamily},
    {40295, 40295, UsedStayingOpen, kDirectFamily},
    {40332, 40332, UsedStayingOpen, kDirectFamily},
    {40781, 40781, UsedStayingOpen, kDirectFamily},
    {48008, 48008, UsedStayingOpen, kDirectFamily},
    {58241, 58242, UsedStayingOpen, kDirectFamily},
    {58596, 58602, UsedStayingOpen, kDirectFamily},
    {58637, 58637, UsedStayingOpen, kDirectFamily},
    {63010, 63010, UsedStayingOpen, kDirectFamily},
    {63031, 63035, UsedStayingOpen, kDirectFamily},
    {63044, 63044, UsedStayingOpen, kDirectFamily},
    {63531, 63531, UsedStayingOpen, kDirectFamily},
    {63536, 63536, UsedStayingOpen, kDirectFamily},
    {63538, 63538, UsedStayingOpen, kDirectFamily},
    {63585, 63585, UsedStayingOpen, kDirectFamily},
    {28276, 28279, UsedStayingOpen, kDirectFamily},
    {37113, 37113, UsedStayingOpen, kDirectFamily},
    {37117, 37121, UsedStayingOpen, kDirectFamily},
    {37126, 37129, UsedStayingOpen, kDirectFamily},
    {37132, 37135, UsedStayingOpen, kDirectFamily},
    {28206, 28215, Inert, kDirectFamily},
    {31132, 31132, Inert, kDirectFamily},
    {40331, 40331, Inert, kDirectFamily},
    {40333, 40333, Inert, kDirectFamily},
    {40515, 40515, Inert, kDirectFamily},
    {40840, 40840, Inert, kDirectFamily},
    {58233, 58233, Inert, kDirectFamily},
    {58494, 58494, Inert, kDirectFamily},
};

// ---- medicine step A (in a battle) and B (outside) ----

bool BattleMedicineRefused(const ItemUse& use, std::uint8_t category) {
  const ItemUsePorts& ports = ItemUsePortSet();
  const std::optional<int> kind = BattleKind();
  const int field = ports.battleField ? ports.battleField() : 0;
  // Category 32 also comes through here but is left out of this rule by the limit of 20.
  if (category <= 20 && kind == 12 && field >= 9601 && field <= 9603) return Note("团体切磋模式不可使用"_gbk), true;
  static constexpr std::array<std::uint16_t, 8> kNotInBattle{28165, 28176, 28201, 28275, 48025, 63555, 0, 0};
  const std::uint16_t id = use.id;
  // The search covers the first six entries; the two zeros that fill the array are left out, so an
  // id of 0 does not match.
  if ((std::find(kNotInBattle.begin(), kNotInBattle.begin() + 6, id) != kNotInBattle.begin() + 6) ||
      IdIn(id, 28185, 28196) || IdIn(id, 28351, 28353)) {
    Note("战斗中不能使用此物品"_gbk);
    Hide(use);
    return true;
  }
  if (const PillTimerRow* pill = PillTimerOf(id)) {
    Tqe_Role* role = Role();
    if (role != nullptr && PillTimerRuns(role->Pills.*(pill->timer))) return Note(pill->runningText), true;
    // Reached when the pill's timer is not running: taking the practice pill in a battle switches
    // the matching automatic practice off.
    if (role != nullptr && id == 28203) role->Pills.AutoPractice = 0;
    if (role != nullptr && id == 28204) role->Pills.AutoInnerPractice = 0;
  }
  if (id == 28252 || id == 28253) {
    const Tqe_Role* role = Role();
    if (role != nullptr && id == 28252 && role->Qi < 10000) return Note("你的血量太低了, 先治疗一下吧!"_gbk), true;
    // The inner force must be at least half of its maximum: with a maximum of 8000, 3999 is
    // refused and 4000 passes.
    if (role != nullptr && id == 28253 && role->InnerForce < role->MaxInnerForce / 2)
      return Note("你的内力太少了, 先补充一下吧!"_gbk), true;
    if (kind == 11 || kind == 13 || kind == 14 || kind == 15 || kind == 19) return Note("名门之战,无法食用此丹药"_gbk), true;
    if (DuelKindRefuses()) return true;
  }
  return false;
}

// Steps 1..9 of a medicine outside a battle; true when one ended the use.
bool PeacefulMedicineEnds(const ItemUse& use) {
  // A true result means a note was shown and the caller must not use the item. False lets
  // MedicineStep go on, also after a branch here has already changed the local state.
  Tqe_Role* role = Role();
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  Tqe_CommandForm& menu = CommandForm();
  const std::uint16_t id = use.id;
  if (id == 31142 && role != nullptr) {
    role->Fullness = 100;
    role->Drink = 100;
    role->Recovery.FoodAndDrink = 1;
  }
  if (id == 28252 || id == 28253 || id == 28331) return Note("此物品只能在战斗中使用..."_gbk), true;
  if (id == 28165 || id == 28201 || id == 63555) {
    if (menu.QuickSpending) return Note("药效尚未消除 无法使用此物品"_gbk), true;
    // Tested before the state is switched on, so a refusal leaves the quick spending as it was. A
    // missing role counts as too few points.
    if (role == nullptr || role->LearningPoints < 1000) return Note("学点不够 至少要1000点"_gbk), true;
    menu.SpendingStopwatch = FrameClock;
    menu.QuickSpending = 1;
    menu.RememberedItemId = id;
    // 63555 spends with an interval ten times as long as that of 28165 and 28201.
    menu.StepInterval = id == 63555 ? 2500 : 250;
    Note("你现在是快速消点状态 快去消点吧!"_gbk);
  }
  if (id == 28176 || id == 48025 || IdIn(id, 28185, 28196) || id == 28275) {
    // One doubling at a time: any kind other than 0 refuses the next item, whichever of the group
    // it is.
    if (skills != nullptr && skills->DoublingKind != 0) return Note("药效尚未消除 无法使用此物品"_gbk), true;
    menu.SpendingStopwatch = FrameClock;
    if (skills != nullptr)
      skills->DoublingKind = id == 28176 ? 1 : id == 48025 ? 2 : (id == 28196 || id == 28275) ? 4 : 3;
    Note("你现在是熟练度加倍加成状态!"_gbk);
  }
  if (id == 31128) {
    Note("吃了法国面包 饱食度将维持一天"_gbk);
    if (skills != nullptr) skills->BreadFlag = 1;
  } else if (id == 31129) {
    Note("喝了矿泉水 饮水度度将维持一天"_gbk);
    if (skills != nullptr) skills->WaterFlag = 1;
  } else if (id == 58258) {
    if (const auto& flash = ItemUsePortSet().flashMapView) flash();
  }
  if (const PillTimerRow* pill = PillTimerOf(id); pill != nullptr && role != nullptr) {
    RolePillTimer& timer = role->Pills.*(pill->timer);
    if (PillTimerRuns(timer)) return Note(pill->runningText), true;
    // The timer starts before the server answers and stays even when it refuses.
    timer = {NowDateTime(), pill->seconds, 1};
    Note(pill->startText);
  }
  if (id == 28322 || id == 28323) {
    const int slot = id == 28322 ? 16 : 17;
    if (BuffSlotBusy(slot)) return true;
    // The slot is filled directly rather than through StartBuff, since the use goes on and
    // MedicineStep sends it afterwards.
    if (skills != nullptr)
      if (Tmir_HighLevelSkill::BuffSlot* s = skills->Buff(slot)) *s = {id, use.value, use.sub, static_cast<std::int32_t>(FrameClock)};
    Note({});  // these two slots have no start text: the line stays empty
  }
  if (IdIn(id, 28324, 28330) && role != nullptr) {
    struct AttributePill {
      std::uint8_t Tqe_Role::*attribute;
      std::string_view name;
    };
    // In the order of the ids from 28324, so 28326 takes entry 2, Agility. Moving an entry would
    // test the wrong attribute.
    static const std::array<AttributePill, 7> pills{{{&Tqe_Role::Insight, "悟性"_gbk},
                                                     {&Tqe_Role::Fortune, "福缘"_gbk},
                                                     {&Tqe_Role::Agility, "机敏"_gbk},
                                                     {&Tqe_Role::Composure, "定力"_gbk},
                                                     {&Tqe_Role::Courage, "胆识"_gbk},
                                                     {&Tqe_Role::Strength, "臂力"_gbk},
                                                     {&Tqe_Role::Constitution, "根骨"_gbk}}};
    const AttributePill& pill = pills[static_cast<std::size_t>(id - 28324)];
    // At 100 or more the pill is refused. Below that nothing is raised here; the use just goes on.
    if (role->*(pill.attribute) >= 100) return Note(Bytes(pill.name) + Bytes("已达上限"_gbk)), true;
  }
  if (id == 28343) {
    const auto& flag = ItemUsePortSet().eventItemFlag;
    // An unset port refuses as well, with the same note.
    if (!flag || !flag(id)) return Note("使用条件不符"_gbk), true;
  }
  return false;
}

}  // namespace

// Gives the rows with their own handlers. The steps below are chosen by the item's category
// instead.
std::span<const ItemUseRow> MedicineRows() { return kMedicineStepRows; }

void ServiceCodeStep(const ItemUse& use) {
  const ItemData& record = ItemRecord(use.id);
  // Any other action ends here without effect, so callers can run this step for every item. With
  // action 1, parameter 3 opens the slot machine, 4 lists the exchange prizes, and any other value
  // uses the item.
  if (record.useAction != 1) return;
  const ItemUsePorts& ports = ItemUsePortSet();
  if (record.useParameter == 3) {
    if (ports.openSlotMachine) ports.openSlotMachine(use.id);
    return;
  }
  if (record.useParameter == 4) return ListExchangePrizes(use);
  UseThird(use);
}

void MedicineStep(const ItemUse& use, std::uint8_t category) {
  const bool battle = BattleExists();
  if (battle && (category == 18 || category == 19 || category == 20 || category == 32)) {
    // All refusals come before the item is handed to the battle and taken out of the list, so a
    // refused medicine stays in the bag.
    if (BattleMedicineRefused(use, category)) return;
    BeginBattleItem(use);
    // The entry is removed locally at once, by its list and row.
    if (Tqe_Role* role = Role()) role->DeleteItemAt(use.tab, use.row);
    Hide(use);
    return ServiceCodeStep(use);
  }
  if (category == 38) {
    if (!battle) return ServiceCodeStep(use);
    const std::optional<int> kind = BattleKind();
    // In these four kinds the item does nothing and shows no note.
    if (kind == 6 || kind == 9 || kind == 18 || kind == 32) return;
    UseThird(use);
    if (const auto& cancel = InventoryPortSet().cancelBattleAction) cancel();
    Hide(use);
    // Reported last, after the item was used and the pending battle action cancelled.
    if (const auto& note = ItemUsePortSet().noteOncePerBattleItem) note(use.id);
    return;
  }
  if (PeacefulMedicineEnds(use)) return;
  UseThird(use);
  ServiceCodeStep(use);
}

void UseEffectItem(const ItemUse& use) {
  const ItemData& record = ItemRecord(use.id);
  if (record.id == 63024 && IsMerchantCode(OwnProfession())) return Note("此角色无法使用..."_gbk);
  const std::int32_t code = record.useParameter;
  // A code of 0, a table that is not loaded and an unknown code all end as null and share one
  // failure note.
  const EffectRecord* effect = code != 0 && EffectTBManager != nullptr ? EffectTBManager->FindEffect(code) : nullptr;
  if (effect == nullptr) return Note("效果添加失败"_gbk);
  TEffectManager* running = EffectManager();
  // No note is given here when the running effects forbid this one.
  if (running != nullptr && !running->CanUse(effect)) return;
  const ItemUsePorts& ports = ItemUsePortSet();
  switch (effect->group) {
    case 12:
      if (ports.openSelfPractice) ports.openSelfPractice(use.id);
      return Hide(use);
    case 13:
    case 14:
    case 15: {
      // With no effect of the group running, the item is used at once and the inventory stays
      // open. If one runs, the player is asked first, except for a running effect of id 90 or the
      // item 28419.
      const TEffectOperator* same = running != nullptr ? running->FindByGroup(effect->group) : nullptr;
      if (same == nullptr) return UseThird(use);
      if (same->Record()->id == 90 || use.id == 28419) {
        UseThird(use);
        return Hide(use);
      }
      // Names the running effect in the question, or uses a general word when its record has no
      // name.
      Bytes name = same->Record()->noticeName.Empty() ? Bytes("效果"_gbk) : same->Record()->noticeName.Text();
      // 28425 replaces the time already running, and its question says so.
      if (use.id == 28425) return AskToUse(use, name + Bytes("现在使用覆盖原有时间"_gbk));
      return AskToUse(use, name + Bytes(" 使用中"_gbk) + Bytes("确定要使用吗?"_gbk));
    }
    default:
      UseThird(use);
      return Hide(use);
  }
}

void TalismanStep(const ItemUse& use) {
  const ItemUsePorts& ports = ItemUsePortSet();
  const std::uint16_t id = use.id;
  // Here an unset port permits the use, in contrast to most ports of this file.
  if (!ports.canUseKind30Item || ports.canUseKind30Item(id, use.value, use.sub)) UseThird(use);
  const bool charm = IdIn(id, 58027, 58031) || id == 58179;
  const bool locked = ports.battleActionLocked && ports.battleActionLocked();
  // The battle action needs all four: a battle, one of the charm ids, the own character ready and
  // no locked action. Otherwise this part is skipped and the service-code step still follows.
  if (BattleExists() && charm && BattleSelfReady() && !locked) {
    if (id == 58179 && ports.canUseIceTalisman && !ports.canUseIceTalisman()) return Note("资格不符,无法使用"_gbk);
    // Both refusals return before the battle gets the item, and skip the service-code step too.
    if (BattleKind() == 5 && IsMapSkillLevelMet()) {
      if (id == 58179) return Note(Bytes("安全区内无法使用"_gbk) + ItemRecord(id).name.Text());
      return Note("安全区内无法使用蛊雷"_gbk);
    }
    BeginBattleItem(use);
    Hide(use);
  }
  if (id == 58424) {
    if (ports.fireworkAtPointer) ports.fireworkAtPointer();
    if (ports.flashMapView) ports.flashMapView();
    Hide(use);
  }
  ServiceCodeStep(use);
}

void FourthListToolStep(const ItemUse& use) {
  const ItemUsePorts& ports = ItemUsePortSet();
  // For the five tools an unset port counts like a skill of 0 and refuses; other tools are not
  // tested.
  if (IdIn(use.id, 16121, 16125) && (!ports.lifeSkillForTool || ports.lifeSkillForTool(use.id) == 0))
    return Note("技能等级不足.."_gbk);
  Tmir_HighLevelSkill* skills = HighLevelSkill();
  // State 3 holds while the entry is marked and the tool cursor begins, and goes back to 1 after
  // the inventory has closed.
  if (skills != nullptr) skills->SetWorkState(3);
  if (Tqe_Role* role = Role(); role != nullptr && use.tab >= 1 && use.tab <= Tqe_Role::kItemLists) {
    RoleItemList& list = role->ItemList(use.tab);
    // The row must lie within both the list's length and its fixed room, so a stale row or an
    // overlong length cannot reach past the entries.
    if (use.row >= 0 && use.row < std::min(list.Length, RoleItemList::kRoom)) {
      std::uint8_t& state = list.Entries[static_cast<std::size_t>(use.row)].State;
      // Keeps the top bit and replaces the rest with 0x11: 0x83 becomes 0x91 and 0x05 becomes
      // 0x11.
      state = static_cast<std::uint8_t>((state & 0x80) + 0x11);
    }
  }
  if (ports.beginToolCursor) ports.beginToolCursor(use.id, use.value, use.sub);
  Hide(use);
  if (skills != nullptr) skills->SetWorkState(1);
  ServiceCodeStep(use);
}

void SummonedImpStep(const ItemUse& use) {
  const std::optional<int> kind = BattleKind();
  // The test for a value has to come first: an empty kind differs from 6, 9, 18 and 32 and would
  // pass as a battle. The Ghost row of the life skills lets 45030 through to here in a battle, by
  // returning Category.
  if (use.id == 45030 && kind && kind != 6 && kind != 9 && kind != 18 && kind != 32) {
    if (const auto& cancel = InventoryPortSet().cancelBattleAction) cancel();
    Hide(use);
    Note("小鬼己经被召唤"_gbk);
    if (Tqe_MsgSender* sender = MedicineSender()) sender->SendCmd151(44, {}, 0, 0);
  }
  ServiceCodeStep(use);
}

void CardStep(const ItemUse& use) {
  // These ids get a note and neither open the collection nor reach the service-code step.
  if (IdIn(use.id, 54001, 54106)) return Note("Q宝专用物品，请在Q宝页面使用"_gbk);
  if (const auto& open = ItemUsePortSet().openCardCollection) open();
  ServiceCodeStep(use);
}

}  // namespace xv::item_use_steps
