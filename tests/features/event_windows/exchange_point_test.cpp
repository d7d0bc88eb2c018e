// The special-technique window: the opening's total cap, the "+" refusals and the confirmation.
#include "features/event_windows/rov_exchange_point.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "features/event_windows/rov_ok_cancel_form.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "world/characters/role/qe_role.h"

namespace xv {
namespace {

// Opens the technique window on a role with chosen technique values and learning points, presses
// its "+" entries and checks whether a confirmation appears and what is sent. The window opens
// only while points remain under the total cap, and a pick must pass its refusals before the small
// dialog comes up. Confirming that dialog queues the request on the fixture's own connection.
class ExchangePointTest : public ::testing::Test {
 protected:
  ExchangePointTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    ServerListHooks().sender = [this] { return &sender; };
    CreateRole();
  }
  ~ExchangePointTest() override {
    // The confirmation goes first, then the window that raised it. The queues are processed while
    // the role still exists.
    if (SmallConfirm() != nullptr) SmallConfirm()->Cancel();
    if (ExchangePointWindow() != nullptr) ExchangePointWindow()->Close();
    MenuHandler()->ProcessQueues();
    DestroyRole();
    // The sender hook captured this fixture, so it must be cleared before the fixture is gone.
    ServerListHooks() = {};
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }

  test::ToolkitScope scope;
  // Declared ahead of the sender, which is constructed from it.
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
};

TEST_F(ExchangePointTest, TheTotalCapDependsOnTheThirdRebirth) {
  Role()->Techniques.Values = {80, 80, 50, 0, 0};
  OpenExchangePoint();  // 210 without the third rebirth: no points left
  EXPECT_EQ(ExchangePointWindow(), nullptr);
  // The values still add up to 80 + 80 + 50 = 210. Only this flag changes, so the window opening
  // now shows that the flag raises the total cap.
  Role()->ArtRules.ThirdTransformation = 1;
  OpenExchangePoint();
  ASSERT_NE(ExchangePointWindow(), nullptr);
  EXPECT_EQ(ExchangePointWindow()->Width, 523);
  ExchangePointWindow()->Close();
  EXPECT_EQ(ExchangePointWindow(), nullptr);
}

TEST_F(ExchangePointTest, PlusRefusesOrAsksOnce) {
  Tqe_Role& role = *Role();
  role.Techniques.Values = {80, 0, 0, 0, 0};
  OpenExchangePoint();
  Trov_ExchangePoint& window = *ExchangePointWindow();
  // One short of the 16300 that the later picks need, which tests the exact boundary.
  role.LearningPoints = 16299;
  window.PickTechnique(1);  // short of learning points comes first
  window.PickTechnique(3);
  EXPECT_EQ(SmallConfirm(), nullptr);
  role.LearningPoints = 16300;
  // Techniques are numbered from 1, so this is the first value, 80.
  window.PickTechnique(1);  // at its cap
  EXPECT_EQ(SmallConfirm(), nullptr);
  window.PickTechnique(3);
  ASSERT_NE(SmallConfirm(), nullptr);
  EXPECT_EQ(SmallConfirm()->Value, 3);
  window.PickTechnique(4);  // a dialog is open: nothing
  EXPECT_EQ(SmallConfirm()->Value, 3);
  SmallConfirm()->Confirm();
  // A single request although two picks were made: the last byte is technique 3, and the ignored
  // pick of 4 leaves no trace.
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x1E\x03", 3)}));
}

}  // namespace
}  // namespace xv
