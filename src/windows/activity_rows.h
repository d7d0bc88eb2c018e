// Message 181's rows of the windows (rests, hall talk and siege windows, quizzes, lantern
// riddles, auction search replies, renames, the probe and the ranking).
#pragma once

namespace xv {

class SubCodeRouter;
void RegisterActivityRows(SubCodeRouter& router);

}  // namespace xv
