// The poison traps of a grid battle (message 183, 52..55): traps laid on cells for their side,
// taken away, and the player who stepped on one; and the escort robbery's no-flee mark.
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// Records of item id (int16), x, y (bytes) to the end; a coordinate above 250 or a cut record
// ends the message, the records before stay. Without a battle they are ignored.
void PlaceBattleTraps(Tqe_StageCtrl& ctrl, std::string_view body);
void RemoveBattleTraps(Tqe_StageCtrl& ctrl, std::string_view body);
// Character id (int32): a known player's name with "踩到蛊毒地雷", and the fighter's trap mark.
void ReportTrapVictim(Tqe_StageCtrl& ctrl, std::string_view body);
// Nothing outside a battle.
void MarkBattleNoFlee();
void RegisterBattleTrapSubCodes(SubCodeRouter& companions);

}  // namespace xv
