// The Q-pet's skill windows: Tmir_PetSkillForm lists the profession skill and the six life skills
// with level and proficiency, and choosing a learned life skill opens its errand;
// Tmir_SelSkillForm lists the six life skills and asks the server to develop one not developed.
#pragma once

#include <array>
#include <cstdint>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

inline constexpr int kPetLifeSkills = 6;

class Tmir_PetSkillForm : public Tqe_Form {
 public:
  // 290 x 300 at (290, 85), "add007", its close button.
  Tmir_PetSkillForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The snapshots taken; focused and modal.
  void Show();
  // The life-skill row (0..5) under the screen point, -1 for none.
  int RowAt(std::int32_t x, std::int32_t y) const;
  // A learned skill is marked for its errand and the errand window opened; another is refused.
  void Choose(int row);

  // The profession skill's level: 0 for none, else trunc(sqrt(proficiency / 150)) + 1, at most 255.
  static int ProfessionLevel(std::int32_t proficiency);

  Bytes ProfessionName;
  std::int32_t ProfessionProficiency = 0;
  int ProfessionLevelShown = 0;
  std::array<std::int32_t, kPetLifeSkills> Proficiencies{};
  std::array<int, kPetLifeSkills> Levels{};
  int Chosen = -1;

 private:
  std::int32_t mouseX_ = -1, mouseY_ = -1;
};

class Tmir_SelSkillForm : public Tqe_Form {
 public:
  // 254 x 240 at (300, 200), "add002", its close button.
  Tmir_SelSkillForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void Show();
  int RowAt(std::int32_t x, std::int32_t y) const;
  // A skill not yet developed is asked for (0x97 0x1B number) and the window closed.
  void Choose(int row);

  Tqe_Button* CloseButton = nullptr;

 private:
  std::int32_t mouseX_ = -1, mouseY_ = -1;
};

// The skill list made, added to the window manager and shown.
Tmir_PetSkillForm& OpenPetSkillForm();
Tmir_PetSkillForm* PetSkillForm();
void ClosePetSkillForm();
// The development list as the registry's window of its kind.
void RegisterPetSkillWindows();
void ClosePetDevelopForm();

}  // namespace xv
