// The world's part of the stage: the scene controller built and freed with the world stage,
// and the stage controller's hooks into the scene and the own character filled in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "client/stage_services.h"

namespace xv {

// Registers the world-scene stage part and fills the scene, own-character and frame hooks of
// the stage services (start-up, after the stage services are reset).
void RegisterWorldServices();

// The self-practice window as the resume decision sees it when the connection breaks: whether
// its automatic practice (the replenishing) is on and whether its practice is stopped.
struct SelfPracticeWindowView {
  bool automatic = false;
  bool stopped = false;
};
// What the resume decision reads and changes of the windows above the world, and what the resume
// at the next map entry opens there; filled by the self-practice window's, the work areas' and
// the furnace's links. Unset, no window exists and nothing above is taken up.
struct ResumeWindowLinks {
  std::function<std::optional<SelfPracticeWindowView>()> selfPracticeWindow;
  // The decision takes the practice up again: the window's automatic practice goes on.
  std::function<void()> switchSelfPracticeAutoOn;
  // A work on the map taken up without its parameter: the work areas know it was resumed.
  std::function<void()> markWorkAreasResumed;
  // A furnace run taken up: the furnace made (once) and opened on the product of that key, the
  // step's item asked for and the furnace cursor in target mode.
  std::function<void(std::uint32_t productKey)> reopenFurnace;
};
ResumeWindowLinks& ResumeWindowLinkSet();

// The own map change's steps whose owners lie above the world (the battleground screen first):
// their layer sets the step's action at start-up, in any order with RegisterWorldServices, and
// the world runs it after its own part of the step. An empty action takes a step's action away.
using MapChangeStepAction = std::function<void(const OwnMapChange& change)>;
void SetMapChangeStepAction(OwnMapChangeStep step, MapChangeStepAction action);
// Every step back to the world's own part alone (tests).
void ResetMapChangeStepActions();
// A battle against the NPC of the id asked of the server: the battle's field settings filled for
// it (SceneHooks::setBattleGround, which gives the battle number; the own map without it), then
// the start request, with the NPC's index in the NPC table as its extra value.
void StartNpcBattle(std::uint32_t npcId, int npcIndex = 0);

}  // namespace xv
