// Dodge the arrows (game 3): seven archers wander over the upper left of the picture and shoot
// arrows diagonally down to the right; the player's figure follows the mouse inside a triangle
// in the lower right and must not be hit for 60 seconds. TPlayer is the figure, TEnemyFight the
// archers, background and countdown, TArrow the arrows; the archers' and arrows' state is one
// shared table. Game-area coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/game_area.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

struct TArcher {
  std::int32_t TargetX = 0, TargetY = 0;
  std::int32_t DX = 0, DY = 0;
  std::int32_t X = 0, Y = 0;
  std::int32_t StartX = 0, StartY = 0;
  std::uint16_t ShotCount = 0;
  bool Shooting = false;
  std::int8_t ShotFrame = 0;
  std::uint32_t MoveTime = 0, ArrowTime = 0, ShotTime = 0;
  std::int32_t ArrowX = 0, ArrowY = 0;
  std::int32_t ArrowStartX = 0, ArrowStartY = 0;
  bool ArrowDone = false;
};

inline constexpr std::size_t kArchers = 7;
using ArcherTable = std::array<TArcher, kArchers>;

class TArrow {
 public:
  explicit TArrow(ArcherTable& archers);
  void Tick(std::int32_t countdown);
  void Draw() const;

  bool Started = false;
  std::uint32_t StartTime = 0;
  std::uint16_t ArrowSpeed = 40;
  Tqe_Mem8bit Sheet;

 private:
  void Shoot(TArcher& a) const;
  ArcherTable& archers_;
};

class TPlayer {
 public:
  TPlayer();
  void Tick(std::int32_t mx, std::int32_t my, std::int32_t countdown);
  void Draw(std::int32_t countdown, const ArcherTable& archers, const Tqe_PlainPic& background);
  void CheckHit(const ArcherTable& archers);

  std::int32_t X = 0, Y = 0, PrevX = 0, PrevY = 0;
  std::int32_t OffsetX = 54, OffsetY = 72;
  std::int32_t DX = 0, DY = 0;
  std::int32_t Speed = 50;
  std::uint32_t MoveTime = 0, FrameTime = 0, HitTime = 0, EndTime = 0;
  std::uint16_t Frame = 1, HitFrame = 0;
  bool Hit = false;
  bool ResultPending = true;
  Tqe_Mem8bit Sheet;
};

class TEnemyFight {
 public:
  TEnemyFight(ArcherTable& archers, const TPlayer& player);
  // False once the game has ended itself (the object is gone then).
  bool Tick();
  void Draw();
  void SortByDepth();
  // A table point of the archer's group, differing from the reference on both axes.
  void ChooseTarget(std::size_t archer, std::int32_t refX, std::int32_t refY);

  // The table points and the groups' index ranges.
  static const std::array<std::pair<std::int32_t, std::int32_t>, 55>& Points();

  std::uint32_t FrameTime = 0, SecondTime = 0;
  std::int32_t Countdown = 62;
  std::int32_t ArcherSpeed = 20;
  std::int32_t Frame = 1;
  std::vector<std::size_t> DrawOrder;
  bool Sorted = false;
  std::unique_ptr<TArrow> Arrows;
  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  Tqe_Mem8bit Sheet;
  TOds_Number Board;

 private:
  ArcherTable& archers_;
  const TPlayer& player_;
};

// Game 3 as the host runs it.
class TDodgeGame final : public IMiniGame {
 public:
  TDodgeGame();
  void Tick() override;
  void Draw() override;

  ArcherTable Archers{};
  std::unique_ptr<TPlayer> Player;
  std::unique_ptr<TEnemyFight> Enemy;
};

}  // namespace xv
