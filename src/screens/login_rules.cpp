/*
 * Checks typed accounts and passwords and reports the first check that fails, as a text or as an
 * error code that DarkCodeErrorPicture turns into a picture name. Lengths count bytes, so a
 * double-byte character counts as two.
 */
#include "screens/login_rules.h"

#include "core/gbk_text.h"
#include "screens/typed_text_rules.h"

namespace xv {

using namespace xv::literals;

std::optional<std::string_view> LoginRefusal(std::string_view account, std::string_view password) {
  constexpr std::string_view kTooSimple = "账号或密码太简单,请重新输入"_gbk;
  if (account.empty()) return "账号未填写"_gbk;
  // Two double-byte characters make 4 bytes and pass; "abc" is refused.
  if (account.size() < 4) return kTooSimple;
  if (password.empty()) return "密码未填写"_gbk;
  if (password.size() < 5) return kTooSimple;
  return std::nullopt;
}

bool FitsPasswordRule(std::string_view text) {
  return text.size() >= 6 && text.size() <= 10 && IsPrintableGbkText(text);
}

DarkCodeError CheckNewPasswords(std::string_view password, std::string_view passwordAgain,
                                std::string_view second, std::string_view secondAgain) {
  // Both pairs are compared before either length is tested: "abc" against "abd" gives
  // PasswordsDiffer, although both are also too short for PasswordScope.
  if (password != passwordAgain) return DarkCodeError::PasswordsDiffer;
  if (second != secondAgain) return DarkCodeError::SecondPasswordsDiffer;
  if (!FitsPasswordRule(password)) return DarkCodeError::PasswordScope;
  if (!FitsPasswordRule(second)) return DarkCodeError::SecondPasswordScope;
  return DarkCodeError::None;
}

std::string_view DarkCodeErrorPicture(DarkCodeError error, bool simplified) {
  switch (error) {
    case DarkCodeError::PasswordsDiffer: return simplified ? "pserrs" : "pserr";
    case DarkCodeError::SecondPasswordsDiffer: return simplified ? "dpserrs" : "dpserr";
    case DarkCodeError::PasswordScope: return simplified ? "psscopes" : "psscope";
    case DarkCodeError::SecondPasswordScope: return simplified ? "dpsscops" : "dpsscope";
    case DarkCodeError::None: break;
  }
  return {};
}

}  // namespace xv
