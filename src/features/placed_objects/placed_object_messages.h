// The placed objects' and the barbecue's sub-codes of the mini-game message (184): campfires
// (20..25), the barbecue (26..31), sand castles (91..95) and the wish objects (162, 163).
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterPlacedObjectSubCodes(SubCodeRouter& router);

}  // namespace xv
