/*
 * Validates an identity number in stages, from its length through the birth date to the check
 * character, and returns the code of the first stage that fails. Only a number that passes them
 * all is compared with the local date to tell adults from minors. The order matters, because later
 * stages rely on digits and lengths that earlier ones have established.
 */
#include "core/identity_check.h"

#include <optional>

#include "core/errors.h"
#include "platform/clock.h"

namespace xv {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters first..first+count-1 (1-based) as a decimal number, or nothing when one of them
// is not a digit.
std::optional<int> NumberAt(std::string_view number, std::size_t first, std::size_t count) {
  // The first position must lie within the text, or substr throws; the length test in
  // CheckIdentityNumber ensures that.
  int value = 0;
  for (char c : number.substr(first - 1, count)) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// An empty value, from a field with a non-digit, counts as out of range.
bool InRange(const std::optional<int>& value, int low, int high) {
  return value && *value >= low && *value <= high;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

}  // namespace

// The weighted sum modulo 11 picks the character. For a 1 followed by sixteen zeros the sum is 7,
// and kCheck[7] is '5'.
char IdentityCheckChar(std::string_view number) {
  static constexpr int kWeights[17] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
  static constexpr char kCheck[11] = {'1', '0', 'X', '9', '8', '7', '6', '5', '4', '3', '2'};
  if (number.size() < 17) throw RangeError("identity number shorter than 17 characters");
  int sum = 0;
  for (std::size_t i = 0; i < 17; ++i) {
    if (!IsDigit(number[i])) throw ConvertError("identity number holds a non-digit");
    sum += (number[i] - '0') * kWeights[i];
  }
  return kCheck[sum % 11];
}

std::uint8_t CheckIdentityNumber(std::string_view number) {
  if (number.size() != 18) return 1;
  const std::optional<int> century = NumberAt(number, 7, 2);
  if (!century || (*century != 18 && *century != 19 && *century != 20)) return 2;
  const std::optional<int> month = NumberAt(number, 11, 2);
  const std::optional<int> day = NumberAt(number, 13, 2);
  if (!InRange(month, 1, 12)) return 3;
  switch (*month) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
      if (!InRange(day, 1, 31)) return 4;
      break;
    case 4: case 6: case 9: case 11:
      if (!InRange(day, 1, 30)) return 5;
      break;
    default: {
      // Only February needs the year: 2000 allows 29 days, 1900 only 28.
      const std::optional<int> year = NumberAt(number, 7, 4);
      if (!year || !InRange(day, 1, IsLeapYear(*year) ? 29 : 28)) return 6;
      break;
    }
  }
  // Must come before IdentityCheckChar, which would throw on a non-digit instead of giving 7. It
  // also guarantees that the year read below has a value.
  for (char c : number.substr(0, 17)) {
    if (!IsDigit(c)) return 7;
  }
  const char given = number[17] == 'x' ? 'X' : number[17];
  if (given != IdentityCheckChar(number)) return 7;

  // Of age from the day after the eighteenth birthday.
  const int year = *NumberAt(number, 7, 4);
  // Someone born on 10 May 2000 still gets 8 on 10 May 2018 and 0 from 11 May 2018.
  const platform::LocalDateTime today = platform::NowLocal();
  const int comingOfAge = year + 18;
  const bool adult = comingOfAge < today.year ||
                     (comingOfAge == today.year && *month < today.month) ||
                     (comingOfAge == today.year && *month == today.month && *day < today.day);
  return adult ? 0 : 8;
}

}  // namespace xv
