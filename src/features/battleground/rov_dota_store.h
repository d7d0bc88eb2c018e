// The battleground store (TRov_DotaStore): a modal window that sells the own hero goods from the
// map's store table and buys back the hero's six items. Requests go out as raw 0xD1 messages; the
// server's item messages keep the hero-item cells up to date while it is open.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "features/battleground/battlefield_data.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_Grid;
class Tqe_TabButton;

inline constexpr std::size_t kStoreTableEntries = 500;
inline constexpr std::size_t kStoreEntrySize = 96;
inline constexpr std::size_t kStoreTableSize = kStoreTableEntries * kStoreEntrySize;  // 48,000

struct StoreTableEntry {
  std::int16_t ItemId = 0;  // 0: an empty entry
  std::uint8_t Quantity = 0;
  std::int32_t Price = 0;  // gold; negative passes any gold check
};
using StoreTable = std::array<StoreTableEntry, kStoreTableEntries>;

// The table file of the own map and store kind, under the resource root.
std::string_view StoreTablePath(std::int32_t map, int kind);
// The first 48,000 bytes of a table file; none when the file is shorter.
std::optional<StoreTable> ParseStoreTable(std::string_view bytes);
// How many non-zero entries a table holds, held at 255 (the goods grid counts in a byte).
std::size_t StoreGoodsCount(const StoreTable& table);
// The goods a table offers, in file order: its non-zero entries among the first N entries, N
// being its goods count.
std::vector<BattlefieldItem> StoreGoods(const StoreTable& table);

// The raw requests of the store.
std::string StoreBuyRequest(std::uint16_t itemId);
std::string StoreSellRequest(std::uint8_t slot, std::uint16_t itemId);

class TRov_DotaStore : public Tqe_Form {
 public:
  // 277, 24, 383 x 460: its close button, two grids and two tabs, filled from the table (none when
  // `table` is empty: a store without goods, hero items or clicks).
  TRov_DotaStore(int kind, const std::optional<StoreTable>& table);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ShowModal();
  void SelectBuyMode();
  void SelectSellMode();
  // A goods cell's click: bought into the own hero's first free item slot.
  void BuyItem(std::uint16_t itemId);
  // A hero-item cell's click, with the cell's quantity.
  void SellItem(std::uint16_t itemId, std::uint8_t quantity);
  // The close button, and the battle before it starts; frees the store.
  void Close();

  // Into the first free hero-item cell (page 1), else a new cell.
  void PutItem(std::uint16_t id, std::uint8_t count);
  // The first of the first six cells holding the item with the count emptied; false when none.
  bool TakeItem(std::uint16_t id, std::uint8_t count);

  int Kind = 0;
  std::uint8_t Mode = 0;  // 0 buy, 1 sell
  bool HasTable = false;
  StoreTable Table{};
  std::vector<BattlefieldItem> Goods;
  std::vector<BattlefieldItem> HeroItems;
  TOds_Grid* GoodsGrid = nullptr;
  TOds_Grid* ItemGrid = nullptr;
  Tqe_TabButton* BuyTab = nullptr;
  Tqe_TabButton* SellTab = nullptr;

 private:
  void FillItemGrid();
};

// The one store, none while closed.
TRov_DotaStore* DotaStore();
// Made with the kind when none exists (an open store keeps its kind), then made modal. A table
// file shorter than 48,000 bytes makes no store (logged): none is returned.
TRov_DotaStore* OpenDotaStore(int kind);
// The NPC services' store row (map 17011) opens the store of kind 0.
void RegisterDotaStoreWindow();
// Frees the store at once (tests, and leaving the battleground).
void CloseDotaStore();

}  // namespace xv
