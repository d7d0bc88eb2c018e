// The activity messages (50) that change a running battle: sect-skill timers and gauge, the
// own character's timed state, fighter marks and special states, the sleep display; and the
// answers to the timed duel invitations, which reply to the server.
#pragma once

#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// Sub-codes 3..11; the sub-code stays at the front of the body. 3..9 come only while a battle
// runs, 10 and 11 also outside one.
void RecvBattleActivityMessage(Tqe_StageCtrl& ctrl, std::string_view body);
// Activity sub-codes 84, 87 and 88 (body after the sub-code); nothing outside a battle.
void HandleFighterMarks(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleFighterStates(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleSleepDisplay(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterBattleActivitySubCodes(SubCodeRouter& router);

// The duel invitation of the events (a single or team duel by the command menu's duel kind)
// and the single-duel invitation of the notices. On some maps, and for a merchant asked by
// himself, a yes is sent as a no.
void AnswerDuelInvitation(bool answer, std::int32_t tag);
void AnswerSingleDuelInvitation(bool answer, std::int32_t tag);

}  // namespace xv
