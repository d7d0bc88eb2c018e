// Five-in-a-row at a game-room table (mini-game 39): the client finds the line of five itself,
// reports its own and recognises the opponent's; each move has its clock; the server confirms
// the winner, the five stones flash and the game asks whether to play again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "features/board_games/tb_board_table.h"

namespace xv {

inline constexpr std::int32_t kGoBangNumber = 39;
inline constexpr std::uint32_t kFlashHundredths = 5000 / 10;
inline constexpr std::uint32_t kWinDelayMs = 3000;

class TB_GoBang : public TB_BoardTable {
 public:
  // Panel items: 0 name, 2 chips, 5 portrait by slot; 1, 3 stone count, 4 time left by seat.
  TB_GoBang();

  void Draw() override;
  void OnAnswer(std::uint8_t answer, std::int32_t tag) override;

  void OnNewGame(std::uint8_t selector, std::uint32_t chips0, std::uint32_t chips1);
  void OnMove(std::uint8_t seat, std::uint8_t x, std::uint8_t y, std::uint8_t colour);
  void OnClock(std::uint8_t seat, std::uint16_t usedSeconds);
  void OnResult(std::uint8_t seat);
  void OnControl(std::string_view body);
  void OnGameOver();
  void OnClockExpired(std::int32_t seat);

  // The direction (0 vertical, 1 upper right to lower left, 2 horizontal, 3 upper left to lower
  // right) of the first five through the point, whose stones then flash; none without a five.
  std::optional<std::uint8_t> FindFive(int x, int y, std::uint8_t colour);
  void StartFlash(int x, int y);
  void EndFlash(std::int32_t tag);
  void SetTurn(std::uint8_t seat);
  void CountMove(std::uint8_t seat);
  void SetActive(std::uint8_t on);
  void WinCheck();
  void ResetPanel();

  std::array<std::int32_t, 2> Moves{};
  // Reason: 1 resigned, 2 draw, 3 again, 4 time out.
  std::array<TB_Timer, 2> Clocks;
  std::uint8_t WinPending = 0;
  std::uint32_t WinTick = 0;
  std::uint16_t WinDelay = kWinDelayMs;
  std::uint8_t Winner = 0;
  // One timer per flashing stone; a finished flash leaves an empty slot for the next.
  std::vector<std::unique_ptr<TB_Timer>> Flashes;
  std::unique_ptr<TB_SGameBtn> ResignButton, DrawButton;

 protected:
  void BoardPress(std::int32_t mouseX, std::int32_t mouseY) override;
  void StopPlay() override;
  void SendControl(std::uint8_t what, std::uint8_t answer) const override;
  void SendAgain(std::uint8_t choice) const override;

 private:
  void SetBothClocks();
  void StepFlashes();
};

TB_GoBang* RunningGoBang();

}  // namespace xv
