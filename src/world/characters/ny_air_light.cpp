// Sky lanterns: the lantern's flight, frames and drawing, and the world's table of them.
#include <algorithm>

#include "world/characters/man_painter.h"
#include "world/characters/world_population.h"

namespace xv {
namespace {

constexpr std::uint8_t kAirLightTileMap = 0;
// Launch subtracts this from the kind to index the figure table, so the three kinds must stay
// consecutive.
constexpr std::uint16_t kAirLightFirstKind = 40497;
constexpr std::uint32_t kAirLightFigures[] = {42006, 42005, 42004};  // kinds 40497, 40498, 40499
constexpr std::uint32_t kAirLightTallFigure = 42005;
constexpr std::uint32_t kAirLightLowFigure = 42004;
constexpr std::int32_t kAirLightCell = 6;
// The manager's mark is a slot index, not a count: it stops at the last slot, and the loops over
// the table include it.
constexpr std::int32_t kAirLightHighestMark = Tny_AirLightManager::kSlots - 1;

bool AirLightSceneMap(std::uint8_t kind) { return kind == 1 || kind == 6 || kind == 8; }

struct AirLightTextPlace {
  std::int32_t wishX, wishY, nameX, nameY;
};

// Where the texts go above the body; none for the scene kinds that show no lantern texts.
bool AirLightTextPlaceOf(std::uint8_t sceneKind, std::uint32_t figure, AirLightTextPlace& place) {
  // Offsets are pixels from the body's place. The scene kinds further down put the wish 10 to 20
  // px higher than tile maps do, while the name offsets are the same in both.
  if (sceneKind == kAirLightTileMap) {
    if (figure == 42004) place = {-30, -100, -35, -33};
    else if (figure == 42005) place = {-30, -113, -35, -23};
    else if (figure == 42006) place = {-30, -108, -35, -23};
    else place = {-30, -108, -35, -33};
    return true;
  }
  if (!AirLightSceneMap(sceneKind)) return false;
  if (figure == 42004) place = {-30, -118, -35, -33};
  else if (figure == 42005 || figure == 42006) place = {-30, -128, -35, -23};
  else place = {-30, -118, -35, -33};
  return true;
}

// Centred in `cells` cells of 6 px; a longer text starts at the left edge.
std::int32_t AirLightCentred(std::int32_t x, std::size_t length, std::int32_t cells) {
  // Capping the length at the cell count keeps the shift from going negative. In 8 cells a length
  // of 4 moves the text (8 - 4) * 6 / 2 = 12 px right; a length of 12 counts as 8 and moves it 0.
  const auto n = static_cast<std::int32_t>(std::min<std::size_t>(length, static_cast<std::size_t>(cells)));
  return x + (cells - n) * kAirLightCell / 2;
}

void AirLightText(std::int32_t x, std::int32_t y, std::uint32_t colour, std::string_view text) {
  TheManPainter().Text(x, y, 1, static_cast<std::int32_t>(colour), 0, 128, 18, text);
}

}  // namespace

void Tny_AirLight::Reset() {
  Active = false;
  Wish.clear();
  Phase = 1;
  MotionKind = 1;
  Direction = 0;
  Frame = 0;
  StartTick = HoverStart = LastFrameTick = 0;
  FrameInterval = 80;
  Lifetime = 60000;
  HoverTime = 10000;
  Figure = 0;
  BodyX = BodyY = 0;
  RiseLimit = 250;
}

// RiseSteps is not set here, so a climb goes on from the count the object already holds. Add
// launches into a newly made lantern, so no earlier climb carries over.
void Tny_AirLight::Launch(std::string_view name, std::uint16_t kind, std::uint16_t mapId, std::uint32_t startTick,
                          std::int32_t x, std::int32_t y, std::string_view wish, std::uint8_t sceneKind) {
  MapX = x;
  MapY = y;
  Active = true;
  Wish = Bytes(wish);
  WishColour = 0xF800;
  Name = Bytes(name);
  NameColour = 0xFFE0;
  Phase = 1;
  MotionKind = 1;
  Frame = 0;
  Direction = 0;
  StartTick = startTick;
  LastFrameTick = startTick;
  HoverStart = 0;
  HoverTime = 10000;
  // Under any other scene kind, Lifetime and FrameInterval keep the values the object had before
  // the launch.
  if (sceneKind == kAirLightTileMap) {
    Lifetime = 50000;
    FrameInterval = 160;
  } else if (AirLightSceneMap(sceneKind)) {
    Lifetime = 60000;
    FrameInterval = 160;
  }
  // Another kind draws no body (figure 0).
  if (kind >= kAirLightFirstKind && kind < kAirLightFirstKind + 3) Figure = kAirLightFigures[kind - kAirLightFirstKind];
  MapId = mapId;
  ShadowOffset = 90;
  RiseLimit = 250;
  GlowKind = 1;
}

// Climbs in phase 1, hovers in phase 2 and climbs again in phase 3 until the lifetime ends. The
// climb is one pixel per call and so depends on the call rate, while hover, lifetime and frames go
// by scene.now.
void Tny_AirLight::Update(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene) {
  if (!Active) return;
  switch (Phase) {
    case 1:
      // The count is raised before the test, so a climb from 0 with a limit of 250 ends at 251,
      // and the lantern hovers at that height.
      if (++RiseSteps > RiseLimit) {
        Phase = 2;
        HoverStart = scene.now;
      }
      break;
    case 2:
      if (scene.now - HoverStart > HoverTime) Phase = 3;
      break;
    case 3:
      ++RiseSteps;
      break;
    default:
      break;
  }
  // The middle shadow runs up to 251, the hover height, so the high one appears once phase 3 lifts
  // the lantern further.
  ShadowFigure = RiseSteps < 150 ? kShadowLow : RiseSteps <= 251 ? kShadowMid : kShadowHigh;
  BodyX = MapX - viewX;
  // Screen y grows downwards, so subtracting the steps raises the body; the shadow ignores them
  // and stays at the launch point.
  BodyY = MapY - viewY - RiseSteps;
  ShadowX = MapX - viewX;
  ShadowY = MapY - viewY + ShadowOffset;
  GlowX = BodyX;
  GlowY = BodyY - (Figure == kAirLightTallFigure ? 86 : 70);
  // Being hidden skips the drawing alone; flight, frames and expiry carry on.
  if (scene.shown) {
    DrawBody(scene);
    DrawGlow(GlowX, GlowY, scene);
  }
  // Tested after drawing, so a lantern is still drawn in the call that ends it. UpdateAll frees it
  // as soon as that call returns.
  if (scene.now - StartTick > Lifetime) {
    Active = false;
    return;
  }
  if (scene.now - LastFrameTick > FrameInterval) {
    Frame = Frame >= 6 ? 0 : static_cast<std::uint8_t>(Frame + 1);
    LastFrameTick = scene.now;
  }
}

// The lantern is no pick target: figures are drawn without an owner to hover.
void Tny_AirLight::DrawBody(const LanternScene& scene) {
  if (scene.ownMapId != MapId) return;
  const bool small = scene.sceneKind == kAirLightTileMap;
  if (!small && !AirLightSceneMap(scene.sceneKind)) return;
  TheManPainter().Figure(nullptr, BodyX, BodyY, static_cast<std::int32_t>(Figure), MotionKind, Direction, Frame, small);
}

void Tny_AirLight::DrawGlow(std::int32_t x, std::int32_t y, const LanternScene& scene) const {
  if (scene.ownMapId != MapId || GlowKind < 1 || GlowKind > 4) return;
  // Two glow pictures alternate with the frame's parity. Frames run 0 to 6, so picture 0 holds for
  // two frames in a row when 6 wraps to 0.
  TheManPainter().MaxGlow(GlowKind, Frame % 2, x, y);
}

// The place is worked out again from the view passed here, but ShadowFigure is the one the last
// Update chose.
void Tny_AirLight::DrawShadow(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene) {
  ShadowX = MapX - viewX;
  ShadowY = MapY - viewY + ShadowOffset;
  if (scene.ownMapId != MapId) return;
  TheManPainter().Figure(nullptr, ShadowX, ShadowY, static_cast<std::int32_t>(ShadowFigure), MotionKind, Direction,
                         Frame, false);
}

// BodyX and BodyY come from the last Update, so the texts follow the body only if that ran first
// with the same view.
void Tny_AirLight::DrawTexts(const LanternScene& scene) const {
  AirLightTextPlace place{};
  if (!Active || scene.ownMapId != MapId || !AirLightTextPlaceOf(scene.sceneKind, Figure, place)) return;
  if (!Wish.empty()) AirLightText(AirLightCentred(BodyX + place.wishX, Wish.size(), 8), BodyY + place.wishY, WishColour, Wish);
  if (!Name.empty()) AirLightText(AirLightCentred(BodyX + place.nameX, Name.size(), 10), BodyY + place.nameY, NameColour, Name);
}

int Tny_AirLightManager::Add(std::string_view name, std::uint16_t kind, std::uint16_t mapId, std::uint32_t startTick,
                             std::int32_t x, std::int32_t y, std::string_view wish, std::uint8_t sceneKind) {
  // Takes the first empty slot up to the mark. Below the last index the slot at the mark is itself
  // empty, so running past the mark means a full table, and the lantern in slot 0 is replaced.
  int slot = 0;
  while (slot <= highWater_ && slots_[static_cast<std::size_t>(slot)]) ++slot;
  if (slot > highWater_) slot = 0;
  auto& place = slots_[static_cast<std::size_t>(slot)];
  place = std::make_unique<Tny_AirLight>();
  place->Launch(name, kind, mapId, startTick, x, y, wish, sceneKind);
  // Filling the slot at the mark opens the next one: the first lantern goes into slot 0 and moves
  // the mark from 0 to 1. Refilling a lower slot leaves it alone.
  if (highWater_ < kAirLightHighestMark && highWater_ == slot) ++highWater_;
  return slot;
}

void Tny_AirLightManager::DrawAllShadows(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene) {
  for (int i = 0; i <= highWater_; ++i)
    if (auto& lantern = slots_[static_cast<std::size_t>(i)]) lantern->DrawShadow(viewX, viewY, scene);
}

void Tny_AirLightManager::UpdateAll(std::int32_t viewX, std::int32_t viewY, const LanternScene& scene) {
  for (int i = 0; i <= highWater_; ++i) {
    auto& lantern = slots_[static_cast<std::size_t>(i)];
    if (!lantern) continue;
    lantern->Update(viewX, viewY, scene);
    // Freeing the lantern makes its slot reusable and ends any pointer obtained from LanternAt.
    // The mark does not drop, so later passes step over the gap.
    if (!lantern->Active) lantern.reset();
  }
}

void Tny_AirLightManager::DrawAllTexts(const LanternScene& scene) const {
  for (int i = 0; i <= highWater_; ++i)
    if (const auto& lantern = slots_[static_cast<std::size_t>(i)]) lantern->DrawTexts(scene);
}

// Null means either an index out of range or an empty slot. The table keeps ownership, so the
// pointer lasts until the lantern expires or Add replaces it.
const Tny_AirLight* Tny_AirLightManager::LanternAt(int slot) const {
  return slot >= 0 && slot < kSlots ? slots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

Tny_AirLight* Tny_AirLightManager::LanternAt(int slot) {
  return slot >= 0 && slot < kSlots ? slots_[static_cast<std::size_t>(slot)].get() : nullptr;
}

}  // namespace xv
