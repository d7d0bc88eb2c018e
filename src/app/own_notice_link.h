// The own notices' and celebration messages' ports filled with what the game has of the windows
// they reach: the martial-art names of the catalogue, the self-practice window's lists, the
// rebirth window, the top-ten board and the character fireworks.
#pragma once

namespace xv {

void ConnectOwnNoticeWindows();

}  // namespace xv
