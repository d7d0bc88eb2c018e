// Special figures, effect figures, marks, effect slots and overlays of a man.
#include <algorithm>
#include <array>

#include "core/item_ids.h"
#include "world/characters/man_painter.h"
#include "world/characters/qe_man.h"
#include "world/characters/qe_man_manager.h"
#include "world/characters/qe_player.h"
#include "world/characters/scene_link.h"

namespace xv {
namespace {

constexpr std::uint32_t kGlowStepMs = 80;
constexpr std::uint32_t kBlinkMs = 200;
// Ids up to and including this one are drawn as dressed figures, larger ones as a figure of their
// own code.
constexpr std::int32_t kFigureIdLimit = 10000;
constexpr std::int32_t kSpecialEffectFigure = 20507;
constexpr std::int32_t kSlotRise = 54;
constexpr std::int32_t kIconSide = 32;


// Both ends belong to the range; a single icon is written with `first` equal to `last`, as in
// {11023, 11023}.
struct GlowRange {
  std::uint16_t first, last;
};
// The fixed set of glowing item icons.
constexpr GlowRange kGlowIcons[] = {
    {11023, 11023}, {11068, 11077}, {11111, 11120}, {12057, 12066}, {12102, 12111}, {13017, 13017}, {13024, 13033},
    {13049, 13058}, {14019, 14028}, {14040, 14049}, {15020, 15029}, {15053, 15062}, {18013, 18022}, {18038, 18047},
    {20028, 20029}, {20044, 20045}, {20048, 20048}, {20827, 20827}, {22028, 22029}, {22051, 22052}, {22056, 22056},
    {23020, 23020}, {23033, 23033}, {24027, 24028}, {25026, 25027}, {25041, 25042}, {25046, 25046}, {26033, 26034},
    {26059, 26060}, {26827, 26827}, {27078, 27079}, {27113, 27114}, {27124, 27125}};

bool InGlowTable(std::uint16_t id) {
  return IsListedItemId(id);
}

template <std::size_t N>
bool Holds(const std::array<std::int32_t, N>& ids, std::int32_t id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Picture set 7 counts as 2 for the effect figures.
std::int32_t MotionKindOf(std::int32_t pictureSet) { return pictureSet == 7 ? 2 : pictureSet; }

}  // namespace

// The listed ids are tried first, then the ranges one by one. With {11068, 11077} both 11068 and
// 11077 glow, while 11078 falls outside that range.
bool IsGlowItem(std::uint16_t itemId) {
  if (InGlowTable(itemId)) return true;
  for (const GlowRange& r : kGlowIcons)
    if (itemId >= r.first && itemId <= r.last) return true;
  return false;
}

// Id 0 is refused before the search, so a zero entry in the array cannot match. Without a player
// table the answer is false.
bool Tqe_Man::IsCrowned(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr && id != 0 && Holds(players->ExemptList, id);
}

bool Tqe_Man::IsRanked(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr && id != 0 && Holds(players->TitleHolders, id);
}

// Gives the place in the list counted from 1, so 0 is free to mean "not in the list"; an id
// entered twice gets its first place. DrawEventFigure expects this counting and draws for 1 to 4.
int Tqe_Man::EventIndex(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  if (players == nullptr || id == 0) return 0;
  for (std::size_t k = 0; k < players->FigureList.size(); ++k)
    if (players->FigureList[k] == id) return static_cast<int>(k + 1);
  return 0;
}

// Id 0 is not refused here as it is in IsCrowned and IsRanked: a 0 in the list would match.
bool Tqe_Man::IsListed(std::int32_t id) {
  const Tqe_PlayerManager* players = PlayerManager();
  return players != nullptr && std::find(players->MarkedA.begin(), players->MarkedA.end(), id) != players->MarkedA.end();
}

// Asks the listed ids alone; an icon that glows by a range of kGlowIcons, which IsGlowItem
// accepts, does not count here.
bool Tqe_Man::WearsGlowItem() const {
  return std::any_of(Look.begin(), Look.end(), [](const ManLook& l) { return InGlowTable(static_cast<std::uint16_t>(l.ItemId)); });
}

// The order of the cases decides: picture sets that need the dressed man come first, even before a
// running movement skill, then the skill show, then the blinking ids, and last the plain choice by
// id.
void Tqe_Man::DrawSpecialFigure(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet, bool small) {
  const std::int32_t id = SpecialFigureId;
  const std::int32_t x = GetX() - vx, y = GetY() - vy;
  ManPainter& painter = TheManPainter();
  // The small form (tile maps) draws the dressed figure at three-quarter size as well.
  const auto dressed = [&](std::int32_t profession) {
    painter.SizedDressedFigure(static_cast<HitObject*>(this), x, y, profession, pictureSet, Direction, AnimFrame, 0,
                               DrawnLooks(), small);
  };
  // The division takes whole thousands, 41000 to 41999 and 43000 to 43999. So 41107 in picture set
  // 1 is drawn dressed and does not reach the blinking below.
  if ((pictureSet == 1 && (id / 1000 == 41 || id / 1000 == 43)) || pictureSet == 8 || pictureSet == 9) {
    dressed(DrawnProfession());
    return;
  }
  if (MoveSkill.Active) {
    DrawMoveSkill(vx, vy, pictureSet, small);
    return;
  }
  // Set 7 becomes 2 just for figures drawn by code; the dressed ones get the set unchanged.
  const std::int32_t set = pictureSet == 7 && id > kFigureIdLimit ? 2 : pictureSet;
  const auto figure = [&](std::int32_t code) {
    painter.Figure(static_cast<HitObject*>(this), x, y, code, set, Direction, AnimFrame, small);
  };
  if (id == 41107 || id == 41109 || id == 41111) {
    // Blinks: the figure for 200 ms, then its second picture for one frame.
    if (FrameClock - FigureStartTick <= kBlinkMs) {
      figure(id);
    } else {
      // At 200 ms the first picture still shows, at 201 ms the second. Drawing it restarts the
      // time, so drawing changes the man's state: a second call with the same clock would show the
      // first picture again.
      figure(id + 1);
      FigureStartTick = FrameClock;
    }
    return;
  }
  // For a dressed figure the id takes the place of the profession: 10000 is still drawn dressed,
  // 10001 by code.
  if (id <= kFigureIdLimit)
    dressed(id);
  else
    figure(id);
}

void Tqe_Man::DrawSpecialEffect(std::int32_t vx, std::int32_t vy, std::int32_t pictureSet) {
  TheManPainter().Figure(static_cast<HitObject*>(this), GetX() - vx - 50, GetY() - vy - 25, kSpecialEffectFigure,
                         MotionKindOf(pictureSet), Direction, AnimFrame, false);
}

// A kind missing from the table draws nothing. Kinds are unique in it, so at most one figure is
// drawn: kind 1 sits 50 left of the man's place and 25 above it, kind 13 exactly on it.
void Tqe_Man::DrawEffectKindA(std::int32_t vx, std::int32_t vy, std::int32_t kind, std::int32_t pictureSet) {
  struct KindFigure {
    std::int32_t kind, figure, dx, dy;
  };
  static constexpr KindFigure kFigures[] = {
      {1, 10697, -50, -25}, {2, 10696, -50, -25}, {13, 10692, 0, 0}, {14, 10694, 0, 0}, {15, 10695, 0, 0}};
  for (const KindFigure& f : kFigures)
    if (f.kind == kind)
      TheManPainter().Figure(static_cast<HitObject*>(this), GetX() - vx + f.dx, GetY() - vy + f.dy, f.figure,
                             MotionKindOf(pictureSet), Direction, AnimFrame, false);
}

void Tqe_Man::DrawEffectKindB(std::int32_t vx, std::int32_t vy, std::int32_t kind, std::int32_t pictureSet) {
  // Indexed by kind - 1, so kind 1 takes 10786 and kind 6 takes 10793; the range test below must
  // come before the lookup.
  static constexpr std::array<std::int32_t, 6> kFigureOfKind = {10786, 10789, 10792, 10787, 10785, 10793};
  static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 8> kOffsetOfDirection = {
      {{-50, -25}, {65, 25}, {60, 0}, {60, -25}, {50, -25}, {-50, -25}, {-50, 0}, {-65, 25}}};
  if (kind < 1 || kind > 6) return;
  // The mask keeps the index inside the eight offsets whatever the direction holds; 9, for
  // example, is read as 1.
  const auto [dx, dy] = kOffsetOfDirection[Direction & 7u];
  TheManPainter().Figure(static_cast<HitObject*>(this), GetX() - vx + dx, GetY() - vy + dy,
                         kFigureOfKind[static_cast<std::size_t>(kind - 1)], MotionKindOf(pictureSet), Direction, AnimFrame,
                         false);
}

void Tqe_Man::DrawEffectKindC(std::int32_t vx, std::int32_t vy, std::int32_t strip) {
  const Tqe_ManManager* men = ManManager();
  // Strip 0 is refused although the table has an entry 0, so a strip of 0 draws nothing.
  if (men == nullptr || strip < 1 || strip >= static_cast<std::int32_t>(men->StatusIconPicNo.size())) return;
  // The frame comes from the manager and not from the man, so all men show their strips in step.
  // Frames lie side by side: frame 2 is cut from columns 64 to 96.
  const std::int32_t frame = men->Phase6;
  const std::int32_t x = GetX() - vx - 13, y = GetY() - vy - 145;
  TheManPainter().CacheStretched(men->StatusIconPicNo[static_cast<std::size_t>(strip)],
                                 {frame * kIconSide, 0, frame * kIconSide + kIconSide, kIconSide},
                                 {x, y, x + kIconSide, y + kIconSide});
}

// A running movement skill is drawn before the index is tested, so it shows for any index.
void Tqe_Man::DrawEventFigure(std::int32_t vx, std::int32_t vy, int index, bool small, std::int32_t pictureSet) {
  if (MoveSkill.Active) {
    DrawMoveSkill(vx, vy, pictureSet, small);
    return;
  }
  if (index < 1 || index > 4) return;
  const bool grown = GetAppearance() > 99;
  // Index 1 has its own pair of figures, 2 to 4 share the other. Index 1 with appearance 100 gives
  // 10774, index 3 with appearance 99 gives 10773.
  const std::int32_t code = index == 1 ? (grown ? 10774 : 10772) : (grown ? 10775 : 10773);
  TheManPainter().Figure(static_cast<HitObject*>(this), GetX() - vx, GetY() - vy, code, pictureSet, Direction, AnimFrame,
                         small);
}

void Tqe_Man::DrawEffectSlots(std::int32_t vx, std::int32_t vy) {
  const Tqe_ManManager* men = ManManager();
  if (men == nullptr) return;
  const std::uint8_t scene = TheSceneLink().SceneKind();
  for (std::size_t i = 0; i < EffectSlots.size(); ++i) {
    const EffectSlot& slot = EffectSlots[i];
    if (!slot.Active) continue;
    // With slot 1 running, the first running slot among 2..6 ends this man's slots.
    if (i >= 1 && i <= 5 && EffectSlots[0].Active) return;
    const Tqe_ManManager::GenFlashRecord& picture = men->GenFlash[i];
    const std::int32_t w = picture.Width, h = picture.Height, f = slot.Frame;
    // Mode 1 pictures hold their frames side by side, the others one below the other. With a width
    // of 40, frame 2 of mode 1 covers columns 80 to 120.
    const PixelRect source = picture.Mode == 1 ? PixelRect{w * f, 0, w * (f + 1), h} : PixelRect{0, h * f, w, h * (f + 1)};
    std::int32_t x = GetX() - vx - w / 2, y = GetY() - vy - h / 2 - kSlotRise;
    // In scene 2 the arguments are the place to draw at, not the view's origin, so the man's own
    // position is left out.
    if (scene == 2) {
      x = vx - w / 2;
      y = vy - h / 2 - kSlotRise;
    }
    // `i` counts from 0, so this lifts slots 2 to 6. Together with the scene's shift, slot 3 in
    // scene 0 is centred 54 + 18 - 13 = 59 above the man's place.
    if (i >= 1 && i <= 5) y -= 18;
    if (scene == 0) y += 13;
    TheManPainter().Additive(picture.Picture, x, y, source, {0, 0, 800, 600});
  }
}

// Takes the first overlay that is idle or already shows this picture. False when all of them show
// other pictures; otherwise the answer is that of `Start`.
bool Tqe_Man::ShowOverlay(std::int32_t pictureId, std::int32_t parameter) {
  for (TSingleFlashPicDraw& overlay : Overlays) {
    if (overlay.IsShowing() && overlay.PictureId() != pictureId) continue;
    // An overlay whose time ran out keeps its picture bound; a new picture takes its place.
    if (overlay.PictureId() != pictureId) overlay.Clear();
    return overlay.Start(pictureId, parameter);
  }
  return false;
}

bool Tqe_Man::HideOverlay(std::int32_t pictureId) {
  for (TSingleFlashPicDraw& overlay : Overlays)
    if (overlay.IsShowing() && overlay.PictureId() == pictureId) {
      overlay.Clear();
      return true;
    }
  return false;
}

// Falls back to the third overlay when none holds the picture, so a caller must compare PictureId
// to know whether it got the one it asked for.
TSingleFlashPicDraw& Tqe_Man::OverlayOf(std::int32_t pictureId) {
  for (TSingleFlashPicDraw& overlay : Overlays)
    if (overlay.PictureId() == pictureId) return overlay;
  return Overlays[2];
}

// Turns the man towards the target point and restarts the action at frame 0, with the frame's time
// counted from the present clock.
void Tqe_Man::PlayThrowAction(std::int32_t x, std::int32_t y) {
  SetMotion(kMotionStanding, 0, 100, 8);
  Direction = DirectionTo(GetX(), GetY(), x, y);
  AnimFrame = 0;
  ActionShown = 4;
  AnimFrameTime = FrameClock;
}

}  // namespace xv
