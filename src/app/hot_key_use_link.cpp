// The hot-key bar's item use joined to the game: the cells' use chain on the control bar, the
// inventory's shared item checks, the portable stall item, the ghost window of the ghost item,
// and the advanced skills' two flags that stop the loss of the needs on the recovery tick.
#include "app/game_wiring.h"
#include "features/economy/orb_normal_form.h"
#include "features/economy/tb_devil_form.h"
#include "features/rooms/vex_com_choose.h"
#include "world/mir_high_level_skill.h"
#include "features/stalls/stall_windows.h"
#include "windows/hot_key_use.h"
#include "windows/item_use_direct.h"
#include "world/characters/role/qe_role.h"

namespace xv::app {

void ConnectHotKeyItemUse() {
  ConnectHotKeyUse();
  RegisterDirectItemUseRows();
  HotKeyUsePortSet().openPortableStall = [] { UseStallItem(StallKind::Portable); };
  HotKeyUsePortSet().ghostNeedsName = [] {
    const TB_DevilForm* ghost = DevilForm();
    return ghost == nullptr || ghost->Unnamed;
  };
  HotKeyUsePortSet().openGhostWindow = [] { OpenDevilForm(); };
  HotKeyUsePortSet().openCraftKinds = OpenKindsForTool;
  HotKeyUsePortSet().openCraftRecipes = OpenRecipesForTool;
  HotKeyUsePortSet().openFishQuestion = [](int layout) { OpenInnerCore(layout == 4); };
  // The item-cursor tools put the item on the own character's cursor.
  HotKeyUsePortSet().beginItemCursor = [](std::uint16_t id, std::uint16_t value, std::uint8_t sub) {
    if (Tqe_Role* role = Role()) role->BeginItemCursor(id, value, sub);
  };
  RoleHookSet().needsLossStopped = [] {
    const Tmir_HighLevelSkill* skills = HighLevelSkill();
    if (skills == nullptr) return std::pair<bool, bool>(false, false);
    return std::pair<bool, bool>(skills->BreadFlag == 1, skills->WaterFlag == 1);
  };
}

}  // namespace xv::app
