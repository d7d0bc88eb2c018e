// The local checks of the login and set-passwords screens: what the login screen refuses before
// it connects, and which error picture the set-passwords screen shows.
#pragma once

#include <optional>
#include <string_view>

namespace xv {

// The refusal text for the upper-cased account and password, or nothing when both may be sent:
// empty account, account under 4 bytes, empty password, password under 5 bytes, in that order.
std::optional<std::string_view> LoginRefusal(std::string_view account, std::string_view password);

// A password the set-passwords screen accepts: 6..10 printable bytes.
bool FitsPasswordRule(std::string_view text);

enum class DarkCodeError { None, PasswordsDiffer, SecondPasswordsDiffer, PasswordScope, SecondPasswordScope };

// The first fault of the four upper-cased inputs (password, again, second password, again).
DarkCodeError CheckNewPasswords(std::string_view password, std::string_view passwordAgain,
                                std::string_view second, std::string_view secondAgain);

// The error picture's name; nothing for None.
std::string_view DarkCodeErrorPicture(DarkCodeError error, bool simplified);

}  // namespace xv
