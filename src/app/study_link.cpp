// The manuals' and practice items' uses join item use; the study window takes the study results; the world map window joins the keys (Ctrl+M opens it through the hot-key table, any key or
// press closes it), message 149's marks and the map item of the inventory.
#include "app/game_wiring.h"
#include "messages/own_notices.h"
#include "messages/own_state_messages.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use_services.h"
#include "windows/item_use_study.h"
#include "windows/ods_study_wugon.h"
#include "windows/qe_item_form.h"
#include "windows/vex_map_form.h"
#include "world/world_input.h"

namespace xv::app {

void ConnectStudyAndWorldMap() {
  RegisterStudyItemUseRows();
  RegisterFestiveAndServiceItemUseRows();
  MapWindowHook() = []() -> Tqe_GrBasic* { return MapForm(); };
  MapMarksHook() = [](const std::vector<MapMark>& marks) {
    if (TVex_MapForm* map = MapForm()) map->SetMarks(marks);
  };
  // While the study window is open it takes the study results (104); a malformed one is logged
  // there and changes nothing.
  NoticePorts().showStudyOffer = [](std::string_view text) {
    TOds_StudyWugon* study = StudyWindow();
    if (study == nullptr) return false;
    study->ShowStudyOffer(text);
    return true;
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
