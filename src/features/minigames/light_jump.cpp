/*
 * Moves drifting objects and a figure that rides them, and judges win or loss. TLightJumpGame
 * ticks the stones before the figure, so the figure is tested against the objects' new places, and
 * the figure may end the game as the very last step. The two sides share state both ways: the
 * figure reads Countdown and Objects and writes Sinking, SinkTime and ObjWidth, while the stones
 * carry the figure at the start and drop it from a sinking trunk. Positions are a stored base plus
 * a distance computed from elapsed time, so a change of movement has to reset both base and time.
 * Countdown and sinking advance in TFlyStone::Draw, so drawing is part of the rules.
 */
#include "features/minigames/light_jump.h"

#include <algorithm>

#include "features/minigames/mover_common.h"
#include "resources/display_format.h"
#include "resources/game_surfaces.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kStumbleMs = 1500;
constexpr std::uint32_t kSinkStartMs = 1500;
constexpr std::uint32_t kSinkEndMs = 2000;
constexpr std::int32_t kFigureWidth = 72, kFigureHeight = 84;
constexpr std::int32_t kLifeBar = 37;

// Gives the distance for a span of time in whole pixels. Callers add it to or subtract it from a
// base position taken at the start of that span.
std::int32_t JumpStep(std::uint32_t ms, double speed) { return TruncPixels(SingleStep(ms, speed, kMoverStepFactor)); }

// Fills a 16-bit surface, with right and bottom exclusive. The rectangle is cut to the surface
// first, so a figure partly outside cannot cause writes beyond it; a rectangle wholly outside
// leaves the loops empty.
void FillBack(const SurfaceView& s, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
              std::uint16_t colour) {
  if (s.pixels == nullptr) return;
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, s.width);
  bottom = std::min(bottom, s.height);
  for (std::int32_t y = top; y < bottom; ++y) {
    // The pitch counts bytes, not pixels, so the row address is worked out on a byte pointer.
    auto* row = reinterpret_cast<std::uint16_t*>(reinterpret_cast<std::uint8_t*>(s.pixels) + y * s.pitch);
    for (std::int32_t x = left; x < right; ++x) row[x] = colour;
  }
}

}  // namespace

// The table is indexed by kind; row 0 repeats the trunk, and the clamp keeps other values inside
// the table. lift is how far below the object's top the figure's foot line is set: on kind 3 the
// figure's Y becomes the object's Y + 24 - 75.
const TFlyStone::KindRow& TFlyStone::KindOf(std::int32_t kind) {
  static constexpr std::array<KindRow, 5> kKinds{{{168, 34, 7}, {168, 34, 7}, {188, 94, 15}, {186, 83, 24}, {172, 34, 7}}};
  return kKinds[static_cast<std::size_t>(std::clamp(kind, 0, 4))];
}

// Chooses a new swing range and direction. ObjWidth is not fixed: the figure's Tick leaves the
// width of the last object it tested there. With 168, top is 515 and X falls in -149..365, and the
// object swings over the 250 pixels to the right of that.
void TFlyStone::PlaceX(TDriftObject& o, std::uint32_t destChoices) {
  // 1..(599 - ObjWidth div 2), as redrawing 0 would give, then moved 150 to the left.
  const std::int32_t top = std::max(1, 600 - ObjWidth / 2 - 1);
  o.X = 1 + static_cast<std::int32_t>(MiniGameRandom(static_cast<std::uint32_t>(top)) % static_cast<std::uint32_t>(top)) - 150;
  o.LeftX = o.X;
  o.RightX = o.X + 250;
  // An odd draw of 1..n, i.e. an even draw of 0..n-1.
  o.Dest = MiniGameRandom(destChoices) % 2 == 0 ? o.LeftX : o.RightX;
}

TFlyStone::TFlyStone() {
  LoadGameJpeg(kOdsBackgroundArchive, "LightJump", 640, 480, Background, DecodeBuffer);
  Background.SetKeyMask(1);
  Background.SetKeyColour(0);
  LoadGameSprite(kOdsGameArchive, "trunk", TrunkSheet);
  LoadGameSprite(kOdsGameArchive, "rock_01", RockSheet1);
  LoadGameSprite(kOdsGameArchive, "rock_02", RockSheet2);
  LoadGameSprite(kOdsGameArchive, "rock_03", TopStrip);
  Board.X = 86;
  Board.Y = 14;
  const std::uint32_t now = FrameClock;
  for (TDriftObject& o : Objects) {
    PlaceX(o, 100);
    o.Y = 500;
    // The layout string serves as a table of odds: 20 of its 30 digits are 1, so plain trunks come
    // most often. Subtracting '0' turns the digit into the kind.
    o.Kind = kLayout[MiniGameRandom(30) % 30] - '0';
    o.BaseX = o.X;
    o.BaseY = o.Y;
    o.AnimTime = now;
  }
  // The first object is where the figure starts, so it is forced to be a plain trunk and placed in
  // view, with BaseY 480 - 17 = 463.
  Objects[0].Kind = 1;
  Objects[0].BaseY = 480 - ObjHeight / 2;
  Objects[0].SwingTime = Objects[0].RiseTime = now;
  SpawnTime = SecondTime = now;
}

// Sends an object that has left at the top back in from below, with a new place and kind. Only the
// first 24 layout digits count here, 16 of them trunks. Both times restart together with the
// bases; otherwise the old elapsed time would carry it straight off again.
void TFlyStone::Respawn(std::size_t i) {
  TDriftObject& o = Objects[i];
  PlaceX(o, 10);
  o.Y = 531 + static_cast<std::int32_t>(MiniGameRandom(69));
  o.Kind = kLayout[MiniGameRandom(24) % 24] - '0';
  o.BaseX = o.X;
  o.BaseY = o.Y;
  o.SwingTime = o.RiseTime = FrameClock;
}

void TFlyStone::Tick() {
  if (Countdown <= 0) return;
  const std::uint32_t now = FrameClock;
  // The wait is drawn anew on each tick, so the gap between new objects varies, and it is always
  // more than 2500 ms.
  const std::uint32_t wait = 1001 + MiniGameRandom(499);
  if (now - SpawnTime > 1500 + wait) {
    if (Active < static_cast<std::int32_t>(kObjects)) ++Active;
    SpawnTime = now;
    Objects[static_cast<std::size_t>(Active - 1)].SwingTime = now;
  }
  for (std::size_t i = 0; i < static_cast<std::size_t>(Active); ++i) {
    TDriftObject& o = Objects[i];
    const std::int32_t s = JumpStep(now - o.SwingTime, SwingSpeed);
    // Dest also holds the direction. Once X reaches RightX the first test fails, Dest turns to
    // LeftX and the object moves left until X is no longer above it.
    if (o.X < o.Dest) {
      o.Dest = o.RightX;
      o.X = o.BaseX + s;
    } else {
      o.Dest = o.LeftX;
      o.X = o.BaseX - s;
    }
    // The base follows the object, so that a turn starts from where it is and not from where the
    // last sweep began.
    if ((o.Dest == o.LeftX && o.X <= o.BaseX) || (o.Dest == o.RightX && o.X >= o.BaseX)) {
      o.BaseX = o.X;
      o.SwingTime = now;
    }
    o.Y = o.BaseY - JumpStep(now - o.RiseTime, RiseSpeed);
    if (o.Y < -150) Respawn(i);
  }
  // Until the countdown falls below 59 the first trunk carries the figure at its middle.
  // Refreshing MoveTime keeps this waiting time from counting as walking.
  if (Countdown >= 59 && Figure != nullptr) {
    Figure->X = Figure->BaseX = Objects[0].X + ObjWidth / 2 - Figure->HalfWidth;
    Figure->MoveTime = now;
  }
}

void TFlyStone::Draw() {
  if (!ScreenPicturesExist()) return;
  const std::uint32_t now = FrameClock;
  if (Background.Pixels() != nullptr) ScreenPic().DrawClipped(85, 44, Background, PixelRect{11, 40, 629, 469}, 1);
  for (std::size_t i = 0; i < static_cast<std::size_t>(Active); ++i) {
    TDriftObject& o = Objects[i];
    const std::int32_t x = o.X + 74, y = o.Y + 4;
    switch (o.Kind) {
      case 1: DrawAreaSprite(TrunkSheet, PixelRect{0, 0, 168, 34}, x, y); break;
      case 3: DrawAreaSprite(RockSheet2, PixelRect{0, 0, 186, 83}, x, y); break;
      case 2:
        if (now - o.AnimTime > 30) {
          // Frames run 1, 2, 3 and back to 1. The starting 0 means not yet animated and draws
          // nothing; frame 2 is the strip y 94..188.
          o.AnimFrame = o.AnimFrame >= 3 ? 1 : static_cast<std::uint16_t>(o.AnimFrame + 1);
          o.AnimTime = now;
        }
        if (o.AnimFrame > 0) DrawAreaSprite(RockSheet1, PixelRect{0, 94 * (o.AnimFrame - 1), 188, 94 * o.AnimFrame}, x, y);
        break;
      case 4:
        // Sinking and SinkTime belong to the whole game and not to one object, so all kind 4
        // trunks on screen change picture together. After 1500 ms the figure is put in the air,
        // and after 2000 ms the state ends.
        if (Sinking && now - SinkTime > kSinkStartMs) {
          if (Figure != nullptr) {
            Figure->Y = Figure->BaseY + JumpStep(now - Figure->MoveTime, 65);
            Figure->InAir = true;
          }
          if (now - SinkTime > kSinkEndMs) Sinking = false;
          DrawAreaSprite(RockSheet1, PixelRect{187, 0, 221, 172}, x, y);
        } else {
          DrawAreaSprite(TrunkSheet, PixelRect{0, 34, 172, 68}, x, y);
        }
        break;
      default: break;
    }
  }
  const bool lost = Figure != nullptr && Figure->Lost;
  // A loss stops the countdown, so a lost game can't turn into a won one while its result is
  // shown.
  if (now - SecondTime > kMoverSecondMs && Countdown >= 0 && !lost) {
    --Countdown;
    SecondTime = now;
  }
  if (Countdown <= 0 || lost) {
    if (lost) DrawAreaText(true, 364, 244, 0x001F, 0xF800, 300, "Loser!");
    else DrawAreaText(true, 359, 244, 0x001F, 0xF800, 300, "Winner!");
  }
}

const std::array<std::int32_t, 17>& TPlayerJump::HazardX() {
  static constexpr std::array<std::int32_t, 17> kX{12,  47,  87,  123, 159, 195, 235, 271, 308,
                                                   344, 383, 419, 456, 492, 531, 568, 605};
  return kX;
}

// Reads the first object's base, so the stones must be built already, and they must outlive the
// figure, which keeps a reference. Y starts at 463 - 75 = 388.
TPlayerJump::TPlayerJump(TFlyStone& stones) : stones_(stones) {
  LoadGameSprite(kOdsGameArchive, "Jump01", Sheet);
  X = BaseX = stones_.Objects[0].BaseX + stones_.ObjWidth / 2;
  Y = BaseY = stones_.Objects[0].BaseY - 75;
  MoveTime = FrameTime = FrameClock;
}

// Must run whenever the movement changes. X is BaseX plus or minus the distance since MoveTime, so
// a figure 100 pixels right of its base would otherwise land 100 pixels left of it on turning.
void TPlayerJump::RestartWalk() {
  BaseX = X;
  BaseY = Y;
  MoveTime = FrameClock;
}

void TPlayerJump::Tick(std::int32_t mx) {
  const std::uint32_t now = FrameClock;
  mx = std::clamp(mx, 40, 620);
  // The distance from the figure's middle to the mouse; its sign gives the direction of running
  // and of drifting in the air.
  DX = mx - X - HalfWidth;
  // ResultPending lets the result and its sound be set once, though this code runs on every tick
  // until the end has been shown.
  if (!Lost && stones_.Countdown < 1 && ResultPending) {
    ResultPending = false;
    PlaySoundOnce("sg17", 1);
    MiniGameResult = 1;
    EndTime = now;
  } else if (Lost && ResultPending) {
    ResultPending = false;
    PlaySoundOnce("sg01", 1);
    MiniGameResult = 0;
    EndTime = now;
  }
  if (Lost || stones_.Countdown < 1) {
    // The end frees this game; nothing of it is touched after.
    if (now - EndTime > kMoverEndShownMs)
      if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
    return;
  }
  const std::uint32_t t = now - MoveTime;
  if (InAir) {
    const std::int32_t s = JumpStep(t, JumpSpeed + 3);
    if (DX > 0) X = BaseX + s;
    if (DX < 0) X = BaseX - s;
    // The boost grows by 2 on each tick in the air and goes back to 4 on the ground, so a fall
    // gets faster the longer it lasts.
    FallBoost = static_cast<std::uint16_t>(FallBoost + 2);
    Y = BaseY + JumpStep(t, JumpSpeed + FallBoost);
  } else {
    if (stones_.Countdown <= 59) {
      const std::int32_t s = JumpStep(t, JumpSpeed);
      if (DX > 0) X = BaseX + s;
      if (DX < 0) X = BaseX - s;
      // Stops the run exactly under the mouse; without this a long step would overshoot and the
      // figure would swing back and forth.
      if ((DX > 0 && mx < X + 42) || (DX < 0 && X + 42 < mx)) X = mx - 42;
    }
    // Presses the figure one pixel down. If an object is still under it, the support test below
    // sets Y again; if not, the fall begins.
    ++Y;
    FallBoost = 4;
  }
  std::int32_t supports = 0, pushRight = 0, pushLeft = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(stones_.Active); ++i) {
    const TDriftObject& o = stones_.Objects[i];
    const TFlyStone::KindRow& kind = TFlyStone::KindOf(o.Kind);
    // These two fields are read outside this loop: ObjWidth by PlaceX and by the ride at the
    // start.
    stones_.ObjWidth = kind.width;
    stones_.ObjHeight = kind.height;
    const std::int32_t left = o.X, top = o.Y - 5, right = o.X + kind.width, bottom = o.Y + kind.height;
    const auto inBox = [&](std::int32_t px, std::int32_t py) { return PointInRect(px, py, left, top, right, bottom); };
    // Two foot points are tested, so one foot on the object is enough. On a trunk at Y 463 the
    // figure stands at 395, its feet at 467, inside the box from 458 to 497.
    if (inBox(X + 23, Y + 72) || inBox(X + 56, Y + 72)) {
      Y = o.Y + kind.lift - 75;
      InAir = false;
      ++supports;
      if (o.Kind == 4) {
        if (!stones_.Sinking) {
          stones_.SinkTime = now;
          stones_.Sinking = true;
        }
      } else {
        stones_.Sinking = false;
        // Kinds 2 and 3 cost 5 life, at most once in 1500 ms. Kind 2 also throws the figure to its
        // right edge.
        if ((o.Kind == 2 || o.Kind == 3) && now - StumbleTime > kStumbleMs) {
          if (o.Kind == 2) X = o.X + kind.width;
          Life -= 5;
          StumbleTime = now;
        }
      }
      // A figure with its rear foot on the leading 5 pixels of a moving object is tossed up 15 and
      // onward 30 in the object's direction.
      if (o.Dest == o.RightX && PointInRect(X + 23, Y + 72, right - 5, top, right, bottom)) {
        Y -= 15;
        X += 30;
      } else if (o.Dest == o.LeftX && PointInRect(X + 56, Y + 72, left, top, left + 5, bottom)) {
        Y -= 15;
        X -= 30;
      }
    }
    if (!InAir) {
      // Body points inside an object mean that the figure has run into its side. The pushes are
      // counted here and applied once after the loop, so several objects don't add up.
      if (inBox(X + 20, Y + 42) || inBox(X + 30, Y + 24)) ++pushRight;
      else if (inBox(X + 58, Y + 42) || inBox(X + 50, Y + 24)) ++pushLeft;
    }
  }
  // Runs on each tick without support, not just the first, so in the air the base moves along and
  // the next step covers a single tick.
  if (supports == 0) {
    RestartWalk();
    InAir = true;
  }
  if (InAir && Y >= 400 && Y <= 450) PlaySoundOnce("sg09", 1);
  if (pushRight > 0) X += 5;
  if (pushLeft > 0) X -= 5;
  // A click made in the air stays set and is carried out on landing. The jump is an instant shift;
  // the next tick finds no support and starts the fall. With both flags set, right wins.
  if (!InAir && (LeftJump || RightJump)) {
    Y -= 50;
    if (RightJump) X += 65;
    else X -= 65;
    LeftJump = RightJump = false;
    stones_.Sinking = false;
  }
  for (std::size_t m = 0; m < HazardX().size(); ++m) {
    const std::int32_t hy = m % 2 == 0 ? 49 : 74;
    // Shares StumbleTime with the rocks, so one touch costs 1 life and shields from both for 1500
    // ms, even with several points inside the figure.
    if (PointInRect(HazardX()[m], hy, X, Y + 5, X + 44, Y + 85) && now - StumbleTime > kStumbleMs) {
      Life -= 1;
      StumbleTime = now;
    }
  }
  // Life 0 is still alive: from 37, seven hits of 5 leave 2 and the eighth loses. The other limits
  // are being carried off the top and falling below the area.
  if (Life < 0 || Y < -5 || Y > 480) {
    Lost = true;
    EndTime = now;
  }
}

void TPlayerJump::Draw() {
  const std::uint32_t now = FrameClock;
  if (!Lost) {
    if (now - FrameTime > 48) {
      Frame = Frame >= 6 ? 1 : static_cast<std::uint16_t>(Frame + 1);
      IdleFrame = IdleFrame >= 4 ? 1 : static_cast<std::uint16_t>(IdleFrame + 1);
      FrameTime = now;
    }
    const std::int32_t x = X + 74, y = Y + 4;
    // During a jump request or after the end no running picture is chosen, and the figure shows a
    // jump or idle picture.
    const bool playing = stones_.Countdown >= 1 && !LeftJump && !RightJump;
    if (DX >= 6 && playing) {
      DrawAreaSprite(Sheet, PixelRect{kFigureWidth * (Frame - 1), 0, kFigureWidth * Frame, 84}, x, y);
      if (!RunRight) {
        RunRight = true;
        RunLeft = false;
        RestartWalk();
      }
    } else if (DX <= -6 && playing) {
      DrawAreaSprite(Sheet, PixelRect{kFigureWidth * (Frame - 1), 84, kFigureWidth * Frame, 168}, x, y);
      if (!RunLeft) {
        RunLeft = true;
        RunRight = false;
        RestartWalk();
      }
    } else {
      if (LeftJump) DrawAreaSprite(Sheet, PixelRect{360, 168, 432, 252}, x, y);
      if (RightJump) DrawAreaSprite(Sheet, PixelRect{288, 168, 360, 252}, x, y);
      if (!LeftJump && !RightJump)
        DrawAreaSprite(Sheet, PixelRect{kFigureWidth * (IdleFrame - 1), 168, kFigureWidth * IdleFrame, 252}, x, y);
    }
    // Close to the mouse the figure rests. Moving the base along keeps the resting time from
    // becoming distance when it runs again.
    if (DX >= -5 && DX <= 5) {
      RunLeft = RunRight = false;
      RestartWalk();
    }
  }
  // The border, the strip and the number come after the figure, so they cover the parts of it that
  // reach beyond them.
  DrawBackgroundBorder(stones_.Background);
  DrawAreaSprite(stones_.TopStrip, PixelRect{0, 0, 617, 74}, 85, 14);
  if (stones_.Countdown < 61 && ScreenPicturesExist()) stones_.Board.Draw(stones_.Countdown, ScreenPic());
}

// Writes straight to the back surface, so the colours must match the display's 16-bit layout. The
// red bar is drawn at full width and the lost part painted over: with life 20 the pale part covers
// its last 17 pixels.
void TPlayerJump::DrawOverlay() const {
  if (Lost) return;
  const SurfaceView& back = GameBackSurface();
  const bool to555 = Display555();
  const std::uint16_t red = to555 ? 0x7C00 : 0xF800;
  const std::uint16_t pale = to555 ? 0x77BF : 0xEF7F;  // (238, 238, 255)
  const std::int32_t life = std::clamp(Life, 0, kLifeBar);
  FillBack(back, X + 95, Y - 4, X + 95 + kLifeBar, Y - 1, red);
  FillBack(back, X + 95 + life, Y - 4, X + 95 + kLifeBar, Y - 1, pale);
}

TLightJumpGame::TLightJumpGame() {
  Stones = std::make_unique<TFlyStone>();
  Figure = std::make_unique<TPlayerJump>(*Stones);
  // The link back can be set only now, as the figure needs finished stones; TFlyStone checks it
  // for null before use.
  Stones->Figure = Figure.get();
}

void TLightJumpGame::Tick() {
  Stones->Tick();
  Figure->Tick(AreaMouseX());
}

void TLightJumpGame::Draw() {
  Stones->Draw();
  Figure->Draw();
}

void TLightJumpGame::DrawOverlay() { Figure->DrawOverlay(); }

void TLightJumpGame::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button == platform::MouseButton::mbLeft) Figure->LeftJump = true;
  if (button == platform::MouseButton::mbRight) Figure->RightJump = true;
}

}  // namespace xv
