/*
 * Puts up the bar of a ferry passenger in place of the control bar: fixed ship readings, command
 * buttons, a chat line with its channel choice, and a crew pop-up. BarSlot holds the one bar;
 * OpenFerryBar hides the control bar and builds this one, and CloseFerryBar reverses that. Chat,
 * channel and pop-up registration go out through optional callbacks in TheSeaLinks, tested before
 * they are called. PaintAndHitTest draws the pictures first, then the child widgets, then the
 * hover texts.
 */
#include "features/travel/ods_boat_menu_temp.h"

#include <string>

#include "core/gbk_text.h"
#include "features/sea/dock_links.h"
#include "features/sea/ods_build_stock.h"
#include "features/sea/ods_ctrl_boat.h"
#include "features/sea/ods_sea_supply.h"
#include "features/sea/sea_geometry.h"
#include "features/sea/sea_links.h"
#include "features/travel/ods_cart_manager.h"
#include "resources/script_setting.h"
#include "ui/qe_button.h"
#include "ui/qe_editor.h"
#include "ui/weak_handle.h"

namespace xv {
namespace {

using namespace xv::literals;

// The ferry's gauges and counters are not the ship's: the bar shows these all the voyage.
constexpr std::int32_t kFixedPower = 3000, kFixedDurability = 25000;
// The places are offsets from the bar's top left corner, added when painting.
struct FixedNumber {
  std::string_view text;
  std::int32_t x, y;
};
constexpr std::array<FixedNumber, 4> kFixedNumbers{{{"100000", 723, 45}, {"1000", 727, 68}, {"5000", 736, 91}, {"0", 740, 113}}};
constexpr std::int32_t kNumberWidth = 148, kNumberLine = 20;
constexpr std::uint16_t kNumberInk = 0xFFE0;

// Sole owner of the bar; an empty slot means that no ferry bar is open.
std::unique_ptr<TOds_BoatMenuTemp>& BarSlot() {
  static std::unique_ptr<TOds_BoatMenuTemp> bar;
  return bar;
}

void ShowControlBar(bool shown) {
  if (const auto& bar = TheSeaLinks().showControlBar) bar(shown);
}

void SetControlBarChannel(int n) {
  if (const auto& channel = TheSeaLinks().setChatChannel) channel(n);
}

// Left and top belong to the area, right and bottom do not.
bool Over(std::int32_t mx, std::int32_t my, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  return mx >= left && mx < right && my >= top && my < bottom;
}

}  // namespace

void TOds_TempDlgButton::MouseLeftDown(ShiftState, std::int32_t, std::int32_t) {
  const bool debug = TheDockLinks().debugFlag && TheDockLinks().debugFlag();
  // A click steps to the next channel and wraps to 0 after 6, or after 7 with the debug flag on.
  // The control bar is told as well, so both bars stay on one channel, and the keyboard goes back
  // to the chat line.
  const std::int32_t next = ChannelIndex + 1;
  SetChannelIndex(next > (debug ? 7 : 6) ? 0 : next);
  SetControlBarChannel(ChannelIndex);
  if (TOds_BoatMenuTemp* bar = FerryBar()) bar->FocusChatInput();
}

TOds_BoatMenuTemp::TOds_BoatMenuTemp() {
  SetBounds(0, 442, 800, 158);
  Picture = dock::Picture("seaf37");
  PartsPicture = dock::Picture("seaf45");
  DutyPicture = dock::Picture("seaf63");
  PositionPicture = dock::Picture("seaf69");
  LabelPicture = dock::Picture(IsSimplifiedMode(false) ? "seaf65" : "seaf44");
  // Counted from 1 so that the index is the command number; slot 0 of CommandButtons is not
  // filled.
  for (int n = 1; n <= 8; ++n) {
    // The ship's buttons, with no action: a ferry passenger commands nothing.
    Tqe_Button& button = AddShipCommandButton(*this, n);
    button.SetHint(ShipCommandCreationHint(n));
    CommandButtons[static_cast<std::size_t>(n)] = &button;
  }
  ChatInput = &NewChild<Tqe_Editor>();
  ChatInput->SetBounds(232, 137, 336, 20);
  ChatInput->SetMaxLength(84);
  ChatInput->OnEnter = BoundTo(this, [](TOds_BoatMenuTemp& bar, std::uint16_t&, ShiftState) { bar.ChatEnter(); });
  ChatInput->OnPageUp = BoundTo(this, [](TOds_BoatMenuTemp& bar, std::uint16_t&, ShiftState) { bar.ChatPrevious(); });
  ChatInput->OnPageDown = BoundTo(this, [](TOds_BoatMenuTemp& bar, std::uint16_t&, ShiftState) { bar.ChatNext(); });
  // The channel and its two switches are copied from the control bar's button, so the player keeps
  // the channel chosen before boarding. Without that button the channel is 0.
  const auto& barButton = TheSeaLinks().controlChannelButton;
  const Tqe_DlgButton* control = barButton ? barButton() : nullptr;
  const bool debug = TheDockLinks().debugFlag && TheDockLinks().debugFlag();
  ChannelButton = &NewChild<TOds_TempDlgButton>(control && control->RoomServer, debug || (control && control->Debug));
  ChannelButton->SetBounds(158, 137, 76, 20);
  ChannelButton->SetChannelIndex(control ? control->ChannelIndex : 0);
  ChannelListButton = &NewChild<Tqe_Button>();
  ChannelListButton->SetBounds(138, 136, 20, 20);
  ChannelListButton->Picture = dock::Picture("btn001");
  ChannelListButton->OnClick = BoundTo(this, &TOds_BoatMenuTemp::ShowChannelPop);
  ChannelPop = std::make_unique<TOds_ChannelPop>(3);
  // The bar is looked up when a row is chosen instead of being captured, so a choice that arrives
  // after closing finds null and does nothing.
  ChannelPop->onChoose = [](std::int32_t row) {
    if (TOds_BoatMenuTemp* bar = FerryBar()) bar->SelectChannel(row);
  };
  CrewPop = std::make_unique<TOds_WorkerPop>();
  CrewPop->Mode = 7;
  // Registration passes references to pop-ups this bar owns, so the destructor has to take them
  // back.
  if (const auto& registerPopup = TheSeaLinks().registerPopup) {
    registerPopup(*ChannelPop, true);
    registerPopup(*CrewPop, true);
  }
}

// Runs before the members are destroyed, so both pop-ups still exist while they are unregistered.
TOds_BoatMenuTemp::~TOds_BoatMenuTemp() {
  if (const auto& registerPopup = TheSeaLinks().registerPopup) {
    if (ChannelPop) registerPopup(*ChannelPop, false);
    if (CrewPop) registerPopup(*CrewPop, false);
  }
}

void TOds_BoatMenuTemp::Focus() { dock::Focus(*this); }

void TOds_BoatMenuTemp::FocusChatInput() {
  if (ChatInput) dock::Focus(*ChatInput);
}

// Used by the channel pop-up: the button, the control bar and the focus follow the choice, and
// channel 1 also resets the talker input.
void TOds_BoatMenuTemp::SelectChannel(int n) {
  if (ChannelButton) ChannelButton->SetChannelIndex(n);
  SetControlBarChannel(n);
  FocusChatInput();
  if (n == 1)
    if (const auto& reset = TheSeaLinks().resetTalkerInput) reset();
}

void TOds_BoatMenuTemp::ChatEnter() {
  if (!ChatInput) return;
  const auto& send = TheSeaLinks().sendChat;
  // The line is emptied only when the callback accepts it; a refused text stays in the input.
  if (send && send(ChatInput->Text)) ChatInput->SetText("");
}

// Asks the history for the line one step back, -1, where ChatNext asks for +1; the answer replaces
// what was typed.
void TOds_BoatMenuTemp::ChatPrevious() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(-1));
}

void TOds_BoatMenuTemp::ChatNext() {
  if (const auto& line = TheSeaLinks().chatHistoryLine; line && ChatInput) ChatInput->SetText(line(1));
}

void TOds_BoatMenuTemp::ShowChannelPop() {
  if (ChannelPop) ChannelPop->PopupAt(0, 0);
}

void TOds_BoatMenuTemp::Paint() {
  const std::int32_t L = Left, T = Top;
  dock::DrawPicture(Picture, L, T);
  const std::array<std::pair<int, int>, 4> labelPlaces{{{680, 45}, {687, 68}, {695, 91}, {699, 112}}};
  // The four labels are strips of one picture, 14 high and 16 apart: the third is cut from rows 32
  // to 46.
  for (std::size_t i = 0; i < labelPlaces.size(); ++i) {
    const int top = 16 * static_cast<int>(i);
    dock::DrawPicturePart(LabelPicture, 0, top, 101, top + 14, L + labelPlaces[i].first, T + labelPlaces[i].second);
  }
  dock::DrawPicturePart(PartsPicture, 0, 92, 75, 169, L + 358, T + 33);
  dock::DrawPicturePart(PartsPicture, 74, 132, 143, 139, L + 712, T + 142);
  dock::DrawPicturePart(PartsPicture, 74, 126, 143, 133, L + 592, T + 142);
  // The duty icons are stacked 18 by 18 in one picture, so icon i starts at row 18 * i.
  const std::array<int, 4> dutyX{245, 267, 291, 480};
  for (std::size_t i = 0; i < dutyX.size(); ++i) {
    const int top = 18 * static_cast<int>(i);
    dock::DrawPicturePart(DutyPicture, 0, top, 18, top + 18, L + dutyX[i], T + 35);
  }
  dock::DrawPicture(PositionPicture, L + 504, T + 35);
  for (const FixedNumber& n : kFixedNumbers) dock::Text(n.text, L + n.x, T + n.y, kNumberLine, kNumberWidth, 0, kNumberInk);
}

void TOds_BoatMenuTemp::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  Paint();
  const std::int32_t mx = handler.PaintMouseX(), my = handler.PaintMouseY();
  if (CrewPop) {
    // The pop-up follows the ferry; the hover clock starts once in the bar's life.
    if (const TOds_CartManager* carts = CartManager()) {
      CrewPop->FerryX = carts->OwnCartX;
      CrewPop->FerryY = carts->OwnCartY;
    }
    // These are screen coordinates around the position picture, which is painted at (504, 477) for
    // the bar's bounds. They do not follow Left and Top, so moving the bar means changing them
    // too.
    if (Over(mx, my, 502, 477, 520, 495)) {
      const std::uint32_t now = sea::Now();
      if (!HoverClockRunning) {
        HoverClockRunning = true;
        HoverStart = now;
      } else if (now - HoverStart > kCrewPopDelayMs && !CrewPop->Shown) {
        CrewPop->SeaZoneText = SeaZoneName(sea::MapId());
        CrewPop->PopupAt(0, 0);
      }
    }
  }
  // The upper 30 rows of the bar are left out of the claim: with Top at 442 it covers 472 to 599.
  if (Over(mx, my, Left, Top + 30, Left + 800, Top + 158)) handler.ClaimHit(this);
  Tqe_Form::PaintAndHitTest(handler);
  DrawShipGaugeHovers(mx, my, kFixedPower, kFixedPower, kFixedDurability, kFixedDurability);
  // Nine slots for eight hints, so that the index matches the command number as in CommandButtons.
  // They are drawn after the base class has painted the children, which puts them over the
  // buttons.
  std::array<Bytes, 9> hints;
  for (int n = 1; n <= 8; ++n) hints[static_cast<std::size_t>(n)] = ShipCommandCreationHint(n);
  DrawShipCommandHints(CommandButtons, hints, Top, mx, my);
}

TOds_BoatMenuTemp* FerryBar() { return BarSlot().get(); }

// Calling it again returns the open bar unchanged. The slot is filled before the bar is registered
// and focused, so FerryBar already finds it during those calls.
TOds_BoatMenuTemp& OpenFerryBar() {
  if (!BarSlot()) {
    ShowControlBar(false);
    BarSlot() = std::make_unique<TOds_BoatMenuTemp>();
    dock::Register(*BarSlot(), true);
    BarSlot()->SetVisible(true);
    BarSlot()->Focus();
  }
  return *BarSlot();
}

void CloseFerryBar() {
  // Moving out empties the slot at once: FerryBar is null for whatever runs during closing, and a
  // second call returns early without showing the control bar again.
  std::unique_ptr<TOds_BoatMenuTemp> bar = std::move(BarSlot());
  if (!bar) return;
  dock::Register(*bar, false);
  // The bar may close from inside a handler of its own: it is freed after them.
  dock::Release(std::move(bar));
  ShowControlBar(true);
}

}  // namespace xv
