// The password confirmation of its nine purposes: the message each sends with both passwords
// upper-cased, the fillers and the freeing after OK, a second ask replacing the first, Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/msg_sender.h"
#include "client/qe_comm.h"
#include "client/qe_stage.h"
#include "core/gbk_text.h"
#include "screens/qe_delete_role_form.h"
#include "screens/screen_fixtures.h"
#include "ui/qe_menu_handler.h"
#include "ui/qe_passwd_editor.h"
#include "ui/window_registry.h"
#include "world/world_fixture.h"

namespace xv::test {
namespace {

using namespace xv::literals;

class DeleteRoleFormTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StageCtrl()->EnterStage(kStageLogin);
    RegisterDeleteRoleForm();
    StageCtrl()->Commute().ClearSendQueues();
  }
  void TearDown() override {
    ClearRegisteredWindows();
    WorldTest::TearDown();
  }
  std::vector<Bytes> Sent() {
    const auto& queue = StageCtrl()->Commute().NormalQueue();
    std::vector<Bytes> sent(queue.begin(), queue.end());
    StageCtrl()->Commute().ClearSendQueues();
    return sent;
  }
  // What the sender queues for one call.
  std::vector<Bytes> SentBy(const std::function<void(Tqe_MsgSender&)>& send) {
    send(*StageCtrl()->MsgSender());
    return Sent();
  }
  Tqe_DeleteRoleForm& Asked(std::int32_t purpose) {
    EnsureWindow(RegisteredWindow::DeleteRoleConfirm);
    OpenWindow(RegisteredWindow::DeleteRoleConfirm, purpose);
    return *DeleteRoleForm();
  }
  ScreensScope scope{{{"add002", 200, 240}, {"yes001", 96, 20}, {"yes002", 96, 20}, {"yes003", 132, 32}}};
};

TEST_F(DeleteRoleFormTest, EachPurposeSendsItsMessageWithThePasswordsUpperCased) {
  ASSERT_NE(StageCtrl()->MsgSender(), nullptr);
  const Bytes p = "PW1", s = "DARK";
  const Bytes counted = Bytes(1, 3) + p + Bytes(1, 4) + s;
  struct Case {
    std::int32_t purpose;
    std::function<void(Tqe_MsgSender&)> expected;
  };
  const Case cases[] = {
      {1, [&](Tqe_MsgSender& m) { m.SendDeleteRole(p, s); }},
      {2, [&](Tqe_MsgSender& m) { m.SendLeaveSchool(0, p, s); }},
      {4, [&](Tqe_MsgSender& m) { m.SendPasswordConfirm152(p, s); }},
      {6, [&](Tqe_MsgSender& m) { m.SendCmd163(16, counted); }},
      {7, [&](Tqe_MsgSender& m) { m.SendChildCommand(5, Bytes(1, 3) + p + s); }},
      {9, [&](Tqe_MsgSender& m) { m.SendLeaveSchool(0, p, s); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.purpose);
    Tqe_DeleteRoleForm& form = Asked(c.purpose);
    EXPECT_EQ(form.Purpose, c.purpose);
    form.Password->Text = "pw1";
    form.SecondPassword->Text = "dark";
    form.Confirm();
    const std::vector<Bytes> sent = Sent();
    // The action serial moves on with every request: the expected one is made right after.
    const std::vector<Bytes> expected = SentBy(c.expected);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(expected.size(), 1u);
    EXPECT_EQ(sent[0].size(), expected[0].size());
    EXPECT_NE(sent[0].find(c.purpose == 7 ? Bytes(1, 3) + p + s : Bytes(1, 3) + p), std::string::npos);
    EXPECT_EQ(form.Password->Text, Tqe_DeleteRoleForm::kPasswordFiller);
    // Freed after OK: the next ask makes a new window.
    EXPECT_EQ(WindowInstance(RegisteredWindow::DeleteRoleConfirm), nullptr);
    MenuHandler()->ProcessQueues();
  }
  // Purpose 8: "1I", both passwords, the migration target, which is then emptied.
  Tqe_DeleteRoleForm& migration = Asked(8);
  migration.MigrationTarget = "S2";
  migration.Password->Text = "pw1";
  migration.SecondPassword->Text = "dark";
  migration.Confirm();
  EXPECT_EQ(Sent(), std::vector<Bytes>{Bytes("1I") + counted + "S2"});
}

TEST_F(DeleteRoleFormTest, ASecondAskReplacesTheFirstAndCancelSendsNothing) {
  Tqe_DeleteRoleForm& form = Asked(1);
  EXPECT_EQ(form.Prompt, Bytes("！！！删除角色将丧失所有资料(含物流中心物品)"_gbk));
  EXPECT_EQ(form.Password->Top, 105);
  form.Password->Text = "typed";
  Tqe_DeleteRoleForm& again = Asked(6);
  EXPECT_EQ(&again, &form);
  EXPECT_EQ(form.Purpose, 6);
  EXPECT_TRUE(form.Password->Text.empty());
  EXPECT_EQ(form.Password->Top, 80);
  EXPECT_EQ(form.Prompt, Bytes("请输入密码及暗码"_gbk));
  // Purpose 9 has no prompt of its own: the last one stays.
  Asked(9);
  EXPECT_EQ(form.Prompt, Bytes("请输入密码及暗码"_gbk));
  form.Password->Text = "x";
  form.Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(form.Visible);
  EXPECT_TRUE(form.Password->Text.empty());
  EXPECT_EQ(WindowInstance(RegisteredWindow::DeleteRoleConfirm), &form);
}

}  // namespace
}  // namespace xv::test
