// Arbitrary bytes as the grade list (173/16 after its sub-code): every line keeps its "第" and
// "位阶" frame, the lines stand ordered by the grade's first digit, and scrolling (and the list
// shown again for a shorter list) keeps the first row in the list and the thumb on its track.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "support/fuzz_target.h"
#include "ui/qe_scroll_button.h"
#include "windows/ny_air_light_list.h"

namespace {

void GradesCheck(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

XV_FUZZ_TARGET(fuzz_org_grades) {
  // A fresh window per input; the list shown again for a shorter list happens inside one input.
  xv::DestroyOrgMemberForm();
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  xv::ShowOrgGrades(body);
  xv::Tny_OrgMemberForm& form = *xv::OrgMemberForm();
  for (std::size_t k = 0; k < form.Texts.size(); ++k) {
    GradesCheck(form.Texts[k].size() >= 9);
    if (k > 0) GradesCheck(static_cast<std::uint8_t>(form.Texts[k - 1][2]) <= static_cast<std::uint8_t>(form.Texts[k][2]));
  }
  GradesCheck(form.VisibleRows <= 14 && form.Count == static_cast<std::int32_t>(form.Texts.size()));
  for (int step = 0; step < 30; ++step) step % 4 == 0 ? form.ScrollUp() : form.ScrollDown();
  GradesCheck(form.TopRow >= 0 && (form.Count <= 14 || form.TopRow <= form.Count - 14));
  xv::ShowOrgGrades(body.substr(size / 2));
  GradesCheck(form.TopRow >= 0 && (form.Count <= 14 || form.TopRow <= form.Count - 14));
  GradesCheck(form.Thumb->Top >= 98 && form.Thumb->Top <= 304);
  xv::DestroyOrgMemberForm();
  return 0;
}
