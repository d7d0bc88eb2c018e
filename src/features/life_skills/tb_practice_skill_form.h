// TB_PracticeSKillForm: the choice of which grade (sun, moon, star) of an advanced craft skill to
// practise; a chosen grade opens the recipe window on its practice recipes. One at a time,
// opened by the craft kinds' commands (2028..2032).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

class TB_PracticeSKillForm : public Tqe_Form {
 public:
  // The options of the kind's grades the own character has (kinds 2, 3, 4, 7, 8).
  explicit TB_PracticeSKillForm(int kind);

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // Shown with the focus as the modal window.
  void ShowModal();
  // The option's grade at the highest level is refused with a notice; otherwise the recipe
  // window shows its practice recipes and this window closes.
  void ChooseOption(std::size_t option);

  struct Option {
    std::string Caption;  // empty for a grade the character lacks
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    bool Contains(std::int32_t x, std::int32_t y) const {
      return Width > 0 && x >= Left && x < Left + Width && y >= Top && y < Top + Height;
    }
  };
  int Kind = 0;
  std::array<Option, 3> Options{};
  Tqe_Button* CloseButton = nullptr;
};

// The level of the own character's advanced-skill entry (grade, kind); grade 0 takes the first
// non-zero level of any entry of the kind; 0 without one.
int OwnPracticeLevel(int grade, int kind);
TB_PracticeSKillForm* PracticeSkillForm();
// Made (when none is open) for the kind, added to the window manager and shown modal.
void OpenPracticeSkillForm(int kind);
void ClosePracticeSkillForm();
// The craft commands: 2030 craftsman, 2031 weaving, 2029 tailoring, 2032 smithing, 2028 sword
// casting; a character without the skill hears "职业不符".
void RegisterPracticeSkillCommands();

}  // namespace xv
