/*
 * Shows a modal warning window with an OK and a cancel button. The registry builds it through the
 * factory given in RegisterCastrateInfo and opens it with Show, which takes focus and modality. OK
 * runs Confirm, which hands over to the delete-role form; both buttons end in CloseCastrateInfo,
 * which takes the instance out of the registry and has it freed.
 */
#include "features/commands/mir_castrate_info.h"

#include <memory>

#include "core/gbk_text.h"
#include "resources/script_setting.h"
#include "screens/qe_delete_role_form.h"
#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/window_closing.h"

namespace xv {

using namespace xv::literals;

Tmir_CastrateInfo::Tmir_CastrateInfo() {
  SetBounds(300, 200, 274, 184);
  SetBorderWidth(8);
  Picture = MenuPicture("cwugon1");
  const bool simplified = IsSimplifiedMode(false);
  // The window keeps plain pointers to its two child buttons; the mode read above decides between
  // the pictures with and without the "s" ending.
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(45, 126, 48, 20);
  OkButton->Picture = MenuPicture(simplified ? "flw002s" : "flw002");
  OkButton->OnClick = [this] { Confirm(); };
  OkButton->SetVisible(true);
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(151, 126, 48, 20);
  CancelButton->Picture = MenuPicture(simplified ? "flw003s" : "flw003");
  CancelButton->OnClick = [] { CloseCastrateInfo(); };
  CancelButton->SetVisible(true);
}

void Tmir_CastrateInfo::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 65, Top + 60, "请慎重决定执行自宫后的后果及影响。"_gbk, LineLook(0x0841, 136, 0, 20));
}

void Tmir_CastrateInfo::PaintAndHitTest(PaintHandler& handler) {
  // A hidden window neither draws nor takes part in the hit test. Its own picture and text come
  // before the base form's pass.
  if (!Visible) return;
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

void Tmir_CastrateInfo::Show() {
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(this);
    handler->SetModal(true, this);
  }
}

void Tmir_CastrateInfo::Confirm() {
  Tqe_DeleteRoleForm& confirm = EnsureDeleteRoleForm();
  // Modality is given up before the confirmation is asked, so this window no longer holds it when
  // the other form takes over.
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  confirm.Ask(Tqe_DeleteRoleForm::kCastrationPurpose);
  // Must stay the last step: it gives this very window up to be freed, so no member may be touched
  // afterwards.
  CloseCastrateInfo();
}

void RegisterCastrateInfo() {
  RegisterWindowKind(RegisteredWindow::CastrateInfo,
                     {[] { return std::make_unique<Tmir_CastrateInfo>(); },
                      [](Tqe_GrBasic& window, std::int32_t, std::int32_t) { static_cast<Tmir_CastrateInfo&>(window).Show(); }});
}

void CloseCastrateInfo() { FreeClosedWindow(TakeWindowInstance(RegisteredWindow::CastrateInfo)); }

}  // namespace xv
