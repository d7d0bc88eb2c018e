// TLF_MultiDiceHandle: the dice gamble of a player group. The leader sets one stake, the members
// confirm it into the pot, every player throws two dice in turn (15 s before the throw happens by
// itself) and the server pays; the next game follows after 5 s. Message 171 drives it; the
// scene's dice forwarders (DiceKind 1) reach it through its one instance.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "features/minigames/tlf_dice.h"

namespace xv {

inline constexpr int kTeamDiceSeats = 7;

class TLF_MultiDiceHandle {
 public:
  // The states the table shows (see the state texts).
  enum : std::uint8_t {
    kLeaderSetsStake = 0,
    kWaitingForStake = 1,
    kConfirmStake = 2,
    kWaitingForStart = 3,
    kWaitingForOthers = 4,
    kOwnTurn = 5,
    kOtherRolling = 6,
    kOwnRolling = 7,
    kGameOver = 8,
  };

  TLF_MultiDiceHandle();

  void Draw();
  void MouseDown(std::int32_t x, std::int32_t y);
  void MouseUp();
  // Message 171's body (the sub-code first); a body too short for its fields raises RangeError
  // before anything changes.
  void OnTeamDice(std::string_view body);
  void OnStakeEntered(bool ok, std::int32_t amount);
  void ResetGame();

  // The player index of an id, or -1.
  int IndexOf(std::int32_t id) const;
  // The own man leads a group.
  bool OwnLeads() const;
  // The game-over line: the end without the own stake, the win's money or the lost stake;
  // empty when the money did not change.
  Bytes ResultLine() const;

  std::int32_t StartMoney = 0;
  std::uint8_t ThrowDoneSent = 0;
  Tqe_PlainPic Background;
  DiceButton Confirm, Throw, Leave;
  struct Label {
    Tqe_Mem8bit Picture;
    std::int32_t X = 0, Y = 0;
  };
  std::array<Label, 6> Labels;
  TlfTime FrameWatch, ResultWatch, ThrowWatch;
  DiceBlink Blink;
  std::array<Tqe_Mem8bit, 13> RollFrames;
  std::array<Tqe_Mem8bit, 6> DiceFaces;
  std::int32_t Die1X = 332, Die1Y = 207, Die2X = 394, Die2Y = 221;
  std::int32_t RollFrame = 1;
  std::int32_t Seconds = 1;
  std::uint8_t State = kLeaderSetsStake;
  std::uint8_t SavedSceneKind = 0;
  std::int32_t Stake = 0;
  std::array<std::int32_t, kTeamDiceSeats> Players{};
  std::array<std::uint8_t, kTeamDiceSeats> Confirmed{};
  std::array<std::int32_t, kTeamDiceSeats> Points{};
  std::int32_t MoneyAfter = 0;
  std::int32_t Die1 = 1, Die2 = 1;
  std::int32_t Pot = 0;
  bool ResultTimed = false;

 private:
  // A game begins with the leader setting the stake, the members waiting for it.
  std::uint8_t OpeningState() const;
  void DrawDice() const;
  void DrawTexts();
  void AskStake();
  void PressConfirmAsLeader();
};

TLF_MultiDiceHandle* MultiDiceHandle();
// Made once for a game (message 154 sub-code 3); an existing table is kept.
TLF_MultiDiceHandle& CreateMultiDiceHandle();
void FreeMultiDiceHandle();
// The server's end of the team dice (the leader left, the game was cancelled): the note, the
// scene kind it interrupted, the head-up windows back, the table freed.
void EndTeamDiceByServer(std::string_view note);

// The table's scene forwarders (DiceKind 1).
void RegisterMultiDiceHandle();

}  // namespace xv
