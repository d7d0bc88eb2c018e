/*
 * Picks the code page for typed text from the environment's locale name: the name is found, its
 * language and territory are tested, and the text is converted accordingly.
 */
#include "platform/system_locale.h"

#include <cstdlib>

namespace xv::platform {
namespace {

// Folds ASCII letters only, so the result does not depend on the C library's locale.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string SystemLocaleName() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

bool IsTraditionalChineseLocale(std::string_view localeName) {
  // language[_territory][.codeset][@modifier]; "zh-TW" is accepted as well.
  const std::string_view base = localeName.substr(0, localeName.find_first_of(".@"));
  const std::size_t sep = base.find_first_of("_-");
  // A bare "zh" has no territory and so counts as not traditional.
  if (sep == std::string_view::npos || !EqualsIgnoringCase(base.substr(0, sep), "zh")) return false;
  // "zh_TW.UTF-8" is cut to "zh_TW"; the separator is at 2, leaving "TW".
  const std::string_view territory = base.substr(sep + 1);
  return EqualsIgnoringCase(territory, "TW") || EqualsIgnoringCase(territory, "HK") ||
         EqualsIgnoringCase(territory, "MO");
}

CodePage TypedTextCodePage() {
  return IsTraditionalChineseLocale(SystemLocaleName()) ? CodePage::Big5 : CodePage::Gbk;
}

std::string TypedTextBytes(std::string_view utf8) { return Utf8ToCodePage(utf8, TypedTextCodePage()); }

}  // namespace xv::platform
