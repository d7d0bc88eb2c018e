// The activity message's (50) roaming event NPCs: where the NPCs 59000..59024 of the town and
// field maps stand (18), the presence of the NPCs 59005..59010 (19, 20), the counters of the
// counter NPCs of map 2885 (21) and the spot of the wandering NPC 60375 (92). The player table
// and the control bar keep what the server said, so the NPC rules can show the right NPCs when
// a map is entered; an NPC of the current map changes at once.
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterRoamingNpcSubCodes(SubCodeRouter& router);

}  // namespace xv
