// The zodiac guessing game's windows: TOrb_CloseForm, a window whose close runs 250 ms after it
// is asked (so the pressed button is still seen), and TOrb_SelBallForm, the choice of one of the
// twelve signs sent as the guess.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class TOrb_Scroll2;

class TOrb_CloseForm : public Tqe_Form {
 public:
  static constexpr std::uint32_t kCloseDelayMs = 250;

  void CloseLater();
  // While visible: the hit when the mouse is inside, the children, then the due close.
  void PaintAndHitTest(PaintHandler& handler) override;

  bool CloseRequested = false;
  std::uint32_t RequestTick = 0;
  std::function<void()> CloseCallback;
};

class TOrb_SelBallForm : public TOrb_CloseForm {
 public:
  static constexpr std::int32_t kRows = 12, kShownRows = 8, kRowHeight = 30;

  TOrb_SelBallForm();
  ~TOrb_SelBallForm() override;

  void OpenChoice();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  // OK: the guess (0x31 0xC0 0x01 and the sign, 0 without a choice), then the close.
  void ChooseClick();
  // The row under the screen point among the shown ones, or -1.
  std::int32_t RowAt(std::int32_t x, std::int32_t y) const;

  std::int32_t SelectedRow = -1;
  std::int32_t HoveredRow = -1;
  std::unique_ptr<TOrb_Scroll2> ScrollBar;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// The choice made once and added to the window manager, then opened focused and modal.
TOrb_SelBallForm& OpenZodiacChoice();
TOrb_SelBallForm* ZodiacChoice();
// The close callback: modal state off, out of the window manager and freed.
void FinishZodiacChoice();

}  // namespace xv
