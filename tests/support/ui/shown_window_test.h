// A test fixture with the toolkit made (the list-control pictures in its menu archive, a null
// cursor) and one picture window shown at (100, 50), 400 x 300, without a frame, so that its
// client origin is its corner.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/cursor.h"
#include "support/ui/item_grid_fixture.h"
#include "support/ui/scripted_input.h"
#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {

class ShownWindowTest : public ::testing::Test {
 protected:
  ShownWindowTest() {
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    handler = MenuHandler();
    window.Picture = -1;
    window.SetBounds(100, 50, 400, 300);
    handler->AddWindow(&window);
    handler->QueueShow(&window);
    handler->ProcessQueues();
  }
  ~ShownWindowTest() override { handler->RemoveWindow(&window); }
  // The hover step and the paint of all windows, as a frame runs them.
  void Frame() { ScriptedInput::Frame(*handler); }

  ToolkitScope scope{ListControlPictures()};
  Tqe_MenuHandler* handler = nullptr;
  PictureWindow window;
};

}  // namespace xv::test
