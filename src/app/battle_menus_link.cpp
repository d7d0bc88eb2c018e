#include "app/battle_menus_link.h"

#include <string>

#include "battle/battle_ports.h"
#include "battle/gu_menu.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "ui/input_dispatch.h"
#include "ui/qe_editor.h"
#include "windows/qe_wugon_form.h"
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
  // The staff's target filter (Ctrl+Z) asks on the shared text prompt, whose answer does nothing
  // in battle: the battle reads the typed id from the prompt's input on the next keys.
  BattlePorts& ports = BattlePortSet();
  ports.openTextPrompt = [](std::string_view prompt) {
    if (Tqe_TextInputForm* input = TextInputForm()) input->AskText(prompt, [](bool, const Bytes&) {});
  };
  ports.promptText = []() -> std::string {
    const Tqe_TextInputForm* input = TextInputForm();
    return input != nullptr && input->PlainEditor != nullptr ? std::string(input->PlainEditor->Text) : std::string();
  };
  // Ctrl+F1..F12 take the arts of the wielded weapon's group in the martial-arts window's order:
  // its list of that group is the hot-key row, entry n the key F(n + 1) (the window's rows name
  // the same keys).
  ports.wugonHotKey = [](int row, int index) -> std::int32_t {
    const Tqe_WugonForm* arts = WugonForm();
    return arts != nullptr ? arts->ArtAt(row, index) : 0;
  };
  ports.setPromptText = [](std::string_view text) {
    if (Tqe_TextInputForm* input = TextInputForm(); input != nullptr && input->PlainEditor != nullptr)
      input->PlainEditor->SetText(text);
  };
}

}  // namespace xv::app
