/*
 * Checks the text rules behind the login and new-password screens, then the marker file touched at
 * login. The rules are tested as plain functions on GBK bytes, so lengths count bytes and a
 * double-byte character counts as two. Where several faults are present, the tables fix which one
 * is reported. The marker tests point the global file root at a temporary folder and have to drop
 * cached listings after changing files directly.
 */
#include "screens/login_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/prl_files.h"
#include "core/gbk_text.h"
#include "platform/game_path.h"
#include "screens/login_marker.h"
#include "screens/typed_text_rules.h"
#include "support/common/temp_dir.h"

namespace xv {
namespace {

using namespace xv::literals;

TEST(LoginRefusal, ChecksInOrder) {
  // One wording serves both a short account and a short password.
  const std::string_view tooSimple = "账号或密码太简单,请重新输入"_gbk;
  struct Case {
    std::string_view account, password;
    std::optional<std::string_view> refusal;
  };
  // An account needs at least 4 bytes and a password at least 5, so "ABCD" passes as an account
  // but not as a password. No value means the login may go on.
  const Case cases[] = {
      {"", "", "账号未填写"_gbk},
      {"", "ABCDE", "账号未填写"_gbk},
      {"ABC", "", tooSimple},  // the account's length is checked before the empty password
      {"ABCD", "", "密码未填写"_gbk},
      {"ABCD", "ABCD", tooSimple},
      {"ABCD", "ABCDE", std::nullopt},
      {"\xD5\xCB\xBA\xC5", "12345", std::nullopt},  // two double-byte characters are 4 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LoginRefusal(c.account, c.password), c.refusal) << c.account << "/" << c.password;
  }
}

TEST(TypedText, UpperCasesLatinOnly) {
  EXPECT_EQ(UpperCaseTyped("abc1z"), "ABC1Z");
  // The first two bytes form one double-byte character and must come through unchanged.
  EXPECT_EQ(UpperCaseTyped("\xC4\xE3xy"), "\xC4\xE3XY");
}

TEST(DarkCodeRules, PrintableText) {
  // Empty text counts as not printable, so it cannot pass as a password.
  EXPECT_FALSE(IsPrintableGbkText(""));
  EXPECT_FALSE(IsPrintableGbkText("AB CD"));
  EXPECT_FALSE(IsPrintableGbkText("AB\tCD"));
  EXPECT_TRUE(IsPrintableGbkText("AB!CD~"));
  // A double-byte character's second byte is not examined, even when it is below 0x21.
  EXPECT_TRUE(IsPrintableGbkText("AB\x81\x20X"));
  // The scan resumes after the pair, so the space that follows it is examined and refused.
  EXPECT_FALSE(IsPrintableGbkText("AB\x81\x20 "));
}

TEST(DarkCodeRules, FirstFaultWins) {
  struct Case {
    std::string_view p1, p2, s1, s2;
    DarkCodeError error;
  };
  // Mismatches are reported before lengths and characters, and the password before the second
  // password: in the third row "X" is also too short, but the password's fault wins. A password of
  // 5 or 11 bytes fails, while 6 and 10 pass. The last row's second password is two double-byte
  // characters and two letters, which makes exactly 6 bytes.
  const Case cases[] = {
      {"ABCDEF", "ABCDEG", "X", "Y", DarkCodeError::PasswordsDiffer},
      {"ABCDEF", "ABCDEF", "X", "Y", DarkCodeError::SecondPasswordsDiffer},
      {"ABCDE", "ABCDE", "X", "X", DarkCodeError::PasswordScope},
      {"ABCDEFGHIJK", "ABCDEFGHIJK", "123456", "123456", DarkCodeError::PasswordScope},
      {"ABC DEF", "ABC DEF", "123456", "123456", DarkCodeError::PasswordScope},
      {"ABCDEF", "ABCDEF", "12345", "12345", DarkCodeError::SecondPasswordScope},
      {"ABCDEF", "ABCDEF", "12 456", "12 456", DarkCodeError::SecondPasswordScope},
      {"ABCDEF", "ABCDEF", "123456", "123456", DarkCodeError::None},
      {"ABCDEFGHIJ", "ABCDEFGHIJ", "\xC4\xE3\xBA\xC3XY", "\xC4\xE3\xBA\xC3XY", DarkCodeError::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheckNewPasswords(c.p1, c.p2, c.s1, c.s2), c.error) << c.p1 << " " << c.s1;
  }
  // Both inputs are upper-cased before the comparison.
  EXPECT_EQ(CheckNewPasswords(UpperCaseTyped("abcdef"), UpperCaseTyped("ABCDEF"), "123456",
                              "123456"),
            DarkCodeError::None);
}

TEST(DarkCodeRules, PictureNames) {
  EXPECT_EQ(DarkCodeErrorPicture(DarkCodeError::PasswordsDiffer, false), "pserr");
  EXPECT_EQ(DarkCodeErrorPicture(DarkCodeError::SecondPasswordScope, false), "dpsscope");
  // The flag picks another picture for a scope error. The two alternative names are not formed
  // alike, "dpsscops" against "psscopes", so they cannot be built by adding a suffix.
  EXPECT_EQ(DarkCodeErrorPicture(DarkCodeError::SecondPasswordScope, true), "dpsscops");
  EXPECT_EQ(DarkCodeErrorPicture(DarkCodeError::PasswordScope, true), "psscopes");
  EXPECT_EQ(DarkCodeErrorPicture(DarkCodeError::None, true), "");
}

class LoginMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override { SetPrlRootForTests(&files_); }
  // Clears the global pointer before files_ is destroyed along with the fixture.
  void TearDown() override { SetPrlRootForTests(nullptr); }

  std::filesystem::path MarkerPath() const { return dir_.path() / "prlfile" / "login.dat"; }

  // Must stay declared before files_, whose initialiser uses its path.
  test::TempDir dir_;
  platform::GameFiles files_{dir_.path()};
};

TEST_F(LoginMarkerTest, ModeTwoCreatesAndTruncates) {
  ASSERT_TRUE(TouchLoginMarker(2));
  ASSERT_TRUE(std::filesystem::exists(MarkerPath()));
  EXPECT_EQ(std::filesystem::file_size(MarkerPath()), 0u);

  { std::ofstream(MarkerPath()) << "left by someone"; }
  // The file was written without going through files_, so its remembered folder listings are
  // dropped before the next lookup.
  files_.ForgetListings();
  ASSERT_TRUE(TouchLoginMarker(2));
  EXPECT_EQ(std::filesystem::file_size(MarkerPath()), 0u);
}

TEST_F(LoginMarkerTest, ModeOneOnlyLooks) {
  // Mode 1 succeeds even with no marker there, and does not create one.
  EXPECT_TRUE(TouchLoginMarker(1));
  EXPECT_FALSE(std::filesystem::exists(MarkerPath()));
  // The different letter case checks that an existing marker is left untouched however its name is
  // spelled.
  dir_.Write("PRLFILE/Login.DAT", "kept");
  files_.ForgetListings();
  EXPECT_TRUE(TouchLoginMarker(1));
  EXPECT_EQ(dir_.Read("PRLFILE/Login.DAT"), "kept");
}

TEST_F(LoginMarkerTest, LinkAtTheMarkerIsNeverFollowed) {
  const auto target = dir_.Write("elsewhere.txt", "precious");
  std::filesystem::create_directories(dir_.path() / "prlfile");
  std::filesystem::create_symlink(target, MarkerPath());
  files_.ForgetListings();
  CreateLoginMarker();
  EXPECT_FALSE(TouchLoginMarker(2));  // refused and logged; the login goes on
  DestroyLoginMarker();
  // Truncating through the link would have emptied this file.
  EXPECT_EQ(dir_.Read("elsewhere.txt"), "precious");
}

TEST_F(LoginMarkerTest, UnwritableFolderIsReportedNotThrown) {
  // A plain file in the folder's place makes creation fail whatever rights the test runs with.
  dir_.Write("prlfile", "a file where the folder should be");
  files_.ForgetListings();
  EXPECT_FALSE(TouchLoginMarker(2));
}

}  // namespace
}  // namespace xv
