/*
 * Runs the dialog that changes an account password. Open wipes the four inputs and focuses the
 * first; Tab and Enter lead through them, and Confirm checks the new password, queues the request,
 * wipes the inputs and gives the window up to be freed. The inputs are told apart by index alone:
 * current, new, new again, second password. The window registry owns the instance, and typed text
 * is overwritten in the editors as well as in the working copies.
 */
#include "windows/qe_chg_passwd_form.h"

#include <algorithm>
#include <memory>

#include "client/msg_sender.h"
#include "client/qe_stage.h"
#include "client/secret_text.h"
#include "client/stage_services.h"
#include "core/gbk_text.h"
#include "screens/login_rules.h"
#include "screens/screen_drawing.h"
#include "screens/typed_text_rules.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

using namespace xv::literals;

constexpr std::int32_t kChgInputY[Tqe_ChgPasswdForm::kInputs] = {32, 86, 140, 194};
constexpr std::string_view kChgLabels[Tqe_ChgPasswdForm::kInputs] = {"输入旧密码"_gbk, "输入新密码"_gbk,
                                                                      "确认新密码"_gbk, "输入暗码"_gbk};
// Each label stands 12 pixels above its input, 20 against 32 for the first, and rows are 54 apart;
// a change to one table needs the same change in the other.
constexpr std::int32_t kChgLabelY[Tqe_ChgPasswdForm::kInputs] = {20, 74, 128, 182};

// The bytes are overwritten before Clear because clearing a string may only reset its length and
// leave the old characters in its buffer. DisplayText is a second buffer and gets the same
// treatment.
void WipeChgInput(Tqe_PasswdEditor* input) {
  WipeBytes(input->Text.data(), input->Text.size());
  WipeBytes(input->DisplayText.data(), input->DisplayText.size());
  input->Clear();
}

void ChgNote(std::string_view text) { AddStageNote(text, 0); }

void FocusChgInput(Tqe_GrBasic* widget) {
  if (Tqe_MenuHandler* m = MenuHandler()) m->SetFocusControl(widget);
}

// Upper-cased and wiped when it goes.
struct ChgSecret {
  explicit ChgSecret(std::string_view typed) : text(UpperCaseTyped(typed)) {}
  // Running in the destructor, the wipe covers every way out of Confirm, the early returns for a
  // refused password included.
  ~ChgSecret() { WipeBytes(text.data(), text.size()); }
  ChgSecret(const ChgSecret&) = delete;
  ChgSecret& operator=(const ChgSecret&) = delete;
  Bytes text;
};

}  // namespace

Tqe_ChgPasswdForm::Tqe_ChgPasswdForm() {
  SetBounds(190, 120, 254, 300);
  SetBorderWidth(8);
  LoadBorderStyle3();
  Picture = MenuPicture("add007");
  for (int k = 0; k < kInputs; ++k) {
    Tqe_PasswdEditor& input = NewChild<Tqe_PasswdEditor>();
    input.SetFontSize(0);
    input.SetMaxLength(10);
    input.FontColor = 0xFFE0;
    input.BackColor = 0;
    input.Picture = MenuPicture("yes003");
    input.CaretPicture = MenuPicture("crt007");
    input.SetBounds(48, kChgInputY[k], 132, 32);
    Inputs[static_cast<std::size_t>(k)] = &input;
  }
  // A second loop, since each handler captures a pointer to the next input and all four must exist
  // first. The remainder makes Tab go round, from input 3 back to 0; Enter does not go round, as
  // on the last input it confirms.
  for (int k = 0; k < kInputs; ++k) {
    Tqe_PasswdEditor* next = Inputs[static_cast<std::size_t>((k + 1) % kInputs)];
    Inputs[static_cast<std::size_t>(k)]->OnTab = [next](std::uint16_t&, ShiftState) { FocusChgInput(next); };
    if (k + 1 < kInputs)
      Inputs[static_cast<std::size_t>(k)]->OnEnter = [next](std::uint16_t&, ShiftState) { FocusChgInput(next); };
  }
  Inputs[kInputs - 1]->OnEnter = [this](std::uint16_t&, ShiftState) { Confirm(); };
  OKButton = &AddDialogButton<Tqe_Button>(35, 242, "yes001");
  OKButton->OnClick = [this] { Confirm(); };
  CancelButton = &AddDialogButton<Tqe_ModalButton>(148, 242, "yes002");
  CancelButton->OnClick = [this] { Cancel(); };
}

void Tqe_ChgPasswdForm::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  for (int k = 0; k < kInputs; ++k)
    DrawSmallText(Left + 34, Top + kChgLabelY[k], kChgLabels[k], LineLook(2113, 96, 0, 18));
}

void Tqe_ChgPasswdForm::Open() {
  for (Tqe_PasswdEditor* input : Inputs) WipeChgInput(input);
  ReleaseButtons();
  SetVisible(true);
  FocusChgInput(Inputs[0]);
}

// Wipes only: the window is not freed here, so without this the typed passwords would stay in its
// inputs.
void Tqe_ChgPasswdForm::Cancel() {
  for (Tqe_PasswdEditor* input : Inputs) WipeChgInput(input);
}

void Tqe_ChgPasswdForm::Confirm() {
  const ChgSecret current(Inputs[0]->Text), fresh(Inputs[1]->Text), again(Inputs[2]->Text), second(Inputs[3]->Text);
  // A refusal clears just the two new entries, so the current and second passwords need not be
  // typed again.
  const auto clearNew = [this] {
    WipeChgInput(Inputs[1]);
    WipeChgInput(Inputs[2]);
  };
  // Only the new password is tested for printable ASCII; a GBK lead byte such as 0xC3 is 195 and
  // fails. An empty text passes all_of and is left to the next check.
  if (!std::all_of(fresh.text.begin(), fresh.text.end(),
                   [](char c) { return static_cast<std::uint8_t>(c) >= 32 && static_cast<std::uint8_t>(c) <= 126; })) {
    ChgNote("密码请用英文字母或数字"_gbk);
    return clearNew();
  }
  // An empty or short new password would lock the account out of the set-passwords rule that
  // every other password screen keeps: refused like a mistyped one.
  if (fresh.text != again.text || !FitsPasswordRule(fresh.text)) {
    ChgNote("新密码输入错误"_gbk);
    return clearNew();
  }
  Tqe_StageCtrl* stage = StageCtrl();
  if (Tqe_MsgSender* sender = stage ? stage->MsgSender() : nullptr)
    sender->SendChangePasswords(current.text, fresh.text, second.text);
  for (Tqe_PasswdEditor* input : Inputs) WipeChgInput(input);
  // Freed once confirmed: the next change makes a fresh window.
  if (Tqe_MenuHandler* m = MenuHandler()) {
    // Ownership leaves the registry for the handler's queue instead of ending here, because this
    // method still runs on the object. Nothing below may touch a member; the ChgSecret locals are
    // on the stack and wipe themselves on return.
    if (std::unique_ptr<Tqe_GrBasic> self = TakeWindowInstance(RegisteredWindow::ChangePassword)) {
      self->SetVisible(false);
      m->QueueFree(std::move(self));
    }
  }
}

// Looks the window up, where OpenChgPasswdForm goes through EnsureWindow. The cast gives null when
// there is no instance, so callers must check.
Tqe_ChgPasswdForm* ChgPasswdForm() {
  return dynamic_cast<Tqe_ChgPasswdForm*>(WindowInstance(RegisteredWindow::ChangePassword));
}

void OpenChgPasswdForm() {
  if (auto* form = dynamic_cast<Tqe_ChgPasswdForm*>(EnsureWindow(RegisteredWindow::ChangePassword))) form->Open();
}

void RegisterChgPasswdForm() {
  RegisterWindowKind(RegisteredWindow::ChangePassword,
                     {[]() -> std::unique_ptr<Tqe_GrBasic> { return std::make_unique<Tqe_ChgPasswdForm>(); },
                      [](Tqe_GrBasic& w, std::int32_t, std::int32_t) { static_cast<Tqe_ChgPasswdForm&>(w).Open(); }});
}

}  // namespace xv
