// Tqe_DeleteRoleForm, least: the password confirmation that guards a destructive request. Its
// skill-deletion purpose (3, "删除技能") sends the prepared deletion with the two passwords;
// the other purposes are not built here and only log their opening.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_PasswdEditor;

// What purpose 3 sends: the deletion text with its kind (3 life skills, 2 martial arts; none
// when empty), then each advanced entry (2 bytes).
struct SkillDeletion {
  std::uint8_t kind = 3;
  Bytes text;
  std::vector<Bytes> advancedEntries;
};

class Tqe_DeleteRoleForm : public Tqe_Form {
 public:
  static constexpr std::int32_t kSkillDeletionPurpose = 3;
  Tqe_DeleteRoleForm();

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;

  // Shown, focused and modal for purpose 3 with the deletion; `done` runs after the requests.
  void AskSkillDeletion(SkillDeletion deletion, std::function<void()> done);
  // OK: both passwords upper-cased, the requests queued, the passwords wiped.
  void Confirm();
  // Cancel: nothing sent.
  void Cancel();

  std::int32_t Purpose = 0;
  Tqe_PasswdEditor* Password = nullptr;
  Tqe_PasswdEditor* SecondPassword = nullptr;

 private:
  void Finish();
  SkillDeletion deletion_;
  std::function<void()> done_;
};

Tqe_DeleteRoleForm* DeleteRoleForm();
Tqe_DeleteRoleForm& EnsureDeleteRoleForm();
// The registry's DeleteRoleConfirm kind: purpose 3 is asked through AskSkillDeletion; the other
// purposes log their opening.
void RegisterDeleteRoleForm();

}  // namespace xv
