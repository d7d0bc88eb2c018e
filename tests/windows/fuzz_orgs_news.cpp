// Arbitrary bytes as the war news record (173/10 after its sub-code), the first byte choosing the
// own organisation among the record's three names: the two columns stay of equal length, the
// drawn rows within them, and every scroll step keeps the first row in the list.
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "windows/ods_orgs_news.h"

namespace {

void NewsCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_orgs_news) {
  if (size < 1) return 0;
  const std::string_view record(reinterpret_cast<const char*>(data + 1), size - 1);
  // The own organisation: one of names A, B, C as the record has it (or none).
  const std::size_t at = 630 + 23 * static_cast<std::size_t>(data[0] % 4);
  std::string_view own;
  if (data[0] % 4 < 3 && at < record.size())
    own = record.substr(at + 1, std::min<std::size_t>(static_cast<std::uint8_t>(record[at]), 22));
  xv::TOds_OrgsNews news;
  news.ShowNews(record, own);
  NewsCheck(news.Names.size() == news.States.size());
  NewsCheck(news.DrawnRows <= news.TotalRows && news.DrawnRows <= xv::TOds_OrgsNews::kShownRows);
  for (int step = 0; step < 40; ++step) step % 3 == 0 ? news.ScrollUp() : news.ScrollDown();
  NewsCheck(news.TopRow >= 0 && (news.TotalRows <= news.kShownRows || news.TopRow <= news.TotalRows - news.kShownRows));
  return 0;
}
