// The login-side protocol constants: the re-login password, the saved-password key and the
// referral prefixes, each replaceable by configuration and kept when the value does not fit.
#include <gtest/gtest.h>

#include "core/constants_config.h"
#include "core/name_chars.h"
#include "core/protocol_constants.h"

namespace xv {
namespace {

// The constants outlive a single test, so the settings are cleared and reloaded both before and
// after each one; otherwise a password or prefix list set here would leak into the next test.
class LoginConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearConstants();
    ReloadProtocolConstants();
  }
  void TearDown() override {
    ClearConstants();
    ReloadProtocolConstants();
  }
};

TEST_F(LoginConstants, ReloginPasswordIsSixDigitsAndConfigurable) {
  const std::string standard = ReloginPassword();
  ASSERT_EQ(standard.size(), 6u);
  for (char c : standard) EXPECT_TRUE(c >= '0' && c <= '9');
  SetConstant("protocol.relogin_password", "123456");
  ReloadProtocolConstants();
  EXPECT_EQ(ReloginPassword(), "123456");
  // Too short, too long, a letter and an empty text: each brings back the standard password, not
  // the 123456 that was loaded just before.
  for (const char* bad : {"12345", "1234567", "12a456", ""}) {
    SetConstant("protocol.relogin_password", bad);
    ReloadProtocolConstants();
    EXPECT_EQ(ReloginPassword(), standard) << bad;
  }
}

TEST_F(LoginConstants, SavedPasswordKeyAndReferralPrefixes) {
  SetConstant("protocol.saved_password_key", "0x21");
  SetConstant("protocol.referral_prefixes", "ab, Cd ,EF");
  ReloadProtocolConstants();
  EXPECT_EQ(SavedPasswordKey(), 0x21);
  EXPECT_EQ(ReferralChannelPrefixes(), (std::vector<std::string>{"AB", "CD", "EF"}));
  const std::vector<std::string> standard = [] {
    ClearConstants();
    ReloadProtocolConstants();
    return ReferralChannelPrefixes();
  }();
  EXPECT_EQ(standard.size(), 7u);
  // C1 holds a digit, and one bad prefix rejects the whole list: AB is not kept on its own.
  SetConstant("protocol.referral_prefixes", "AB,C1");
  ReloadProtocolConstants();
  EXPECT_EQ(ReferralChannelPrefixes(), standard);
}

TEST(NameChars, ForbiddenCharacters) {
  EXPECT_TRUE(IsForbiddenNameChar(1, 0));
  EXPECT_TRUE(IsForbiddenNameChar(1, ' '));
  EXPECT_FALSE(IsForbiddenNameChar(1, 'a'));
  // The first argument is the number of bytes in the character: 1 reads one code, 2 a lead and a
  // trail byte. A count of 3 is never forbidden, whereas a zero code with count 1 is.
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xA1, 0x40));
  EXPECT_TRUE(IsForbiddenNameChar(2, 0xFC, 0x61));  // the last of the table
  EXPECT_FALSE(IsForbiddenNameChar(2, 0xB0, 0xA1));
  EXPECT_FALSE(IsForbiddenNameChar(3, 0));
}

}  // namespace
}  // namespace xv
