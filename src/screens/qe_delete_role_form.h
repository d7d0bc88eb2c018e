// Tqe_DeleteRoleForm: the password confirmation that guards a request that cannot be undone. One
// window serves nine purposes (deleting the character, leaving the school, forgetting skills, the
// self-castration, an NPC's and the sea zone's confirmations, the server migration, leaving the
// school by an item); each shows its prompt and sends its own message with both passwords
// upper-cased. After OK the inputs hold fillers and the window is freed; Cancel only hides it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "screens/shared_dialog.h"

namespace xv {

class Tqe_PasswdEditor;

// What purpose 3 sends: the deletion text with its kind (3 life skills, 2 martial arts; none
// when empty), then each advanced entry (2 bytes).
struct SkillDeletion {
  std::uint8_t kind = 3;
  Bytes text;
  std::vector<Bytes> advancedEntries;
};

class Tqe_DeleteRoleForm : public SharedDialog {
 public:
  static constexpr std::int32_t kDeleteCharacterPurpose = 1, kLeaveSchoolPurpose = 2, kSkillDeletionPurpose = 3,
                                kCastrationPurpose = 4, kNpcPurpose = 6, kSeaZonePurpose = 7, kMigrationPurpose = 8,
                                kItemLeaveSchoolPurpose = 9;
  // What the inputs hold once the request is queued.
  static constexpr std::string_view kPasswordFiller = "QWERTYUIOPAS", kSecondFiller = "739185046271";
  Tqe_DeleteRoleForm();

  void Paint() override;

  // The purpose's layout and prompt, both inputs cleared, the focus on the password (shown).
  void Ask(std::int32_t purpose);
  // Purpose 3 with the deletion; `done` runs after the requests (modal).
  void AskSkillDeletion(SkillDeletion deletion, std::function<void()> done);
  // OK: both passwords upper-cased, the purpose's request queued, the fillers put in, the window
  // freed.
  void Confirm();
  // Cancel: nothing sent; the window stays for the next ask.
  void Cancel();
  // The prompt a purpose shows (purpose 9 none: the prompt stays what it was).
  static std::optional<std::string_view> PromptOf(std::int32_t purpose);

  std::int32_t Purpose = 0;
  Bytes Prompt;
  // Purpose 8's target, kept by the service list window's migration choice; emptied once sent.
  Bytes MigrationTarget;
  Tqe_PasswdEditor* Password = nullptr;
  Tqe_PasswdEditor* SecondPassword = nullptr;
  Tqe_Button* OKButton = nullptr;
  Tqe_Button* CancelButton = nullptr;

 private:
  void Layout(bool firstPurpose);
  void Send(const Bytes& p, const Bytes& s);
  SkillDeletion deletion_;
  std::function<void()> done_;
};

Tqe_DeleteRoleForm* DeleteRoleForm();
Tqe_DeleteRoleForm& EnsureDeleteRoleForm();
// The registry's DeleteRoleConfirm kind, opened with the purpose.
void RegisterDeleteRoleForm();

}  // namespace xv
