// Message 172: sub-code 1 is the game master's player information; every other sub-code, the
// sub-code byte included, goes to HandleHorseAndSharkMessage, whose table the features fill
// (horses, the pet shark, the arena, the mall's featured items, the trade window's chips).
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The whole body (the sub-code first): the sub-code's handler gets the rest.
void HandleHorseAndSharkMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& HorseSharkRouter();
// Message 172 into the dispatcher's table.
void RegisterPlayerInfoHandler();

}  // namespace xv
