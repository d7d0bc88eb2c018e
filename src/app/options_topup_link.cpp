#include "app/options_topup_link.h"

#include <memory>

#include "app/agreement_window.h"
#include "client/game_command_line.h"
#include "client/qe_gameset.h"
#include "client/stage_services.h"
#include "core/xv_log.h"
#include "features/children/child_windows.h"
#include "features/commands/command_world.h"
#include "messages/event_ports.h"
#include "platform/web_browser.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/account_card_forms.h"
#include "windows/join_race_form.h"
#include "windows/new_info_form.h"
#include "windows/note_colours.h"
#include "windows/option_dialogs.h"
#include "windows/qe_chg_passwd_form.h"
#include "windows/qe_sys_form.h"
#include "windows/qr_code_manager.h"
#include "windows/recharge_forms.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/martial/effect_player.h"

namespace xv::app {
namespace {

// On the null platform no browser is started: the address a payment link would open goes to
// the log, where the end-to-end runs find it.
class LoggingWebBrowser final : public platform::WebBrowser {
 public:
  bool Open(std::string_view address) override {
    if (!platform::IsSafeWebAddress(address)) return false;
    LogInfo("web page opened: " + std::string(address));
    return true;
  }
};

constexpr int kArtEffectsOption = 71, kSystemMessagesOption = 83;

// A switch that is on, as the settings hold it; without settings the game's default (on).
bool OptionSwitchOn(int option) {
  const Tqe_GameSet* settings = GameSet();
  return settings == nullptr || settings->Options[static_cast<std::size_t>(option)] != 0;
}

}  // namespace

void ConnectOptionsAndTopUp(FormHooks& hooks, platform::Platform& platform) {
  const platform::Backend backend = platform.backend();
  hooks.showContract = [&platform](const std::filesystem::path& file) { return ShowAgreement(platform, file); };
  RegisterOptionDialogs();
  RegisterChgPasswdForm();
  RegisterRechargeForms();
  RegisterNewInfoForm();
  RegisterJoinRaceForm();
  RegisterAccountCardForms();
  RegisterNoteColourWindows();
  NoteFormServices().openNoteColours = [] { OpenNoteColours(); };
  // Two switches of the option dialog: "讯息开关" (option 83) is the system-message switch the
  // message window tests, "武功光影" (option 71) the display of the martial arts' effect pictures.
  NoteFormServices().systemMessagesOn = [] { return OptionSwitchOn(kSystemMessagesOption); };
  EffectPlayerLinkSet().effectsShown = [] { return OptionSwitchOn(kArtEffectsOption); };
  StageServices& stage = Services();
  stage.openCardTopUp = [] { OpenSaveMonthCardForm(); };
  stage.openRealNameWindow = [] { OpenRealNameRegistration(); };
  stage.closeRealNameWindow = [] { CloseRealNameRegistration(); };
  stage.refocusRealNameWindow = [] { RefocusRealNameRegistration(); };
  SysFormPorts& menu = SysFormPortSet();
  menu.openChangePassword = [] { OpenChgPasswdForm(); };
  menu.openChannels = [] { OpenChannelForm(); };
  menu.openDisplayMode = [] { OpenSpecialForm(); };
  menu.openNews = [] { OpenNewInfoForm(); };
  // The material filter is the child window's own-keep page; one child window at a time.
  OptionDialogPortSet().openMaterialFilter = [] {
    if (ChildMenu() == nullptr) OpenChildMenu(TOds_ChildMenu::kOwnKeepPage);
  };

  CommandMenuPortSet().openChannelHotKey = [] { OpenChannelHotKey(); };
  CommandMenuPortSet().channelCycles = [](int channel) { return ChannelHotKeyOn(channel); };
  CommandWorldPorts& commands = CommandWorldPortSet();
  commands.loginServer = [] { return Form1() != nullptr ? LoginServerNumber(Form1()->Launcher()) : 0; };
  commands.topUpFlags = [] { return TopUpFlags(); };
  RoleHookSet().renewPaymentPictures = [] { RenewPaymentPictures(); };
  hooks.freeQrManager = [] { FreeQrManager(); };
  // The top-up money button: a dialog already shown keeps its focus and buttons.
  EventPortSet().openTopUp = [] {
    if (const Tqe_GrBasic* shown = WindowInstance(RegisteredWindow::MonthCard); shown != nullptr && shown->Visible) return;
    OpenMonthCardForm();
  };
  // The option dialog turns modal again once the reconnection warning over it is closed.
  ServerListHooks().reconnectWarningClosed = [] {
    Tqe_MenuHandler* menus = MenuHandler();
    if (Tqe_SpecialForm* options = SpecialForm(); options != nullptr && options->Visible && menus != nullptr)
      menus->SetModal(true, options);
  };
  if (backend == platform::Backend::Null) platform::SetWebBrowser(std::make_unique<LoggingWebBrowser>());
}

}  // namespace xv::app
