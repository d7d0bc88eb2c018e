/*
 * Plays a timed game in which creatures walk between five holes and the player drags the wanted
 * one into a jar. The mouse handlers only record a press or release; Tick hands these to the
 * creatures of the current wave, which may be grabbed, dropped, moved or sent into a hole, and
 * then clears them. Draw does more than paint: it counts the seconds, steps the animations and
 * starts the next wave once WaveGone reaches WaveSize. Tick and Draw therefore both have to run,
 * and they share the creature flags, the hand state and the tick marks.
 */
#include "features/minigames/poison_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/gbk_text.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kWalkFrameMs = 150;
constexpr std::uint32_t kHandFrameMs = 60;
constexpr std::uint32_t kHopFirstFrameMs = 100;
constexpr std::uint32_t kHopPauseMs = 251;
// The 46 and 30 used with positions below are half of this frame, the way from a creature's top
// left corner to its centre.
constexpr std::int32_t kFrameWidth = 92;
constexpr std::int32_t kFrameHeight = 60;
constexpr std::int32_t kHopRise = 35;
// The jar's opening in the game area.
constexpr std::int32_t kJarLeft = 235, kJarTop = 370, kJarRight = 340, kJarBottom = 464;

}  // namespace

const std::array<TPoison::HoleRow, 6>& TPoison::Holes() {
  // Row 0 is a filler so that holes can be numbered 1 to 5. A row holds the hole's centre and the
  // holes reachable from it; links run both ways, and a new link also needs its two cases in
  // PassesMidway.
  static const std::array<HoleRow, 6> kHoles{{{0, 0, {}},
                                              {103, 155, {2, 3}},
                                              {508, 23, {1, 3}},
                                              {293, 225, {1, 2, 4, 5}},
                                              {132, 405, {3, 5}},
                                              {580, 317, {3, 4}}}};
  return kHoles;
}

const std::array<TPoison::CreatureRow, TPoison::kCreatures>& TPoison::CreatureTable() {
  static constexpr std::array<CreatureRow, kCreatures> kTable{{{1, 40, 6, 6, 55, 35, 120, 180, 120},
                                                               {2, 38, 17, 16, 54, 31, 0, 60, 0},
                                                               {3, 40, 24, 19, 34, 29, 360, 420, 360},
                                                               {4, 42, 17, 21, 57, 24, 240, 300, 240},
                                                               {5, 44, 13, 24, 58, 19, 480, 540, 480}}};
  // Rows are looked up by creature index 0 to 4, while the first column counts from 1.
  return kTable;
}

TPoison::TPoison() {
  LoadGameJpeg(kOdsBackgroundArchive, "PoisonBG", 640, 480, Background, DecodeBuffer);
  Clock.X = 84;
  Clock.Y = 14;
  LoadGameSprite(kOdsGameArchive, "Poison01", CreatureSheet);
  LoadGameSprite(kOdsGameArchive, "Poison02", HoleCovers);
  LoadGameSprite(kOdsGameArchive, "Poison03", JarSheet);
  LoadGameSprite(kOdsGameArchive, "Poison04", HandSheet);
  for (std::int32_t n = 0; n < kCreatures; ++n) {
    TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
    // The hole has to be set first, since ChooseTargetHole picks from that hole's neighbours.
    PlaceAtHole(c, static_cast<std::uint8_t>(1 + MiniGameRandom(5)));
    ChooseTargetHole(n);
    // Everyone starts hidden; StartWave, called after the loop, brings out the chosen ones. In the
    // other order this line would hide them again.
    c.Gone = true;
    c.Caught = c.Paused = c.Grabbed = c.Falling = false;
    c.Rising = true;
    c.Kind = static_cast<std::uint8_t>(n + 1);
    c.Speed = CreatureTable()[static_cast<std::size_t>(n)].speed;
    c.MoveStart = c.PauseStart = FrameClock;
  }
  StartWave();
  ChooseWanted();
  // All timers start from now, so no interval counts as already over on the first tick or draw.
  FrameStepTick = ClockTick = HopStart = JarTick = HandTick = TimeUpTick = FrameClock;
}

// Centres the frame on the hole and makes that the start of the next walk. Hole 2 at 508, 23 gives
// the corner 462, -7.
void TPoison::PlaceAtHole(TPoisonCreature& c, std::uint8_t hole) {
  const HoleRow& row = Holes()[hole];
  c.Hole = hole;
  c.HoleX = row.x;
  c.HoleY = row.y;
  c.X = c.StartX = row.x - 46;
  c.Y = c.StartY = c.DrawY = row.y - 30;
}

void TPoison::StartWave() {
  // A wave has 1 to 4 of the five creatures, so at least one sits out and the list of undrawn ones
  // below cannot run empty.
  WaveSize = static_cast<std::uint8_t>(1 + MiniGameRandom(4));
  WaveCreatures.clear();
  // One of the creatures not yet drawn, as often as redrawing a repeat would give it.
  while (WaveCreatures.size() < WaveSize) {
    std::string left;
    for (char d = '0'; d < '0' + kCreatures; ++d)
      if (WaveCreatures.find(d) == std::string::npos) left += d;
    // WaveCreatures stores indices as digits, creature 3 as '3'; the modulo keeps the index inside
    // `left`.
    const char pick = left[MiniGameRandom(static_cast<std::uint32_t>(left.size())) % left.size()];
    WaveCreatures += pick;
    TPoisonCreature& c = Creatures[static_cast<std::size_t>(pick - '0')];
    c.Gone = false;
    c.MoveStart = FrameClock;
  }
}

void TPoison::ChooseWanted() {
  // Draw p = 0..25 takes the digit at position max(p, 1); a draw of the current creature would
  // be drawn again, so it is left out of the draws.
  std::string draws;
  // Position 1 is taken for both p = 0 and p = 1 and so weighs double; the string is read at
  // indices 0 to 24.
  for (std::size_t p = 0; p < 26; ++p) {
    const char digit = kWantedWeights[std::max<std::size_t>(p, 1) - 1];
    if (digit - '0' != Wanted) draws += digit;
  }
  // The wave is not looked at here, so the wanted creature may be absent until a later wave.
  Wanted = static_cast<std::uint8_t>(draws[MiniGameRandom(static_cast<std::uint32_t>(draws.size())) % draws.size()] - '0');
}

void TPoison::ChooseTargetHole(std::int32_t n) {
  TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
  const std::uint8_t from = std::clamp<std::uint8_t>(c.Hole, 1, 5);
  const std::vector<std::uint8_t>& next = Holes()[from].next;
  c.TargetHole = next[MiniGameRandom(static_cast<std::uint32_t>(next.size())) % next.size()];
  c.TargetX = Holes()[c.TargetHole].x;
  c.TargetY = Holes()[c.TargetHole].y;
  // Holes 1 and 4 lie left of their neighbours, so walks from them face right; from 2 and 5 they
  // face left. From hole 3, in the middle, the target decides.
  bool right = from == 1 || from == 4;
  if (from == 3) right = c.TargetHole == 2 || c.TargetHole == 5;
  c.FacesRight = right;
  c.FacesLeft = !right;
}

bool TPoison::InWave(std::int32_t n) const { return WaveCreatures.find(static_cast<char>('0' + n)) != std::string::npos; }

bool TPoison::PassesMidway(std::int32_t n) const {
  const TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
  const auto cx = static_cast<std::uint16_t>(c.X + 46);
  const auto cy = static_cast<std::uint16_t>(c.Y + 30);
  // The key joins the two holes: 13 is the walk from 1 to 3. Its limits 208 and 185 lie near the
  // midpoint 198, 190 of those holes, and the test uses the creature's centre.
  switch (c.Hole * 10 + c.TargetHole) {
    case 12: return cx > 300;
    case 21: return cx < 300;
    case 13: return cx > 208 || cy > 185;
    case 31: return cx < 208 || cy < 185;
    case 32: return cx > 387 || cy <= 160;
    case 23: return cx < 387 || cy > 161;
    case 34: return cx < 208 || cy > 328;
    case 43: return cx > 208 || cy < 328;
    case 35: return cx > 448 || cy > 298;
    case 53: return cx < 448 || cy < 298;
    case 45: return cx > 350;
    case 54: return cx < 350;
    default: return false;
  }
}

bool TPoison::TryGrab(std::int32_t n) {
  TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
  const CreatureRow& row = CreatureTable()[static_cast<std::size_t>(n)];
  const std::int32_t left = c.X + row.boxX;
  // The hopping creature is drawn at DrawY, so its grab box has to follow the hop instead of the
  // ground position Y.
  const std::int32_t top = (n == 0 ? c.DrawY : c.Y) + row.boxY;
  if (!PointInRect(PressX, PressY, left, top, left + row.boxWidth, top + row.boxHeight)) return false;
  // GrabbedThisTick stops the creatures after this one from taking the same press; where boxes
  // overlap, the lowest index wins.
  GrabbedThisTick = Holding = true;
  HeldCreature = static_cast<std::uint16_t>(n);
  HandState = 3;
  PlaySoundOnce("sg06", 1);
  c.Grabbed = true;
  return true;
}

bool TPoison::TryDropInJar(std::int32_t n) const {
  // An unwanted creature released over the jar fails here and is dropped like anywhere else.
  return PointInRect(ReleaseX, ReleaseY, kJarLeft, kJarTop, kJarRight, kJarBottom) && n == Wanted;
}

void TPoison::Arrive(TPoisonCreature& c) {
  // Its next walk starts from the hole it went into.
  PlaceAtHole(c, c.TargetHole);
  c.Gone = true;
  c.MoveStart = FrameClock;
  ++WaveGone;
}

void TPoison::MoveCreature(std::int32_t n) {
  TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
  if (c.Gone || c.Caught) return;
  const CreatureRow& row = CreatureTable()[static_cast<std::size_t>(n)];
  // 0, 0 means no press. The grab comes before the release test, so a press and release that fall
  // between two ticks still pick the creature up and drop it.
  if ((PressX != 0 || PressY != 0) && !c.Grabbed && !GrabbedThisTick) TryGrab(n);
  if (ReleaseX != 0 && ReleaseY != 0 && c.Grabbed) {
    const bool inJar = TryDropInJar(n);
    HeldCreature = kNoCreature;
    HandState = 1;
    Holding = false;
    if (inJar) {
      PlaySoundOnce("sg08", 1);
      c.Caught = true;
      PlaceAtHole(c, c.TargetHole);
      c.Gone = true;
      // Creature 0 is worth 1 point, creature 4 is worth 5.
      Score = static_cast<std::uint16_t>(Score + n + 1);
      // A catch counts like an arrival; without it WaveGone would not reach WaveSize and no new
      // wave would come.
      ++WaveGone;
      ChooseWanted();
      return;
    }
    c.Grabbed = false;
    c.X = ReleaseX - row.boxWidth / 2;
    c.Y = c.DrawY = ReleaseY - row.boxHeight / 2;
    // A dropped creature heads for a point close by, up to 25 pixels to the side and 20 to 119
    // above. TargetHole is unchanged, so on reaching that point it vanishes and is placed at the
    // hole it was walking to.
    c.TargetX = static_cast<std::int32_t>(MiniGameRandom(50)) + ReleaseX - 25;
    c.TargetY = ReleaseY - static_cast<std::int32_t>(MiniGameRandom(100)) - 20;
    c.StartX = c.X;
    c.StartY = c.Y;
    c.MoveStart = FrameClock;
  }
  if (c.Grabbed) return;
  const std::uint32_t now = FrameClock;
  if (n == 0) {
    if (c.Paused) {
      // Between two hops creature 0 rests on the ground; HopStart then times its first hop
      // picture.
      if (now - c.PauseStart < kHopPauseMs) return;
      c.Paused = false;
      HopStart = now;
    }
  } else if (n == 1 || n == 2) {
    // For creatures 1 and 2 Paused stays set after the rest, so they stop once per walk even
    // though PassesMidway remains true.
    if (!c.Paused && PassesMidway(n)) {
      c.Paused = true;
      c.PauseStart = now;
    }
    const std::uint32_t pause = n == 2 ? 150 : 300;
    if (c.Paused && now - c.PauseStart < pause) {
      // Moving the start along while resting keeps the pause out of `elapsed`; otherwise the
      // creature would leap ahead afterwards.
      c.StartX = c.X;
      c.StartY = c.Y;
      c.MoveStart = now;
      return;
    }
  }
  const std::uint32_t elapsed = now - c.MoveStart;
  const float d = SingleStep(elapsed, c.Speed, kMoverStepFactor);
  if (n == 0) {
    // Creature 0 walks on from its present place, and DrawCreatures resets its MoveStart on each
    // draw, so `elapsed` covers only the time since then. The others are worked out from StartX
    // and StartY over the whole walk, which keeps rounding from adding up.
    c.DX = c.TargetX - c.X - 46;
    c.DY = c.TargetY - c.Y - 30;
    const double length = std::sqrt(static_cast<double>(c.DX) * c.DX + static_cast<double>(c.DY) * c.DY);
    // length is 0 only when DX and DY both are, and then neither axis is walked.
    if (c.DX != 0) c.X = WalkAxis(c.X, c.DX, d, length);
    const std::int32_t before = c.Y;
    if (c.DY != 0) c.Y = WalkAxis(c.Y, c.DY, d, length);
    const std::int32_t v = std::abs(c.Y - before);
    const std::int32_t h = TruncPixels(SingleStep(elapsed, HopSpeed, kMoverStepFactor));
    if (c.DY != 0) {
      if (c.Rising) {
        // Adding v lets the picture climb faster than the ground position moves. On level ground
        // with h = 5 the height is 35 after seven steps and 40 after the eighth, which exceeds
        // kHopRise and turns the hop.
        c.DrawY -= h + v;
        if (c.Y - c.DrawY > kHopRise) {
          c.Rising = false;
          c.Falling = true;
        }
      } else if (c.Falling) {
        c.DrawY += h + v;
        // Back on the ground: the next hop is prepared, but the pause comes first.
        if (c.Y < c.DrawY) {
          c.Rising = true;
          c.Falling = false;
          c.Paused = true;
          c.PauseStart = now;
        }
      }
    }
  } else {
    c.DX = c.TargetX - c.StartX - 46;
    c.DY = c.TargetY - c.StartY - 30;
    const double length = std::sqrt(static_cast<double>(c.DX) * c.DX + static_cast<double>(c.DY) * c.DY);
    if (c.DX != 0) c.X = WalkAxis(c.StartX, c.DX, d, length);
    if (c.DY != 0) c.Y = WalkAxis(c.StartY, c.DY, d, length);
    c.DrawY = c.Y;
  }
  // One axis is enough: the walk ends as soon as the centre meets or passes the target in x or in
  // y.
  const bool arrived = (c.DX >= 0 && c.X + 46 >= c.TargetX) || (c.DX <= 0 && c.X + 46 <= c.TargetX) ||
                       (c.DY >= 0 && c.Y + 30 >= c.TargetY) || (c.DY <= 0 && c.Y + 30 <= c.TargetY);
  if (arrived) Arrive(c);
}

void TPoison::Tick() {
  // TimeUpTick is set by Draw when the last second runs out; the closing text stays up for
  // kMoverEndShownMs.
  if (SecondsLeft < 1 && FrameClock - TimeUpTick > kMoverEndShownMs) {
    // The end frees this game; nothing of it is touched after.
    if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  if (SecondsLeft <= 0) return;
  for (std::int32_t n = 0; n < kCreatures; ++n) {
    if (!InWave(n)) continue;
    MoveCreature(n);
    const TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
    if (c.Gone) continue;
    if (n == 0 && SecondsLeft % 4 == 0) PlaySoundOnce("sg14", 1);
    if ((n == 1 || n == 2) && !c.Paused) PlaySoundOnce("sg20", 1);
    // 60 is divisible by 6, so without the last test the sound would also play in that second.
    if (n == 3 && SecondsLeft % 6 == 0 && SecondsLeft != 60) PlaySoundOnce("sg15", 1);
    if (n == 4 && SecondsLeft % 7 == 0 && SecondsLeft != 60) PlaySoundOnce("sg10", 1);
  }
  if (Pressed && !Holding) {
    HandState = 2;
    // Cleared so that a press that caught nothing plays the empty grab once.
    Pressed = false;
  } else if (Holding) {
    // DrawHand falls back to state 1 after its last frame; setting 3 again on each tick keeps the
    // holding animation going.
    HandState = 3;
  }
  // Input lasts for one tick; left standing, an old press would grab a creature that walks through
  // that point later.
  PressX = PressY = ReleaseX = ReleaseY = 0;
  GrabbedThisTick = false;
}

void TPoison::MouseDown(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  PressX = GameAreaX(x);
  PressY = GameAreaY(y);
  Pressed = true;
}

void TPoison::MouseUp(platform::MouseButton, platform::ShiftState, std::int32_t x, std::int32_t y) {
  ReleaseX = GameAreaX(x);
  ReleaseY = GameAreaY(y);
  Pressed = false;
}

void TPoison::DrawCreatures() {
  const std::uint32_t now = FrameClock;
  for (std::int32_t n = 0; n < kCreatures; ++n) {
    TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
    if (c.Gone || c.Caught || c.Grabbed) continue;
    const CreatureRow& row = CreatureTable()[static_cast<std::size_t>(n)];
    const std::int32_t top = c.FacesLeft ? row.rowLeft : row.rowRight;
    std::int32_t column = (CreatureFrame - 1) * kFrameWidth;
    if (n == 0) {
      // The hopper's picture follows its state and not the shared CreatureFrame: falling, resting,
      // and two for the rise, the first for 100 ms.
      if (c.Falling) column = 276;
      else if (c.Paused) column = 0;
      else column = now - HopStart <= kHopFirstFrameMs ? 92 : 184;
    }
    DrawAreaSprite(CreatureSheet, PixelRect{column, top, column + kFrameWidth, top + kFrameHeight}, c.X + 74,
                   (n == 0 ? c.DrawY : c.Y) + 4);
    // Also runs while the hopper rests, so the pause adds nothing to its next step.
    if (n == 0) c.MoveStart = now;
  }
}

void TPoison::DrawHand(std::int32_t mx, std::int32_t my) {
  const std::uint32_t now = FrameClock;
  std::int32_t column = 384;
  if (HandState == 2 || HandState == 3) {
    const std::uint16_t last = HandState == 2 ? 4 : 2;
    // Both animations share one row of cells 64 wide: state 2 uses columns 0 to 256, state 3
    // starts at 192 and ends at 320. Column 384 is the hand at rest.
    column = HandFrame * 64 + (HandState == 3 ? 192 : 0);
    if (now - HandTick > kHandFrameMs) {
      HandTick = now;
      if (HandFrame >= last) {
        HandState = 1;
        HandFrame = 0;
      } else {
        ++HandFrame;
      }
    }
  }
  DrawAreaSprite(HandSheet, PixelRect{column, 0, column + 64, 64}, mx + 49, my - 21);
}

void TPoison::Draw() {
  using namespace xv::literals;
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  const std::int32_t mx = AreaMouseX(), my = AreaMouseY();
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  Clock.Draw(SecondsLeft, ScreenPic());
  DrawAreaSprite(JarSheet, PixelRect{525, 0, 605, 80}, 411, 389);
  // The min keeps the lookup inside the table should Wanted lie outside 0 to 4.
  const std::int32_t sign = CreatureTable()[std::min<std::size_t>(Wanted, kCreatures - 1)].signTop;
  DrawAreaSprite(CreatureSheet, PixelRect{0, sign, 92, sign + kFrameHeight}, 409, 394);
  // The game's seconds pass here, so time runs only while the game is drawn.
  if (now - ClockTick > kMoverSecondMs && SecondsLeft > 0) {
    --SecondsLeft;
    ClockTick = now;
    if (SecondsLeft == 0) TimeUpTick = now;
  }
  if (now - FrameStepTick > kWalkFrameMs) {
    CreatureFrame = CreatureFrame >= 4 ? 1 : static_cast<std::uint16_t>(CreatureFrame + 1);
    FrameStepTick = now;
  }
  if (SecondsLeft > 0) DrawCreatures();
  if (WaveGone == WaveSize) {
    WaveGone = 0;
    // Comes after DrawCreatures, so the new wave first appears on the next draw. Its creatures set
    // out from the holes where they were last placed, with the flags of the former walk cleared.
    StartWave();
    for (const char digit : WaveCreatures) {
      const std::int32_t n = digit - '0';
      ChooseTargetHole(n);
      TPoisonCreature& c = Creatures[static_cast<std::size_t>(n)];
      c.Rising = true;
      c.Caught = c.Falling = c.Paused = c.Gone = c.Grabbed = false;
      c.MoveStart = c.PauseStart = now;
    }
  }
  DrawAreaSprite(JarSheet, PixelRect{0, 0, 105, 94}, 309, 374);
  // The jar moves only while the wanted creature is held over its opening, which shows that a
  // release there will count.
  if (HeldCreature == Wanted && PointInRect(mx, my, kJarLeft, kJarTop, kJarRight, kJarBottom)) {
    if (now - JarTick > kHandFrameMs) {
      JarFrame = JarFrame >= 4 ? 0 : static_cast<std::uint16_t>(JarFrame + 1);
      JarTick = now;
    }
    DrawAreaSprite(JarSheet, PixelRect{JarFrame * 105, 0, JarFrame * 105 + 105, 94}, 309, 374);
  }
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 5> kCovers{
      {{114, 69}, {210, 62}, {438, 15}, {100, 221}, {476, 221}}};
  // Painted over the creatures, so they seem to climb out of the holes and sink into them.
  for (std::size_t i = 0; i < kCovers.size(); ++i) {
    const auto left = static_cast<std::int32_t>(i) * 227;
    DrawAreaSprite(HoleCovers, PixelRect{left, 0, left + 227, 252}, kCovers[i].first, kCovers[i].second);
  }
  DrawAreaText(false, 494, 424, 0xFFFF, 31, 300, std::string("获得"_gbk) + std::to_string(Score) + " " + std::string("点"_gbk));
  if (SecondsLeft < 1) {
    DrawAreaText(true, 344, 204, 0xFFFF, 0xF800, 300, "Time is up!");
    // The score is final by now, as Tick no longer moves or drops creatures at zero seconds.
    MiniGameResult = Score;
    ReleaseX = ReleaseY = 0;
  }
  Bars.Draw(ScreenPic());
  // Drawn last so that the hand stays above everything else.
  DrawHand(mx, my);
}

}  // namespace xv
