// The least Chinese chess (37), chess mahjong (55) and four-seat card game (56) tables: what
// their replies of message 184 change, the notice of a player leaving, and a way to leave the
// table (a left press) until each game is built. They draw the host's placeholder.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "core/byte_string.h"
#include "world/scene/mini_game_host.h"

namespace xv {

inline constexpr std::int32_t kChessGameNumber = 37;

// The leave messages (190 with the table and 3, 22 with 5 and 0), then the game's end.
void SendTableLeaveMessages();
void LeaveGameTable();
// A player leaving a table (198: kind, id, reason): the name as the game knows it (else from the
// player table) with the reason's text on the notice line; then `leave` when the game runs.
void TablePlayerLeftNotice(std::string_view body, const Bytes* ownName, const Bytes* otherName,
                           const std::function<void()>& leave);

class LeastTableGame : public IMiniGame {
 public:
  explicit LeastTableGame(std::int32_t number) : number_(number) {}
  void Destroy() override;
  void Draw() override;
  void MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) override;

  // The replies each operation received, in order (sub-code and body).
  std::vector<std::pair<std::uint8_t, Bytes>> Received;

 private:
  std::int32_t number_;
};

class Tmir_ChessMan : public LeastTableGame {
 public:
  struct Point {
    std::uint8_t Side = 0;
    std::uint8_t HasGeneral = 0;
  };
  struct Piece {
    std::uint8_t Captured = 0;
    std::uint8_t Marked = 0;
    std::uint8_t Point = 0;
  };

  Tmir_ChessMan();

  // Points 1..90 seen from the first seat; turned (91 - p) when the player has the second seat.
  void OnOpponentMove(std::uint8_t piece, std::uint8_t from, std::uint8_t to, std::uint8_t captured);
  void OnLost() { LostFlag = 1; }
  void OnDrawRequested() { DrawRequested = 1; }
  void OnDrawAnswer(std::uint8_t answer);
  void OnGameOver(std::int32_t player, std::uint8_t reason);
  void OnClockSync(std::uint16_t secondsA, std::uint8_t countA, std::uint16_t secondsB, std::uint8_t countB);
  void NewGame(std::int32_t firstMover, std::int32_t oppCoins, std::int32_t ownCoins);
  void OnAskContinue() { AskContinue = 1; }
  void OnCheck() { InCheck = 1; }
  // The result text chosen by the game-over flags; empty when none.
  std::string_view ResultText() const;

  std::uint8_t FirstSeat = 0;
  std::uint8_t MyTurn = 0;
  std::array<Point, 91> Points{};
  std::array<Piece, 33> Pieces{};
  std::uint8_t LastOppPiece = 1;
  std::uint8_t InCheck = 0, LostFlag = 0, DrawRequested = 0, AskContinue = 0;
  std::array<std::uint8_t, 3> DrawAnswerFlags{};
  std::uint32_t DrawAnswerTick = 0;
  std::uint8_t GameOver = 0;
  std::uint32_t GameOverTick = 0;
  std::int32_t GameOverPlayer = 0;
  std::uint8_t GameOverReason = 0;
  std::array<std::uint8_t, 8> ResultFlags{};
  std::uint32_t OwnClockStart = 0, OppClockStart = 0;
  std::uint8_t OwnMoveCount = 0, OppMoveCount = 0;
  Bytes FrozenTimeText;
  Bytes OwnName, OppName;
  std::int32_t OwnCoins = 0, OppCoins = 0;
  std::uint8_t MinutesPerSide = 0;
};

// Chinese chess's notice of a player leaving (198 kind 2), with or without a running game.
void ChessPlayerLeft(std::string_view body);

Tmir_ChessMan* RunningChess();

}  // namespace xv
