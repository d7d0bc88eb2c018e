// The world map window joins the keys (Ctrl+M opens it through the hot-key table, any key or
// press closes it), message 149's marks and the map item of the inventory.
#include "app/game_wiring.h"
#include "messages/own_state_messages.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_item_form.h"
#include "windows/vex_map_form.h"
#include "world/world_input.h"

namespace xv::app {

void ConnectStudyAndWorldMap() {
  MapWindowHook() = []() -> Tqe_GrBasic* { return MapForm(); };
  MapMarksHook() = [](const std::vector<MapMark>& marks) {
    if (TVex_MapForm* map = MapForm()) map->SetMarks(marks);
  };
  // The map item opens the world map as Ctrl+M does, without asking for the marks.
  InventoryPortSet().openMapWindow = [] {
    Tqe_MenuHandler* m = MenuHandler();
    TVex_MapForm* map = MapForm();
    if (m == nullptr || map == nullptr) return;
    m->MapOpenedByKey = true;
    m->SetFocusControl(map);
  };
}

}  // namespace xv::app
