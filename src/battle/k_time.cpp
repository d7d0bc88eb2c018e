/*
 * Times battle intervals, loads a named picture and words a notice that expires by itself. An
 * interval starts with BeginInterval and is polled with IntervalPassed, which frees the timer for
 * the next one. The notice has no timer event: asking Visible() is what ends it.
 */
#include "battle/k_time.h"

#include <array>

#include "battle/gu_fight.h"
#include "core/gbk_text.h"
#include "core/lf_time.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_mrg_file.h"

namespace xv {


KTime::KTime() : StartTime(BattleNowMs()) {}

std::uint64_t KTime::ElapsedMs() const {
  const std::uint64_t now = BattleNowMs();
  // A clock reading before StartTime counts as 0 instead of wrapping.
  return now >= StartTime ? now - StartTime : 0;
}

void KTime::BeginInterval() {
  if (!Idle) return;
  Mark = ElapsedMs();
  Idle = false;
}

// With Mark 500 and ms 200 this is false at 699 and true at 700. Mark stays, so later calls remain
// true until BeginInterval sets a new one.
bool KTime::IntervalPassed(std::uint64_t ms) {
  const std::uint64_t elapsed = ElapsedMs();
  if (elapsed < Mark || elapsed - Mark < ms) return false;
  Idle = true;
  return true;
}

TKImage::TKImage(std::string_view name) {
  static constexpr std::array<std::string_view, 7> kArtArchives = {
      "pic\\KongFu2.mrg", "pic\\KongFu7.mrg", "pic\\KongFu6.mrg", "pic\\KongFu5.mrg",
      "pic\\KongFu4.mrg", "pic\\KongFu3.mrg", "pic\\KongFu.mrg"};
  for (std::string_view path : kArtArchives) {
    Tqe_MrgFile archive(path);
    if (archive.Missing()) continue;
    const std::int32_t entry = archive.MrgIndexOf(name);
    if (entry < 0) continue;
    auto picture = std::make_unique<Tqe_Mem8bit>();
    if (picture->LoadFromMrg(archive, entry)) Picture = std::move(picture);
    // The search ends at the first archive listing the name, even if loading fails; Picture is
    // then null.
    return;
  }
}

TKImage::~TKImage() = default;

TJumpTimeText::TJumpTimeText() : Clock(std::make_unique<TGTime>()) {}

TJumpTimeText::~TJumpTimeText() = default;

void TJumpTimeText::Clear() {
  Active = false;
  NoticeKind = 0;
  Seconds = 0;
  Clock->Reset();
}

void TJumpTimeText::SetNotice(std::uint8_t kind, std::int32_t seconds) {
  Active = true;
  NoticeKind = kind;
  Seconds = seconds;
  Clock->Reset();
}

bool TJumpTimeText::Visible() {
  if (Seconds <= 0 || NoticeKind == 0 || !Active) return false;
  if (Clock->ElapsedMs() <= kShownMs) return true;
  Clear();
  return false;
}

Bytes TJumpTimeText::NoticeText(const Bytes& current) const {
  if (NoticeKind != kMockTournamentEnd) return current;
  static constexpr std::string_view kBefore = "模拟比武再过 "_gbk;
  static constexpr std::string_view kAfter = " 即将结束"_gbk;
  Bytes text(kBefore);
  // Widened before multiplying, since 32 bits would overflow above 2,147,483 seconds.
  text += TlfTime_New::FormatMsSpanBrief(false, static_cast<std::int64_t>(Seconds) * 1000);
  text += kAfter;
  return text;
}

}  // namespace xv
