/*
 * Holds the one current shop: its stock, the picks for buying and selling, and the packing of both
 * into message bodies. Trades take two ways out: picked slots go through Confirm, which sends a
 * sale first and leaves the purchase to SendBuyRequest after the sale result, while the quantity
 * prompts send their own body once the player agrees. Picks are numbers from 1, with 0 for an
 * empty slot, whereas Stock and OwnItem take indexes from 0. Links set in ShopLinkSet take the
 * place of the stage's sender, role, notes and dialogs.
 */
#include "features/shop/vex_store.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "world/characters/role/item_list_kinds.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint32_t kConfirmGapMs = 2500;
constexpr int kHeldItemRoom = 300;
// The state an own item must have exactly to be sellable. With the sale mark it becomes 128 + 16 =
// 144, so a marked item cannot be offered twice.
constexpr std::uint8_t kPricedFree = 128;
constexpr std::uint8_t kSaleMark = 16;

// The sole owner of the store; replacing or resetting it destroys the old store, and pointers to
// that one must not be used afterwards.
std::unique_ptr<TVex_Store>& StoreReference() {
  static std::unique_ptr<TVex_Store> store;
  return store;
}

// Low byte first: 0x1234 goes out as 34 12. PutU32 builds on this, low word first.
void PutU16(Bytes& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void PutU32(Bytes& out, std::uint32_t v) {
  PutU16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  PutU16(out, static_cast<std::uint16_t>(v >> 16));
}

// Brings a length outside the list's room back into range, so that loops and index checks based on
// it stay inside Entries.
int UsedLength(const RoleItemList& list) { return std::clamp(list.Length, 0, RoleItemList::kRoom); }

Bytes ItemName(std::uint16_t id) { return ItemRecord(id).name.Text(); }

// Removes slot `slot` of a selection of `count` used slots, closing the gap.
void RemoveSlot(std::array<std::int32_t, TVex_Store::kSlots>& slots, std::int32_t& count, int slot) {
  // Needs a count of at least 1 and a slot below it. Removing slot 0 from 5, 7, 9 leaves 7, 9, 0
  // and a count of 2; the zero matters because the unselect methods take it as an empty slot.
  for (int i = slot; i + 1 < count; ++i) slots[static_cast<std::size_t>(i)] = slots[static_cast<std::size_t>(i + 1)];
  slots[static_cast<std::size_t>(count - 1)] = 0;
  --count;
}

}  // namespace

TVex_Store* TVex_Store::Create() {
  StoreReference() = std::make_unique<TVex_Store>();
  return StoreReference().get();
}

TVex_Store* CurrentStore() { return StoreReference().get(); }

void FreeStore() { StoreReference().reset(); }

ShopLinks& ShopLinkSet() {
  static ShopLinks links;
  return links;
}

void ResetShopLinks() { ShopLinkSet() = {}; }

// Null when there is no stage, so callers test the result before sending.
Tqe_MsgSender* ShopSender() {
  if (const auto& link = ShopLinkSet().sender) return link();
  Tqe_StageCtrl* ctrl = StageCtrl();
  return ctrl != nullptr ? ctrl->MsgSender() : nullptr;
}

Tqe_Role* ShopRole() {
  if (const auto& link = ShopLinkSet().role) return link();
  return Role();
}

void ShopNote(std::string_view text) {
  if (const auto& link = ShopLinkSet().note) return link(text);
  AddStageNote(text, 0);
}

void TVex_Store::AddStockEntry(std::uint16_t itemId, std::uint16_t value, std::uint8_t extra, std::uint32_t price) {
  // Entries without a price are left out, and entries beyond the room are dropped without notice.
  if (price == 0 || StockCount >= kStockRoom) return;
  StockEntries[static_cast<std::size_t>(StockCount++)] = {itemId, value, extra, price};
}

int TVex_Store::ListKindOfCategory(std::uint8_t category) {
  // The tests run in order and the first match wins; 3 collects the categories that none of them
  // claims.
  if (IsItemListKind1(category)) return 0;
  if (IsItemListKind2(category)) return 1;
  if (IsItemListKind3(category)) return 2;
  return 3;
}

void TVex_Store::SetListKindFromStock() {
  // The first stock entry stands for the whole shop, so call this only after stock has arrived.
  ListKind = ListKindOfCategory(ItemRecord(StockEntries[0].ItemId).kind);
}

int TVex_Store::OwnListCount() const {
  const Tqe_Role* role = ShopRole();
  return role != nullptr ? UsedLength(role->ItemList(OwnListNumber())) : 0;
}

const RoleItemEntry* TVex_Store::OwnItem(int index) const {
  const Tqe_Role* role = ShopRole();
  if (role == nullptr || index < 0) return nullptr;
  // The result points into the role's own list, so fetch it again after anything that may change
  // that list.
  const RoleItemList& list = role->ItemList(OwnListNumber());
  return index < UsedLength(list) ? &list.Entries[static_cast<std::size_t>(index)] : nullptr;
}

RoleItemEntry* TVex_Store::OwnItem(int index) {
  // Casting const away is sound here because ShopRole hands out a role that may be changed; the
  // const came only from the shared lookup.
  return const_cast<RoleItemEntry*>(static_cast<const TVex_Store*>(this)->OwnItem(index));
}

bool TVex_Store::IsSellable(const RoleItemEntry& entry) {
  // Compares the whole state, not one bit: a further mark of any sort makes the item unsellable.
  return entry.ItemId != 0 && entry.ShopValue != 0 && entry.State == kPricedFree;
}

const StoreStockEntry* TVex_Store::Stock(int index) const {
  return index >= 0 && index < StockCount ? &StockEntries[static_cast<std::size_t>(index)] : nullptr;
}

bool TVex_Store::IsOverLoad(int entryNumber) const {
  const Tqe_Role* role = ShopRole();
  const StoreStockEntry* entry = Stock(entryNumber - 1);
  // Without a role or a valid entry the answer is "too heavy", so that the pick is refused.
  if (role == nullptr || entry == nullptr) return true;
  int weight = ItemRecord(entry->ItemId).weight;
  for (int i = 0; i < BuyCount; ++i)
    if (const StoreStockEntry* chosen = Stock(BuySelection[static_cast<std::size_t>(i)] - 1))
      weight += ItemRecord(chosen->ItemId).weight;
  // Reaching the limit exactly is allowed: with a maximum of 100, a load of 80 and 15 already
  // picked, an item of 5 fits and one of 6 does not. Items picked for selling are not deducted.
  return static_cast<int>(role->MaxLoad()) < role->CurrentLoad() + weight;
}

bool TVex_Store::SelectForBuying(int entryNumber) {
  const StoreStockEntry* entry = Stock(entryNumber - 1);
  // The same entry may be picked again; each slot stands for one unit.
  if (BuyCount >= kSlots || entry == nullptr || entry->ItemId == 0) return false;
  if (IsOverLoad(entryNumber)) {
    ShopNote("空间或负重不足"_gbk);
    return false;
  }
  BuySelection[static_cast<std::size_t>(BuyCount++)] = entryNumber;
  return true;
}

bool TVex_Store::SelectForSelling(int ownNumber) {
  RoleItemEntry* item = OwnItem(ownNumber - 1);
  if (SellCount >= kSlots || item == nullptr || !IsSellable(*item)) return false;
  // The mark stops the same item from being picked a second time, as IsSellable then fails.
  item->State |= kSaleMark;
  SellSelection[static_cast<std::size_t>(SellCount++)] = ownNumber;
  return true;
}

bool TVex_Store::UnselectBuying(int slot) {
  // Slots past the count hold 0, so the last test refuses them too.
  if (BuyCount == 0 || slot < 0 || slot >= kSlots || BuySelection[static_cast<std::size_t>(slot)] == 0) return false;
  RemoveSlot(BuySelection, BuyCount, slot);
  return true;
}

bool TVex_Store::UnselectSelling(int slot) {
  if (SellCount == 0 || slot < 0 || slot >= kSlots || SellSelection[static_cast<std::size_t>(slot)] == 0) return false;
  // The mark has to come off before RemoveSlot, which overwrites the number that leads to the
  // item.
  if (RoleItemEntry* item = OwnItem(SellSelection[static_cast<std::size_t>(slot)] - 1))
    item->State = static_cast<std::uint8_t>(item->State & ~kSaleMark);
  RemoveSlot(SellSelection, SellCount, slot);
  return true;
}

void TVex_Store::ClearBuySelection() {
  BuySelection.fill(0);
  BuyCount = 0;
  BuyTotal = 0;
}

void TVex_Store::ClearSellSelection() {
  // Takes slot 0 each time because the rest move up. Going through UnselectSelling removes the
  // sale marks; only zeroing the slots would leave those items unsellable.
  for (int n = SellCount; n > 0; --n) UnselectSelling(0);
  SellSelection.fill(0);
  SellCount = 0;
  SellTotal = 0;
}

void TVex_Store::UpdateBuyTotal() {
  // Counts afresh from the picks. Selecting and unselecting do not touch the totals, so call this
  // after a change.
  BuyTotal = 0;
  for (int i = 0; i < BuyCount; ++i)
    if (const StoreStockEntry* entry = Stock(BuySelection[static_cast<std::size_t>(i)] - 1)) BuyTotal += entry->Price;
}

void TVex_Store::UpdateSellTotal() {
  SellTotal = 0;
  for (int i = 0; i < SellCount; ++i)
    if (const RoleItemEntry* item = OwnItem(SellSelection[static_cast<std::size_t>(i)] - 1))
      SellTotal += static_cast<std::uint32_t>(item->ShopValue);
}

// Eight bytes, the layout HandleShopStock reads: id 258, value 1 and price 500 give 02 01 01 00 F4
// 01 00 00.
Bytes TVex_Store::BuyRecord(const StoreStockEntry& entry) const {
  Bytes record;
  PutU16(record, entry.ItemId);
  PutU16(record, entry.Value);
  PutU32(record, entry.Price);
  return record;
}

// Nine bytes: unlike a purchase record, it carries the sub value between value and price.
Bytes TVex_Store::SellRecord(const RoleItemEntry& entry) {
  Bytes record;
  PutU16(record, entry.ItemId);
  PutU16(record, entry.Value);
  record += static_cast<char>(entry.SubValue);
  PutU32(record, static_cast<std::uint32_t>(entry.ShopValue));
  return record;
}

bool TVex_Store::Confirm(std::uint32_t now) {
  if (Ready != 1 || (BuyCount == 0 && SellCount == 0)) return false;
  // A last time of 0 means no confirmation yet. The unsigned difference also holds when the clock
  // wraps: from 0xFFFFFF00 to 0x00000100 is 512 ms, still too soon.
  if (LastConfirmTime != 0 && now - LastConfirmTime < kConfirmGapMs) return false;
  LastConfirmTime = now;
  if (SellCount > 0) {
    Bytes body;
    for (int i = 0; i < SellCount; ++i)
      if (const RoleItemEntry* item = OwnItem(SellSelection[static_cast<std::size_t>(i)] - 1)) body += SellRecord(*item);
    if (Tqe_MsgSender* sender = ShopSender()) sender->SendStoreSell(body);
    // Blocks another Confirm and the purchase until HandleSellResults sets Ready again; the buying
    // picks wait in their slots meanwhile.
    Ready = 0;
  } else {
    ClearSellSelection();
    SendBuyRequest();
  }
  return true;
}

void TVex_Store::SendBuyRequest() {
  // Reached from Confirm without a sale and from HandleSellResults after one. In the second case
  // the body may be empty, as a sale does not need buying picks.
  if (Ready == 0) return;
  Bytes body;
  for (int i = 0; i < BuyCount; ++i)
    if (const StoreStockEntry* entry = Stock(BuySelection[static_cast<std::size_t>(i)] - 1)) body += BuyRecord(*entry);
  CloseAllowed = 0;
  if (Tqe_MsgSender* sender = ShopSender()) sender->SendStoreBuy(body);
}

void TVex_Store::ClearCurrentSelection() {
  // While a sale is unanswered the picks must stay, because the purchase that follows is built
  // from them.
  if (Ready != 1) return;
  if (Mode == 1)
    ClearSellSelection();
  else
    ClearBuySelection();
}

namespace {

void AskShopNumber(std::string_view question, std::int32_t maximum, std::function<void(bool, std::int32_t)> answer) {
  // With neither a link nor a form the question is dropped and the answer function is never
  // called.
  if (const auto& link = ShopLinkSet().askNumber) return link(question, maximum, std::move(answer));
  if (Tqe_TextInputForm* prompt = TextInputForm()) prompt->AskNumber(question, maximum, std::move(answer));
}

void AskShopYesNo(std::string_view question, std::int32_t tag, std::function<void(bool, std::int32_t)> answer) {
  if (const auto& link = ShopLinkSet().askYesNo) return link(question, tag, std::move(answer));
  if (Tqe_OKCancelForm* dialog = OKCancelForm()) dialog->AskWithTag(question, tag, std::move(answer));
}

// Answers reach the store only while it is still the current one.
template <class F>
std::function<void(bool, std::int32_t)> WhileOpen(TVex_Store* store, F f) {
  // The function is copied in because the answer comes after the asking method has returned. The
  // pointer is compared first and used only if it is still the current store.
  return [store, f](bool ok, std::int32_t value) {
    if (CurrentStore() == store) f(*store, ok, value);
  };
}

Bytes QuantityQuestion(std::string_view head, std::uint16_t itemId, std::int32_t maximum) {
  // The head must end with the opening bracket that the text after the item name closes.
  return Bytes(head) + ItemName(itemId) + Bytes("〉的数量(1~"_gbk) + std::to_string(maximum) + ")";
}

Bytes AmountQuestion(std::int64_t amount) {
  return Bytes("本次交易金额共"_gbk) + std::to_string(amount) + Bytes("两，确定吗？"_gbk);
}

}  // namespace

void TVex_Store::AskSellQuantity(int ownIndex) {
  // An index from 0, unlike the number SelectForSelling takes. It is kept because the later
  // answers carry only a quantity and look the entry up again.
  PromptEntry = ownIndex;
  const RoleItemEntry* item = OwnItem(ownIndex);
  const Tqe_Role* role = ShopRole();
  if (item == nullptr || role == nullptr || !IsSellable(*item)) return;
  // Counts by item id alone, so the maximum can be higher than the number SellConfirmed finds
  // sellable.
  PromptMaximum = role->CountItem(item->ItemId);
  if (PromptMaximum < 1) return ShopNote("空间或负重不足"_gbk);
  AskShopNumber(QuantityQuestion("请输入要卖掉〈"_gbk, item->ItemId, PromptMaximum), PromptMaximum,
                WhileOpen(this, [](TVex_Store& s, bool ok, std::int32_t q) { s.SellQuantityEntered(ok, q); }));
}

void TVex_Store::AskBuyQuantity(int stockIndex) {
  PromptEntry = stockIndex;
  const StoreStockEntry* entry = Stock(stockIndex);
  const Tqe_Role* role = ShopRole();
  if (entry == nullptr || role == nullptr || entry->ItemId == 0) return;
  const int weight = ItemRecord(entry->ItemId).weight;
  // The load limit below divides by the weight, so an item without weight must not get that far.
  if (weight == 0) return;
  const std::int64_t byLoad = (static_cast<std::int64_t>(role->MaxLoad()) - role->CurrentLoad()) / weight;
  const std::int64_t byRoom = kHeldItemRoom - role->HeldItemCount(true);
  const std::int64_t byMoney = entry->Price != 0 ? role->Money / entry->Price : 0;
  // The tightest limit wins: 50 free load at weight 4 gives 12, 290 of 300 places held gives 10,
  // 900 money at price 100 gives 9, so up to 9 may be bought. A price of 0 gives 0 and ends in the
  // note.
  PromptMaximum = static_cast<std::int32_t>(std::min({byLoad, byRoom, byMoney}));
  if (PromptMaximum < 1) return ShopNote("空间或负重不足"_gbk);
  AskShopNumber(QuantityQuestion("请输入要购买〈"_gbk, entry->ItemId, PromptMaximum), PromptMaximum,
                WhileOpen(this, [](TVex_Store& s, bool ok, std::int32_t q) { s.BuyQuantityEntered(ok, q); }));
}

void TVex_Store::BuyQuantityEntered(bool ok, std::int32_t quantity) {
  if (!ok) return;
  if (quantity <= 0) return ShopNote("请输入大于1的正整数"_gbk);
  if (quantity > PromptMaximum) return ShopNote("空间或负重不足"_gbk);
  const StoreStockEntry* entry = Stock(PromptEntry);
  if (entry == nullptr) return;
  // Widened before multiplying, as 300 pieces at 20,000,000 make 6,000,000,000, more than 32 bits
  // hold. The quantity travels as the dialog's tag and comes back with the answer.
  AskShopYesNo(AmountQuestion(static_cast<std::int64_t>(quantity) * entry->Price), quantity,
               WhileOpen(this, [](TVex_Store& s, bool yes, std::int32_t q) {
                 if (yes) s.BuyConfirmed(q);
               }));
}

void TVex_Store::BuyConfirmed(std::int32_t quantity) {
  const StoreStockEntry* entry = Stock(PromptEntry);
  if (entry == nullptr || quantity <= 0) return;
  Bytes body;
  // The message has no quantity field: three pieces are the same record three times, 24 bytes.
  // This way does not go through Confirm, so neither Ready nor the waiting time applies.
  for (std::int32_t i = 0; i < quantity; ++i) body += BuyRecord(*entry);
  if (Tqe_MsgSender* sender = ShopSender()) sender->SendStoreBuy(body);
}

void TVex_Store::SellQuantityEntered(bool ok, std::int32_t quantity) {
  if (!ok || PromptEntry < 0) return;
  if (quantity <= 0) return ShopNote("请输入大于1的正整数"_gbk);
  if (quantity > PromptMaximum) return ShopNote("数字已超过上限"_gbk);
  const RoleItemEntry* item = OwnItem(PromptEntry);
  if (item == nullptr) return;
  AskShopYesNo(AmountQuestion(static_cast<std::int64_t>(quantity) * item->ShopValue), quantity,
               WhileOpen(this, [](TVex_Store& s, bool yes, std::int32_t q) {
                 if (yes) s.SellConfirmed(q);
               }));
}

// Only entries that may go on sale are collected: an item that is bound, on the hot keys or
// already offered would be refused by the server and must not be marked for sale here.
void TVex_Store::SellConfirmed(std::int32_t quantity) {
  const RoleItemEntry* prompted = OwnItem(PromptEntry);
  Tqe_Role* role = ShopRole();
  if (prompted == nullptr || role == nullptr || quantity <= 0) return;
  // Only the id of the prompted entry counts from here on: the scan starts at the top of the list,
  // so other entries of that item may be sold before it.
  const std::uint16_t id = prompted->ItemId;
  RoleItemList& list = role->ItemList(OwnListNumber());
  Bytes body;
  std::int32_t found = 0;
  for (int i = 0; i < UsedLength(list) && found < quantity; ++i) {
    RoleItemEntry& e = list.Entries[static_cast<std::size_t>(i)];
    if (e.ItemId != id || !IsSellable(e)) continue;
    body += SellRecord(e);
    e.State |= kSaleMark;
    ++found;
  }
  // If fewer are sellable than asked for, those found are sent; with none there is no message at
  // all.
  if (found == 0) return;
  if (Tqe_MsgSender* sender = ShopSender()) sender->SendStoreSell(body);
}

}  // namespace xv
