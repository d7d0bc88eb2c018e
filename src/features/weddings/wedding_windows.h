// The wedding windows put behind the wedding message's ports.
#pragma once

namespace xv {

void ConnectWeddingWindows();
// Every wedding window closed and freed (a new world, or a test's end).
void CloseWeddingWindows();

}  // namespace xv
