// The item services: the advanced repair window's messages and recipes, the equipment picker of
// the tools and the lists of the grade exchange and hole adding items.
#include "app/game_wiring.h"
#include "world/mir_high_level_skill.h"
#include "features/life_skills/mir_high_level_skill_repair.h"
#include "features/rooms/vex_com_pos.h"
#include "messages/life_skill_zone.h"
#include "screens/shared_dialogs.h"
#include "windows/equipment_picker.h"
#include "windows/item_list_choices.h"
#include "windows/item_use.h"

namespace xv::app {

// Fills the port tables with lambdas that look up their window, list form or skill holder afresh
// on each call, so the wiring can run before those objects exist and no pointer outlives a closed
// one.
void ConnectItemServices() {
  RegisterRepairWindow();
  RepairLinkSet().recipeOf = [](std::uint16_t itemId) {
    RepairRecipe found;
    const TVex_ComPos& table = RecipeTable();
    found.Index = table.RecordNumberOf(itemId);
    // Record number 0 means the item has no recipe. The result then goes back with Index 0, and
    // record 0 is not read.
    if (found.Index == 0) return found;
    const RecipeRecord& record = table.RecordAt(found.Index);
    found.Product = record.Product;
    // Grade is the record's own level, while Level below comes from its first skill entry; the two
    // must not be swapped.
    found.Grade = record.Level;
    found.Series = record.Skills[0].SkillId;
    found.Level = record.Skills[0].Level;
    return found;
  };
  LifeSkillZonePorts& zone = LifeSkillZonePortSet();
  zone.repairAsker = [] { return Tmir_HighLevelSkillRepair::RepairerSide(); };
  zone.clearRepairRoles = [] {
    if (Tmir_HighLevelSkill* skills = HighLevelSkill()) {
      skills->RepairInvited = 0;
      skills->RepairOnSelf = 0;
    }
  };
  zone.repairWindowExists = [] { return HighLevelSkillRepair() != nullptr; };
  zone.openRepairWindow = [] { Tmir_HighLevelSkillRepair::Open(); };
  zone.repairGridItem = [](int grid, std::uint16_t id, std::uint16_t value, std::uint8_t sub, bool add) {
    // With no repair window open the item is dropped, not kept for a later one.
    if (Tmir_HighLevelSkillRepair* window = HighLevelSkillRepair()) window->ShowGridItem(grid, id, value, sub, add);
  };
  zone.setRepairFee = [](std::uint32_t fee) {
    if (Tmir_HighLevelSkillRepair* window = HighLevelSkillRepair()) window->ShowMoney(fee);
  };
  zone.closeRepairWindow = [] { Tmir_HighLevelSkillRepair::CloseInstance(); };
  ItemUsePorts& use = ItemUsePortSet();
  use.showEquipmentPicker = [](std::uint16_t itemId) {
    if (TOds_Form* list = OdsForm()) ShowEquipmentPicker(*list, itemId);
  };
  use.itemListChosen = [](std::uint16_t itemId, std::int32_t row) {
    // The equipment list gets the row first. Only when it returns false does the item list try, so
    // one click does not act in both.
    if (TOds_Form* list = OdsForm(); list != nullptr && !ChooseEquipmentListRow(itemId, *list, row))
      ChooseItemListRow(itemId, *list, row);
  };
  use.itemListHovered = [](std::uint16_t itemId, std::int32_t index) {
    // Hovering asks in the same order as choosing, so both go to the equipment list first.
    if (TOds_Form* list = OdsForm(); list != nullptr && !HoverEquipmentListRow(itemId, *list, index))
      HoverItemListRow(itemId, *list, index);
  };
}

}  // namespace xv::app
