// Tny_PetStoreForm: the Q-pet store window. So far its opening, kept and logged; its stock,
// choices and purchase are not built.
#pragma once

#include "ui/qe_form.h"

namespace xv {

class Tny_PetStoreForm : public Tqe_Form {
 public:
  void Open();
  int Openings = 0;
};

// The one instance, made on first use and added to the window manager.
Tny_PetStoreForm* PetStoreForm();
Tny_PetStoreForm& PetStoreFormMadeOnce();
void DestroyPetStoreForm();

}  // namespace xv
