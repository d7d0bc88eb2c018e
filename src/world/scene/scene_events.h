// The server's scene-event messages and the event pack's link to the scene controller: message
// 125 (the effects granted to a fired event) and 185 (NPC objects the server places).
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Message 125: the event id, then 16-bit effect indices; an empty reply lets the object's next
// events try. An index that names no loaded effect drops the message (RangeError).
void HandleSceneEffects(Tqe_StageCtrl& ctrl, std::string_view body);
// The event pack's rows 41..44 of message 185: the sub-code, then the body; sub-code 41 adds an
// NPC object.
void HandleEventPackService(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterSceneEventHandlers();


}  // namespace xv
