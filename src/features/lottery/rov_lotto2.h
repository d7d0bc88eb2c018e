// The lotto exchange window TRov_Lotto2 ("乐透兑换选单"): one choice of item in each of the four
// prize tiers, sent as the claim of the period and choice the prize window holds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/byte_string.h"
#include "features/lottery/lottery_common.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

// `LottoPrizeCounts`: the four counts of 151/42 the option texts show.
std::array<std::int32_t, 4>& LottoPrizeCounts();

class TRov_Lotto2 : public Tqe_Form {
 public:
  static constexpr int kTiers = 4;

  // The selections' 1-based positions at 0.. here.
  struct OptionList : lottery::ChoiceList {
    std::int32_t visibleMax = 0;
    std::int32_t left = 0, top = 0;  // the rows' place from the window
    std::int32_t rangeStart = 0, rangeEnd = 0;
    Tqe_Button* up = nullptr;
    Tqe_Button* down = nullptr;
  };

  // `Create`: the window with its buttons, scroll parts and four empty lists.
  TRov_Lotto2();
  void FillOptions();
  void Confirm();
  static void Close();
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  void ScrollUp(int list);
  void ScrollDown(int list);
  void ThumbDragged(int list);
  void PlaceThumb(int list);
  // The option row (0-based) of `list` under a screen point, -1 for none.
  std::int32_t RowAt(int list, std::int32_t x, std::int32_t y) const;

  std::array<OptionList, kTiers> Lists;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
};

// The window, none while closed.
TRov_Lotto2* Lotto2();
// Creates the window when there is none (added to the window list) and fills it.
void OpenLottoExchange();

}  // namespace xv
