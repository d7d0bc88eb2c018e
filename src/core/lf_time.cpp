/*
 * Turns the local wall clock into a 64-bit millisecond count and builds two stopwatches and the
 * span texts on it. TlfTime keeps its mark as a 32-bit offset from its own construction, while
 * TlfTime_New keeps the absolute count and subtracts when asked. Both subtract through the same
 * saturating step. The texts come from integer division, and a part is appended only when
 * positive.
 */
#include "core/lf_time.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/date_time.h"
#include "core/gbk_text.h"
#include "platform/clock.h"

namespace xv {
namespace {

using namespace xv::literals;

std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t out;
  if (__builtin_sub_overflow(a, b, &out)) {
    // Overflow needs operands of opposite sign, so the sign of b alone tells the direction: taking
    // away a negative b can only run past the top.
    return b < 0 ? std::numeric_limits<std::int64_t>::max()
                 : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

std::uint32_t ClampToU32(std::int64_t v) {
  return static_cast<std::uint32_t>(
      std::clamp<std::int64_t>(v, 0, std::numeric_limits<std::uint32_t>::max()));
}

// Parts of a span of milliseconds. They are kept in 64 bits: a span from the server that is
// too long for 32-bit parts is written out in full rather than raising an error.
struct SpanParts {
  std::int64_t days, hours, minutes, seconds, rest;
};

// 90,061,001 ms splits into 1 day, 1 hour, 1 minute, 1 second and 1 ms. Division truncates toward
// zero, so a negative span yields no positive part.
SpanParts SplitSpan(std::int64_t ms) {
  SpanParts p{};
  std::int64_t s = ms / 1000;
  p.days = s / 86400;
  s -= p.days * 86400;
  p.hours = s / 3600;
  s -= p.hours * 3600;
  p.minutes = s / 60;
  p.seconds = s - p.minutes * 60;
  p.rest = ms % 1000;  // the milliseconds below one second
  return p;
}

void AppendPart(Bytes& text, std::int64_t value, std::string_view unit) {
  text += std::to_string(value);
  text += unit;
}

}  // namespace

std::int64_t LocalTimeMs() { return MsSince1899(platform::NowLocal()); }

std::int64_t SpanToNow(bool ahead, std::int64_t count) {
  const std::int64_t now = LocalTimeMs();
  return ahead ? SaturatingSub(count, now) : SaturatingSub(now, count);
}

TlfTime::TlfTime() : created_(LocalTimeMs()) {}

std::uint32_t TlfTime::MsSinceCreate() const {
  return ClampToU32(SaturatingSub(LocalTimeMs(), created_));
}

void TlfTime::Start() {
  // Called every frame, an unguarded start would keep moving the mark forward and a longer wait
  // would never end.
  if (!idle_) return;
  mark_ = MsSinceCreate();
  idle_ = false;
}

bool TlfTime::Expired(std::uint32_t n) {
  const std::uint32_t now = MsSinceCreate();
  // The subtraction is unsigned: with now below the mark it would wrap to a huge value and expire
  // at once.
  const std::uint32_t elapsed = now > mark_ ? now - mark_ : 0;
  if (elapsed < n) return false;
  idle_ = true;
  return true;
}

void TlfTime_New::Start() { start_ = LocalTimeMs(); }

std::int64_t TlfTime_New::Elapsed() const { return SpanToNow(false, start_); }

bool TlfTime_New::Passed(std::uint32_t n) const {
  return Elapsed() >= static_cast<std::int64_t>(n);
}

Bytes TlfTime_New::FormatMsSpan(bool showMs, std::int64_t ms) {
  const SpanParts p = SplitSpan(ms);
  Bytes text;
  if (p.days > 0) AppendPart(text, p.days, "天"_gbk);
  if (p.hours > 0) AppendPart(text, p.hours, "时"_gbk);
  if (p.minutes > 0) AppendPart(text, p.minutes, "分"_gbk);
  if (p.seconds > 0) AppendPart(text, p.seconds, "秒"_gbk);
  if (showMs && p.rest > 0) AppendPart(text, p.rest, "毫秒"_gbk);
  return text;
}

Bytes TlfTime_New::FormatMsSpanBrief(bool showMs, std::int64_t ms) {
  const SpanParts p = SplitSpan(ms);
  Bytes text;
  if (p.days > 0) AppendPart(text, p.days, "天"_gbk);
  if (p.hours > 0) AppendPart(text, p.hours, "时"_gbk);
  // A span of 1 day and 5 minutes ends here as "1天".
  if (p.days != 0 || p.hours != 0) return text;
  if (p.minutes > 0) AppendPart(text, p.minutes, "分"_gbk);
  if (p.seconds > 0) AppendPart(text, p.seconds, "秒"_gbk);
  if (showMs && p.rest > 0) AppendPart(text, p.rest, "毫秒"_gbk);
  return text;
}

Bytes FormatDuration(std::int32_t seconds) {
  // 93,784 seconds give 1 day, 2 hours and 3 minutes; anything under a minute gives an empty text.
  const std::int32_t days = seconds / 86400;
  const std::int32_t hours = seconds % 86400 / 3600;
  const std::int32_t minutes = seconds % 3600 / 60;
  Bytes text;
  if (days > 0) AppendPart(text, days, "天"_gbk);
  if (hours > 0) AppendPart(text, hours, "小时"_gbk);
  if (minutes > 0) AppendPart(text, minutes, "分"_gbk);
  return text;
}

}  // namespace xv
