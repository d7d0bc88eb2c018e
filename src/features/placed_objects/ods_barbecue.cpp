#include "features/placed_objects/ods_barbecue.h"

#include <algorithm>
#include <memory>

#include "messages/family_common.h"
#include "screens/qe_command_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {

TOds_Barbecue* Barbecue() { return dynamic_cast<TOds_Barbecue*>(WindowInstance(RegisteredWindow::Barbecue)); }

TOds_Barbecue& CreateBarbecue() {
  SetWindowInstance(RegisteredWindow::Barbecue, std::make_unique<TOds_Barbecue>());
  TOds_Barbecue& window = *Barbecue();
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&window);
  return window;
}

TOds_Barbecue::TOds_Barbecue() { SetBounds(250, 120, 300, 300); }

void TOds_Barbecue::Open(const std::vector<std::uint16_t>& foods) {
  SetGrillItems(foods);
  Tqe_CommandForm& commands = CommandForm();
  Campfire = commands.PendingValueOf(PendingFeature::Campfire).value_or(0);
  commands.SetPendingValue(PendingFeature::Campfire, 0);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void TOds_Barbecue::SetGrillItems(const std::vector<std::uint16_t>& foods) {
  Foods.clear();
  for (const std::uint16_t id : foods) Foods.emplace_back(id, ItemName(id));
}

void TOds_Barbecue::AddGrillItem(std::uint16_t id) { Foods.emplace_back(id, ItemName(id)); }

void TOds_Barbecue::RemoveGrillItem(std::uint16_t id) {
  const auto it = std::find_if(Foods.begin(), Foods.end(), [id](const auto& f) { return f.first == id; });
  if (it != Foods.end()) Foods.erase(it);
}

void TOds_Barbecue::CloseWindow() {
  std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::Barbecue);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, this);
    if (self) handler->QueueFree(std::move(self));
  }
}

}  // namespace xv
