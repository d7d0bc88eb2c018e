// Message 180, the organisation halls' family: the first body byte is the sub-code, the rest goes
// to the handler its feature registers (the hall cabinets list into the bank's storage list).
#pragma once

#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

// The name of hall 1..8, empty for any other number.
std::string_view OrgHallName(int hall);
void HandleOrgHallMessage(Tqe_StageCtrl& ctrl, std::string_view body);
SubCodeRouter& OrgHallRouter();
// Message 180 into the dispatcher's table with the bid rows; the housing feature adds the
// building, cabinet and layout rows (RegisterHallRows).
void RegisterOrgHallHandler();

}  // namespace xv
