// The objects the boat manager keeps in its effect slots: the cannon shot (TOds_Ammunition), the
// blast (TOds_AmmuFire) and the deck fire (TOds_BoatFire). Here they hold what the manager gives
// them; their flight, frames and drawing are still to come, so a shot ends at its first flight
// step and a blast at its first frame.
#pragma once

#include <cstdint>

namespace xv {

class TOds_Ammunition {
 public:
  void FlightStep() { State = 0; }
  void Draw(std::int32_t /*vx*/, std::int32_t /*vy*/) const {}
  bool Done() const { return State == 0; }

  std::int32_t ShotId = 0;
  std::uint8_t ShotKind = 0;
  std::uint8_t Elevation = 0;
  std::int32_t X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
  std::uint8_t Report = 0;
  std::uint8_t NpcShooter = 0;
  std::uint8_t Type = 0;
  std::uint8_t State = 1;
};

class TOds_AmmuFire {
 public:
  void StepAndDraw(std::int32_t /*vx*/, std::int32_t /*vy*/) { Finished = true; }
  bool Done() const { return Finished; }

  std::int32_t BlastId = 0;
  std::uint8_t Type = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t AttachedShip = 0;
  bool Finished = false;
};

class TOds_BoatFire {
 public:
  void Draw(std::int32_t /*vx*/, std::int32_t /*vy*/) const {}

  std::int32_t Id = 0;
  std::uint8_t Type = 0;
  std::int32_t X = 0, Y = 0;
};

}  // namespace xv
