// The worker permits: the listed names are added to an open window, and the authorise button
// refuses a player in a party, arms the pick otherwise, and closes the window either way.
#include "features/economy/mir_permit_worker_form.h"

#include <gtest/gtest.h>

#include <memory>

#include "messages/family_test_support.h"
#include "platform/cursor.h"
#include "support/ui/toolkit_scope.h"
#include "ui/create_ui_system.h"
#include "ui/qe_menu_handler.h"

namespace xv::test {
namespace {

class PermitWorkerTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    CreateUiSystem(std::make_unique<platform::NullCursorDevice>());
  }
  void TearDown() override {
    Tmir_PermitWorkerForm::CloseInstance();
    PermitWorkerPortSet() = {};
    FamilyTest::TearDown();
  }
  ToolkitScope toolkit;
};

TEST_F(PermitWorkerTest, AListAddsToAnOpenWindowShownModal) {
  Tmir_PermitWorkerForm::Ensure().AddName("a");
  Tmir_PermitWorkerForm::Ensure().ShowModal();
  Tmir_PermitWorkerForm::Ensure().AddName("b");
  EXPECT_EQ(PermitWorkerForm()->Names, (std::vector<Bytes>{"a", "b"}));
  EXPECT_EQ(MenuHandler()->ModalFlag, 1);
}

TEST_F(PermitWorkerTest, TheAuthoriseButtonRefusesAPartyArmsThePickOtherwiseAndCloses) {
  struct Case {
    bool party;
    std::vector<std::string> notes;
    int armed;
  };
  for (const Case& c : {Case{true, {"组队中 无法授权"}, 0}, Case{false, {}, 1}}) {
    SCOPED_TRACE(c.party);
    int armed = 0;
    PermitWorkerPortSet().inParty = [&c] { return c.party; };
    PermitWorkerPortSet().armAuthorise = [&armed] { ++armed; };
    Tmir_PermitWorkerForm::Ensure().ShowModal();
    PermitWorkerForm()->AuthoriseClick();
    EXPECT_EQ(TakeNotes(), c.notes);
    EXPECT_EQ(armed, c.armed);
    EXPECT_EQ(PermitWorkerForm(), nullptr);
    EXPECT_EQ(MenuHandler()->ModalFlag, 0);
    MenuHandler()->ProcessQueues();
  }
}

}  // namespace
}  // namespace xv::test
