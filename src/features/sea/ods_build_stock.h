// TOds_BuildStock: the bar along the bottom of the shipbuilding dock that stands in for the
// control bar: chat input and channel, the leave button, the scroll buttons of the store and
// the two fitting rows, the previous- and next-part buttons of the selected store column, the
// builders' time bars, and the dock's texts and tips. TOds_ChannelPop is the channel pop-up of
// the dock bar (mode 1), the ship control window (2) and the ferry bar (3).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "features/sea/sea_geometry.h"
#include "screens/control_bar_widgets.h"
#include "ui/qe_form.h"

namespace xv {

class Tqe_Button;
class Tqe_Editor;

class TOds_ChannelPop : public Tqe_ChannelPop {
 public:
  explicit TOds_ChannelPop(std::uint8_t mode);
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
  std::uint8_t Mode = 1;
};

class TOds_DlgButton : public Tqe_DlgButton {
 public:
  using Tqe_DlgButton::Tqe_DlgButton;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;
};

class TOds_BuildStock : public Tqe_Form {
 public:
  TOds_BuildStock();
  ~TOds_BuildStock() override;

  void Paint() override;
  void PaintAndHitTest(PaintHandler& handler) override;
  void MouseLeftDown(ShiftState shift, std::int32_t x, std::int32_t y) override;

  void CloseBar();
  void FocusChatInput();
  void SendChatInput();
  void ChatHistoryBack();
  void ChatHistoryForward();
  void OpenChannelPop();
  void SetChannel(int index);
  void ChooseChannel(int index);
  void SetWhisperTarget(std::string_view name);
  void LeaveClick();
  void ScrollStoreLeft();
  void ScrollStoreRight();
  void ScrollUpperRowLeft();
  void ScrollUpperRowRight();
  void ScrollLowerRowLeft();
  void ScrollLowerRowRight();
  void PreviousStoreItem();
  void NextStoreItem();
  void TickTimeBars();
  void SendPlaceDone(int place);
  void StartTimeBar(int place);
  void FreeTimeBar(int place);
  void DrawStoreTip(int column, std::int32_t x, std::int32_t y);
  void DrawFittingTip(int place, std::int32_t x, std::int32_t y);
  // The lower row's two buttons hidden again on a hull without a lower row.
  void HideLowerRowOnSmallHull();

  Tqe_Button* LeaveButton = nullptr;
  Tqe_Editor* ChatInput = nullptr;
  std::int32_t ChatPicture = -1, DiscardPicture = -1, HoverPicture = -1, SelectPicture = -1;
  Tqe_Button* ChannelListButton = nullptr;
  TOds_DlgButton* ChannelButton = nullptr;
  std::unique_ptr<TOds_ChannelPop> ChannelPop;
  Tqe_Button *StoreLeft = nullptr, *StoreRight = nullptr, *UpperLeft = nullptr, *UpperRight = nullptr;
  Tqe_Button *LowerLeft = nullptr, *LowerRight = nullptr, *PreviousPart = nullptr, *NextPart = nullptr;
  std::array<std::unique_ptr<TOds_TimeBar>, 5> TimeBars;  // places 1..4
  // A hired builder's finished bar waits for the server's answer; asked once.
  std::array<bool, 5> PlaceDoneAsked{};
  std::uint8_t ShownIndex = 1;

 private:
  Tqe_Button* NewButton(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                        std::string_view picture, void (TOds_BuildStock::*action)());
};

// The one bar (none while the dock is not shown).
TOds_BuildStock* BuildStock();
TOds_BuildStock& CreateBuildStock();
// Screen rectangles of the builders' time bars.
PixelRect TimeBarRect(int place);

}  // namespace xv
