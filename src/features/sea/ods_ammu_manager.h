// TOds_AmmuManager: the flying objects and blasts that are not a ship's cannon fire: the
// snowballs that characters throw (message 184), the headquarters fort's shots and explosions
// (message 188) and, in a manager of its own for each, the shots of a gun battery. It holds the
// throw table that picks a snowball's elevation and gives cannon shots their twelve-way
// direction. The global instance lives from its first use until the next map change.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "features/sea/sea_effects.h"

namespace xv {

inline constexpr int kThrowTableRows = 360, kThrowTableColumns = 31;
inline constexpr std::size_t kThrowRecordBytes = 124;
using ThrowRangeTable = std::array<std::array<std::uint16_t, kThrowTableColumns>, kThrowTableRows>;

// Fills `table` from the records of "dat\snowlen.dat" (a missing file leaves it zero). A 361st
// record or a number outside 0..65535 raises RangeError, a field that is not a number
// ConvertError; rows read before stay.
void ReadThrowTable(std::string_view bytes, ThrowRangeTable& table);
inline constexpr std::string_view kThrowTableFile = "dat\\snowlen.dat";

class TOds_AmmuManager {
 public:
  // Reads the throw table from the resource root and builds the arc table; raises when the
  // table file is bad (no manager then).
  TOds_AmmuManager();
  // The table given (tests, the benchmark).
  explicit TOds_AmmuManager(const ThrowRangeTable& table);
  ~TOds_AmmuManager();
  TOds_AmmuManager(const TOds_AmmuManager&) = delete;
  TOds_AmmuManager& operator=(const TOds_AmmuManager&) = delete;

  int FreeShotSlot() const;
  int FreeBlastSlot() const;
  int AddThrow(std::int32_t id, std::uint8_t kind, std::int32_t elevation, std::int32_t x0, std::int32_t y0,
               std::int32_t x1, std::int32_t y1, std::uint8_t report, std::uint8_t npcShooter, std::uint8_t type,
               std::uint8_t throwReport);
  void AddStraightThrow(std::int32_t id, std::uint8_t kind, std::int32_t elevation, std::int32_t x0, std::int32_t y0,
                        std::int32_t x1, std::int32_t y1, std::uint8_t report, std::uint8_t npcShooter,
                        std::uint8_t type);
  // The fort's straight shot: kind 13, elevation 45, report 1, type 5.
  void FireShot(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
    AddStraightThrow(1, 13, 45, x0, y0, x1, y1, 1, 0, 5);
  }
  int AddBlast(std::int32_t id, std::uint8_t type, std::int32_t x, std::int32_t y, std::int32_t characterId,
               std::int32_t hitValue);
  void RemoveShot(std::int32_t id);
  void RemoveBlast(std::int32_t id);

  std::int32_t AimThrow(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) const;
  static std::uint16_t HeadingTo(std::uint8_t direction, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                                 std::int32_t y1);
  static std::uint8_t DirectionOfHeading(std::uint16_t heading);
  std::uint8_t RefineDirection(std::uint8_t direction, std::int32_t x0, std::int32_t y0, std::int32_t x1,
                               std::int32_t y1) const;
  // One u32: the first other character in view within 100 pixels of the landing point, or 0.
  static Bytes TargetNear(std::int32_t x, std::int32_t y);
  void ThrowFromMessage(std::uint8_t type, std::string_view body);
  void BlastFromMessage(std::uint8_t type, std::string_view body);

  // Frees every shot and blast of the global manager and the manager itself (map change).
  static void FreeAll();
  void StepAll();
  void DrawShots(std::int32_t vx, std::int32_t vy) const;
  void DrawBlasts(std::int32_t vx, std::int32_t vy);

  const TOds_Ammunition* ShotAt(int slot) const;
  const TOds_AmmuFire* BlastAt(int slot) const;
  int ShotHighWater() const { return shotHighWater_; }
  int BlastHighWater() const { return blastHighWater_; }
  const ThrowRangeTable& Table() const { return *table_; }
  std::uint8_t BlastsActive = 0;

 private:
  std::unique_ptr<ThrowRangeTable> table_;
  int blastHighWater_ = 0, shotHighWater_ = 0;
  std::array<std::unique_ptr<TOds_Ammunition>, 1000> shots_;
  std::array<std::unique_ptr<TOds_AmmuFire>, 1000> blasts_;
};

// The global manager: none until first needed. Create logs a bad table once and gives null.
TOds_AmmuManager* AmmuManager();
TOds_AmmuManager* CreateAmmuManager();
void InstallAmmuManager(std::unique_ptr<TOds_AmmuManager> manager);

}  // namespace xv
