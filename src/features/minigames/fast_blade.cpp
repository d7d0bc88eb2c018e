/*
 * Drives a duel of repeated bouts through flags that Tick, Draw and KeyDown hand to one another.
 * Tick rolls the arrows and then starts the countdown; Draw, seeing the countdown, opens the
 * input; KeyDown accepts a key and closes the input until the next Draw. A full sequence or a
 * failure starts an attack, whose second pose makes Draw show blood. When the pause after the
 * blood ends, Tick begins a new bout or decides the duel.
 */
#include "features/minigames/fast_blade.h"

#include <cstdio>
#include <string>

#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kBladeSheets = "pic\\OdsGame4.mrg";
constexpr std::string_view kBladeBackgrounds = "pic\\OdsGB3.mrg";
constexpr std::uint32_t kBladeRollStepMs = 60, kBladeRollMs = 4000, kBladeInputMs = 3000, kBladePoseMs = 250;
constexpr std::uint32_t kBladeBloodMs = 1000, kBladeCountMs = 80;
constexpr std::int32_t kBladeCell = 50, kBladeBarStep = 54, kBladeBarHeight = 18;
constexpr std::int32_t kBladeRowX = 128, kBladeRowStep = 71, kBladeInputY = 141, kBladeArrowY = 73;
constexpr std::int32_t kBladeBloodWidth = 188, kBladeBloodHeight = 204;

// The unsigned difference stays correct across a wrap of the clock.
bool After(std::uint32_t since, std::uint32_t ms) { return FrameClock - since > ms; }

void Whole(const Tqe_Mem8bit& sheet, std::int32_t x, std::int32_t y) {
  DrawAreaSprite(sheet, PixelRect{0, 0, sheet.Width(), sheet.Height()}, x, y);
}

void Cell(const Tqe_Mem8bit& sheet, std::int32_t index, std::int32_t x, std::int32_t y) {
  DrawAreaSprite(sheet, PixelRect{index * kBladeCell, 0, index * kBladeCell + kBladeCell, kBladeCell}, x, y);
}

}  // namespace

TOma_FastBlade::TOma_FastBlade() {
  LoadGameJpeg(kBladeBackgrounds, "QKBG", 640, 480, Background, DecodeBuffer);
  const std::pair<Tqe_Mem8bit*, std::string_view> sheets[] = {
      {&LeftBar, "QKLeft"},       {&RightBar, "QKRight"},      {&LeftStand, "QKPStop"},  {&RightStand, "QKNStop"},
      {&ArrowPics, "QKBarr"},     {&InputBack, "QKInBG"},      {&InputMarks, "QKIN"},    {&TypedPics, "QKOarr"},
      {&LeftAttack1, "QKPAtck1"}, {&LeftAttack2, "QKPAtck2"},  {&RightDefend, "QKNDefe"}, {&RightAttack1, "QKNAtck1"},
      {&RightAttack2, "QKNAtck2"}, {&LeftDefend, "QKPDefe"},   {&Blood, "QKBlood"}};
  for (const auto& [sheet, name] : sheets) LoadGameSprite(kBladeSheets, name, *sheet);
  RollTime = BoutTime = CountTime = LeftPoseTime = RightPoseTime = BloodTime = StopTime = EndTime = FrameClock;
  NewBout();
}

// The random values are starting points: Tick turns all eight arrows together, so 3 and 0 become 0
// and 1 and their spacing stays fixed through the roll. A decided duel gets no new roll.
void TOma_FastBlade::NewBout() {
  if (Hits == kHitsToWin || Lives == 0) {
    Rolling = false;
    return;
  }
  for (std::uint8_t& a : Arrows) a = static_cast<std::uint8_t>(MiniGameRandom(4));
  Rolling = true;
}

// Shared by a wrong key and a timeout. The caller must have cleared InputWatch, or the input timer
// would run on and cost a second life.
void TOma_FastBlade::Fail() {
  LeftAttacking = true;
  Countdown = Typing = InputOpen = false;
  --Lives;
  LeftPoseTime = FrameClock;
}

void TOma_FastBlade::RunTimer(int kind) {
  switch (kind) {
    case 1:
    case 2: {
      bool& attacking = kind == 1 ? LeftAttacking : RightAttacking;
      bool& pose2 = kind == 1 ? LeftPose2 : RightPose2;
      std::uint32_t& since = kind == 1 ? LeftPoseTime : RightPoseTime;
      if (!After(since, kBladePoseMs)) return;
      // PoseSteps counts pose changes and must start each bout at 0: steps 1, 3 and 5 enter the
      // second pose, 2 and 4 return to the first, and 6 leaves the attack flag off.
      if (pose2) {
        attacking = pose2 = false;
        ++PoseSteps;
        since = FrameClock;
        // Three rounds of the two poses make one attack.
        if (PoseSteps == 2 || PoseSteps == 4) attacking = true;
      } else {
        pose2 = true;
        since = FrameClock;
        ++PoseSteps;
      }
      return;
    }
    case 3:
      // StopTime was last set in the final rolling tick, so the input time runs from there.
      if (After(StopTime, kBladeInputMs)) {
        InputOpen = false;
        TimedOut = true;
        InputWatch = false;
      }
      return;
    case 4:
      if (After(BloodTime, kBladeBloodMs)) {
        BoutOver = true;
        BloodShown = false;
      }
      return;
    case 5:
      if (After(EndTime, kMoverEndShownMs) && !Ended) {
        // Set before the call because EndMiniGame frees this game; Tick touches nothing after this
        // timer.
        Ended = true;
        if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
      }
      return;
    default:
      return;
  }
}

void TOma_FastBlade::Tick() {
  if (Ended) return;
  if (Rolling) {
    if (After(RollTime, kBladeRollStepMs)) {
      for (std::uint8_t& a : Arrows) a = static_cast<std::uint8_t>((a + 1) % 4);
      RollTime = FrameClock;
    }
    // Refreshed in each rolling tick, so both times end up marking the end of the roll and the
    // timer below cannot expire before it.
    StopTime = CountTime = FrameClock;
    InputWatch = true;
  }
  if (After(BoutTime, kBladeRollMs)) {
    Rolling = false;
    BoutTime = FrameClock;
  }
  if (LeftAttacking) RunTimer(1);
  if (RightAttacking) RunTimer(2);
  if (InputWatch) {
    RunTimer(3);
    if (!Rolling) Countdown = true;
  }
  // Has to follow the InputWatch block: on a timeout that block still sets Countdown, and Fail
  // clears it before Draw could reopen the input.
  if (TimedOut) {
    Fail();
    TimedOut = false;
  }
  if (BloodShown) RunTimer(4);
  if (BoutOver) {
    // BoutOver stays set once the duel is decided, so this branch repeats each tick; EndPending
    // lets EndTime be stamped once, or the end would keep moving away.
    if (Hits == kHitsToWin || Lives == 0) {
      Outcome = Hits == kHitsToWin ? 1 : 2;
      Over = true;
      MiniGameResult = Outcome == 1 ? 1 : 0;
      LeftAttacking = RightAttacking = false;
      Rolling = false;
      if (EndPending) {
        EndTime = FrameClock;
        EndPending = false;
      }
    } else {
      NewBout();
      Rolling = true;
      Countdown = LeftAttacking = InputOpen = RightAttacking = RightPose2 = BoutOver = InputWatch = false;
      BoutTime = LeftPoseTime = FrameClock;
      Typed = PoseSteps = 0;
      TimeLeft = 3.0f;
    }
  }
  if (Over) RunTimer(5);
}

void TOma_FastBlade::KeyDown(std::uint16_t& key, platform::ShiftState) {
  // Typed indexes Arrows below, so it must stay under eight.
  if (!InputOpen || Typed > kArrows - 1) return;
  std::uint8_t value = 0;
  switch (key) {
    case 0x26: value = 0; break;
    case 0x28: value = 1; break;
    case 0x25: value = 2; break;
    case 0x27: value = 3; break;
    default: return;
  }
  if (value == Arrows[static_cast<std::size_t>(Typed)]) {
    TypedArrows[static_cast<std::size_t>(Typed)] = value;
    ++Typed;
    Typing = true;
    // Closed until Draw opens it again under Countdown, so at most one key counts per drawn frame.
    InputOpen = false;
    if (Typed == kArrows) {
      // Stopping InputWatch keeps the timer from failing a sequence that is already complete.
      InputWatch = InputOpen = LeftAttacking = Countdown = Typing = false;
      RightAttacking = true;
      ++Hits;
    }
    return;
  }
  InputWatch = LeftPose2 = false;
  Fail();
}

// Runs in each drawn frame of a second pose, so BloodTime keeps moving and the one-second pause
// counts from the last such frame. The three cells are drawn over each other at the same place.
void TOma_FastBlade::DrawBlood(std::int32_t x, std::int32_t y) {
  for (std::int32_t i = 0; i < 3; ++i)
    DrawAreaSprite(Blood, PixelRect{i * kBladeBloodWidth, 0, (i + 1) * kBladeBloodWidth, kBladeBloodHeight}, x, y);
  BloodShown = true;
  BloodTime = FrameClock;
}

// Each hit cuts 54 pixels from the left end while the right end stays at x 354: two hits draw
// columns 108 to 269 at x 193.
void TOma_FastBlade::DrawLeftBar() {
  DrawAreaSprite(LeftBar, PixelRect{kBladeBarStep * Hits, 0, 269, kBladeBarHeight}, 85 + kBladeBarStep * Hits, 29);
}

// Loses 54 pixels from its right end with each life: two lives leave 108 pixels from x 430.
void TOma_FastBlade::DrawRightBar() {
  DrawAreaSprite(RightBar, PixelRect{0, 0, kBladeBarStep * Lives, kBladeBarHeight}, 430, 29);
}

void TOma_FastBlade::Draw() {
  if (Ended) return;
  if (ScreenPicturesExist()) DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, kGameAreaLeft, kGameAreaTop);
  DrawLeftBar();
  DrawRightBar();
  if (Countdown) {
    Whole(InputBack, kBladeRowX, kBladeInputY);
    DrawAreaSprite(InputMarks, PixelRect{50, 0, 100, 50}, kBladeRowX, kBladeInputY);
    // The input opens here, not in Tick, so no key counts before the input row has been drawn.
    InputOpen = true;
    if (After(CountTime, kBladeCountMs)) {
      // This number is for display; the timeout itself is decided by StopTime in RunTimer.
      TimeLeft -= kCountStep;
      CountTime = FrameClock;
    }
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(TimeLeft));
    DrawAreaText(true, 364, 204, 0xFFE0, 0, 300, shown);
  }
  if (Typing) {
    for (std::int32_t i = 0; i < Typed; ++i) {
      Cell(TypedPics, TypedArrows[static_cast<std::size_t>(i)], kBladeRowX + kBladeRowStep * i, kBladeInputY);
      DrawAreaSprite(InputMarks, PixelRect{0, 0, 50, 50}, kBladeRowX + kBladeRowStep * i, kBladeInputY);
    }
    // Marks the slot to be typed next. 199 is the second slot, 128 + 71, so one typed arrow puts
    // the mark there; after the eighth there is no slot left.
    if (Typed > 0 && Typed < kArrows)
      DrawAreaSprite(InputMarks, PixelRect{50, 0, 100, 50}, 199 + kBladeRowStep * (Typed - 1), kBladeInputY);
  }
  for (std::int32_t i = 0; i < kArrows; ++i)
    Cell(ArrowPics, Arrows[static_cast<std::size_t>(i)], kBladeRowX + kBladeRowStep * i, kBladeArrowY);
  if (LeftAttacking) {
    if (LeftPose2) {
      Whole(LeftAttack2, 114, 149);
      Whole(RightDefend, 264, 189);
      DrawRightBar();
      DrawBlood(404, 194);
    } else {
      Whole(LeftAttack1, 124, 149);
    }
  }
  if (RightAttacking) {
    if (RightPose2) {
      Whole(RightAttack2, 264, 189);
      Whole(LeftDefend, 124, 149);
      DrawLeftBar();
      DrawBlood(194, 204);
    } else {
      Whole(RightAttack1, 264, 189);
    }
  }
  // A fighter stands unless attacking or already drawn defending against the other's second pose.
  if (!RightPose2 && !LeftAttacking) Whole(LeftStand, 124, 149);
  if (!RightAttacking && !LeftPose2) Whole(RightStand, 264, 189);
  if (Outcome == 1) DrawAreaText(true, 364, 204, 0x001F, 0, 300, "Winer!");
  if (Outcome == 2) DrawAreaText(true, 364, 204, 0x001F, 0, 300, "Loser!");
}

}  // namespace xv
