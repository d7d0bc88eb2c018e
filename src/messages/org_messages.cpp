#include "messages/org_messages.h"

#include <algorithm>

#include "client/qe_stage.h"
#include "client/server_message_table.h"
#include "core/body_cursor.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_stages.h"

namespace xv {
namespace {

constexpr std::uint8_t kRecallVoteCode = 90;
constexpr std::uint8_t kRerolledAttributes = 3;

}  // namespace

void HandleRecallVote(Tqe_StageCtrl& ctrl, std::string_view body) {
  BodyCursor in(body);
  if (in.Byte() != kRerolledAttributes) return;
  Tqe_NewRoleForm* form = NewRoleForm();
  if (form == nullptr) return;
  const std::string_view attributes = in.Bytes(ctrl.NewRoleAttributes.size());
  std::copy(attributes.begin(), attributes.end(), ctrl.NewRoleAttributes.begin());
  form->ResetAttributes();
}

void RegisterOrgHandlers() { RegisterServerMessageHandler(kRecallVoteCode, HandleRecallVote); }

}  // namespace xv
