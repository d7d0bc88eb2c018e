// The placed objects on the map view: their pictures, their animation steps, their drawing in
// the depth-ordered pass and the overlay pass, the mouse-over label and the campfires' and the
// wish tree's night glow in the light picture.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

struct ItemNpc;
class HitObject;
class TOds_ItemNpcManager;
class Tqe_MapCtrl;
class Tqe_PlainPic;
class Tqe_MemSur;
class Tqe_Mem8bit;
struct PixelRect;

// Loads the kind's pictures unless they are loaded: kind 1 the fires and grill items, 3 the
// wish tree, its lights and snowmen, 6 the castles and their effect strips, 21 the trees, fish,
// ores and seeds, 22 the stall bodies and sign board. A missing entry leaves its picture empty.
// Freed by FreeItemNpcPictures.
void LoadItemNpcPictures(std::uint8_t kind);
void FreeItemNpcPictures();
// A loaded picture by its entry name; null when not loaded or empty.
const Tqe_Mem8bit* ItemNpcPicture(std::string_view name);

// One animation check at frame tick `now`. The wish tree's lights and the castle's end need the
// manager; true when the item is to be removed (a castle whose finishing effect ended).
bool AnimateItemNpc(ItemNpc& item, std::uint32_t now, TOds_ItemNpcManager* manager = nullptr);

// Where a frame draws the placed objects: the back picture, the light picture for the night
// glow (none: no glow), whether it is night, whether the own man is on the scene's map and the
// mouse's screen point for hovering.
struct ItemNpcCanvas {
  Tqe_PlainPic& out;
  Tqe_PlainPic* light = nullptr;
  bool night = false;
  bool ownOnMap = true;
  std::int32_t mouseX = -1, mouseY = -1;
};

// The body at the view origin; a drawn opaque pixel under the mouse makes the item hovered.
void DrawItemNpc(const ItemNpc& item, std::int32_t originX, std::int32_t originY, const ItemNpcCanvas& canvas);
// After every object: the castle's floating number and effect, the tree's lights, the stall's
// sign line (`lights` are the lit light numbers, `now` the frame tick).
void DrawItemNpcOverlay(ItemNpc& item, std::int32_t originX, std::int32_t originY, Tqe_PlainPic& out,
                        const TOds_ItemNpcManager& manager, std::uint32_t now);
// The mouse-over label of the hovered item.
void DrawItemNpcLabel(const ItemNpc& item, std::int32_t originX, std::int32_t originY);

// Merges night-glow mask `size` (1..4; 0 nothing), second frame when `frame` is odd, centred on
// screen point (x, y) into the 800 x 600 light picture by per-pixel maximum.
void AddNightGlow(Tqe_PlainPic& light, std::uint8_t size, std::uint16_t frame, std::int32_t x, std::int32_t y);
// A rectangle of a picture added (saturating, key colour left out) at screen (x, y), clipped to
// the 800 x 490 world area.
void DrawGlowRect(Tqe_PlainPic& out, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y, const PixelRect& rect);
// The non-key pixels of a rectangle of a picture onto the back surface (the windows' and the
// overlays' layer) with the rectangle's top-left at (x, y), clipped to the surface.
void CopyKeyedToBackSurface(const Tqe_MemSur& picture, const PixelRect& rect, std::int32_t x, std::int32_t y);
// A whole picture colour-keyed at screen (x, y), clipped to 800 x 600.
void DrawKeyedPicture(Tqe_PlainPic& out, const Tqe_MemSur& picture, std::int32_t x, std::int32_t y);

// The double-hours of the night, when campfires glow.
bool NightDoubleHour(std::uint8_t doubleHour);

// Every item whose anchor lies within 150 pixels around the view, keyed by its anchor.
void AddItemNpcsToDrawList(Tqe_MapCtrl& view);

// The manager's frame step: every item animated (a castle whose effect ended removed), the
// campfire cursor back to its plain kind when no item is hovered, and the barbecue closed when
// its campfire went.
void TickItemNpcs(TOds_ItemNpcManager& manager, std::uint32_t now, const HitObject* hovered);

// The manager's items join the map view's frame (bodies, overlays, the hovered label), the scene
// tick animates them, and a map change frees the manager with its pictures.
void InstallItemNpcDrawing();

}  // namespace xv
