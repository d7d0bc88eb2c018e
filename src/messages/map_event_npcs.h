// The event message's (169) switches of map-event NPCs: the four-map event's gates (100), the
// event counters of the control bar (102, 103), the seven-stage event of map 2806 (174) and the
// six single event NPCs whose state the command menu keeps (183, 185, 198, 203, 205, 213).
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterMapEventSubCodes(SubCodeRouter& router);

}  // namespace xv
