// The sect windows joined to the sect messages: the 191 sub-codes that open the rules, the
// merge check or duties, the skill points, the notes and the sect lists.
#pragma once

namespace xv {

void RegisterSectWindows();

}  // namespace xv
