/*
 * Edits one line of text in a modal form and reports the result through a callback. EditText
 * stores the callback and shows the form; OK, Enter and Cancel all end in Finish, which hides the
 * form, releases the modal state and answers once.
 */
#include "windows/qe_edit_org_rule.h"

#include <utility>

#include "screens/screen_drawing.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/qe_menu_handler.h"

namespace xv {

Tqe_EditOrgRule::Tqe_EditOrgRule(std::uint8_t mode) : Mode(mode) {
  SetBounds(100, 250, 600, 100);
  Picture = MenuPicture("amuse21");
  Editor = &NewChild<Tqe_Editor>();
  Editor->SetBounds(20, 40, 560, 16);
  Editor->SetMaxLength(kRuleBytes);
  Editor->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  OkButton = &NewChild<Tqe_Button>();
  OkButton->SetBounds(220, 70, 48, 20);
  OkButton->Picture = MenuPicture("yes001");
  OkButton->OnClick = [this] { Confirm(); };
  CancelButton = &NewChild<Tqe_Button>();
  CancelButton->SetBounds(330, 70, 48, 20);
  CancelButton->Picture = MenuPicture("yes002");
  CancelButton->OnClick = [this] { Cancel(); };
  SetVisible(false);
}

void Tqe_EditOrgRule::EditText(std::string_view text, Answer answer) {
  // A callback still pending from an earlier call is replaced without being answered.
  answer_ = std::move(answer);
  Editor->SetText(text);
  SetVisible(true);
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->SetFocusControl(Editor);
    handler->SetModal(true, this);
  }
}

void Tqe_EditOrgRule::Confirm() { Finish(true); }
void Tqe_EditOrgRule::Cancel() { Finish(false); }

void Tqe_EditOrgRule::Finish(bool ok) {
  SetVisible(false);
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->SetModal(false, this);
  // The callback is taken out before it runs, so it may call EditText again without its new answer
  // being cleared afterwards. The explicit null is needed because a moved-from std::function has
  // no specified state.
  Answer answer = std::move(answer_);
  answer_ = nullptr;
  if (answer) answer(ok, Editor->Text);
}

void Tqe_EditOrgRule::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tqe_EditOrgRule::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  if (ScreenRect().Contains(handler.PaintMouseX(), handler.PaintMouseY())) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
