#include "app/system_buttons_link.h"

#include <optional>

#include "battle/battle_actions.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "client/qe_gameset.h"
#include "screens/qe_control_form.h"
#include "screens/qe_sys_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/qe_sys_form.h"
#include "world/characters/qe_man_manager.h"

namespace xv::app {

void ConnectSystemButtonsToGame(FormHooks& hooks) {
  // The Menu file's system-button byte; the control bar's bytes pass through as they were read.
  hooks.gameSet.restoreControlBar = [](const ControlBarBytes& bytes) {
    RestoreSystemButtons(bytes[kMenuByteSystemButtons]);
  };
  hooks.gameSet.controlBarBytes = []() -> std::optional<ControlBarBytes> {
    const Tqe_GameSet* settings = GameSet();
    if (settings == nullptr || SystemButton(0) == nullptr) return std::nullopt;
    ControlBarBytes bytes = settings->MenuBytes;
    bytes[kMenuByteSystemButtons] = SystemButtonsCollapsedByte();
    return bytes;
  };
  hooks.gameSet.settingsLoaded = [] { ApplyScreenChatOption(); };
  // The control bar shows the page the settings chose as soon as they are read.
  hooks.gameSet.setQuickButtons = [](const QuickBarPage& commands) {
    if (Tqe_ControlForm* bar = ControlForm()) bar->SetQuickButtons(commands);
  };
  // The settings at shutdown and the re-login after a hand-over are the own man's.
  hooks.frame.ownCharacterId = []() -> std::optional<std::int32_t> {
    const Tqe_ManManager* men = ManManager();
    if (men == nullptr || men->OwnId == 0) return std::nullopt;
    return men->OwnId;
  };
  SysFormPortSet().cancelBattleAction = [] {
    if (TGU_Fight* fight = BattleState()) CancelAction(*fight);
  };
  BattlePorts& battle = BattlePortSet();
  battle.showSystemButtons = [] {
    Tqe_MenuHandler* m = MenuHandler();
    for (int i = 0; i < Tqe_SysButton::kButtons; ++i)
      if (Tqe_SysButton* button = SystemButton(i); button != nullptr && m != nullptr) m->QueueShow(button);
  };
  battle.clickSystemButton = [](int id) {
    const Tqe_MenuHandler* m = MenuHandler();
    if (Tqe_SysButton* button = SystemButton(id); button != nullptr && m != nullptr)
      button->MouseLeftDown(0, m->MouseX, m->MouseY);
  };
}

}  // namespace xv::app
