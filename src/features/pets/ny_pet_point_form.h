// Tny_PetPointForm: spending the current Q-pet's growth points on learning, strength, stamina
// and speed. "+" and "-" move points between the pool and the attributes in the window only;
// OK sends the increases in one message and keeps the pool as the pet's points left.
#pragma once

#include <array>
#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;

class Tny_PetPointForm : public Tqe_Form {
 public:
  static constexpr int kAttributes = 4;  // learning, strength, stamina, speed
  static constexpr std::uint8_t kCap = 200;

  // 254 x 240 at (250, 150), "ash002", its close, "+", "-", OK and cancel buttons; points read.
  Tny_PetPointForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The pool and the four attributes of the current pet (all 0 without one).
  void ReadPoints();
  // Read again, brought up, focused and modal.
  void Open();
  void Close();
  // One point from the pool to attribute a (0..3) below its cap, and back above its start.
  void Raise(int a);
  void Lower(int a);
  // The raised attributes sent (nothing when none is), the window closed, the pool kept.
  void OnOK();
  void OnCancel() { Close(); }

  std::uint8_t Pool = 0;
  std::array<std::uint8_t, kAttributes> Start{}, New{}, Caps{};
  std::array<Tqe_Button*, kAttributes> RaiseButtons{}, LowerButtons{};
  Tqe_Button* OkButton = nullptr;
  Tqe_Button* CancelButton = nullptr;
};

// Made on first use and added to the window manager, then opened.
Tny_PetPointForm& OpenPetPointForm();
Tny_PetPointForm* PetPointForm();
void DestroyPetPointForm();

}  // namespace xv
