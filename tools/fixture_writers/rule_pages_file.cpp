/*
 * Fills a zeroed page at fixed offsets and joins the pages behind a count that a caller may set
 * apart from their number.
 */
#include "fixture_writers/rule_pages_file.h"

#include <algorithm>

#include "fixture_writers/body_writer.h"

namespace xv::fixture {
namespace {

constexpr std::size_t kPageBytes = 1799, kRoom = 256;

// At most 255 bytes are copied, so the length fits its single byte.
void PutShort(Bytes& page, std::size_t at, std::string_view utf8) {
  const Bytes gbk = Gbk(utf8);
  const std::size_t n = std::min(gbk.size(), kRoom - 1);
  page[at] = static_cast<char>(n);
  page.replace(at + 1, n, gbk.substr(0, n));
}

}  // namespace

Bytes RulePageRecord(const RulePageSpec& spec) {
  Bytes page(kPageBytes, '\0');
  PutShort(page, 1, spec.text);
  // Five texts at 257, 513 ... 1281 end just before the targets at 1537; further choices are
  // dropped.
  for (std::size_t c = 0; c < spec.choices.size() && c < 5; ++c) {
    PutShort(page, 257 + c * kRoom, spec.choices[c].first);
    page[1537 + c] = static_cast<char>(spec.choices[c].second);
  }
  PutShort(page, 1543, spec.example);
  return page;
}

Bytes RulePagesFile(const std::vector<RulePageSpec>& pages, std::int32_t count) {
  Bytes file = BodyWriter().I32(count < 0 ? static_cast<std::int32_t>(pages.size()) : count).Body();
  for (const RulePageSpec& page : pages) file += RulePageRecord(page);
  return file;
}

}  // namespace xv::fixture
