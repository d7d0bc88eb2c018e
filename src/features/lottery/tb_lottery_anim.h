// The lottery's draw: TB_LotteryAnim turns its machine and rolls seven balls down a zigzag
// track, each landing under the machine with one drawn number; TB_DataForm beside it lists the
// player's purchases of the period. The draw ends with two chat lines, after 3 s, at a click or
// when a battle starts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/byte_string.h"
#include "ui/qe_form.h"

namespace xv {

class TB_Animation;
class TB_ListBox;

class TB_DataForm : public Tqe_Form {
 public:
  TB_DataForm();
  void Paint() override {}
  void PaintAndHitTest(PaintHandler& handler) override { PaintWindow(handler); }

  static TB_DataForm* Open();
  void ShowPurchases(std::uint8_t kind, std::uint16_t count, std::string_view data);
  void Hide();
  static void Close();

  TB_ListBox* List = nullptr;
};

class TB_LotteryAnim : public Tqe_Form {
 public:
  static constexpr std::uint32_t kCloseDelayMs = 3000;

  TB_LotteryAnim();
  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  // A click ends the draw at once.
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  static TB_LotteryAnim* Open();
  void Start();
  void SetResult(std::uint16_t period, const std::array<std::uint8_t, 7>& numbers);
  void Hide();
  static void Close();

  void DropBall();
  void RollBall();
  void BallWaypoint(std::int32_t point);
  void BallLanded();
  // The two chat lines of the result (once a draw).
  void WriteResultLines();

  std::uint16_t Period = 0;
  std::array<std::uint8_t, 7> Drawn{}, Shown{};
  std::uint8_t Finished = 0;
  std::uint32_t FinishedTick = 0;
  std::int32_t BallIndex = 0;
  bool ResultWritten = false;
  std::int32_t NumberSheet = -1;
  TB_Animation* Machine = nullptr;
  TB_Animation* Ball = nullptr;
};

TB_LotteryAnim* LotteryAnim();
TB_DataForm* DataForm();
// The draw's two lines as the chat log shows them (also when no draw is played).
void AddDrawResultLines(std::uint16_t period, const std::array<std::uint8_t, 7>& numbers);

}  // namespace xv
