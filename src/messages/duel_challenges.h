// The event message's (169) duel challenges: the invitations to a single (33) or team duel (35)
// asked in the timed question window, and the outcomes of the own challenge (34, 36), which end
// the waiting question the command menu opened.
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterDuelChallengeSubCodes(SubCodeRouter& router);

}  // namespace xv
