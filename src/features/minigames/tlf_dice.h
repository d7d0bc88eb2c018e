// TLF_DiceHandle: the three-dice gamble against the house on its own full-screen table. The
// player spreads stakes over 26 areas, the server throws and pays, and the table offers
// another game; the scene's dice forwarders (DiceKind 0) reach it through its one instance.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "platform/input.h"
#include "resources/qe_mem8bit.h"
#include "resources/qe_plain_pic.h"

namespace xv {

inline constexpr int kDiceAreas = 26;
// The most one area may hold.
inline constexpr std::int32_t kDiceStakeLimit = 10000;

struct DiceArea {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::uint8_t Hover = 0;
  std::int32_t Multiplier = 0;
  std::int32_t Stake = 0;
  bool Contains(std::int32_t x, std::int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
};

// A button of the dice tables: its rectangle, its pressed flag and its two pictures.
struct DiceButton {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  std::uint8_t Down = 0;
  Tqe_Mem8bit UpPic, DownPic;
  bool Contains(std::int32_t x, std::int32_t y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  void Draw() const;
};

// True once per period of a watch that runs every frame; the next period starts at once.
bool StepWatch(TlfTime& watch, std::uint32_t periodMs);
// The blinking state line of both tables: 1500 ms shown, 500 ms hidden, starting hidden.
struct DiceBlink {
  TlfTime OnWatch, OffWatch;
  bool Shown = false;
  // Advances the phase; true while the line is shown.
  bool Step();
};

class TLF_DiceHandle {
 public:
  enum : std::uint8_t { kShaking = 0, kBetting = 1, kResult = 2, kAsking = 3 };

  // The table's pictures, areas and buttons; the first game starts shaking.
  TLF_DiceHandle();

  void Draw();
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void MouseUp(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y);
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y);
  // The server's throw: the dice and the own money after it.
  void OnResult(std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint32_t money);
  void OnStakeEntered(bool ok, std::int32_t amount);
  void OnAgainAnswer(bool yes);
  void ResetGame();
  // Every area with a stake in index order: its index and its stake as two bytes, low first.
  Bytes BetBody() const;
  // "你输了" / "你赢了" with the amount of this game (a net of 0 is a win of 0).
  Bytes ResultLine() const;

  Tqe_PlainPic Background;
  std::int32_t MoneyX = 660, MoneyY = 255;
  std::array<DiceArea, kDiceAreas> Areas{};
  std::array<Tqe_Mem8bit, 6> DiceFaces;
  Tqe_Mem8bit CupPic, CupBasePic;
  std::array<Tqe_Mem8bit, 6> ShakeFrames;
  Tqe_Mem8bit ChipPic;
  DiceButton Throw, Repeat, Leave;
  TlfTime ShakeWatch, ResultWatch;
  DiceBlink Blink;
  std::int32_t CupStep = 0;
  std::int32_t ShakeCycles = 0;
  std::uint8_t CupDown = 1;
  std::int32_t MouseX = 0, MouseY = 0;
  std::int32_t SelectedArea = 0;
  std::uint8_t Entering = 0;
  std::array<std::int32_t, kDiceAreas> LastStakes{};
  std::uint8_t RepeatUsed = 0;
  std::uint8_t State = kShaking;
  std::uint8_t SavedSceneKind = 0;
  std::array<std::uint8_t, 3> Dice{};
  std::int32_t Net = 0;
  std::int32_t TotalX = 660, TotalY = 344;
  std::int32_t TotalStake = 0;

 private:
  void ReturnStake(DiceArea& area);
  void ReturnAllStakes();
  void PressLeft(std::int32_t x, std::int32_t y);
  void DrawCupAndChips() const;
};

// The running table, none outside a game.
TLF_DiceHandle* DiceHandle();
// Made once for a game (message 154 sub-code 1); an existing table is kept.
TLF_DiceHandle& CreateDiceHandle();
void FreeDiceHandle();

// The dice texts in large yellow glyphs, the numbers in small ones (shared by both tables).
void DrawDiceLargeText(std::int32_t x, std::int32_t y, std::int32_t width, std::string_view text,
                       std::uint16_t colour = 0xFFE0);
void DrawDiceSmallText(std::int32_t x, std::int32_t y, std::int32_t width, std::string_view text,
                       std::uint16_t colour = 0xFFE0);
void DrawDiceSprite(const Tqe_Mem8bit& picture, std::int32_t x, std::int32_t y);
inline constexpr std::int32_t kDiceScreenWidth = 800, kDiceScreenHeight = 600;
// The end of a dice table's game by the player: the scene kind it interrupted, the dice table
// left at the server (0x7D 0x00), the head-up windows back.
void LeaveDiceTable(std::uint8_t savedSceneKind);

// The table's scene forwarders (DiceKind 0).
void RegisterDiceHandle();

}  // namespace xv
