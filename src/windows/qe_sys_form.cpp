/*
 * Builds the in-game system menu, a hidden window with two columns of buttons, and carries out
 * what each button asks for. A click runs the method bound from the button table; it changes a
 * setting, calls a port that other code fills in, or opens a dialog, and then ends in the shared
 * close handler. ConnectSysForm must run before the world stage is built, because it registers the
 * callbacks that create and destroy the single instance. It also gives the system buttons their
 * open and hide actions for this menu and five other windows.
 */
#include "windows/qe_sys_form.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "client/msg_sender.h"
#include "client/qe_gameset.h"
#include "client/qe_stage.h"
#include "client/stage_parts.h"
#include "client/stage_services.h"
#include "core/battle_presence.h"
#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/qe_command_form.h"
#include "screens/qe_note_form.h"
#include "screens/qe_sys_button.h"
#include "screens/screen_drawing.h"
#include "screens/shared_dialogs.h"
#include "ui/qe_menu_handler.h"
#include "ui/weak_handle.h"
#include "windows/qe_info_form.h"
#include "windows/qe_info_form2.h"
#include "windows/qe_item_form.h"
#include "windows/qe_wugon_form.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"

namespace xv {
namespace {

using namespace xv::literals;

// One row per button: two picture names, of which the constructor uses one, and the method a click
// runs. The row's position is the button's tag, so moving a row also moves the button on screen.
struct SysFormButton {
  std::string_view simplified, picture;
  void (Tqe_SysForm::*action)();
};
// By tag: even tags in the left column, odd in the right.
constexpr std::array<SysFormButton, Tqe_SysForm::kButtons> kSysFormButtons{{
    {"add031s", "sys002", &Tqe_SysForm::ShowOnlineTime},
    {"add037s", "sys008", &Tqe_SysForm::OpenChangePassword},
    {"add033s", "sys004", &Tqe_SysForm::OpenNews},
    {"add039s", "sys010", &Tqe_SysForm::ToggleMusic},
    {"add035s", "sys006", &Tqe_SysForm::OpenChannels},
    {"add036s", "sys007", &Tqe_SysForm::ToggleSound},
    {"add032s", "sys003", &Tqe_SysForm::ClearScreenChat},
    {"add040s", "sys011", &Tqe_SysForm::OpenDisplayMode},
    {"add034s", "sys005", &Tqe_SysForm::ToggleScreenChat},
    {"add038s", "sys009", &Tqe_SysForm::AskQuit},
}};

// Sole owner of the menu. The pointer is empty until the stage part builds the form and again
// after teardown, so callers must expect null.
std::unique_ptr<Tqe_SysForm>& SysFormInstance() {
  static std::unique_ptr<Tqe_SysForm> form;
  return form;
}

void SysFormNote(std::string_view text) { AddStageNote(text, 0); }

// A port nobody has set is skipped, so its button just closes without an error.
void RunSysFormPort(const std::function<void()>& port) {
  if (port) port();
}

// The message window's two chat display flags go together.
void SetScreenChatShown(bool on) {
  if (Tqe_NoteForm* note = NoteForm()) note->Framed = note->LogVisible = on;
}

// Accepts a null window, so callers can pass the result of a lookup without checking it first.
void QueueSysWindowHidden(Tqe_GrBasic* window) {
  if (Tqe_MenuHandler* m = MenuHandler(); m != nullptr && window != nullptr) m->QueueHide(window);
}

}  // namespace

SysFormPorts& SysFormPortSet() {
  static SysFormPorts ports;
  return ports;
}

// Negative counts are treated as zero, and the multiplication is done in 64 bits. Leftover seconds
// are dropped: a total of 3725 seconds gives 3725 / 3600 = 1 hour and 125 / 60 = 2 minutes.
std::string OnlineTimeText(std::int64_t units) {
  const std::int64_t s = std::max<std::int64_t>(units, 0) * Tqe_SysForm::kOnlineUnitSeconds;
  return std::string("累计上线时间："_gbk) + std::to_string(s / 3600) + std::string("小时"_gbk) +
         std::to_string(s % 3600 / 60) + std::string("分"_gbk);
}

Tqe_SysForm::Tqe_SysForm() {
  SetBounds(150, 30, 523, 458);
  BorderWidth = 0;
  TitleHeight = 0;
  Picture = MenuPicture("sys001");
  // Read once per construction, so the pictures chosen below follow the mode in force when the
  // form was built.
  const bool simplified = IsSimplifiedMode(false);
  for (int tag = 0; tag < kButtons; ++tag) {
    const SysFormButton& b = kSysFormButtons[static_cast<std::size_t>(tag)];
    auto& button = NewChild<Tqe_DoCloseButton>();
    button.Id = tag;
    // Rows are 57 pixels apart and tag / 2 is the row. Tag 5 is odd, so it sits in the right
    // column at x 282, on row 2 at y 103 + 114 = 217.
    button.SetBounds(tag % 2 == 0 ? 100 : 282, 103 + 57 * (tag / 2), 140, 30);
    button.Picture = MenuPicture(simplified ? b.simplified : b.picture);
    button.OnClick = BoundTo(this, b.action);
    Buttons[static_cast<std::size_t>(tag)] = &button;
  }
  CloseButton = &NewChild<Tqe_CloseButton>();
  CloseButton->Picture = MenuPicture("cls002");
  CloseButton->SetBounds(432, 70, 16, 16);
  CloseButton->OnClick = BoundTo(this, &Tqe_SysForm::OnCloseClick);
  // The form starts hidden; the SystemMenu action registered below brings it up.
  SetVisible(false);
}

void Tqe_SysForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_SysForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

// Every button action ends here as well as the close button. Its only effect is in battle, where
// it cancels the pending battle action; outside battle it does nothing.
void Tqe_SysForm::OnCloseClick() {
  if (BattleExists()) RunSysFormPort(SysFormPortSet().cancelBattleAction);
}

void Tqe_SysForm::ShowOnlineTime() {
  // Without a stage the count is taken as 0, and the message still appears.
  const Tqe_StageCtrl* stage = StageCtrl();
  ShowStageMessage(OnlineTimeText(stage != nullptr ? stage->HunterValue : 0));
  OnCloseClick();
}

void Tqe_SysForm::OpenChangePassword() {
  // The port is refused only when the player's own character is known to be on the jail map. If
  // the manager or the character is missing, the request goes through.
  const Tqe_ManManager* men = ManManager();
  if (men != nullptr && men->OwnMan != nullptr && men->OwnMan->MapId == kJailMap)
    SysFormNote("狱中不能使用任何指令"_gbk);
  else
    RunSysFormPort(SysFormPortSet().openChangePassword);
  OnCloseClick();
}

void Tqe_SysForm::OpenNews() {
  RunSysFormPort(SysFormPortSet().openNews);
  OnCloseClick();
}

void Tqe_SysForm::OpenChannels() {
  RunSysFormPort(SysFormPortSet().openChannels);
  OnCloseClick();
}

void Tqe_SysForm::OpenDisplayMode() {
  RunSysFormPort(SysFormPortSet().openDisplayMode);
  OnCloseClick();
}

void Tqe_SysForm::ToggleMusic() {
  if (Tqe_GameSet* settings = GameSet()) {
    // The setter takes the flipped value, and the note then reads the setting back, so the text
    // reports what was actually stored.
    settings->SetMusicOn(settings->MusicOn != 0 ? 0 : 1);
    SysFormNote(settings->MusicOn != 0 ? "音乐打开"_gbk : "音乐关闭"_gbk);
  }
  OnCloseClick();
}

void Tqe_SysForm::ToggleSound() {
  if (Tqe_GameSet* settings = GameSet()) {
    settings->SetSoundOn(settings->Options[kOptionSound] != 0 ? 0 : 1);
    SysFormNote(settings->Options[kOptionSound] != 0 ? "音效打开"_gbk : "音效关闭"_gbk);
  }
  OnCloseClick();
}

void Tqe_SysForm::ToggleScreenChat() {
  if (Tqe_GameSet* settings = GameSet()) {
    // A reference into the options array, so the flip is written straight to the setting. No
    // setter is involved here, which is why the message window's flags must be updated separately
    // below.
    std::uint8_t& option = settings->Options[kOptionScreenChat];
    option = option != 0 ? 0 : 1;
    SysFormNote(option != 0 ? "荧幕对话打开"_gbk : "荧幕对话关闭"_gbk);
    SetScreenChatShown(option != 0);
  }
  OnCloseClick();
}

void Tqe_SysForm::ClearScreenChat() {
  if (Tqe_NoteForm* note = NoteForm()) note->ClearLog();
  SysFormNote("荧幕对话清除"_gbk);
  OnCloseClick();
}

void Tqe_SysForm::AskQuit() {
  // The answer may come after the world stage freed the menu.
  if (Tqe_OKCancelForm* ask = OKCancelForm()) ask->AskWithTag("确定要离开游戏？"_gbk, 0, BoundTo(this, &Tqe_SysForm::OnQuitAnswer));
  OnCloseClick();
}

// Runs when the quit question is answered. A refusal, or a stage that has gone in the meantime,
// leaves everything unchanged.
void Tqe_SysForm::OnQuitAnswer(bool yes, std::int32_t) {
  Tqe_StageCtrl* stage = StageCtrl();
  if (!yes || stage == nullptr) return;
  // The close that follows is a game left, not a lost connection to resume.
  stage->QuitRequested = true;
  // The server is told before the stage quits. With no sender the message is skipped and the game
  // still closes.
  if (Tqe_MsgSender* sender = stage->MsgSender()) sender->SendQuit();
  stage->QuitWithoutMessage();
}

Tqe_SysForm* SysForm() { return SysFormInstance().get(); }

void ApplyScreenChatOption() {
  // On is the window's own look; only a switch left off is carried over.
  if (const Tqe_GameSet* settings = GameSet(); settings != nullptr && settings->Options[kOptionScreenChat] == 0)
    SetScreenChatShown(false);
}

void ConnectSysForm() {
  RegisterStagePart(StagePart::WorldHiddenWindows,
                    {[](Tqe_StageCtrl&) {
                       // The form is stored before it is added, since the menu handler is given a
                       // plain pointer to it while ownership stays here.
                       SysFormInstance() = std::make_unique<Tqe_SysForm>();
                       if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(SysFormInstance().get());
                     },
                     [](Tqe_StageCtrl&) {
                       if (!SysFormInstance()) return;
                       // Must come before the reset, or the handler would be left with a pointer
                       // to a destroyed window.
                       if (Tqe_MenuHandler* m = MenuHandler()) m->RemoveWindow(SysFormInstance().get());
                       SysFormInstance().reset();
                     }});
  // Each entry pairs an open action with a hide action. The lambdas capture nothing and look their
  // window up on every call, so they stay valid when a window is destroyed and rebuilt, and do
  // nothing while it does not exist.
  SysButtonWindows& set = SysButtonWindowSet();
  set[SysWindow::SystemMenu] = {[] {
                                  if (Tqe_SysForm* form = SysForm()) BringWindowToFront(*form, false);
                                },
                                [] { QueueSysWindowHidden(SysForm()); }};
  set[SysWindow::CommandMenu] = {[] {
                                   if (Tqe_CommandForm* menu = CommandFormIfMade()) BringWindowToFront(*menu, false);
                                 },
                                 [] { QueueSysWindowHidden(CommandFormIfMade()); }};
  set[SysWindow::Inventory] = {[] {
                                 if (Tqe_ItemForm* form = InventoryForm()) form->Open();
                               },
                               [] { QueueSysWindowHidden(InventoryForm()); }};
  set[SysWindow::MartialArts] = {[] {
                                   if (Tqe_WugonForm* form = WugonForm()) form->Open();
                                 },
                                 [] { QueueSysWindowHidden(WugonForm()); }};
  set[SysWindow::CharacterSheet] = {[] {
                                      if (Tqe_InfoForm* form = InfoForm()) form->Open();
                                    },
                                    [] { QueueSysWindowHidden(InfoForm()); }};
  set[SysWindow::MerchantSheet] = {[] {
                                     if (Tqe_InfoForm2* form = InfoForm2()) form->Open();
                                   },
                                   [] { QueueSysWindowHidden(InfoForm2()); }};
  // Lets the inventory ask for the other system windows to be hidden while it stays up itself.
  InventoryPortSet().hideOtherOwnWindows = [] { HideSysWindowsExcept(SysWindow::Inventory); };
}

}  // namespace xv
