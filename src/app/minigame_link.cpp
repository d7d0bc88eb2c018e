// The mini-game host's ports to the layers above the world: the game-choice board's flag on the
// housing controller and the drill cursor taken up again after a game.
#include "app/game_wiring.h"
#include "features/housing/housing_world.h"
#include "features/minigames/minigame_registry.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/ods_drill_wugon.h"
#include "world/scene/mini_game_host.h"

namespace xv::app {
namespace {

constexpr std::int32_t kDrillCursor = 45;
constexpr std::int32_t kPracticeCursor = 47;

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
  // The automatic work (mode 2) and the alchemy furnace (mode 3) are not built; the practice
  // cursor of mode 3 is shown again.
  if (mode == 3 && cursor->Kind == kPracticeCursor) cursor->ApplyCursor(kPracticeCursor);
}

}  // namespace

void ConnectMiniGames() {
  InstallMiniGameHost();
  RegisterMiniGames();
  RegisterMiniGameItemUse();
  MiniGameHostPorts& ports = MiniGameHostPortSet();
  ports.boardGameActive = [] { return HomeHandle() != nullptr && HomeHandle()->BoardGameActive != 0; };
  ports.clearBoardGameActive = [] {
    if (Tmir_homeHandle* home = HomeHandle()) home->BoardGameActive = 0;
  };
  ports.restoreCursorActivity = RestoreCursorActivity;
}

}  // namespace xv::app
