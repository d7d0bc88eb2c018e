// Code pages 936 (GBK) and 950 (BIG5) to and from UTF-8 and UTF-16, through iconv.
// Conversions never fail: bytes that do not decode become U+FFFD, characters that do not encode '?'.
#pragma once

#include <string>
#include <string_view>

namespace xv::platform {

enum class CodePage { Gbk = 936, Big5 = 950 };

std::string CodePageToUtf8(std::string_view bytes, CodePage cp);
std::string Utf8ToCodePage(std::string_view utf8, CodePage cp);
std::u16string CodePageToUtf16(std::string_view bytes, CodePage cp);
std::string Utf16ToCodePage(std::u16string_view text, CodePage cp);

inline std::string GbkToUtf8(std::string_view gbk) { return CodePageToUtf8(gbk, CodePage::Gbk); }
inline std::string Utf8ToGbk(std::string_view utf8) { return Utf8ToCodePage(utf8, CodePage::Gbk); }

}  // namespace xv::platform
