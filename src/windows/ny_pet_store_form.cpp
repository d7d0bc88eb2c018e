#include "windows/ny_pet_store_form.h"

#include <memory>

#include "core/xv_log.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<Tny_PetStoreForm>& PetStoreInstance() {
  static std::unique_ptr<Tny_PetStoreForm> instance;
  return instance;
}

}  // namespace

void Tny_PetStoreForm::Open() {
  ++Openings;
  LogInfo("pet store opened");
  SetVisible(true);
}

Tny_PetStoreForm* PetStoreForm() { return PetStoreInstance().get(); }

Tny_PetStoreForm& PetStoreFormMadeOnce() {
  if (!PetStoreInstance()) {
    PetStoreInstance() = std::make_unique<Tny_PetStoreForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(PetStoreInstance().get());
  }
  return *PetStoreInstance();
}

void DestroyPetStoreForm() {
  if (!PetStoreInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(PetStoreInstance().get());
  PetStoreInstance().reset();
}

}  // namespace xv
