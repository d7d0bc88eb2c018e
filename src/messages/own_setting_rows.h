// Message 50's rows that set one value of the own character or a window, show a notice or answer
// with a fixed reply: the martial-art slots (24), the battle value (25), the fixed replies (26..29),
// the battle rules' flag (42), the unique-skill points (43, 44), the art capacity (70), the
// item-in-use flag (82), the bar's settings (93), player marks (109, 110), the game points (111),
// arts and experience gained (117, 118), the combat experience's high count (121), the deletion
// date (123) and the flash pictures of a character (130).
#pragma once

namespace xv {

class SubCodeRouter;

void RegisterOwnSettingSubCodes(SubCodeRouter& router);

}  // namespace xv
