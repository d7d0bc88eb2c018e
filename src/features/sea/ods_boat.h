// The vessels of the sea maps: TOds_Boat, a player's ship keyed by its captain's character id,
// moved by the server's velocities; TOds_NpcBoat, a computer-controlled ship that every client
// moves and whose hunted player's client also runs its brain (patrols, chases, move orders and
// gunnery, reported as ship commands). Both are owned by the boat manager.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"
#include "ui/hit_object.h"

namespace xv {

class TOds_BoatManager;

inline constexpr std::uint8_t kBoatIdle = 0, kBoatMoving = 1, kBoatSinking = 3;
inline constexpr double kBoatStepFactor = 0.1259;
inline constexpr std::uint32_t kBoatStepMs = 100;
inline constexpr std::int32_t kFirstNpcShipId = 100000001;
inline constexpr std::int32_t kWreckFigureLarge = 41094, kWreckFigure = 41095;

// Size groups 0 small (kinds 1, 2, 7, 8), 1 medium (3, 4), 2 large (5, 6).
struct BoatKindInfo {
  std::uint8_t group = 0;
  std::uint32_t figure = 0;
  std::uint16_t frameMs = 0;
  std::uint32_t damagedFigure = 0;  // 0: the figure never changes (the ghost ship)
  std::uint32_t wreckFigure = 0;    // 0: unchanged
  std::uint16_t lightX = 0, lightY = 0, lightW = 0, lightH = 0;
};
// Kinds 1..8; none outside.
const BoatKindInfo* BoatKindOf(int kind);
std::pair<int, int> BowOffset(std::uint8_t group, std::uint8_t direction);

struct NpcKindInfo {
  std::uint32_t figure = 0;
  std::uint16_t frameMs = 0;
  std::uint16_t maximum = 0;
  std::uint8_t guns = 0;
  std::uint32_t damagedFigure = 0;
  std::uint32_t wreckFigure = 0;
};
// Kinds 1..6; none outside.
const NpcKindInfo* NpcKindOf(int kind);

// Entries 1..90 (index 0 unused): 100 x tan(i degrees) rounded, entry 75 = 372, 90 = 65535.
const std::array<std::uint16_t, 91>& HeadingTable();
// The compass heading of travel direction `direction` from (x, y) toward (tx, ty).
std::uint16_t HeadingTo(std::uint8_t direction, std::int32_t x, std::int32_t y, std::int32_t tx, std::int32_t ty);
// The five zones an NPC ship may patrol next from zone 1..12.
const std::array<std::uint8_t, 5>& PatrolNextZones(int zone);
PixelRect ClampToSeaMap(PixelRect rect);
// The distances of the elevations 15..45 for a gun pointing in direction 0..7.
const std::array<std::uint16_t, 31>& NpcRangeRow(std::uint8_t direction);

// What both kinds of ship show: state and direction, the frames of the figure and of the light
// over it, and the name.
struct BoatLook {
  std::uint8_t State = kBoatIdle;
  std::uint8_t Direction = 7;
  std::uint8_t Frame = 0;
  std::uint8_t LightFrame = 0;
  std::uint8_t FrameCount = 4;
  std::uint16_t FrameTime = 0;
  std::uint32_t Figure = 0;
  std::uint8_t Kind = 0;
  std::uint8_t LightFrames = 1;
  std::uint16_t LightWidth = 0, LightHeight = 0, LightX = 0, LightY = 0;
  Bytes Name;
};

// A vessel is a world object: the figure drawn under the mouse names it to the window manager,
// which forgets it when it goes.
class TOds_Boat : public HitObject, public BoatLook {
 public:
  // Kinds 1..8; none for another kind.
  static std::unique_ptr<TOds_Boat> Create(int kind);

  void SetState(std::uint8_t state);
  std::pair<std::int32_t, std::int32_t> BowPoint() const;
  void SteerTo(TOds_BoatManager& manager, std::int32_t tx, std::int32_t ty);
  void Clicked(TOds_BoatManager& manager);
  void Tick(TOds_BoatManager& manager, std::uint32_t now);
  void Draw(TOds_BoatManager& manager, std::int32_t vx, std::int32_t vy);
  void DrawName(std::int32_t vx, std::int32_t vy) const;
  void ReportAttackTarget(TOds_BoatManager& manager, std::int32_t x, std::int32_t y);
  // The headquarters map's two water gates show open while a player ship lies in front of them.
  void UpdateZoneFacilities(TOds_BoatManager& manager) const;

  std::int32_t Id = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t DestX = 0, DestY = 0;
  std::int32_t PrevDestX = 0, PrevDestY = 0;
  std::uint32_t StepClock = 0;
  std::uint32_t FrameClock = 0, LightClock = 0;
  std::uint8_t Listed = 0;
  std::int16_t Durability = 0;
  std::uint16_t MaxDurability = 0;
  std::uint16_t Heading = 45;
  std::int32_t Vx = 0, Vy = 0;
  std::uint8_t Hidden = 0;
  std::uint16_t FortRequest = 0;
  std::uint8_t Camp = 0;
  std::uint8_t TargetReported = 0;
  std::int32_t ExactX = 0, ExactY = 0;
};

inline constexpr int kNpcZones = 12;

class TOds_NpcBoat : public HitObject, public BoatLook {
 public:
  // Kinds 1..6; none for another kind.
  static std::unique_ptr<TOds_NpcBoat> Create(int kind);

  void SetState(std::uint8_t state);
  std::pair<std::int32_t, std::int32_t> BowPoint() const;
  void BuildPatrolZones();
  bool PickDestination(TOds_BoatManager& manager);
  void MoveTo(std::int32_t tx, std::int32_t ty);
  void RefreshTargets(TOds_BoatManager& manager, std::uint32_t now);
  void FireGuns(std::uint32_t now);
  // -1 when no elevation reaches the point.
  int GunElevation(std::int32_t tx, std::int32_t ty) const;
  bool InHomeRect(std::int32_t x, std::int32_t y) const;
  void Tick(TOds_BoatManager& manager, std::uint32_t now);
  void Draw(TOds_BoatManager& manager, std::int32_t vx, std::int32_t vy);
  void DrawName(std::int32_t vx, std::int32_t vy) const;
  // This client runs the ship's brain: the own character is its target.
  bool BrainHere() const;

  std::int32_t Id = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::int32_t DestX = 0, DestY = 0;
  // [group 0..2][gun 0..2]
  std::array<std::array<std::int32_t, 3>, 3> TargetX{}, TargetY{};
  std::uint32_t StepClock = 0, FrameClock = 0, LightClock = 0;
  std::uint16_t Durability = 0;
  std::uint16_t MaxDurability = 0;
  std::uint16_t Heading = 45;
  std::int32_t Vx = 0, Vy = 0;
  std::int32_t TargetId = 0;
  PixelRect HomeRect{};
  PixelRect EngagementArea{};
  std::uint32_t LastFireTick = 0;
  std::uint32_t LastRefreshTick = 0;
  std::uint8_t Chase = 0;
  std::int32_t MarkerPicture = -1;
  std::uint32_t LastOrderTick = 0;
  std::array<PixelRect, kNpcZones> Zones{};  // zones 1..12 at 0..11
  std::uint8_t CurrentZone = 12;
  std::uint32_t SinkingTick = 0;
  std::uint8_t Remove = 0;
  std::uint8_t Guns = 1;
  std::uint8_t NextGun = 1;
  std::uint8_t AllFired = 0;
  std::uint8_t Blocked = 0;
};

}  // namespace xv
