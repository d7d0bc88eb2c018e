// Inventory items used directly: plain uses, uses behind a limit or condition of the client's
// own, the merchant items, the learning-point conversion, the graduation tokens and the stored
// learning points and sha qi behind their questions.
#include <array>
#include <set>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "screens/qe_command_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/item_use.h"
#include "windows/item_use_direct.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using item_use_steps::Hide;
using item_use_steps::UseThird;

void DirectNote(std::string_view text) { item_use_steps::Note(text); }

// Logs a missing hook once per name for the whole run, so repeated presses do not fill the log.
void DirectPortMissing(std::string_view name) {
  static std::set<std::string, std::less<>> logged;
  if (logged.insert(std::string(name)).second) LogInfo("inventory direct use: no " + std::string(name) + " yet");
}

// The common ending of most cases here: use the item, hide the form, finish. Checks that pass hand
// over to it, while most refusals return earlier and leave the form open.
UseOutcome UseHidden(const ItemUse& use) {
  UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

// Like UseHidden, but the form stays open so that the player can go on using items.
UseOutcome UseOpen(const ItemUse& use) {
  UseThird(use);
  return UseOutcome::Done;
}

// Uses the row through the own character with 4 as the first argument instead of calling UseThird.
// Without a character nothing is used, yet the form is hidden and the use ends.
UseOutcome UseFourthHidden(const ItemUse& use) {
  if (Tqe_Role* role = Role()) role->UseItem(4, use.row, 0);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome UseFourth(const ItemUse& use) {
  if (Tqe_Role* role = Role()) role->UseItem(4, use.row, 0);
  return UseOutcome::Done;
}

// Refuses from exactly 100000000 upwards; 99999999 still passes. A missing character is not
// refused here and goes on to UseHidden.
UseOutcome FameLimit(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role != nullptr && role->Fame >= 100000000) return DirectNote("名声已达100000000!"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

// The limit can only be checked when the hook is set. Without it the gap is logged and the item is
// used anyway, the opposite of OnlineTime.
UseOutcome JianghuLimit(const ItemUse& use) {
  const auto& exp = DirectUsePortSet().jianghuExperience;
  if (!exp) DirectPortMissing("jianghu experience");
  if (exp && exp() >= 100000000) return DirectNote("江湖历练已达100000000!"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

UseOutcome OnlineTime(const ItemUse& use) {
  // 28319 needs 2500 hours and 28356 needs 2000; the remaining ids in the table, 31195 to 31218,
  // need 1500.
  const int hours = use.id == 28319 ? 2500 : use.id == 28356 ? 2000 : 1500;
  const auto& has = DirectUsePortSet().hasOnlineTime;
  if (!has) DirectPortMissing("on-line time");
  // An unset hook counts as too little time, so the item is refused, not used unchecked.
  if (!has || !has(hours)) return DirectNote("累计在线时间不足！"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

// Capacity below load + extra: refused (some ids go on to the category step).
UseOutcome LoadRoom(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  int extra = 0;
  bool goesOn = false;
  // Each id group reserves its own amount of load. An id without a branch keeps 0 and is refused
  // only when the character is already over the limit.
  if (use.id >= 37170 && use.id <= 37172) extra = 60;
  if (use.id == 63593 || use.id == 63594) extra = 5;
  if ((use.id >= 37174 && use.id <= 37176) || use.id == 63062) extra = 10, goesOn = true;
  if (use.id == 37182) extra = 61, goesOn = true;
  // Reaching the limit exactly is allowed: with a maximum of 100 and a load of 90, an extra of 10
  // passes and 60 is refused.
  if (role->MaxLoad() < role->CurrentLoad() + extra) {
    DirectNote("空间或负重不足"_gbk);
    // The notice appears in both cases; for 37174 to 37176, 63062 and 37182 the category step
    // still runs after it.
    return goesOn ? UseOutcome::Category : UseOutcome::Done;
  }
  return UseHidden(use);
}

// Finds the own player entry by the character's id. The result is null when the role or the player
// manager is missing, and callers must test it before reading a field.
const Tqe_Player* DirectOwnPlayer() {
  const Tqe_Role* role = Role();
  const Tqe_PlayerManager* players = PlayerManager();
  if (role == nullptr || players == nullptr) return nullptr;
  return players->PlayerAt(players->IndexOfId(static_cast<std::int32_t>(role->OwnId)));
}

// A player entry that cannot be found is treated as belonging to no organisation. Unlike most
// refusals here, this one hides the form too.
UseOutcome OrganisationOnly(const ItemUse& use) {
  const Tqe_Player* own = DirectOwnPlayer();
  if (own == nullptr || own->OrgId == 0) {
    DirectNote("你不属于任何组织,无法使用此功能"_gbk);
    Hide(use);
    return UseOutcome::Done;
  }
  return UseHidden(use);
}

// Without item 41004 there is no notice; the category step decides what happens to the item.
UseOutcome NeedsItem41004(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr || !role->CompareItemCount(41004, 0, 1)) return UseOutcome::Category;
  return UseHidden(use);
}

UseOutcome PartyWorkBlocked(const ItemUse& use) {
  const auto& blocked = ItemUsePortSet().partyWorkBlocked;
  // Only 63067 asks the party flag. 28274 and 63066 share this case but go straight to the use,
  // and an unset hook blocks nothing.
  if (use.id == 63067 && blocked && blocked()) return DirectNote("组队状况下,不能使用此指令"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

// Party id 0 means no party, and a missing character counts as being in none.
bool InPartyNow() {
  const Tqe_Role* role = Role();
  return role != nullptr && role->GetPartyId() != 0;
}

UseOutcome NotInBattleHidden(const ItemUse& use) {
  if (BattleExists()) return DirectNote("战斗中不能使用此物品"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

UseOutcome NotInParty(const ItemUse& use) {
  if (InPartyNow()) return DirectNote("组队状态下不可使用此物品"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

// An unset hook means no effect is running. The notice naming the jade comes before the use, and
// its last text is the fallback for 63064.
UseOutcome Jade(const ItemUse& use) {
  const auto& running = DirectUsePortSet().jadeEffectRunning;
  if (running && running())
    return DirectNote(use.id == 63064 ? "精致玄玉效用仍在"_gbk : "七彩玄玉效用仍在"_gbk), UseOutcome::Done;
  DirectNote(use.id == 48034   ? "使用七彩玄玉"_gbk
             : use.id == 48037 ? "使用小七彩玄玉"_gbk
             : use.id == 58636 ? "使用玄玉"_gbk
                               : "使用精致玄玉"_gbk);
  return UseHidden(use);
}

// 63534 has the same two checks on its choice-list row (item_use_boxes.cpp).
UseOutcome BattleAndParty(const ItemUse& use) {
  // The battle is tested first, so a player who is both fighting and in a party sees only the
  // battle notice.
  if (BattleExists()) return DirectNote("战斗中不能使用此物品"_gbk), UseOutcome::Done;
  if (InPartyNow()) return DirectNote("组队状态下不可使用此物品"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

UseOutcome LightSmoke(const ItemUse& use) {
  if (BattleExists()) return DirectNote("战斗中无法使用轻盈之烟"_gbk), UseOutcome::Done;
  const Tqe_ManManager* men = ManManager();
  // Riding can be checked only when the own man exists; without one the check is skipped and the
  // item is used.
  if (men != nullptr && men->OwnMan != nullptr && men->OwnMan->Riding != 0)
    return DirectNote("骑马无法使用轻盈之烟"_gbk), UseOutcome::Done;
  return UseHidden(use);
}

// Here a missing man manager or own man counts as having no horse, so the item is refused. On
// success the form stays open.
UseOutcome HorseFollows(const ItemUse& use) {
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || men->OwnMan == nullptr || !men->OwnMan->Horse) return DirectNote("无马匹跟随"_gbk), UseOutcome::Done;
  return UseOpen(use);
}

// Slots are numbered from 1, the array from 0: slot 6 reads index 5. A slot out of range or a
// missing character gives null, which callers must test.
const RoleEquipmentSlot* EquipmentSlot(int slot) {
  const Tqe_Role* role = Role();
  if (role == nullptr || slot < 1 || slot > Tqe_Role::kEquipmentSlots) return nullptr;
  return &role->Equipment[static_cast<std::size_t>(slot - 1)];
}

UseOutcome CultivationWeapon(const ItemUse& use) {
  const RoleEquipmentSlot* hand = EquipmentSlot(6);
  // Both ends of 15901 to 15906 are accepted. An empty result from EquipmentSlot is refused with
  // the same notice as a wrong weapon.
  if (hand == nullptr || hand->ItemId < 15901 || hand->ItemId > 15906) return DirectNote("需装备养成武器"_gbk), UseOutcome::Done;
  return UseFourthHidden(use);
}

// In a battle the press ends without a notice. Otherwise the weapon in slot 6 must be known to the
// attribute table.
UseOutcome AttributeWeapon(const ItemUse& use) {
  if (BattleExists()) return UseOutcome::Done;
  const RoleEquipmentSlot* hand = EquipmentSlot(6);
  const auto& table = DirectUsePortSet().attributeWeaponValue;
  if (!table) DirectPortMissing("attribute-weapon table");
  // The table is asked with the slot's value, not its item id. A missing table refuses the use as
  // well, after being logged.
  if (hand == nullptr || !table || !table(hand->Value)) return DirectNote("请先装备属性武器"_gbk), UseOutcome::Done;
  return UseFourth(use);
}

// Judges by the character's profession, while DirectMerchantAppearance judges by how the own man
// looks. The cases below choose between them on purpose by item, so they are not interchangeable.
bool DirectMerchantProfession() { return item_use_steps::IsMerchantCode(item_use_steps::OwnProfession()); }

bool DirectMerchantAppearance() {
  const Tqe_ManManager* men = ManManager();
  return men != nullptr && men->OwnMan != nullptr && item_use_steps::IsMerchantCode(men->OwnMan->GetAppearance());
}

// Gives a reference so that MerchantItem can both test and set the flag. Without a character it
// refers to a static byte, which spares callers a null check.
std::uint8_t& DirectMerchantItemFlag() {
  static std::uint8_t none = 0;
  Tqe_Role* role = Role();
  return role != nullptr ? role->HotKeyItems.MerchantItemFlag : none;
}

// Three ids are for merchants and share the in-use flag; the default branch is the reverse and
// turns merchants away. An id added to the table without its own case therefore becomes a
// non-merchant item.
UseOutcome MerchantItem(const ItemUse& use) {
  std::uint8_t& flag = DirectMerchantItemFlag();
  switch (use.id) {
    case 58593:
      if (flag == 1) return DirectNote("已经在使用中..."_gbk), UseOutcome::Done;
      if (!DirectMerchantProfession()) return DirectNote("非商人不能用..."_gbk), UseOutcome::Done;
      return UseHidden(use);
    case 58641:
      if (!DirectMerchantProfession()) return DirectNote("此角色无法使用..."_gbk), UseOutcome::Done;
      if (flag == 1) return DirectNote("已经在使用中..."_gbk), UseOutcome::Done;
      UseThird(use);
      // Set here at once, so a second press is refused by the test above without waiting for
      // anything else.
      flag = 1;
      return UseOutcome::Done;
    case 63065: {
      const RoleEquipmentSlot* slot8 = EquipmentSlot(8);
      // Item 23062 worn in slot 8 counts as in use even when the flag is not set.
      if (flag == 1 || (slot8 != nullptr && slot8->ItemId == 23062)) return DirectNote("已经在使用中..."_gbk), UseOutcome::Done;
      if (!DirectMerchantAppearance()) return DirectNote("非商人不能用..."_gbk), UseOutcome::Done;
      return UseHidden(use);
    }
    default:
      if (DirectMerchantProfession()) return DirectNote("此角色无法使用..."_gbk), UseOutcome::Done;
      return UseOpen(use);
  }
}

// Anyone but a merchant gets the notice and then the category step. For a merchant the form is
// hidden before the question appears.
UseOutcome LearningPointConversion(const ItemUse& use) {
  if (!DirectMerchantProfession()) {
    DirectNote("使用条件不符"_gbk);
    return UseOutcome::Category;
  }
  Hide(use);
  AskLearningPointConversion();
  return UseOutcome::Done;
}

// Checks run from general to particular: merchant look, no faction, then the faction range of the
// token. A player entry that cannot be found counts as faction 0.
UseOutcome GraduationToken(const ItemUse& use) {
  if (DirectMerchantAppearance()) return DirectNote("商人,不能使用此指令"_gbk), UseOutcome::Done;
  const Tqe_Player* own = DirectOwnPlayer();
  const int faction = own != nullptr ? own->FactionId : 0;
  if (faction == 0) return DirectNote("你没有门派 无法使用此指令"_gbk), UseOutcome::Done;
  // 33719 is refused from faction 101 upwards and 63589 up to 99, so faction 50 can use only the
  // first and faction 150 only the second.
  if (use.id == 33719 && faction >= 101) return DirectNote("您是玩家门派,不可使用此物品"_gbk), UseOutcome::Done;
  if (use.id == 63589 && faction <= 99) return DirectNote("您是NPC终身门派,不可使用此物品"_gbk), UseOutcome::Done;
  Tqe_CommandForm& menu = CommandForm();
  // The answer receives just the choice and tag 0, so the row and the item's identity are left in
  // the command form before the question is asked.
  menu.ManIndex = use.row;
  menu.RememberedItemId = use.id;
  // The field is signed, so values above 32767 turn negative: 40000 is kept as -25536. Code
  // comparing it with an unsigned item value must convert it back.
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
  Tqe_ItemForm* form = use.form;
  if (Tqe_OKCancelForm* ask = OKCancelForm(); ask != nullptr && form != nullptr)
    ask->AskWithTag("确定使用毕业令吗？"_gbk, 0, [form](bool ok, std::int32_t tag) { form->OnAnswerUseCommandItem(ok, tag); });
  Hide(use);
  return UseOutcome::Done;
}

using StoredAnswer = void (Tqe_ItemForm::*)(bool, std::int32_t);

// Shared ending of the StoredValue cases. The form is hidden first, so it is gone after a refusal
// too; the caller passes the refusal test already worked out.
UseOutcome AskStoredValue(const ItemUse& use, bool refused, std::string_view text, std::string_view question,
                          StoredAnswer answer) {
  Hide(use);
  if (refused) return DirectNote(text), UseOutcome::Done;
  Tqe_ItemForm* form = use.form;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr || form == nullptr) return UseOutcome::Done;
  // Noted only once the question is certain to be asked. The inventory can change before the
  // answer, and the tag carries only the row, so the id, value and sub let the answer check that
  // the item is still the same.
  SetPendingQuestionItem(ItemKey{use.id, use.value, use.sub});
  ask->AskWithTag(question, use.row, [form, answer](bool ok, std::int32_t tag) { (form->*answer)(ok, tag); });
  return UseOutcome::Done;
}

// Each id supplies its refusal condition, notice, question and answer method. The values are read
// once at the press; the question may be answered later, when they have changed.
UseOutcome StoredValue(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return UseOutcome::Done;
  const int points = role->LearningPoints;
  const std::int64_t sha = role->EvilAura;
  const std::string_view store = "确定现在要记忆学点吗？"_gbk, take = "确定现在要把学点取出？"_gbk;
  switch (use.id) {
    case 58264: return AskStoredValue(use, points < 10000, "学点为10000以上才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerStore10000);
    // The limits for taking points out leave room for the amount returned: 55200 + 10000 and, for
    // 63524, 40200 + 25000 both come to 65200.
    case 58265: return AskStoredValue(use, points > 55200, "学点为55200以下才能记忆"_gbk, take, &Tqe_ItemForm::OnAnswerTake10000);
    case 63523: return AskStoredValue(use, points < 25000, "学点为25000以上才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerStore25000);
    case 63524: return AskStoredValue(use, points > 40200, "学点为40200以下才能记忆"_gbk, take, &Tqe_ItemForm::OnAnswerTake25000);
    case 48026:
    // 48026 and 58181 need the full 65200 points, while 48027 and 58182 need exactly 0. Both
    // directions share one answer method.
    case 58181: return AskStoredValue(use, points < 65200, "学点为65200才能记忆"_gbk, store, &Tqe_ItemForm::OnAnswerSwapFullPoints);
    case 48027:
    case 58182: return AskStoredValue(use, points != 0, "学点为零才能使用"_gbk, take, &Tqe_ItemForm::OnAnswerSwapFullPoints);
    case 58399:
      return AskStoredValue(use, sha < 500000, "煞气需大于500000才能储存"_gbk, "确定现在要储存煞气吗？"_gbk, &Tqe_ItemForm::OnAnswerStoreShaQi);
    case 58400:
      return AskStoredValue(use, sha > 500000, "煞气需小于500000才能使用"_gbk, "确定现在要把煞气取出？"_gbk, &Tqe_ItemForm::OnAnswerTakeShaQi);
    default: return UseOutcome::Done;
  }
}

constexpr const char* kDirect = "direct uses, limits and stored values";

// The first matching row in the joined table wins, so a range added here must not overlap one
// registered earlier. Cases that branch on the id have a fallback, so a new id may also need its
// own branch there.
const ItemUseRow kDirectRows[] = {
    // Plain uses.
    {28280, 28281, UseHidden, kDirect}, {28289, 28298, UseHidden, kDirect}, {28306, 28308, UseHidden, kDirect},
    {28310, 28310, UseHidden, kDirect}, {37138, 37139, UseHidden, kDirect}, {37142, 37145, UseHidden, kDirect},
    {37149, 37151, UseHidden, kDirect}, {37157, 37157, UseHidden, kDirect}, {37167, 37168, UseHidden, kDirect},
    {37173, 37173, UseHidden, kDirect}, {37183, 37184, UseHidden, kDirect}, {37193, 37196, UseHidden, kDirect},
    {37201, 37202, UseHidden, kDirect}, {37214, 37214, UseHidden, kDirect}, {28409, 28410, UseHidden, kDirect},
    {28421, 28421, UseHidden, kDirect}, {37880, 37880, UseHidden, kDirect}, {63025, 63025, UseHidden, kDirect},
    {63056, 63056, UseHidden, kDirect}, {63532, 63532, UseHidden, kDirect}, {63535, 63535, UseHidden, kDirect},
    {63551, 63552, UseHidden, kDirect}, {63578, 63578, UseHidden, kDirect}, {63586, 63586, UseHidden, kDirect},
    {63592, 63592, UseHidden, kDirect}, {63598, 63598, UseHidden, kDirect}, {48040, 48040, UseHidden, kDirect},
    {48042, 48043, UseHidden, kDirect}, {58589, 58589, UseHidden, kDirect}, {63561, 63562, UseHidden, kDirect},
    // Uses with a check.
    {28283, 28283, FameLimit, kDirect}, {28284, 28284, JianghuLimit, kDirect}, {28319, 28319, OnlineTime, kDirect},
    {28356, 28356, OnlineTime, kDirect}, {31195, 31218, OnlineTime, kDirect}, {37170, 37172, LoadRoom, kDirect},
    {63593, 63594, LoadRoom, kDirect}, {37174, 37176, LoadRoom, kDirect}, {63062, 63062, LoadRoom, kDirect},
    {37182, 37182, LoadRoom, kDirect}, {37152, 37155, OrganisationOnly, kDirect}, {37169, 37169, NeedsItem41004, kDirect},
    {28274, 28274, PartyWorkBlocked, kDirect}, {63066, 63067, PartyWorkBlocked, kDirect},
    {63040, 63043, NotInBattleHidden, kDirect}, {58523, 58523, NotInParty, kDirect}, {48034, 48034, Jade, kDirect},
    {48037, 48037, Jade, kDirect}, {58636, 58636, Jade, kDirect}, {63064, 63064, Jade, kDirect},
    {63537, 63537, BattleAndParty, kDirect}, {31134, 31134, LightSmoke, kDirect},
    {40825, 40826, HorseFollows, kDirect}, {44069, 44069, CultivationWeapon, kDirect}, {44087, 44087, UseFourth, kDirect},
    {44048, 44050, AttributeWeapon, kDirect},
    // Merchant items.
    {58593, 58593, MerchantItem, kDirect}, {58641, 58641, MerchantItem, kDirect}, {58638, 58640, MerchantItem, kDirect},
    {58642, 58642, MerchantItem, kDirect}, {63023, 63023, MerchantItem, kDirect}, {63522, 63522, MerchantItem, kDirect},
    {63533, 63533, MerchantItem, kDirect}, {63583, 63584, MerchantItem, kDirect}, {63065, 63065, MerchantItem, kDirect},
    {48035, 48035, LearningPointConversion, kDirect},
    // Graduation tokens, stored learning points and sha qi.
    {33719, 33719, GraduationToken, kDirect}, {63589, 63589, GraduationToken, kDirect},
    {58264, 58265, StoredValue, kDirect}, {63523, 63524, StoredValue, kDirect}, {48026, 48027, StoredValue, kDirect},
    {58181, 58182, StoredValue, kDirect}, {58399, 58400, StoredValue, kDirect},
};

}  // namespace

// Asks only when list 3 holds at least one of the three items that give stored points back. The
// count serves just that test and is not sent.
void AskLearningPointConversion() {
  const Tqe_Role* role = Role();
  int books = 0;
  if (role != nullptr)
    for (const RoleItemEntry& e : role->ItemList(3).Entries)
      if (e.ItemId == 58182 || e.ItemId == 58265 || e.ItemId == 63524) ++books;
  if (books == 0) return DirectNote("未持有该道具"_gbk);
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag("确定要转换?"_gbk, 0, [](bool ok, std::int32_t) {
      if (!ok) return DirectNote("取消转换"_gbk);
      // The stage and its sender are looked up when the answer comes, not when the question is
      // asked, because either may have changed in between.
      if (Tqe_StageCtrl* stage = StageCtrl(); stage != nullptr && stage->MsgSender() != nullptr)
        stage->MsgSender()->SendCmd165(1, {});
      DirectNote("开始转换"_gbk);
    });
}

// One set shared by the whole program, made on first call. Its hooks start unset, which is why
// each case tests a hook before calling it.
DirectUsePorts& DirectUsePortSet() {
  static DirectUsePorts ports;
  return ports;
}

std::span<const ItemUseRow> DirectItemUseRows() { return kDirectRows; }

void RegisterDirectItemUseRows() {
  // The static's initialiser runs once, so calling this again appends no second copy of the rows.
  static const bool done = [] {
    AddItemUseRows(DirectItemUseRows());
    return true;
  }();
  (void)done;
}

}  // namespace xv
