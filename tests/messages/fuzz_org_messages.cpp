// Arbitrary bodies for the organisation replies 78..92, the merge messages (173/11..17 but 16) and
// the disbanding (133), one world kept across inputs: the first
// byte chooses the handler, the rest is its body; a body is handled or refused with the game's
// error, and nothing may read past it.
#include <array>

#include "messages/handler_fuzz_world.h"
#include "messages/org_messages.h"
#include "support/fuzz_target.h"

namespace {

void MergeBody(xv::Tqe_StageCtrl&, std::string_view body) { xv::HandleOrgMerge(body); }

constexpr std::array<xv::fuzz::Handler, 17> kOrgHandlers = {
    xv::HandleRecommendation, xv::HandleOrgFounded,   xv::HandleLeaderHandOver, xv::HandleGradeChange,
    xv::HandleMoneyLeft,      xv::HandleTitleGranted, xv::HandleOrgInvitation,  xv::HandleJoinAnswer,
    xv::HandleExpulsion,      xv::HandleMemberLeftOrg, xv::HandleGradeWindow,   xv::HandleRuleWindow,
    xv::HandleRecallVote,     xv::HandleRecallSuccession, xv::HandleOnlineMembers, xv::HandleOrgDisband,
    MergeBody};

}  // namespace

XV_FUZZ_TARGET(fuzz_org_messages) { return xv::fuzz::RunHandlerInput(kOrgHandlers, data, size); }
