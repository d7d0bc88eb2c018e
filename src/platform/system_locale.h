// The system locale as the environment names it, and the code page in which this platform
// hands typed text to the game: BIG5 under a traditional Chinese locale, GBK everywhere else.
#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

namespace xv::platform {

// LC_ALL, else LC_CTYPE, else LANG (an empty value counts as unset); empty when none is set.
std::string SystemLocaleName();
// zh_TW, zh_HK and zh_MO with any code set or modifier ("zh_TW.UTF-8", "zh-HK.BIG5-HKSCS@x").
bool IsTraditionalChineseLocale(std::string_view localeName);
// Read afresh at each call, so the answer always matches the text TypedTextBytes delivers.
CodePage TypedTextCodePage();
// Typed UTF-8 text as the bytes of TypedTextCodePage(); characters it lacks become '?'.
std::string TypedTextBytes(std::string_view utf8);

}  // namespace xv::platform
