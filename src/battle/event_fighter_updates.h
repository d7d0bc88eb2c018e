// The event message's (169) changes of fighters during a grid battle: item effects with a
// running time, inner force, hit points of both sides, poisoning and two effect animations.
#pragma once

namespace xv {

class SubCodeRouter;

// Sub-codes 28..31, 40..43 and 45 into the event table.
void RegisterEventFighterSubCodes(SubCodeRouter& router);

}  // namespace xv
