// Message 90: the new character's rerolled starting values reach the new-character screen only
// while it exists.
#include "messages/org_messages.h"

#include "core/errors.h"
#include "family_test_support.h"
#include "screens/qe_new_role_form.h"
#include "screens/screen_fixtures.h"
#include "screens/screen_stages.h"

namespace xv::test {
namespace {

using OrgMessagesTest = FamilyTest;

TEST_F(OrgMessagesTest, RerolledValuesReloadTheNewCharacterScreen) {
  const Bytes rerolled("\x03\x0A\x0B\x0C\x0D\x0E\x0F\x10", 8);
  HandleRecallVote(Ctrl(), rerolled);  // no screen: nothing kept
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{}));

  ScreensScope screens;
  BuildNewRoleWindows();
  ASSERT_NE(NewRoleForm(), nullptr);
  NewRoleForm()->RerollPending = true;
  HandleRecallVote(Ctrl(), rerolled);
  EXPECT_EQ(Ctrl().NewRoleAttributes, (std::array<std::uint8_t, 7>{10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(NewRoleForm()->Attributes.Values[0], 10);
  EXPECT_FALSE(NewRoleForm()->RerollPending);

  HandleRecallVote(Ctrl(), Bytes("\x01\x01\x01\x01\x01\x01\x01\x01", 8));  // a vote, no values
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  EXPECT_THROW(HandleRecallVote(Ctrl(), rerolled.substr(0, 5)), RangeError);
  EXPECT_EQ(Ctrl().NewRoleAttributes[0], 10);
  FreeNewRoleWindows();
}

}  // namespace
}  // namespace xv::test
