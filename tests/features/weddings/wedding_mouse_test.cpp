// The wedding tests' mouse helper (a test file of the folder so that the test build takes it).
#include "features/weddings/wedding_mouse.h"

#include "support/ui/scripted_input.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {

void WeddingMouseClick(int x, int y) {
  // A second past the last click, so that a button pressed then is up again.
  FrameClock += 1000;
  ScriptedInput input;
  ScriptedInput::Frame(*MenuHandler());
  input.Press(x, y);
  input.Release(x, y);
  input.Run(*MenuHandler());
  MenuHandler()->ProcessQueues();
}

void WeddingMouseDrag(int x0, int y0, int x1, int y1) {
  ScriptedInput input;
  ScriptedInput::Frame(*MenuHandler());
  input.DragAndDrop(x0, y0, x1, y1);
  input.Run(*MenuHandler());
  MenuHandler()->ProcessQueues();
}

}  // namespace xv::test
