/*
 * Shows a modal list of names and lets the player arm the authorisation of another character.
 * Ensure makes the window and adds it to the menu handler, AddName fills the rows, and ShowModal
 * takes focus; the authorise button acts through PermitWorkerPorts, so the party test and the
 * cursor change are supplied from outside.
 */
#include "features/economy/mir_permit_worker_form.h"

#include <memory>

#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/screen_drawing.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"

namespace xv {
namespace {

using namespace xv::literals;

std::unique_ptr<Tmir_PermitWorkerForm>& PermitWorkerInstance() {
  static std::unique_ptr<Tmir_PermitWorkerForm> window;
  return window;
}

}  // namespace

PermitWorkerPorts& PermitWorkerPortSet() {
  static PermitWorkerPorts ports;
  return ports;
}

Tmir_PermitWorkerForm* PermitWorkerForm() { return PermitWorkerInstance().get(); }

Tmir_PermitWorkerForm::Tmir_PermitWorkerForm() {
  SetBounds(300, 200, 238, 200);
  SetBorderWidth(8);
  Picture = MenuPicture("add003");
  Visible = true;
  AuthoriseButton = &AddPictureButton(*this, 88, 158, 48, 20, LetteredPicture("home03", "home03s"));
  AuthoriseButton->OnClick = [this] { AuthoriseClick(); };
  CloseButton = &AddPictureButton(*this, 205, 0, 16, 16, MenuPicture("cls002"));
  CloseButton->OnClick = [] { CloseInstance(); };
}

// An existing window is returned as it is, with the names already added, so a second call does not
// start an empty list.
Tmir_PermitWorkerForm& Tmir_PermitWorkerForm::Ensure() {
  if (!PermitWorkerInstance()) {
    PermitWorkerInstance() = std::make_unique<Tmir_PermitWorkerForm>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(PermitWorkerInstance().get());
  }
  return *PermitWorkerInstance();
}

void Tmir_PermitWorkerForm::CloseInstance() {
  // Its buttons close it from inside: it is freed after the frame.
  FreeClosedWindow(std::move(PermitWorkerInstance()));
}

void Tmir_PermitWorkerForm::ShowModal() {
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    m->SetModal(true, this);
  }
}

// Being in a party gives a note and arms nothing; without an inParty port the test counts as no.
// The window closes in either case.
void Tmir_PermitWorkerForm::AuthoriseClick() {
  const PermitWorkerPorts& ports = PermitWorkerPortSet();
  if (ports.inParty && ports.inParty()) {
    AddStageNote("组队中 无法授权"_gbk, 0);
  } else if (ports.armAuthorise) {
    ports.armAuthorise();
  }
  CloseInstance();
}

void Tmir_PermitWorkerForm::Paint() { DrawMenuPicture(Picture, Left, Top, true); }

void Tmir_PermitWorkerForm::PaintAndHitTest(PaintHandler& handler) {
  Paint();
  DrawSmallText(Left + 63, Top + 22, "资源区授权人员"_gbk, TextLook{31, 0, 140, 16, true, 0});
  // Rows are 33 apart, so the third name is drawn at Top + 116. The width allows 9 per byte: a
  // 6-byte name gets 54.
  for (std::size_t i = 0; i < Names.size(); ++i)
    DrawSmallText(Left + 30, Top + 50 + 33 * static_cast<std::int32_t>(i), Names[i],
                  TextLook{2113, 0, 9 * static_cast<std::int32_t>(Names[i].size()), 16, true, 0});
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
