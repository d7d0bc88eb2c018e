// The placed objects on the map view: their pictures, their animation steps, their drawing in
// the depth-ordered pass and the campfires' night glow in the light picture.
#pragma once

#include <cstdint>

namespace xv {

struct ItemNpc;
class Tqe_MapCtrl;
class Tqe_PlainPic;

// Loads the kind's pictures (kind 1: the fires and grill items of "pic\ItemNpc1.mrg") unless
// they are loaded; a missing entry leaves its picture empty. Freed by FreeItemNpcPictures.
void LoadItemNpcPictures(std::uint8_t kind);
void FreeItemNpcPictures();

// One animation check at frame tick `now`; campfires step both frames after their interval.
void AnimateItemNpc(ItemNpc& item, std::uint32_t now);

// The body at the view origin onto `out`; `night` adds a lit campfire's glow to `light`.
void DrawItemNpc(const ItemNpc& item, std::int32_t originX, std::int32_t originY, Tqe_PlainPic& out,
                 Tqe_PlainPic* light, bool night);

// Merges night-glow mask `size` (1..4; 0 nothing), second frame when `frame` is odd, centred on
// screen point (x, y) into the 800 x 600 light picture by per-pixel maximum.
void AddNightGlow(Tqe_PlainPic& light, std::uint8_t size, std::uint16_t frame, std::int32_t x, std::int32_t y);

// The double-hours of the night, when campfires glow.
bool NightDoubleHour(std::uint8_t doubleHour);

// Every item whose anchor lies within 150 pixels around the view, keyed by its anchor.
void AddItemNpcsToDrawList(Tqe_MapCtrl& view);

// The manager's items join the map view's frame and the scene tick animates them.
void InstallItemNpcDrawing();

}  // namespace xv
