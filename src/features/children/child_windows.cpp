#include "features/children/child_windows.h"

#include <memory>

#include "messages/child_messages.h"
#include "messages/family_common.h"
#include "messages/sect_child_message.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"
#include "world/characters/ods_child_manager.h"

namespace xv {
namespace {

constexpr std::uint8_t kChildListFamily = 191;
constexpr std::uint8_t kChildList = 63, kChildListEmpty = 64, kProfileOpen = 67, kProfileRecords = 84;
constexpr std::uint8_t kCloseServiceList = 96;

std::unique_ptr<TOds_ChildMenu>& ChildMenuSlot() {
  static std::unique_ptr<TOds_ChildMenu> menu;
  return menu;
}

std::unique_ptr<TOds_ViewChild>& ViewChildSlot() {
  static std::unique_ptr<TOds_ViewChild> view;
  return view;
}

std::unique_ptr<TOds_KidsMenu>& KidsMenuSlot() {
  static std::unique_ptr<TOds_KidsMenu> menu;
  return menu;
}

std::int32_t ServiceListValue() {
  const TOds_Form* form = OdsForm();
  return form != nullptr ? form->Context : 0;
}

}  // namespace

void TOds_ChildMenu::RefreshPage() { ++Refreshes; }
void TOds_ChildMenu::ShowEquipped(int slot) {
  if (slot >= 0 && slot < static_cast<int>(SlotShown.size())) SlotShown[static_cast<std::size_t>(slot)] = true;
}
void TOds_ChildMenu::ShowUnequipped(int slot) {
  if (slot >= 0 && slot < static_cast<int>(SlotShown.size())) SlotShown[static_cast<std::size_t>(slot)] = false;
}

void TOds_ViewChild::Open(std::int32_t value, std::string_view record) {
  Value = value;
  Record = Bytes(record);
}
void TOds_ViewChild::SetRecords(std::string_view body) { Records = Bytes(body); }

TOds_ChildMenu* ChildMenu() { return ChildMenuSlot().get(); }
TOds_ChildMenu& OpenChildMenu(int mode) {
  ChildMenuSlot() = std::make_unique<TOds_ChildMenu>(mode);
  return *ChildMenuSlot();
}
void CloseChildMenu() { ChildMenuSlot().reset(); }
TOds_ViewChild* ViewChild() { return ViewChildSlot().get(); }
TOds_ViewChild& OpenViewChild() {
  ViewChildSlot() = std::make_unique<TOds_ViewChild>();
  return *ViewChildSlot();
}
void CloseViewChild() { ViewChildSlot().reset(); }
TOds_KidsMenu* KidsMenu() { return KidsMenuSlot().get(); }
TOds_KidsMenu& OpenKidsMenu() {
  KidsMenuSlot() = std::make_unique<TOds_KidsMenu>();
  KidsMenuSlot()->Shown = true;
  return *KidsMenuSlot();
}
void CloseKidsMenu() { KidsMenuSlot().reset(); }

void RegisterChildWindows() {
  SubCodeRouter& router = SectAndChildRouter();
  router.Register(kChildList, [](Tqe_StageCtrl&, std::string_view body) { BuildServerList(kChildListFamily, kChildList, body); });
  router.Register(kChildListEmpty,
                  [](Tqe_StageCtrl&, std::string_view) { BuildServerList(kChildListFamily, kChildListEmpty, {}); });
  router.Register(kProfileOpen, [](Tqe_StageCtrl&, std::string_view body) {
    if (ViewChild() == nullptr) OpenViewChild().Open(ServiceListValue(), body);
  });
  router.Register(kProfileRecords, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_ViewChild* view = ViewChild()) view->SetRecords(body);
  });
  router.Register(kCloseServiceList, [](Tqe_StageCtrl&, std::string_view) {
    if (TOds_Form* form = OdsForm(); form != nullptr && form->Shown) form->CloseList();
  });
  ChildWindowPorts& ports = TheChildWindowPorts();
  ports.onEquipmentPage = [] { return ChildMenu() != nullptr && ChildMenu()->Page == TOds_ChildMenu::kEquipmentPage; };
  ports.showEquipped = [](int slot) {
    if (TOds_ChildMenu* menu = ChildMenu()) menu->ShowEquipped(slot);
  };
  ports.showUnequipped = [](int slot) {
    if (TOds_ChildMenu* menu = ChildMenu()) menu->ShowUnequipped(slot);
  };
  ports.openSkillsPage = [] {
    if (ChildMenu() == nullptr) OpenChildMenu(TOds_ChildMenu::kSkillsMode).RefreshPage();
  };
  ChildHooks& hooks = TheChildHooks();
  hooks.kidsMenuOpen = [] { return KidsMenu() != nullptr; };
  hooks.openKidsMenu = [] { OpenKidsMenu(); };
}

}  // namespace xv
