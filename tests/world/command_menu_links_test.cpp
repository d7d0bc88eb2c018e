// The command menu's general checks read the world: the own character's faint value and the
// cart or ferry it rides, the game-room lobby and the self-practice window, so a command is held
// in each of those states.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/gbk_text.h"
#include "screens/command_restrictions.h"
#include "screens/qe_command_form.h"
#include "ui/game_clock.h"
#include "ui/qe_form.h"
#include "ui/window_registry.h"
#include "world/command_menu_links.h"
#include "world/world_input.h"
#include "world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

// The command ports, the self-practice hooks and the registered windows are reached through free
// functions and so outlive the fixture. TearDown empties what the test put there before the base
// class takes the world down.
class CommandMenuWorldStateTest : public WorldTest {
 protected:
  void TearDown() override {
    CommandMenuPortSet() = {};
    SelfPracticeInputHooks() = {};
    TakeWindowInstance(RegisteredWindow::GameRoom);
    WorldTest::TearDown();
  }
};

TEST_F(CommandMenuWorldStateTest, FaintVehicleGameRoomAndSelfPracticeHoldCommands) {
  ConnectCommandMenuToWorld();
  const CommandMenuPorts& p = CommandMenuPortSet();
  ASSERT_TRUE(p.checkState);
  struct Case {
    const char* name;
    std::function<void()> enter;
    std::int32_t menuNumber;
    bool pass;
    std::string_view notice;
  };
  // Each row enters one state and asks about one command, so neighbouring rows show where a rule
  // starts and what it spares. Status[9] at 71 holds 2001 but lets 1010 through, while 70 lets
  // 2001 pass. CartId 301 and 512 both refuse 2000, each with its own notice. A refusal by the
  // game room or by self practice carries an empty notice.
  const Case cases[] = {
      {"nothing held", [] {}, 2001, true, {}},
      {"fainted", [this] { OwnRole().Status[9] = 71; }, 2001, false, "昏迷中......"_gbk},
      {"fainted, channel cycling", [this] { OwnRole().Status[9] = 71; }, 1010, true, {}},
      {"dazed only", [this] { OwnRole().Status[9] = 70; }, 2001, true, {}},
      {"on a cart", [this] { OwnRole().CartId = 301; }, 2000, false, "在马车上，不得执行本指令"_gbk},
      {"on a ferry", [this] { OwnRole().CartId = 512; }, 2000, false, "在渡轮上，不得执行本指令"_gbk},
      {"on a cart, evaluate", [this] { OwnRole().CartId = 301; }, 2001, true, {}},
      {"game room", [] { SetWindowInstance(RegisteredWindow::GameRoom, std::make_unique<Tqe_Form>()); }, 1008, false, {}},
      {"game room, chat", [] { SetWindowInstance(RegisteredWindow::GameRoom, std::make_unique<Tqe_Form>()); }, 1007, true, {}},
      {"self practice", [] { SelfPracticeInputHooks().exists = [] { return true; }; }, 1000, false, {}},
      {"self practice, casino", [] { SelfPracticeInputHooks().exists = [] { return true; }; }, 2021, true, {}},
      {"self practice closed", [] { SelfPracticeInputHooks().exists = [] { return false; }; }, 1000, true, {}},
  };
  for (const Case& c : cases) {
    // The states a row can set are undone first, since one left over from the row before would
    // decide this row's answer too.
    OwnRole().Status[9] = 0;
    OwnRole().CartId = 0;
    TakeWindowInstance(RegisteredWindow::GameRoom);
    SelfPracticeInputHooks() = {};
    FrameClock += 1001;  // past the throttle's second
    c.enter();
    // checkState() is called after enter(), so the check is given the state just made.
    const CommandCheckResult result = CheckCommand(c.menuNumber, p.checkState());
    EXPECT_EQ(result.pass, c.pass) << c.name;
    EXPECT_EQ(std::string(result.notice), std::string(c.notice)) << c.name;
  }
}

}  // namespace
}  // namespace xv::test
