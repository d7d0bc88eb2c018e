// Tny_FaceOffForm: the appearance-change window, opened by the third rebirth. So far what the
// opening hands it (the own look, profession and purpose), kept and logged; its pictures,
// choices and request are not built.
#pragma once

#include <cstdint>

#include "ui/qe_form.h"

namespace xv {

class Tny_FaceOffForm : public Tqe_Form {
 public:
  // Shows the window for a look and profession; purpose 3 is the third rebirth.
  void Open(std::int32_t look, std::int32_t profession, std::int32_t purpose);

  std::int32_t Look = 0;
  std::int32_t Profession = 0;
  std::int32_t Purpose = 0;
};

// The one instance, made on first use and added to the window manager.
Tny_FaceOffForm* FaceOffForm();
Tny_FaceOffForm& FaceOffFormMadeOnce();
void DestroyFaceOffForm();

}  // namespace xv
