// Go at a game-room table (mini-game 36): the server keeps the game; the client draws the board
// and the side panel, sends the player's stones, passes, resignations, draw offers and abort
// requests, answers the opponent's offers and asks whether to play again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/board_games/tb_board_table.h"

namespace xv {

inline constexpr std::int32_t kGoGameNumber = 36;

class TB_GoGame : public TB_BoardTable {
 public:
  // Panel items: 0 name, 2 chips, 6 portrait by slot; 1, 3 move counter, 4 clock, 5 captures by
  // seat.
  TB_GoGame();

  void Draw() override;
  void OnAnswer(std::uint8_t answer, std::int32_t tag) override;

  // The replies of message 184; a broken body stops where it breaks (RangeError).
  void OnNewGame(std::uint8_t selector, std::uint32_t chips0, std::uint32_t chips1);
  void OnMove(std::uint8_t seat, std::uint8_t x, std::uint8_t y, std::uint8_t colour);
  void OnClock(std::uint8_t seat, std::uint16_t usedSeconds);
  void OnCaptured(std::string_view pairs);
  void OnPass(std::uint8_t seatPlusOne);
  void OnControl(std::string_view body);
  void OnGameOver();
  void OnKoPoint(std::string_view body);

  void SetTurn(std::uint8_t seat);
  void CountMove(std::uint8_t seat);
  void TickClocks();
  void ResetPanel();

  void PassClick();
  void AbortClick();

  std::uint8_t AbortRequests = 0;
  std::array<std::int32_t, 2> Captures{};
  std::array<std::int32_t, 2> MovesLeft{};
  // Reason: 1 resigned, 2 draw, 4 abort, 5 again, 6 time out, 7 181 stones.
  std::array<std::uint8_t, 2> ToMove{};
  std::array<std::int32_t, 2> ClockMs{};
  std::array<std::uint32_t, 2> ClockTick{};
  std::unique_ptr<TB_SGameBtn> ResignButton, DrawButton, PassButton, AbortButton;
  std::uint8_t KoSet = 0;
  std::uint8_t KoX = 0, KoY = 0;

 protected:
  void BoardPress(std::int32_t mouseX, std::int32_t mouseY) override;
  void StopPlay() override;
  void SendControl(std::uint8_t what, std::uint8_t answer) const override;
  void SendAgain(std::uint8_t choice) const override;

 private:
  void WriteCaptures();
};

// The running Go game, if any.
TB_GoGame* RunningGoGame();

}  // namespace xv
