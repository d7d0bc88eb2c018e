// The dock scene's mouse: left presses outside modal state, every release and move of scene kind 5.
#include <utility>

#include "features/sea/dock_wiring.h"
#include "features/sea/ods_build_ship.h"
#include "ui/input_dispatch.h"

namespace xv {

void RegisterDockSceneInput() {
  SceneInput input;
  input.freePress = [](MouseButton button, ShiftState, int x, int y) {
    if (TOds_BuildShip* dock = BuildShip(); dock && button == MouseButton::mbLeft) dock->MouseDown(x, y);
  };
  // Every release ends a drag, whichever button lets go.
  input.mouseUp = [](MouseButton, ShiftState, int x, int y) {
    if (TOds_BuildShip* dock = BuildShip()) dock->MouseUp(x, y);
  };
  input.mouseMove = [](ShiftState, int x, int y) {
    if (TOds_BuildShip* dock = BuildShip()) dock->MouseMove(x, y);
  };
  RegisterSceneInput(kSceneShipInterior, std::move(input));
}

}  // namespace xv
