// The battle's scene input. Kept out of the folder's unity batches: the input dispatch's scene
// constants share their names with the scene controller's.
#include "battle/battle_frame.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_frame.h"
#include "platform/virtual_keys.h"
#include "ui/input_dispatch.h"

namespace xv {

void RegisterBattleInput() {
  SceneInput input;
  input.active = [] { return BattleState() != nullptr; };
  input.keyDown = [](std::uint16_t& key, ShiftState shift) {
    TGU& gu = BattleCtrl();
    const bool functionKey = key >= platform::VK_F1 && key <= platform::VK_F12;
    if (functionKey && (shift & platform::ssAlt)) {
      gu.SelectSkillByHotKey(key, 0);
    } else if (functionKey && (shift & platform::ssCtrl)) {
      gu.SelectSkillFromBar(key);
    } else {
      gu.BattleKeyDown(key);
    }
  };
  input.keyUp = [](std::uint16_t& key, ShiftState) { BattleCtrl().BattleKeyUp(key); };
  // The field is no window: a press that hits no window is the battle's (its command buttons,
  // lists and cells).
  input.pressOnNothing = [](MouseButton button, ShiftState, int x, int y) {
    BattleCtrl().BattleMouseDown(x, y, static_cast<int>(button));
  };
  input.mouseUp = [](MouseButton button, ShiftState, int x, int y) {
    BattleCtrl().BattleMouseUp(x, y, static_cast<int>(button));
  };
  input.mouseMove = [](ShiftState, int x, int y) { BattleCtrl().BattleMouseMove(x, y); };
  input.dblClick = [] { BattleCtrl().BattleDblClick(); };
  RegisterSceneInput(kSceneKindBattle, std::move(input));
}

}  // namespace xv
