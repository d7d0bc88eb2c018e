// The exchange window TItem_Exchange ("兑换介面"): the recipes of "\dat\Exchange.dat" by
// category, three at a time with their materials, price and product, the automatic filter of
// the recipes the character can afford, and one 0x96 0x0F request per unit exchanged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/prizes/prize_item_cell.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_ScrollBar;
class Tqe_Button;
class Tqe_Role;

struct ExchangeCondition {
  std::uint8_t type = 0;  // 0 none; 1 hours on line, 2 combat experience, 3 fame, 4 seasoning, 5 quest item
  std::uint32_t value = 0;
};

struct ExchangeMaterial {
  std::uint16_t itemId = 0;  // 0 none
  std::uint8_t count = 0;
};

// One 47-byte record.
struct ExchangeRecipe {
  std::uint16_t id = 0;
  std::uint8_t category = 0;
  std::array<ExchangeCondition, 5> conditions{};
  std::uint16_t productId = 0;
  std::uint8_t productCount = 0;
  std::array<ExchangeMaterial, 4> materials{};
  std::uint32_t price = 0;
};

inline constexpr std::size_t kExchangeRecordSize = 47;
inline constexpr std::string_view kExchangeFile = "dat\\Exchange.dat";

// The file's records; nothing when it ends before its count of records (a read error).
std::optional<std::vector<ExchangeRecipe>> ParseExchangeRecipes(std::string_view bytes);
// 0 possible, 1 materials or money lacking, 2 bag space or load exceeded.
int CanExchange(const Tqe_Role& role, const ExchangeRecipe& recipe, std::int32_t units);
bool IsExchangeable(const Tqe_Role& role, const ExchangeRecipe& recipe);
// The condition hint texts of types 1..5 in record order, joined by "_".
Bytes ExchangeConditionText(const ExchangeRecipe& recipe);

class TItem_Exchange : public Tqe_Form {
 public:
  explicit TItem_Exchange(std::vector<ExchangeRecipe> recipes);
  void Open();
  static void Close();
  void FilterRecipes();
  void FillRows();
  void HideRows();
  void AskQuantity(std::int32_t row);
  void QuantityEntered(std::int32_t row, std::int32_t quantity);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  const ExchangeRecipe* RowRecipe(std::int32_t row) const;
  std::int32_t ShownMaterials(std::int32_t row) const;
  // The product picture's x within the window.
  std::int32_t ProductPictureX(std::int32_t row) const;

  std::int32_t FirstVisible = -1;
  std::uint8_t Category = 1;
  std::uint8_t AutoFilter = 0;
  std::vector<std::size_t> Filtered;
  std::vector<ExchangeRecipe> Recipes;
  Tqe_Button* CloseButton = nullptr;
  TOds_ScrollBar* ScrollBar = nullptr;
  std::array<Tqe_Button*, 3> ExchangeButtons{};
  // Row r's product, and its materials 0..3 at 4r + k.
  std::array<PrizeItemCell*, 3> ProductCells{};
  std::array<PrizeItemCell*, 12> MaterialCells{};
};

TItem_Exchange* ItemExchangeWindow();
// Reads the file and creates the window when there is none (a read error creates none), adds it
// to the window list and opens it.
void OpenItemExchange();

}  // namespace xv
