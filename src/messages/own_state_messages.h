// The stage controller's handlers of the own character's state updates and of the map's
// population and state replies: they read the server's bodies with checked readers (a body cut
// short ends its message, the entries before it applied) and call the own character, the
// character table, the groups and the monsters.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace xv {

class Tqe_StageCtrl;

// The own character's state.
void HandleArtSlot(Tqe_StageCtrl& ctrl, std::string_view body);         // 110
void HandleSlotValues(Tqe_StageCtrl& ctrl, std::string_view body);      // 114
void HandleSkillValues(Tqe_StageCtrl& ctrl, std::string_view body);     // 118
void HandleItemsGranted(Tqe_StageCtrl& ctrl, std::string_view body);    // 119
void HandleSkillsDeleted(Tqe_StageCtrl& ctrl, std::string_view body);   // 122
// Run by 122 after the skills changed: the skill-deletion window's refresh (its feature fills it).
std::function<void()>& SkillDeletionRefresh();
void HandleAttributes(Tqe_StageCtrl& ctrl, std::string_view body);      // 123
void HandleSectLeave(Tqe_StageCtrl& ctrl, std::string_view body);       // 124
void HandleEquipmentWear(Tqe_StageCtrl& ctrl, std::string_view body);   // 147
void HandleItemUseStates(Tqe_StageCtrl& ctrl, std::string_view body);   // 153
void HandleRoleRecord(Tqe_StageCtrl& ctrl, std::string_view body);      // 159
void RegisterOwnStateHandlers();

// The map's population and state.
// The own man's route to a follow order by the scene kind (tile maps, picture scenes, zone and
// home maps): the character table's route planning, put in place by RegisterMapStateHandlers
// unless already set; an unset one follows nothing.
struct FollowRoutes {
  std::function<void(std::int32_t x, std::int32_t y)> tileMap, scene, gridMap;
};
FollowRoutes& FollowRouteSet();
void HandleFollowWalk(Tqe_StageCtrl& ctrl, std::string_view body);        // 28
void HandleCharacterFell(Tqe_StageCtrl& ctrl, std::string_view body);     // 29
void HandleEventCheckAnswer(Tqe_StageCtrl& ctrl, std::string_view body);  // 129
void HandleManState(Tqe_StageCtrl& ctrl, std::string_view body);          // 130
void HandleMapMarkers(Tqe_StageCtrl& ctrl, std::string_view body);        // 149
// The map window's position marks of message 149: map id, x and y of each whole record, at most
// ten. Filled by the map window's link; unset, the marks go nowhere.
struct MapMark {
  std::uint16_t MapId = 0, X = 0, Y = 0;
};
inline constexpr std::size_t kMostMapMarks = 10;
std::function<void(const std::vector<MapMark>& marks)>& MapMarksHook();
std::vector<MapMark> ReadMapMarks(std::string_view body);
void HandleHunterStates(Tqe_StageCtrl& ctrl, std::string_view body);      // 161
void HandleHuntersChaseOwn(Tqe_StageCtrl& ctrl, std::string_view body);   // 162
void HandleManMarks(Tqe_StageCtrl& ctrl, std::string_view body);          // 167
void RegisterMapStateHandlers();

}  // namespace xv
