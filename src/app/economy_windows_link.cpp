// The economy and life-skill periphery joined to the game: the region map in the area map
// window's place, the maze map and its item, and their input hooks.
#include "app/game_wiring.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "features/economy/mir_gun_bullet_loaded.h"
#include "features/economy/mir_important_mes.h"
#include "world/scene/mini_game_host.h"
#include "features/economy/mir_permit_worker_form.h"
#include "features/economy/mir_radar.h"
#include "features/stalls/stall_objects.h"
#include "screens/qe_command_form.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "world/characters/role/qe_role.h"
#include "world/mir_high_level_skill.h"
#include "features/economy/orb_map_form.h"
#include "features/economy/orb_zodiac.h"
#include "features/economy/prize_hunter.h"
#include "features/economy/rov_repair_box.h"
#include "features/economy/rov_weap_power_add.h"
#include "features/event_windows/zone_services.h"
#include "ui/window_registry.h"
#include "features/life_skills/mir_stone_maker.h"
#include "windows/hot_key_use.h"
#include "windows/item_use.h"
#include "windows/item_use_services.h"
#include "messages/estate_message.h"
#include "messages/event_ports.h"
#include "messages/life_skill_zone.h"
#include "features/placed_objects/item_npc_clicks.h"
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
  // Through the window manager's hide queue, so that the region map also gives up the focus it
  // took when it opened.
  ports.hideCityMap = [] {
    TOrb_MapForm* form = OrbMapForm();
    if (Tqe_MenuHandler* handler = MenuHandler(); form != nullptr && form->Visible && handler != nullptr)
      handler->QueueHide(form);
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

// The zodiac NPC's choice (kind 27, service 51, variant 1) and the drawing band of 169/212; the
// band leaves with the world's windows.
void ConnectZodiacChoice() {
  EventPortSet().showZodiacDraw = [](std::uint8_t sign) { ShowZodiacDraw(sign); };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { FreeZodiacBand(); }});
  RegisterWindowKind(RegisteredWindow::ZodiacChoice,
                     {[] { return std::make_unique<TOrb_SelBallForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) {
                        if (auto* choice = dynamic_cast<TOrb_SelBallForm*>(&window)) choice->OpenChoice();
                      }});
}

// The ticker lives from the world's first entry to its end: the world entered again after a
// server transfer, which makes no ticker, keeps the one it had.
void ConnectImportantMessages() {
  RegisterStagePart(StagePart::WorldMazeAndNotices, {[](Tqe_StageCtrl&) { CreateImportantMes(); },
                                                     [](Tqe_StageCtrl& ctrl) {
                                                       if (ctrl.NextStage != kStageWorld) FreeImportantMes();
                                                     }});
  EstateRouter().Register(kImportantMessageSubCode,
                          [](Tqe_StageCtrl&, std::string_view body) { HandleImportantMessage(body); });
  // A mini-game hides the ticker with the system buttons and shows it again at its end.
  MiniGameHostPortSet().importantMessagePopup = []() -> Tqe_GrBasic* { return ImportantMes(); };
}

// The zone services' fourth choice.
void ConnectWeaponPowerAdd() {
  ZoneServicePortSet().openWeaponPowerAdd = [] { Trov_WeapPowerAdd::Open(); };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { Trov_WeapPowerAdd::CloseAndFree(); }});
}

// The bounty NPC's services; the handle's prompt leaves with the world's windows.
void ConnectPrizeHunter() {
  RegisterPrizeHunter();
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { FreePrizeHunterHandle(); }});
}

// The exploration's readings (189/1, 189/5); the own area placed in the world closes the radar.
void ConnectRadar() {
  LifeSkillZonePorts& zone = LifeSkillZonePortSet();
  zone.radarExists = [] { return Radar() != nullptr; };
  zone.createRadar = [] { Tmir_Radar::Ensure(); };
  zone.showRadarResult = [](std::uint8_t level, std::uint8_t direction, std::uint16_t area) {
    Tmir_Radar::Ensure().TakeReading(level, direction, area);
  };
  zone.setRadarKind = [](std::uint8_t level) {
    if (Tmir_Radar* radar = Radar()) radar->Level = level;
  };
  ItemNpcClickPorts& clicks = ItemNpcClickPortSet();
  clicks.radarOpenOn = [](std::uint16_t area) { return Radar() != nullptr && Radar()->AreaId == area; };
  clicks.closeRadar = [] { Tmir_Radar::CloseInstance(); };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { Tmir_Radar::CloseInstance(); }});
}

// The resource area's workers (189/9) and the owner's pick of one more: the cursor's click on a
// character authorises him for the area the command form keeps.
void ConnectWorkerPermits() {
  LifeSkillZonePorts& zone = LifeSkillZonePortSet();
  zone.openWorkerWindow = [] { Tmir_PermitWorkerForm::Ensure(); };
  zone.addWorkerName = [](std::string_view name) { Tmir_PermitWorkerForm::Ensure().AddName(name); };
  zone.showWorkerWindow = [] { Tmir_PermitWorkerForm::Ensure().ShowModal(); };
  ItemNpcClickPortSet().workerWindowOpen = [] { return PermitWorkerForm() != nullptr; };
  PermitWorkerPorts& ports = PermitWorkerPortSet();
  ports.inParty = [] { return Role() != nullptr && Role()->GetPartyId() != 0; };
  ports.armAuthorise = [] {
    constexpr std::int32_t kAuthoriseCursor = 6;
    Tqe_Cursor* cursor = GameCursor();
    if (cursor == nullptr) return;
    cursor->SetKind(kAuthoriseCursor);
    cursor->ArmAction([](std::int32_t, platform::ShiftState) {
      const Tqe_MenuHandler* handler = MenuHandler();
      const auto* man = dynamic_cast<const Tqe_Man*>(handler != nullptr ? handler->Hit : nullptr);
      const std::optional<std::int32_t> area = CommandForm().PendingValueOf(PendingFeature::Other);
      const TOds_ItemNpcManager* manager = ItemNpcManager();
      const ItemNpc* item = manager != nullptr && area ? manager->ItemNpcOf(static_cast<std::uint32_t>(*area), kWorkAreaKind) : nullptr;
      if (item == nullptr) return;
      if (Tmir_HighLevelSkill* skills = HighLevelSkill())
        skills->AuthoriseWorker(man, static_cast<std::uint16_t>(*area), item->Workers);
    });
  };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) { Tmir_PermitWorkerForm::CloseInstance(); }});
}

// The repair boxes and packs, the New Year card from the bag or the hot-key bar; the gun
// loading window leaves with them.
void ConnectRepairBoxAndCard() {
  ItemUsePorts& use = ItemUsePortSet();
  use.repairBoxExists = [] { return RepairBox() != nullptr; };
  use.openRepairBox = [](std::uint16_t id, int uses) { OpenRepairBox(id, static_cast<std::uint8_t>(uses)); };
  FestiveItemPortSet().greetingCardOpen = [] { return GreetingCard() != nullptr; };
  FestiveItemPortSet().openGreetingCard = [] { OpenGreetingCard(); };
  HotKeyUsePortSet().greetingCardExists = [] { return GreetingCard() != nullptr; };
  HotKeyUsePortSet().openGreetingCard = [] { OpenGreetingCard(); };
  RegisterStagePart(StagePart::WorldHiddenWindows, {{}, [](Tqe_StageCtrl&) {
                                                      CloseRepairBox();
                                                      CloseGreetingCard();
                                                      CloseGunBulletLoaded();
                                                    }});
}

}  // namespace

void ConnectEconomyPeripheryWindows() {
  ConnectRepairBoxAndCard();
  ConnectImportantMessages();
  ConnectWorkerPermits();
  ConnectRadar();
  ConnectPrizeHunter();
  ConnectWeaponPowerAdd();
  ConnectZodiacChoice();
  ConnectRegionMap();
  ConnectMazeMapWindow();
  ConnectCrystalRefining();
}

}  // namespace xv::app
