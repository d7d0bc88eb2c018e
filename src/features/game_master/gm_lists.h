// The game master's list windows and the choice a listed player opens: TLF_LockForm (locked
// accounts), TLF_ShowAtrForm (a player's attributes, or the characters on the own map) and
// TROV_SelForm (jump to the chosen player or watch his battle).
#pragma once

#include <cstdint>

#include "features/game_master/gm_list_form.h"

namespace xv {

class TLF_LockForm : public GmListForm {
 public:
  TLF_LockForm() : GmListForm(253) {}

 protected:
  void PaintTitle() override;
};

class TLF_ShowAtrForm : public GmListForm {
 public:
  TLF_ShowAtrForm() : GmListForm(253) {}
  // The n-th character on the own map becomes the panel's chosen player and the choice opens;
  // nothing without the panel.
  void ChoosePlayer(std::int32_t row);

 protected:
  void RowClicked(std::int32_t index) override { ChoosePlayer(index); }
};

class TROV_SelForm : public Tqe_Form {
 public:
  TROV_SelForm();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // Any press: the option under it acts, then the choice, the player list and the panel close.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  void ShowModal();
  // The option (0, 1) whose box holds the point, the last one when both do; -1 for none.
  std::int32_t OptionAt(std::int32_t x, std::int32_t y) const;
};

TLF_LockForm* LockForm();
TLF_LockForm& OpenLockForm();
TLF_ShowAtrForm* ShowAtrForm();
TLF_ShowAtrForm& OpenShowAtrForm();
TROV_SelForm* SelForm();
// Every game-master window freed (start-up order's end, tests).
void FreeGmWindows();

}  // namespace xv
