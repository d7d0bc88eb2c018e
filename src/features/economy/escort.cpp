/*
 * Runs the escort agency on the client: consigning goods to another player, receiving consigned
 * goods, taking escort jobs and finishing them. RunEscortService turns a talk choice into a handle
 * whose Kind (1 consign, 2 receive, 3 take a job, 4 finish a job) later tells CloseEscort which
 * window to drop. The handle asks its questions through the talk form and the input dialogs and
 * sends the commands; server messages 73, 76 and 77 bring goods and job lists back and fill the
 * windows. The single EscortUnit behind EscortAgency holds the handle, the three windows, the
 * click mode and the pending item lists. A talk or prompt callback may run after the handle is
 * gone, so each looks it up again.
 */
#include "features/economy/escort.h"

#include <algorithm>
#include <string>

#include "client/msg_sender.h"
#include "client/server_message_table.h"
#include "client/stage_services.h"
#include "core/body_cursor.h"
#include "core/gbk_text.h"
#include "core/item_name.h"
#include "core/item_table.h"
#include "features/economy/economy_windows.h"
#include "features/economy/mail.h"
#include "features/economy/post_office.h"
#include "messages/family_ports.h"
#include "messages/own_notices.h"
#include "resources/game_surfaces.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/item_info_port.h"
#include "ui/qe_label.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/ods_text_input_form.h"
#include "windows/qe_talk_form.h"
#include "world/characters/qe_car.h"
#include "world/characters/qe_man.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::string_view kEscortReward = "报酬"_gbk;
constexpr std::string_view kEscortYuanJob = "元的工作"_gbk;
constexpr std::string_view kEscortHasJobItem = "您的身上已经有打工物品"_gbk;
constexpr std::string_view kEscortNoJobItem = "您的身上没有打工物品"_gbk;
constexpr std::string_view kEscortBoss = "镖局老板"_gbk;
constexpr std::string_view kEscortParcel = "镖局包裹"_gbk;
constexpr std::string_view kEscortCart = "镖局镖车"_gbk;
constexpr std::string_view kEscortGuard = "镖局护卫"_gbk;
constexpr std::string_view kEscortCancel = "取消"_gbk;
constexpr std::string_view kEscortWhichJob = "请问您要从事甚么类型的工作"_gbk;
// The followers that carry valuable goods: a convoy and a valuable passenger.
constexpr std::int32_t kValuableConvoyKind = 0, kValuablePassengerKind = 6;
constexpr std::string_view kEscortLowCombat = "实战经验不足100000,无法运送贵重镖"_gbk;
constexpr std::string_view kEscortLowFame = "名声不足100,无法运送贵重镖"_gbk;
constexpr std::string_view kEscortLowJianghu = "江湖历练不足100,无法运送贵重镖"_gbk;
constexpr std::string_view kEscortNoValuable = "目前没有贵重镖可供运送..."_gbk;
constexpr std::string_view kEscortNotConsignable = "此物品不可托送"_gbk;
constexpr std::string_view kEscortPouchFirst = "请先卸下霹雳腰包上的东西"_gbk;
constexpr std::string_view kEscortHowMany = "请输入要托"_gbk;
constexpr std::string_view kEscortCountOf = "的数量"_gbk;
constexpr std::string_view kEscortShortOfMoney = "您的钱不够喔"_gbk;
constexpr std::string_view kEscortYes = "是"_gbk;
constexpr std::string_view kEscortNo = "否"_gbk;
constexpr std::string_view kEscortTotal = "总共要"_gbk;
constexpr std::string_view kEscortYuan = "元"_gbk;
constexpr std::string_view kEscortWillYou = "请问您愿意托镖吗?"_gbk;
constexpr std::string_view kEscortReceiverQuestion = "请输入对方姓名"_gbk;
constexpr std::string_view kEscortEmptyName = "姓名不可为空白"_gbk;
constexpr std::string_view kEscortMultiHint = "多选->加按Shift或Ctrl，按右键取消"_gbk;
constexpr std::string_view kEscortInAgency = "镖局内已有"_gbk;
constexpr std::string_view kEscortKinds = "种物品"_gbk;
constexpr std::string_view kEscortQuantityHint = "按右键可输入数量"_gbk;
constexpr std::string_view kEscortWorkGoods = "获得打工物品"_gbk;

// Sixteen-bit colours with five bits of red, six of green and five of blue: 0xF800 fills just the
// red bits, 0x07E0 the green, 0x001F the blue.
constexpr std::uint16_t kEscortListBack = 0x31E0, kEscortGreen = 0x07E0, kEscortRed = 0xF800, kEscortWhite = 0xFFFF, kEscortYellow = 0xFFE0,
                        kEscortBlue = 0x001F, kEscortOrange = 0xFE04;
constexpr std::uint16_t kEscortWaistPouch = 40943, kEscortToken1 = 50522, kEscortToken2 = 51321, kEscortBossNpc = 39009;
// Reaching a limit exactly is enough, because only a comparison result of 0 (below) refuses:
// 100000 combat experience passes, 99999 does not.
constexpr std::int64_t kEscortValuableCombat = 100000, kEscortValuableFame = 100, kEscortValuableJianghu = 100;
// The least fee for one piece, used when five percent of the item's price comes to less.
constexpr std::int32_t kEscortMinFee = 100;

// Both ends belong to the range, so a single id is written with first equal to last.
struct EscortIdRange {
  std::uint16_t first, last;
};
// Together with the post office's ranges below, these cover 47001 to 47163 without overlap: 47072
// is an escort item, 47073 a post item, 47085 an escort item again. Keep the two tables disjoint,
// or one carried item would count as a job of both services.
constexpr EscortIdRange kEscortJobItemIds[] = {{47001, 47072}, {47085, 47138}, {47147, 47161}, {47163, 47163},
                                       {51019, 51054}, {51204, 51209}, {51283, 51320}, {51501, 51501}};
constexpr EscortIdRange kPostJobItemIds[] = {{47073, 47084}, {47139, 47146}, {47162, 47162}};

template <std::size_t N>
bool InEscortRanges(const EscortIdRange (&ranges)[N], std::uint16_t id) {
  return std::any_of(std::begin(ranges), std::end(ranges), [id](const EscortIdRange& r) { return id >= r.first && id <= r.last; });
}

void EscortNote(std::string_view text) { AddStageNote(text, 0); }

void EscortHideTalk() {
  if (Tqe_TalkForm* talk = TalkForm()) talk->SetVisible(false);
}

// The window manager gets a plain pointer while the EscortUnit goes on owning the window. A window
// shown here must therefore leave through DropEconomyWindow, which takes it out of the manager
// before it is freed.
void ShowEscortWindow(Tqe_GrBasic* window) {
  if (window == nullptr) return;
  window->SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(window);
    handler->SetFocusControl(window);
    handler->SetModal(true, window);
  }
}

// Gives the modal state back to a window that stayed open beneath a prompt; a window dropped in
// the meantime arrives as null and is passed over.
void EscortModalAgain(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* handler = MenuHandler(); handler != nullptr && window != nullptr) handler->SetModal(true, window);
}

// The three lists are parallel: one index stands for one item in all of them, so they are filled
// and cleared together.
void ClearEscortPending() {
  EscortUnit& unit = EscortAgency();
  unit.PendingIds.clear();
  unit.PendingValues.clear();
  unit.PendingSubs.clear();
}

// The command menu's inventory flag: the inventory button opens nothing while a consignment runs.
void SetInventoryFlag(bool on) {
  // FreeEscortHandle leaves this flag alone. A path that ends a consignment through it has to pass
  // true here itself, as OnFeeAnswer and OnReceiverAnswer do, or the inventory button would stay
  // dead.
  if (Tqe_CommandForm* menu = CommandFormIfMade()) menu->GuardFlag = on ? 1 : 0;
}

// Answers 0 for below, 1 for equal and 2 for above. The unsigned own value is widened to 64 bits
// for the comparison, so a large one does not turn negative.
int CompareOwnValue(std::uint32_t own, std::int64_t v) {
  if (own < v) return 0;
  return own == v ? 1 : 2;
}

// The job-list talk of the boss: the choices and the continuation by chosen line.
void AskEscortBoss(const std::vector<Bytes>& choices, std::function<void(std::int32_t)> then) {
  Tqe_TalkForm* talk = TalkForm();
  if (talk == nullptr) return;
  talk->Clear();
  talk->ShowThen(std::move(then));
  talk->SetTitle(kEscortBoss);
  talk->SetChoices(choices);
  talk->SetFirstLine(kEscortWhichJob);
  // The NPC's talk may have ended before the boss asks.
  talk->SetVisible(true);
}

}  // namespace

bool IsEscortJobItem(std::uint16_t id) { return InEscortRanges(kEscortJobItemIds, id); }
bool IsPostJobItem(std::uint16_t id) { return InEscortRanges(kPostJobItemIds, id); }

// A reward up to 1000 gets an extra space before the number: 500 is written with a space on both
// sides, 1001 only with the one after it.
Bytes JobLine(std::int32_t reward) {
  return Bytes(kEscortReward) + (reward < 1001 ? " " : "") + std::to_string(reward) + " " + Bytes(kEscortYuanJob);
}

// Searches the lists in the order given and returns the first match, so that order decides when
// several items fit. The test never sees id 0, which marks an empty slot; without a role the
// answer is none.
std::optional<ItemKey> FindCarried(std::initializer_list<int> lists, const std::function<bool(std::uint16_t)>& test) {
  const Tqe_Role* role = Role();
  if (role == nullptr) return std::nullopt;
  for (const int l : lists) {
    const RoleItemList& list = role->ItemList(l);
    // Length is the list's own count; kRoom bounds the index as well, whatever Length says.
    for (int i = 0; i < list.Length && i < RoleItemList::kRoom; ++i) {
      const RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
      if (e.ItemId != 0 && test(e.ItemId)) return ItemKey{e.ItemId, e.Value, e.SubValue};
    }
  }
  return std::nullopt;
}

EscortUnit& EscortAgency() {
  // Made at the first call and kept until the program ends; DiscardEscort resets its contents but
  // not the object, so references to it stay valid.
  static EscortUnit unit;
  return unit;
}

TLF_BodyGaurdHandle* EscortHandle() { return EscortAgency().handle.get(); }

// An existing handle is returned as it is, and `kind` is then ignored, unless `renew` is set.
// Making a new one also empties the pending lists and sets the click mode to 1, and pointers to
// the former handle become invalid.
TLF_BodyGaurdHandle& MakeEscortHandle(std::uint8_t kind, bool renew) {
  EscortUnit& unit = EscortAgency();
  if (!unit.handle || renew) {
    unit.handle = std::make_unique<TLF_BodyGaurdHandle>(kind);
    ClearEscortPending();
    unit.ClickMode = 1;
  }
  return *unit.handle;
}

// Leaves the windows alone. Several handle methods call this on their own object, so they must
// return at once afterwards without touching a member.
void FreeEscortHandle() {
  EscortAgency().handle.reset();
  ClearEscortPending();
}

// Also runs from the close buttons of the windows it drops. With a window manager the window is
// freed only after the frame, so the button's click can still finish.
void CloseEscort() {
  EscortUnit& unit = EscortAgency();
  if (unit.receiveWindow) unit.receiveWindow->MultiSelect = 0;
  const std::uint8_t kind = unit.handle ? unit.handle->Kind : 0;
  // The kind is read before anything is freed, as it alone tells which window belongs to this
  // visit. Without a handle (0) or with Kind 4 no window is dropped and no handle freed; just the
  // inventory flag is set again.
  switch (kind) {
    case 1:
      ClearEscortPending();
      DropEconomyWindow(unit.consignWindow);
      break;
    case 2: DropEconomyWindow(unit.receiveWindow); break;
    case 3: DropEconomyWindow(unit.jobWindow); break;
    default: SetInventoryFlag(true); return;
  }
  FreeEscortHandle();
  SetInventoryFlag(true);
}

void DiscardEscort() {
  EscortUnit& unit = EscortAgency();
  // The windows go first, one by one: assigning a fresh unit straight away would destroy them
  // while the window manager still held their pointers.
  DropEconomyWindow(unit.consignWindow);
  DropEconomyWindow(unit.receiveWindow);
  DropEconomyWindow(unit.jobWindow);
  unit = EscortUnit{};
}

// --- the handle: jobs ---

TLF_BodyGaurdHandle::TLF_BodyGaurdHandle(std::uint8_t kind) : Kind(kind) {}

// Besides answering, this stores the item found in JobItem, which FinishJob and the notice port
// read. When nothing is found JobItem keeps its earlier value, so read it only after a true
// answer.
bool TLF_BodyGaurdHandle::HasJobItem() {
  const std::optional<ItemKey> item = FindCarried({3, 5}, IsEscortJobItem);
  if (item) JobItem = *item;
  return item.has_value();
}

void TLF_BodyGaurdHandle::AskJobKind() {
  if (HasJobItem()) {
    EscortNote(kEscortHasJobItem);
    // For a handle of Kind 3 this destroys the object the method runs on, hence the immediate
    // return.
    return CloseEscort();
  }
  AskEscortBoss({Bytes(kEscortParcel), Bytes(kEscortCart), Bytes(kEscortGuard), Bytes(kEscortCancel)}, [](std::int32_t line) {
    TLF_BodyGaurdHandle* handle = EscortHandle();
    // The cancel line is number 3 and ends here; the handle then stays for the next service
    // choice.
    if (handle == nullptr || line < 0 || line > 2) return;
    handle->RequestJobs(static_cast<std::uint8_t>(line + 2));
  });
}

void TLF_BodyGaurdHandle::AskValuableJobKind() {
  if (HasJobItem()) return EscortNote(kEscortHasJobItem);
  AskEscortBoss({Bytes(kEscortCart), Bytes(kEscortGuard), Bytes(kEscortCancel)}, [](std::int32_t line) {
    TLF_BodyGaurdHandle* handle = EscortHandle();
    if (handle == nullptr) return;
    if (line == 0) return handle->RequestJobs(6);
    if (line == 1) return handle->RequestJobs(5);
    FreeEscortHandle();
  });
}

// The checks run in a fixed order and only the first failure is told. A player short of both
// combat experience and fame reads about the combat experience alone.
bool TLF_BodyGaurdHandle::CanTakeValuableJob() {
  std::string_view refusal;
  if (CompareCombatExp(kEscortValuableCombat) == 0)
    refusal = kEscortLowCombat;
  else if (CompareFame(kEscortValuableFame) == 0)
    refusal = kEscortLowFame;
  else if (CompareJianghuExp(kEscortValuableJianghu) == 0)
    refusal = kEscortLowJianghu;
  else if (ValuableEscortKind(0) == 1)
    refusal = kEscortNoValuable;
  // An empty refusal means that no check failed. Of the token answers only 1 refuses; 0 (no token)
  // and 2 pass.
  if (refusal.empty()) return true;
  EscortNote(refusal);
  return false;
}

void TLF_BodyGaurdHandle::RequestJobs(std::uint8_t kind) {
  // Remembered because OnJobChosen has to send the kind along with the chosen reward, and the job
  // window does not hold it.
  JobKind = kind;
  if (Tqe_MsgSender* s = EconomySender()) s->SendEscortCommand(kind);
}

void TLF_BodyGaurdHandle::ShowJobs() {
  EscortUnit& unit = EscortAgency();
  // An older window must leave the manager before the pointer is assigned again; make_unique over
  // it would free a window that the manager still lists.
  DropEconomyWindow(unit.jobWindow);
  unit.jobWindow = std::make_unique<TLF_BodyGaurdListCanSendForm>();
  TLF_BodyGaurdListBox& box = *unit.jobWindow->ListBox;
  box.LineCount = 0;
  box.Clear();
  EscortHideTalk();
  ShowEscortWindow(unit.jobWindow.get());
  // Lines are added in the order of Rewards, so a row number in the box is also the index that
  // OnJobChosen uses.
  for (const std::int32_t r : Rewards) box.AddLine(JobLine(r));
}

void TLF_BodyGaurdHandle::FinishJob() {
  // HasJobItem has to come first, since it fills the JobItem sent here. After sending, the handle
  // is kept; it is freed here only when no job item is carried.
  if (HasJobItem()) {
    if (Tqe_MsgSender* s = EconomySender()) s->SendEscortJob(JobItem.id, JobItem.value, JobItem.sub);
    return;
  }
  EscortNote(kEscortNoJobItem);
  FreeEscortHandle();
}

// Without a role the own value counts as 0, so the positive limits of CanTakeValuableJob refuse.
int TLF_BodyGaurdHandle::CompareCombatExp(std::int64_t v) { return CompareOwnValue(Role() ? Role()->Experience : 0, v); }
int TLF_BodyGaurdHandle::CompareFame(std::int64_t v) { return CompareOwnValue(Role() ? Role()->Fame : 0, v); }
int TLF_BodyGaurdHandle::CompareJianghuExp(std::int64_t v) { return CompareOwnValue(Role() ? Role()->Seasoning : 0, v); }

// With k 1 it judges the man under the mouse by his first follower: 2 for a valuable convoy or
// passenger, otherwise 0. With k 0 it judges the player's own token: 2 for kEscortToken1, 1 for
// kEscortToken2, 0 for none.
int TLF_BodyGaurdHandle::ValuableEscortKind(int k) {
  if (k == 1) {
    const Tqe_MenuHandler* menu = MenuHandler();
    // The cast gives null when the thing hit is not a man, and the answer is then 0.
    const auto* man = menu != nullptr ? dynamic_cast<const Tqe_Man*>(menu->Hit) : nullptr;
    const Tqe_Car* cart = man != nullptr ? man->Follower1.get() : nullptr;
    return cart != nullptr && (cart->Kind == kValuableConvoyKind || cart->Kind == kValuablePassengerKind) ? 2 : 0;
  }
  if (k != 0) return 0;
  // The first token found decides, list 3 before list 5: with kEscortToken2 in list 3 and
  // kEscortToken1 in list 5 the answer is 1.
  const std::optional<ItemKey> token = FindCarried({3, 5}, [](std::uint16_t id) { return id == kEscortToken1 || id == kEscortToken2; });
  if (!token) return 0;
  return token->id == kEscortToken1 ? 2 : 1;
}

// --- the handle: consignment ---

void TLF_BodyGaurdHandle::OpenConsignWindow() {
  EscortUnit& unit = EscortAgency();
  ClearEscortPending();
  DropEconomyWindow(unit.consignWindow);
  unit.consignWindow = std::make_unique<TLF_BodyGaurdItemForm>();
  ShowEscortWindow(unit.consignWindow.get());
  unit.consignWindow->UpdateScrollRanges();
}

// The refusals come before the pending lists are touched. Click mode 1 then puts just this item in
// them; click mode 2 collects the like ones and asks for a count. Both ways lead to AskConsignFee,
// the second through OnConsignCountAnswer.
void TLF_BodyGaurdHandle::PickItem(int tab, std::uint16_t id, std::uint8_t sub, std::uint16_t value) {
  if (!ItemKindAllowed(id, 0)) return EscortNote(kEscortNotConsignable);
  PickedId = id;
  PickedValue = value;
  PickedSub = sub;
  if (RefuseActivatedItem(id, value, sub)) return;
  // Entries of an earlier pick (its fee refused, its count answered with 0) would go out first,
  // in place of the item picked now.
  ClearEscortPending();
  EscortUnit& unit = EscortAgency();
  if (unit.ClickMode == 2) {
    // CollectLike stops its answer at 255, so the narrowing to one byte does not wrap: 300 like
    // entries give 255, not 44.
    ConsignCount = static_cast<std::uint8_t>(CollectLike(tab, id, value));
    Tqe_TextInputForm* prompt = TextInputForm();
    if (prompt == nullptr) return;
    prompt->AskNumber(Bytes(kEscortHowMany) + ItemName(id) + Bytes(kEscortCountOf) + "1-" + std::to_string(ConsignCount), 0,
                      [](bool ok, std::int32_t n) {
                        if (TLF_BodyGaurdHandle* handle = EscortHandle()) handle->OnConsignCountAnswer(ok, n);
                      });
    return;
  }
  ConsignCount = 1;
  unit.PendingIds.push_back(id);
  unit.PendingValues.push_back(value);
  unit.PendingSubs.push_back(sub);
  AskConsignFee(id);
}

// Gathers the tab's entries of the same id and value, whatever their sub-value, into the pending
// lists and returns their number. The lists must be empty beforehand, as PickItem sees to, or
// older items would mix into the group.
int TLF_BodyGaurdHandle::CollectLike(int tab, std::uint16_t id, std::uint16_t value) {
  const Tqe_Role* role = Role();
  if (role == nullptr || tab < 1 || tab > TLF_BankItemForm::kTabs) return 0;
  EscortUnit& unit = EscortAgency();
  int counted = 0;
  for (const RoleItemEntry& e : role->ItemList(tab).Entries) {
    if (e.ItemId != id || e.Value != value) continue;
    // As the deposit group: a sub-value below the first entry's goes first, any other second.
    std::size_t at = unit.PendingIds.size();
    // Only the first place is sure to hold the lowest sub-value. Sub-values met as 5, 3, 4, 6
    // become 5, then 3 5, then 3 4 5, then 3 6 4 5. The order matters, because a smaller count
    // takes its items from the front.
    if (!unit.PendingSubs.empty()) at = e.SubValue < unit.PendingSubs[0] ? 0 : 1;
    // The same position serves all three lists; a differing one would join an id to another item's
    // sub-value.
    unit.PendingIds.insert(unit.PendingIds.begin() + static_cast<std::ptrdiff_t>(at), id);
    unit.PendingValues.insert(unit.PendingValues.begin() + static_cast<std::ptrdiff_t>(at), e.Value);
    unit.PendingSubs.insert(unit.PendingSubs.begin() + static_cast<std::ptrdiff_t>(at), e.SubValue);
    ++counted;
  }
  // Every like entry is in the group (a later one of a lower sub-value goes first); the count
  // asked for stops at 255.
  return std::min(counted, 255);
}

void TLF_BodyGaurdHandle::OnConsignCountAnswer(bool ok, std::int32_t n) {
  // Comes before the answer is looked at, so the consignment window is modal again after a
  // cancelled prompt as well.
  EscortModalAgain(EscortAgency().consignWindow.get());
  if (!ok) return ClearEscortPending();
  if (n <= 0) return;
  // The count can only go down: with 12 like items an answer of 5 gives 5, while 300 leaves 12. As
  // n is below a one-byte count here, the cast loses nothing.
  if (n < ConsignCount) ConsignCount = static_cast<std::uint8_t>(n);
  AskConsignFee(PickedId);
}

void TLF_BodyGaurdHandle::AskConsignFee(std::uint16_t id) {
  // The fee for one piece is five percent of the price, cut to whole yuan, but at least 100: a
  // price of 30000 gives 1500, a price of 1000 gives 50 and is raised to 100.
  const std::int32_t fee = std::max(static_cast<std::int32_t>(ItemRecord(id).price * 0.05), kEscortMinFee);
  // A missing role is treated like too little money. The refusal comes before the window is
  // dropped, so the player can pick another item.
  if (Role() == nullptr || Role()->Money < static_cast<std::uint32_t>(fee)) return EscortNote(kEscortShortOfMoney);
  EscortUnit& unit = EscortAgency();
  // Just the window goes. The handle and the pending lists have to outlive it, because the fee and
  // receiver answers still work on them.
  DropEconomyWindow(unit.consignWindow);
  Tqe_TalkForm* talk = TalkForm();
  if (talk == nullptr) return;
  talk->Clear();
  talk->SetTitle(kEscortBoss);
  talk->SetPortraitByNpcId(kEscortBossNpc);
  talk->SetChoices({Bytes(kEscortYes), Bytes(kEscortNo)});
  // Multiplied in 64 bits so that a high fee times the count cannot overflow; a fee of 150 for 12
  // pieces shows 1800.
  talk->SetFirstLine(Bytes(kEscortTotal) + std::to_string(std::int64_t{fee} * ConsignCount) + Bytes(kEscortYuan) + Bytes(kEscortWillYou));
  talk->ShowThen([](std::int32_t answer) {
    if (TLF_BodyGaurdHandle* handle = EscortHandle()) handle->OnFeeAnswer(answer);
  });
  talk->SetVisible(true);
}

void TLF_BodyGaurdHandle::OnFeeAnswer(std::int32_t answer) {
  if (answer != 0) {
    SetInventoryFlag(true);
    EscortHideTalk();
    return FreeEscortHandle();
  }
  // A text dialog that is already open is left as it is, and no second question is put over it.
  if (TextInputDialog() == nullptr) {
    if (TOds_TextInputForm* dialog = OpenTextInputDialog(2))
      dialog->AskText(kEscortReceiverQuestion, [](bool ok, const Bytes& name) {
        if (TLF_BodyGaurdHandle* handle = EscortHandle()) handle->OnReceiverAnswer(ok, name);
      });
  }
  EscortHideTalk();
}

void TLF_BodyGaurdHandle::OnReceiverAnswer(bool ok, std::string_view name) {
  // Whatever the answer, the consignment ends here, so the inventory button works again before the
  // handle is freed or the goods are sent.
  SetInventoryFlag(true);
  if (!ok) return FreeEscortHandle();
  SendConsignments(name);
}

void TLF_BodyGaurdHandle::SendConsignments(std::string_view name) {
  if (name.empty()) {
    EscortNote(kEscortEmptyName);
    return FreeEscortHandle();
  }
  EscortUnit& unit = EscortAgency();
  if (unit.PendingIds.empty()) return FreeEscortHandle();
  if (Tqe_TalkForm* talk = TalkForm(); talk != nullptr && talk->Visible) talk->SetVisible(false);
  // Takes the first ConsignCount entries of the group: 12 collected and 5 asked for sends the
  // entries 0 to 4. Bounding by the list's size keeps the indexes below inside it.
  const std::size_t taken = std::min<std::size_t>(ConsignCount, unit.PendingIds.size());
  Tqe_MsgSender* sender = EconomySender();
  // Each run of equal sub-values goes out as one message with its length. Sub-values 3, 3, 5, 5
  // with three taken make two messages: two pieces of 3 and one of 5. The run's first entry can
  // speak for all, since the group shares id and value.
  for (const auto& [first, length] : RunsOfEqualSubs(unit.PendingSubs, taken))
    if (sender != nullptr)
      sender->SendEscortConsign(name, unit.PendingIds[first], unit.PendingValues[first], unit.PendingSubs[first],
                                static_cast<int>(length));
  // Must follow the loop, because closing empties the pending lists that the loop reads.
  CloseEscort();
}

void TLF_BodyGaurdHandle::RequestConsigned() {
  if (Tqe_MsgSender* s = EconomySender()) s->SendCmd62();
  // MakeEscortHandle may have returned an earlier handle with another kind. Without this line
  // CloseEscort would go by that kind and leave the receiving window open.
  Kind = 2;
}

// --- the list box ---

void TLF_BodyGaurdListBox::Clear() {
  TLF_BankListBox::Clear();
  // Marks go by row number, so those of an earlier list would otherwise fall on the rows of the
  // new one.
  Marks.fill(0);
}

// Only rows of the page on show count; a point that falls on a row outside it gives -1.
std::int32_t TLF_BodyGaurdListBox::LineAt(std::int32_t x, std::int32_t y) const {
  const std::int32_t line = RowAt(x, y);
  return line >= FirstRow && line < FirstRow + kEscortListRows ? line : -1;
}

void TLF_BodyGaurdListBox::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  const WidgetRect r = ScreenRect();
  FillBox(GameBackSurface(), r.left, r.top, r.right, r.bottom, kEscortListBack);
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  const std::int32_t hovered = LineAt(mx, my);
  // The smallest of page end, line count and stored lines, so that indexing Lines stays in bounds
  // on a short last page.
  const std::int32_t last = std::min<std::int32_t>({FirstRow + kEscortListRows, LineCount, static_cast<std::int32_t>(Lines.size())});
  const TLF_BodyGaurdReciveObjForm* receiving = EscortAgency().receiveWindow.get();
  const bool escortTexts = EscortTexts();
  RowsWithoutHover = 0;
  std::int32_t drawn = 0;
  for (std::int32_t i = std::max(FirstRow, 0); i < last; ++i, ++drawn) {
    const std::int32_t y = r.top + 10 + (i - FirstRow) * RowHeight;
    const Bytes& line = Lines[static_cast<std::size_t>(i)];
    const bool under = i == hovered;
    DrawSmallText(r.left + 20, y, line, LineLook(under ? kEscortGreen : kEscortWhite, Width, under ? kEscortRed : 0, RowHeight));
    // Counted anew in each paint; compared after the loop with the rows on the page to learn
    // whether the mouse is on none of them.
    if (!under) ++RowsWithoutHover;
    if (under && escortTexts && receiving != nullptr && receiving->MultiSelect != 0) {
      DrawSmallText(receiving->Left + 40, receiving->Top + 25, kEscortMultiHint, LineLook(kEscortYellow, Width, 0, RowHeight));
      // Moving to another row arms the item info again. TooltipShown then keeps it from being
      // opened anew in each frame while the mouse rests on the row.
      if (i != LastHoveredRow) TooltipShown = 0;
      const TLF_BodyGaurdHandle* handle = EscortHandle();
      if (TooltipShown == 0 && handle != nullptr && i < static_cast<std::int32_t>(handle->Consigned.size())) {
        const TLF_BodyGaurdSelfBoj& goods = handle->Consigned[static_cast<std::size_t>(i)];
        ShowItemInfo(goods.ItemId, goods.Value, goods.SubValue, 150, 150, -1);
        TooltipShown = 1;
      }
      LastHoveredRow = i;
    }
    // The count is placed by the receiving window and tells its goods, so only its list draws it.
    if (escortTexts && receiving != nullptr && Parent == receiving)
      DrawSmallText(receiving->Left + 238, receiving->Top + 330, Bytes(kEscortInAgency) + std::to_string(LineCount) + Bytes(kEscortKinds),
                    LineLook(kEscortOrange, Width, 0, RowHeight));
    // Drawn over the same text a second time, so the marked look wins over the hover look.
    if (Marked(i)) DrawSmallText(r.left + 20, y, line, LineLook(kEscortYellow, Width, kEscortBlue, RowHeight));
  }
  if (escortTexts) {
    // The number of rows on this page, given that FirstRow moves by whole pages. If a page had ten
    // rows, FirstRow 10 with four rows drawn would give 14 % 10 = 4; a remainder of 0 stands for a
    // full page.
    std::int32_t e = (FirstRow + drawn) % kEscortListRows;
    if (e == 0) e = kEscortListRows;
    if (RowsWithoutHover >= e) {
      // The popup is closed only if this box has shown an item info. Setting LastHoveredRow to -1
      // afterwards makes the next hovered row differ from it, which opens the info again.
      if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && TooltipShown != 0) m->SetPopup(nullptr);
      LastHoveredRow = -1;
    }
  }
  if (r.Contains(mx, my)) handler.ClaimHit(this);
}

// A plain click marks one row and drops the other marks, Ctrl adds a row, and Shift adds the whole
// stretch from Selection without clearing earlier marks. Without a Selection, Shift and Ctrl act
// like a plain click.
void TLF_BodyGaurdListBox::MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) {
  if (const std::int32_t line = LineAt(x, y); line >= 0 && line < kEscortMarks) {
    if (Selection >= 0 && (shift & platform::ssShift) != 0 && line != Selection) {
      // Works in both directions and includes both ends: with Selection 5, a Shift click on row 2
      // marks rows 2 to 5.
      for (std::int32_t l = std::min(line, Selection); l <= std::max(line, Selection); ++l) Marks[static_cast<std::size_t>(l)] = 1;
    } else if (Selection >= 0 && (shift & platform::ssCtrl) != 0) {
      Marks[static_cast<std::size_t>(line)] = 1;
    } else {
      Marks.fill(0);
      Marks[static_cast<std::size_t>(line)] = 1;
    }
    // The clicked row becomes the start of the next Shift stretch.
    Selection = line;
  }
  // Called for a click beside the rows too, with the Selection as it was, possibly -1; a receiver
  // has to check the range, as OnJobChosen does.
  if (OnRow) OnRow(Selection);
}

void TLF_BodyGaurdListBox::MouseRightDown(ShiftState, std::int32_t x, std::int32_t y) {
  const std::int32_t line = LineAt(x, y);
  if (line < 0 || line >= kEscortMarks) return;
  Marks[static_cast<std::size_t>(line)] = 0;
  // Selection moves only if its own row was unmarked. It then goes to the highest row still
  // marked: with rows 1, 4 and 6 marked and Selection 6, a right click on 6 leaves 4. With no mark
  // left it stays -1.
  if (line != Selection) return;
  Selection = -1;
  for (std::int32_t l = kEscortMarks - 1; l >= 0; --l)
    if (Marks[static_cast<std::size_t>(l)] != 0) {
      Selection = l;
      break;
    }
}

// --- the job list ---

TLF_BodyGaurdListCanSendForm::TLF_BodyGaurdListCanSendForm() {
  SetBounds(250, 100, 411, 368);
  Picture = MenuPicture("get003");
  ListBox = &NewChild<TLF_BodyGaurdListBox>();
  ListBox->SetBounds(38, 44, 320, 280);
  // One click on a row already takes the job; there is no separate confirm button in this window.
  ListBox->OnRow = [this](std::int32_t row) { OnJobChosen(row); };
  CloseButton = &AddPictureButton(*this, 378, 17, 16, 20, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseEscort(); };
}

void TLF_BodyGaurdListCanSendForm::OnJobChosen(std::int32_t row) {
  TLF_BodyGaurdHandle* handle = EscortHandle();
  // The row is the box's Selection and can be -1, or lie past the rewards when the list is shorter
  // than the page.
  if (handle == nullptr || row < 0 || row >= static_cast<std::int32_t>(handle->Rewards.size())) return;
  const std::int32_t reward = handle->Rewards[static_cast<std::size_t>(row)];
  // A reward of 0 offers no job: the click sends nothing and the window stays open.
  if (reward == 0) return;
  if (Tqe_MsgSender* s = EconomySender()) s->SendCmd67(handle->JobKind, static_cast<std::uint32_t>(reward));
  CloseEscort();
}

void TLF_BodyGaurdListCanSendForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TLF_BodyGaurdListCanSendForm::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the receiving window ---

TLF_BodyGaurdReciveObjForm::TLF_BodyGaurdReciveObjForm() {
  SetBounds(250, 100, 411, 368);
  Picture = MenuPicture("get001");
  ListBox = &NewChild<TLF_BodyGaurdListBox>();
  ListBox->SetBounds(40, 70, 318, 232);
  // A click here only marks rows; the request goes out when ReceiveButton is pressed.
  ListBox->OnRow = [](std::int32_t) {};
  UpButton = &AddPictureButton(*this, 357, 67, 18, 20, MenuPicture("Scr001"));
  UpButton->FontColor = kEscortYellow;
  UpButton->OnClick = [this] {
    // Moves by a whole page, which the row count in the list box's painting relies on; the test
    // keeps FirstRow from falling below 0.
    if (ListBox->FirstRow >= kEscortListRows) ListBox->FirstRow -= kEscortListRows;
  };
  DownButton = &AddPictureButton(*this, 357, 284, 18, 20, MenuPicture("Scr002"));
  DownButton->FontColor = kEscortYellow;
  DownButton->OnClick = [this] {
    if (ListBox->LineCount >= ListBox->FirstRow + kEscortListRows) ListBox->FirstRow += kEscortListRows;
  };
  CloseButton = &AddPictureButton(*this, 378, 17, 16, 20, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseEscort(); };
  ReceiveButton = &AddPictureButton(*this, 180, 315, 50, 20, MenuPicture("get002"));
  ReceiveButton->OnClick = [this] { SendSelection(); };
}

void TLF_BodyGaurdReciveObjForm::SendSelection() {
  Bytes rows;
  // Rows are sent as one byte each, counted from 1: marked rows 0 and 2 become the bytes 1 and 3.
  // Marks past the last line are left out.
  for (std::int32_t l = 0; l < ListBox->LineCount && l < kEscortMarks; ++l)
    if (ListBox->Marked(l)) rows += static_cast<char>(l + 1);
  // With nothing marked no request is sent and the window stays open for a choice.
  if (rows.empty()) return;
  if (Tqe_MsgSender* s = EconomySender()) s->SendEscortReceive(rows);
  SetVisible(false);
  CloseEscort();
}

void TLF_BodyGaurdReciveObjForm::Paint() {
  if (Picture >= 0) DrawMenuPicture(Picture, Left, Top, true);
}

void TLF_BodyGaurdReciveObjForm::PaintAndHitTest(PaintHandler& handler) {
  if (!PaintAndClaim(handler)) return;
  Tqe_Form::PaintAndHitTest(handler);
}

// --- the consignment window ---

TLF_BodyGaurdItemForm::TLF_BodyGaurdItemForm() {
  // The agency's window and tabs letter in the shown script; the bank's keep theirs.
  const std::string variant = IsSimplifiedMode(false) ? "s" : "";
  Picture = MenuPicture("frm004" + variant);
  // Tabs is counted from 0 and the picture names from 1: Tabs[0] takes "tab001", or "tab001s" in
  // simplified mode.
  for (int i = 1; i <= kTabs; ++i) Tabs[static_cast<std::size_t>(i - 1)]->Picture = MenuPicture("tab00" + std::to_string(i) + variant);
  CloseButton->SetBounds(432, 70, 16, 16);
  // Closing has to end the whole consignment, not just hide the window: CloseEscort also empties
  // the pending lists, frees the handle and sets the inventory flag.
  CloseButton->OnClick = [] { CloseEscort(); };
}

void TLF_BodyGaurdItemForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 78, Top + 335, kEscortQuantityHint, LineLook(kEscortYellow, 180, 0, 18));
}

void TLF_BodyGaurdItemForm::Pick(const TLF_BankItemImage& cell) {
  const int tab = SelectedTab();
  const Tqe_Role* role = Role();
  if (role == nullptr || tab < 1 || tab > kTabs) return;
  const int index = EntryOf(cell.Column, cell.Row);
  if (index < 0 || index >= RoleItemList::kRoom) return;
  const RoleItemEntry& e = role->ItemList(tab).Entries[static_cast<std::size_t>(index)];
  if (e.ItemId == 0) return;
  // The pouch itself cannot be consigned while items are still attached to it, so the player is
  // told to take them off first.
  if (tab == 3 && e.ItemId == kEscortWaistPouch && role->HasPouchItems()) return EscortNote(kEscortPouchFirst);
  // The cells tell a left click by the bank's click mode 1.
  EscortAgency().ClickMode = Bank().ClickMode == 1 ? 1 : 2;
  // PickItem takes the sub-value before the value, the reverse of the order used when sending;
  // swapped arguments would still compile and cut the value to one byte.
  if (TLF_BodyGaurdHandle* handle = EscortHandle()) handle->PickItem(tab, e.ItemId, e.SubValue, e.Value);
}

// --- the talk choices ---

void RunEscortService(std::int32_t service) {
  // Choices 4, 5, 6 and 11 reuse a handle that still exists, with its old Kind. Choice 26 asks for
  // a new one, so a valuable job starts with Kind 3 and empty pending lists.
  switch (service) {
    case 4:
      SetInventoryFlag(false);
      MakeEscortHandle(1).OpenConsignWindow();
      return;
    case 5:
      MakeEscortHandle(2).RequestConsigned();
      return;
    case 6: MakeEscortHandle(3).AskJobKind(); return;
    case 11: MakeEscortHandle(4).FinishJob(); return;
    case 26: {
      TLF_BodyGaurdHandle& handle = MakeEscortHandle(3, true);
      if (handle.CanTakeValuableJob()) handle.AskValuableJobKind();
      return;
    }
    default: return;
  }
}

// --- the server's messages ---

void HandleConsignedGoods(Tqe_StageCtrl&, std::string_view body) {
  // Whole records only: a record cut short ends the list.
  std::vector<TLF_BodyGaurdSelfBoj> goods;
  for (std::size_t at = 0; at < body.size();) {
    // The cast to an unsigned byte matters where char is signed: a length of 200 would otherwise
    // become a huge size.
    const std::size_t n = static_cast<std::uint8_t>(body[at]);
    // A record is one length byte, the name, and five bytes for id, value and sub-value. A name of
    // 4 bytes makes 10 in all, so a body of 13 bytes yields one record and the 3 bytes left over
    // are ignored.
    if (at + 1 + n + 5 > body.size()) break;
    TLF_BodyGaurdSelfBoj g;
    g.NameLength = static_cast<std::uint8_t>(n);
    g.Sender = Bytes(body.substr(at + 1, n));
    BodyCursor in(body.substr(at + 1 + n, 5));
    g.ItemId = in.Word();
    g.Value = in.Word();
    g.SubValue = in.Byte();
    goods.push_back(std::move(g));
    at += 1 + n + 5;
  }
  // Without a handle the goods are dropped: a window opened without one could not be closed
  // (the close goes by the handle's kind).
  TLF_BodyGaurdHandle* handle = EscortHandle();
  if (handle == nullptr) return;
  EscortUnit& unit = EscortAgency();
  DropEconomyWindow(unit.receiveWindow);
  // The goods list is the list just received: its entries stand for the window's lines.
  handle->Consigned.clear();
  unit.receiveWindow = std::make_unique<TLF_BodyGaurdReciveObjForm>();
  unit.receiveWindow->MultiSelect = 1;
  TLF_BodyGaurdListBox& box = *unit.receiveWindow->ListBox;
  box.LineCount = 0;
  box.Clear();
  for (TLF_BodyGaurdSelfBoj& g : goods) {
    // The line is built before the record is moved on the next line, since moving may empty the
    // sender's name.
    box.AddLine(ConsignedGoodsLine(ItemName(g.ItemId), g.Sender));
    handle->Consigned.push_back(std::move(g));
  }
  handle->ReceiveState = 1;
  EscortHideTalk();
  ShowEscortWindow(unit.receiveWindow.get());
}

void HandleEscortGoods(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint16_t id = in.Word();
  const std::uint16_t value = in.Word();
  const std::uint8_t sub = in.Byte();
  const std::uint32_t money = in.DWord();
  if (Tqe_Role* role = Role()) {
    role->AddItem({id, value, sub}, ItemState::Ready);
    // The message carries the new total, not an amount to add.
    role->Money = money;
  }
  FreeEscortHandle();
  const auto& text = ItemRecord(id).notRead65;
  // The first byte of the text holds its length and the characters follow from index 1. The bound
  // keeps a length larger than the field from reading past its end.
  const std::size_t length = std::min<std::size_t>(text[0], sizeof(text) - 1);
  EscortNote(Bytes(kEscortWorkGoods) + Bytes(reinterpret_cast<const char*>(text + 1), length));
}

void HandleJobLists(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body);
  const std::uint8_t sub = in.Byte();
  std::vector<std::int32_t> rewards;
  while (in.Remaining() >= 4) rewards.push_back(static_cast<std::int32_t>(in.DWord()));
  // The leading byte names the job kind: 1 belongs to the post office, 2 to 6 are the kinds that
  // RequestJobs sends for the escort agency. A list whose handle is gone is dropped. Bytes left
  // over after the last whole four-byte reward are not read.
  if (sub == 1) {
    if (TLF_PostOfficeHandle* post = PostOfficeHandle()) {
      post->Rewards = std::move(rewards);
      post->ShowJobs();
    }
  } else if (sub >= 2 && sub <= 6) {
    if (TLF_BodyGaurdHandle* handle = EscortHandle()) {
      handle->Rewards = std::move(rewards);
      handle->ShowJobs();
    }
  }
}

// --- wiring ---

void RegisterEscort() {
  RegisterServerMessageHandler(73, HandleConsignedGoods);
  RegisterServerMessageHandler(76, HandleEscortGoods);
  RegisterServerMessageHandler(77, HandleJobLists);
  RegisterWindowKind(RegisteredWindow::Escort, {[] { return std::make_unique<EconomyRegistryDoor>(); },
                                                // The NPC service that opens it has counted the
                                                // consign and receive choices against the rate limit.
                                                [](Tqe_GrBasic&, std::int32_t service, std::int32_t) { RunEscortService(service); }});
  FamilyPorts& ports = Ports();
  // The ports look the handle up at each call instead of keeping a pointer, as it is freed and
  // made anew between visits.
  ports.escortHandleExists = [] { return EscortHandle() != nullptr; };
  ports.freeEscortHandle = [] { FreeEscortHandle(); };
  ports.setEscortReceiveState = [](std::int32_t state) {
    if (TLF_BodyGaurdHandle* handle = EscortHandle()) handle->ReceiveState = state;
  };
  ports.talkWindowVisible = [] { return TalkForm() != nullptr && TalkForm()->Visible; };
  ports.hideTalkWindow = [] { EscortHideTalk(); };
  NoticePorts().escortJobItem = []() -> std::optional<ItemKey> {
    TLF_BodyGaurdHandle* handle = EscortHandle();
    // Searches the bag again at each call, so the item returned is one carried now. Without a
    // handle the answer is none, even if a job item is in the bag.
    if (handle == nullptr || !handle->HasJobItem()) return std::nullopt;
    return handle->JobItem;
  };
}

}  // namespace xv
