// The rented stall's money box: the owner types an amount to take out of the box into the money
// carried, checked against the carrying limit and the box, and sent as one withdrawal (0xA0 50).
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Editor;

class Trov_InputEditForm_Money : public Tqe_Form {
 public:
  // The most money a character may carry.
  static constexpr std::int64_t kMoneyLimit = 6'000'000;

  Trov_InputEditForm_Money();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Made (and listed) only when none is open; while one is open the stall's command does nothing.
  static Trov_InputEditForm_Money* Open();
  static Trov_InputEditForm_Money* Instance();
  void Refocus();
  void Confirm();
  static void Close();
  static bool IsDigits(std::string_view text);

  Tqe_Editor* AmountEditor = nullptr;
};

}  // namespace xv
