// The number lottery's small window: three numbers from 0 to 31, typed into three fields and sent
// as one ticket for 300 money (0x84). Modal while shown; Tab moves round the fields.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;
class Tqe_FixedLabel;

class TLF_LotteryHandle : public Tqe_Form {
 public:
  static constexpr std::uint32_t kTicketPrice = 300;

  TLF_LotteryHandle();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The opener's part: the window in front and the first field focused.
  void Show();
  void Submit();
  static void Close();
  // A field's text as a ticket number: a whole number from 0 to 31.
  static std::optional<std::int32_t> TicketNumber(std::string_view text);

  std::array<std::int32_t, 3> Numbers{};
  std::array<Tqe_Editor*, 3> Fields{};
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
  Tqe_FixedLabel* PromptLabel = nullptr;
};

// The one open window (null while closed).
TLF_LotteryHandle* LotteryWindow();
void RegisterNumberLotteryWindow();

}  // namespace xv
