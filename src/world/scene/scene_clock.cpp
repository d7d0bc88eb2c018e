// The scene controller's game clock: clock units of 75 s, 8 a double-hour, 96 a day, 2880 a
// month, 34560 a year; it runs on by itself for at most 3 units past the server's last value.
#include <algorithm>
#include <limits>

#include "core/errors.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::int64_t kUnitsPerYear = 34560;
constexpr std::int64_t kUnitsPerMonth = 2880;
constexpr std::int64_t kUnitsPerDay = 96;
constexpr std::int64_t kUnitsPerDoubleHour = 8;
constexpr std::uint32_t kMaxExtraUnits = 3;

}  // namespace

std::int32_t GameClockBase = 0;

void Tqe_SceneCtrl::SetClock(std::uint32_t value) {
  const std::uint32_t quarters = value % 4;
  const std::uint32_t base = value - quarters;
  if (base > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
    throw RangeError("game clock value out of range");
  GameClockBase = static_cast<std::int32_t>(base);
  ClockBaseTick = FrameClock - quarters * kClockUnitMs;
  UpdateClock();
}

void Tqe_SceneCtrl::SetClockBase(std::int32_t value) {
  GameClockBase = value;
  ClockBaseTick = FrameClock;
}

std::uint32_t Tqe_SceneCtrl::GameDateNow() const {
  const std::uint32_t extra = std::min((FrameClock - ClockBaseTick) / kClockUnitMs, kMaxExtraUnits);
  const std::int64_t t = static_cast<std::int64_t>(GameClockBase) + extra;
  return t < 0 ? 0 : static_cast<std::uint32_t>(t);
}

void Tqe_SceneCtrl::UpdateClock() {
  const std::uint32_t elapsed = FrameClock - ClockBaseTick;
  const std::uint32_t extra = std::min(elapsed / kClockUnitMs, kMaxExtraUnits);
  const std::int64_t t = static_cast<std::int64_t>(GameClockBase) + extra;
  if (t < 0 || t / kUnitsPerYear > std::numeric_limits<std::uint16_t>::max())
    throw RangeError("game clock out of range");
  const std::uint8_t oldDoubleHour = DoubleHour;
  const std::uint8_t oldStep = DoubleHourStep;

  GameYear = static_cast<std::uint16_t>(t / kUnitsPerYear);
  GameMonth = static_cast<std::uint8_t>(t % kUnitsPerYear / kUnitsPerMonth);
  GameDay = static_cast<std::uint8_t>(t % kUnitsPerMonth / kUnitsPerDay);
  DoubleHour = static_cast<std::uint8_t>(t % kUnitsPerDay / kUnitsPerDoubleHour);
  DoubleHourStep = static_cast<std::uint8_t>(t % kUnitsPerDoubleHour);
  // Where the light blends two double-hours it needs the edge of the unit it stands in.
  if (DoubleHourStep == 0) StepEdgeTick = ClockBaseTick + extra * kClockUnitMs;
  if (DoubleHourStep == 7) StepEdgeTick = ClockBaseTick + (extra + 1) * kClockUnitMs;
  if (DoubleHour != oldDoubleHour) DoubleHourChanged();
  if (DoubleHourStep != oldStep) ClockStepChanged();
}

}  // namespace xv
