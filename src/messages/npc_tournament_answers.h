// The event message's (169) NPC tournament answers: sign-up and deletion results (12, 13), the
// tournament window's views (14..19) and season count (20), and the contest role table of the
// hero-role choice (21, 22, 24) with the refusal of a taken role (23).
#pragma once

#include <string_view>

#include "core/byte_string.h"

namespace xv {

class SubCodeRouter;

void RegisterNpcTournamentSubCodes(SubCodeRouter& router);
// The name of hero role 1..36 of the NPC tournament (another number as its decimal text).
Bytes HeroRoleName(int role);

}  // namespace xv
