// The light stage's mouse: presses outside modal state, releases and moves of scene kind 11; and
// the demonstration's stage presses in scene kind 10.
#include <utility>

#include "features/life_skills/ods_build_light.h"
#include "features/life_skills/rov_edit_light.h"
#include "ui/input_dispatch.h"

namespace xv {

void RegisterLightStageInput() {
  SceneInput input;
  input.freePress = [](MouseButton button, ShiftState, int x, int y) {
    if (TOds_BuildLight* stage = BuildLight()) stage->MouseDown(button, x, y);
  };
  input.mouseUp = [](MouseButton button, ShiftState, int x, int y) {
    if (TOds_BuildLight* stage = BuildLight()) stage->MouseUp(button, x, y);
  };
  input.mouseMove = [](ShiftState, int x, int y) {
    if (TOds_BuildLight* stage = BuildLight()) stage->MouseMove(x, y);
  };
  RegisterSceneInput(kSceneLightBuilder, std::move(input));
  SceneInput demo;
  demo.mouseDown = [](MouseButton button, ShiftState, int x, int y) {
    if (TROV_KFDemo* window = KFDemo()) window->StageClick(x, y, button == MouseButton::mbLeft);
  };
  RegisterSceneInput(kSceneArtDemo, std::move(demo));
}

}  // namespace xv
