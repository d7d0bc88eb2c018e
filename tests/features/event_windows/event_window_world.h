// The event windows' tests: the toolkit with the shared dialogs, a stage controller (own id 77),
// a scene on map 9607, the own character and the notice line; what the windows sent and told.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "resources/qe_cache_pic_db.h"
#include "screens/qe_note_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/resources/mrg_writer.h"
#include "support/ui/menu_archive_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "ui/window_registry.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv::test {

inline constexpr std::uint32_t kEventWindowsOwnId = 77;

class EventWindowWorld : public ::testing::Test {
 protected:
  EventWindowWorld() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    CreateStageCtrl({}).OwnId = kEventWindowsOwnId;
    CreateSceneCtrl().MapId = 9607;
    CreateRole();
    CreateNoteForm();
  }
  ~EventWindowWorld() override {
    ClearRegisteredWindows();
    MenuHandler()->ProcessQueues();
    DestroyNoteForm();
    DestroyRole();
    DestroySceneCtrl();
    DestroyStageCtrl();
    ServerListHooks() = {};
  }
  std::vector<Bytes> Sent() { return TakeSent(comm); }
  // The menu pictures become these (named, sorted by name; a picture numbered 0 is never drawn,
  // so a first entry "aaa000" stands before them).
  void UseMenuPictures(std::vector<MrgEntrySpec> pictures) {
    pictures.push_back({"aaa000", SeededMenuPicture(16, 16, 1)});
    scope.resources().dir().Write("pic/menu.mrg", BuildMrgArchive(pictures));
    DestroyCachePicDB();
    CreateCachePicDB("pic\\menu.mrg", MenuBlockBudgetFor(1));
    CachePicDB().SetSurfaceBudget(MenuSurfaceBudgetFor(2).bytes, false);
  }
  // The notice lines as UTF-8, taken off the line.
  static std::vector<std::string> Notes() {
    std::vector<std::string> out;
    for (const auto& n : NoteForm()->Notice.Queue) out.push_back(platform::GbkToUtf8(n.text));
    NoteForm()->Notice.Queue.clear();
    return out;
  }

  ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

}  // namespace xv::test
