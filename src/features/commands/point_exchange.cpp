/*
 * Fills the service list with the exchange offers and leads a choice through to a queued request.
 * PointExchangeChosen is the list's row handler; it works out the largest amount and opens the
 * number prompt, whose answer reaches ConfirmPointExchange with the row as its tag. Only the row
 * number, counted from 1, is carried between the steps, and each looks up the offer anew.
 */
#include "features/commands/point_exchange.h"

#include <algorithm>
#include <string>

#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/common_operator.h"
#include "core/gbk_text.h"
#include "core/item_table.h"
#include "core/qe_util.h"
#include "features/commands/command_world.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "world/characters/role/qe_role.h"

namespace xv::commands {

namespace {

// The exchange counts the bags to 400 items, where the other services stop at 300.
constexpr std::int64_t kMostHeldForExchange = 400;
// Matches the header line in bytes: 4 for "奖品", 12 spaces and 8 for "所需点数" make 24. A change to
// the header needs a change here.
constexpr std::size_t kRowWidth = 24;

// The pointer leads into the shared list, so it is good only until that list changes.
const PointExchangeEntry* Offer(std::int32_t row) {
  const std::vector<PointExchangeEntry>& offers = PointExchangeList();
  if (row < 1 || static_cast<std::size_t>(row) > offers.size()) return nullptr;
  return &offers[static_cast<std::size_t>(row - 1)];
}

std::uint32_t Coins() {
  const Tqe_Role* role = OwnRole();
  return role != nullptr ? role->Sheet.GameCoins : 0;
}

void QueueExchange(const Bytes& record) {
  if (StageCtrl() != nullptr) StageCtrl()->Commute().QueueMessage(record);
}

}  // namespace

void ShowPointExchangeList() {
  TOds_Form* list = OdsForm();
  if (list == nullptr) return;
  list->ResetList();
  list->PictureName = Bytes("lote02");
  list->SetBounds(250, 80, 263, 312);
  list->Header1 = Bytes("娱乐币兑换"_gbk);
  list->HeaderColour1 = 1397;
  list->LargeHeader = true;
  list->HeaderTop1 = 18;
  list->Header2 = Bytes("奖品"_gbk) + std::string(12, ' ') + Bytes("所需点数"_gbk);
  list->HeaderColour2 = 31;
  list->HeaderLeft2 = 32;
  list->RowColour = 31;
  list->RowLeft = 32;
  list->CloseOnChoice = true;
  list->OnRowChosen = PointExchangeChosen;
  for (const PointExchangeEntry& offer : PointExchangeList()) {
    // An id missing from the item table still gets a row, with a blank name. Skipping it would
    // shift later rows away from their offers.
    Bytes name = ItemIndexOf(offer.itemId) != 0 ? ItemRecord(offer.itemId).name.Text() : Bytes();
    const std::string price = std::to_string(offer.price);
    // The prices end where the header's "所需点数" ends.
    if (name.size() + price.size() < kRowWidth) name.resize(kRowWidth - price.size(), ' ');
    list->AddLine(name + price);
  }
  list->ShowList(2);
  list->SetRowHeight(21);
}

void PointExchangeChosen(std::int32_t row) {
  const PointExchangeEntry* offer = Offer(row);
  const Tqe_Role* role = OwnRole();
  Tqe_TextInputForm* prompt = TextInputForm();
  if (offer == nullptr || role == nullptr || prompt == nullptr) return;
  // A price of 0 would divide by zero below: such an offer is not one the player can take.
  if (offer->price == 0) return Note("物品信息有误"_gbk);
  if (offer->price > Coins()) return Note("兑换点数不足"_gbk);
  // Three limits are narrowed in turn. With 1000 coins, a price of 300, 398 items held, weight 50
  // and 120 of load free, they are 3, 2 and 2, so the prompt offers 1 to 2.
  std::int64_t most = Coins() / offer->price;
  std::int64_t room = kMostHeldForExchange - role->HeldItemCount(false);
  if (room <= 0) return Note("空间或负重不足"_gbk);
  most = std::min(most, room);
  const std::uint8_t weight = ItemIndexOf(offer->itemId) != 0 ? ItemRecord(offer->itemId).weight : 0;
  // An item without weight, or one not in the table, skips the load limit and the division by its
  // weight.
  if (weight != 0) {
    room = (static_cast<std::int64_t>(role->MaxLoad()) - role->CurrentLoad()) / weight;
    if (room <= 0) return Note("空间或负重不足"_gbk);
    most = std::min(most, room);
  }
  const auto upper = static_cast<std::int32_t>(most);
  prompt->AskNumberWithTag(Bytes("请输入要兑换的数量1.."_gbk) + std::to_string(upper), row,
                           ConfirmPointExchange, upper, 0);
}

void ConfirmPointExchange(bool ok, std::int32_t amount, std::int32_t row) {
  if (!ok || PointExchangeList().empty()) return;
  const PointExchangeEntry* offer = Offer(row);
  if (amount <= 0 || offer == nullptr) return Note("物品信息有误"_gbk);
  // The product is formed in 64 bits: 100,000 pieces at 50,000 would be 5,000,000,000, which wraps
  // in 32 bits and could pass as affordable.
  if (static_cast<std::int64_t>(amount) * offer->price > Coins()) return Note("兑换点数不足"_gbk);
  if (ItemIndexOf(offer->itemId) == 0) return Note("物品信息有误"_gbk);
  QueueExchange(Bytes("\x31\xC5", 2) + PackWord(static_cast<std::uint16_t>(row)) +
                PackWord(static_cast<std::uint16_t>(amount)));
}

}  // namespace xv::commands
