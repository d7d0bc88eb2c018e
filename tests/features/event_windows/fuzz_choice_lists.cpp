// Arbitrary data for every choice-list kind: the first byte names the kind, the rest is its
// data string. A kind fills and shows its list or refuses the data with the game's error; then
// every row is picked and every question answered yes, and nothing may read past the data or
// outside the lists.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/errors.h"
#include "features/event_windows/choice_lists.h"
#include "platform/cursor.h"
#include "screens/qe_ok_cancel_form.h"
#include "screens/qe_text_input_form.h"
#include "screens/shared_dialogs.h"
#include "support/fuzz_target.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/ods_form.h"
#include "windows/server_list.h"
#include "world/characters/qe_player.h"
#include "world/characters/role/qe_role.h"

namespace {

xv::Tqe_Commute* fuzzComm = nullptr;

void MakeChoiceToolkitOnce() {
  static bool made = [] {
    new xv::test::ToolkitScope;  // kept for the whole run
    xv::RegisterSharedDialogs();
    xv::CreateUiSystem(std::make_unique<xv::platform::NullCursorDevice>());
    xv::RegisterChoiceLists();
    xv::CreateRole();
    xv::CreatePlayerManager();
    fuzzComm = new xv::Tqe_Commute;
    auto* sender = new xv::Tqe_MsgSender(*fuzzComm);
    xv::ServerListHooks().sender = [sender] { return sender; };
    return true;
  }();
  (void)made;
}

}  // namespace

XV_FUZZ_TARGET(fuzz_choice_lists) {
  if (size == 0) return 0;
  MakeChoiceToolkitOnce();
  const std::uint8_t kind = data[0];
  const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
  xv::TOds_Form* form = xv::OdsForm();
  try {
    xv::OpenChoiceList(kind, body);
    for (std::int32_t row = 0; form->Shown && row <= static_cast<std::int32_t>(form->Rows.size()) + 1; ++row) {
      if (form->OnRowHover) form->OnRowHover(row - 1);
      if (!form->OnRowChosen) break;
      const auto pick = form->OnRowChosen;
      pick(row);
      if (xv::Tqe_OKCancelForm* ask = xv::OKCancelForm(); ask != nullptr && ask->Visible) ask->Answer(true);
      if (xv::Tqe_TextInputForm* prompt = xv::TextInputForm(); prompt != nullptr && prompt->Visible) prompt->Answer(true, "1");
    }
  } catch (const xv::GameError&) {
    // A refused data string is the expected end of a bad list.
  }
  if (form->Shown) form->CloseList();
  fuzzComm->ClearSendQueues();
  return 0;
}
