// TB_SetBackMusicForm: the modal window of the command menu's music choice. A press on one of
// seven categories plays it at once; confirm asks and keeps the tune in the character's settings,
// cancel and close go back to the tune that played before.
#pragma once

#include <cstdint>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class TB_SetBackMusicForm : public Tqe_Form {
 public:
  static constexpr int kCategories = 7;
  // The last category plays the map's own music.
  static constexpr int kMapMusicCategory = 6;

  // 300, 80, 295 x 326 on "Cwugon2" with its close, confirm and cancel buttons.
  TB_SetBackMusicForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // The first category whose line holds the window manager's last mouse point is chosen.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The line of category i on the screen.
  WidgetRect CategoryRect(int i) const;
  void SelectCategory(int i);
  // Without a tune chosen (nothing, or the map's music) the map's music plays again and the
  // window closes; otherwise the choice is asked before it is kept.
  void Confirm();
  // The kept tune when there is one, else the map's; then closed.
  void Cancel();
  void OnConfirmAnswer(bool ok);

  std::int32_t Selected = -1;
  std::int32_t Background = -1;
  Tqe_Button* CloseButton = nullptr;
  Tqe_Button* ConfirmButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

TB_SetBackMusicForm* BackMusicForm();
// Made when missing and added to the window manager, then focused and modal.
void OpenBackMusicForm();
// Modal off, out of the window manager and freed after the frame.
void CloseBackMusicForm();

}  // namespace xv
