// The event message's sub-codes that keep the battle events' state on the control bar (110, 111,
// 117, 121..129, 133..138, 140..148, 180..182) and those that change a running battle (115, 118,
// 119, 130..132, 189..191, 196, 197, 200..202, 206, 207); the battle's guarded cells read the
// bar's mark lists.
#pragma once

#include <cstdint>

namespace xv {

class SubCodeRouter;
struct ControlBarEventState;
struct GuardedCellLists;

// The bar's lists as the battle's guarded cells see them: its list B first, then C, D and A;
// the boss stage, whether the boss battle runs and when it ended.
GuardedCellLists GuardedCellsOf(const ControlBarEventState& state);

// Registers both groups of sub-codes and fills the battle ports that read what they keep
// (the guarded cells, the kind-28 participants, the command menu's battle mode).
void RegisterEventStateSubCodes(SubCodeRouter& router);

}  // namespace xv
