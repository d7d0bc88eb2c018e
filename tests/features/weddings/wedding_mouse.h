// Mouse input for the wedding window tests, through the window manager's input operations: kept
// apart because the input dispatch's scene kinds share names with the scene's.
#pragma once

namespace xv::test {

// A left click at a screen point a second after the last one, then the frame's show and hide
// queues.
void WeddingMouseClick(int x, int y);
// A left press at one point, a move and the release at the other, then the frame's queues.
void WeddingMouseDrag(int x0, int y0, int x1, int y1);

}  // namespace xv::test
