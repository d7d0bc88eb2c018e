// The housing feature's rows in the message families below it: the estate message's plots,
// dealings and home-stall rows (188), the furniture message (187) and the hall's building rows
// (180), added once the families' tables exist.
#pragma once

namespace xv {

void RegisterHousingMessages();

}  // namespace xv
