// Tqe_SysForm: the system menu, ten picture buttons for the client's own functions (on-line time,
// news, chat channels, display mode, password change, the music, sound and on-screen chat
// switches, clearing the chat log, leaving the game). Each button hides the menu 250 ms after its
// press and then acts. One instance exists with the world stage.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "screens/qe_close_button.h"
#include "ui/qe_button.h"
#include "ui/qe_form.h"

namespace xv {

// The dialogs of other features that the menu opens (each made on first use, registered and
// opened), and the running battle's pending action; unset ports do nothing.
struct SysFormPorts {
  std::function<void()> openChangePassword;
  std::function<void()> openNews;
  std::function<void()> openChannels;
  std::function<void()> openDisplayMode;
  std::function<void()> cancelBattleAction;
};
SysFormPorts& SysFormPortSet();

// "累计上线时间：" with the hours and minutes of an on-line time in units of 75 seconds.
std::string OnlineTimeText(std::int64_t units);

class Tqe_SysForm final : public Tqe_Form {
 public:
  static constexpr int kButtons = 10;
  static constexpr std::int32_t kJailMap = 1802;
  static constexpr std::uint32_t kOnlineUnitSeconds = 75;

  Tqe_SysForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // The buttons' actions, by tag 0..9.
  void ShowOnlineTime();
  void OpenChangePassword();
  void OpenNews();
  void ToggleMusic();
  void OpenChannels();
  void ToggleSound();
  void ClearScreenChat();
  void OpenDisplayMode();
  void ToggleScreenChat();
  void AskQuit();
  // Yes leaves the game: the quit flag, the leave message, the connection and the main window.
  void OnQuitAnswer(bool yes, std::int32_t tag);
  // After every action and on the close button: a running battle drops its pending action.
  void OnCloseClick();

  std::array<Tqe_DoCloseButton*, kButtons> Buttons{};
  Tqe_CloseButton* CloseButton = nullptr;
};

// The world stage's instance (none outside it).
Tqe_SysForm* SysForm();
// The settings' on-screen chat switch applied to the message window (a switch left off keeps
// the chat hidden after a restart).
void ApplyScreenChatOption();
// The system menu is built hidden with the world stage's hidden windows; the system buttons
// reach it, the inventory and the command menu.
void ConnectSysForm();

}  // namespace xv
