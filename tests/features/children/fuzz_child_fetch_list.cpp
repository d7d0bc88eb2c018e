// Arbitrary bytes as the fetch list's text (255/117) and as the nursery's and visits' bodies
// (191/67, 191/84): the parser keeps only whole entries whose state and id are numbers, and the
// readers keep only whole records, never more than the count byte names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "features/children/child_windows.h"
#include "support/fuzz_target.h"
#include "windows/child_lists.h"

namespace {

void FetchCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_child_fetch_list) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto entries = xv::ParseFetchList(text);
  FetchCheck(entries.size() <= size / 6 + 1);
  for (const xv::FetchEntry& e : entries) FetchCheck(e.name.size() <= size);
  const auto children = xv::ReadNurseryChildren(text);
  FetchCheck(children.size() * xv::NurseryChild::kSize + 1 <= size || children.empty());
  for (const xv::NurseryChild& c : children) FetchCheck(c.name.size() <= 16 && c.father.size() <= 16);
  const auto visits = xv::ReadChildVisits(text);
  FetchCheck(visits.size() * xv::ChildVisit::kSize + 1 <= size || visits.empty());
  return 0;
}
