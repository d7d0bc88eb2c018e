// What each stage builds and frees above the client core: the login screens, the world's windows
// and buttons, the scene controller. Each layer registers its part at start-up; the stage
// controller runs the parts in the stage's order on entry and in reverse on leaving.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

namespace xv {

class Tqe_StageCtrl;

enum class StagePart : std::uint8_t {
  LoginWindows,         // the login window (added, shown; filled for an automatic login) and the
                        // set-passwords window (added hidden); leaving also frees the channel pop-up
  NewRoleWindows,       // the new-character window and its two pop-ups; the name field focused
  WorldBank,            // world step 1: the bank storage holder
  WorldShownWindows,    // 2: the message window, the second message log, the control bar (shown)
  WorldSystemButtons,   // 3: the six system buttons (not after a server transfer)
  WorldVehicleButtons,  // 4: the two vehicle buttons (added hidden)
  WorldHiddenWindows,   // 5: the command menu, the character, item and talk windows, the
                        //    channel and talker pop-ups, the map windows (added hidden)
  WorldControlBar,      // 6: the control bar's mode 2 and the stall sign pictures
  WorldMazeAndNotices,  // 7: the maze map and the important-message pop-up (not after a transfer)
  WorldScene,           // the scene controller and its world; leaving shuts it down and frees it
  WorldServerList,      // opening and closing "server.ini" (not after a transfer)
};

struct StagePartSteps {
  std::function<void(Tqe_StageCtrl& ctrl)> build;
  std::function<void(Tqe_StageCtrl& ctrl)> leave;
};

// Several registrations of one part run in registration order on entry.
void RegisterStagePart(StagePart part, StagePartSteps steps);
void ClearStageParts();
void BuildStagePart(Tqe_StageCtrl& ctrl, StagePart part);
// The leave steps of the parts, the last part first and each part's registrations in reverse;
// every step runs under a guard of its own, so one failing step does not keep the others.
void LeaveStageParts(Tqe_StageCtrl& ctrl, std::span<const StagePart> parts);

// The stage machine's calls into the world and the feature windows; unset hooks do nothing.
struct StageWorldHooks {
  // The money buttons' click (0 the item mall, 1 the game-card top-up window).
  std::function<void(std::int32_t id, std::int32_t x)> moneyButtonClick;
  // The two vehicle buttons' clicks.
  std::function<void()> toggleVehicleView;
  std::function<void()> getOffCart;
};
StageWorldHooks& StageWorld();
void ResetStageWorldHooks();

}  // namespace xv
