// The falling-ball duel (game 20): two boards of 8 columns and 15 rows, the player's on the left
// and the computer's on the right. One ball falls at a time on each; four or more of one colour
// touching sideways or up and down clear, the balls above fall and the board is searched again
// (chains); big groups push stones into the other board from below, and after two minutes both
// boards rise by a row of stones every minute. A ball landing in a board's top row ends the game.
// Screen coordinates throughout.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"
#include "world/scene/mini_game_host.h"

namespace xv {

// A ball of a board cell, a falling ball or a preview. Its picture is the game's sheet of its
// colour: the upper half settled, the lower half plain.
struct Tny_Ball {
  std::uint8_t Colour = 1;     // 1..7 balls, 10 stones
  std::uint8_t CellState = 2;  // 1 settled, 2 plain, 3 marked in a group (blinks)
  std::int32_t X = 0, Y = 0;
  std::uint32_t FrameTime = 0;
  std::int16_t FrameInterval = 300;
  std::uint8_t Frame = 1;
  bool Occupied = false;
  bool Visible = false;
  bool Unvisited = true;
};

// A burst where a cleared ball was: six frames one below the other.
struct Tny_BallBoom {
  std::uint8_t Kind = 1;  // 1..4
  std::int32_t X = 0, Y = 0;
  std::uint32_t FrameTime = 0;
  std::int16_t FrameInterval = 150;
  std::uint8_t Frame = 1;
  bool Placed = false;
  bool Visible = true;
};

class Tny_MagicBall final : public IMiniGame {
 public:
  static constexpr int kRows = 15, kCols = 8, kBooms = 20, kQueueRoom = 120;
  static constexpr std::uint8_t kStone = 10;
  // The ball picture's entry and archive of a colour, and the burst kind of a cleared ball.
  static std::pair<std::string, std::string> BallEntry(std::uint8_t colour);
  static std::uint8_t BurstKind(std::uint8_t colour);

  explicit Tny_MagicBall(std::uint8_t side = 0);
  void Destroy() override;
  void Tick() override;
  void Draw() override;
  void KeyDown(std::uint16_t& key, platform::ShiftState) override;
  MiniGameFinal FinalResult() const override;

  // -1 while running; then 1 when the player's board topped out, 0 when the computer's, and by
  // the scores when both did (equal scores: 0).
  std::int32_t Result() const;
  bool ClearGroup(int row, int column, int side);
  void LandBalls(int side);
  void Recheck(int side);
  void NewBall(int side);
  void ComputerMove();
  // The falling ball of the side may not move into the column: it overlaps a ball there already.
  bool MoveBlocked(int side, int column) const;
  // The column moves up one row and gets a stone at the bottom.
  void PushUp(int side, int column);
  Tny_Ball& Cell(int side, int row, int column) { return Boards[side][row][column]; }

  std::array<std::array<std::array<Tny_Ball, kCols>, kRows>, 2> Boards{};
  std::array<std::array<Tny_BallBoom, kBooms>, 2> Booms{};
  std::array<Tny_Ball, 2> FallingBall{}, PreviewBall{};
  Tqe_PlainPic Background;
  std::vector<std::uint8_t> DecodeBuffer;
  std::string MusicName = "Fight";
  std::string PendingSound;
  std::uint8_t OwnSide = 0;
  std::int32_t OriginX = 75, OriginY = 0;
  std::uint8_t CellSize = 25;
  std::array<std::uint8_t, 2> FallCol{3, 3};
  std::array<std::int32_t, 2> FallOffset{0, 0};
  std::uint8_t MaxCol = 7, MinCol = 0;
  std::int32_t FallLimit = 350;
  std::array<std::int32_t, 2> BoardLeft{70, 367};
  std::int32_t BoardTop = 38;
  std::array<std::uint16_t, 2> FallInterval{150, 150};
  std::array<std::uint8_t, 2> FallStepPx{1, 1};
  std::array<std::uint32_t, 2> LastFall{};
  std::uint32_t StartTime = 0;
  std::uint32_t ElapsedSec = 0;
  bool ComputerPlays = false;
  std::uint32_t AiStepTime = 0, AiDropTime = 0;
  std::uint16_t AiStepInterval = 500, AiDropInterval = 100;
  std::uint8_t AiTarget = 0;
  std::uint32_t LastRise = 0;
  std::uint32_t RiseInterval = 60000;
  std::uint32_t RiseAfter = 120;
  std::uint8_t SoundRepeats = 0;
  bool EndSoundDue = true;
  std::uint16_t EndCount = 0;
  std::array<std::uint32_t, 2> ClearTime{};
  std::uint16_t ClearDelay = 300;
  std::array<std::uint8_t, 2> SideState{1, 1};
  std::uint8_t Outcome = 255;
  std::uint8_t GameState = 4;
  std::uint8_t ClearMin = 3, AttackMin = 5;
  std::array<std::array<std::pair<std::uint8_t, std::uint8_t>, kQueueRoom>, 2> SearchQueue{};
  std::array<std::uint32_t, 2> QueueRead{}, QueueLast{}, BoomCount{};
  std::array<std::int32_t, 2> QueuePending{1, 1};
  std::array<std::array<bool, kCols>, 2> ColumnCleared{};
  std::array<std::int32_t, 2> Score{};
  std::uint8_t StoneColour = kStone;

 private:
  void SetSound(std::string name, std::uint8_t repeats);
  void SpeedUp();
  void DrawBall(Tny_Ball& ball);
  void DrawBoom(Tny_BallBoom& boom);
  void DrawTexts();
  const Tqe_Mem8bit* BallPicture(std::uint8_t colour) const;
  // The pictures by ball colour (0..10) and burst kind (0..4), loaded once.
  std::array<std::unique_ptr<Tqe_Mem8bit>, 11> ballPics_;
  std::array<std::unique_ptr<Tqe_Mem8bit>, 5> boomPics_;
};

}  // namespace xv
