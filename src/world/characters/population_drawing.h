// The map view's drawing of the population: each draw-list entry by its class, and the overlay
// passes over the frame's list (the men's status icons, bubbles, effects, names and crossed
// swords, then the NPCs' names, bubbles and shouts). The scene installs both as the view's links.
#pragma once

namespace xv {

class Tqe_MapCtrl;
struct TDrawItem;

void DrawPopulationObject(Tqe_MapCtrl& view, const TDrawItem& item);
void DrawPopulationOverlays(Tqe_MapCtrl& view);

}  // namespace xv
