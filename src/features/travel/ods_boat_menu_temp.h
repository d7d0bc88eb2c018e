// TOds_BoatMenuTemp: the bar a ferry passenger sees instead of the control bar (800 x 158 at the
// bottom of the screen). It looks like the ship control window but only shows fixed values: its
// command buttons carry the ship window's pictures and hints and do nothing; its chat input,
// channel button and channel list work as the ship window's. Hovering the position icon pops up
// the crew pop-up in its ferry mode (the sea zone, the ferry's place and the time).
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/byte_string.h"
#include "screens/control_bar_widgets.h"
#include "ui/qe_form.h"

namespace xv {

class TOds_ChannelPop;
class TOds_WorkerPop;
class Tqe_Button;
class Tqe_Editor;

// The ferry bar's chat-channel button: a click steps to the next channel (0..6, 0..7 with the
// debug flag), keeps the control bar's button in step and focuses the bar's chat input.
class TOds_TempDlgButton : public Tqe_DlgButton {
 public:
  using Tqe_DlgButton::Tqe_DlgButton;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class TOds_BoatMenuTemp : public Tqe_Form {
 public:
  static constexpr std::uint32_t kCrewPopDelayMs = 400;

  TOds_BoatMenuTemp();
  ~TOds_BoatMenuTemp() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void Focus();
  void SelectChannel(int n);
  void ChatEnter();
  void ChatPrevious();
  void ChatNext();
  void ShowChannelPop();
  void FocusChatInput();

  std::array<Tqe_Button*, 9> CommandButtons{};  // 1..8
  Tqe_Editor* ChatInput = nullptr;
  TOds_TempDlgButton* ChannelButton = nullptr;
  Tqe_Button* ChannelListButton = nullptr;
  std::unique_ptr<TOds_ChannelPop> ChannelPop;
  std::unique_ptr<TOds_WorkerPop> CrewPop;
  bool HoverClockRunning = false;
  std::uint32_t HoverStart = 0;
  std::int32_t PartsPicture = -1, DutyPicture = -1, PositionPicture = -1, LabelPicture = -1;
};

// The one bar; none while the player rides no ferry.
TOds_BoatMenuTemp* FerryBar();
// Hides the control bar, makes the bar (when none exists), adds it to the window manager and
// focuses it.
TOds_BoatMenuTemp& OpenFerryBar();
// Takes the bar away (freed after the frame's handlers) and shows the control bar again.
void CloseFerryBar();

}  // namespace xv
