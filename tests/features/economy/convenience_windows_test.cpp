// The portable service items' menus: the refusals of their uses, the lines' hit rectangles, the
// bank menu's paced lines and the logistics and escort lines' requests.
#include "features/economy/convenience_windows.h"

#include <memory>

#include "features/economy/bank.h"
#include "features/economy/escort.h"
#include "features/economy/mail.h"
#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/game_clock.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

class ConvenienceTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    FrameClock = 50000;
  }
  void TearDown() override {
    DiscardConvenienceWindow();
    DiscardBank();
    DiscardMail();
    DiscardEscort();
    ConvenienceLinkSet() = {};
    FamilyTest::TearDown();
  }
  // The middle of line `i` of the open menu (at 92, 12).
  void ClickLine(int i) { ConvenienceWindow()->MouseLeftDown({}, 92 + 85, 12 + 100 + 28 * i + 5); }

  ToolkitScope toolkit;
};

TEST_F(ConvenienceTest, TheBankMenuRefusesWhereItMustAndPacesItsItemLines) {
  bool locked = true, battle = false;
  int scene = 0;
  ConvenienceLinkSet().moneyLocked = [&] { return locked; };
  ConvenienceLinkSet().inBattle = [&] { return battle; };
  ConvenienceLinkSet().sceneId = [&] { return scene; };
  UsePortableBank(4);
  scene = 1755;
  locked = false;
  UsePortableBank(4);
  scene = 0;
  battle = true;
  UsePortableBank(4);
  EXPECT_EQ(Notes(), (std::vector<std::string>{"钱装上锁，请开通手机锁", "特殊场景不能使用此物品"}));
  EXPECT_EQ(ConvenienceWindow(), nullptr);
  battle = false;
  // A click between lines does nothing; five deposit-item lines within a second run, the sixth
  // is refused and its menu stays open.
  UsePortableBank(4);
  ASSERT_NE(ConvenienceWindow(), nullptr);
  EXPECT_TRUE(Bank().PortableBank);
  EXPECT_EQ(Bank().PortableIndex, 4);
  ConvenienceWindow()->MouseLeftDown({}, 92 + 85, 12 + 100 + 20);
  EXPECT_NE(ConvenienceWindow(), nullptr);
  for (int click = 1; click <= 6; ++click) {
    if (ConvenienceWindow() == nullptr) UsePortableBank(4);
    ClickLine(2);
    EXPECT_EQ(ConvenienceWindow() != nullptr, click == 6) << click;
  }
  EXPECT_TRUE(Bank().depositWindow->Visible);
}

TEST_F(ConvenienceTest, LogisticsAndEscortLinesSendTheirRequests) {
  UsePortableLogistics(0);
  ASSERT_NE(ConvenienceWindow(), nullptr);
  // The item is used once the menu shows (its own use message), then the line's request.
  Ctrl().Commute().ClearSendQueues();
  ClickLine(5);
  EXPECT_EQ(LogisticsMode(), 3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"9e2f"}));
  EXPECT_EQ(ConvenienceWindow(), nullptr);
  Ctrl().Commute().ClearSendQueues();
  UsePortableEscort(0);
  Ctrl().Commute().ClearSendQueues();
  ClickLine(1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"3e"}));
  ASSERT_NE(EscortHandle(), nullptr);
  EXPECT_EQ(EscortHandle()->Kind, 2);
  bool battle = true;
  ConvenienceLinkSet().inBattle = [&] { return battle; };
  UsePortableLogistics(0);
  EXPECT_EQ(Notes().back(), "战斗中不能使用此物品");
  EXPECT_EQ(ConvenienceWindow(), nullptr);
}

}  // namespace
}  // namespace xv::test
