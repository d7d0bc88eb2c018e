// The quiz, clan battle, role-play, holy-beast and zone windows of the event windows' feature:
// their kinds in the window registry and the message ports they fill.
#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/event_windows/clan_battle_windows.h"
#include "features/event_windows/holy_beast_windows.h"
#include "features/event_windows/quiz_windows.h"
#include "features/event_windows/role_play_choice.h"
#include "features/event_windows/zone_services.h"
#include "features/housing/hall_objects.h"
#include "features/rooms/vex_com_choose.h"
#include "messages/battle_entry_cleanup.h"
#include "ui/qe_menu_handler.h"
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
  RegisterZoneWindows();
  RegisterRolePlayChoice();
  ZoneServicePortSet().showRecipes = [](std::int32_t kind) {
    OpenRecipesForTool(static_cast<std::uint16_t>(kind));
    if (TVex_ComChooseForm2* form = ComChooseForm2(); form != nullptr && MenuHandler() != nullptr)
      MenuHandler()->SetModal(true, form);
  };
  // A guardian building of a city zone's hall takes the left press: its services.
  ScenePiecePressHooks().left = [previous = ScenePiecePressHooks().left](HitObject* hit, bool modal) {
    if (previous && previous(hit, modal)) return true;
    const auto* module = dynamic_cast<TVex_NPCModule*>(hit);
    const Tqe_SceneCtrl* scene = SceneCtrl();
    if (module == nullptr || scene == nullptr || scene->SceneKind != kSceneZoneMap || !IsHallGuardian(module->Part))
      return false;
    if (!modal) OpenZoneServices(module->Part);
    return true;
  };
}

}  // namespace xv::app
