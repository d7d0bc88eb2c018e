// Message 185, sub-code 30: the master's lesson result. The art, its level and proficiency and
// two further values go as one text to the open study window, which records them; without a
// study window the result is dropped.
#pragma once

#include <string_view>

namespace xv {

class Tqe_StageCtrl;

namespace mentorship {

// u16 art id, u16 level, u32 proficiency (unsigned), u16 value A, u16 value B: the five numbers
// in decimal, each followed by "@". A cut field ends the message (RangeError).
void HandleStudyResult(Tqe_StageCtrl& ctrl, std::string_view body);

}  // namespace mentorship

// Row 30 of the 185 table.
void RegisterStudyResultRow();

}  // namespace xv
