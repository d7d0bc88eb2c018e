#include "windows/ny_face_off_form.h"

#include <memory>
#include <string>

#include "core/xv_log.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<Tny_FaceOffForm>& FaceOffInstance() {
  static std::unique_ptr<Tny_FaceOffForm> instance;
  return instance;
}

}  // namespace

void Tny_FaceOffForm::Open(std::int32_t look, std::int32_t profession, std::int32_t purpose) {
  Look = look;
  Profession = profession;
  Purpose = purpose;
  LogInfo("appearance change opened: look " + std::to_string(look) + ", profession " + std::to_string(profession) +
          ", purpose " + std::to_string(purpose));
  SetVisible(true);
}

Tny_FaceOffForm* FaceOffForm() { return FaceOffInstance().get(); }

Tny_FaceOffForm& FaceOffFormMadeOnce() {
  if (!FaceOffInstance()) {
    FaceOffInstance() = std::make_unique<Tny_FaceOffForm>();
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(FaceOffInstance().get());
  }
  return *FaceOffInstance();
}

void DestroyFaceOffForm() {
  if (!FaceOffInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(FaceOffInstance().get());
  FaceOffInstance().reset();
}

}  // namespace xv
