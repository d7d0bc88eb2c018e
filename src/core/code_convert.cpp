#include "core/code_convert.h"

#include "core/byte_string.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "core/date_time.h"
#include "platform/message_box.h"
#include "platform/script_convert.h"
#include "platform/system_locale.h"

namespace xv {

bool SimplifiedSystemFlag = false;

namespace {

platform::MessageBox* g_displayMessageBox = nullptr;

// The system calls these conversions stand for read their input as a C string.
std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

bool IsSimplifiedSystem() {
  // The flag describes the code page typed text and native output are in, which this platform
  // chooses by locale (GBK unless the locale is traditional Chinese).
  SimplifiedSystemFlag = platform::TypedTextCodePage() == platform::CodePage::Gbk;
  return SimplifiedSystemFlag;
}

Bytes TGBBIG5Convert::Big5ToSimplifiedGB(std::string_view big5) {
  const std::string utf8 = platform::CodePageToUtf8(UpToZero(big5), platform::CodePage::Big5);
  return platform::Utf8ToGbk(platform::ToSimplifiedChinese(utf8));
}

Bytes TGBBIG5Convert::GBToTraditionalBig5(std::string_view gbk) {
  const std::string utf8 = platform::GbkToUtf8(UpToZero(gbk));
  return platform::Utf8ToCodePage(platform::ToTraditionalChinese(utf8), platform::CodePage::Big5);
}

Bytes SystemBig5ToGb(std::string_view big5) { return TGBBIG5Convert::Big5ToSimplifiedGB(big5); }

Bytes ToDisplayText(std::string_view gbk) {
  return SimplifiedSystemFlag ? Bytes(gbk) : TGBBIG5Convert::GBToTraditionalBig5(gbk);
}

platform::CodePage DisplayCodePage() {
  return SimplifiedSystemFlag ? platform::CodePage::Gbk : platform::CodePage::Big5;
}

std::string ToDisplayCString(std::string_view gbk) {
  return std::string(UpToZero(ToDisplayText(gbk)));
}

Bytes DateTimeToGbText(double dateTime) {
  const auto t = DecodeDateTime(dateTime);
  if (!t) return {};
  char buffer[48];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%d-%d", t->year, t->month, t->day);
  if (t->hour != 0 || t->minute != 0 || t->second != 0) {
    n += std::snprintf(buffer + n, sizeof buffer - static_cast<std::size_t>(n), " %d:%02d:%02d",
                       t->hour, t->minute, t->second);
  }
  const Bytes text(buffer, static_cast<std::size_t>(n));
  return SimplifiedSystemFlag ? text : SystemBig5ToGb(text);
}

void SetDisplayMessageBox(platform::MessageBox* box) { g_displayMessageBox = box; }

void ShowDisplayMessage(std::string_view gbk) {
  std::string text = ToDisplayCString(gbk);
  // The platform's box takes GBK; a BIG5 text keeps its traditional characters in GBK.
  if (DisplayCodePage() == platform::CodePage::Big5) {
    text = platform::Utf8ToGbk(platform::CodePageToUtf8(text, platform::CodePage::Big5));
  }
  if (g_displayMessageBox != nullptr) {
    g_displayMessageBox->Show({}, text);
  } else {
    platform::StderrMessageBox().Show({}, text);
  }
}

std::int32_t FastRound(double value) {
  if (std::isnan(value)) return 0;
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  if (whole <= kMin) return std::numeric_limits<std::int32_t>::min();
  if (whole >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(whole);
}

std::int64_t RoundQuotientHalfEven(std::int64_t numerator, std::int64_t denominator) {
  if (denominator == 0) return 0;
  if (denominator < 0) {
    // -INT64_MIN is not representable; the quotient of such a pair is beyond any caller's range.
    if (numerator == std::numeric_limits<std::int64_t>::min() ||
        denominator == std::numeric_limits<std::int64_t>::min())
      return 0;
    numerator = -numerator;
    denominator = -denominator;
  }
  std::int64_t quotient = numerator / denominator;
  std::int64_t remainder = numerator % denominator;  // same sign as the numerator
  if (remainder < 0) {  // floor division, remainder in 0..denominator-1
    quotient -= 1;
    remainder += denominator;
  }
  const std::int64_t rest = denominator - remainder;  // compare 2 * remainder with denominator
  if (remainder > rest || (remainder == rest && (quotient & 1) != 0)) quotient += 1;
  return quotient;
}

}  // namespace xv
