// The mini-game host's ports to the layers above the world: the game-choice board's flag on the
// housing controller and the drill, work, practice or furnace cursor taken up again after a game.
#include "app/game_wiring.h"
#include "features/commands/command_world.h"
#include "features/housing/housing_world.h"
#include "features/life_skills/mir_gold_stove_form.h"
#include "features/minigames/dice_messages.h"
#include "features/minigames/minigame_registry.h"
#include "features/minigames/tlf_multi_dice.h"
#include "features/game_room/ods_casino.h"
#include "messages/mini_game_ports.h"
#include "features/pet_shark/orb_shark_menu.h"
#include "features/pet_shark/orb_shark_race.h"
#include "features/pet_shark/orb_shark_race_menu.h"
#include "features/minigames/orb_gush_item.h"
#include "ui/qe_cursor.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_sys_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/mini_game_host.h"
#include "world/scene/qe_scene.h"
#include "world/scene/weather_manager.h"

namespace xv::app {
namespace {

constexpr std::int32_t kDrillCursor = 45;
constexpr std::int32_t kPracticeCursor = 47;
constexpr std::int32_t kWorkCursor = 22, kFurnaceCursor = 89;
constexpr std::uint8_t kWorkRequestRunning = 5;

void RestoreCursorActivity(std::uint8_t mode) {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return;
  if (mode == 1) {
    TOds_DrillWugon* drill = DrillWindow();
    if (drill == nullptr || drill->Visible) return;
    if (Tqe_MenuHandler* m = MenuHandler()) m->SetWindowVisible(drill, true);
    if (drill->Stopped != 0) return;
    cursor->LoadCursorFile(kDrillCursor, "cursor\\cur36_02.ani");
    cursor->SetKind(kDrillCursor);
    cursor->SetTargetMode(true);
    return;
  }
  if (mode == 2) ResumeWorkCursor(true);
  if (mode == 3) ResumePracticeOrFurnace();
}

}  // namespace

void ResumeWorkCursor(bool onlyWhileWorking) {
  Tqe_Cursor* cursor = GameCursor();
  Tqe_Role* role = Role();
  if (cursor == nullptr) return;
  if (!onlyWhileWorking) return cursor->ApplyCursor(kWorkCursor);
  if (role == nullptr || role->WorkStep != kWorkRequestRunning || role->AutoWorkKind < 1 || role->AutoWorkKind > 4)
    return;
  if (role->AutoWorkKind >= 2) role->StartAutoWork(2);
  cursor->ApplyCursor(kWorkCursor);
}

bool ResumePracticeOrFurnace() {
  Tqe_Cursor* cursor = GameCursor();
  if (cursor == nullptr) return false;
  if (cursor->Kind == kPracticeCursor) {
    cursor->ApplyCursor(kPracticeCursor);
    return true;
  }
  Tmir_GoldStoveForm* furnace = GoldStoveForm();
  if (furnace == nullptr) return false;
  cursor->ApplyCursor(kFurnaceCursor);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetWindowVisible(furnace, true);
  return true;
}

void ConnectMiniGames() {
  InstallMiniGameHost();
  RegisterMiniGames();
  RegisterMiniGameItemUse();
  RegisterDiceMessageHandlers();
  RegisterSharkWindows();
  // The fish-fight arena and its race; while the arena's windows are up the control bar's quick
  // buttons, the system buttons and duel invitations hold still.
  RegisterSharkArena();
  RegisterSharkRace();
  ControlFormServices().sharkRaceMenuShown = SharkArenaShown;
  SysButtonWindowSet().fishArenaMenuShown = SharkArenaShown;
  NoteFormServices().duelBlocked = [] {
    constexpr std::int32_t kDuelAction = 2;
    const Tqe_SceneCtrl* scene = SceneCtrl();
    const TOds_Casino* casino = Casino();
    return (scene != nullptr && scene->IsActionBanned(kDuelAction)) || (casino != nullptr && casino->Visible) ||
           SharkArenaShown();
  };
  // The team commands stay quiet while the team dice runs.
  CommandWorldPortSet().groupDiceOpen = [] { return MultiDiceHandle() != nullptr; };
  MiniGameHostPorts& ports = MiniGameHostPortSet();
  ports.boardGameActive = [] { return HomeHandle() != nullptr && HomeHandle()->BoardGameActive != 0; };
  ports.clearBoardGameActive = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->BoardGameActive = 0;
  };
  ports.restoreCursorActivity = RestoreCursorActivity;
  ports.freeWeather = FreeWeatherManager;
  // 184/164: the scene's weather switch on; the manager shows scene snow on maps that have it.
  MiniGamePortSet().switchOnWeather = [] {
    Tqe_SceneCtrl* scene = SceneCtrl();
    if (scene == nullptr) return;
    scene->WeatherEnabled = 1;
    CreateWeatherManager().HasWeather = MapHasWeather(scene->MapId) ? 1 : 0;
  };
  ConnectGushItems();
}

}  // namespace xv::app
