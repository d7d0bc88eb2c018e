// The housing state as text lines, for the scripted runs' scene report: each parcel of the
// current map's list ("parcel MAP N owner ID kind K", "sold" for bare land), the housing dialog on
// show, and in a home the floor set up ("home floor M style S rect L T R B open N door D", N the
// open cells of the walk mask).
#pragma once

#include <string>

namespace xv {

std::string HousingLines();
// In a hall and its editor: "hall map M floor F objects N open O size W H", one "hall object I
// part P at C R" per record of the floor, and in the editor "hall editor records N part P".
std::string HallLines();

}  // namespace xv
