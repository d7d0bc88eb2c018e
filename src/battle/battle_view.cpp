// The per-frame duties that shape what the player sees: the 75 ms action clock (which also tells
// the server when a blow lands), the view's scrolling and centring, the cells' screen layout and
// the scripted talk of story battles.
#include <string>

#include "battle/battle_commands.h"
#include "battle/battle_objects.h"
#include "battle/battle_ports.h"
#include "battle/gu.h"
#include "battle/gu_fight.h"
#include "battle/range_marking.h"
#include "core/gbk_text.h"

namespace xv {

namespace {

constexpr std::uint32_t kViewFrameMs = 75;
constexpr std::int32_t kViewFigureX = 81, kViewFigureY = 91;
// The middle of an 800 by 600 view, the point to which CenterViewOnSelf brings a figure.
constexpr std::int32_t kViewCentreX = 400, kViewCentreY = 300;
// User scrolling and the final clamp stop at 565, while pending deltas are tested against 600.
constexpr std::int32_t kViewWidth = 800, kViewBottom = 600, kViewFieldBottom = 565;
constexpr std::uint8_t kViewSpectator = 6;
constexpr std::int32_t kViewBoundUnit = 38179;
// Our name for the thrown talisman arts (3607 and 3616).
constexpr std::string_view kViewTalismanArt = "飞符"_gbk;

bool ViewCampArg(const TGU_Fight& f) { return f.BattleKind == 12 && f.BattleArg >= 9601 && f.BattleArg <= 9603; }

bool ViewFortressKind(std::uint8_t k) { return k == 5 || k == 11 || k == 13 || k == 15; }

bool ViewBigKind(const TGU_Fight& f) { return ViewFortressKind(f.BattleKind) || ViewCampArg(f); }

// The battles whose every blow is reported at both stage advances; the siege (kind 5) is not one
// of them and reports a strike's blow alone, as the small battles do.
bool ViewBlowEveryStage(const TGU_Fight& f) {
  const std::uint8_t k = f.BattleKind;
  return k == 11 || k == 13 || k == 15 || ViewCampArg(f);
}

std::string ViewArtName(std::int32_t art) {
  const auto& name = BattlePortSet().artName;
  return name ? name(art) : std::string();
}

// Zero is off; a started mark runs up to 12 and the next call puts it out.
void ViewBlink(std::uint8_t& mark) {
  if (mark != 0 && ++mark >= 13) mark = 0;
}

void ViewClearAction(Human& h, bool levelToo) {
  h.ActionStage = 0;
  h.Performing = 0;
  h.ActionCellX = h.ActionCellY = h.ClickCellX = h.ClickCellY = h.AimCellX = h.AimCellY = 0;
  h.ActionCellByte = 0;
  h.ArtId = 0;
  if (levelToo) h.ArtLevel = 0;
}

bool ViewSilentKind(std::int32_t k) {
  // 44008 lies between the first two ranges and is therefore not silent.
  return (k >= 44003 && k <= 44007) || (k >= 44009 && k <= 44999) || (k >= 41391 && k <= 41399);
}

// One fighter's frames: `side` 0 the player, 1 the other side-1 fighters, 2 side 2.
void ViewFrames(TGU_Fight& f, Human& h, std::int32_t n, int side, int index) {
  // An action stage lasts 8 frames. Frames beyond that are dropped, so a lag of 20 frames still
  // advances one stage, not two, and no stage is skipped.
  h.ActionFrame += n;
  if (h.ActionFrame >= 8) {
    h.ActionFrame = 0;
    // Starts at the end of stage 1, and only if no earlier caption is still running; step 1 sets
    // off the count that StepCastText finishes.
    if (h.ActionStage == 1 && h.CastTextStep == 0) {
      h.CastTextStep = 1;
      h.CastArtId = h.ArtId;
      std::string text;
      if (side != 2 || (h.ArtId != 385901 && h.ArtId != 385801)) {
        text = ViewArtName(h.ArtId);
        // Dividing by 100 drops the last two digits, so 360712 belongs to 3607.
        if (h.Performing == 4 && (h.ArtId / 100 == 3607 || h.ArtId / 100 == 3616)) text = std::string(kViewTalismanArt);
        if (f.BattleKind == 15) text = std::string("丢置炸弹"_gbk);
      }
      h.CastText.Assign(text);
      const auto len = static_cast<std::int32_t>(h.CastText.View().size());
      // Centres the caption by its length in bytes, about half a character cell each side: 8 bytes
      // shift it left by 56 pixels on side 1 and by 60 on side 2.
      h.CastTextX = side == 0 ? h.PixelX + 152 - 7 * len : side == 1 ? h.PixelX + 153 - 7 * len : h.PixelX + 153 - (15 * len) / 2;
      h.CastTextY = h.PixelY + 32;
    }
    if (h.ActionStage == 1 || h.ActionStage == 3) {
      // Only stages 1 and 3 advance here; a fighter in stage 2 stays there until other code moves
      // it on.
      ++h.ActionStage;
      if (side == 0) {
        // In these battles the player's blow is reported on both advances, 1 to 2 and 3 to 4.
        // Elsewhere only Performing 3 is reported, and only on the first.
        if (ViewBlowEveryStage(f)) {
          if (h.Performing >= 2 && h.Performing <= 6 && f.BlowReportOff == 0) SendBattleCommand(223, 0, 0);
        } else if (h.Performing == 3 && h.ActionStage == 2) {
          SendBattleCommand(223, 0, 0);
        }
      } else if (side == 2 && f.DrivesNpcs != 0 && h.Performing == 3 && h.ActionStage == 2 && !ViewSilentKind(h.Kind)) {
        SendBattleCommand(223, 1, index);
      }
    }
    // Reached in the same pass that moved stage 3 to 4, so the report above goes out before the
    // action's fields are wiped.
    if (h.ActionStage == 4) {
      // Other side-1 fighters keep their ArtLevel; the player and side 2 lose it.
      ViewClearAction(h, side != 1);
      if (side == 0) {
        MarkCommandRange(f, 3, 0);
        h.Reach = 0;
        h.Spread = 0;
      }
    }
  }
  h.ShownFrame = static_cast<std::uint8_t>(h.ActionFrame);
  ViewBlink(h.HurtMark);
  ViewBlink(h.HealMark);
}

// A pending delta moves the view only toward the side that still has field to show.
void ViewApplyDeltas(TGU_Fight& f) {
  if ((f.ViewX + f.FieldWidth >= kViewWidth && f.FollowDX < 0) || (f.ViewX <= 0 && f.FollowDX > 0)) f.ViewX += f.FollowDX;
  if ((f.ViewY + f.FieldHeight >= kViewBottom && f.FollowDY < 0) || (f.ViewY <= 0 && f.FollowDY > 0)) f.ViewY += f.FollowDY;
  // The centring deltas are subtracted, so their sign tests are the reverse of the follow deltas
  // above.
  if ((f.ViewX + f.FieldWidth >= kViewWidth && f.CentreDX > 0) || (f.ViewX <= 0 && f.CentreDX < 0)) f.ViewX -= f.CentreDX;
  if ((f.ViewY + f.FieldHeight >= kViewBottom && f.CentreDY > 0) || (f.ViewY <= 0 && f.CentreDY < 0)) f.ViewY -= f.CentreDY;
}

bool ViewAreaCommand(std::uint8_t c) {
  return (c >= 2 && c <= 6) || c == 17 || c == 19 || c == 20 || (c >= 22 && c <= 25) || c == 27;
}

}  // namespace

void TGU_Fight::AdvanceActionFrames(bool force) {
  if (!ActionTimer) return;
  const std::uint32_t e = ActionTimer->ElapsedMs();
  // Exactly 75 ms still waits. A forced call with less gives n = 0: no frame advances, but the
  // hurt and heal marks still step and the timer is ticked.
  if (e <= kViewFrameMs && !force) return;
  const std::uint32_t frames = e / kViewFrameMs;
  // The clock set back reads as a huge gap: the lag saturates, the frame counts stay small.
  const auto n = static_cast<std::int32_t>(frames > 255 ? 255 : frames);
  // Keeps the largest lag seen; the cap of 255 above makes the cast fit.
  if (n > FrameLag) FrameLag = static_cast<std::uint8_t>(n);
  if (Side1[0].InUse != 0) ViewFrames(*this, Side1[0], n, 0, 0);
  for (int i = 1; i < Side1Count && i < kSideSlots; ++i)
    if (Side1[static_cast<std::size_t>(i)].InUse != 0) ViewFrames(*this, Side1[static_cast<std::size_t>(i)], n, 1, i);
  for (int j = 0; j < Side2Count && j < kSideSlots; ++j)
    if (Side2[static_cast<std::size_t>(j)].InUse != 0) ViewFrames(*this, Side2[static_cast<std::size_t>(j)], n, 2, j);
  FrameClock += n;
  // Runs 1 to 3 and then clears itself, so a sent move is remembered for a few action ticks only.
  if (MoveSent != 0 && ++MoveSent > 3) MoveSent = 0;
  ActionTimer->Tick();
}

void TGU_Fight::ScrollView() {
  // The furthest right the view offset may go: in kinds 4 and 9 the view can pass the field's left
  // edge by 200 pixels.
  const std::int32_t m = BattleKind == 4 || BattleKind == 9 ? 200 : 0;
  if (BattleCtrl().TalkActive == 0) {
    // Any scroll flag takes over from the mouse edges entirely and doubles the step.
    const bool flags = ScrollLeft != 0 || ScrollRight != 0 || ScrollUp != 0 || ScrollDown != 0;
    const std::int32_t step = flags ? 60 : 30;
    const bool left = flags ? ScrollLeft != 0 : MouseX <= 1;
    const bool right = flags ? ScrollRight != 0 : MouseX >= 797;
    const bool up = flags ? ScrollUp != 0 : MouseY <= 1;
    const bool down = flags ? ScrollDown != 0 : MouseY >= 597;
    if (left && m >= ViewX) ViewX += step;
    if (right && ViewX + FieldWidth >= kViewWidth) ViewX -= step;
    if (up && ViewY <= 0) ViewY += step;
    if (down && ViewY + FieldHeight >= kViewFieldBottom) ViewY -= step;
  }
  ViewApplyDeltas(*this);
  if (ViewX > m) ViewX = m;
  if (ViewY > 0) ViewY = 0;
  // With a field 1600 wide, ViewX stays at -800 or above. Coming after the upper limit, this one
  // wins when the field is narrower than the view.
  if (ViewX + FieldWidth < kViewWidth) ViewX = kViewWidth - FieldWidth;
  if (ViewY + FieldHeight < kViewFieldBottom) ViewY = kViewFieldBottom - FieldHeight;
  // Deltas serve one call only. They are cleared before the return below, or the view would drift
  // on every frame.
  FollowDX = FollowDY = CentreDX = CentreDY = 0;
  if (ShakeView == 0) return;
  // Comes after the clamps, so a shake may show a little past the edge; the next call clamps
  // again.
  ViewX += BattleCtrl().Random(20) - 10;
  ViewY += BattleCtrl().Random(20) - 10;
  MarkCommandRange(*this, 0, 0);
  // The refresh above keeps the cursor cell it replaced as the pick cell, as the mouse does.
  if (CursorCellX != PickCellX || CursorCellY != PickCellY) {
    const FightCell& c = Cell(CursorCellY, CursorCellX);
    PickX = c.BaseX + ViewX + 48;
    PickY = c.BaseY + ViewY + 16;
    if (ViewAreaCommand(Current.ActionCode)) MarkCommandRange(*this, 5, 0);
    UpdateCellMarks();
    MarkObjectsUnderCursor(*this);
    RunBattlePort(BattlePortSet().updateStructureCursor);
  }
}

// Does not move the view itself: it leaves deltas in CentreDX and CentreDY, which ScrollView
// applies. The given x and y are a figure's pixel position and may be replaced below.
void TGU_Fight::CenterViewOnSelf(int x, int y) {
  const bool spectator = SelfRole == kViewSpectator;
  // The camp battles of kind 12 follow the watched fighter and the bound unit as well; their
  // spectator is then sent to the field's middle like those of the fortress kinds.
  if (!ViewFortressKind(BattleKind)) {
    if (spectator)
      for (int i = 0; i < Side1Count && i < kSideSlots; ++i) {
        const Human& w = Side1[static_cast<std::size_t>(i)];
        // The first side-1 slot with the watched id wins, and the mouse position is set to that
        // figure as well.
        if (w.Id != WatchedId) continue;
        const FightCell& c = Cell(w.CellY, w.CellX);
        x = c.ScreenX - kViewFigureX - ViewX;
        y = c.ScreenY - kViewFigureY - ViewY;
        MouseX = w.PixelX;
        MouseY = w.PixelY;
        break;
      }
    for (int j = 0; j < Side2Count && j < kSideSlots; ++j) {
      const Human& u = Side2[static_cast<std::size_t>(j)];
      // The player's figure is hidden while a bound unit stands in for it, so the view follows the
      // unit.
      if (u.InUse != 0 && u.Kind == kViewBoundUnit && u.OwnerId == Side1[0].Id) {
        x = u.PixelX;
        y = u.PixelY;
        break;
      }
    }
  }
  if (ViewBigKind(*this) && spectator) {
    // The middle cell read column first, as the field's edge cases name their cells.
    const FightCell& c = Cell(90, 60);
    x = c.ScreenX - kViewFigureX - ViewX;
    y = c.ScreenY - kViewFigureY - ViewY;
    MouseX = kViewCentreX;
    MouseY = kViewCentreY;
  }
  // Adding the figure offset and ViewX gives the cell's place on screen. For x = 919 and ViewX =
  // -300 the delta is 300; subtracting it makes ViewX -600, and the cell lands at 919 + 81 - 600 =
  // 400.
  CentreDX = x + kViewFigureX - kViewCentreX + ViewX;
  CentreDY = y + kViewFigureY - kViewCentreY + ViewY;
}

int TGU_Fight::LayOutCells() {
  ViewX = ViewY = 0;
  CellOriginX = FieldWidth / 2 - 96;
  CellOriginY = -(FieldHeight / 2);
  GridMax = TGU::GridExtent(FieldWidth, FieldHeight);
  for (int r = 0; r <= GridMax; ++r)
    for (int c = 0; c <= GridMax; ++c) {
      FightCell& cell = Cell(r, c);
      // A diamond grid: a column step goes 48 right and 16 down, a row step 48 left and 16 down.
      // Row 2, column 5 lies 144 right of and 112 below the origin.
      cell.BaseX = CellOriginX + 48 * c - 48 * r;
      cell.BaseY = CellOriginY + 16 * c + 16 * r;
      cell.ScreenX = cell.BaseX + ViewX;
      cell.ScreenY = cell.BaseY + ViewY;
    }
  // GridMax is the last index, not the count, hence the inclusive loops and the added 1.
  return GridMax + 1;
}

void TGU_Fight::ResetBattleView() {
  // PlayBattleTalk adds TalkBase to the counter of StepTimers[1], so both are reset here together.
  TalkBase = 0;
  LastActionMs = -1000;
  if (ClockTimer) ClockTimer->Reset();
  if (ActionTimer) ActionTimer->Reset();
  for (auto& timer : StepTimers)
    if (timer) timer->Reset();
  ViewX = ViewY = 0;
  CellOriginX = FieldWidth / 2 - 96;
  CellOriginY = -(FieldHeight / 2);
  GridMax = TGU::GridExtent(FieldWidth, FieldHeight);
  BattleCtrl().TalkActive = 0;
}

// Plays one line at a time: each shown line ticks the clock, which moves TalkStep on, and the next
// waits until TalkDuration has passed. While TalkActive is set, readiness growth and user
// scrolling stand still.
void TGU_Fight::PlayBattleTalk() {
  const std::uint8_t k = BattleKind;
  if (k != 3 && k != 6 && k != 9 && k != 18 && k != 32) return;
  TGU& ctrl = BattleCtrl();
  if (SelfRole == kViewSpectator) {
    ctrl.TalkActive = 0;
    return;
  }
  TGTime* clock = StepTimers[1].get();
  if (!clock) return;
  TalkStep = static_cast<std::uint8_t>(clock->Counter + TalkBase);
  if (TalkDuration == 0) TalkDuration = 2000;
  // Step 0 does not wait, so the first line appears at once.
  if (clock->ElapsedMs() <= static_cast<std::uint32_t>(TalkDuration) && TalkStep != 0) return;
  const BattlePorts& ports = BattlePortSet();
  if (TalkStep < 63 && TalkLines[TalkStep].Speaker != 0) {
    if (ctrl.TalkActive == 0) {
      RunBattlePort(ports.hideControlBar);
      ctrl.TalkActive = 1;
    }
    TalkIndex = TalkStep;
    const std::string text = ports.eventText ? ports.eventText(TalkLines[TalkStep].Text) : std::string();
    // Longer lines stay longer: 20 bytes give 38 * 20 + 800 = 1560 ms.
    TalkDuration = 38 * static_cast<std::int32_t>(text.size()) + 800;
    const std::uint16_t speaker = TalkLines[TalkStep].Speaker;
    for (int i = 0; i < FighterCount && i < kAllFighterSlots; ++i) {
      const Human& h = AllFighters[static_cast<std::size_t>(i)];
      // Speaker 65535 matches any fighter in use, so the view goes to the first one in the list.
      if (h.InUse == 0 || (speaker != 65535 && h.Kind != speaker)) continue;
      CenterViewOnSelf(h.PixelX, h.PixelY);
      break;
    }
    // A line with Speaker 0 ends the talk: the view returns to the player and the control bar
    // comes back. The clock is not ticked, so TalkStep rests on this line and nothing repeats once
    // TalkActive is 0.
    clock->Tick();
  } else if (TalkStep < kTalkLineSlots && TalkLines[TalkStep].Speaker == 0 && ctrl.TalkActive != 0) {
    CenterViewOnSelf(Side1[0].PixelX, Side1[0].PixelY);
    RunBattlePort(ports.showControlBar);
    ctrl.TalkActive = 0;
  }
}

}  // namespace xv
