// Server message 26: the short answer to many unrelated requests (mail, escort, organisation
// commands, weddings, word-lottery tickets, crafting), a fixed notice per sub-code and, for
// some, a small state change.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

// Sub-codes 3..106; the others, and an empty body, change nothing.
void HandleResultNotice(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterResultNoticeHandler();

}  // namespace xv
