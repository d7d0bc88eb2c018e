// Chinese chess at a game-room table (game 37): picking, dragging and dropping the own pieces,
// the draw and resign buttons, the draw and continue questions, the two clocks, the requests of
// message 0x98, the server's replies, the drawing and leaving the table.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/byte_string.h"
#include "core/lf_time.h"
#include "features/board_games/chess_board.h"
#include "resources/qe_mem8bit.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kChessGameNumber = 37;

class Tmir_ChessMan : public IMiniGame, public ChessBoard {
 public:
  static constexpr ChessRect kDrawButtonRect{702, 186, 788, 234};
  static constexpr ChessRect kResignButtonRect{702, 250, 788, 298};
  static constexpr ChessRect kYesRect{480, 300, 528, 320};
  static constexpr ChessRect kNoRect{563, 300, 611, 320};

  // Seats, names, table and clocks from the scene; the board for the own seat; the pictures.
  Tmir_ChessMan();

  void Destroy() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseMove(platform::ShiftState shift, std::int32_t x, std::int32_t y) override;
  void MouseUp(platform::MouseButton button, platform::ShiftState shift, std::int32_t x, std::int32_t y) override;

  // The replies of message 184. Points are the first seat's; the second seat turns them.
  void OnOpponentMove(std::uint8_t piece, std::uint8_t from, std::uint8_t to, std::uint8_t captured);
  void OnLost() { LostFlag = 1; }
  void OnDrawRequested() { DrawRequested = 1; }
  void OnDrawAnswer(std::uint8_t answer);
  void OnGameOver(std::int32_t player, std::uint8_t reason);
  void OnClockSync(std::uint16_t secondsA, std::uint8_t countA, std::uint16_t secondsB, std::uint8_t countB);
  void NewGame(std::int32_t firstMover, std::int32_t oppCoins, std::int32_t ownCoins);
  void OnAskContinue() { AskContinue = 1; }
  void OnCheck() { InCheck = 1; }

  // The remaining time of a side's clock; a clock past its limit ends the own turn.
  Bytes FormatClock(std::uint32_t start);
  // "<m>分<s>秒" of the time left after `elapsed` ms.
  Bytes FormatRemaining(std::uint32_t elapsed) const;
  void SendTimeout();
  void LoadSidePanel();
  // The portrait of an appearance code; none for a code without one.
  static std::unique_ptr<Tqe_Mem8bit> ChessPortrait(std::uint8_t code);
  // The leave requests and the game's end; nothing of the game is touched afterwards.
  void LeaveTable();
  // The result line chosen by the game-over flags; empty when none.
  std::string_view ResultText() const;
  // The box of a name (i 0 own, 1 opponent) or coin tooltip and its text.
  struct Tip {
    ChessRect box;
    Bytes text;
  };
  Tip NameTip(int i) const;
  Tip CoinTip(int i) const;

  std::uint8_t TableNo = 0;
  std::uint8_t MinutesPerSide = 0;
  std::uint8_t MyTurn = 0;
  std::uint32_t OwnClockStart = 0, OppClockStart = 0;
  std::uint8_t OwnMoveCount = 0, OppMoveCount = 0;
  Bytes FrozenTimeText;
  std::uint8_t TimedOut = 0;
  Bytes OwnName, OppName;
  std::int32_t OwnCoins = 0, OppCoins = 0;
  std::uint8_t GameOver = 0;
  std::uint32_t GameOverTick = 0;
  std::int32_t GameOverPlayer = 0;
  std::uint8_t GameOverReason = 0;
  std::array<std::uint8_t, 8> ResultFlags{};
  std::uint8_t LostFlag = 0, InCheck = 0;
  std::uint8_t DrawRequested = 0, AskContinue = 0;
  std::array<std::uint8_t, 3> DrawAnswerFlags{};  // 1 agreed, 2 refused
  std::uint32_t DrawAnswerTick = 0;
  std::uint8_t LastOppPiece = 1;
  std::uint8_t DrawButtonPressed = 0, DrawButtonHover = 0, ResignButtonPressed = 0, ResignButtonHover = 0;
  std::array<std::uint8_t, 2> NameTipHover{}, CoinTipHover{};
  ChessRect OwnStatusRect, OppStatusRect, OwnCoinTipRect, OppCoinTipRect, OwnPortraitRect, OppPortraitRect;
  bool SidePanelLoaded = false;
  TlfTime BlinkWatch;

  std::unique_ptr<Tqe_Mem8bit> BoardPic, MarkerPic, RiverTextPic, DrawButtonPic, ResignButtonPic;
  std::unique_ptr<Tqe_Mem8bit> StatusPic, OwnPortrait, OppPortrait;
  std::array<std::unique_ptr<Tqe_Mem8bit>, kChessPieceCount + 1> PiecePics;
  std::int32_t DialogPicNo = -1, YesPicNo = -1, NoPicNo = -1;

 private:
  void ClearGameState();
  void DrawTexts();
  void DrawDialog(std::string_view question, bool large, std::int32_t y, std::uint16_t colour);
  void DrawTip(const Tip& tip);
};

// Chinese chess's notice of a player leaving (198 kind 2), with or without a running game.
void ChessPlayerLeft(std::string_view body);
Tmir_ChessMan* RunningChess();

}  // namespace xv
