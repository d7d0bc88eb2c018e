// What the tests of the event windows stand on: the toolkit with the shared dialogs, a message
// builder on an unopened connection, the own character and the notice line.
#pragma once

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv::test {

class EventWindowScope {
 public:
  EventWindowScope() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    CreateRole();
    CreateNoteForm();
  }
  ~EventWindowScope() {
    DestroyNoteForm();
    DestroyRole();
    ServerListHooks() = {};
  }
  EventWindowScope(const EventWindowScope&) = delete;
  EventWindowScope& operator=(const EventWindowScope&) = delete;

  std::vector<Bytes> Sent() { return TakeSent(comm); }
  // The notices told since the last call.
  std::vector<Bytes> Notes() {
    std::vector<Bytes> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(n.text);
    NoteForm()->Notice.Queue.clear();
    return out;
  }

 private:
  ToolkitScope toolkit_;

 public:
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

}  // namespace xv::test
