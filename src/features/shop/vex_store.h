// TVex_Store: the stock of the NPC shop the player is trading with, the units chosen to buy, the
// own items chosen to sell, their totals and the trade state. At most one shop is open; it lives
// in one global reference that the shop window and the message handlers read. The server
// decides every trade: the store only builds the requests and keeps the state between answers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "core/byte_string.h"

namespace xv {

class Tqe_MsgSender;
class Tqe_Role;
struct RoleItemEntry;

struct StoreStockEntry {
  std::uint16_t ItemId = 0;
  std::uint16_t Value = 0;
  std::uint8_t Extra = 0;  // written by the stock message, never read
  std::uint32_t Price = 0;  // money per unit
};

class TVex_Store {
 public:
  static constexpr int kStockRoom = 200;
  static constexpr int kSlots = 12;

  // Makes a new, empty shop the current one (the old one, if any, is freed).
  static TVex_Store* Create();

  // Appends a stock entry; price 0 and a full stock add nothing.
  void AddStockEntry(std::uint16_t itemId, std::uint16_t value, std::uint8_t extra, std::uint32_t price);
  // 0..3 from the category of an item: which of the role's first four lists the shop buys from.
  static int ListKindOfCategory(std::uint8_t category);
  // The list kind from the first stock entry's item.
  void SetListKindFromStock();
  // The role's list number (1..4) the shop buys from.
  int OwnListNumber() const { return ListKind + 1; }
  // Items held in that list (its used length).
  int OwnListCount() const;
  // The own item of the shop's list (0-based index), none past the list.
  const RoleItemEntry* OwnItem(int index) const;
  RoleItemEntry* OwnItem(int index);
  // An entry may go on sale: an id, a sell price and the state byte exactly 128 (priced, free).
  static bool IsSellable(const RoleItemEntry& entry);
  // The stock entry (0-based), none past the stock count.
  const StoreStockEntry* Stock(int index) const;

  // Selections; entry and own-item numbers are 1-based, slots 0-based. False when nothing changed.
  bool SelectForBuying(int entryNumber);
  bool SelectForSelling(int ownNumber);
  bool UnselectBuying(int slot);
  bool UnselectSelling(int slot);
  void ClearBuySelection();
  void ClearSellSelection();
  void UpdateBuyTotal();
  void UpdateSellTotal();
  // Whether the buy slots plus one more unit of the entry's item outweigh the free load.
  bool IsOverLoad(int entryNumber) const;

  // The confirm press at `now` (ms): the sale when there is one, else the purchase. False when the
  // press was ignored (not ready, nothing chosen, or within 2,500 ms of the last accepted one).
  bool Confirm(std::uint32_t now);
  // The buy slots as one purchase request; nothing while a sale awaits its answer.
  void SendBuyRequest();
  // The clear button: the selection of the current mode, only while ready.
  void ClearCurrentSelection();

  // Quantity trades by right press: the prompt for an own item (mode 1) or a stock entry (mode 0),
  // both 0-based; the answers.
  void AskSellQuantity(int ownIndex);
  void AskBuyQuantity(int stockIndex);
  void BuyQuantityEntered(bool ok, std::int32_t quantity);
  void BuyConfirmed(std::int32_t quantity);
  void SellQuantityEntered(bool ok, std::int32_t quantity);
  void SellConfirmed(std::int32_t quantity);

  // The records of the requests: 8 bytes a unit, 9 bytes an own item.
  Bytes BuyRecord(const StoreStockEntry& entry) const;
  static Bytes SellRecord(const RoleItemEntry& entry);

  // --- fields, in order ---
  std::uint32_t LastConfirmTime = 0;
  std::int32_t StockCount = 0;
  std::array<StoreStockEntry, kStockRoom> StockEntries{};
  std::array<std::int32_t, kSlots> BuySelection{};
  std::array<std::int32_t, kSlots> SellSelection{};
  std::uint8_t Mode = 0;          // 0 buy, 1 sell
  std::uint8_t Ready = 1;         // no sale awaits its answer
  std::uint8_t CloseAllowed = 1;  // no purchase awaits the price refresh
  std::int32_t ListKind = 0;
  std::int32_t BuyCount = 0;
  std::int32_t SellCount = 0;
  std::uint32_t BuyTotal = 0;
  std::uint32_t SellTotal = 0;
  std::int32_t PromptEntry = 0;
  std::int32_t PromptMaximum = 0;
};

// The current shop, or nullptr when none is open.
TVex_Store* CurrentStore();
// Frees the current shop.
void FreeStore();

// What the shop reads of the stage; tests fill them. Unset: the stage controller's sender, the
// global role, the message window's notice line, the shared prompts.
struct ShopLinks {
  std::function<Tqe_MsgSender*()> sender;
  std::function<Tqe_Role*()> role;
  std::function<void(std::string_view text)> note;
  std::function<void(std::string_view question, std::int32_t maximum, std::function<void(bool, std::int32_t)>)> askNumber;
  std::function<void(std::string_view question, std::int32_t tag, std::function<void(bool, std::int32_t)>)> askYesNo;
};
ShopLinks& ShopLinkSet();
void ResetShopLinks();

Tqe_MsgSender* ShopSender();
Tqe_Role* ShopRole();
void ShopNote(std::string_view text);

}  // namespace xv
