// The event message's (169) changes to a running battle's field: the two camps' scores (32) and
// the damage to the hall's objects in a hall siege (73, 32-bit hit points), and the items lying
// on the field (48 placed, 49 taken).
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterContestFieldSubCodes(SubCodeRouter& router);

}  // namespace xv
