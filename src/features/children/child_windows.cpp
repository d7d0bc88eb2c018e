/*
 * Owns the child window, the profile window and the kids menu, each in its own slot, and ties them
 * to the rest of the client. An open function fills the slot and adds the window to the menu
 * handler; the matching close function empties it and hands the window over for deletion.
 * RegisterChildWindows installs the message handlers, ports and hooks through which other code
 * reaches the windows. Those callbacks look up the window or service when they run, so they can be
 * installed before a window exists.
 */
#include "features/children/child_windows.h"

#include <memory>

#include "features/rooms/vex_work.h"
#include "messages/child_messages.h"
#include "messages/family_common.h"
#include "messages/sect_child_message.h"
#include "screens/shared_dialogs.h"
#include "ui/ods_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/child_lists.h"
#include "windows/server_list.h"
#include "world/characters/ods_child_manager.h"
#include "world/tilemap/vex_draw.h"

namespace xv {
namespace {

constexpr std::uint8_t kChildListFamily = 191;
constexpr std::uint8_t kDueDates = 63, kGuardianChoice = 64, kProfileOpen = 67, kVisits = 84;
constexpr std::uint8_t kCloseServiceList = 96;

template <class W>
std::unique_ptr<W>& Slot() {
  // One static pointer for each W, so every window type has its own slot; an empty pointer means
  // closed.
  static std::unique_ptr<W> window;
  return window;
}

template <class W>
void Register(W& window) {
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(&window);
}

// Modal state off, out of the window list, freed after the frame.
template <class W>
void CloseSlot() {
  // The slot is emptied first, so the window already counts as closed while the handler lets go of
  // it. A window can close itself from one of its own methods, which is why deletion is queued.
  // Without a handler it is freed on return.
  std::unique_ptr<W> window = std::move(Slot<W>());
  if (!window) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetModal(false, window.get());
    handler->RemoveWindow(window.get());
    handler->QueueFree(std::move(window));
  }
}

// The service list's Context, passed to ShowList as its mode; 0 when there is no form.
std::int32_t ServiceListValue() {
  const TOds_Form* form = OdsForm();
  return form != nullptr ? form->Context : 0;
}

}  // namespace

TOds_ChildMenu* ChildMenu() { return Slot<TOds_ChildMenu>().get(); }
TOds_ChildMenu* OpenChildMenu(int kind) {
  // An open window is neither replaced nor switched to another page: the caller gets null and has
  // to close it first. Kinds outside 1..9 are refused the same way.
  if (Slot<TOds_ChildMenu>() || kind < 1 || kind > 9) return nullptr;
  Slot<TOds_ChildMenu>() = std::make_unique<TOds_ChildMenu>(kind);
  TOds_ChildMenu& menu = *Slot<TOds_ChildMenu>();
  Register(menu);
  // Comes after Register because it also gives the window the focus and makes it modal.
  menu.RefreshPage();
  return &menu;
}
void CloseChildMenu() { CloseSlot<TOds_ChildMenu>(); }

TOds_ViewChild* ViewChild() { return Slot<TOds_ViewChild>().get(); }
TOds_ViewChild& OpenViewChild() {
  if (!Slot<TOds_ViewChild>()) {
    Slot<TOds_ViewChild>() = std::make_unique<TOds_ViewChild>();
    Register(*Slot<TOds_ViewChild>());
  }
  return *Slot<TOds_ViewChild>();
}
void CloseViewChild() { CloseSlot<TOds_ViewChild>(); }

TOds_KidsMenu* KidsMenu() { return Slot<TOds_KidsMenu>().get(); }
TOds_KidsMenu& OpenKidsMenu() {
  if (!Slot<TOds_KidsMenu>()) {
    Slot<TOds_KidsMenu>() = std::make_unique<TOds_KidsMenu>();
    Register(*Slot<TOds_KidsMenu>());
    // Runs for a new menu only; an open one is returned as it stands.
    Slot<TOds_KidsMenu>()->Open();
  }
  return *Slot<TOds_KidsMenu>();
}
void CloseKidsMenu() { CloseSlot<TOds_KidsMenu>(); }

void RegisterChildWindows() {
  RegisterChildLists();
  SubCodeRouter& router = SectAndChildRouter();
  router.Register(kDueDates, [](Tqe_StageCtrl&, std::string_view body) {
    // Shorter bodies are dropped silently.
    if (body.size() >= 16) BuildServerList(kChildListFamily, kDueDates, body);
  });
  router.Register(kGuardianChoice,
                  [](Tqe_StageCtrl&, std::string_view) { BuildServerList(kChildListFamily, kGuardianChoice, {}); });
  router.Register(kProfileOpen, [](Tqe_StageCtrl&, std::string_view body) {
    // Ignored while the profile window is open, so the list on view is not replaced.
    if (ViewChild() == nullptr) OpenViewChild().ShowList(ServiceListValue(), body);
  });
  router.Register(kVisits, [](Tqe_StageCtrl&, std::string_view body) {
    if (TOds_ViewChild* view = ViewChild()) view->SetVisits(body);
  });
  router.Register(kCloseServiceList, [](Tqe_StageCtrl&, std::string_view) {
    if (TOds_Form* form = OdsForm(); form != nullptr && form->Shown) form->CloseList();
  });
  ChildWindowPorts& ports = TheChildWindowPorts();
  ports.onEquipmentPage = [] { return ChildMenu() != nullptr && ChildMenu()->Kind == TOds_ChildMenu::kEquipmentPage; };
  ports.showEquipped = [](int slot, std::uint16_t item, std::uint16_t value, std::uint8_t sub) {
    if (TOds_ChildMenu* menu = ChildMenu()) menu->ShowEquipped(item, value, slot, sub);
  };
  ports.showUnequipped = [](int slot, std::uint16_t item, std::uint16_t value, std::uint8_t sub) {
    if (TOds_ChildMenu* menu = ChildMenu()) menu->ShowUnequipped(item, value, slot, sub);
  };
  ports.openSkillsPage = [] { OpenChildMenu(TOds_ChildMenu::kSkillsPage); };
  ports.openChildWindow = [](int kind) { OpenChildMenu(kind); };
  ChildHooks& hooks = TheChildHooks();
  hooks.kidsMenuOpen = [] { return KidsMenu() != nullptr; };
  hooks.openKidsMenu = [] { OpenKidsMenu(); };
  // The work place picked for the child on the map view (the work list arms the pick).
  if (!hooks.targetClicked) hooks.targetClicked = [] { return TileMap() != nullptr && TileMap()->ChildWorkHit; };
  // Like targetClicked, the hooks from here on are set only while empty, so one installed earlier
  // stays in force. The ports and the two kids menu hooks above are overwritten.
  if (!hooks.endTargetMode) {
    hooks.endTargetMode = [] {
      if (Tqe_Cursor* cursor = GameCursor()) cursor->CancelAction();
      if (TVex_Draw* tiles = TileMap()) {
        tiles->ChildWorkTest = false;
        // targetClicked reads this flag, so a leftover hit would count as a click in the next
        // pick.
        tiles->ChildWorkHit = false;
        tiles->ChildWorkKind = -1;
      }
    };
  }
  if (!hooks.mousePosition) {
    hooks.mousePosition = [] {
      const Tqe_MenuHandler* handler = MenuHandler();
      return handler != nullptr ? std::pair{handler->MouseX, handler->MouseY} : std::pair<std::int32_t, std::int32_t>{0, 0};
    };
  }
  if (!hooks.workAreaAt) {
    // The child's work kinds 1..4 (wood, fishing, ore, plots) are the work areas' types.
    hooks.workAreaAt = [](std::uint8_t kind, std::int32_t x, std::int32_t y) {
      const TVex_Work* areas = WorkAreas();
      // Kind 5, for example, gives -1 without the areas being asked.
      return areas != nullptr && kind >= 1 && kind <= 4 ? static_cast<int>(areas->AreaAt(x, y, kind)) : -1;
    };
  }
  // A farming child works a plot of the work areas as the own character would.
  if (!hooks.sowPlot) {
    hooks.sowPlot = [](std::int32_t childId, std::uint8_t plot, std::uint16_t seed) {
      if (TVex_Work* areas = WorkAreas()) areas->SowPlot(childId, plot, seed);
    };
  }
  if (!hooks.setPlotStage) {
    hooks.setPlotStage = [](std::uint8_t plot, std::uint8_t stage) {
      if (TVex_Work* areas = WorkAreas()) areas->SetPlotStage(plot, stage);
    };
  }
  if (!hooks.startPlotGrowth) {
    hooks.startPlotGrowth = [](std::int32_t childId, std::uint8_t plot) {
      if (TVex_Work* areas = WorkAreas()) areas->StartPlotGrowth(childId, plot);
    };
  }
}

}  // namespace xv
