// The NPC service effects join the scene's effect interpreter; the windows their rows open that
// keep their own instances are registered as doors; the ports read what the stage and the
// features above keep. The fort war's refusals read the command menu, the organisations' sea
// base and the own ship.
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "app/game_wiring.h"
#include "client/qe_stage.h"
#include "client/stage_services.h"
#include "features/housing/housing_world.h"
#include "features/economy/mail_editor.h"
#include "features/event_windows/rov_exchange_point.h"
#include "features/npc_services/confession_board.h"
#include "features/npc_services/npc_service_windows.h"
#include "features/npc_services/npc_services.h"
#include "features/placed_objects/scene_overlays.h"
#include "features/sea/ods_boat.h"
#include "features/sea/ods_boat_manager.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/storage/strongbox.h"
#include "messages/attribute_weapons.h"
#include "messages/pet_shark_record.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "ui/window_registry.h"
#include "windows/ods_billboard.h"
#include "windows/ods_study_wugon.h"
#include "world/characters/qe_npc.h"
#include "world/characters/role/qe_role.h"
#include "world/characters/world_population.h"
#include "world/scene/scene_effects.h"
#include "world/view/qe_map_ctrl.h"

namespace xv::app {
namespace {

constexpr std::size_t kSeaBasePlace = 8;  // the ninth hall place
constexpr std::uint8_t kGhostBoat = 7;

// The own organisation holds the sea base.
bool OwnsSeaBase() {
  const Tqe_Role* role = Role();
  const Tqe_OrgManager* orgs = OrgManager();
  if (role == nullptr || orgs == nullptr || role->GetOrgId() == 0) return false;
  return orgs->PlaceOwners[kSeaBasePlace] == role->GetOrgId();
}

}  // namespace

namespace {

constexpr int kCultivatedEntries = 4, kAncientEntries = 20;
constexpr std::uint32_t kMostPrestige = 0x7FFFFFFF;
constexpr std::size_t kInnerPowerCategory = 5;

void ConnectNpcServicePorts() {
  NpcServicePorts& p = NpcServicePortSet();
  // Service 223 sends the request an event NPC of the fourth town event left in the control bar.
  p.storedRequest = [] {
    const Tqe_ControlForm* bar = ControlForm();
    return bar != nullptr ? bar->StoredRequest : Bytes();
  };
  // Prestige (声望) is attribute 61, the own character's 名声.
  p.prestige = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role != nullptr ? static_cast<std::int32_t>(std::min<std::uint32_t>(role->Fame, kMostPrestige)) : 0;
  };
  // The cultivated weapons are the stage's attribute-weapon records, named by their serials;
  // the first two are the two weapon slots.
  p.cultivatedWeapons = [] {
    std::array<std::uint16_t, kCultivatedEntries> ids{};
    if (const Tqe_StageCtrl* stage = StageCtrl())
      for (int r = 1; r <= kCultivatedEntries; ++r) ids[static_cast<std::size_t>(r - 1)] = AttributeWeaponRecord(*stage, r).Serial();
    return ids;
  };
  p.cultivatedWeaponsFull = [] {
    const Tqe_StageCtrl* stage = StageCtrl();
    return stage != nullptr && AttributeWeaponRecord(*stage, 1).Serial() != 0 && AttributeWeaponRecord(*stage, 2).Serial() != 0;
  };
  p.ancientWeapons = [] {
    std::array<std::pair<std::uint16_t, std::uint16_t>, kAncientEntries> entries{};
    if (const Tqe_StageCtrl* stage = StageCtrl())
      for (int r = 1; r <= kAncientEntries; ++r) {
        const WeaponRecordView record = AncientWeaponRecord(*stage, r);
        entries[static_cast<std::size_t>(r - 1)] = {record.ItemId(), record.Serial()};
      }
    return entries;
  };
  // Services 46 and 47 make the scene's arrow volley and trap, as the scene's own effects do.
  p.ensureMovingArrow = [] {
    const Tqe_MapCtrl* view = MapView();
    if (ArrowVolley() == nullptr && view != nullptr) StartArrowVolley(view->OriginX, view->OriginY);
  };
  p.movingTrapExists = [] { return Trap() != nullptr; };
  p.makeMovingTrap = [](std::int32_t kind, std::int32_t x, std::int32_t y) {
    if (const auto& start = SceneEffectPortSet().startTrap) start(kind, x, y);
  };
  p.deactivateNpc = [](std::uint16_t npcId) {
    Tqe_NPCManager* npcs = NpcManager();
    const int slot = npcs != nullptr ? npcs->NthOfId(npcId, 1) : -1;
    if (Tqe_NPC* npc = slot >= 0 ? npcs->NpcAt(slot) : nullptr) npc->SetActive(0);
  };
  p.mercenarySlotsFull = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->AllMercenarySlotsUsed();
  };
  // The ship services ask for the state 7 of the ghost boat: a ship's kind (its motion state
  // never reaches 7).
  p.ownShipState = [] {
    const TOds_BoatManager* boats = BoatManager();
    const TOds_Boat* ship = boats != nullptr ? boats->OwnShip() : nullptr;
    return ship != nullptr ? std::int32_t{ship->Kind} : 0;
  };
  // The sea search is the rain around the own ship: on until the ship sails out of it.
  p.boatSearching = [] {
    const TOds_BoatManager* boats = BoatManager();
    return boats != nullptr && boats->RainOn != 0;
  };
  p.markSearchArea = [] {
    if (TOds_BoatManager* boats = BoatManager()) boats->StartRain();
  };
  // The study at an NPC names the master by the own character's master NPC.
  p.masterNpcId = [] {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->MasterLine : 0;
  };
  // The inner art is the one equipped in the inner-power category (the sixth of fifteen).
  p.selectedInnerArt = []() -> std::int32_t {
    const Tqe_Role* role = Role();
    return role != nullptr ? role->EquippedArts[kInnerPowerCategory] : 0;
  };
  // The sea option asks to sail home once until the ship's answer clears the control window's
  // guard; without the window nothing holds it back.
  p.raiseShipRequest = [] {
    TOds_CtrlBoat* window = CtrlBoat();
    if (window == nullptr) return true;
    if (window->ReturnGuard != 0) return false;
    window->ReturnGuard = 1;
    return true;
  };
  p.raiseBoardGameFlag = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->BoardGameActive = 1;
  };
  p.sharkOwned = [] { return PetShark().Owned(); };
  // The confession board's tables are emptied before its menu asks for them again; the
  // confession editor's reply reads them.
  p.clearMailListFlags = ClearConfessionBoard;
  MailEditorLinkSet().confessionAnswered = ConfessionAnswered;
  p.sharkFullness = [] { return std::int32_t{PetShark().Satiety()}; };
}

}  // namespace

void ConnectNpcServices() {
  RegisterNpcServiceEffects();
  RegisterStudyWindow();
  RegisterBillboardKind();
  ConnectNpcServicePorts();
  // The strongbox's code window and the point exchange keep their own instances.
  RegisterWindowDoor(RegisteredWindow::StrongBox,
                     [](std::int32_t mode, std::int32_t) { OpenApplyStrongBox(static_cast<std::uint8_t>(mode)); });
  RegisterWindowDoor(RegisteredWindow::ExchangePoint, [](std::int32_t, std::int32_t) { OpenExchangePoint(); });
  NpcServicePortSet().ownsSeaBase = OwnsSeaBase;
  // Service 130: the unique-technique points used against their cap, raised by the third rebirth.
  NpcServicePortSet().specialPointsUsed = [] {
    const Tqe_Role* role = Role();
    return role != nullptr ? static_cast<std::int32_t>(role->UniqueArtPointsUsed()) : 0;
  };
  NpcServicePortSet().pointExtension = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->ArtRules.ThirdTransformation != 0;
  };
  StageServices& services = Services();
  services.inHeadquartersOrg = OwnsSeaBase;
  services.fortWarBlocked = [] {
    const Tqe_CommandForm* menu = CommandFormIfMade();
    return menu != nullptr && menu->FortWarBlock != 0;
  };
  // The boat manager exists while the own ship is out at sea: the ferryman's talk and the ship
  // services need it.
  SceneEffectPortSet().boatOut = [] { return BoatManager() != nullptr; };
  services.onGhostBoat = [] {
    const TOds_BoatManager* boats = BoatManager();
    const TOds_Boat* ship = boats != nullptr ? boats->OwnShip() : nullptr;
    return ship != nullptr && ship->Kind == kGhostBoat;
  };
}

}  // namespace xv::app
