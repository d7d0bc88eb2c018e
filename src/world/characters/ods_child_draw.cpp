// The drawing of a child: its figure at three-quarter or full size by the scene, in its own looks
// or a transformation figure, faded and circled by the whirl while it sets off, arrives or
// vanishes; its activity icon above the head and its name.
#include <array>

#include "ui/game_clock.h"
#include "world/characters/man_painter.h"
#include "world/characters/ods_child_man.h"
#include "world/characters/ods_child_manager.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_man.h"
#include "world/characters/scene_link.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kDrawTile = 0, kDrawPicture = 1, kDrawZone = 6, kDrawHome = 8;
constexpr std::int16_t kChildNightLook = 27068;
constexpr std::uint8_t kChildNightBefore = 3;
// Applied by ColourEffect while the double hour is 0, 1 or 2 and look 1 holds item 27068; from 3
// on the effect is 0 again.
constexpr std::int32_t kChildNightEffect = 10;
constexpr std::uint16_t kChildFirstQuietMap = 17011, kChildLastQuietMap = 17090;
constexpr std::int32_t kChildLabelColour = 0xFFE0;
constexpr std::uint32_t kChildIconFrameMs = 240;
constexpr std::int32_t kChildIconFrames = 3, kChildIconCell = 64;
constexpr std::int32_t kChildWhirlFrame = 200, kChildWindFrame = 120;
// Steps 0 to 14 index WhirlPicture; from 15 on DrawWhirl takes its frames from WindPicture,
// counted from 0 again.
constexpr std::uint8_t kChildWindFromStep = 15;

bool SceneOfFigures(std::uint8_t kind) { return kind == kDrawPicture || kind == kDrawZone || kind == kDrawHome; }

// An unset hook counts as an inactive view, so a child on a cart then stays undrawn.
bool ChildCartViewActive() {
  const auto& active = TheChildHooks().cartViewActive;
  return active && active();
}

bool ChildBoatViewActive() {
  const auto& active = TheCharacterHooks().seaViewActive;
  return active && active();
}

// The own man stands on one of the maps where no child is drawn.
bool OwnManOnQuietMap() {
  // Both ends of the map range belong to it. Without a table or an own man the answer is false,
  // and drawing goes ahead.
  const Tqe_ManManager* men = ManManager();
  const Tqe_Man* own = men != nullptr ? men->OwnMan : nullptr;
  return own != nullptr && own->MapId >= kChildFirstQuietMap && own->MapId <= kChildLastQuietMap;
}

}  // namespace

// Picks set 1 for movement and set 7 for rest. A jump shows set 1 until JumpDuration has passed
// and set 7 for whatever remains of the arc.
std::int32_t TOds_ChildMan::PictureSet() const {
  if (MotionState == kWalking) return 1;
  // The duration is clamped at 0 before the cast, since a negative value would become a huge
  // unsigned one and hold set 1 for the whole jump.
  if (MotionState == kJumping)
    return FrameClock - SegmentStartTime < static_cast<std::uint32_t>(JumpDuration > 0 ? JumpDuration : 0) ? 1 : 7;
  return 7;
}

// The whirl's fade takes the place of the night effect; the two are never combined.
std::int32_t TOds_ChildMan::ColourEffect() const {
  if (WhirlRunning()) return FadeLevel;
  return Looks[1].ItemId == kChildNightLook && TheSceneLink().DoubleHour() < kChildNightBefore ? kChildNightEffect : 0;
}

void TOds_ChildMan::DrawDressed(std::int32_t x, std::int32_t y, std::int32_t effect, bool small, std::int32_t figure,
                                std::int32_t set) {
  // Look ids are stored as signed 16-bit values, so the cast brings ids above 32767 back: 45014 is
  // held as -20522.
  const AppearanceItems looks{static_cast<std::uint16_t>(Looks[0].ItemId), static_cast<std::uint16_t>(Looks[1].ItemId),
                              static_cast<std::uint16_t>(Looks[2].ItemId)};
  TheManPainter().SizedDressedFigure(static_cast<HitObject*>(this), x, y, figure, set, Direction, AnimFrame, effect,
                                     looks, small);
}

// A child on foot is drawn directly. One on a cart or a boat appears only while the matching view
// is active, and the cart view is asked first, so DrawOnDeck runs only when the cart view is off.
void TOds_ChildMan::Draw(std::int32_t viewX, std::int32_t viewY) {
  if (CartId == 0 && OnBoat == 0) {
    DrawBody(viewX, viewY);
    return;
  }
  if (ChildCartViewActive())
    DrawBody(viewX, viewY);
  else if (ChildBoatViewActive())
    DrawOnDeck(viewX, viewY);
}

void TOds_ChildMan::DrawTransformed(std::int32_t viewX, std::int32_t viewY, bool small) {
  const std::int32_t x = X - viewX, y = Y - viewY;
  std::int32_t set = PictureSet();
  const std::int32_t code = TransformFigure;
  // Walking with a code of 41000 to 41999 or 43000 to 43999 shows the child's own figure; at rest
  // the same code is drawn as the transformation.
  if (set == 1 && (code / 1000 == 41 || code / 1000 == 43)) {
    DrawDressed(x, y, ColourEffect(), small, Figure, set);
    return;
  }
  // Codes above 10000 go to the plain Figure call, without looks or colour effect, and rest in set
  // 2 instead of 7. Codes up to 10000 act as a body number for the dressed drawing and keep set 7.
  if (code > 10000 && set == 7) set = 2;
  if (code <= 10000) {
    DrawDressed(x, y, ColourEffect(), small, code, set);
    return;
  }
  TheManPainter().Figure(static_cast<HitObject*>(this), x, y, code, set, Direction, AnimFrame, small);
}

// The whirl, the transformation or the own looks at one size.
void TOds_ChildMan::DrawScaled(std::int32_t viewX, std::int32_t viewY, bool small) {
  // The whirl outranks the transformation, so a transformed child turns in its own looks. The body
  // is drawn first because the whirl picture is added over it.
  if (WhirlRunning()) {
    DrawDressed(X - viewX, Y - viewY, FadeLevel, small, Figure, PictureSet());
    DrawWhirl(viewX, viewY);
  } else if (Transformed != 0) {
    DrawTransformed(viewX, viewY, small);
  } else {
    DrawDressed(X - viewX, Y - viewY, ColourEffect(), small, Figure, PictureSet());
  }
}

void TOds_ChildMan::DrawBody(std::int32_t viewX, std::int32_t viewY) {
  // Farming advances here rather than in Update. It comes before the scene checks, so the plot
  // cycle also moves on in a scene where the body is then left out.
  if (MotionState == kStanding) FarmingTick();
  const std::uint8_t kind = TheSceneLink().SceneKind();
  if (kind == kDrawTile) {
    // On the tile scene a child on foot, busy or whirling is drawn small; an idle rider is drawn
    // at full size further down.
    if (WhirlRunning() || CartId == 0 || Activity != 0) {
      DrawScaled(viewX, viewY, true);
      return;
    }
    // A child riding its parent's cart shows only in the cart table's view.
    if (!ChildCartViewActive()) return;
    if (Transformed != 0)
      DrawTransformed(viewX, viewY, false);
    else
      DrawDressed(X - viewX, Y - viewY, ColourEffect(), false, Figure, PictureSet());
    return;
  }
  if (!SceneOfFigures(kind) || OwnManOnQuietMap()) return;
  // With no hook set the figure is drawn at full size.
  const auto& small = TheChildHooks().smallFigures;
  DrawScaled(viewX, viewY, small && small());
}

void TOds_ChildMan::DrawOnDeck(std::int32_t viewX, std::int32_t viewY) {
  if (TheSceneLink().SceneKind() != kDrawTile) return;
  // SeaX and SeaY replace the ground position here. The set comes straight from MotionState, so
  // anything but walking shows the resting set.
  DrawDressed(SeaX - viewX, SeaY - viewY, ColourEffect(), false, Figure, MotionState == kWalking ? 1 : 7);
}

void TOds_ChildMan::DrawWhirl(std::int32_t viewX, std::int32_t viewY) {
  TOds_ChildManager* table = ChildManager();
  if (table == nullptr) return;
  const PixelRect clip{0, 0, 800, 600};
  if (WhirlStep < kChildWindFromStep) {
    // Frames are stacked downwards in the picture: step 14 starts at row 2800, while in the wind
    // picture step 15 starts at row 0 and step 23 at row 960.
    const std::int32_t top = WhirlStep * kChildWhirlFrame;
    TheManPainter().Additive(table->WhirlPicture, X - viewX - 100, Y - viewY - 150,
                             {0, top, kChildWhirlFrame, top + kChildWhirlFrame}, clip);
    return;
  }
  const std::int32_t top = (WhirlStep - kChildWindFromStep) * kChildWindFrame;
  TheManPainter().Additive(table->WindPicture, X - viewX - 60, Y - viewY - 60, {0, top, kChildWindFrame, top + kChildWindFrame},
                           clip);
}

void TOds_ChildMan::DrawActivityIcon(std::int32_t viewX, std::int32_t viewY) {
  // Only activities 1 to 4 have an icon; they use entries 3 to 6 of StatusIconPicNo.
  if (Activity == 0 || Activity > 4) return;
  const std::uint32_t now = FrameClock;
  if (now - ActivityIconTime > kChildIconFrameMs) {
    ActivityIconTime = now;
    ++ActivityIconFrame;
  }
  // Wraps the counter after frame 2 and also catches a negative value, so the source cell below
  // stays inside the three-cell strip.
  if (ActivityIconFrame >= kChildIconFrames || ActivityIconFrame < 0) ActivityIconFrame = 0;
  const std::size_t icon = Activity + 2u;
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr || icon >= men->StatusIconPicNo.size()) return;
  const PixelRect source{ActivityIconFrame * kChildIconCell, 0, (ActivityIconFrame + 1) * kChildIconCell, kChildIconCell};
  const bool tile = TheSceneLink().SceneKind() == kDrawTile;
  const std::int32_t size = tile ? 32 : 48;
  // Half the icon's size is taken off to centre it on X: 16 for the 32 pixel icon, 24 for the 48
  // pixel one.
  const std::int32_t left = X - viewX - (tile ? 16 : 24), top = Y - viewY - (tile ? 120 : 150);
  TheManPainter().CacheStretched(men->StatusIconPicNo[icon], source, {left, top, left + size, top + size});
}

void TOds_ChildMan::DrawLabel(std::int32_t viewX, std::int32_t viewY) {
  if (CartId != 0 || OwnManOnQuietMap()) return;
  const bool deck = ChildBoatViewActive();
  // With the 28 added below, the name starts 90 pixels above the child's anchor, on deck as on the
  // ground.
  const std::int32_t sx = (deck ? SeaX : X) - viewX - 40, sy = (deck ? SeaY : Y) - viewY - 118;
  TheManPainter().Text(sx, sy + 28, 0, kChildLabelColour, 0, 200, 15, Name);
}

void TOds_ChildMan::DrawLabelInCartView(std::int32_t viewX, std::int32_t viewY) {
  // For cart ids up to 500, X and Y serve as screen coordinates and the view offset is not
  // subtracted; higher ids use map coordinates.
  const bool fixed = CartId <= 500;
  const std::int32_t ax = fixed ? X - 40 : X - viewX - 40, ay = fixed ? Y - 118 : Y - viewY - 118;
  TheManPainter().Text(ax, ay + 18, 0, kChildLabelColour, 0, 200, 15, Name);
}

// A child busy with an activity of its own walks beside the cart rather than riding it, so the
// cart view's anchor (the rider's seat) is for the following child only; the others keep the
// ground label, which itself shows nothing while the child has a cart.
void TOds_ChildMan::DrawNameLabel(std::int32_t viewX, std::int32_t viewY, bool cartViewActive) {
  if (cartViewActive && Activity == 0)
    DrawLabelInCartView(viewX, viewY);
  else
    DrawLabel(viewX, viewY);
}

}  // namespace xv
