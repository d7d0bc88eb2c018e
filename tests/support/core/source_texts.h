// Every constant game text of the checkout: the UTF-8 literals that the program turns into GBK
// ("…"_gbk, GbkString<"…">) and those the sample data and the play server turn at run time
// (Gbk("…")), read from the source files under src/ and tools/, each with where it stands and
// its GBK bytes.
#pragma once

#include <string>
#include <vector>

namespace xv::test {

struct SourceText {
  std::string where;  // "src/…/file.cpp:LINE"
  std::string utf8;   // the literal's text, escapes resolved
  std::string gbk;    // the same through code page 936
};

std::vector<SourceText> ConstantGameTexts();

}  // namespace xv::test
