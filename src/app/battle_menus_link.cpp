#include "app/battle_menus_link.h"

#include "battle/gu_menu.h"
#include "ui/input_dispatch.h"
#include "world/characters/qe_npc.h"

namespace xv::app {

// The window manager's presses, releases, moves and keys reach the battle menus' input record
// (an open menu keeps the press); an NPC click may open the talk menu.
void ConnectBattleMenus() {
  BattleMenuInputHooks& input = BattleMenuInput();
  input.press = [](int x, int y, std::uint8_t button) {
    if (TGU_Handle* handle = GuHandle()) handle->MouseDown(x, y, button);
  };
  input.release = [](int x, int y, std::uint8_t button) {
    if (TGU_Handle* handle = GuHandle()) handle->MouseUp(x, y, button);
  };
  input.move = [](int x, int y) {
    if (TGU_Handle* handle = GuHandle()) handle->MouseMove(x, y);
  };
  input.key = [](std::uint16_t key) {
    if (TGU_Handle* handle = GuHandle()) handle->KeyDown(key);
  };
  input.holdsPress = [] { return GuMenu() != nullptr && GuMenu()->Shown != 0; };
  TheNpcHooks().openBattleMenu = [](std::uint16_t npcId) {
    if (TGU_Menu* menus = GuMenu()) menus->Talk.Open(npcId);
  };
}

}  // namespace xv::app
