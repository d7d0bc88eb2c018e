/*
 * Makes the cursor, the window manager and the shared windows, and takes them down so that the
 * windows go while the manager still exists. Makers have to be registered beforehand, since each
 * one is looked up and run here.
 */
#include "ui/create_ui_system.h"

#include "platform/backend.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"
#include "ui/window_registry.h"

namespace xv {
namespace {

Tqe_GrBasic* MakeShared(SharedWindow which) {
  // Without a maker the slot is left as it was, and the caller skips a null result.
  if (const SharedWindowMaker& make = SharedWindowMakerOf(which)) SetSharedWindow(which, make());
  return SharedWindowOf(which);
}

}  // namespace

void CreateUiSystem(std::unique_ptr<platform::CursorDevice> device) {
  if (!device) device = platform::MakeCursorDevice(platform::ChosenBackend());
  SetGameCursor(std::make_unique<Tqe_Cursor>(std::move(device)));
  // Made before the manager, so its maker cannot rely on MenuHandler(); it is added below.
  Tqe_GrBasic* messageForm = MakeShared(SharedWindow::MessageForm);
  SetMenuHandler(std::make_unique<Tqe_MenuHandler>());
  Tqe_MenuHandler& handler = *MenuHandler();
  if (messageForm != nullptr) handler.AddWindow(messageForm);
  for (SharedWindow which : {SharedWindow::TextInputForm, SharedWindow::OKCancelForm,
                             SharedWindow::OdsForm, SharedWindow::OdsOKCancelForm,
                             SharedWindow::TnyTextInputForm, SharedWindow::OrbSelectForm}) {
    if (Tqe_GrBasic* window = MakeShared(which)) handler.AddWindow(window);
  }
}

void DestroyUiSystem() {
  ClearRegisteredWindows();
  FreeSharedWindows();
  SetMenuHandler(nullptr);
  SetGameCursor(nullptr);
}

}  // namespace xv
