// Start-up of the message families: their handlers into the dispatcher's table, their ports to
// the shared question windows, the service list and the frame clock.
#pragma once

namespace xv {

void ConnectFamilyPorts();
void RegisterFamilyHandlers();

}  // namespace xv
