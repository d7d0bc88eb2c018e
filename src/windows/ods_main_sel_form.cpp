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

void TOds_MainSelForm::FillAndShow(std::string_view list) {
  ListText = Bytes(list);
  Rows.clear();
  SetVisible(true);
}

void TOds_MainSelForm::AddRow(std::string_view row) { Rows.emplace_back(row); }

void TOds_MainSelForm::RemoveRow(std::string_view rowNumber) {
  if (rowNumber.empty() || rowNumber.size() > 4) return;
  std::size_t n = 0;
  for (const char c : rowNumber) {
    if (c < '0' || c > '9') return;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  if (n < Rows.size()) Rows.erase(Rows.begin() + static_cast<std::ptrdiff_t>(n));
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
