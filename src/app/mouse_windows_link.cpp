/*
 * Fills the world's mouse-input hooks with functions that look up their feature window at each
 * call and keep no pointer between calls. A window can therefore be made or freed at any time
 * after connecting, and each hook has its own answer for a window that does not exist.
 */
#include "app/game_wiring.h"

#include <vector>

#include "features/cross_server/wcg_windows.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/rooms/vex_com_choose.h"
#include "features/rooms/vex_work.h"
#include "windows/ods_drill_wugon.h"
#include "world/world_input.h"

namespace xv::app {

// The feature windows the world's press and move rules read, and the gathering's stop.
void ConnectMouseWindows() {
  MouseWindowInput& windows = MouseWindowInputHooks();
  windows.selfPracticeParts = []() -> std::vector<const HitObject*> {
    const TOds_DrillWugon* practice = DrillWindow();
    if (practice == nullptr) return {};
    // These are borrowed pointers, the window first and then its controls, so the list must not
    // outlive the window.
    return {practice, practice->CloseButton, practice->UpButton, practice->DownButton, practice->Thumb};
  };
  windows.partySelectionParts = []() -> std::vector<const HitObject*> {
    const TRov_WCGSelParty* table = CrossServerTable();
    if (table == nullptr) return {};
    return {table, table->LeaveButton, table->StartButton, table->MapSizeButton};
  };
  // The recipe window waits for the crafting cursor's time while its automatic crafting runs.
  windows.craftingWindowExists = [] { return ComChooseForm2() != nullptr; };
  windows.clearCraftingWait = [] {
    if (TVex_ComChooseForm2* recipes = ComChooseForm2()) recipes->Auto = 0;
  };
  windows.clanCampButtons = [] {
    ClanCampButtons camps;
    if (const Trov_FamousFight* window = FamousFightWindow()) {
      camps.camp = window->Camp;
      // The destination's size sets the bound, so CampButtons needs at least that many entries.
      for (std::size_t i = 0; i < camps.buttons.size(); ++i) camps.buttons[i] = window->CampButtons[i];
    }
    // Without the window this is still the default-constructed value.
    return camps;
  };
  windows.stopGathering = [] {
    if (TVex_Work* work = WorkAreas()) work->StopWork();
  };
}

}  // namespace xv::app
