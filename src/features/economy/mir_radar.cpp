/*
 * Shows one exploration reading as a timed picture sequence and sends the apply or cancel request
 * for its area. TakeReading stores the level and area and starts the clocks, ShowResult picks the
 * direction mark, and Paint then advances the flashes, the sweep and the beep from FrameClock.
 * Paint also decides which buttons are visible, so the display state moves on only while the
 * window is painted. The flashes and the sweep share LastFrameTick, which works because they never
 * run in the same paint.
 */
#include "features/economy/mir_radar.h"

#include <array>
#include <memory>
#include <string_view>

#include "client/msg_sender.h"
#include "features/economy/economy_windows.h"
#include "resources/qe_sound.h"
#include "screens/screen_drawing.h"
#include "ui/game_clock.h"
#include "ui/picture_button.h"
#include "ui/picture_names.h"
#include "ui/qe_button.h"
#include "ui/qe_menu_handler.h"
#include "windows/window_closing.h"

namespace xv {
namespace {

constexpr std::int32_t kRadarMarkSide = 41, kRadarSweepWidth = 93, kRadarSweepHeight = 94, kRadarSweepFrames = 6;
// Mark offsets inside the window, indexed by direction - 1; both tables need an entry for each of
// the eight directions.
constexpr std::array<std::int32_t, 8> kRadarMarkX = {28, 55, 55, 55, 30, 4, 4, 4};
constexpr std::array<std::int32_t, 8> kRadarMarkY = {7, 5, 29, 56, 54, 56, 29, 5};
constexpr std::uint8_t kRadarApplyAction = 1, kRadarCancelAction = 2;

enum class SweepSheet : std::uint8_t { Red, Yellow, Green };
struct SweepPace {
  SweepSheet sheet;
  std::uint32_t frameMs;
  std::string_view sound;
  std::uint32_t soundMs;
};
// Indexed by Level, so the order matters: level 0 has the fastest sweep and beep (50 and 80 ms),
// level 5 the slowest (330 and 2000 ms).
constexpr std::array<SweepPace, 6> kSweepByLevel = {{{SweepSheet::Red, 50, "radars1", 80},
                                                      {SweepSheet::Red, 80, "radars1", 400},
                                                      {SweepSheet::Yellow, 160, "radars2", 800},
                                                      {SweepSheet::Yellow, 200, "radars3", 1000},
                                                      {SweepSheet::Green, 280, "radars4", 1500},
                                                      {SweepSheet::Green, 330, "radars5", 2000}}};

std::unique_ptr<Tmir_Radar>& RadarInstance() {
  static std::unique_ptr<Tmir_Radar> radar;
  return radar;
}

void SendRadarAreaRequest(std::uint16_t areaId, std::uint8_t action) {
  if (Tqe_MsgSender* sender = EconomySender()) sender->SendRadarCmd(areaId, action);
}

}  // namespace

Tmir_Radar* Radar() { return RadarInstance().get(); }

Tmir_Radar::Tmir_Radar() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = MenuPicture("radar");
  MarkPicture = MenuPicture("radar01");
  RedSweep = MenuPicture("radarR");
  GreenSweep = MenuPicture("radarG");
  YellowSweep = MenuPicture("radarY");
  NoApplyPicture = MenuPicture("UnApp");
  NoCancelPicture = MenuPicture("UnCan");
  Visible = true;
  ApplyButton = &AddPictureButton(*this, 0, 102, 40, 20, LetteredPicture("AppRes", "AppRes_s"));
  ApplyButton->OnClick = [this] { ApplyClick(); };
  CancelButton = &AddPictureButton(*this, 60, 102, 40, 20, LetteredPicture("CanSer", "CanSer_s"));
  CancelButton->OnClick = [this] { CancelClick(); };
}

Tmir_Radar& Tmir_Radar::Ensure() {
  if (!RadarInstance()) {
    RadarInstance() = std::make_unique<Tmir_Radar>();
    if (Tqe_MenuHandler* m = MenuHandler()) m->AddWindow(RadarInstance().get());
  }
  return *RadarInstance();
}

void Tmir_Radar::CloseInstance() {
  // Its own buttons may close it: it is freed after the frame.
  FreeClosedWindow(std::move(RadarInstance()));
}

void Tmir_Radar::TakeReading(std::uint8_t level, std::uint8_t direction, std::uint16_t areaId) {
  // ReadingTick starts the cancel lock; LastFrameTick makes the first direction flash wait a full
  // kFlashMs.
  LastFrameTick = ReadingTick = FrameClock;
  Level = level;
  AreaId = areaId;
  ShowResult(direction);
}

void Tmir_Radar::ShowResult(std::uint8_t direction) {
  // A direction outside 1..8 keeps the last mark.
  if (direction >= 1 && direction <= 8) {
    const std::int32_t d = direction - 1;
    // The marks lie side by side in one picture, 41 wide. Direction 3 gives d = 2, so columns 82
    // to 123 are cut out and drawn at offset 55, 29.
    MarkRect = {kRadarMarkSide * d, 0, kRadarMarkSide * d + kRadarMarkSide, kRadarMarkSide};
    MarkX = kRadarMarkX[static_cast<std::size_t>(d)];
    MarkY = kRadarMarkY[static_cast<std::size_t>(d)];
  }
  if (Tqe_MenuHandler* m = MenuHandler()) {
    m->SetFocusControl(this);
    // Takes the focus without being modal, so the reading does not hold the rest of the screen.
    m->SetModal(false, this);
  }
  // Both start hidden; the next Paint shows whichever the level and the lock allow.
  ApplyButton->SetVisible(false);
  CancelButton->SetVisible(false);
}

void Tmir_Radar::ApplyClick() { SendRadarAreaRequest(AreaId, kRadarApplyAction); }

void Tmir_Radar::CancelClick() { SendRadarAreaRequest(AreaId, kRadarCancelAction); }

void Tmir_Radar::DrawSweep(std::int32_t sheet, std::uint32_t interval) {
  // The unsigned difference stays right when the clock wraps. At most one frame is advanced per
  // paint, so a long pause does not skip through the sweep.
  if (FrameClock - LastFrameTick > interval) {
    LastFrameTick = FrameClock;
    SweepFrame = static_cast<std::uint8_t>((SweepFrame + 1) % kRadarSweepFrames);
  }
  // Frame 2 cuts columns 186 to 279; the modulo above keeps SweepFrame in 0..5, inside the
  // six-frame sheet.
  DrawMenuPictureClipped(sheet, {kRadarSweepWidth * SweepFrame, 0, kRadarSweepWidth * SweepFrame + kRadarSweepWidth, kRadarSweepHeight}, Left + 4,
                         Top + 4, true);
}

void Tmir_Radar::Paint() {
  DrawMenuPicture(Picture, Left, Top, true);
  if (Level != 0) {
    DrawMenuPicture(NoApplyPicture, Left, Top + 102, true);
    ApplyButton->SetVisible(false);
  } else {
    ApplyButton->SetVisible(true);
  }
  // At any level but 0, cancelling stays locked for 300000 ms, five minutes, after the reading; at
  // level 0 it is open at once.
  if (Level != 0 && FrameClock - ReadingTick <= kCancelLockMs) {
    DrawMenuPicture(NoCancelPicture, Left + 60, Top + 102, true);
    CancelButton->SetVisible(false);
  } else {
    CancelButton->SetVisible(true);
  }
  // The centre mark is drawn on each paint of this stage, the direction mark only on the paint
  // where more than 400 ms have passed. Twelve flashes therefore take at least 4.8 seconds, and
  // the early return holds back sweep and sound until then. Setting LastSoundTick here makes the
  // first beep wait its interval from the last flash.
  if (FlashCount < kFlashes) {
    DrawMenuPictureClipped(MarkPicture, {0, 0, kRadarMarkSide, kRadarMarkSide}, Left + 29, Top + 31, true);
    if (FrameClock - LastFrameTick > kFlashMs) {
      LastFrameTick = LastSoundTick = FrameClock;
      ++FlashCount;
      DrawMenuPictureClipped(MarkPicture, MarkRect, Left + MarkX, Top + MarkY, true);
    }
    return;
  }
  // Guards the table index: a level of 6 or more leaves the sweep and beep out.
  if (Level >= kSweepByLevel.size()) return;
  const SweepPace& pace = kSweepByLevel[Level];
  DrawSweep(pace.sheet == SweepSheet::Red ? RedSweep : pace.sheet == SweepSheet::Yellow ? YellowSweep : GreenSweep, pace.frameMs);
  if (FrameClock - LastSoundTick > pace.soundMs) {
    PlaySoundOnce(pace.sound, Level == 0 ? 0 : 1);
    LastSoundTick = FrameClock;
  }
}

void Tmir_Radar::PaintAndHitTest(PaintHandler& handler) {
  if (!Visible) return;
  // Runs before the base pass so that this frame's button visibility is already settled when the
  // base handles the form.
  Paint();
  Tqe_Form::PaintAndHitTest(handler);
}

}  // namespace xv
