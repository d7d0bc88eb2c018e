#include "screens/qe_delete_role_form.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "core/xv_log.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

constexpr int kAdvancedEntrySubCode = 5;

// The form when no registry kind makes one (tests of the layers above, before the wiring).
std::unique_ptr<Tqe_DeleteRoleForm>& UnregisteredForm() {
  static std::unique_ptr<Tqe_DeleteRoleForm> form;
  return form;
}

void WipeText(Bytes& secret) {
  std::fill(secret.begin(), secret.end(), '\0');
  secret.clear();
}

}  // namespace

Tqe_DeleteRoleForm::Tqe_DeleteRoleForm() {
  SetBounds(250, 180, 300, 200);
  Picture = MenuPicture("ash004");
  const auto editor = [this](std::int32_t y) {
    Tqe_PasswdEditor& e = NewChild<Tqe_PasswdEditor>();
    e.SetBounds(110, y, 150, 24);
    e.SetMaxLength(16);
    e.Enabled = true;
    return &e;
  };
  Password = editor(60);
  SecondPassword = editor(95);
  Tqe_Button& ok = NewChild<Tqe_Button>();
  ok.SetBounds(60, 150, 48, 20);
  ok.Picture = LetteredPicture("flw002");
  ok.OnClick = [this] { Confirm(); };
  Tqe_Button& cancel = NewChild<Tqe_Button>();
  cancel.SetBounds(180, 150, 48, 20);
  cancel.Picture = LetteredPicture("flw003");
  cancel.OnClick = [this] { Cancel(); };
}

void Tqe_DeleteRoleForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  DrawSmallText(Left + 30, Top + 20, "删除技能"_gbk, LineLook(0xFFE0, 240));
  DrawSmallText(Left + 30, Top + 64, "密码"_gbk, LineLook(0xFFFF, 80));
  DrawSmallText(Left + 30, Top + 99, "二级密码"_gbk, LineLook(0xFFFF, 80));
}

void Tqe_DeleteRoleForm::PaintAndHitTest(PaintHandler& handler) { PaintWindow(handler); }

void Tqe_DeleteRoleForm::AskSkillDeletion(SkillDeletion deletion, std::function<void()> done) {
  Purpose = kSkillDeletionPurpose;
  deletion_ = std::move(deletion);
  done_ = std::move(done);
  Password->Clear();
  SecondPassword->Clear();
  SetVisible(true);
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(Password);
    m->SetModal(true, this);
  }
}

void Tqe_DeleteRoleForm::Confirm() {
  if (Purpose == kSkillDeletionPurpose) {
    Bytes p = ChatUpperCase(Password->Text), q = ChatUpperCase(SecondPassword->Text);
    Tqe_StageCtrl* stage = StageCtrl();
    if (Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr; sender && p.size() <= 0xFF && q.size() <= 0xFF) {
      if (!deletion_.text.empty()) sender->SendForgetLifeSkills(deletion_.kind, p, q, deletion_.text);
      for (const Bytes& entry : deletion_.advancedEntries) {
        Bytes body = Bytes(1, static_cast<char>(p.size())) + p + Bytes(1, static_cast<char>(q.size())) + q + entry;
        sender->SendStallCommand(kAdvancedEntrySubCode, body);
        WipeText(body);
      }
    }
    WipeText(p);
    WipeText(q);
  }
  std::function<void()> done = std::move(done_);
  Finish();
  if (done) done();
}

void Tqe_DeleteRoleForm::Cancel() {
  done_ = nullptr;
  Finish();
}

void Tqe_DeleteRoleForm::Finish() {
  WipeText(Password->Text);
  WipeText(SecondPassword->Text);
  deletion_ = {};
  SetVisible(false);
  if (Tqe_MenuHandler* m = MenuHandler(); m && m->ModalWindow == this) m->SetModal(false, this);
}

Tqe_DeleteRoleForm* DeleteRoleForm() {
  if (auto* form = dynamic_cast<Tqe_DeleteRoleForm*>(WindowInstance(RegisteredWindow::DeleteRoleConfirm))) return form;
  return UnregisteredForm().get();
}

Tqe_DeleteRoleForm& EnsureDeleteRoleForm() {
  if (auto* form = dynamic_cast<Tqe_DeleteRoleForm*>(EnsureWindow(RegisteredWindow::DeleteRoleConfirm))) return *form;
  if (!UnregisteredForm()) {
    UnregisteredForm() = std::make_unique<Tqe_DeleteRoleForm>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(UnregisteredForm().get());
  }
  return *UnregisteredForm();
}

void RegisterDeleteRoleForm() {
  RegisterWindowKind(RegisteredWindow::DeleteRoleConfirm,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<Tqe_DeleteRoleForm>(); },
                      [](Tqe_GrBasic&, std::int32_t a, std::int32_t b) {
                        // The purposes other than the skill deletion are not built yet.
                        LogInfo("RegisteredWindow(" + std::to_string(static_cast<int>(RegisteredWindow::DeleteRoleConfirm)) +
                                ").Open(" + std::to_string(a) + ", " + std::to_string(b) + ")");
                      }});
}

}  // namespace xv
