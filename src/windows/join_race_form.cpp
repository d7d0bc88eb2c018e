/*
 * Shows the account and password of a successful tournament sign-up in a modal window.
 * RegisterJoinRaceForm ties the window's kind to its maker and fills the contest port; a call
 * through that port reaches ShowJoinRaceResult, which makes or finds the window and has Show fill
 * its labels. The OK button ends it through CloseResult.
 */
#include "windows/join_race_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "messages/contest_ports.h"
#include "screens/screen_drawing.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kTextColour = 2113;

// The form owns the label as its child; the returned reference is only for filling it later.
Tqe_FixedLabel& AddTextLabel(Tqe_JoinRaceForm& form, std::int32_t left, std::int32_t top) {
  Tqe_FixedLabel& label = form.NewChild<Tqe_FixedLabel>();
  label.SetBounds(left, top, 128, 15);
  label.SetFontColor(kTextColour);
  label.SetBackColor(0);
  label.SetVisible(true);
  return label;
}

}  // namespace

Tqe_JoinRaceForm::Tqe_JoinRaceForm() {
  SetBounds(300, 200, 196, 144);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add004");
  BytesPerLine = 20;
  OKButton = &AddDialogButton<Tqe_DoCloseButton>(64, 100, "yes001");
  OKButton->OnClick = [this] { CloseResult(); };
  AccountLabel = &AddTextLabel(*this, 84, 54);
  PasswordLabel = &AddTextLabel(*this, 84, 76);
}

// Only the fixed texts are drawn here; the two values appear through their labels.
void Tqe_JoinRaceForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 30, Top + 18, "报名成功！请记好帐号密码"_gbk, LineLook(kTextColour, 142, 0, 18));
  DrawSmallText(Left + 20, Top + 62, "比赛帐号 "_gbk, LineLook(kTextColour, 160, 0, 18));
  DrawSmallText(Left + 20, Top + 84, "比赛密码 "_gbk, LineLook(kTextColour, 160, 0, 18));
}

void Tqe_JoinRaceForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

void Tqe_JoinRaceForm::Show(std::string_view account, std::string_view password) {
  AccountLabel->SetCaption(account);
  PasswordLabel->SetCaption(password);
  BeginModal();
  QueueShowing();
}

void Tqe_JoinRaceForm::CloseResult() {
  Close();
  // Clears the focus so that keys do not keep going to the closed window.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetFocusControl(nullptr);
}

void ShowJoinRaceResult(std::string_view account, std::string_view password) {
  // The registry hands back a general window, so the cast checks its type; if it fails, nothing is
  // shown.
  if (auto* form = dynamic_cast<Tqe_JoinRaceForm*>(EnsureWindow(RegisteredWindow::SignUpResult)))
    form->Show(account, password);
}

void RegisterJoinRaceForm() {
  RegisterWindowKind(RegisteredWindow::SignUpResult,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<Tqe_JoinRaceForm>(); }, nullptr});
  ContestPortSet().showSignUpResult = ShowJoinRaceResult;
}

}  // namespace xv
