// The window manager's pop-up step told which pop-ups keep rules of their own: the text-entry
// dialog's and the crew-duty window's look-up lists with their scroll parts, and the match list.
#pragma once

namespace xv::app {

void ConnectPopupPresses();

}  // namespace xv::app
