#include "messages/family_wiring.h"

#include <random>

#include "messages/activity_message.h"
#include "messages/family_ports.h"
#include "messages/notice_message.h"
#include "messages/org_messages.h"
#include "messages/party_messages.h"
#include "messages/result_notice.h"
#include "screens/shared_dialogs.h"
#include "ui/game_clock.h"

namespace xv {

void ConnectFamilyPorts() {
  FamilyPorts& ports = Ports();
  ports.nowMs = [] { return GameTickMs(); };
  ports.random = [](int bound) {
    static std::mt19937 engine{std::random_device{}()};
    if (bound <= 1) return 0;
    return std::uniform_int_distribution<int>(0, bound - 1)(engine);
  };
  ports.askYesNo = [](std::string_view text, std::int32_t tag, int left, int top, FamilyAnswer answer) {
    Tqe_OKCancelForm* dialog = OKCancelForm();
    if (dialog == nullptr) return;
    if (left >= 0) dialog->SetLeft(left);
    if (top >= 0) dialog->SetTop(top);
    dialog->AskWithTag(text, tag, std::move(answer));
  };
  ports.askTimed = [](std::int32_t tag, std::string_view text, int seconds, int cancelLeft, FamilyAnswer answer) {
    TOds_OKCancelForm* dialog = OdsOKCancelForm();
    if (dialog == nullptr) return;
    if (dialog->CancelButton != nullptr) dialog->CancelButton->SetLeft(cancelLeft);
    dialog->AskTimed(tag, text, seconds, std::move(answer));
  };
  ports.serviceListShown = [] { return OdsForm() != nullptr && OdsForm()->Visible; };
  ports.closeServiceList = [] {
    if (TOds_Form* list = OdsForm()) list->CloseList();
  };
}

void RegisterFamilyHandlers() {
  RegisterNoticeHandlers();
  RegisterResultNoticeHandler();
  RegisterPartyHandlers();
  RegisterOrgHandlers();
  RegisterActivitySubCodes();
}

}  // namespace xv
