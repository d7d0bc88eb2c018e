// The fortified sea zone's facilities (Tmir_SeaZoneEqu: the headquarters banner, water gates,
// blockhouses, gun batteries and naval mines), the headquarters area (Tmir_SeaZoneMark) and the
// bouncing damage numbers (TPMW_HitNumJump of six TPMW_SingleNumJump digits). The boat manager
// owns the facility table; the fort messages change it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "features/sea/sea_effects.h"
#include "ui/hit_object.h"

namespace xv {

class TOds_AmmuManager;
class TOds_BoatManager;

inline constexpr std::int32_t kFacilitySlots = 1000;
inline constexpr std::size_t kFacilityRecordBytes = 9;
inline constexpr std::uint8_t kKindBanner = 10, kKindGate = 20, kKindBlockhouse = 30, kKindBattery = 40;
inline constexpr std::uint8_t kKindLargeMine = 50, kKindSmallMine = 60;
// The water gates stand at these x positions.
inline constexpr std::uint16_t kGate1X = 5344, kGate2X = 4816;
inline constexpr std::int32_t kDigitSpacing = 15;
inline constexpr std::uint32_t kHitNumberMs = 2000;

struct FortPoint {
  std::int32_t x, y;
};

// A closed polygon filled by the winding rule.
class FortRegion {
 public:
  FortRegion() = default;
  explicit FortRegion(std::vector<FortPoint> corners) : corners_(std::move(corners)) {}
  bool Contains(std::int32_t x, std::int32_t y) const;
  bool Empty() const { return corners_.empty(); }

 private:
  std::vector<FortPoint> corners_;
};

// The value in decimal, digit k = the 10^k place, for values 0..999999 (clamped).
std::array<std::uint8_t, 6> SplitDigits(std::int32_t value);

class TPMW_SingleNumJump {
 public:
  void Place(std::uint8_t digit, std::int32_t x, std::int32_t y, std::int32_t phase);
  void SetDigit(std::uint8_t digit);
  // Drawn at the map point less the view origin and the bounce of its phase; the phase moves on.
  void Draw(std::int32_t vx, std::int32_t vy);
  std::int32_t Lift() const;

  std::int32_t X = 0, Y = 0;
  PixelRect Source{};
  std::int32_t Phase = 0;
};

class TPMW_HitNumJump {
 public:
  void Start(std::int32_t value, std::int32_t x, std::int32_t y);
  void Layout(std::int32_t x, std::int32_t y);
  void Draw(std::int32_t vx, std::int32_t vy, std::uint32_t now);

  std::int32_t Value = 0;
  bool Finished = true;
  std::uint32_t StartTick = 0;
  std::uint8_t DigitCount = 0;
  std::array<TPMW_SingleNumJump, 6> Digits;
};

class Tmir_SeaZoneEqu : public HitObject {
 public:
  Tmir_SeaZoneEqu();
  ~Tmir_SeaZoneEqu();
  // The 9-byte record: kind, x, y, hit points.
  void SetRecord(std::string_view record);
  void SetKind(std::uint8_t kind);
  // The figure for these hit points (the current one where the kind keeps it).
  static std::int32_t FigureFor(std::uint8_t kind, std::int32_t points, std::int32_t current);
  void SetGateRegion(int gate);
  void Animate(std::uint32_t now);
  // The figure, in the map view's depth order.
  void Draw(std::int32_t vx, std::int32_t vy, TOds_BoatManager& boats);
  // The damage number of kinds 20, 30 and 40 while it shows: in the effects pass, above the
  // whole depth list, since it is drawn on the finished frame.
  void DrawNumber(std::int32_t vx, std::int32_t vy, std::uint32_t now);
  // True when the blockhouse entry was asked for.
  bool Clicked(TOds_BoatManager& boats) const;
  // A blast of `type` at (x, y) replacing the one in `slot` (0 or 1).
  void AddBlast(std::uint8_t type, int slot, std::int32_t x, std::int32_t y, const TOds_BoatManager* boats);
  bool HasDamageNumber() const { return Kind == kKindGate || Kind == kKindBlockhouse || Kind == kKindBattery; }

  std::int16_t Index = 0;
  Bytes Name;
  std::int32_t Figure = 0;
  std::int32_t MaxHitPoints = 0;
  std::unique_ptr<TOds_AmmuManager> Shots;
  std::array<std::unique_ptr<TOds_AmmuFire>, 2> Blasts;
  std::uint8_t Frame = 0;
  std::int32_t FrameTime = 250;
  std::uint32_t FrameTick = 0;
  FortRegion GateRegion;
  std::uint8_t Kind = 0;
  std::uint16_t X = 0, Y = 0;
  std::int32_t HitPoints = 0;
  std::uint16_t TargetX = 0, TargetY = 0;
  std::unique_ptr<TPMW_HitNumJump> Number;
};

class Tmir_SeaZoneMark {
 public:
  Tmir_SeaZoneMark();
  static constexpr std::int32_t kNumberX = 7312, kNumberY = 3814;
  FortRegion Region;
  TPMW_HitNumJump Number;
};

// The kind's name ("总坛标志", "水闸门", ...); empty for another kind.
std::string_view FortFacilityName(std::uint8_t kind);

}  // namespace xv
