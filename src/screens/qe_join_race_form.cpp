/*
 * Shows one registered window for tournament sign-up results. ShowRaceSignUp finds the window in
 * the registry or makes and registers it, then Show fills the two labels, begins the modal state
 * and queues the window for showing. Paint draws the background and the fixed captions, while the
 * account and password sit in child labels. CloseResult hides the window without destroying it, so
 * the next result reuses the same object.
 */
#include "screens/qe_join_race_form.h"

#include <memory>

#include "core/gbk_text.h"
#include "screens/screen_drawing.h"
#include "ui/qe_label.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::uint16_t kSignUpText = 2113;

Tqe_FixedLabel& AddSignUpLabel(Tqe_Form& form, std::int32_t left, std::int32_t top) {
  Tqe_FixedLabel& label = form.NewChild<Tqe_FixedLabel>();
  label.SetBounds(left, top, 128, 15);
  label.SetFontColor(kSignUpText);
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
  OKButton = &AddDialogButton<Tqe_DoCloseButton>(64, 100, "yes001");
  OKButton->OnClick = [this] { CloseResult(); };
  AccountLabel = &AddSignUpLabel(*this, 84, 54);
  PasswordLabel = &AddSignUpLabel(*this, 84, 76);
}

void Tqe_JoinRaceForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 30, Top + 18, "报名成功！请记好帐号密码"_gbk, LineLook(kSignUpText, 142, 0, 18));
  DrawSmallText(Left + 20, Top + 62, "比赛帐号 "_gbk, LineLook(kSignUpText, 160, 0, 18));
  DrawSmallText(Left + 20, Top + 84, "比赛密码 "_gbk, LineLook(kSignUpText, 160, 0, 18));
}

void Tqe_JoinRaceForm::Show(std::string_view account, std::string_view password) {
  AccountLabel->SetCaption(account);
  PasswordLabel->SetCaption(password);
  BeginModal();
  QueueShowing();
}

void Tqe_JoinRaceForm::CloseResult() {
  Tqe_MenuHandler* handler = MenuHandler();
  if (handler != nullptr) {
    handler->UnqueueShow(this);
    handler->SetWindowVisible(this, false);
  }
  EndModal();
  // Focus is released after EndModal; without a handler there is no focus or visibility to change,
  // yet the modal state still ends.
  if (handler != nullptr) handler->SetFocusControl(nullptr);
}

Tqe_JoinRaceForm* JoinRaceForm() {
  return dynamic_cast<Tqe_JoinRaceForm*>(WindowInstance(RegisteredWindow::MatchSignUp));
}

void ShowRaceSignUp(std::string_view account, std::string_view password) {
  Tqe_JoinRaceForm* form = JoinRaceForm();
  if (form == nullptr) {
    auto made = std::make_unique<Tqe_JoinRaceForm>();
    form = made.get();
    // The raw pointer is taken before the move, because made is empty afterwards; the registry
    // owns the window and the handler gets a plain pointer.
    SetWindowInstance(RegisteredWindow::MatchSignUp, std::move(made));
    if (Tqe_MenuHandler* handler = MenuHandler()) handler->AddWindow(form);
  }
  form->Show(account, password);
}

}  // namespace xv
