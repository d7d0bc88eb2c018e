// Simplified and traditional Chinese characters mapped into each other (OpenCC, Taiwan forms
// since BIG5 is Taiwan's code page), on UTF-8 text; phrases are mapped as phrases.
#pragma once

#include <string>
#include <string_view>

namespace xv::platform {

// Both return the text unchanged when OpenCC or its data cannot be loaded.
std::string ToSimplifiedChinese(std::string_view utf8);
std::string ToTraditionalChinese(std::string_view utf8);

}  // namespace xv::platform
