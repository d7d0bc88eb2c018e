/*
 * Runs the paper-cutting game as a small state machine that Tick steps. The mouse handlers only
 * set ButtonHeld, and a press also restarts the blade's clock; Tick moves the blade while the
 * button is held and judges the cut on the first tick after the release. A miss, time running out
 * or the last sheet sets EndTime, and once the end picture has had its time, Finish reports the
 * result and ends the game. Draw also changes state: it advances the waiting, cutting and flying
 * frames itself.
 */
#include "features/minigames/ods_paper.h"

#include <algorithm>
#include <array>
#include <string>

#include "client/msg_sender.h"
#include "core/gbk_text.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "resources/script_setting.h"
#include "ui/game_clock.h"
#include "world/characters/role/handover_rules.h"
#include "world/characters/role/qe_role.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::int32_t kContestGame = 51;
constexpr std::int32_t kPaperEventGame = 63;
constexpr int kContestPaperResult = 0x37;
// Must equal the starting SheetsLeft, since the result is counted as kSheets - SheetsLeft.
constexpr std::int32_t kSheets = 10;

}  // namespace

TOds_Paper::TOds_Paper(std::int32_t level, std::int32_t gameNumber) : gameNumber_(gameNumber) {
  LoadGameJpeg(kOdsBackgroundArchive, "CutPaper", 640, 480, Background, DecodeBuffer);
  Board.X = 364;
  Board.Y = 24;
  LoadGameSprite(kOdsGameArchive, "Cut03", ColumnSheet);
  LoadGameSprite(kOdsGameArchive, "Cut06", BladeSheet);
  LoadGameSprite(kOdsGameArchive, "WaitCut", WaitSheet);
  LoadGameSprite(kOdsGameArchive, "BigCut", CutSheet);
  LoadGameSprite(kOdsGameArchive, "Cut05", FlySheet);
  LoadGameSprite(kOdsGameArchive, IsSimplifiedMode(false) ? "Cut01" : "Cut02", FailPicture);
  LoadGameSprite(kOdsGameArchive, "Cut04", WinPicture);
  // Up to 16 the band narrows with every cut; beyond, it would stop narrowing, then widen and
  // vanish (every cut failing): a higher level plays as 16, the hardest that still narrows.
  Level = std::clamp(level, 1, 16);
  // Level 1 gives BandHeight 187, a band of 180 from 147 to 327, and Shrink 16; level 16 gives 37,
  // a band of 30 from 222 to 252, and Shrink 1. The 7 taken off is BandRect.top, which makes the
  // drawn strip as tall as the band. The 20 held back in Shrink is what remains of the band after
  // ten cuts.
  BandHeight = 10 * (11 - Level) + 87;
  Shrink = static_cast<std::uint16_t>((BandHeight - 7 - 20) / 10);
  BandTop = static_cast<std::uint16_t>((221 - (BandHeight - 7)) / 2 + 127);
  BandBottom = static_cast<std::uint16_t>(BandTop + BandHeight - 7);
  BandRect.bottom = BandHeight;
  SecondTime = WaitTime = BladeTime = FrameClock;
}

void TOds_Paper::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  if (Started) ButtonHeld = true;
  // The blade's place is worked out from BladeStartY and the time since BladeTime, so without this
  // restart the idle time would make it jump.
  BladeTime = FrameClock;
}

void TOds_Paper::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  ButtonHeld = false;
}

void TOds_Paper::Finish() {
  const bool won = SheetsLeft == 0;
  if (gameNumber_ == kContestGame) {
    // The item goes on a loss as well as on a win, and the result is sent even when the bag holds
    // none.
    if (const std::int32_t index = IndexOfBagItem(kContestPaperItem); index >= 0)
      if (Tqe_Role* role = Role()) role->UseItem(3, index, 0);
    if (Tqe_MsgSender* sender = GameSender()) sender->SendContestCommand(kContestPaperResult, won ? "\x01" : "\x02");
  }
  if (gameNumber_ == kPaperEventGame) SendEventGameResultWhenEvent(!won);
  // The end frees this game; nothing of it is touched after.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TOds_Paper::Tick() {
  const std::uint32_t now = FrameClock;
  if ((Failed || SheetsLeft == 0) && now - EndTime > kMoverEndShownMs) {
    Finish();
    return;
  }
  // Countdown starts at 62 and play at 60, so the first two counts go to the ready text. Count 0
  // is still playable; time is up when it passes to -1.
  if (now - SecondTime > kMoverSecondMs && Countdown >= 0 && !Failed && SheetsLeft > 0) {
    --Countdown;
    SecondTime = now;
    // Time up with sheets left ends as a miss would: the sheets cut are the result.
    if (Countdown < 0) {
      Failed = true;
      MiniGameResult = kSheets - SheetsLeft;
      EndTime = now;
    }
  }
  if (Countdown < 61 && !Started) {
    // Locked until a tick has seen the button held. Otherwise the first tick of play would pass
    // for a release and cut at the resting blade's 118 + 7 = 125, a miss at level 1, where the
    // band starts at 147.
    CutLock = 1;
    Started = true;
  }
  if (Countdown < 0 || SheetsLeft == 0 || Failed || !Started) return;
  if (ButtonHeld) {
    // Measured from the start of the stroke, not added up tick by tick, so the fractions cut off
    // do not accumulate. At either end a new stroke starts from the exact limit and the overshoot
    // is dropped.
    const std::int32_t d = TruncPixels(SingleStep(now - BladeTime, BladeSpeed, 0.07));
    if (BladeUp) {
      BladeY = BladeStartY - d;
      if (BladeY < kBladeTop) {
        BladeY = BladeStartY = kBladeTop;
        BladeUp = false;
        BladeTime = now;
      }
    } else {
      BladeY = BladeStartY + d;
      if (BladeY > kBladeBottom) {
        BladeY = BladeStartY = kBladeBottom;
        BladeUp = true;
        BladeTime = now;
      }
    }
    CutLock = 0;
    return;
  }
  if (CutLock != 0) return;
  // The cut falls 7 below BladeY and both band edges count as hits: at level 1 the first cut is
  // good for BladeY 140 to 320.
  const std::int32_t c = BladeY + 7;
  if (c < BandTop || c > BandBottom) {
    Failed = true;
    PlaySoundOnce("sg01", 1);
    MiniGameResult = kSheets - SheetsLeft;
    EndTime = now;
  } else {
    // c is at least BandTop here and so not 0, which locks out further cuts until the button is
    // held again.
    CutLock = c;
    Cutting = true;
    CutTime = FlyTime = now;
    CutFrame = FlyFrame = 1;
    // The top edge moves down while BandBottom stays, and BandHeight shrinks in step so the drawn
    // strip still ends there. At level 1 a first cut at 150 moves the top from 147 to 163, and the
    // blade is then set to 163.
    BandTop = static_cast<std::uint16_t>(BandTop + Shrink);
    BandHeight -= Shrink;
    BandRect.bottom = BandHeight;
    if (BandTop > c) BladeY = BandTop;
    --SheetsLeft;
    if (SheetsLeft == 0) {
      // A tenth cut as the clock shows 0 still completes the stack, without the win sound.
      if (Countdown > 0) PlaySoundOnce("sg17", 1);
      MiniGameResult = kSheets;
      EndTime = now;
    }
  }
  BladeStartY = BladeY;
  BladeTime = now;
}

void TOds_Paper::DrawWaiting() {
  const std::uint32_t now = FrameClock;
  if (now - WaitTime > 220) {
    WaitFrame = WaitFrame >= 4 ? 1 : static_cast<std::uint16_t>(WaitFrame + 1);
    WaitTime = now;
  }
  DrawSheetPart(WaitSheet, PixelRect{(WaitFrame - 1) * 390, 0, WaitFrame * 390, 260}, 313, 213);
}

void TOds_Paper::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  DrawSheetPart(ColumnSheet, PixelRect{2, 0, 42, 236}, 109, 124);
  if (Countdown <= 60) Board.Draw(Countdown, ScreenPic());
  // BandTop and the blade's place are relative to the background, so its corner at 74, 4 is added
  // when drawing.
  if (BandRect.bottom > BandRect.top) DrawSheetPart(ColumnSheet, BandRect, 115, BandTop + 4);
  DrawSheetPart(BladeSheet, PixelRect{0, 0, 37, 13}, BladeX + 74, BladeY + 4);
  if (Failed || (Countdown < 0 && SheetsLeft > 0))
    DrawSheetPart(FailPicture, PixelRect{0, 0, FailPicture.Width(), FailPicture.Height()}, 254, 112);
  if (SheetsLeft == 0) DrawSheetPart(WinPicture, PixelRect{0, 0, WinPicture.Width(), WinPicture.Height()}, 254, 112);
  if (Started)
    DrawAreaText(false, 99, 364, 0xFFFF, 0xF800, 300,
                 std::string("第 "_gbk) + std::to_string(SheetsLeft) + std::string(" 片"_gbk));
  else
    DrawAreaText(false, 324, 224, 0xFFFF, 0xF800, 300, "狂削十片纸张，预备..."_gbk);
  if (!Cutting) DrawWaiting();
  if (Cutting) {
    // CutTime is not renewed, so after 100 ms each Draw moves on one frame, up to 3. CutFrame
    // leaves 1 once per cut, which keeps the sound to a single play.
    if (now - CutTime > 100) {
      if (CutFrame == 1) PlaySoundOnce("sg03", 1);
      CutFrame = std::min<std::uint16_t>(3, static_cast<std::uint16_t>(CutFrame + 1));
    }
    static constexpr std::array<std::int32_t, 3> kCutX{85, 221, 365};
    DrawAreaSprite(CutSheet, PixelRect{(CutFrame - 1) * 360, 0, CutFrame * 360, 300}, kCutX[CutFrame - 1u], 173);
  }
  if (Cutting && CutFrame > 1) {
    if (now - FlyTime > 125) {
      ++FlyFrame;
      FlyTime = now;
      // Ending here brings DrawWaiting back on the next Draw; the check below keeps a FlyFrame of
      // 5 from indexing past kFlyX.
      if (FlyFrame > 4) Cutting = false;
    }
    static constexpr std::array<std::int32_t, 4> kFlyX{313, 419, 493, 511};
    if (FlyFrame <= 4)
      DrawSheetPart(FlySheet, PixelRect{(FlyFrame - 1) * 192, 0, FlyFrame * 192, 212}, kFlyX[FlyFrame - 1u], 63);
  }
  Bars.Draw(ScreenPic());
}

}  // namespace xv
