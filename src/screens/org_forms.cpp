#include "screens/org_forms.h"

#include <memory>
#include <string>

#include "core/xv_log.h"
#include "ui/qe_menu_handler.h"

namespace xv {
namespace {

template <class Form>
std::unique_ptr<Form>& OrgFormInstance() {
  static std::unique_ptr<Form> instance;
  return instance;
}

template <class Form>
void DestroyOrgForm() {
  std::unique_ptr<Form>& instance = OrgFormInstance<Form>();
  if (!instance) return;
  if (Tqe_MenuHandler* handler = MenuHandler()) handler->RemoveWindow(instance.get());
  instance.reset();
}

template <class Form>
std::string_view OrgFormName();
template <>
std::string_view OrgFormName<Tqe_AskJoinOrgForm>() { return "organisation invitation"; }
template <>
std::string_view OrgFormName<Tqe_ViewOrgRankForm>() { return "organisation grades"; }
template <>
std::string_view OrgFormName<Tqe_OrgRuleForm>() { return "organisation rules"; }
template <>
std::string_view OrgFormName<Tqe_OrgManOnLine>() { return "organisation members on line"; }

template <class Form>
void LogOpenedOnce() {
  static bool logged = false;
  if (logged) return;
  logged = true;
  LogInfo(std::string(OrgFormName<Form>()) + " window opened; the organisation windows are not built yet");
}

constexpr std::string_view kInviterSeparator = "@#@";

}  // namespace

void Tqe_AskJoinOrgForm::SetText(std::string_view text) {
  const std::size_t at = text.find(kInviterSeparator);
  Inviter = Bytes(text.substr(0, at));
  Record = at == std::string_view::npos ? Bytes() : Bytes(text.substr(at + kInviterSeparator.size()));
}

template <class Form>
Form* OrgForm() {
  return OrgFormInstance<Form>().get();
}

template <class Form>
Form& OpenOrgForm() {
  std::unique_ptr<Form>& instance = OrgFormInstance<Form>();
  if (!instance) instance = std::make_unique<Form>();
  if (Tqe_MenuHandler* handler = MenuHandler()) {
    handler->AddWindow(instance.get());
    handler->SetFocusControl(instance.get());
    handler->SetModal(true, instance.get());
  }
  LogOpenedOnce<Form>();
  return *instance;
}

#define XV_ORG_FORM(Form)              \
  template Form* OrgForm<Form>();      \
  template Form& OpenOrgForm<Form>();
XV_ORG_FORM(Tqe_AskJoinOrgForm)
XV_ORG_FORM(Tqe_ViewOrgRankForm)
XV_ORG_FORM(Tqe_OrgRuleForm)
XV_ORG_FORM(Tqe_OrgManOnLine)
#undef XV_ORG_FORM

void DestroyOrgForms() {
  DestroyOrgForm<Tqe_AskJoinOrgForm>();
  DestroyOrgForm<Tqe_ViewOrgRankForm>();
  DestroyOrgForm<Tqe_OrgRuleForm>();
  DestroyOrgForm<Tqe_OrgManOnLine>();
}

}  // namespace xv
