// The world clicks that set out a placed object (camp fire, pumpkin, peace tree, snowman, sand
// castle): the cells around the point, the spacing to other placed objects and the own man's
// reach, then the request; and what the cursor and the hot-key slot do afterwards.
#pragma once

#include <cstdint>

namespace xv {

enum class PlacedPick : std::uint8_t { CampFire, Pumpkin, PeaceTree, Snowman, SandCastle };

// A map point: refused with the object's notice, or sent (0x98 0x10 for the fire, 0x5A else).
// True when sent.
bool PlaceAtMapPoint(PlacedPick what, std::int32_t mapX, std::int32_t mapY);
// The armed actions: the mouse position held by the window manager plus the map's origin.
void OnPickFirePoint();
void OnPickPumpkinPoint();
void OnPickTreePoint();
// The roast meat's click is the camp fire's own (its click handling); the point does nothing.
inline void OnPickRoastPoint() {}
// The cursor's own placing of kinds 59 and 102, at a screen point.
void PlaceSnowman(std::int32_t screenX, std::int32_t screenY);
void PlaceSandCastle(std::int32_t screenX, std::int32_t screenY);

}  // namespace xv
