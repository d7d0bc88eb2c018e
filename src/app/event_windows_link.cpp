// The quiz, clan battle, role-play, holy-beast and zone windows of the event windows' feature:
// their kinds in the window registry and the message ports they fill; the hall guardians' press,
// status and zone goods from the zones' beasts; the quiz's hold on the items.
#include <algorithm>
#include <array>

#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/event_windows/holy_beast_windows.h"
#include "features/event_windows/quiz_windows.h"
#include "features/event_windows/role_play_choice.h"
#include "features/event_windows/zone_services.h"
#include "features/housing/hall_draw.h"
#include "features/housing/hall_objects.h"
#include "features/rooms/vex_com_choose.h"
#include "messages/battle_entry_cleanup.h"
#include "ui/qe_menu_handler.h"
#include "windows/item_use.h"
#include "windows/ods_stitch_qa.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/world_input.h"

namespace xv::app {

void ConnectEventWindows() {
  RegisterQuizWindows();
  RegisterClanBattleWindows();
  FillQuizPorts();
  FillClanBattlePorts();
  RegisterHolyBeastWindows();
  FillHolyBeastPorts();
  // The feeding-unit command serves a headquarters zone whose beast has been raised.
  CommandWorldPortSet().hallUpgraded = [](int hall) { return ZoneBeastRaised(hall); };
  CleanupPorts().closeHolyBeastWindow = [] {
    if (Trov_NewHoly* window = HolyBeastWindow()) window->CloseWindow();
  };
  // The hall's guardians in the order 93, 94, 95, 97, 96, 160, 161, 162 are the beasts of
  // zones 1..8: a guardian's status and growth stage are its zone's beast kind and level.
  HallBattleLinkSet().guardianStatus = [](int part) -> std::pair<int, int> {
    static constexpr std::array<int, kHolyBeastZones> kGuardianOfZone{93, 94, 95, 97, 96, 160, 161, 162};
    const auto* at = std::find(kGuardianOfZone.begin(), kGuardianOfZone.end(), part);
    if (at == kGuardianOfZone.end()) return {0, 0};
    const HolyBeastZone& beast = HolyBeastOfZone(static_cast<int>(at - kGuardianOfZone.begin()) + 1);
    return {beast.Stage, beast.Level};
  };
  HallBattleLinkSet().guardianLook = [](int record) {
    return record >= 0 && record < kHolyBeastZones ? HolyBeastOfZone(record + 1).FigureNumber : 0;
  };
  // The zone goods a guardian's recipes list follow the zone's beast kind and level.
  CraftLinkSet().zoneEntry = [](int zone) -> std::pair<std::uint8_t, std::uint8_t> {
    if (zone < 1 || zone > kHolyBeastZones) return {0, 0};
    const HolyBeastZone& beast = HolyBeastOfZone(zone);
    return {beast.Stage, beast.Level};
  };
  // The quiz's running flag is the own character's event flag.
  ItemUsePortSet().quizFlag = [] {
    const Tqe_Role* role = Role();
    return role != nullptr && role->EventMapFlag == 1;
  };
  // The end of the quiz game (17) takes the timed quiz window away.
  MiniGameHostPortSet().freeQuizWindow = [] {
    if (StitchQA() != nullptr) CloseStitchQA();
  };
  RegisterZoneWindows();
  RegisterRolePlayChoice();
  ZoneServicePortSet().showRecipes = [](std::int32_t kind) {
    OpenRecipesForTool(static_cast<std::uint16_t>(kind));
    if (TVex_ComChooseForm2* form = ComChooseForm2(); form != nullptr && MenuHandler() != nullptr)
      MenuHandler()->SetModal(true, form);
  };
  // A guardian building of a city zone's hall takes the left press: its services.
  ScenePiecePressHooks().left = [previous = ScenePiecePressHooks().left](HitObject* hit) {
    if (previous && previous(hit)) return true;
    const auto* module = dynamic_cast<TVex_NPCModule*>(hit);
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (module == nullptr || scene == nullptr || scene->SceneKind != kSceneZoneMap || !IsHallGuardian(module->Part))
      return false;
    OpenZoneServices(module->Part);
    return true;
  };
}

}  // namespace xv::app
