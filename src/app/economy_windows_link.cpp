// The economy and life-skill periphery joined to the game: the region map in the area map
// window's place, the maze map and its item, and their input hooks.
#include "app/game_wiring.h"
#include "client/stage_parts.h"
#include "features/economy/orb_map_form.h"
#include "features/economy/orb_zodiac.h"
#include "ui/window_registry.h"
#include "features/life_skills/mir_stone_maker.h"
#include "windows/item_use.h"
#include "messages/estate_message.h"
#include "messages/family_common.h"
#include "messages/own_state_messages.h"
#include "windows/qe_item_form.h"
#include "windows/rov_show_map.h"
#include "windows/vex_map_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/world_input.h"

namespace xv::app {
namespace {

void ConnectRegionMap() {
  MapFormPorts& ports = MapFormPortSet();
  ports.cityMapShowsOwnMap = [] {
    const Tqe_ManManager* men = ManManager();
    const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
    if (own == nullptr) return false;
    TOrb_MapForm& form = EnsureOrbMapForm();
    if (!TOrb_MapForm::IsOnWorldMap(own->MapId)) return false;
    form.ShowWorldMap();
    return true;
  };
  ports.hideCityMap = [] {
    if (TOrb_MapForm* form = OrbMapForm(); form != nullptr && form->Visible) form->SetVisible(false);
  };
  WorldMapWindowHook() = []() -> Tqe_GrBasic* { return OrbMapForm(); };
  // The area map window keeps the reported positions; the region map follows them.
  MapMarksHook() = [previous = MapMarksHook()](const std::vector<MapMark>& marks) {
    if (previous) previous(marks);
    if (TOrb_MapForm* form = OrbMapForm()) form->UpdateMemberMarks();
  };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { FreeOrbMapForm(); }});
}

void ConnectMazeMapWindow() {
  ConnectMazeMap();
  MazeMapWindowHook() = []() -> Tqe_GrBasic* { return MazeMap(); };
  InventoryPortSet().openMapWindow = OpenMazeMap;
}

void ConnectCrystalRefining() {
  ItemUsePortSet().openCrystalRefining = [] { Tmir_StoneMaker::Open(); };
  EstateRouter().Register(kStoneMakingSubCode, [](Tqe_StageCtrl&, std::string_view) { Tmir_StoneMaker::StartStoneMaking(); });
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { Tmir_StoneMaker::CloseInstance(); }});
}

// The zodiac NPC's choice (kind 27, service 51, variant 1) in place of its stand-in.
void ConnectZodiacChoice() {
  RegisterWindowKind(RegisteredWindow::ZodiacChoice,
                     {[] { return std::make_unique<TOrb_SelBallForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        if (auto* choice = dynamic_cast<TOrb_SelBallForm*>(&window)) choice->OpenChoice();
                      }});
}

}  // namespace

void ConnectEconomyPeripheryWindows() {
  ConnectZodiacChoice();
  ConnectRegionMap();
  ConnectMazeMapWindow();
  ConnectCrystalRefining();
}

}  // namespace xv::app
