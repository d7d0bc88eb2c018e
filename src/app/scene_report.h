// Scripted runs for tests: the world scene as a few text lines (XV_SAVE_SCENE=N:path, written
// at frame N like XV_SAVE_FRAME), so an end-to-end test can see which map was entered and who stands on it.
#pragma once

#include <string>

namespace xv::app {

// "map M", "kind K", "name <GBK bytes in hex>", "map size W H" (pixels), "view X Y" (the view's
// origin), "own X Y", then per other man on the map, in slot order, "man ID at X Y to DX DY dir D
// map M status S name <GBK bytes in hex>", then "talk target ID" once the control bar has one,
// then "note <GBK bytes in hex>" per notice line and "chat <GBK bytes in hex>" per chat-log line
// of the run when KeepNoticeLines was called; "no scene" outside the world stage.
std::string SceneReportText();
// From now on every notice line and chat-log line is also kept for the report.
void KeepNoticeLines();

}  // namespace xv::app
