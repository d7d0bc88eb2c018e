/*
 * Unpacks a study result into five numbers and hands them as one text to the notice port. Without
 * that port the text is dropped.
 */
#include "messages/study_result_message.h"

#include <string>

#include "core/body_cursor.h"
#include "messages/family_common.h"
#include "messages/own_notices.h"
#include "messages/service_message.h"

namespace xv {
namespace {

constexpr std::uint8_t kStudyResultSubCode = 30;

}  // namespace

namespace mentorship {

void HandleStudyResult(Tqe_StageCtrl&, std::string_view body) {
  BodyCursor in(body, CutField::LowBytes);
  // Declarators are initialized from left to right, so art is read before level; reordering them
  // would swap the fields.
  const std::uint16_t art = in.Word(), level = in.Word();
  const std::uint32_t proficiency = in.DWord();
  const std::uint16_t valueA = in.Word(), valueB = in.Word();
  std::string text;
  // Widened to one type so that the list can hold both sizes. Every number, the last included, is
  // followed by "@": 7, 2, 300, 0, 5 gives "7@2@300@0@5@".
  for (const std::uint64_t n : {std::uint64_t{art}, std::uint64_t{level}, std::uint64_t{proficiency},
                                std::uint64_t{valueA}, std::uint64_t{valueB}})
    text += std::to_string(n) + "@";
  if (const auto& offer = NoticePorts().showStudyOffer) offer(text);
}

}  // namespace mentorship

void RegisterStudyResultRow() {
  if (!ServiceRouter185().Has(kStudyResultSubCode))
    ServiceRouter185().Register(kStudyResultSubCode, mentorship::HandleStudyResult);
}

}  // namespace xv
