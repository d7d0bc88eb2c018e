// The in-game assistant and the batch top-up beside the game window: made at program start with
// the views of the run's backend, reached by the frame, the stage tick, the server's answers,
// F12 and the command menu's registry row.
#pragma once

#include "platform/backend.h"

namespace xv::app {

// Both windows made (their views on the backend) and their painter installed.
void CreateAssistantWindows(platform::Backend backend);
void FreeAssistantWindows();
// The frame's step right after the stage tick: the panel's refresh and both views presented.
void AssistantFrameStep();
// The ports of the stage tick, the answers 26, 100 and 146, the own character's data, the
// recipes and the registry row; RegisterGameHandlers calls it after the families and crafting.
void ConnectAssistant();
// F12 in the game stage and the command menu's entry.
void ToggleAssistantPanel();

}  // namespace xv::app
