// The in-game assistant and the batch top-up beside the game window: made at program start with
// the views of the run's backend, reached by the frame, the stage tick, the server's answers,
// F12 and the command menu's registry row.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/backend.h"

namespace xv::platform {
class SideWindow;
}

namespace xv::app {

// Every native side window's painter: Windows-like controls drawn from the model with the game's
// glyph renderer (which must exist while it paints).
void PaintSideWindow(const platform::SideWindow& window, std::uint16_t* pixels, int width, int height, int pitch);
// One text at (x, y) within `width` pixels, in GBK whatever the window's code page.
using SideTextDrawer = std::function<void(int x, int y, int width, std::string_view gbk, std::uint16_t colour)>;
// The same with every text handed to `drawText` (PaintSideWindow's is the glyph renderer).
void PaintSideWindowWith(const platform::SideWindow& window, std::uint16_t* pixels, int width, int height,
                         int pitch, const SideTextDrawer& drawText);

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
