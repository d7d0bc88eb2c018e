// The small confirmation dialog's three kinds: their requests on OK, what Cancel puts back, the
// one instance freed on closing.
#include "features/event_windows/rov_ok_cancel_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "core/gbk_text.h"
#include "platform/cursor.h"
#include "screens/qe_control_form.h"
#include "screens/shared_dialogs.h"
#include "support/client/sent_records.h"
#include "support/ui/cursor_file_writer.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_cursor.h"
#include "ui/qe_menu_handler.h"
#include "windows/server_list.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

using namespace xv::literals;

class SmallConfirmTest : public ::testing::Test {
 protected:
  SmallConfirmTest() {
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    CreateControlForm();
    ServerListHooks().sender = [this] { return &sender; };
    SmallConfirmPortSet().setSpinAllowed = [this](bool allowed) { spins.push_back(allowed); };
  }
  ~SmallConfirmTest() override {
    if (SmallConfirm() != nullptr) SmallConfirm()->Cancel();
    MenuHandler()->ProcessQueues();
    DestroyControlForm();
    ServerListHooks() = {};
    SmallConfirmPortSet() = {};
  }
  std::vector<Bytes> Sent() { return test::TakeSent(comm); }
  // A press on line box 0 or 1 of the battle options.
  void PressLine(int line) {
    Trov_OkCancelForm& d = *SmallConfirm();
    d.MouseLeftDown({}, d.Left + 30, d.Top + 25 + 20 * line + 5);
  }

  test::ToolkitScope scope;
  Tqe_Commute comm;
  Tqe_MsgSender sender{comm};
  std::vector<bool> spins;
};

// OK also puts the game cursor on its animated shape 102, in target mode, and starts the
// scene's cursor timer on this frame's tick.
TEST_F(SmallConfirmTest, TechniquePointAsksByNameAndSendsItsNumber) {
  test::AniSpec ani;
  ani.frames = {test::CurFileBytes()};
  scope.resources().dir().Write("cursor/cur29_02.ani", test::AniFileBytes(ani));
  Tqe_SceneCtrl& scene = CreateSceneCtrl();
  FrameClock = 70000;
  EXPECT_EQ(TechniqueName(3), "抗麻痹"_gbk);
  EnsureSmallConfirm().ShowKind(SmallConfirmKind::TechniquePoint, 1, 3);
  EXPECT_EQ(MenuHandler()->ModalWindow, SmallConfirm());
  SmallConfirm()->Confirm();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x1E\x03", 3)}));
  EXPECT_EQ(SmallConfirm(), nullptr);
  EXPECT_EQ(MenuHandler()->ModalWindow, nullptr);
  Tqe_Cursor& cursor = *GameCursor();
  EXPECT_TRUE(cursor.HasShape(102));
  EXPECT_EQ(cursor.Kind, 102);
  EXPECT_EQ(cursor.ShownSlot(), 102);
  EXPECT_TRUE(cursor.TargetMode);
  EXPECT_EQ(scene.TimedActionOn, 1);
  EXPECT_EQ(scene.TimedActionTick, 70000u);
  EXPECT_EQ(scene.TimedActionDuration(cursor.Kind), 10000u);
  DestroySceneCtrl();
  FrameClock = 0;
}

TEST_F(SmallConfirmTest, BattleOptionsToggleAndCancelPutsTheBarsFlagsBack) {
  Tqe_ControlForm& bar = *ControlForm();
  bar.ReinforceFlag = 1;
  bar.ActiveFlag = 0;
  // Toggled twice: OK sends the unchanged values.
  OpenBattleOptionsConfirm();
  PressLine(0);
  PressLine(0);
  SmallConfirm()->Confirm();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x3F\x01\x00", 4)}));
  // Toggled once each and cancelled: nothing sent, the bar as before.
  OpenBattleOptionsConfirm();
  PressLine(0);
  PressLine(1);
  EXPECT_EQ(bar.ReinforceFlag, 0);
  EXPECT_EQ(bar.ActiveFlag, 1);
  SmallConfirm()->Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(bar.ReinforceFlag, 1);
  EXPECT_EQ(bar.ActiveFlag, 0);
  // Toggled and confirmed: the toggled values go out.
  OpenBattleOptionsConfirm();
  PressLine(1);
  SmallConfirm()->Confirm();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x9B\x3F\x01\x01", 4)}));
}

TEST_F(SmallConfirmTest, GambleHoldsTheSlotMachineUntilAnswered) {
  EnsureSmallConfirm().ShowKind(SmallConfirmKind::Gamble, 1, 2);
  SmallConfirm()->Confirm();
  EXPECT_EQ(Sent(), (std::vector<Bytes>{Bytes("\x31\x41\x02", 3)}));
  EnsureSmallConfirm().ShowKind(SmallConfirmKind::Gamble, 1, 1);
  SmallConfirm()->Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(spins, (std::vector<bool>{false, true, false, true}));
}

}  // namespace
}  // namespace xv
