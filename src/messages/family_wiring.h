// Start-up of the message families: their handlers into the dispatcher's table, their ports to
// the shared question windows, the service list and the frame clock.
#pragma once

namespace xv {

void ConnectFamilyPorts();
// What the stage controller's prompt answers reach: the shared text prompt, the command menu and
// the own character's items (part of ConnectFamilyPorts).
void ConnectPromptAnswerPorts();
void RegisterFamilyHandlers();

}  // namespace xv
