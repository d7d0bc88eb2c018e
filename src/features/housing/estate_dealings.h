// The land and house dealings of the estate message (188): the answers to buying, building,
// selling, renting, authorising, signs, doors, taxes and loans (sub-codes 1..15, 32, 35..37),
// two of which bring another player's offer to accept or refuse.
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterEstateDealingSubCodes(SubCodeRouter& router);

}  // namespace xv
