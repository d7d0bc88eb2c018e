// The small moving things of the sea scene: the cannon shot or thrown object (TOds_Ammunition),
// the blast (TOds_AmmuFire), the deck fire (TOds_BoatFire) and the rain tile (TOds_SeaRain).
// Every position and frame comes from the frame clock's elapsed time, never from a count of
// drawn frames, so the frame rate changes neither paths nor animation speed.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "core/byte_string.h"
#include "resources/pixel_routines.h"

namespace xv {

class TOds_AmmuManager;
class TOds_BoatManager;
class Tqe_Mem8bit;

class Tqe_MemSur;

// The part of `picture` with its top-left at the screen point (x, y), clipped to `clip` and the
// back surface the frame is finished on, key colour left out: added per channel (saturating) or
// copied. False when nothing of it was placed.
bool PutOnScreen(const Tqe_MemSur& picture, const PixelRect& part, std::int32_t x, std::int32_t y, const PixelRect& clip,
                 bool additive);
inline constexpr PixelRect kWholeScreen{0, 0, 800, 600};
// Runs `draw` with the back surface pointed at the frame picture (when there is one): what the
// sea draws inside the map's frame goes there, as the frame picture reaches the back surface only
// after the frame and would cover it. The back surface is given back however `draw` ends.
void DrawIntoFramePicture(const std::function<void()>& draw);

// Shot states.
inline constexpr std::uint8_t kShotEnded = 0, kShotBallistic = 1, kShotStraight = 4;

// Speed by twelve-way direction (rows) and elevation 15..45 (columns) of a ship's cannon.
const std::array<std::array<std::int16_t, 31>, 12>& CannonSpeedTable();

class TOds_Ammunition {
 public:
  // A shot of `kind` flying from (x0, y0) to (x1, y1); `refiner` gives type-4 shots their
  // twelve-way direction (none: the eight-way one stays). Null for a type-4 shot whose
  // elevation lies outside 15..45. The owner then sets id, state, report and NPC shooter.
  static std::unique_ptr<TOds_Ammunition> Create(std::uint8_t kind, std::int32_t elevation, std::int32_t x0,
                                                 std::int32_t y0, std::int32_t x1, std::int32_t y1, std::uint8_t type,
                                                 const TOds_AmmuManager* refiner, std::uint32_t now);
  // One flight step at `now`; true when the flight ended in this step.
  bool Step(std::uint32_t now);
  void Draw(std::int32_t vx, std::int32_t vy) const;
  bool Done() const { return State == kShotEnded; }
  // The owner frees an ended shot of these kinds by its id; the others stay until it is cleared.
  bool FreedByBoatManager() const { return ShotKind >= 1 && ShotKind <= 6; }
  bool FreedByShotManager() const { return ShotKind == 11 || ShotKind == 12; }
  // 1, -1 or 7 (on the line, or the sum overflowed).
  std::int8_t SideOfLine(std::int32_t px, std::int32_t py) const;
  // The impact report's body: shot id, x + k, y + k, k, then `targets`; none when a
  // coordinate does not fit 16 bits after adding k.
  std::optional<Bytes> ImpactBody(std::uint8_t k, const Bytes& targets) const;

  std::int32_t ShotId = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t ArcOffset = 0;
  std::int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  std::int32_t GroundX0 = 0, GroundY0 = 0, GroundX1 = 0, GroundY1 = 0;
  std::uint32_t StartTick = 0;
  std::int32_t Speed = 0;
  std::uint32_t FrameTick = 0;
  std::uint8_t State = kShotBallistic;
  std::uint8_t Direction = 0;
  std::uint8_t Frame = 0, FrameCount = 4;
  std::uint16_t FrameTime = 100;
  std::uint8_t ShotKind = 0;
  std::uint8_t Elevation = 0;
  std::int32_t Picture1 = -1, Picture2 = -1;
  double Vx = 0, Vz = 0, V = 0;
  float Height = 0;
  float Gravity = 0;
  std::int32_t LandingMark = 0;
  std::uint8_t Landed = 0;
  std::int8_t StartSide = 0;
  std::int32_t ShadowX = 0, ShadowY = 0;
  std::uint16_t RowTop = 0, RowBottom = 0;
  std::uint8_t Report = 0;
  std::uint8_t NpcShooter = 0;
  std::uint8_t ThrowReport = 0;
  std::uint8_t Type = 0;
  float StraightDistance = 0;
  std::uint16_t ArcHeight = 0;

 private:
  bool SetBallistics(std::int32_t elevation);
  bool StepBallistic(std::uint32_t elapsed);
  void StepStraight(std::uint32_t elapsed);
  void SendReport() const;
};

// A blast type's look: frame size, last frame and frame time.
struct BlastLook {
  std::uint8_t type;
  const char* picture;
  std::uint8_t archive;  // 0 the boat manager's "pic\OdsShip.mrg", 1 its "pic\OdsShip01.mrg", 2 "pic\ItemNpc1.mrg", 3 "pic\OdsShip.mrg" opened for the load
  std::uint16_t width, height;
  std::uint8_t lastFrame;
  std::uint16_t frameTime;
};
const BlastLook* BlastLookOf(std::uint8_t type);

class TOds_AmmuFire {
 public:
  // Null for a type that is never made. The picture comes from the boat manager's archives
  // (types 1..10; none without a manager) or from its own archive opened for the load.
  static std::unique_ptr<TOds_AmmuFire> Create(std::uint8_t type, const TOds_BoatManager* boats);
  ~TOds_AmmuFire();
  // The frame step; `boats` follows attached ships and takes debris and the recount.
  void Step(std::uint32_t now, TOds_BoatManager* boats);
  // Boat-manager and facility blasts: stepped, then added onto the map view's frame picture.
  void StepAndDraw(std::int32_t vx, std::int32_t vy, std::uint32_t now, TOds_BoatManager* boats);
  // Shot-manager blasts: stepped, then added onto the back surface inside the screen area.
  void StepAndDrawAdditive(std::int32_t vx, std::int32_t vy, std::uint32_t now);
  // The part of the frame rectangle at screen (sx, sy) that falls inside (0, 0, 800, 490), in
  // frame coordinates; none when nothing is left.
  std::optional<PixelRect> ScreenPart(std::int32_t sx, std::int32_t sy) const;
  bool Done() const { return Finished; }

  std::uint8_t Type = 0;
  std::int32_t BlastId = 0;
  std::int32_t X = 0, Y = 0;
  std::uint16_t FrameWidth = 0, FrameHeight = 0;
  std::uint32_t FrameTick = 0;
  std::uint8_t Frame = 0, LastFrame = 0;
  std::uint16_t FrameTime = 100;
  std::unique_ptr<Tqe_Mem8bit> Picture;
  bool Finished = false;
  std::int32_t AttachedIndex = -1;
  std::int32_t OffsetX = 0, OffsetY = 0;
  std::uint8_t AttachedNpc = 0;

 private:
  void ThrowDebris(TOds_BoatManager& boats) const;
};

// The deck points of burning own ships: 28 for kinds 3..6 (the first 18 type-1 fires, the rest
// type 2), 14 type-1 points for kinds 1 and 2.
struct DeckPoint {
  std::int16_t x, y;
};
const std::array<DeckPoint, 28>& LargeDeckFirePoints();
const std::array<DeckPoint, 14>& SmallDeckFirePoints();

class TOds_BoatFire {
 public:
  static std::unique_ptr<TOds_BoatFire> Create(std::uint8_t type, const TOds_BoatManager* boats);
  ~TOds_BoatFire();
  void Step(std::uint32_t now);
  void Draw(std::int32_t vx, std::int32_t vy, std::uint32_t now, TOds_BoatManager& boats);

  std::uint8_t Type = 0;
  std::int32_t Id = 0;
  std::int32_t X = 0, Y = 0;
  std::uint16_t FrameWidth = 0, FrameHeight = 0;
  std::uint32_t FrameTick = 0, LightTick = 0;
  std::uint8_t Frame = 0, Light = 0, LastFrame = 0, LoopStart = 0;
  std::unique_ptr<Tqe_Mem8bit> Picture;
};

class TOds_SeaRain {
 public:
  static std::unique_ptr<TOds_SeaRain> Create(std::int32_t x, std::int32_t y, const TOds_BoatManager* boats);
  ~TOds_SeaRain();
  void Step(std::uint32_t now);
  void Draw(std::uint32_t now);

  std::int32_t X = 0, Y = 0;
  std::uint32_t FrameTick = 0;
  std::uint8_t Frame = 0, LastFrame = 4;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 5> Pictures;
};

}  // namespace xv
