/*
 * Flies three eagles across the valley and lets the man jump from one to the next above. Tick
 * steps the flight, the jump arc, the landing test, the lives and the countdown; Draw scrolls the
 * valley and, through DrawEagles, sinks the eagles after a climb and flies the last one out.
 * Carrying marks the eagle he stands on or has jumped from. Stage runs 1, 3, 5 up to 19, two per
 * climb. Tick measures its steps from DrawTick, which DrawEagles renews, so the two depend on each
 * other.
 */
#include "features/minigames/big_eagle.h"

#include <string>

#include "core/gbk_text.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::string_view kValleyArchive = "pic\\OdsGB2.mrg";
constexpr std::string_view kEagleArchive = "pic\\OdsGame2.mrg";
constexpr std::uint32_t kFlightStepMs = 30;
constexpr std::uint32_t kScrollStepMs = 31;
constexpr std::uint32_t kWingStepMs = 50;
constexpr std::uint32_t kFallFrameMs = 150;
constexpr std::uint32_t kRecoverMs = 1000;
constexpr std::uint32_t kStandMs = 1500;
constexpr std::int32_t kEagleSide = 160;
constexpr std::int32_t kManSide = 62;
constexpr std::uint8_t kLastStage = 19;

}  // namespace

const std::array<TBigEagle::FlightPattern, 10>& TBigEagle::Patterns() {
  static constexpr std::array<FlightPattern, 10> kPatterns{{{0, -10, 480},
                                                           {0, -10, 480},
                                                           {5, -10, 480},
                                                           {10, -10, 480},
                                                           {15, -10, 480},
                                                           {20, -10, 480},
                                                           {25, -10, 480},
                                                           {15, 350, 480},
                                                           {25, 150, 400},
                                                           {15, -10, 250}}};
  return kPatterns;
}

TBigEagle::TBigEagle() {
  static constexpr std::array<std::string_view, 3> kValleys{"m1", "m2", "m3"};
  for (std::size_t i = 0; i < Valley.size(); ++i) {
    LoadGameJpeg(kValleyArchive, kValleys[i], 640, 480, Valley[i], DecodeBuffer);
    Valley[i].SetKeyMask(1);
    Valley[i].SetKeyColour(0);
  }
  LoadGameSprite(kEagleArchive, "Eagle", EagleSheet);
  LoadGameSprite(kEagleArchive, "EagleMan", ManSheet);
  const std::uint32_t now = FrameClock;
  // Slot 0 is the lowest eagle and slot 2 the topmost, 170 apart; Land, ScrollStep and DrawEagles
  // rely on this order.
  static constexpr std::array<std::int32_t, 3> kHeights{340, 170, 0};
  for (std::size_t i = 0; i < 3; ++i) {
    TEagleState& e = Eagles[i];
    e.X = 250;
    e.Y = kHeights[i];
    e.MovingRight = true;
    e.LeftTurn = -10;
    e.RightTurn = 480;
    if (i > 0) e.DrawTick = e.StepTick = now;
  }
  Eagles[0].Carrying = true;
  TakeStagePatterns();
  WingTick = EndTick = ManTick = ScrollTick = ClockTick = JumpStart = now;
}

// Stage moves on by two, so neighbouring sets share a digit: stage 1 reads 1, 4, 6 and stage 3
// reads 6, 7, 5. The topmost eagle thus gets its old pattern back when it becomes the lowest.
void TBigEagle::TakeStagePatterns() {
  for (std::size_t i = 0; i < 3; ++i) {
    const std::size_t at = std::min<std::size_t>(Stage - 1u + i, kLayout.size() - 1);
    Eagles[i].Pattern = static_cast<std::uint8_t>(kLayout[at] - '0');
  }
}

// A press counts only while he stands on an eagle: not in the air, not during the scroll, nor in
// poses 0 and 4 after a fall. A refused press is not kept for later. JumpStart is time zero of the
// arc in Tick.
void TBigEagle::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t, std::int32_t) {
  if (!Jumping && !Falling && Pose != 0 && Pose != 4 && !Scrolling) JumpRequested = true;
  if (!JumpRequested) return;
  JumpStart = FrameClock;
  Jumping = true;
  JumpRequested = false;
}

// Needs i of at least 1, as it takes the man over from eagle i - 1. On the topmost eagle the new
// patterns are taken at once, but the slots change places only when the scroll ends.
void TBigEagle::Land(std::size_t i) {
  TEagleState& e = Eagles[i];
  Eagles[i - 1].Carrying = false;
  e.Carrying = true;
  ManY = e.Y + 10;
  ManX = e.X + 45;
  Jumping = Falling = false;
  PlaySoundOnce("sg17", 1);
  if (i != 2) return;
  Stage = Stage >= kLastStage ? 1 : static_cast<std::uint8_t>(Stage + 2);
  TakeStagePatterns();
  Scrolling = true;
}

void TBigEagle::Tick() {
  const std::uint32_t now = FrameClock;
  if ((Lost || Won || SecondsLeft < 1) && now - EndTick > kMoverEndShownMs) {
    MiniGameResult = (Stage - 1) / 2;
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  // From here on DrawEagles moves the last eagle, and the countdown stands still.
  if (Stage == kLastStage) return;
  for (std::size_t i = 0; i < 3; ++i) {
    TEagleState& e = Eagles[i];
    const FlightPattern& pattern = Patterns()[std::min<std::size_t>(e.Pattern, 9)];
    e.Speed = pattern.speed;
    e.LeftTurn = pattern.leftTurn;
    e.RightTurn = pattern.rightTurn;
    if (now - e.StepTick > kFlightStepMs) {
      const float d = SingleStep(now - e.DrawTick, e.Speed, kMoverStepFactor);
      if ((Jumping || Falling) && e.Carrying) {
        const double t = now - JumpStart;
        // u is the rise for this step and shrinks as the squared term grows. It turns negative
        // once t passes 180000 times kMoverStepFactor (5.4 / 0.00003), and from then on he falls.
        const auto u = static_cast<float>(t * 5.4 * kMoverStepFactor - t * t * 0.006 * 0.005);
        ManY -= TruncPixels(u);
        if (!Falling && u < 0) {
          Falling = true;
          Jumping = false;
        }
      }
      if (e.MovingRight && e.X > e.RightTurn) {
        e.MovingRight = false;
        e.MovingLeft = true;
      } else if (e.MovingLeft && e.X < e.LeftTurn) {
        e.MovingLeft = false;
        e.MovingRight = true;
      }
      if (e.MovingLeft) e.X -= TruncPixels(d);
      if (e.MovingRight) e.X += TruncPixels(d);
      if (!Jumping && !Falling && e.Carrying) ManX = e.X + 45;
      if (e.Carrying) {
        ManFacesLeft = e.MovingLeft;
        ManFacesRight = e.MovingRight;
      }
      e.StepTick = now;
    }
    // Only the eagle right above the man's takes him.
    if ((Jumping || Falling) && i > 0 && !e.Carrying && Eagles[i - 1].Carrying &&
        PointInRect(ManX + 30, ManY + 42, e.X + 60, e.Y + 60, e.X + 95, e.Y + 80)) {
      // He stands at X + 45, so the tested point, X + 75 on the eagle he left, must fall in a 35
      // by 20 box on the next one. Between eagles at 340 and 170 this takes a rise of about 142 to
      // 162.
      Land(i);
      if (Scrolling) continue;
    }
    // Asked in every frame of the fall: the sound drops the repeats within 720 ms.
    if (e.Carrying && Falling && ManY > 240) PlaySoundOnce("sg09", 1);
    // He missed: the old eagle still has Carrying, so he is put back on it at the cost of a life.
    // JumpStart now times the recovery.
    if (e.Carrying && Falling && ManY + 20 > 480) {
      ManY = e.Y + 10;
      Falling = Jumping = false;
      Pose = 0;
      if (Lives == 1) {
        Lost = true;
        EndTick = now;
      }
      if (Lives > 0) --Lives;
      JumpStart = now;
    }
  }
  // Both waits count from the same JumpStart: pose 0 until 1000 ms, pose 4 until 1500 ms, then he
  // may jump again.
  if (Pose == 0 && now - JumpStart > kRecoverMs) Pose = 4;
  if (Pose == 4 && now - JumpStart > kStandMs) Pose = 1;
  if (!Lost && now - ClockTick > kMoverSecondMs) {
    --SecondsLeft;
    if (SecondsLeft < 1) {
      Lost = true;
      EndTick = now;
    }
    ClockTick = now;
  }
}

// Pattern, the turns and Carrying are left out: Land has already set the slot's pattern for the
// new stage, Tick takes the turns from it, and DrawEagles sets Carrying itself.
void TBigEagle::CopyEagle(std::size_t to, std::size_t from) {
  TEagleState& t = Eagles[to];
  const TEagleState& f = Eagles[from];
  t.X = f.X;
  t.Y = f.Y;
  t.MovingLeft = f.MovingLeft;
  t.MovingRight = f.MovingRight;
  t.Speed = f.Speed;
  t.DrawTick = f.DrawTick;
  t.StepTick = f.StepTick;
}

// Returns true while the eagles still move. Eagle 0 stops past 170 and eagle 1 past 0, the heights
// of the slots they take next.
bool TBigEagle::ScrollStep() {
  const std::uint32_t now = FrameClock;
  if (now - ScrollTick < kScrollStepMs) return true;
  ScrollTick = now;
  const auto down = [now](const TEagleState& e, double speed) {
    return TruncPixels(SingleStep(now - e.DrawTick, speed, kMoverStepFactor));
  };
  TEagleState& top = Eagles[2];
  const bool topArrived = top.Y >= 340;
  if (!topArrived) top.Y += down(top, 18);
  bool arrived[2] = {false, false};
  static constexpr std::array<std::int32_t, 2> kStops{170, 0};
  for (std::size_t i = 0; i < 2; ++i) {
    TEagleState& e = Eagles[i];
    if (!topArrived) {
      // The faster speed makes room for the way round: while the top sinks 340 at 18, the others
      // go about 491 at 26. Eagle 0 leaves at 480, comes in again at -160 and ends near 191.
      e.Y += down(e, 26);
      if (e.Y >= 480) e.Y = -kEagleSide;
    } else if (e.Y > kStops[i]) {
      arrived[i] = true;
    } else {
      e.Y += down(e, 26);
    }
  }
  ManY = top.Y + 10;
  return !(topArrived && arrived[0] && arrived[1]);
}

void TBigEagle::DrawEagle(const TEagleState& e) {
  const std::int32_t column = (WingFrame - 1) * kEagleSide;
  const std::int32_t row = e.MovingLeft ? kEagleSide : 0;
  DrawAreaSprite(EagleSheet, PixelRect{column, row, column + kEagleSide, row + kEagleSide}, e.X + 74, e.Y + 4);
}

// DrawTick is not renewed here, so the time handed to SingleStep counts from the end of the
// scroll, not from the last frame.
void TBigEagle::FlyAway() {
  const std::uint32_t now = FrameClock;
  TEagleState& e = Eagles[0];
  const std::int32_t d = TruncPixels(SingleStep(now - e.DrawTick, 2, kMoverStepFactor));
  if ((e.MovingRight && e.X > 640) || (e.MovingLeft && e.X < -kEagleSide)) {
    Won = true;
    EndTick = now;
  }
  e.X += e.MovingLeft ? -d : d;
  e.Y -= d;
  ManFacesLeft = e.MovingLeft;
  ManFacesRight = e.MovingRight;
  ManX = e.X + 45;
  ManY = e.Y + 10;
  DrawEagle(e);
}

void TBigEagle::DrawEagles() {
  if (Won) return;
  const std::uint32_t now = FrameClock;
  if (Scrolling && !ScrollStep()) {
    // Slot 3 is only a buffer for the turn: topmost to lowest, lowest to middle, middle to
    // topmost. The order matters, as each copy overwrites a slot that the one before it has saved.
    CopyEagle(3, 2);
    CopyEagle(2, 1);
    CopyEagle(1, 0);
    CopyEagle(0, 3);
    Eagles[2].Carrying = false;
    Eagles[1].Carrying = false;
    Eagles[0].Carrying = true;
    ManY = Eagles[0].Y + 10;
    ManFacesLeft = Eagles[0].MovingLeft;
    ManFacesRight = Eagles[0].MovingRight;
    Scrolling = false;
  }
  if (Stage == kLastStage && !Scrolling) {
    FlyAway();
    return;
  }
  for (std::size_t i = 0; i < 3; ++i) {
    if (Stage == kLastStage && i != 2) continue;
    TEagleState& e = Eagles[i];
    DrawEagle(e);
    if (e.Carrying) {
      if (!Jumping && !Falling && Pose != 0 && Pose != 4) Pose = 1;
      if (Jumping && !Falling) Pose = 2;
      if (Falling) Pose = 3;
    }
    e.DrawTick = now;
  }
}

// Pose 0 draws nothing, so he is gone for the first second after a fall.
void TBigEagle::DrawMan() {
  const std::int32_t x = ManX + 74, y = ManY + 4;
  switch (Pose) {
    case 1:
    case 4: {
      const std::int32_t base = Pose == 4 ? 124 : 0;
      if (ManFacesRight) DrawSheetPart(ManSheet, PixelRect{base, 0, base + kManSide, kManSide}, x, y);
      else if (ManFacesLeft) DrawSheetPart(ManSheet, PixelRect{base + 62, 0, base + 124, kManSide}, x, y);
      break;
    }
    case 2:
      if (ManFacesRight) DrawAreaSprite(ManSheet, PixelRect{0, 62, 62, 124}, x, y);
      else if (ManFacesLeft) DrawAreaSprite(ManSheet, PixelRect{62, 62, 124, 124}, x, y);
      break;
    case 3: {
      if (FrameClock - ManTick > kFallFrameMs) {
        ManFrame = ManFrame >= 4 ? 1 : static_cast<std::uint8_t>(ManFrame + 1);
        ManTick = FrameClock;
      }
      const std::int32_t column = (ManFrame - 1) * kManSide;
      DrawAreaSprite(ManSheet, PixelRect{column, 124, column + kManSide, 186}, x, y);
      break;
    }
    default: break;
  }
}

void TBigEagle::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  const Tqe_PlainPic& lower = FirstBelow ? Valley[0] : Valley[1];
  const Tqe_PlainPic& upper = FirstBelow ? Valley[1] : (Stage >= 17 ? Valley[2] : Valley[0]);
  // SplitRow and ScrolledRows add up to 480 during a scroll. At 380 and 100, the lower picture's
  // rows 0 to 379 start 100 down and the upper picture's rows 380 to 479 fill the gap above.
  DrawPicturePart(lower, PixelRect{0, 0, 640, SplitRow}, 74, 4 + ScrolledRows);
  DrawPicturePart(upper, PixelRect{0, SplitRow, 640, 480}, 74, 4);
  DrawAreaText(true, 646, 434, 0x07FF, 0, 40, std::to_string(SecondsLeft));
  DrawAreaText(true, 646, 34, 0x07FF, 0, 240, std::to_string(Stage / 2) + "/9");
  for (std::int32_t k = 1; k <= Lives && k <= 10; ++k) {
    const PixelRect icon{138, 98, 155, 120};
    if (k <= 5) DrawSheetPart(ManSheet, icon, 74 + 16 * k, 14);
    else DrawSheetPart(ManSheet, icon, 16 * k - 6, 36);
  }
  if (now - WingTick > kWingStepMs) {
    WingFrame = WingFrame >= 8 ? 1 : static_cast<std::uint8_t>(WingFrame + 1);
    if (Scrolling) {
      const std::int32_t s = TruncPixels(SingleStep(now - WingTick, ScrollSpeed, kMoverStepFactor));
      SplitRow -= s;
      ScrolledRows += s;
      if (SplitRow <= 0) SplitRow = Stage >= kLastStage ? 0 : 480;
      if (ScrolledRows >= 480) {
        ScrolledRows = 0;
        FirstBelow = Stage <= 16 ? !FirstBelow : false;
      }
    }
    WingTick = now;
  }
  // Comes before DrawMan because it settles Pose and, in a scroll, ManY.
  DrawEagles();
  if (Lost) DrawAreaText(true, 294, 224, 0x07FF, 0, 300, "飞出山谷，指日可待"_gbk);
  else DrawMan();
  if (Won) DrawAreaText(true, 350, 224, 0x07FF, 0, 300, "恭喜过关"_gbk);
  Bars.Draw(ScreenPic());
}

}  // namespace xv
