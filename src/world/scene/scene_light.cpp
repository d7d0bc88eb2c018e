// The scene's day light: level and tint of the double-hour, blended over the 150 s around each
// double-hour's edge, the thunderstorm's flicker, and the frame's light buffer made from them.
#include <algorithm>
#include <limits>
#include <optional>

#include "core/errors.h"
#include "resources/pixel_routines.h"
#include "resources/qe_plain_pic.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"
#include "world/scene/scene_light_tables.h"

namespace xv {
namespace {

// A flash is drawn brighter than neutral: 78 against 64, the level that leaves colours unchanged.
constexpr std::uint32_t kNeutralLight = 64;
constexpr std::uint32_t kFlashLight = 78;
constexpr std::int32_t kFlickerSteps = 30;
constexpr std::uint32_t kFlickerRandomRange = 300;
// One more than the longest wait the flicker draws, so at this age a flash is certain and the
// flicker clock can restart.
constexpr std::uint32_t kFlashRestartMs = 301;
constexpr std::uint32_t kThunderPauseMs = 38000;
constexpr std::uint8_t kLastClockStep = 7;
constexpr std::int32_t kFirstHomeLotMap = 21000;
constexpr std::int32_t kLastHomeLotMap = 22999;
constexpr std::uint16_t kFirstZoneMap = 9601;
constexpr std::uint16_t kLastZoneMap = 9613;
constexpr std::uint8_t kBattleKindUnlit = 5;
constexpr std::uint16_t kLastNeutralBattleZoneMap = 9603;

struct RunningBattle {
  std::uint8_t kind;
  std::int32_t mapId;
};

std::optional<RunningBattle> CurrentBattle() {
  const auto& running = SceneHookSet().runningBattle;
  const auto battle = running ? running() : std::nullopt;
  if (!battle) return std::nullopt;
  return RunningBattle{battle->first, battle->second};
}

bool ShipBuildingExists() {
  const auto& exists = SceneHookSet().shipBuildingExists;
  return exists && exists();
}

// Battles whose picture is never darkened.
bool NeutralLightBattle(const RunningBattle& b) {
  // Kind 12 depends on the map as well: it is neutral on 9601 to 9603, while 9604 keeps the
  // scene's own light.
  switch (b.kind) {
    case 11:
    case 13:
    case 15:
    case 19:
      return true;
    case 12:
      return b.mapId >= kFirstZoneMap && b.mapId <= kLastNeutralBattleZoneMap;
    default:
      return false;
  }
}

std::uint16_t OwnFaintValue() {
  const Tqe_Role* role = Role();
  return role ? role->FaintValue() : 0;
}

struct Light {
  std::uint32_t level;
  std::uint32_t tint;
};

// a and b weighted so that the weights add up to two clock units.
Light Blend(const DayLightEntry& a, std::uint32_t weightA, const DayLightEntry& b,
            std::uint32_t weightB) {
  // The two weights must add up to kWhole, or the result leaves the range between both sources.
  // Each division truncates: levels 64 and 41 at equal weights give 52.
  constexpr std::uint32_t kWhole = 2 * Tqe_SceneCtrl::kClockUnitMs;
  const auto mix = [&](std::uint32_t x, std::uint32_t y) { return (x * weightA + y * weightB) / kWhole; };
  const std::uint32_t red = mix(a.Red, b.Red);
  const std::uint32_t green = mix(a.Green, b.Green);
  const std::uint32_t blue = mix(a.Blue, b.Blue);
  // The channels are mixed apart and packed last, since a weighted sum of packed values would
  // carry from one channel into the next. Red 3, green 5 and blue 7 pack to 6144 + 160 + 7 = 6311.
  return {mix(a.Level, b.Level), red * 2048 + green * 32 + blue};
}

}  // namespace

void Tqe_SceneCtrl::UpdateLight() {
  // Guards the table index used further down, before any thunder or light state changes.
  if (DoubleHour >= kDoubleHoursPerDay) throw RangeError("double-hour out of range");
  const std::uint32_t now = FrameClock;
  const bool lit = InLitMaps(MapId) || (MapId >= kFirstHomeLotMap && MapId <= kLastHomeLotMap) ||
                   SceneKind == kSceneTileMap;

  // Runs ahead of the neutral cases below, so a flash brightens those scenes too.
  if (ThunderOn && ThunderTick != 0) {
    if (ThunderSteps < kFlickerSteps) {
      // A wait r is drawn anew each frame. At 200 ms since ThunderTick a draw of 150 flashes,
      // while a draw of 250 counts a step, restarts the clock and goes on to the normal light. A
      // flash leaves the clock running, which makes another one likelier in the next frame, until
      // 301 ms restart it.
      const std::uint32_t r = 1 + Random(kFlickerRandomRange);
      const std::uint32_t elapsed = now - ThunderTick;
      if (elapsed > r) {
        if (elapsed >= kFlashRestartMs) ThunderTick = now;
        SetLightLevel(kFlashLight);  // a flash keeps the tint of the frame before
        return;
      }
      // After the last step this tick also dates the long pause, which the next branch measures
      // from it.
      ThunderTick = now;
      ++ThunderSteps;
    } else if (now - ThunderTick > kThunderPauseMs) {
      PlaySoundOnce("lighten", 1);
      ThunderTick = now;
      ThunderSteps = 0;
    }
  }

  const std::optional<RunningBattle> battle = CurrentBattle();
  if (!lit || (battle && battle->kind == kBattleKindUnlit) ||
      (ShipBuildingExists() && SceneKind == kSceneShipInterior) ||
      (MapId >= kFirstZoneMap && MapId <= kLastZoneMap) || SceneKind == kSceneDice ||
      SceneKind == kSceneZoneEditor) {
    // The tint is cleared along with the level, or the last day tint would stay on the scene.
    SetLightLevel(kNeutralLight);
    LightTint = 0;
    return;
  }

  constexpr std::uint32_t T = kClockUnitMs;
  const std::size_t i = DoubleHour;
  const DayLightEntry& here = DayLightTable[i];
  Light light{here.Level, here.Packed};
  if (DoubleHourStep == 0) {
    // Adding the table size before subtracting keeps the unsigned index from wrapping: double-hour
    // 0 takes entry 11.
    const DayLightEntry& before = DayLightTable[(i + kDoubleHoursPerDay - 1) % kDoubleHoursPerDay];
    const std::uint32_t d = std::min(now - StepEdgeTick, T);
    // At the edge d is 0 and both double-hours count half; at T / 2 the current one has three
    // quarters; from T on it stands alone, which joins the unblended steps without a jump. The cap
    // on d keeps T - d from wrapping.
    light = Blend(here, T + d, before, T - d);
  } else if (DoubleHourStep == kLastClockStep) {
    const DayLightEntry& after = DayLightTable[(i + 1) % kDoubleHoursPerDay];
    // The edge lies ahead; once it has passed (the difference turns "negative") it counts as now.
    const std::uint32_t ahead = StepEdgeTick - now;
    // An edge 40 ms past gives 4294967256, above the signed maximum, so d becomes 0 and both
    // double-hours count half. Step 0 of the next double-hour starts from that same mix.
    const std::uint32_t d =
        ahead > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()) ? 0 : std::min(ahead, T);
    light = Blend(after, T - d, here, T + d);
  }
  SetLightLevel(light.level);
  LightTint = light.tint;
}

LightFill Tqe_SceneCtrl::LightBufferFill(std::uint16_t faintValue) const {
  const std::optional<RunningBattle> battle = CurrentBattle();
  // The neutral fill affects the buffer alone; LightLevel stays as UpdateLight left it. A battle's
  // kind counts here just while the battle scene itself is shown.
  if (SceneKind == kSceneMiniGame || SceneKind == kSceneLightStage || SceneKind == kSceneLightBuilder ||
      (SceneKind == kSceneBattle && battle && NeutralLightBattle(*battle)))
    return LightFill{kNeutralLight, false};
  return LightFill{static_cast<std::uint16_t>(LightLevel), faintValue != 0};
}

void Tqe_SceneCtrl::FillLightBuffer(Tqe_PlainPic& buffer, std::uint16_t faintValue) const {
  FillLight(buffer, LightBufferFill(faintValue));
}

void Tqe_SceneCtrl::DrawLight() const {
  // Without its pictures the stage presents nothing either.
  if (ScreenPicturesExist()) FillLightPicture(LightBufferFill(OwnFaintValue()));
}

}  // namespace xv
