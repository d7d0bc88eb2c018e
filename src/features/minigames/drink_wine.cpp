/*
 * Runs a drinking race whose state is advanced by both Tick and Draw. Tick fills the cups at a
 * fixed rhythm, turns a mouse release or a reached target into a drink, and decides the winner.
 * The drawing functions step the drinking and spill animations, and the last frame of a drink
 * moves the wine from cup to gauge and empties the cup. Without Draw no drink would ever finish.
 * Tops shrink as a cup or gauge fills, and times are compared with FrameClock.
 */
#include "features/minigames/drink_wine.h"

#include <algorithm>
#include <string_view>

#include "core/gbk_text.h"
#include "features/minigames/clock_games.h"
#include "features/minigames/game_area.h"
#include "features/minigames/mover_common.h"
#include "resources/qe_sound.h"
#include "resources/screen_pictures.h"
#include "ui/game_clock.h"
#include "world/scene/qe_scene.h"

namespace xv {
namespace {

constexpr std::uint32_t kDrinkChallengeMs = 2000;
constexpr std::uint32_t kDrinkPourMs = 150;
// Paces the spill frames as well as the drinking ones.
constexpr std::uint32_t kDrinkFrameMs = 100;
constexpr std::uint32_t kDrinkEmptyDrinkMs = 500;
// A cup of this many pixels or fewer holds nothing worth drinking.
constexpr std::int32_t kDrinkable = 5;
// What a spilled cup keeps.
constexpr std::int32_t kDrinkSpillKeeps = 24;
constexpr std::int32_t kDrinkTextColour = 0xFFE0;
constexpr std::int32_t kDrinkTextWrap = 640;

// Source cells in the sheets as left, top, right, bottom. The player cells share the 289 height of
// the drinking frames, so each pose can be drawn at the same point.
constexpr PixelRect kDrinkPlayerIdle{772, 0, 944, 289};
constexpr PixelRect kDrinkPlayerNothing{579, 0, 772, 289};
constexpr PixelRect kDrinkNpcBody{290, 145, 557, 297};
constexpr PixelRect kDrinkNpcIdleHead{145, 145, 290, 290};
constexpr PixelRect kDrinkEmptyCup{944, 53, 1005, 106};
constexpr PixelRect kDrinkGaugeFrame{0, 0, 40, 236};
constexpr std::int32_t kDrinkPlayerX = 446, kDrinkFigureY = 184;
constexpr std::int32_t kDrinkCupX = 421, kDrinkCupY = 289;

// The contest's texts: large glyphs, outlined (style 1), lines 24 apart.
void DrinkText(std::int32_t x, std::int32_t y, std::string_view text) {
  DrawGameText(true, x, y, 1, kDrinkTextColour, kDrinkTextWrap, 24, text);
}

// Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a clock of 0x10
// give 32 ms. The limit must be passed, not just reached.
bool DrinkElapsed(std::uint32_t since, std::uint32_t ms) { return FrameClock - since > ms; }

// A drinker starts emptying the cup: the drinking frames from the first, the pouring anew.
void DrinkBegin(bool& drinking, std::uint16_t& frame, std::uint32_t& animTime, std::int8_t& steps, std::int8_t& speed) {
  drinking = true;
  frame = 1;
  animTime = FrameClock;
  steps = speed = 0;
}

}  // namespace

TVex_DrinkWine::TVex_DrinkWine(std::int32_t gameNumber) : gameNumber_(gameNumber) {
  LoadGameJpeg(kOdsBackgroundArchive, "DrinkBG", 640, 480, Background, DecodeBuffer);
  LoadGameSprite(kOdsGameArchive, "Drink01", NpcSheet);
  LoadGameSprite(kOdsGameArchive, "Drink02", PlayerSheet);
  LoadGameSprite(kOdsGameArchive, "WineQty", GaugePic);
  StateTime = NpcPourTime = NpcAnimTime = PlayerPourTime = PlayerAnimTime = SpillTime = FrameClock;
  NpcTarget = DrawNpcTarget();
}

// Both ends are below the empty top of 290, so a refilled cup has to be poured before it can be
// drunk. The pour moves in jumps and stops past the target: 250 ends at 242, 263 at 262.
std::uint16_t TVex_DrinkWine::DrawNpcTarget() {
  // Uniform over the allowed tops, as redrawing 0..263 until one lands there would be.
  return static_cast<std::uint16_t>(241 + MiniGameRandom(23));
}

// The pour accelerates. From the player's empty top of 53, steps 1 and 2 move nothing, steps 3 to
// 5 reach 41, steps 6 to 8 reach 17, step 9 gives 5 and step 10 gives -7, past a brim of 0. Speed
// and steps must be zeroed for each new cup.
void TVex_DrinkWine::PourStep(PixelRect& cup, std::int8_t& speed, std::int8_t& steps) {
  steps = static_cast<std::int8_t>(steps + 1);
  if (steps % 3 == 0) speed = static_cast<std::int8_t>(speed + 4);
  cup.top -= speed;
}

// Compares with <= because a drink finished in Draw can carry a top beyond its limit before the
// next Tick clamps it.
bool TVex_DrinkWine::GaugeFull() const {
  return NpcGauge.top <= NpcGaugeLimit || PlayerGauge.top <= PlayerGaugeLimit;
}

void TVex_DrinkWine::MouseDown(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button != platform::MouseButton::mbLeft) return;
  MouseHeld = true;
  // Cancels a release that Tick has not acted on yet, so the cup goes on filling.
  MouseReleased = false;
}

void TVex_DrinkWine::MouseUp(platform::MouseButton button, platform::ShiftState, std::int32_t, std::int32_t) {
  if (button != platform::MouseButton::mbLeft) return;
  MouseHeld = false;
  MouseReleased = true;
}

void TVex_DrinkWine::Tick() {
  const std::uint32_t now = FrameClock;
  if (State == 0) {
    if (DrinkElapsed(StateTime, kDrinkChallengeMs)) {
      State = 1;
      // Drops a click made during the challenge, which would otherwise start a drink from the
      // empty cup.
      MouseReleased = false;
      PlaySoundOnce("sg04", 1);
    }
    return;
  }
  if (State == 1) {
    if (MouseHeld && !PlayerDrinking && DrinkElapsed(PlayerPourTime, kDrinkPourMs) && PlayerCup.top >= PlayerBrim) {
      PourStep(PlayerCup, PlayerSpeed, PlayerSteps);
      PlayerPourTime = now;
    }
    if (MouseReleased && !PlayerDrinking) DrinkBegin(PlayerDrinking, PlayerFrame, PlayerAnimTime, PlayerSteps, PlayerSpeed);
    // The flag is set after a drink, so each refill sounds once, when the top falls below 48.
    if (PlayerRefillSound && PlayerCup.top < kPlayerCupEmpty - kDrinkable) {
      PlaySoundOnce("sg04", 1);
      PlayerRefillSound = false;
    }
    // NpcDrinking needs no test here: during a drink the top stays under the target, and DrawNpc
    // resets cup, target and flag together.
    if (DrinkElapsed(NpcPourTime, kDrinkPourMs) && NpcCup.top >= NpcTarget) {
      PourStep(NpcCup, NpcSpeed, NpcSteps);
      NpcPourTime = now;
    } else if (NpcCup.top < NpcTarget && !NpcDrinking) {
      DrinkBegin(NpcDrinking, NpcFrame, NpcAnimTime, NpcSteps, NpcSpeed);
    }
    if (NpcRefillSound && NpcCup.top < kNpcCupEmpty - kDrinkable) {
      PlaySoundOnce("sg04", 1);
      NpcRefillSound = false;
    }
    // Clamping must come before the equality tests here and in state 2: a gauge at 10 that gains
    // 12 lands on -2 and is brought back to 7.
    NpcGauge.top = std::max<std::int32_t>(NpcGauge.top, NpcGaugeLimit);
    PlayerGauge.top = std::max<std::int32_t>(PlayerGauge.top, PlayerGaugeLimit);
    if (NpcGauge.top == NpcGaugeLimit || PlayerGauge.top == PlayerGaugeLimit) {
      StateTime = now;
      State = 2;
      // When both gauges fill in the same tick the computer wins, as its gauge is tested first
      // here and for the result.
      PlaySoundOnce(NpcGauge.top == NpcGaugeLimit ? "sg01" : "sg17", 1);
    }
    return;
  }
  if (NpcGauge.top == NpcGaugeLimit) MiniGameResult = 0;
  else if (PlayerGauge.top == PlayerGaugeLimit) MiniGameResult = 1;
  if (!DrinkElapsed(StateTime, kMoverEndShownMs)) return;
  if (gameNumber_ == kDrinkEventGame) SendEventGameResultWhenEvent(MiniGameResult != 1);
  // The end frees this game; nothing of it is touched after.
  if (Tqe_SceneCtrl* scene = SceneCtrl()) scene->EndMiniGame();
}

void TVex_DrinkWine::DrawIdle() {
  DrawAreaSprite(PlayerSheet, kDrinkPlayerIdle, kDrinkPlayerX, kDrinkFigureY);
  DrawAreaSprite(NpcSheet, kDrinkNpcBody, 242, 321);
  DrawAreaSprite(NpcSheet, kDrinkNpcIdleHead, 175, 206);
  DrawAreaSprite(PlayerSheet, kDrinkEmptyCup, kDrinkCupX, kDrinkCupY);
}

// With more than 5 pixels of wine the frame counter climbs from 1 to 5, showing the third cell
// from 3 on. With less, PlayerAnimTime is left alone, so the other pose holds for 500 ms from
// DrinkBegin and the counter then jumps to 5.
void TVex_DrinkWine::DrawPlayerDrinking() {
  const std::uint32_t now = FrameClock;
  if (PlayerCup.top < kPlayerCupEmpty - kDrinkable) {
    if (DrinkElapsed(PlayerAnimTime, kDrinkFrameMs)) {
      ++PlayerFrame;
      PlayerAnimTime = now;
    }
    const std::int32_t f = std::min<std::int32_t>(PlayerFrame, 3);
    DrawAreaSprite(PlayerSheet, PixelRect{(f - 1) * 193, 0, f * 193, 289}, kDrinkPlayerX, kDrinkFigureY);
    if (f == 3) PlaySoundOnce("sg13", 1);
  } else {
    if (DrinkElapsed(PlayerAnimTime, kDrinkEmptyDrinkMs)) PlayerFrame = 5;
    DrawAreaSprite(PlayerSheet, kDrinkPlayerNothing, kDrinkPlayerX, kDrinkFigureY);
  }
  if (PlayerFrame <= 4) return;
  // Must read the cup before its top is reset: a top of 5 adds (53 - 5) / 4 = 12 pixels of the 221
  // between empty and full.
  PlayerGauge.top -= (kPlayerCupEmpty - PlayerCup.top) / 4;
  PlayerDrinking = false;
  PlayerCup.top = kPlayerCupEmpty;
  // Forgets a release made during the drink, which would otherwise start another one at once.
  MouseReleased = false;
  PlayerPourTime = now;
  PlayerRefillSound = true;
}

void TVex_DrinkWine::DrawNpc() {
  const std::uint32_t now = FrameClock;
  if (!NpcDrinking) {
    DrawAreaSprite(NpcSheet, kDrinkNpcBody, 242, 321);
    DrawAreaSprite(NpcSheet, kDrinkNpcIdleHead, 175, 206);
    // The rectangle's bottom stays at 290 and the drawing height follows its top, so the surface
    // rises while the base rests at y 351.
    DrawAreaSprite(NpcSheet, NpcCup, 286, NpcCup.top + 61);
    return;
  }
  if (DrinkElapsed(NpcAnimTime, kDrinkFrameMs)) {
    ++NpcFrame;
    NpcAnimTime = now;
  }
  const std::int32_t f = std::min<std::int32_t>(NpcFrame, 3);
  DrawAreaSprite(NpcSheet, kDrinkNpcBody, 242, 321);
  DrawAreaSprite(NpcSheet, PixelRect{(f - 1) * 119, 0, f * 119, 145}, 175, 206);
  if (f == 3) PlaySoundOnce("sg13", 1);
  if (NpcFrame <= 4) return;
  NpcGauge.top -= (kNpcCupEmpty - NpcCup.top) / 4;
  NpcCup.top = kNpcCupEmpty;
  NpcPourTime = now;
  NpcTarget = DrawNpcTarget();
  NpcDrinking = false;
  NpcRefillSound = true;
}

// The spill advances only while the button is held past the brim; a release before its end lets
// Tick start a drink from the overfull cup.
void TVex_DrinkWine::DrawPlayerCup() {
  DrawAreaSprite(PlayerSheet, kDrinkEmptyCup, kDrinkCupX, kDrinkCupY);
  if (MouseHeld && PlayerCup.top >= PlayerBrim) DrawAreaSprite(PlayerSheet, PlayerCup, kDrinkCupX, PlayerCup.top + kDrinkCupY);
  if (!MouseHeld || PlayerCup.top >= PlayerBrim) return;
  if (DrinkElapsed(SpillTime, kDrinkFrameMs)) {
    ++SpillFrame;
    SpillTime = FrameClock;
  }
  if (SpillFrame == 1) DrawAreaSprite(PlayerSheet, PixelRect{944, 106, 1012, 174}, 403, 275);
  if (SpillFrame == 2) DrawAreaSprite(PlayerSheet, PixelRect{944, 174, 1012, 242}, 403, 275);
  if (SpillFrame <= 2) return;
  // Leaves the top at 53 - 24 = 29, and a button still held pours on from there at the slow
  // starting speed.
  PlayerCup.top = kPlayerCupEmpty - kDrinkSpillKeeps;
  SpillFrame = 0;
  PlayerSpeed = 0;
  PlayerSteps = 0;
}

void TVex_DrinkWine::DrawFigures() {
  // Once a gauge is full the drinks are no longer stepped, so neither gauge can change while the
  // result is shown.
  if (GaugeFull()) {
    DrawIdle();
    return;
  }
  if (PlayerDrinking) DrawPlayerDrinking();
  else DrawAreaSprite(PlayerSheet, kDrinkPlayerIdle, kDrinkPlayerX, kDrinkFigureY);
  DrawNpc();
  if (PlayerDrinking) return;
  DrawPlayerCup();
}

void TVex_DrinkWine::Draw() {
  using namespace xv::literals;
  DrawPicturePart(Background, PixelRect{0, 0, 640, 480}, 74, 4);
  DrawAreaSprite(GaugePic, kDrinkGaugeFrame, 104, 124);
  DrawAreaSprite(GaugePic, NpcGauge, 110, NpcGauge.top + 124);
  DrawAreaSprite(GaugePic, kDrinkGaugeFrame, 644, 124);
  DrawAreaSprite(GaugePic, PlayerGauge, 650, PlayerGauge.top + 124);
  if (State == 0) {
    DrinkText(204, 44, "朋友！敢不敢跟我比试一下酒量呀？"_gbk);
    DrawIdle();
    return;
  }
  if (State == 2) {
    if (NpcGauge.top <= NpcGaugeLimit) DrinkText(104, 44, "不自量力"_gbk);
    else if (PlayerGauge.top <= PlayerGaugeLimit) DrinkText(104, 44, "我输了???"_gbk);
  }
  DrawFigures();
}

}  // namespace xv
