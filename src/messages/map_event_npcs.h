// The event message's (169) switches of map-event NPCs: the four-map event's gates and looks
// (100), NPCs placed, removed and marked in use by the server (101, 104), the two roaming NPCs
// (112), the event counters and marks of the control bar (102, 103, 173), the seven-stage event
// of map 2806 (174) and the six single event NPCs whose state the command menu keeps (183, 185,
// 198, 203, 205, 213).
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterMapEventSubCodes(SubCodeRouter& router);
// Sub-code 183's switch: the offering event runs (the treasure map then offers to make the
// offering at its spot instead of digging).
bool OfferingEventOn();

}  // namespace xv
