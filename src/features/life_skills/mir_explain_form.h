// Tmir_ExplainForm: the furnace item's explanation window (item 58256). Three lines tell how
// alchemy is learnt and works; its button opens the furnace for a character with the skill.
#pragma once

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class Tmir_ExplainForm : public Tqe_Form {
 public:
  // 240, 30, 317 x 449 on "lote04" with its button.
  Tmir_ExplainForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Focused and made the modal window.
  void ShowModal();
  // The furnace (made when missing, shown modal) for an alchemist, else "无炼金术技能 无法使用此
  // 工具"; either way this window closes, which also ends the modal state.
  void OpenFurnaceClick();

  Tqe_Button* Button = nullptr;
};

Tmir_ExplainForm* ExplainForm();
// The item's use: the window made once, registered and shown modal.
void OpenExplainForm();
// Out of the modal state and the window manager, freed.
void CloseExplainForm();

}  // namespace xv
