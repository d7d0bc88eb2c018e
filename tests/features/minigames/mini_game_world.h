// The world the single-player mini-games run in for tests: the login stage, the frame's
// pictures, the window system with a null cursor, the message and control windows, and every
// host table emptied again at the end. The games' archives are each test's own.
#pragma once

#include <memory>

#include "client/qe_comm.h"
#include "platform/cursor.h"
#include "resources/screen_pictures.h"
#include "screens/qe_command_form.h"
#include "screens/qe_control_form.h"
#include "screens/qe_note_form.h"
#include "support/resources/resource_scope.h"
#include "ui/create_ui_system.h"
#include "world/scene/mini_game_host.h"
#include "world/world_fixture.h"

namespace xv::test {

class MiniGameWorldTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    CreateScreenPictures();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateNoteForm();
    CreateControlForm();
  }
  void TearDown() override {
    FreeRunningMiniGame();
    ClearMiniGames();
    ResetMiniGameHostPorts();
    SetMiniGameRandomSource(nullptr);
    DestroyControlForm();
    DestroyCommandForm();
    DestroyNoteForm();
    DestroyUiSystem();
    DestroyScreenPictures();
    WorldTest::TearDown();
  }

  ResourceScope scope;
};

}  // namespace xv::test
