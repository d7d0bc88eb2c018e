#include "windows/ods_main_sel_form.h"

#include <memory>

#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

std::unique_ptr<TOds_MainSelForm>& MainSelInstance() {
  static std::unique_ptr<TOds_MainSelForm> instance;
  return instance;
}

}  // namespace

Bytes TOds_MainSelForm::EquipmentName(std::uint8_t kind) const {
  for (const auto& [k, name] : EquipmentNames)
    if (k == kind) return name;
  return {};
}

void TOds_MainSelForm::NameBoughtShip(bool ok, const Bytes& name) {
  if (ok) BoughtShipName = name;
}

TOds_MainSelForm* MainSelForm() { return MainSelInstance().get(); }

TOds_MainSelForm& CreateMainSelForm() {
  DestroyMainSelForm();
  MainSelInstance() = std::make_unique<TOds_MainSelForm>();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(MainSelInstance().get());
  return *MainSelInstance();
}

void DestroyMainSelForm() {
  if (!MainSelInstance()) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(MainSelInstance().get());
  MainSelInstance().reset();
}

}  // namespace xv
