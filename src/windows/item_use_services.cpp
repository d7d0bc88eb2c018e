/*
 * Carries out the use of service, travel and message items. A table of id ranges leads to handlers
 * that first test the state they depend on, then send a message through ListSender, use the
 * third-list entry through UseThird, or call a port that another feature fills in. The ports sit
 * in one shared set and may be empty, so they are tested before a call. Item use knows these
 * handlers once RegisterFestiveAndServiceItemUseRows has added the table.
 */
#include "windows/item_list_choices.h"
#include "windows/qiankun_list.h"
#include "windows/item_use_services.h"

#include <string>
#include <unordered_set>

#include "client/msg_sender.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/shared_dialogs.h"
#include "windows/item_use_steps.h"
#include "windows/qe_item_form.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;
using item_use_steps::Hide;
using item_use_steps::Note;
using item_use_steps::UseThird;

// An unset port answers false. For ownShipCaptain that refuses the use, while for ghostShip and
// partyMemberNotLeader it lets the use go on.
bool AskService(const std::function<bool()>& port, const char* what) {
  if (!port) item_use_steps::LogMissingOnce(what);
  return port && port();
}

UseOutcome Explanation(const ItemUse& use) {
  if (const auto& open = ServiceItemPortSet().openExplanation) open();
  else item_use_steps::LogMissingOnce("the explanation window");
  Hide(use);
  return UseOutcome::Done;
}

// 58276 asks for list 121 and is refused with a notice in a battle or on maps 1744 and 1755. 58414
// asks for list 110, skips the map test, and in a battle returns Category without a notice.
UseOutcome ServiceList(const ItemUse& use) {
  const bool bag = use.id == 58276;
  if (BattleExists()) {
    if (!bag) return UseOutcome::Category;
    Note("战斗中不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  const std::uint16_t map = item_use_steps::OwnMap();
  if (bag && (map == 1744 || map == 1755)) {
    Note("特殊场景不能使用此物品"_gbk);
    return UseOutcome::Done;
  }
  if (const auto& request = ServiceItemPortSet().requestServerList) request(bag ? 121 : 110);
  else item_use_steps::LogMissingOnce("the item's server list");
  // 58414 is also used as a third-list entry; for 58276 the list request is the whole use.
  if (!bag) UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome Travel(const ItemUse& use) {
  const Tqe_Role* role = Role();
  // 58117 on map 1624 during a battle skips the CanUseItemHere test. In other cases a missing role
  // or a failed test ends the use silently, with the inventory still open.
  const bool battleOn1624 = use.id == 58117 && item_use_steps::OwnMap() == 1624 && BattleExists();
  if (!battleOn1624 && (role == nullptr || !role->CanUseItemHere())) return UseOutcome::Done;
  Tqe_CommandForm& menu = CommandForm();
  // The sub-value and the travel item are stored before the prompt opens, because the destination
  // is answered later.
  menu.RememberedSubValue = use.sub;
  // The travel item the destination's answer is about, as from the hot-key bar.
  if (Tqe_ControlForm* bar = ControlForm()) bar->TravelItemId = use.id;
  if (use.id == 58118) {
    OpenQiankunList();
  } else if (const auto& ask = ServiceItemPortSet().askDestination) {
    ask(use.id, use.sub);
  } else {
    item_use_steps::LogMissingOnce("the destination prompt");
  }
  Hide(use);
  return UseOutcome::Category;
}

// An unset port is not logged here, and the inventory is hidden either way.
UseOutcome MapItem(const ItemUse& use) {
  if (const auto& open = InventoryPortSet().openMapWindow) open();
  Hide(use);
  return UseOutcome::Done;
}

// The tests run from captain to battle to ghost ship, and the first that fails gives the one
// notice shown. The inventory is hidden after a refusal too.
UseOutcome ShipRepair(const ItemUse& use) {
  const ServiceItemPorts& ports = ServiceItemPortSet();
  if (!AskService(ports.ownShipCaptain, "the ship's captain")) Note("你不是船长，无法使用"_gbk);
  else if (BattleExists()) Note("战斗中不能使用"_gbk);
  else if (AskService(ports.ghostShip, "the ship's kind")) Note("幽灵船不能修复"_gbk);
  else UseThird(use);
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome CaptainItem(const ItemUse& use) {
  if (!AskService(ServiceItemPortSet().ownShipCaptain, "the ship's captain")) {
    Note("在船上是船长才能使用"_gbk);
  } else if (Tqe_MsgSender* sender = ListSender()) {
    sender->SendTableGameCommand(0x0A, item_use_steps::UseItemFields(use));
  }
  Hide(use);
  return UseOutcome::Done;
}

// 63063 raises TaxFlag and calls wantTaxList before its command 0x18 goes out; 58449 just sends
// 0x40.
UseOutcome HomeItem(const ItemUse& use) {
  Tqe_MsgSender* sender = ListSender();
  if (use.id == 63063) {
    CommandForm().TaxFlag = 1;
    if (const auto& want = CommandMenuPortSet().wantTaxList) want();
  }
  if (sender != nullptr) sender->SendHomeCommand(use.id == 63063 ? 0x18 : 0x40, {});
  Hide(use);
  return UseOutcome::Done;
}

UseOutcome FaceOff(const ItemUse& use) {
  const Tqe_Role* role = Role();
  if (role != nullptr && role->CompareItemCount(40785, 0, 1)) {
    Note("请先卸下盟主令牌"_gbk);
    return UseOutcome::Done;
  }
  // An entry whose state is not 0 ends without a notice and leaves the inventory open.
  if (use.state != 0) return UseOutcome::Done;
  Hide(use);
  if (const auto& open = ServiceItemPortSet().openFaceOff) open();
  else item_use_steps::LogMissingOnce("the appearance-change window");
  return UseOutcome::Done;
}

// The notice is for party members who do not lead; a battle refuses silently. 48013 sends Sub5 and
// 48014 sends Sub6.
UseOutcome PartyItem(const ItemUse& use) {
  if (AskService(ServiceItemPortSet().partyMemberNotLeader, "the party's leader")) {
    Note("队员无法使用此物品"_gbk);
    return UseOutcome::Done;
  }
  if (BattleExists()) return UseOutcome::Done;
  if (Tqe_MsgSender* sender = ListSender()) use.id == 48013 ? sender->SendCmd87Sub5() : sender->SendCmd87Sub6();
  Hide(use);
  return UseOutcome::Done;
}

// The items whose use is one message of their own kind with the sub-value; the item leaves the
// own lists as soon as the message is queued.
UseOutcome DirectMessage(const ItemUse& use) {
  // Maps item id to message kind: 58425 gives 9, so the sender gets (9, use.sub). The ids are
  // distinct, so one row at most matches although the loop runs to its end.
  static constexpr std::pair<std::uint16_t, int> kKinds[] = {{58011, 1},  {48019, 8},  {58425, 9},  {31161, 10},
                                                             {63018, 12}, {63020, 13}, {63022, 14}, {63021, 15},
                                                             {63019, 16}, {37268, 17}};
  for (const auto& [id, kind] : kKinds) {
    if (id != use.id) continue;
    if (Tqe_MsgSender* sender = ListSender()) sender->SendTableGameSub150(kind, use.sub);
    if (Tqe_Role* role = Role()) role->RemoveItem({use.id, use.value, use.sub}, ItemState::Ready);
  }
  Hide(use);
  return UseOutcome::Done;
}

// ---- the ancient weapons' items and the dolls ----

bool AncientWeaponReadyForUse() {
  // False means that the notice has already been shown, so callers just return.
  if (item_use_steps::AncientWeaponInHand()) return true;
  Note("请先装备上古武器"_gbk);
  return false;
}

UseOutcome AncientWeaponItem(const ItemUse& use) {
  if (BattleExists() || !AncientWeaponReadyForUse()) return UseOutcome::Done;
  UseThird(use);
  return UseOutcome::Done;
}

// Nothing is used here: the row travels as the question's tag to ConfirmRestoreDoll, which gets
// the answer.
UseOutcome RestoringDoll(const ItemUse& use) {
  if (BattleExists() || !AncientWeaponReadyForUse()) return UseOutcome::Done;
  Tqe_OKCancelForm* ask = OKCancelForm();
  if (ask == nullptr) return UseOutcome::Done;
  ask->AskWithTag("确定使用还原娃娃?"_gbk, use.row, ConfirmRestoreDoll);
  return UseOutcome::Done;
}

UseOutcome DollCart(const ItemUse& use) {
  constexpr std::uint16_t kStandInDoll = 40270;
  constexpr int kDollsForCart = 20;
  const Tqe_Role* role = Role();
  // Twenty dolls pass and 19 are refused.
  if (role == nullptr || role->CountItem(kStandInDoll) < kDollsForCart) {
    Note("身上需有20只替身娃娃"_gbk);
    return UseOutcome::Done;
  }
  Tqe_CommandForm& menu = CommandForm();
  // The callback captures nothing and hands on just the yes or no, so the entry has to be
  // remembered before the question is asked.
  menu.RememberedItemId = use.id;
  menu.RememberedItemValue = static_cast<std::int16_t>(use.value);
  menu.RememberedSubValue = use.sub;
  if (Tqe_OKCancelForm* ask = OKCancelForm())
    ask->AskWithTag("确定要将替身娃娃集合为娃娃车吗?"_gbk, 0, [](bool ok, std::int32_t) { CommandForm().OnDollCartConfirmed(ok); });
  Hide(use);
  return UseOutcome::Done;
}

constexpr const char* kServiceFamily = "service, travel and message items";

// Both ends of a range belong to it. Handlers that tell two items apart test one id and treat any
// other as the second, so a new id needs a look at its handler. An id added for DirectMessage
// needs a row in kKinds too, or no message is sent.
const ItemUseRow kServiceRows[] = {
    {58256, 58256, Explanation, kServiceFamily}, {58276, 58276, ServiceList, kServiceFamily},
    {58414, 58414, ServiceList, kServiceFamily}, {48022, 48022, Travel, kServiceFamily},
    {58117, 58118, Travel, kServiceFamily},      {41004, 41004, MapItem, kServiceFamily},
    {58212, 58212, ShipRepair, kServiceFamily},  {48009, 48009, CaptainItem, kServiceFamily},
    {63063, 63063, HomeItem, kServiceFamily},    {58449, 58449, HomeItem, kServiceFamily},
    {40759, 40759, FaceOff, kServiceFamily},     {48013, 48014, PartyItem, kServiceFamily},
    {58011, 58011, DirectMessage, kServiceFamily}, {48019, 48019, DirectMessage, kServiceFamily},
    {58425, 58425, DirectMessage, kServiceFamily}, {31161, 31161, DirectMessage, kServiceFamily},
    {63018, 63022, DirectMessage, kServiceFamily}, {37268, 37268, DirectMessage, kServiceFamily},
    {37111, 37112, AncientWeaponItem, kServiceFamily}, {37115, 37115, AncientWeaponItem, kServiceFamily},
    {37114, 37114, RestoringDoll, kServiceFamily},   {58526, 58526, DollCart, kServiceFamily},
};

}  // namespace

ServiceItemPorts& ServiceItemPortSet() {
  static ServiceItemPorts ports;
  return ports;
}

std::span<const ItemUseRow> ServiceItemUseRows() { return kServiceRows; }

void RegisterFestiveAndServiceItemUseRows() {
  // The static's initialiser runs on the first call, so repeated calls do not add the rows again.
  static const bool done = [] {
    AddItemUseRows(FestiveItemUseRows());
    AddItemUseRows(kServiceRows);
    return true;
  }();
  (void)done;
}

}  // namespace xv
