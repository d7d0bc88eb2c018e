/*
 * Runs CreateUiSystem with registered window makers, then checks what existed while they ran,
 * where the windows ended up and that DestroyUiSystem empties the globals. Each maker writes to a
 * list owned by the test, so the order of creation can be read back after the call. The manager's
 * window list is then compared, place by place, with the shared slots the makers were registered
 * under.
 */
#include "ui/create_ui_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ui/test_windows.h"
#include "support/ui/toolkit_scope.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "ui/shared_windows.h"

namespace xv {
namespace {

TEST(CreateUiSystem, MakesTheCursorTheManagerAndSevenWindowsInOrder) {
  test::ToolkitScope scope;
  std::vector<std::string> made;
  const std::vector<std::pair<SharedWindow, std::string>> windows = {
      {SharedWindow::MessageForm, "message"},    {SharedWindow::TextInputForm, "prompt"},
      {SharedWindow::OKCancelForm, "yesno"},     {SharedWindow::OdsForm, "service"},
      {SharedWindow::OdsOKCancelForm, "countdown"}, {SharedWindow::TnyTextInputForm, "text"},
      {SharedWindow::OrbSelectForm, "select"}};
  for (const auto& [which, name] : windows) {
    // name = name gives each maker its own string, while made is held by reference and has to
    // outlive the CreateUiSystem call.
    RegisterSharedWindow(which, [&made, name = name] {
      // Each maker may use what was made before it.
      made.push_back(name + (GameCursor() != nullptr ? "+cursor" : "") +
                     (MenuHandler() != nullptr ? "+manager" : ""));
      return std::make_unique<test::RecordingWindow>(name, nullptr);
    });
  }
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  // The first maker sees a cursor but no manager yet; the second already sees both.
  EXPECT_EQ(made.front(), "message+cursor");
  EXPECT_EQ(made[1], "prompt+cursor+manager");
  // An ASSERT, because the loop below indexes the manager's list up to this count.
  ASSERT_EQ(MenuHandler()->WindowCount, 7);
  for (std::size_t i = 0; i < windows.size(); ++i) {
    SCOPED_TRACE(windows[i].second);
    EXPECT_EQ(MenuHandler()->Windows.Items(static_cast<std::int32_t>(i)), SharedWindowOf(windows[i].first));
    EXPECT_FALSE(SharedWindowOf(windows[i].first)->Visible);
  }
  DestroyUiSystem();
  EXPECT_EQ(MenuHandler(), nullptr);
  EXPECT_EQ(GameCursor(), nullptr);
  EXPECT_EQ(SharedWindowOf(SharedWindow::MessageForm), nullptr);
}

TEST(CreateUiSystem, WindowsNobodyRegisteredAreLeftOut) {
  test::ToolkitScope scope;
  RegisterSharedWindow(SharedWindow::OKCancelForm,
                       [] { return std::make_unique<test::RecordingWindow>("yesno", nullptr); });
  CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  EXPECT_EQ(MenuHandler()->WindowCount, 1);
  EXPECT_EQ(SharedWindowOf(SharedWindow::MessageForm), nullptr);
}

}  // namespace
}  // namespace xv
