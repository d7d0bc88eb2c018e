// The bounty NPC's services: the licence is refused to a player with PK value or a licence in
// hand; the bounty asks a name and an amount and sends them while the purse holds the amount
// (0 included), and a cancelled name keeps the earlier one.
#include "features/economy/prize_hunter.h"

#include <gtest/gtest.h>

#include <memory>

#include "messages/family_test_support.h"
#include "platform/code_page.h"
#include "platform/cursor.h"
#include "screens/shared_dialogs.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/window_registry.h"

namespace xv::test {
namespace {

class PrizeHunterTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    RegisterSharedDialogs();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
    RegisterPrizeHunter();
    Ctrl().Commute().ClearSendQueues();
    OwnRole().ItemList(3) = {};
    OwnRole().PkValue = 0;
    OwnRole().Money = 5000;
  }
  void TearDown() override {
    FreePrizeHunterHandle();
    OwnRole().ItemList(3) = {};
    ClearRegisteredWindows();
    FamilyTest::TearDown();
  }
  // The NPC's service effect: the registry's Bounty row opened with the service number.
  static void Service(std::int32_t service) {
    EnsureWindow(RegisteredWindow::Bounty);
    OpenWindow(RegisteredWindow::Bounty, service, 0);
  }
  ToolkitScope toolkit;
};

TEST_F(PrizeHunterTest, TheLicenceNeedsNoPkValueAndNoLicenceInHand) {
  struct Case {
    std::uint8_t pk;
    bool licenceHeld;
    std::vector<std::string> notes, sent;
  };
  const Case cases[] = {{1, false, {"您的PK值需为零"}, {}},
                        {1, true, {"您的PK值需为零"}, {}},
                        {0, true, {"您身上已经有赏金猎人执照了"}, {}},
                        {0, false, {}, {"65"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.pk) << c.licenceHeld);
    OwnRole().PkValue = c.pk;
    RoleItemList& third = OwnRole().ItemList(3);
    third = {};
    third.Entries[1].ItemId = c.licenceHeld ? TLF_PrizeHunterHandle::kLicenceItem : 0;
    third.Length = 2;
    Service(16);
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(TakeSent(), c.sent);
  }
}

TEST_F(PrizeHunterTest, TheBountyIsSentWhileThePurseHoldsTheAmount) {
  struct Case {
    const char* amount;
    std::vector<std::string> sent, notes;
  };
  const Case cases[] = {{"5000", {"6406c2b7c8cbbcd788130000"}, {}},
                        {"0", {"6406c2b7c8cbbcd700000000"}, {}},
                        {"5001", {}, {"您的钱不够喔"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    Service(15);
    ASSERT_TRUE(TextInputForm()->Visible);
    EXPECT_EQ(platform::GbkToUtf8(TextInputForm()->Prompt()), "请输入悬赏对象姓名");
    TextInputForm()->Answer(true, fixture::Gbk("路人甲"));
    Tqe_TextInputForm& amount = *PrizeHunterHandle().BountyAmountPrompt;
    ASSERT_TRUE(amount.Visible);
    EXPECT_EQ(platform::GbkToUtf8(amount.Prompt()), "请输入悬赏金额");
    amount.Answer(true, c.amount);
    EXPECT_EQ(TakeSent(), c.sent);
    EXPECT_EQ(TakeNotes(), c.notes);
  }
}

TEST_F(PrizeHunterTest, ACancelledNameKeepsTheEarlierOneAndAsksNothingMore) {
  TLF_PrizeHunterHandle& handle = PrizeHunterHandle();
  handle.TargetName = "old";
  Service(15);
  TextInputForm()->Cancel();
  EXPECT_EQ(handle.TargetName, "old");
  EXPECT_FALSE(handle.BountyAmountPrompt->Visible);
  // A cancelled amount (answered -1) sends nothing either.
  handle.AmountEntered(true, -1);
  handle.AmountEntered(false, 100);
  EXPECT_TRUE(TakeSent().empty());
  EXPECT_TRUE(TakeNotes().empty());
}

}  // namespace
}  // namespace xv::test
