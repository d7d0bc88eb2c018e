// Three small battle classes: an interval timer on the battle clock, a martial-art picture loaded
// by name from the art picture archives, and the countdown notice of a mock tournament.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class TGTime;
class Tqe_Mem8bit;

// Measures on the battle's 64-bit monotonic clock, so it never fails after a long run.
class KTime {
 public:
  KTime();

  std::uint64_t ElapsedMs() const;
  // Only when idle: the interval starts now; while one runs, nothing changes.
  void BeginInterval();
  // False while less than `ms` passed since the interval began; otherwise the timer is idle again.
  bool IntervalPassed(std::uint64_t ms);

  std::uint64_t StartTime = 0;
  std::uint64_t Mark = 0;
  bool Idle = true;
  // A gun's reload time, for the interval timers that time one.
  std::uint32_t ReloadSeconds = 0;
};

class TKImage {
 public:
  // The first of the art picture archives that holds the name gives the picture; none holds it:
  // no picture.
  explicit TKImage(std::string_view name);
  ~TKImage();
  TKImage(const TKImage&) = delete;
  TKImage& operator=(const TKImage&) = delete;

  std::int32_t State[4] = {0, 0, 0, 0};
  // Owned and freed with the object.
  std::unique_ptr<Tqe_Mem8bit> Picture;
};

class TJumpTimeText {
 public:
  static constexpr std::uint32_t kShownMs = 1000;
  static constexpr std::uint8_t kMockTournamentEnd = 1;

  TJumpTimeText();
  ~TJumpTimeText();
  TJumpTimeText(const TJumpTimeText&) = delete;
  TJumpTimeText& operator=(const TJumpTimeText&) = delete;

  void Clear();
  void SetNotice(std::uint8_t kind, std::int32_t seconds);
  // Shown for about a second after each notice; afterwards cleared.
  bool Visible();
  // The notice's text; `current` stays for kinds without a text.
  Bytes NoticeText(const Bytes& current = {}) const;

  bool Active = false;
  std::uint8_t NoticeKind = 0;
  std::int32_t Seconds = 0;
  std::unique_ptr<TGTime> Clock;
};

}  // namespace xv
