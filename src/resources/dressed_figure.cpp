// Player figures: a body with up to three equipment layers, a shadow or a mount beneath.
#include "resources/qe_mainrole.h"
#include "resources/qe_plain_pic.h"

namespace xv {
namespace {

// Mount number n is drawn as the NPC figure with code kFirstMount + n.
constexpr std::int32_t kFirstMount = 66002;
constexpr std::uint16_t kNoItemMarker = 65534;

// These ranges share no number with the special kinds of MapSpecialKind, so a kind takes one path
// or the other.
bool IsDressedKind(std::int32_t kind) {
  return (kind >= 1 && kind <= 9) || (kind >= 20 && kind <= 25) || (kind >= 128 && kind <= 135) ||
         (kind >= 146 && kind <= 151);
}

// Redirects some parts to another part's pictures, by kind. Kind 7 turns part 3 into 2, kind 5
// turns part 6 into 4, and kind 20 turns parts 2 and 3 into 4. Kinds 1, 2 and 128 keep the part
// they are given.
std::int32_t AdjustedPart(std::int32_t kind, std::int32_t part) {
  if (kind != 1 && kind != 2 && kind != 128) {
    if (part == 3 && ((kind >= 6 && kind <= 8) || (kind >= 132 && kind <= 134))) part = 2;
    if (part == 5 || part == 6) part = 4;
  }
  if (((kind >= 20 && kind <= 25) || (kind >= 146 && kind <= 151)) && (part == 2 || part == 3)) part = 4;
  return part;
}

// A per-kind correction added to the figure's y. The small values are three quarters of the full
// ones, rounded down: 6 gives 4, 9 gives 6, 10 gives 7.
std::int32_t Lift(std::int32_t kind, bool small) {
  switch (kind) {
    case 3: return small ? 4 : 6;
    case 4:
    case 129: return small ? 6 : 9;
    case 130: return small ? 7 : 10;
    default: return 0;
  }
}

// Changes the caller's array. The order of the two tests matters: the other way round, a marker
// turned into 0 would at once become the default item.
void ReplaceFirstItem(AppearanceItems& items) {
  if (items[0] == 0) items[0] = kDefaultAppearanceItem;
  if (items[0] == kNoItemMarker) items[0] = 0;
}

// Reduces a frame offset to three quarters. Integer division cuts towards zero, so 5 and -5 give 3
// and -3.
std::int32_t Scaled(std::int32_t d, bool small) { return small ? 3 * d / 4 : d; }

}  // namespace

// Layer 0 is the body and layer n the item at index n - 1. Layers are painted in this order, so a
// later one covers an earlier one; the kinds tested here swap the first two items.
std::array<std::int32_t, 4> LayerOrder(std::int32_t kind) {
  if ((kind >= 3 && kind <= 9) || (kind >= 128 && kind <= 135)) return {0, 2, 1, 3};
  return {0, 1, 2, 3};
}

// Replaces `kind` by its figure code and returns true; an unlisted kind is left as it was. The
// codes do not follow the kinds by a fixed offset (12 is 10599, 138 is 10600, 13 is 10602), hence
// a table.
bool MapSpecialKind(std::int32_t& kind) {
  static constexpr std::pair<std::int32_t, std::int32_t> kCodes[] = {
      {11, 10598},  {12, 10599},  {13, 10602},  {14, 10603},  {15, 10604},  {16, 10605},
      {17, 10606},  {18, 10607},  {138, 10600}, {139, 10601}, {140, 10608}, {141, 10609},
      {142, 10610}, {143, 10611}, {144, 10612}, {145, 10613}, {250, 10571}};
  for (const auto& [from, code] : kCodes)
    if (kind == from) {
      kind = code;
      return true;
    }
  return false;
}

// The body frame's own vertical offset, which lets a mount follow the body's movement. A missing
// body set or frame gives 0, so the mount is still drawn.
std::int32_t Tmainrole::BodyFrameDy(std::int32_t kind, std::int32_t part, std::int32_t direction,
                                    std::int32_t frame) {
  const std::int32_t slot = FindBodySlot(kind, part, direction, 0);
  if (slot < 0) return 0;
  const BodySlot& body = body_.At(slot);
  if (frame < 0 || frame >= body.frameCount) return 0;
  return body.info[static_cast<std::size_t>(frame)].dy;
}

// Finds the picture data of one layer without drawing it. The outputs may be used only after a
// true result; they point into the slots and palettes, not at copies. False means that this layer
// is left out, not that the whole figure fails.
bool Tmainrole::DressedLayer(std::int32_t layer, std::int32_t kind, std::int32_t part,
                             std::int32_t direction, std::int32_t frame, const AppearanceItems& items,
                             bool skipBody, bool equipment, const FrameInfo*& info,
                             std::span<const std::uint8_t>& pixels, const SetPalette*& palette) {
  if (layer == 0) {
    if (skipBody) return false;
    const std::int32_t slot = FindBodySlot(kind, part, direction, 0);
    if (slot < 0) return false;
    const BodySlot& body = body_.At(slot);
    pixels = body.Frame(frame);
    // Must come before the next line: nothing else here checks `frame` before it is used as an
    // index.
    if (pixels.empty()) return false;
    info = &body.info[static_cast<std::size_t>(frame)];
    palette = &body.palette;
    return true;
  }
  if (!equipment) return false;
  std::int32_t number = 0;
  // Besides the slot, the search yields `number`, which picks one palette within the set's palette
  // record. Both indexes are checked before use.
  const std::int32_t slot = FindEquipSlot(kind, part, direction, items[static_cast<std::size_t>(layer - 1)], number);
  if (slot < 0 || number < 0 || number >= kPalettesPerRecord) return false;
  const EquipSlot& set = equip_.At(slot);
  if (set.paletteRecord < 0 || set.paletteRecord >= static_cast<std::int32_t>(palettes_.size())) return false;
  pixels = set.Frame(frame);
  if (pixels.empty()) return false;
  info = &set.info[static_cast<std::size_t>(frame)];
  palette = &palettes_[static_cast<std::size_t>(set.paletteRecord)].palettes[static_cast<std::size_t>(number)];
  return true;
}

void Tmainrole::DrawDressedFigure(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture,
                                  bool skipBody, std::uint8_t shadowSwitch, bool equipment,
                                  std::uint8_t shadowMode, std::uint8_t drop) {
  DrawDressed(d, items, picture, skipBody, shadowSwitch, equipment, shadowMode, drop, false);
}

void Tmainrole::DrawDressedFigureSmall(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture,
                                       bool skipBody, std::uint8_t shadowSwitch, bool equipment,
                                       std::uint8_t shadowMode, std::uint8_t drop) {
  DrawDressed(d, items, picture, skipBody, shadowSwitch, equipment, shadowMode, drop, true);
}

// Works out the kind, part, position and direction once, then paints the shadow or mount, and last
// the layers, so that the figure covers what lies beneath it.
void Tmainrole::DrawDressed(const FigureDraw& d, AppearanceItems& items, Tqe_PlainPic& picture, bool skipBody,
                            std::uint8_t shadowSwitch, bool equipment, std::uint8_t shadowMode, std::uint8_t drop,
                            bool small) {
  std::int32_t kind = d.code;
  if (MapSpecialKind(kind)) {
    // Special kinds are drawn as ordinary figures: the items, the body and equipment switches, the
    // shadow settings and d.effect play no part. Part 7 is drawn as part 2.
    const FigureDraw figure{d.x, d.y, d.hoverTarget, kind, d.part == 7 ? 2 : d.part, d.direction, d.frameCounter, 0, 0};
    if (small) {
      DrawFigureSmall(figure, picture, 1, true, 0, 0);
    } else {
      DrawFigure(figure, picture, 1, true, 0, 0);
    }
    return;
  }
  if (!IsDressedKind(kind)) return;
  const std::int32_t part = AdjustedPart(kind, d.part);
  // For d.y = 100 and kind 4 this gives 100 - 56 + 9 = 53 at full size and 100 - 42 + 6 = 64 when
  // small.
  const std::int32_t y = d.y - (small ? 42 : 56) + Lift(kind, small);
  // A direction outside 0 to 7 falls back to 4.
  const std::int32_t direction = d.direction >= 0 && d.direction <= 7 ? d.direction : 4;
  const std::int32_t frame = d.frameCounter;
  ReplaceFirstItem(items);

  const auto drawShadowSet = [&](std::int32_t lower) {
    // The last argument selects the set: 1 for the shadow, 0 for the body.
    const std::int32_t slot = FindBodySlot(kind, part, direction, 1);
    if (slot < 0) return;
    const BodySlot& shadow = body_.At(slot);
    const std::span<const std::uint8_t> pixels = shadow.Frame(frame);
    if (pixels.empty()) return;
    const FrameInfo& info = shadow.info[static_cast<std::size_t>(frame)];
    // `lower` is added after scaling, so the drop is in screen pixels at both sizes.
    DrawSetFrame(&info, pixels, shadow.palette, d.x + Scaled(info.dx, small), y + Scaled(info.dy, small) + lower,
                 d.effect, 1, small, picture, d.hoverTarget);
  };
  const auto mount = [&](std::int32_t number, std::int32_t atY) {
    // The mount keeps one fixed pose; the figure's own part, direction and frame are not passed
    // on.
    DrawNpcFrame({d.x, atY, d.hoverTarget, kFirstMount + number, 4, 0, 0, d.effect, 0}, picture);
  };
  // The shadow modes mean different things at the two sizes: the drop is used by mode 5 here but
  // by mode 4 for small figures.
  if (shadowSwitch == 1 && !small) {
    if (shadowMode == 0 || shadowMode == 5) {
      drawShadowSet(shadowMode == 5 ? drop : 0);
    } else if (shadowMode >= 1 && shadowMode <= 3) {
      // Modes 1 to 3 give codes 66002 to 66004. With y = 53 and a body offset of -3 the mount is
      // drawn at 53 - 3 + 15 = 65.
      mount(shadowMode - 1, y + BodyFrameDy(kind, part, direction, frame) + 15);
    } else if (shadowMode == 4) {
      mount(0, y + 51);
    }
  } else if (shadowSwitch == 1) {
    if (shadowMode == 0 || shadowMode == 4) {
      drawShadowSet(shadowMode == 4 ? drop : 0);
    } else if (shadowMode == 1) {
      const std::int32_t dy = BodyFrameDy(kind, part, direction, frame);
      // The only reduced mount: the body's offset is scaled to match, and the fixed 15 is not
      // added.
      DrawNpcFrameSmall({d.x, y + 3 * dy / 4, d.hoverTarget, kFirstMount, 4, 0, 0, d.effect, 1}, picture);
    } else if (shadowMode == 2 || shadowMode == 3) {
      // Full-size mount frames under the reduced figure.
      mount(shadowMode - 1, y + BodyFrameDy(kind, part, direction, frame) + 15);
    }
  }
  for (const std::int32_t layer : LayerOrder(kind)) {
    const FrameInfo* info = nullptr;
    std::span<const std::uint8_t> pixels;
    const SetPalette* palette = nullptr;
    // A layer without a picture is skipped and the others are still painted.
    if (!DressedLayer(layer, kind, part, direction, frame, items, skipBody, equipment, info, pixels, palette))
      continue;
    DrawSetFrame(info, pixels, *palette, d.x + Scaled(info->dx, small), y + Scaled(info->dy, small), d.effect, 0,
                 small, picture, d.hoverTarget);
  }
}

// Paints straight to a screen surface at full size, with equipment always on and no shadow or
// mount. Position, part and layer order follow the same rules as DrawDressed, so a change there
// usually belongs here as well.
void Tmainrole::DrawDressedPreview(const FigureDraw& d, AppearanceItems& items, const SurfaceView& screen,
                                   const PixelRect& clip, bool skipBody) {
  std::int32_t kind = d.code;
  if (MapSpecialKind(kind)) {
    DrawFigurePreview({d.x, d.y, d.hoverTarget, kind, d.part == 7 ? 2 : d.part, d.direction, d.frameCounter, 0, 0},
                      screen, PixelRect{});
    return;
  }
  if (!IsDressedKind(kind)) return;
  const std::int32_t part = AdjustedPart(kind, d.part);
  const std::int32_t y = d.y - 56 + Lift(kind, false);
  const std::int32_t direction = d.direction >= 0 && d.direction <= 7 ? d.direction : 4;
  const std::int32_t frame = d.frameCounter;
  ReplaceFirstItem(items);
  for (const std::int32_t layer : LayerOrder(kind)) {
    const FrameInfo* info = nullptr;
    std::span<const std::uint8_t> pixels;
    const SetPalette* palette = nullptr;
    if (!DressedLayer(layer, kind, part, direction, frame, items, skipBody, true, info, pixels, palette))
      continue;
    PreviewSetFrame(info, pixels, *palette, d.x + info->dx, y + info->dy, d.effect, screen, clip);
  }
}

}  // namespace xv
