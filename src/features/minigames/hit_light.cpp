/*
 * Runs a memory game from the clock values that Tick and Draw read. Draw does more than paint: it
 * advances Shown, opens input, counts a finished stage through DrawHitLights and starts the next
 * one, so the game stands still if only Tick runs. MouseDown merely stores a point, which Tick
 * hands to CheckClick once input is open. Sequence holds the order to repeat, HitList what has
 * been repeated so far, and NextIndex the next entry expected. A stage closes in relay:
 * DrawHitLights sets DoneCount, Tick turns that into StageDone, and Draw then grows LightCount and
 * refills Sequence.
 */
#include "features/minigames/hit_light.h"

#include <algorithm>
#include <string_view>

#include "core/gbk_text.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kAcuShowStepMs = 1000;
constexpr std::uint32_t kAcuLightFrameMs = 40;
constexpr std::uint32_t kAcuHitFrameMs = 35;
constexpr std::uint32_t kAcuNextStageTextMs = 2500;
constexpr std::uint32_t kAcuNextStageMs = 1000;
constexpr std::uint32_t kAcuEndShownMs = 4000;
constexpr std::uint16_t kAcuLastFrame = 6;
constexpr std::int32_t kAcuCell = 22, kAcuNumberCell = 18;
constexpr std::int32_t kAcuTextColour = 0x001F, kAcuResultBack = 0xF800;
constexpr std::int32_t kAcuTextWrap = 300;

// The comparison is strict and unsigned, so a span that crosses the clock's wrap to 0 still comes
// out right.
bool AcuPassed(std::uint32_t since, std::uint32_t ms) { return FrameClock - since > ms; }

// Frames count from 1 and frame 0 draws nothing, which is how an unlit point stays invisible.
// Frame 3 of row 1 is cut from x 44..66, y 22..44.
void AcuDrawCell(const Tqe_Mem8bit& sheet, std::int32_t row, std::uint16_t frame, std::int32_t x, std::int32_t y) {
  if (frame == 0) return;
  const std::int32_t f = frame;
  DrawAreaSprite(sheet, PixelRect{kAcuCell * (f - 1), kAcuCell * row, kAcuCell * f, kAcuCell * (row + 1)}, x + kGameAreaLeft,
                 y + kGameAreaTop);
}

// LightCount has already grown when a later stage is lost, so 5 lights means that just the 3-light
// stage was passed. A loss at 3 lights returns an empty text, which Draw skips.
std::string_view AcuFailText(std::uint8_t level, std::uint16_t lights) {
  using namespace xv::literals;
  if (level != 0) return "闯关失败"_gbk;
  switch (lights) {
    case 5: return "只过第一关"_gbk;
    case 7: return "只过第二关"_gbk;
    case 9: return "只过第三关"_gbk;
    case 11: return "只过第四关"_gbk;
    default: return {};
  }
}

}  // namespace

const std::array<std::pair<std::int32_t, std::int32_t>, THitLight::kPoints>& THitLight::Acupoints() {
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, kPoints> kTable{{
      {307, 43},  {307, 79},  {307, 142}, {307, 178}, {271, 214}, {271, 250}, {347, 214},
      {347, 250}, {259, 316}, {244, 370}, {231, 421}, {357, 316}, {372, 370}, {385, 421},
      {163, 193}, {196, 167}, {230, 142}, {388, 142}, {422, 167}, {455, 193},
  }};
  return kTable;
}

// The first acupoint, (307, 43), gets the corners (304, 40) and (328, 64). The area reaches
// further right and down because a point's position is the top left corner of its 22-pixel
// picture.
bool THitLight::InHitArea(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py) {
  return PointInRect(x, y, px - 3, py - 3, px + 21, py + 21);
}

// Number 4 of kind 2 is cut from x 54..72, y 18..36. n starts at 1, so callers add 1 to a sequence
// index.
PixelRect THitLight::NumberRect(std::int32_t kind, std::int32_t n) {
  const std::int32_t top = kind == 2 ? kAcuNumberCell : 0;
  return PixelRect{kAcuNumberCell * (n - 1), top, kAcuNumberCell * n, top + kAcuNumberCell};
}

THitLight::THitLight(std::uint8_t level, std::uint8_t kind) {
  LoadGameJpeg(kOdsBackgroundArchive, "HitBG", 640, 480, Background, DecodeBuffer);
  LoadGameSprite(kOdsGameArchive, "Hit01", LightSheet);
  LoadGameSprite(kOdsGameArchive, "Hit02", NumberSheet);
  for (std::size_t i = 0; i < kPoints; ++i) {
    Lights[i].X = Acupoints()[i].first;
    Lights[i].Y = Acupoints()[i].second;
    Lights[i].Time = FrameClock;
  }
  if (level == 0) {
    LightCount = 3;
    FinalCount = 11;
  } else {
    LightCount = level;
    FinalCount = level;
  }
  // Checked after the level, so kind 1 replaces the counts of any level, while Level itself is
  // still kept and decides the form of the result.
  if (kind == 1) {
    LightCount = 3;
    FinalCount = 7;
  }
  Level = level;
  // Needs LightCount, so it has to follow the choices above.
  FillSequence();
  ShowTime = DoneTime = SparkTime = EndTime = FrameClock;
}

void THitLight::FillSequence() {
  // Drawn from the acupoints not taken yet, as redrawing until a new one comes would.
  std::vector<std::int32_t> free(kPoints);
  for (std::size_t i = 0; i < kPoints; ++i) free[i] = static_cast<std::int32_t>(i);
  Sequence.clear();
  // The cap keeps the loop from asking for more points than exist; without it the free list would
  // run empty and the loop could not end.
  const std::size_t n = std::min<std::size_t>(LightCount, kPoints);
  while (Sequence.size() < n) {
    const auto at = MiniGameRandom(static_cast<std::uint32_t>(free.size()));
    Sequence.push_back(free[at]);
    free.erase(free.begin() + at);
  }
}

// The stored click (0, 0) lies in no acupoint's area, so clearing the click makes this false for
// all of them.
bool THitLight::ClickOn(std::int32_t index) const {
  const THitLightPoint& p = Lights[static_cast<std::size_t>(index)];
  return InHitArea(ClickX, ClickY, p.X, p.Y);
}

// Keeps just the latest left click. Nothing is judged here, so two clicks between two ticks count
// as the second one.
void THitLight::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t x, std::int32_t y) {
  if (button != platform::MouseButton::mbLeft) return;
  ClickX = GameAreaX(x);
  ClickY = GameAreaY(y);
}

void THitLight::CheckClick() {
  const std::uint32_t now = FrameClock;
  // The expected light is tried before the search for a wrong one, so a click that also lies in a
  // neighbour's area counts in the player's favour.
  if (NextIndex < Sequence.size() && ClickOn(Sequence[NextIndex])) {
    const std::int32_t hit = Sequence[NextIndex];
    HitList.push_back(hit);
    ++NextIndex;
    // Time and Frame restart so that the hit picture begins its own animation instead of going on
    // from the showing phase's last frame.
    Lights[static_cast<std::size_t>(hit)].Time = now;
    Lights[static_cast<std::size_t>(hit)].Frame = 0;
    ClickX = ClickY = 0;
    StopSound("sg18");
    PlaySoundOnce("sg18", 1);
    if (HitList.size() == LightCount) PlaySoundOnce("sg16", 1);
    return;
  }
  // With overlapping areas the last acupoint holding the click is the one shown.
  for (std::size_t i = 0; i < kPoints; ++i) {
    if (!ClickOn(static_cast<std::int32_t>(i))) continue;
    PlaySoundOnce("sg01", 1);
    Failed = true;
    // In the staged games the result is the size of the last stage passed: a loss at 7 lights
    // gives 5. A loss in the first stage gives 1.
    MiniGameResult = Level != 0 ? 0 : LightCount - 2;
    StageDone = true;
    SparkX = static_cast<std::uint16_t>(Lights[i].X);
    SparkY = static_cast<std::uint16_t>(Lights[i].Y);
    EndTime = SparkTime = now;
  }
}

void THitLight::Tick() {
  // Failed and Complete both set EndTime, so the final picture stays for 4000 ms before the host
  // is told.
  if ((Failed || Complete) && AcuPassed(EndTime, kAcuEndShownMs)) {
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  if (!InputOn || StageDone || Failed) return;
  // Clicks on lights already hit are dropped first; CheckClick would otherwise take them for wrong
  // acupoints and end the game.
  for (const std::int32_t hit : HitList)
    if (ClickOn(hit)) ClickX = ClickY = 0;
  if (ClickX != 0 && ClickY != 0 && !Sequence.empty() && HitList.size() < LightCount) CheckClick();
  // DoneCount is not reset between stages. It keeps the old size, say 3, while LightCount has
  // become 5, so this stays false until the new stage is finished.
  if (DoneCount == LightCount) {
    DoneTime = FrameClock;
    StageDone = true;
  }
}

// Animates the hit lights and also decides what follows the last hit. While hits are missing
// DoneTime keeps moving along, so it stops close to the last hit and the waits below count from
// there.
void THitLight::DrawHitLights() {
  using namespace xv::literals;
  const std::uint32_t now = FrameClock;
  for (const std::int32_t index : HitList) {
    THitLightPoint& light = Lights[static_cast<std::size_t>(index)];
    if (AcuPassed(light.Time, kAcuHitFrameMs)) {
      light.Frame = light.Frame >= kAcuLastFrame ? 0 : static_cast<std::uint16_t>(light.Frame + 1);
      if (HitList.size() < LightCount) {
        DoneTime = now;
      } else if (AcuPassed(DoneTime, kAcuNextStageTextMs) && !Complete) {
        // Handing over the count lets the next Tick close the stage, after the announcement has
        // been shown for 2500 ms.
        DoneCount = static_cast<std::uint16_t>(HitList.size());
      } else if (FinalCount == HitList.size() && !Complete) {
        // The last stage needs no announcement: it completes on the first draw that gets here. The
        // result is 1 for a chosen level, otherwise the stage size, 11 or 7.
        MiniGameResult = Level != 0 ? 1 : LightCount;
        Complete = true;
        PlaySoundOnce("sg17", 1);
        EndTime = now;
      } else if (LightCount != FinalCount) {
        DrawAreaText(false, 324, 204, kAcuTextColour, 0, kAcuTextWrap, "下一穴关，接招..."_gbk);
      }
    }
    AcuDrawCell(LightSheet, 1, light.Frame, light.X, light.Y);
  }
}

void THitLight::Draw() {
  using namespace xv::literals;
  const std::uint32_t now = FrameClock;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, kGameAreaLeft, kGameAreaTop);
  if (Failed) {
    const std::string_view text = AcuFailText(Level, LightCount);
    if (!text.empty()) DrawAreaText(false, 349, 204, kAcuTextColour, kAcuResultBack, kAcuTextWrap, text);
  }
  if (Shown == 0) {
    if (LightCount == 3) DrawAreaText(false, 329, 204, kAcuTextColour, 0, kAcuTextWrap, "即将开穴，预备...!"_gbk);
    else DrawAreaText(false, 374, 214, kAcuTextColour, 0, kAcuTextWrap, "开始!"_gbk);
  }
  // Shown runs one step past LightCount, which gives the last light its full second. With 3 lights
  // they come on after about 1, 2 and 3 seconds, and input opens after 4.
  if (Shown < LightCount + 1) {
    for (std::size_t k = 0; k < Shown && k < Sequence.size(); ++k) {
      THitLightPoint& light = Lights[static_cast<std::size_t>(Sequence[k])];
      if (AcuPassed(light.Time, kAcuLightFrameMs) && light.Frame < kAcuLastFrame) {
        ++light.Frame;
        light.Time = now;
      }
      AcuDrawCell(LightSheet, 0, light.Frame, light.X, light.Y);
    }
    if (AcuPassed(ShowTime, kAcuShowStepMs) && !Complete) {
      ++Shown;
      ShowTime = now;
      if (Shown < LightCount + 1) PlaySoundOnce("sg19", 1);
    }
  }
  // Clicks made during the showing are thrown away here, so none is judged as the first answer.
  if (Shown == LightCount + 1 && !InputOn) {
    InputOn = true;
    ClickX = ClickY = 0;
  }
  if (!StageDone) DrawHitLights();
  // After a loss the right order is revealed, numbered from 1, with the light that was due taken
  // from the other row of numbers.
  if (StageDone && Failed) {
    for (std::size_t k = 0; k < Sequence.size(); ++k) {
      const THitLightPoint& light = Lights[static_cast<std::size_t>(Sequence[k])];
      const std::int32_t kind = k == NextIndex ? 2 : 1;
      DrawAreaSprite(NumberSheet, NumberRect(kind, static_cast<std::int32_t>(k) + 1), light.X + kGameAreaLeft,
                     light.Y + kGameAreaTop);
    }
  }
  if (Complete) {
    if (Level == 0) DrawAreaText(false, 345, 204, kAcuTextColour, kAcuResultBack, kAcuTextWrap, "恭喜完全过关"_gbk);
  } else if (Failed) {
    if (AcuPassed(SparkTime, kAcuHitFrameMs)) {
      SparkFrame = SparkFrame >= kAcuLastFrame ? 0 : static_cast<std::uint16_t>(SparkFrame + 1);
      SparkTime = now;
    }
    AcuDrawCell(LightSheet, 2, SparkFrame, SparkX, SparkY);
  }
  // The pause before the next stage counts from the tick that closed the stage, not from the
  // last hit: the text's 2500 ms are already longer than the pause.
  if (!Complete && StageDone && !Failed && LightCount == DoneCount && LightCount != FinalCount &&
      AcuPassed(DoneTime, kAcuNextStageMs)) {
    InputOn = false;
    Shown = NextIndex = 0;
    // The size must grow before FillSequence draws the new points. Closing input and setting Shown
    // to 0 sends Draw back to the showing phase.
    LightCount = static_cast<std::uint16_t>(LightCount + 2);
    HitList.clear();
    Sequence.clear();
    FillSequence();
    ClickX = ClickY = 0;
    StageDone = false;
    ShowTime = now;
  }
}

}  // namespace xv
