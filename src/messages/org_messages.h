// The organisation replies (messages 78..92): recommendations, founding, the leader's hand-over,
// grades, money, titles, joining, expulsion and leaving, the recall vote and succession, and the
// four organisation windows. A player's name is his player entry's; an unlisted player has none.
// Every body is read whole before anything changes, so a short one (RangeError) changes nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/byte_string.h"

namespace xv {

class Tqe_StageCtrl;

void HandleRecommendation(Tqe_StageCtrl& ctrl, std::string_view body);    // 78
void HandleOrgFounded(Tqe_StageCtrl& ctrl, std::string_view body);        // 79
void HandleLeaderHandOver(Tqe_StageCtrl& ctrl, std::string_view body);    // 80
void HandleGradeChange(Tqe_StageCtrl& ctrl, std::string_view body);       // 81
void HandleMoneyLeft(Tqe_StageCtrl& ctrl, std::string_view body);         // 82
void HandleTitleGranted(Tqe_StageCtrl& ctrl, std::string_view body);      // 83
void HandleOrgInvitation(Tqe_StageCtrl& ctrl, std::string_view body);     // 84
void HandleJoinAnswer(Tqe_StageCtrl& ctrl, std::string_view body);        // 85
void HandleExpulsion(Tqe_StageCtrl& ctrl, std::string_view body);         // 86
void HandleMemberLeftOrg(Tqe_StageCtrl& ctrl, std::string_view body);     // 87
void HandleGradeWindow(Tqe_StageCtrl& ctrl, std::string_view body);       // 88
void HandleRuleWindow(Tqe_StageCtrl& ctrl, std::string_view body);        // 89
// Sub-codes 1 and 2: the own vote's notices; sub-code 3: seven attribute bytes for the new
// character, taken only while the new-character screen exists, which reloads its points.
void HandleRecallVote(Tqe_StageCtrl& ctrl, std::string_view body);        // 90
void HandleRecallSuccession(Tqe_StageCtrl& ctrl, std::string_view body);  // 91
void HandleOnlineMembers(Tqe_StageCtrl& ctrl, std::string_view body);     // 92
// 173/11..15 and 17 (the whole body, the sub-code first): the merge question (only with the
// settings' option 73 on), the merge notices, and a merge done (the merged organisation removed,
// its known players moved to the kept one).
void HandleOrgMerge(std::string_view body);
// The merge question's answer: yes asks for the password, no refuses (0x4F 6).
void OnOrgMergeAnswer(bool ok);
// The password prompt's answer: accepted with the password as typed (0x4F 5), else refused; the
// typed text is wiped once queued.
void OnOrgMergePassword(bool entered, const Bytes& text);
// A player disbanded an organisation: it is removed and its known players leave it. A negative
// player id changes nothing.
void HandleOrgDisband(Tqe_StageCtrl& ctrl, std::string_view body);  // 133
// What the rank window reads of the sea headquarters above: the holy beast's marker, -1 until the
// headquarters has sent its record (unset: -1).
struct OrgWindowPorts {
  std::function<std::int32_t()> holyBeastMarker;
};
OrgWindowPorts& OrgWindowPortSet();
// Also fills the wedding family's `orgRequest` port with HandleOrgMerge.
void RegisterOrgHandlers();

}  // namespace xv
