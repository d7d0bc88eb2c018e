// The pet shark's games: the sprite every shark game moves and draws (TOrb_GameUnit, nine
// movement kinds bounded by the owning game's area), the training (game 57: the shark follows
// the mouse through drifting bombs for 30 s) and the catching game (game 58: the shark catches
// falling food for 60 s, 30 points win). The server keeps the outcome; the games report each hit
// or catch and their end through message 0x9F.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/minigames/orb_game_kit.h"
#include "resources/pixel_routines.h"
#include "resources/qe_mem8bit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

// The game a sprite belongs to and the area that bounds and clips its movement.
struct SharkGameOwner {
  enum Kind : std::uint8_t { Training, Catching, Race } kind = Training;
  PixelRect area{};
};

// A sheet of the games' archive on the frame's picture, keyed; nothing without one.
void DrawSharkSheet(const Tqe_Mem8bit* picture, std::int32_t x, std::int32_t y);
// A line in the large glyphs on the frame's picture.
void DrawSharkText(std::int32_t x, std::int32_t y, std::uint8_t style, std::int32_t colour, std::int32_t width,
                   std::int32_t lineHeight, std::string_view text);
// An animation of the games' archive: the sheet cut into `columns` frames of one row.
std::unique_ptr<TOrb_Ani> SharkAnimation(std::string_view entry, std::int32_t columns);

// The shark picture of a colour code 1..4; empty for any other code.
std::string_view SharkPictureName(std::int32_t colour);

class TOrb_GameUnit {
 public:
  // Movement kinds.
  enum : std::uint8_t {
    kStill = 0,
    kScrolling = 1,
    kCrossing = 2,
    kFollowing = 3,
    kFalling = 4,
    kFollowingAcross = 5,
    kRacing = 6,
    kGate = 7,
    kPost = 8,
  };

  // An empty name leaves the sprite without a picture (Launch gives it one).
  TOrb_GameUnit(std::string_view entryName, std::uint8_t frameCount, const SharkGameOwner* owner);

  void Place(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t speed,
             std::uint8_t kind);
  void Start(std::int32_t x, std::int32_t y, std::int32_t speed);
  // A restart with the picture of `entryName`; the picture it had is kept when the name is the same.
  void Launch(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, std::int32_t speed,
              std::string_view entryName);
  void Paint() const {
    if (Visible != 0) DrawFrame();
  }
  void DrawFrame() const;
  // One step; the games call it once a tick.
  void Move();
  // The mouse point the followers (kinds 3 and 5) steer by; the window manager's when it exists.
  static std::pair<std::int32_t, std::int32_t> MousePoint();

  std::unique_ptr<Tqe_Mem8bit> Picture;
  std::string PictureName;
  bool Wrapping = false;  // kind 1 draws a second copy of its picture
  std::int32_t X = 0, Y = 0;
  std::int32_t Width = 0, Height = 0;
  std::int32_t Speed = 0;
  std::int32_t SpeedPercent = 0;
  double RaceSpeed = 0;
  std::int32_t WrapX = 0;
  std::uint8_t Kind = kStill;
  std::uint8_t Visible = 0;
  std::uint8_t Paused = 0;
  PixelRect SrcRect{};
  PixelRect WrapSrcRect{};
  const SharkGameOwner* Owner = nullptr;
  std::uint8_t FrameCount = 1;
  std::uint8_t Frame = 0;
  std::uint32_t FrameTick = 0;
  std::int32_t FrameInterval = 300;
  std::uint32_t MoveTick = 0;
  std::int32_t PosX = 0, PosY = 0;
  std::int32_t AimX = 0, AimY = 0;
  std::uint8_t ItemType = 0;

 private:
  void MoveScrolling(const PixelRect& r);
  void MoveCrossing(const PixelRect& r);
  void MoveFalling(const PixelRect& r);
  void Follow(const PixelRect& r, bool across);
  void MoveRacing(const PixelRect& r);
  void MovePost(const PixelRect& r);
};

inline constexpr std::int32_t kTrainingBombs = 40;
inline constexpr std::int32_t kCatchingItems = 30;

class TOrb_TrainShark final : public IMiniGame {
 public:
  // The shark of the colour code (the own pet shark's kind byte).
  explicit TOrb_TrainShark(std::int32_t sharkColour);

  void Tick() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Finish();
  // The bomb slots in use and the bombs' pace with v seconds left (30 down to 0).
  static std::int32_t AllowedBombs(std::int32_t v) { return (40 - v) / 2 + 1; }
  static std::int32_t BombPace(std::int32_t v) { return (40 - v) / 15 + 2; }
  void SpawnBombs();
  // The bombs touching the shark: hidden, noted and reported.
  void HitTest();

  SharkGameOwner Owner{SharkGameOwner::Training, PixelRect{85, 0, 715, 470}};
  std::unique_ptr<Tqe_Mem8bit> BorderPic;
  std::int32_t OriginX = 85, OriginY = 0, Width = 630, Height = 470;
  std::uint8_t Over = 0;
  std::uint32_t OverTick = 0;
  TOrb_GameUnit Water;
  TOrb_GameUnit Shark;
  std::unique_ptr<TOrb_Ani> JumpAni;
  std::array<std::unique_ptr<TOrb_GameUnit>, kTrainingBombs> Bombs;
  std::int32_t Launched = 0;
  TOrb_Num Countdown;
  std::uint8_t Jumping = 0;
  std::uint8_t Stopped = 0;
  std::int32_t HitCount = 0;
};

// A falling item of the catching game by the draw 0..8: entry, size, type and score change.
struct SharkGameItem {
  std::string_view entry;
  std::int32_t width, height;
  std::uint8_t type;
};
const SharkGameItem& SharkGameItemOf(std::uint32_t draw);
// The score after catching an item of the type.
std::int32_t ScoreAfterCatch(std::int32_t score, std::uint8_t type);

class TOrb_SharkGame final : public IMiniGame {
 public:
  TOrb_SharkGame();

  void Tick() override;
  void Draw() override;
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void Finish();
  void SpawnItem();
  // The items in the shark's mouth: hidden, scored and reported.
  void CatchTest();

  SharkGameOwner Owner{SharkGameOwner::Catching, PixelRect{97, 12, 703, 458}};
  std::unique_ptr<Tqe_Mem8bit> BorderPic, BackPic;
  std::int32_t OriginX = 85, OriginY = 0, Width = 630, Height = 470;
  std::uint8_t Over = 0;
  std::uint8_t Won = 0;
  std::uint32_t OverTick = 0;
  TOrb_GameUnit Shark;
  std::unique_ptr<TOrb_Ani> EndAni;
  std::array<std::unique_ptr<TOrb_GameUnit>, kCatchingItems> Items;
  std::uint32_t LastSpawnTick = 0;
  std::int32_t Score = 0;
  TOrb_Num Countdown;
};

// Games 57 and 58 with the mini-game host.
void RegisterSharkGames();

}  // namespace xv
