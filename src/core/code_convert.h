// Texts for the platform's own output (message boxes, native windows) and from its date texts:
// turned into BIG5 (and back) through code pages 936/950 when the system is traditional Chinese.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/byte_string.h"
#include "platform/code_page.h"

namespace xv {

namespace platform {
class MessageBox;
}

// True when this platform delivers typed text as GBK, which it does for every locale but a
// traditional Chinese one (zh_TW, zh_HK, zh_MO: BIG5). Written only by IsSimplifiedSystem
// (and by tests).
extern bool SimplifiedSystemFlag;

// The first step of start-up, before NetReader and NetWriter exist: reads the system locale
// (LC_ALL, else LC_CTYPE, else LANG), stores the answer in SimplifiedSystemFlag and returns it.
// A change of locale while the client runs is not noticed.
bool IsSimplifiedSystem();

// Through the code pages and OpenCC's character mapping. The text ends at its first zero
// byte; characters the target code page lacks become '?'.
class TGBBIG5Convert {
 public:
  TGBBIG5Convert() = delete;
  static Bytes Big5ToSimplifiedGB(std::string_view big5);
  static Bytes GBToTraditionalBig5(std::string_view gbk);
};

// Big5ToSimplifiedGB whatever the flag.
Bytes SystemBig5ToGb(std::string_view big5);
// The text for native output: unchanged on a simplified system, else its traditional form
// in BIG5. DisplayCodePage() tells which of the two code pages the result is in.
Bytes ToDisplayText(std::string_view gbk);
platform::CodePage DisplayCodePage();
// ToDisplayText's text ending at its first zero byte, for calls that take C strings; the
// caller owns it, so two results can be passed to one call.
std::string ToDisplayCString(std::string_view gbk);

// A date-time as the short date "yyyy-M-d", a blank and the long time "H:mm:ss"; the time is
// left out when hour, minute and second are all zero. Converted to GB like the platform's
// date texts when the system is traditional Chinese. Empty for a value that is no date (NaN,
// infinite, before the year 1 or after 9999).
Bytes DateTimeToGbText(double dateTime);

// The message box ShowDisplayMessage uses; the application sets its platform's box at
// start-up (none: the text goes to stderr).
void SetDisplayMessageBox(platform::MessageBox* box);
// Shows ToDisplayCString of the text and returns when the player has closed the box.
void ShowDisplayMessage(std::string_view gbk);

// The nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values beyond the 32-bit range saturate; NaN gives 0.
std::int32_t FastRound(double value);

// numerator / denominator in exact integers, rounded to the nearest integer with halves to the
// even neighbour, as FastRound would round the exact quotient (51 * 5 / 10 -> 26,
// 51 * 15 / 10 -> 76, -5 / 2 -> -2). The one rounding helper for durations, fatigue, affection
// and prices computed from whole numbers. A zero denominator gives 0.
std::int64_t RoundQuotientHalfEven(std::int64_t numerator, std::int64_t denominator);

}  // namespace xv
