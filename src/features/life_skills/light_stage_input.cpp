// The light stage's mouse: presses outside modal state, releases and moves of scene kind 11.
#include <utility>

#include "features/life_skills/ods_build_light.h"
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
}

}  // namespace xv
