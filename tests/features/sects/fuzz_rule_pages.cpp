// The rule pages' file and an example text from arbitrary bytes: every page keeps its fields
// within their sizes and the example splits into its four parts without reading past the text.
#include <cstdint>
#include <string_view>

#include "features/sects/rule_pages.h"
#include "support/fuzz_target.h"

XV_FUZZ_TARGET(fuzz_rule_pages) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto pages = xv::ParseRulePages(bytes);
  if (pages.size() * xv::RulePage::kBytes > size) __builtin_trap();
  for (const xv::RulePage& page : pages) {
    if (page.text.size() > xv::RulePage::kBytes) __builtin_trap();
    std::size_t parts = 0;
    for (const xv::Bytes& part : xv::SplitExampleParts(page.example)) parts += part.size();
    if (parts > page.example.size()) __builtin_trap();
  }
  std::size_t parts = 0;
  for (const xv::Bytes& part : xv::SplitExampleParts(bytes)) parts += part.size();
  if (parts > size) __builtin_trap();
  return 0;
}
