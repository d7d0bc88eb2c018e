// The zodiac guessing game's windows: TOrb_CloseForm, a window whose close runs 250 ms after it
// is asked (so the pressed button is still seen), TOrb_SelBallForm, the choice of one of the
// twelve signs sent as the guess, and TOrb_BallForm, the band across the top of the screen where
// a rolling ball turns into the drawn sign.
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

class TOrb_BallForm : public Tqe_Form {
 public:
  static constexpr std::uint32_t kRollMs = 3000, kShownMs = 3000;
  // The weather burst of the reveal and where the notice-only draw is announced.
  static constexpr std::int32_t kBurstX = 325, kBurstY = 287;
  static constexpr int kBandOption = 82;
  static constexpr std::uint16_t kPrizeItem = 37915;

  TOrb_BallForm();

  // Starts rolling towards `sign` (1..12), anew while rolling or revealed.
  void ShowBall(std::uint8_t sign);
  // Draws the band while its option is on; the reveal after 3000 ms of rolling and the close
  // 3000 ms after the reveal. Never the hit widget.
  void PaintAndHitTest(PaintHandler& handler) override;
  void RevealBall();
  void CloseBall();

  std::uint32_t StartTick = 0;   // 0: not rolling
  std::uint32_t RevealTick = 0;  // 0: not revealed
  std::uint8_t Sign = 0;
  std::int32_t BallPicture = -1;
  std::int32_t ResultPicture = -1;
  std::int32_t RollingPicture = -1;
  // 0 the ball's back, 1..12 the signs.
  std::int32_t SignPictures[13]{};
};

// The band, made once and added to the window manager, rolling towards `sign`.
TOrb_BallForm& ShowZodiacDraw(std::uint8_t sign);
TOrb_BallForm* ZodiacBand();
void FreeZodiacBand();

// The choice made once and added to the window manager, then opened focused and modal.
TOrb_SelBallForm& OpenZodiacChoice();
TOrb_SelBallForm* ZodiacChoice();
// The close callback: modal state off, out of the window manager and freed.
void FinishZodiacChoice();

}  // namespace xv
