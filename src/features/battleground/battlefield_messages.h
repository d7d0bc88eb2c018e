// Server message 252, the battleground mode: its first byte a subcommand, the rest read by one
// checked table of subcommands (roster and player records, battle start and fighters, field
// actions, ground items, field effects and cooldowns).
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// The handler of message 252. A field past the payload's end, or a number outside its table,
// ends the message (RangeError); what was applied before it stays.
void HandleBattlefieldMessage(Tqe_StageCtrl& ctrl, std::string_view body);
// 252 into the dispatcher's table.
void RegisterBattlefieldHandler();

// The battle start of battle kind 19 with the battle number, as if the server had sent its 209.
void StartBattlefieldBattle(Tqe_StageCtrl& ctrl, std::int32_t battleNumber);
// Side-1 slot 0 (the own fighter) or 1..249 of the running battle made from player record
// 1..14. A record outside 1..14, a hero outside 1..51 or a slot outside 0..249 raises RangeError.
void MakeBattlefieldFighter(int record, int slot);

// Subcommand numbers the table knows (for the tests and the fuzz target): 2..54.
bool BattlefieldSubcommandKnown(std::uint8_t sub);

}  // namespace xv
