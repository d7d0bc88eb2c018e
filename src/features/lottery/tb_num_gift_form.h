// The lottery's prize window TB_Num_Gift_Form: the last four draw periods, each period's draw
// and winner counts, the player's purchases with their wins, the prize pool with the player's
// share, and the start of a claim that the lotto exchange window (rov_lotto2.h) completes. The
// purchase rows are also listed beside the draw animation (tb_lottery_anim.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TB_ComboBox;
class TB_ListBox;
class TB_Label;
class Tqe_Button;

// Eight counters indexed as the server's statistics (3 ordinary, 4 fourth, 5 third, 6 first,
// 7 second prize).
using LotteryWins = std::array<std::uint32_t, 8>;

// The rows of one purchase reply (kinds 1..5). The prize window reads each number list up to
// its first zero byte and a wins block after the records (added to `wins`); the list beside
// the animation reads every field whole and no wins block. A reply cut short lists what came
// whole before the cut.
struct PurchaseReading {
  bool wholeFields = false;
  LotteryWins* wins = nullptr;  // none: no wins block is read
};
std::vector<Bytes> PurchaseRows(std::uint8_t kind, std::uint16_t count, std::string_view data, PurchaseReading reading);

// `LotteryPrizeSet`: the number the prize pool's texts compare with (set A when equal).
std::uint16_t& LotteryPrizeSet();
// 188/78: the lotto period the prize pool compares with becomes the body's word.
void SetLottoPeriod(std::string_view body);

class TB_Num_Gift_Form : public Tqe_Form {
 public:
  struct PeriodResult {
    std::array<std::uint8_t, 7> draw{};
    std::array<std::uint32_t, 8> statistics{};
    bool stored = false;
  };

  TB_Num_Gift_Form();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  // Creates the window once (the registry's NumberGift row): the period entries and the
  // results query.
  static TB_Num_Gift_Form* Open();
  void Show();
  // Also the close button: the window freed after the frame.
  static void Close();

  void QueryClick();
  void ClaimClick();
  void ClaimChosen(std::uint8_t confirmed, std::int32_t index);
  void SetPeriodResults(std::uint16_t count, std::string_view data);
  void ShowPurchases(std::uint8_t kind, std::uint16_t count, std::string_view data);
  void ShowDrawResult();
  void ShowPrizePool(std::uint16_t x, std::string_view data);

  // The period combo box's text as a period; none when it is not one of the entries.
  std::int32_t ChosenEntry() const;
  std::vector<Bytes> Rows() const;

  std::vector<PeriodResult> Results;
  LotteryWins MyWins{};
  std::array<std::uint8_t, 190> Winners{};
  std::int32_t ChosenPeriod = -1;
  std::uint8_t ClaimChoice = 0;

  TB_ComboBox* Periods = nullptr;
  Tqe_Button* QueryButton = nullptr;
  Tqe_Button* ClaimButton = nullptr;
  Tqe_Button* CloseButton = nullptr;
  TB_ListBox* List = nullptr;

 private:
  void FillPeriods();
  void AddRow(std::string_view text);
};

// The prize window, none while closed.
TB_Num_Gift_Form* NumGiftForm();

}  // namespace xv
