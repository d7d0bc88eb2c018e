// The world the single-player mini-games run in for tests: the login stage, the frame's
// pictures, the window system with a null cursor, the message and control windows, and every
// host table emptied again at the end. The games' archives are each test's own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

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

  // The sent messages that begin with the two bytes, as hex.
  std::vector<std::string> SentWith(std::uint8_t first, std::uint8_t second) {
    std::vector<std::string> out;
    for (const Bytes& m : StageCtrl()->Commute().NormalQueue()) {
      if (m.size() < 2 || static_cast<std::uint8_t>(m[0]) != first || static_cast<std::uint8_t>(m[1]) != second) continue;
      std::string shown;
      for (const char c : m) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%s%02X", shown.empty() ? "" : " ", static_cast<std::uint8_t>(c));
        shown += hex;
      }
      out.push_back(shown);
    }
    return out;
  }

  ResourceScope scope;
};

}  // namespace xv::test
