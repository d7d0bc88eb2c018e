#include "core/identity_check.h"

#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "platform/clock.h"

namespace xv {
namespace {

class IdentityCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetWallClockForTests([] {
      platform::LocalDateTime t;
      t.year = 2024, t.month = 5, t.day = 17, t.hour = 10;
      return t;
    });
  }
  void TearDown() override { platform::ResetClocksForTests(); }

  // Region 110105, the given birth date, serial 123 and the right check character.
  static std::string Number(const std::string& birth) {
    std::string n = "110105" + birth + "123";
    return n + IdentityCheckChar(n);
  }
};

TEST_F(IdentityCheckTest, CheckCharacterOfKnownNumbers) {
  EXPECT_EQ(IdentityCheckChar("11010519491231002"), 'X');
  EXPECT_EQ(IdentityCheckChar("44052418800101001"), '4');
  EXPECT_EQ(CheckIdentityNumber("11010519491231002X"), 0);
  EXPECT_EQ(CheckIdentityNumber("11010519491231002x"), 0);  // small x counts as X
  EXPECT_EQ(CheckIdentityNumber("110105194912310021"), 7);
  EXPECT_EQ(CheckIdentityNumber("440524188001010014"), 0);
  EXPECT_THROW(IdentityCheckChar("1101051949123100"), RangeError);
  EXPECT_THROW(IdentityCheckChar("1101051949123100A"), ConvertError);
}

TEST_F(IdentityCheckTest, DatesAndLengths) {
  struct Case {
    std::string number;
    int code;
  };
  const Case cases[] = {
      {"11010519491231002", 1},  {"11010519491231002X1", 1}, {"", 1},
      {Number("21000101"), 2},   {Number("17991231"), 2},     {Number("19991301"), 3},
      {Number("19990001"), 3},   {Number("19990132"), 4},     {Number("19990100"), 4},
      {Number("19990431"), 5},   {Number("19991130"), 0},     {Number("20000229"), 0},
      {Number("19000229"), 6},   {Number("20040229"), 0},     {Number("20030229"), 6},
      {Number("20030228"), 0},   {Number("20000230"), 6},
      // The eighteenth birthday is 2024-05-17, today: of age only from tomorrow.
      {Number("20060517"), 8},   {Number("20060516"), 0},     {Number("20060430"), 0},
      {Number("20060601"), 8},   {Number("20070101"), 8},     {Number("20050518"), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdentityNumber(c.number), c.code) << c.number;
}

TEST_F(IdentityCheckTest, NonDigitsFailTheirOwnRuleOrTheCheck) {
  struct Case {
    const char* number;
    int code;
  };
  const Case cases[] = {
      {"1101051a491231002X", 2},  // century
      {"110105 9491231002X", 2},
      {"1101051949+231002X", 3},  // month
      {"11010519491a31002X", 3},
      {"1101051949013a002X", 4},  // day of a 31-day month
      {"1101051949043a002X", 5},  // day of a 30-day month
      {"1101051949023a002X", 6},  // day of February
      {"11010519a9022800XX", 6},  // year digits, needed only for February
      {"11010519a9012800XX", 7},  // ... otherwise the check fails
      {"11A10519491231002X", 7},  // region
      {"1101051949123100 X", 7},  // serial
      {"110105$9491231002X", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckIdentityNumber(c.number), c.code) << c.number;
}

}  // namespace
}  // namespace xv
