/*
 * Collects two passwords in one dialog and turns them into the request that Purpose selects. Ask
 * resets the layout, wipes the inputs and shows the window; AskSkillDeletion first stores the
 * deletion and its callback. Confirm hands upper-cased copies to Send, which builds the message,
 * then wipes copies and inputs, closes the window and runs the callback last. The window comes
 * from the registry, or from a static fallback when the registry gives none.
 */
#include "screens/qe_delete_role_form.h"

#include <algorithm>
#include <array>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "core/gbk_text.h"
#include "screens/qe_control_form.h"
#include "screens/screen_drawing.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr int kAdvancedEntrySubCode = 5;
constexpr int kNpcSubCode = 16, kSeaZoneSubCode = 5;
constexpr char kMigrationCode = 49, kMigrationSubCode = 73;

// The form when no registry kind makes one (tests of the layers above, before the wiring).
std::unique_ptr<Tqe_DeleteRoleForm>& UnregisteredForm() {
  static std::unique_ptr<Tqe_DeleteRoleForm> form;
  return form;
}

// The bytes are overwritten before clear, because clear alone only resets the length and can leave
// the characters in the buffer.
void WipeText(Bytes& secret) {
  WipeBytes(secret.data(), secret.size());
  secret.clear();
}

void WipeAskInput(Tqe_PasswdEditor* input) {
  WipeText(input->Text);
  WipeText(input->DisplayText);
  input->Clear();
}

// A length byte, then the text.
Bytes CountedSecret(const Bytes& text) { return Bytes(1, static_cast<char>(text.size())) + text; }

// Both inputs are made at the same place, top 80. Layout moves the second one down, so it has to
// run before the window is shown.
Tqe_PasswdEditor& AddPasswordInput(Tqe_Form& form) {
  Tqe_PasswdEditor& e = form.NewChild<Tqe_PasswdEditor>();
  e.SetFontSize(0);
  e.SetMaxLength(10);
  e.FontColor = 0xFFE0;
  e.BackColor = 0;
  e.Picture = MenuPicture("yes003");
  e.CaretPicture = MenuPicture("crt007");
  e.SetBounds(48, 80, 132, 32);
  return e;
}

void FocusAskInput(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(widget);
}

}  // namespace

Tqe_DeleteRoleForm::Tqe_DeleteRoleForm() {
  SetBounds(250, 150, 254, 240);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add002");
  Password = &AddPasswordInput(*this);
  SecondPassword = &AddPasswordInput(*this);
  OKButton = &AddDialogButton<Tqe_ModalButton>(35, 186, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(148, 186, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
  // Enter on the first input only moves on to the second; Enter there confirms. Tab goes back and
  // forth between the two.
  Password->OnEnter = Password->OnTab = [this](std::uint16_t&, ShiftState) { FocusAskInput(SecondPassword); };
  SecondPassword->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  SecondPassword->OnTab = [this](std::uint16_t&, ShiftState) { FocusAskInput(Password); };
  Layout(false);
}

std::optional<std::string_view> Tqe_DeleteRoleForm::PromptOf(std::int32_t purpose) {
  switch (purpose) {
    case kDeleteCharacterPurpose: return "！！！删除角色将丧失所有资料(含物流中心物品)"_gbk;
    case kLeaveSchoolPurpose: return "你确定要背叛师门？"_gbk;
    case kSkillDeletionPurpose: return "删除技能"_gbk;
    case kCastrationPurpose: return "输入密暗码 按确定即执行自宫"_gbk;
    case kNpcPurpose:
    case kSeaZonePurpose:
    case kMigrationPurpose: return "请输入密码及暗码"_gbk;
    default: return std::nullopt;
  }
}

// Purpose 1 shifts the inputs down by 25 and the buttons by 10. Paint picks its caption heights by
// the same condition, so the two must change together: the first caption stays 10 above its input,
// at 70 for 80 and at 95 for 105.
void Tqe_DeleteRoleForm::Layout(bool firstPurpose) {
  Password->SetTop(firstPurpose ? 105 : 80);
  SecondPassword->SetTop(firstPurpose ? 159 : 134);
  OKButton->SetTop(firstPurpose ? 196 : 186);
  CancelButton->SetTop(firstPurpose ? 196 : 186);
}

void Tqe_DeleteRoleForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  const bool first = Purpose == kDeleteCharacterPurpose;
  const TextLook look = LineLook(2113, first ? 200 : 180, 0, 18);
  DrawSmallText(Left + (first ? 30 : 34), Top + (first ? 15 : 20), Prompt, look);
  DrawSmallText(Left + 34, Top + (first ? 95 : 70), "输入密码"_gbk, look);
  DrawSmallText(Left + 34, Top + (first ? 150 : 124), "输入暗码"_gbk, look);
}

// A cancelled window is used again, so the plain layout is restored and old input wiped before the
// new purpose takes effect. The callback and the deletion are not touched here, which lets
// AskSkillDeletion set them beforehand.
void Tqe_DeleteRoleForm::Ask(std::int32_t purpose) {
  Layout(false);
  WipeAskInput(Password);
  WipeAskInput(SecondPassword);
  Purpose = purpose;
  if (const auto prompt = PromptOf(purpose)) Prompt = Bytes(*prompt);
  if (purpose == kDeleteCharacterPurpose) Layout(true);
  ReleaseButtons();
  SetVisible(true);
  FocusAskInput(Password);
}

void Tqe_DeleteRoleForm::AskSkillDeletion(SkillDeletion deletion, std::function<void()> done) {
  deletion_ = std::move(deletion);
  done_ = std::move(done);
  Ask(kSkillDeletionPurpose);
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetModal(true, this);
}

// Without a stage or sender it returns with nothing queued, and Confirm still closes the window.
void Tqe_DeleteRoleForm::Send(const Bytes& p, const Bytes& s) {
  Tqe_StageCtrl* stage = StageCtrl();
  Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr;
  // The input fields hold at most 10 bytes; a longer text is never sent.
  if (sender == nullptr || p.size() > 0xFF || s.size() > 0xFF) return;
  Bytes body;
  switch (Purpose) {
    case kDeleteCharacterPurpose: sender->SendDeleteRole(p, s); break;
    case kLeaveSchoolPurpose:
    case kItemLeaveSchoolPurpose: sender->SendLeaveSchool(0, p, s); break;
    case kSkillDeletionPurpose:
      // Text and advanced entries are independent: an empty text sends no first request, and two
      // advanced entries give two stall commands, both carrying the passwords again. The body is
      // wiped after every round because the next one assigns a new value.
      if (!deletion_.text.empty()) sender->SendForgetLifeSkills(deletion_.kind, p, s, deletion_.text);
      for (const Bytes& entry : deletion_.advancedEntries) {
        body = CountedSecret(p) + CountedSecret(s) + entry;
        sender->SendStallCommand(kAdvancedEntrySubCode, body);
        WipeText(body);
      }
      break;
    case kCastrationPurpose: sender->SendPasswordConfirm152(p, s); break;
    case kNpcPurpose:
      body = CountedSecret(p) + CountedSecret(s);
      sender->SendCmd163(kNpcSubCode, body);
      break;
    case kSeaZonePurpose:
      // Here the second password has no length byte and runs to the end of the body: "AB" and
      // "CDE" give 02 41 42 43 44 45.
      body = CountedSecret(p) + s;
      sender->SendChildCommand(kSeaZoneSubCode, body);
      break;
    case kMigrationPurpose:
      // The target follows the two counted passwords without a length of its own, so it must stay
      // last. It is cleared after queuing, and another migration needs it set again.
      body = Bytes{kMigrationCode, kMigrationSubCode} + CountedSecret(p) + CountedSecret(s) + MigrationTarget;
      stage->Commute().QueueMessage(body);
      MigrationTarget.clear();
      break;
    default: break;
  }
  WipeText(body);
}

void Tqe_DeleteRoleForm::Confirm() {
  // Only single-byte letters change, so the bytes of double-byte characters reach the request as
  // typed.
  Bytes p = ChatUpperCase(Password->Text), s = ChatUpperCase(SecondPassword->Text);
  Send(p, s);
  WipeText(p);
  WipeText(s);
  WipeAskInput(Password);
  WipeAskInput(SecondPassword);
  Password->Text = Bytes(kPasswordFiller);
  SecondPassword->Text = Bytes(kSecondFiller);
  deletion_ = {};
  // The callback moves to a local variable because the window may be given up for freeing before
  // it runs; after that point no member may be used.
  std::function<void()> done = std::move(done_);
  done_ = nullptr;
  EndModal();
  SetVisible(false);
  // Freed after OK: the next ask makes a fresh window.
  if (WindowInstance(RegisteredWindow::DeleteRoleConfirm) == this) {
    if (std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::DeleteRoleConfirm))
      if (Tqe_MenuHandler* m = MenuHandler()) m->QueueFree(std::move(self));
  }
  if (done) done();
}

void Tqe_DeleteRoleForm::Cancel() {
  // The callback is dropped without being called, so whoever asked gets no notice of a cancel.
  done_ = nullptr;
  deletion_ = {};
  WipeAskInput(Password);
  WipeAskInput(SecondPassword);
  EndModal();
  SetVisible(false);
}

// Gives null while neither the registry nor the fallback holds a window; EnsureDeleteRoleForm
// makes one instead.
Tqe_DeleteRoleForm* DeleteRoleForm() {
  if (auto* form = dynamic_cast<Tqe_DeleteRoleForm*>(WindowInstance(RegisteredWindow::DeleteRoleConfirm))) return form;
  return UnregisteredForm().get();
}

Tqe_DeleteRoleForm& EnsureDeleteRoleForm() {
  if (auto* form = dynamic_cast<Tqe_DeleteRoleForm*>(EnsureWindow(RegisteredWindow::DeleteRoleConfirm))) return *form;
  if (!UnregisteredForm()) {
    UnregisteredForm() = std::make_unique<Tqe_DeleteRoleForm>();
    // The handler gets a plain pointer; the static owner keeps the window.
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(UnregisteredForm().get());
  }
  return *UnregisteredForm();
}

void RegisterDeleteRoleForm() {
  RegisterWindowKind(RegisteredWindow::DeleteRoleConfirm,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<Tqe_DeleteRoleForm>(); },
                      [](Tqe_GrBasic& window, std::int32_t purpose, std::int32_t) {
                        // The cast relies on the factory above making no other type. The second
                        // number of the open call is ignored.
                        static_cast<Tqe_DeleteRoleForm&>(window).Ask(purpose);
                      }});
}

}  // namespace xv
