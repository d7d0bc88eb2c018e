// The Q-pet store: Tny_PetStore, the goods list (the fourteen pet kinds with their prices from the
// item table), and Tny_PetStoreForm, its window of item cells, a scrolled grid of five columns,
// the selected kind trotting as an animated figure with its price, and the purchase (0x97 7 1).
// One goods list and one window, made on first use and kept.
#pragma once

#include <array>
#include <cstdint>

#include "ui/qe_form.h"
#include "windows/ny_pet_item_image.h"
#include "windows/pet_figure_preview.h"

namespace xv {

class Tqe_Button;
class Tqe_FixedLabel;
class Tqe_ScrollButton;

class Tny_PetStore {
 public:
  static constexpr std::size_t kGoods = 100;
  Tny_PetStore() { ClearGoods(); }
  // The record at index goods count; nothing once all hundred are used.
  void AddGoods(std::uint16_t itemId, std::uint16_t value, std::int32_t price, std::uint8_t sub);
  void ClearGoods();
  // The bag list of an item category: 0..2 the first three lists, 4 category 42, 3 any other.
  static int ListKindOf(std::uint8_t category);

  std::int32_t GoodsCount = 0;
  std::array<PetItemRecord, kGoods> Goods{};
};

class Tny_PetStoreForm : public Tqe_Form {
 public:
  static constexpr int kColumns = 5, kVisibleRows = 4;
  static constexpr std::int32_t kThumbTop = 155, kThumbBottom = 255;
  Tny_PetStoreForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void Reset();
  void Open();
  void Close();
  // The fourteen kinds with their item rows' prices and use counts.
  void FillGoods();
  // Position 0-based of the goods list.
  void SelectGoods(std::int32_t position);
  // The 1-based selection to the server (its builder numbers it as the kind), then closed in
  // every case.
  void OnBuy();
  void OnClearSelection();
  void RowUp();
  void RowDown();
  void PlaceThumb();
  void ThumbDragged();

  std::int32_t FirstRow = 0;
  std::int32_t Rows = 0;
  std::uint8_t VisibleRows = kVisibleRows;
  std::uint8_t Selection = 0;
  PetFigurePreview Preview;
  std::int32_t Price = 0;
  Tqe_Button* UpButton = nullptr;
  Tqe_Button* DownButton = nullptr;
  Tqe_ScrollButton* Thumb = nullptr;
  Tqe_Button* BuyButton = nullptr;
  Tqe_Button* ClearButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  Tqe_FixedLabel* MoneyLabel = nullptr;
  Tqe_FixedLabel* PriceLabel = nullptr;
  std::array<Tny_PetItemImage*, kColumns * kVisibleRows> Cells{};
  int Openings = 0;
};

// The goods list, made with the window.
Tny_PetStore* PetStore();
// The one window, made on first use and added to the window manager.
Tny_PetStoreForm* PetStoreForm();
Tny_PetStoreForm& PetStoreFormMadeOnce();
void DestroyPetStoreForm();

}  // namespace xv
