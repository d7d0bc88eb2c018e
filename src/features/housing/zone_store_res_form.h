// The hall's raw-material store (TVex_ZoneStoreResForm): stone, charcoal, steel and wood in steps
// of 10,000, the total price against the money carried, and the order (0x93 15).
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TVex_ZoneStoreResForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kStep = 10000;
  TVex_ZoneStoreResForm();
  // Focused and modal.
  void Show();
  // A row's amount up or down by 10,000 (never below 0), then the total again.
  void ChangeAmount(int row, int steps);
  std::uint32_t TotalPrice() const;
  // Code (u8) and amount (u32) of each row with an amount, in row order.
  Bytes OrderBody() const;
  void BuyClick();
  void CloseClick();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  std::array<std::int32_t, 4> Amounts{};
  std::uint32_t Total = 0;
};

// Registered as the window registry's raw-material window.
void RegisterZoneStoreRes();

}  // namespace xv
