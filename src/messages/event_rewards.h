// Message 169's small sub-codes below 100: a full recovery (10), reward notices (44), the two
// sect-contest flags (47), a trade master's refusal (52), the drop request sent back (56), the
// own active item (94), the 18 scene switches (98) and the map event switch (99).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace xv {

class SubCodeRouter;
class Tqe_StageCtrl;

inline constexpr std::size_t kSceneSwitchCount = 18;

// The scene switches (switch n at entry n - 1) and the map event switch, as the server last set
// them; read by the scene loader and the maze map. The two sect-contest flags of 47 are the
// stage controller's CostCutFlags.
std::array<std::uint8_t, kSceneSwitchCount>& SceneSwitches();
std::uint8_t& MapEventSwitch();

void HandleFullRecovery(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleEventReward(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleSectContestFlags(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleTradeMasterRefusal(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleDropRequest(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleActiveItem(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleSceneSwitches(Tqe_StageCtrl& ctrl, std::string_view body);
void HandleMapEventSwitch(Tqe_StageCtrl& ctrl, std::string_view body);
void RegisterEventRewardSubCodes(SubCodeRouter& router);

}  // namespace xv
